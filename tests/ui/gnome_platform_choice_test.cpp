// SPDX-License-Identifier: MIT
// The platform the program asks Qt for, decided from the session: X11 first and the wheel from
// core buttons only in GNOME's Wayland session with an X display, and only where the user chose
// no platform; nothing anywhere else. The variables are set while the choice lives and put back
// as they were.

#include "ui/app/gnome_platform_choice.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

using ui::SessionFacts;
using ui::StartVariable;
using Chosen = std::vector<StartVariable>;

// The two variables the choice can set, in this order: QT_QPA_PLATFORM lists xcb before wayland,
// so Qt tries X11 first and falls back to Wayland, and QT_XCB_NO_XI2 set to 1 makes the wheel come
// from core buttons.
const Chosen x11WithCoreWheel { { "QT_QPA_PLATFORM", "xcb;wayland" }, { "QT_XCB_NO_XI2", "1" } };
// Only the platform is chosen where the user already set QT_XCB_NO_XI2, as the
// GnomeWaylandUserSetNoXInput2 row shows.
const Chosen x11Only { { "QT_QPA_PLATFORM", "xcb;wayland" } };
const Chosen nothing {};

// One table row: its name becomes the test's name and its printout, the facts go in, and the
// expected variables come out.
struct Case {
    const char* name;
    SessionFacts facts;
    Chosen expected;
};

// GoogleTest finds this by argument lookup and prints a failing row as its name rather than as raw
// bytes.
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

// One row's facts in the order of SessionFacts: QT_QPA_PLATFORM, -platform given,
// XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP, DISPLAY, QT_XCB_NO_XI2 set.
SessionFacts facts(const char* platform, bool platformArgument, const char* sessionType,
    const char* desktops, const char* display, bool noXInput2Set)
{
    // An empty platform string stands for a platform the user did not choose, as the first rows
    // show.
    return { QString::fromLatin1(platform), platformArgument, QString::fromLatin1(sessionType),
        QString::fromLatin1(desktops), QString::fromLatin1(display), noXInput2Set };
}

// clang-format off
const std::array cases {
    Case { "GnomeWayland",                 facts("",        false, "wayland", "GNOME",               ":0", false), x11WithCoreWheel },
    Case { "UbuntuGnomeWayland",           facts("",        false, "wayland", "ubuntu:GNOME",        ":0", false), x11WithCoreWheel },
    Case { "GnomeClassicWayland",          facts("",        false, "wayland", "GNOME-Classic:GNOME", ":1", false), x11WithCoreWheel },
    Case { "GnomeInLowerCase",             facts("",        false, "wayland", "gnome",               ":0", false), x11WithCoreWheel },
    Case { "GnomeWaylandUserSetNoXInput2", facts("",        false, "wayland", "GNOME",               ":0", true),  x11Only },
    Case { "GnomeWaylandUserChoseWayland", facts("wayland", false, "wayland", "GNOME",               ":0", false), nothing },
    Case { "GnomeWaylandUserChoseX11",     facts("xcb",     false, "wayland", "GNOME",               ":0", false), nothing },
    Case { "GnomeWaylandPlatformArgument", facts("",        true,  "wayland", "GNOME",               ":0", false), nothing },
    Case { "GnomeWaylandWithoutDisplay",   facts("",        false, "wayland", "GNOME",               "",   false), nothing },
    Case { "GnomeX11",                     facts("",        false, "x11",     "GNOME",               ":0", false), nothing },
    Case { "UbuntuGnomeX11",               facts("",        false, "x11",     "ubuntu:GNOME",        ":0", false), nothing },
    Case { "KdeWayland",                   facts("",        false, "wayland", "KDE",                 ":0", false), nothing },
    Case { "KdeX11",                       facts("",        false, "x11",     "KDE",                 ":0", false), nothing },
    Case { "SwayWayland",                  facts("",        false, "wayland", "sway",                ":0", false), nothing },
    Case { "SwayWithoutDisplay",           facts("",        false, "wayland", "sway",                "",   false), nothing },
    Case { "NoDesktopNamedWayland",        facts("",        false, "wayland", "",                    ":0", false), nothing },
    Case { "GnomeOnlyWithinAnotherName",   facts("",        false, "wayland", "GNOMEish",            ":0", false), nothing },
    Case { "NoSessionType",                facts("",        false, "",        "GNOME",               ":0", false), nothing },
    Case { "NothingKnown",                 facts("",        false, "",        "",                    "",   false), nothing },
};
// clang-format on

class GnomePlatformChoiceTable : public ::testing::TestWithParam<Case> { };

TEST_P(GnomePlatformChoiceTable, SetsTheExpectedVariables)
{
    // The vectors compare element by element, so the order of the variables counts as well as
    // their values.
    EXPECT_EQ(ui::gnomePlatformChoice(GetParam().facts), GetParam().expected);
}

// Each row's name must be unique and a valid test name, since it becomes the instantiated test's
// name.
INSTANTIATE_TEST_SUITE_P(Sessions, GnomePlatformChoiceTable, ::testing::ValuesIn(cases),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

TEST(GnomePlatformChoiceArguments, ReadsPlatformWithOneOrTwoDashes)
{
    const char* none[] = { "tintwell", "--version" };
    const char* one[] = { "tintwell", "-platform", "wayland" };
    const char* two[] = { "tintwell", "--platform", "xcb" };
    // The first element is taken as the program's name, so a lone -platform there names no
    // platform.
    const char* onlyProgram[] = { "-platform" };
    EXPECT_FALSE(ui::namesPlatform(2, none));
    EXPECT_TRUE(ui::namesPlatform(3, one));
    EXPECT_TRUE(ui::namesPlatform(3, two));
    // The program's own name is no argument.
    EXPECT_FALSE(ui::namesPlatform(1, onlyProgram));
}

// Puts the variables of the test back as they were.
class SavedVariables {
public:
    SavedVariables()
    {
        // wasSet is kept apart from the value because a variable set to an empty string differs
        // from one that is unset, and the test below checks exactly that.
        for (Saved& saved : m_saved) {
            saved.wasSet = qEnvironmentVariableIsSet(saved.name);
            saved.value = qgetenv(saved.name);
        }
    }
    // Each variable goes back to its recorded state: set ones get their old value back, unset ones
    // are removed again.
    ~SavedVariables()
    {
        for (const Saved& saved : m_saved) {
            if (saved.wasSet)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }
    // A copy would restore the variables a second time, after the test may have changed them
    // again.
    SavedVariables(const SavedVariables&) = delete;
    SavedVariables& operator=(const SavedVariables&) = delete;

private:
    struct Saved {
        const char* name;
        QByteArray value {};
        bool wasSet = false;
    };
    // The five variables the choice reads or writes; any other variable a test touches would stay
    // changed.
    std::array<Saved, 5> m_saved { { { "QT_QPA_PLATFORM" }, { "QT_XCB_NO_XI2" },
        { "XDG_SESSION_TYPE" }, { "XDG_CURRENT_DESKTOP" }, { "DISPLAY" } } };
};

TEST(GnomePlatformChoiceVariables, SetWhileItLivesAndPutBackAfter)
{
    // Made before any variable is touched, so it records the environment the test run started
    // with.
    const SavedVariables saved;
    // Set but empty: the choice treats this as no platform chosen, and afterwards it must still be
    // set and empty rather than removed.
    qputenv("QT_QPA_PLATFORM", "");
    qunsetenv("QT_XCB_NO_XI2");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    qputenv("DISPLAY", ":0");
    const char* argv[] = { "tintwell" };
    {
        // The choice sets its variables while it lives; its destructor at the end of this scope
        // puts them back.
        const ui::GnomePlatformChoice choice(1, argv);
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb;wayland");
        EXPECT_EQ(qgetenv("QT_XCB_NO_XI2"), "1");
    }
    // After the choice is gone, QT_QPA_PLATFORM is back to set and empty, and QT_XCB_NO_XI2 is
    // unset again.
    EXPECT_TRUE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "");
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_XI2"));
}

TEST(GnomePlatformChoiceVariables, LeavesTheUsersOwnAlone)
{
    const SavedVariables saved;
    // A platform the user chose is left as it is, and QT_XCB_NO_XI2 counts as the user's own once
    // it is set, even to 0.
    qputenv("QT_QPA_PLATFORM", "wayland");
    qputenv("QT_XCB_NO_XI2", "0");
    qputenv("XDG_SESSION_TYPE", "wayland");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    qputenv("DISPLAY", ":0");
    const char* argv[] = { "tintwell" };
    {
        const ui::GnomePlatformChoice choice(1, argv);
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
        EXPECT_EQ(qgetenv("QT_XCB_NO_XI2"), "0");
    }
    // Destroying the choice does not remove or replace values that it never set.
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    EXPECT_EQ(qgetenv("QT_XCB_NO_XI2"), "0");
}

} // namespace
