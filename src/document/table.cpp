/*
 * Implements the project's data table: column headers, widths and extra column definitions, rows
 * of packed cell texts, selection flags, insertion order and sorting. Every change to a row's
 * texts goes through RepackRow, which reads the old cells, lays the new texts over them and builds
 * a new block; ReplaceCells then tells the RowPool that the old pooled block is dead.
 * FreeDeadRowPool follows row changes and only frees a pool no row uses, while CompactRowPool,
 * which moves texts, is reserved for column changes, which already end the life of texts read
 * through Cell(). Each row's order number, taken from TakeOrderNumber, records its insertion order
 * for Sort ties, Unsort and RowsInInsertionOrder.
 */
#include "document/table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>

#include "document/text_limit.h"

namespace vornet::document {
namespace {
// Folds only ASCII a to z; every other byte, UTF-8 bytes included, compares as it is.
unsigned char FoldCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

// Only header and value list are limited; width and editable pass through.
ExtraColumn CutDefinition(ExtraColumn definition) {
  definition.header = CutToChars(definition.header, kMaxHeaderChars);
  definition.value_list = CutToChars(definition.value_list, kMaxValueListChars);
  return definition;
}

}  // namespace

// The pool is compacted once its dead bytes pass this and half of it.
constexpr std::size_t kCompactDeadBytes = std::size_t{1} << 22;

std::string Table::Header(int column) const {
  const bool pole_distance = header_notation_ == core::Notation::kPoleDistance;
  switch (column) {
    case kNumberColumn:
      return "No:";
    case kFirstAngleColumn:
      return pole_distance ? "Phi:" : "Azimut:";
    case kSecondAngleColumn:
      return pole_distance ? "Rho:" : "Dip/Plunge:";
    case kTypeColumn:
      return "Type:";
    case kMarkColumn:
      return "Mark:";
    case kCommentColumn:
      return "Comment:";
    default:
      break;
  }
  if (ValidExtraColumn(column)) {
    return extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)]
        .header;
  }
  return std::string();
}

int Table::column_width(int column) const {
  // fixed_widths_ holds columns 1 to 6 at indexes 0 to 5; column 0, the record, has no width and
  // reads 0.
  if (column >= kNumberColumn && column <= kFixedColumnCount) {
    return fixed_widths_[static_cast<std::size_t>(column - 1)];
  }
  if (ValidExtraColumn(column)) {
    return extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)]
        .width;
  }
  return 0;
}

void Table::set_column_width(int column, int width) {
  if (column >= kNumberColumn && column <= kFixedColumnCount) {
    fixed_widths_[static_cast<std::size_t>(column - 1)] = width;
  } else if (ValidExtraColumn(column)) {
    extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)].width =
        width;
  }
}

std::vector<int> Table::ColumnWidths() const {
  std::vector<int> widths(fixed_widths_.begin(), fixed_widths_.end());
  for (const ExtraColumn& extra : extra_columns_) {
    widths.push_back(extra.width);
  }
  return widths;
}

CommentColumnLayout Table::LayoutColumns(int panel_width,
                                         bool vertical_scroll_bar) {
  const std::vector<int> widths = ColumnWidths();
  const CommentColumnLayout layout =
      LayoutCommentColumn(panel_width, widths, vertical_scroll_bar);
  // Only column 6 takes the computed width; every other width stays as it was.
  set_column_width(kCommentColumn, layout.width);
  return layout;
}

ExtraColumn Table::extra_column(int column) const {
  if (!ValidExtraColumn(column)) return ExtraColumn();
  return extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)];
}

std::string_view Table::extra_value_list(int column) const {
  if (!ValidExtraColumn(column)) return {};
  return extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)]
      .value_list;
}

void Table::SetExtraColumn(int column, ExtraColumn definition) {
  if (!ValidExtraColumn(column)) return;
  extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)] =
      CutDefinition(std::move(definition));
}

int Table::AddExtraColumn(ExtraColumn definition) {
  // Rows store no trailing empty cells: the new column needs no change.
  extra_columns_.push_back(CutDefinition(std::move(definition)));
  // The new column is the last one, so its number is the new C: with two extras, adding one
  // returns 9.
  return column_count();
}

bool Table::DeleteExtraColumn(int column) {
  if (!ValidExtraColumn(column)) return false;
  extra_columns_.erase(extra_columns_.begin() + (column - kFirstExtraColumn));
  // The definition is erased first, so the row rewrite and later range checks already use the
  // smaller C.
  EraseCellFromRows(column);
  // The rows keep the order of the old sort; only the remembered column moves. Example: sorted by
  // 9, deleting 8 makes it 8; deleting 9 itself marks the table as unsorted.
  if (sort_column_ == column) {
    sort_column_ = -1;
  } else if (sort_column_ > column) {
    --sort_column_;
  }
  return true;
}

void Table::SetColumnCount(int count) {
  // Counts below 6 keep the fixed columns: SetColumnCount(3) leaves 0 extras.
  const int extras = std::max(count, kFixedColumnCount) - kFixedColumnCount;
  extra_columns_.resize(static_cast<std::size_t>(extras));
  // A row keeps columns 0 to C, that is C + 1 cells.
  TruncateRows(static_cast<std::size_t>(column_count()) + 1);
  if (sort_column_ > column_count()) sort_column_ = -1;
}

std::string_view Table::Cell(int row, int column) const {
  if (!ValidRow(row) || !ValidColumn(column)) return {};
  return rows_[static_cast<std::size_t>(row - 1)].cells.Get(
      static_cast<std::size_t>(column));
}

void Table::ReadCells(int row, std::span<std::string_view> out) const {
  // Cleared first because GetFirst writes only as many cells as the row stores; the rest, and
  // every cell of an invalid row, must read "".
  std::fill(out.begin(), out.end(), std::string_view());
  if (!ValidRow(row)) return;
  rows_[static_cast<std::size_t>(row - 1)].cells.GetFirst(out.data(),
                                                          out.size());
}

void Table::SetCell(int row, int column, std::string_view text) {
  if (!ValidRow(row) || !ValidColumn(column) || column == kNumberColumn) {
    return;
  }
  // Cut before the fast path so that the length compared is the length that would be stored.
  text = text.substr(0, CutLength(text, kMaxCellChars));
  const auto index = static_cast<std::size_t>(row - 1);
  // Rewriting an angle or a flag of the same length needs no new block.
  if (rows_[index].cells.OverwriteSameLength(static_cast<std::size_t>(column),
                                             text)) {
    return;
  }
  // The one-element span points at the local view; RepackRow builds the new block before the old
  // one goes, so a text taken from this row is still readable.
  RepackRow(index, column, std::span<const std::string_view>(&text, 1));
}

void Table::SetCells(int row, int first_column,
                     std::span<const std::string_view> texts) {
  if (!ValidRow(row) || first_column < 0 || texts.empty()) return;
  RepackRow(static_cast<std::size_t>(row - 1), first_column, texts);
}

std::vector<std::string> Table::RowCells(int row) const {
  if (!ValidRow(row)) return {};
  const PackedCells& cells = rows_[static_cast<std::size_t>(row - 1)].cells;
  std::vector<std::string_view> views(cells.size());
  cells.GetAll(views.data());
  // Sized to C + 1 whatever the row stores, so unstored trailing cells come out as "".
  std::vector<std::string> result(static_cast<std::size_t>(column_count()) + 1);
  for (std::size_t i = 0; i < views.size() && i < result.size(); ++i) {
    result[i] = views[i];
  }
  return result;
}

void Table::SetRowCells(int row, const std::vector<std::string>& cells) {
  // An empty vector changes nothing rather than clearing the row.
  if (!ValidRow(row) || cells.empty()) return;
  const std::vector<std::string_view> views(cells.begin(), cells.end());
  RepackRow(static_cast<std::size_t>(row - 1), 0, views);
}

void Table::RepackRow(std::size_t row, int first_column,
                      std::span<const std::string_view> texts) {
  PackedCells& cells = rows_[row].cells;
  const std::size_t limit = static_cast<std::size_t>(column_count()) + 1;
  const auto first = static_cast<std::size_t>(first_column);
  if (first >= limit) return;
  // Covers the cells already stored and the written ones, never past C. Example: a row storing 4
  // cells, written at column 6 with one text, gives count 7: cells 4 and 5 "" and cell 6 the text.
  const std::size_t count =
      std::min(limit, std::max(cells.size(), first + texts.size()));
  // Rows rarely have more than the fixed columns and a few extra ones.
  constexpr std::size_t kInlineCells = 16;
  std::array<std::string_view, kInlineCells> inline_views;
  std::vector<std::string_view> heap_views;
  std::string_view* views = inline_views.data();
  // resize value-initialises the heap views to ""; the inline array needs the explicit fill so
  // that cells beyond the stored ones read "".
  if (count > kInlineCells) {
    heap_views.resize(count);
    views = heap_views.data();
  } else {
    std::fill_n(views, count, std::string_view());
  }
  cells.GetFirst(views, count);
  for (std::size_t i = 0; i < texts.size() && first + i < count; ++i) {
    // Column 1 keeps its empty text even when a span starting at 0 or 1 carries one.
    if (first + i == static_cast<std::size_t>(kNumberColumn)) continue;
    views[first + i] = texts[i];
  }
  // The old block stays alive until the new one is built: `texts` may
  // point into it.
  ReplaceCells(rows_[row],
               PackedCells(std::span<const std::string_view>(views, count)));
  // Only frees a wholly dead pool; texts of other rows read through Cell() stay valid.
  FreeDeadRowPool();
}

void Table::ReplaceCells(Row& row, PackedCells cells) {
  // The block's size is read before the assignment, which frees heap blocks but leaves a pooled
  // one as dead bytes in its chunk.
  if (row.cells.pooled()) pool_.Release(row.cells.ByteSize());
  row.cells = std::move(cells);
}

void Table::FreeDeadRowPool() {
  if (pool_.live_bytes() == 0) pool_.Clear();
}

void Table::CompactRowPool() {
  const std::size_t dead = pool_.chunk_bytes() - pool_.live_bytes();
  // Both conditions are needed: dead bytes of at least 4 MiB (1 << 22) and at least as many as the
  // live ones. Example: 10 MiB of chunks with 3 MiB live compacts; with 6 MiB live the 4 MiB dead
  // do not.
  if (dead < kCompactDeadBytes || dead < pool_.live_bytes()) return;
  RowPool fresh;
  for (Row& row : rows_) row.cells.MoveToPool(fresh);
  // Replacing pool_ drops the old chunks; the rows now point only into the fresh pool.
  pool_ = std::move(fresh);
}

void Table::EraseCellFromRows(int column) {
  const auto erased = static_cast<std::size_t>(column);
  std::vector<std::string_view> views;
  for (Row& row : rows_) {
    // Rows storing no cell at that column, as trailing empty cells are not stored, need no
    // rewrite.
    if (row.cells.size() <= erased) continue;
    views.resize(row.cells.size());
    row.cells.GetAll(views.data());
    views.erase(views.begin() + static_cast<std::ptrdiff_t>(erased));
    // The rewritten block comes from the heap, not the pool, so the old pooled block becomes dead
    // bytes for CompactRowPool below.
    ReplaceCells(row, PackedCells(views));
  }
  CompactRowPool();
}

void Table::TruncateRows(std::size_t keep) {
  std::vector<std::string_view> views;
  for (Row& row : rows_) {
    if (row.cells.size() <= keep) continue;
    views.resize(row.cells.size());
    row.cells.GetAll(views.data());
    views.resize(keep);
    ReplaceCells(row, PackedCells(views));
  }
  CompactRowPool();
}

std::uint32_t Table::TakeOrderNumber() {
  // Ranks keep the relative order of all rows, so Sort ties, Unsort and RowsInInsertionOrder give
  // the same results after the renumbering.
  if (next_order_ == std::numeric_limits<std::uint32_t>::max()) [[unlikely]] {
    // Renumber 0..R-1 in insertion order; gaps left by deleted rows go.
    std::vector<std::size_t> by_order(rows_.size());
    for (std::size_t i = 0; i < by_order.size(); ++i) by_order[i] = i;
    std::sort(by_order.begin(), by_order.end(),
              [this](std::size_t a, std::size_t b) {
                return rows_[a].order < rows_[b].order;
              });
    for (std::size_t rank = 0; rank < by_order.size(); ++rank) {
      rows_[by_order[rank]].order = static_cast<std::uint32_t>(rank);
    }
    // Ranks end at R - 1, so numbering goes on from R.
    next_order_ = static_cast<std::uint32_t>(rows_.size());
  }
  return next_order_++;
}

int Table::AppendRow() {
  // A row with no text has no block, so an empty row takes no pool memory.
  Row row;
  row.order = TakeOrderNumber();
  rows_.push_back(std::move(row));
  return row_count();
}

int Table::AppendRowWithCells(std::span<const std::string_view> cells) {
  const std::size_t limit = static_cast<std::size_t>(column_count()) + 1;
  if (cells.size() > limit) cells = cells.first(limit);
  Row row;
  row.order = TakeOrderNumber();
  // Item rows repeat their record, type word and mark from row to row:
  // those cells are shared when they are, the rest stored per row.
  constexpr std::size_t kInlineCells = 16;
  // Sharing needs columns 0, 4 and 5 to exist (more than 5 cells) and at most 16 cells, and
  // AllShort fits the shared block's form.
  if (cells.size() > static_cast<std::size_t>(kMarkColumn) &&
      cells.size() <= kInlineCells) {
    const std::array<std::string_view, 3> repeated = {
        cells[kRecordColumn], cells[kTypeColumn], cells[kMarkColumn]};
    if (PackedCells::AllShort(cells)) {
      // nullptr when the pool holds no more shared groups or the texts are long; the row is then
      // packed on its own below.
      if (const unsigned char* shared = pool_.SharedCells(repeated)) {
        row.cells = PackedCells(cells, shared, pool_);
        rows_.push_back(std::move(row));
        return row_count();
      }
    }
  }
  if (cells.size() > static_cast<std::size_t>(kNumberColumn) &&
      !cells[kNumberColumn].empty()) {
    // A copy, as the caller's span is const, with column 1 emptied so that it stores no text.
    std::vector<std::string_view> views(cells.begin(), cells.end());
    views[kNumberColumn] = std::string_view();
    row.cells = PackedCells(views, &pool_);
  } else {
    row.cells = PackedCells(cells, &pool_);
  }
  rows_.push_back(std::move(row));
  return row_count();
}

void Table::ReserveRows(int count) {
  if (count > 0) rows_.reserve(static_cast<std::size_t>(count));
}

int Table::InsertRow(int before) {
  // R + 1 is the place after the last row, so this is a plain append.
  if (before == row_count() + 1) return AppendRow();
  if (!ValidRow(before)) return 0;
  // The new row takes the insertion-order place of the row it is put
  // before; that row and every later one move one place on. Taking a
  // number first leaves room for that move.
  TakeOrderNumber();
  const std::uint32_t order = rows_[static_cast<std::size_t>(before - 1)].order;
  for (Row& row : rows_) {
    if (row.order >= order) ++row.order;
  }
  Row row;
  row.order = order;
  rows_.insert(rows_.begin() + (before - 1), std::move(row));
  return before;
}

bool Table::DeleteRow(int row) {
  if (!ValidRow(row)) return false;
  // Emptied first so that the pool learns its block is dead; erasing alone destroys a pooled block
  // without telling the pool.
  ReplaceCells(rows_[static_cast<std::size_t>(row - 1)], PackedCells());
  rows_.erase(rows_.begin() + (row - 1));
  FreeDeadRowPool();
  return true;
}

int Table::DeleteSelectedRows() {
  for (Row& row : rows_) {
    // As in DeleteRow, each pooled block is released before erase_if destroys its row.
    if (row.selected) ReplaceCells(row, PackedCells());
  }
  const auto removed =
      std::erase_if(rows_, [](const Row& row) { return row.selected; });
  FreeDeadRowPool();
  return static_cast<int>(removed);
}

void Table::ClearRows() {
  // The rows go before the pool, since their pooled blocks live in its chunks.
  rows_.clear();
  pool_.Clear();
}

bool Table::IsSelected(int row) const {
  return ValidRow(row) && rows_[static_cast<std::size_t>(row - 1)].selected;
}

void Table::SetSelected(int row, bool selected) {
  if (ValidRow(row))
    rows_[static_cast<std::size_t>(row - 1)].selected = selected;
}

void Table::SelectAll() {
  for (Row& row : rows_) row.selected = true;
}

void Table::ClearSelection() {
  for (Row& row : rows_) row.selected = false;
}

void Table::InvertSelection() {
  for (Row& row : rows_) row.selected = !row.selected;
}

int Table::FirstSelectedRow() const {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].selected) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Table::SelectedCount() const {
  return static_cast<int>(std::count_if(
      rows_.begin(), rows_.end(), [](const Row& row) { return row.selected; }));
}

void Table::RestoreInsertionOrder() {
  // Order numbers are unique, so an unstable sort gives one result.
  std::sort(rows_.begin(), rows_.end(),
            [](const Row& a, const Row& b) { return a.order < b.order; });
}

void Table::Sort(int column, bool descending) {
  if (!ValidColumn(column)) return;
  const auto index = static_cast<std::size_t>(column);
  // Fold each key once and sort a permutation: comparing through the rows
  // folded both texts on every comparison and moved whole rows.
  struct Key {
    std::string text;
    std::uint64_t order;
    std::size_t row;
  };
  std::vector<Key> keys;
  keys.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    std::string text(rows_[i].cells.Get(index));
    for (char& c : text) c = static_cast<char>(FoldCase(c));
    keys.push_back({std::move(text), rows_[i].order, i});
  }
  // Equal texts keep their insertion order in both directions.
  std::sort(keys.begin(), keys.end(), [descending](const Key& a, const Key& b) {
    const int cmp = a.text.compare(b.text);
    if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
    // Ties fall back to the ascending order number also when descending, which keeps the
    // comparison a strict weak order and equal texts in insertion order.
    return a.order < b.order;
  });
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  // The keys are a permutation of the indexes, so each row is moved exactly once.
  for (const Key& key : keys) sorted.push_back(std::move(rows_[key.row]));
  rows_ = std::move(sorted);
  sort_column_ = column;
  sort_descending_ = descending;
}

std::vector<int> Table::RowsInInsertionOrder() const {
  std::vector<int> order(rows_.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    order[i] = static_cast<int>(i) + 1;
  }
  // Sorts 1-based row numbers by the rows' order numbers; rows_ itself stays as it is.
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return rows_[static_cast<std::size_t>(a - 1)].order <
           rows_[static_cast<std::size_t>(b - 1)].order;
  });
  return order;
}

void Table::Unsort() {
  // Resets the remembered sort as well, so sort_column() reads -1 afterwards.
  RestoreInsertionOrder();
  sort_column_ = -1;
  sort_descending_ = false;
}

}  // namespace vornet::document
