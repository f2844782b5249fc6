// SPDX-License-Identifier: MIT
// The program's entry: builds the window from its description, delivers load, shows the window
// and runs the event loop until the window closes; the exit status is the event loop's.

#include "platform/qt/window_system.h"
#include "ui/app/gnome_platform_choice.h"
#include "ui/app/shutdown_deadline.h"
#include "ui/window/form_window.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStringList>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Qt says that it cannot reach a display in a few warnings and then ends the process through
// qFatal, with advice to reinstall the application and a core dump. While the application
// object is being made, this handler holds Qt's messages back: if Qt gives up, it prints one
// line that names what is missing and ends with status 1; otherwise the messages are passed on
// as they came.
class PlatformStart {
public:
    PlatformStart() { s_previous = qInstallMessageHandler(&PlatformStart::hold); }

    // The platform is up: Qt's messages so far are passed on, and later ones go straight on.
    void succeeded()
    {
        qInstallMessageHandler(s_previous);
        for (const auto& [type, context, message] : s_held) {
            const QMessageLogContext replay(
                context.file.constData(), context.line, nullptr, context.category.constData());
            s_previous(type, replay, message);
        }
        s_held.clear();
    }

private:
    struct Context {
        QByteArray file;
        int line = 0;
        QByteArray category;
    };
    struct Held {
        QtMsgType type;
        Context context;
        QString message;
    };

    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "tintwell: %s\n", qPrintable(whatIsMissing()));
            std::fflush(stderr);
            std::_Exit(1);
        }
        s_held.push_back({ type,
            { QByteArray(context.file), context.line, QByteArray(context.category) }, message });
    }

    // Read from what Qt said while it tried (each platform that failed, in the order tried, and
    // the X display it could not open) and from the variables that name the displays: one reason
    // for each platform, so a Wayland session with a dead compositor is not told that no display
    // is set.
    static QString whatIsMissing()
    {
        static const QRegularExpression x11(QStringLiteral("could not connect to display ?(.*)$"));
        static const QRegularExpression plugin(
            QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
        QString xDisplay = qEnvironmentVariable("DISPLAY");
        QStringList failed;
        for (const Held& held : s_held) {
            if (const auto match = x11.match(held.message); match.hasMatch()) {
                if (const QString named = match.captured(1).trimmed(); !named.isEmpty())
                    xDisplay = named;
            } else if (const auto loaded = plugin.match(held.message); loaded.hasMatch()) {
                failed.append(loaded.captured(2));
            }
        }
        const QString waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
        using platform::qt::WindowSystem;
        using platform::qt::windowSystemOf;
        const bool onlyDisplays
            = std::all_of(failed.cbegin(), failed.cend(), [](const QString& platform) {
                  return windowSystemOf(platform) != WindowSystem::Other;
              });
        if (failed.isEmpty())
            return QStringLiteral("cannot start the window system platform");
        if (onlyDisplays && xDisplay.isEmpty() && waylandDisplay.isEmpty())
            return QStringLiteral("no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set");

        QStringList reasons;
        for (const QString& platform : failed) {
            const WindowSystem system = windowSystemOf(platform);
            if (system == WindowSystem::Wayland) {
                reasons.append(QStringLiteral("cannot connect to the Wayland display \"%1\"")
                                   .arg(waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                 : waylandDisplay));
            } else if (system == WindowSystem::X11 && !xDisplay.isEmpty()) {
                reasons.append(QStringLiteral("cannot open display \"%1\"").arg(xDisplay));
            } else if (system == WindowSystem::X11) {
                reasons.append(QStringLiteral("no X display to open: DISPLAY is not set"));
            } else {
                reasons.append(
                    QStringLiteral("cannot load the window system platform \"%1\"").arg(platform));
            }
        }
        return reasons.join(QStringLiteral("; "));
    }

    static inline QtMessageHandler s_previous = nullptr;
    static inline std::vector<Held> s_held;
};

// Nothing in the window takes typed text: the fields are read-only (they can be selected, and
// Ctrl+C copies from them, which needs no input method). A compose table or an input method
// would serve only typing, yet Qt loads one as the application object is made, so for that moment
// the variable that chooses it names none. It is put back as it was right after, so nothing else
// sees the change.
class NoInputMethod {
public:
    NoInputMethod()
        : m_was(qgetenv(variable))
        , m_wasSet(qEnvironmentVariableIsSet(variable))
    {
        qputenv(variable, "none");
    }
    ~NoInputMethod()
    {
        if (m_wasSet)
            qputenv(variable, m_was);
        else
            qunsetenv(variable);
    }
    NoInputMethod(const NoInputMethod&) = delete;
    NoInputMethod& operator=(const NoInputMethod&) = delete;

private:
    static constexpr const char* variable = "QT_IM_MODULE";
    QByteArray m_was;
    bool m_wasSet;
};

int runProgram(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("tintwell"));
    QApplication::setApplicationVersion(QStringLiteral(TINTWELL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.quorvell.tintwell"));
    // Outlives the application object, whose destruction it bounds.
    ShutdownDeadline deadline;
    PlatformStart platformStart;
    std::optional<NoInputMethod> noInputMethod(std::in_place);
    std::optional<GnomePlatformChoice> platformChoice(std::in_place, argc, argv);
    QApplication app(argc, argv);
    platformChoice.reset();
    noInputMethod.reset();
    platformStart.succeeded();
    // The window is laid out to the pixel; one style keeps bars and fields the same everywhere.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    // What follows the close is mostly Qt's handover of a copied text to an X11 clipboard
    // manager, which a working manager answers within milliseconds; one that has not answered
    // 0.8 s after the close is not waited for, so the program is gone within a second of it.
    deadline.armAtLastWindowClosed(app);

    try {
        FormWindow window(quorvellFormDescription());
        window.start();
        const int status = app.exec();
        deadline.settle(status);
        return status;
    } catch (const std::exception& error) {
        // Only building the window can throw here; the procedures report their own failures.
        std::fprintf(stderr, "tintwell: cannot start: %s\n", error.what());
        return 1;
    }
}

} // namespace

} // namespace ui

int main(int argc, char** argv)
{
    return ui::runProgram(argc, argv);
}
