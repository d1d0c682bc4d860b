// Chart export and printing of a project window: "Copy c&hart", "Save
// c&hart as..." and what the print dialog prints. The chart is drawn off
// screen into a chart of its own at the export size (the engine's
// RenderChartForExport), so the window's chart is never touched.

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <filesystem>
#include <string>

#include "app/VN_CHILDWIN.h"
#include "app/child_commands.h"
#include "app/print_dialog.h"
#include "app/prompter.h"
#include "document/table_listing_source.h"
#include "qtcanvas/export_picture.h"
#include "qtcanvas/painter_canvas.h"
#include "render/emf_canvas.h"

namespace vornet::app {
namespace {

constexpr char kChartFilter[] =
    "All files (*.*)|*.*|Metafile (*.wmf)|*.wmf|Bitmap (*.bmp)|*.bmp";
constexpr char kChartDefaultSuffix[] = "bmp";
// The clipboard format of the enhanced metafile.
constexpr char kEmfMimeType[] = "image/emf";

}  // namespace

bool TVNTChild::PrintableView() const {
  return project_.view == document::View::kText || IsChartView(project_.view);
}

void TVNTChild::PaintExportChart(render::ExportSize size,
                                 render::Canvas& canvas) {
  // The same diagram as the window's paint, without the screen's extras
  // (tool drawing, crosshairs); the labels come with the export.
  const render::DiagramDrawing draw = DiagramDrawingOf(project_.view);
  if (!draw) return;
  render::ExportView view;
  view.angle_offset = net_.angle_offset;
  view.labels = project_.labels;
  view.label_view = document::LabelViewOf(project_.view);
  render::RenderChartForExport(draw, view, size, canvas);
}

void TVNTChild::CopyChart() {
  if (!IsChartView(project_.view)) return;
  // The metafile at its export size for programs that take vector
  // pictures, and the bitmap export for those that do not.
  render::EmfCanvas metafile(render::kMetafileExportSize.width,
                             render::kMetafileExportSize.height,
                             qtcanvas::QtTextExtent);
  PaintExportChart(render::kMetafileExportSize, metafile);
  const std::string bytes = metafile.Finish();

  const render::ExportSize bitmap = render::kBitmapExportSize;
  QImage image(bitmap.width, bitmap.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    qtcanvas::PainterCanvas canvas(painter);
    PaintExportChart(bitmap, canvas);
  }
  auto* data = new QMimeData;
  data->setImageData(image);
  data->setData(QString::fromLatin1(kEmfMimeType),
                QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QGuiApplication::clipboard()->setMimeData(data);
}

void TVNTChild::SaveChartAs() {
  if (!IsChartView(project_.view)) return;
  const QString chosen =
      prompter_->ChooseSaveFile(chart_directory_, QString(),
                                QtFileFilter(QString::fromLatin1(kChartFilter)),
                                QString::fromLatin1(kChartDefaultSuffix));
  if (chosen.isEmpty()) return;
  chart_directory_ = QFileInfo(chosen).absolutePath();
  const render::SavedChartPicture plan =
      render::SaveChartPicturePlan(std::filesystem::path(chosen.toStdString()));
  const core::Status written = qtcanvas::WritePicture(
      plan.path, plan.format, plan.size,
      [&](render::Canvas& canvas) { PaintExportChart(plan.size, canvas); });
  if (!written.ok()) prompter_->Warn(MessageText(written.message()));
}

PrintSource TVNTChild::PrintSourceOf() {
  PrintSource source;
  source.caption = windowTitle();
  if (project_.view != document::View::kText) {
    source.chart = [this](render::Canvas& canvas) {
      PaintExportChart(render::kMetafileExportSize, canvas);
    };
    return source;
  }
  source.listing = document::ListingTableOf(
      project_.table, windowTitle().toStdString(), project_.default_mark);
  return source;
}

}  // namespace vornet::app
