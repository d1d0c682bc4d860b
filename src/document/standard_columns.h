#ifndef VORNET_DOCUMENT_STANDARD_COLUMNS_H_
#define VORNET_DOCUMENT_STANDARD_COLUMNS_H_

#include <string>
#include <string_view>
#include <vector>

#include "document/extra_columns.h"

namespace vornet::document {

// The standard columns: a small library of predefined extra columns that
// the "Extra columns" dialog offers on its "&Add" page and edits on its
// "&Edit standard columns" page. They are kept in the column definition
// file (io/column_definitions.h), one column per line; this file holds the
// dialog's rules on the lines as read.

// The entries of one line of the column definition file, as read and
// untrimmed: header, default value, then the offered values.
using StandardColumn = std::vector<std::string>;

// The "Standard columns:" drop-down: an empty first entry, then the first
// entry of each line, trimmed.
std::vector<std::string> StandardColumnChoices(
    const std::vector<StandardColumn>& columns);

// Choosing an entry of "Standard columns:". The header, default and
// options of `fields` are cleared; for any choice but the empty one, the
// first line whose header (quotes removed, trimmed) equals the choice
// (quotes removed, trimmed) fills them: its first entry becomes the
// header, its second (if any) the default content, and each further entry,
// trimmed, an option, leaving out entries that trim to nothing (the
// options list never holds empty entries). Width and restriction stay.
void ApplyStandardColumn(const std::vector<StandardColumn>& columns,
                         std::string_view choice, ColumnFields& fields);

// `entry` without the characters that would split it or its line when the
// file is read again: ";", TAB, CR and LF.
std::string RemoveEntrySeparators(std::string_view entry);

// The grid of the "&Edit standard columns" page. Grid row 0 and grid
// column 0 are fixed: row 0 holds the column captions "Column " + n + ":"
// for grid column n >= 1, column 0 the row names "Header:" (row 1),
// "Default:" (row 2) and "Option " + n + ":" (row n + 2). Line n of the
// file (from 0) fills grid column n + 1, its entries rows 1, 2, ... There
// is always one empty grid column after the last line and one empty row
// after the longest line, so a new entry always has room.
class StandardColumnGrid {
 public:
  explicit StandardColumnGrid(const std::vector<StandardColumn>& columns = {});

  // Counts include the fixed row and column.
  int row_count() const { return row_count_; }
  int column_count() const { return static_cast<int>(cells_.size()) + 1; }

  // Text of any cell, fixed ones included; "" out of range.
  std::string Cell(int row, int column) const;
  // Writes an editable cell (row and column at least 1); others are
  // ignored.
  void SetCell(int row, int column, std::string_view text);

  // A cell was selected: in the last grid column one more column is
  // added, in the last row one more row.
  void Select(int row, int column);

  // The lines "&Save" writes: for each grid column from the second to the
  // last but one whose header is not empty, the header, the default (also
  // when empty) and each option that is not empty, every entry with
  // RemoveEntrySeparators applied (a header that is left empty by that
  // gives no line).
  std::vector<StandardColumn> Lines() const;

 private:
  // cells_[c - 1][r - 1] is the editable cell of grid column c, row r;
  // every inner vector holds row_count_ - 1 entries.
  std::vector<std::vector<std::string>> cells_;
  int row_count_ = 2;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_STANDARD_COLUMNS_H_
