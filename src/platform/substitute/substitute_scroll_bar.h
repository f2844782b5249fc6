// SPDX-License-Identifier: MIT
#pragma once

// A scroll bar that keeps its value within its range, as the real one does. When told to, it
// delivers its change notification from inside setValue whenever the value differs, the way a
// toolkit may notify before the setter returns.

#include "platform/i_scroll_bar.h"
#include "platform/substitute/journal.h"

#include <functional>
#include <string>

namespace substitute {

class SubstituteScrollBar final : public platform::IScrollBar {
public:
    SubstituteScrollBar(std::string name, Journal& journal, color::Channel minimum = 0,
        color::Channel maximum = 255);

    color::Channel value() const override;
    void setValue(color::Channel value) override;

    // The handler runs inside setValue when the value changes; an empty one delivers nothing.
    void setChangeNotification(std::function<void()> handler) { m_onChange = std::move(handler); }

    // The value as it stands, without a journal entry or a failure check: for assertions.
    color::Channel current() const { return m_value; }
    // Moves the bar as a user would, without running any procedure.
    void moveTo(color::Channel value);

private:
    std::string m_name;
    Journal& m_journal;
    color::Channel m_minimum;
    color::Channel m_maximum;
    color::Channel m_value;
    std::function<void()> m_onChange;
};

} // namespace substitute
