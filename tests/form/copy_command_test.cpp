// SPDX-License-Identifier: MIT
#include "support/expected_outputs.h"
#include "support/form_on_substitutes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using form::QuorvellForm;
using platform::ControlError;
using testing_support::ExpectedOutputs;
using testing_support::FormOnSubstitutes;

// One row per copy label: the click procedure, the fixture's field it copies, that field's name as
// the journal writes it, and which expected output is the field's text.
struct CopyCase {
    const char* name;
    void (QuorvellForm::*click)();
    substitute::SubstituteTextBox FormOnSubstitutes::*field;
    const char* fieldName;
    std::string ExpectedOutputs::*output; // the field's text: the triple or the code

    std::string atStart() const { return testing_support::startOutputs().*output; }
    // The text after red goes to 255 while green and blue keep the start colour's values.
    std::string afterRedToFull() const
    {
        const auto start = testing_support::startColor;
        return testing_support::expectedOutputs(255, start.green, start.blue).*output;
    }
};

void PrintTo(const CopyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyCommand : public testing::TestWithParam<CopyCase> {
protected:
    // The other program's text makes a skipped clear visible, and clearing the journal leaves only
    // the click's own calls to compare.
    void SetUp() override
    {
        w.form.Form_Load();
        w.clipboard.hold("held by another program");
        w.journal.clear();
    }

    void click() { (w.form.*GetParam().click)(); }
    substitute::SubstituteTextBox& field() { return w.*GetParam().field; }

    FormOnSubstitutes w;
};

// The journal order is the clipboard fetched, cleared, fetched again, the field's text read, then
// that text put.
TEST_P(CopyCommand, PutsExactlyTheFieldTextAfterClearing)
{
    click();
    const std::string atStart = GetParam().atStart();
    EXPECT_EQ(w.clipboard.content(), atStart);
    const std::string name = GetParam().fieldName;
    const std::vector<std::string> expected { "Global.clipboard", "Clipboard.clear",
        "Global.clipboard", name + ".text", "Clipboard.setText(" + atStart + ')' };
    EXPECT_EQ(w.journal.entries(), expected);
}

TEST_P(CopyCommand, CopiesWhateverTheFieldShowsWithoutChecking)
{
    // Invalid, empty and spaced texts reach the clipboard unchanged, so the copy never parses the
    // field.
    for (const char* text : { "not a colour", "", " 1, 2 ,3 ", "#GG" }) {
        field().type(text);
        click();
        EXPECT_EQ(w.clipboard.content(), text);
    }
}

TEST_P(CopyCommand, FollowsTheBarsAfterAMove)
{
    // The change procedure runs after the move, so the fields hold the new red before the click.
    w.scrR.moveTo(255);
    w.form.scrR_Change();
    click();
    EXPECT_EQ(w.clipboard.content(), GetParam().afterRedToFull());
}

// The clear has already happened when setText fails, so the clipboard ends empty, not holding the
// other program's text.
TEST_P(CopyCommand, LeavesTheClipboardEmptyWhenThePutFails)
{
    w.failures.failAt("Clipboard", "setText");
    EXPECT_THROW(click(), ControlError);
    EXPECT_EQ(w.clipboard.content(), std::nullopt);
}

TEST_P(CopyCommand, LeavesTheClipboardAloneWhenTheClearFails)
{
    w.failures.failAt("Clipboard", "clear");
    EXPECT_THROW(click(), ControlError);
    EXPECT_EQ(w.clipboard.content(), "held by another program");
}

// The lambda names each instance by the row's name, giving test names ending in Rgb or Hex.
INSTANTIATE_TEST_SUITE_P(BothLabels, CopyCommand,
    testing::Values(CopyCase { "Rgb", &QuorvellForm::rgbTEXT_Click, &FormOnSubstitutes::txtRGB,
                        "txtRGB", &ExpectedOutputs::triple },
        CopyCase { "Hex", &QuorvellForm::hrxTEXT_Click, &FormOnSubstitutes::txtHex, "txtHex",
            &ExpectedOutputs::code }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// These texts come straight from the oracle's start values, not through the expected outputs each
// row computes.
TEST(CopyCommand, GivesTheStartTextsExactly)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    w.form.rgbTEXT_Click();
    EXPECT_EQ(w.clipboard.content(), testing_support::expected::startTriple);
    w.form.hrxTEXT_Click();
    EXPECT_EQ(w.clipboard.content(), testing_support::expected::startCode);
}

} // namespace
