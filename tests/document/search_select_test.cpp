#include "document/search_select.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

constexpr double kTolDeg = 1e-9;

std::string MarkText(core::ItemType type) {
  render::Mark mark = render::DefaultMark();
  mark.item_type = static_cast<std::uint8_t>(type);
  return render::MarkToText(mark);
}

// One row as Add writes it: record, the two angle texts, type and comment.
struct Row {
  const char* notation;  // "C" or "P"
  const char* first;
  const char* second;
  const char* type;  // "Linear" or "Planar"
  const char* comment = "";
};

Table MakeTable(const std::vector<Row>& rows) {
  Table table;
  for (const Row& r : rows) {
    const int row = table.AppendRow();
    const core::ItemType type = std::string(r.type) == "Planar"
                                    ? core::ItemType::kPlanar
                                    : core::ItemType::kLinear;
    table.SetCell(row, Table::kRecordColumn,
                  std::string("N=") + r.notation + ",M=" + MarkText(type));
    table.SetCell(row, Table::kFirstAngleColumn, r.first);
    table.SetCell(row, Table::kSecondAngleColumn, r.second);
    table.SetCell(row, Table::kTypeColumn, r.type);
    table.SetCell(row, Table::kCommentColumn, r.comment);
  }
  return table;
}

// Runs the search on `table` in a project with the given input notation.
SearchResult Search(Table& table, core::Notation notation,
                    const SearchOptions& options) {
  Project project;
  project.notation = notation;
  project.table = table;
  const SearchResult result = SearchSelect(project, options);
  table = project.table;
  return result;
}

std::vector<int> SelectedRows(const Table& table) {
  std::vector<int> rows;
  for (int row = 1; row <= table.row_count(); ++row) {
    if (table.IsSelected(row)) rows.push_back(row);
  }
  return rows;
}

SearchOptions CommentSearch(SearchAction action, CommentMatch match,
                            const std::string& text) {
  SearchOptions options;
  options.action = action;
  options.comment_match = match;
  options.text = text;
  return options;
}

// Column 6 texts: a plain comment, a longer one, one with the text inside,
// and one with a circle prefix.
Table CommentTable() {
  return MakeTable({
      {"C", " 10.00", " 20.00", "Linear", "abc"},
      {"C", " 10.00", " 20.00", "Planar", "abcd"},
      {"C", " 10.00", " 20.00", "Linear", "xabc"},
      {"C", " 10.00", " 20.00", "Planar", "//great circle// abc"},
      {"C", " 10.00", " 20.00", "Linear", "ABC"},
  });
}

TEST(SearchSelect, CommentCriteria) {
  struct Case {
    CommentMatch match;
    const char* text;
    std::vector<int> rows;
  } cases[] = {
      {CommentMatch::kEquals, "abc", {1}},
      {CommentMatch::kStartsWith, "abc", {1, 2}},
      {CommentMatch::kContains, "abc", {1, 2, 3, 4}},  // case-sensitive
      {CommentMatch::kContains, "//", {4}},            // the circle prefix
      {CommentMatch::kStartsWith, "//great", {4}},
      {CommentMatch::kEquals, "ab", {}},
  };
  for (const Case& c : cases) {
    Table table = CommentTable();
    const SearchResult result =
        Search(table, core::Notation::kClar,
               CommentSearch(SearchAction::kSelect, c.match, c.text));
    EXPECT_TRUE(result.status.ok());
    EXPECT_EQ(SelectedRows(table), c.rows) << c.text;
  }
}

TEST(SearchSelect, Actions) {
  Table table = CommentTable();
  table.SetSelected(5, true);

  // "select" replaces the selection.
  Search(table, core::Notation::kClar,
         CommentSearch(SearchAction::kSelect, CommentMatch::kEquals, "abcd"));
  EXPECT_EQ(SelectedRows(table), std::vector<int>{2});

  // "add to selection" keeps what was selected.
  Search(table, core::Notation::kClar,
         CommentSearch(SearchAction::kAddToSelection, CommentMatch::kContains,
                       "xa"));
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{2, 3}));

  // "deselect from selection" only clears matching rows.
  table.SetSelected(5, true);
  Search(table, core::Notation::kClar,
         CommentSearch(SearchAction::kDeselectFromSelection,
                       CommentMatch::kContains, "abc"));
  EXPECT_EQ(SelectedRows(table), std::vector<int>{5});

  // "search first" clears everything and selects the first match only.
  const SearchResult found =
      Search(table, core::Notation::kClar,
             CommentSearch(SearchAction::kSearchFirst,
                           CommentMatch::kStartsWith, "abc"));
  EXPECT_EQ(found.found_row, 1);
  EXPECT_EQ(SelectedRows(table), std::vector<int>{1});

  // ... and with no match leaves no row selected.
  const SearchResult none = Search(
      table, core::Notation::kClar,
      CommentSearch(SearchAction::kSearchFirst, CommentMatch::kEquals, "zz"));
  EXPECT_EQ(none.found_row, 0);
  EXPECT_TRUE(SelectedRows(table).empty());
}

TEST(SearchSelect, EmptyCommentTextDoesNothing) {
  Table table = CommentTable();
  table.SetSelected(2, true);
  for (SearchAction action :
       {SearchAction::kSearchFirst, SearchAction::kSelect}) {
    Search(table, core::Notation::kClar,
           CommentSearch(action, CommentMatch::kContains, ""));
    EXPECT_EQ(SelectedRows(table), std::vector<int>{2});
  }
}

TEST(SearchSelect, ItemsChoiceLeavesOtherRowsUntouched) {
  // Rows 1, 3, 5 are Linears, 2 and 4 Planars.
  Table table = CommentTable();
  table.SelectAll();
  SearchOptions options = CommentSearch(SearchAction::kDeselectFromSelection,
                                        CommentMatch::kContains, "abc");
  options.items = SearchItems::kPlanars;
  Search(table, core::Notation::kClar, options);
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 3, 5}));

  // "select" clears all rows first, then decides only for the chosen kind.
  table.SelectAll();
  options =
      CommentSearch(SearchAction::kSelect, CommentMatch::kContains, "abc");
  options.items = SearchItems::kLinears;
  Search(table, core::Notation::kClar, options);
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 3}));
}

TEST(SearchSelect, ItemKindIsTheMarksNotColumnFour) {
  Table table = MakeTable({{"C", " 10.00", " 20.00", "Linear", "x"}});
  table.SetCell(1, Table::kRecordColumn,
                "N=C,M=" + MarkText(core::ItemType::kPlanar));
  SearchOptions options =
      CommentSearch(SearchAction::kSelect, CommentMatch::kEquals, "x");
  options.items = SearchItems::kPlanars;
  Search(table, core::Notation::kClar, options);
  EXPECT_EQ(SelectedRows(table), std::vector<int>{1});
}

TEST(SearchSelect, TargetDirection) {
  struct Case {
    core::Notation notation;
    core::ItemType type;
    double a, d;
    double phi, rho;
  } cases[] = {
      // Trend 30, plunge 20: the downward line (30, 110).
      {core::Notation::kClar, core::ItemType::kLinear, 30, 20, 30, 110},
      // A negative plunge is an upward line.
      {core::Notation::kClar, core::ItemType::kLinear, 30, -30, 30, 60},
      // Dip direction 120, dip 30: the downward normal (300, 150).
      {core::Notation::kClar, core::ItemType::kPlanar, 120, 30, 300, 150},
      {core::Notation::kStrikeDip, core::ItemType::kPlanar, 270, 45, 90, 135},
      // Azimuth / pole distance: taken as it stands, the type ignored.
      {core::Notation::kPoleDistance, core::ItemType::kPlanar, 10, 120, 10,
       120},
  };
  for (const Case& c : cases) {
    SearchOptions options;
    options.first_value = c.a;
    options.second_value = c.d;
    options.type = c.type;
    const core::Direction target = SearchTarget(options, c.notation);
    EXPECT_NEAR(target.phi, c.phi, kTolDeg) << c.a << " " << c.d;
    EXPECT_NEAR(target.rho, c.rho, kTolDeg) << c.a << " " << c.d;
  }
}

TEST(SearchSelect, OrientationFieldsFollowTheNotation) {
  const SearchOrientationFields clar =
      SearchOrientationFieldsFor(core::Notation::kClar);
  EXPECT_EQ(clar.caption, "Clar\xC2\xB4s notation");
  EXPECT_EQ(clar.first_label, "Azimut:");
  EXPECT_EQ(clar.second_label, "Dip/Plunge:");
  EXPECT_EQ(clar.second_min, -90.0);
  EXPECT_EQ(clar.second_max, 90.0);
  EXPECT_TRUE(clar.type_enabled);
  EXPECT_EQ(SearchOrientationFieldsFor(core::Notation::kStrikeDip).caption,
            clar.caption);

  const SearchOrientationFields pole =
      SearchOrientationFieldsFor(core::Notation::kPoleDistance);
  EXPECT_EQ(pole.caption, "Azimut / Pole distance");
  EXPECT_EQ(pole.first_label, "Phi:");
  EXPECT_EQ(pole.second_label, "Rho:");
  EXPECT_EQ(pole.second_min, 0.0);
  EXPECT_EQ(pole.second_max, 180.0);
  EXPECT_FALSE(pole.type_enabled);
}

// Angles against the target line trend 30, plunge 20, worked by hand:
//   30/20 is the target itself (0); 30/30 lies 10 down the same vertical
//   plane; 210/40 is 180 - 20 - 40 = 120 away as vectors, 60 as axes;
//   120/0 is horizontal and square to the plane of the target (90);
//   210/70 is 180 - 90 = 90 away (the target's plane, 90 degrees on).
Table LineTable() {
  return MakeTable({
      {"C", " 30.00", " 20.00", "Linear"},
      {"C", " 30.00", " 30.00", "Linear"},
      {"C", "210.00", " 40.00", "Linear"},
      {"C", "120.00", "  0.00", "Linear"},
      {"C", "210.00", " 70.00", "Linear"},
  });
}

SearchOptions OrientationSearch(OrientationMode mode, double threshold) {
  SearchOptions options;
  options.action = SearchAction::kSelect;
  options.by = SearchBy::kOrientation;
  options.first_value = 30;
  options.second_value = 20;
  options.type = core::ItemType::kLinear;
  options.mode = mode;
  options.threshold = threshold;
  return options;
}

TEST(SearchSelect, OrientationCriteriaOnLines) {
  struct Case {
    OrientationMode mode;
    double threshold;
    std::vector<int> rows;
  } cases[] = {
      {OrientationMode::kParallel, 0, {1}},
      {OrientationMode::kParallel, 9.99, {1}},
      {OrientationMode::kParallel, 10, {1, 2}},     // the bound is included
      {OrientationMode::kParallel, 60, {1, 2, 3}},  // 3 is 60 as an axis
      {OrientationMode::kParallel, -1, {}},
      {OrientationMode::kPerpendicular, 0, {4, 5}},  // exactly 90 only
      {OrientationMode::kPerpendicular, 30, {3, 4, 5}},
      {OrientationMode::kPerpendicular, 29.99, {4, 5}},
      {OrientationMode::kPerpendicular, -5, {}},
  };
  for (const Case& c : cases) {
    Table table = LineTable();
    const SearchResult result = Search(table, core::Notation::kClar,
                                       OrientationSearch(c.mode, c.threshold));
    EXPECT_TRUE(result.status.ok());
    EXPECT_EQ(SelectedRows(table), c.rows)
        << (c.mode == OrientationMode::kParallel ? "parallel " : "perp ")
        << c.threshold;
  }
}

TEST(SearchSelect, PlaneMatchesItselfAsAnAxis) {
  // Target plane 120/30 (downward normal 300/150). Row 1 is the same
  // plane (upward normal 120/30, 180 away as vectors); row 2 is the
  // vertical plane with dip direction 30, whose normal is horizontal and
  // square to 120/30; row 3 dips 120/40, 10 steeper.
  const std::vector<Row> rows = {
      {"C", "120.00", " 30.00", "Planar"},
      {"C", " 30.00", " 90.00", "Planar"},
      {"C", "120.00", " 40.00", "Planar"},
  };
  SearchOptions options;
  options.action = SearchAction::kSelect;
  options.by = SearchBy::kOrientation;
  options.first_value = 120;
  options.second_value = 30;
  options.type = core::ItemType::kPlanar;

  options.threshold = 10;
  Table table = MakeTable(rows);
  Search(table, core::Notation::kClar, options);
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 3}));

  options.mode = OrientationMode::kPerpendicular;
  options.threshold = 0;
  table = MakeTable(rows);
  Search(table, core::Notation::kClar, options);
  EXPECT_EQ(SelectedRows(table), std::vector<int>{2});
}

TEST(SearchSelect, DirectedAnglesInPoleDistanceNotation) {
  // Vectors in azimuth / pole distance notation: (190, 120) is the
  // opposite of the target (10, 60) and 180 away; as an axis it would be 0.
  EXPECT_NEAR(SearchAngle({190, 120}, {10, 60}, core::Notation::kPoleDistance),
              180.0, kTolDeg);
  EXPECT_NEAR(SearchAngle({190, 120}, {10, 60}, core::Notation::kClar), 0.0,
              kTolDeg);
  // (10, 90) and (10, 60): 30 either way.
  EXPECT_NEAR(SearchAngle({10, 90}, {10, 60}, core::Notation::kPoleDistance),
              30.0, kTolDeg);

  Table table = MakeTable({
      {"P", " 10.00", " 60.00", "Linear"},
      {"P", "190.00", "120.00", "Linear"},
      {"P", " 10.00", " 90.00", "Linear"},
  });
  SearchOptions options;
  options.action = SearchAction::kSelect;
  options.by = SearchBy::kOrientation;
  options.first_value = 10;
  options.second_value = 60;
  options.threshold = 30;
  Search(table, core::Notation::kPoleDistance, options);
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 3}));
}

TEST(SearchSelect, CorruptRowsAreReportedAndTakeNoPart) {
  Table table = MakeTable({
      {"C", " 10.00", " 95.00", "Linear", "abc"},  // dip above 90
      {"C", " 10.00", " 20.00", "Linear", "abc"},
      {"C", "oops", " 20.00", "Linear", "abc"},
  });
  table.SelectAll();
  const SearchResult result = Search(
      table, core::Notation::kClar,
      CommentSearch(SearchAction::kSearchFirst, CommentMatch::kEquals, "abc"));
  EXPECT_EQ(result.status,
            core::Status(core::StatusCode::kCorrupt, "Data corrupt!"));
  EXPECT_EQ(result.found_row, 2);
  EXPECT_EQ(SelectedRows(table), std::vector<int>{2});

  // The same numbers in azimuth / pole distance decode.
  table.SetCell(1, Table::kRecordColumn,
                "N=P,M=" + MarkText(core::ItemType::kLinear));
  table.SetCell(3, Table::kFirstAngleColumn, " 10.00");
  const SearchResult clean = Search(
      table, core::Notation::kClar,
      CommentSearch(SearchAction::kSelect, CommentMatch::kEquals, "abc"));
  EXPECT_TRUE(clean.status.ok());
  EXPECT_EQ(SelectedRows(table), (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace vornet::document
