/*
 * Shows a project's Euler data, with a form for an orientation request beside a table of the data
 * rows. EulerListModel reads the rows and headers in place from a crystal::EulerData and never
 * copies them. EulerPanel owns that model. Each user edit of a form control goes through
 * StoreRequest into data->panel. Refresh does the reverse and fills the controls from the data,
 * with `showing_` raised so the resulting signals write nothing back. Selection changes in the
 * table are written into each row's `selected` flag. The phase info, mark and Add buttons only
 * emit signals, and a listener such as the project window acts on them.
 */
#include "app/euler_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/mark_preview.h"
#include "app/qt_text.h"

namespace vornet::app {
namespace {

// Index captions: a direction is given by U V W, and a plane (Miller indices) by h k l.
constexpr std::array<const char*, 3> kDirectionIndexNames = {"U", "V", "W"};
constexpr std::array<const char*, 3> kPlaneIndexNames = {"h", "k", "l"};
// Object names stay the same whichever caption set is shown.
constexpr std::array<const char*, 3> kIndexObjectNames = {"IndexU", "IndexV",
                                                          "IndexW"};
// Each index spin box accepts -99..99.
constexpr int kIndexLimit = 99;

}  // namespace

// --- The Euler list ---------------------------------------------------------

void EulerListModel::SetData(crystal::EulerData* data) {
  // The pointer is swapped between begin and end of a reset, so attached views drop their cached
  // rows and selection before they read the new data.
  beginResetModel();
  data_ = data;
  endResetModel();
}

int EulerListModel::rowCount(const QModelIndex& parent) const {
  // The table is flat, so child indexes have no rows. No data gives an empty list.
  if (parent.isValid() || data_ == nullptr) return 0;
  return static_cast<int>(data_->rows.size());
}

int EulerListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : crystal::kEulerListColumnCount;
}

QVariant EulerListModel::data(const QModelIndex& index, int role) const {
  if (data_ == nullptr || !index.isValid()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  // Rows can change outside the model. An index beyond the current size yields an empty value.
  if (row >= data_->rows.size()) return {};
  if (role == Qt::DisplayRole) {
    // Display text is the row's stored cell string for that column, converted from UTF-8.
    return FromUtf8(data_->rows[row].cells[index.column()]);
  }
  // Every column except the first is right-aligned; the first keeps the default alignment.
  if (role == Qt::TextAlignmentRole && index.column() > 0) {
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  }
  return {};
}

QVariant EulerListModel::headerData(int section, Qt::Orientation orientation,
                                    int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= crystal::kEulerListColumnCount) {
    return {};
  }
  // Headers come from the data when there is any. Otherwise the fixed default captions are shown,
  // so an empty list still has headings.
  if (data_ != nullptr) return FromUtf8(data_->headers[section]);
  return FromUtf8(crystal::kEulerListHeaders[section]);
}

// --- The panel --------------------------------------------------------------

EulerPanel::EulerPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EulerPanel"));
  auto* layout = new QHBoxLayout(this);

  auto* controls = new QWidget(this);
  auto* column = new QVBoxLayout(controls);
  column->setContentsMargins(0, 0, 0, 0);

  auto* phase_row = new QHBoxLayout;
  auto* phase_label = new QLabel(QStringLiteral("Phase:"), controls);
  phases_ = new QComboBox(controls);
  phases_->setObjectName(QStringLiteral("Phases"));
  phases_->setMinimumContentsLength(16);
  phase_label->setBuddy(phases_);
  info_ = new QPushButton(QStringLiteral("?"), controls);
  info_->setObjectName(QStringLiteral("PhaseInfo"));
  // The button is just wide enough for two question marks plus 16 px of padding.
  info_->setFixedWidth(
      info_->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);
  phase_row->addWidget(phase_label);
  phase_row->addWidget(phases_, 1);
  phase_row->addWidget(info_);
  column->addLayout(phase_row);

  auto* type_box =
      new QGroupBox(QStringLiteral("Type of orientation data "), controls);
  type_box->setObjectName(QStringLiteral("OrientationType"));
  auto* type_layout = new QVBoxLayout(type_box);
  // Button ids equal the position in kOrientationTypeNames. StoreRequest and Refresh convert
  // between these ids and crystal::OrientationType.
  orientation_type_ = new QButtonGroup(type_box);
  for (int i = 0; i < static_cast<int>(crystal::kOrientationTypeNames.size());
       ++i) {
    auto* radio =
        new QRadioButton(FromUtf8(crystal::kOrientationTypeNames[i]), type_box);
    orientation_type_->addButton(radio, i);
    type_layout->addWidget(radio);
  }
  // One type is checked from the start, so checkedId() is a valid id before any data is shown.
  orientation_type_->button(0)->setChecked(true);
  column->addWidget(type_box);

  auto* index_grid = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    index_labels_[i] = new QLabel(controls);
    indices_[i] = new QSpinBox(controls);
    indices_[i]->setObjectName(QString::fromLatin1(kIndexObjectNames[i]));
    indices_[i]->setRange(-kIndexLimit, kIndexLimit);
    index_labels_[i]->setBuddy(indices_[i]);
    index_grid->addWidget(index_labels_[i], 0, i, Qt::AlignHCenter);
    index_grid->addWidget(indices_[i], 1, i);
  }
  column->addLayout(index_grid);

  auto* mark_row = new QHBoxLayout;
  mark_row->addWidget(new QLabel(QStringLiteral("Mark:"), controls));
  mark_box_ = new MarkPreview(controls);
  mark_box_->setObjectName(QStringLiteral("EulerMarkBox"));
  mark_row->addWidget(mark_box_);
  mark_row->addStretch(1);
  column->addLayout(mark_row);

  auto* memo_label = new QLabel(QStringLiteral("Comment:"), controls);
  memo_ = new QPlainTextEdit(controls);
  memo_->setObjectName(QStringLiteral("MemoEuler"));
  memo_->setTabChangesFocus(true);
  // The memo is capped at about four text lines plus 12 px for its frame.
  memo_->setMaximumHeight(memo_->fontMetrics().lineSpacing() * 4 + 12);
  memo_label->setBuddy(memo_);
  column->addWidget(memo_label);
  column->addWidget(memo_);

  add_ = new QPushButton(QStringLiteral("&Add orientation data"), controls);
  add_->setObjectName(QStringLiteral("EulerAdd"));
  column->addWidget(add_);
  column->addStretch(1);
  layout->addWidget(controls);

  list_ = new QTableView(this);
  list_->setObjectName(QStringLiteral("EulerListView"));
  // The model is parented to the view, so it is deleted with the table.
  model_ = new EulerListModel(list_);
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  // Rows are one font height plus 4 px tall.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() +
                                                 4);
  list_->horizontalHeader()->setSectionResizeMode(
      QHeaderView::ResizeToContents);
  layout->addWidget(list_, 1);

  // Every form edit is written straight into data->panel, and the Add button is re-evaluated.
  connect(phases_, &QComboBox::currentIndexChanged, this,
          [this] { StoreRequest(); });
  // A type click also switches the index captions between U V W and h k l, and announces the new
  // type.
  connect(orientation_type_, &QButtonGroup::idClicked, this, [this](int id) {
    StoreRequest();
    ShowIndexCaptions();
    emit OrientationTypeChosen(static_cast<crystal::OrientationType>(id));
  });
  for (QSpinBox* index : indices_) {
    connect(index, &QSpinBox::valueChanged, this, [this] { StoreRequest(); });
  }
  connect(memo_, &QPlainTextEdit::textChanged, this,
          [this] { StoreRequest(); });
  connect(info_, &QPushButton::clicked, this,
          [this] { emit InformationRequested(); });
  connect(add_, &QPushButton::clicked, this, [this] { emit AddRequested(); });
  connect(mark_box_, &MarkPreview::Clicked, this,
          [this] { emit MarkClicked(); });
  // Only the change to the selection is passed on, never the whole selection.
  connect(
      list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
      [this](const QItemSelection& selected, const QItemSelection& deselected) {
        StoreSelection(selected, deselected);
      });

  // Initial state with no data: captions match the checked type, and Add is disabled because
  // AddEnabled needs data.
  ShowIndexCaptions();
  UpdateAddButton();
}

// Refresh resets the model again after this assignment, so the table and the form show the same
// data.
void EulerPanel::SetData(crystal::EulerData* data) {
  data_ = data;
  model_->SetData(data);
  Refresh();
}

void EulerPanel::Refresh() {
  // Clearing and refilling the combo box, radios, spin boxes and memo fires their change signals.
  // `showing_` makes StoreRequest ignore them, so a half-filled form never overwrites data->panel.
  showing_ = true;
  phases_->clear();
  if (data_ != nullptr) {
    for (std::size_t i = 0; i < data_->phases.size(); ++i) {
      phases_->addItem(FromUtf8(
          crystal::PhaseListItem(data_->phases[i], static_cast<int>(i) + 1)));
    }
    const crystal::OrientationRequest& request = data_->panel;
    // A phase_index of -1 leaves the combo box with no current item.
    phases_->setCurrentIndex(request.phase_index);
    orientation_type_->button(static_cast<int>(request.type))->setChecked(true);
    indices_[0]->setValue(request.indices.u);
    indices_[1]->setValue(request.indices.v);
    indices_[2]->setValue(request.indices.w);
    // The memo is replaced only when its text differs, so an unchanged comment keeps its cursor
    // and fires no textChanged.
    if (memo_->toPlainText() != FromUtf8(request.memo)) {
      memo_->setPlainText(FromUtf8(request.memo));
    }
  }
  // A reset list shows no selection; the rows' flags say the same.
  if (data_ != nullptr) {
    // A model reset clears the view's selection, so every row flag is cleared to match before the
    // reset.
    for (crystal::EulerListRow& row : data_->rows) row.selected = false;
  }
  model_->SetData(data_);
  showing_ = false;
  // These run after the guard is lowered. Captions follow the restored type, and Add reflects the
  // loaded request.
  ShowIndexCaptions();
  UpdateAddButton();
}

void EulerPanel::ShowMark(const render::Mark& mark, core::ItemType type) {
  mark_box_->SetMark(mark, type);
}

// Examples: indices 0 0 0 disable Add; phase_index -1 (an empty phase list) disables it; a list
// with no rows disables it.
bool EulerPanel::AddEnabled() const {
  if (data_ == nullptr) return false;
  const crystal::OrientationRequest& request = data_->panel;
  return !request.indices.IsZero() && request.phase_index >= 0 &&
         request.phase_index < static_cast<int>(data_->phases.size()) &&
         !data_->rows.empty();
}

void EulerPanel::StoreRequest() {
  // Signals fired while Refresh fills the controls, or with no data, store nothing.
  if (showing_ || data_ == nullptr) return;
  crystal::OrientationRequest& request = data_->panel;
  // This is -1 when the combo box is empty, which AddEnabled rejects.
  request.phase_index = phases_->currentIndex();
  request.type =
      static_cast<crystal::OrientationType>(orientation_type_->checkedId());
  request.indices = {indices_[0]->value(), indices_[1]->value(),
                     indices_[2]->value()};
  request.memo = memo_->toPlainText().toStdString();
  UpdateAddButton();
}

void EulerPanel::ShowIndexCaptions() {
  // Only the plane type uses the h k l captions; every other type shows U V W.
  const bool plane = orientation_type_->checkedId() ==
                     static_cast<int>(crystal::OrientationType::kPlane);
  for (int i = 0; i < 3; ++i) {
    index_labels_[i]->setText(QString::fromLatin1(
        plane ? kPlaneIndexNames[i] : kDirectionIndexNames[i]));
  }
}

void EulerPanel::UpdateAddButton() { add_->setEnabled(AddEnabled()); }

void EulerPanel::StoreSelection(const QItemSelection& selected,
                                const QItemSelection& deselected) {
  if (data_ == nullptr) return;
  // The rows' flags follow the change alone: asking the view row by row
  // searches its ranges once per row, too slow for an EBSD map.
  std::vector<crystal::EulerListRow>& rows = data_->rows;
  // Each range is clipped to the existing rows: a top below 0 starts at 0, and a bottom past the
  // end stops at the last row.
  const auto apply = [&rows](const QItemSelection& ranges, bool flag) {
    for (const QItemSelectionRange& range : ranges) {
      const int last =
          std::min(range.bottom(), static_cast<int>(rows.size()) - 1);
      for (int row = std::max(range.top(), 0); row <= last; ++row) {
        rows[static_cast<std::size_t>(row)].selected = flag;
      }
    }
  };
  // Deselected ranges are cleared before selected ranges are set, so a row named in both ends up
  // selected.
  apply(deselected, false);
  apply(selected, true);
}

}  // namespace vornet::app
