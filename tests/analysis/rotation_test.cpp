#include "analysis/rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/command_fixture.h"
#include "document/decode_item.h"
#include "document/project.h"
#include "testing/printers.h"

namespace vornet::analysis {
namespace {

using core::Direction;
using core::Notation;
using document::Table;
using document::testing::AllRows;
using document::testing::RowText;
using document::testing::RowTextOf;
using document::testing::ScratchProject;
using testing::AddClar;
using testing::AddItem;
using testing::kLinear;
using testing::kPlanar;
using testing::V;

// Stored angle texts keep two decimals.
constexpr double kTextTolDeg = 0.01;

std::string Cell(const document::Project& p, int row, int column) {
  return std::string(p.table.Cell(row, column));
}
std::string First(const document::Project& p, int row) {
  return Cell(p, row, Table::kFirstAngleColumn);
}
std::string Second(const document::Project& p, int row) {
  return Cell(p, row, Table::kSecondAngleColumn);
}

Direction Decoded(const document::Project& p, int row) {
  const document::DecodedItem item = document::DecodeItem(
      p.table, row, core::Projection::kEqualAngle, p.default_mark);
  EXPECT_TRUE(item.status.ok()) << "row " << row;
  return item.direction;
}

// Right-handed rotation built from an orthonormal frame (k, u, w = k x u)
// about the axis k: the components along u and w turn by the angle, the
// one along k stays. Independent of the code's vector formula.
V RotateInFrame(V v, V k, double angle_deg) {
  k = testing::Unit(k);
  const V helper = std::fabs(k.n) < 0.9 ? V{1, 0, 0} : V{0, 1, 0};
  const V u = testing::Unit(testing::Cross(testing::Cross(k, helper), k));
  const V w = testing::Cross(k, u);
  const double a = testing::Dot(v, k);
  const double b = testing::Dot(v, u);
  const double c = testing::Dot(v, w);
  const double t = testing::TestRad(angle_deg);
  const double b2 = b * std::cos(t) - c * std::sin(t);
  const double c2 = b * std::sin(t) + c * std::cos(t);
  return testing::Add(testing::Add(testing::Scale(k, a), testing::Scale(u, b2)),
                      testing::Scale(w, c2));
}

TEST(Rotation, WorkedExampleAboutTheDownwardVerticalAndBack) {
  // Clar mode, axis azimuth 0, dip 90 (the nadir): phi + angle.
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "10", "30", kLinear);
  AddClar(p.table, "350", "40", kPlanar);
  RotationResult result = RotateData(p, {0.0, 90.0, 90.0});
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(First(p, 1), "100.00");
  EXPECT_EQ(Second(p, 1), " 30.00");
  EXPECT_EQ(First(p, 2), " 80.00");
  EXPECT_EQ(Second(p, 2), " 40.00");
  EXPECT_TRUE(p.modified);
  EXPECT_TRUE(p.density_stale);

  RotateData(p, {0.0, 90.0, -90.0});
  EXPECT_EQ(First(p, 1), " 10.00");
  EXPECT_EQ(First(p, 2), "350.00");
  EXPECT_EQ(scratch.UndoLabels(),
            (std::vector<std::string>{kRotateMirrorLabel, kRotateMirrorLabel}));
}

TEST(Rotation, HorizontalLineTurnedVerticalIsWrittenWithPlunge90) {
  // About the east-pointing horizontal axis, +90 lifts north to the zenith
  // (right hand, thumb east), -90 lowers it to the nadir; either way the
  // stored Clar Linear is vertical.
  for (const double angle : {90.0, -90.0}) {
    SCOPED_TRACE(angle);
    ScratchProject scratch;
    document::Project& p = scratch.project;
    AddClar(p.table, "0", "0", kLinear);
    RotateData(p, {90.0, 0.0, angle});
    EXPECT_EQ(Second(p, 1), " 90.00");
    EXPECT_NEAR(Decoded(p, 1).rho, 180.0, 1e-9);
  }
}

TEST(Rotation, ItemOnTheAxisIsWrittenBackUnchanged) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "90", "0", kLinear);    // on the axis
  AddClar(p.table, "270", "0", kLinear);   // opposite the axis
  AddClar(p.table, "270", "90", kPlanar);  // normal along the axis
  const std::vector<RowText> before = AllRows(p.table);
  RotateData(p, {90.0, 0.0, 37.0});
  EXPECT_EQ(AllRows(p.table), before);
}

TEST(Rotation, NoOpAnglesOnlyRecordTheUndoStep) {
  for (const double angle :
       {0.0, 0.000001, -0.000009, 360.0, -360.0, 359.999995}) {
    SCOPED_TRACE(angle);
    ScratchProject scratch;
    document::Project& p = scratch.project;
    AddClar(p.table, "10", "30", kLinear);
    p.panel.first_text = "12";
    const std::vector<RowText> before = AllRows(p.table);
    const RotationResult result = RotateData(p, {0.0, 90.0, angle});
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(AllRows(p.table), before);
    EXPECT_FALSE(p.modified);
    EXPECT_EQ(p.panel.first_text, "12");
    EXPECT_EQ(scratch.UndoLabels(),
              std::vector<std::string>{kRotateMirrorLabel});
  }
  // Just beyond the threshold the items do turn.
  ScratchProject scratch;
  AddClar(scratch.project.table, "10", "30", kLinear);
  EXPECT_TRUE(RotateData(scratch.project, {0.0, 90.0, 0.00002}).changed);
}

TEST(Rotation, AngleNormalisation) {
  EXPECT_DOUBLE_EQ(NormalizedRotationAngle(270.0), -90.0);
  EXPECT_DOUBLE_EQ(NormalizedRotationAngle(-270.0), 90.0);
  EXPECT_DOUBLE_EQ(NormalizedRotationAngle(180.0), 180.0);
  EXPECT_DOUBLE_EQ(NormalizedRotationAngle(-180.0), -180.0);
  EXPECT_DOUBLE_EQ(NormalizedRotationAngle(359.0), -1.0);

  // 270 rotates exactly as -90.
  ScratchProject a;
  ScratchProject b;
  for (document::Project* p : {&a.project, &b.project}) {
    AddClar(p->table, "10", "30", kLinear);
    AddClar(p->table, "200", "70", kPlanar);
    AddItem(p->table, Notation::kPoleDistance, "33", "12", kLinear);
  }
  RotateData(a.project, {40.0, 20.0, 270.0});
  RotateData(b.project, {40.0, 20.0, -90.0});
  EXPECT_EQ(AllRows(a.project.table), AllRows(b.project.table));
}

TEST(Rotation, MirrorInTheNorthSouthPlane) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "30", "20", kLinear);
  AddClar(p.table, "90", "35", kPlanar);
  AddItem(p.table, Notation::kPoleDistance, "0", "50", kLinear);
  AddItem(p.table, Notation::kStrikeDip, "80", "40", kPlanar, "N");
  const std::vector<RowText> before = AllRows(p.table);
  p.notation = Notation::kClar;

  const RotationResult result = MirrorData(p);
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(First(p, 1), "330.00");
  EXPECT_EQ(Second(p, 1), " 20.00");
  EXPECT_EQ(First(p, 2), "270.00");
  // A mirrored pole-distance azimuth of 0 is written as 360.
  EXPECT_EQ(First(p, 3), "360.00");
  EXPECT_EQ(Second(p, 3), " 50.00");
  // Dip direction 350 becomes 10: strike 100 dipping N (by hand).
  EXPECT_EQ(First(p, 4), "100.00");
  EXPECT_EQ(p.table.Cell(4, 0).substr(0, 14), "N=S,DipDir=N,M");
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{kRotateMirrorLabel});

  // Mirroring twice restores every row (360 comes back as 0).
  MirrorData(p);
  EXPECT_EQ(AllRows(p.table), before);
}

TEST(Rotation, StrikeDipRowGetsTheQuadrantOfItsNewDipDirection) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  // Strike 80 dipping N: dip direction 350. Turned by 90 about the nadir:
  // dip direction 80, i.e. strike 170 dipping E (by hand).
  AddItem(p.table, Notation::kStrikeDip, "80", "40", kPlanar, "N");
  // A line trending 10 (reduced trend 10, N) turned to 100: quadrant E.
  AddItem(p.table, Notation::kStrikeDip, "10", "25", kLinear, "N");
  p.notation = Notation::kStrikeDip;
  RotateData(p, {0.0, 90.0, 90.0});
  EXPECT_EQ(First(p, 1), "170.00");
  EXPECT_EQ(Second(p, 1), " 40.00");
  EXPECT_EQ(document::ItemRecord::FromText(p.table.Cell(1, 0)).Value("DipDir"),
            "E");
  EXPECT_EQ(First(p, 2), "100.00");
  EXPECT_EQ(Second(p, 2), " 25.00");
  EXPECT_EQ(document::ItemRecord::FromText(p.table.Cell(2, 0)).Value("DipDir"),
            "E");
  // The record keeps its key order, the mark and type columns stay.
  EXPECT_EQ(p.table.Cell(1, 0).substr(0, 14), "N=S,DipDir=E,M");
  EXPECT_EQ(Cell(p, 1, Table::kTypeColumn), "Planar");
}

TEST(Rotation, InputNotationEndsAsTheLastRowsNotation) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "10", "30", kLinear);
  AddClar(p.table, "20", "30", kPlanar);
  AddItem(p.table, Notation::kPoleDistance, "33", "12", kLinear);
  p.notation = Notation::kClar;
  p.hemisphere = core::Hemisphere::kLower;
  p.panel.first_text = "45";
  p.panel.second_text = "12";
  RotateData(p, {0.0, 90.0, 5.0});
  EXPECT_EQ(p.notation, Notation::kPoleDistance);
  EXPECT_EQ(p.hemisphere, core::Hemisphere::kUpperLower);
  EXPECT_EQ(p.panel.first_text, "0");
  EXPECT_EQ(p.panel.second_text, "0");
}

TEST(Rotation, AgreesWithAnIndependentRotation) {
  // Axis in both dialog modes; the stored results, read back, match the
  // frame rotation of the original directions within the texts' rounding.
  const unsigned seed = 20240611;
  std::cout << "seed " << seed << "\n";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> inclination(0.0, 90.0);
  std::uniform_real_distribution<double> pole(0.0, 180.0);
  std::uniform_real_distribution<double> angle(-360.0, 360.0);
  for (int trial = 0; trial < 20; ++trial) {
    ScratchProject scratch;
    document::Project& p = scratch.project;
    const bool pole_mode = trial % 2 == 1;
    for (int i = 0; i < 6; ++i) {
      const auto text = [](double v) { return document::FormatAngleText(v); };
      if (pole_mode) {
        AddItem(p.table, Notation::kPoleDistance, text(azimuth(rng)),
                text(pole(rng)), i % 2 ? kLinear : kPlanar);
      } else {
        AddClar(p.table, text(azimuth(rng)), text(inclination(rng)),
                i % 2 ? kLinear : kPlanar);
      }
    }
    p.notation = pole_mode ? Notation::kPoleDistance : Notation::kClar;
    const RotateOptions options{azimuth(rng),
                                pole_mode ? pole(rng) : inclination(rng) - 45.0,
                                angle(rng)};
    // The axis the dialog's fields stand for, by their meaning.
    const Direction axis{options.azimut,
                         pole_mode ? options.dip : options.dip + 90.0};
    std::vector<Direction> before;
    for (int row = 1; row <= p.table.row_count(); ++row) {
      before.push_back(Decoded(p, row));
    }
    RotateData(p, options);
    for (int row = 1; row <= p.table.row_count(); ++row) {
      SCOPED_TRACE(::testing::Message() << "trial " << trial << " row " << row);
      const V expected = RotateInFrame(testing::ToV(before[row - 1]),
                                       testing::ToV(axis), options.angle);
      const V actual = testing::ToV(Decoded(p, row));
      // Clar rows are axes: the stored end may be the opposite one.
      const double off = pole_mode ? testing::AngleDeg(actual, expected)
                                   : testing::AxisAngleDeg(actual, expected);
      EXPECT_LT(off, kTextTolDeg);
    }
  }
}

TEST(Rotation, RotatingByAnAngleAndBackRestoresEveryRow) {
  const unsigned seed = 77031;
  std::cout << "seed " << seed << "\n";
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> azimuth(0.0, 360.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_real_distribution<double> angle(-180.0, 180.0);
  for (int trial = 0; trial < 10; ++trial) {
    ScratchProject scratch;
    document::Project& p = scratch.project;
    // Rows of all three notations and both types, with directions at
    // least 30 degrees from the vertical so that azimuths are defined to
    // the texts' precision.
    while (p.table.row_count() < 12) {
      const auto type = unit(rng) < 0.5 ? kLinear : kPlanar;
      const double tilt = 30.0 + 60.0 * unit(rng);  // from the vertical
      const double inc = type == kLinear ? 90.0 - tilt : tilt;
      const std::string a = document::FormatAngleText(azimuth(rng));
      const std::string d = document::FormatAngleText(inc);
      switch (p.table.row_count() % 3) {
        case 0:
          AddClar(p.table, a, d, type);
          break;
        case 1: {
          // Strike and quadrant as the conversion to strike/dip writes
          // them (the quadrant of the dip direction's octant).
          const double dip_direction = std::stod(a);
          const core::StrikeOrientation s = core::StrikeQuadrant(
              type == kLinear ? Direction::FromTrendPlunge(dip_direction, inc)
                              : Direction{dip_direction, inc},
              type);
          AddItem(p.table, Notation::kStrikeDip,
                  document::FormatAngleText(s.azimuth), d, type,
                  std::string(core::QuadrantWord(s.quadrant_code)));
          break;
        }
        default:
          AddItem(
              p.table, Notation::kPoleDistance, a,
              document::FormatAngleText(unit(rng) < 0.5 ? tilt : 180.0 - tilt),
              type);
      }
    }
    const std::vector<RowText> before = AllRows(p.table);
    const RotateOptions there{azimuth(rng), 180.0 * unit(rng) - 90.0,
                              angle(rng)};
    // The dialog reads Dip in the mode of the input notation, which the
    // first rotation leaves as the last row's: back to Clar mode.
    p.notation = Notation::kClar;
    RotateData(p, there);
    p.notation = Notation::kClar;
    RotateData(p, {there.azimut, there.dip, -there.angle});
    const std::vector<RowText> after = AllRows(p.table);
    for (std::size_t i = 0; i < before.size(); ++i) {
      SCOPED_TRACE(::testing::Message()
                   << "trial " << trial << " row " << i + 1 << " "
                   << ::testing::PrintToString(before[i]) << " -> "
                   << ::testing::PrintToString(after[i]));
      EXPECT_EQ(after[i].record, before[i].record);
      double first_off =
          std::fabs(std::stod(after[i].first) - std::stod(before[i].first));
      first_off = std::min(first_off, std::fabs(360.0 - first_off));
      EXPECT_LE(first_off, kTextTolDeg + 1e-9);
      EXPECT_NEAR(std::stod(after[i].second), std::stod(before[i].second),
                  kTextTolDeg + 1e-9);
    }
  }
}

TEST(Rotation, CorruptRowStopsBeforeAnythingIsWritten) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "10", "30", kLinear);
  AddItem(p.table, Notation::kPoleDistance, "10", "30", kLinear);
  AddClar(p.table, "20", "30", kLinear);
  p.table.SetCell(3, Table::kSecondAngleColumn, " 95.00");
  p.notation = Notation::kClar;
  const std::vector<RowText> before = AllRows(p.table);
  const RotationResult result = RotateData(p, {0.0, 90.0, 10.0});
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].kind, document::MessageKind::kWarning);
  EXPECT_EQ(result.status().message(), "Data corrupt!");
  EXPECT_EQ(result.failed_row, 3);
  EXPECT_EQ(AllRows(p.table), before);
  EXPECT_EQ(p.notation, Notation::kClar);
  EXPECT_FALSE(p.modified);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{kRotateMirrorLabel});
}

TEST(Rotation, QuickRotationValues) {
  struct Case {
    QuickRotation which;
    RotateOptions clar;
    RotateOptions pole;
  };
  const Case cases[] = {
      {QuickRotation::kXPlus, {90, 0, 1}, {90, 90, 1}},
      {QuickRotation::kXMinus, {90, 0, -1}, {90, 90, -1}},
      {QuickRotation::kYPlus, {0, 90, 1}, {0, 180, 1}},
      {QuickRotation::kYMinus, {0, 90, -1}, {0, 180, -1}},
      {QuickRotation::kZPlus, {0, 0, 1}, {0, 90, 1}},
      {QuickRotation::kZMinus, {0, 0, -1}, {0, 90, -1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuickRotationOptions(c.which, Notation::kClar), c.clar);
    EXPECT_EQ(QuickRotationOptions(c.which, Notation::kStrikeDip), c.clar);
    EXPECT_EQ(QuickRotationOptions(c.which, Notation::kPoleDistance), c.pole);
  }
}

TEST(Rotation, QuickRotationOnlyInTheStereogramWithTheAngleTool) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "10", "30", kLinear);
  RotateOptions options{5, 6, 7};
  p.view = document::View::kText;
  p.tool = document::ChartTool::kAngle;
  EXPECT_FALSE(RunQuickRotation(p, options, QuickRotation::kYPlus));
  p.view = document::View::kStereo;
  p.tool = document::ChartTool::kNone;
  EXPECT_FALSE(RunQuickRotation(p, options, QuickRotation::kYPlus));
  EXPECT_EQ(options, (RotateOptions{5, 6, 7}));
  EXPECT_EQ(First(p, 1), " 10.00");

  p.tool = document::ChartTool::kAngle;
  ASSERT_TRUE(RunQuickRotation(p, options, QuickRotation::kYPlus));
  EXPECT_EQ(First(p, 1), " 11.00");  // about the nadir: phi + 1
  EXPECT_EQ(options, (RotateOptions{0, 90, 1}));
  EXPECT_FALSE(p.undo_suspended);
  EXPECT_TRUE(scratch.UndoLabels().empty());

  // X+: the east axis lifts the north end by 1 degree, so the stored axis
  // is its downward end, trend 180 plunging 1.
  AddClar(p.table, "0", "0", kLinear);
  ASSERT_TRUE(RunQuickRotation(p, options, QuickRotation::kXPlus));
  EXPECT_EQ(First(p, 2), "180.00");
  EXPECT_EQ(Second(p, 2), "  1.00");
}

TEST(Rotation, RotateAroundFillsTheAxisFields) {
  const RotateOptions previous{1, 2, 33};
  const Direction unused{};
  // Outside the primitive nothing happens.
  EXPECT_FALSE(RotateAroundOptions(previous, RotateAroundChoice::kCursor, 30,
                                   1.0001, unused, core::Projection::kEqualArea,
                                   core::Hemisphere::kLower, Notation::kClar));
  // The centre of the lower hemisphere is the nadir: a vertical line.
  EXPECT_EQ(RotateAroundOptions(previous, RotateAroundChoice::kCursor, 30, 0,
                                unused, core::Projection::kEqualArea,
                                core::Hemisphere::kLower, Notation::kClar),
            (RotateOptions{30, 90, 33}));
  // On the primitive (radius 1): horizontal.
  EXPECT_EQ(
      RotateAroundOptions(previous, RotateAroundChoice::kCursor, 30, 1, unused,
                          core::Projection::kEqualAngle,
                          core::Hemisphere::kLower, Notation::kPoleDistance),
      (RotateOptions{30, 90, 33}));
  // The drag pole at centre distance 30 in the upper hemisphere points up;
  // as a Clar line it is its downward end, 300/60.
  const Direction p3{120, 30};
  EXPECT_EQ(RotateAroundOptions(previous, RotateAroundChoice::kDragPole, 0, 0.5,
                                p3, core::Projection::kEqualAngle,
                                core::Hemisphere::kUpper, Notation::kClar),
            (RotateOptions{300, 60, 33}));
  EXPECT_EQ(
      RotateAroundOptions(previous, RotateAroundChoice::kDragPole, 0, 0.5, p3,
                          core::Projection::kEqualAngle,
                          core::Hemisphere::kLower, Notation::kPoleDistance),
      (RotateOptions{120, 150, 33}));
}

TEST(Rotation, DialogModeFollowsTheNotation) {
  EXPECT_EQ(RotateModeLabel(RotateDialogModeFor(Notation::kStrikeDip)),
            "Clar´s notation");
  EXPECT_EQ(RotateModeLabel(RotateDialogModeFor(Notation::kPoleDistance)),
            "Azimut / Pole distance");
  const RotateOptions options{10, 20, 0};
  EXPECT_EQ(RotationAxis(options, RotateDialogMode::kClar),
            (Direction{10, 110}));
  EXPECT_EQ(RotationAxis(options, RotateDialogMode::kPoleDistance),
            (Direction{10, 20}));
}

}  // namespace
}  // namespace vornet::analysis
