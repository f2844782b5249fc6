// SPDX-License-Identifier: MIT
#include "platform/substitute/substitute_clipboard.h"

namespace substitute {

SubstituteClipboard::SubstituteClipboard(Journal& journal)
    : m_journal(journal)
{
}

void SubstituteClipboard::clear()
{
    // Checked first, so a planned failure throws before the journal or the content changes.
    m_journal.check(name, interfaceName, "clear");
    m_journal.record("Clipboard.clear");
    // reset leaves no value, which differs from setText("") holding an empty text.
    m_content.reset();
}

void SubstituteClipboard::setText(std::string_view text)
{
    m_journal.check(name, interfaceName, "setText");
    m_journal.record("Clipboard.setText(" + std::string(text) + ')');
    m_content = std::string(text);
}

SubstituteClipboardSource::SubstituteClipboardSource(
    SubstituteClipboard& clipboard, Journal& journal)
    : m_clipboard(clipboard)
    , m_journal(journal)
{
}

platform::IClipboard& SubstituteClipboardSource::clipboard()
{
    // Handing out the clipboard is journalled and can be planned to fail like any other operation.
    m_journal.check(name, interfaceName, "clipboard");
    m_journal.record("Global.clipboard");
    return m_clipboard;
}

} // namespace substitute
