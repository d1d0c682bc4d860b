#ifndef VORNET_APP_CONT_WEIGHT_DATA_DIALOG_H_
#define VORNET_APP_CONT_WEIGHT_DATA_DIALOG_H_

#include <QDialog>
#include <map>
#include <string>
#include <vector>

#include "density/value_column.h"
#include "document/table.h"

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace vornet::app {

// The column dialog of the weighted-density and contour-data modes
// (caption "Weighted density" or "Contour data"), one instance for all
// project windows: it holds the value column, the table column number of
// the chosen extra data column (0 before any choice).
//
// Selecting a column in the list "Data column:" checks its cells
// (density::CheckValueColumn): the memo lists the cells that are not
// numbers (or, for weights, not above 0), and OK is enabled only when there
// is none; a column that passes has its decimal commas rewritten as points.
//
// Cancel changes nothing: the value column stays as it was, and cells
// rewritten during this showing get their old text back.
class TContWeightDataDLG : public QDialog {
  Q_OBJECT

 public:
  explicit TContWeightDataDLG(QWidget* parent = nullptr);

  // Sets the dialog up for one showing on `table`, which must outlive it:
  // the caption of `mode`, the extra column headers in the list, the memo
  // "No column selected." and OK disabled.
  void Prepare(document::Table& table, density::ColumnDialogMode mode);
  // Prepare, then show modally; returns QDialog::Accepted or Rejected.
  int Execute(document::Table& table, density::ColumnDialogMode mode);

  int value_column() const { return value_column_; }
  // Whether the last confirmed showing rewrote cells of the table (commas
  // to points), so that the caller can mark the project modified.
  bool table_changed() const { return table_changed_; }

  void done(int result) override;

 private:
  void OnColumnSelected(int list_row);
  void RestoreCells();

  document::Table* table_ = nullptr;
  density::ColumnDialogMode mode_ = density::ColumnDialogMode::kWeighted;
  int value_column_ = 0;
  int shown_value_column_ = 0;
  bool table_changed_ = false;
  // The cells of every column checked during this showing, as they were
  // before: column number -> cell text of rows 1..N.
  std::map<int, std::vector<std::string>> original_cells_;

  QListWidget* columns_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_CONT_WEIGHT_DATA_DIALOG_H_
