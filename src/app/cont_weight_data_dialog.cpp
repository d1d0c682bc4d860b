/*
 * Implements a dialog that picks an extra data column of a table and checks it with
 * density::CheckValueColumn, which may rewrite cells. The first time a column is selected, its
 * cell texts are copied. On confirm, done() compares the table against these copies to set
 * table_changed_. On cancel, it writes the copies back and restores the previous value column.
 * Prepare or Execute must run before each showing, and done() clears the table pointer and the
 * copies.
 */
#include "app/cont_weight_data_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "app/qt_text.h"

namespace vornet::app {
namespace {

// Size of the list and the memo in text lines and average characters.
constexpr int kListLines = 10;
constexpr int kListChars = 24;
constexpr int kMemoChars = 44;

}  // namespace

TContWeightDataDLG::TContWeightDataDLG(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ContWeightDataDLG"));
  setWindowTitle(FromUtf8(
      density::ColumnDialogCaption(density::ColumnDialogMode::kWeighted)));

  columns_ = new QListWidget(this);
  columns_->setObjectName(QStringLiteral("DataColumn"));
  columns_->setSelectionMode(QAbstractItemView::SingleSelection);
  auto* label = new QLabel(FromUtf8(density::kDataColumnLabel), this);
  label->setBuddy(columns_);
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("Memo"));
  memo_->setReadOnly(true);

  // Minimum sizes come from the font: ten lines tall, with the list 24 and the memo 44 average
  // characters wide.
  const QFontMetrics metrics = fontMetrics();
  const int list_height = metrics.lineSpacing() * kListLines;
  columns_->setMinimumSize(metrics.averageCharWidth() * kListChars,
                           list_height);
  memo_->setMinimumSize(metrics.averageCharWidth() * kMemoChars, list_height);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("Buttons"));
  ok_ = buttons->button(QDialogButtonBox::Ok);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  buttons->button(QDialogButtonBox::Cancel)
      ->setObjectName(QStringLiteral("CancelBtn"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(columns_, 1, 0);
  layout->addWidget(memo_, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);

  connect(columns_, &QListWidget::currentRowChanged, this,
          &TContWeightDataDLG::OnColumnSelected);
  ok_->setEnabled(false);
}

void TContWeightDataDLG::Prepare(document::Table& table,
                                 density::ColumnDialogMode mode) {
  table_ = &table;
  mode_ = mode;
  // The value column is remembered here so that Cancel can put it back even after a selection
  // changed it.
  shown_value_column_ = value_column_;
  table_changed_ = false;
  original_cells_.clear();
  setWindowTitle(FromUtf8(density::ColumnDialogCaption(mode)));

  // Signals are blocked so that clearing and refilling the list, and setting row -1, do not call
  // OnColumnSelected.
  const QSignalBlocker blocker(columns_);
  columns_->clear();
  for (const std::string& header : density::ValueColumnHeaders(table)) {
    columns_->addItem(FromUtf8(header));
  }
  columns_->setCurrentRow(-1);
  memo_->setPlainText(FromUtf8(density::kNoColumnSelectedMemo));
  ok_->setEnabled(false);
}

int TContWeightDataDLG::Execute(document::Table& table,
                                density::ColumnDialogMode mode) {
  Prepare(table, mode);
  return exec();
}

void TContWeightDataDLG::OnColumnSelected(int list_row) {
  if (table_ == nullptr || list_row < 0) return;
  // List rows map to table columns starting at kFirstExtraColumn, so list row 2 is column
  // kFirstExtraColumn + 2.
  const int column = document::Table::kFirstExtraColumn + list_row;
  // Only the first selection of a column is copied. Selecting it again after the check rewrote
  // cells keeps the text as it was before the dialog opened.
  if (!original_cells_.contains(column)) {
    std::vector<std::string>& cells = original_cells_[column];
    cells.reserve(static_cast<std::size_t>(table_->row_count()));
    for (int row = 1; row <= table_->row_count(); ++row) {
      cells.emplace_back(table_->Cell(row, column));
    }
  }
  const density::ValueColumnCheck check =
      density::CheckValueColumn(*table_, column, mode_);
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(check.memo.size()));
  for (const std::string& line : check.memo) lines << FromUtf8(line);
  memo_->setPlainText(lines.join(QLatin1Char('\n')));
  ok_->setEnabled(check.ok_enabled);
  // The value column is set even when the check fails. OK stays disabled in that case, and Cancel
  // reverts it.
  value_column_ = column;
}

void TContWeightDataDLG::RestoreCells() {
  for (const auto& [column, cells] : original_cells_) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      // Only cells that differ from the copy are written back.
      if (table_->Cell(row, column) != cells[i]) {
        table_->SetCell(row, column, cells[i]);
      }
    }
  }
}

void TContWeightDataDLG::done(int result) {
  // Enter on the list while OK is disabled must not confirm.
  if (result == QDialog::Accepted && !ok_->isEnabled()) return;
  if (table_ != nullptr) {
    if (result == QDialog::Accepted) {
      for (const auto& [column, cells] : original_cells_) {
        // The comparison stops at the first difference it finds. table_changed_ was reset by
        // Prepare, so it reflects only this showing.
        for (std::size_t i = 0; i < cells.size() && !table_changed_; ++i) {
          table_changed_ =
              table_->Cell(static_cast<int>(i) + 1, column) != cells[i];
        }
      }
    } else {
      RestoreCells();
      value_column_ = shown_value_column_;
    }
  }
  // With the pointer cleared, later list signals are ignored by the null check in
  // OnColumnSelected.
  table_ = nullptr;
  original_cells_.clear();
  QDialog::done(result);
}

}  // namespace vornet::app
