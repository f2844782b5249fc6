// SPDX-License-Identifier: MIT
#pragma once

// The system clipboard through QClipboard. Putting text checks that the clipboard really holds
// it afterwards and, where the window system has clipboard ownership (X11, Wayland), that this
// process owns it, so a refused copy is reported instead of passing for success.

#include "platform/control_operations.h"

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
