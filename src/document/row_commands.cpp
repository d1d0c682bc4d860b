/*
 * Carries out the row commands on a Project's table: deleting and cutting the selection, changing
 * the selection, rewriting marks, changing item types, appending inverted rows, copying the
 * selection into a new project and moving a row by dragging. The commands that change the table
 * return an empty CommandResult when there is nothing to do. Otherwise they take an undo snapshot
 * before their first table change, then set `changed` and call MarkChanged. Commands that need
 * directions decode all affected rows first through DecodeRows, so a corrupt row stops them before
 * any cell is written. Rows are numbered from 1 to row_count.
 */
#include "document/row_commands.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/direction.h"
#include "core/notation.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/comment_cell.h"
#include "document/decode_item.h"
#include "document/entry_commands.h"
#include "document/item_record.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

constexpr char kLinearWord[] = "Linear";
constexpr char kPlanarWord[] = "Planar";

// Rows come back in ascending order. Callers take this list before changing the table, so rows
// they append later are not part of it.
std::vector<int> SelectedRows(const Table& table) {
  std::vector<int> rows;
  for (int row = 1; row <= table.row_count(); ++row) {
    if (table.IsSelected(row)) rows.push_back(row);
  }
  return rows;
}

ItemRecord RecordOf(const Table& table, int row) {
  return ItemRecord::FromText(table.Cell(row, Table::kRecordColumn));
}

// A row's item type is read from the `M` entry of its record column, not from the type column.
render::Mark MarkOf(const ItemRecord& record, const Project& project) {
  return render::MarkFromText(record.Value("M"), project.default_mark);
}

// The decoded items of `rows`, in order; on the first row that does not
// decode, its status (the warning "Data corrupt!") and nothing else.
struct DecodedRows {
  core::Status status;
  std::vector<DecodedItem> items;
};

// items[i] belongs to rows[i] only on success. On failure the list is cleared, so callers must
// check `status` before they index it.
DecodedRows DecodeRows(const Project& project, const std::vector<int>& rows) {
  DecodedRows decoded;
  for (int row : rows) {
    DecodedItem item = DecodeItem(project.table, row, project.projection,
                                  project.default_mark);
    if (!item.status.ok()) {
      decoded.status = item.status;
      decoded.items.clear();
      return decoded;
    }
    decoded.items.push_back(std::move(item));
  }
  return decoded;
}

CommandMessage Warning(core::Status status) {
  return {MessageKind::kWarning, std::move(status)};
}

}  // namespace

std::string_view DeleteQuestionText(DeleteQuestion question) {
  switch (question) {
    case DeleteQuestion::kDeleteSelected:
      return "Delete selected row/item(s)?";
    case DeleteQuestion::kCutSelected:
      return "Cut selected row/item(s)?";
    case DeleteQuestion::kDeleteItem:
      return "Delete item?";
    case DeleteQuestion::kCutItem:
      return "Cut item?";
  }
  // Only a value outside the four enumerators reaches this, and it gets an empty question.
  return "";
}

CommandResult DeleteSelectedRows(Project& project,
                                 const ConfirmCallback& confirm,
                                 DeleteQuestion question) {
  CommandResult result;
  // Nothing selected means no question is asked and no snapshot is taken.
  if (project.SelectedCount() == 0) return result;
  if (confirm && !confirm(DeleteQuestionText(question))) return result;

  result.snapshot = TakeUndoSnapshot(project, kDeleteCutLabel);
  Table& table = project.table;
  // The sort column and direction are read before the deletion so the sort can be redone
  // afterwards; a negative column is taken to mean unsorted.
  const int sort_column = table.sort_column();
  const bool sort_descending = table.sort_descending();
  table.DeleteSelectedRows();
  if (sort_column >= 0) table.Sort(sort_column, sort_descending);

  project.panel.modify_enabled = false;
  ResetPanel(project);
  // An emptied table enables all three notation commands again and resets any cell editing.
  if (table.row_count() == 0) {
    project.notation_commands.clar = true;
    project.notation_commands.strike_dip = true;
    project.notation_commands.pole_distance = true;
    project.cell_edit = CellEditState();
  }
  result.changed = true;
  project.MarkChanged();
  return result;
}

CutResult CutSelectedRows(Project& project, const ConfirmCallback& confirm,
                          DeleteQuestion question) {
  CutResult result;
  // The copy is made before Delete, so the forms survive a cancelled question. The assignment
  // below replaces only the CommandResult part and leaves `forms` as it is.
  result.forms = CopySelectedRows(project.table);
  static_cast<CommandResult&>(result) =
      DeleteSelectedRows(project, confirm, question);
  return result;
}

bool DeleteKeyRunsDelete(const Project& project) {
  return project.SelectedCount() > 0 && !project.cell_edit.typing;
}

void SelectAllRows(Project& project) {
  project.table.SelectAll();
  SelectionChanged(project);
}

void InvertRowSelection(Project& project) {
  project.table.InvertSelection();
  SelectionChanged(project);
}

CommandResult ModifyMarks(Project& project, const render::Mark& dialog_mark) {
  CommandResult result;
  const std::vector<int> rows = SelectedRows(project.table);
  if (rows.empty()) return result;
  result.snapshot = TakeUndoSnapshot(project, kModifyMarksLabel);

  Table& table = project.table;
  for (int row : rows) {
    ItemRecord record = RecordOf(table, row);
    // The dialog mark supplies everything but the item type, which stays the row's own, so Modify
    // never turns a Linear into a Planar or back.
    render::Mark mark = dialog_mark;
    mark.item_type = MarkOf(record, project).item_type;
    if (mark.type() == core::ItemType::kPlanar) mark.vector = false;
    record.Set("M", render::MarkToText(mark));
    table.SetCell(row, Table::kRecordColumn, record.ToText());
    // The mark column shows the symbol number followed by a colon, for example "3:" for symbol 3.
    table.SetCell(row, Table::kMarkColumn, std::to_string(mark.symbol) + ":");
    // The old circle prefix is stripped before the new one is composed, so repeated Modify runs do
    // not stack prefixes.
    const std::string comment =
        StripCirclePrefix(table.Cell(row, Table::kCommentColumn));
    table.SetCell(row, Table::kCommentColumn,
                  ComposeCommentCell(comment, mark));
  }
  project.current_mark = dialog_mark;
  project.panel.modify_enabled = false;
  result.changed = true;
  // Marks do not move items, but the table changed: every table change
  // leaves the density grid stale.
  project.MarkChanged();
  return result;
}

CommandResult ChangeSelectedType(Project& project, TypeCommand command) {
  CommandResult result;
  const std::vector<int> selected = SelectedRows(project.table);
  if (selected.empty()) return result;
  result.snapshot = TakeUndoSnapshot(project, kConvertTypeLabel);

  Table& table = project.table;
  // kLinear and kConvertToLinear both target Linear; only the two Convert commands decode rows and
  // rewrite angles.
  const bool to_linear = command == TypeCommand::kLinear ||
                         command == TypeCommand::kConvertToLinear;
  const bool converts = command == TypeCommand::kConvertToLinear ||
                        command == TypeCommand::kConvertToPlanar;
  const core::ItemType new_type =
      to_linear ? core::ItemType::kLinear : core::ItemType::kPlanar;

  // The conversions visit only the rows of the other type.
  std::vector<int> rows;
  for (int row : selected) {
    const bool planar =
        MarkOf(RecordOf(table, row), project).type() == core::ItemType::kPlanar;
    // For kConvertToLinear, to_linear is true, so only planar rows are kept. For kLinear and
    // kPlanar, converts is false, so every selected row is kept.
    if (!converts || planar == to_linear) rows.push_back(row);
  }
  // `decoded` stays empty for kLinear and kPlanar; its items are indexed only when `converts` is
  // set.
  DecodedRows decoded;
  if (converts) {
    decoded = DecodeRows(project, rows);
    if (!decoded.status.ok()) {
      result.messages.push_back(Warning(decoded.status));
      return result;
    }
  }

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = rows[i];
    ItemRecord record = RecordOf(table, row);
    render::Mark mark = MarkOf(record, project);
    mark.item_type = static_cast<std::uint8_t>(new_type);
    if (new_type == core::ItemType::kPlanar) mark.vector = false;

    if (converts) {
      // items[i] matches rows[i] because DecodeRows keeps the order and succeeds for all rows or
      // none.
      const DecodedItem& item = decoded.items[i];
      if (item.notation == core::Notation::kStrikeDip) {
        // The input notation switches to the row's notation before its angles are rewritten in
        // that notation.
        project.NotationExecute(core::Notation::kStrikeDip);
        const core::StrikeOrientation strike =
            core::StrikeQuadrant(item.direction, new_type);
        record.Set("DipDir", core::QuadrantWord(strike.quadrant_code));
        table.SetCell(row, Table::kFirstAngleColumn,
                      FormatAngleText(strike.azimuth));
        table.SetCell(row, Table::kSecondAngleColumn,
                      FormatAngleText(strike.inclination));
      } else if (item.notation == core::Notation::kClar) {
        project.NotationExecute(core::Notation::kClar);
        const core::ClarOrientation clar =
            core::NormalizeOrientation(item.direction, new_type);
        table.SetCell(row, Table::kFirstAngleColumn,
                      FormatAngleText(clar.azimuth));
        table.SetCell(row, Table::kSecondAngleColumn,
                      FormatAngleText(clar.inclination));
      }
      // Azimuth/pole distance: phi and rho stay; they are read with the
      // new type from now on.
    }
    // The mark text is written after the type change, so `M` and the type column agree.
    record.Set("M", render::MarkToText(mark));
    table.SetCell(row, Table::kRecordColumn, record.ToText());
    table.SetCell(row, Table::kTypeColumn,
                  to_linear ? kLinearWord : kPlanarWord);
  }
  LoadRowIntoPanel(project);
  result.changed = true;
  project.MarkChanged();
  return result;
}

CommandResult AddInvertedDirections(Project& project) {
  CommandResult result;
  const std::vector<int> rows = SelectedRows(project.table);
  if (rows.empty()) return result;
  result.snapshot = TakeUndoSnapshot(project, kAddInvertedLabel);
  // The snapshot is taken before decoding, so a corrupt row still leaves it in the result while
  // the table stays as it was.
  const DecodedRows decoded = DecodeRows(project, rows);
  if (!decoded.status.ok()) {
    result.messages.push_back(Warning(decoded.status));
    return result;
  }

  Table& table = project.table;
  // The source rows were listed before the loop, so appended rows are never revisited. Appending
  // at the end leaves the source numbers valid.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int source = rows[i];
    const int row = table.AppendRow();
    // The angle columns are not copied; they are written below from the opposite direction.
    for (int column : {Table::kRecordColumn, Table::kTypeColumn,
                       Table::kMarkColumn, Table::kCommentColumn}) {
      table.SetCell(row, column, table.Cell(source, column));
    }
    const core::Direction opposite =
        core::OppositeDirection(decoded.items[i].direction);
    table.SetCell(row, Table::kFirstAngleColumn, FormatAngleText(opposite.phi));
    table.SetCell(row, Table::kSecondAngleColumn,
                  FormatAngleText(opposite.rho));
  }
  result.changed = true;
  project.MarkChanged();
  return result;
}

Project CopySelectionToProject(const Project& source) {
  Project copy;
  copy.undo_directory = source.undo_directory;
  copy.max_undo = source.max_undo;
  copy.default_mark = source.default_mark;
  // current_mark starts at the source's default mark, not at the source's current mark.
  copy.current_mark = source.default_mark;
  // Every notation other than azimuth/pole distance leaves the new project's own notation in
  // place.
  if (source.notation == core::Notation::kPoleDistance) {
    copy.NotationExecute(core::Notation::kPoleDistance);
  }

  const Table& from = source.table;
  Table& to = copy.table;
  const int count = from.column_count();
  to.SetColumnCount(count);
  // Extra columns run from kFirstExtraColumn to column_count inclusive, while widths are copied
  // for every column from kNumberColumn on.
  for (int column = Table::kFirstExtraColumn; column <= count; ++column) {
    to.SetExtraColumn(column, from.extra_column(column));
  }
  for (int column = Table::kNumberColumn; column <= count; ++column) {
    to.set_column_width(column, from.column_width(column));
  }
  // Selected rows are appended in ascending order, so the copy keeps their relative order.
  for (int row : SelectedRows(from)) {
    to.SetRowCells(to.AppendRow(), from.RowCells(row));
  }
  copy.modified = true;
  return copy;
}

DragResult DragRow(Project& project, int dragged_row, int target_row) {
  DragResult result;
  Table& table = project.table;
  const int rows = table.row_count();
  // Out-of-range rows, a drop onto the row itself, or an open chooser return an empty result with
  // no snapshot.
  if (dragged_row < 1 || dragged_row > rows || target_row < 1 ||
      target_row > rows || dragged_row == target_row ||
      project.cell_edit.chooser_open) {
    return result;
  }
  result.snapshot = TakeUndoSnapshot(project, kDragRowLabel);

  // The cells are copied out by value before InsertRow shifts the rows.
  const std::vector<std::string> cells = table.RowCells(dragged_row);
  int moved = table.InsertRow(target_row);
  table.SetRowCells(moved, cells);
  // The insertion moved the dragged row on when it lay at or after the
  // target.
  const int old_row = dragged_row > target_row ? dragged_row + 1 : dragged_row;
  table.DeleteRow(old_row);
  // Dragging row 2 onto row 5: the insert puts the copy at 5, the old row stays at 2 and is
  // deleted, so the copy moves up to 4. Dragging row 5 onto row 2: the copy sits at 2, the old row
  // has moved to 6 and is deleted, and the copy stays at 2.
  if (old_row < moved) --moved;

  table.ClearSelection();
  table.SetSelected(moved, true);
  SelectionChanged(project);
  result.row = moved;
  result.changed = true;
  project.MarkChanged();
  return result;
}

}  // namespace vornet::document
