#ifndef VORNET_DOCUMENT_TABLE_H_
#define VORNET_DOCUMENT_TABLE_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/notation.h"
#include "document/column_layout.h"

namespace vornet::document {

// Definition of an extra data-property column (columns 7 and up).
struct ExtraColumn {
  std::string header;      // at most kMaxHeaderChars characters
  std::string value_list;  // default value, then ";" and each offered value;
                           // at most kMaxValueListChars characters
  bool editable = false;   // free text allowed, else only the offered values
  int width = kDefaultExtraColumnWidth;  // pixels

  friend bool operator==(const ExtraColumn&, const ExtraColumn&) = default;
};

// The data table of a project: the only store of its orientation items.
//
// Rows and shown columns are numbered from 1. Column 0 is the hidden item
// record; columns 1 to C are shown, C = 6 + the number of extra columns:
//   0 item record (item_record.h)      4 "Linear" or "Planar"
//   1 "No:" - no stored text           5 mark symbol number and ":"
//   2 first angle text                 6 comment with its circle prefix
//   3 second angle text                7..C extra property values
// Every cell holds at most kMaxCellChars characters; longer text is cut.
// Column 1 stores nothing: it shows the row number, so writes to it are
// ignored and it reads "".
//
// Each row carries a selected flag. The table remembers the order in
// which rows were added (insertion order): a row inserted before row r
// takes r's place in that order as well, so while the table is unsorted
// the shown order is the insertion order. Sort() orders the rows by one
// column's text, Unsort() returns to insertion order.
//
// Out-of-range row or column numbers are not errors of the data: reads
// give "" (or false / 0), writes are ignored. The table knows nothing of
// undo, repainting or the Modified flag; the project window wraps those
// around the calls.
class Table {
 public:
  // Shown columns without extra columns.
  static constexpr int kFixedColumnCount = 6;
  static constexpr int kRecordColumn = 0;
  static constexpr int kNumberColumn = 1;
  static constexpr int kFirstAngleColumn = 2;
  static constexpr int kSecondAngleColumn = 3;
  static constexpr int kTypeColumn = 4;
  static constexpr int kMarkColumn = 5;
  static constexpr int kCommentColumn = 6;
  static constexpr int kFirstExtraColumn = 7;

  Table() = default;

  // --- Columns -----------------------------------------------------------

  // C: the number of shown columns, 6 + the number of extra columns.
  int column_count() const {
    return kFixedColumnCount + static_cast<int>(extra_columns_.size());
  }
  int extra_column_count() const {
    return static_cast<int>(extra_columns_.size());
  }

  // Header text of columns 1 to C ("" for column 0 and out of range).
  // Columns 2 and 3 read "Phi:" and "Rho:" while the header notation is
  // azimuth/pole distance, else "Azimut:" and "Dip/Plunge:".
  std::string Header(int column) const;
  core::Notation header_notation() const { return header_notation_; }
  void set_header_notation(core::Notation notation) {
    header_notation_ = notation;
  }

  // Display width in pixels of columns 1 to C (0 out of range).
  int column_width(int column) const;
  void set_column_width(int column, int width);
  // Widths of columns 1 to C in order.
  std::vector<int> ColumnWidths() const;
  // Stretches column 6 to fill a panel of the given width (see
  // LayoutCommentColumn) and stores its new width.
  CommentColumnLayout LayoutColumns(int panel_width, bool vertical_scroll_bar);

  // Extra column 7..C; a default ExtraColumn out of range. The width of an
  // extra column is its column_width().
  ExtraColumn extra_column(int column) const;
  // Replaces the definition of extra column 7..C; header and value list
  // are cut to their limits. Cells stay.
  void SetExtraColumn(int column, ExtraColumn definition);
  // Appends an extra column (cut as above); existing rows get an empty
  // cell in it. Returns its column number.
  int AddExtraColumn(ExtraColumn definition);
  // Removes extra column 7..C: every later column, with its definition,
  // width and cells, moves one place to the left. False when out of range.
  bool DeleteExtraColumn(int column);
  // Sets C (at least 6): new extra columns get a default definition and
  // empty cells; surplus columns are dropped with their cells.
  void SetColumnCount(int count);

  // --- Rows --------------------------------------------------------------

  int row_count() const { return static_cast<int>(rows_.size()); }

  // Text of a cell, columns 0 to C.
  const std::string& Cell(int row, int column) const;
  // Writes a cell, cut to kMaxCellChars characters.
  void SetCell(int row, int column, std::string_view text);
  // All cells of a row, columns 0 to C (index = column number).
  std::vector<std::string> RowCells(int row) const;
  // Writes columns 0 to min(C, cells.size() - 1) of a row, cut as SetCell.
  void SetRowCells(int row, const std::vector<std::string>& cells);

  // Appends an empty, unselected row; returns its number.
  int AppendRow();
  // Inserts an empty, unselected row before row `before` (1..R; R + 1
  // appends) and returns its number, `before`; 0 when out of range.
  int InsertRow(int before);
  // False when out of range.
  bool DeleteRow(int row);
  // Deletes every selected row; returns how many.
  int DeleteSelectedRows();
  // Removes every row; the columns stay.
  void ClearRows();

  // --- Selection ---------------------------------------------------------

  bool IsSelected(int row) const;
  void SetSelected(int row, bool selected);
  void SelectAll();
  void ClearSelection();
  void InvertSelection();
  // First selected row in the shown order, 0 if none.
  int FirstSelectedRow() const;
  int SelectedCount() const;

  // --- Sorting -----------------------------------------------------------

  // Column of the last Sort, -1 while the table is in insertion order.
  // Rows appended, inserted or edited after a Sort keep their places until
  // the next Sort; the state still names the last sort.
  int sort_column() const { return sort_column_; }
  bool sort_descending() const { return sort_descending_; }
  // Orders the rows by the text of `column` (0..C), compared byte by byte
  // after folding ASCII letters to upper case. Stable with respect to the
  // insertion order: rows with equal texts keep their insertion order in
  // both directions. Out-of-range columns are ignored.
  void Sort(int column, bool descending);
  // Returns the rows to insertion order; sort_column() becomes -1.
  void Unsort();
  // Row numbers in insertion order, without changing the table: what
  // Unsort() would show, for writers that must store insertion order.
  std::vector<int> RowsInInsertionOrder() const;

 private:
  struct Row {
    std::vector<std::string> cells;  // columns 0..C; cells[1] stays empty
    bool selected = false;
    std::uint64_t order = 0;  // position in insertion order (gaps allowed)
  };

  bool ValidRow(int row) const { return row >= 1 && row <= row_count(); }
  bool ValidColumn(int column) const {
    return column >= 0 && column <= column_count();
  }
  bool ValidExtraColumn(int column) const {
    return column >= kFirstExtraColumn && column <= column_count();
  }
  Row NewRow() const;
  void RestoreInsertionOrder();

  std::vector<Row> rows_;  // in shown order
  std::vector<ExtraColumn> extra_columns_;
  std::array<int, kFixedColumnCount> fixed_widths_ = kInitialColumnWidths;
  core::Notation header_notation_ = core::Notation::kClar;
  std::uint64_t next_order_ = 0;
  int sort_column_ = -1;
  bool sort_descending_ = false;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_TABLE_H_
