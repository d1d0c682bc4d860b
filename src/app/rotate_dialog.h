#ifndef VORNET_APP_ROTATE_DIALOG_H_
#define VORNET_APP_ROTATE_DIALOG_H_

#include <QDialog>

#include "analysis/rotation.h"

class QDoubleSpinBox;
class QGroupBox;
class QLabel;

namespace vornet::app {

// The rotate dialog `TRotateDlg` ("Rotate data"): the rotation axis
// (`Azimut`, `Dip`) and the rotation angle (`Angle`), each in degrees with
// two decimals. One instance serves every project window for the life of
// the program, so its values carry over from one rotation (and one
// project) to the next; the quick rotations and "Rotate around" write
// into it.
//
// The mode follows the project's input notation each time the dialog is
// used: Clar's (axis "Azimut:", "Dip:", dip -90..90, positive down) or
// azimuth/pole distance (axis "Phi:", "Rho:", rho 0..180).
//
// Showing the dialog remembers the three values; "&Cancel" (or Esc, or
// closing the window) puts them back, "&OK" keeps the edits.
class TRotateDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TRotateDlg(QWidget* parent = nullptr);

  // Sets the captions, the mode label and the range of `Dip`. A value
  // outside the new range is shown at the nearer bound.
  void SetMode(analysis::RotateDialogMode mode);
  analysis::RotateDialogMode mode() const { return mode_; }

  // The three fields (rounded to two decimals, clamped to their ranges:
  // set the mode first).
  void SetOptions(const analysis::RotateOptions& options);
  analysis::RotateOptions options() const;

  // Shows the dialog modally; true on "&OK".
  bool Execute();

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  analysis::RotateDialogMode mode_ = analysis::RotateDialogMode::kClar;
  QLabel* notation_label_ = nullptr;
  QGroupBox* azimut_box_ = nullptr;
  QGroupBox* dip_box_ = nullptr;
  QDoubleSpinBox* azimut_ = nullptr;
  QDoubleSpinBox* dip_ = nullptr;
  QDoubleSpinBox* angle_ = nullptr;
  analysis::RotateOptions shown_;  // the values when the dialog was shown
};

}  // namespace vornet::app

#endif  // VORNET_APP_ROTATE_DIALOG_H_
