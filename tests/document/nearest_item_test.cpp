#include "document/nearest_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "command_fixture.h"

namespace vornet::document {
namespace {

using testing::AppendRowText;
using testing::ClarLinear;
using testing::ClarPlanar;

class NearestItemTest : public ::testing::Test {
 protected:
  NearestItemTest() {
    AppendRowText(project().table, ClarLinear("10.00", "30.00"));   // (10, 120)
    AppendRowText(project().table, ClarLinear("14.00", "30.00"));   // (14, 120)
    AppendRowText(project().table, ClarPlanar("200.00", "60.00"));  // (200, 60)
  }
  Project& project() { return scratch_.project; }
  testing::ScratchProject scratch_;
};

TEST_F(NearestItemTest, NearestWithinTheSelectAngle) {
  EXPECT_EQ(FindNearestItem(project(), {13.0, 120.0}, 10.0).row, 2);
  EXPECT_EQ(FindNearestItem(project(), {10.5, 120.0}, 10.0).row, 1);
  // The only item near enough is still ignored beyond the angle.
  EXPECT_EQ(FindNearestItem(project(), {200.0, 75.0}, 10.0).row, 0);
  EXPECT_EQ(FindNearestItem(project(), {200.0, 75.0}, 16.0).row, 3);
}

TEST_F(NearestItemTest, OppositeEndCountsOnlyForAxes) {
  // (20, 120) seen from above: (200, 60) is row 3's own end, (190, 60) the
  // opposite of row 1.
  const NearestItem found = FindNearestItem(project(), {191.0, 60.0}, 5.0);
  EXPECT_EQ(found.row, 1);
  project().notation = core::Notation::kPoleDistance;
  EXPECT_EQ(FindNearestItem(project(), {191.0, 60.0}, 5.0).row, 0);
}

TEST(DisplayedEndTest, ShowsTheEndInTheViewedHemisphere) {
  const core::Projection wulff = core::Projection::kEqualAngle;
  auto tan_half = [](double theta) {
    return std::tan(theta * std::numbers::pi / 360.0);
  };
  // A downward line in the lower view: its own end, 30 from the centre.
  render::ChartPoint p =
      DisplayedEnd({10.0, 150.0}, wulff, core::Hemisphere::kLower, false);
  EXPECT_NEAR(p.angle, 10.0, 1e-9);
  EXPECT_NEAR(p.radius, tan_half(30.0), 1e-12);
  // An upward normal in the lower view: its opposite.
  p = DisplayedEnd({10.0, 40.0}, wulff, core::Hemisphere::kLower, false);
  EXPECT_NEAR(p.angle, 190.0, 1e-9);
  EXPECT_NEAR(p.radius, tan_half(40.0), 1e-12);
  // Upper view: a downward line turns to its upper end.
  p = DisplayedEnd({10.0, 150.0}, wulff, core::Hemisphere::kUpper, false);
  EXPECT_NEAR(p.angle, 190.0, 1e-9);
  EXPECT_NEAR(p.radius, tan_half(30.0), 1e-12);
  // Never in the azimuth / pole distance notation.
  p = DisplayedEnd({10.0, 150.0}, wulff, core::Hemisphere::kUpperLower, true);
  EXPECT_NEAR(p.angle, 10.0, 1e-9);
  EXPECT_NEAR(p.radius, tan_half(150.0), 1e-9);
}

}  // namespace
}  // namespace vornet::document
