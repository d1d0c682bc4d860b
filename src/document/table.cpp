#include "document/table.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "document/text_limit.h"

namespace vornet::document {
namespace {

const std::string& EmptyText() {
  static const std::string* const kEmpty = new std::string();
  return *kEmpty;
}

unsigned char FoldCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

ExtraColumn CutDefinition(ExtraColumn definition) {
  definition.header = CutToChars(definition.header, kMaxHeaderChars);
  definition.value_list = CutToChars(definition.value_list, kMaxValueListChars);
  return definition;
}

}  // namespace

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
  set_column_width(kCommentColumn, layout.width);
  return layout;
}

ExtraColumn Table::extra_column(int column) const {
  if (!ValidExtraColumn(column)) return ExtraColumn();
  return extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)];
}

void Table::SetExtraColumn(int column, ExtraColumn definition) {
  if (!ValidExtraColumn(column)) return;
  extra_columns_[static_cast<std::size_t>(column - kFirstExtraColumn)] =
      CutDefinition(std::move(definition));
}

int Table::AddExtraColumn(ExtraColumn definition) {
  extra_columns_.push_back(CutDefinition(std::move(definition)));
  for (Row& row : rows_) row.cells.emplace_back();
  return column_count();
}

bool Table::DeleteExtraColumn(int column) {
  if (!ValidExtraColumn(column)) return false;
  extra_columns_.erase(extra_columns_.begin() + (column - kFirstExtraColumn));
  for (Row& row : rows_) row.cells.erase(row.cells.begin() + column);
  if (sort_column_ == column) {
    sort_column_ = -1;
  } else if (sort_column_ > column) {
    --sort_column_;
  }
  return true;
}

void Table::SetColumnCount(int count) {
  const int extras = std::max(count, kFixedColumnCount) - kFixedColumnCount;
  extra_columns_.resize(static_cast<std::size_t>(extras));
  for (Row& row : rows_) {
    row.cells.resize(static_cast<std::size_t>(column_count()) + 1);
  }
  if (sort_column_ > column_count()) sort_column_ = -1;
}

const std::string& Table::Cell(int row, int column) const {
  if (!ValidRow(row) || !ValidColumn(column)) return EmptyText();
  return rows_[static_cast<std::size_t>(row - 1)]
      .cells[static_cast<std::size_t>(column)];
}

void Table::SetCell(int row, int column, std::string_view text) {
  if (!ValidRow(row) || !ValidColumn(column) || column == kNumberColumn) {
    return;
  }
  rows_[static_cast<std::size_t>(row - 1)]
      .cells[static_cast<std::size_t>(column)] =
      CutToChars(text, kMaxCellChars);
}

std::vector<std::string> Table::RowCells(int row) const {
  if (!ValidRow(row)) return {};
  return rows_[static_cast<std::size_t>(row - 1)].cells;
}

void Table::SetRowCells(int row, const std::vector<std::string>& cells) {
  const int last = std::min(column_count(), static_cast<int>(cells.size()) - 1);
  for (int column = 0; column <= last; ++column) {
    SetCell(row, column, cells[static_cast<std::size_t>(column)]);
  }
}

Table::Row Table::NewRow() const {
  Row row;
  row.cells.resize(static_cast<std::size_t>(column_count()) + 1);
  return row;
}

int Table::AppendRow() {
  Row row = NewRow();
  row.order = next_order_++;
  rows_.push_back(std::move(row));
  return row_count();
}

int Table::InsertRow(int before) {
  if (before == row_count() + 1) return AppendRow();
  if (!ValidRow(before)) return 0;
  // The new row takes the insertion-order place of the row it is put
  // before; that row and every later one move one place on.
  const std::uint64_t order = rows_[static_cast<std::size_t>(before - 1)].order;
  for (Row& row : rows_) {
    if (row.order >= order) ++row.order;
  }
  ++next_order_;
  Row row = NewRow();
  row.order = order;
  rows_.insert(rows_.begin() + (before - 1), std::move(row));
  return before;
}

bool Table::DeleteRow(int row) {
  if (!ValidRow(row)) return false;
  rows_.erase(rows_.begin() + (row - 1));
  return true;
}

int Table::DeleteSelectedRows() {
  const auto removed =
      std::erase_if(rows_, [](const Row& row) { return row.selected; });
  return static_cast<int>(removed);
}

void Table::ClearRows() { rows_.clear(); }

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
    std::string text = rows_[i].cells[index];
    for (char& c : text) c = static_cast<char>(FoldCase(c));
    keys.push_back({std::move(text), rows_[i].order, i});
  }
  // Equal texts keep their insertion order in both directions.
  std::sort(keys.begin(), keys.end(), [descending](const Key& a, const Key& b) {
    const int cmp = a.text.compare(b.text);
    if (cmp != 0) return descending ? cmp > 0 : cmp < 0;
    return a.order < b.order;
  });
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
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
  std::sort(order.begin(), order.end(), [this](int a, int b) {
    return rows_[static_cast<std::size_t>(a - 1)].order <
           rows_[static_cast<std::size_t>(b - 1)].order;
  });
  return order;
}

void Table::Unsort() {
  RestoreInsertionOrder();
  sort_column_ = -1;
  sort_descending_ = false;
}

}  // namespace vornet::document
