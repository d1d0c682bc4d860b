#ifndef VORNET_RENDER_STEREOGRAM_H_
#define VORNET_RENDER_STEREOGRAM_H_

#include <span>
#include <string>
#include <vector>

#include "core/direction.h"
#include "core/projection.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/mark_legend.h"
#include "render/plot_item.h"
#include "render/stereogram_view.h"

namespace vornet::render {

// The stereogram view in its two layers: the item circles in the chart's
// display list (rebuilt at every redraw) and the marks, displacement
// vectors and legend painted over the replayed chart (at every paint).
//
// Hemisphere rules (D = an item's direction, rho from the zenith):
//   lower: D is shown where rho >= 90; an axis with rho < 90 is shown by
//          its opposite end, a vector (notation "P") pointing up is not
//          shown at all;
//   upper: the same with rho <= 90;
//   upper and lower: both ends of an axis and every vector, the ends that
//          point down pale.
// An axis lying exactly on the primitive shows both ends.

// Warning shown (when warnings are on) after the stereogram view was chosen
// and a displacement vector fell back to a plain vector.
inline constexpr char kMissingPlaneWarning[] =
    "No Planar found for Vector/normal or Vector/reverse.";

// The start of every redraw, whatever the view: clears the chart and adds
// the white plot disc (radius 1, class 0, line width 0).
void StartDiagram(Chart& chart);

// The display-list half of the stereogram redraw: StartDiagram, the net
// first when it is shown, then the items' great and small circles as
// class 10. Returns the rebuilt mark legend (every item counted, table
// order of first use).
std::vector<MarkLegendEntry> BuildStereogramDisplayList(
    const StereogramScene& scene, Chart& chart);

// The item circles of one item, with the hemisphere rules above (part of
// BuildStereogramDisplayList; nothing when the mark's circles flag is
// clear).
void DrawItemCircles(Chart& chart, core::Projection projection,
                     core::Hemisphere hemisphere, const PlotItem& item);

// Caption and legend, when the diagram option "Legend" is on: the caption
// names projection and hemisphere at the bottom right of the disc, the
// legend ("N total = ", one line per entry) right of the disc (at x =
// 2.1 cx: the chart must be wider than tall to show it).
void PaintStereogramLegend(const Chart& chart, Canvas& canvas,
                           const StereogramScene& scene,
                           std::span<const MarkLegendEntry> legend);

// The marks pass: every item's mark at its projected position, its
// displacement vector and the selection highlight. Returns true when a
// displacement vector had no usable partner plane (missing-plane flag).
bool PaintStereogramMarks(const Chart& chart, Canvas& canvas,
                          const StereogramScene& scene);

// Caption text, e.g. "Equal area projection, upper & lower hemisphere".
std::string StereogramCaption(core::Projection projection,
                              core::Hemisphere hemisphere);

// A displacement vector resolved against its partner plane.
struct DisplacementVector {
  // The vector kind after the fallback: 0 when there was no usable plane.
  int kind = 0;
  bool missing_plane = false;
  // The item's direction, moved onto the fault plane in the great-circle
  // representation.
  core::Direction line;
  core::Direction plane_pole;     // P, the partner's pole (kind 1 or 2)
  core::Direction movement_pole;  // Q, pole of the plane through P and L
};

// Resolves the displacement vector of `item` (its mark's vector kind must
// be 1 or 2) against `partner`, the nearest earlier item whose row is
// "Planar" (nullptr when there is none). No partner, or an angle between
// the item and the partner's pole within `min_angle` degrees of 0 or 180
// (inclusive), falls back to a plain vector.
DisplacementVector ResolveDisplacement(const PlotItem& item,
                                       const PlotItem* partner,
                                       const VectorOptions& options);

}  // namespace vornet::render

#endif  // VORNET_RENDER_STEREOGRAM_H_
