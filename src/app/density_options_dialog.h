#ifndef VORNET_APP_DENSITY_OPTIONS_DIALOG_H_
#define VORNET_APP_DENSITY_OPTIONS_DIALOG_H_

#include <QDialog>
#include <array>

#include "density/density_options_state.h"
#include "document/options.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace vornet::app {

class GradientSwatch;
class OptionField;

// The density/data contouring options dialog (caption "Density/Data
// contouring options"), one instance shared by every project window.
//
// Two tabs hold the methods of plain and weighted densities (" Density
// calculation") and of contour data ("Data interpolation "); the grid
// quality and the contour group apply to all of them. Only the parameter
// field of the selected method or weighting is enabled, and the contour
// start is disabled while the interpolation tab is shown.
//
// The dialog edits a document::DensityOptions. Showing it remembers the
// options; Cancel (or closing the window) restores them.
//
// The options-changed flag is set by the edits that make density grids out
// of date (density::ChangeSetsOptionsChangedFlag); it is cleared when the
// dialog is created and each time it is shown. The dialog also keeps the
// statistics of the last completed grid computation.
class TDensityOpionsDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TDensityOpionsDlg(QWidget* parent = nullptr);

  const document::DensityOptions& options() const { return options_; }
  // Loads the controls; does not touch the options-changed flag.
  void setOptions(const document::DensityOptions& options);

  bool PeekOptionsChanged() const { return changed_.Peek(); }
  bool TakeOptionsChanged() { return changed_.Take(); }

  // Minimum, maximum and uniform density of the last completed computation.
  void SetStatistics(double minimum, double maximum, double uniform);
  double minimum() const { return minimum_; }
  double maximum() const { return maximum_; }
  double uniform_density() const { return uniform_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A numeric parameter field with its caption and range hint, enabled
  // and disabled together.
  struct Field {
    QLabel* caption = nullptr;
    OptionField* edit = nullptr;
    QLabel* range = nullptr;
    void SetEnabled(bool enabled) const;
  };

  QWidget* BuildDensityTab();
  QWidget* BuildInterpolationTab();
  QGroupBox* BuildQualityGroup();
  QGroupBox* BuildContourGroup();
  Field MakeIntegerField(QWidget* parent, const char* name, int min, int max,
                         bool corrected);
  Field MakeShepardField(QWidget* parent);
  QRadioButton* MakeRadio(QWidget* parent, const char* name,
                          const QString& caption);
  QCheckBox* MakeCheck(QWidget* parent, const char* name,
                       const QString& caption);

  // Reads every control into options_ after the user changed one, sets the
  // flag when the change calls for it and refreshes the dependent states.
  void OnControlEdited();
  // Writes options_ into the controls.
  void ShowOptions();
  void UpdateStates();

  document::DensityOptions options_;
  document::DensityOptions shown_options_;
  density::OptionsChangedFlag changed_;
  double minimum_ = 0.0;
  double maximum_ = 0.0;
  double uniform_ = 0.0;
  // Set while the controls are loaded from options_, so that their change
  // signals are not taken for edits.
  bool loading_ = false;

  QTabWidget* tabs_ = nullptr;
  QButtonGroup* method_group_ = nullptr;
  QRadioButton* cosine_sums_ = nullptr;
  QRadioButton* circle_count_ = nullptr;
  QRadioButton* circle_count_area_ = nullptr;
  QRadioButton* fisher_distr_ = nullptr;
  Field cosine_exp_;
  Field circle_angle_;
  Field circle_area_;
  Field fisher_k_;
  QCheckBox* scale_mud_ = nullptr;

  QButtonGroup* weighting_group_ = nullptr;
  QRadioButton* i_shepard_ = nullptr;
  QRadioButton* i_fisher_ = nullptr;
  Field i_shepard_exp_;
  Field i_fisher_k_;
  QCheckBox* i_average_ = nullptr;
  Field i_average_angle_;

  QButtonGroup* quality_group_ = nullptr;

  QLabel* intervals_label_ = nullptr;
  QSpinBox* intervals_ = nullptr;
  QCheckBox* mult125_ = nullptr;
  QGroupBox* contourfrom_box_ = nullptr;
  QButtonGroup* contourfrom_group_ = nullptr;
  QButtonGroup* line_width_group_ = nullptr;
  QCheckBox* filled_ = nullptr;
  QCheckBox* greyscale_ = nullptr;
  QCheckBox* black_lines_ = nullptr;
  QCheckBox* scale_bar_ = nullptr;
  std::array<GradientSwatch*, 3> swatches_{};
};

}  // namespace vornet::app

#endif  // VORNET_APP_DENSITY_OPTIONS_DIALOG_H_
