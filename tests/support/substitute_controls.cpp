// SPDX-License-Identifier: MIT
#include "support/substitute_controls.h"

#include <algorithm>

namespace substitute {

// A new bar stands at its minimum until a value is set or it is moved.
SubstituteScrollBar::SubstituteScrollBar(std::string name, Journal& journal, FailurePlan& failures,
    color::Channel minimum, color::Channel maximum)
    : m_name(std::move(name))
    , m_journal(journal)
    , m_failures(failures)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_value(minimum)
{
}

color::Channel SubstituteScrollBar::value() const
{
    // The plan is checked first, so a planned failure throws before anything is journaled. A read
    // is journaled too, as "scrR.value" with no parentheses.
    m_failures.check(m_name, interfaceId, "value");
    m_journal.record(m_name + ".value");
    return m_value;
}

void SubstituteScrollBar::setValue(color::Channel value)
{
    m_failures.check(m_name, interfaceId, "setValue");
    const auto bounded = std::clamp(value, m_minimum, m_maximum);
    // The journal gets the requested value, not the clamped one. setValue(300) records
    // "scrR.setValue(300)" while the bar holds 255.
    m_journal.record(m_name + ".setValue(" + std::to_string(value) + ')');
    // Setting the value the bar already holds, or one that clamps to it, delivers no notification.
    if (bounded == m_value)
        return;
    // The value is stored before the handler runs, so a change procedure that reads value() inside
    // it sees the new value.
    m_value = bounded;
    if (m_onChange)
        m_onChange();
}

void SubstituteScrollBar::moveTo(color::Channel value)
{
    // moveTo skips the plan, the journal and the notification, so only a later procedure notices
    // the move.
    m_value = std::clamp(value, m_minimum, m_maximum);
}

SubstituteLabel::SubstituteLabel(std::string name, Journal& journal, FailurePlan& failures)
    : m_name(std::move(name))
    , m_journal(journal)
    , m_failures(failures)
{
}

void SubstituteLabel::setBackColor(color::PackedColor color)
{
    m_failures.check(m_name, interfaceId, "setBackColor");
    m_journal.record(m_name + ".setBackColor(" + std::to_string(color) + ')');
    // Once set, backColor() is no longer empty. The journal writes the packed colour in decimal.
    m_backColor = color;
}

void SubstituteLabel::setCaption(std::string_view caption)
{
    m_failures.check(m_name, interfaceId, "setCaption");
    m_journal.record(m_name + ".setCaption(" + std::string(caption) + ')');
    m_caption = caption;
}

SubstituteTextBox::SubstituteTextBox(std::string name, Journal& journal, FailurePlan& failures)
    : m_name(std::move(name))
    , m_journal(journal)
    , m_failures(failures)
{
}

std::string SubstituteTextBox::text() const
{
    m_failures.check(m_name, interfaceId, "text");
    m_journal.record(m_name + ".text");
    return m_text;
}

void SubstituteTextBox::setText(std::string_view text)
{
    m_failures.check(m_name, interfaceId, "setText");
    m_journal.record(m_name + ".setText(" + std::string(text) + ')');
    m_text = text;
}

SubstituteClipboard::SubstituteClipboard(Journal& journal, FailurePlan& failures)
    : m_journal(journal)
    , m_failures(failures)
{
}

void SubstituteClipboard::clear()
{
    m_failures.check(name, interfaceId, "clear");
    m_journal.record("Clipboard.clear");
    // After clear, content() is an empty optional and no formats are offered.
    m_content.reset();
    m_formats.clear();
}

void SubstituteClipboard::setText(std::string_view text)
{
    m_failures.check(name, interfaceId, "setText");
    m_journal.record("Clipboard.setText(" + std::string(text) + ')');
    m_content = std::string(text);
    // Any formats held before, such as those given to hold(), are replaced by plain text alone.
    m_formats = { std::string(plainText) };
}

SubstituteClipboardSource::SubstituteClipboardSource(
    SubstituteClipboard& clipboard, Journal& journal, FailurePlan& failures)
    : m_clipboard(clipboard)
    , m_journal(journal)
    , m_failures(failures)
{
}

platform::IClipboard& SubstituteClipboardSource::clipboard()
{
    m_failures.check(name, interfaceId, "clipboard");
    m_journal.record("Global.clipboard");
    // Each call hands out the same clipboard and journals "Global.clipboard" again.
    return m_clipboard;
}

} // namespace substitute
