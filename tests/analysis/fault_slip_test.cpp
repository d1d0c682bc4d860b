#include "analysis/fault_slip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/analysis_fixture.h"
#include "document/table.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::analysis {
namespace {

using core::Notation;
using document::Table;
using testing::AddClar;
using testing::AddItem;
using testing::kLinear;
using testing::kNormal;
using testing::kPlanar;
using testing::kReverse;

TEST(FaultSlip, AngleTestIsStrictOnBothSides) {
  struct Case {
    double angle;
    int min_angle;
    bool valid;
  };
  const Case cases[] = {
      {75.0, 75, false},  {75.0001, 75, true}, {104.9999, 75, true},
      {105.0, 75, false}, {90.0, 89, true},    {89.0, 89, false},
      {0.5, 0, false},    {1.5, 0, true},      // MinAngle below 1 reads 1
      {90.5, 120, true},  {91.0, 120, false},  // above 89 reads 89
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidFaultSlipAngle(c.angle, c.min_angle), c.valid)
        << c.angle << " with MinAngle " << c.min_angle;
  }
  EXPECT_EQ(EffectiveMinAngle(75), 75);
  EXPECT_EQ(EffectiveMinAngle(-3), 1);
  EXPECT_EQ(EffectiveMinAngle(90), 89);
}

TEST(FaultSlip, SlipRowsPairWithTheNearestPlanarAbove) {
  Table table;
  AddClar(table, "30", "40", kLinear, kNormal);   // 1: no Planar above
  AddClar(table, "90", "60", kPlanar);            // 2: fault
  AddClar(table, "90", "60", kLinear, kNormal);   // 3: dip slip on 2
  AddClar(table, "90", "60", kLinear, kReverse);  // 4: also on 2
  AddClar(table, "10", "10", kLinear);            // 5: plain line
  AddClar(table, "90", "0", kPlanar, kNormal);    // 6: fault with a sense
  AddClar(table, "0", "10", kLinear, kReverse);   // 7: on 6
  const FaultSlipScan scan =
      FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark());
  ASSERT_TRUE(scan.status.ok());
  EXPECT_EQ(scan.slip_rows, 5);
  ASSERT_EQ(scan.sets.size(), 3u);
  EXPECT_EQ(scan.sets[0].slip_row, 3);
  EXPECT_EQ(scan.sets[0].fault_row, 2);
  EXPECT_EQ(scan.sets[0].sense, SlipSense::kNormal);
  EXPECT_EQ(scan.sets[1].slip_row, 4);
  EXPECT_EQ(scan.sets[1].fault_row, 2);
  EXPECT_EQ(scan.sets[1].sense, SlipSense::kReverse);
  // Row 6 is a slip row too (its mark names a sense): its fault row is
  // row 2, whose normal lies 60 degrees from its own (the zenith), so it
  // is rejected; row 7 pairs with row 6, 100 degrees from the zenith.
  EXPECT_EQ(scan.sets[2].slip_row, 7);
  EXPECT_EQ(scan.sets[2].fault_row, 6);
  // B of the dip-slip set: the horizontal north-south line (upward normal
  // of the vertical east-west movement plane).
  EXPECT_NEAR(scan.sets[0].movement_pole.rho, 90.0, 1e-9);
  EXPECT_NEAR(std::fmod(scan.sets[0].movement_pole.phi, 180.0), 0.0, 1e-9);

  // Only the rows present at the start count.
  EXPECT_EQ(
      FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark(), 3)
          .sets.size(),
      1u);
}

TEST(FaultSlip, MinAngleBoundariesOnAVerticalFault) {
  // The vertical plane striking east-west has the horizontal north normal;
  // a line trending north at plunge p makes the angle p with it, one
  // trending south 180 - p.
  struct Case {
    const char* trend;
    const char* plunge;
    bool valid;
  };
  const Case cases[] = {
      {"0", "70", false},
      {"0", "76", true},
      {"180", "75", false},
      {"180", "76", true},  // 104 degrees
  };
  for (const Case& c : cases) {
    Table table;
    AddClar(table, "0", "90", kPlanar);
    AddClar(table, c.trend, c.plunge, kLinear, kReverse);
    EXPECT_EQ(
        FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark())
            .sets.size(),
        c.valid ? 1u : 0u)
        << c.trend << "/" << c.plunge;
  }
}

TEST(FaultSlip, SenseComesFromTheVectorKindAlone) {
  render::Mark mark = render::DefaultMark();
  EXPECT_FALSE(SlipSenseOf(mark));
  mark.vector_kind = 1;
  EXPECT_EQ(SlipSenseOf(mark), SlipSense::kNormal);
  mark.vector_kind = 2;
  EXPECT_EQ(SlipSenseOf(mark), SlipSense::kReverse);
  mark.vector_kind = 3;
  EXPECT_FALSE(SlipSenseOf(mark));
}

TEST(FaultSlip, CorruptRowStopsTheScan) {
  Table table;
  AddClar(table, "90", "60", kPlanar);
  AddClar(table, "90", "60", kLinear, kNormal);
  AddItem(table, Notation::kPoleDistance, "10", "20", kLinear);
  table.SetCell(3, Table::kFirstAngleColumn, "abc");
  const FaultSlipScan scan =
      FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark());
  EXPECT_EQ(scan.status.message(), "Data corrupt!");
  EXPECT_EQ(scan.failed_row, 3);
  EXPECT_TRUE(scan.sets.empty());
}

}  // namespace
}  // namespace vornet::analysis
