// SPDX-License-Identifier: MIT
#pragma once

// A label that remembers its caption and background colour. A label that was never painted
// has no background colour of its own.

#include "platform/i_label.h"
#include "platform/substitute/journal.h"

#include <optional>
#include <string>

namespace substitute {

class SubstituteLabel final : public platform::ILabel {
public:
    SubstituteLabel(std::string name, Journal& journal);

    void setBackColor(color::PackedColor color) override;
    void setCaption(std::string_view caption) override;

    const std::string& caption() const { return m_caption; }
    std::optional<color::PackedColor> backColor() const { return m_backColor; }

private:
    std::string m_name;
    Journal& m_journal;
    std::string m_caption;
    std::optional<color::PackedColor> m_backColor;
};

} // namespace substitute
