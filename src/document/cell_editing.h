#ifndef VORNET_DOCUMENT_CELL_EDITING_H_
#define VORNET_DOCUMENT_CELL_EDITING_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/command_result.h"
#include "document/project.h"

namespace vornet::document {

// Editing the cells of the extra property columns (7 and up). Selecting
// such a cell starts property-column editing (project.cell_edit): the
// table selects single cells instead of whole rows until a cell of
// columns 1 to 6 is selected or the table becomes empty. Cells of a
// column that is not editable take their value from the value chooser, a
// drop-down of the column's offered values; cells of an editable column
// are typed in place.

inline constexpr char kEditPropertyColumnsLabel[] =
    "Edit/Modify property columns";

// Entries of the value chooser for a cell: the cell's current value first
// when it is not one of the value list's entries (the list split at ";"),
// then those entries except the ones that are a single space, then an
// empty entry. `selected` is the index of the current value, or of the
// final empty entry when the value is not shown (a single space).
struct ValueChooser {
  std::vector<std::string> entries;
  int selected = 0;

  friend bool operator==(const ValueChooser&, const ValueChooser&) = default;
};
ValueChooser MakeValueChooser(std::string_view current_value,
                              std::string_view value_list);

// What selecting a cell did.
struct CellSelection : CommandResult {
  bool accepted = false;  // false while the value chooser is open
  // Set when the chooser opens over the cell (a column that is not
  // editable).
  std::optional<ValueChooser> chooser;
};

// The user selects cell (row, column). Refused while the chooser is open.
// An extra column starts property-column editing; the first time (editing
// was off) the snapshot "Edit/Modify property columns" is taken. A column
// 1 to 6 ends it. Remembers the cell.
CellSelection SelectCell(Project& project, int row, int column);

// Enter or F2 in the table: opens the chooser (dropped down) over the cell
// last selected, without Ctrl when it lies in an extra column that is not
// editable, with Ctrl while property-column editing is on. nullopt when
// the key opens nothing.
std::optional<ValueChooser> OpenValueChooserByKey(Project& project, bool ctrl);

// An entry chosen in the open chooser: written into the cell last
// selected; marks the project changed. The chooser stays open.
CommandResult ChooseCellValue(Project& project, std::string_view value);

// Enter (without Ctrl), scrolling the table or leaving the chooser.
void CloseValueChooser(Project& project);

// Typing in place in an editable extra column (BeginCellTyping does
// nothing elsewhere): while it lasts the table's
// pop-up menu is withdrawn and the Delete key does not delete rows.
// Finishing writes the text into the cell last selected (cut to the cell
// limit) and marks the project changed.
void BeginCellTyping(Project& project);
CommandResult FinishCellTyping(Project& project, std::string_view text);

// Back to whole-row selection with no cell editing and no chooser (undo,
// the extra-columns dialog, an emptied table).
void EndPropertyEditing(Project& project);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_CELL_EDITING_H_
