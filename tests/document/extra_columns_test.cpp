/*
 * Tests the commands that add, delete and modify the extra columns a Table carries after its six
 * fixed ones, along with the helpers that derive headers, value lists, widths and dialog fields.
 * The fixture provides a two-row project with its own undo directory, and the undo history is read
 * back through undo_table. A value list is one semicolon-separated string whose first entry is the
 * default content and whose remaining entries are the options. Delete takes its snapshot before
 * asking for confirmation, while refused headers and out-of-range column numbers take none. The
 * modified and density_stale flags are set only when the table changed.
 */
#include "document/extra_columns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "document/undo.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

namespace fs = std::filesystem;

// A project with two rows whose undo snapshots go to a private directory,
// and whose flags start cleared so that every command's effect shows.
class ExtraColumnsTest : public ::testing::Test {
 protected:
  // Each fixture gets a fresh temporary undo directory named with a random number, so the snapshot
  // files of different tests do not mix; both flags start false so the tests can see a command set
  // them.
  void SetUp() override {
    project_.undo_directory =
        fs::temp_directory_path() /
        ("vornet_extra_columns_" + std::to_string(std::random_device{}()));
    project_.modified = false;
    project_.density_stale = false;
    // AppendRow returns the new row's number, and that row receives a comment text that later
    // checks use to identify it.
    project_.table.SetCell(project_.table.AppendRow(), Table::kCommentColumn,
                           "first");
    project_.table.SetCell(project_.table.AppendRow(), Table::kCommentColumn,
                           "second");
  }
  // Removes the snapshot files written by the commands under test.
  void TearDown() override { fs::remove_all(project_.undo_directory); }

  // Builds ColumnFields in declaration order: header, default content, options, whether only the
  // options may be chosen, and width.
  CommandResult Add(const std::string& header,
                    const std::string& default_content = "",
                    const std::vector<std::string>& options = {},
                    bool restrict_to_options = false, int width = 100) {
    return AddColumn(project_, {header, default_content, options,
                                restrict_to_options, width});
  }

  // Returns an empty string when no snapshot has been taken yet.
  std::string LastUndoLabel() const {
    return project_.undo_table.empty() ? std::string()
                                       : project_.undo_table.back().label;
  }

  Project project_;
};

TEST_F(ExtraColumnsTest, AddNamesColumnsAndRefusesIdenticalHeaders) {
  struct Case {
    const char* field;
    const char* header;
  } cases[] = {
      {"", "Column-1:"},               // C = 6: number C - 5
      {"   ", "Column-2:"},            // blank is empty once trimmed; C = 7
      {"Size", "Size:"},               // the colon is appended
      {"  Locality:\t", "Locality:"},  // trimmed; already ends with ':'
  };
  // Each accepted header belongs to the last column, so Header(column_count()) reads it back.
  for (const Case& c : cases) {
    const CommandResult result = Add(c.field);
    ASSERT_TRUE(result.ok()) << c.field;
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(project_.table.Header(project_.table.column_count()), c.header)
        << c.field;
  }
  EXPECT_EQ(ExtraColumnHeaders(project_.table),
            (std::vector<std::string>{
                "Column-1:", "Column-2:", "Size:", "Locality:"}));

  // "Size" and "Size:" both name the existing column.
  const Table before = project_.table;
  // A refusal must add no snapshot, so the count is recorded before the loop.
  const std::size_t snapshots = project_.undo_table.size();
  project_.modified = false;
  // Trimming and the appended colon make all three spellings equal to the existing "Size:".
  for (const char* field : {"Size", "Size:", " Size "}) {
    const CommandResult refused = Add(field);
    ASSERT_EQ(refused.messages.size(), 1u) << field;
    EXPECT_EQ(refused.messages[0].kind, MessageKind::kInformation);
    EXPECT_EQ(refused.status(),
              core::Status(core::StatusCode::kRefused,
                           "Identical header names\rare not allowed!"))
        << field;
    EXPECT_FALSE(refused.changed);
  }
  EXPECT_EQ(project_.table.column_count(), before.column_count());
  EXPECT_EQ(project_.undo_table.size(), snapshots);
  EXPECT_FALSE(project_.modified);
}

TEST_F(ExtraColumnsTest, GeneratedHeaderCanCollideAfterADelete) {
  // Column-1: and Column-2:, then Column-1: deleted: C is 7 again, so the
  // next generated header is Column-2: once more and is refused.
  Add("");
  Add("");
  // The confirm callback answers yes, so column 7 is removed.
  ASSERT_TRUE(
      DeleteColumn(project_, 7, [](std::string_view) { return true; }).changed);
  EXPECT_EQ(Add("").status().code(), core::StatusCode::kRefused);
}

TEST_F(ExtraColumnsTest, AddBuildsTheColumnAndTakesOneSnapshot) {
  // restrict_to_options true is stored as editable false on the built column, and the width 250
  // lies inside the allowed range, so it is kept.
  const CommandResult result =
      Add("Size", "", {"a", "b"}, /*restrict_to_options=*/true, 250);
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.snapshot.ok()) << result.snapshot.message();
  EXPECT_TRUE(result.changed);
  ASSERT_EQ(project_.table.column_count(), 7);
  const ExtraColumn column = project_.table.extra_column(7);
  EXPECT_EQ(column.header, "Size:");
  EXPECT_EQ(column.value_list, " ;a;b");  // no default: a single space
  EXPECT_FALSE(column.editable);
  EXPECT_EQ(project_.table.column_width(7), 250);
  // The existing rows get empty extra cells because the column has no default content.
  EXPECT_EQ(project_.table.Cell(1, 7), "");
  EXPECT_EQ(project_.table.Cell(2, 7), "");
  EXPECT_TRUE(project_.modified);
  EXPECT_TRUE(project_.density_stale);
  ASSERT_EQ(project_.undo_table.size(), 1u);
  EXPECT_EQ(LastUndoLabel(), "Add column");

  // The snapshot holds the table from before the column.
  ASSERT_TRUE(UndoLast(project_).ok());
  // Undo brings back the six fixed columns, with the row contents unchanged.
  EXPECT_EQ(project_.table.column_count(), 6);
  EXPECT_EQ(project_.table.Cell(2, Table::kCommentColumn), "second");
}

TEST(ExtraColumns, ValueListRules) {
  // Longer than the 80-character limit of a value list.
  const std::string eighty_five(85, 'x');
  struct Case {
    std::string default_content;
    std::vector<std::string> options;
    std::string list;
  } cases[] = {
      {"", {}, " "},
      {"", {"a", "b"}, " ;a;b"},
      {"big", {}, "big"},
      {"big", {"small"}, "big;small"},
      {"it's \"big\"", {"'x'", "\"\""}, "its big;x;"},  // quotes removed
      {eighty_five, {"y"}, std::string(80, 'x')},       // cut to 80
      // The cut counts characters, not bytes: 79 x and one degree sign.
      {std::string(79, 'x') + "\xC2\xB0" + "zz",
       {},
       std::string(79, 'x') + "\xC2\xB0"},
  };
  // The list is the default followed by each option after a semicolon, with quotes removed and the
  // whole cut to 80 characters; for example "big" with {"small"} gives "big;small".
  for (const Case& c : cases) {
    EXPECT_EQ(BuildValueList(c.default_content, c.options), c.list)
        << c.default_content;
  }
}

TEST(ExtraColumns, SplitValueList) {
  // Splitting keeps empty pieces: an empty list gives one empty entry, and a trailing semicolon
  // gives an empty last entry.
  EXPECT_EQ(SplitValueList(" ;a;b"), (std::vector<std::string>{" ", "a", "b"}));
  EXPECT_EQ(SplitValueList(""), (std::vector<std::string>{""}));
  EXPECT_EQ(SplitValueList("a;"), (std::vector<std::string>{"a", ""}));
}

TEST(ExtraColumns, HeaderRulesCutToFiftyCharacters) {
  // The colon is appended before the cut to 50, so a 60-character header loses it while a
  // 49-character one keeps it and reaches exactly 50.
  EXPECT_EQ(NewColumnHeader(std::string(60, 'h'), 6), std::string(50, 'h'));
  EXPECT_EQ(NewColumnHeader(std::string(49, 'h'), 6),
            std::string(49, 'h') + ":");
  // ModifiedColumnHeader trims and adds no colon; an empty header becomes "Property-" followed by
  // the column number minus 6, so column 7 gives Property-1.
  EXPECT_EQ(ModifiedColumnHeader("", 7), "Property-1");
  EXPECT_EQ(ModifiedColumnHeader("  Size  ", 9), "Size");
}

TEST(ExtraColumns, WidthIsKeptBetween100And500) {
  // Widths below 100 rise to 100 and widths above 500 fall to 500; the bounds themselves are kept.
  EXPECT_EQ(ClampExtraColumnWidth(50), 100);
  EXPECT_EQ(ClampExtraColumnWidth(100), 100);
  EXPECT_EQ(ClampExtraColumnWidth(370), 370);
  EXPECT_EQ(ClampExtraColumnWidth(500), 500);
  EXPECT_EQ(ClampExtraColumnWidth(510), 500);
}

TEST_F(ExtraColumnsTest, DeleteMovesLaterColumnsLeft) {
  // Size becomes column 7 and Place column 8.
  Add("Size", "m", {"s", "l"}, /*restrict_to_options=*/true, 150);
  Add("Place", "", {}, /*restrict_to_options=*/false, 320);
  project_.table.SetCell(1, 7, "s");
  project_.table.SetCell(1, 8, "Oslo");
  project_.table.SetCell(2, 8, "Bergen");
  project_.modified = false;
  project_.density_stale = false;

  // Records the question so the test can check that it names the column's header.
  std::string asked;
  const CommandResult result =
      DeleteColumn(project_, 7, [&asked](std::string_view question) {
        asked = question;
        return true;
      });
  EXPECT_EQ(asked, "Delete column \"Size:\"?");
  EXPECT_TRUE(result.changed);
  EXPECT_EQ(project_.table.column_count(), 7);
  // Place moved from column 8 to column 7 with its whole definition, width and cells.
  const ExtraColumn moved = project_.table.extra_column(7);
  EXPECT_EQ(moved.header, "Place:");
  EXPECT_EQ(moved.value_list, " ");
  EXPECT_TRUE(moved.editable);
  EXPECT_EQ(project_.table.column_width(7), 320);
  EXPECT_EQ(project_.table.Cell(1, 7), "Oslo");
  EXPECT_EQ(project_.table.Cell(2, 7), "Bergen");
  EXPECT_EQ(LastUndoLabel(), "Delete column");
  EXPECT_TRUE(project_.modified);
  EXPECT_TRUE(project_.density_stale);
}

TEST_F(ExtraColumnsTest, DeleteAnsweredNoChangesNothingButTheHistory) {
  Add("Size");
  project_.modified = false;
  const Table before = project_.table;
  // A callback answering false and an empty callback both count as no.
  for (const ConfirmCallback& no :
       {ConfirmCallback([](std::string_view) { return false; }),
        ConfirmCallback()}) {
    const CommandResult result = DeleteColumn(project_, 7, no);
    EXPECT_TRUE(result.ok());
    EXPECT_FALSE(result.changed);
    EXPECT_EQ(project_.table.extra_column(7), before.extra_column(7));
    EXPECT_FALSE(project_.modified);
    // The snapshot is taken before the question is asked.
    EXPECT_EQ(LastUndoLabel(), "Delete column");
  }
}

TEST_F(ExtraColumnsTest, ColumnNumbersOutOfRangeAreRefused) {
  Add("Size");
  const std::size_t snapshots = project_.undo_table.size();
  // With one extra column only 7 is valid: 0 and 6 fall before the extra columns, and 8 lies past
  // the end.
  for (int column : {0, 6, 8}) {
    EXPECT_EQ(
        DeleteColumn(project_, column, [](std::string_view) { return true; })
            .status()
            .code(),
        core::StatusCode::kInvalidArgument);
    EXPECT_EQ(ModifyColumn(project_, column, {}).status().code(),
              core::StatusCode::kInvalidArgument);
  }
  EXPECT_EQ(project_.undo_table.size(), snapshots);
  EXPECT_EQ(project_.table.column_count(), 7);
}

TEST_F(ExtraColumnsTest, ModifyRewritesTheDefinitionAndKeepsCells) {
  Add("Size");
  Add("Place");
  project_.table.SetCell(1, 8, "Oslo");
  project_.modified = false;
  project_.density_stale = false;

  // An empty header gives "Property-" + (k - 6), without a colon; a
  // header equal to another column's is not refused here.
  ColumnFields fields{"", "", {"x", "y"}, true, 130};
  // Column 8 gets Property-2, and cell (1, 8) keeps "Oslo" even though that value is not among the
  // new options.
  CommandResult result = ModifyColumn(project_, 8, fields);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(project_.table.Header(8), "Property-2");
  EXPECT_EQ(project_.table.extra_column(8).value_list, " ;x;y");
  EXPECT_FALSE(project_.table.extra_column(8).editable);
  EXPECT_EQ(project_.table.column_width(8), 130);
  EXPECT_EQ(project_.table.Cell(1, 8), "Oslo");
  EXPECT_EQ(LastUndoLabel(), "Modify column");
  EXPECT_TRUE(project_.modified);
  EXPECT_TRUE(project_.density_stale);

  // The header is trimmed but gets no colon added, and the width 900 is clamped to 500; "Size:"
  // already names column 7, yet it is accepted here.
  fields.header = " Size: ";
  fields.width = 900;
  result = ModifyColumn(project_, 8, fields);
  EXPECT_EQ(project_.table.Header(8), "Size:");
  EXPECT_EQ(project_.table.column_width(8), 500);
}

TEST(ExtraColumns, ModifyPageShowsTheColumn) {
  Table table;
  table.AddExtraColumn({"Size:", " ;a;b", false, 140});
  table.AddExtraColumn({"Place:", "Oslo;Bergen", true, 100});
  table.AddExtraColumn({"Size:", "second", true, 100});

  EXPECT_EQ(FindExtraColumn(table, "Size:"), 7);  // the first with it
  EXPECT_EQ(FindExtraColumn(table, "Place:"), 8);
  // Matching is exact, so a header without its colon finds nothing and gives 0.
  EXPECT_EQ(FindExtraColumn(table, "Size"), 0);

  // The page splits the value list: the leading single-space entry becomes an empty default, the
  // other entries become options, and editable false shows as restrict_to_options true.
  EXPECT_EQ(ModifyPageFields(table, 7),
            (ColumnFields{"Size:", "", {"a", "b"}, true, 140}));
  EXPECT_EQ(ModifyPageFields(table, 8),
            (ColumnFields{"Place:", "Oslo", {"Bergen"}, false, 100}));
  // A column past the end gives default-constructed fields.
  EXPECT_EQ(ModifyPageFields(table, 10), ColumnFields());

  // Page -> Modify -> page gives the same fields back.
  Project project;
  project.max_undo = 0;  // no snapshot files
  project.table = table;
  const ColumnFields fields = ModifyPageFields(project.table, 7);
  // changed is true even though the fields equal what the page already showed.
  ASSERT_TRUE(ModifyColumn(project, 7, fields).changed);
  EXPECT_EQ(ModifyPageFields(project.table, 7), fields);
}

TEST(ExtraColumns, ContentOptionsAndPreparation) {
  std::string field = "large";
  std::vector<std::string> options;
  // AppendContentOption moves the field's text into the options and clears the field; with an
  // empty field it returns false and adds nothing.
  EXPECT_TRUE(AppendContentOption(field, options));
  EXPECT_EQ(field, "");
  EXPECT_FALSE(AppendContentOption(field, options));
  EXPECT_EQ(options, std::vector<std::string>{"large"});

  Project project;
  project.view = View::kStereo;
  project.table.SetSelected(project.table.AppendRow(), true);
  // Starts with property editing and the value chooser both on, so preparation has something to
  // close.
  project.cell_edit = {true, true, false, 1, 7};
  // Preparing the dialog switches to the text view, clears the selection and ends any cell
  // editing.
  PrepareExtraColumnsDialog(project);
  EXPECT_EQ(project.view, View::kText);
  EXPECT_EQ(project.table.SelectedCount(), 0);
  EXPECT_FALSE(project.cell_edit.property_editing);
  EXPECT_FALSE(project.cell_edit.chooser_open);
}

}  // namespace
}  // namespace vornet::document
