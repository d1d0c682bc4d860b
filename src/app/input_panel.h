#ifndef VORNET_APP_INPUT_PANEL_H_
#define VORNET_APP_INPUT_PANEL_H_

#include <QWidget>

#include "core/notation.h"
#include "document/project.h"
#include "render/mark.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vornet::app {

class MarkPreview;

// The input panel above the table of a project window: the two numeric
// fields `Azimut` and `Dip` (two decimals, "." or "," as separator, within
// +-360 and +-180), the type selector `TypeRadioGroup`, the Mark box, the
// `NotationLabel`, the quadrant buttons (strike/dip only), the comment field
// `CommentMemo` and the Add and Modify buttons.
//
// The panel holds what is typed; the project's document::InputPanel is the
// state the engine's commands read. Every edit is announced (Edited) so
// that the window stores it at once; Show() copies the project's panel
// back after a command changed it.
//
// Keyboard: Enter in `Azimut` moves to `Dip`; Enter in `Dip` asks for Add
// and moves back to `Azimut`, both fields ready to be typed over.
//
// Clicking the Mark box opens the shared mark dialog on the mark shown
// with the panel's type; OK makes the dialog's mark the project window's
// current mark (MarkChanged) and shows it.
class InputPanel : public QWidget {
  Q_OBJECT

 public:
  explicit InputPanel(QWidget* parent = nullptr);

  void Store(document::InputPanel& panel) const;
  // Fields, type, quadrant, comment and the Modify button's state.
  void Show(const document::InputPanel& panel);
  // The Mark box shows the window's CurrentMark (its vector only while the
  // type selector says Linear).
  void ShowMark(const render::Mark& mark);
  // The mark the Mark box shows.
  const render::Mark& shown_mark() const;
  // Captions, label, quadrant buttons and the type selector's font for the
  // input notation.
  void ShowNotation(core::Notation notation);
  void SetModifyEnabled(bool enabled);

  QLineEdit* azimut() const { return azimut_; }
  QLineEdit* dip() const { return dip_; }

 signals:
  void AddRequested();
  void ModifyRequested();
  // The user changed a field, the quadrant or the comment: the project's
  // panel is to be brought up to date (Store).
  void Edited();
  // The user changed the type selector.
  void TypeChanged(core::ItemType type);
  // The user chose a new current mark in the mark dialog (shown_mark).
  void MarkChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CleanComment();
  core::ItemType Type() const;
  void EditMark();

  QLabel* azimut_caption_ = nullptr;
  QLabel* dip_caption_ = nullptr;
  QLineEdit* azimut_ = nullptr;
  QLineEdit* dip_ = nullptr;
  QGroupBox* type_group_ = nullptr;
  QRadioButton* linear_ = nullptr;
  QRadioButton* planar_ = nullptr;
  MarkPreview* mark_box_ = nullptr;
  QLabel* notation_label_ = nullptr;
  QWidget* quadrant_box_ = nullptr;
  QButtonGroup* quadrants_ = nullptr;
  QPlainTextEdit* comment_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* modify_ = nullptr;
  // Set while Show() writes the widgets, so that their change signals do
  // not count as the user's.
  bool showing_ = false;
};

}  // namespace vornet::app

#endif  // VORNET_APP_INPUT_PANEL_H_
