#include "analysis/confidence.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vornet::analysis {
namespace {

struct LevelCase {
  int n;
  double ratio;
  const char* level;
};

// Both sides of the bounds of the critical-value table: a ratio equal to
// a critical value still falls in the lower class.
TEST(ConfidenceLevel, ClassifiesByTheRowOfN) {
  const LevelCase cases[] = {
      {5, 23.1, "<=90%"},
      {5, 23.11, "90% - 95%"},
      {5, 37.4, "90% - 95%"},
      {5, 56.7, "95% - 97,5%"},
      {5, 91.0, "97,5% - 99%"},
      {5, 91.01, ">99%"},
      {9, 8.0, "90% - 95%"},
      {10, 6.83, "90% - 95%"},  // rows of two values: 10-11
      {11, 6.84, "95% - 97,5%"},
      {12, 6.84, "97,5% - 99%"},  // next row: 4.5, 5.55, 6.6, 8.2
      {14, 4.72, "90% - 95%"},    // the interpolated 95 % value
      {15, 4.73, "95% - 97,5%"},
      {16, 4.76, "97,5% - 99%"},
      {24, 3.47, "90% - 95%"},
      {999, 1.23, "97,5% - 99%"},
      {1000, 1.23, ">99%"},  // the last row serves every larger n
      {250000, 1.17, "90% - 95%"},
      {5, 0.0, "<=90%"},  // a ratio that could not be formed
  };
  for (const LevelCase& c : cases) {
    EXPECT_EQ(ConfidenceLevel(c.n, c.ratio), std::string_view(c.level))
        << "n = " << c.n << ", r = " << c.ratio;
  }
}

}  // namespace
}  // namespace vornet::analysis
