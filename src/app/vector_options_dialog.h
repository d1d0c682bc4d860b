#ifndef VORNET_APP_VECTOR_OPTIONS_DIALOG_H_
#define VORNET_APP_VECTOR_OPTIONS_DIALOG_H_

#include <QDialog>

#include "render/diagram_options.h"

class QButtonGroup;
class QSpinBox;

namespace vornet::app {

// The vector options dialog (caption "Vector / Displacement vector
// options"), one instance for all project windows: how displacement
// vectors are drawn (`DisVecRepresentation`: on the fault's great circle or
// in its pole), their length (`VLength`) and the smallest angle between a
// fault plane and its slip line that still counts as fault-slip data
// (`MinAngle`, whole degrees 1..89).
//
// "&Cancel" (or Esc, or closing the window) brings the controls back to
// what they showed when the dialog opened.
class TVectorOptions : public QDialog {
  Q_OBJECT

 public:
  explicit TVectorOptions(QWidget* parent = nullptr);

  // Shows the dialog modally with `options`. OK writes the edited values
  // into `options` and returns true (the caller then redraws every project
  // window that shows a stereogram); Cancel leaves them and returns false.
  bool Edit(render::VectorOptions& options);

  // Sets the controls; these are the values Cancel restores. A minimum
  // angle outside 1..89 is shown at the nearer bound.
  void Load(const render::VectorOptions& options);
  // The values the controls hold now.
  render::VectorOptions options() const;

  void reject() override;

 private:
  QButtonGroup* representation_ = nullptr;
  QButtonGroup* length_ = nullptr;
  QSpinBox* min_angle_ = nullptr;
  render::VectorOptions loaded_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_VECTOR_OPTIONS_DIALOG_H_
