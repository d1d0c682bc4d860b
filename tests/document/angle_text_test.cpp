#include "document/angle_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vornet::document {
namespace {

TEST(AngleText, FixedPointCases) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      // Worked examples.
      {5, "  5.00"},
      {45.5, " 45.50"},
      {123.456, "123.46"},
      {359.999, "360.00"},
      {0, "  0.00"},
      {210, "210.00"},
      {20, " 20.00"},
      // Five significant digits win over two decimals from 1000 on.
      {1234.567, "1234.60"},
      {99999.4, "99999.00"},
      {9999.995, "10000.00"},  // 9999.99500000000080... rounds up
      // Ties of the exact decimal expansion go away from zero.
      {0.125, "  0.13"},
      {-0.125, " -0.13"},
      {1234.25, "1234.30"},
      {2.675, "  2.67"},  // stored as 2.67499999999999982...
      {0.005, "  0.01"},  // stored as 0.00500000000000000010...
      {0.0049, "  0.00"},
      // Signs.
      {-5, " -5.00"},
      {-123.456, "-123.46"},
      {-0.0, "  0.00"},
      {-0.001, "  0.00"},  // rounds to zero: no "-0.00"
      {std::numeric_limits<double>::denorm_min(), "  0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAngleText(c.value), c.text) << c.value;
  }
}

TEST(AngleText, HugeAndNonFiniteValues) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {99999.5, "   1E5"},  // rounds to six integer digits
      {123456, "1.2346E5"},
      {-2.5e12, "-2.5E12"},
      {1e300, " 1E300"},
      {std::numeric_limits<double>::max(), "1.7977E308"},
      {std::nan(""), "  0.00"},
      {std::numeric_limits<double>::infinity(), "  0.00"},
      {-std::numeric_limits<double>::infinity(), "  0.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatAngleText(c.value), c.text) << c.value;
  }
}

}  // namespace
}  // namespace vornet::document
