/*
 * Tests the number-to-text helpers. RoundedValueText rounds to nine decimals, drops trailing
 * zeros, and maps NaN and negative zero to 0. AzimuthText turns values that round to 360 into 0.
 * FixedText rounds the stored binary value once, half away from zero, to the given significant
 * digits and decimals.
 */
#include "crystal/value_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace vornet::crystal {
namespace {

TEST(ValueText, RoundedToNineDecimalsInShortestForm) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{330, "330"}, Case{0.5, "0.5"},
        Case{54.73561031724535, "54.735610317"}, Case{-1e-10, "0"},
        Case{-0.0, "0"}, Case{1.0000000005, "1.000000001"},
        Case{179.9999999999, "180"},
        Case{std::numeric_limits<double>::quiet_NaN(), "0"}}) {
    EXPECT_EQ(RoundedValueText(c.value), c.text) << c.value;
  }
  EXPECT_EQ(AzimuthText(359.99999999999994), "0");
  EXPECT_EQ(AzimuthText(359.5), "359.5");
  EXPECT_EQ(ShortestText(0.2866), "0.2866");
  EXPECT_EQ(ShortestText(90), "90");
  EXPECT_EQ(ShortestText(1e-5), "0.00001");
}

TEST(ValueText, FixedTextRoundsOnceHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals, precision;
    const char* text;
  };
  // With five significant digits, 12345.67 becomes 12346 before the one decimal is added; 2.675 is
  // stored just below itself and rounds down.
  for (const Case& c :
       {Case{0.2866, 4, 6, "0.2866"}, Case{123.45678, 4, 6, "123.4570"},
        Case{90, 2, 6, "90.00"}, Case{0.125, 2, 6, "0.13"},
        Case{-0.125, 2, 6, "-0.13"}, Case{-0.001, 2, 6, "0.00"},
        Case{0.006, 2, 6, "0.01"}, Case{999.995, 2, 15, "1000.00"},
        Case{2.675, 2, 15, "2.67"},  // stored as 2.67499...
        Case{30, 1, 5, "30.0"}, Case{12345.67, 1, 5, "12346.0"},
        Case{std::numeric_limits<double>::infinity(), 2, 6, "0.00"}}) {
    EXPECT_EQ(FixedText(c.value, c.decimals, c.precision), c.text) << c.value;
  }
}

}  // namespace
}  // namespace vornet::crystal
