// SPDX-License-Identifier: MIT
// Random input anywhere on the real window, through its QWindow as a pointer and keyboard would
// give it: clicks of all three buttons, double clicks, drags (from thumbs, off the bars, off the
// window), wheel turns and keys to whatever has the focus. After every action the swatch, both
// fields and the three bars agree, the clipboard holds only what a copy label put there, the
// notice has toggled only for primary clicks on it, and nothing was reported.
//
//   TINTWELL_FUZZ_STEPS  number of actions (default 20000)
//   TINTWELL_FUZZ_SEED   seed (default fixed; "random" draws one); a failure prints it
//   TINTWELL_FUZZ_TRACE  when set, prints every action as it is given

#include "support/expected_outputs.h"
#include "support/user_texts.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>

namespace {

using testing_support::StartedWindow;

constexpr std::uint64_t defaultSeed = 0x7417'3E11;
constexpr long defaultSteps = 20000;
// Grabbing the window is slow; its swatch pixel is compared every this many actions, while the
// swatch's own color is compared after every action.
constexpr long grabEvery = 97;

std::uint64_t seedFromEnvironment()
{
    const QByteArray text = qgetenv("TINTWELL_FUZZ_SEED");
    if (text.isEmpty())
        return defaultSeed;
    if (text == "random")
        return (std::uint64_t { std::random_device {}() } << 32) | std::random_device {}();
    return std::strtoull(text.constData(), nullptr, 0);
}

long stepsFromEnvironment()
{
    bool ok = false;
    const long steps = qEnvironmentVariableIntValue("TINTWELL_FUZZ_STEPS", &ok);
    return ok && steps > 0 ? steps : defaultSteps;
}

const char* buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return "left";
    case Qt::RightButton:
        return "right";
    default:
        return "middle";
    }
}

struct Tally {
    long clicks = 0, doubleClicks = 0, drags = 0, wheels = 0, keys = 0;
    long copies = 0, toggles = 0, menusClosed = 0, grabs = 0;
};

class RandomInput : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        QGuiApplication::clipboard()->setText(QStringLiteral("held by another program"));
        m_clipboard = QGuiApplication::clipboard()->text();
    }

    // Runs the whole sequence; stops at the first disagreement.
    void run(std::uint64_t seed, long steps)
    {
        m_random.seed(seed);
        m_trace = !qEnvironmentVariableIsEmpty("TINTWELL_FUZZ_TRACE");
        for (m_step = 1; m_step <= steps; ++m_step) {
            act();
            closePopups();
            const std::string problem = m_whileHeld + disagreement(m_step % grabEvery == 0);
            m_whileHeld.clear();
            if (!problem.empty()) {
                FAIL() << problem << "\nafter action " << m_step << " of seed " << seed
                       << " (replay: TINTWELL_FUZZ_SEED=" << seed
                       << " TINTWELL_FUZZ_STEPS=" << m_step << ")\nlast actions:\n"
                       << recentActions();
            }
        }
    }

    Tally tally;

private:
    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }
    template <typename T, std::size_t N> T pick(const std::array<T, N>& items)
    {
        return items[static_cast<std::size_t>(uniform(0, static_cast<int>(N) - 1))];
    }

    QPoint anywhere()
    {
        return { uniform(0, window().width() - 1), uniform(0, window().height() - 1) };
    }

    QPoint inside(const QRect& rect)
    {
        return { uniform(rect.left(), rect.right()), uniform(rect.top(), rect.bottom()) };
    }

    // Anywhere on the window, inside a control (edges included), or on a part of a bar.
    QPoint target()
    {
        static constexpr std::array controls { "scrR", "scrG", "scrB", "lblColor", "lblR", "lblG",
            "lblB", "txtRGB", "txtHex", "rgbTEXT", "hrxTEXT", "About" };
        static constexpr std::array bars { "scrR", "scrG", "scrB" };
        static constexpr std::array parts { QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddLine,
            QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage };
        const int kind = uniform(1, 10);
        if (kind <= 3)
            return anywhere();
        if (kind <= 8)
            return inside(rectOf(pick(controls)));
        const QRect part = partOf(pick(bars), pick(parts));
        return part.isEmpty() ? anywhere() : inside(part);
    }

    // The procedure of the Click row of the control a primary press at `from` released at `to`
    // clicks, if any: the press goes to the topmost control under it, which keeps the pointer
    // until the release. Which controls take clicks is the description's rows' matter.
    const form::Procedure* clickedProcedure(QPoint from, QPoint to)
    {
        QWidget* pressed = window().childAt(from);
        if (!pressed || !pressed->geometry().contains(to))
            return nullptr;
        for (const ui::ControlDescription* control :
            testing_support::controlsTaking(ui::Notification::Click))
            if (pressed == &window().control<QWidget>(std::string(control->name)))
                return testing_support::eventRow(*control, ui::Notification::Click)->procedure;
        return nullptr;
    }

    // What the design's click procedures do: the notice turns over, or a field's text is copied.
    void expectClick(const form::Procedure* procedure)
    {
        if (!procedure)
            return;
        if (procedure->name == "About_Click") {
            m_noticeShown = !m_noticeShown;
            ++tally.toggles;
        } else {
            // The field shows the bars' colour before and after: a click on a label moves no bar.
            ASSERT_TRUE(procedure->name == "rgbTEXT_Click" || procedure->name == "hrxTEXT_Click")
                << "a click runs " << procedure->name << ", which this test does not know";
            m_clipboard = expectedText(procedure->name == "rgbTEXT_Click" ? "txtRGB" : "txtHex");
            ++tally.copies;
        }
    }

    void act()
    {
        QWindow* handle = window().windowHandle();
        const int kind = uniform(1, 100);
        std::ostringstream what;
        if (kind <= 30) {
            const Qt::MouseButton button
                = chance(70) ? Qt::LeftButton : (chance(50) ? Qt::RightButton : Qt::MiddleButton);
            const QPoint at = target();
            what << buttonName(button) << " click at " << at.x() << "," << at.y();
            note(what.str());
            QTest::mouseClick(handle, button, {}, at);
            if (button == Qt::LeftButton)
                expectClick(clickedProcedure(at, at));
            ++tally.clicks;
        } else if (kind <= 38) {
            // The second press of a double click arrives as a double-click event; it counts once.
            const Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::MiddleButton;
            const QPoint at = target();
            what << buttonName(button) << " double click at " << at.x() << "," << at.y();
            note(what.str());
            QTest::mouseDClick(handle, button, {}, at);
            if (button == Qt::LeftButton)
                expectClick(clickedProcedure(at, at));
            ++tally.doubleClicks;
        } else if (kind <= 58) {
            drag(what);
        } else if (kind <= 75) {
            turnWheel(what);
        } else {
            pressKey(what);
        }
    }

    // Presses on a thumb or anywhere, moves near and far, off the bar and off the window's left
    // or top edge, and releases. The right button opens menus, so drags use the other two.
    void drag(std::ostringstream& what)
    {
        QWindow* handle = window().windowHandle();
        static constexpr std::array bars { "scrR", "scrG", "scrB" };
        const Qt::MouseButton button = chance(85) ? Qt::LeftButton : Qt::MiddleButton;
        const QPoint from
            = chance(40) ? inside(partOf(pick(bars), QStyle::SC_ScrollBarSlider)) : target();
        what << buttonName(button) << " drag " << from.x() << "," << from.y();
        QPoint at = from;
        std::vector<QPoint> path;
        for (int moves = uniform(1, 6); moves > 0; --moves) {
            const int where = uniform(1, 10);
            if (where <= 5)
                at = QPoint(std::clamp(at.x() + uniform(-30, 30), -40, window().width() - 1),
                    std::clamp(at.y() + uniform(-12, 12), -40, window().height() - 1));
            else if (where <= 8)
                at = anywhere();
            else
                at = chance(50) ? QPoint(uniform(-60, -1), uniform(-20, window().height() - 1))
                                : QPoint(uniform(-20, window().width() - 1), uniform(-60, -1));
            path.push_back(at);
            what << " > " << at.x() << "," << at.y();
        }
        note(what.str());
        QTest::mousePress(handle, button, {}, from);
        for (QPoint point : path) {
            QTest::mouseMove(handle, point);
            // While a thumb is held every output follows it, before the release sets all again.
            if (m_whileHeld.empty()) {
                const std::string problem = disagreement(false);
                if (!problem.empty())
                    m_whileHeld = "while held at " + std::to_string(point.x()) + ","
                        + std::to_string(point.y()) + ": " + problem;
            }
        }
        QTest::mouseRelease(handle, button, {}, at);
        if (button == Qt::LeftButton)
            expectClick(clickedProcedure(from, at));
        ++tally.drags;
    }

    void turnWheel(std::ostringstream& what)
    {
        const QPoint at = target();
        QPoint delta;
        const int kind = uniform(1, 100);
        if (kind <= 70)
            delta = QPoint(0, chance(50) ? 120 : -120);
        else if (kind <= 85)
            delta = QPoint(chance(50) ? 120 : -120, 0);
        else
            delta = QPoint(0, uniform(-60, 60)); // a fine-grained wheel, less than a notch
        const Qt::KeyboardModifiers modifiers
            = chance(80) ? Qt::NoModifier : (chance(50) ? Qt::ControlModifier : Qt::ShiftModifier);
        what << "wheel " << delta.x() << "," << delta.y() << " mod " << modifiers.toInt() << " at "
             << at.x() << "," << at.y();
        note(what.str());
        wheel(at, delta, modifiers);
        ++tally.wheels;
    }

    // Keys go to whatever has the focus, bar or field. Copy shortcuts of the fields are left
    // out: copying a selection is theirs, not the copy labels'.
    void pressKey(std::ostringstream& what)
    {
        static constexpr std::array navigation { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
            Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Tab };
        static constexpr std::array others { Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space,
            Qt::Key_Return, Qt::Key_0, Qt::Key_7 };
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        const int kind = uniform(1, 100);
        if (kind <= 65) {
            key = pick(navigation);
        } else if (kind <= 72) {
            key = Qt::Key_Tab;
            modifiers = Qt::ShiftModifier;
        } else if (kind <= 85) {
            key = static_cast<Qt::Key>(Qt::Key_A + uniform(0, 25));
        } else if (kind <= 93) {
            key = pick(others);
        } else {
            key = Qt::Key_V;
            modifiers = Qt::ControlModifier;
        }
        const QWidget* focus = QApplication::focusWidget();
        what << "key " << QKeySequence(key | modifiers).toString().toStdString() << " to "
             << (focus ? focus->objectName().toStdString() : "nothing");
        note(what.str());
        QTest::keyClick(window().windowHandle(), key, modifiers);
        ++tally.keys;
    }

    // A right click on a field opens its menu; Escape closes it again, as a user would.
    void closePopups()
    {
        for (int tries = 0; QWidget* popup = QApplication::activePopupWidget(); ++tries) {
            if (tries == 3) {
                ADD_FAILURE() << "a popup does not close: " << popup->metaObject()->className();
                return;
            }
            QTest::keyClick(popup, Qt::Key_Escape);
            ++tally.menusClosed;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString expectedText(const char* field)
    {
        const auto expected = testing_support::expectedOutputs(
            bar("scrR").value(), bar("scrG").value(), bar("scrB").value());
        return QString::fromStdString(
            qstrcmp(field, "txtRGB") == 0 ? expected.triple : expected.code);
    }

    // What no longer agrees, or nothing.
    std::string disagreement(bool grab)
    {
        std::ostringstream problem;
        const QColor color(bar("scrR").value(), bar("scrG").value(), bar("scrB").value());
        for (const char* field : { "txtRGB", "txtHex" })
            if (fieldText(field) != expectedText(field))
                problem << field << " shows '" << fieldText(field).toStdString() << "', bars say '"
                        << expectedText(field).toStdString() << "'\n";
        const auto& swatch = window().control<QLabel>("lblColor");
        // Its palette only: once painted the swatch fills its background whatever the
        // description says, so asking whether it does could not fail.
        if (swatch.palette().color(QPalette::Window) != color)
            problem << "swatch colour "
                    << swatch.palette().color(QPalette::Window).name().toStdString()
                    << ", bars say " << color.name().toStdString() << "\n";
        if (grab) {
            ++tally.grabs;
            const QColor shown = pixelAt(rectOf("lblColor").center());
            if (shown != color)
                problem << "swatch pixel " << shown.name().toStdString() << ", bars say "
                        << color.name().toStdString() << "\n";
        }
        const QString clipboard = QGuiApplication::clipboard()->text();
        if (clipboard != m_clipboard)
            problem << "clipboard holds '" << clipboard.toStdString() << "', expected '"
                    << m_clipboard.toStdString() << "'\n";
        const QString notice
            = m_noticeShown ? testing_support::qtText(testing_support::texts::notice) : QString();
        if (caption("About") != notice)
            problem << "notice reads '" << caption("About").toStdString() << "', expected '"
                    << notice.toStdString() << "'\n";
        for (const ui::FailureReport& report : reports)
            problem << "reported: " << report.procedure.toStdString() << " "
                    << report.object.toStdString() << "." << report.operation.toStdString() << ": "
                    << report.reason.toStdString() << "\n";
        if (!window().isVisible())
            problem << "the window is no longer visible\n";
        return problem.str();
    }

    void note(std::string action)
    {
        if (m_trace)
            std::printf("%ld: %s\n", m_step, action.c_str());
        m_recent.push_back(std::move(action));
        if (m_recent.size() > 8)
            m_recent.pop_front();
    }

    std::string recentActions() const
    {
        std::string text;
        long step = m_step - static_cast<long>(m_recent.size()) + 1;
        for (const std::string& action : m_recent)
            text += "  " + std::to_string(step++) + ": " + action + "\n";
        return text;
    }

    std::mt19937_64 m_random;
    bool m_trace = false;
    long m_step = 0;
    std::deque<std::string> m_recent;
    bool m_noticeShown = true;
    std::string m_whileHeld; // what disagreed during the last drag, before its release
    QString m_clipboard;
};

TEST_F(RandomInput, KeepsEveryOutputInLineWithTheBars)
{
    const std::uint64_t seed = seedFromEnvironment();
    const long steps = stepsFromEnvironment();
    // Printed first, so a crash or a hang still names the seed to replay.
    std::printf("random input: seed %" PRIu64 ", %ld actions\n", seed, steps);
    std::fflush(stdout);
    run(seed, steps);
    std::printf(
        "random input: %ld clicks, %ld double clicks, %ld drags, %ld wheel turns, %ld keys; "
        "%ld copies, %ld notice toggles, %ld menus closed, %ld grabs checked\n",
        tally.clicks, tally.doubleClicks, tally.drags, tally.wheels, tally.keys, tally.copies,
        tally.toggles, tally.menusClosed, tally.grabs);
}

} // namespace
