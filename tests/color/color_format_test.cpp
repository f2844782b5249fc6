// SPDX-License-Identifier: MIT
#include "color/color_format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using color::Channel;

struct PairCase {
    Channel value;
    const char* pair;
};

void PrintTo(const PairCase& c, std::ostream* os)
{
    *os << c.value;
}

class HexPair : public testing::TestWithParam<PairCase> { };

TEST_P(HexPair, IsTwoUpperCaseDigits)
{
    EXPECT_EQ(color::hexPair(GetParam().value), GetParam().pair);
}

INSTANTIATE_TEST_SUITE_P(Channels, HexPair,
    testing::Values(PairCase { 0, "00" }, PairCase { 9, "09" }, PairCase { 10, "0A" },
        PairCase { 15, "0F" }, PairCase { 16, "10" }, PairCase { 20, "14" }, PairCase { 96, "60" },
        PairCase { 142, "8E" }, PairCase { 200, "C8" }, PairCase { 255, "FF" }),
    [](const auto& testCase) {
        return std::string("Value") + std::to_string(testCase.param.value);
    });

TEST(HexPairOutsideRange, KeepsEveryDigitInsteadOfCutting)
{
    EXPECT_EQ(color::hexPair(256), "100");
    EXPECT_EQ(color::hexPair(-1), "FFFF");
}

struct ChannelsCase {
    Channel red, green, blue;
    const char* triple;
    color::PackedColor packed;
};

void PrintTo(const ChannelsCase& c, std::ostream* os)
{
    *os << c.triple;
}

class ChannelFormats : public testing::TestWithParam<ChannelsCase> { };

TEST_P(ChannelFormats, RgbTextJoinsDecimalsWithCommas)
{
    const auto& c = GetParam();
    EXPECT_EQ(color::rgbText(c.red, c.green, c.blue), c.triple);
}

TEST_P(ChannelFormats, PackRgbPutsRedInTheLowByte)
{
    const auto& c = GetParam();
    EXPECT_EQ(color::packRGB(c.red, c.green, c.blue), c.packed);
}

INSTANTIATE_TEST_SUITE_P(Colors, ChannelFormats,
    testing::Values(ChannelsCase { 0, 0, 0, "0,0,0", 0u },
        ChannelsCase { 255, 255, 255, "255,255,255", 16777215u },
        ChannelsCase { 20, 96, 142, "20,96,142", 9330708u },
        ChannelsCase { 20, 200, 142, "20,200,142", 9357332u },
        ChannelsCase { 255, 0, 0, "255,0,0", 255u }, ChannelsCase { 0, 255, 0, "0,255,0", 65280u },
        ChannelsCase { 0, 0, 255, "0,0,255", 16711680u },
        ChannelsCase { 9, 10, 100, "9,10,100", 6556169u }),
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

TEST(HexCode, JoinsTheStoredPairsUnchanged)
{
    EXPECT_EQ(color::hexCode("14", "60", "8E"), "#14608E");
    EXPECT_EQ(color::hexCode("", "", ""), "#");
    EXPECT_EQ(color::hexCode("100", "a", "FF"), "#100aFF");
}

} // namespace
