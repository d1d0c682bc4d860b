/*
 * Turns the lines of the column definition file into the entries of the "Extra columns" dialog and
 * back again. StandardColumnChoices and ApplyStandardColumn read the lines directly: one lists the
 * headers, the other copies a chosen line into the dialog's fields. StandardColumnGrid copies the
 * lines into a rectangle of strings, one grid column per line, each padded to one length, with one
 * spare empty column and row. Select grows that spare space as the user reaches it, and Lines
 * reads the rectangle back into lines, dropping separators, empty headers and empty options.
 */
#include "document/standard_columns.h"

#include <algorithm>
#include <cstddef>

namespace vornet::document {
namespace {

// The fixed row and column of the grid, and the three rows named
// "Header:", "Default:" and "Option 1:".
constexpr int kFixedCount = 1;
// Grid rows as counted with the fixed row; an inner vector of cells_ holds row r at index r - 1.
constexpr int kHeaderRow = 1;
constexpr int kDefaultRow = 2;
constexpr int kFirstOptionRow = 3;

// Strips quotes first and trims afterwards, so blanks inside the quotes are trimmed as well.
std::string NormalizedHeader(std::string_view header) {
  return std::string(TrimField(RemoveQuotes(header)));
}

}  // namespace

std::vector<std::string> StandardColumnChoices(
    const std::vector<StandardColumn>& columns) {
  // The leading empty entry is the "no standard column" choice; ApplyStandardColumn answers it by
  // only clearing the fields.
  std::vector<std::string> choices = {std::string()};
  for (const StandardColumn& column : columns) {
    // A line without entries still gets an entry, an empty one, so that entry i + 1 stays the line
    // at index i.
    choices.emplace_back(column.empty() ? std::string_view()
                                        : TrimField(column.front()));
  }
  return choices;
}

void ApplyStandardColumn(const std::vector<StandardColumn>& columns,
                         std::string_view choice, ColumnFields& fields) {
  fields.header.clear();
  fields.default_content.clear();
  fields.options.clear();
  // Fields are cleared before this test, so choosing the empty entry empties a previously applied
  // column.
  if (choice.empty()) return;

  // The choices show the headers trimmed but with their quotes, so both
  // sides are compared without quotes; otherwise a quoted header could be
  // offered but never chosen.
  const std::string wanted = NormalizedHeader(choice);
  for (const StandardColumn& column : columns) {
    // The first matching line wins; a later line with the same header is never applied.
    if (column.empty() || NormalizedHeader(column.front()) != wanted) continue;
    fields.header = column.front();
    // The default is copied untrimmed, unlike the options below.
    if (column.size() > 1) fields.default_content = column[1];
    for (std::size_t i = 2; i < column.size(); ++i) {
      const std::string_view option = TrimField(column[i]);
      if (!option.empty()) fields.options.emplace_back(option);
    }
    return;
  }
}

std::string RemoveEntrySeparators(std::string_view entry) {
  std::string out;
  out.reserve(entry.size());
  for (char c : entry) {
    if (c != ';' && c != '\t' && c != '\r' && c != '\n') out.push_back(c);
  }
  return out;
}

// Example: lines of 3 and 5 entries give row_count_ 1 + 5 + 1 = 7, each inner vector of 6 cells
// (the shorter line padded with ""), plus one all-empty column. With no lines at all: row_count_ 2
// and one empty column of one cell.
StandardColumnGrid::StandardColumnGrid(
    const std::vector<StandardColumn>& columns) {
  std::size_t longest = 0;
  for (const StandardColumn& column : columns) {
    longest = std::max(longest, column.size());
  }
  row_count_ = kFixedCount + static_cast<int>(longest) + 1;
  const auto rows = static_cast<std::size_t>(row_count_ - kFixedCount);
  cells_.reserve(columns.size() + 1);
  for (const StandardColumn& column : columns) {
    std::vector<std::string> cells = column;
    cells.resize(rows);
    cells_.push_back(std::move(cells));
  }
  // The spare column for a new entry, as tall as the others.
  cells_.emplace_back(rows);
}

std::string StandardColumnGrid::Cell(int row, int column) const {
  if (row < 0 || row >= row_count_ || column < 0 || column >= column_count()) {
    return std::string();
  }
  if (row == 0) {
    return column == 0 ? std::string()
                       : "Column " + std::to_string(column) + ":";
  }
  if (column == 0) {
    if (row == kHeaderRow) return "Header:";
    if (row == kDefaultRow) return "Default:";
    // Option rows start after "Default:": row 3 reads "Option 1:".
    return "Option " + std::to_string(row - kDefaultRow) + ":";
  }
  return cells_[static_cast<std::size_t>(column - 1)]
               [static_cast<std::size_t>(row - 1)];
}

void StandardColumnGrid::SetCell(int row, int column, std::string_view text) {
  if (row < kFixedCount || row >= row_count_ || column < kFixedCount ||
      column >= column_count()) {
    return;
  }
  cells_[static_cast<std::size_t>(column - 1)]
        [static_cast<std::size_t>(row - 1)] = std::string(text);
}

void StandardColumnGrid::Select(int row, int column) {
  if (row < 0 || row >= row_count_ || column < 0 || column >= column_count()) {
    return;
  }
  // The column is added before the row so that it is sized with the old row count and then gets
  // its extra cell in the loop below; the other way round it would end one cell longer than the
  // rest.
  if (column == column_count() - 1) {
    cells_.emplace_back(static_cast<std::size_t>(row_count_ - kFixedCount));
  }
  if (row == row_count_ - 1) {
    ++row_count_;
    for (std::vector<std::string>& cells : cells_) cells.emplace_back();
  }
}

std::vector<StandardColumn> StandardColumnGrid::Lines() const {
  std::vector<StandardColumn> lines;
  // The last grid column is the empty one kept for a new entry.
  for (std::size_t c = 0; c + 1 < cells_.size(); ++c) {
    const std::vector<std::string>& cells = cells_[c];
    std::string header = RemoveEntrySeparators(cells[kHeaderRow - 1]);
    if (header.empty()) continue;
    StandardColumn line = {std::move(header)};
    // A grid built only from lines without entries has a single cell per column, so a header typed
    // there has no default cell yet; the line then gets an empty default.
    line.push_back(cells.size() >= static_cast<std::size_t>(kDefaultRow)
                       ? RemoveEntrySeparators(cells[kDefaultRow - 1])
                       : std::string());
    for (auto r = static_cast<std::size_t>(kFirstOptionRow - 1);
         r < cells.size(); ++r) {
      std::string option = RemoveEntrySeparators(cells[r]);
      if (!option.empty()) line.push_back(std::move(option));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace vornet::document
