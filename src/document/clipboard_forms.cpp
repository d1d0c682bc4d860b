/*
 * Builds the two clipboard forms of the selected table rows and reads the program's own form back
 * for pasting. The own form has a column-count line, a line of the headers from the comment column
 * on, and one TAB-separated line per selected row holding column 0 and columns 2 and up. The plain
 * form holds headers, angles, type and extra columns for other programs. PasteRows inserts every
 * parsed row once the column layout and notation agree. PasteItemAt decodes only the first row in
 * a scratch table, sets its angles from a chart point and appends it. Both functions take an undo
 * snapshot before changing the table.
 */
#include "document/clipboard_forms.h"

#include <charconv>
#include <cstddef>
#include <utility>

#include "core/direction.h"
#include "core/notation.h"
#include "core/projection.h"
#include "core/spherical.h"
#include "document/angle_text.h"
#include "document/comma_text.h"
#include "document/decode_item.h"
#include "document/item_record.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kTab = '\t';

// Spaces, TABs, CR, LF and every other control character count as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Lines ended by CR LF, LF or CR; a break at the very end opens no line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The whole trimmed text must be a decimal integer, so "12x", "" and "+5" give nullopt.
std::optional<long long> ParseInteger(std::string_view text) {
  text = Trim(text);
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The first field of a pasted row is the record text; only its "N" value decides the notation.
bool IsPoleDistanceRecord(std::string_view record_text) {
  return ItemRecord::FromText(record_text).Value("N") ==
         core::NotationKey(core::Notation::kPoleDistance);
}

// A column count that failed to parse (nullopt) never matches. Extra headers beyond the needed
// ones are ignored.
bool ColumnsMatch(const OwnClipboardContent& content, const Table& table) {
  const int count = table.column_count();
  if (content.column_count != count) return false;
  // Headers of columns 6 to C, one entry each.
  const std::size_t needed =
      static_cast<std::size_t>(count - Table::kCommentColumn + 1);
  if (content.headers.size() < needed) return false;
  for (std::size_t i = 0; i < needed; ++i) {
    const int column = Table::kCommentColumn + static_cast<int>(i);
    if (content.headers[i] != table.Header(column)) return false;
  }
  return true;
}

// Columns 0 to C of a pasted row: column 0 is field 0, column j (2 to C)
// field j - 1 trimmed; fields missing at the end give empty cells.
std::vector<std::string> PastedCells(const std::vector<std::string>& fields,
                                     int column_count) {
  // Cells are indexed 0 to C. Column 1 stays empty, and column 0 keeps the field untrimmed.
  std::vector<std::string> cells(static_cast<std::size_t>(column_count) + 1);
  if (!fields.empty()) cells[0] = fields[0];
  for (int column = Table::kFirstAngleColumn; column <= column_count;
       ++column) {
    // The own form leaves out the number column, so field 1 feeds column 2; with C = 8, field 7
    // feeds column 8.
    const std::size_t field = static_cast<std::size_t>(column) - 1;
    if (field < fields.size()) cells[column] = Trim(fields[field]);
  }
  return cells;
}

// Information messages carry a kRefused status with the text.
CommandMessage Information(std::string text) {
  return {MessageKind::kInformation,
          core::Status(core::StatusCode::kRefused, std::move(text))};
}

}  // namespace

std::string OwnClipboardText(const Table& table) {
  const int count = table.column_count();
  std::string text = std::to_string(count) + kLineEnd;

  std::vector<std::string> headers;
  for (int column = Table::kCommentColumn; column <= count; ++column) {
    headers.push_back(table.Header(column));
  }
  text += FormatDelimitedText(headers, kTab) + kLineEnd;

  for (int row = 1; row <= table.row_count(); ++row) {
    if (!table.IsSelected(row)) continue;
    std::vector<std::string> fields;
    // Fields are column 0 and then columns 2 to C, the order PastedCells reads back.
    for (int column = 0; column <= count; ++column) {
      if (column == Table::kNumberColumn) continue;
      const std::string_view cell = table.Cell(row, column);
      // Blank-skipping would swallow an empty field between two TABs.
      fields.emplace_back(cell.empty() ? std::string_view(" ") : cell);
    }
    text += FormatDelimitedText(fields, kTab) + kLineEnd;
  }
  return text;
}

std::string PlainClipboardText(const Table& table) {
  const int count = table.column_count();
  // The header line has no line end; each row starts with CR LF instead, so the text ends without
  // a break.
  std::string text = table.Header(Table::kFirstAngleColumn) + kTab +
                     table.Header(Table::kSecondAngleColumn) + kTab +
                     table.Header(Table::kTypeColumn);
  for (int column = Table::kCommentColumn; column <= count; ++column) {
    text += kTab + table.Header(column);
  }
  for (int row = 1; row <= table.row_count(); ++row) {
    if (!table.IsSelected(row)) continue;
    text += kLineEnd;
    // The angle cells lose their left padding, while the type and extra cells are copied as
    // stored.
    text += Trim(table.Cell(row, Table::kFirstAngleColumn));
    text += kTab;
    text += Trim(table.Cell(row, Table::kSecondAngleColumn));
    text += kTab;
    text += table.Cell(row, Table::kTypeColumn);
    for (int column = Table::kCommentColumn; column <= count; ++column) {
      text += kTab;
      text += table.Cell(row, column);
    }
  }
  return text;
}

std::optional<ClipboardForms> CopySelectedRows(const Table& table) {
  // With no selection the clipboard is left alone.
  if (table.SelectedCount() == 0) return std::nullopt;
  return ClipboardForms{OwnClipboardText(table), PlainClipboardText(table)};
}

OwnClipboardContent ParseOwnClipboardText(std::string_view text) {
  OwnClipboardContent content;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (!lines.empty()) content.column_count = ParseInteger(lines[0]);
  if (lines.size() > 1) content.headers = ParseDelimitedText(lines[1], kTab);
  for (std::size_t i = 2; i < lines.size(); ++i) {
    std::vector<std::string> fields = ParseDelimitedText(lines[i], kTab);
    if (!fields.empty()) content.rows.push_back(std::move(fields));
  }
  return content;
}

CommandResult PasteRows(Project& project, std::string_view own_text) {
  CommandResult result;
  // The snapshot is taken even when the paste is then refused.
  result.snapshot = TakeUndoSnapshot(project, kPasteLabel);
  const OwnClipboardContent content = ParseOwnClipboardText(own_text);
  Table& table = project.table;

  if (!ColumnsMatch(content, table)) {
    result.messages.push_back(Information(kColumnsDifferMessage));
  }
  // The check on front() is sound because ParseOwnClipboardText keeps only rows with at least one
  // field.
  if (!content.rows.empty() &&
      IsPoleDistanceRecord(content.rows.front().front()) !=
          (project.notation == core::Notation::kPoleDistance)) {
    result.messages.push_back(Information(kInputFormatDifferMessage));
  }
  // Either message, or both together, cancels the whole paste.
  if (!result.messages.empty() || content.rows.empty()) return result;

  const int count = table.column_count();
  const int current_row = project.CurrentRow();
  int k = 0;
  for (const std::vector<std::string>& fields : content.rows) {
    // Rows go in at current_row, current_row + 1 and so on, keeping their clipboard order; with no
    // current row they are appended.
    const int row =
        current_row > 0 ? table.InsertRow(current_row + k) : table.AppendRow();
    table.SetRowCells(row, PastedCells(fields, count));
    ++k;
  }
  result.changed = true;
  project.MarkChanged();
  return result;
}

CommandResult PasteItemAt(Project& project, std::string_view own_text,
                          double chart_angle, double chart_radius) {
  CommandResult result;
  const OwnClipboardContent content = ParseOwnClipboardText(own_text);
  // An empty or unreadable clipboard does nothing and takes no snapshot; only the first row is
  // used.
  if (content.rows.empty()) return result;
  const std::vector<std::string>& fields = content.rows.front();
  // A notation mismatch is ignored silently here, with no message.
  if (IsPoleDistanceRecord(fields.front()) !=
      (project.notation == core::Notation::kPoleDistance)) {
    return result;
  }
  result.snapshot = TakeUndoSnapshot(project, kPasteItemAtLabel);

  // The row is built and decoded aside, so that a row that does not decode
  // never enters the table.
  const int count = project.table.column_count();
  // The scratch table has the same column count, so its cells line up with the project's.
  Table scratch;
  scratch.SetColumnCount(count);
  scratch.AppendRow();
  scratch.SetRowCells(1, PastedCells(fields, count));
  DecodedItem item =
      DecodeItem(scratch, 1, project.projection, project.default_mark);
  if (!item.status.ok()) {
    // A decode failure is reported as a warning after the snapshot has been taken.
    result.messages.push_back({MessageKind::kWarning, item.status});
    return result;
  }

  const core::Direction target = core::ChartPointToDirection(
      chart_angle, chart_radius, project.projection, project.hemisphere);
  const core::ItemType type = item.mark.type();
  // Notations other than Clar and strike/dip take phi and rho as they are.
  double first = target.phi;
  double second = target.rho;
  if (item.notation == core::Notation::kClar) {
    const core::ClarOrientation clar = core::NormalizeOrientation(target, type);
    first = clar.azimuth;
    second = clar.inclination;
  } else if (item.notation == core::Notation::kStrikeDip) {
    const core::StrikeOrientation strike = core::StrikeQuadrant(target, type);
    first = strike.azimuth;
    second = strike.inclination;
    // Strike/dip also stores the quadrant word under "DipDir" and rewrites column 0 with the
    // updated record.
    item.record.Set("DipDir", core::QuadrantWord(strike.quadrant_code));
    scratch.SetCell(1, Table::kRecordColumn, item.record.ToText());
  }
  scratch.SetCell(1, Table::kFirstAngleColumn, FormatAngleText(first));
  scratch.SetCell(1, Table::kSecondAngleColumn, FormatAngleText(second));

  Table& table = project.table;
  // The row is always appended at the end, whatever the current row is.
  table.SetRowCells(table.AppendRow(), scratch.RowCells(1));
  result.changed = true;
  project.MarkChanged();
  return result;
}

}  // namespace vornet::document
