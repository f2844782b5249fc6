// SPDX-License-Identifier: MIT
#pragma once

// Stand-ins for every control operation, with real state, so the window logic runs and is tested
// without a windowing toolkit. The substitutes of one window share a journal, where each records
// every operation that succeeded, and a failure plan, which each consults first: a planned
// failure throws before it changes any state and records nothing.

#include "platform/control_operations.h"
#include "support/failure_plan.h"
#include "support/journal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace substitute {

using testing_support::FailurePlan;

// A scroll bar that keeps its value within its range, as the real one does. When told to, it
// delivers its change notification from inside setValue whenever the value differs, the way a
// toolkit may notify before the setter returns.
class SubstituteScrollBar final : public platform::IScrollBar {
public:
    SubstituteScrollBar(std::string name, Journal& journal, FailurePlan& failures,
        color::Channel minimum = 0, color::Channel maximum = 255);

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
    FailurePlan& m_failures;
    color::Channel m_minimum;
    color::Channel m_maximum;
    color::Channel m_value;
    std::function<void()> m_onChange;
};

// A label that remembers its caption and background colour. A label that was never painted has
// no background colour of its own.
class SubstituteLabel final : public platform::ILabel {
public:
    SubstituteLabel(std::string name, Journal& journal, FailurePlan& failures);

    void setBackColor(color::PackedColor color) override;
    void setCaption(std::string_view caption) override;

    const std::string& caption() const { return m_caption; }
    std::optional<color::PackedColor> backColor() const { return m_backColor; }

private:
    std::string m_name;
    Journal& m_journal;
    FailurePlan& m_failures;
    std::string m_caption;
    std::optional<color::PackedColor> m_backColor;
};

// A text box that holds exactly the text it was given, or the text a test types into it.
class SubstituteTextBox final : public platform::ITextBox {
public:
    SubstituteTextBox(std::string name, Journal& journal, FailurePlan& failures);

    std::string text() const override;
    void setText(std::string_view text) override;

    // The text as it stands, without a journal entry or a failure check: for assertions.
    const std::string& current() const { return m_text; }
    // Replaces the text as a user's typing would, without a journal entry.
    void type(std::string_view text) { m_text = text; }

private:
    std::string m_name;
    Journal& m_journal;
    FailurePlan& m_failures;
    std::string m_text;
};

// A clipboard that holds one text, offered in one or more formats, or nothing. The journal
// names it "Clipboard".
class SubstituteClipboard final : public platform::IClipboard {
public:
    static constexpr std::string_view name = "Clipboard";
    static constexpr std::string_view plainText = "text/plain";

    SubstituteClipboard(Journal& journal, FailurePlan& failures);

    void clear() override;
    void setText(std::string_view text) override;

    // Whatever another program would paste: nothing after clear().
    const std::optional<std::string>& content() const { return m_content; }
    // The formats the content is offered in ("text/plain"); none after clear().
    const std::vector<std::string>& formats() const { return m_formats; }
    // Puts a text there as another program would, without a journal entry.
    void hold(std::string text, std::vector<std::string> formats = { std::string(plainText) })
    {
        m_content = std::move(text);
        m_formats = std::move(formats);
    }

private:
    Journal& m_journal;
    FailurePlan& m_failures;
    std::optional<std::string> m_content;
    std::vector<std::string> m_formats;
};

// The global object that hands out the clipboard. The journal names it "Global".
class SubstituteClipboardSource final : public platform::IClipboardSource {
public:
    static constexpr std::string_view name = "Global";

    SubstituteClipboardSource(
        SubstituteClipboard& clipboard, Journal& journal, FailurePlan& failures);

    platform::IClipboard& clipboard() override;

private:
    SubstituteClipboard& m_clipboard;
    Journal& m_journal;
    FailurePlan& m_failures;
};

} // namespace substitute
