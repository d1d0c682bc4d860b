#ifndef VORNET_DOCUMENT_TABLE_H_
#define VORNET_DOCUMENT_TABLE_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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
// Storage: the cells of a row are packed into one block (lengths, then
// the texts back to back) of about its text's size; appended rows take
// their blocks from a pool of large chunks, so that the rows of a
// million-row table cost no allocation each. A text read through Cell()
// stays valid until the next change to that row or to the table's
// columns; copy it when it must outlive one.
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
  // The value list of extra column 7..C without a copy ("" out of range).
  std::string_view extra_value_list(int column) const;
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

  // Text of a cell, columns 0 to C ("" out of range). Valid until the
  // row or the columns change (see the class comment).
  std::string_view Cell(int row, int column) const;
  // Cells 0 .. out.size() - 1 of a row in one pass ("" beyond C or out of
  // range): for readers of several cells of every row.
  void ReadCells(int row, std::span<std::string_view> out) const;
  // Writes a cell, cut to kMaxCellChars characters. `text` may be a cell
  // of this table, even of the same row.
  void SetCell(int row, int column, std::string_view text);
  // Writes columns first_column .. first_column + texts.size() - 1 of a
  // row in one step, cut as SetCell; columns beyond C and column 1 are
  // skipped.
  void SetCells(int row, int first_column,
                std::span<const std::string_view> texts);
  // All cells of a row, columns 0 to C (index = column number).
  std::vector<std::string> RowCells(int row) const;
  // Writes columns 0 to min(C, cells.size() - 1) of a row, cut as SetCell.
  void SetRowCells(int row, const std::vector<std::string>& cells);

  // Appends an empty, unselected row; returns its number.
  int AppendRow();
  // Appends an unselected row holding `cells` (column 0 first, cut as
  // SetCell, columns beyond C dropped); returns its number.
  int AppendRowWithCells(std::span<const std::string_view> cells);
  // Makes room for `count` rows in all without moving the rows again
  // while they are appended (readers of large files call it first).
  void ReserveRows(int count);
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
  // Memory for the cell blocks of appended rows, cut from large chunks:
  // one allocation a chunk instead of one a row, and no allocator header
  // per row. A pooled block is never freed on its own: the pool counts
  // the bytes of the blocks still in use, and the table moves those into
  // a fresh pool once most of the pool is dead and the columns change
  // (CompactRowPool), or frees it when no row uses it any more. Copies
  // of a table start with an empty pool (their rows hold heap blocks).
  class RowPool {
   public:
    RowPool() = default;
    RowPool(const RowPool&) {}
    RowPool& operator=(const RowPool& other);
    RowPool(RowPool&& other) noexcept { *this = std::move(other); }
    RowPool& operator=(RowPool&& other) noexcept;
    ~RowPool() { Clear(); }

    // `bytes` of memory at an even address (the low address bit tags
    // pooled blocks), counted as in use.
    unsigned char* Allocate(std::size_t bytes);
    // A block of `bytes` is no longer used.
    void Release(std::size_t bytes) { live_bytes_ -= bytes + (bytes & 1); }
    std::size_t live_bytes() const { return live_bytes_; }
    std::size_t chunk_bytes() const { return chunk_bytes_; }
    // Frees every chunk: no pooled block may be read afterwards.
    void Clear();

    // The cells a run of appended rows repeats (the record, the type word
    // and the mark column of item rows), packed once in this pool and
    // shared by those rows: the packed cells holding `texts` at the
    // shared columns, found among the recent ones or packed now; nullptr
    // when the texts are long or this pool holds its most already. Valid
    // until Clear().
    const unsigned char* SharedCells(
        std::span<const std::string_view, 3> texts);

   private:
    struct Chunk {
      Chunk* previous;
    };
    // A packed group of shared cells and views of its texts.
    struct Shared {
      const unsigned char* cells = nullptr;
      std::array<std::string_view, 3> texts;
    };
    // Few: a file adds most rows with one mark or two.
    static constexpr std::size_t kMaxShared = 8;
    std::array<Shared, kMaxShared> shared_;
    std::size_t shared_count_ = 0;
    std::size_t last_shared_ = 0;  // the one found last
    Chunk* last_ = nullptr;        // chunks linked from the newest
    unsigned char* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t live_bytes_ = 0;
    std::size_t chunk_bytes_ = 0;
  };

  // The texts of one row's cells packed into one block: the number of
  // cells stored n, their byte lengths, then the texts back to back (all
  // numbers as base-128 varints). Cells from n on read as "", so new
  // extra columns cost nothing and trailing empty cells are not stored. A
  // row without any text has no block at all. A row sharing cells
  // (RowPool::SharedCells) has a block of a 0 byte (no count starts so),
  // the address of the shared cells and its own cells packed as above;
  // each cell reads as its own text, or the shared one where that is "".
  // Shared cells are never written in place: any change repacks the row
  // on its own. The block lives on the heap
  // (freed here) or in the table's RowPool (freed with the pool; the low
  // bit of the stored address says so).
  class PackedCells {
   public:
    PackedCells() = default;
    // Packs texts[i] as the cell of column i (cut to the cell limit), in
    // a heap block, or in `pool` when one is given.
    explicit PackedCells(std::span<const std::string_view> texts,
                         RowPool* pool = nullptr);
    // A pooled block whose cells are those of `shared` (from
    // pool.SharedCells) at the shared columns 0, 4 and 5, "" at column 1
    // and texts[i] elsewhere. Every text is shorter than 128 bytes, and
    // there are fewer than 128.
    PackedCells(std::span<const std::string_view> texts,
                const unsigned char* shared, RowPool& pool);
    // Copies are heap blocks.
    PackedCells(const PackedCells& other);
    PackedCells& operator=(const PackedCells& other);
    PackedCells(PackedCells&& other) noexcept : bits_(other.bits_) {
      other.bits_ = 0;
    }
    PackedCells& operator=(PackedCells&& other) noexcept {
      if (this != &other) {
        if (!pooled()) delete[] block();
        bits_ = other.bits_;
        other.bits_ = 0;
      }
      return *this;
    }
    ~PackedCells() {
      if ((bits_ & kPooledBit) == 0) delete[] block();
    }

    // Whether texts fit a block with shared cells: fewer than 128, each
    // shorter than 128 bytes.
    static bool AllShort(std::span<const std::string_view> texts) {
      bool all_short = texts.size() < 0x80;
      for (const std::string_view text : texts) all_short &= text.size() < 0x80;
      return all_short;
    }

    // Number of cells stored (columns 0 .. size() - 1).
    std::size_t size() const;
    std::string_view Get(std::size_t column) const;
    // Writes the size() cells to out[0 .. size() - 1] in one pass.
    void GetAll(std::string_view* out) const;
    // Writes the first min(n, size()) cells to out[0 ..] in one pass.
    void GetFirst(std::string_view* out, std::size_t n) const;
    // Overwrites a stored cell in place when the new text has the same
    // byte length; false (nothing changed) otherwise.
    bool OverwriteSameLength(std::size_t column, std::string_view text);
    // Byte size of the block, 0 without one.
    std::size_t ByteSize() const;
    // Whether the block lies in a RowPool.
    bool pooled() const { return (bits_ & kPooledBit) != 0; }
    // Moves a pooled block into `pool` (the old one is left to its pool).
    void MoveToPool(RowPool& pool);

   private:
    static constexpr std::uintptr_t kPooledBit = 1;
    // The first byte of a block with shared cells, and its prefix bytes.
    static constexpr unsigned char kSharedMark = 0;
    static constexpr std::size_t kSharedPrefix = 1 + sizeof(void*);
    // The shared cells of a block that starts with kSharedMark.
    static const unsigned char* SharedOf(const unsigned char* block);
    // The cells, copied into one block of their own (heap or `pool`).
    PackedCells Unshared(RowPool* pool) const;
    // A new block of `bytes` from `pool` (the heap when none), which this
    // object then owns; its old block is not freed.
    unsigned char* TakeBlock(std::size_t bytes, RowPool* pool);
    unsigned char* block() const {
      return reinterpret_cast<unsigned char*>(bits_ & ~kPooledBit);
    }
    std::uintptr_t bits_ = 0;
  };

  struct Row {
    PackedCells cells;        // columns 0..C; column 1 always ""
    std::uint32_t order = 0;  // position in insertion order (gaps allowed)
    bool selected = false;
  };

  bool ValidRow(int row) const { return row >= 1 && row <= row_count(); }
  bool ValidColumn(int column) const {
    return column >= 0 && column <= column_count();
  }
  bool ValidExtraColumn(int column) const {
    return column >= kFirstExtraColumn && column <= column_count();
  }
  // The next insertion-order number; renumbers the rows when the 32-bit
  // numbers would run out.
  std::uint32_t TakeOrderNumber();
  void RestoreInsertionOrder();
  // Rewrites row `row` (0-based) with `texts` at columns first_column..
  // and every other cell as it was; keeps at most C + 1 cells.
  void RepackRow(std::size_t row, int first_column,
                 std::span<const std::string_view> texts);
  // Drops cell `column` from every row; later cells move one to the left.
  void EraseCellFromRows(int column);
  // Drops every cell from column `keep` on from every row.
  void TruncateRows(std::size_t keep);
  // Replaces the cells of a row, telling the pool when a pooled block
  // goes out of use.
  void ReplaceCells(Row& row, PackedCells cells);
  // Frees the pool's chunks once no row uses them. Moves no text, so it
  // may follow any change.
  void FreeDeadRowPool();
  // After a change to the columns (which ends the life of every text read
  // through Cell()): once the dead part of the pool is large and more
  // than half of it, the live blocks move into a fresh pool and the old
  // chunks are freed.
  void CompactRowPool();

  // Declared before rows_ so that it outlives them: a row is destroyed
  // without reading its block, but must not outlive the memory anyway.
  RowPool pool_;
  std::vector<Row> rows_;  // in shown order
  std::vector<ExtraColumn> extra_columns_;
  std::array<int, kFixedColumnCount> fixed_widths_ = kInitialColumnWidths;
  core::Notation header_notation_ = core::Notation::kClar;
  std::uint32_t next_order_ = 0;
  int sort_column_ = -1;
  bool sort_descending_ = false;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_TABLE_H_
