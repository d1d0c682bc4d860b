// The diagram views of a project window: the stereogram, the density
// stereogram and the rose diagram, each collected from the project by the
// engine at redraw time and replayed on the chart widget at every paint.

#include <QString>
#include <utility>

#include "app/VN_CHILDWIN.h"
#include "app/chart_widget.h"
#include "app/child_commands.h"
#include "app/density_options_dialog.h"
#include "app/progress_win.h"
#include "app/prompter.h"
#include "density/density_view.h"
#include "density/rose_paint.h"
#include "document/plot_items.h"
#include "render/chart_label.h"
#include "render/chart_tools.h"
#include "render/recording_canvas.h"
#include "render/stereogram.h"

namespace vornet::app {
namespace {

constexpr char kMixedTypesWarning[] =
    "Orientation data contains Linears and Planars!";

}  // namespace

void TVNTChild::RedrawDiagram() {
  // The window's view rotation lives in its net state; the chart and the
  // density nodes take it from there.
  chart_->chart().set_angle_offset(net_.angle_offset);
  switch (project_.view) {
    case document::View::kStereo:
      RedrawStereogram();
      break;
    case document::View::kDensityStereo:
      RedrawDensity();
      break;
    case document::View::kRoseDiagram:
      RedrawRose();
      break;
    default:
      break;
  }
}

void TVNTChild::PaintChartExtras(render::Chart& chart, render::Canvas& canvas) {
  if (tool_drawing_ && render::AddToolDrawing(chart, *tool_drawing_)) {
    chart.ReplayNew(canvas);
  }
  render::DrawChartLabels(project_.labels, document::LabelViewOf(project_.view),
                          chart, canvas);
  chart.DrawCrosshairs(canvas);
}

void TVNTChild::ShowBareChart() {
  chart_->SetDrawing([](render::Chart& chart, render::Canvas& canvas) {
    render::StartDiagram(chart);
    chart.Replay(canvas);
  });
}

render::StereogramScene TVNTChild::StereogramSceneOf() const {
  render::StereogramScene scene;
  scene.items = plot_items_;
  scene.projection = project_.projection;
  scene.hemisphere = project_.hemisphere;
  scene.net_shown = net_shown_;
  scene.net = net_;
  scene.diagram = settings_->diagram;
  scene.vector = settings_->vector;
  scene.default_mark = project_.default_mark;
  scene.circle_selection_tool =
      project_.tool == document::ChartTool::kCircSel ||
      project_.tool == document::ChartTool::kCircSelPlus;
  return scene;
}

void TVNTChild::RedrawStereogram() {
  document::PlotItemsResult plot = document::CollectPlotItems(project_);
  if (!plot.status.ok()) {
    plot_items_.clear();
    ShowBareChart();
    prompter_->Warn(MessageText(plot.status.message()));
    return;
  }
  plot_items_ = std::move(plot.items);
  ShowDiagram();
}

void TVNTChild::RedrawDensity() {
  density::DensityView view;
  view.projection = project_.projection;
  view.hemisphere = density::DensityHemisphere(project_.hemisphere);
  view.angle_offset = net_.angle_offset;
  // Taken (read and cleared) here: the first density redraw after the
  // options changed computes its grid again; the options command has
  // discarded the grids of the other density windows.
  const bool options_changed =
      density_options_ != nullptr && density_options_->TakeOptionsChanged();
  if (progress_ != nullptr) progress_->ShowProgress();
  const density::DensityOutcome outcome =
      density::ComputeDensityGrid(project_, density_window_, settings_->density,
                                  options_changed, view, progress_);
  if (progress_ != nullptr) progress_->hide();
  last_density_outcome_ = outcome;
  mixed_types_ = density_window_.mixed_types;
  if (outcome.recomputed && outcome.usable && density_options_ != nullptr) {
    const density::DensityGrid& grid = density_window_.grid;
    density_options_->SetStatistics(grid.minimum, grid.maximum, grid.uniform);
  }
  if (!outcome.status.ok()) {
    ShowBareChart();
    prompter_->Warn(MessageText(outcome.status.message()));
    return;
  }
  if (outcome.cancelled) {
    // A cancelled computation returns to the text view.
    ShowBareChart();
    SwitchView(document::View::kText);
    return;
  }
  ShowDiagram();
}

void TVNTChild::RedrawRose() {
  density::RoseItemsResult rose = density::CollectRoseItems(project_);
  mixed_types_ = rose.mixed_types;
  if (!rose.status.ok()) {
    rose_items_.clear();
    ShowBareChart();
    prompter_->Warn(MessageText(rose.status.message()));
    return;
  }
  rose_items_ = std::move(rose.items);
  ShowDiagram();
}

render::DiagramDrawing TVNTChild::DiagramDrawingOf(document::View view) {
  switch (view) {
    case document::View::kStereo:
      return [this](render::Chart& chart, render::Canvas& canvas) {
        render::DrawStereogram(StereogramSceneOf(), chart, canvas);
      };
    case document::View::kDensityStereo:
      return [this](render::Chart& chart, render::Canvas& canvas) {
        // A paint never computes: while a new grid is computed the
        // progress window lets paints through, and the old grid is
        // already gone. The bare chart stands in until the computation's
        // own redraw.
        if (!density_window_.grid.usable() || project_.density_stale) {
          render::StartDiagram(chart);
          chart.Replay(canvas);
          return;
        }
        density::DensityRedrawRequest request;
        request.options = settings_->density;
        const density::DensityRedraw redraw = density::RedrawDensityView(
            chart, project_, density_window_, request);
        const density::DensityOverlayScene overlay = density::DensityOverlayOf(
            project_, density_window_, redraw, settings_->density,
            settings_->diagram, /*valid_sets=*/0);
        density::PaintDensityView(chart, canvas, overlay,
                                  project_.density_stale, settings_->diagram);
      };
    case document::View::kRoseDiagram:
      return [this](render::Chart& chart, render::Canvas& canvas) {
        render::StartDiagram(chart);
        density::RoseScene scene;
        scene.items = rose_items_;
        scene.options = settings_->rose;
        scene.pole_distance_notation =
            project_.notation == core::Notation::kPoleDistance;
        scene.legend = settings_->diagram.label_legend;
        scene.row_count = project_.table.row_count();
        density::PaintRoseView(chart, canvas, scene, settings_->diagram);
      };
    default:
      return {};
  }
}

void TVNTChild::ShowDiagram() {
  chart_->SetDrawing([this, draw = DiagramDrawingOf(project_.view)](
                         render::Chart& chart, render::Canvas& canvas) {
    draw(chart, canvas);
    PaintChartExtras(chart, canvas);
  });
}

void TVNTChild::ShowDiagramWarnings() {
  if (!settings_->preferences.warnings) return;
  switch (project_.view) {
    case document::View::kStereo: {
      // The flag comes from the drawing; draw once off screen to get it.
      render::Chart chart;
      chart.SetSize(chart_->width(), chart_->height());
      render::RecordingCanvas canvas;
      if (render::DrawStereogram(StereogramSceneOf(), chart, canvas)
              .missing_plane) {
        prompter_->Warn(QString::fromLatin1(render::kMissingPlaneWarning));
      }
      break;
    }
    case document::View::kDensityStereo:
    case document::View::kRoseDiagram:
      if (mixed_types_)
        prompter_->Warn(QString::fromLatin1(kMixedTypesWarning));
      break;
    default:
      break;
  }
}

}  // namespace vornet::app
