#ifndef VORNET_DOCUMENT_ROW_COMMANDS_H_
#define VORNET_DOCUMENT_ROW_COMMANDS_H_

#include <optional>
#include <string_view>

#include "document/clipboard_forms.h"
#include "document/command_result.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::document {

// The row commands of the table's pop-up menu, the Edit and Data menus and
// the chart's circle menu. Each command that changes the table takes one
// undo snapshot with its label first and marks the project changed
// afterwards. Commands that act on the selection do nothing (no snapshot,
// no question) while no row is selected, as their menu entries are then
// disabled. Rows that DecodeItem refuses stop a command before it changes
// anything, with the warning "Data corrupt!".

inline constexpr char kDeleteCutLabel[] = "Delete/Cut";
inline constexpr char kModifyMarksLabel[] = "Modify marks";
inline constexpr char kConvertTypeLabel[] = "Convert type";
inline constexpr char kAddInvertedLabel[] = "Add inverted...";
inline constexpr char kDragRowLabel[] = "Drag row\u00B4s";  // acute accent

// Who asks to delete: the table's Delete and Cut, or the chart pop-up's
// "&Delete item" and "&Cut item".
enum class DeleteQuestion {
  kDeleteSelected,
  kCutSelected,
  kDeleteItem,
  kCutItem
};

// "Delete selected row/item(s)?", "Cut selected row/item(s)?", "Delete
// item?" or "Cut item?".
std::string_view DeleteQuestionText(DeleteQuestion question);

// Delete: asks the question (OK and Cancel; a null callback counts as
// OK), then takes the snapshot "Delete/Cut" and deletes every selected
// row; a sorted table is sorted again by its column and direction. The
// panel is reset and Modify disabled. When the table is now empty, all
// three notation commands are enabled again and property-column editing
// ends.
CommandResult DeleteSelectedRows(
    Project& project, const ConfirmCallback& confirm,
    DeleteQuestion question = DeleteQuestion::kDeleteSelected);

// Cut: Copy, then Delete with the cut question. The forms are returned
// also when the question is cancelled (the rows stay copied).
struct CutResult : CommandResult {
  std::optional<ClipboardForms> forms;
};
CutResult CutSelectedRows(
    Project& project, const ConfirmCallback& confirm,
    DeleteQuestion question = DeleteQuestion::kCutSelected);

// The Delete key runs Delete while rows are selected and no cell text is
// being typed.
bool DeleteKeyRunsDelete(const Project& project);

// Selection commands; no snapshot, nothing marked changed. Each ends with
// SelectionChanged (entry_commands.h).
void SelectAllRows(Project& project);
void InvertRowSelection(Project& project);

// Modify mark(s), after OK in the mark dialog: snapshot "Modify marks";
// each selected row gets `dialog_mark` with the row's item type (the type
// of its `M`) and, for a Planar, the vector flag off: `M`, column 5 and the
// circle prefix of column 6 are rewritten. current_mark becomes
// `dialog_mark`; Modify is disabled.
CommandResult ModifyMarks(Project& project, const render::Mark& dialog_mark);

enum class TypeCommand {
  kLinear,           // "&Linear": the numbers stay and are read as a line
  kPlanar,           // "&Planar": the numbers stay, vector flag off
  kConvertToLinear,  // "Convert to L&inear": Planars become their pole
  kConvertToPlanar,  // "Convert to P&lanar": lines become the plane they
                     // are the pole of (vector flag off)
};

// The type commands on the selected rows, after the snapshot "Convert
// type". The conversions visit only rows of the other type; they write
// the new direction in the row's own notation (Clar: NormalizeOrientation,
// strike/dip: StrikeQuadrant with `DipDir` rewritten, others unchanged)
// and switch the input notation to Clar's or strike/dip for rows in those
// notations. Every visited row gets its type word in column 4 and its mark
// text in `M`. Ends with LoadRowIntoPanel.
CommandResult ChangeSelectedType(Project& project, TypeCommand command);

// Add inverted direction(s): snapshot "Add inverted..."; for each row
// selected before the command, a new row at the end with its columns 0
// and 2 to 6 (extra cells empty) and the opposite direction (phi + 180,
// 180 - rho) in columns 2 and 3.
CommandResult AddInvertedDirections(Project& project);

// Copy selected row/item(s) to project: a new project with the source's
// columns (headers, widths, editable flags, value lists), azimuth/pole
// distance as input notation when the source has it (else Clar's), a copy
// of every selected row (all columns) and `modified` set. The global
// comment and the labels stay behind. The undo directory, the undo limit
// and the mark dialog's default record are the source's; the
// projection and the other modes are those of a new window.
Project CopySelectionToProject(const Project& source);

// Moving a row by dragging it onto another: does nothing unless both rows
// exist, they differ and no value chooser is open. Otherwise snapshot
// "Drag row´s", a copy of the dragged row is inserted before the target
// row, the dragged row is deleted and the moved row becomes the only
// selected row (then SelectionChanged). Dragging row 2 onto row 5 leaves
// it at row 4. Returns the moved row's number in `row` of the result.
struct DragResult : CommandResult {
  int row = 0;
};
DragResult DragRow(Project& project, int dragged_row, int target_row);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ROW_COMMANDS_H_
