// SPDX-License-Identifier: MIT
#pragma once

// A clipboard that holds one plain text or nothing, and the global object that hands it out.
// The journal names them "Clipboard" and "Global".

#include "platform/i_clipboard.h"
#include "platform/substitute/journal.h"

#include <optional>
#include <string>

namespace substitute {

class SubstituteClipboard final : public platform::IClipboard {
public:
    static constexpr std::string_view name = "Clipboard";

    explicit SubstituteClipboard(Journal& journal);

    void clear() override;
    void setText(std::string_view text) override;

    // Whatever another program would paste: nothing after clear().
    const std::optional<std::string>& content() const { return m_content; }
    // Puts a text there as another program would, without a journal entry.
    void hold(std::string text) { m_content = std::move(text); }

private:
    Journal& m_journal;
    std::optional<std::string> m_content;
};

class SubstituteClipboardSource final : public platform::IClipboardSource {
public:
    static constexpr std::string_view name = "Global";

    SubstituteClipboardSource(SubstituteClipboard& clipboard, Journal& journal);

    platform::IClipboard& clipboard() override;

private:
    SubstituteClipboard& m_clipboard;
    Journal& m_journal;
};

} // namespace substitute
