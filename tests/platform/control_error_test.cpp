// SPDX-License-Identifier: MIT
#include "platform/control_error.h"

#include <gtest/gtest.h>

namespace {

// The message gives object.operation, then the interface in parentheses, then the status described
// in words with its number. ControlGone is -2, and the last check requires that status to be
// negative.
TEST(ControlError, NamesObjectInterfaceOperationAndStatusInItsMessage)
{
    const platform::ControlError error(
        "txtHex", "ITextBox", "setText", platform::Status::ControlGone);
    EXPECT_STREQ(
        error.what(), "txtHex.setText (ITextBox) failed: the control no longer exists (status -2)");
    EXPECT_EQ(error.object(), "txtHex");
    EXPECT_EQ(error.interfaceId(), "ITextBox");
    EXPECT_EQ(error.operation(), "setText");
    EXPECT_EQ(error.status(), platform::Status::ControlGone);
    EXPECT_LT(static_cast<int>(error.status()), 0);
}

} // namespace
