#include "analysis/field_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace vornet::analysis {
namespace {

struct FieldCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

// Expected texts written by hand from the rule: `decimals` decimals,
// right-aligned in `width`; exponent form beyond 8 - decimals integer
// digits or for non-zero magnitudes below 10^-decimals.
TEST(FieldFormat, WritesFixedOrExponentForm) {
  const FieldCase cases[] = {
      {4.5, 5, 2, " 4.50"},
      {0.0, 5, 2, " 0.00"},
      {-0.0, 5, 2, " 0.00"},  // no negative zero
      {-0.3, 5, 2, "-0.30"},
      {12.3456, 5, 3, "12.346"},   // longer than the width: not cut
      {0.0005, 5, 3, "5.000E-4"},  // below 10^-3: would read 0.000
      {0.001, 5, 3, "0.001"},      // 10^-3 itself is not below it
      {0.0094, 5, 2, "9.40E-3"},
      {-6.123233995736766e-17, 5, 2, "-6.12E-17"},  // cos(90 deg) noise
      {999999.994, 5, 2, "999999.99"},              // six integer digits: fixed
      {999999.996, 5, 2, "1.00E6"},                 // rounds to seven digits
      {1234567.0, 5, 2, "1.23E6"},
      {4.586032, 6, 3, " 4.586"},
      {4.586032, 6, 4, "4.5860"},
      {1234.5, 6, 4, "1234.5000"},  // four integer digits: still fixed
      {12345.6, 6, 4, "1.2346E4"},  // five: exponent form
      {2.675, 5, 2, " 2.67"},       // 2.675 is stored as 2.67499...
      {0.125, 5, 2, " 0.13"},       // an exact tie rounds away from zero
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(FormatField(c.value, c.width, c.decimals), c.text)
        << c.value << " in Field(" << c.width << ", " << c.decimals << ")";
  }
}

TEST(FieldFormat, NonFiniteValuesAreNamed) {
  EXPECT_EQ(FormatField(std::numeric_limits<double>::quiet_NaN(), 5, 2),
            "  NAN");
  EXPECT_EQ(FormatField(-std::numeric_limits<double>::infinity(), 5, 2),
            " -INF");
}

}  // namespace
}  // namespace vornet::analysis
