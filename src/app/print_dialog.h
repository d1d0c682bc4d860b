#ifndef VORNET_APP_PRINT_DIALOG_H_
#define VORNET_APP_PRINT_DIALOG_H_

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "render/canvas.h"
#include "render/table_listing.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPainter;
class QPrinter;
class QSpinBox;

namespace vornet::app {

// What a print job prints: the chart of a project window, or its table as
// a paged listing when the window shows its text view.
struct PrintSource {
  QString caption;  // the window caption
  // Set for a chart: paints the chart rendered for export on a canvas of
  // render::kMetafileExportSize. Empty: the listing below is printed.
  std::function<void(render::Canvas& canvas)> chart;
  render::ListingTable listing;
};

// The dialog's print settings; the defaults are those of "Set &defaults".
struct PrintSettings {
  int copies = 1;
  int margin_left_mm = 20;
  int margin_right_mm = 20;
  int margin_top_mm = 20;
  int margin_bottom_mm = 20;
  int font_size = 12;  // points of the listing

  friend bool operator==(const PrintSettings&, const PrintSettings&) = default;
};

// Where a printer puts things, in its device pixels: the paper, the
// resolutions and the unprintable border at the top left.
struct PrinterGeometry {
  double paper_width = 0.0;
  double paper_height = 0.0;
  double dpi_x = 0.0;
  double dpi_y = 0.0;
  double offset_x = 0.0;  // physical offsets: the smallest margins
  double offset_y = 0.0;

  static PrinterGeometry Of(const QPrinter& printer);
};

// The print dialog `TStereoPrintDialog` (caption "Print"): the printer
// (`PrinterComboBox`) with its setup, copies (`CopiesUpDown`), the four
// margins in millimetres (`maleft`, `maright`, `matop`, `mabottom`, each
// at least the printer's unprintable margin), the listing's font size
// (`Fsize`, 4..64), "Set &defaults", and a preview of the first page with
// "Paper width:  N mm" and "Paper height:  N mm". One instance is shared
// by the frame; its settings last as long as the program.
//
// The page: a chart page holds the chart rendered at 6000 x 4000, scaled
// to the largest size that fits the margin box keeping its aspect on
// paper and centred; a listing page is the listing drawn in twips for the
// margin box and stretched into it. The painter works in paper
// coordinates (full-page mode), which takes the printer's physical
// offsets off the drawing.
class TStereoPrintDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TStereoPrintDialog(QWidget* parent = nullptr);
  ~TStereoPrintDialog() override;

  // The installed printers are read when the dialog is made; tests put
  // their own names in place (none exist on a build machine).
  bool HasPrinter() const { return !printer_names_.isEmpty(); }
  void SetPrinterNames(const QStringList& names);

  // Shows the dialog for `source` and, on OK, prints it on the chosen
  // printer. False when there is no printer, on Cancel, or when the
  // printer could not be started.
  bool Execute(const PrintSource& source);

  // The page the preview shows; Execute sets it for its job.
  void SetSource(const PrintSource& source);

  // Prints `source` on `printer` with the dialog's settings: the job title
  // "Vornet " + caption, the copies, one page for a chart, the listing
  // pages until every row is printed. Returns the pages printed; 0 when
  // the margins leave no room or the printer cannot start.
  int Print(const PrintSource& source, QPrinter& printer);

  // The frame's "P&rinter setup": the page setup of the chosen printer.
  void PrinterSetup();

  // The printer the dialog shows and prints on. After changing its page
  // setup from outside, call PrinterChanged.
  QPrinter& printer() { return *printer_; }
  void PrinterChanged();

  PrintSettings settings() const;
  void SetSettings(const PrintSettings& settings);
  // "Set &defaults".
  void SetDefaults() { SetSettings(PrintSettings()); }

  // Paints the page picture of `source` (page 1 of a listing) for a
  // printer of `geometry` with `settings`, in the painter's current
  // coordinates taken as the printer's pixels. The preview paints with
  // this scaled down; Print with it at full size.
  static void PaintPage(QPainter& painter, const PrintSource& source,
                        const PrinterGeometry& geometry,
                        const PrintSettings& settings, int page, int first_row,
                        int* next_row = nullptr);

  // The margin box in printer pixels; empty when the margins overlap.
  static render::PixelBox MarginBox(const PrinterGeometry& geometry,
                                    const PrintSettings& settings);

 private:
  class PreviewBox;

  void ChoosePrinter(int index);
  void Recompute();

  std::unique_ptr<QPrinter> printer_;
  QStringList printer_names_;
  PrintSource source_;

  QComboBox* printers_ = nullptr;
  QSpinBox* copies_ = nullptr;
  QSpinBox* margin_left_ = nullptr;
  QSpinBox* margin_right_ = nullptr;
  QSpinBox* margin_top_ = nullptr;
  QSpinBox* margin_bottom_ = nullptr;
  QSpinBox* font_size_ = nullptr;
  QLabel* paper_width_ = nullptr;
  QLabel* paper_height_ = nullptr;
  PreviewBox* preview_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace vornet::app

#endif  // VORNET_APP_PRINT_DIALOG_H_
