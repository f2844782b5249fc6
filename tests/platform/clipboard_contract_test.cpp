// SPDX-License-Identifier: MIT
// The clipboard contract on the substitute and on the real clipboard. Under the offscreen
// platform Qt's clipboard lives in this process, so what it holds can be read back directly.

#include "platform/control_error.h"
#include "platform/qt/qt_clipboard.h"
#include "support/substitute_controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include <string>

namespace {

struct SubstituteRig {
    platform::IClipboardSource& source() { return global; }
    std::string pasted() const { return clipboard.content().value_or(""); }
    bool holdsOnlyPlainText() const { return true; }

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
};

template <typename Rig> class ClipboardContract : public testing::Test {
protected:
    Rig rig;
};
using ClipboardRigs = testing::Types<SubstituteRig, QtRig>;
TYPED_TEST_SUITE(ClipboardContract, ClipboardRigs);

TYPED_TEST(ClipboardContract, HoldsExactlyThePutTextAsPlainText)
{
    for (const char* text : { "20,96,142", "#14608E", "not a colour", " " }) {
        this->rig.source().clipboard().setText(text);
        EXPECT_EQ(this->rig.pasted(), text);
        EXPECT_TRUE(this->rig.holdsOnlyPlainText());
    }
}

TYPED_TEST(ClipboardContract, IsEmptyAfterClear)
{
    this->rig.source().clipboard().setText("#14608E");
    this->rig.source().clipboard().clear();
    EXPECT_EQ(this->rig.pasted(), "");
}

TYPED_TEST(ClipboardContract, SourceHandsOutTheSameClipboardEveryTime)
{
    EXPECT_EQ(&this->rig.source().clipboard(), &this->rig.source().clipboard());
}

} // namespace
