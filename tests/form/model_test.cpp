// SPDX-License-Identifier: MIT
// Long random sequences of the window's notifications, of typing into the fields, of another
// program's clipboard writes and of planned operation failures, run on the window module with
// substitute controls. After every step, every output, stored pair, the notice, the clipboard and
// any error raised are compared with a small model of the procedures: it follows their order of
// operations with its own failure plan, formats with the oracle's formats (expected_values.txt),
// and shares no code with the module.
//
// The ctest run covers 20 seeds of 5,000 steps each. The environment changes the run:
//   TINTWELL_MODEL_SEED=n   only seed n, to replay a failure printed by an earlier run
//   TINTWELL_MODEL_SEEDS=n  seeds 1 to n (default 20)
//   TINTWELL_MODEL_STEPS=n  steps per seed (default 5000)
// A long run: TINTWELL_MODEL_STEPS=1000000 form_model_tests

#include "support/expected_outputs.h"
#include "support/expected_values.h"
#include "support/form_on_substitutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using platform::ControlError;
using platform::Status;
using testing_support::FormOnSubstitutes;

constexpr std::array<const char*, 3> barNames { "scrR", "scrG", "scrB" };
namespace expected = testing_support::expected;

constexpr std::array<int, 3> startValues { expected::startRed, expected::startGreen,
    expected::startBlue };
constexpr std::string_view noticeText = expected::notice;

// Which operation stopped a procedure, as the module's error names it.
struct Stop {
    std::string object;
    std::string operation;
    Status status;

    bool operator==(const Stop&) const = default;
};

std::string describe(const std::optional<Stop>& stop)
{
    if (!stop)
        return "no error";
    return stop->object + '.' + stop->operation + " failed with status "
        + std::to_string(static_cast<int>(stop->status));
}

struct Plan {
    std::string object;
    std::string operation;
    Status status;
    int skip;
};

// What the window must show after each step. The procedures are written out here as the
// sequence of operations they perform; call() stands for one operation and throws a Stop where
// a plan makes it fail, before anything of that operation happens.
class Model {
public:
    std::array<int, 3> bars { 0, 0, 0 };
    std::array<std::string, 3> pairs;
    std::optional<std::uint32_t> swatch;
    std::string rgbField;
    std::string hexField;
    std::string caption;
    bool shown = false;
    std::optional<std::string> clipboard;
    std::vector<Plan> plans;

    void makeRGB()
    {
        readBars();
        call("lblColor", "setBackColor");
        swatch = static_cast<std::uint32_t>(bars[0] + 256 * bars[1] + 65536 * bars[2]);
        readBars();
        call("txtRGB", "setText");
        rgbField = testing_support::formatted(expected::tripleFormat, bars[0], bars[1], bars[2]);
        call("txtHex", "setText");
        hexField = testing_support::codeLeadIn() + pairs[0] + pairs[1] + pairs[2];
    }

    void change(std::size_t bar)
    {
        call(barNames[bar], "value");
        pairs[bar] = testing_support::pair(bars[bar]);
        makeRGB();
    }

    void load(bool nested)
    {
        for (std::size_t bar = 0; bar < 3; ++bar) {
            call(barNames[bar], "setValue");
            if (bars[bar] != startValues[bar]) {
                bars[bar] = startValues[bar];
                if (nested)
                    change(bar);
            }
        }
        for (std::size_t bar = 0; bar < 3; ++bar)
            change(bar);
        makeRGB();
        shown = false;
        aboutClick();
    }

    void aboutClick()
    {
        call("About", "setCaption");
        shown = !shown;
        caption = shown ? std::string(noticeText) : "";
    }

    void copy(const char* field, const std::string& fieldText)
    {
        call("Global", "clipboard");
        call("Clipboard", "clear");
        clipboard.reset();
        call("Global", "clipboard");
        call(field, "text");
        call("Clipboard", "setText");
        clipboard = fieldText;
    }

private:
    void readBars()
    {
        for (const char* bar : barNames)
            call(bar, "value");
    }

    // The first plan for the operation decides: it lets `skip` calls pass, then fails each one.
    void call(const std::string& object, const std::string& operation)
    {
        for (auto& plan : plans) {
            if (plan.object != object || plan.operation != operation)
                continue;
            if (plan.skip > 0) {
                --plan.skip;
                return;
            }
            throw Stop { object, operation, plan.status };
        }
    }
};

// Every operation a plan may target. The last ones belong to controls no procedure writes, so a
// stray call to them shows up as an unexpected error.
const std::vector<std::pair<const char*, const char*>> plannable { { "scrR", "value" },
    { "scrG", "value" }, { "scrB", "value" }, { "scrR", "setValue" }, { "scrG", "setValue" },
    { "scrB", "setValue" }, { "lblColor", "setBackColor" }, { "txtRGB", "setText" },
    { "txtHex", "setText" }, { "txtRGB", "text" }, { "txtHex", "text" }, { "About", "setCaption" },
    { "Global", "clipboard" }, { "Clipboard", "clear" }, { "Clipboard", "setText" },
    { "lblR", "setCaption" }, { "rgbTEXT", "setBackColor" }, { "hrxTEXT", "setCaption" } };

constexpr std::array statuses { Status::Failed, Status::ControlGone, Status::NoClipboard,
    Status::ClipboardLost };

template <typename T> std::string printable(const std::optional<T>& value)
{
    if (!value)
        return "(nothing)";
    if constexpr (std::is_same_v<T, std::string>)
        return '"' + *value + '"';
    else
        return std::to_string(*value);
}

// Every difference between the window and the model, one per line; empty when they agree.
std::string differences(const FormOnSubstitutes& w, const Model& m)
{
    std::string found;
    auto compare
        = [&found](const char* what, const std::string& actual, const std::string& expected) {
              if (actual != expected)
                  found += std::string(what) + " is " + actual + ", expected " + expected + '\n';
          };
    auto quoted = [](const std::string& text) { return '"' + text + '"'; };

    compare("scrR", std::to_string(w.scrR.current()), std::to_string(m.bars[0]));
    compare("scrG", std::to_string(w.scrG.current()), std::to_string(m.bars[1]));
    compare("scrB", std::to_string(w.scrB.current()), std::to_string(m.bars[2]));
    compare("hexR", quoted(w.form.hexR()), quoted(m.pairs[0]));
    compare("hexG", quoted(w.form.hexG()), quoted(m.pairs[1]));
    compare("hexB", quoted(w.form.hexB()), quoted(m.pairs[2]));
    compare("lblColor's colour", printable(w.lblColor.backColor()), printable(m.swatch));
    compare("txtRGB", quoted(w.txtRGB.current()), quoted(m.rgbField));
    compare("txtHex", quoted(w.txtHex.current()), quoted(m.hexField));
    compare("About's caption", quoted(w.About.caption()), quoted(m.caption));
    compare("aboutShown", w.form.aboutShown() ? "true" : "false", m.shown ? "true" : "false");
    compare("the clipboard", printable(w.clipboard.content()), printable(m.clipboard));
    for (const auto* label : { &w.rgbTEXT, &w.hrxTEXT, &w.lblR, &w.lblG, &w.lblB }) {
        if (!label->caption().empty() || label->backColor())
            found += "a label no procedure writes was written\n";
    }
    return found;
}

int fromEnvironment(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

using Procedure = void (form::QuorvellForm::*)();

struct BarProcedures {
    substitute::SubstituteScrollBar FormOnSubstitutes::*bar;
    Procedure change;
    Procedure scroll;
};

const std::array<BarProcedures, 3> barProcedures { {
    { &FormOnSubstitutes::scrR, &form::QuorvellForm::scrR_Change,
        &form::QuorvellForm::scrR_Scroll },
    { &FormOnSubstitutes::scrG, &form::QuorvellForm::scrG_Change,
        &form::QuorvellForm::scrG_Scroll },
    { &FormOnSubstitutes::scrB, &form::QuorvellForm::scrB_Change,
        &form::QuorvellForm::scrB_Scroll },
} };

struct Totals {
    long steps = 0;
    long plans = 0;
    long errors = 0;
};

// One seed's sequence: the window and the model take every step side by side.
class ModelRun {
public:
    ModelRun(std::uint64_t seed, Totals& totals)
        : m_seed(seed)
        , m_random(seed)
        , m_totals(totals)
    {
    }

    // Runs the steps and stops at the first disagreement, which it reports with the steps that
    // led there and the command that replays them.
    void run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            if (!check(step, [this, step] { return takeStep(step, below(100)); }))
                return;
        }
    }

    // The start, then the procedure once, each compared with the model as in a run.
    void runAfterTheStart(const form::Procedure& procedure)
    {
        if (check(0, [this] { return takeStep(0, 0); }))
            check(1, [this, &procedure] { return runProcedure(procedure); });
    }

    // The procedures of the module's table that the model has no twin of, and the other way.
    std::vector<std::string> unmatched() const
    {
        std::vector<std::string> found;
        for (const form::Procedure& procedure : form::procedures) {
            if (!m_twins.contains(procedure.name))
                found.push_back(std::string(procedure.name) + " has no twin in the model");
        }
        for (const auto& [name, twin] : m_twins) {
            const auto* end = std::end(form::procedures);
            if (std::find_if(std::begin(form::procedures), end,
                    [&name](const auto& procedure) { return procedure.name == name; })
                == end)
                found.push_back(name + " is missing from form::procedures");
        }
        return found;
    }

private:
    // Takes one step (which says what it did), then compares the window with the model; reports
    // a disagreement with the steps that led there and the command that replays them, and is
    // then false.
    template <typename Step> bool check(int step, Step takeIt)
    {
        m_actual.reset();
        m_expected.reset();
        const std::string action = takeIt();
        m_w.journal.clear(); // only the state is compared; the journal would grow without end
        ++m_totals.steps;
        if (m_actual)
            ++m_totals.errors;
        m_trace.push_back(action + " -> " + describe(m_actual));
        if (m_trace.size() > 12)
            m_trace.pop_front();

        std::string found = differences(m_w, m_m);
        if (m_actual != m_expected)
            found += "the step ended with " + describe(m_actual) + ", expected "
                + describe(m_expected) + '\n';
        if (found.empty())
            return true;
        report(step, found);
        return false;
    }

    int below(int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); }

    // Mostly within the bar's range; sometimes outside it, where the bar clamps.
    int barValue() { return below(10) == 0 ? below(1100) - 400 : below(256); }

    std::string randomText()
    {
        static constexpr char alphabet[] = "0123456789ABCDEFabcdefxz#, -";
        std::string text(static_cast<std::size_t>(below(12)), ' ');
        for (auto& c : text)
            c = alphabet[below(static_cast<int>(sizeof alphabet) - 1)];
        return text;
    }

    std::string moveBar(std::size_t bar)
    {
        const int value = barValue();
        (m_w.*barProcedures[bar].bar).moveTo(static_cast<color::Channel>(value));
        m_m.bars[bar] = std::clamp(value, 0, 255);
        return std::string(barNames[bar]) + ".moveTo(" + std::to_string(value) + ')';
    }

    void setNotifications(bool nested)
    {
        for (const auto& procedures : barProcedures) {
            const Procedure change = procedures.change;
            if (nested)
                (m_w.*procedures.bar).setChangeNotification([this, change] {
                    (m_w.form.*change)();
                });
            else
                (m_w.*procedures.bar).setChangeNotification({});
        }
    }

    // Runs one procedure on the window and its twin on the model, keeping what each raised.
    template <typename OnWindow, typename OnModel> void both(OnWindow onWindow, OnModel onModel)
    {
        try {
            onWindow();
        } catch (const ControlError& error) {
            m_actual = Stop { error.object(), error.operation(), error.status() };
        }
        try {
            onModel();
        } catch (const Stop& stop) {
            m_expected = stop;
        }
    }

    // Whatever a user or the window does before a procedure runs, and the procedure's twin in
    // the model, for each procedure of the module's table by name.
    struct Twin {
        std::function<std::string()> before; // says what it did, or nothing
        std::function<void()> onModel;
    };

    std::map<std::string, Twin, std::less<>> makeTwins()
    {
        std::map<std::string, Twin, std::less<>> twins;
        for (std::size_t bar = 0; bar < 3; ++bar) {
            // A change or scroll notification, mostly after a move.
            const Twin change { [this, bar] {
                                   return below(5) != 0 ? " after " + moveBar(bar) : std::string();
                               },
                [this, bar] { m_m.change(bar); } };
            twins.emplace(std::string(barNames[bar]) + "_Change", change);
            twins.emplace(std::string(barNames[bar]) + "_Scroll", change);
        }
        // The procedure the others end in, after a silent move.
        twins.emplace("makeRGB",
            Twin { [this] { return " after " + moveBar(static_cast<std::size_t>(below(3))); },
                [this] { m_m.makeRGB(); } });
        twins.emplace("Form_Load",
            Twin { [this] {
                      m_nested = below(2) == 0;
                      setNotifications(m_nested);
                      return std::string(m_nested ? " with nested change notifications" : "");
                  },
                [this] { m_m.load(m_nested); } });
        twins.emplace("rgbTEXT_Click",
            Twin { [this] { return maybeType(m_w.txtRGB, m_m.rgbField, "txtRGB"); },
                [this] { m_m.copy("txtRGB", m_m.rgbField); } });
        twins.emplace("hrxTEXT_Click",
            Twin { [this] { return maybeType(m_w.txtHex, m_m.hexField, "txtHex"); },
                [this] { m_m.copy("txtHex", m_m.hexField); } });
        twins.emplace(
            "About_Click", Twin { [] { return std::string(); }, [this] { m_m.aboutClick(); } });
        return twins;
    }

    std::string maybeType(
        substitute::SubstituteTextBox& field, std::string& expected, const char* fieldName)
    {
        if (below(4) != 0)
            return {};
        expected = randomText();
        field.type(expected);
        return " after typing \"" + expected + "\" into " + fieldName;
    }

    // Runs a procedure of the module's table on the window and its twin on the model.
    std::string runProcedure(const form::Procedure& procedure)
    {
        const auto twin = m_twins.find(procedure.name);
        if (twin == m_twins.end())
            return std::string(procedure.name) + " not run: the model has no twin of it";
        std::string action = std::string(procedure.name) + twin->second.before();
        both([&] { (m_w.form.*procedure.run)(); }, twin->second.onModel);
        return action;
    }

    std::string takeStep(int step, int choice)
    {
        if (step == 0) { // the first step starts the window, as the program does
            for (const form::Procedure& procedure : form::procedures) {
                if (procedure.name == "Form_Load")
                    return runProcedure(procedure);
            }
        }
        if (choice < 80) {
            const auto count = static_cast<int>(std::size(form::procedures));
            return runProcedure(form::procedures[static_cast<std::size_t>(below(count))]);
        }
        if (choice < 83) {
            m_m.clipboard = randomText();
            m_w.clipboard.hold(*m_m.clipboard);
            return "another program puts \"" + *m_m.clipboard + "\" on the clipboard";
        }
        if (choice < 92) {
            const auto& [object, operation]
                = plannable[static_cast<std::size_t>(below(static_cast<int>(plannable.size())))];
            const Status status
                = statuses[static_cast<std::size_t>(below(static_cast<int>(statuses.size())))];
            const int skip = below(3) == 0 ? below(4) : 0;
            m_w.failures.failAt(object, operation, status, skip);
            m_m.plans.push_back({ object, operation, status, skip });
            ++m_totals.plans;
            return std::string("failAt(") + object + ", " + operation + ", status "
                + std::to_string(static_cast<int>(status)) + ", skip " + std::to_string(skip) + ')';
        }
        m_w.failures.clear();
        m_m.plans.clear();
        return "clearFailures";
    }

    void report(int step, const std::string& found) const
    {
        std::string lastSteps;
        for (const auto& line : m_trace)
            lastSteps += "  " + line + '\n';
        ADD_FAILURE() << "seed " << m_seed << ", step " << step << ":\n"
                      << found << "last steps:\n"
                      << lastSteps << "replay: TINTWELL_MODEL_SEED=" << m_seed
                      << " TINTWELL_MODEL_STEPS=" << step + 1 << " form_model_tests";
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    Totals& m_totals;
    FormOnSubstitutes m_w;
    Model m_m;
    std::optional<Stop> m_actual;
    std::optional<Stop> m_expected;
    std::deque<std::string> m_trace;
    bool m_nested = false;
    std::map<std::string, Twin, std::less<>> m_twins = makeTwins();
};

// Every procedure of the module's table has its twin in the model, and the model has no twin of
// a procedure the table lacks: a new procedure fails the quick tests until its twin is written.
TEST(ModelTwins, CoverEveryProcedureOfTheTable)
{
    Totals totals;
    for (const std::string& problem : ModelRun(0, totals).unmatched())
        ADD_FAILURE() << problem;
}

// Each procedure of the table, run once on a started window, leaves what its twin says: a twin
// written for a new procedure is checked by the quick tests too, not only by the long runs.
TEST(ModelTwins, AgreeWithEachProcedureRunOnceAfterTheStart)
{
    for (const form::Procedure& procedure : form::procedures) {
        Totals totals;
        ModelRun(0, totals).runAfterTheStart(procedure);
    }
}

TEST(Model, RandomSequencesKeepEveryOutputAsTheModelSays)
{
    const int steps = fromEnvironment("TINTWELL_MODEL_STEPS", 5000);
    const int onlySeed = fromEnvironment("TINTWELL_MODEL_SEED", 0);
    const int first = onlySeed > 0 ? onlySeed : 1;
    const int last = onlySeed > 0 ? onlySeed : fromEnvironment("TINTWELL_MODEL_SEEDS", 20);

    Totals totals;
    for (int seed = first; seed <= last; ++seed)
        ModelRun(static_cast<std::uint64_t>(seed), totals).run(steps);

    std::printf("model run: seeds %d-%d, %ld steps, %ld failure plans, %ld errors raised\n", first,
        last, totals.steps, totals.plans, totals.errors);
}

} // namespace
