// SPDX-License-Identifier: MIT
#include "ui/app/gnome_platform_choice.h"

#include <QStringList>
#include <QtGlobal>

namespace ui {

std::vector<StartVariable> gnomePlatformChoice(const SessionFacts& facts)
{
    // A platform the user chose always wins and leaves everything to Qt.
    if (!facts.platformVariable.isEmpty() || facts.platformArgument)
        return {};
    if (facts.sessionType != u"wayland" || facts.display.isEmpty())
        return {};
    // The names are compared without regard to case, as desktop entries compare them.
    const QStringList desktops = facts.currentDesktop.split(u':', Qt::SkipEmptyParts);
    if (!desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        return {};
    // Qt goes on to the next platform when one cannot connect, so Wayland stays the fallback.
    std::vector<StartVariable> chosen { { "QT_QPA_PLATFORM", "xcb;wayland" } };
    if (!facts.noXInput2Set)
        chosen.emplace_back("QT_XCB_NO_XI2", "1");
    return chosen;
}

bool namesPlatform(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

SessionFacts sessionFacts(int argc, const char* const* argv)
{
    return {
        .platformVariable = qEnvironmentVariable("QT_QPA_PLATFORM"),
        .platformArgument = namesPlatform(argc, argv),
        .sessionType = qEnvironmentVariable("XDG_SESSION_TYPE"),
        .currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
        .display = qEnvironmentVariable("DISPLAY"),
        .noXInput2Set = qEnvironmentVariableIsSet("QT_XCB_NO_XI2"),
    };
}

GnomePlatformChoice::GnomePlatformChoice(int argc, const char* const* argv)
{
    for (const auto& [name, value] : gnomePlatformChoice(sessionFacts(argc, argv))) {
        m_previous.push_back(
            { name, qgetenv(name.constData()), qEnvironmentVariableIsSet(name.constData()) });
        qputenv(name.constData(), value);
    }
}

GnomePlatformChoice::~GnomePlatformChoice()
{
    for (const Previous& previous : m_previous) {
        if (previous.wasSet)
            qputenv(previous.name.constData(), previous.value);
        else
            qunsetenv(previous.name.constData());
    }
}

} // namespace ui
