// SPDX-License-Identifier: MIT
#pragma once

// A started main window (built, loaded and shown) whose failure reports are collected. Mouse
// input goes through the QWindow, so Qt's hit-testing decides which control gets it, as with a
// real pointer. The window is the program's, or one built from another description (same
// controls, other event rows) that a test gives by overriding windowDescription().

#include "ui/widgets/channel_bar.h"
#include "ui/window/form_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace testing_support {

// A text of expected_values.txt, as Qt holds it.
inline QString qtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What the description's rows bind, for the tests of the binding that take their lists from them
// (support/designed_inputs.h is the design's own list, checked against these rows once).
// The row of that notification of the control, if it has one.
const ui::EventRow* eventRow(const ui::ControlDescription& control, ui::Notification notification,
    const ui::WindowDescription& description = ui::quorvellFormDescription());
// The controls with a row of that notification, in the description's order of controls.
std::vector<const ui::ControlDescription*> controlsTaking(ui::Notification notification,
    const ui::WindowDescription& description = ui::quorvellFormDescription());

class StartedWindow : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // What the window is built from; it must outlive the window.
    virtual const ui::WindowDescription& windowDescription()
    {
        return ui::quorvellFormDescription();
    }

    ui::FormWindow& window() { return *m_window; }
    ui::ChannelBar& bar(const char* name) { return window().control<ui::ChannelBar>(name); }
    QString fieldText(const char* name) { return window().control<QLineEdit>(name).text(); }
    QString caption(const char* name) { return window().control<QLabel>(name).text(); }
    // The rectangle of a control in window coordinates.
    QRect rectOf(const char* name) { return window().control<QWidget>(name).geometry(); }
    // Where a part of a bar (arrow, trough, thumb) is, in window coordinates.
    QRect partOf(const char* barName, QStyle::SubControl part);
    // The colour the window shows at a point, read from a grab of the whole window.
    QColor pixelAt(QPoint point);

    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QPoint point);
    void drag(QPoint from, const std::vector<QPoint>& path);
    // One wheel event through the window; (0, -120) is one notch towards the user. An inverted
    // event is one from a device set to "natural" scrolling, whose deltas come negated. A
    // touchpad also gives the distance in pixels.
    void wheel(QPoint point, QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
        bool inverted = false, QPoint pixelDelta = {});
    void key(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The swatch and both fields show this colour, as the one oracle of expected outputs says.
    void expectShows(int red, int green, int blue);
    // ... the colour the three bars hold.
    void expectShowsTheBars();

    std::vector<ui::FailureReport> reports;

private:
    std::unique_ptr<ui::FormWindow> m_window;
};

} // namespace testing_support
