// SPDX-License-Identifier: MIT
#include "support/expected_journals.h"

namespace testing_support {

namespace {

constexpr std::string_view showNotice = "About.setCaption(Released into the public domain.)";

// makeRGB: the bars read twice, swatch first, then both fields; the code from the stored pairs.
JournalEntries makeRgb(std::string_view swatch, std::string_view triple, std::string_view code)
{
    return { "scrR.value", "scrG.value", "scrB.value",
        "lblColor.setBackColor(" + std::string(swatch) + ')', "scrR.value", "scrG.value",
        "scrB.value", "txtRGB.setText(" + std::string(triple) + ')',
        "txtHex.setText(" + std::string(code) + ')' };
}

JournalEntries joined(std::initializer_list<JournalEntries> parts)
{
    JournalEntries all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

JournalEntries copy(std::string_view field, std::string_view text)
{
    return { "Global.clipboard", "Clipboard.clear", "Global.clipboard",
        std::string(field) + ".text", "Clipboard.setText(" + std::string(text) + ')' };
}

} // namespace

JournalEntries formLoadOnANewWindow()
{
    return joined({ { "scrR.setValue(20)", "scrG.setValue(96)", "scrB.setValue(142)" },
        { "scrR.value" }, makeRgb("9330708", "20,96,142", "#14"), //
        { "scrG.value" }, makeRgb("9330708", "20,96,142", "#1460"), //
        { "scrB.value" }, makeRgb("9330708", "20,96,142", "#14608E"), //
        makeRgb("9330708", "20,96,142", "#14608E"), { std::string(showNotice) } });
}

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

const std::vector<ProcedureJournal>& journalsOnAMovedWindow()
{
    // 1 + 256 * 2 + 65536 * 3 = 197121; the pairs stay "14", "60", "8E" until a change.
    static const std::vector<ProcedureJournal> journals {
        { "makeRGB", makeRgb("197121", "1,2,3", "#14608E") },
        { "About_Click", { std::string(showNotice) } },
        { "Form_Load",
            joined({ { "scrR.setValue(20)", "scrG.setValue(96)", "scrB.setValue(142)" },
                { "scrR.value" }, makeRgb("9330708", "20,96,142", "#14608E"), //
                { "scrG.value" }, makeRgb("9330708", "20,96,142", "#14608E"), //
                { "scrB.value" }, makeRgb("9330708", "20,96,142", "#14608E"), //
                makeRgb("9330708", "20,96,142", "#14608E"), { std::string(showNotice) } }) },
        { "hrxTEXT_Click", copy("txtHex", "#14608E") },
        { "rgbTEXT_Click", copy("txtRGB", "20,96,142") },
        { "scrR_Change", joined({ { "scrR.value" }, makeRgb("197121", "1,2,3", "#01608E") }) },
        { "scrR_Scroll", joined({ { "scrR.value" }, makeRgb("197121", "1,2,3", "#01608E") }) },
        { "scrG_Change", joined({ { "scrG.value" }, makeRgb("197121", "1,2,3", "#14028E") }) },
        { "scrG_Scroll", joined({ { "scrG.value" }, makeRgb("197121", "1,2,3", "#14028E") }) },
        { "scrB_Change", joined({ { "scrB.value" }, makeRgb("197121", "1,2,3", "#146003") }) },
        { "scrB_Scroll", joined({ { "scrB.value" }, makeRgb("197121", "1,2,3", "#146003") }) },
    };
    return journals;
}

} // namespace testing_support
