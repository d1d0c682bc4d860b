/*
 * Tests for the commands that add, modify and load table rows through a Project's entry panel.
 * Each test fills the panel fields, either directly with SetPanel or through an ItemEntry, then
 * runs AddEntry, ModifyEntry, LoadRowIntoPanel or SelectionChanged. It then checks the table rows,
 * the modified and density_stale flags, the panel state and the undo labels. Snapshots come from
 * the ScratchProject fixture, whose UndoLabels lists the labels taken so far. A refused add leaves
 * the table and flags alone, yet its snapshot can still be recorded.
 */
#include "document/entry_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "document/undo.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

using testing::AllRows;
using testing::AppendRowText;
using testing::ClarLinear;
using testing::ClarPlanar;
using testing::kLinearMark;
using testing::kPlanarMark;
using testing::RowText;
using testing::ScratchProject;

// Overwrites all five panel fields, so a field left at its default becomes empty rather than
// keeping a value from an earlier call; quadrant matters only for strike/dip planar entries.
void SetPanel(Project& project, std::string first, std::string second,
              core::ItemType type, std::string quadrant = "",
              std::string comment = "") {
  project.panel.first_text = std::move(first);
  project.panel.second_text = std::move(second);
  project.panel.type = type;
  project.panel.quadrant = std::move(quadrant);
  project.panel.comment = std::move(comment);
}

TEST(EntryCommands, AddStrikeDipWithoutQuadrantAddsNothing) {
  ScratchProject scratch;
  Project& project = scratch.project;
  // Strike/dip is the notation whose planar entries need a dip quadrant, and SetPanel below leaves
  // the quadrant empty.
  project.NotationExecute(core::Notation::kStrikeDip);
  // Cleared here so the later check proves that the refused entry did not mark the density data
  // stale.
  project.density_stale = false;
  SetPanel(project, "30", "20", core::ItemType::kPlanar);

  const EntryResult result = AddEntry(project);

  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].kind, MessageKind::kInformation);
  EXPECT_EQ(result.messages[0].status.message(),
            "No dip direction specified!\r(Specify dip direction)");
  // Row 0 stands for no row, since table rows are numbered from 1.
  EXPECT_EQ(result.row, 0);
  EXPECT_FALSE(result.changed);
  EXPECT_EQ(project.table.row_count(), 0);
  EXPECT_FALSE(project.modified);
  EXPECT_FALSE(project.density_stale);
  // The snapshot is taken before the entry is checked, and it stays.
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add/Modify"});
}

TEST(EntryCommands, AddAppendsRowWithDefaultsOfExtraColumns) {
  ScratchProject scratch;
  Project& project = scratch.project;
  // The first column's value list starts with " large ", so the new row gets the trimmed default
  // "large"; the second column has an empty list and gets an empty cell.
  project.table.AddExtraColumn({"Size:", " large ;small", false, 100});
  project.table.AddExtraColumn({"Site:", "", true, 100});
  project.density_stale = false;
  // The CR LF in the comment becomes a single space in the comment cell.
  SetPanel(project, "30", "-20", core::ItemType::kPlanar, "", "first\r\nline");

  const EntryResult result = AddEntry(project);

  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_EQ(result.row, 1);
  // Clar 30 / -20: the dip turns positive and the azimuth by 180.
  EXPECT_EQ(AllRows(project.table),
            (std::vector<RowText>{{"N=C,M=" + kPlanarMark, "210.00", " 20.00",
                                   "Planar", "1:", "first line"}}));
  // Columns 7 and 8 are the two extra columns that follow the six fixed ones.
  EXPECT_EQ(project.table.Cell(1, 7), "large");
  EXPECT_EQ(project.table.Cell(1, 8), "");
  EXPECT_EQ(project.current_mark.type(), core::ItemType::kPlanar);
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(project.density_stale);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add/Modify"});
}

TEST(EntryCommands, UndoAfterAddGivesTheTableBeforeIt) {
  ScratchProject scratch;
  Project& project = scratch.project;
  SetPanel(project, "10", "20", core::ItemType::kLinear);
  ASSERT_TRUE(AddEntry(project).ok());
  SetPanel(project, "30", "40", core::ItemType::kLinear);
  ASSERT_TRUE(AddEntry(project).ok());
  ASSERT_EQ(project.table.row_count(), 2);
  // UndoLast restores the snapshot taken by the second AddEntry, which holds the table with only
  // the first row.
  ASSERT_TRUE(UndoLast(project).ok());
  EXPECT_EQ(AllRows(project.table),
            std::vector<RowText>{ClarLinear(" 10.00", " 20.00")});
}

TEST(EntryCommands, AddEntryFillsThePanelFirst) {
  ScratchProject scratch;
  Project& project = scratch.project;
  ItemEntry entry;
  entry.notation = core::Notation::kPoleDistance;
  entry.first_text = "10";
  entry.second_text = "200";
  entry.type = core::ItemType::kLinear;
  entry.comment = "pole";
  entry.mark = render::DefaultMark();

  // This overload copies the entry into the panel and into the project's notation before adding,
  // so afterwards the panel shows what was added.
  const EntryResult result = AddEntry(project, entry);

  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_EQ(project.notation, core::Notation::kPoleDistance);
  // Choosing pole-distance notation also sets the hemisphere to upper/lower.
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kUpperLower);
  EXPECT_EQ(project.panel.first_text, "10");
  EXPECT_EQ(project.panel.comment, "pole");
  // phi 10, rho 200 is stored as 190 / 160.
  EXPECT_EQ(AllRows(project.table),
            (std::vector<RowText>{{"N=P,M=" + kLinearMark, "190.00", "160.00",
                                   "Linear", "1:", "pole"}}));
}

TEST(EntryCommands, ModifyWithTwoRowsSelectedChangesNothing) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00"));
  AppendRowText(project.table, ClarLinear(" 10.00", " 20.00"));
  const std::vector<RowText> before = AllRows(project.table);
  project.table.SelectAll();
  // With two rows selected, loading does not enable Modify.
  LoadRowIntoPanel(project);
  EXPECT_FALSE(project.panel.modify_enabled);
  SetPanel(project, "200", "40", core::ItemType::kPlanar);

  // Row 0 means that no row was modified.
  EXPECT_EQ(ModifyEntry(project).row, 0);
  // Even with the command state forced on, two selected rows are not one.
  project.panel.modify_enabled = true;
  EXPECT_EQ(ModifyEntry(project).row, 0);

  EXPECT_EQ(AllRows(project.table), before);
  EXPECT_FALSE(project.modified);
  // Unlike the refused add, the rejected modify takes no undo snapshot.
  EXPECT_TRUE(scratch.UndoLabels().empty());
}

TEST(EntryCommands, ModifyRewritesTheLoadedRowAndKeepsItsExtraCells) {
  ScratchProject scratch;
  Project& project = scratch.project;
  project.table.AddExtraColumn({"Size:", "big;small", false, 100});
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00", "old"));
  AppendRowText(project.table, ClarLinear(" 10.00", " 20.00"));
  // Cell (1, 7) is the extra cell of the row about to be loaded; ModifyEntry must leave it alone
  // while it rewrites the six fixed cells.
  project.table.SetCell(1, 7, "small");
  project.table.SetSelected(1, true);
  LoadRowIntoPanel(project);
  ASSERT_TRUE(project.panel.modify_enabled);
  SetPanel(project, "45", "60", core::ItemType::kLinear, "", "new");

  const EntryResult result = ModifyEntry(project);

  ASSERT_TRUE(result.ok()) << result.status().message();
  EXPECT_EQ(result.row, 1);
  EXPECT_EQ(AllRows(project.table)[0],
            (RowText{"N=C,M=" + kLinearMark, " 45.00", " 60.00", "Linear",
                     "1:", "new"}));
  EXPECT_EQ(project.table.Cell(1, 7), "small");
  EXPECT_EQ(project.table.row_count(), 2);
  EXPECT_TRUE(project.modified);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add/Modify"});
}

TEST(EntryCommands, LoadRowIntoPanelTakesTheRowsNotationAndMark) {
  Project project;
  render::Mark circles = render::DefaultMark();
  circles.item_type = 1;
  circles.circles = true;
  circles.circle_set[90] = true;  // the great circle
  const std::string mark_text = render::MarkToText(circles);
  // The record carries the notation letter, the dip quadrant and the mark's text, and the comment
  // starts with the circle prefix that loading strips off.
  AppendRowText(project.table,
                {"N=S,DipDir=NW,M=" + mark_text, " 20.00", " 30.00", "Planar",
                 "1:", "//great circle// dipping NW"});
  AppendRowText(project.table, {"N=P,M=" + kLinearMark, " 10.00", "120.50",
                                "Linear", "1:", ""});

  project.table.SetSelected(1, true);
  LoadRowIntoPanel(project);
  EXPECT_EQ(project.notation, core::Notation::kStrikeDip);
  EXPECT_EQ(project.panel.quadrant, "NW");
  // Leading spaces of the stored angle texts are dropped when the texts go to the panel.
  EXPECT_EQ(project.panel.first_text, "20.00");
  EXPECT_EQ(project.panel.second_text, "30.00");
  EXPECT_EQ(project.panel.type, core::ItemType::kPlanar);
  EXPECT_EQ(project.panel.comment, "dipping NW");
  // The mark is rebuilt from the record's text, so it converts back to the same text.
  EXPECT_EQ(render::MarkToText(project.current_mark), mark_text);
  EXPECT_TRUE(project.panel.modify_enabled);

  project.table.ClearSelection();
  project.table.SetSelected(2, true);
  LoadRowIntoPanel(project);
  // N=P selects pole-distance notation, which again brings the upper/lower hemisphere.
  EXPECT_EQ(project.notation, core::Notation::kPoleDistance);
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kUpperLower);
  EXPECT_EQ(project.panel.second_text, "120.50");
  EXPECT_EQ(project.panel.type, core::ItemType::kLinear);

  project.table.ClearSelection();
  // With nothing selected, loading turns Modify off.
  LoadRowIntoPanel(project);
  EXPECT_FALSE(project.panel.modify_enabled);
}

TEST(EntryCommands, SelectionChangedWaitsWhileSelectionIsSuspended) {
  Project project;
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00"));
  project.table.SetSelected(1, true);
  // While the selection is suspended, SelectionChanged must not load the row; once the flag is
  // cleared, the same call loads row 1 into the panel.
  project.selection_suspended = true;
  SelectionChanged(project);
  EXPECT_FALSE(project.panel.modify_enabled);
  project.selection_suspended = false;
  SelectionChanged(project);
  EXPECT_TRUE(project.panel.modify_enabled);
  EXPECT_EQ(project.panel.first_text, "120.00");
}

}  // namespace
}  // namespace vornet::document
