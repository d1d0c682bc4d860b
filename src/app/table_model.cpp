/*
 * Presents a document::Table as a flat Qt model with no children. data maps view row r to table
 * row r+1 and the view column through DataColumn, then answers by role: display text, alignment,
 * tooltips, and two custom roles that parse the row's record cell, kDipDirRole for the quadrant
 * word and kMarkRole for the mark, with the project's default mark filling gaps.
 */
#include "app/table_model.h"

#include <optional>
#include <string_view>

#include "document/item_record.h"

namespace vornet::app {

using document::Table;

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table().row_count();
}

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table().column_count();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Table rows are 1-based: view row 0 reads table row 1, and its number cell shows "1:".
  const int row = index.row() + 1;
  const int column = DataColumn(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      if (column == Table::kNumberColumn) {
        return QString::number(row) + QLatin1Char(':');
      }
      // The number column returns before this check, so tooltips exist only for it and the comment
      // column.
      if (role == Qt::ToolTipRole && column != Table::kCommentColumn) {
        return {};
      }
      return QString::fromUtf8(table().Cell(row, column));
    case Qt::TextAlignmentRole:
      // The angle texts are padded to a common width so that they line up
      // on their decimal points when right-aligned.
      if (column == Table::kFirstAngleColumn ||
          column == Table::kSecondAngleColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      }
      return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    case kDipDirRole: {
      if (column != Table::kSecondAngleColumn) return {};
      const document::ItemRecord record = document::ItemRecord::FromText(
          table().Cell(row, Table::kRecordColumn));
      const std::optional<std::string_view> dip_dir = record.FindView("DipDir");
      // A record without DipDir gives an invalid variant, and the delegate then draws no quadrant
      // word.
      if (!dip_dir) return {};
      return QString::fromUtf8(dip_dir->data(),
                               static_cast<qsizetype>(dip_dir->size()));
    }
    case kMarkRole: {
      if (column != Table::kMarkColumn) return {};
      const document::ItemRecord record = document::ItemRecord::FromText(
          table().Cell(row, Table::kRecordColumn));
      const std::optional<std::string_view> text = record.FindView("M");
      // A record without "M" passes an empty text, leaving MarkFromText to build the mark with the
      // project's default mark.
      return QVariant::fromValue(render::MarkFromText(
          text.value_or(std::string_view()), project_->default_mark));
    }
    default:
      return {};
  }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation,
                                int role) const {
  if (role != Qt::DisplayRole) return {};
  // The vertical header stays empty, since row numbers appear in the number column.
  if (orientation == Qt::Vertical) return {};
  return QString::fromUtf8(table().Header(DataColumn(section)));
}

void TableModel::Reset() {
  // An empty reset makes attached views drop their cached data and query counts and cells again
  // after the table has changed.
  beginResetModel();
  endResetModel();
}

}  // namespace vornet::app
