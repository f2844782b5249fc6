// SPDX-License-Identifier: MIT
// Every trigger of an action is a row of the event map, bound by the same binding: a widget's
// notification, a screen reader's press of a label, a key sequence of the window. The program's
// own map has no keys; a window built from the same controls with key rows added takes those keys,
// once per press however long they are held, whichever control has the focus. A row whose trigger
// cannot be bound to its control stops the window from being built, naming the row. The news of a
// copy shows below the row's control.

#include "support/expected_outputs.h"
#include "support/failure_plan.h"
#include "support/user_texts.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/copy_news.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using testing_support::qtText;
using testing_support::StartedWindow;
namespace expected = testing_support::expected;

const ui::WindowDescription& program()
{
    return ui::quorvellFormDescription();
}

const ui::ControlDescription& controlRow(std::string_view name)
{
    for (const ui::ControlDescription* row : program().controls) {
        if (row->name == name)
            return *row;
    }
    throw std::logic_error("no control row " + std::string(name));
}

// The program's description with other event rows: its own, less those `keep` refuses, then the
// extra ones.
class Described {
public:
    template <typename Keep>
    Described(std::initializer_list<ui::EventRow> extra, Keep keep)
        : m_description(program())
    {
        for (const ui::EventRow& row : program().events) {
            if (keep(row))
                m_rows.push_back(row);
        }
        m_rows.insert(m_rows.end(), extra);
        m_description.events = m_rows;
    }
    explicit Described(std::initializer_list<ui::EventRow> extra)
        : Described(extra, [](const ui::EventRow&) { return true; })
    {
    }

    const ui::WindowDescription& description() const { return m_description; }

private:
    std::vector<ui::EventRow> m_rows;
    ui::WindowDescription m_description;
};

// A window of the program's controls whose map also has keys: Ctrl+H copies the hex code as
// the click on the HEX copy label does, and Ctrl+N shows or hides the notice, a row of the window
// itself.
class KeyRows : public StartedWindow {
protected:
    const ui::WindowDescription& windowDescription() override { return m_described.description(); }

    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(window().windowHandle(), key, modifiers);
    }

    // The news shows just below the label.
    void expectNewsBelow(const char* label)
    {
        const QPoint corner = window().mapToGlobal(rectOf(label).bottomLeft());
        EXPECT_EQ(window().news().geometry().left(), corner.x()) << label;
        EXPECT_GT(window().news().geometry().top(), corner.y()) << label;
        EXPECT_LT(window().news().geometry().top(), corner.y() + 8) << label;
    }

private:
    Described m_described { { &controlRow("hrxTEXT"), ui::Trigger::keySequence("Ctrl+H"),
                                form::procedure("hrxTEXT_Click"), "copy the HEX code" },
        { nullptr, ui::Trigger::keySequence("Ctrl+N"), form::procedure("About_Click"),
            "show or hide the notice" } };
};

TEST_F(KeyRows, AKeySequenceRunsItsRowsProcedureWhicheverControlHasTheFocus)
{
    for (const char* focused : { "scrR", "scrB", "txtRGB", "txtHex" }) {
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        window().control<QWidget>(focused).setFocus();
        keys(Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expected::startCode))
            << "focus on " << focused;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(KeyRows, ACopyByKeysIsNewsBelowTheRowsControl)
{
    bar("scrG").setFocus();
    keys(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(window().news().isVisible());
    EXPECT_EQ(window().news().text().toStdString(), testing_support::texts::newsOfHexCopy());
    expectNewsBelow("hrxTEXT");
}

TEST_F(KeyRows, AKeyRowOfTheWindowRunsItsProcedureAndNothingElse)
{
    const QString clipboard = QGuiApplication::clipboard()->text();
    bar("scrG").setFocus();
    keys(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(caption("About"), "");
    keys(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(caption("About"), qtText(expected::notice));
    EXPECT_EQ(bar("scrG").value(), testing_support::startColor.green);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), clipboard);
    EXPECT_FALSE(window().news().isVisible());
}

// Keys held down run their row once per press, as a desktop's copy shortcut does: the window
// system's repeats while they are held (each a release and a press marked as repeated, as X11
// and Wayland give them) run nothing more.
TEST_F(KeyRows, HeldKeysRunTheirRowOncePerPress)
{
    QWindow* handle = window().windowHandle();
    const auto hold = [handle](Qt::Key key, int repeats) {
        const auto send = [handle, key](QEvent::Type type, bool repeated) {
            qt_handleKeyEvent(handle, type, key, Qt::ControlModifier, QString(), repeated);
        };
        send(QEvent::KeyPress, false);
        for (int i = 0; i < repeats; ++i) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        QCoreApplication::processEvents();
    };
    bar("scrG").setFocus();
    // The notice shows at the start: held through three repeats it is hidden, not hidden and
    // shown twice over; held through four, shown again.
    hold(Qt::Key_N, 3);
    EXPECT_EQ(caption("About"), "");
    hold(Qt::Key_N, 4);
    EXPECT_EQ(caption("About").toStdString(), testing_support::texts::notice);

    QSignalSpy clipboardChanges(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    hold(Qt::Key_H, 0);
    const auto perCopy = clipboardChanges.count();
    ASSERT_GT(perCopy, 0);
    hold(Qt::Key_H, 5);
    EXPECT_EQ(clipboardChanges.count(), 2 * perCopy) << "a held copy key copied more than once";
    EXPECT_TRUE(reports.empty());
}

// Only the sequence of the row: the same letter alone, with another modifier or with Shift
// added is not it, and moves nothing either.
TEST_F(KeyRows, OtherKeysRunNothing)
{
    window().control<QWidget>("txtHex").setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    keys(Qt::Key_H, Qt::NoModifier);
    keys(Qt::Key_H, Qt::AltModifier);
    keys(Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    keys(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "held before");
    EXPECT_EQ(caption("About"), qtText(expected::notice));
    expectShows(testing_support::startColor.red, testing_support::startColor.green,
        testing_support::startColor.blue);
}

TEST_F(KeyRows, AFailedCopyByKeysIsReportedOnceUnderItsActionAndIsNoNews)
{
    testing_support::qtFailures().failAt("Clipboard", "setText");
    keys(Qt::Key_H, Qt::ControlModifier);
    testing_support::qtFailures().clear();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "hrxTEXT_Click");
    EXPECT_EQ(reports[0].action, "copy the HEX code");
    EXPECT_FALSE(window().news().isVisible());
}

// The window holds a shortcut for each key row of its map and no other (the program's map has
// none: AreTheProgramsEventMap), so a key no row names runs nothing.
TEST_F(StartedWindow, HoldsAShortcutForEachKeyRowAndNoOther)
{
    qsizetype keyRows = 0;
    for (const ui::EventRow& row : program().events)
        keyRows += row.trigger.notification == ui::Notification::Keys ? 1 : 0;
    EXPECT_EQ(window().findChildren<QShortcut*>().size(), keyRows);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    QTest::keyClick(window().windowHandle(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "held before");
}

// A screen reader's press is a trigger of its own: without the press rows the labels' press
// runs nothing, though their clicks still copy; the news of a press shows below its label.
class WithoutPressRows : public StartedWindow {
protected:
    const ui::WindowDescription& windowDescription() override { return m_described.description(); }

private:
    Described m_described { {}, [](const ui::EventRow& row) {
                               return row.trigger.notification != ui::Notification::Press;
                           } };
};

TEST_F(WithoutPressRows, APressRunsNothingAndAClickStillCopies)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    window().control<ui::ClickLabel>("hrxTEXT").press();
    window().control<ui::ClickLabel>("About").press();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "held before");
    EXPECT_EQ(caption("About"), qtText(expected::notice));
    EXPECT_FALSE(window().news().isVisible());
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expected::startCode));
}

TEST_F(StartedWindow, APressOfACopyLabelIsNewsBelowThatLabel)
{
    // Where a put without input can be checked, as here, the press is news of a copy.
    for (const char* label : { "rgbTEXT", "hrxTEXT" }) {
        window().control<ui::ClickLabel>(label).press();
        ASSERT_TRUE(window().news().isVisible());
        const QPoint corner = window().mapToGlobal(rectOf(label).bottomLeft());
        EXPECT_EQ(window().news().geometry().left(), corner.x()) << label;
        EXPECT_GT(window().news().geometry().top(), corner.y()) << label;
        EXPECT_LT(window().news().geometry().top(), corner.y() + 8) << label;
    }
    EXPECT_EQ(window().news().text().toStdString(), testing_support::texts::newsOfHexCopy());
}

// A row that cannot be bound to its control is a mistake of the description: building the
// window throws, naming it, before the window ever shows.
struct Unbindable {
    const char* name;
    ui::EventRow row;
    const char* named; // what the error names
};

void PrintTo(const Unbindable& u, std::ostream* os)
{
    *os << u.name;
}

class UnbindableRow : public testing::TestWithParam<Unbindable> { };

TEST_P(UnbindableRow, StopsTheWindowFromBeingBuilt)
{
    const Described described({ GetParam().row });
    try {
        ui::FormWindow window(described.description(), [](const ui::FailureReport&) {});
        FAIL() << "the window was built";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string_view(error.what()).find(GetParam().named), std::string_view::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, UnbindableRow,
    testing::Values(
        Unbindable { "ClickOfABar",
            { &controlRow("scrR"), ui::Notification::Click, form::procedure("About_Click"), "x" },
            "scrR" },
        Unbindable { "ChangeOfALabel",
            { &controlRow("About"), ui::Notification::Change, form::procedure("About_Click"), "x" },
            "About" },
        Unbindable { "PressOfALabelThatIsNotPressable",
            { &controlRow("lblR"), ui::Notification::Press, form::procedure("About_Click"), "x" },
            "lblR is not pressable" },
        Unbindable { "PressOfAField",
            { &controlRow("txtHex"), ui::Notification::Press, form::procedure("hrxTEXT_Click"),
                "x" },
            "txtHex" },
        Unbindable { "KeysThatAreNoKeySequence",
            { nullptr, ui::Trigger::keySequence("Ctrl+Nothing"), form::procedure("About_Click"),
                "x" },
            "Ctrl+Nothing" },
        Unbindable { "NoKeys",
            { nullptr, ui::Trigger::keySequence(""), form::procedure("About_Click"), "x" },
            "names no keys" }),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Two rows on one key sequence: Qt would deliver neither, so the second row is refused.
TEST(UnbindableRows, TwoRowsOnOneKeySequence)
{
    const Described described {
        { nullptr, ui::Trigger::keySequence("Ctrl+N"), form::procedure("About_Click"), "x" },
        { &controlRow("hrxTEXT"), ui::Trigger::keySequence("Ctrl+N"),
            form::procedure("hrxTEXT_Click"), "x" },
    };
    EXPECT_THROW(
        ui::FormWindow(described.description(), [](const ui::FailureReport&) {}), std::logic_error);
}

} // namespace
