// SPDX-License-Identifier: MIT
#include "support/expected_journals.h"
#include "support/expected_outputs.h"
#include "support/form_on_substitutes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using form::QuorvellForm;
using testing_support::BarNotifications;
using testing_support::expectedOutputs;
using testing_support::ExpectedOutputs;
using testing_support::FormOnSubstitutes;
using testing_support::pair;
using testing_support::startOutputs;
namespace expected = testing_support::expected;

// Checks the three outputs: the text in txtRGB, the text in txtHex and the back colour of
// lblColor, reading what each substitute currently holds.
void expectOutputs(const FormOnSubstitutes& w, const std::string& triple, const std::string& code,
    color::PackedColor swatch)
{
    EXPECT_EQ(w.txtRGB.current(), triple);
    EXPECT_EQ(w.txtHex.current(), code);
    EXPECT_EQ(w.lblColor.backColor(), swatch);
}

void expectOutputs(const FormOnSubstitutes& w, const ExpectedOutputs& outputs)
{
    expectOutputs(w, outputs.triple, outputs.code, outputs.swatch);
}

// The colour (red, green, blue), its triple and code in the oracle's formats, and the swatch
// colour worked out by hand.
void expectOutputs(
    const FormOnSubstitutes& w, int red, int green, int blue, color::PackedColor swatch)
{
    // The triple and code come from the oracle, but its swatch is replaced by the one the caller
    // worked out by hand, so the swatch is checked against an independent figure.
    const ExpectedOutputs outputs = expectedOutputs(red, green, blue);
    expectOutputs(w, outputs.triple, outputs.code, swatch);
}

// The module's own constant against the design's numbers; the other tests compare with the
// start colour and outputs written out in test support.
TEST(StartColor, IsTwentyNinetySixOneFortyTwo)
{
    constexpr auto start = QuorvellForm::startColor;
    EXPECT_EQ(start.red, 20);
    EXPECT_EQ(start.green, 96);
    EXPECT_EQ(start.blue, 142);
}

TEST(NewWindow, HasEmptyPairsAndHiddenNotice)
{
    // A window that has not loaded has no stored pairs and a hidden notice, and building it
    // touches no control, so the journal is still empty.
    FormOnSubstitutes w;
    EXPECT_EQ(w.form.hexR(), "");
    EXPECT_EQ(w.form.hexG(), "");
    EXPECT_EQ(w.form.hexB(), "");
    EXPECT_FALSE(w.form.aboutShown());
    EXPECT_TRUE(w.journal.entries().empty());
}

// Runs each case twice: once with bars that stay silent and once with bars that run their change
// procedure inside the setter.
class FormLoad : public testing::TestWithParam<BarNotifications> { };

TEST_P(FormLoad, ShowsTheStartColorAndTheNotice)
{
    FormOnSubstitutes w(GetParam());
    // With nested notifications, each bar value Form_Load sets can run a change procedure before
    // Form_Load goes on, yet the end state must be the same.
    w.form.Form_Load();

    constexpr auto start = testing_support::startColor;
    EXPECT_EQ(w.scrR.current(), start.red);
    EXPECT_EQ(w.scrG.current(), start.green);
    EXPECT_EQ(w.scrB.current(), start.blue);
    expectOutputs(w, startOutputs());
    EXPECT_EQ(w.form.hexR(), pair(expected::startRed));
    EXPECT_EQ(w.form.hexG(), pair(expected::startGreen));
    EXPECT_EQ(w.form.hexB(), pair(expected::startBlue));
    EXPECT_TRUE(w.form.aboutShown());
    EXPECT_EQ(w.About.caption(), testing_support::notice);
}

INSTANTIATE_TEST_SUITE_P(BarsThatNotifyOrNot, FormLoad,
    testing::Values(BarNotifications::None, BarNotifications::Nested), [](const auto& testCase) {
        // Gives each instance a readable suffix, Silent or Nested, in the test name.
        return testCase.param == BarNotifications::None ? "Silent" : "Nested";
    });

// The whole start-up, call by call: the start colour, the change procedures red, green, blue
// (the code grows as each stores its pair), makeRGB, and only then the notice.
TEST(FormLoad, RunsItsStepsInTheDesignedOrder)
{
    // The bars do not notify here, so the journal holds only the calls Form_Load makes itself.
    FormOnSubstitutes w;
    w.form.Form_Load();
    EXPECT_EQ(w.journal.entries(), testing_support::formLoadOnANewWindow());
}

TEST(FormLoad, RestoresTheStartStateWhateverTheBarsHeld)
{
    FormOnSubstitutes w(BarNotifications::Nested);
    w.scrR.moveTo(20); // equal to the start value, so setting it delivers no notification
    // Green starts away from the start value, so setting it to 96 runs scrG_Change inside the
    // setter in the middle of Form_Load.
    w.scrG.moveTo(255);
    w.form.Form_Load();
    expectOutputs(w, startOutputs());
    EXPECT_EQ(w.form.hexR(), pair(expected::startRed));
}

// Chooses whether a ChannelMove case calls the bar's change procedure or its scroll procedure.
enum class Notification { Change, Scroll };

// A single-bar move: a member pointer picks the bar in the window, and two member-function
// pointers pick that bar's procedures on the form.
struct ChannelCase {
    const char* name;
    substitute::SubstituteScrollBar FormOnSubstitutes::*bar;
    void (QuorvellForm::*change)();
    void (QuorvellForm::*scroll)();
    color::Channel value;
    int red, green, blue; // the colour shown after the move
    // Packed as red + 256 × green + 65536 × blue, so RedToZero gives 0 + 96 × 256 + 142 × 65536 =
    // 0x8E6000, and GreenTo200 gives 20 + 51200 + 9306112 = 9357332.
    color::PackedColor swatch;
};

// Lets gtest show a case by its name in failure messages instead of dumping raw bytes.
void PrintTo(const ChannelCase& c, std::ostream* os)
{
    *os << c.name;
}

class ChannelMove : public testing::TestWithParam<std::tuple<ChannelCase, Notification>> { };

// A change and a scroll notification update the same outputs: a scroll runs the change.
TEST_P(ChannelMove, UpdatesSwatchAndBothFields)
{
    const auto& [c, notification] = GetParam();
    FormOnSubstitutes w;
    // The window's bars are silent, so moving the bar changes only its value, and the outputs
    // change only through the procedure called next.
    w.form.Form_Load();
    (w.*c.bar).moveTo(c.value);
    (w.form.*(notification == Notification::Change ? c.change : c.scroll))();
    expectOutputs(w, c.red, c.green, c.blue, c.swatch);
}

// Five moves crossed with two notifications give ten tests, with names such as RedToZeroByChange
// and BlueToNineByScroll.
INSTANTIATE_TEST_SUITE_P(OneChannel, ChannelMove,
    testing::Combine(
        testing::Values(
            ChannelCase { "RedToZero", &FormOnSubstitutes::scrR, &QuorvellForm::scrR_Change,
                &QuorvellForm::scrR_Scroll, 0, 0, 96, 142, 0x8E6000 },
            ChannelCase { "GreenToTenALetterPair", &FormOnSubstitutes::scrG,
                &QuorvellForm::scrG_Change, &QuorvellForm::scrG_Scroll, 10, 20, 10, 142, 0x8E0A14 },
            ChannelCase { "GreenTo200", &FormOnSubstitutes::scrG, &QuorvellForm::scrG_Change,
                &QuorvellForm::scrG_Scroll, 200, 20, 200, 142, 9357332 },
            ChannelCase { "BlueToFull", &FormOnSubstitutes::scrB, &QuorvellForm::scrB_Change,
                &QuorvellForm::scrB_Scroll, 255, 20, 96, 255, 0xFF6014 },
            ChannelCase { "BlueToNine", &FormOnSubstitutes::scrB, &QuorvellForm::scrB_Change,
                &QuorvellForm::scrB_Scroll, 9, 20, 96, 9, 0x096014 }),
        testing::Values(Notification::Change, Notification::Scroll)),
    [](const auto& testCase) {
        return std::string(std::get<0>(testCase.param).name)
            + (std::get<1>(testCase.param) == Notification::Change ? "ByChange" : "ByScroll");
    });

struct ExtremeCase {
    color::Channel value; // of every channel
    color::PackedColor swatch;
};

void PrintTo(const ExtremeCase& c, std::ostream* os)
{
    *os << c.value;
}

class AllChannels : public testing::TestWithParam<ExtremeCase> { };

TEST_P(AllChannels, ReachTheEndsOfTheRange)
{
    const auto& c = GetParam();
    // No procedure is called directly here, so the outputs can reach the extreme colour only
    // through the change procedures that the setters run.
    FormOnSubstitutes w(BarNotifications::Nested);
    w.form.Form_Load();
    w.scrR.setValue(c.value);
    w.scrG.setValue(c.value);
    w.scrB.setValue(c.value);
    expectOutputs(w, c.value, c.value, c.value, c.swatch);
}

// Value 0 gives 0x000000 and value 255 gives 0xFFFFFF; they are named Black and White.
INSTANTIATE_TEST_SUITE_P(Extremes, AllChannels,
    testing::Values(ExtremeCase { 255, 0xFFFFFF }, ExtremeCase { 0, 0x000000 }),
    [](const auto& testCase) { return testCase.param.value == 0 ? "Black" : "White"; });

TEST(Drag, OutputsFollowEveryScrollAndTheReleaseRepeatsTheLast)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    // Covers 104 scroll steps, from 97 up to 200. ASSERT stops at the first step that goes wrong
    // rather than reporting every later step.
    for (color::Channel green = 97; green <= 200; ++green) {
        w.scrG.moveTo(green);
        w.form.scrG_Scroll();
        const auto outputs = expectedOutputs(20, green, 142);
        ASSERT_EQ(w.txtRGB.current(), outputs.triple);
        ASSERT_EQ(w.txtHex.current(), outputs.code);
        ASSERT_EQ(w.lblColor.backColor(), outputs.swatch);
    }
    // The release sends a change, which shows the same outputs as the last scroll and also stores
    // green's pair.
    w.form.scrG_Change();
    expectOutputs(w, 20, 200, 142, 9357332);
    EXPECT_EQ(w.form.hexG(), pair(200));
}

TEST(MakeRgb, ReadsTheBarsTwiceAndWritesEveryOutputInOrder)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    // Clears what Form_Load recorded, so only makeRGB's own calls are compared.
    w.journal.clear();
    w.form.makeRGB();
    // The bars are read once for the swatch and once more for the triple. The code is written
    // last, and it needs no bar reads.
    const std::vector<std::string> entries { "scrR.value", "scrG.value", "scrB.value",
        "lblColor.setBackColor(" + std::to_string(expected::startSwatch) + ')', "scrR.value",
        "scrG.value", "scrB.value", "txtRGB.setText(" + std::string(expected::startTriple) + ')',
        "txtHex.setText(" + std::string(expected::startCode) + ')' };
    EXPECT_EQ(w.journal.entries(), entries);
}

TEST(MakeRgb, BuildsTheCodeFromTheStoredPairsNotFromTheBars)
{
    // A bar moved without its change procedure leaves its pair, and so the code, as it was.
    FormOnSubstitutes w;
    w.form.Form_Load();
    // Moving the bar without its change procedure alters the bar alone. The triple, which is read
    // from the bars, shows blue 0, but the code still uses the stored start pairs.
    w.scrB.moveTo(0);
    w.form.makeRGB();
    const auto start = testing_support::startColor;
    EXPECT_EQ(w.txtRGB.current(), expectedOutputs(start.red, start.green, 0).triple);
    EXPECT_EQ(w.txtHex.current(), expected::startCode);
    // With blue 0 the swatch is 20 + 256 × 96 + 65536 × 0 = 24596.
    EXPECT_EQ(w.lblColor.backColor(), 24596u); // 20 + 256 * 96
    EXPECT_EQ(w.form.hexB(), pair(expected::startBlue));
}

TEST(AboutClick, TogglesTheNoticeBothWays)
{
    FormOnSubstitutes w;
    w.form.Form_Load();

    // After Form_Load the notice is shown, so the first click hides it and clears the caption, and
    // the second click brings it back.
    w.form.About_Click();
    EXPECT_FALSE(w.form.aboutShown());
    EXPECT_EQ(w.About.caption(), "");

    w.form.About_Click();
    EXPECT_TRUE(w.form.aboutShown());
    EXPECT_EQ(w.About.caption(), testing_support::notice);
}

TEST(AboutClick, ChangesNothingButTheNotice)
{
    FormOnSubstitutes w;
    w.form.Form_Load();
    // Clears Form_Load's entries, so the one recorded setCaption with an empty caption is
    // everything the click did.
    w.journal.clear();
    w.form.About_Click();
    EXPECT_EQ(w.journal.entries(), std::vector<std::string> { "About.setCaption()" });
    EXPECT_EQ(w.form.hexG(), pair(expected::startGreen));
}

} // namespace
