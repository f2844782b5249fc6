// SPDX-License-Identifier: MIT
#pragma once

// Carries a failure out of a notification that Qt delivered inside a control operation. Setting
// a bar's value emits the bar's change notification before the setter returns, so the change
// procedure runs nested in the procedure that set the value; when it fails, the caller has to
// stop there too. An exception must not unwind through Qt's signal emission, so the dispatcher
// parks the failure here and the operation that set off the notification rethrows it once Qt
// has handed control back. UI thread only, like the operations.

#include <exception>

namespace platform::qt {

class NestedFailure {
public:
    // Keeps the failure for the operation that is running; a second one before it is collected
    // is dropped, since the first already stops the caller.
    static void park(std::exception_ptr failure) noexcept;
    // Rethrows the parked failure, if any, and forgets it.
    static void rethrowParked();
    // Forgets the parked failure, if any.
    static void discard() noexcept;
};

} // namespace platform::qt
