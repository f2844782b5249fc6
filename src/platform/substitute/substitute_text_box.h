// SPDX-License-Identifier: MIT
#pragma once

// A text box that holds exactly the text it was given, or the text a test types into it.

#include "platform/i_text_box.h"
#include "platform/substitute/journal.h"

#include <string>

namespace substitute {

class SubstituteTextBox final : public platform::ITextBox {
public:
    SubstituteTextBox(std::string name, Journal& journal);

    std::string text() const override;
    void setText(std::string_view text) override;

    // The text as it stands, without a journal entry or a failure check: for assertions.
    const std::string& current() const { return m_text; }
    // Replaces the text as a user's typing would, without a journal entry.
    void type(std::string_view text) { m_text = text; }

private:
    std::string m_name;
    Journal& m_journal;
    std::string m_text;
};

} // namespace substitute
