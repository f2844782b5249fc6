// SPDX-License-Identifier: MIT
// What the window logic relies on from every control, checked on the substitutes and on the Qt
// implementations with the same cases, so the substitutes cannot drift from the real controls.

#include "control_rigs.h"
#include "platform/control_error.h"
#include "support/expected_values.h"

#include <gtest/gtest.h>

namespace {

using platform::ControlError;
using platform::Status;

// Runs the operation and passes only if it throws ControlError naming the rig's control, the given
// interface and operation, and status ControlGone. If it returns normally, a failure is added. Any
// other exception type propagates out of the test.
template <typename Operation>
void expectGone(Operation&& operation, const char* interfaceId, const char* name)
{
    try {
        operation();
        ADD_FAILURE() << name << " did not fail on a control that is gone";
    } catch (const ControlError& error) {
        // Every rig names its control with rigs::controlName, so this checks that the error
        // carries the name the control was built with.
        EXPECT_EQ(error.object(), rigs::controlName);
        EXPECT_EQ(error.interfaceId(), interfaceId);
        EXPECT_EQ(error.operation(), name);
        EXPECT_EQ(error.status(), Status::ControlGone);
    }
}

// Each TYPED_TEST below runs once per rig type in BarRigs, each time on a fresh fixture, so the
// substitute and the Qt bar see identical cases.
template <typename Rig> class ScrollBarContract : public testing::Test {
protected:
    Rig rig;
};
using BarRigs = testing::Types<rigs::SubstituteBar, rigs::QtBar>;
TYPED_TEST_SUITE(ScrollBarContract, BarRigs);

TYPED_TEST(ScrollBarContract, StartsAtItsMinimum)
{
    EXPECT_EQ(this->rig.control().value(), 0);
}

TYPED_TEST(ScrollBarContract, TakesEveryValueOfItsRangeAndClampsTheRest)
{
    struct Case {
        color::Channel set, read;
    };
    // The cases run in order on one bar. 300 reads back as 255 and -5 as 0, so the range is 0 to
    // 255 inclusive, and both ends are taken unchanged.
    for (auto c : { Case { 20, 20 }, Case { 255, 255 }, Case { 0, 0 }, Case { 300, 255 },
             Case { -5, 0 }, Case { 142, 142 } }) {
        this->rig.control().setValue(c.set);
        EXPECT_EQ(this->rig.control().value(), c.read) << "after setting " << c.set;
    }
}

// Counts notifications only when the stored value differs from the previous one, whether the new
// value was given directly or produced by clamping.
TYPED_TEST(ScrollBarContract, NotifiesOnceForADifferentValueAndNeverForTheSame)
{
    this->rig.control().setValue(96);
    EXPECT_EQ(this->rig.notifications, 1);
    this->rig.control().setValue(96);
    EXPECT_EQ(this->rig.notifications, 1);
    this->rig.control().setValue(400); // clamps to 255: a change
    this->rig.control().setValue(255); // the same value after clamping
    EXPECT_EQ(this->rig.notifications, 2);
}

// After destroy, reading and writing must both throw. The substitute rig plans the failures, while
// the Qt rig deletes the widget.
TYPED_TEST(ScrollBarContract, FailsNamingItselfOnceGone)
{
    this->rig.destroy();
    expectGone([&] { (void)this->rig.control().value(); }, "IScrollBar", "value");
    expectGone([&] { this->rig.control().setValue(1); }, "IScrollBar", "setValue");
}

template <typename Rig> class LabelContract : public testing::Test {
protected:
    Rig rig;
};
using LabelRigs = testing::Types<rigs::SubstituteLabel, rigs::QtLabel>;
TYPED_TEST_SUITE(LabelContract, LabelRigs);

TYPED_TEST(LabelContract, ShowsExactlyTheCaptionAndNothingForAnEmptyOne)
{
    namespace expected = testing_support::expected;
    // The default string_view is an empty caption, and it must read back as an empty string rather
    // than anything left over from before.
    for (const std::string_view caption :
        { expected::notice, std::string_view(), expected::redLetter, expected::hexCaption }) {
        this->rig.control().setCaption(caption);
        EXPECT_EQ(this->rig.caption(), caption);
    }
}

TYPED_TEST(LabelContract, IsTransparentUntilPaintedThenShowsThePackedColor)
{
    // A fresh label reports no background colour. On the Qt rig this is read through
    // autoFillBackground.
    EXPECT_EQ(this->rig.backColor(), std::nullopt);
    // Includes 0 and 0xFFFFFF, the ends of the 24-bit range, and each must round-trip exactly
    // through the control.
    for (color::PackedColor color : { 9330708u, 0x0000FFu, 0xFF0000u, 0u, 0xFFFFFFu }) {
        this->rig.control().setBackColor(color);
        EXPECT_EQ(this->rig.backColor(), color);
    }
}

TYPED_TEST(LabelContract, FailsNamingItselfOnceGone)
{
    this->rig.destroy();
    expectGone([&] { this->rig.control().setCaption("x"); }, "ILabel", "setCaption");
    expectGone([&] { this->rig.control().setBackColor(0); }, "ILabel", "setBackColor");
}

template <typename Rig> class TextBoxContract : public testing::Test {
protected:
    Rig rig;
};
using TextBoxRigs = testing::Types<rigs::SubstituteTextBox, rigs::QtTextBox>;
TYPED_TEST_SUITE(TextBoxContract, TextBoxRigs);

TYPED_TEST(TextBoxContract, ShowsAndReturnsExactlyTheTextGiven)
{
    // A new text box starts empty, before any setText.
    EXPECT_EQ(this->rig.control().text(), "");
    namespace expected = testing_support::expected;
    // The spaced case checks that leading, trailing and inner spaces are kept rather than trimmed.
    for (const std::string_view text :
        { expected::startTriple, expected::startCode, std::string_view(),
            std::string_view("  spaced , text  "), std::string_view("255,255,255") }) {
        this->rig.control().setText(text);
        // shown() is what the widget displays and text() is what the interface reads back, and
        // both must equal the input.
        EXPECT_EQ(this->rig.shown(), text);
        EXPECT_EQ(this->rig.control().text(), text);
    }
}

TYPED_TEST(TextBoxContract, FailsNamingItselfOnceGone)
{
    this->rig.destroy();
    expectGone([&] { (void)this->rig.control().text(); }, "ITextBox", "text");
    expectGone([&] { this->rig.control().setText("x"); }, "ITextBox", "setText");
}

} // namespace
