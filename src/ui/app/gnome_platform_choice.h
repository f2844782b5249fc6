// SPDX-License-Identifier: MIT
#pragma once

// The platform the program asks Qt for in GNOME's Wayland session. There Qt 6.4 picks its Wayland
// platform, and mutter leaves the title bar to Qt's own, which cuts this window's title, always
// shows a maximise button and lets the window be drawn maximised for a frame; through GNOME's
// Xwayland mutter draws the title bar itself, whole, and offers no maximise for a window of fixed
// size. So there, unless the user chose a platform, X11 is tried first and Wayland after it.
//
// On that route Qt's X11 platform would read the wheel from XInput 2, and under Xwayland a wheel
// notch that follows a click or the pointer's entry into the window is lost: the notch comes from
// Xwayland's relative pointer, the click and the entry from its absolute one, and at the switch
// between the two Qt reads the wheel's new position as its starting point, so the notch moves
// nothing. Without XInput 2 the wheel comes as buttons 4 and 5, one press per notch, which
// Xwayland sends for every notch and for a touchpad's scrolling once it adds up to one. The
// window takes nothing else from XInput 2: no touch, no tablet, and a wheel that moves its bars
// one step per notch.
//
// The decision is a function of the session alone (sessionFacts reads it); the variables it
// names are set only while the application object is made (GnomePlatformChoice) and put back as
// they were right after, so nothing the program starts sees them.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace ui {

// What the decision reads: the session's variables and whether the command line names a platform.
struct SessionFacts {
    QString platformVariable; // QT_QPA_PLATFORM; Qt reads an empty one as none
    bool platformArgument = false; // -platform on the command line
    QString sessionType; // XDG_SESSION_TYPE
    QString currentDesktop; // XDG_CURRENT_DESKTOP, a list such as "ubuntu:GNOME"
    QString display; // DISPLAY
    bool noXInput2Set = false; // QT_XCB_NO_XI2, set to anything: Qt then uses no XInput 2
};

// One variable and the value it takes while the application object is made.
using StartVariable = std::pair<QByteArray, QByteArray>;

// The variables to set for the making of the application object: none, or in a GNOME Wayland
// session with an X display where the user chose no platform, QT_QPA_PLATFORM=xcb;wayland and,
// unless the user set it, QT_XCB_NO_XI2=1.
std::vector<StartVariable> gnomePlatformChoice(const SessionFacts& facts);

// Whether the command line names a platform, as Qt reads it: "-platform" or "--platform".
bool namesPlatform(int argc, const char* const* argv);

// The facts of the running process.
SessionFacts sessionFacts(int argc, const char* const* argv);

// Sets the chosen variables for its lifetime and puts each back as it was when it ends.
class GnomePlatformChoice {
public:
    GnomePlatformChoice(int argc, const char* const* argv);
    ~GnomePlatformChoice();
    GnomePlatformChoice(const GnomePlatformChoice&) = delete;
    GnomePlatformChoice& operator=(const GnomePlatformChoice&) = delete;

private:
    struct Previous {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<Previous> m_previous;
};

} // namespace ui
