// SPDX-License-Identifier: MIT
#pragma once

// What each procedure of the window module does, operation by operation, written out by hand
// from the design as the substitutes' journal records it: the oracle of the call-order tests and
// of the failure table, so neither takes its expectations from a run of the code under test.

#include "support/form_on_substitutes.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using JournalEntries = std::vector<std::string>;

// Form_Load on a new window whose bars do not notify: the start colour set, the three change
// procedures in the order red, green, blue (each storing its pair before makeRGB, so the code
// grows by one pair at a time up to the start colour's hex code), makeRGB once more, then the
// notice.
JournalEntries formLoadOnANewWindow();

// A started window whose bars were then moved to (1, 2, 3) without notifying, with the notice
// hidden and another program's text on the clipboard: every output a procedure writes differs
// from what is shown. The journal is empty afterwards.
void prepareMovedWindow(FormOnSubstitutes& w);

struct ProcedureJournal {
    std::string_view procedure; // as form::procedures names it
    JournalEntries entries;
};

// The journal of every procedure run once on prepareMovedWindow's window, one per procedure.
const std::vector<ProcedureJournal>& journalsOnAMovedWindow();

} // namespace testing_support
