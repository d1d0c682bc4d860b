/*
 * Tests the P/T axes command and the axis construction behind it. Each table holds a planar row
 * followed by its slip row (a linear row with a sense); RunPtAfterTurner on a ScratchProject
 * appends a P row and then a T row for each valid set, records one undo step and resets the
 * notation, panel, mark and view. ExpectAxisRow checks one appended row cell by cell. The random
 * test builds 60 fault/slip pairs and checks the axes from TurnerPtAxes against ExpectedAxes,
 * which is built independently, and against a one-set RightDihedra.
 */
#include "analysis/paleostress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/fault_slip.h"
#include "analysis/right_dihedra.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/command_fixture.h"
#include "document/item_record.h"
#include "document/project.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::analysis {
namespace {

using core::Direction;
using core::Notation;
using document::Table;
using document::testing::ScratchProject;
using testing::AddClar;
using testing::AddItem;
using testing::kLinear;
using testing::kNormal;
using testing::kPlanar;
using testing::kReverse;
using testing::V;

// The axes here are compared as computed directions, not as stored texts, so the tolerance is far
// below the 0.01 degrees of a two-decimal text.
constexpr double kTolDeg = 1e-6;

// An axis as the command stores it: trend and plunge texts; a vertical
// axis has no defined trend ("" is not compared).
struct StoredAxis {
  std::string trend;
  std::string plunge;
};

// An appended axis row must be a Linear item in Clar notation (its record's N key reads "C"),
// carrying the P or T comment and the mark number shown in the mark column.
void ExpectAxisRow(const Table& table, int row, const StoredAxis& expected,
                   const char* comment, const char* mark_cell) {
  // The helper runs for several rows in one test, so the trace names the row in any failure it
  // reports.
  SCOPED_TRACE(::testing::Message() << "row " << row);
  // A vertical axis has no defined trend, so the stored trend could be any text and is not
  // compared.
  if (!expected.trend.empty()) {
    EXPECT_EQ(table.Cell(row, Table::kFirstAngleColumn), expected.trend);
  }
  EXPECT_EQ(table.Cell(row, Table::kSecondAngleColumn), expected.plunge);
  EXPECT_EQ(table.Cell(row, Table::kTypeColumn), "Linear");
  EXPECT_EQ(table.Cell(row, Table::kMarkColumn), mark_cell);
  EXPECT_EQ(table.Cell(row, Table::kCommentColumn), comment);
  EXPECT_EQ(document::ItemRecord::FromText(table.Cell(row, 0)).Value("N"), "C");
}

TEST(Paleostress, WorkedExamplesOfDipSlipFaults) {
  struct Case {
    const char* dip;  // Planar 090/dip with the Linear 090/dip on it
    int sense;
    StoredAxis p;
    StoredAxis t;
  };
  // Worked for dip 60 normal: in (north, east, down) the upward normal is n = (0, 0.866, -0.5) and
  // the down-dip slip is s = (0, 0.5, 0.866). P = 0.5 n - 0.866 s = (0, 0, -1), which is vertical,
  // and T = 0.866 n + 0.5 s = (0, 1, 0), which is 090/00. Reverse slip flips s, which gives P =
  // 090/30 and T at 270/60 (the downward end).
  const Case cases[] = {
      {"60", kNormal, {"", " 90.00"}, {" 90.00", "  0.00"}},
      {"60", kReverse, {" 90.00", " 30.00"}, {"270.00", " 60.00"}},
      {"30", kReverse, {" 90.00", "  0.00"}, {"", " 90.00"}},
      {"30", kNormal, {" 90.00", " 60.00"}, {"270.00", " 30.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "dip " << c.dip << " sense " << c.sense);
    // A fresh project for each case, so that the two input rows are rows 1 and 2 and the P and T
    // rows land at rows 3 and 4.
    ScratchProject scratch;
    document::Project& p = scratch.project;
    AddClar(p.table, "90", c.dip, kPlanar);
    AddClar(p.table, "90", c.dip, kLinear, c.sense);
    // The slip line lies exactly in its plane, so the set is valid at the default minimum angle.
    const PtResult result = RunPtAfterTurner(p, kDefaultMinAngleDeg);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.valid_sets, 1);
    ASSERT_EQ(p.table.row_count(), 4);
    ExpectAxisRow(p.table, 3, c.p, "P (pression)", "3:");
    ExpectAxisRow(p.table, 4, c.t, "T (tension)", "4:");
  }
}

TEST(Paleostress, CommandIsOneUndoStepAndLeavesTheTMark) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  // A single planar row is followed by two slip lines of opposite sense; both lines pair with it,
  // which gives two sets and four new rows, 3 + 4 = 7.
  AddItem(p.table, Notation::kStrikeDip, "0", "60", kPlanar, "E");
  AddItem(p.table, Notation::kStrikeDip, "90", "60", kLinear, "E", kNormal);
  AddItem(p.table, Notation::kStrikeDip, "90", "60", kLinear, "E", kReverse);
  // Notation, view and panel text are set to values other than the ones the command leaves behind,
  // so that the checks below show that they were reset.
  p.notation = Notation::kStrikeDip;
  p.view = document::View::kDensityStereo;
  p.panel.first_text = "12";
  const PtResult result = RunPtAfterTurner(p, kDefaultMinAngleDeg);
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(result.valid_sets, 2);
  EXPECT_EQ(p.table.row_count(), 7);
  // Both sets go into one undo step, and recording is resumed afterwards.
  EXPECT_EQ(scratch.UndoLabels(),
            std::vector<std::string>{kPaleostressPtLabel});
  EXPECT_FALSE(p.undo_suspended);
  EXPECT_EQ(p.notation, Notation::kClar);
  EXPECT_EQ(p.current_mark.symbol, kTAxisSymbol);
  EXPECT_EQ(p.current_mark.type(), kLinear);
  EXPECT_EQ(p.panel.type, kLinear);
  EXPECT_EQ(p.panel.first_text, "0");
  EXPECT_EQ(p.panel.second_text, "0");
  EXPECT_EQ(p.view, document::View::kText);
  EXPECT_TRUE(p.modified);
  // New items were added, so the density grid is marked out of date.
  EXPECT_TRUE(p.density_stale);
  // Strike 0 dipping E is the plane 090/60 of the worked example: the
  // normal set first, then the reverse one.
  ExpectAxisRow(p.table, 5, {" 90.00", "  0.00"}, "T (tension)", "4:");
  ExpectAxisRow(p.table, 6, {" 90.00", " 30.00"}, "P (pression)", "3:");
  ExpectAxisRow(p.table, 7, {"270.00", " 60.00"}, "T (tension)", "4:");
}

// No slip row forms a valid set, so nothing is appended. The undo step is still recorded, and
// unlike the run that added rows, the view is left as it was.
TEST(Paleostress, NothingToAddStillRecordsTheUndoStep) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "90", "60", kPlanar);
  AddClar(p.table, "100", "40", kPlanar);
  AddClar(p.table, "90", "10", kLinear, kNormal);  // 61 degrees off row 2
  p.view = document::View::kStereo;
  const PtResult result = RunPtAfterTurner(p, kDefaultMinAngleDeg);
  EXPECT_TRUE(result.ok());
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(p.table.row_count(), 3);
  EXPECT_EQ(scratch.UndoLabels(),
            std::vector<std::string>{kPaleostressPtLabel});
  EXPECT_EQ(p.view, document::View::kStereo);
}

TEST(Paleostress, CorruptRowStopsBeforeAnythingIsAdded) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "90", "60", kPlanar);
  AddClar(p.table, "90", "60", kLinear, kNormal);
  AddClar(p.table, "10", "10", kLinear);
  // Row 3 is a plain line that plays no part in any set. An azimuth of 361 still makes it corrupt,
  // and the command stops before any set's axes are appended.
  p.table.SetCell(3, Table::kFirstAngleColumn, "361");
  const PtResult result = RunPtAfterTurner(p, kDefaultMinAngleDeg);
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].kind, document::MessageKind::kWarning);
  EXPECT_EQ(result.status().message(), "Data corrupt!");
  EXPECT_EQ(result.failed_row, 3);
  EXPECT_EQ(p.table.row_count(), 3);
  // Undo recording is resumed on the failure path as well.
  EXPECT_FALSE(p.undo_suspended);
}

// Turner's axes by their geometric meaning: with n the unit normal on the
// hanging-wall side (the upward normal; for a vertical plane the normal
// as stored, pointing to its dip direction) and s the unit slip direction
// within the plane pointing down for normal and up for reverse
// displacement, P = cos 60 n - sin 60 s and T = cos 30 n + sin 30 s.
struct TestAxes {
  V p;
  V t;
};
// Builds the reference axes from the stored normal and slip directions alone, without
// TurnerPtAxes. Axes are compared later as lines, so only the direction of each result matters,
// not its sign.
TestAxes ExpectedAxes(Direction normal, Direction slip, bool normal_sense) {
  V n = testing::ToV(normal);
  // The d component points down, so a positive d means a downward normal; it is flipped to the
  // hanging-wall side. A vertical plane has d = 0 and keeps its stored normal.
  if (n.d > 0) n = testing::Scale(n, -1.0);
  const V l = testing::ToV(slip);
  // The random slip lines lie up to 10 degrees out of their plane, so the slip is projected into
  // the plane (its component along n is removed) and then scaled to unit length.
  V s = testing::Unit(testing::Add(l, testing::Scale(n, -testing::Dot(l, n))));
  // A positive d on s is downward. s must point down for normal slip and up for reverse slip, so
  // it is flipped whenever the two disagree.
  if ((s.d > 0) != normal_sense) s = testing::Scale(s, -1.0);
  const double c60 = 0.5;
  // s60 = sin 60 = cos 30; it serves both as P's slip weight and as T's normal weight.
  const double s60 = std::sqrt(3.0) / 2.0;
  return {testing::Add(testing::Scale(n, c60), testing::Scale(s, -s60)),
          testing::Add(testing::Scale(n, s60), testing::Scale(s, c60))};
}

// The seed is printed so that a failing run can be repeated.
TEST(Paleostress, AxesAgreeWithTheirGeometricDefinitionAndTheDihedra) {
  const unsigned seed = 1953;
  std::cout << "seed " << seed << "\n";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  Table table;
  for (int i = 0; i < 60; ++i) {
    // Fault: a Clar plane (every fifth one vertical) or, now and then, a
    // pole-distance plane held by its downward normal.
    const double dip_direction = 360.0 * unit(rng);
    // i = 0, 5, 10, ... give vertical planes; the others dip between 5 and 85 degrees.
    const double dip = i % 5 == 0 ? 90.0 : 5.0 + 80.0 * unit(rng);
    // i = 3, 10, 17, ... store the plane by its downward normal. For example, a = 40 and d = 30
    // are written as azimuth 220 and pole distance 150.
    const bool downward_normal = i % 7 == 3;
    // Rounded to two decimals, so that the slip below is built from the same angles that the
    // stored texts hold.
    const double a = std::round(dip_direction * 100) / 100;
    const double d = std::round(dip * 100) / 100;
    if (downward_normal) {
      AddItem(table, Notation::kPoleDistance,
              document::FormatAngleText(std::fmod(a + 180.0, 360.0)),
              document::FormatAngleText(180.0 - d), kPlanar);
    } else {
      AddClar(table, document::FormatAngleText(a), document::FormatAngleText(d),
              kPlanar);
    }
    // Slip: rake 15..165 from the strike within the plane, tilted up to
    // 10 degrees out of it.
    const V n = testing::ToV(Direction{a, d});
    // Direction{a, d} is the upward normal. Direction{a + 90, 90} is horizontal along the strike,
    // and the cross product of the two points down the dip within the plane.
    const V strike = testing::ToV(Direction{a + 90.0, 90.0});
    const V down_dip = testing::Cross(strike, n);  // in the plane, downward
    // A rake of 15 to 165 degrees keeps the slip away from the horizontal strike, and the tilt of
    // at most 10 degrees must stay within what kDefaultMinAngleDeg accepts, because all 60 sets
    // are expected to be valid.
    const double rake = testing::TestRad(15.0 + 150.0 * unit(rng));
    const double tilt = testing::TestRad(20.0 * unit(rng) - 10.0);
    V l = testing::Add(testing::Scale(strike, std::cos(rake)),
                       testing::Scale(down_dip, std::sin(rake)));
    l = testing::Add(testing::Scale(l, std::cos(tilt)),
                     testing::Scale(n, std::sin(tilt)));
    // A Clar line is stored by its downward end, so an upward slip vector is reversed before its
    // trend and plunge are taken.
    if (l.d < 0) l = testing::Scale(l, -1.0);
    const double trend = std::fmod(
        std::atan2(l.e, l.n) * 180.0 / testing::kTestPi + 360.0, 360.0);
    const double plunge = std::asin(l.d) * 180.0 / testing::kTestPi;
    AddClar(table, document::FormatAngleText(trend),
            document::FormatAngleText(plunge), kLinear,
            unit(rng) < 0.5 ? kNormal : kReverse);
  }
  const FaultSlipScan scan =
      FindFaultSlipSets(table, kDefaultMinAngleDeg, render::DefaultMark());
  ASSERT_TRUE(scan.status.ok());
  ASSERT_EQ(scan.sets.size(), 60u);
  for (const FaultSlipSet& set : scan.sets) {
    SCOPED_TRACE(::testing::Message()
                 << "slip row " << set.slip_row << " N "
                 << ::testing::PrintToString(set.normal) << " L "
                 << ::testing::PrintToString(set.slip));
    // AxisAngleDeg ignores the ends of an axis, so an axis pointing up or down compares the same.
    const PtAxes axes = TurnerPtAxes(set);
    const TestAxes expected =
        ExpectedAxes(set.normal, set.slip, set.sense == SlipSense::kNormal);
    EXPECT_LT(testing::AxisAngleDeg(testing::ToV(axes.p), expected.p), kTolDeg);
    EXPECT_LT(testing::AxisAngleDeg(testing::ToV(axes.t), expected.t), kTolDeg);
    // B, P and T are mutually perpendicular.
    const V b = testing::ToV(set.movement_pole);
    EXPECT_NEAR(testing::AngleDeg(testing::ToV(axes.p), b), 90.0, kTolDeg);
    EXPECT_NEAR(testing::AngleDeg(testing::ToV(axes.t), b), 90.0, kTolDeg);
    EXPECT_NEAR(testing::AngleDeg(testing::ToV(axes.p), testing::ToV(axes.t)),
                90.0, kTolDeg);
    // The right dihedra count T's dihedra and not P's, at either end.
    const RightDihedra one({set});
    for (const Direction t : {axes.t, core::OppositeDirection(axes.t)}) {
      EXPECT_EQ(one.NodeValue(t), 1);
    }
    for (const Direction p : {axes.p, core::OppositeDirection(axes.p)}) {
      EXPECT_EQ(one.NodeValue(p), 0);
    }
  }
}

}  // namespace
}  // namespace vornet::analysis
