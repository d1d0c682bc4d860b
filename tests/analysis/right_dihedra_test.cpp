/*
 * Tests RightDihedra, which counts, for any direction, how many valid fault/slip sets place it in
 * their extensional dihedra. FromTable and the set constructor give the fast path;
 * RightDihedraNodeValueRescan rescans the table for each node and serves as the reference it must
 * equal. GridNodes places nodes the way the density grid does, and the other tests cover dip-slip
 * values, the range of values, the intervals hint, the hemisphere mapping of nodes, and empty or
 * corrupt tables.
 */
#include "analysis/right_dihedra.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/fault_slip.h"
#include "core/projection.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/table.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::analysis {
namespace {

using core::Direction;
using core::Notation;
using document::Table;
using testing::AddClar;
using testing::AddItem;
using testing::kLinear;
using testing::kNormal;
using testing::kPlanar;
using testing::kReverse;

// Directions of the nodes of a square grid of `count` nodes a side, in
// the way the density grid places them (north at the top, clockwise),
// for nodes inside radius 1.1.
std::vector<Direction> GridNodes(int count, core::Projection projection,
                                 core::Hemisphere hemisphere) {
  std::vector<Direction> nodes;
  // For count 21, half = 10, so the offsets run from -10 to 10 and a radius of 1 is the primitive.
  // Corner nodes reach about 1.41 and are skipped, while nodes out to 1.1 are kept.
  const int half = (count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) {
      const double x = i - half;
      const double y = j - half;
      const double radius = std::hypot(x, y) / half;
      if (radius >= 1.1) continue;
      // x grows to the east and y grows downward. For example, i = 20, j = 10 gives x = 10, y = 0,
      // an azimuth of atan2(10, 0) = 90 and radius 1, the east point; i = 10, j = 0 gives azimuth
      // 0, north at the top.
      const double azimuth = std::fmod(
          std::atan2(x, -y) * 180.0 / testing::kTestPi + 360.0, 360.0);
      nodes.push_back(RightDihedraNodeDirection(
          azimuth, core::AngleFromRadiusDeg(projection, radius), hemisphere));
    }
  }
  return nodes;
}

// The normal and reverse senses give complementary dihedra: each of the four directions below is
// counted under exactly one of the two senses.
TEST(RightDihedra, DipSlipFaultCountsTheExtensionalDihedra) {
  // Planar 090/60 with its dip line: normal displacement stretches east-
  // west (T = 090/00) and shortens vertically (P vertical); reverse the
  // other way round (P = 090/30, T = 270/60).
  for (const int sense : {kNormal, kReverse}) {
    Table table;
    AddClar(table, "90", "60", kPlanar);
    AddClar(table, "90", "60", kLinear, sense);
    core::Status status;
    const RightDihedra dihedra = RightDihedra::FromTable(
        table, kDefaultMinAngleDeg, render::DefaultMark(), &status);
    ASSERT_TRUE(status.ok());
    ASSERT_EQ(dihedra.valid_set_count(), 1);
    const Direction east = Direction::FromTrendPlunge(90, 0);
    // Pole distance 0 is the zenith, along the vertical P axis of normal slip. The opposite end,
    // the nadir, counts alike.
    const Direction zenith{0, 0};
    const Direction t_reverse = Direction::FromTrendPlunge(270, 60);
    const Direction p_reverse = Direction::FromTrendPlunge(90, 30);
    const bool normal = sense == kNormal;
    EXPECT_EQ(dihedra.NodeValue(east), normal ? 1 : 0);
    EXPECT_EQ(dihedra.NodeValue(zenith), normal ? 0 : 1);
    EXPECT_EQ(dihedra.NodeValue(t_reverse), normal ? 0 : 1);
    EXPECT_EQ(dihedra.NodeValue(p_reverse), normal ? 1 : 0);
  }
}

// The fast values must equal the per-node rescan on 8 random tables; the seed is printed so that a
// failing run can be repeated.
TEST(RightDihedra, FastPathEqualsTheRescanOnRandomFaultSets) {
  const unsigned seed = 1977;
  std::cout << "seed " << seed << "\n";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto angle = [](double v) { return document::FormatAngleText(v); };
  for (int trial = 0; trial < 8; ++trial) {
    SCOPED_TRACE(::testing::Message() << "trial " << trial);
    Table table;
    // A mixture: planars in Clar or pole-distance form (vertical and
    // downward normals included), slip lines of either sense, plain
    // lines, slip rows without a plane above, invalid angles.
    for (int i = 0; i < 40; ++i) {
      const double r = unit(rng);
      const double a = 360.0 * unit(rng);
      // About 30 % Clar planars (a fifth of them vertical), 10 % pole-distance planars whose pole
      // distance up to 180 gives downward normals, 50 % slip lines and 10 % plain lines.
      if (r < 0.3) {
        const double dip = unit(rng) < 0.2 ? 90.0 : 90.0 * unit(rng);
        AddClar(table, angle(a), angle(dip), kPlanar);
      } else if (r < 0.4) {
        AddItem(table, Notation::kPoleDistance, angle(a),
                angle(180.0 * unit(rng)), kPlanar);
      } else if (r < 0.9) {
        // Mostly near-perpendicular to the planes' normals: plunges of
        // lines on moderately dipping planes, so that many sets are valid.
        const int sense = unit(rng) < 0.5 ? kNormal : kReverse;
        AddClar(table, angle(a), angle(70.0 * unit(rng)), kLinear, sense);
      } else {
        AddClar(table, angle(a), angle(90.0 * unit(rng)), kLinear);
      }
    }
    const FaultSlipScan scan =
        FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark());
    ASSERT_TRUE(scan.status.ok());
    const RightDihedra fast(scan.sets);

    std::vector<Direction> nodes =
        GridNodes(21, core::Projection::kEqualArea, core::Hemisphere::kLower);
    const std::vector<Direction> upper =
        GridNodes(21, core::Projection::kEqualAngle, core::Hemisphere::kUpper);
    nodes.insert(nodes.end(), upper.begin(), upper.end());
    for (int i = 0; i < 100; ++i) {
      // Random nodes cover the whole sphere, pole distance 0 to 180, unlike the grids, which keep
      // to one hemisphere each.
      nodes.push_back({360.0 * unit(rng), 180.0 * unit(rng)});
    }
    // Nodes on the dihedra's boundaries: B is perpendicular to both N and
    // L', so every "angle <= 90" test there is decided within rounding.
    for (const FaultSlipSet& set : scan.sets) {
      for (const Direction d : {set.movement_pole, set.normal, set.slip}) {
        nodes.push_back(d);
        nodes.push_back(core::OppositeDirection(d));
      }
    }
    for (const Direction& g : nodes) {
      // The reference must also find the same number of valid sets; otherwise a matching count at
      // a node would prove nothing.
      const RightDihedraNode reference = RightDihedraNodeValueRescan(
          table, g, kDefaultMinAngleDeg, render::DefaultMark());
      ASSERT_TRUE(reference.status.ok());
      ASSERT_EQ(reference.valid_sets, fast.valid_set_count());
      ASSERT_EQ(fast.NodeValue(g), reference.value)
          << ::testing::PrintToString(g);
    }
  }
}

TEST(RightDihedra, ValuesRangeOverTheValidSetsAndIgnoreTheAxisEnd) {
  Table table;
  AddClar(table, "90", "60", kPlanar);
  AddClar(table, "90", "60", kLinear, kNormal);
  AddClar(table, "200", "40", kPlanar);
  // This slip is 1.4 degrees out of its plane but still forms a valid set, while the plain line in
  // row 5 forms none, so there are two sets.
  AddClar(table, "150", "30", kLinear, kReverse);  // 91.4 degrees from N
  AddClar(table, "10", "10", kLinear);
  const RightDihedra dihedra = RightDihedra::FromTable(
      table, kDefaultMinAngleDeg, render::DefaultMark());
  ASSERT_EQ(dihedra.valid_set_count(), 2);
  std::set<int> seen;
  for (const Direction& g :
       GridNodes(51, core::Projection::kEqualArea, core::Hemisphere::kLower)) {
    const int value = dihedra.NodeValue(g);
    seen.insert(value);
    // A direction and its opposite lie in the same dihedra.
    EXPECT_EQ(dihedra.NodeValue(core::OppositeDirection(g)), value)
        << ::testing::PrintToString(g);
  }
  // With two sets, every count from none to both occurs somewhere on the grid.
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(RightDihedraReferenceValue(2), 1.0);
  EXPECT_DOUBLE_EQ(RightDihedraReferenceValue(3), 1.5);
}

TEST(RightDihedra, IntervalsHint) {
  // With 2 sets and 10 intervals the hint names 3, one more than the set count. There is no hint
  // when the intervals already equal that (2, 3) or when there are no sets; 98 sets give 99, while
  // 99 sets give no hint.
  EXPECT_EQ(RightDihedraIntervalsHint(2, 10),
            "Best setting for Parameter \"intervals\" in the\r\n"
            "Density distribution options dialog is 3 !\r\n"
            "Do not select option multiples of 1-2-5!");
  EXPECT_FALSE(RightDihedraIntervalsHint(2, 3));
  EXPECT_FALSE(RightDihedraIntervalsHint(0, 10));
  EXPECT_NE(RightDihedraIntervalsHint(98, 10)->find("is 99 !"),
            std::string::npos);
  EXPECT_FALSE(RightDihedraIntervalsHint(99, 10));
  EXPECT_STREQ(kNoValidFaultSlipMessage,
               "No valid fault/slip data sets found!");
}

TEST(RightDihedra, NodeDirectionReflectsTheLowerHemisphere) {
  // In the lower hemisphere the node's pole distance is reflected (20 becomes 160) and its azimuth
  // kept; in the upper hemisphere it is returned as given.
  EXPECT_EQ(RightDihedraNodeDirection(30, 20, core::Hemisphere::kLower),
            (Direction{30, 160}));
  EXPECT_EQ(RightDihedraNodeDirection(30, 20, core::Hemisphere::kUpper),
            (Direction{30, 20}));
}

TEST(RightDihedra, NoSetsAndCorruptRows) {
  Table planars;
  AddClar(planars, "90", "60", kPlanar);
  AddClar(planars, "120", "30", kPlanar);
  const RightDihedra none = RightDihedra::FromTable(
      planars, kDefaultMinAngleDeg, render::DefaultMark());
  EXPECT_EQ(none.valid_set_count(), 0);
  // With no sets, every node counts 0.
  EXPECT_EQ(none.NodeValue({10, 100}), 0);

  Table corrupt;
  AddClar(corrupt, "90", "60", kPlanar);
  AddClar(corrupt, "90", "60", kLinear, kNormal);
  // A dip of -1 in row 1 makes the table corrupt. Both paths then report the same status, and
  // FromTable yields no sets.
  corrupt.SetCell(1, Table::kSecondAngleColumn, "-1");
  core::Status status;
  EXPECT_EQ(RightDihedra::FromTable(corrupt, kDefaultMinAngleDeg,
                                    render::DefaultMark(), &status)
                .valid_set_count(),
            0);
  EXPECT_EQ(status.message(), "Data corrupt!");
  EXPECT_EQ(RightDihedraNodeValueRescan(corrupt, {0, 0}, kDefaultMinAngleDeg,
                                        render::DefaultMark())
                .status.message(),
            "Data corrupt!");
}

}  // namespace
}  // namespace vornet::analysis
