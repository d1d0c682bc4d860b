#ifndef VORNET_RENDER_STEREOGRAM_VIEW_H_
#define VORNET_RENDER_STEREOGRAM_VIEW_H_

#include <span>
#include <vector>

#include "core/projection.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/diagram_options.h"
#include "render/mark.h"
#include "render/mark_legend.h"
#include "render/net.h"
#include "render/plot_item.h"

namespace vornet::render {

// Everything a stereogram drawing reads: the plotted rows, the window's
// modes and net state, and the shared options. A caller (the project
// window, an export, `vornet-cli render`) fills one and hands it to
// DrawStereogram together with a chart sized to its target.
struct StereogramScene {
  std::span<const PlotItem> items;  // table order; every row of the table
  core::Projection projection = core::Projection::kEqualAngle;
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  bool net_shown = false;
  NetView net;  // net axis and view rotation (the chart's angle offset)
  DiagramOptions diagram;
  VectorOptions vector;
  // A circle-selection tool is active: selected rows get the highlight.
  bool circle_selection_tool = false;
  // The mark dialog's default and selection-highlight records; the legend
  // draws its symbols from the default record.
  Mark default_mark = DefaultMark();
  Mark selection_highlight = SelectionHighlightMark();
};

struct StereogramOutcome {
  // The mark legend, rebuilt from the items (the window's `MarkLegend`).
  std::vector<MarkLegendEntry> legend;
  // A displacement vector had no usable partner plane and was drawn as a
  // plain vector; the window ORs this into its missing-plane flag.
  bool missing_plane = false;
};

// One full stereogram drawing onto `canvas`:
//   1. the display list: the chart is cleared and given the white plot
//      disc, the net (when shown) and the items' great and small circles
//      (BuildStereogramDisplayList, stereogram.h);
//   2. the chart is replayed onto the canvas (its size and centre are the
//      caller's; its angle offset is set from scene.net.angle_offset);
//   3. the paint overlay in its fixed order: ticks and rim labels, 10-degree
//      ticks, graduated cross hair, primitive circle, the marks pass with
//      displacement vectors, legend and caption, then the centre cross
//      (PaintStereogramOverlay, stereogram.h).
// Chart labels come after this and are the caller's; the canvas is left
// with pen width 1. The chart's export-rendering flag is read as the
// caller set it (on for pictures: finer circles and net lines).
StereogramOutcome DrawStereogram(const StereogramScene& scene, Chart& chart,
                                 Canvas& canvas);

}  // namespace vornet::render

#endif  // VORNET_RENDER_STEREOGRAM_VIEW_H_
