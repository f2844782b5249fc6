// SPDX-License-Identifier: MIT
#include "color/color_format.h"
#include "support/expected_outputs.h"
#include "support/expected_values.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using color::Channel;
using testing_support::pair;
namespace expected = testing_support::expected;

class HexPair : public testing::TestWithParam<Channel> { };

// Two digits in the oracle's pair format: a leading zero, a letter digit, both at once.
TEST_P(HexPair, IsTwoDigitsInThePairFormat)
{
    EXPECT_EQ(color::hexPair(GetParam()), pair(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Channels, HexPair,
    testing::Values(0, 9, 10, 15, 16, 20, 96, 142, 200, 255),
    [](const auto& testCase) { return std::string("Value") + std::to_string(testCase.param); });

TEST(HexPairOutsideRange, KeepsEveryDigitInsteadOfCutting)
{
    EXPECT_EQ(color::hexPair(256), pair(256));
    // -1 as a 16-bit integer.
    EXPECT_EQ(color::hexPair(-1), pair(0xFFFF));
    EXPECT_EQ(pair(0xFFFF).size(), 4u);
}

struct ChannelsCase {
    Channel red, green, blue;
    color::PackedColor packed;
};

void PrintTo(const ChannelsCase& c, std::ostream* os)
{
    *os << c.red << ' ' << c.green << ' ' << c.blue;
}

class ChannelFormats : public testing::TestWithParam<ChannelsCase> { };

TEST_P(ChannelFormats, RgbTextJoinsDecimalsWithCommas)
{
    const auto& c = GetParam();
    EXPECT_EQ(color::rgbText(c.red, c.green, c.blue),
        testing_support::formatted(expected::tripleFormat, c.red, c.green, c.blue));
}

TEST_P(ChannelFormats, PackRgbPutsRedInTheLowByte)
{
    const auto& c = GetParam();
    EXPECT_EQ(color::packRGB(c.red, c.green, c.blue), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Colors, ChannelFormats,
    testing::Values(ChannelsCase { 0, 0, 0, 0u }, ChannelsCase { 255, 255, 255, 16777215u },
        ChannelsCase { 20, 96, 142, 9330708u }, ChannelsCase { 20, 200, 142, 9357332u },
        ChannelsCase { 255, 0, 0, 255u }, ChannelsCase { 0, 255, 0, 65280u },
        ChannelsCase { 0, 0, 255, 16711680u }, ChannelsCase { 9, 10, 100, 6556169u }),
    [](const auto& testCase) {
        const auto& c = testCase.param;
        std::ostringstream name;
        name << 'R' << c.red << 'G' << c.green << 'B' << c.blue;
        return name.str();
    });

TEST(PackRgbOutsideRange, ClampsSoTheTopByteStaysZero)
{
    EXPECT_EQ(color::packRGB(256, -1, 300), 0x00FF00FFu);
}

// The start colour's pairs make its hex code; empty pairs leave the lead-in alone; and any other
// text stored is joined as it is, neither cut nor changed in case.
TEST(HexCode, JoinsTheStoredPairsUnchanged)
{
    EXPECT_EQ(color::hexCode(
                  pair(expected::startRed), pair(expected::startGreen), pair(expected::startBlue)),
        expected::startCode);
    EXPECT_EQ(color::hexCode("", "", ""), testing_support::codeLeadIn());
    EXPECT_EQ(color::hexCode("100", "a", "Ff"), testing_support::codeLeadIn() + "100aFf");
}

} // namespace
