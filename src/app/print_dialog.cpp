/*
 * Runs the print dialog and prints either a chart picture or a multi-page listing.
 * PrinterGeometry::Of reduces a QPrinter to paper size, dpi and least margins in device pixels.
 * The spin boxes give a PrintSettings, and WithPrintableMargins raises each margin to at least
 * what the printer can reach. MarginBox turns the result into the printable rectangle, and
 * PaintPage draws one page into it. Recompute runs after every margin, font or printer change: it
 * raises the spin-box minimums, updates the paper-size labels, enables OK only for a non-empty box
 * and redraws the cached preview. Execute sets the source, runs the modal loop, prints through
 * Print and then clears the source.
 */
#include "app/print_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "qtcanvas/export_picture.h"
#include "qtcanvas/painter_canvas.h"
#include "render/chart_export.h"

namespace vornet::app {
namespace {

// Points per inch, for converting QPageLayout::Point margins into device pixels.
constexpr double kPointsPerInch = 72.0;
constexpr int kMaxCopies = 999;
constexpr int kMaxMarginMm = 100;
// The preview box: its least size and the grey gap around the paper, in
// screen pixels.
constexpr int kPreviewSidePx = 220;
constexpr int kPreviewGapPx = 6;

QSpinBox* SpinBox(const char* name, int minimum, int maximum, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(minimum, maximum);
  return box;
}

// Each margin at least what the printer can print.
PrintSettings WithPrintableMargins(PrintSettings settings,
                                   const PrinterGeometry& geometry) {
  // A left offset of 300 px at 1200 dpi becomes a least left margin of 1/4 inch in millimetres.
  // The offsets are applied per axis: x to left and right, y to top and bottom.
  const int least_x =
      render::PixelsToMillimetres(geometry.offset_x, geometry.dpi_x);
  const int least_y =
      render::PixelsToMillimetres(geometry.offset_y, geometry.dpi_y);
  settings.margin_left_mm = std::max(settings.margin_left_mm, least_x);
  settings.margin_right_mm = std::max(settings.margin_right_mm, least_x);
  settings.margin_top_mm = std::max(settings.margin_top_mm, least_y);
  settings.margin_bottom_mm = std::max(settings.margin_bottom_mm, least_y);
  return settings;
}

// The comparisons are negated so that a NaN edge also counts as empty.
bool IsEmpty(const render::PixelBox& box) {
  return !(box.right > box.left) || !(box.bottom > box.top);
}

}  // namespace

// --- Printer geometry --------------------------------------------------------

PrinterGeometry PrinterGeometry::Of(const QPrinter& printer) {
  PrinterGeometry geometry;
  // The paper's full size in device pixels, not the printable area.
  const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  geometry.paper_width = paper.width();
  geometry.paper_height = paper.height();
  geometry.dpi_x = printer.logicalDpiX();
  geometry.dpi_y = printer.logicalDpiY();
  QPageLayout layout = printer.pageLayout();
  // Switching the layout to points puts minimumMargins in a known unit.
  layout.setUnits(QPageLayout::Point);
  const QMarginsF least = layout.minimumMargins();
  // For example, an 18 pt minimum at 1200 dpi gives 18 / 72 x 1200 = 300 px. Only the left and top
  // minimums are used, standing for both sides of each axis.
  geometry.offset_x = least.left() / kPointsPerInch * geometry.dpi_x;
  geometry.offset_y = least.top() / kPointsPerInch * geometry.dpi_y;
  return geometry;
}

// --- Preview -----------------------------------------------------------------

// The white paper with the page picture and a black border, drawn once
// into an image and kept until the page or the box changes.
class TStereoPrintDialog::PreviewBox : public QWidget {
 public:
  explicit PreviewBox(TStereoPrintDialog* dialog)
      : QWidget(dialog), dialog_(dialog) {
    setObjectName(QStringLiteral("PreviewBox"));
    setMinimumSize(kPreviewSidePx, kPreviewSidePx);
  }

  // Drops the picture. The next paintEvent finds a size mismatch and renders again.
  void Invalidate() {
    cache_ = QImage();
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    // A dropped cache is a null image, which never matches a widget's size, so it is rebuilt here.
    if (cache_.size() != size()) Render();
    QPainter painter(this);
    painter.drawImage(0, 0, cache_);
  }

 private:
  void Render() {
    // The image starts in the window colour, so the gap around the paper blends with the dialog.
    cache_ = QImage(size(), QImage::Format_RGB32);
    cache_.fill(palette().color(QPalette::Window));
    const PrinterGeometry geometry = PrinterGeometry::Of(dialog_->printer());
    // Without a paper size only the background is shown.
    if (!(geometry.paper_width > 0) || !(geometry.paper_height > 0)) return;
    // The paper's aspect in inches, fitted into the box.
    const double inches_x = geometry.paper_width / geometry.dpi_x;
    const double inches_y = geometry.paper_height / geometry.dpi_y;
    const QRectF area = QRectF(rect()).adjusted(kPreviewGapPx, kPreviewGapPx,
                                                -kPreviewGapPx, -kPreviewGapPx);
    const double scale =
        std::min(area.width() / inches_x, area.height() / inches_y);
    QRectF paper(0, 0, inches_x * scale, inches_y * scale);
    paper.moveCenter(area.center());
    QPainter painter(&cache_);
    painter.fillRect(paper, Qt::white);
    painter.save();
    painter.translate(paper.topLeft());
    // After this scale the page is drawn in printer device pixels, just as Print does.
    painter.scale(paper.width() / geometry.paper_width,
                  paper.height() / geometry.paper_height);
    // Only the first page, with the margins raised the same way as in Print, so the preview
    // matches what would print.
    PaintPage(painter, dialog_->source_, geometry,
              WithPrintableMargins(dialog_->settings(), geometry), 1, 1);
    painter.restore();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The border is drawn after restore, in widget pixels, so it stays 1 px wide.
    painter.drawRect(paper);
  }

  TStereoPrintDialog* dialog_;
  QImage cache_;
};

// --- Dialog ------------------------------------------------------------------

TStereoPrintDialog::TStereoPrintDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StereoPrintDialog"));
  setWindowTitle(QStringLiteral("Print"));

  auto* printer_group = new QGroupBox(QStringLiteral("Printer"), this);
  auto* printer_row = new QHBoxLayout(printer_group);
  printers_ = new QComboBox(printer_group);
  printers_->setObjectName(QStringLiteral("PrinterComboBox"));
  printers_->setMinimumContentsLength(24);
  // Shown while the list is empty and the current index is -1.
  printers_->setPlaceholderText(QStringLiteral("No printer installed"));
  auto* setup =
      new QPushButton(QStringLiteral("P&rinter setup"), printer_group);
  setup->setObjectName(QStringLiteral("PrinterSetupButton"));
  printer_row->addWidget(printers_, 1);
  printer_row->addWidget(setup);

  auto* settings_group = new QGroupBox(QStringLiteral("Settings"), this);
  auto* form = new QGridLayout(settings_group);
  copies_ = SpinBox("CopiesUpDown", 1, kMaxCopies, settings_group);
  margin_left_ = SpinBox("maleft", 0, kMaxMarginMm, settings_group);
  margin_right_ = SpinBox("maright", 0, kMaxMarginMm, settings_group);
  margin_top_ = SpinBox("matop", 0, kMaxMarginMm, settings_group);
  margin_bottom_ = SpinBox("mabottom", 0, kMaxMarginMm, settings_group);
  font_size_ = SpinBox("Fsize", render::kMinListingFontSize,
                       render::kMaxListingFontSize, settings_group);
  struct Row {
    const char* label;
    QSpinBox* box;
  };
  const Row rows[] = {
      {"&Copies:", copies_},
      {"&Left margin (mm):", margin_left_},
      {"R&ight margin (mm):", margin_right_},
      {"&Top margin (mm):", margin_top_},
      {"&Bottom margin (mm):", margin_bottom_},
      {"&Font size (listing):", font_size_},
  };
  int line = 0;
  for (const Row& row : rows) {
    auto* label = new QLabel(QString::fromUtf8(row.label), settings_group);
    label->setBuddy(row.box);
    form->addWidget(label, line, 0);
    form->addWidget(row.box, line, 1);
    ++line;
  }
  // The button is added to the grid under the settings rows, across both columns.
  auto* defaults = new QPushButton(QStringLiteral("Set &defaults"), this);
  defaults->setObjectName(QStringLiteral("SetDefaultsButton"));
  form->addWidget(defaults, line, 0, 1, 2);

  auto* preview_group = new QGroupBox(QStringLiteral("Preview"), this);
  auto* preview_layout = new QVBoxLayout(preview_group);
  preview_ = new PreviewBox(this);
  paper_width_ = new QLabel(preview_group);
  paper_width_->setObjectName(QStringLiteral("PaperWidthLabel"));
  paper_height_ = new QLabel(preview_group);
  paper_height_->setObjectName(QStringLiteral("PaperHeightLabel"));
  preview_layout->addWidget(preview_, 1);
  preview_layout->addWidget(paper_width_);
  preview_layout->addWidget(paper_height_);

  buttons_ = new QDialogButtonBox(this);
  buttons_->addButton(QDialogButtonBox::Ok);
  // A text button with the reject role, so it goes through reject like Esc.
  buttons_->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(printer_group);
  left->addWidget(settings_group);
  left->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(preview_group, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons_);

  // This runs before valueChanged is connected and before any printer exists, so filling the boxes
  // triggers no Recompute.
  SetDefaults();
  for (QSpinBox* box :
       {margin_left_, margin_right_, margin_top_, margin_bottom_, font_size_}) {
    // The copy count is not connected: it changes nothing on the page.
    connect(box, &QSpinBox::valueChanged, this, [this] { Recompute(); });
  }
  connect(defaults, &QPushButton::clicked, this, [this] { SetDefaults(); });
  connect(setup, &QPushButton::clicked, this, [this] { PrinterSetup(); });
  connect(printers_, &QComboBox::currentIndexChanged, this,
          [this](int index) { ChoosePrinter(index); });
  // Fills the list and creates the first QPrinter, which Recompute and the preview need.
  SetPrinterNames(QPrinterInfo::availablePrinterNames());
}

TStereoPrintDialog::~TStereoPrintDialog() = default;

void TStereoPrintDialog::SetPrinterNames(const QStringList& names) {
  printer_names_ = names;
  // Blocked so that clear and addItems do not call ChoosePrinter for each change. It is called
  // once explicitly after the index is settled.
  const QSignalBlocker blocker(printers_);
  printers_->clear();
  printers_->addItems(names);
  // indexOf gives -1 when the default printer is not listed, and max(0, …) then picks the first
  // name. An empty list keeps -1.
  const int preferred =
      static_cast<int>(names.indexOf(QPrinterInfo::defaultPrinterName()));
  printers_->setCurrentIndex(names.isEmpty() ? -1 : std::max(0, preferred));
  ChoosePrinter(printers_->currentIndex());
}

void TStereoPrintDialog::ChoosePrinter(int index) {
  // Index -1 gives a null QPrinterInfo and so a printer with no named device.
  const QPrinterInfo info =
      index < 0 ? QPrinterInfo()
                : QPrinterInfo::printerInfo(printers_->itemText(index));
  // Without an installed printer Qt's printer writes PDF; the preview and
  // the paper size still need a page.
  printer_ = info.isNull()
                 ? std::make_unique<QPrinter>(QPrinter::HighResolution)
                 : std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  PrinterChanged();
}

void TStereoPrintDialog::PrinterChanged() { Recompute(); }

void TStereoPrintDialog::PrinterSetup() {
  // The page setup dialog edits printer_ in place. Only an accepted setup recomputes the layout.
  QPageSetupDialog setup(printer_.get(), this);
  if (setup.exec() == QDialog::Accepted) PrinterChanged();
}

// The raw spin-box values; callers raise them with WithPrintableMargins where needed.
PrintSettings TStereoPrintDialog::settings() const {
  PrintSettings settings;
  settings.copies = copies_->value();
  settings.margin_left_mm = margin_left_->value();
  settings.margin_right_mm = margin_right_->value();
  settings.margin_top_mm = margin_top_->value();
  settings.margin_bottom_mm = margin_bottom_->value();
  settings.font_size = font_size_->value();
  return settings;
}

void TStereoPrintDialog::SetSettings(const PrintSettings& settings) {
  {
    // The five connected boxes are blocked so that each setValue does not run Recompute. The
    // blockers end with the braces, before the single Recompute below.
    const QSignalBlocker block[] = {
        QSignalBlocker(margin_left_), QSignalBlocker(margin_right_),
        QSignalBlocker(margin_top_), QSignalBlocker(margin_bottom_),
        QSignalBlocker(font_size_)};
    copies_->setValue(settings.copies);
    margin_left_->setValue(settings.margin_left_mm);
    margin_right_->setValue(settings.margin_right_mm);
    margin_top_->setValue(settings.margin_top_mm);
    margin_bottom_->setValue(settings.margin_bottom_mm);
    font_size_->setValue(settings.font_size);
  }
  // Recompute reads *printer_, so it waits until a printer has been made.
  if (printer_ != nullptr) Recompute();
}

void TStereoPrintDialog::Recompute() {
  const PrinterGeometry geometry = PrinterGeometry::Of(*printer_);
  // The spin boxes hold at least the printable margins.
  const int least_x =
      render::PixelsToMillimetres(geometry.offset_x, geometry.dpi_x);
  const int least_y =
      render::PixelsToMillimetres(geometry.offset_y, geometry.dpi_y);
  // Raising a minimum can also raise the value. Blocking keeps that from calling Recompute again,
  // and settings() below then reads the raised values.
  for (QSpinBox* box : {margin_left_, margin_right_}) {
    const QSignalBlocker blocker(box);
    box->setMinimum(least_x);
  }
  for (QSpinBox* box : {margin_top_, margin_bottom_}) {
    const QSignalBlocker blocker(box);
    box->setMinimum(least_y);
  }
  paper_width_->setText(QStringLiteral("Paper width:  ") +
                        QString::number(render::PixelsToMillimetres(
                            geometry.paper_width, geometry.dpi_x)) +
                        QStringLiteral(" mm"));
  paper_height_->setText(QStringLiteral("Paper height:  ") +
                         QString::number(render::PixelsToMillimetres(
                             geometry.paper_height, geometry.dpi_y)) +
                         QStringLiteral(" mm"));
  // Margins that meet leave nothing to print on.
  buttons_->button(QDialogButtonBox::Ok)
      ->setEnabled(!IsEmpty(MarginBox(geometry, settings())));
  preview_->Invalidate();
}

bool TStereoPrintDialog::Execute(const PrintSource& source) {
  // Without a printer the dialog is not shown and nothing prints.
  if (!HasPrinter()) return false;
  SetSource(source);
  const bool accepted = exec() == QDialog::Accepted;
  // Printing counts only when OK was pressed and Print produced at least one page.
  const bool printed = accepted && Print(source_, *printer_) > 0;
  // The chart painter refers to the window; it is not kept past the job.
  SetSource(PrintSource());
  return printed;
}

void TStereoPrintDialog::SetSource(const PrintSource& source) {
  source_ = source;
  Recompute();
}

// All four edges are in device pixels from the paper's top left: left and top are the margins,
// right and bottom are the paper size minus the margins.
render::PixelBox TStereoPrintDialog::MarginBox(const PrinterGeometry& geometry,
                                               const PrintSettings& settings) {
  return {static_cast<double>(
              render::MarginPixels(settings.margin_left_mm, geometry.dpi_x)),
          static_cast<double>(
              render::MarginPixels(settings.margin_top_mm, geometry.dpi_y)),
          geometry.paper_width -
              render::MarginPixels(settings.margin_right_mm, geometry.dpi_x),
          geometry.paper_height -
              render::MarginPixels(settings.margin_bottom_mm, geometry.dpi_y)};
}

void TStereoPrintDialog::PaintPage(QPainter& painter, const PrintSource& source,
                                   const PrinterGeometry& geometry,
                                   const PrintSettings& settings, int page,
                                   int first_row, int* next_row) {
  // The default is one past the last row, so a chart page, or a box too small to draw in, ends
  // Print's page loop.
  if (next_row != nullptr) {
    *next_row = static_cast<int>(source.listing.rows.size()) + 1;
  }
  const render::PixelBox box = MarginBox(geometry, settings);
  if (IsEmpty(box)) return;
  painter.save();
  if (source.chart) {
    // The chart is drawn in the fixed export size's own units and scaled into the box
    // FitPictureInBox returns. The clip keeps it inside that size.
    const render::ExportSize size = render::kMetafileExportSize;
    const render::PixelBox fit =
        render::FitPictureInBox(size, box, geometry.dpi_x, geometry.dpi_y);
    if (!IsEmpty(fit)) {
      painter.translate(fit.left, fit.top);
      painter.scale((fit.right - fit.left) / size.width,
                    (fit.bottom - fit.top) / size.height);
      painter.setClipRect(QRectF(0, 0, size.width, size.height),
                          Qt::IntersectClip);
      qtcanvas::PainterCanvas canvas(painter);
      source.chart(canvas);
    }
  } else {
    // The listing in twips of the margin box, stretched into it.
    const int width =
        render::PixelsToTwips(box.right - box.left, geometry.dpi_x);
    const int height =
        render::PixelsToTwips(box.bottom - box.top, geometry.dpi_y);
    if (width > 0 && height > 0) {
      painter.translate(box.left, box.top);
      painter.scale((box.right - box.left) / width,
                    (box.bottom - box.top) / height);
      painter.setClipRect(QRectF(0, 0, width, height), Qt::IntersectClip);
      qtcanvas::PainterCanvas canvas(painter);
      const int next = render::DrawListingPage(
          source.listing, settings.font_size, width, height, page, first_row,
          qtcanvas::QtTextExtent, canvas);
      // DrawListingPage's result is the row that the next page starts with.
      if (next_row != nullptr) *next_row = next;
    }
  }
  painter.restore();
}

int TStereoPrintDialog::Print(const PrintSource& source, QPrinter& printer) {
  // Paper coordinates: the printer's physical offsets are Qt's business.
  printer.setFullPage(true);
  printer.setDocName(QStringLiteral("Vornet ") + source.caption);
  const PrinterGeometry geometry = PrinterGeometry::Of(printer);
  const PrintSettings settings =
      WithPrintableMargins(this->settings(), geometry);
  // Set before begin, so the count applies to the whole job.
  printer.setCopyCount(settings.copies);
  // No printable area means no job is started and zero pages are reported.
  if (IsEmpty(MarginBox(geometry, settings))) return 0;
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  int pages = 0;
  // A chart is always exactly one page.
  if (source.chart) {
    PaintPage(painter, source, geometry, settings, 1, 1);
    pages = 1;
  } else {
    const int rows = static_cast<int>(source.listing.rows.size());
    int row = 1;
    do {
      // A new page is started between pages, never before the first.
      if (pages > 0) printer.newPage();
      ++pages;
      const int first = row;
      PaintPage(painter, source, geometry, settings, pages, first, &row);
      // A page always moves on; never loop on a broken layout.
      row = std::max(row, first + 1);
    } while (row <= rows);
  }
  // Ends the job. The returned count is the number of pages drawn.
  painter.end();
  return pages;
}

}  // namespace vornet::app
