/*
 * Maps file names to picture formats and export sizes, plans the file that the chart save writes,
 * and renders a chart off screen for export. RenderChartForExport builds a fresh chart with the
 * export size and the window's rotation. The caller's drawing fills it, then copies of the
 * window's labels are drawn on top, so the window's chart and its label boxes stay as they were.
 */
#include "render/chart_export.h"

#include <string>
#include <vector>

namespace vornet::render {
namespace {

// Only ASCII letters are raised; other bytes, including each byte of a multi-byte UTF-8 character,
// pass through unchanged.
std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

// The extension of the file name, from its last "." on, in capitals; a
// name that is all extension (".bmp") counts too.
std::string UpperExtension(const std::filesystem::path& path) {
  const std::string name = path.filename().string();
  // rfind takes the last dot, so "map.v2.BMP" gives ".BMP"; a name without a dot gives an empty
  // string, which matches no format.
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string()
                                  : UpperAscii(name.substr(dot));
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(
    const std::filesystem::path& path) {
  const std::string extension = UpperExtension(path);
  if (extension == ".PNG") return PictureFormat::kPng;
  if (extension == ".BMP") return PictureFormat::kBmp;
  if (extension == ".SVG") return PictureFormat::kSvg;
  if (extension == ".PDF") return PictureFormat::kPdf;
  if (extension == ".EMF" || extension == ".WMF") return PictureFormat::kEmf;
  return std::nullopt;
}

ExportSize DefaultExportSize(PictureFormat format) {
  return format == PictureFormat::kPng || format == PictureFormat::kBmp
             ? kBitmapExportSize
             : kMetafileExportSize;
}

SavedChartPicture SaveChartPicturePlan(const std::filesystem::path& chosen) {
  SavedChartPicture plan;
  const bool bitmap = UpperExtension(chosen) == ".BMP";
  plan.format = bitmap ? PictureFormat::kBmp : PictureFormat::kEmf;
  plan.size = bitmap ? kBitmapExportSize : kMetafileExportSize;
  std::string name = chosen.filename().string();
  // The name is cut at its first dot, unlike the extension test, so "map.v2.bmp" becomes
  // "map.bmp"; a name with no dot keeps all of it, so "plot" becomes "plot.wmf".
  name = name.substr(0, name.find('.'));
  plan.path = chosen.parent_path() / (name + (bitmap ? ".bmp" : ".wmf"));
  return plan;
}

void RenderChartForExport(const DiagramDrawing& draw, const ExportView& view,
                          ExportSize size, Canvas& canvas) {
  Chart chart;
  chart.SetSize(size.width, size.height);
  chart.set_angle_offset(view.angle_offset);
  chart.set_chart_colour(kWhite);
  chart.set_export_rendering(true);
  // An empty drawing function is skipped, leaving only the labels on the white chart.
  if (draw) draw(chart, canvas);
  // The boxes drawn here belong to the picture, not to the window.
  std::vector<ChartLabel> labels(view.labels.begin(), view.labels.end());
  DrawChartLabels(labels, view.label_view, chart, canvas);
  canvas.set_pen_width(1);
}

}  // namespace vornet::render
