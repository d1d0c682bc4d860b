#ifndef VORNET_DENSITY_DENSITY_VIEW_H_
#define VORNET_DENSITY_DENSITY_VIEW_H_

#include "density/contour_levels.h"
#include "density/density_computation.h"
#include "density/density_overlay.h"
#include "density/rose.h"
#include "document/options.h"
#include "document/project.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/diagram_options.h"

namespace vornet::density {

// The density stereogram and the rose diagram as whole views: the
// redraw half (display list) and the paint half (replay plus the paint
// overlay in its fixed order), so that the project window, an export and
// `vornet-cli render` draw them the same way.

// What the redraw of a density view leaves for the paints that follow.
struct DensityRedraw {
  DensityOutcome grid;
  LevelSet levels;  // meaningful when grid.usable
};

// The inputs of a density redraw besides the project and its window state.
struct DensityRedrawRequest {
  document::DensityOptions options;
  bool options_changed_taken = false;
  DensityProgress* progress = nullptr;
  // Set while the window is in right-dihedra mode.
  const RightDihedraSource* dihedra = nullptr;
};

// The hemisphere the density view shows: upper and lower is not offered
// there and becomes lower.
core::Hemisphere DensityHemisphere(core::Hemisphere hemisphere);

// `DrawDensityContours` of a redraw: the chart is cleared and given the
// white plot disc, the grid is brought up to date (ComputeDensityGrid with
// the chart's angle offset and the project's projection and hemisphere),
// the levels are chosen from the base (zero or the minimum) and the
// maximum, and the contour lines and the primitive circle are added.
// Nothing but the disc is added when the grid is not usable.
DensityRedraw RedrawDensityView(render::Chart& chart,
                                document::Project& project,
                                DensityWindow& window,
                                const DensityRedrawRequest& request);

// The overlay scene of a redrawn density view.
DensityOverlayScene DensityOverlayOf(const document::Project& project,
                                     const DensityWindow& window,
                                     const DensityRedraw& redraw,
                                     const document::DensityOptions& options,
                                     const render::DiagramOptions& diagram,
                                     int valid_sets);

// One paint of the density view: replay, ticks and rim labels, the density
// overlay (only while the grid is usable and not stale), the primitive
// circle and the centre cross. Chart labels are the caller's.
void PaintDensityView(render::Chart& chart, render::Canvas& canvas,
                      const DensityOverlayScene& scene, bool stale,
                      const render::DiagramOptions& diagram);

// One paint of the rose view: replay, ticks and rim labels, the rose, the
// primitive circle (no centre cross on a rose); the inner circle's outline
// takes the diagram line width. Returns the bins drawn.
RoseBins PaintRoseView(render::Chart& chart, render::Canvas& canvas,
                       const RoseScene& scene,
                       const render::DiagramOptions& diagram);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_VIEW_H_
