/*
 * Runs one full stereogram drawing. It sets the chart's angle offset, builds the display list and
 * replays it onto the canvas, then paints the overlay passes in a fixed order so later passes
 * cover earlier ones. It returns the rebuilt legend and the missing-plane flag.
 */
#include "render/stereogram_view.h"

#include "render/net.h"
#include "render/stereogram.h"

namespace vornet::render {

StereogramOutcome DrawStereogram(const StereogramScene& scene, Chart& chart,
                                 Canvas& canvas) {
  chart.set_angle_offset(scene.net.angle_offset);
  StereogramOutcome outcome;
  outcome.legend = BuildStereogramDisplayList(scene, chart);
  chart.Replay(canvas);

  const FrameContext frame{scene.projection, /*stereogram_view=*/true,
                           /*rose_view=*/false};
  PaintTicksAndLabels(chart, canvas, scene.diagram, frame);
  PaintPrimitiveCircle(chart, canvas, scene.diagram);
  PaintStereogramLegend(chart, canvas, scene, outcome.legend);
  outcome.missing_plane = PaintStereogramMarks(chart, canvas, scene);
  PaintCentreCross(chart, canvas, scene.diagram, frame);
  canvas.set_pen_width(1);
  return outcome;
}

}  // namespace vornet::render
