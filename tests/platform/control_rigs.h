// SPDX-License-Identifier: MIT
#pragma once

// One rig per implementation of each control: it makes the control, observes what a user would
// see, and can take the control away. The typed contract tests run the same cases on each.

#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_conversions.h"
#include "support/substitute_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <memory>
#include <optional>
#include <string>

namespace rigs {

// Every rig names its control with this, and expectGone compares each error's object against it.
inline constexpr const char* controlName = "ctlUnderTest";

// destroy() cannot delete a substitute, so it registers ControlGone for both "value" and
// "setValue" with the failure plan the bar was built with.
struct SubstituteBar {
    SubstituteBar()
    {
        // The callback captures this, so the rig must stay where it was built. If it were copied
        // or moved, the old object's counter would be the one incremented.
        bar.setChangeNotification([this] { ++notifications; });
    }
    platform::IScrollBar& control() { return bar; }
    void destroy()
    {
        failures.failAt(controlName, "value", platform::Status::ControlGone);
        failures.failAt(controlName, "setValue", platform::Status::ControlGone);
    }

    // Declared before bar, because bar is built from references to journal and failures, and
    // members initialise in declaration order.
    substitute::Journal journal;
    substitute::FailurePlan failures;
    substitute::SubstituteScrollBar bar { controlName, journal, failures };
    int notifications = 0;
};

struct QtBar {
    QtBar()
    {
        // Matches the substitute's 0 to 255 range, so the clamping cases read back the same on
        // both rigs.
        widget->setRange(0, 255);
        // QScrollBar emits valueChanged only when the value actually changes, which the
        // notification test relies on.
        QObject::connect(widget.get(), &QScrollBar::valueChanged, [this] { ++notifications; });
    }
    platform::IScrollBar& control() { return bar; }
    // Deleting the widget leaves bar as the only route to the control, and the contract tests
    // expect its calls to throw from then on.
    void destroy() { widget.reset(); }

    // Declared before bar so the widget exists when bar is given its pointer.
    std::unique_ptr<QScrollBar> widget = std::make_unique<QScrollBar>(Qt::Horizontal);
    platform::qt::QtScrollBar bar { controlName, widget.get() };
    int notifications = 0;
};

struct SubstituteLabel {
    platform::ILabel& control() { return label; }
    std::string caption() const { return label.caption(); }
    std::optional<color::PackedColor> backColor() const { return label.backColor(); }
    void destroy()
    {
        failures.failAt(controlName, "setCaption", platform::Status::ControlGone);
        failures.failAt(controlName, "setBackColor", platform::Status::ControlGone);
    }

    substitute::Journal journal;
    substitute::FailurePlan failures;
    substitute::SubstituteLabel label { controlName, journal, failures };
};

struct QtLabel {
    platform::ILabel& control() { return label; }
    std::string caption() const { return widget->text().toStdString(); }
    std::optional<color::PackedColor> backColor() const
    {
        // A QLabel paints its palette's Window colour only with autoFillBackground on, so when it
        // is off the label reads as transparent.
        if (!widget->autoFillBackground())
            return std::nullopt;
        return platform::qt::toPacked(widget->palette().color(QPalette::Window));
    }
    void destroy() { widget.reset(); }

    std::unique_ptr<QLabel> widget = std::make_unique<QLabel>();
    platform::qt::QtLabel label { controlName, widget.get() };
};

struct SubstituteTextBox {
    platform::ITextBox& control() { return box; }
    // current() is the text the substitute box currently displays.
    std::string shown() const { return box.current(); }
    void destroy()
    {
        failures.failAt(controlName, "text", platform::Status::ControlGone);
        failures.failAt(controlName, "setText", platform::Status::ControlGone);
    }

    substitute::Journal journal;
    substitute::FailurePlan failures;
    substitute::SubstituteTextBox box { controlName, journal, failures };
};

struct QtTextBox {
    platform::ITextBox& control() { return box; }
    std::string shown() const { return widget->text().toStdString(); }
    void destroy() { widget.reset(); }

    // Declared before box, so the pointer handed to box already points at a live widget.
    std::unique_ptr<QLineEdit> widget = std::make_unique<QLineEdit>();
    platform::qt::QtTextBox box { controlName, widget.get() };
};

} // namespace rigs
