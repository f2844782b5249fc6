// SPDX-License-Identifier: MIT
// A failing control operation stops the running procedure at that step, leaves every earlier
// output as written and every later one untouched, and reaches the outermost caller unchanged.

#include "support/expected_journals.h"
#include "support/expected_outputs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::ControlError;
using platform::Status;
using testing_support::FormOnSubstitutes;
using testing_support::JournalEntries;
using testing_support::journalsOnAMovedWindow;

struct FailureCase {
    const form::Procedure* procedure; // a row of form::procedures
    std::string object;
    std::string operation;
    int skip = 0; // calls of the operation that succeed before the failing one
    JournalEntries before; // what the journal holds when the failing call is reached
};

std::string interfaceOf(const std::string& object)
{
    static const std::map<std::string, std::string> interfaces { { "scrR", "IScrollBar" },
        { "scrG", "IScrollBar" }, { "scrB", "IScrollBar" }, { "lblColor", "ILabel" },
        { "About", "ILabel" }, { "txtRGB", "ITextBox" }, { "txtHex", "ITextBox" },
        { "Global", "IClipboardSource" }, { "Clipboard", "IClipboard" } };
    return interfaces.at(object);
}

void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.procedure->name << " failing at " << c.object << '.' << c.operation;
}

class OperationFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(OperationFailure, StopsAtTheFailingStepAndNamesIt)
{
    const auto& c = GetParam();
    FormOnSubstitutes w;
    testing_support::prepareMovedWindow(w);
    w.failures.failAt(c.object, c.operation, Status::ControlGone, c.skip);

    try {
        (w.form.*c.procedure->run)();
        FAIL() << "no error left " << c.procedure->name;
    } catch (const ControlError& error) {
        EXPECT_EQ(error.object(), c.object);
        EXPECT_EQ(error.interfaceId(), interfaceOf(c.object));
        EXPECT_EQ(error.operation(), c.operation);
        EXPECT_EQ(error.status(), Status::ControlGone);
    }
    // Substitutes change state only in calls that reach the journal, so an equal journal means
    // the same outputs were written before the failure and none after it.
    EXPECT_EQ(w.journal.entries(), c.before);
}

const JournalEntries* expectedJournal(std::string_view procedure)
{
    for (const auto& expected : journalsOnAMovedWindow()) {
        if (expected.procedure == procedure)
            return &expected.entries;
    }
    return nullptr;
}

// One case per operation call of every procedure of the module's table, read from the journal
// written out for it by hand: "txtHex.setText(<a code>)" is txtHex's setText, and a second
// "scrG.value" in the same journal is that operation's second call.
std::vector<FailureCase> everyOperationOfEveryProcedure()
{
    std::vector<FailureCase> cases;
    std::set<std::string_view> named;
    for (const form::Procedure& procedure : form::procedures) {
        const JournalEntries* journal = expectedJournal(procedure.name);
        // ProcedureTable.MatchesTheJournalsWrittenForIt names a procedure without a journal, or
        // a name given twice, whose cases would share their names.
        if (!journal || !named.insert(procedure.name).second)
            continue;
        std::map<std::string, int> calls;
        JournalEntries before;
        for (const std::string& entry : *journal) {
            const auto dot = entry.find('.');
            const std::string object = entry.substr(0, dot);
            const std::string operation = entry.substr(dot + 1, entry.find('(') - dot - 1);
            cases.push_back(
                { &procedure, object, operation, calls[object + '.' + operation]++, before });
            before.push_back(entry);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryOperationOfEveryProcedure, OperationFailure,
    testing::ValuesIn(everyOperationOfEveryProcedure()), [](const auto& testCase) {
        const auto& c = testCase.param;
        return std::string(c.procedure->name) + '_' + c.object + '_' + c.operation
            + (c.skip ? "_call" + std::to_string(c.skip + 1) : "");
    });

// Every procedure of the table runs exactly the operations written out for it, so the failure
// table above covers each of its calls, and no procedure is missing from either list.
TEST(ProcedureTable, MatchesTheJournalsWrittenForIt)
{
    std::set<std::string_view> inTable;
    for (const form::Procedure& procedure : form::procedures) {
        EXPECT_TRUE(inTable.insert(procedure.name).second)
            << procedure.name << " is in the table twice";
        const JournalEntries* expected = expectedJournal(procedure.name);
        if (!expected) {
            ADD_FAILURE() << "no journal is written out for " << procedure.name;
            continue;
        }
        FormOnSubstitutes w;
        testing_support::prepareMovedWindow(w);
        (w.form.*procedure.run)();
        EXPECT_EQ(w.journal.entries(), *expected) << procedure.name;
    }
    for (const auto& expected : journalsOnAMovedWindow())
        EXPECT_TRUE(inTable.contains(expected.procedure))
            << expected.procedure << " is missing from form::procedures";
}

TEST(OperationFailure, KeepsOutputsWrittenBeforeTheFailingStep)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    w.scrG.moveTo(200);
    w.failures.failAt("txtHex", "setText");

    EXPECT_THROW(w.form.scrG_Change(), ControlError);

    EXPECT_EQ(w.form.hexG(), testing_support::pair(200));
    EXPECT_EQ(w.lblColor.backColor(), 9357332u);
    EXPECT_EQ(w.txtRGB.current(), testing_support::expectedOutputs(20, 200, 142).triple);
    EXPECT_EQ(w.txtHex.current(), testing_support::expected::startCode);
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
    EXPECT_EQ(w.About.caption(), testing_support::notice);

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
    EXPECT_EQ(w.txtRGB.current(), testing_support::expectedOutputs(20, 96, 0).triple);
    EXPECT_EQ(w.txtHex.current(), testing_support::expectedOutputs(20, 96, 0).code);
}

} // namespace
