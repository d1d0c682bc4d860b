/*
 * Tests ComputeAngularRelations on pairs of directions and item types, and the project-level steps
 * that feed it from the table and write its results back. Each pure case checks the relation case,
 * the angle caption, the formatted angle line and the derived rows (azimuth, dip, type word,
 * comment). The project tests build a ScratchProject and fill it with AddItem/AddClar. They select
 * two rows, read the dialog boxes for them, then append ticked rows with AddRelationRows. They
 * also check the notation, the undo labels and the modified flag afterwards.
 */
#include "analysis/angular_relations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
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
using testing::kPlanar;

// Expected list row: texts, type word and comment. An empty text is not
// checked (an azimuth that the geometry leaves undefined).
struct ExpectedRow {
  std::string azimuth;
  std::string dip;
  std::string type;
  std::string comment;
};

// ASSERT_EQ on the sizes returns only from this helper, so callers that index rows themselves need
// their own size check. Every computed row must come out unticked (add false), so nothing is
// appended until the user ticks it.
void ExpectRows(const std::vector<RelationRow>& rows,
                const std::vector<ExpectedRow>& expected) {
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Failures are labelled with the 1-based row position.
    SCOPED_TRACE(::testing::Message() << "row " << i + 1);
    if (!expected[i].azimuth.empty()) {
      EXPECT_EQ(rows[i].azimuth_text, expected[i].azimuth);
    }
    EXPECT_EQ(rows[i].dip_text, expected[i].dip);
    EXPECT_EQ(rows[i].TypeText(), expected[i].type);
    EXPECT_EQ(rows[i].comment, expected[i].comment);
    EXPECT_FALSE(rows[i].add);
  }
}

TEST(AngularRelations, TwoHorizontalLinears) {
  // 000/00 and 090/00: the common plane is horizontal, the bisectors are
  // 045/00 and the horizontal line perpendicular to it (by hand).
  const AngularRelations r = ComputeAngularRelations(
      Direction::FromTrendPlunge(0, 0), kLinear,
      Direction::FromTrendPlunge(90, 0), kLinear, Notation::kClar);
  EXPECT_EQ(r.relation_case, RelationCase::kLinearLinear);
  EXPECT_EQ(r.angles_caption, "Angle (linear, linear)");
  EXPECT_EQ(r.angle_line, "angle = 90.0°; 180°-angle = 90.0°");
  // The common plane of two horizontal lines is horizontal, so its dip is 0.00 and its azimuth is
  // left unchecked. The dividing planes are vertical through 045 and 315.
  ExpectRows(r.rows, {{"", "0.00", "planar", "Common plane"},
                      {"45.00", "90.00", "planar", "Dividing plane"},
                      {"315.00", "90.00", "planar", "Dividing plane"},
                      {"45.00", "0.00", "linear", "Dividing direction"},
                      {"315.00", "0.00", "linear", "Dividing direction"}});

  // In azimuth/pole distance notation the rows hold (phi, rho).
  const AngularRelations p =
      ComputeAngularRelations(Direction{0, 90}, kLinear, Direction{90, 90},
                              kLinear, Notation::kPoleDistance);
  // Direction{0, 90} is horizontal north in (phi, rho) form. The planar rows read as in Clar
  // notation, while the linear rows show rho 90.00 where Clar showed plunge 0.00.
  ExpectRows(p.rows, {{"", "0.00", "planar", "Common plane"},
                      {"45.00", "90.00", "planar", "Dividing plane"},
                      {"315.00", "90.00", "planar", "Dividing plane"},
                      {"45.00", "90.00", "linear", "Dividing direction"},
                      {"315.00", "90.00", "linear", "Dividing direction"}});
}

TEST(AngularRelations, TwoPlanarsDippingApart) {
  // 090/30 and 270/30: normals 60 degrees apart; they intersect in the
  // horizontal north-south line; the vertical east-west plane holds both
  // normals; the bisecting planes are horizontal and north-south vertical.
  const AngularRelations r = ComputeAngularRelations(
      Direction::FromDipDirectionDip(90, 30), kPlanar,
      Direction::FromDipDirectionDip(270, 30), kPlanar, Notation::kClar);
  EXPECT_EQ(r.relation_case, RelationCase::kPlanarPlanar);
  EXPECT_EQ(r.angles_caption, "Angle (planar, planar)");
  EXPECT_EQ(r.angle_line, "angle = 60.0°; 180°-angle = 120.0°");
  // This assert stops the test itself before rows[0], rows[1] and rows[3] are indexed below; the
  // one inside ExpectRows cannot.
  ASSERT_EQ(r.rows.size(), 4u);
  ExpectRows(r.rows, {{"", "90.00", "planar", "Common plane"},
                      {"", "0.00", "linear", "Intersection direction"},
                      {"", "0.00", "planar", "Dividing plane"},
                      {"", "90.00", "planar", "Dividing plane"}});
  // Strike of the common plane and the intersection: north-south.
  for (const int i : {0, 1}) {
    // A horizontal north-south line and a plane striking north-south may be reported from either
    // end, so 0.00 and 180.00 are both accepted.
    EXPECT_TRUE(r.rows[i].azimuth_text == "0.00" ||
                r.rows[i].azimuth_text == "180.00")
        << r.rows[i].azimuth_text;
  }
  // The vertical north-south dividing plane may dip east or west, so either dip direction passes.
  EXPECT_TRUE(r.rows[3].azimuth_text == "90.00" ||
              r.rows[3].azimuth_text == "270.00")
      << r.rows[3].azimuth_text;
}

TEST(AngularRelations, LinearLyingInAPlanar) {
  // The horizontal north line lies in the plane 090/30: 90 degrees to the
  // normal, 0 with the plane. Normal to both (by the cross product of
  // the normal (0, .5, -.866) and north): the upward 270/60, i.e. the
  // plane 270/60 and the line 090/30.
  for (const bool linear_first : {true, false}) {
    SCOPED_TRACE(linear_first);
    const Direction linear = Direction::FromTrendPlunge(0, 0);
    const Direction planar = Direction::FromDipDirectionDip(90, 30);
    const AngularRelations r =
        linear_first ? ComputeAngularRelations(linear, kLinear, planar, kPlanar,
                                               Notation::kClar)
                     : ComputeAngularRelations(planar, kPlanar, linear, kLinear,
                                               Notation::kClar);
    EXPECT_EQ(r.relation_case, RelationCase::kLinearPlanar);
    EXPECT_EQ(r.angles_caption, "Angle (linear, planar)");
    EXPECT_EQ(r.angle_line,
              "linear to plane (normal) = 90.0°; linear with plane = 0.0°");
    ExpectRows(r.rows, {{"270.00", "60.00", "planar", "Common plane"},
                        {"90.00", "30.00", "linear", "Normal to both"},
                        {"0.00", "90.00", "planar", "Normal to linear"}});
  }
}

TEST(AngularRelations, AnglesFoldAndRound) {
  // A line plunging 20 east and the plane 270/50, whose normal axis
  // plunges 40 east: 160 degrees between the line and the upward normal,
  // folded to 20, so 70 with the plane (by hand).
  const AngularRelations mixed = ComputeAngularRelations(
      Direction::FromTrendPlunge(90, 20), kLinear,
      Direction::FromDipDirectionDip(270, 50), kPlanar, Notation::kClar);
  EXPECT_EQ(mixed.angle_line,
            "linear to plane (normal) = 20.0°; linear with plane = 70.0°");
  // The stored angle is the folded value, 20, not the raw 160 or the complementary 70.
  EXPECT_NEAR(mixed.angle, 20.0, 1e-9);
  // Two horizontal lines 12.34 degrees apart: one decimal.
  const AngularRelations near = ComputeAngularRelations(
      Direction::FromTrendPlunge(10, 0), kLinear,
      Direction::FromTrendPlunge(22.34, 0), kLinear, Notation::kClar);
  // 12.34 degrees prints as 12.3 and 180 - 12.34 = 167.66 prints as 167.7, each rounded to one
  // decimal.
  EXPECT_EQ(near.angle_line, "angle = 12.3°; 180°-angle = 167.7°");
}

TEST(AngularRelations, ParallelItemsGiveNoRows) {
  struct Case {
    Direction a, b;
    core::ItemType ta, tb;
    const char* line;
  };
  // Raw (phi, rho) pairs: two identical lines, horizontal north against horizontal south (180
  // apart), two identical planars, and a line against a planar given from opposite ends of one
  // axis.
  const Case cases[] = {
      {{10, 110},
       {10, 110},
       kLinear,
       kLinear,
       "angle = 0.0°; 180°-angle = 180.0°"},
      {{0, 90},
       {180, 90},
       kLinear,
       kLinear,
       "angle = 180.0°; 180°-angle = 0.0°"},
      {{40, 30},
       {40, 30},
       kPlanar,
       kPlanar,
       "angle = 0.0°; 180°-angle = 180.0°"},
      // A line along the plane's normal, either end.
      {{40, 150},
       {220, 30},
       kLinear,
       kPlanar,
       "linear to plane (normal) = 0.0°; linear with plane = 90.0°"},
  };
  for (const Case& c : cases) {
    const AngularRelations r =
        ComputeAngularRelations(c.a, c.ta, c.b, c.tb, Notation::kClar);
    EXPECT_EQ(r.angle_line, c.line);
    // Parallel or antiparallel items have no single common plane, so no derived rows are offered,
    // only the angle line.
    EXPECT_TRUE(r.rows.empty()) << c.line;
  }
}

TEST(AngularRelations, DialogForTableRows) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  AddClar(p.table, "10", "20", kLinear);
  AddClar(p.table, "120", "35", kPlanar);
  AddClar(p.table, "200", "5", kLinear);
  p.table.SetSelected(1, true);
  p.table.SetSelected(3, true);
  int row1 = 0;
  int row2 = 0;
  // Exactly two selected rows give true, with the rows reported in table order; a third selection
  // below makes it fail.
  ASSERT_TRUE(SelectedRelationRows(p, &row1, &row2));
  EXPECT_EQ(row1, 1);
  EXPECT_EQ(row2, 3);
  p.table.SetSelected(2, true);
  EXPECT_FALSE(SelectedRelationRows(p, &row1, &row2));

  const AngularRelationsDialog d = AngularRelationsForRows(p, 1, 2);
  ASSERT_TRUE(d.status.ok());
  // Captions follow the project notation and the item type (Plunge for the linear, Dip for the
  // planar). Angles are right-aligned to two decimals.
  EXPECT_EQ(d.box1.caption, " Azimut/Plunge    Type ");
  EXPECT_EQ(d.box1.text, " 10.00    20.00    Linear");
  EXPECT_EQ(d.box2.caption, " Azimut/Dip       Type ");
  EXPECT_EQ(d.box2.text, "120.00    35.00    Planar");
  EXPECT_EQ(d.relations.relation_case, RelationCase::kLinearPlanar);

  p.notation = Notation::kPoleDistance;
  EXPECT_EQ(AngularRelationsForRows(p, 1, 2).box1.caption,
            " Phi / Rho        Type ");

  // An out-of-range second angle in row 2 makes the whole dialog fail with this status instead of
  // computing relations.
  p.table.SetCell(2, Table::kSecondAngleColumn, "91");
  EXPECT_EQ(AngularRelationsForRows(p, 1, 2).status.message(), "Data corrupt!");
}

TEST(AngularRelations, AddingTickedRowsInStrikeDipNotation) {
  ScratchProject scratch;
  document::Project& p = scratch.project;
  // Strike/dip input with quadrants N and E. Both are horizontal lines, north and east, so the
  // relations match the Clar case above.
  AddItem(p.table, Notation::kStrikeDip, "0", "0", kLinear, "N");
  AddItem(p.table, Notation::kStrikeDip, "90", "0", kLinear, "E");
  p.notation = Notation::kStrikeDip;
  const AngularRelationsDialog d = AngularRelationsForRows(p, 1, 2);
  ASSERT_TRUE(d.status.ok());
  // The rows are copied so they can be ticked. Index 1 is the first dividing plane and index 3 the
  // first dividing direction.
  std::vector<RelationRow> rows = d.relations.rows;
  ASSERT_EQ(rows.size(), 5u);
  rows[1].add = true;  // planar 045/90
  rows[3].add = true;  // linear 045/00

  const document::CommandResult result = AddRelationRows(p, rows);
  EXPECT_TRUE(result.ok());
  // Only the two ticked rows are appended, as table rows 3 and 4.
  ASSERT_EQ(p.table.row_count(), 4);
  // Added in Clar's notation; the planar carries its great circle.
  const document::ItemRecord planar =
      document::ItemRecord::FromText(p.table.Cell(3, 0));
  EXPECT_EQ(planar.Value("N"), "C");
  const render::Mark planar_mark =
      render::MarkFromText(planar.Value("M"), render::DefaultMark());
  EXPECT_TRUE(planar_mark.circles);
  EXPECT_TRUE(planar_mark.circle_set[90]);
  EXPECT_EQ(p.table.Cell(3, Table::kFirstAngleColumn), " 45.00");
  EXPECT_EQ(p.table.Cell(3, Table::kSecondAngleColumn), " 90.00");
  EXPECT_EQ(p.table.Cell(3, Table::kTypeColumn), "Planar");
  // The added planar's comment gains the "//great circle//" prefix, and its mark has circles on;
  // the added linear gets neither.
  EXPECT_EQ(p.table.Cell(3, Table::kCommentColumn),
            "//great circle// Dividing plane");
  const document::ItemRecord linear =
      document::ItemRecord::FromText(p.table.Cell(4, 0));
  EXPECT_EQ(linear.Value("N"), "C");
  EXPECT_FALSE(
      render::MarkFromText(linear.Value("M"), render::DefaultMark()).circles);
  EXPECT_EQ(p.table.Cell(4, Table::kTypeColumn), "Linear");
  EXPECT_EQ(p.table.Cell(4, Table::kCommentColumn), "Dividing direction");

  // Adding leaves the project notation as it was and records one undo step under kCalculateLabel.
  // It also clears the undo suspension and marks the project modified.
  EXPECT_EQ(p.notation, Notation::kStrikeDip);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{kCalculateLabel});
  EXPECT_FALSE(p.undo_suspended);
  EXPECT_TRUE(p.modified);

  // Nothing ticked: only the undo step.
  for (RelationRow& row : rows) row.add = false;
  AddRelationRows(p, rows);
  EXPECT_EQ(p.table.row_count(), 4);
  EXPECT_EQ(scratch.UndoLabels(),
            (std::vector<std::string>{kCalculateLabel, kCalculateLabel}));
}

}  // namespace
}  // namespace vornet::analysis
