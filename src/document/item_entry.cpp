#include "document/item_entry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "core/number_text.h"
#include "document/angle_text.h"
#include "document/comment_cell.h"
#include "document/comment_field.h"
#include "document/item_record.h"

namespace vornet::document {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The lines of a multi-line comment joined by single spaces. A line break
// is CR LF, LF or CR; a break at the very end does not start a new line,
// as in the comment field's line list.
std::string JoinCommentLines(std::string_view text) {
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      joined.push_back(c);
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (i + 1 < text.size()) joined.push_back(' ');
  }
  return joined;
}

core::Status NotANumber(const std::string& text) {
  return core::Status(core::StatusCode::kRefused,
                      "\"" + text + "\" is not a number.");
}

// The first entry of an extra column's value list, trimmed.
std::string DefaultValue(const std::string& value_list) {
  return std::string(
      Trim(std::string_view(value_list)
               .substr(0, std::string_view(value_list).find(';'))));
}

}  // namespace

ComposedItemRow ComposeItemRow(const ItemEntry& entry) {
  ComposedItemRow result;
  result.mark = entry.mark;
  result.mark.item_type = static_cast<std::uint8_t>(entry.type);

  const std::optional<double> first = core::ParseDecimal(entry.first_text);
  if (!first) {
    result.status = NotANumber(entry.first_text);
    return result;
  }
  const std::optional<double> second = core::ParseDecimal(entry.second_text);
  if (!second) {
    result.status = NotANumber(entry.second_text);
    return result;
  }

  core::EntryInput input;
  input.notation = entry.notation;
  input.first = *first;
  input.second = *second;
  input.first_text = entry.first_text;
  input.second_text = entry.second_text;
  input.type = entry.type;
  input.quadrant = entry.quadrant;
  core::NormalizedEntry normalized;
  result.status = core::NormalizeEntry(input, &normalized);
  if (!result.status.ok()) return result;

  ItemRecord record;
  record.Set("N", core::NotationKey(entry.notation));
  if (entry.notation == core::Notation::kStrikeDip) {
    record.Set("DipDir", normalized.dip_dir);
  }
  record.Set("M", render::MarkToText(result.mark));

  ItemRowCells& cells = result.cells;
  cells.record = record.ToText();
  cells.first_angle = FormatAngleText(normalized.first);
  cells.second_angle = FormatAngleText(normalized.second);
  cells.type_word = entry.type == core::ItemType::kPlanar ? "Planar" : "Linear";
  cells.mark_number = std::to_string(result.mark.symbol) + ":";
  cells.comment = ComposeCommentCell(
      SanitizeCommentField(JoinCommentLines(entry.comment)), result.mark);
  return result;
}

void WriteItemRow(Table& table, int row, const ItemRowCells& cells) {
  table.SetCell(row, Table::kRecordColumn, cells.record);
  table.SetCell(row, Table::kFirstAngleColumn, cells.first_angle);
  table.SetCell(row, Table::kSecondAngleColumn, cells.second_angle);
  table.SetCell(row, Table::kTypeColumn, cells.type_word);
  table.SetCell(row, Table::kMarkColumn, cells.mark_number);
  table.SetCell(row, Table::kCommentColumn, cells.comment);
}

AppendedItemRow AppendItemRow(Table& table, const ItemEntry& entry) {
  ComposedItemRow composed = ComposeItemRow(entry);
  AppendedItemRow result;
  result.status = std::move(composed.status);
  result.mark = composed.mark;
  if (!result.status.ok()) return result;

  result.row = table.AppendRow();
  WriteItemRow(table, result.row, composed.cells);
  for (int column = Table::kFirstExtraColumn; column <= table.column_count();
       ++column) {
    table.SetCell(result.row, column,
                  DefaultValue(table.extra_column(column).value_list));
  }
  return result;
}

}  // namespace vornet::document
