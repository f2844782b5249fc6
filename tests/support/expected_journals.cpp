// SPDX-License-Identifier: MIT
#include "support/expected_journals.h"

#include "support/expected_outputs.h"
#include "support/expected_values.h"

namespace testing_support {

namespace {

using expected::startBlue;
using expected::startGreen;
using expected::startRed;

// Formats one journal entry as operation(argument). For example, call("scrR.setValue", "20") gives
// "scrR.setValue(20)".
std::string call(std::string_view operation, std::string_view argument)
{
    return std::string(operation) + '(' + std::string(argument) + ')';
}

std::string showNotice()
{
    return call("About.setCaption", expected::notice);
}

// makeRGB: the bars read twice, swatch first, then both fields; the code from the stored pairs.
JournalEntries makeRgb(const ExpectedOutputs& shown, const std::string& code)
{
    // The swatch entry's argument is the packed colour in decimal, as std::to_string prints it.
    return { "scrR.value", "scrG.value", "scrB.value",
        call("lblColor.setBackColor", std::to_string(shown.swatch)), "scrR.value", "scrG.value",
        "scrB.value", call("txtRGB.setText", shown.triple), call("txtHex.setText", code) };
}

// Concatenates the parts in the order given, and an empty part adds nothing.
JournalEntries joined(std::initializer_list<JournalEntries> parts)
{
    JournalEntries all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The clipboard is fetched twice, once to clear it and once to set it. The field's text is read
// between the second fetch and the set.
JournalEntries copy(std::string_view field, std::string_view text)
{
    return { "Global.clipboard", "Clipboard.clear", "Global.clipboard",
        std::string(field) + ".text", call("Clipboard.setText", text) };
}

// The bars are set red, green, then blue, and all three sets are journalled before any bar is
// read.
JournalEntries setStartColor()
{
    return { call("scrR.setValue", std::to_string(startRed)),
        call("scrG.setValue", std::to_string(startGreen)),
        call("scrB.setValue", std::to_string(startBlue)) };
}

} // namespace

// For Form_Load on a fresh window, each bar's read is followed by makeRGB with only the pairs
// stored so far, one more per bar. Then makeRGB runs once more with all three pairs, and the
// notice is shown last.
JournalEntries formLoadOnANewWindow()
{
    const auto start = [](const std::string& code) { return makeRgb(startOutputs(), code); };
    return joined({ setStartColor(), //
        { "scrR.value" }, start(codeOfPairs({ startRed })), //
        { "scrG.value" }, start(codeOfPairs({ startRed, startGreen })), //
        { "scrB.value" }, start(codeOfPairs({ startRed, startGreen, startBlue })), //
        start(codeOfPairs({ startRed, startGreen, startBlue })), { showNotice() } });
}

// Leaves a window whose bars show 1, 2 and 3 and whose clipboard holds another program's text. The
// journal is emptied last, so each procedure's journal starts from nothing.
void prepareMovedWindow(FormOnSubstitutes& w)
{
    w.form.Form_Load();
    w.scrR.moveTo(1);
    w.scrG.moveTo(2);
    w.scrB.moveTo(3);
    w.form.About_Click();
    w.clipboard.hold("held by another program");
    w.journal.clear();
}

// Built once, on the first call, as a function-local static, so the returned reference stays
// valid. Each entry pairs a procedure name with its expected journal on the window
// prepareMovedWindow leaves, and the copy rows expect the start colour's code and triple.
const std::vector<ProcedureJournal>& journalsOnAMovedWindow()
{
    // The bars show (1, 2, 3); the stored pairs stay the start colour's until a change procedure
    // stores its own channel's.
    const auto moved = [](std::initializer_list<int> pairs) {
        return makeRgb(expectedOutputs(1, 2, 3), codeOfPairs(pairs));
    };
    const auto start = [] {
        return makeRgb(startOutputs(), codeOfPairs({ startRed, startGreen, startBlue }));
    };
    static const std::vector<ProcedureJournal> journals {
        { "makeRGB", moved({ startRed, startGreen, startBlue }) },
        { "About_Click", { showNotice() } },
        { "Form_Load",
            joined({ setStartColor(), { "scrR.value" }, start(), { "scrG.value" }, start(),
                { "scrB.value" }, start(), start(), { showNotice() } }) },
        { "hrxTEXT_Click", copy("txtHex", expected::startCode) },
        { "rgbTEXT_Click", copy("txtRGB", expected::startTriple) },
        { "scrR_Change", joined({ { "scrR.value" }, moved({ 1, startGreen, startBlue }) }) },
        { "scrR_Scroll", joined({ { "scrR.value" }, moved({ 1, startGreen, startBlue }) }) },
        { "scrG_Change", joined({ { "scrG.value" }, moved({ startRed, 2, startBlue }) }) },
        { "scrG_Scroll", joined({ { "scrG.value" }, moved({ startRed, 2, startBlue }) }) },
        { "scrB_Change", joined({ { "scrB.value" }, moved({ startRed, startGreen, 3 }) }) },
        { "scrB_Scroll", joined({ { "scrB.value" }, moved({ startRed, startGreen, 3 }) }) },
    };
    return journals;
}

} // namespace testing_support
