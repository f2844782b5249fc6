// SPDX-License-Identifier: MIT
#include "ui/window/form_window.h"

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_conversions.h"
#include "ui/accessibility/accessibility.h"
#include "ui/look/artwork.h"
#include "ui/look/window_fonts.h"
#include "ui/widgets/copy_news.h"
#include "ui/window/event_binding.h"
#include "ui/window/failure_dialog.h"
#include "ui/window/fixed_size_window_guard.h"
#include "ui/window/window_controls.h"

#include <QApplication>

namespace ui {

namespace {

Qt::WindowFlags frameFlags(const WindowDescription& description)
{
    // A fixed frame: a title with close, and the minimize and maximize buttons the description
    // asks for.
    Qt::WindowFlags flags
        = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, description.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, description.maximizeButton);
    return flags;
}

} // namespace

FormWindow::FormWindow(const WindowDescription& description, ReportFailure report)
    : m_picture(platform::qt::toQString(description.picture))
{
    setWindowTitle(platform::qt::toQString(description.caption));
    setFont(dialogFont());
    setWindowIcon(windowIconFrom(platform::qt::toQString(description.icon)));
    setFixedSize(description.clientWidth / twipsPerPixel, description.clientHeight / twipsPerPixel);
    setWindowFlags(frameFlags(description));
    FixedSizeWindowGuard::install(*this); // Wayland's title bar offers maximise all the same
    // The layout is fixed and its captions are English: a right-to-left session (-reverse, or
    // an Arabic or Hebrew locale) would mirror the bars and their keys but not the places.
    setLayoutDirection(Qt::LeftToRight);

    installAccessibleInterfaces(
        staticMetaObject); // before the window's first accessible interface is made
    {
        // A line edit lays out its empty text in the application's font before it takes its
        // own, which would load the system's default face for nothing: while the controls are
        // made, the application's font is the window's, and the default is put back after.
        const QFont systemFont = QApplication::font();
        QApplication::setFont(font());
        const QImage& background = m_picture.of(*this);
        m_controls
            = std::make_unique<WindowControls>(description, *this, background, m_picture.scale());
        QApplication::setFont(systemFont);
    }
    platform::qt::QtClipboardSource& clipboard = platform::qt::clipboardSource();
    m_form = std::make_unique<form::QuorvellForm>(formControls(*m_controls, clipboard));
    m_news = new CopyNews(*this);
    m_events = std::make_unique<EventBinding>(description, *m_controls, *this, *m_form,
        clipboard.qtClipboard(), *m_news, report ? std::move(report) : failureDialog(this));
}

FormWindow::~FormWindow() = default;

void FormWindow::start()
{
    load();
    show();
}

void FormWindow::load()
{
    m_events->load();
}

QWidget& FormWindow::findControl(std::string_view name) const
{
    return m_controls->find(name);
}

void FormWindow::paintEvent(QPaintEvent*)
{
    m_picture.paint(*this);
}

} // namespace ui
