// SPDX-License-Identifier: MIT
#pragma once

// The window's controls, built from their rows of the description: one widget per row, placed,
// captioned, coloured, fonted and described for screen readers as its row says, in the order of
// the tab positions; and the Qt operations of each, which the window module runs on them. The
// widgets are children of the window, which owns them; this keeps the operations and finds a
// control by its name.

#include "platform/qt/qt_controls.h"
#include "ui/description/window_description.h"

#include <QImage>

#include <map>
#include <string>
#include <string_view>

class QWidget;

namespace ui {

class WindowControls final : public BuiltControls {
public:
    // Builds every control of the description inside the window. The background is the window's
    // picture in device pixels at the density it is drawn at (scale, 1 or 2): captions in a
    // system colour are made to read on it.
    WindowControls(
        const WindowDescription& description, QWidget& window, const QImage& background, int scale);

    // The control of that name; throws std::logic_error naming it when there is none.
    QWidget& find(std::string_view name) const;

    platform::IScrollBar& scrollBar(const ControlDescription& row) override;
    platform::ILabel& label(const ControlDescription& row) override;
    platform::ITextBox& textBox(const ControlDescription& row) override;

private:
    QWidget& build(
        const ControlDescription& row, QWidget& window, const QImage& background, int scale);

    std::map<std::string, QWidget*, std::less<>> m_widgets;
    std::map<const ControlDescription*, platform::qt::QtScrollBar> m_scrollBars;
    std::map<const ControlDescription*, platform::qt::QtLabel> m_labels;
    std::map<const ControlDescription*, platform::qt::QtTextBox> m_textBoxes;
};

// A control's rectangle in pixels.
QRect toPixels(const TwipRect& rect);

} // namespace ui
