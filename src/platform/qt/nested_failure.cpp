// SPDX-License-Identifier: MIT
#include "platform/qt/nested_failure.h"

#include <utility>

namespace platform::qt {

namespace {

std::exception_ptr parked;

} // namespace

void NestedFailure::park(std::exception_ptr failure) noexcept
{
    // Only the first failure is kept; later ones are dropped.
    if (!parked)
        parked = std::move(failure);
}

void NestedFailure::rethrowParked()
{
    // The slot is emptied before rethrowing, so a later operation does not throw the same failure
    // again.
    if (parked)
        std::rethrow_exception(std::exchange(parked, nullptr));
}

void NestedFailure::discard() noexcept
{
    parked = nullptr;
}

} // namespace platform::qt
