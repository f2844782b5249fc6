// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include "support/expected_outputs.h"
#include "support/scroll_bar_part.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>

namespace testing_support {

// Scans the rows in order and returns the first match, or nullptr. Controls are matched by
// address, so `control` must be the object held in this same description; an equal copy matches
// nothing.
const ui::EventRow* eventRow(const ui::ControlDescription& control, ui::Notification notification,
    const ui::WindowDescription& description)
{
    for (const ui::EventRow& row : description.events)
        if (row.control == &control && row.trigger.notification == notification)
            return &row;
    return nullptr;
}

std::vector<const ui::ControlDescription*> controlsTaking(
    ui::Notification notification, const ui::WindowDescription& description)
{
    // Follows the order of description.controls. A control with several rows for the notification
    // is still added once, because eventRow only reports whether a row exists.
    std::vector<const ui::ControlDescription*> taking;
    for (const ui::ControlDescription* control : description.controls)
        if (eventRow(*control, notification, description))
            taking.push_back(control);
    return taking;
}

void StartedWindow::SetUp()
{
    // windowDescription() is virtual, so a derived fixture's description is used here. The
    // callback appends every failure report to `reports` while the window lives.
    m_window = std::make_unique<ui::FormWindow>(windowDescription(),
        [this](const ui::FailureReport& report) { reports.push_back(report); });
    m_window->start();
    // A failed ASSERT here ends SetUp, so the test body never runs against a window that never
    // appeared or never got focus.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The first frame drawn, and what the window does once it is.
    m_window->repaint();
    // Runs the events queued by showing and painting, so each test starts after them.
    QCoreApplication::processEvents();
}

void StartedWindow::TearDown()
{
    // Destroys the window before clearing the clipboard, so the next test starts with an empty
    // clipboard.
    m_window.reset();
    QGuiApplication::clipboard()->clear();
}

QRect StartedWindow::partOf(const char* barName, QStyle::SubControl part)
{
    return scrollBarPart(bar(barName), part, window());
}

QColor StartedWindow::pixelAt(QPoint point)
{
    const QImage image = window().grab().toImage();
    // The grab is in device pixels, so the point is scaled by the ratio; at ratio 2, point (10, 5)
    // reads pixel (20, 10).
    return image.pixelColor(point * image.devicePixelRatio());
}

void StartedWindow::click(QPoint point, Qt::MouseButton button)
{
    QTest::mouseClick(window().windowHandle(), button, {}, point);
}

void StartedWindow::doubleClick(QPoint point)
{
    QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {}, point);
}

void StartedWindow::drag(QPoint from, const std::vector<QPoint>& path)
{
    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    for (QPoint point : path)
        QTest::mouseMove(handle, point);
    // With an empty path, the button is released where it was pressed, which amounts to a click.
    QTest::mouseRelease(handle, Qt::LeftButton, {}, path.empty() ? from : path.back());
}

void StartedWindow::wheel(QPoint point, QPoint angleDelta, Qt::KeyboardModifiers modifiers,
    bool inverted, QPoint pixelDelta)
{
    QWindow* handle = window().windowHandle();
    // QTest has no wheel; the event goes to the QWindow, which finds the widget under the point.
    QWheelEvent event(point, handle->mapToGlobal(point), pixelDelta, angleDelta, Qt::NoButton,
        modifiers, Qt::NoScrollPhase, inverted);
    // sendEvent delivers at once, so the wheel's effect is visible when this returns.
    QCoreApplication::sendEvent(handle, &event);
}

void StartedWindow::expectShows(int red, int green, int blue)
{
    const ExpectedOutputs expected = expectedOutputs(red, green, blue);
    EXPECT_EQ(fieldText("txtRGB").toStdString(), expected.triple);
    EXPECT_EQ(fieldText("txtHex").toStdString(), expected.code);
    // The swatch colour straight from the three values, not through the program's packing.
    EXPECT_EQ(pixelAt(rectOf("lblColor").center()), QColor(red, green, blue));
}

void StartedWindow::expectShowsTheBars()
{
    // The bars' current values feed expectShows, which checks both fields and the swatch against
    // them.
    expectShows(bar("scrR").value(), bar("scrG").value(), bar("scrB").value());
}

void StartedWindow::key(QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&target, key, modifiers);
}

} // namespace testing_support
