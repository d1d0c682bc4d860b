#ifndef VORNET_APP_MARK_DIALOG_H_
#define VORNET_APP_MARK_DIALOG_H_

#include <QDialog>
#include <array>

#include "core/direction.h"
#include "render/mark.h"

class QButtonGroup;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;

namespace vornet::app {

class ColourPaletteBox;
class MarkDialogPreview;

// The mark dialog (caption "Mark", a tool window), one instance for all
// project windows: edits the working mark record. Symbol buttons `Mark0`
// .. `Mark14`, the 89 x 89 preview, `MarkSize`, `BorderLine`,
// `MarkLineColor`, `MarkFillColor`, and the option list
// `CircleVectorCheckListBox` (the vector of a Linear, its displacement
// kind, the great circle and the small circles of 89 down to 1 degrees)
// with the vector controls `VColor`, `VSize` and the circle controls
// `CColor`, `CircleLineWidth`, `CircleLineStyle`.
//
// Enabling: the fill colour only for filled symbols (above 2; symbols 0..2
// have fill 0), size and border not for symbol 0 (which draws nothing);
// the displacement entries and the vector controls while "vector" is
// ticked; the circle controls while any circle is ticked.
//
// It holds three records for the life of the program: the working record
// (what the controls show), the default record (the mark of new items)
// and the selection-highlight record. "&Cancel" (or Esc) brings back the
// working record the dialog was shown with.
class TMarkDialog : public QDialog {
  Q_OBJECT

 public:
  // Rows of the option list.
  static constexpr int kVectorHeaderRow = 0;
  static constexpr int kVectorRow = 1;
  static constexpr int kNormalRow = 2;
  static constexpr int kReverseRow = 3;
  static constexpr int kCirclesHeaderRow = 4;
  static constexpr int kGreatCircleRow = 5;
  static constexpr int kSmallCirclesHeaderRow = 6;
  static constexpr int kFirstSmallCircleRow = 7;  // 89 degrees; 1 degree last
  static constexpr int kOptionRows = kFirstSmallCircleRow + 89;
  static constexpr int kSymbolCount = 15;

  // The row of the circle entry of `degrees` (1..90).
  static int CircleRow(int degrees);

  explicit TMarkDialog(QWidget* parent = nullptr);
  ~TMarkDialog() override;

  // The program's one mark dialog. The first dialog made becomes it (the
  // frame makes it at start-up); when none exists yet, one is made as a
  // child of `requester`'s window.
  static TMarkDialog& Shared(QWidget* requester);

  // The three records, as copies.
  render::Mark working_mark() const { return working_; }
  render::Mark default_mark() const { return default_; }
  render::Mark selection_mark() const { return selection_; }

  // Fills the dialog from `mark` for an item of `type`: the options are
  // cleared; a Linear gets the caption "Mark   (Linear)", the "vector"
  // entry enabled and the list scrolled to its top; a Planar gets
  // "Mark   (Planar)", the "vector" entry disabled and the list scrolled to
  // "Circles". Every control is set from the record (a vector kind without
  // the vector flag is dropped) and the record becomes the working record.
  void LoadDialog(const render::Mark& mark, core::ItemType type);

  // LoadDialog, then shows the dialog modally. OK: `mark` becomes the
  // working record and the result is true; otherwise `mark` is left.
  bool Edit(render::Mark& mark, core::ItemType type);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildSymbolButtons(QWidget* box);
  QWidget* BuildOptionList();
  void SelectSymbol(int symbol);
  void OptionChanged(QListWidgetItem* item);
  void ClearOptions();
  void LoadDefault();
  // Sets every control from `mark` and makes it the working record.
  void ShowRecord(const render::Mark& mark);
  void SetRowChecked(int row, bool checked);
  bool RowChecked(int row) const;
  void SetRowEnabled(int row, bool enabled);
  // The working record's circle set and flag from the ticks.
  void ReadCircles();
  void UpdateEnabling();
  void Repaint();

  render::Mark working_;
  render::Mark default_;
  render::Mark selection_;
  // The working record when the dialog was shown: what Cancel restores.
  render::Mark shown_;
  core::ItemType type_ = core::ItemType::kLinear;
  // Set while the dialog writes its controls, so that their change
  // signals do not count as the user's.
  bool loading_ = false;

  std::array<QToolButton*, kSymbolCount> symbol_buttons_{};
  QButtonGroup* symbols_ = nullptr;
  MarkDialogPreview* preview_ = nullptr;
  QComboBox* size_ = nullptr;
  QComboBox* border_ = nullptr;
  ColourPaletteBox* line_colour_ = nullptr;
  ColourPaletteBox* fill_colour_ = nullptr;
  QListWidget* options_ = nullptr;
  ColourPaletteBox* vector_colour_ = nullptr;
  QComboBox* vector_size_ = nullptr;
  ColourPaletteBox* circle_colour_ = nullptr;
  QComboBox* circle_width_ = nullptr;
  QComboBox* circle_style_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_MARK_DIALOG_H_
