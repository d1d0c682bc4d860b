/*
 * Tests how crystal index entries become pole-distance items for the document. Input assembles a
 * CrystalDataInput from a point-group index, cell angles and entries. MakeCrystalDataEntries
 * expands each entry, and optionally the group's symmetry elements, into ItemEntry records. Items
 * reduces these to text pairs with comment and type, checking the status and notation on the way.
 * Further tests cover entry text parsing, the editor's choice of kind, refusal of cells that give
 * no lattice, and what AddCrystalData does to a project's table, undo history, panel and view.
 */
#include "crystal/crystal_data.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "crystal/point_group.h"
#include "document/command_fixture.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

using document::testing::ScratchProject;

// The defaulted equality compares all four fields, and PrintTo lets gtest print a failing vector
// of items readably.
struct Item {
  std::string first, second, comment;
  core::ItemType type = core::ItemType::kLinear;
  friend bool operator==(const Item&, const Item&) = default;
};

void PrintTo(const Item& i, std::ostream* os) {
  *os << "{" << i.first << ", " << i.second << ", \"" << i.comment << "\"}";
}

// Every entry built by Entry carries this text, so items get the default mark unless a test sets
// another.
const std::string kDefaultMarkText = render::MarkToText(render::DefaultMark());

CrystalEntry Entry(EntryKind kind, TIndex indices) {
  return {kDefaultMarkText, kind, indices};
}

// The one alpha argument sets both alpha and beta; the cell lengths keep the CrystalDataInput
// defaults.
CrystalDataInput Input(int point_group, std::vector<CrystalEntry> entries,
                       double alpha = 90, double gamma = 90) {
  CrystalDataInput in;
  in.point_group = point_group;
  in.cell.alpha = in.cell.beta = alpha;
  in.cell.gamma = gamma;
  in.entries = std::move(entries);
  return in;
}

// A failed status is recorded with EXPECT rather than ASSERT, so the caller still gets the
// entries, which are empty for a refused cell.
std::vector<Item> Items(const CrystalDataInput& in) {
  const CrystalDataEntries r =
      MakeCrystalDataEntries(in, render::DefaultMark());
  EXPECT_TRUE(r.status.ok()) << r.status.message();
  std::vector<Item> items;
  for (const document::ItemEntry& e : r.entries) {
    EXPECT_EQ(e.notation, core::Notation::kPoleDistance);
    items.push_back({e.first_text, e.second_text, e.comment, e.type});
  }
  return items;
}

// The point-group index under which the tests expect six {1 0 0} face normals and eight <1 1 1>
// directions.
constexpr int kMThreeM = 44;
constexpr auto kP = core::ItemType::kPlanar;

// The second text is the pole distance, so 0 is the zenith and 180 the nadir; items appear in the
// order of their comments, not of their azimuths.
TEST(CrystalData, CubicFaceNormals) {
  // Sorted: (-1 0 0) north, (0 -1 0) west, (0 0 -1) down, (0 0 1) up,
  // (0 1 0) east, (1 0 0) south after the viewing turn.
  EXPECT_EQ(
      Items(Input(kMThreeM, {Entry(EntryKind::kEquivalentPlanes, {1, 0, 0})})),
      (std::vector<Item>{{"0", "90", "(-1 0 0)", kP},
                         {"270", "90", "(0 -1 0)", kP},
                         {"0", "180", "(0 0 -1)", kP},
                         {"0", "0", "(0 0 1)", kP},
                         {"90", "90", "(0 1 0)", kP},
                         {"180", "90", "(1 0 0)", kP}}));
}

// Kind kEquivalentDirections expands to every symmetry-equivalent index, eight sign combinations
// of <1 1 1> here.
TEST(CrystalData, EquivalentCountsAndSingleEntries) {
  EXPECT_EQ(Items(Input(kMThreeM,
                        {Entry(EntryKind::kEquivalentDirections, {1, 1, 1})}))
                .size(),
            8u);
  // In point group 1 kinds 0 and 1 give the same single item.
  const std::vector<Item> one =
      Items(Input(0, {Entry(EntryKind::kEquivalentDirections, {1, 1, 1})}));
  // Point group 0 adds no equivalents, so the one item must match the plain kDirection item
  // exactly.
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(Items(Input(0, {Entry(EntryKind::kDirection, {1, 1, 1})})), one);
  // The body diagonal of a cube lies 54.7356... from the vertical.
  EXPECT_EQ(one[0].second, "54.735610317");
}

// With gamma 120 the six <1 0 0> directions all lie horizontal (pole distance "90"), and the set
// ignores their order.
TEST(CrystalData, HexagonalHundredIsSixHorizontalDirections) {
  const std::vector<Item> items = Items(
      Input(39, {Entry(EntryKind::kEquivalentDirections, {1, 0, 0})}, 90, 120));
  ASSERT_EQ(items.size(), 6u);
  std::set<std::string> azimuths;
  for (const Item& i : items) {
    EXPECT_EQ(i.second, "90");
    azimuths.insert(i.first);
  }
  // a at 330 in the crystal frame, mirrored to 210 by the viewing turn;
  // the others 60 degrees apart.
  EXPECT_EQ(azimuths,
            (std::set<std::string>{"30", "90", "150", "210", "270", "330"}));
}

// With alpha, beta and gamma all 60, [1 1 1] comes out at pole distance "0", straight along the
// vertical.
TEST(CrystalData, RhombohedralOneOneOneIsVertical) {
  const std::vector<Item> items =
      Items(Input(20, {Entry(EntryKind::kDirection, {1, 1, 1})}, 60, 60));
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].second, "0");
}

// The comment is the phase name, one space, then the index in square brackets for a direction or
// round ones for a plane; clearing the name drops both the name and the space.
TEST(CrystalData, Comments) {
  CrystalDataInput in = Input(0, {Entry(EntryKind::kDirection, {2, -1, 0}),
                                  Entry(EntryKind::kPlane, {1, 0, -1})});
  in.name = "Quartz";
  std::vector<Item> items = Items(in);
  EXPECT_EQ(items[0].comment, "Quartz [2 -1 0]");
  EXPECT_EQ(items[1].comment, "Quartz (1 0 -1)");
  in.name.clear();
  items = Items(in);
  EXPECT_EQ(items[0].comment, "[2 -1 0]");
  EXPECT_EQ(items[1].comment, "(1 0 -1)");
}

// Mark texts are compared verbatim as stored strings; the element list is empty for groups 0 and
// 1.
TEST(CrystalData, SymmetryElementsAreAppendedWithTheirMarks) {
  const std::vector<CrystalEntry> mmm = SymmetryElementEntries(10);
  ASSERT_EQ(mmm.size(), 6u);
  EXPECT_EQ(EntryText(mmm[0]), "<1 0 0>");
  EXPECT_EQ(mmm[0].mark_text, "A000FF000000FF00000A00");
  EXPECT_EQ(EntryText(mmm[5]), "{0 0 1}");
  EXPECT_EQ(mmm[5].mark_text,
            "01000000000000000004010000FF00000000000FF00015A");
  EXPECT_TRUE(SymmetryElementEntries(0).empty());
  EXPECT_TRUE(SymmetryElementEntries(1).empty());
  const std::vector<CrystalEntry> cubic = SymmetryElementEntries(kMThreeM);
  std::vector<std::string> texts;
  for (const CrystalEntry& e : cubic) texts.push_back(EntryText(e));
  EXPECT_EQ(texts, (std::vector<std::string>{"<1 0 0>", "<1 1 1>", "<1 1 0>",
                                             "{1 1 0}", "{1 0 0}"}));
  EXPECT_EQ(cubic[1].mark_text, "C000FFFFFF00FF00000A00");  // -3
  // Every setting but 1 and -1 has at least one element; all are valid.
  for (int g = 2; g < kPointGroupCount; ++g) {
    for (const CrystalEntry& e : SymmetryElementEntries(g)) {
      EXPECT_TRUE(ValidateEntryIndices(e.indices).ok()) << g;
    }
    EXPECT_FALSE(SymmetryElementEntries(g).empty()) << g;
  }

  // On OK the elements follow the user's entries; a mirror plane's item is
  // a Planar with the red great circle.
  CrystalDataInput in = Input(10, {Entry(EntryKind::kDirection, {1, 1, 1})});
  // With this flag the group's elements are appended after the user's entries, each element kind
  // expanding to its equivalent pairs.
  in.symmetry_elements = true;
  const CrystalDataEntries r =
      MakeCrystalDataEntries(in, render::DefaultMark());
  // 1 + three 2-fold pairs + three mirror pairs.
  ASSERT_EQ(r.entries.size(), 1u + 6u + 6u);
  EXPECT_EQ(r.entries[0].comment, "[1 1 1]");
  // The last element is checked through the mark's decoded fields: symbol 0, circle slot 90 set
  // and colour 0x000000FF.
  const document::ItemEntry& mirror = r.entries.back();
  EXPECT_EQ(mirror.type, core::ItemType::kPlanar);
  EXPECT_EQ(mirror.mark.symbol, 0);
  EXPECT_TRUE(mirror.mark.circle_set[90]);
  EXPECT_EQ(mirror.mark.circle_colour, 0x000000FFu);
}

// Choosing a plane kind sets the panel to Planar and the current mark's item_type to 1; a new
// entry takes the mark text of the project's current mark, and all-zero indices are refused.
TEST(CrystalData, EditorEntriesTakeTheKindsTypeAndTheCurrentMark) {
  document::Project project;
  ChooseEntryKind(project, EntryKind::kEquivalentPlanes);
  EXPECT_EQ(project.panel.type, core::ItemType::kPlanar);
  EXPECT_EQ(project.current_mark.item_type, 1);
  EXPECT_EQ(IndexFieldLabels(EntryKind::kEquivalentPlanes)[0], "h");
  EXPECT_EQ(IndexFieldLabels(EntryKind::kDirection)[2], "W");
  project.current_mark.symbol = 7;
  CrystalEntry e;
  ASSERT_TRUE(
      NewCrystalEntry(project, EntryKind::kEquivalentPlanes, {1, 1, 0}, &e)
          .ok());
  EXPECT_EQ(e.mark_text, render::MarkToText(project.current_mark));
  EXPECT_EQ(EntryText(e), "{1 1 0}");
  EXPECT_EQ(NewCrystalEntry(project, EntryKind::kPlane, {0, 0, 0}, &e).code(),
            core::StatusCode::kRefused);
}

// Blanks inside and around the brackets are tolerated. Every refusal quotes the offending text in
// its message, and a null output pointer only validates the text.
TEST(CrystalData, ParseEntryText) {
  CrystalEntry e;
  ASSERT_TRUE(ParseEntryText(" < 1 -1  0 > ", &e).ok());
  EXPECT_EQ(e.kind, EntryKind::kEquivalentDirections);
  EXPECT_EQ(e.indices, (TIndex{1, -1, 0}));
  ASSERT_TRUE(ParseEntryText("{1 0 0}", &e).ok());
  EXPECT_EQ(e.kind, EntryKind::kEquivalentPlanes);
  ASSERT_TRUE(ParseEntryText("(1 0 -1)", &e).ok());
  EXPECT_EQ(e.kind, EntryKind::kPlane);
  for (const char* bad :
       {"", "<1 1>", "<1 1 1 1>", "<111>", "<1 1 1", "1 1 1", "<1 x 1>",
        "<0 0 0>", "<100 0 0>", "<99999999999999999999 0 0>", "[1.5 0 0]",
        "<1 1 1]"}) {
    const core::Status s = ParseEntryText(bad, &e);
    EXPECT_EQ(s.code(), core::StatusCode::kRefused) << bad;
    EXPECT_NE(s.message().find('"'), std::string::npos) << s.message();
  }
  EXPECT_TRUE(ParseEntryText("[-99 99 0]", nullptr).ok());
}

// Each pair of group and cell angles is refused, and no entries are returned.
TEST(CrystalData, CellsWithoutLatticeAreRefusedWithoutNaN) {
  for (const auto& [pg, alpha, gamma] :
       {std::tuple{0, 0.0, 90.0}, std::tuple{0, 150.0, 150.0},
        std::tuple{20, 120.0, 120.0}, std::tuple{45, 90.0, 90.0}}) {
    CrystalDataInput in =
        Input(pg, {Entry(EntryKind::kDirection, {1, 0, 0})}, alpha, gamma);
    const CrystalDataEntries r =
        MakeCrystalDataEntries(in, render::DefaultMark());
    EXPECT_EQ(r.status.code(), core::StatusCode::kRefused) << pg;
    EXPECT_TRUE(r.entries.empty());
  }
}

// The whole add is one undo step. Afterwards the panel and current mark are reset, the view
// switches from rose diagram to text, and undo is no longer suspended.
TEST(CrystalData, AddTakesOneSnapshotAndResetsThePanel) {
  ScratchProject scratch;
  document::Project& project = scratch.project;
  project.NotationExecute(core::Notation::kPoleDistance);
  project.view = document::View::kRoseDiagram;
  CrystalDataInput in =
      Input(kMThreeM, {Entry(EntryKind::kEquivalentPlanes, {1, 0, 0})});
  const AddCrystalResult r = AddCrystalData(project, in);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.added, 6);
  EXPECT_EQ(project.table.row_count(), 6);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add Crystal data"});
  EXPECT_EQ(project.panel.first_text, "0.00");
  EXPECT_EQ(project.panel.comment, "");
  EXPECT_EQ(project.current_mark, project.default_mark);
  EXPECT_EQ(project.view, document::View::kText);
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kUpper);
  EXPECT_FALSE(project.undo_suspended);

  // A refused cell shows its message and leaves table and undo alone.
  in.cell.a = 0;
  // Zero a gives exactly one message, and the table and undo history keep their earlier state.
  const AddCrystalResult refused = AddCrystalData(project, in);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(project.table.row_count(), 6);
  EXPECT_EQ(scratch.UndoLabels().size(), 1u);
  // An empty list adds nothing.
  EXPECT_EQ(AddCrystalData(project, Input(0, {})).added, 0);
}

}  // namespace
}  // namespace vornet::crystal
