#ifndef VORNET_APP_TABLE_MODEL_H_
#define VORNET_APP_TABLE_MODEL_H_

#include <QAbstractTableModel>

#include "document/project.h"
#include "render/mark.h"

namespace vornet::app {

// The project's table as Qt views see it, read in place: model row r is
// table row r + 1 and model column c is data column c + 1 (column 0, the
// item record, is never shown). Nothing is copied, so the table's owner
// must call Reset() after every change to the table.
class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Column 3 of a strike/dip row: its quadrant word (`DipDir`).
  static constexpr int kDipDirRole = Qt::UserRole + 1;
  // Column 5: the row's mark (render::Mark) decoded from its record.
  static constexpr int kMarkRole = Qt::UserRole + 2;

  // The project's table is shown; its default mark decodes the marks.
  explicit TableModel(const document::Project* project,
                      QObject* parent = nullptr)
      : QAbstractTableModel(parent), project_(project) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index,
                int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

  // Data column of a model column and back.
  static int DataColumn(int model_column) { return model_column + 1; }
  static int ModelColumn(int data_column) { return data_column - 1; }

  // The table changed in any way (rows, cells, columns, headers, order).
  void Reset();

 private:
  const document::Table& table() const { return project_->table; }

  const document::Project* project_;
};

}  // namespace vornet::app

Q_DECLARE_METATYPE(vornet::render::Mark)

#endif  // VORNET_APP_TABLE_MODEL_H_
