/*
 * Tests ParametersOf, which turns the text fields and flags of DensityOptions into numeric
 * DensityParameters, along with NodeCountOfQuality and CountingAngleDeg. The integer fields are
 * read with trimming, rounding of decimals, clamping into a per-field range, and fallback to the
 * field default for blank or malformed text. The Shepard exponent accepts a comma and has a floor.
 * The radio-group flags become a method enum and a Shepard flag, and quality becomes a grid node
 * count.
 */
#include <gtest/gtest.h>

#include <string>

#include "density/density_grid.h"
#include "density/density_kernel.h"
#include "document/options.h"

namespace vornet::density {
namespace {

using document::DensityMethod;
using document::DensityOptions;

TEST(DensityParameters, DefaultOptionsGiveTheFieldDefaults) {
  const DensityParameters p = ParametersOf(DensityOptions());
  EXPECT_EQ(p.method, DensityMethod::kCosineSums);
  EXPECT_EQ(p.cosine_exp, 20);
  EXPECT_EQ(p.circle_angle, 10);
  EXPECT_EQ(p.circle_area, 10);
  EXPECT_EQ(p.fisher_k, 20);
  EXPECT_FALSE(p.scale_mud);
  EXPECT_TRUE(p.i_shepard);
  EXPECT_EQ(p.i_shepard_exp, 2.0);
  EXPECT_EQ(p.i_fisher_k, 2);
  EXPECT_FALSE(p.i_average);
  EXPECT_EQ(p.i_average_angle, 10);
  EXPECT_EQ(p.nodes, 21);
}

// One text goes into all six fields. fisher_k shares cosine_exp's range and default, and
// i_average_angle shares circle_angle's, so each is checked against that column. "45" is kept by
// the exponent but clamps to 40 as an angle. A 20-digit number clamps to the maximum rather than
// falling back. "12abc" and "1e3" are refused whole and give the default.
TEST(DensityParameters, IntegerFieldsKeepTheirDefaultOrClampIntoRange) {
  struct Row {
    std::string text;
    int cosine_exp;    // 1..999, default 20
    int circle_angle;  // 1..40, default 10
    int circle_area;   // 1..400, default 10
    int i_fisher_k;    // 1..999, default 2
  };
  const Row rows[] = {
      {"7", 7, 7, 7, 7},           {" 35 ", 35, 35, 35, 35},
      {"0", 1, 1, 1, 1},           {"-5", 1, 1, 1, 1},
      {"45", 45, 40, 45, 45},      {"401", 401, 40, 400, 401},
      {"1000", 999, 40, 400, 999}, {"99999999999999999999", 999, 40, 400, 999},
      {"", 20, 10, 10, 2},         {"abc", 20, 10, 10, 2},
      {"12abc", 20, 10, 10, 2},    {"1e3", 20, 10, 10, 2},
      {"2.6", 3, 3, 3, 3},  // a decimal rounds to the nearest integer
  };
  for (const Row& row : rows) {
    DensityOptions options;
    options.cosine_exp = row.text;
    options.circle_angle = row.text;
    options.circle_area = row.text;
    options.fisher_k = row.text;
    options.i_fisher_k = row.text;
    options.i_average_angle = row.text;
    const DensityParameters p = ParametersOf(options);
    EXPECT_EQ(p.cosine_exp, row.cosine_exp) << '"' << row.text << '"';
    EXPECT_EQ(p.fisher_k, row.cosine_exp) << '"' << row.text << '"';
    EXPECT_EQ(p.circle_angle, row.circle_angle) << '"' << row.text << '"';
    EXPECT_EQ(p.i_average_angle, row.circle_angle) << '"' << row.text << '"';
    EXPECT_EQ(p.circle_area, row.circle_area) << '"' << row.text << '"';
    EXPECT_EQ(p.i_fisher_k, row.i_fisher_k) << '"' << row.text << '"';
  }
}

// Text that does not parse gives the default 2.0. Parsed values at or below 1.001, including
// negatives such as "-4", are raised to the floor 1.001 rather than reset.
TEST(DensityParameters, ShepardExponentReadsACommaAndHasAFloor) {
  struct Row {
    std::string text;
    double u;
  };
  const Row rows[] = {
      {"1,5", 1.5}, {"1.5", 1.5},     {"0.5", 1.001},
      {"1", 1.001}, {"1.001", 1.001}, {"3", 3.0},
      {"", 2.0},    {"x", 2.0},       {"-4", 1.001},
  };
  for (const Row& row : rows) {
    DensityOptions options;
    options.i_shepard_exp = row.text;
    EXPECT_EQ(ParametersOf(options).i_shepard_exp, row.u)
        << '"' << row.text << '"';
  }
}

TEST(DensityParameters, RadioGroupsAndQuality) {
  DensityOptions options;
  options.cosine_sums = false;
  options.fisher_distr = true;
  options.i_shepard = false;
  options.i_fisher = true;
  options.quality = 2;
  options.scale_mud = true;
  options.i_average = true;
  DensityParameters p = ParametersOf(options);
  EXPECT_EQ(p.method, DensityMethod::kFisher);
  EXPECT_FALSE(p.i_shepard);
  // Quality 2 selects the finest grid of 101 nodes.
  EXPECT_EQ(p.nodes, 101);
  EXPECT_TRUE(p.scale_mud);
  EXPECT_TRUE(p.i_average);
  // Neither weighting set (a refused settings value): Shepard, the default.
  options.i_fisher = false;
  EXPECT_TRUE(ParametersOf(options).i_shepard);
}

// Qualities 0, 1 and 2 give 21, 51 and 101 nodes. Any other value, such as 3 or -1, falls back to
// 21.
TEST(DensityParameters, NodeCountOfQuality) {
  EXPECT_EQ(NodeCountOfQuality(0), 21);
  EXPECT_EQ(NodeCountOfQuality(1), 51);
  EXPECT_EQ(NodeCountOfQuality(2), 101);
  EXPECT_EQ(NodeCountOfQuality(3), 21);
  EXPECT_EQ(NodeCountOfQuality(-1), 21);
}

TEST(DensityParameters, CountingAngleOfTheAreaMethod) {
  // The worked values: 1 - cos d = A / 500.
  DensityParameters p;
  p.method = DensityMethod::kCircleArea;
  p.circle_angle = 25;
  p.circle_area = 10;
  // Area 10: 1 - cos d = 10 / 500 = 0.02, so cos d = 0.98 and d is about 11.478 degrees. The area
  // method ignores circle_angle 25.
  EXPECT_NEAR(CountingAngleDeg(p), 11.478, 0.0005);
  p.circle_area = 400;
  // Area 400: cos d = 1 - 0.8 = 0.2, so d is about 78.463 degrees.
  EXPECT_NEAR(CountingAngleDeg(p), 78.463, 0.0005);
  p.circle_area = 250;  // a quarter of the sphere: cos d = 1/2
  EXPECT_NEAR(CountingAngleDeg(p), 60.0, 1e-12);
  p.method = DensityMethod::kCircleCount;
  // The count method returns circle_angle unchanged, whatever circle_area holds.
  EXPECT_EQ(CountingAngleDeg(p), 25.0);
}

}  // namespace
}  // namespace vornet::density
