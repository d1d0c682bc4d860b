#ifndef VORNET_RENDER_CHART_TOOLS_H_
#define VORNET_RENDER_CHART_TOOLS_H_

#include <array>
#include <string>
#include <string_view>

#include "core/direction.h"
#include "core/projection.h"
#include "render/chart.h"

namespace vornet::render {

// The pointer read-outs and the temporary drawings of the interactive
// chart tools (angle tool, circle selection). Positions are display
// coordinates: the chart angle in degrees and the centre distance theta
// in degrees (0 at the centre, 90 on the primitive).

// A pointer position on the chart.
struct ToolPoint {
  double angle = 0.0;   // chart angle, [0, 360)
  double radius = 0.0;  // chart radius, 1 = primitive
  double theta = 0.0;   // centre distance, degrees

  core::Direction display() const { return {angle, theta}; }

  friend bool operator==(const ToolPoint&, const ToolPoint&) = default;
};

// The point under pixel (x, y) of `chart` in `projection`.
ToolPoint ToolPointAtPixel(const Chart& chart, core::Projection projection,
                           double x, double y);

// Dip read-out of a centre distance theta, one decimal followed by " °":
// lower hemisphere 180 - theta in the azimuth / pole distance notation,
// else 90 - theta; the other hemisphere modes theta, or theta - 90.
std::string DipReadout(double theta, core::Hemisphere hemisphere,
                       bool pole_distance_notation);

// Captions and modes the read-outs are written in.
struct ReadoutContext {
  std::string azimuth_caption;  // the input panel's first caption
  std::string dip_caption;      // the input panel's second caption
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  bool pole_distance_notation = false;
};

// Status text of a pointer with no press in progress: empty outside the
// primitive (radius above 1); on a rose diagram "<azimuth> <angle> °";
// otherwise "<azimuth> <angle> °; <dip> <dip read-out>".
std::string PointerStatusText(const ToolPoint& pointer, bool rose_view,
                              const ReadoutContext& context);

// Two pointer positions P1 (press) and P2 (pointer) and P3, the pole of
// the great circle through them, with the angle between P1 and P2.
// Undefined (P3 and angle zero) when the points coincide.
struct TwoPointReading {
  bool defined = false;
  core::Direction p3;  // display coordinates: phi, centre distance
  double angle = 0.0;  // degrees
};
TwoPointReading MeasureTwoPoints(const ToolPoint& p1, const ToolPoint& p2);

// Status panels 1..4 of a drag: "P1: a °/ d °", "P2: ...", "P3: ...",
// "Angle = x °" (one decimal each).
std::array<std::string, 4> TwoPointPanels(const ToolPoint& p1,
                                          const ToolPoint& p2,
                                          const TwoPointReading& reading,
                                          const ReadoutContext& context);

// Which temporary drawing a drag shows.
enum class ToolDrawingKind { kAngle, kCircle };

struct ToolDrawing {
  ToolDrawingKind kind = ToolDrawingKind::kAngle;
  ToolPoint p1;
  ToolPoint p2;
  TwoPointReading reading;
  core::Projection projection = core::Projection::kEqualAngle;
  core::Hemisphere hemisphere = core::Hemisphere::kLower;
  bool pole_distance_notation = false;
};

// Medium grey of the circles about the opposite of P1 in the upper and
// lower view.
inline constexpr Colour kToolOppositeGrey = 0x00808080;

// Adds the drag's temporary drawing to the chart as items of class 99,
// restoring the chart's class, colour and line width afterwards:
//   angle tool: dot at P1, plus at P2, red bold cross at P3; black dashed
//     (90 segments) the great circle with pole P3 and the arcs P1-P3 and
//     P2-P3;
//   circle: only while angle < 90 or in the azimuth / pole distance
//     notation; the three marks, dashed small circles about P1 of opening
//     angle and (not in that notation) 180 - angle; in the upper and lower
//     view, in medium grey, the circles about the opposite of P1 (opening
//     angle only outside that notation, and 180 - angle).
// Nothing is added when the reading is undefined. Returns whether anything
// was added.
bool AddToolDrawing(Chart& chart, const ToolDrawing& drawing);

}  // namespace vornet::render

#endif  // VORNET_RENDER_CHART_TOOLS_H_
