/*
 * Tests FormatEbsdFloat, which turns a double into the text shown for EBSD values, and its use
 * with RadiansToDegrees on float angles. Each FloatCase pairs a value with its expected text and a
 * reason printed on failure. NaN and the infinities get fixed words.
 */
#include "crystal/ebsd_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

namespace vornet::crystal {
namespace {

struct FloatCase {
  double value;
  const char* text;
  const char* why;
};

// Expected texts by hand: six significant digits, at most two decimals,
// always two shown, ties away from zero on the exact binary value.
TEST(EbsdPoint, FormatsBinaryFloatsFixedWithSixSignificantDigits) {
  // Magnitudes that round below one million use the fixed form. 999999.5 rounds to seven digits,
  // so it switches to the general form with an E exponent and no trailing zeros.
  const FloatCase cases[] = {
      {0.0, "0.00", "zero"},
      {0.3344511687755585, "0.33", "a MAD of the real .crc"},
      {0.125, "0.13", "exact tie rounds away from zero"},
      {-0.125, "-0.13", "negative tie"},
      {-0.004, "0.00", "rounds to zero: no sign"},
      {-1.5, "-1.50", "negative"},
      {1234.567, "1234.57", "six significant digits, two decimals"},
      {0.145, "0.14", "stored as 0.14499999..."},
      {9999.995, "10000.00", "stored as 9999.99500000000080..."},
      {9999.996, "10000.00", "carry across the decimal boundary"},
      {12345.678, "12345.70", "one decimal left"},
      {123456.7, "123457.00", "no decimal left"},
      {999999.4, "999999.00", "largest fixed form"},
      {999999.5, "1E6", "rounds to seven digits: general form"},
      {1234567.0, "1.23457E6", "general form"},
      {-2.5e12, "-2.5E12", "general form, negative"},
  };
  for (const FloatCase& c : cases) {
    EXPECT_EQ(FormatEbsdFloat(c.value), c.text) << c.why;
  }
  EXPECT_EQ(FormatEbsdFloat(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatEbsdFloat(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(FormatEbsdFloat(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(EbsdPoint, AngleOfPiStoredAsFloatShowsAs180) {
  // The float nearest pi is 3.14159274..., 180.0000050 degrees.
  const float pi = std::numbers::pi_v<float>;
  // The float pi converts to 180.0000050 degrees, which shows as 180.00 at two decimals. The float
  // rounding error does not reach the shown digits.
  EXPECT_EQ(FormatEbsdFloat(RadiansToDegrees(pi)), "180.00");
  EXPECT_EQ(FormatEbsdFloat(RadiansToDegrees(-pi / 2)), "-90.00");
}

}  // namespace
}  // namespace vornet::crystal
