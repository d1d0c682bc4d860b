/*
 * Tests how Euler-angle rows become plotted items. OrientationDataEntries expands a direction or
 * plane over its Laue-group equivalents and rotates each by a row's angles and the origin angles.
 * It renders the results as two texts, a comment and an item type in the given notation.
 * AddOrientationData puts those items into a project as one undo step, asking a callback whether
 * to use the selected rows only. Items reduces each entry to an Item, so cases compare as plain
 * vectors.
 */
#include "crystal/euler_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/command_fixture.h"
#include "document/undo.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

using document::testing::ScratchProject;

struct Item {
  std::string first, second, comment;
  core::ItemType type = core::ItemType::kLinear;
  friend bool operator==(const Item&, const Item&) = default;
};

void PrintTo(const Item& i, std::ostream* os) {
  *os << "{" << i.first << ", " << i.second << ", \"" << i.comment << "\", "
      << (i.type == core::ItemType::kLinear ? "L" : "P") << "}";
}

// Phase sets a = b and leaves alpha and beta at the TStructure defaults, which PhaseInformation
// later prints as 90. A failed ComputeReciprocal is reported, but the phase is still returned.
TStructure Phase(std::string name, double a, double c, double gamma, int laue) {
  TStructure p;
  p.name = std::move(name);
  p.a = p.b = a;
  p.c = c;
  p.gamma = gamma;
  p.laue_group = laue;
  EXPECT_TRUE(ComputeReciprocal(p).ok());
  return p;
}

// kIron uses Laue group 11, from which the cubic test expects three <1 0 0> axes. kTriclinic uses
// group 1, so [0 0 1] has no other equivalent.
const TStructure kIron = Phase("Iron", 0.2866, 0.2866, 90, 11);
const TStructure kTriclinic = Phase("Tric", 0.5, 0.5, 90, 1);

document::EbsdOptions Origin(const char* e1, const char* e2, const char* e3,
                             bool auto_comment = false) {
  document::EbsdOptions o;
  o.euler1 = e1;
  o.euler2 = e2;
  o.euler3 = e3;
  o.ebsd_comment = auto_comment;
  return o;
}

// phase_index 0 selects the first phase in the list given to AddOrientationData.
OrientationRequest Request(TIndex indices,
                           OrientationType type = OrientationType::kDirection,
                           std::string memo = "") {
  OrientationRequest r;
  r.indices = indices;
  r.type = type;
  r.memo = std::move(memo);
  r.phase_index = 0;
  return r;
}

// The 1 passed after phase is the phase number, so only rows of phase 1 contribute items.
std::vector<Item> Items(const TStructure& phase,
                        const std::vector<OrientationRow>& rows,
                        const OrientationRequest& request,
                        const document::EbsdOptions& options,
                        core::Notation notation) {
  const OrientationEntries result = OrientationDataEntries(
      phase, 1, rows, request, options, notation, render::DefaultMark());
  EXPECT_TRUE(result.status.ok()) << result.status.message();
  std::vector<Item> items;
  for (const document::ItemEntry& e : result.entries) {
    items.push_back({e.first_text, e.second_text, e.comment, e.type});
  }
  return items;
}

constexpr auto kPole = core::Notation::kPoleDistance;
constexpr auto kClar = core::Notation::kClar;

// The worked cases of the Euler convention: [0 0 1] of a crystal whose
// Laue group makes it its own only equivalent.
TEST(EulerData, WorkedOrientations) {
  // Each row is number, phase and three angles; all-zero angles leave the crystal frame unrotated.
  const std::vector<OrientationRow> zero = {{1, 1, {0, 0, 0}}};
  // No origin transformation: (0, 0, 1) points down.
  EXPECT_EQ(
      Items(kTriclinic, zero, Request({0, 0, 1}), Origin("0", "0", "0"), kPole),
      (std::vector<Item>{{"0", "180", ""}, {"0", "0", ""}}));
  // Default origin (270, 180, 0): up.
  EXPECT_EQ(Items(kTriclinic, zero, Request({0, 0, 1}),
                  Origin("270.00", "180.00", "0.00"), kPole),
            (std::vector<Item>{{"0", "0", ""}, {"0", "180", ""}}));
  // ... and [1 0 0] points west, [0 1 0] south.
  EXPECT_EQ(Items(kTriclinic, zero, Request({1, 0, 0}),
                  Origin("270.00", "180.00", "0.00"), kPole)[0],
            (Item{"270", "90", ""}));
  EXPECT_EQ(Items(kTriclinic, zero, Request({0, 1, 0}),
                  Origin("270.00", "180.00", "0.00"), kPole)[0],
            (Item{"180", "90", ""}));
  // Phi = 90 turns [0 0 1] into (0, -1, 0): azimuth 270, horizontal.
  EXPECT_EQ(Items(kTriclinic, {{1, 1, {0, 90, 0}}}, Request({0, 0, 1}),
                  Origin("0", "0", "0"), kPole)[0],
            (Item{"270", "90", ""}));
  // In Clar notation no opposite is added; up or down, the vertical
  // Linear plunges 90.
  EXPECT_EQ(Items(kTriclinic, zero, Request({0, 0, 1}),
                  Origin("270", "180", "0"), kClar),
            (std::vector<Item>{{"0", "90", ""}}));
  EXPECT_EQ(
      Items(kTriclinic, zero, Request({0, 0, 1}), Origin("0", "0", "0"), kClar),
      (std::vector<Item>{{"0", "90", ""}}));
}

TEST(EulerData, CubicHundredGivesThreeAxesAndTheirOpposites) {
  const std::vector<OrientationRow> rows = {{1, 1, {0, 0, 0}},
                                            {2, 2, {10, 20, 30}},  // phase 2
                                            {3, 1, {0, 0, 0}}};
  const std::vector<Item> items = Items(kIron, rows, Request({1, 0, 0}),
                                        Origin("0", "0", "0", true), kPole);
  // Triples in sorted order (0 0 1), (0 1 0), (1 0 0); within each the rows
  // of phase 1 in list order; each direction followed by its opposite.
  ASSERT_EQ(items.size(), 3u * 2u * 2u);
  const std::string prefix = "<1 0 0> Iron";
  // With auto_comment on, the direction's comment is the prefix plus "; No. 1:". Its opposite puts
  // the row number first.
  EXPECT_EQ(items[0], (Item{"0", "180", prefix + "; No. 1:"}));
  EXPECT_EQ(items[1], (Item{"0", "0", "1: " + prefix}));
  EXPECT_EQ(items[2], (Item{"0", "180", prefix + "; No. 3:"}));
  EXPECT_EQ(items[3], (Item{"0", "0", "3: " + prefix}));
  EXPECT_EQ(items[4], (Item{"90", "90", prefix + "; No. 1:"}));  // b east
  EXPECT_EQ(items[5], (Item{"270", "90", "1: " + prefix}));
  // items[6] and items[7] belong to row 3 of (0 1 0), so items[8] starts the (1 0 0) triple.
  EXPECT_EQ(items[8], (Item{"0", "90", prefix + "; No. 1:"}));  // a north
  EXPECT_EQ(items[9], (Item{"180", "90", "1: " + prefix}));
}

TEST(EulerData, CommentPrefix) {
  OrientationRequest r = Request({1, -1, 0}, OrientationType::kPlane, "note");
  // With the option on, the memo and "{h k l} name" are joined by "; ". Planes use braces and
  // directions use angle brackets. With the option off, only the memo is left, even when it is
  // empty.
  EXPECT_EQ(OrientationCommentPrefix(r, "Quartz", true),
            "note; {1 -1 0} Quartz");
  EXPECT_EQ(OrientationCommentPrefix(r, "Quartz", false), "note");
  r.memo.clear();
  r.type = OrientationType::kDirection;
  EXPECT_EQ(OrientationCommentPrefix(r, "Quartz", true), "<1 -1 0> Quartz");
  EXPECT_EQ(OrientationCommentPrefix(r, "Quartz", false), "");
  // Without the option every item carries the memo alone.
  const std::vector<Item> items =
      Items(kTriclinic, {{7, 1, {0, 0, 0}}},
            Request({0, 0, 1}, OrientationType::kDirection, "memo"),
            Origin("0", "0", "0"), kPole);
  // The added opposite carries the same memo as its direction.
  EXPECT_EQ(items[0].comment, "memo");
  EXPECT_EQ(items[1].comment, "memo");
}

// 6/mmm planes {1 0 0}: the normals b* - a*, b* and a* (120, 60 and 0
// degrees in the crystal frame), not the directions a, b (330, 90).
TEST(EulerData, HexagonalPlanesUseThePlaneForm) {
  // gamma 120 gives hexagonal axes with Laue group 9.
  const TStructure mg = Phase("Magnesium", 0.32, 0.52, 120, 9);
  const std::vector<Item> items = Items(
      mg, {{1, 1, {0, 0, 0}}}, Request({1, 0, 0}, OrientationType::kPlane),
      Origin("0", "0", "0"), kPole);
  const core::ItemType p = core::ItemType::kPlanar;
  // Each normal is followed by its opposite 180 degrees away, and all items are Planar.
  EXPECT_EQ(items, (std::vector<Item>{{"120", "90", "", p},
                                      {"300", "90", "", p},
                                      {"60", "90", "", p},
                                      {"240", "90", "", p},
                                      {"0", "90", "", p},
                                      {"180", "90", "", p}}));
}

TEST(EulerData, RefusalsGiveNoItems) {
  const std::vector<OrientationRow> rows = {{1, 1, {0, 0, 0}}};
  TStructure broken = kIron;
  // An alpha of 0 gives no valid cell, and empty indices give no direction. Both are refused with
  // no entries.
  broken.alpha = 0;
  for (const auto& [phase, indices] :
       {std::pair{broken, TIndex{1, 0, 0}}, std::pair{kIron, TIndex{}}}) {
    const OrientationEntries r = OrientationDataEntries(
        phase, 1, rows, Request(indices), Origin("0", "0", "0"), kPole,
        render::DefaultMark());
    EXPECT_EQ(r.status.code(), core::StatusCode::kRefused);
    EXPECT_TRUE(r.entries.empty());
  }
  TStructure unknown = kIron;
  // Laue group 12 gives an ok status but no entries, unlike the refusals above.
  unknown.laue_group = 12;
  const OrientationEntries none = OrientationDataEntries(
      unknown, 1, rows, Request({1, 0, 0}), Origin("0", "0", "0"), kPole,
      render::DefaultMark());
  EXPECT_TRUE(none.status.ok());
  EXPECT_TRUE(none.entries.empty());
}

TEST(EulerData, AddTakesOneSnapshotAndAsksAboutTheSelection) {
  ScratchProject scratch;
  document::Project& project = scratch.project;
  project.notation = core::Notation::kStrikeDip;
  std::vector<OrientationRow> rows = {{1, 1, {0, 0, 0}}, {2, 1, {0, 90, 0}}};
  // Only row 2, whose Phi of 90 turns [0 0 1] to azimuth 270, is selected.
  rows[1].selected = true;
  const std::vector<TStructure> phases = {kTriclinic};
  std::string asked;
  // The callback receives the question text, and its answer picks the selected rows (true) or all
  // rows (false).
  const AddOrientationResult result =
      AddOrientationData(project, phases, rows, Request({0, 0, 1}),
                         Origin("0", "0", "0"), [&asked](std::string_view q) {
                           asked = q;
                           return true;  // Yes: selected rows only
                         });
  EXPECT_EQ(asked, "Add orientation data\rof selected rows only ?");
  // The project's strike/dip notation is switched to Clar, which adds no opposite, so the one
  // selected row gives one item.
  EXPECT_EQ(result.added, 1);
  // The notation change and the new table row share one undo step.
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add Euler data"});
  EXPECT_EQ(project.notation, core::Notation::kClar);
  ASSERT_EQ(project.table.row_count(), 1);
  // The table stores the azimuth with two decimals.
  EXPECT_EQ(project.table.Cell(1, document::Table::kFirstAngleColumn),
            "270.00");
  // Undo is no longer suspended once the add returns, and the project is marked modified.
  EXPECT_FALSE(project.undo_suspended);
  EXPECT_TRUE(project.modified);
  EXPECT_EQ(project.panel.first_text, "0");
  EXPECT_EQ(project.panel.second_text, "0");

  // "All" uses every row; the pole-distance notation adds opposites.
  project.NotationExecute(core::Notation::kPoleDistance);
  const AddOrientationResult all = AddOrientationData(
      project, phases, rows, Request({0, 0, 1}), Origin("0", "0", "0"),
      [](std::string_view) { return false; });
  // Two rows, each with its opposite in pole-distance notation, give 4 items. The table then holds
  // 5 rows with the earlier one.
  EXPECT_EQ(all.added, 4);
  EXPECT_EQ(scratch.UndoLabels(),
            (std::vector<std::string>{"Add Euler data", "Add Euler data"}));

  // Nothing at all without indices or without a phase.
  OrientationRequest no_phase = Request({0, 0, 1});
  no_phase.phase_index = -1;
  // Indices (0 0 0) and a phase_index of -1 each leave the project unchanged. The two checks below
  // confirm that no undo step or table row is added.
  for (const OrientationRequest& r : {Request({0, 0, 0}), no_phase}) {
    const AddOrientationResult nothing = AddOrientationData(
        project, phases, rows, r, Origin("0", "0", "0"), nullptr);
    EXPECT_FALSE(nothing.changed);
  }
  EXPECT_EQ(scratch.UndoLabels().size(), 2u);
  EXPECT_EQ(project.table.row_count(), 5);
}

TEST(EulerData, ListRowsAndInformation) {
  EulerData data;
  data.phases = {kIron};
  EulerListRow row;
  // Cell 0 holds the row number with a colon, cell 1 the phase, and cells 4 to 6 the three angles.
  row.cells[0] = "12:";
  row.cells[1] = "1";
  row.cells[4] = "12.50";
  row.cells[5] = "45.00";
  row.cells[6] = "x";  // no number: reads 0
  data.rows = {row};
  const std::vector<OrientationRow> rows = OrientationRows(data.rows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].number, 12);
  EXPECT_EQ(rows[0].phase, 1);
  // "12:" gives number 12, and the non-numeric "x" reads as 0.
  EXPECT_EQ(rows[0].angles, (EulerAngles{12.5, 45, 0}));

  EXPECT_EQ(PhaseListItem(kIron, 1), "Iron (1)");
  // The text starts with two CRs and puts one field per CR-separated line, with phases numbered
  // from 1.
  EXPECT_EQ(PhaseInformation(std::vector<TStructure>{kIron}),
            "\r\rPhase=1\rName=Iron\ra=0.2866\rb=0.2866\rc=0.2866\ralpha=90"
            "\rbeta=90\rgamma=90\rLauegroup=11");
}

}  // namespace
}  // namespace vornet::crystal
