#include "document/cell_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

using testing::AppendRowText;
using testing::ClarLinear;
using testing::ScratchProject;

TEST(CellEditing, ValueChooserEntries) {
  using Entries = std::vector<std::string>;
  struct Case {
    const char* current;
    const char* list;
    Entries entries;
    int selected;
  } cases[] = {
      // A listed value is not repeated and is preselected.
      {"small", "big;small", {"big", "small", ""}, 1},
      // An unlisted value comes first.
      {"huge", "big;small", {"huge", "big", "small", ""}, 0},
      // Single-space entries (a column without default) are left out; a
      // cell holding one shows the empty entry.
      {" ", " ;a;b", {"a", "b", ""}, 2},
      {"", " ;a;b", {"", "a", "b", ""}, 0},
      {"a", "", {"a", ""}, 0},
      {"", "", {"", ""}, 0},
      // Only entries that are exactly one space go.
      {"x", "  ;a b", {"x", "  ", "a b", ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "'" << c.current << "' in '" << c.list << "'");
    const ValueChooser chooser = MakeValueChooser(c.current, c.list);
    EXPECT_EQ(chooser.entries, c.entries);
    EXPECT_EQ(chooser.selected, c.selected);
  }
}

TEST(CellEditing, PropertyEditingTakesOneSnapshotUntilItEnds) {
  ScratchProject scratch;
  Project& project = scratch.project;
  project.table.AddExtraColumn({"Size:", "big;small", false, 100});
  project.table.AddExtraColumn({"Note:", "", true, 100});
  AppendRowText(project.table, ClarLinear("1.00", "2.00"));
  AppendRowText(project.table, ClarLinear("3.00", "4.00"));
  project.table.SetCell(1, 7, "small");

  CellSelection selection = SelectCell(project, 1, 7);
  EXPECT_TRUE(selection.accepted);
  EXPECT_TRUE(project.cell_edit.property_editing);
  ASSERT_TRUE(selection.chooser.has_value());
  EXPECT_EQ(selection.chooser->entries,
            (std::vector<std::string>{"big", "small", ""}));
  EXPECT_EQ(selection.chooser->selected, 1);

  // While the chooser is open no other cell can be selected.
  EXPECT_FALSE(SelectCell(project, 2, 7).accepted);
  EXPECT_FALSE(project.modified);
  project.density_stale = false;
  EXPECT_TRUE(ChooseCellValue(project, "big").changed);
  EXPECT_EQ(project.table.Cell(1, 7), "big");
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(project.density_stale);
  CloseValueChooser(project);

  // An editable column: no chooser, the text is typed in place.
  selection = SelectCell(project, 2, 8);
  EXPECT_FALSE(selection.chooser.has_value());
  BeginCellTyping(project);
  EXPECT_TRUE(project.cell_edit.typing);
  EXPECT_TRUE(FinishCellTyping(project, "typed").changed);
  EXPECT_EQ(project.table.Cell(2, 8), "typed");
  EXPECT_FALSE(project.cell_edit.typing);

  // Columns 1 to 6 end the editing; the next extra cell starts it again.
  SelectCell(project, 2, 3);
  EXPECT_FALSE(project.cell_edit.property_editing);
  SelectCell(project, 2, 8);
  EXPECT_EQ(scratch.UndoLabels(),
            (std::vector<std::string>{"Edit/Modify property columns",
                                      "Edit/Modify property columns"}));
}

TEST(CellEditing, EnterOrF2OpensTheChooser) {
  Project project;
  project.table.AddExtraColumn({"Size:", "big;small", false, 100});
  project.table.AddExtraColumn({"Note:", "a;b", true, 100});
  AppendRowText(project.table, ClarLinear("1.00", "2.00"));

  EXPECT_FALSE(OpenValueChooserByKey(project, false).has_value());
  SelectCell(project, 1, 8);  // editable: no chooser
  EXPECT_FALSE(OpenValueChooserByKey(project, false).has_value());
  const std::optional<ValueChooser> with_ctrl =
      OpenValueChooserByKey(project, true);
  ASSERT_TRUE(with_ctrl.has_value());
  EXPECT_EQ(with_ctrl->entries, (std::vector<std::string>{"", "a", "b", ""}));
  EXPECT_TRUE(project.cell_edit.chooser_open);
  CloseValueChooser(project);

  SelectCell(project, 1, 7);
  CloseValueChooser(project);
  EXPECT_TRUE(OpenValueChooserByKey(project, false).has_value());
}

}  // namespace
}  // namespace vornet::document
