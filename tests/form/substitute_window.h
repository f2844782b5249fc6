// SPDX-License-Identifier: MIT
#pragma once

// The window module wired to substitutes for all twelve controls and the clipboard, sharing one
// journal. With notifying bars, a value set from code runs the bar's change procedure inside the
// setter, as a real toolkit may.

#include "form/quorvell_form.h"
#include "platform/substitute/substitute_clipboard.h"
#include "platform/substitute/substitute_label.h"
#include "platform/substitute/substitute_scroll_bar.h"
#include "platform/substitute/substitute_text_box.h"

namespace testing_support {

enum class BarNotifications { None, Nested };

struct SubstituteWindow {
    explicit SubstituteWindow(BarNotifications notifications = BarNotifications::None)
    {
        if (notifications == BarNotifications::Nested) {
            scrR.setChangeNotification([this] { form.scrR_Change(); });
            scrG.setChangeNotification([this] { form.scrG_Change(); });
            scrB.setChangeNotification([this] { form.scrB_Change(); });
        }
    }

    substitute::Journal journal;
    substitute::SubstituteTextBox txtHex { "txtHex", journal };
    substitute::SubstituteTextBox txtRGB { "txtRGB", journal };
    substitute::SubstituteScrollBar scrB { "scrB", journal };
    substitute::SubstituteScrollBar scrG { "scrG", journal };
    substitute::SubstituteScrollBar scrR { "scrR", journal };
    substitute::SubstituteLabel About { "About", journal };
    substitute::SubstituteLabel rgbTEXT { "rgbTEXT", journal };
    substitute::SubstituteLabel hrxTEXT { "hrxTEXT", journal };
    substitute::SubstituteLabel lblB { "lblB", journal };
    substitute::SubstituteLabel lblG { "lblG", journal };
    substitute::SubstituteLabel lblR { "lblR", journal };
    substitute::SubstituteLabel lblColor { "lblColor", journal };
    substitute::SubstituteClipboard clipboard { journal };
    substitute::SubstituteClipboardSource global { clipboard, journal };
    form::QuorvellForm form { { txtHex, txtRGB, scrB, scrG, scrR, About, rgbTEXT, hrxTEXT, lblB,
        lblG, lblR, lblColor, global } };
};

} // namespace testing_support
