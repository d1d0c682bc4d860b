/*
 * Tests AddAtPointer, which turns pointer positions on the chart into new rows. M is given with
 * its chart radius, and P1 and P3 are further positions. Depending on the command and the
 * hemisphere viewed, it appends a Linear, a Planar, or a Planar and two Linears. Rows decodes the
 * table back so directions can be compared by angle. A multi-item add is a single undo step, and a
 * pointer outside the primitive adds nothing.
 */
#include "document/pointer_add.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::document {
namespace {

// One decoded row: its phi/rho direction and the text of its Type cell.
struct Added {
  core::Direction direction;
  std::string type;
};

// Decodes every row with the project's projection and default mark; a row that fails decoding is
// reported by the check but still pushed.
std::vector<Added> Rows(const Project& project) {
  std::vector<Added> rows;
  for (int row = 1; row <= project.table.row_count(); ++row) {
    const DecodedItem item = DecodeItem(project.table, row, project.projection,
                                        project.default_mark);
    EXPECT_TRUE(item.status.ok());
    rows.push_back({item.direction,
                    std::string(project.table.Cell(row, Table::kTypeColumn))});
  }
  return rows;
}

// Compares by the angle between the two directions, so equal directions written with different
// numbers still match; a failure prints the actual phi/rho.
void ExpectDirection(const Added& added, double phi, double rho) {
  EXPECT_NEAR(core::AngleBetween(added.direction, {phi, rho}), 0.0, 1e-6)
      << added.direction.phi << "/" << added.direction.rho;
}

class PointerAddTest : public ::testing::Test {
 protected:
  Project& project() { return scratch_.project; }
  testing::ScratchProject scratch_;
  // M 20 degrees from the centre at chart angle 30, P1 and P3 elsewhere.
  PointerPositions positions_{{30.0, 20.0}, 0.2, {100.0, 40.0}, {250.0, 60.0}};
};

TEST_F(PointerAddTest, LowerViewAddsTheDownwardLineAndThePlaneOfThePole) {
  // In the default lower view, M 20 from the centre becomes a downward line of plunge 70, stored
  // as rho 160, which is 90 plus 70.
  AddAtPointer(project(), PointerAdd::kLinear, false, positions_);
  AddAtPointer(project(), PointerAdd::kPlanar, false, positions_);
  const std::vector<Added> rows = Rows(project());
  ASSERT_EQ(rows.size(), 2u);
  // Trend 30, plunge 70.
  EXPECT_EQ(rows[0].type, "Linear");
  ExpectDirection(rows[0], 30.0, 160.0);
  // Pole plunging 70 towards 30: dip direction 210, dip 20.
  EXPECT_EQ(rows[1].type, "Planar");
  ExpectDirection(rows[1], 210.0, 20.0);
  // After an add, both angle texts of the entry panel read 0.
  EXPECT_EQ(project().panel.first_text, "0");
  EXPECT_EQ(project().panel.second_text, "0");
}

TEST_F(PointerAddTest, DipDirectionAtTheCentreGivesAVerticalPlane) {
  // M at the centre, with radius 0, makes the plane vertical whatever its chart angle.
  positions_.m = {45.0, 0.0};
  positions_.m_radius = 0.0;
  AddAtPointer(project(), PointerAdd::kPlanarDipDirection, false, positions_);
  const std::vector<Added> rows = Rows(project());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NEAR(rows[0].direction.rho, 90.0, 1e-9);
}

TEST_F(PointerAddTest, UpperViewReadsTheCentreDistanceAsRho) {
  // In the upper view, M's angle and centre distance become the Planar's phi 30 and rho 20
  // directly.
  project().hemisphere = core::Hemisphere::kUpper;
  AddAtPointer(project(), PointerAdd::kPlanar, false, positions_);
  const std::vector<Added> rows = Rows(project());
  ASSERT_EQ(rows.size(), 1u);
  ExpectDirection(rows[0], 30.0, 20.0);
}

TEST_F(PointerAddTest, ThreeItemsAreOneUndoStepInTheirOrder) {
  // The Planar comes from P3: 60 from the centre gives a pole of plunge 30 towards 250, so the
  // plane dips 60 towards 70. P1, 40 from the centre, gives plunge 50, stored as rho 140.
  AddAtPointer(project(), PointerAdd::kLinearP1P2PlanarP3, true, positions_);
  const std::vector<Added> rows = Rows(project());
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].type, "Planar");  // P3 first
  ExpectDirection(rows[0], 70.0, 60.0);
  ExpectDirection(rows[1], 30.0, 160.0);   // M
  ExpectDirection(rows[2], 100.0, 140.0);  // P1
  // All three rows share one undo label, and undo recording is resumed afterwards.
  EXPECT_EQ(scratch_.UndoLabels(), (std::vector<std::string>{"Add data"}));
  EXPECT_FALSE(project().undo_suspended);
  // The great circle goes with the Planar only.
  const DecodedItem planar = DecodeItem(
      project().table, 1, project().projection, project().default_mark);
  // Only the Planar carries circles, with entry 90 of its circle set switched on.
  EXPECT_TRUE(planar.mark.circles);
  EXPECT_TRUE(planar.mark.circle_set[90]);
  const DecodedItem linear = DecodeItem(
      project().table, 2, project().projection, project().default_mark);
  EXPECT_FALSE(linear.mark.circles);
}

TEST_F(PointerAddTest, NothingOutsideThePrimitive) {
  // A radius just past 1 lies outside the primitive; no row is added, nothing reports a change and
  // the undo table stays empty.
  positions_.m_radius = 1.01;
  const CommandResult result =
      AddAtPointer(project(), PointerAdd::kLinear, false, positions_);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(project().table.row_count(), 0);
  EXPECT_TRUE(project().undo_table.empty());
}

}  // namespace
}  // namespace vornet::document
