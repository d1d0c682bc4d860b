#ifndef VORNET_APP_ANGULAR_RELATIONS_DIALOG_H_
#define VORNET_APP_ANGULAR_RELATIONS_DIALOG_H_

#include <QDialog>
#include <vector>

#include "analysis/angular_relations.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vornet::app {

// The dialog `TAngularRelations` ("Angular relationsships") of two items:
// the two items (`Box1`, `Box2`), the angle between them (`AngleEdit`, in
// a group captioned by the case) and the derived linears and planars
// (`DirDataList`), whose "Add:" boxes the user ticks (a double click in a
// row toggles it). What it shows is computed by the engine
// (analysis/angular_relations.h); the dialog only displays it and
// collects the ticks. One instance serves every project window.
class TAngularRelations : public QDialog {
  Q_OBJECT

 public:
  // The columns of `DirDataList`.
  enum Column { kAdd, kAzimut, kDip, kType, kComment, kColumnCount };

  explicit TAngularRelations(QWidget* parent = nullptr);

  // Fills the dialog; every "Add:" box starts unticked.
  void Load(const analysis::AngularRelationsDialog& contents);
  // The list's rows with their ticks as the user left them.
  std::vector<analysis::RelationRow> rows() const;

  // Shows the dialog modally; true on "&Ok".
  bool Execute();

 private:
  void ToggleTick(QTreeWidgetItem* item);

  QLabel* box1_caption_ = nullptr;
  QLabel* box2_caption_ = nullptr;
  QLineEdit* box1_ = nullptr;
  QLineEdit* box2_ = nullptr;
  QGroupBox* angles_ = nullptr;
  QLineEdit* angle_edit_ = nullptr;
  QTreeWidget* list_ = nullptr;
  std::vector<analysis::RelationRow> rows_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_ANGULAR_RELATIONS_DIALOG_H_
