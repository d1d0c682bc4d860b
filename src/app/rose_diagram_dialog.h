#ifndef VORNET_APP_ROSE_DIAGRAM_DIALOG_H_
#define VORNET_APP_ROSE_DIAGRAM_DIALOG_H_

#include <QDialog>

#include "document/options.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace vornet::app {

class ColourPaletteBox;

// The rose diagram options dialog (caption "Rose diagram options"), one
// instance shared by every project window.
//
// The dialog edits a document::RoseOptions. Showing it remembers the
// options; Cancel (or closing the window) restores them. Changing the class
// count or the selected value refills the bin-shift list and returns to
// "Start with 0°". Bin start and bin shift are alternatives: the one picked
// last is active and shown upright, the other in italics. The gliding
// sector choice belongs to style 2, and a gliding sector replaces the bin
// choice (density::RoseControlStatesOf).
//
// A class count typed into `Classes` is taken when the field is left or
// Enter is pressed; a text that is not a whole number 1..360 is refused and
// the field shows the previous count again.
class TRoseDiagramDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TRoseDiagramDlg(QWidget* parent = nullptr);

  const document::RoseOptions& options() const { return options_; }
  void setOptions(const document::RoseOptions& options);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QComboBox* MakeCombo(const char* name,
                       std::initializer_list<const char*> items);
  ColourPaletteBox* MakeColourBox(const char* name);
  QToolButton* MakeStyleButton(const char* name, int style);

  void ShowOptions();
  void FillBinShiftList();
  void ShowClasses();
  void CommitClasses(const QString& text);
  void SetClasses(int classes);
  void OnSelValueChosen(int index);
  void UpdateStates();

  document::RoseOptions options_;
  document::RoseOptions shown_options_;

  QComboBox* sel_value_ = nullptr;
  QComboBox* classes_ = nullptr;
  QLabel* bin_start_label_ = nullptr;
  QComboBox* bin_start_ = nullptr;
  QLabel* bin_shift_label_ = nullptr;
  QComboBox* bin_shift_ = nullptr;
  QToolButton* rose1_ = nullptr;
  QToolButton* rose2_ = nullptr;
  QComboBox* glide_sec_ = nullptr;
  ColourPaletteBox* fillcolor_ = nullptr;
  ColourPaletteBox* line_color_ = nullptr;
  QComboBox* line_width_ = nullptr;
  QComboBox* ang_grid_style_ = nullptr;
  QComboBox* ang_bet_ray_ = nullptr;
  ColourPaletteBox* ang_grid_color_ = nullptr;
  QComboBox* rad_grid_style_ = nullptr;
  QComboBox* no_rad_grid_lines_ = nullptr;
  ColourPaletteBox* rad_grid_color_ = nullptr;
  QComboBox* inner_circle_ = nullptr;
  QComboBox* rad_scal_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_ROSE_DIAGRAM_DIALOG_H_
