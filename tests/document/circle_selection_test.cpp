/*
 * Tests the selection of table rows whose direction lies within a given angular distance of a
 * circle centre chosen on the chart. The fixture appends four rows around a centre that
 * CircleDirectionOf derives for the lower hemisphere. SelectInCircle either replaces the selection
 * or, when adding, extends it, and it also takes rows lying at the opposite end of the centre's
 * axis. In the pole-distance notation, tested last, that opposite end is not matched. SelectedRows
 * reduces the table to one flag per row so that whole selections can be compared.
 */
#include "document/circle_selection.h"

#include <gtest/gtest.h>

#include <vector>

#include "command_fixture.h"
#include "core/spherical.h"

namespace vornet::document {
namespace {

using testing::AppendRowText;
using testing::ClarLinear;
using testing::ClarPlanar;
using testing::kLinearMark;
using testing::RowText;

std::vector<bool> SelectedRows(const Table& table) {
  std::vector<bool> selected;
  for (int row = 1; row <= table.row_count(); ++row) {
    selected.push_back(table.IsSelected(row));
  }
  return selected;
}

// Centre: the press 10 degrees from the chart centre at chart angle 0 in
// the lower view, i.e. the line plunging 80 towards north, (0, 170).
class CircleSelectionTest : public ::testing::Test {
 protected:
  CircleSelectionTest() {
    Table& table = scratch_.project.table;
    AppendRowText(table, ClarLinear("0.00", "80.00"));    // the centre
    AppendRowText(table, ClarLinear("180.00", "80.00"));  // 20 from it
    // The comment gives two figures because the row is 80 degrees from one end of the axis and 90
    // from the other.
    AppendRowText(table, ClarLinear("90.00", "0.00"));    // 80 and 90 away
    // Upward normal (180, 10): exactly opposite the centre.
    AppendRowText(table, ClarPlanar("180.00", "10.00"));
  }

  Project& project() { return scratch_.project; }

  const core::Direction centre_ =
      CircleDirectionOf(0.0, 10.0, core::Hemisphere::kLower);
  testing::ScratchProject scratch_;
};

TEST_F(CircleSelectionTest, CentreReadsLowerViewAsTheDownwardEnd) {
  // In the lower view the press is read as the downward end, so a centre distance of 10 becomes
  // 170, while the upper and upper-lower views keep the pair as given.
  EXPECT_EQ(centre_, (core::Direction{0.0, 170.0}));
  EXPECT_EQ(CircleDirectionOf(30.0, 10.0, core::Hemisphere::kUpper),
            (core::Direction{30.0, 10.0}));
  EXPECT_EQ(CircleDirectionOf(30.0, 10.0, core::Hemisphere::kUpperLower),
            (core::Direction{30.0, 10.0}));
}

TEST_F(CircleSelectionTest, SelectsRowsWithinTheOpeningAndTheOppositeAxisEnd) {
  project().table.SetSelected(3, true);
  // At 15 degrees row 1 (distance 0) and row 4 (opposite end) match, row 2 at 20 does not, and row
  // 3 loses its earlier selection because adding is false.
  SelectInCircle(project(), centre_, 15.0, /*adding=*/false);
  // Row 3 was selected and is dropped; row 4 lies opposite the centre.
  EXPECT_EQ(SelectedRows(project().table),
            (std::vector<bool>{true, false, false, true}));

  // Widening the opening to 25 also takes row 2 at 20 degrees.
  SelectInCircle(project(), centre_, 25.0, /*adding=*/false);
  EXPECT_EQ(SelectedRows(project().table),
            (std::vector<bool>{true, true, false, true}));
}

TEST_F(CircleSelectionTest, AddingKeepsTheEarlierSelection) {
  project().table.SetSelected(3, true);
  SelectInCircle(project(), centre_, 15.0, /*adding=*/true);
  EXPECT_EQ(SelectedRows(project().table),
            (std::vector<bool>{true, false, true, true}));
}

TEST(CircleSelectionDirectedTest, DirectedNotationIgnoresTheOppositeEnd) {
  testing::ScratchProject scratch;
  Project& project = scratch.project;
  // The notation is switched before rows are added so that both rows carry the pole-distance mark
  // N=P.
  project.NotationExecute(core::Notation::kPoleDistance);
  auto add = [&](const char* phi, const char* rho) {
    AppendRowText(project.table, RowText{"N=P,M=" + kLinearMark, phi, rho,
                                         "Linear", "1:", ""});
  };
  add("0.00", "170.00");
  add("180.00", "10.00");  // opposite the first
  const core::Direction centre{0.0, 170.0};
  SelectInCircle(project, centre, 15.0, /*adding=*/false);
  EXPECT_EQ(SelectedRows(project.table), (std::vector<bool>{true, false}));
  // A 1-degree circle around the opposite direction selects only row 2, which shows that row 1, at
  // the far end of the same axis, is no longer matched.
  SelectInCircle(project, core::OppositeDirection(centre), 1.0,
                 /*adding=*/false);
  EXPECT_EQ(SelectedRows(project.table), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vornet::document
