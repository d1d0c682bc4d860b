/*
 * Writes a chart picture to a file in PNG, BMP, SVG, PDF or EMF by running a caller's painter on a
 * canvas for that format. The raster formats paint into a white RGB32 image, while SVG and PDF
 * paint into Qt vector devices at 508 dots per inch, so 20 pixels make one millimetre. EMF goes to
 * an EmfCanvas that measures text with QtTextExtent. WritePicture checks the size, opens a
 * QSaveFile and hands it to one writer, then commits only on success, so the target file is
 * replaced only when the whole picture was written.
 */
#include "qtcanvas/export_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <QSvgGenerator>
#include <string>

#include "qtcanvas/painter_canvas.h"
#include "render/emf_canvas.h"

namespace vornet::qtcanvas {
namespace {

// Physical size of the vector pictures: 20 pixels to the millimetre, the
// metafile's reference device (6000 x 4000 pixels = 300 x 200 mm).
constexpr int kPixelsPerMm = render::EmfCanvas::kDefaultPixelsPerMm;
// 20 pixels/mm × 25.4 mm/inch = 508; the static_assert checks 508 × 10 = 20 × 254 = 5080.
constexpr int kDotsPerInch = 508;  // 20 pixels per mm times 25.4 mm
static_assert(kDotsPerInch * 10 == kPixelsPerMm * 254);

core::Status CannotWrite(const std::filesystem::path& path) {
  return core::Status(core::StatusCode::kIoError,
                      "Cannot write " + path.string());
}

QString ToQString(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

bool WriteImage(QSaveFile& file, render::ExportSize size, bool bitmap,
                const PicturePainter& paint) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  // A size the image cannot be allocated for gives a null image.
  if (image.isNull()) return false;
  // The pixels of a new RGB32 image are not set, so the background is painted white first.
  image.fill(Qt::white);
  {
    // The painter has to be finished before the image is converted or saved, hence the inner
    // scope.
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    paint(canvas);
  }
  if (bitmap) {
    // 24 bits per pixel, the plain bitmap every program reads.
    return image.convertToFormat(QImage::Format_RGB888).save(&file, "BMP");
  }
  return image.save(&file, "PNG");
}

bool WriteSvg(QSaveFile& file, render::ExportSize size,
              const PicturePainter& paint) {
  QSvgGenerator generator;
  generator.setOutputDevice(&file);
  generator.setSize(QSize(size.width, size.height));
  generator.setViewBox(QRect(0, 0, size.width, size.height));
  generator.setTitle(QStringLiteral("Vornet chart"));
  // 508 dpi makes one pixel of the view box 1/20 mm.
  generator.setResolution(kDotsPerInch);
  QPainter painter;
  if (!painter.begin(&generator)) return false;
  {
    PainterCanvas canvas(painter);
    paint(canvas);
  }
  return painter.end();
}

bool WritePdf(QSaveFile& file, render::ExportSize size,
              const PicturePainter& paint) {
  QPdfWriter writer(&file);
  writer.setCreator(QStringLiteral("Vornet"));
  writer.setTitle(QStringLiteral("Vornet chart"));
  writer.setResolution(kDotsPerInch);
  // Page size in millimetres is pixels / 20, so 6000 × 4000 pixels gives 300 × 200 mm; ExactMatch
  // keeps this size instead of the nearest standard page.
  const QPageSize page(QSizeF(static_cast<double>(size.width) / kPixelsPerMm,
                              static_cast<double>(size.height) / kPixelsPerMm),
                       QPageSize::Millimeter, QStringLiteral("Chart"),
                       QPageSize::ExactMatch);
  // With zero margins the painter's area covers the whole page.
  writer.setPageLayout(QPageLayout(page, QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  {
    PainterCanvas canvas(painter);
    paint(canvas);
  }
  return painter.end();
}

bool WriteEmf(QSaveFile& file, render::ExportSize size,
              const PicturePainter& paint) {
  render::EmfCanvas canvas(size.width, size.height, QtTextExtent, kPixelsPerMm);
  paint(canvas);
  const std::string bytes = canvas.Finish();
  // The write counts only when every byte was written.
  return file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
         static_cast<qint64>(bytes.size());
}

}  // namespace

render::TextExtent QtTextExtent(const render::Font& font,
                                std::string_view utf8) {
  const QFontMetrics metrics(ToQFont(font));
  const QString text =
      QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  return {metrics.horizontalAdvance(text), metrics.height()};
}

core::Status WritePicture(const std::filesystem::path& path,
                          render::PictureFormat format, render::ExportSize size,
                          const PicturePainter& paint) {
  // Every format shares the same limit, kMaxSide from the metafile canvas.
  if (size.width < 1 || size.height < 1 ||
      size.width > render::EmfCanvas::kMaxSide ||
      size.height > render::EmfCanvas::kMaxSide) {
    return core::Status(core::StatusCode::kInvalidArgument,
                        "Picture size " + std::to_string(size.width) + " x " +
                            std::to_string(size.height) + " is not possible");
  }
  QSaveFile file(ToQString(path));
  if (!file.open(QIODevice::WriteOnly)) return CannotWrite(path);
  bool written = false;
  switch (format) {
    case render::PictureFormat::kPng:
      written = WriteImage(file, size, /*bitmap=*/false, paint);
      break;
    case render::PictureFormat::kBmp:
      written = WriteImage(file, size, /*bitmap=*/true, paint);
      break;
    case render::PictureFormat::kSvg:
      written = WriteSvg(file, size, paint);
      break;
    case render::PictureFormat::kPdf:
      written = WritePdf(file, size, paint);
      break;
    case render::PictureFormat::kEmf:
      written = WriteEmf(file, size, paint);
      break;
  }
  if (!written) {
    // cancelWriting discards the temporary file and leaves any existing file at path unchanged.
    file.cancelWriting();
    return CannotWrite(path);
  }
  // A failed commit also leaves the old file in place.
  if (!file.commit()) return CannotWrite(path);
  return core::Status::Ok();
}

}  // namespace vornet::qtcanvas
