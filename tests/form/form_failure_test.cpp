// SPDX-License-Identifier: MIT
// A failing control operation stops the running procedure at that step, leaves every earlier
// output as written and every later one untouched, and reaches the outermost caller unchanged.

#include "support/form_on_substitutes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using form::QuorvellForm;
using platform::ControlError;
using platform::Status;
using testing_support::FormOnSubstitutes;

using Procedure = void (QuorvellForm::*)();

struct FailureCase {
    const char* procedureName;
    Procedure procedure;
    std::string object;
    std::string operation;
    int skip = 0; // calls of the operation that succeed before the failing one
};

std::string interfaceOf(const std::string& object)
{
    static const std::map<std::string, std::string> interfaces { { "scrR", "IScrollBar" },
        { "scrG", "IScrollBar" }, { "scrB", "IScrollBar" }, { "lblColor", "ILabel" },
        { "About", "ILabel" }, { "txtRGB", "ITextBox" }, { "txtHex", "ITextBox" },
        { "Global", "IClipboardSource" }, { "Clipboard", "IClipboard" } };
    return interfaces.at(object);
}

// A started window whose bars were then moved without notifying, so every output the procedure
// writes differs from what is already shown.
void prepare(FormOnSubstitutes& w)
{
    w.form.Form_Load();
    w.scrR.moveTo(1);
    w.scrG.moveTo(2);
    w.scrB.moveTo(3);
    w.form.About_Click();
    w.clipboard.hold("held by another program");
    w.journal.clear();
}

// The journal of a run without failure, cut just before the failing call.
std::vector<std::string> entriesBefore(const FailureCase& c)
{
    FormOnSubstitutes reference;
    prepare(reference);
    (reference.form.*c.procedure)();
    const std::string call = c.object + '.' + c.operation;
    int skip = c.skip;
    std::vector<std::string> prefix;
    for (const auto& entry : reference.journal.entries()) {
        if ((entry == call || entry.starts_with(call + '(')) && skip-- == 0)
            return prefix;
        prefix.push_back(entry);
    }
    ADD_FAILURE() << c.procedureName << " never calls " << call;
    return prefix;
}

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.procedureName << " failing at " << c.object << '.' << c.operation;
}

class OperationFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(OperationFailure, StopsAtTheFailingStepAndNamesIt)
{
    const auto& c = GetParam();
    FormOnSubstitutes w;
    prepare(w);
    w.failures.failAt(c.object, c.operation, Status::ControlGone, c.skip);

    try {
        (w.form.*c.procedure)();
        FAIL() << "no error left " << c.procedureName;
    } catch (const ControlError& error) {
        EXPECT_EQ(error.object(), c.object);
        EXPECT_EQ(error.interfaceId(), interfaceOf(c.object));
        EXPECT_EQ(error.operation(), c.operation);
        EXPECT_EQ(error.status(), Status::ControlGone);
    }
    // Substitutes change state only in calls that reach the journal, so an equal journal means
    // the same outputs were written before the failure and none after it.
    EXPECT_EQ(w.journal.entries(), entriesBefore(c));
}

struct NamedProcedure {
    const char* name;
    Procedure procedure;
};

constexpr NamedProcedure procedures[] = {
    { "makeRGB", &QuorvellForm::makeRGB },
    { "About_Click", &QuorvellForm::About_Click },
    { "Form_Load", &QuorvellForm::Form_Load },
    { "hrxTEXT_Click", &QuorvellForm::hrxTEXT_Click },
    { "rgbTEXT_Click", &QuorvellForm::rgbTEXT_Click },
    { "scrR_Change", &QuorvellForm::scrR_Change },
    { "scrR_Scroll", &QuorvellForm::scrR_Scroll },
    { "scrG_Change", &QuorvellForm::scrG_Change },
    { "scrG_Scroll", &QuorvellForm::scrG_Scroll },
    { "scrB_Change", &QuorvellForm::scrB_Change },
    { "scrB_Scroll", &QuorvellForm::scrB_Scroll },
};

// One case per operation call of every procedure, read from the journal of a run without
// failure: "txtHex.setText(#010203)" is txtHex's setText, and a second "scrG.value" in the same
// run is that operation's second call.
std::vector<FailureCase> everyOperationOfEveryProcedure()
{
    std::vector<FailureCase> cases;
    for (const NamedProcedure& named : procedures) {
        FormOnSubstitutes w;
        prepare(w);
        (w.form.*named.procedure)();
        std::map<std::string, int> calls;
        for (const std::string& entry : w.journal.entries()) {
            const auto dot = entry.find('.');
            const std::string object = entry.substr(0, dot);
            const std::string operation = entry.substr(dot + 1, entry.find('(') - dot - 1);
            cases.push_back({ named.name, named.procedure, object, operation,
                calls[entry.substr(0, dot) + '.' + operation]++ });
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOperationOfEveryProcedure, OperationFailure,
    testing::ValuesIn(everyOperationOfEveryProcedure()), [](const auto& testCase) {
        const auto& c = testCase.param;
        return std::string(c.procedureName) + '_' + c.object + '_' + c.operation
            + (c.skip ? "_call" + std::to_string(c.skip + 1) : "");
    });

TEST(OperationFailure, KeepsOutputsWrittenBeforeTheFailingStep)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    w.scrG.moveTo(200);
    w.failures.failAt("txtHex", "setText");

    EXPECT_THROW(w.form.scrG_Change(), ControlError);

    EXPECT_EQ(w.form.hexG(), "C8");
    EXPECT_EQ(w.lblColor.backColor(), 9357332u);
    EXPECT_EQ(w.txtRGB.current(), "20,200,142");
    EXPECT_EQ(w.txtHex.current(), "#14608E");
}

TEST(OperationFailure, ReachesFormLoadThroughANestedChangeNotification)
{
    FormOnSubstitutes w(testing_support::BarNotifications::Nested);
    w.failures.failAt("lblColor", "setBackColor");
    try {
        w.form.Form_Load();
        FAIL() << "no error left Form_Load";
    } catch (const ControlError& error) {
        EXPECT_EQ(error.object(), "lblColor");
    }
    EXPECT_EQ(w.scrG.current(), 0) << "Form_Load went on after the failure";
}

TEST(OperationFailure, OfTheNoticeKeepsFlagAndCaptionInStep)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    w.failures.failAt("About", "setCaption");
    EXPECT_THROW(w.form.About_Click(), ControlError);
    EXPECT_TRUE(w.form.aboutShown());
    EXPECT_EQ(w.About.caption(), QuorvellForm::notice);

    w.failures.clear();
    w.form.About_Click();
    EXPECT_EQ(w.About.caption(), "") << "the next click hides the notice that still shows";
}

TEST(OperationFailure, AfterTheWindowRecoversOnTheNextSuccessfulChange)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    w.scrB.moveTo(0);
    w.failures.failAt("txtRGB", "setText");
    EXPECT_THROW(w.form.scrB_Change(), ControlError);

    w.failures.clear();
    w.form.scrB_Change();
    EXPECT_EQ(w.txtRGB.current(), "20,96,0");
    EXPECT_EQ(w.txtHex.current(), "#146000");
}

} // namespace
