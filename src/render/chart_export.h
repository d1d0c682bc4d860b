#ifndef VORNET_RENDER_CHART_EXPORT_H_
#define VORNET_RENDER_CHART_EXPORT_H_

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "render/canvas.h"
#include "render/chart.h"
#include "render/chart_label.h"

namespace vornet::render {

// Charts leave the program as pictures drawn off screen at a fixed size,
// so that a picture does not depend on the window: the same drawing as on
// screen, on another canvas, into a chart of its own.

enum class PictureFormat {
  kPng,
  kBmp,
  kSvg,
  kPdf,
  kEmf,  // enhanced metafile; also written under the name ".wmf"
};

struct ExportSize {
  int width = 0;  // pixels of the export chart
  int height = 0;

  friend bool operator==(const ExportSize&, const ExportSize&) = default;
};

// The bitmap export size, and that of the metafile (clipboard, ".wmf"
// file, printing).
inline constexpr ExportSize kBitmapExportSize{1200, 800};
inline constexpr ExportSize kMetafileExportSize{6000, 4000};

// The format named by a file name's extension, in any letter case:
// ".png", ".bmp", ".svg", ".pdf", and ".emf" or ".wmf" for the enhanced
// metafile. nullopt for any other name.
std::optional<PictureFormat> PictureFormatOf(const std::filesystem::path& path);

// The export size of a format: pixel pictures (PNG, BMP) 1200 x 800, the
// vector forms (SVG, PDF, metafile) 6000 x 4000.
ExportSize DefaultExportSize(PictureFormat format);

// What "Save chart as..." writes for the name the user chose: a bitmap at
// 1200 x 800 when the extension in capitals is ".BMP", otherwise an
// enhanced metafile at 6000 x 4000; the file is the chosen folder and
// name cut at the name's first ".", followed by ".bmp" or ".wmf" (so
// "plot.BMP" writes "plot.bmp" and "plot.emf" writes "plot.wmf").
struct SavedChartPicture {
  std::filesystem::path path;
  PictureFormat format = PictureFormat::kEmf;
  ExportSize size = kMetafileExportSize;
};
SavedChartPicture SaveChartPicturePlan(const std::filesystem::path& chosen);

// A diagram as it is drawn for a paint: fills the chart's display list,
// replays it onto the canvas and paints the overlay (DrawStereogram for
// the stereogram view), everything but the chart labels.
using DiagramDrawing = std::function<void(Chart& chart, Canvas& canvas)>;

// What of the window an export reads besides the diagram itself.
struct ExportView {
  double angle_offset = Chart::kDefaultAngleOffset;  // the view rotation
  std::span<const ChartLabel> labels;
  int label_view = kLabelAllViews;  // the view shown (kLabel...View)
};

// Renders the chart for export onto `canvas`, a surface of `size`: a chart
// of its own (the window's chart and its labels' hit boxes stay as they
// are) with the export size, the window's view rotation, the chart colour
// white and the export-rendering flag on; `draw` draws the diagram, then
// the labels shown on the view are drawn and the pen width is set to 1.
void RenderChartForExport(const DiagramDrawing& draw, const ExportView& view,
                          ExportSize size, Canvas& canvas);

}  // namespace vornet::render

#endif  // VORNET_RENDER_CHART_EXPORT_H_
