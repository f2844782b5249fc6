// SPDX-License-Identifier: MIT
// What a screen reader reads from the window through Qt's accessibility interfaces: every control
// is named, also with the notice hidden; the bars report and take their value; the swatch's
// description follows its colour; the copy labels and the notice are buttons whose
// press action runs the same procedure as a click.

#include "support/user_texts.h"
#include "ui/copy_news.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>

namespace {

using testing_support::StartedWindow;

class Accessibility : public StartedWindow {
protected:
    QWidget& widget(const char* control) { return window().control<QWidget>(control); }

    QAccessibleInterface& accessible(const char* control)
    {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&widget(control));
        if (!found)
            throw std::logic_error(std::string(control) + " has no accessible interface");
        return *found;
    }
    QString name(const char* control) { return accessible(control).text(QAccessible::Name); }
    QString description(const char* control)
    {
        return accessible(control).text(QAccessible::Description);
    }
    QAccessibleValueInterface& value(const char* control)
    {
        QAccessibleValueInterface* found = accessible(control).valueInterface();
        if (!found)
            throw std::logic_error(std::string(control) + " reports no value");
        return *found;
    }
    QStringList actions(const char* control)
    {
        QAccessibleActionInterface* found = accessible(control).actionInterface();
        return found ? found->actionNames() : QStringList();
    }
    void press(const char* control)
    {
        QAccessibleActionInterface* found = accessible(control).actionInterface();
        if (!found)
            throw std::logic_error(std::string(control) + " has no actions");
        found->doAction(QAccessibleActionInterface::pressAction());
    }
};

struct Exposed {
    const char* control;
    QAccessible::Role role;
};

void PrintTo(const Exposed& e, std::ostream* os)
{
    *os << e.control;
}

class ExposedControls : public Accessibility, public testing::WithParamInterface<Exposed> { };

// The names and descriptions, whole, are those the user-texts table writes out.
TEST_P(ExposedControls, HaveTheirRoleNameDescriptionAndActions)
{
    const Exposed& e = GetParam();
    const auto& texts = testing_support::controlTextsAtStart(e.control);
    EXPECT_EQ(accessible(e.control).role(), e.role);
    EXPECT_EQ(name(e.control).toStdString(), texts.accessibleName);
    EXPECT_EQ(description(e.control).toStdString(), texts.accessibleDescription);
    // Exactly the buttons can be pressed; nothing else offers the action.
    EXPECT_EQ(actions(e.control).contains(QAccessibleActionInterface::pressAction()),
        e.role == QAccessible::Button);
}

INSTANTIATE_TEST_SUITE_P(TwelveControls, ExposedControls,
    testing::Values(Exposed { "scrR", QAccessible::ScrollBar },
        Exposed { "scrG", QAccessible::ScrollBar }, Exposed { "scrB", QAccessible::ScrollBar },
        Exposed { "lblColor", QAccessible::StaticText },
        Exposed { "lblR", QAccessible::StaticText }, Exposed { "lblG", QAccessible::StaticText },
        Exposed { "lblB", QAccessible::StaticText },
        Exposed { "txtRGB", QAccessible::EditableText },
        Exposed { "txtHex", QAccessible::EditableText }, Exposed { "rgbTEXT", QAccessible::Button },
        Exposed { "hrxTEXT", QAccessible::Button }, Exposed { "About", QAccessible::Button }),
    [](const auto& testCase) { return std::string(testCase.param.control); });

TEST_F(Accessibility, EveryControlIsNamedAlsoWithTheNoticeHidden)
{
    press("About");
    ASSERT_EQ(caption("About"), "");
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        const std::string controlName(control->name);
        SCOPED_TRACE(controlName);
        EXPECT_FALSE(name(controlName.c_str()).isEmpty());
    }
    EXPECT_EQ(name("About"), "Notice");
}

TEST_F(Accessibility, ReadsTheControlsInTabOrder)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    QStringList names;
    for (int i = 0; i < root->childCount(); ++i)
        names << root->child(i)->text(QAccessible::Name);
    const QStringList expected { "Red", "Green", "Blue", "Colour swatch", "R", "G", "B",
        "RGB value", "Hex code", "Copy hex code", "Copy RGB", "Released into the public domain." };
    EXPECT_EQ(names, expected);
}

TEST_F(Accessibility, TheWindowIsAFrameNamedByItsTitle)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), "Quorvell Tintwell 1.0");
}

struct Channel {
    const char* bar;
    int start;
    const char* tripleAt200;
};

void PrintTo(const Channel& c, std::ostream* os)
{
    *os << c.bar;
}

class ChannelValues : public Accessibility, public testing::WithParamInterface<Channel> { };

TEST_P(ChannelValues, ReportTheBarAndSettingOneRunsItsChange)
{
    const Channel& c = GetParam();
    EXPECT_EQ(value(c.bar).minimumValue().toInt(), 0);
    EXPECT_EQ(value(c.bar).maximumValue().toInt(), 255);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), c.start);

    // Moved by a key, as a user would: the interface reads the bar, not a copy.
    widget(c.bar).setFocus();
    QTest::keyClick(window().windowHandle(), Qt::Key_End);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), 255);

    // Set by assistive technology: the bar moves and its change procedure updates the outputs.
    value(c.bar).setCurrentValue(200);
    EXPECT_EQ(bar(c.bar).value(), 200);
    EXPECT_EQ(value(c.bar).currentValue().toInt(), 200);
    EXPECT_EQ(fieldText("txtRGB"), c.tripleAt200);
    EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(ThreeBars, ChannelValues,
    testing::Values(Channel { "scrR", 20, "200,96,142" }, Channel { "scrG", 96, "20,200,142" },
        Channel { "scrB", 142, "20,96,200" }),
    [](const auto& testCase) { return std::string(testCase.param.bar); });

TEST_F(Accessibility, SwatchDescriptionFollowsEveryChange)
{
    value("scrG").setCurrentValue(200);
    EXPECT_EQ(description("lblColor"), "Red 20, green 200, blue 142 (#14C88E)");

    // While a thumb is dragged, the scroll procedure repaints the swatch at every step.
    const QPoint thumb = partOf("scrB", QStyle::SC_ScrollBarSlider).center();
    QWindow* handle = window().windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(handle, thumb - QPoint(40, 0));
    ASSERT_TRUE(bar("scrB").isSliderDown());
    const int blue = bar("scrB").value();
    ASSERT_LT(blue, 142);
    EXPECT_EQ(description("lblColor"),
        QStringLiteral("Red 20, green 200, blue %1 (#14C8%2)")
            .arg(blue)
            .arg(QString::asprintf("%02X", blue)));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, thumb - QPoint(40, 0));
}

struct Copy {
    const char* label;
    const char* text; // after green is set to 255
};

void PrintTo(const Copy& c, std::ostream* os)
{
    *os << c.label;
}

class PressToCopy : public Accessibility, public testing::WithParamInterface<Copy> { };

TEST_P(PressToCopy, PutsTheFieldTextOnTheClipboard)
{
    const Copy& c = GetParam();
    ASSERT_EQ(actions(c.label).value(0), QAccessibleActionInterface::pressAction());
    value("scrG").setCurrentValue(255);
    QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
    // The description always tells what a press would copy.
    EXPECT_EQ(description(c.label), c.text);
    press(c.label);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.text);
    EXPECT_TRUE(reports.empty());

    // The same news as a click gives, as a tooltip a screen reader meets when it appears.
    const auto& bubble = window().news();
    ASSERT_TRUE(bubble.isVisible());
    QAccessibleInterface* news
        = QAccessible::queryAccessibleInterface(const_cast<ui::CopyNews*>(&bubble));
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->role(), QAccessible::ToolTip);
    EXPECT_EQ(news->text(QAccessible::Name), QStringLiteral("Copied %1").arg(c.text));
}

INSTANTIATE_TEST_SUITE_P(TwoLabels, PressToCopy,
    testing::Values(Copy { "rgbTEXT", "20,255,142" }, Copy { "hrxTEXT", "#14FF8E" }),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(Accessibility, PressingTheNoticeTogglesItAndRenamesIt)
{
    press("About");
    EXPECT_EQ(caption("About"), "");
    EXPECT_EQ(name("About"), "Notice");
    EXPECT_EQ(accessible("About").role(), QAccessible::Button);
    press("About");
    EXPECT_EQ(caption("About"), "Released into the public domain.");
    EXPECT_EQ(name("About"), "Released into the public domain.");
}

} // namespace
