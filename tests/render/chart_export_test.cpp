/*
 * Tests the export helpers without a real drawing backend. It covers choosing a picture format and
 * default size from a file name, and planning where and in which format a saved chart is written.
 * It also renders a diagram for export onto a RecordingCanvas and inspects the recorded calls.
 * RenderChartForExport is shown to give the diagram its own chart of the export size, with the
 * view's angle offset and a white chart colour. It then draws only the labels of the chosen view
 * over the diagram.
 */
#include "render/chart_export.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "render/canvas_printers.h"
#include "render/chart.h"
#include "render/chart_label.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

using Kind = CanvasCall::Kind;

TEST(ChartExport, PictureFormatFromTheExtension) {
  const std::pair<const char*, std::optional<PictureFormat>> cases[] = {
      {"a.png", PictureFormat::kPng},
      {"A.PNG", PictureFormat::kPng},
      {"a.bmp", PictureFormat::kBmp},
      {"dir.x/a.Svg", PictureFormat::kSvg},
      {"a.pdf", PictureFormat::kPdf},
      {"a.emf", PictureFormat::kEmf},
      {"a.WMF", PictureFormat::kEmf},
      {"a.png.txt", std::nullopt},
      {"a", std::nullopt},
      {"dir.png/a", std::nullopt},
      {".bmp", PictureFormat::kBmp},
  };
  // The extension is matched case-insensitively and only in the last path component, so
  // "dir.png/a" has no format while ".bmp" alone counts as BMP.
  for (const auto& [name, format] : cases) {
    EXPECT_EQ(PictureFormatOf(name), format) << name;
  }
  // Bitmap formats default to 1200 x 800 and vector formats to 6000 x 4000.
  EXPECT_EQ(DefaultExportSize(PictureFormat::kPng), (ExportSize{1200, 800}));
  EXPECT_EQ(DefaultExportSize(PictureFormat::kBmp), (ExportSize{1200, 800}));
  EXPECT_EQ(DefaultExportSize(PictureFormat::kSvg), (ExportSize{6000, 4000}));
  EXPECT_EQ(DefaultExportSize(PictureFormat::kPdf), (ExportSize{6000, 4000}));
  EXPECT_EQ(DefaultExportSize(PictureFormat::kEmf), (ExportSize{6000, 4000}));
}

TEST(ChartExport, SaveChartAsWritesBitmapOrMetafileUnderItsOwnName) {
  struct Case {
    const char* chosen;
    const char* written;
    PictureFormat format;
    ExportSize size;
  } cases[] = {
      {"/data/plot.BMP", "/data/plot.bmp", PictureFormat::kBmp, {1200, 800}},
      {"/data/plot.emf", "/data/plot.wmf", PictureFormat::kEmf, {6000, 4000}},
      {"/data/plot.wmf", "/data/plot.wmf", PictureFormat::kEmf, {6000, 4000}},
      {"/data/plot", "/data/plot.wmf", PictureFormat::kEmf, {6000, 4000}},
      {"/data/plot.png", "/data/plot.wmf", PictureFormat::kEmf, {6000, 4000}},
      // Cut at the name's first ".", the folder's dots kept.
      {"/d.v1/site.3.bmp", "/d.v1/site.bmp", PictureFormat::kBmp, {1200, 800}},
      {"rel/a.b.c", "rel/a.wmf", PictureFormat::kEmf, {6000, 4000}},
  };
  // Only a BMP choice stays a bitmap, with its extension lowercased. Any other name, including one
  // ending in .png or one with no extension, becomes a metafile written under .wmf.
  for (const Case& c : cases) {
    const SavedChartPicture plan = SaveChartPicturePlan(c.chosen);
    EXPECT_EQ(plan.path, std::filesystem::path(c.written)) << c.chosen;
    EXPECT_EQ(plan.format, c.format) << c.chosen;
    EXPECT_EQ(plan.size, c.size) << c.chosen;
  }
}

TEST(ChartExport, RendersIntoAChartOfItsOwnWithLabelsOnTop) {
  // A label whose hit box was drawn on screen.
  ChartLabel label;
  label.text = "Q3";
  label.radius = 0.5;
  label.angle = 90.0;  // rotating: right of the centre
  label.rotates = 1;
  label.box = {1, 2, 3, 4};
  std::vector<ChartLabel> labels = {label};
  ChartLabel rose = label;
  rose.view = kLabelRoseView;
  labels.push_back(rose);

  struct Seen {
    int width, height;
    double offset;
    Colour colour;
    bool export_rendering;
  };
  std::optional<Seen> seen;
  // The drawing records the chart it was handed. It also leaves the pen width at 7 so the test can
  // check that the export resets it afterwards.
  const DiagramDrawing draw = [&](Chart& chart, Canvas& canvas) {
    seen = Seen{chart.width(), chart.height(), chart.angle_offset(),
                chart.chart_colour(), chart.export_rendering()};
    chart.AddCircle(1.0, true);
    chart.Replay(canvas);
    canvas.set_pen_width(7);
  };
  ExportView view;
  view.angle_offset = -60.0;
  view.labels = labels;
  view.label_view = kLabelStereogramView;
  RecordingCanvas canvas;
  RenderChartForExport(draw, view, kBitmapExportSize, canvas);

  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->width, 1200);
  EXPECT_EQ(seen->height, 800);
  EXPECT_EQ(seen->offset, -60.0);
  EXPECT_EQ(seen->colour, kWhite);
  EXPECT_TRUE(seen->export_rendering);

  // The chart area in white, the disc, then the one label of this view:
  // its frame and its text, over the diagram. At 1200 x 800 the centre is
  // (400, 400) and k = 320; radius 0.5 at chart angle 90 under the offset
  // -60 lies 120 degrees clockwise from up: (400 + 160 sin 120, 400 + 80)
  // = (538.56, 480) -> (539, 480).
  const std::vector<CanvasCall>& calls = canvas.calls();
  // The rose-view label is skipped, so the four calls are the background rectangle, the disc, and
  // the one stereogram label's frame and text.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, Kind::kRectangle);
  EXPECT_EQ(calls[0].brush.colour, kWhite);
  EXPECT_EQ(calls[1].kind, Kind::kEllipse);
  EXPECT_EQ(calls[2].kind, Kind::kRectangle);
  EXPECT_EQ(calls[3].kind, Kind::kText);
  EXPECT_EQ(calls[3].top_left, (PixelPoint{539, 480}));
  // The width of 7 set by the diagram does not survive the export.
  EXPECT_EQ(canvas.pen().width, 1);

  // The labels keep their screen boxes.
  EXPECT_EQ(labels[0].box, (PixelBox{1, 2, 3, 4}));
}

}  // namespace
}  // namespace vornet::render
