/*
 * Tests the row commands that act on the table's selection. They cover deleting and cutting behind
 * a confirmation question, setting or converting item types, adding inverted directions and
 * modifying marks. They also cover dragging a row, copying the selection into a new project, and
 * selecting all or inverting the selection. Most tests use a ScratchProject so the undo label each
 * command pushes can be checked. A command that changes rows pushes one labelled entry and sets
 * modified. Type conversion decodes the selected rows before writing, so a corrupt row leaves the
 * table as it was.
 */
#include "document/row_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "document/cell_editing.h"
#include "document/comment_cell.h"
#include "document/entry_commands.h"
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
using testing::RowTextOf;
using testing::ScratchProject;

// Reads the comment cell of rows 1 to row_count in the table's current row order, which follows
// any sort.
std::vector<std::string> Comments(const Table& table) {
  std::vector<std::string> comments;
  for (int row = 1; row <= table.row_count(); ++row) {
    comments.emplace_back(table.Cell(row, Table::kCommentColumn));
  }
  return comments;
}

// A confirmation callback that records the question and gives `answer`.
ConfirmCallback Answer(bool answer, std::vector<std::string>& asked) {
  // The lambda holds a reference to asked, so that vector must outlive the callback.
  return [answer, &asked](std::string_view question) {
    asked.emplace_back(question);
    return answer;
  };
}

TEST(RowCommands, DeleteAsksFirstAndCancelKeepsEverything) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarLinear("1.00", "2.00", "a"));
  AppendRowText(project.table, ClarLinear("3.00", "4.00", "b"));
  project.table.SetSelected(1, true);
  std::vector<std::string> asked;

  // A No answer reports no change, keeps both rows and pushes no undo entry.
  EXPECT_FALSE(DeleteSelectedRows(project, Answer(false, asked)).changed);
  EXPECT_EQ(project.table.row_count(), 2);
  EXPECT_TRUE(scratch.UndoLabels().empty());

  struct Case {
    DeleteQuestion question;
    const char* text;
  } cases[] = {
      {DeleteQuestion::kDeleteSelected, "Delete selected row/item(s)?"},
      {DeleteQuestion::kCutSelected, "Cut selected row/item(s)?"},
      {DeleteQuestion::kDeleteItem, "Delete item?"},
      {DeleteQuestion::kCutItem, "Cut item?"},
  };
  for (const Case& c : cases) EXPECT_EQ(DeleteQuestionText(c.question), c.text);
  // Only the cancelled delete asked anything, and it asked exactly once; DeleteQuestionText by
  // itself asks nothing.
  EXPECT_EQ(asked, std::vector<std::string>{"Delete selected row/item(s)?"});
}

TEST(RowCommands, DeleteRemovesSelectedRowsAndResetsThePanel) {
  ScratchProject scratch;
  Project& project = scratch.project;
  for (const char* comment : {"c", "a", "d", "b"}) {
    AppendRowText(project.table, ClarLinear("1.00", "2.00", comment));
  }
  // Sorting by comment orders the rows a b c d, so row 2 is now b, not the second row appended.
  project.table.Sort(Table::kCommentColumn, false);  // a b c d
  project.table.SetSelected(2, true);                // b
  LoadRowIntoPanel(project);
  // Text typed into the panel after loading the row lets the test see that delete clears it.
  project.panel.comment = "typed";
  // Cleared here so the test can see delete mark the density stale again.
  project.density_stale = false;
  std::vector<std::string> asked;

  const CommandResult result = DeleteSelectedRows(project, Answer(true, asked));

  EXPECT_TRUE(result.changed);
  EXPECT_EQ(Comments(project.table), (std::vector<std::string>{"a", "c", "d"}));
  // Deleting rows keeps the table sorted by the same column.
  EXPECT_EQ(project.table.sort_column(), Table::kCommentColumn);
  // After delete the panel is reset: modify off, angle texts 0, type Linear and comment empty.
  EXPECT_FALSE(project.panel.modify_enabled);
  EXPECT_EQ(project.panel.first_text, "0");
  EXPECT_EQ(project.panel.second_text, "0");
  EXPECT_EQ(project.panel.type, core::ItemType::kLinear);
  EXPECT_EQ(project.panel.comment, "");
  EXPECT_EQ(project.SelectedCount(), 0);
  EXPECT_TRUE(project.modified);
  EXPECT_TRUE(project.density_stale);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Delete/Cut"});
}

TEST(RowCommands, DeletingTheLastRowEnablesAllNotations) {
  ScratchProject scratch;
  Project& project = scratch.project;
  // The added column is column 7, after the six standard cells a RowText holds, so cell (1, 7) is
  // an extra-column cell.
  project.table.AddExtraColumn({"Size:", "a;b", false, 100});
  AppendRowText(project.table, ClarLinear("1.00", "2.00"));
  AppendRowText(project.table, ClarLinear("3.00", "4.00"));
  // The pole_distance flag is cleared by hand to show that delete restores it only once no row is
  // left.
  project.notation_commands.pole_distance = false;
  SelectCell(project, 1, 7);
  CloseValueChooser(project);
  // The test requires property editing to be on before the deletes, so it can see when it ends.
  ASSERT_TRUE(project.cell_edit.property_editing);

  project.table.SetSelected(1, true);
  // With a null callback the row is still deleted, as the row count after the second delete shows.
  DeleteSelectedRows(project, nullptr);
  EXPECT_FALSE(project.notation_commands.pole_distance);  // a row is left
  EXPECT_TRUE(project.cell_edit.property_editing);

  project.table.SetSelected(1, true);
  DeleteSelectedRows(project, nullptr);
  EXPECT_EQ(project.table.row_count(), 0);
  EXPECT_TRUE(project.notation_commands.clar);
  EXPECT_TRUE(project.notation_commands.strike_dip);
  EXPECT_TRUE(project.notation_commands.pole_distance);
  // Removing the last row re-enables every notation and ends property editing.
  EXPECT_FALSE(project.cell_edit.property_editing);
}

TEST(RowCommands, CutCopiesEvenWhenTheQuestionIsCancelled) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarLinear("1.00", "2.00", "a"));
  project.table.SetSelected(1, true);
  std::vector<std::string> asked;

  // The clipboard forms are built even when the question is answered No. The plain form has a
  // tab-separated header line, then CR LF and the row, without the record and "1:" cells.
  const CutResult cancelled = CutSelectedRows(project, Answer(false, asked));
  ASSERT_TRUE(cancelled.forms.has_value());
  EXPECT_EQ(cancelled.forms->plain,
            "Azimut:\tDip/Plunge:\tType:\tComment:\r\n1.00\t2.00\tLinear\ta");
  EXPECT_EQ(project.table.row_count(), 1);

  const CutResult cut = CutSelectedRows(project, Answer(true, asked));
  ASSERT_TRUE(cut.forms.has_value());
  EXPECT_EQ(project.table.row_count(), 0);
  EXPECT_EQ(asked, (std::vector<std::string>{"Cut selected row/item(s)?",
                                             "Cut selected row/item(s)?"}));
  // One undo entry, since only the second cut removed a row.
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Delete/Cut"});
}

TEST(RowCommands, TypeCommands) {
  // Stored texts worked by hand. "Convert to" writes the pole of a plane
  // or the plane of a pole: Planar 120/30 has the upward normal (120, 30),
  // whose downward opposite is trend 300, plunge 60.
  struct Case {
    const char* what;
    TypeCommand command;
    RowText before;
    RowText after;
  } cases[] = {
      {"Linear keeps the numbers", TypeCommand::kLinear,
       ClarPlanar("120.00", " 30.00"), ClarLinear("120.00", " 30.00")},
      {"Planar keeps the numbers", TypeCommand::kPlanar,
       ClarLinear("120.00", " 30.00"), ClarPlanar("120.00", " 30.00")},
      {"Clar Planar to Linear", TypeCommand::kConvertToLinear,
       ClarPlanar("120.00", " 30.00"), ClarLinear("300.00", " 60.00")},
      {"Clar Linear to Planar", TypeCommand::kConvertToPlanar,
       ClarLinear("300.00", " 60.00"), ClarPlanar("120.00", " 30.00")},
      {"a Linear is not converted to Linear", TypeCommand::kConvertToLinear,
       ClarLinear("300.00", " 60.00"), ClarLinear("300.00", " 60.00")},
      // Strike 80 dipping N: dip direction 350, dip 40; its pole trends 170
      // and plunges 50, which is the S sector: reduced trend 170.
      {"strike/dip Planar to Linear",
       TypeCommand::kConvertToLinear,
       {"N=S,DipDir=N,M=" + kPlanarMark, " 80.00", " 40.00", "Planar",
        "1:", ""},
       {"N=S,DipDir=S,M=" + kLinearMark, "170.00", " 50.00", "Linear",
        "1:", ""}},
      {"pole distance keeps phi and rho",
       TypeCommand::kConvertToPlanar,
       {"N=P,M=" + kLinearMark, " 10.00", "120.00", "Linear", "1:", ""},
       {"N=P,M=" + kPlanarMark, " 10.00", "120.00", "Planar", "1:", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchProject scratch;
    Project& project = scratch.project;
    AppendRowText(project.table, c.before);
    // The second, unselected row checks that only the selection changes.
    AppendRowText(project.table, ClarLinear("1.00", "2.00", "unselected"));
    project.table.SetSelected(1, true);

    // The command works on the selected rows; row 2 must come out exactly as it went in.
    const CommandResult result = ChangeSelectedType(project, c.command);

    ASSERT_TRUE(result.ok()) << result.status().message();
    EXPECT_EQ(RowTextOf(project.table, 1), c.after);
    EXPECT_EQ(RowTextOf(project.table, 2),
              ClarLinear("1.00", "2.00", "unselected"));
    EXPECT_TRUE(project.modified);
    // The single selected row is loaded into the panel again.
    EXPECT_TRUE(project.panel.modify_enabled);
    EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Convert type"});
  }
}

TEST(RowCommands, PlanarSwitchesTheVectorOff) {
  Project project;
  // A Linear mark with the vector flag on; switching to Planar must turn it off.
  render::Mark vector = render::DefaultMark();
  vector.vector = true;
  vector.vector_kind = 1;
  AppendRowText(project.table, {"N=C,M=" + render::MarkToText(vector), " 10.00",
                                " 20.00", "Linear", "1:", ""});
  project.table.SetSelected(1, true);
  ChangeSelectedType(project, TypeCommand::kPlanar);
  // The record's mark text begins after the six-character prefix "N=C,M=", hence substr(6).
  const render::Mark after = render::MarkFromText(
      project.table.Cell(1, Table::kRecordColumn).substr(6),
      render::DefaultMark());
  EXPECT_EQ(after.type(), core::ItemType::kPlanar);
  EXPECT_FALSE(after.vector);
}

TEST(RowCommands, ConversionStopsOnACorruptRowBeforeChangingAnything) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00"));
  AppendRowText(project.table, ClarPlanar("120.00", " 95.00"));  // dip > 90
  project.table.SelectAll();
  // Row 1 is valid and comes first, yet it is unchanged afterwards: every selected row is checked
  // before any is converted.
  const std::vector<RowText> before = AllRows(project.table);

  const CommandResult result =
      ChangeSelectedType(project, TypeCommand::kConvertToLinear);

  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(result.messages[0].status.message(), "Data corrupt!");
  EXPECT_EQ(AllRows(project.table), before);
  EXPECT_FALSE(project.modified);
}

TEST(RowCommands, AddInvertedDirections) {
  ScratchProject scratch;
  Project& project = scratch.project;
  project.NotationExecute(core::Notation::kPoleDistance);
  // Extra column 7 gets a value in row 1 only, to show that inverted copies leave that cell empty.
  project.table.AddExtraColumn({"Size:", "big", false, 100});
  AppendRowText(project.table, {"N=P,M=" + kLinearMark, " 10.00", " 30.00",
                                "Linear", "1:", "up"});
  AppendRowText(project.table, {"N=P,M=" + kLinearMark, "200.00", "100.00",
                                "Linear", "1:", "down"});
  project.table.SetCell(1, 7, "big");
  project.table.SelectAll();

  // Each selected row gets an appended copy with phi + 180 (mod 360) and rho 180 − rho, keeping
  // its comment: 10/30 gives 190/150 and 200/100 gives 20/80.
  const CommandResult result = AddInvertedDirections(project);

  ASSERT_TRUE(result.ok()) << result.status().message();
  ASSERT_EQ(project.table.row_count(), 4);
  EXPECT_EQ(RowTextOf(project.table, 3),
            (RowText{"N=P,M=" + kLinearMark, "190.00", "150.00", "Linear",
                     "1:", "up"}));
  EXPECT_EQ(RowTextOf(project.table, 4),
            (RowText{"N=P,M=" + kLinearMark, " 20.00", " 80.00", "Linear",
                     "1:", "down"}));
  EXPECT_EQ(project.table.Cell(3, 7), "");
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Add inverted..."});
}

TEST(RowCommands, ModifyMarksKeepsTypesAndRebuildsCirclePrefixes) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00", "bedding"));
  AppendRowText(project.table,
                ClarLinear(" 10.00", " 20.00", "//great circle// lineation"));
  AppendRowText(project.table, ClarLinear(" 10.00", " 20.00", "unselected"));
  project.table.SetSelected(1, true);
  project.table.SetSelected(2, true);
  // The dialog mark goes to every selected row, yet each row keeps its own item type, and a Planar
  // loses the vector flag.
  render::Mark dialog = render::DefaultMark();
  dialog.symbol = 5;
  dialog.vector = true;
  dialog.circles = true;
  dialog.circle_set[10] = true;
  dialog.circle_set[20] = true;

  // A leading //…// part of the comment is replaced by the small circle list built from the
  // dialog's circle set, and a plain comment gets the list put in front. The fifth cell becomes
  // "5:" from symbol 5.
  ASSERT_TRUE(ModifyMarks(project, dialog).ok());

  render::Mark planar = dialog;
  planar.item_type = 1;
  planar.vector = false;
  render::Mark linear = dialog;
  linear.item_type = 0;
  EXPECT_EQ(RowTextOf(project.table, 1),
            (RowText{"N=C,M=" + render::MarkToText(planar), "120.00", " 30.00",
                     "Planar",
                     "5:", "//small circle(s) 10\u00B0, 20\u00B0// bedding"}));
  EXPECT_EQ(RowTextOf(project.table, 2),
            (RowText{"N=C,M=" + render::MarkToText(linear), " 10.00", " 20.00",
                     "Linear", "5:",
                     "//small circle(s) 10\u00B0, 20\u00B0// lineation"}));
  EXPECT_EQ(RowTextOf(project.table, 3),
            ClarLinear(" 10.00", " 20.00", "unselected"));
  // The dialog mark also becomes the project's current mark; the two are compared through their
  // text form.
  EXPECT_EQ(render::MarkToText(project.current_mark),
            render::MarkToText(dialog));
  // With two rows selected the panel ends with modify off.
  EXPECT_FALSE(project.panel.modify_enabled);
  EXPECT_TRUE(project.modified);
  EXPECT_EQ(scratch.UndoLabels(), std::vector<std::string>{"Modify marks"});
}

TEST(RowCommands, DragRowMovesItBeforeTheTarget) {
  struct Case {
    int dragged, target, moved;
    std::vector<std::string> order;
  } cases[] = {
      {2, 5, 4, {"r1", "r3", "r4", "r2", "r5", "r6"}},
      {5, 2, 2, {"r1", "r5", "r2", "r3", "r4", "r6"}},
      {1, 6, 5, {"r2", "r3", "r4", "r5", "r1", "r6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.dragged << " onto " << c.target);
    ScratchProject scratch;
    Project& project = scratch.project;
    for (const char* comment : {"r1", "r2", "r3", "r4", "r5", "r6"}) {
      AppendRowText(project.table, ClarLinear("1.00", "2.00", comment));
    }
    project.table.SetSelected(c.dragged, true);

    // The dragged row is taken out and put back before the target. Moving down, the target's index
    // drops by one, so 2 onto 5 lands at 4. Moving up, 5 onto 2 lands at 2.
    const DragResult result = DragRow(project, c.dragged, c.target);

    EXPECT_EQ(result.row, c.moved);
    EXPECT_EQ(Comments(project.table), c.order);
    // The moved row becomes the current row and the only one selected.
    EXPECT_EQ(project.CurrentRow(), c.moved);
    EXPECT_EQ(project.SelectedCount(), 1);
    EXPECT_TRUE(project.modified);
    EXPECT_EQ(scratch.UndoLabels(),
              std::vector<std::string>{"Drag row\u00B4s"});
    // The move lasts in insertion order too.
    project.table.Sort(Table::kCommentColumn, false);
    // Unsorting after a sort still shows the dragged order, so the drag changed the underlying
    // order, not just the view.
    project.table.Unsort();
    EXPECT_EQ(Comments(project.table), c.order);
  }
}

TEST(RowCommands, DragRowIgnoresMovesThatAreNoMoves) {
  ScratchProject scratch;
  Project& project = scratch.project;
  AppendRowText(project.table, ClarLinear("1.00", "2.00", "r1"));
  AppendRowText(project.table, ClarLinear("1.00", "2.00", "r2"));
  // Dragging a row onto itself, from row 0, onto row 3 of a two-row table, or while a value
  // chooser is open returns row 0 and changes nothing.
  EXPECT_EQ(DragRow(project, 1, 1).row, 0);
  EXPECT_EQ(DragRow(project, 0, 2).row, 0);
  EXPECT_EQ(DragRow(project, 1, 3).row, 0);
  project.cell_edit.chooser_open = true;
  EXPECT_EQ(DragRow(project, 1, 2).row, 0);
  EXPECT_EQ(Comments(project.table), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_TRUE(scratch.UndoLabels().empty());
}

TEST(RowCommands, CopySelectionToProject) {
  Project source;
  source.NotationExecute(core::Notation::kPoleDistance);
  source.table.AddExtraColumn({"Size:", "big;small", true, 140});
  source.table.set_column_width(Table::kCommentColumn, 300);
  AppendRowText(source.table, {"N=P,M=" + kLinearMark, " 10.00", "120.00",
                               "Linear", "1:", "one"});
  AppendRowText(source.table, {"N=P,M=" + kLinearMark, " 20.00", "130.00",
                               "Linear", "1:", "two"});
  source.table.SetCell(2, 7, "small");
  source.table.SetSelected(2, true);
  source.global_comment = {"not copied"};

  // The copy takes the notation, headers, extra columns and column widths, but only the selected
  // row.
  const Project copy = CopySelectionToProject(source);

  EXPECT_EQ(copy.notation, core::Notation::kPoleDistance);
  EXPECT_EQ(copy.table.Header(2), "Phi:");
  EXPECT_EQ(copy.table.column_count(), 7);
  EXPECT_EQ(copy.table.extra_column(7), source.table.extra_column(7));
  EXPECT_EQ(copy.table.ColumnWidths(), source.table.ColumnWidths());
  ASSERT_EQ(copy.table.row_count(), 1);
  EXPECT_EQ(copy.table.RowCells(1), source.table.RowCells(2));
  // The new project counts as modified, and the global comment stays behind.
  EXPECT_TRUE(copy.modified);
  EXPECT_TRUE(copy.HasRows());
  EXPECT_TRUE(copy.global_comment.empty());
  // The copy gets an undo stem different from the source's.
  EXPECT_NE(copy.undo_stem, source.undo_stem);
}

TEST(RowCommands, SelectAllAndInvertLoadTheSingleSelectedRow) {
  Project project;
  AppendRowText(project.table, ClarPlanar("120.00", " 30.00"));
  AppendRowText(project.table, ClarLinear(" 10.00", " 20.00"));
  // With two rows selected, nothing is loaded into the panel.
  SelectAllRows(project);
  EXPECT_EQ(project.SelectedCount(), 2);
  EXPECT_FALSE(project.panel.modify_enabled);
  project.table.SetSelected(2, false);
  // Deselecting row 2 and then inverting leaves row 2 as the only selection. That row is loaded
  // into the panel, its stored " 10.00" showing as "10.00".
  InvertRowSelection(project);
  EXPECT_EQ(project.CurrentRow(), 2);
  EXPECT_EQ(project.SelectedCount(), 1);
  EXPECT_TRUE(project.panel.modify_enabled);
  EXPECT_EQ(project.panel.first_text, "10.00");
  // Changing only the selection does not mark the project modified.
  EXPECT_FALSE(project.modified);
}

TEST(RowCommands, DeleteKeyWaitsForTyping) {
  Project project;
  project.table.AddExtraColumn({"Note:", "", true, 100});
  AppendRowText(project.table, ClarLinear("1.00", "2.00"));
  // The Delete key needs a selection and does not run delete once typing in a cell has begun.
  EXPECT_FALSE(DeleteKeyRunsDelete(project));
  project.table.SetSelected(1, true);
  EXPECT_TRUE(DeleteKeyRunsDelete(project));
  SelectCell(project, 1, 7);
  BeginCellTyping(project);
  EXPECT_FALSE(DeleteKeyRunsDelete(project));
}

}  // namespace
}  // namespace vornet::document
