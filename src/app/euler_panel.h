#ifndef VORNET_APP_EULER_PANEL_H_
#define VORNET_APP_EULER_PANEL_H_

#include <QAbstractTableModel>
#include <QWidget>
#include <array>

#include "crystal/euler_data.h"
#include "render/mark.h"

class QButtonGroup;
class QItemSelection;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace vornet::app {

class MarkPreview;

// The Euler list `EulerListView` as a table model over the rows of a
// project's Euler data; the model reads the rows in place (an EBSD map
// holds a million of them) and writes the view's selection into their
// `selected` flags.
class EulerListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit EulerListModel(QObject* parent = nullptr)
      : QAbstractTableModel(parent) {}

  // The data shown; none shows an empty list. Must outlive the model or
  // be replaced first.
  void SetData(crystal::EulerData* data);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role) const override;

 private:
  crystal::EulerData* data_ = nullptr;
};

// The Euler data view of a project window: the phase list `Phases` with
// its "?" button, the Euler list, the orientation type `OrientationType`,
// the three index fields (-99..99, "U" "V" "W" or "h" "k" "l"), the mark
// box, the comment memo `MemoEuler` and the button "&Add orientation data"
// (`EulerAdd`). The panel edits the data's `panel` request; the project
// window runs the command.
class EulerPanel : public QWidget {
  Q_OBJECT

 public:
  explicit EulerPanel(QWidget* parent = nullptr);

  // Shows `data` (phases, list, request); the panel edits data->panel.
  void SetData(crystal::EulerData* data);
  // After the data or its rows changed elsewhere.
  void Refresh();
  void ShowMark(const render::Mark& mark, core::ItemType type);

  // "&Add orientation data" is enabled when an index is not zero, a phase
  // is chosen and the list has rows.
  bool AddEnabled() const;

 signals:
  void OrientationTypeChosen(crystal::OrientationType type);
  void AddRequested();
  void InformationRequested();
  void MarkClicked();

 private:
  void StoreRequest();
  void ShowIndexCaptions();
  void UpdateAddButton();
  // The list's selection changed by `selected` and `deselected`.
  void StoreSelection(const QItemSelection& selected,
                      const QItemSelection& deselected);

  crystal::EulerData* data_ = nullptr;
  bool showing_ = false;

  QComboBox* phases_ = nullptr;
  QPushButton* info_ = nullptr;
  QButtonGroup* orientation_type_ = nullptr;
  std::array<QLabel*, 3> index_labels_{};
  std::array<QSpinBox*, 3> indices_{};
  MarkPreview* mark_box_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QPushButton* add_ = nullptr;
  QTableView* list_ = nullptr;
  EulerListModel* model_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_EULER_PANEL_H_
