// SPDX-License-Identifier: MIT
#include "platform/substitute/substitute_text_box.h"

namespace substitute {

SubstituteTextBox::SubstituteTextBox(std::string name, Journal& journal)
    : m_name(std::move(name))
    , m_journal(journal)
{
}

std::string SubstituteTextBox::text() const
{
    m_journal.check(m_name, interfaceName, "text");
    m_journal.record(m_name + ".text");
    // Returns a copy, so a later type() or setText does not change what the caller got.
    return m_text;
}

void SubstituteTextBox::setText(std::string_view text)
{
    // A planned failure throws here, before any entry is recorded or the text replaced.
    m_journal.check(m_name, interfaceName, "setText");
    m_journal.record(m_name + ".setText(" + std::string(text) + ')');
    m_text = text;
}

} // namespace substitute
