/*
 * Reads and checks the value column of the weighted-density and contour-data modes. ParseValueCell
 * trims spaces, turns commas into points and parses with std::from_chars, so the result does not
 * depend on the locale. CheckValueColumn runs it over every row of the chosen extra column and
 * collects one memo line per failing row. Only when no row failed does it write the comma-to-point
 * text back into the table. Both error lines come from RowLine, which quotes the cell as it
 * stands.
 */
#include "density/value_column.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vornet::density {
namespace {

constexpr char kAllNumbersMemo[] = "All elements are FP numbers.";
constexpr char kAllPositiveMemo[] = "All values > 0.";

std::string RowLine(int row, std::string_view cell, std::string_view tail) {
  std::string line = "Row ";
  line += std::to_string(row);
  line += ": \"";
  line += cell;
  line += '"';
  line += tail;
  return line;
}

// Extra columns run from kFirstExtraColumn up to and including column_count, so any other index
// counts as no selection.
bool IsExtraColumn(const document::Table& table, int column) {
  return column >= document::Table::kFirstExtraColumn &&
         column <= table.column_count();
}

}  // namespace

std::optional<double> ParseValueCell(std::string_view cell) {
  std::size_t begin = 0;
  std::size_t end = cell.size();
  while (begin < end && cell[begin] == ' ') ++begin;
  while (end > begin && cell[end - 1] == ' ') --end;
  std::string text = CommasToPoints(cell.substr(begin, end - begin));

  // from_chars takes a leading '-' but not '+'; one '+' is allowed here,
  // never followed by a second sign.
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // A '-' is refused only when it comes after a stripped '+': "-3" passes, but "+-3" and "++3" do
  // not.
  if (digits.empty() || digits.front() == '+' ||
      (digits.front() == '-' && digits.data() != text.data())) {
    return std::nullopt;
  }
  double value = 0.0;
  const char* const last = digits.data() + digits.size();
  const std::from_chars_result result = std::from_chars(
      digits.data(), last, value, std::chars_format::general);
  // ptr != last refuses trailing text; "0x10" stops after the "0", and "36x" stops before the x. A
  // nonzero ec refuses out-of-range text such as "1e400".
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  // from_chars reads "nan" and "inf" as values, so they are refused here.
  if (!std::isfinite(value)) return std::nullopt;  // "nan", "inf"
  return value;
}

std::string CommasToPoints(std::string_view cell) {
  std::string text(cell);
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

std::string_view ColumnDialogCaption(ColumnDialogMode mode) {
  return mode == ColumnDialogMode::kWeighted ? "Weighted density"
                                             : "Contour data";
}

std::string NotANumberLine(int row, std::string_view cell) {
  return RowLine(row, cell, " is not a valid FP number!");
}

std::string NotPositiveLine(int row, std::string_view cell) {
  return RowLine(row, cell, " value <= 0!");
}

std::vector<std::string> ValueColumnHeaders(const document::Table& table) {
  std::vector<std::string> headers;
  for (int column = document::Table::kFirstExtraColumn;
       column <= table.column_count(); ++column) {
    headers.push_back(table.Header(column));
  }
  return headers;
}

ValueColumnCheck CheckValueColumn(document::Table& table, int column,
                                  ColumnDialogMode mode) {
  ValueColumnCheck check;
  if (!IsExtraColumn(table, column)) {
    check.memo.emplace_back(kNoColumnSelectedMemo);
    return check;
  }
  check.memo.push_back("Column " + table.Header(column) + " selected.");
  check.ok_enabled = true;
  const bool weighted = mode == ColumnDialogMode::kWeighted;
  // Every row is checked, so the memo lists all failing cells, not just the first.
  for (int row = 1; row <= table.row_count(); ++row) {
    const std::string_view cell = table.Cell(row, column);
    const std::optional<double> value = ParseValueCell(cell);
    if (!value) {
      check.memo.push_back(NotANumberLine(row, cell));
      check.ok_enabled = false;
    } else if (weighted && *value <= 0.0) {
      check.memo.push_back(NotPositiveLine(row, cell));
      check.ok_enabled = false;
    }
  }
  // When any row failed, the table is returned unchanged.
  if (!check.ok_enabled) return check;

  for (int row = 1; row <= table.row_count(); ++row) {
    const std::string_view cell = table.Cell(row, column);
    // Only cells that contain a comma are rewritten; the others keep their text.
    if (cell.find(',') != std::string_view::npos) {
      table.SetCell(row, column, CommasToPoints(cell));
    }
  }
  check.memo.emplace_back();
  check.memo.emplace_back(kAllNumbersMemo);
  if (weighted) check.memo.emplace_back(kAllPositiveMemo);
  return check;
}

}  // namespace vornet::density
