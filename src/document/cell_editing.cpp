/*
 * Keeps the table's cell-editing state in project.cell_edit and changes it as the user selects
 * cells, opens the value chooser or types in place. SelectCell records the cell and switches
 * property-column editing on or off, and ChooseCellValue and FinishCellTyping later write into
 * that stored cell. Each write goes through Table::SetCell followed by Project::MarkChanged. The
 * stored row and column are checked again with ValidCell before use, because the table can change
 * between selecting a cell and writing to it.
 */
#include "document/cell_editing.h"

#include <cstddef>

#include "document/table.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

// The entries of a value list split at every ";"; an empty list has none.
std::vector<std::string> SplitValueListEntries(std::string_view list) {
  // Each ";" ends one entry, so empty entries are kept: "a;;b" gives "a", "", "b" and "a;" gives
  // "a", "". On the last pass end is npos, and substr then takes the rest of the list.
  std::vector<std::string> entries;
  if (list.empty()) return entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = list.find(';', start);
    entries.emplace_back(list.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return entries;
}

// Only the column is checked, so a row outside the table still switches the editing mode in
// SelectCell.
bool IsExtraColumn(const Table& table, int column) {
  return column >= Table::kFirstExtraColumn && column <= table.column_count();
}

// Rows count from 1.
bool ValidCell(const Table& table, int row, int column) {
  return row >= 1 && row <= table.row_count() && IsExtraColumn(table, column);
}

// Uses the cell stored in cell_edit; the callers check it with ValidCell first.
ValueChooser ChooserForCell(const Project& project) {
  const CellEditState& cell = project.cell_edit;
  return MakeValueChooser(project.table.Cell(cell.row, cell.column),
                          project.table.extra_column(cell.column).value_list);
}

}  // namespace

ValueChooser MakeValueChooser(std::string_view current_value,
                              std::string_view value_list) {
  const std::vector<std::string> list = SplitValueListEntries(value_list);
  ValueChooser chooser;
  bool listed = false;
  // Single-space entries count as listed here even though they are left out of the chooser's
  // entries below.
  for (const std::string& entry : list)
    listed = listed || entry == current_value;
  // Current "c" with the list "a;b" gives "c", "a", "b", "" with selected 0.
  if (!listed) chooser.entries.emplace_back(current_value);
  for (const std::string& entry : list) {
    if (entry != " ") chooser.entries.push_back(entry);
  }
  chooser.entries.emplace_back();
  // The final empty entry is the default. The first match wins, so a current "" selects the
  // prepended "" rather than the final one. With list "a; ;b" and current " ", the entries are
  // "a", "b", "" and selected stays 2.
  chooser.selected = static_cast<int>(chooser.entries.size()) - 1;
  for (std::size_t i = 0; i < chooser.entries.size(); ++i) {
    if (chooser.entries[i] == current_value) {
      chooser.selected = static_cast<int>(i);
      break;
    }
  }
  return chooser;
}

CellSelection SelectCell(Project& project, int row, int column) {
  CellSelection result;
  CellEditState& cell = project.cell_edit;
  // Nothing changes and accepted stays false.
  if (cell.chooser_open) return result;
  result.accepted = true;
  // Any accepted selection cancels typing, so a later FinishCellTyping does nothing.
  cell.typing = false;
  cell.row = row;
  cell.column = column;

  const Table& table = project.table;
  if (!IsExtraColumn(table, column)) {
    cell.property_editing = false;
    return result;
  }
  // The snapshot is taken only when editing turns on, so a run of cell edits is undone as one
  // step.
  if (!cell.property_editing) {
    result.snapshot = TakeUndoSnapshot(project, kEditPropertyColumnsLabel);
    cell.property_editing = true;
  }
  // An extra column with a row outside the table turns editing on but opens no chooser.
  if (ValidCell(table, row, column) && !table.extra_column(column).editable) {
    result.chooser = ChooserForCell(project);
    cell.chooser_open = true;
  }
  return result;
}

std::optional<ValueChooser> OpenValueChooserByKey(Project& project, bool ctrl) {
  CellEditState& cell = project.cell_edit;
  const Table& table = project.table;
  if (!ValidCell(table, cell.row, cell.column)) return std::nullopt;
  // With Ctrl, any valid extra cell opens the chooser, editable or not.
  const bool opens =
      ctrl ? cell.property_editing : !table.extra_column(cell.column).editable;
  if (!opens) return std::nullopt;
  cell.chooser_open = true;
  return ChooserForCell(project);
}

CommandResult ChooseCellValue(Project& project, std::string_view value) {
  CommandResult result;
  const CellEditState& cell = project.cell_edit;
  // The chooser must be open, and the stored cell must still lie inside the table.
  if (!cell.chooser_open || !ValidCell(project.table, cell.row, cell.column)) {
    return result;
  }
  // The chooser is not closed here; CloseValueChooser does that.
  project.table.SetCell(cell.row, cell.column, value);
  result.changed = true;
  // Extra cells feed the weighted density and contour data, so the grid
  // is stale as after any other table change.
  project.MarkChanged();
  return result;
}

void CloseValueChooser(Project& project) {
  project.cell_edit.chooser_open = false;
}

void BeginCellTyping(Project& project) {
  const CellEditState& cell = project.cell_edit;
  if (ValidCell(project.table, cell.row, cell.column) &&
      project.table.extra_column(cell.column).editable) {
    project.cell_edit.typing = true;
  }
}

CommandResult FinishCellTyping(Project& project, std::string_view text) {
  CommandResult result;
  CellEditState& cell = project.cell_edit;
  if (!cell.typing) return result;
  // Typing ends even when the stored cell is no longer valid.
  cell.typing = false;
  if (!ValidCell(project.table, cell.row, cell.column)) return result;
  project.table.SetCell(cell.row, cell.column, text);
  result.changed = true;
  project.MarkChanged();
  return result;
}

void EndPropertyEditing(Project& project) {
  // Resets every field to its default, so the chooser closes and the cell, typing and
  // property-editing state are all cleared.
  project.cell_edit = CellEditState();
}

}  // namespace vornet::document
