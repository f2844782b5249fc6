// SPDX-License-Identifier: MIT
#pragma once

// The window module wired to substitutes for all twelve controls and the clipboard, sharing one
// journal and one failure plan. With notifying bars, a value set from code runs the bar's change
// procedure inside the setter, as a real toolkit may.

#include "form/quorvell_form.h"
#include "support/substitute_controls.h"

namespace testing_support {

enum class BarNotifications { None, Nested };

struct FormOnSubstitutes {
    explicit FormOnSubstitutes(BarNotifications notifications = BarNotifications::None)
    {
        if (notifications == BarNotifications::Nested) {
            scrR.setChangeNotification([this] { form.scrR_Change(); });
            scrG.setChangeNotification([this] { form.scrG_Change(); });
            scrB.setChangeNotification([this] { form.scrB_Change(); });
        }
    }

    substitute::Journal journal;
    substitute::FailurePlan failures;
    substitute::SubstituteTextBox txtHex { "txtHex", journal, failures };
    substitute::SubstituteTextBox txtRGB { "txtRGB", journal, failures };
    substitute::SubstituteScrollBar scrB { "scrB", journal, failures };
    substitute::SubstituteScrollBar scrG { "scrG", journal, failures };
    substitute::SubstituteScrollBar scrR { "scrR", journal, failures };
    substitute::SubstituteLabel About { "About", journal, failures };
    substitute::SubstituteLabel rgbTEXT { "rgbTEXT", journal, failures };
    substitute::SubstituteLabel hrxTEXT { "hrxTEXT", journal, failures };
    substitute::SubstituteLabel lblB { "lblB", journal, failures };
    substitute::SubstituteLabel lblG { "lblG", journal, failures };
    substitute::SubstituteLabel lblR { "lblR", journal, failures };
    substitute::SubstituteLabel lblColor { "lblColor", journal, failures };
    substitute::SubstituteClipboard clipboard { journal, failures };
    substitute::SubstituteClipboardSource global { clipboard, journal, failures };
    form::QuorvellForm form { { .txtHex = txtHex,
        .txtRGB = txtRGB,
        .scrB = scrB,
        .scrG = scrG,
        .scrR = scrR,
        .About = About,
        .rgbTEXT = rgbTEXT,
        .hrxTEXT = hrxTEXT,
        .lblB = lblB,
        .lblG = lblG,
        .lblR = lblR,
        .lblColor = lblColor,
        .clipboard = global } };
};

} // namespace testing_support
