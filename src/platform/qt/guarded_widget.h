// SPDX-License-Identifier: MIT
#pragma once

// The widget behind one control, as that control's Qt operations reach it: not owned, and
// checked on every use. Each operation starts by asking for the widget, so a widget that has
// been destroyed fails with Status::ControlGone instead of being touched.

#include "platform/control_error.h"
#include "platform/qt/failure_seam.h"

#include <QPointer>

#include <string>
#include <string_view>

namespace platform::qt {

template <typename Widget> class GuardedWidget {
public:
    GuardedWidget(std::string name, std::string_view interfaceId, Widget* widget)
        : m_name(std::move(name))
        , m_interfaceId(interfaceId)
        , m_widget(widget)
    {
    }

    // The widget, for the named operation; throws ControlError naming control and operation.
    Widget& use(std::string_view operation) const
    {
        passFailureSeam(m_name, m_interfaceId, operation);
        if (!m_widget)
            throw ControlError(m_name, m_interfaceId, operation, Status::ControlGone);
        return *m_widget;
    }

private:
    std::string m_name;
    std::string_view m_interfaceId; // one of the interfaces' static identities
    QPointer<Widget> m_widget;
};

} // namespace platform::qt
