// SPDX-License-Identifier: MIT
// drag_bench: what one step of dragging a colour bar's thumb costs, for Tintwell and for the bare
// Qt window of the same shape, in one process and one run.
//
// A step is one mouse move sent through the window's QWindow while the thumb of the green bar is
// held, as a pointer would send it: Qt's hit-testing and the bar's mouse handling move the value,
// and for Tintwell the scroll notification runs scrG_Scroll, which paints the swatch and rewrites
// both fields. The step ends with the frame: QTest's mouse functions end by processing the posted
// events, among them the UpdateRequest that the widgets' update() calls posted, so the window's
// repaint manager paints every dirty region into the backing store and flushes it, as it does
// for a real frame. The explicit sendPostedEvents(UpdateRequest) after the move only makes that
// independent of QTest; it finds nothing left to do. Subjects:
//
//   tintwell       ui::FormWindow, built and loaded as the program does
//   bare           bench::BareWindow: the same drag moves its bar and nothing else
//   bare_updating  the bare window with one lambda on the bar that writes the swatch colour and
//                  both texts with plain Qt calls: the least any program must do for this output
//   logic          the window logic alone, QuorvellForm on substitutes: the green substitute bar
//                  is moved and scrG_Scroll runs (its journal is cleared each step)
//
// The drag goes back and forth across the whole bar, two pixels a step, so every step changes the
// value; before any timing, one full sweep checks that each step moved the value and repainted the
// bar (and, where the step writes them, the swatch and both fields), and the benchmark stops with
// an error otherwise.
//
// usage: drag_bench [Google Benchmark options]
//        drag_bench --steps N --subject NAME   (a fixed number of steps for callgrind; the steps
//                                                run inside measuredSteps())
// QT_QPA_PLATFORM defaults to offscreen.

#include "bare_window.h"
#include "support/form_on_substitutes.h"
#include "support/scroll_bar_part.h"
#include "ui/description/window_description.h"
#include "ui/widgets/channel_bar.h"
#include "ui/window/form_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    void watch(QWidget& widget)
    {
        widget.installEventFilter(this);
        m_counts[&widget] = 0;
    }
    void unwatchAll()
    {
        for (auto& [widget, count] : m_counts)
            widget->removeEventFilter(this);
        m_counts.clear();
    }
    int count(QWidget& widget) const { return m_counts.at(&widget); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            auto found = m_counts.find(qobject_cast<QWidget*>(watched));
            if (found != m_counts.end())
                ++found->second;
        }
        return false;
    }

private:
    std::map<QWidget*, int> m_counts;
};

// One step of some subject; steps cycle through a sweep that changes the value every time.
class Subject {
public:
    virtual ~Subject() = default;
    virtual void begin() { }
    virtual void step() = 0;
    virtual void end() { }
    // Runs one whole sweep untimed and says what is wrong with it, or returns an empty string.
    virtual std::string check() = 0;
};

// A drag of a scroll bar's thumb through its window's QWindow, back and forth across the bar.
class BarDrag : public Subject {
public:
    BarDrag(QWidget& window, QScrollBar& bar, std::vector<QWidget*> repainted)
        : m_window(window)
        , m_bar(bar)
        , m_repainted(std::move(repainted))
    {
    }

    void begin() override
    {
        const QRect thumb = part(QStyle::SC_ScrollBarSlider);
        const QRect groove = part(QStyle::SC_ScrollBarGroove);
        // The bar keeps the pointer at the same place on the thumb, so the pointer's range is
        // the thumb's range shifted by that offset.
        const QPoint press = thumb.center();
        const int offset = press.x() - thumb.left();
        const int first = groove.left() + offset;
        const int last = groove.right() - thumb.width() + 1 + offset;
        m_path.clear();
        for (int x = first; x <= last; x += 2)
            m_path.emplace_back(x, press.y());
        for (int x = m_path.back().x() - 2; x > first; x -= 2)
            m_path.emplace_back(x, press.y());
        QTest::mousePress(m_window.windowHandle(), Qt::LeftButton, {}, press);
        // Go on from the point nearest to the thumb, but never to the point it is at.
        m_next = 0;
        while (m_next < m_path.size() && m_path[m_next].x() <= press.x())
            ++m_next;
        m_next %= m_path.size();
        m_last = press;
    }

    void step() override
    {
        m_last = m_path[m_next];
        if (++m_next == m_path.size())
            m_next = 0;
        QTest::mouseMove(m_window.windowHandle(), m_last);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }

    void end() override
    {
        QTest::mouseRelease(m_window.windowHandle(), Qt::LeftButton, {}, m_last);
    }

    std::string check() override
    {
        PaintCounter paints;
        paints.watch(m_bar);
        for (QWidget* widget : m_repainted)
            paints.watch(*widget);
        int changes = 0;
        const auto connection
            = QObject::connect(&m_bar, &QAbstractSlider::valueChanged, [&changes] { ++changes; });
        const int steps = static_cast<int>(m_path.size());
        for (int i = 0; i < steps; ++i)
            step();
        QObject::disconnect(connection);
        std::string problem;
        if (changes != steps)
            problem += std::to_string(steps) + " steps moved the value " + std::to_string(changes)
                + " times; ";
        for (QWidget* widget : m_repainted) {
            if (paints.count(*widget) < steps)
                problem += widget->objectName().toStdString() + " was painted "
                    + std::to_string(paints.count(*widget)) + " times in " + std::to_string(steps)
                    + " steps; ";
        }
        if (paints.count(m_bar) < steps)
            problem += "the bar was painted " + std::to_string(paints.count(m_bar)) + " times in "
                + std::to_string(steps) + " steps; ";
        paints.unwatchAll();
        return problem;
    }

private:
    QRect part(QStyle::SubControl control) const
    {
        return testing_support::scrollBarPart(m_bar, control, m_window);
    }

    QWidget& m_window;
    QScrollBar& m_bar;
    std::vector<QWidget*> m_repainted;
    std::vector<QPoint> m_path;
    std::size_t m_next = 0;
    QPoint m_last;
};

// Tintwell's window, as the program builds and loads it, dragged by its green bar.
class TintwellDrag : public BarDrag {
public:
    explicit TintwellDrag(std::unique_ptr<ui::FormWindow> window)
        : BarDrag(*window, window->control<ui::ChannelBar>("scrG"),
            { &window->control<QWidget>("lblColor"), &window->control<QWidget>("txtRGB"),
                &window->control<QWidget>("txtHex") })
        , m_window(std::move(window))
    {
    }

    std::string check() override
    {
        auto& bar = m_window->control<ui::ChannelBar>("scrG");
        int scrolls = 0;
        const auto connection
            = QObject::connect(&bar, &ui::ChannelBar::scrolled, [&scrolls] { ++scrolls; });
        std::string problem = BarDrag::check();
        QObject::disconnect(connection);
        if (scrolls == 0)
            problem += "no scroll notification; ";
        // The field shows the green value the bar holds.
        const QString expected = QString::number(bar.value());
        if (m_window->control<QLineEdit>("txtRGB").text().section(QLatin1Char(','), 1, 1)
            != expected)
            problem += "txtRGB does not show the bar's value; ";
        return problem;
    }

private:
    std::unique_ptr<ui::FormWindow> m_window;
};

std::unique_ptr<bench::BareWindow> shownBareWindow()
{
    auto window = std::make_unique<bench::BareWindow>(
        bench::loadPicture(QStringLiteral(":/tintwell/background.jpg")));
    window->show();
    return window;
}

// The bare window; with `updating`, one lambda on its green bar writes the swatch and the texts.
class BareDrag : public BarDrag {
public:
    BareDrag(std::unique_ptr<bench::BareWindow> window, bool updating)
        : BarDrag(*window, window->bar(1),
            updating ? std::vector<QWidget*> { &window->swatch(), &window->rgbField(),
                &window->hexField() }
                     : std::vector<QWidget*> {})
        , m_window(std::move(window))
    {
        if (updating) {
            bench::BareWindow& w = *m_window;
            QObject::connect(&w.bar(1), &QAbstractSlider::valueChanged, &w, [&w] {
                const int r = w.bar(0).value();
                const int g = w.bar(1).value();
                const int b = w.bar(2).value();
                QPalette palette = w.swatch().palette();
                palette.setColor(QPalette::Window, QColor(r, g, b));
                w.swatch().setPalette(palette);
                w.rgbField().setText(QStringLiteral("%1,%2,%3").arg(r).arg(g).arg(b));
                w.hexField().setText(QColor(r, g, b).name(QColor::HexRgb).toUpper());
            });
        }
    }

private:
    std::unique_ptr<bench::BareWindow> m_window;
};

// QuorvellForm on substitutes: the bar is moved as a user would, then its scroll procedure runs.
class LogicStep : public Subject {
public:
    LogicStep()
    {
        for (int v = 0; v <= 255; v += 2)
            m_values.push_back(static_cast<color::Channel>(v));
        for (int v = 253; v > 0; v -= 2)
            m_values.push_back(static_cast<color::Channel>(v));
        m_window.form.Form_Load();
    }

    void step() override
    {
        m_window.scrG.moveTo(m_values[m_next]);
        if (++m_next == m_values.size())
            m_next = 0;
        m_window.form.scrG_Scroll();
        m_window.journal.clear();
    }

    std::string check() override
    {
        for (std::size_t i = 0; i < m_values.size(); ++i) {
            const color::Channel expected = m_values[m_next];
            step();
            if (m_window.form.hexG() != color::hexPair(expected))
                return "scrG_Scroll did not store the bar's value";
        }
        return {};
    }

private:
    testing_support::FormOnSubstitutes m_window;
    std::vector<color::Channel> m_values;
    std::size_t m_next = 0;
};

// Every subject, built once and shown, with the failure reports of Tintwell's window.
class Subjects {
public:
    Subjects()
    {
        auto window = std::make_unique<ui::FormWindow>(
            ui::quorvellFormDescription(), [this](const ui::FailureReport& report) {
                m_failures.push_back(
                    (report.procedure + QStringLiteral(": ") + report.reason).toStdString());
            });
        window->start();
        auto bare = shownBareWindow();
        auto bareUpdating = shownBareWindow();
        for (QWidget* shown :
            std::initializer_list<QWidget*> { window.get(), bare.get(), bareUpdating.get() }) {
            if (!QTest::qWaitForWindowExposed(shown))
                m_failures.push_back(shown->windowTitle().toStdString() + " was never exposed");
        }
        m_byName["tintwell"] = std::make_unique<TintwellDrag>(std::move(window));
        m_byName["bare"] = std::make_unique<BareDrag>(std::move(bare), false);
        m_byName["bare_updating"] = std::make_unique<BareDrag>(std::move(bareUpdating), true);
        m_byName["logic"] = std::make_unique<LogicStep>();
    }
    Subjects(const Subjects&) = delete;
    Subjects& operator=(const Subjects&) = delete;

    Subject* find(const std::string& name) const
    {
        auto found = m_byName.find(name);
        return found == m_byName.end() ? nullptr : found->second.get();
    }

    // Starts a drag and, the first time, checks one whole sweep (which also warms every cache
    // the steps use). Returns what is wrong, or an empty string.
    std::string begin(Subject& subject)
    {
        subject.begin();
        auto checked = m_problems.find(&subject);
        if (checked == m_problems.end())
            checked = m_problems.emplace(&subject, subject.check()).first;
        std::string problem = checked->second;
        if (!m_failures.empty())
            problem += m_failures.front();
        if (!problem.empty())
            subject.end();
        return problem;
    }

private:
    std::vector<std::string> m_failures;
    std::map<std::string, std::unique_ptr<Subject>> m_byName;
    std::map<Subject*, std::string> m_problems;
};

void dragStep(benchmark::State& state, Subjects& subjects, Subject& subject)
{
    const std::string problem = subjects.begin(subject);
    if (!problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    for (auto _ : state)
        subject.step();
    subject.end();
}

// Kept out of line under its own name so that callgrind --toggle-collect can count exactly the
// instructions of these steps.
[[gnu::noinline]] void measuredSteps(Subject& subject, long steps)
{
    for (long i = 0; i < steps; ++i)
        subject.step();
}

int runFixedSteps(Subjects& subjects, long steps, const std::string& name)
{
    Subject* subject = subjects.find(name);
    if (!subject) {
        std::fprintf(stderr, "drag_bench: no subject named %s\n", name.c_str());
        return 2;
    }
    const std::string problem = subjects.begin(*subject);
    if (!problem.empty()) {
        std::fprintf(stderr, "drag_bench: %s: %s\n", name.c_str(), problem.c_str());
        return 1;
    }
    measuredSteps(*subject, steps);
    subject->end();
    std::printf("subject=%s steps=%ld\n", name.c_str(), steps);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Our own options come out of argv before Google Benchmark reads the rest.
    long steps = 0;
    std::string subjectName = "tintwell";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--steps" && i + 1 < argc)
            steps = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--subject" && i + 1 < argc)
            subjectName = argv[++i];
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    argc = kept;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does: one style everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    Subjects subjects;
    if (steps > 0)
        return runFixedSteps(subjects, steps, subjectName);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    for (const char* name : { "tintwell", "bare", "bare_updating", "logic" }) {
        Subject& subject = *subjects.find(name);
        benchmark::RegisterBenchmark((std::string("DragStep/") + name).c_str(),
            [&subjects, &subject](benchmark::State& state) { dragStep(state, subjects, subject); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
