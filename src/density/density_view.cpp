/*
 * Drives the density and rose views. RedrawDensityView rebuilds the chart's display list, and
 * DensityOverlayOf packages what that redraw left. The paint functions replay the list and add the
 * overlay in a fixed order. The redraw has to come before the scene is built, because the scene
 * copies the redraw's levels and points at the window's grid. Both paints reset the pen width to 1
 * at the end, so whatever the caller draws next starts from that width.
 */
#include "density/density_view.h"

#include "density/density_plot.h"
#include "render/net.h"
#include "render/stereogram.h"

namespace vornet::density {

core::Hemisphere DensityHemisphere(core::Hemisphere hemisphere) {
  // The same mapping feeds the grid's view and the overlay scene, so the computed grid and its
  // legend always name the same hemisphere.
  return hemisphere == core::Hemisphere::kUpperLower ? core::Hemisphere::kLower
                                                     : hemisphere;
}

DensityRedraw RedrawDensityView(render::Chart& chart,
                                document::Project& project,
                                DensityWindow& window,
                                const DensityRedrawRequest& request) {
  // Started before the grid is computed, so an unusable grid still returns a freshly started
  // diagram.
  render::StartDiagram(chart);
  DensityView view;
  view.projection = project.projection;
  view.hemisphere = DensityHemisphere(project.hemisphere);
  view.angle_offset = chart.angle_offset();

  DensityRedraw redraw;
  redraw.grid = ComputeDensityGrid(project, window, request.options,
                                   request.options_changed_taken, view,
                                   request.progress, request.dihedra);
  // An unusable grid leaves the redraw's levels at their default values, and no contours are
  // drawn.
  if (!redraw.grid.usable) return redraw;

  // The outcome carries only flags; the grid lives in the window. When nothing was recomputed,
  // this is the grid cached from an earlier redraw.
  const DensityGrid& grid = window.grid;
  redraw.levels = ChooseContourLevels(grid, request.options);
  DrawDensityContours(chart, grid, redraw.levels, request.options,
                      window.right_dihedra);
  return redraw;
}

DensityOverlayScene DensityOverlayOf(const document::Project& project,
                                     const DensityWindow& window,
                                     const DensityRedraw& redraw,
                                     const document::DensityOptions& options,
                                     const render::DiagramOptions& diagram,
                                     int valid_sets) {
  DensityOverlayScene scene;
  // A pointer into the window, which stays valid only while the window and its current grid do.
  scene.grid = &window.grid;
  scene.levels = redraw.levels;
  scene.options = options;
  scene.mode = window.mode;
  scene.right_dihedra = window.right_dihedra;
  scene.valid_sets = valid_sets;
  scene.row_count = project.table.row_count();
  scene.projection = project.projection;
  scene.hemisphere = DensityHemisphere(project.hemisphere);
  scene.legend = diagram.label_legend;
  // Always cleared here; a caller that is dragging a tool sets it afterwards.
  scene.dragging = false;
  return scene;
}

void PaintDensityView(render::Chart& chart, render::Canvas& canvas,
                      const DensityOverlayScene& scene, bool stale,
                      const render::DiagramOptions& diagram) {
  chart.Replay(canvas);
  const render::FrameContext frame{scene.projection,
                                   /*stereogram_view=*/false,
                                   /*rose_view=*/false};
  render::PaintTicksAndLabels(chart, canvas, diagram, frame);
  // A stale grid skips only the bands, legend and scale bar; the replayed contour lines are still
  // shown.
  if (!stale) PaintDensityOverlay(chart, canvas, scene);
  render::PaintPrimitiveCircle(chart, canvas, diagram);
  render::PaintCentreCross(chart, canvas, diagram, frame);
  canvas.set_pen_width(1);
}

RoseBins PaintRoseView(render::Chart& chart, render::Canvas& canvas,
                       const RoseScene& scene,
                       const render::DiagramOptions& diagram) {
  chart.Replay(canvas);
  // The rose is always framed as equal angle, whatever projection the project uses.
  const render::FrameContext frame{core::Projection::kEqualAngle,
                                   /*stereogram_view=*/false,
                                   /*rose_view=*/true};
  render::PaintTicksAndLabels(chart, canvas, diagram, frame);
  // Copied so that the diagram's line width can override the caller's scene without changing it.
  RoseScene rose = scene;
  rose.diagram_line_width = diagram.diagram_line_width;
  const RoseBins bins = PaintRose(chart, canvas, rose);
  render::PaintPrimitiveCircle(chart, canvas, diagram);
  render::PaintCentreCross(chart, canvas, diagram, frame);
  canvas.set_pen_width(1);
  return bins;
}

}  // namespace vornet::density
