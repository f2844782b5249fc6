// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard through QClipboard. Putting text checks that the clipboard really holds
// it afterwards and, where the window system has clipboard ownership (X11, Wayland), that this
// process owns it, so a copy X11 refuses is reported instead of passing for success. On Wayland
// the check cannot see a refusal: the compositor accepts a selection only for a recent enough
// input serial (Weston ignores it when another client set one after our last input, as after a
// screen reader's press action) and ignores it silently, with no error and no cancelled event,
// so Qt keeps its data source and text() and ownsClipboard() still report success.

#include "platform/i_clipboard.h"

class QClipboard;

namespace platform::qt {

class QtClipboard final : public IClipboard {
public:
    static constexpr std::string_view name = "Clipboard";

    void clear() override;
    void setText(std::string_view text) override;

private:
    static QClipboard& system(std::string_view operation);
};

// The process-wide object that hands out the clipboard; it needs a running QGuiApplication.
class QtClipboardSource final : public IClipboardSource {
public:
    static constexpr std::string_view name = "Global";

    IClipboard& clipboard() override;

private:
    QtClipboard m_clipboard;
};

// The one clipboard source of the process, made on first use and kept until the end.
QtClipboardSource& clipboardSource();

} // namespace platform::qt
