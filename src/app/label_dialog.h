#ifndef VORNET_APP_LABEL_DIALOG_H_
#define VORNET_APP_LABEL_DIALOG_H_

#include <QDialog>
#include <QFont>

#include "render/chart_label.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace vornet::app {

class ColourPaletteBox;

// The label dialog `TLabelDlg` ("Label"): text, font, colours and frame of
// a chart label, and whether it shows on all charts and turns with the
// diagram. One dialog serves every window and keeps what it was left
// with between uses.
class TLabelDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TLabelDlg(QWidget* parent = nullptr);

  // Shows the dialog modally; true on "&Ok". Tests override it to answer
  // without a modal loop.
  virtual bool Execute();

  // Loads text, font, colours, frame and the two check boxes from `label`
  // ("all charts" = view 0, "rotate with diagram" = rotates).
  void LoadFrom(const render::ChartLabel& label);
  // The dialog's values as a label placed at nothing (radius and angle 0,
  // box zero): view 0 with "all charts", else `current_view`.
  render::ChartLabel Label(int current_view) const;

  QPlainTextEdit* memo() const { return memo_; }
  QCheckBox* all_charts() const { return all_charts_; }
  QCheckBox* rotates() const { return rotates_; }
  QCheckBox* no_frame() const { return no_frame_; }
  void set_chosen_font(const QFont& font);

 private:
  void ShowMemoStyle();

  QPlainTextEdit* memo_ = nullptr;
  ColourPaletteBox* text_colour_ = nullptr;
  QPushButton* font_select_ = nullptr;
  ColourPaletteBox* background_colour_ = nullptr;
  ColourPaletteBox* frame_colour_ = nullptr;
  QComboBox* frame_width_ = nullptr;
  QCheckBox* no_frame_ = nullptr;
  QCheckBox* all_charts_ = nullptr;
  QCheckBox* rotates_ = nullptr;
  QFont font_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_LABEL_DIALOG_H_
