#include "render/colour.h"

#include <gtest/gtest.h>

#include <limits>

namespace vornet::render {
namespace {

TEST(Colour, ChannelsAreRedLow) {
  EXPECT_EQ(RgbColour(255, 128, 1), 0x000180FFu);
  EXPECT_EQ(RedOf(0x00123456), 0x56);
  EXPECT_EQ(GreenOf(0x00123456), 0x34);
  EXPECT_EQ(BlueOf(0x00123456), 0x12);
}

TEST(Colour, MixTruncatesEachChannel) {
  struct Case {
    Colour base;
    Colour colour;
    double f;
    Colour expected;
  };
  // Hand computed: channel = trunc(base + (colour - base) f).
  const Case cases[] = {
      // 255 + (0 - 255) / 2 = 127.5 -> 127 in every channel.
      {kWhite, kBlack, 0.5, 0x007F7F7F},
      // r 255 stays; g 255 - 127 / 2 = 191.5 -> 191; b 127.5 -> 127.
      {kWhite, 0x000080FF, 0.5, 0x007FBFFF},
      // 0 + 255 * 0.3 = 76.5 -> 76.
      {kBlack, kWhite, 0.3, 0x004C4C4C},
      // f limited to [0, 1]; NaN counts as 0.
      {kWhite, kRed, 1.5, kRed},
      {kWhite, kRed, -2.0, kWhite},
      {kWhite, kRed, std::numeric_limits<double>::quiet_NaN(), kWhite},
      // The high byte of the inputs does not reach the result.
      {0xFF000000, 0xFF0000FF, 1.0, kRed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MixColour(c.base, c.colour, c.f), c.expected)
        << std::hex << c.base << " " << c.colour << " f=" << c.f;
  }
  EXPECT_EQ(PaleColour(kBlue), 0x00FF7F7Fu);
}

}  // namespace
}  // namespace vornet::render
