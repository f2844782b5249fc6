// SPDX-License-Identifier: MIT
#include "support/user_texts.h"

#include <stdexcept>
#include <vector>

namespace testing_support {

namespace {

using namespace expected;

// Builds the table of start-up texts on the first call and returns the same vector on every later
// call.
const std::vector<ControlTexts>& atStart()
{
    static const std::vector<ControlTexts> rows = [] {
        // An empty string fills each column that does not apply to a control, such as the caption
        // of a bar or a field.
        const std::string none;
        const auto text = [](std::string_view value) { return std::string(value); };
        // The swatch's description is worked out from the three start channels, so it follows them
        // if they change.
        const std::string start = swatchDescription(startRed, startGreen, startBlue);
        return std::vector<ControlTexts> {
            { "scrR", none, none, text(redName), text(channelValues) },
            { "scrG", none, none, text(greenName), text(channelValues) },
            { "scrB", none, none, text(blueName), text(channelValues) },
            { "lblColor", none, none, text(swatchName), start },
            { "lblR", text(redLetter), none, text(redName), none },
            { "lblG", text(greenLetter), none, text(greenName), none },
            { "lblB", text(blueLetter), none, text(blueName), none },
            { "txtRGB", none, none, text(rgbFieldName), text(rgbFieldDescription) },
            { "txtHex", none, none, text(hexFieldName), text(hexFieldDescription) },
            { "rgbTEXT", text(rgbCaption), text(rgbToolTip), text(rgbCopyName), text(startTriple) },
            { "hrxTEXT", text(hexCaption), text(hexToolTip), text(hexCopyName), text(startCode) },
            { "About", text(expected::notice), none, text(expected::notice),
                text(noticeDescription) },
        };
    }();
    return rows;
}

} // namespace

std::span<const ControlTexts> controlTextsAtStart()
{
    // The span views the function-local static vector, so it stays valid for the rest of the
    // program.
    return atStart();
}

const ControlTexts& controlTextsAtStart(std::string_view control)
{
    // A linear search over the twelve rows returns the first row whose control name matches
    // exactly.
    for (const ControlTexts& row : atStart())
        if (row.control == control)
            return row;
    // An unknown control name throws instead of returning an empty row, so a misspelt name fails
    // the test rather than matching empty texts.
    throw std::logic_error("no texts for " + std::string(control));
}

namespace texts {

std::string newsOfHexCopy()
{
    // The hex and RGB news use the same template, filled with the start code here and the start
    // triple below.
    return formatted(expected::copiedNews, expected::startCode);
}

std::string newsOfRgbCopy()
{
    return formatted(expected::copiedNews, expected::startTriple);
}

std::string newsOfHexOffer()
{
    return formatted(expected::offeredNews, expected::startCode);
}

} // namespace texts

} // namespace testing_support
