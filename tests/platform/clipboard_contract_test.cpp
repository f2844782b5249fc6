// SPDX-License-Identifier: MIT
// The clipboard contract on the substitute and on the real clipboard. Under the offscreen
// platform Qt's clipboard lives in this process, so what it holds can be read back directly.

#include "platform/control_error.h"
#include "platform/qt/qt_clipboard.h"
#include "support/expected_values.h"
#include "support/substitute_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct SubstituteRig {
    platform::IClipboardSource& source() { return global; }
    std::string pasted() const { return clipboard.content().value_or(""); }
    bool holdsOnlyPlainText() const
    {
        return clipboard.formats() == std::vector<std::string> { "text/plain" };
    }
    void holdRichText() { clipboard.hold("<b>rich</b>", { "text/html", "text/plain" }); }

    substitute::Journal journal;
    substitute::FailurePlan failures;
    substitute::SubstituteClipboard clipboard { journal, failures };
    substitute::SubstituteClipboardSource global { clipboard, journal, failures };
};

struct QtRig {
    platform::IClipboardSource& source() { return platform::qt::clipboardSource(); }
    std::string pasted() const { return QGuiApplication::clipboard()->text().toStdString(); }
    bool holdsOnlyPlainText() const
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->formats() == QStringList { QStringLiteral("text/plain") };
    }
    void holdRichText()
    {
        auto* data = new QMimeData;
        data->setHtml(QStringLiteral("<b>rich</b>"));
        data->setText(QStringLiteral("rich"));
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

template <typename Rig> class ClipboardContract : public testing::Test {
protected:
    Rig rig;
};
using ClipboardRigs = testing::Types<SubstituteRig, QtRig>;
TYPED_TEST_SUITE(ClipboardContract, ClipboardRigs);

// Whatever another program left there, in whatever formats, a put leaves the text alone.
TYPED_TEST(ClipboardContract, HoldsExactlyThePutTextAsPlainText)
{
    namespace expected = testing_support::expected;
    for (const std::string_view text : { expected::startTriple, expected::startCode,
             std::string_view("not a colour"), std::string_view(" ") }) {
        this->rig.holdRichText();
        ASSERT_FALSE(this->rig.holdsOnlyPlainText());
        this->rig.source().clipboard().setText(text);
        EXPECT_EQ(this->rig.pasted(), text);
        EXPECT_TRUE(this->rig.holdsOnlyPlainText());
    }
}

TYPED_TEST(ClipboardContract, IsEmptyAfterClear)
{
    this->rig.source().clipboard().setText(testing_support::expected::startCode);
    this->rig.source().clipboard().clear();
    EXPECT_EQ(this->rig.pasted(), "");
}

TYPED_TEST(ClipboardContract, SourceHandsOutTheSameClipboardEveryTime)
{
    EXPECT_EQ(&this->rig.source().clipboard(), &this->rig.source().clipboard());
}

// What the Qt clipboard reports of its puts, in order.
struct Reports {
    Reports()
        : connection(QObject::connect(&platform::qt::clipboardSource().qtClipboard(),
            &platform::qt::QtClipboard::copied,
            [this](const QString& text) { seen.push_back(text); }))
    {
    }
    ~Reports() { QObject::disconnect(connection); }

    std::vector<QString> seen;
    QMetaObject::Connection connection;
};

// The news of a copy is told what the clipboard took, as the put reports it: once per put that
// stayed, with the text read back, and nothing for a clear.
TEST(QtClipboard, ReportsTheTextEachPutLeftOnce)
{
    platform::qt::QtClipboard& clipboard = platform::qt::clipboardSource().qtClipboard();
    Reports reports;

    const std::string_view code = testing_support::expected::startCode;
    clipboard.setText(code);
    clipboard.setText("not a colour");
    clipboard.clear();
    EXPECT_EQ(reports.seen,
        (std::vector<QString> { QString::fromUtf8(code), QStringLiteral("not a colour") }));
}

// Every put made without real input can be checked where the window system lets the program
// check it, as the offscreen platform does; on Wayland it cannot (the end-to-end offer test sees
// a screen reader's press told as an offer there).
TEST(QtClipboard, ChecksCopiesWithoutInputExceptOnWayland)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_TRUE(platform::qt::checksCopiesWithoutInput());
}

// Another owner that takes the clipboard back the moment it changes: the put fails, and there
// is no copy to report.
TEST(QtClipboard, ReportsNothingForAPutThatDidNotStay)
{
    platform::qt::QtClipboard& clipboard = platform::qt::clipboardSource().qtClipboard();
    Reports reports;
    QClipboard* system = QGuiApplication::clipboard();
    const auto takeOver = QObject::connect(system, &QClipboard::dataChanged, system, [system] {
        if (system->text() != QStringLiteral("taken over"))
            system->setText(QStringLiteral("taken over"));
    });
    EXPECT_THROW(clipboard.setText(testing_support::expected::startCode), platform::ControlError);
    QObject::disconnect(takeOver);
    EXPECT_TRUE(reports.seen.empty());
}

} // namespace
