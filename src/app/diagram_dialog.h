#ifndef VORNET_APP_DIAGRAM_DIALOG_H_
#define VORNET_APP_DIAGRAM_DIALOG_H_

#include <QDialog>
#include <QString>

#include "core/projection.h"
#include "render/diagram_options.h"
#include "render/net.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace vornet::app {

class ColourPaletteBox;
class DiagramPreview;

// Caption of the net command for a projection: "&Wulff net" (equal angle)
// or "&Schmidt net" (equal area).
QString NetCommandCaption(core::Projection projection);

// The diagram properties dialog (caption "Diagram properties"), one
// instance for all project windows. It edits the ticks, rim labels, legend,
// frame line width and net grid that every window reads when it draws,
// and the view rotation of the active window (`angleoffset`, whole degrees
// -999..999, the chart's offset + 90).
//
// The check boxes depend on one another as render::SetDiagramCheck
// defines; the captions of `Label_1` and `Label_234` follow the chosen
// text of the 0 label. A preview shows the frame as it will be drawn.
// "&Cancel" (or Esc, or closing the window) brings every control back to
// what it showed when the dialog opened.
//
// Controls carry the object names the settings use (Tick_1, Tick_234,
// Tick_10, Tick_10cross, Tick_C, Label_1, Label_234, Label_Legend,
// zero_radio, N_radio, Z_radio, DiagramLineWidth, GridStyle, GridColor10,
// GridColor, angleoffset).
class TDiagramDlg : public QDialog {
  Q_OBJECT

 public:
  struct Outcome {
    bool accepted = false;
    // The angle offset entry turned the view: the window's density grid
    // is stale. Every project window is redrawn after any OK.
    bool view_rotated = false;
  };

  explicit TDiagramDlg(QWidget* parent = nullptr);

  // Shows the dialog modally with `options` and the view rotation of
  // `view` (null when no project window is open: the angle offset field is
  // then disabled). On OK, `options` gets the edited values and the entry
  // is applied to `view` by render::ApplyViewRotationEntry; on Cancel
  // neither changes.
  Outcome Edit(render::DiagramOptions& options, render::NetView* view);

  // Sets every control from `options` and the angle offset field to the
  // view rotation rounded to whole degrees; these are the values Cancel
  // restores.
  void Load(const render::DiagramOptions& options, double view_rotation);

  // The values the controls hold now.
  const render::DiagramOptions& options() const { return state_.options; }
  const render::DiagramDialogState& state() const { return state_; }
  // The angle offset field: as loaded, and as it reads now.
  int angle_offset_shown() const { return shown_view_rotation_; }
  int angle_offset_entry() const;

  void reject() override;

 private:
  void BuildControls();
  void ConnectControls();
  QCheckBox* AddCheck(const char* name, const QString& caption);
  QRadioButton* AddRadio(const char* name, const QString& caption);
  // Shows state_ in the controls without feeding their signals back.
  void ShowState();
  void OnCheck(render::DiagramCheck check, bool checked);
  void OnZeroLabel(render::ZeroLabel label);

  render::DiagramDialogState state_;
  render::DiagramOptions loaded_options_;
  double loaded_view_rotation_ = 0.0;
  int shown_view_rotation_ = 0;

  QCheckBox* tick_1_ = nullptr;
  QCheckBox* tick_234_ = nullptr;
  QCheckBox* tick_10_ = nullptr;
  QCheckBox* tick_10cross_ = nullptr;
  QCheckBox* tick_c_ = nullptr;
  QCheckBox* label_1_ = nullptr;
  QRadioButton* zero_radio_ = nullptr;
  QRadioButton* n_radio_ = nullptr;
  QRadioButton* z_radio_ = nullptr;
  QCheckBox* label_234_ = nullptr;
  QCheckBox* label_legend_ = nullptr;
  QComboBox* line_width_ = nullptr;
  QComboBox* grid_style_ = nullptr;
  ColourPaletteBox* grid_color10_ = nullptr;
  ColourPaletteBox* grid_color_ = nullptr;
  QSpinBox* angle_offset_ = nullptr;
  DiagramPreview* preview_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_DIAGRAM_DIALOG_H_
