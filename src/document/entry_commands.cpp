/*
 * Moves items between the project's input panel and the table. PanelEntry and FillPanel turn the
 * panel into an ItemEntry and back. AddEntry and ModifyEntry take an undo snapshot and then
 * compose a row from the panel, and LoadRowIntoPanel reads the current row back into the panel.
 * The functions share project.panel, current_mark, the input notation and modify_enabled; in this
 * file only LoadRowIntoPanel sets modify_enabled to true, and ModifyEntry does nothing without it.
 * ChangePanelType is the common path for every type change, so each one clears the mark's vector
 * and circles flags.
 */
#include "document/entry_commands.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/notation.h"
#include "core/number_text.h"
#include "document/comment_cell.h"
#include "document/item_record.h"
#include "document/undo.h"
#include "render/mark.h"

namespace vornet::document {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  // Every byte up to 0x20 (control characters and space) counts as blank. The cast keeps bytes of
  // 0x80 and above, which are negative as plain char, from counting as blank.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// An angle cell as the numeric field shows it: two decimals. A cell that
// holds no number is shown as it stands (trimmed), so that Modify refuses
// it with its message instead of storing a made-up value.
std::string FieldText(std::string_view cell) {
  // Examples: " 45.5 " gives "45.50", and "abc" gives "abc" unchanged.
  const std::optional<double> value = core::ParseCellNumber(cell);
  if (!value) return std::string(TrimBlanks(cell));
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", *value);
  return text;
}

// Wraps a refusal as an information box for the caller to show.
CommandMessage Information(core::Status status) {
  return {MessageKind::kInformation, std::move(status)};
}

}  // namespace

ItemEntry PanelEntry(const Project& project) {
  ItemEntry entry;
  entry.notation = project.notation;
  entry.first_text = project.panel.first_text;
  entry.second_text = project.panel.second_text;
  entry.type = project.panel.type;
  entry.quadrant = project.panel.quadrant;
  entry.comment = project.panel.comment;
  entry.mark = project.current_mark;
  return entry;
}

void FillPanel(Project& project, const ItemEntry& entry) {
  // The input notation is switched first, and then the panel texts, type, quadrant, comment and
  // mark are written.
  project.NotationExecute(entry.notation);
  project.panel.first_text = entry.first_text;
  project.panel.second_text = entry.second_text;
  project.panel.type = entry.type;
  project.panel.quadrant = entry.quadrant;
  project.panel.comment = entry.comment;
  project.current_mark = entry.mark;
}

void ChangePanelType(Project& project, core::ItemType type) {
  project.panel.type = type;
  project.current_mark.vector = false;
  project.current_mark.circles = false;
  // The mark stores the item type as a byte, taken from the enum's value.
  project.current_mark.item_type = static_cast<std::uint8_t>(type);
}

void ResetPanel(Project& project) {
  project.panel.first_text = "0";
  project.panel.second_text = "0";
  // Setting the selector to another item acts as a click on it.
  if (project.panel.type != core::ItemType::kLinear) {
    ChangePanelType(project, core::ItemType::kLinear);
  }
  project.panel.comment.clear();
}

EntryResult AddEntry(Project& project) {
  EntryResult result;
  // The snapshot is taken before the row is composed, so a refused entry still leaves it in the
  // result.
  result.snapshot = TakeUndoSnapshot(project, kAddModifyLabel);
  const AppendedItemRow appended =
      AppendItemRow(project.table, PanelEntry(project));
  // On refusal, nothing is appended and the project is not marked changed.
  if (!appended.status.ok()) {
    result.messages.push_back(Information(appended.status));
    return result;
  }
  // The mark the appended row was composed with becomes the mark for the next item.
  project.current_mark = appended.mark;
  result.row = appended.row;
  result.changed = true;
  project.MarkChanged();
  return result;
}

EntryResult AddEntry(Project& project, const ItemEntry& entry) {
  FillPanel(project, entry);
  return AddEntry(project);
}

EntryResult ModifyEntry(Project& project) {
  EntryResult result;
  const int row = project.CurrentRow();
  // A row number of 0 means there is no current row. Returning here takes no snapshot and leaves
  // `row` at 0.
  if (!project.panel.modify_enabled || row == 0 ||
      project.SelectedCount() != 1) {
    return result;
  }
  result.snapshot = TakeUndoSnapshot(project, kAddModifyLabel);
  // Composes without writing, so a refused entry leaves the selected row as it was.
  const ComposedItemRow composed = ComposeItemRow(PanelEntry(project));
  if (!composed.status.ok()) {
    result.messages.push_back(Information(composed.status));
    return result;
  }
  WriteItemRow(project.table, row, composed.cells);
  project.current_mark = composed.mark;
  result.row = row;
  result.changed = true;
  project.MarkChanged();
  return result;
}

void LoadRowIntoPanel(Project& project) {
  const Table& table = project.table;
  const int row = project.CurrentRow();
  // Two or more selected rows, an empty table or no current row all disable Modify, which makes
  // ModifyEntry a no-op.
  if (table.row_count() == 0 || row == 0 || project.SelectedCount() >= 2) {
    project.panel.modify_enabled = false;
    return;
  }
  const ItemRecord record =
      ItemRecord::FromText(table.Cell(row, Table::kRecordColumn));
  const std::optional<core::Notation> notation =
      core::NotationFromKey(record.Value("N"));
  // An `N` that is missing or unknown leaves the input notation as it was.
  if (notation) project.NotationExecute(*notation);
  if (notation == core::Notation::kStrikeDip) {
    const std::string dip_dir = record.Value("DipDir");
    // A `DipDir` whose QuadrantCode is 0 leaves the quadrant button as it was.
    if (core::QuadrantCode(dip_dir) != 0) project.panel.quadrant = dip_dir;
  }
  project.panel.first_text =
      FieldText(table.Cell(row, Table::kFirstAngleColumn));
  project.panel.second_text =
      FieldText(table.Cell(row, Table::kSecondAngleColumn));
  const std::string_view type_word = table.Cell(row, Table::kTypeColumn);
  // Only the first letter is tested: "Linear" gives Linear, while an empty cell or any other word
  // gives Planar.
  const core::ItemType type = !type_word.empty() && type_word.front() == 'L'
                                  ? core::ItemType::kLinear
                                  : core::ItemType::kPlanar;
  // Called only on a change, so reloading a row of the same type keeps the mark's flags until the
  // mark is replaced below.
  if (type != project.panel.type) ChangePanelType(project, type);
  project.panel.comment =
      StripCirclePrefix(table.Cell(row, Table::kCommentColumn));
  // The mark is decoded starting from the project's default mark, not from the current one.
  project.current_mark =
      render::MarkFromText(record.Value("M"), project.default_mark);
  project.panel.modify_enabled = true;
}

void SelectionChanged(Project& project) {
  // While the flag is set, selection changes leave the panel and modify_enabled untouched.
  if (!project.selection_suspended) LoadRowIntoPanel(project);
}

}  // namespace vornet::document
