// SPDX-License-Identifier: MIT
#include "platform/substitute/substitute_label.h"

namespace substitute {

SubstituteLabel::SubstituteLabel(std::string name, Journal& journal)
    : m_name(std::move(name))
    , m_journal(journal)
{
}

void SubstituteLabel::setBackColor(color::PackedColor color)
{
    // Checked before recording, so a failed call leaves neither a journal entry nor a changed
    // caption or colour.
    m_journal.check(m_name, interfaceName, "setBackColor");
    // The colour is journalled as a decimal number, so pure red 0x0000FF shows as
    // setBackColor(255).
    m_journal.record(m_name + ".setBackColor(" + std::to_string(color) + ')');
    m_backColor = color;
}

void SubstituteLabel::setCaption(std::string_view caption)
{
    m_journal.check(m_name, interfaceName, "setCaption");
    m_journal.record(m_name + ".setCaption(" + std::string(caption) + ')');
    m_caption = caption;
}

} // namespace substitute
