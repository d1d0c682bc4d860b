/*
 * Checks the contour-level chooser, colour blending and the four-colour density ramp against
 * numbers worked by hand. ChooseContourLevels takes a base, a maximum, an interval count and a
 * flag for 1-2-5 steps, and returns a LevelSet; its step, first level, count and last level are
 * compared with each case. The overload that takes a grid and options is checked to take its base
 * from LevelBase. BlendColour and DensityColour are checked channel by channel: halves round to
 * even, and values outside the range take the end colours.
 */
#include "density/contour_levels.h"

#include <gtest/gtest.h>

#include <limits>

#include "render/colour.h"

namespace vornet::density {
namespace {

using render::Colour;
using render::RgbColour;

// Absolute tolerance for steps and levels, which are sums and products of decimal fractions and so
// are not exact in binary.
constexpr double kTol = 1e-12;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of expected output. b and x are passed as base and maximum, and intervals and mult125 as
// the request; step, first, count and last are what the returned LevelSet must hold.
struct LevelCase {
  const char* source;
  double b, x;
  int intervals;
  bool mult125;
  double step, first;
  int count;
  double last;
};

// Compares every field of the chosen set with the case. Base and maximum must come back unchanged,
// so they are compared exactly.
void ExpectLevels(const LevelCase& c) {
  SCOPED_TRACE(c.source);
  const LevelSet set = ChooseContourLevels(c.b, c.x, c.intervals, c.mult125);
  EXPECT_EQ(set.base, c.b);
  EXPECT_EQ(set.maximum, c.x);
  EXPECT_NEAR(set.step, c.step, kTol);
  EXPECT_NEAR(set.first, c.first, kTol);
  EXPECT_EQ(set.count, c.count);
  EXPECT_NEAR(set.last, c.last, kTol);
  // Where at least one level exists, level(count - 1) must reproduce the stored last, so the
  // indexed accessor and the summary field agree. With count 0 there is no index to ask for.
  if (set.count > 0) {
    EXPECT_NEAR(set.level(set.count - 1), set.last, kTol);
  }
}

// The first two cases share a range of 7.3 and 10 intervals, so they show the flag alone turning a
// step of 0.73 into 0.5 and a count of 9 into 14.
TEST(ChooseContourLevels, WorkedExamples) {
  const LevelCase cases[] = {
      // range / k = 7.3 / 9 = 0.811: s = 0.5; levels 0.5 .. 7.0.
      {"1-2-5, b 0, x 7.3, n 10", 0.0, 7.3, 10, true, 0.5, 0.5, 14, 7.0},
      // s = 7.3 / 10; levels 0.73 .. 6.57.
      {"equal intervals, b 0, x 7.3, n 10", 0.0, 7.3, 10, false, 0.73, 0.73, 9,
       6.57},
      // s = 1, f = 3, L = 2 (3, 4); neither end is a level.
      {"equal intervals, b 2, x 5, n 3", 2.0, 5.0, 3, false, 1.0, 3.0, 2, 4.0},
  };
  for (const LevelCase& c : cases) ExpectLevels(c);
}

// With equal intervals the step is the range divided by the count. One interval therefore gives a
// step of 7.3, whose first multiple falls on the maximum and is dropped like the 7.3 of the
// ten-interval case.
TEST(ChooseContourLevels, OneIntervalWithoutMultiplesGivesNoLevel) {
  const LevelSet set = ChooseContourLevels(0.0, 7.3, 1, false);
  EXPECT_EQ(set.count, 0);
  // The ramp collapses onto the base: the whole disc is c0.
  EXPECT_NEAR(set.last, 0.0, kTol);
}

TEST(ChooseContourLevels, FewIntervalsAskTheStepForAtLeastTwo) {
  // b 0, x 11 by hand. k = 2: 11 / 2 = 5.5 -> s 5, f 5 (0 is the base):
  // levels 5, 10. k = 3: 3.67 -> s 2: levels 2 .. 10.
  const LevelCase cases[] = {
      {"n 1 asks for 2", 0.0, 11.0, 1, true, 5.0, 5.0, 2, 10.0},
      {"n 2 asks for 2", 0.0, 11.0, 2, true, 5.0, 5.0, 2, 10.0},
      {"n 3 asks for 2", 0.0, 11.0, 3, true, 5.0, 5.0, 2, 10.0},
      {"n 4 asks for 3", 0.0, 11.0, 4, true, 2.0, 2.0, 5, 10.0},
      // range / k exactly 5: h = log10 5 is below log10 5 + 1e-10, so the
      // multiplier is 2; levels 2 .. 8 (10 is the maximum and dropped).
      {"range / k on a 1-2-5 boundary", 0.0, 10.0, 2, true, 2.0, 2.0, 4, 8.0},
  };
  for (const LevelCase& c : cases) ExpectLevels(c);
}

TEST(ChooseContourLevels, LevelsNearTheEndsAreDropped) {
  // n 10, range 10, k 9: s = 1 in every case; 0.5 % of the range is 0.05.
  const LevelCase cases[] = {
      {"first level 0.04 above the base: skipped", 0.96, 10.96, 10, true, 1.0,
       2.0, 9, 10.0},
      {"first level 0.06 above the base: kept", 0.94, 10.94, 10, true, 1.0, 1.0,
       10, 10.0},
      {"last level 0.02 below x: dropped", 0.0, 10.02, 10, true, 1.0, 1.0, 9,
       9.0},
      {"last level 0.06 below x: kept", 0.0, 10.06, 10, true, 1.0, 1.0, 10,
       10.0},
  };
  for (const LevelCase& c : cases) ExpectLevels(c);
}

// Each case has a range that is zero, not a number or not finite. All of them must return with
// count 0 instead of stepping through an empty or endless run of levels.
TEST(ChooseContourLevels, DegenerateRangesGiveNoLevelAndNeverHang) {
  struct Case {
    const char* name;
    double b, x;
    bool mult125;
  };
  const Case cases[] = {
      {"constant grid, 1-2-5", 3.0, 3.0, true},
      {"constant grid, equal intervals", 3.0, 3.0, false},
      {"from zero with maximum 0", 0.0, 0.0, true},
      {"maximum not a number", 0.0, kNaN, true},
      {"base infinite", -kInf, 1.0, true},
      {"range infinite", -1e308, 1e308, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LevelSet set = ChooseContourLevels(c.b, c.x, 10, c.mult125);
    EXPECT_EQ(set.count, 0);
  }
  // Out-of-range interval counts are brought into 1 .. 99.
  EXPECT_EQ(ChooseContourLevels(0.0, 1.0, 0, false).count, 0);
  // 500 is brought down to 99. Over the range 0 .. 1 with equal intervals the step is 1/99, so the
  // levels are 1/99 .. 98/99: 98 of them, because the 99th falls on the maximum.
  EXPECT_EQ(ChooseContourLevels(0.0, 1.0, 500, false).count, 98);
}

// contourfrom 0 takes the grid minimum as the base and 1 takes zero. With base 0, maximum 7.3 and
// the 1-2-5 flag, the set must then be the 14 levels from 0.5 of the first worked example.
TEST(ChooseContourLevels, BaseFollowsContourFrom) {
  DensityGrid grid;
  grid.minimum = 1.5;
  grid.maximum = 7.3;
  document::DensityOptions options;
  options.contourfrom = 0;
  EXPECT_EQ(LevelBase(options, grid), 1.5);
  options.contourfrom = 1;
  EXPECT_EQ(LevelBase(options, grid), 0.0);
  options.mult125 = true;
  const LevelSet set = ChooseContourLevels(grid, options);
  EXPECT_EQ(set.count, 14);
  EXPECT_NEAR(set.first, 0.5, kTol);
}

// Each channel behaves as a + w (b - a), rounded half to even and held within 0 .. 255. For
// example, w 0.5 from 0 to 255 gives 127.5, which becomes 128. The w 2 and w -1 cases check the
// holding.
TEST(BlendColour, ChannelsRoundHalvesToEven) {
  struct Case {
    Colour a, b;
    double w;
    Colour expected;
  };
  const Case cases[] = {
      // 2.5 -> 2, 0.5 -> 0, 127.5 -> 128.
      {RgbColour(0, 0, 0), RgbColour(5, 1, 255), 0.5, RgbColour(2, 0, 128)},
      // (255 + 170) / 2 = 212.5 -> 212.
      {RgbColour(255, 255, 255), RgbColour(170, 170, 170), 0.5,
       RgbColour(212, 212, 212)},
      {RgbColour(10, 20, 30), RgbColour(200, 100, 0), 0.0,
       RgbColour(10, 20, 30)},
      {RgbColour(10, 20, 30), RgbColour(200, 100, 0), 1.0,
       RgbColour(200, 100, 0)},
      // Weights outside 0 .. 1 stay within the channel range.
      {RgbColour(0, 0, 0), RgbColour(255, 255, 255), 2.0,
       RgbColour(255, 255, 255)},
      {RgbColour(0, 0, 0), RgbColour(255, 255, 255), -1.0, RgbColour(0, 0, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlendColour(c.a, c.b, c.w), c.expected) << "w " << c.w;
  }
}

// The ramp splits [low, high] into thirds: c0 at low, c1 at one third, c2 at two thirds and c3 at
// high, with linear blends in between. Values outside the range take the end colour. A range
// narrower than 1e-10, or a NaN value or top, gives c0.
TEST(DensityColour, AnchorsAndThirdsOfTheRamp) {
  const Colour blue = RgbColour(0, 0, 255);
  const Colour green = RgbColour(0, 128, 0);
  const Colour yellow = RgbColour(255, 255, 0);
  const Colour red = RgbColour(255, 0, 0);
  const ColourRamp ramp = ColourRampOf(false);
  EXPECT_EQ(ramp.c0, blue);
  EXPECT_EQ(ramp.c1, green);
  EXPECT_EQ(ramp.c2, yellow);
  EXPECT_EQ(ramp.c3, red);

  struct Case {
    const char* name;
    double v, low, high;
    Colour expected;
  };
  const Case cases[] = {
      {"at the base", 0.0, 0.0, 3.0, blue},
      {"below the base", -5.0, 0.0, 3.0, blue},
      {"at the top", 3.0, 0.0, 3.0, red},
      {"above the top", 9.0, 0.0, 3.0, red},
      {"one third", 1.0, 0.0, 3.0, green},
      {"two thirds", 2.0, 0.0, 3.0, yellow},
      // Half-way blue to green: (0, 64, 127.5 -> 128).
      {"one sixth", 0.5, 0.0, 3.0, RgbColour(0, 64, 128)},
      {"range narrower than 1e-10", 1.0, 1.0 - 1e-11, 1.0, blue},
      {"value not a number", kNaN, 0.0, 3.0, blue},
      {"top not a number", 1.0, 0.0, kNaN, blue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DensityColour(c.v, c.low, c.high, ramp), c.expected) << c.name;
  }
}

// ColourRampOf(true) gives white, two greys and black in equal steps of 85 per channel.
// DensityColour blends between these anchors exactly as it does for the coloured ramp.
TEST(DensityColour, GreyScaleRamp) {
  const ColourRamp grey = ColourRampOf(true);
  EXPECT_EQ(grey.c0, RgbColour(255, 255, 255));
  EXPECT_EQ(grey.c1, RgbColour(170, 170, 170));
  EXPECT_EQ(grey.c2, RgbColour(85, 85, 85));
  EXPECT_EQ(grey.c3, RgbColour(0, 0, 0));
  EXPECT_EQ(DensityColour(2.0, 0.0, 3.0, grey), RgbColour(85, 85, 85));
  // Half-way white to light grey: 212.5 -> 212.
  EXPECT_EQ(DensityColour(0.5, 0.0, 3.0, grey), RgbColour(212, 212, 212));
}

}  // namespace
}  // namespace vornet::density
