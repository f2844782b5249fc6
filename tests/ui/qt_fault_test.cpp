// SPDX-License-Identifier: MIT
// Each Qt-side operation the window logic uses, made to fail in the real window through the test
// build's failure seam and reached by the user input that runs it: the user gets exactly one
// report naming the control and the operation, the window goes on taking input, and once the
// fault is gone the next successful input brings every output back in line with the bars.

#include "support/expected_outputs.h"
#include "support/failure_plan.h"
#include "support/user_texts.h"
#include "ui/window/failure_dialog.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>

namespace {

using testing_support::qtFailures;
using testing_support::StartedWindow;

// The user inputs that reach the operations; each delivers exactly one notification.
enum class Input {
    Load, // start-up itself
    RedArrow, // a click on the right arrow of scrR
    KeyOnGreen, // Right on scrG
    WheelOnBlue, // one notch on scrB
    ClickRgbCopy,
    ClickHexCopy,
    ClickAbout,
};

struct FaultCase {
    const char* object;
    const char* interfaceId;
    const char* operation;
    Input input;
    const char* procedure; // the one the report names
    std::string_view summary; // what the user reads first
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.object << "." << c.operation;
}

using namespace testing_support::texts;
constexpr auto update = couldNotUpdate;
constexpr auto copyRgb = couldNotCopyRgb;
constexpr auto copyHex = couldNotCopyHex;
constexpr auto toggle = couldNotToggle;
constexpr auto setUp = couldNotSetUp;

const FaultCase faultCases[] = {
    { "scrR", "IScrollBar", "value", Input::RedArrow, "scrR_Change", update },
    { "scrG", "IScrollBar", "value", Input::KeyOnGreen, "scrG_Change", update },
    // Read by makeRGB when another bar changes.
    { "scrB", "IScrollBar", "value", Input::KeyOnGreen, "scrG_Change", update },
    { "scrR", "IScrollBar", "setValue", Input::Load, "Form_Load", setUp },
    { "scrG", "IScrollBar", "setValue", Input::Load, "Form_Load", setUp },
    { "scrB", "IScrollBar", "setValue", Input::Load, "Form_Load", setUp },
    { "lblColor", "ILabel", "setBackColor", Input::WheelOnBlue, "scrB_Change", update },
    { "About", "ILabel", "setCaption", Input::ClickAbout, "About_Click", toggle },
    { "About", "ILabel", "setCaption", Input::Load, "Form_Load", setUp },
    { "txtRGB", "ITextBox", "text", Input::ClickRgbCopy, "rgbTEXT_Click", copyRgb },
    { "txtHex", "ITextBox", "text", Input::ClickHexCopy, "hrxTEXT_Click", copyHex },
    { "txtRGB", "ITextBox", "setText", Input::RedArrow, "scrR_Change", update },
    { "txtHex", "ITextBox", "setText", Input::WheelOnBlue, "scrB_Change", update },
    { "Global", "IClipboardSource", "clipboard", Input::ClickHexCopy, "hrxTEXT_Click", copyHex },
    { "Clipboard", "IClipboard", "clear", Input::ClickRgbCopy, "rgbTEXT_Click", copyRgb },
    { "Clipboard", "IClipboard", "setText", Input::ClickHexCopy, "hrxTEXT_Click", copyHex },
};

class QtFault : public StartedWindow, public testing::WithParamInterface<FaultCase> {
public:
    void SetUp() override
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
        injectedBefore = qtFailures().injected();
        // A fault on a start-up operation has to be armed before the window loads.
        if (GetParam().input == Input::Load)
            arm();
        StartedWindow::SetUp();
    }

    void TearDown() override
    {
        qtFailures().clear();
        StartedWindow::TearDown();
    }

protected:
    void arm() { qtFailures().failAt(GetParam().object, GetParam().operation); }

    void give(Input input)
    {
        switch (input) {
        case Input::Load:
            break;
        case Input::RedArrow:
            click(partOf("scrR", QStyle::SC_ScrollBarAddLine).center());
            break;
        case Input::KeyOnGreen:
            bar("scrG").setFocus();
            QTest::keyClick(window().windowHandle(), Qt::Key_Right);
            break;
        case Input::WheelOnBlue:
            wheel(rectOf("scrB").center(), QPoint(0, -120));
            break;
        case Input::ClickRgbCopy:
            click(rectOf("rgbTEXT").center());
            break;
        case Input::ClickHexCopy:
            click(rectOf("hrxTEXT").center());
            break;
        case Input::ClickAbout:
            click(rectOf("About").center());
            break;
        }
    }

    void expectOneReport(std::size_t count)
    {
        const FaultCase& c = GetParam();
        ASSERT_EQ(reports.size(), count);
        const ui::FailureReport& report = reports.back();
        EXPECT_EQ(report.procedure, c.procedure);
        EXPECT_EQ(report.object, c.object);
        EXPECT_EQ(report.interfaceId, c.interfaceId);
        EXPECT_EQ(report.operation, c.operation);
        EXPECT_EQ(report.status, static_cast<int>(platform::Status::Failed));
        EXPECT_EQ(ui::summarize(report).toStdString(), c.summary);
        EXPECT_EQ(qtFailures().injected() - injectedBefore, static_cast<long>(count));
    }

    long injectedBefore = 0;
};

TEST_P(QtFault, IsReportedOnceAndTheNextSuccessfulInputRepairsTheOutputs)
{
    const FaultCase& c = GetParam();
    if (c.input != Input::Load) {
        arm();
        give(c.input);
    }
    expectOneReport(1);

    if (c.input == Input::Load) {
        // Start-up stopped early, but the window is shown and takes input.
        EXPECT_TRUE(window().isVisible());
        qtFailures().clear();
        // A failed start-up stored no pair for the channels it did not reach; each bar's next
        // change stores its own, after which everything agrees again.
        for (const char* name : { "scrR", "scrG", "scrB" }) {
            bar(name).setFocus();
            QTest::keyClick(window().windowHandle(), Qt::Key_Right);
        }
        click(rectOf("About").center());
        EXPECT_EQ(caption("About").toStdString(), notice);
    } else {
        // The window still answers the same input, with the same single report each time.
        give(c.input);
        expectOneReport(2);
        qtFailures().clear();
        give(c.input);
        switch (c.input) {
        case Input::ClickRgbCopy:
            EXPECT_EQ(QGuiApplication::clipboard()->text(), fieldText("txtRGB"));
            break;
        case Input::ClickHexCopy:
            EXPECT_EQ(QGuiApplication::clipboard()->text(), fieldText("txtHex"));
            break;
        case Input::ClickAbout:
            // Both failed clicks left the notice showing; this one hides it.
            EXPECT_EQ(caption("About"), "");
            break;
        default:
            break;
        }
    }
    expectShowsTheBars();
    EXPECT_EQ(reports.size(), c.input == Input::Load ? 1u : 2u) << "a report after disarming";
}

INSTANTIATE_TEST_SUITE_P(
    EveryQtOperation, QtFault, testing::ValuesIn(faultCases), [](const auto& testCase) {
        std::string name = std::string(testCase.param.object) + "_" + testCase.param.operation;
        if (testCase.param.input == Input::Load && name == "About_setCaption")
            name += "_AtStart";
        return name;
    });

TEST(QtFaultDialog, ARunOfFailuresShowsOneNonModalBoxNamingTheControlAndOperation)
{
    struct Disarm {
        ~Disarm() { qtFailures().clear(); }
    } disarm;
    ui::FormWindow window(ui::quorvellFormDescription()); // reports through failureDialog
    window.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Five failing changes in a row: five failures, one box.
    qtFailures().failAt("txtHex", "setText");
    const long before = qtFailures().injected();
    auto& green = window.control<ui::ChannelBar>("scrG");
    QWindow* handle = window.windowHandle();
    green.setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(handle, Qt::Key_Right);
    EXPECT_EQ(qtFailures().injected() - before, 5);

    const auto boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    const QMessageBox& box = *boxes.front();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(box.text(), testing_support::qtText(couldNotUpdate));
    EXPECT_TRUE(box.informativeText().contains("txtHex")) << box.informativeText().toStdString();
    EXPECT_TRUE(box.informativeText().contains("setText")) << box.informativeText().toStdString();

    // With the box still open, the window takes the next input and all outputs agree again.
    qtFailures().clear();
    green.setFocus();
    QTest::keyClick(handle, Qt::Key_Right);
    const auto expected
        = testing_support::expectedOutputs(window.control<QScrollBar>("scrR").value(),
            green.value(), window.control<QScrollBar>("scrB").value());
    EXPECT_EQ(window.control<QLineEdit>("txtRGB").text().toStdString(), expected.triple);
    EXPECT_EQ(window.control<QLineEdit>("txtHex").text().toStdString(), expected.code);
    EXPECT_EQ(window.findChildren<QMessageBox*>().size(), 1);
}

} // namespace
