#include "app/diagram_preview.h"

#include <QPainter>
#include <array>

#include "qtcanvas/painter_canvas.h"
#include "render/chart.h"
#include "render/mark.h"
#include "render/plot_item.h"
#include "render/stereogram_view.h"

namespace vornet::app {
namespace {

// The chart takes the left square of the preview; the caption and legend
// need about 1.4 times its height beside and below the disc.
constexpr int kPreviewHeightPx = 280;
constexpr int kPreviewWidthPx = 400;

// A plane 120/45 drawn with its great circle and a line 128/44 (trend,
// plunge) on it: both legend kinds appear.
std::array<render::PlotItem, 2> SampleItems() {
  render::Mark plane_mark = render::DefaultMark();
  plane_mark.symbol = 2;
  plane_mark.item_type = 1;
  plane_mark.circles = true;
  plane_mark.circle_set[90] = true;
  render::Mark line_mark = render::DefaultMark();

  render::PlotItem plane;
  plane.direction = {120.0, 45.0};
  plane.mark = plane_mark;
  plane.planar = true;
  render::PlotItem line;
  line.direction = {128.0, 90.0 + 44.0};
  line.mark = line_mark;
  return {plane, line};
}

}  // namespace

DiagramPreview::DiagramPreview(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DiagramPreview::set_options(const render::DiagramOptions& options) {
  if (options == options_) return;
  options_ = options;
  update();
}

void DiagramPreview::set_view_rotation(double view_rotation) {
  if (view_rotation == view_rotation_) return;
  view_rotation_ = view_rotation;
  update();
}

QSize DiagramPreview::sizeHint() const {
  return {kPreviewWidthPx, kPreviewHeightPx};
}

void DiagramPreview::paintEvent(QPaintEvent* /*event*/) {
  static const std::array<render::PlotItem, 2> kItems = SampleItems();

  render::StereogramScene scene;
  scene.items = kItems;
  scene.diagram = options_;
  // The chart keeps its offset in [-180, 180] itself.
  scene.net.angle_offset = view_rotation_ - 90.0;

  render::Chart chart;
  chart.SetSize(width(), height());
  QPainter painter(this);
  qtcanvas::PainterCanvas canvas(painter);
  render::DrawStereogram(scene, chart, canvas);
}

}  // namespace vornet::app
