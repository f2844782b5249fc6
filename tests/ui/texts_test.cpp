// SPDX-License-Identifier: MIT
// Every text the window shows or tells a screen reader, compared whole with the texts written out
// in test support: captions, tooltips, accessible names and descriptions, the notice shown and
// hidden, the news of a copy, and the words of a failure in its box and on standard error.

#include "support/failure_plan.h"
#include "support/user_texts.h"
#include "ui/widgets/copy_news.h"
#include "ui/window/failure_dialog.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTest>

namespace {

using testing_support::StartedWindow;
namespace texts = testing_support::texts;

// The program's own lines among what went to standard error; Qt's platform may add its own.
std::vector<std::string> programLines(const std::string& written)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < written.size()) {
        const auto end = written.find('\n', start);
        const std::string line = written.substr(start, end - start);
        if (line.rfind("tintwell:", 0) == 0)
            lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

QString text(std::string_view written)
{
    return QString::fromUtf8(written.data(), static_cast<qsizetype>(written.size()));
}

class UserTexts : public StartedWindow {
protected:
    QAccessibleInterface& accessible(std::string_view control)
    {
        QAccessibleInterface* found
            = QAccessible::queryAccessibleInterface(&window().control<QWidget>(control));
        if (!found)
            throw std::logic_error(std::string(control) + " has no accessible interface");
        return *found;
    }
};

TEST_F(UserTexts, EveryControlShowsAndTellsItsTextsWhole)
{
    EXPECT_EQ(window().windowTitle(), text(texts::windowCaption));
    // The table covers every control of the window, and no more.
    EXPECT_EQ(testing_support::controlTextsAtStart().size(),
        ui::quorvellFormDescription().controls.size());
    for (const ui::ControlDescription* control : ui::quorvellFormDescription().controls) {
        const auto& expected = testing_support::controlTextsAtStart(control->name);
        SCOPED_TRACE(std::string(control->name));
        const auto& widget = window().control<QWidget>(control->name);
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            EXPECT_EQ(label->text(), text(expected.caption));
        }
        EXPECT_EQ(widget.toolTip(), text(expected.toolTip));
        EXPECT_EQ(accessible(control->name).text(QAccessible::Name), text(expected.accessibleName));
        EXPECT_EQ(accessible(control->name).text(QAccessible::Description),
            text(expected.accessibleDescription));
    }
}

TEST_F(UserTexts, TheHiddenNoticeShowsNothingAndIsStillNamed)
{
    click(rectOf("About").center());
    EXPECT_EQ(caption("About"), "");
    EXPECT_EQ(accessible("About").text(QAccessible::Name), text(texts::hiddenNoticeName));
    click(rectOf("About").center());
    EXPECT_EQ(caption("About"), text(texts::notice));
}

TEST_F(UserTexts, ACopyIsNewsOfExactlyWhatWasCopied)
{
    const ui::CopyNews& news = window().news();
    click(rectOf("hrxTEXT").center());
    EXPECT_EQ(news.text(), text(texts::newsOfHexCopy()));
    click(rectOf("rgbTEXT").center());
    EXPECT_EQ(news.text(), text(texts::newsOfRgbCopy()));
    EXPECT_EQ(accessible("About").text(QAccessible::Name), text(texts::notice));

    // A copy the program cannot check is news of an offer only.
    ui::CopyNews offer(window());
    offer.tell(text(testing_support::expected::startCode), ui::CopyNews::How::Offered,
        window().control<QWidget>("hrxTEXT"));
    EXPECT_EQ(offer.text(), text(texts::newsOfHexOffer()));
}

// A refused copy in a window that reports as the program does: one box, one line on standard
// error, both in whole.
TEST(FailureTexts, ARefusedCopyIsToldInTheBoxAndOnStandardError)
{
    struct Disarm {
        ~Disarm() { testing_support::qtFailures().clear(); }
    } disarm;
    ui::FormWindow window(ui::quorvellFormDescription());
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    testing_support::qtFailures().failAt("Clipboard", "setText");
    testing::internal::CaptureStderr();
    const QRect label = window.control<QWidget>("hrxTEXT").geometry();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label.center());
    const std::string written = testing::internal::GetCapturedStderr();

    EXPECT_EQ(
        programLines(written), std::vector<std::string> { std::string(texts::refusedCopyLine) });
    const auto boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->windowTitle(), text(texts::windowCaption));
    EXPECT_EQ(boxes[0]->text(), text(texts::couldNotCopyHex));
    EXPECT_EQ(boxes[0]->informativeText(), text(texts::refusedCopyDetail));
}

TEST(FailureTexts, AFailureWithoutAControlGivesItsReason)
{
    QWidget parent;
    auto report = ui::failureDialog(&parent);
    testing::internal::CaptureStderr();
    report({ "makeRGB", "update the colour", "", "", "", "out of range", 0 });
    EXPECT_EQ(programLines(testing::internal::GetCapturedStderr()),
        std::vector<std::string> { std::string(texts::plainFailureLine) });
    const auto boxes = parent.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), text(texts::couldNotUpdate));
    EXPECT_EQ(boxes[0]->informativeText(), text(texts::plainFailureDetail));
}

} // namespace
