// SPDX-License-Identifier: MIT
// A failure that leaves a procedure is reported once, in plain words, and the window goes on.

#include "platform/control_error.h"
#include "support/expected_outputs.h"
#include "support/failure_plan.h"
#include "support/user_texts.h"
#include "ui/window/failure_dialog.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>

namespace {

using testing_support::expectedOutputs;
using testing_support::qtText;
using testing_support::StartedWindow;

TEST_F(StartedWindow, ReportsAControlThatIsGoneAndKeepsWorking)
{
    delete &window().control<QLineEdit>("txtHex");
    bar("scrR").setFocus();
    QTest::keyClick(window().windowHandle(), Qt::Key_Home);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "scrR_Change");
    EXPECT_EQ(reports[0].object, "txtHex");
    EXPECT_EQ(reports[0].interfaceId, "ITextBox");
    EXPECT_EQ(reports[0].operation, "setText");
    // The outputs written before the failing step show the new colour.
    EXPECT_EQ(fieldText("txtRGB"), qtText(expectedOutputs(0, 96, 142).triple));
    EXPECT_EQ(pixelAt(rectOf("lblColor").center()), QColor(0, 96, 142));

    click(rectOf("About").center());
    EXPECT_EQ(caption("About"), "");
    click(rectOf("rgbTEXT").center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), qtText(expectedOutputs(0, 96, 142).triple));
    EXPECT_EQ(reports.size(), 1u);
}

// Setting a bar from Form_Load makes Qt deliver the bar's change before the setter returns. A
// failure in that nested change comes back out of the setter: Form_Load stops there, keeps what
// it wrote, and the one report names start-up.
TEST(NestedChange, AFailureStopsFormLoadAndIsReportedOnceUnderStartUp)
{
    std::vector<ui::FailureReport> reports;
    ui::FormWindow window(ui::quorvellFormDescription(),
        [&](const ui::FailureReport& report) { reports.push_back(report); });
    testing_support::qtFailures().failAt("txtHex", "setText");
    window.load();
    testing_support::qtFailures().clear();

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "Form_Load");
    EXPECT_EQ(reports[0].object, "txtHex");
    EXPECT_EQ(reports[0].operation, "setText");
    // The nested scrR_Change wrote the swatch and the triple before the code failed; green,
    // blue and the notice were never reached.
    EXPECT_EQ(window.control<QScrollBar>("scrR").value(), 20);
    EXPECT_EQ(window.control<QScrollBar>("scrG").value(), 0);
    EXPECT_EQ(window.control<QLineEdit>("txtRGB").text(), qtText(expectedOutputs(20, 0, 0).triple));
    EXPECT_EQ(window.control<QLineEdit>("txtHex").text(), "");
    EXPECT_EQ(window.control<QLabel>("About").text(), "");
    EXPECT_FALSE(window.form().aboutShown());
}

TEST(Dispatcher, ANestedFailureIsTheOuterProceduresFailure)
{
    std::vector<ui::FailureReport> reports;
    ui::Dispatcher dispatch([&](const ui::FailureReport& r) { reports.push_back(r); });
    bool outerWentOn = false;
    dispatch.run("Form_Load", "do it", [&] {
        dispatch.run("scrR_Change", "do it", [] { throw std::runtime_error("inner"); });
        // No operation collected the failure: it still ends the outer procedure's report.
        outerWentOn = true;
    });
    dispatch.run("About_Click", "do it", [] {});

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].procedure, "Form_Load");
    EXPECT_EQ(reports[0].reason, "inner");
    EXPECT_TRUE(outerWentOn);
}

TEST(Dispatcher, TurnsEveryKindOfExceptionIntoOneReport)
{
    std::vector<ui::FailureReport> reports;
    ui::Dispatcher dispatch([&](const ui::FailureReport& r) { reports.push_back(r); });
    dispatch.run("hrxTEXT_Click", "do it", [] {
        throw platform::ControlError(
            "Clipboard", "IClipboard", "setText", platform::Status::ClipboardLost);
    });
    dispatch.run("makeRGB", "do it", [] { throw std::runtime_error("out of range"); });
    dispatch.run("About_Click", "do it", [] { throw 42; });
    dispatch.run("scrR_Change", "do it", [] {});

    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].object, "Clipboard");
    EXPECT_EQ(reports[0].status, -4);
    EXPECT_EQ(reports[1].reason, "out of range");
    EXPECT_EQ(reports[1].object, "");
    EXPECT_EQ(reports[2].reason, "an unknown error");
}

TEST(Dispatcher, SurvivesAReporterThatThrows)
{
    ui::Dispatcher dispatch([](const ui::FailureReport&) { throw std::bad_alloc(); });
    EXPECT_NO_THROW(dispatch.run("makeRGB", "do it", [] { throw std::runtime_error("x"); }));
}

TEST(FailureWording, NamesTheActionAndTheFailingOperation)
{
    const ui::FailureReport report { "hrxTEXT_Click", "copy the HEX code", "Clipboard",
        "IClipboard", "setText", "the clipboard did not keep the text", -4 };
    EXPECT_EQ(ui::summarize(report), qtText(testing_support::texts::couldNotCopyHex));
    EXPECT_EQ(ui::logLine(report),
        "tintwell: hrxTEXT_Click failed: Clipboard.setText (IClipboard) failed: the clipboard did "
        "not keep the text (status -4)");
}

TEST(FailureDialog, OpensOneBoxForARunOfFailures)
{
    QWidget parent;
    auto report = ui::failureDialog(&parent);
    const ui::FailureReport failure { "scrG_Scroll", "update the colour", "txtHex", "ITextBox",
        "setText", "the control no longer exists", -2 };
    for (int i = 0; i < 5; ++i)
        report(failure);
    const auto boxes = parent.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), qtText(testing_support::texts::couldNotUpdate));
    EXPECT_TRUE(boxes[0]->informativeText().contains("txtHex"));
    EXPECT_TRUE(boxes[0]->informativeText().contains("setText"));
    EXPECT_FALSE(boxes[0]->isModal());
}

} // namespace
