/*
 * Turns the plotted rows into a stereogram in two layers. BuildStereogramDisplayList records the
 * disc, the net and each item's great and small circles into the chart. PaintStereogramMarks
 * paints the marks and the displacement vectors directly onto the canvas. ItemPainter handles one
 * item per Paint call: it resolves a displacement against the nearest earlier planar row, then
 * PlaceMarks and PlaceArcArrows use the hemisphere mode to decide which ends are drawn and which
 * are pale. Paint sets r_ and kind_ before MarkAt, ArrowAt and ArcAt read them, so those calls
 * only work after it.
 */
#include "render/stereogram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/curve_tracer.h"
#include "core/spherical.h"
#include "render/colour.h"
#include "render/mark_painter.h"
#include "render/net.h"
#include "render/rounding.h"

namespace vornet::render {
namespace {

using core::Direction;
using core::Hemisphere;
using core::Projection;

// Segments of an item's great circle, and of each half of a small circle.
constexpr int kCircleSegments = 180;

// Length parameter t of a radial vector for the sizes "small", "med.",
// "large", in chart radius units (standard length) or as a share of the
// mark's radius (projection length).
constexpr double kRadialLengths[] = {0.2, 0.25, 0.4};
// Half length of an arc vector along its great circle, degrees: "large"
// and the others.
constexpr int kArcHalfLengthLargeDeg = 18;
constexpr int kArcHalfLengthDeg = 12;
// Rotation used to find which way along the arc the pole distance grows.
constexpr double kArcProbeDeg = 0.01;
// Half width of a vector's arrow head at drawing scale 1, pixels.
constexpr double kArrowHeadHalfWidthPx = 8.0;

// Legend layout, in units of the chart centre (cx, cy) and text heights.
constexpr double kCaptionX = 1.4;
constexpr double kCaptionY = 1.87;
constexpr double kCaptionFontSize = 20.0;
constexpr double kLegendX = 2.1;
constexpr double kLegendHighY = 0.2;  // with many entries
constexpr std::size_t kLegendManyEntries = 10;
constexpr double kLegendFontSize = 15.0;
constexpr double kLegendLineSpacing = 1.2;
constexpr double kLegendMarkSize = 4.0;  // size index "Std." at scale 1

// Which small circles of a mark are drawn about a direction: `kOwn` the
// openings k as set, `kFar` the openings 180 - k (the same circles seen
// from the opposite end), `kBoth` the two (an axis has both ends).
enum class Openings { kOwn, kFar, kBoth };

// Pen width and colour are set once for all of the mark's circles. A circle_style of 1 passes
// solid = false to the tracers; every other style passes true. Entry 90 of circle_set is the great
// circle whose pole is `centre`. An entry k in 1..89 is a small-circle opening, so with kBoth the
// same k traces both k and 180 - k about one centre.
void TraceCirclesAbout(Chart& chart, Projection projection, const Mark& mark,
                       Direction centre, Openings openings, bool pale) {
  chart.set_line_width(chart.ScaledLineWidth(mark.circle_width));
  chart.set_data_colour(pale ? PaleColour(mark.circle_colour)
                             : mark.circle_colour);
  const bool solid = mark.circle_style != 1;
  if (mark.circle_set[90]) {
    core::TraceGreatCircle(chart, projection, kCircleSegments, solid, centre);
  }
  for (int k = 1; k <= 89; ++k) {
    if (!mark.circle_set[k]) continue;
    if (openings != Openings::kFar) {
      core::TraceSmallCircle(chart, projection, chart.export_rendering(),
                             kCircleSegments, solid, k, centre);
    }
    if (openings != Openings::kOwn) {
      core::TraceSmallCircle(chart, projection, chart.export_rendering(),
                             kCircleSegments, solid, 180.0 - k, centre);
    }
  }
}

// Converts a chart position to whole pixels, rounding halves to even (2.5 -> 2, 3.5 -> 4).
PixelPoint RoundedPixel(const Chart& chart, double angle, double radius) {
  const PixelPoint p = chart.ChartToPixel(angle, radius);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y)};
}

// Filled triangle of an arrow from pixel `s` to pixel `e`, in the current
// pen and brush: the tip at `e`, the base across the middle of s-e.
void DrawArrowHead(Canvas& canvas, PixelPoint s, PixelPoint e, double scale) {
  // (wx, wy) is the unit normal (dy, -dx) / length times the half width. For example, s = (0, 0),
  // e = (0, 20) at scale 1 gives the normal (8, 0), base corners (8, 10) and (-8, 10), and the tip
  // at (0, 20). When the length is zero the normal stays zero and the triangle collapses onto e.
  const double dx = e.x - s.x;
  const double dy = e.y - s.y;
  const double length = std::hypot(dx, dy);
  double wx = 0.0;
  double wy = 0.0;
  if (length > 0.0) {
    wx = dy / length * kArrowHeadHalfWidthPx * scale;
    wy = -dx / length * kArrowHeadHalfWidthPx * scale;
  }
  const double mx = s.x + dx / 2.0;
  const double my = s.y + dy / 2.0;
  const PixelPoint triangle[] = {
      e,
      {RoundHalfEven(mx + wx), RoundHalfEven(my + wy)},
      {RoundHalfEven(mx - wx), RoundHalfEven(my - wy)},
  };
  canvas.DrawPolygon(triangle);
}

// When `pale` is set, the black pen and the vector-colour brush are both paled, so the shaft and
// the head fill fade together.
void SetVectorColours(const Chart& chart, Canvas& canvas, const Mark& mark,
                      bool pale) {
  canvas.set_pen(Pen{pale ? PaleColour(kBlack) : kBlack,
                     chart.ScaledLineWidth(mark.vector_size),
                     PenStyle::kSolid});
  canvas.set_brush(
      Brush{pale ? PaleColour(mark.vector_colour) : mark.vector_colour,
            BrushStyle::kSolid});
}

// The straight vector along the radius through a mark at (angle, r); `rho`
// is the pole distance of the end shown, which tells whether "toward the
// centre" is up or down.
void DrawRadialArrow(const Chart& chart, Canvas& canvas,
                     const VectorOptions& options, const Mark& mark, int kind,
                     double angle, double rho, double r, MarkStyle style) {
  // A vector_size outside 0..2 uses the "small" entry instead of indexing outside the table.
  const double t = mark.vector_size >= 0 && mark.vector_size <= 2
                       ? kRadialLengths[mark.vector_size]
                       : kRadialLengths[0];
  // With v_length 1, t is added in chart-radius units; otherwise it scales with r. For r = 0.5 and
  // t = 0.25, standard gives outer 0.75 and inner 0.25, while proportional gives 0.625 and 0.375.
  const bool standard = options.v_length == 1;
  const double outer = standard ? r + t : r + r * t;
  const double inner = standard ? r - t : r - r * t;
  // Kind 0 runs from the mark outward to `outer`. Kinds 1 and 2 end at the mark: kind 1 starts at
  // `inner` when rho >= 90 and at `outer` otherwise, and kind 2 does the reverse. The side of the
  // horizontal the shown end lies on therefore flips the arrow.
  double start = r;
  double end = outer;
  if (kind == 1) {
    start = rho >= 90.0 ? inner : outer;
    end = r;
  } else if (kind == 2) {
    start = rho >= 90.0 ? outer : inner;
    end = r;
  }
  // The vector is pale only when the mark style is pale and the shown end lies strictly below the
  // horizontal (rho > 90).
  SetVectorColours(chart, canvas, mark,
                   style == MarkStyle::kPale && rho > 90.0);
  const PixelPoint s = RoundedPixel(chart, angle, start);
  const PixelPoint e = RoundedPixel(chart, angle, end);
  canvas.DrawLine(s, e);
  DrawArrowHead(canvas, s, e, chart.drawing_scale());
}

// The curved vector at the pole `x` of the partner plane, along the great
// circle whose pole is `q` (the movement plane): normal displacement points
// toward the projection centre, reverse away from it.
void DrawArcArrow(const Chart& chart, Canvas& canvas, Projection projection,
                  Hemisphere hemisphere, const Mark& mark, int kind,
                  Direction x, Direction q, bool pale_style) {
  // The arc spans n degrees either side of x: 18 for size index 2, 12 otherwise. That gives 2n + 1
  // points (37 or 25) at 1-degree steps, with x itself at index n.
  const int n =
      mark.vector_size == 2 ? kArcHalfLengthLargeDeg : kArcHalfLengthDeg;
  // A pole exactly on the primitive belongs to the lower half in the
  // lower-hemisphere view (where it is shown as rho >= 90), else to the
  // upper.
  const bool lower_side =
      x.rho > 90.0 || (x.rho == 90.0 && hemisphere == Hemisphere::kLower);
  // On the lower side the pole distance is taken as 180 - rho, so points below the horizontal are
  // projected into the disc like upper ones.
  auto place = [&](Direction d) {
    const double distance = lower_side ? 180.0 - d.rho : d.rho;
    return RoundedPixel(chart, d.phi,
                        core::ProjectedRadiusDeg(projection, distance));
  };
  std::vector<PixelPoint> points;
  points.reserve(2 * n + 1);
  for (int k = -n; k <= n; ++k) {
    points.push_back(place(core::RotateOrientation(x, k, q)));
  }
  SetVectorColours(chart, canvas, mark, pale_style && x.rho > 90.0);
  canvas.DrawPolyline(points);

  // Probes 0.01 degrees either side of x show toward which end of the arc rho grows. On the lower
  // side, kind 1 takes the minus end when rho is larger there. On the upper side, kind 1 takes the
  // minus end when rho is at least as large toward plus. The other kind takes the opposite end in
  // both cases. Equal probes pick the minus end for kind 2 below and for kind 1 above.
  const double rho_plus = core::RotateOrientation(x, kArcProbeDeg, q).rho;
  const double rho_minus = core::RotateOrientation(x, -kArcProbeDeg, q).rho;
  bool tip_at_minus = false;
  if (lower_side) {
    tip_at_minus = kind == 1 ? rho_minus > rho_plus : rho_minus <= rho_plus;
  } else {
    tip_at_minus = kind == 1 ? rho_plus >= rho_minus : rho_plus < rho_minus;
  }
  const PixelPoint tip = tip_at_minus ? points.front() : points.back();
  // The head runs from x (points[n]) to the chosen end, so its base crosses the chord halfway
  // between them.
  DrawArrowHead(canvas, points[n], tip, chart.drawing_scale());
}

// Draws one item's mark(s), straight vector and arc vector.
class ItemPainter {
 public:
  ItemPainter(const Chart& chart, Canvas& canvas, const StereogramScene& scene)
      : chart_(chart), canvas_(canvas), scene_(scene) {
    // The highlight copy is sized once per painter to round(1 x drawing scale), not once per item.
    highlight_ = scene.selection_highlight;
    highlight_.size = RoundToInt(1.0 * chart.drawing_scale());
  }

  // Returns the missing-plane flag of the item.
  bool Paint(const PlotItem& item, const PlotItem* partner) {
    // The working copy of the mark is scaled by the drawing scale (size 3 at scale 2 becomes 6);
    // the item's own mark is left unchanged.
    mark_ = item.mark;
    mark_.size = RoundToInt(item.mark.size * chart_.drawing_scale());
    highlighted_ = item.selected && scene_.circle_selection_tool;

    Direction d = item.direction;
    kind_ = item.mark.vector_kind;
    std::optional<DisplacementVector> displacement;
    // Only kinds 1 and 2 are resolved. On fallback the resolved kind is 0 and the line is the
    // item's own direction, so such items get a plain radial vector.
    if (kind_ == 1 || kind_ == 2) {
      displacement = ResolveDisplacement(item, partner, scene_.vector);
      kind_ = displacement->kind;
      d = displacement->line;
    } else {
      kind_ = 0;  // plain vector (also for kinds a damaged mark may hold)
    }
    PlaceMarks(item.axis, d);
    // Arc vectors are drawn only in representation 1 and only for a kind that resolved. In every
    // other case ArrowAt has already drawn the radial vector.
    if (displacement && mark_.vector &&
        scene_.vector.dis_vec_representation == 1 &&
        (kind_ == 1 || kind_ == 2)) {
      PlaceArcArrows(displacement->plane_pole, displacement->movement_pole);
    }
    // Returns true only for kind 1 or 2 items whose partner was missing or lay within min_angle of
    // parallel or antiparallel.
    return displacement && displacement->missing_plane;
  }

 private:
  void PlaceMarks(bool axis, Direction d) {
    const double phi = d.phi;
    double rho = d.rho;
    // The radius uses the nearer end's pole distance, so both ends of an axis share one radius.
    // For example, rho 120 is placed at the radius of 60.
    r_ =
        core::ProjectedRadiusDeg(scene_.projection, std::min(rho, 180.0 - rho));
    // In the single-hemisphere modes, a non-axis item on the hidden side draws nothing. An axis
    // there is drawn at its opposite end (phi + 180, rho flipped). An axis exactly on the
    // primitive gets a second mark opposite, but only one arrow.
    switch (scene_.hemisphere) {
      case Hemisphere::kUpper:
        if (rho <= 90.0) {
          MarkAt(phi, MarkStyle::kNormal);
          ArrowAt(phi, rho, MarkStyle::kNormal);
          if (rho == 90.0 && axis) MarkAt(phi + 180.0, MarkStyle::kNormal);
        } else if (axis) {
          rho = 180.0 - rho;
          MarkAt(phi + 180.0, MarkStyle::kNormal);
          ArrowAt(phi + 180.0, rho, MarkStyle::kNormal);
        }
        break;
      case Hemisphere::kLower:
        if (rho >= 90.0) {
          MarkAt(phi, MarkStyle::kNormal);
          ArrowAt(phi, rho, MarkStyle::kNormal);
          if (rho == 90.0 && axis) MarkAt(phi + 180.0, MarkStyle::kNormal);
        } else if (axis) {
          rho = 180.0 - rho;
          MarkAt(phi + 180.0, MarkStyle::kNormal);
          ArrowAt(phi + 180.0, rho, MarkStyle::kNormal);
        }
        break;
      // The item's own end is always drawn, pale below the horizontal. An axis's far end is pale
      // when its flipped rho is 90 or more, so an axis on the primitive shows one normal end and
      // one pale end.
      case Hemisphere::kUpperLower: {
        const MarkStyle style =
            rho <= 90.0 ? MarkStyle::kNormal : MarkStyle::kPale;
        MarkAt(phi, style);
        ArrowAt(phi, rho, style);
        if (axis) {
          rho = 180.0 - rho;
          const MarkStyle far_style =
              rho < 90.0 ? MarkStyle::kNormal : MarkStyle::kPale;
          MarkAt(phi + 180.0, far_style);
          ArrowAt(phi + 180.0, rho, far_style);
        }
        break;
      }
    }
  }

  void MarkAt(double angle, MarkStyle style) {
    const PixelPoint p = chart_.ChartToPixel(angle, r_);
    DrawMark(mark_, canvas_, style, p.x, p.y);
    // The highlight is drawn over the item's mark at the same unrounded pixel.
    if (highlighted_) DrawMark(highlight_, canvas_, style, p.x, p.y);
  }

  void ArrowAt(double angle, double rho, MarkStyle style) {
    if (!mark_.vector) return;
    // Displacement kinds are drawn radially only in representation 0. Plain vectors, including
    // fallbacks to kind 0, are always radial.
    if (scene_.vector.dis_vec_representation != 0 && kind_ != 0) return;
    DrawRadialArrow(chart_, canvas_, scene_.vector, mark_, kind_, angle, rho,
                    r_, style);
  }

  // The single-hemisphere modes draw the arc at whichever of the pole and its opposite lies on the
  // shown side; rho 90 qualifies for both modes. Upper-lower draws both, with pale_style set so
  // the one below the horizontal pales.
  void PlaceArcArrows(Direction pole, Direction movement) {
    const Direction opposite = core::OppositeDirection(pole);
    switch (scene_.hemisphere) {
      case Hemisphere::kUpper:
        ArcAt(pole.rho <= 90.0 ? pole : opposite, movement, false);
        break;
      case Hemisphere::kLower:
        ArcAt(pole.rho >= 90.0 ? pole : opposite, movement, false);
        break;
      case Hemisphere::kUpperLower:
        ArcAt(pole, movement, true);
        ArcAt(opposite, movement, true);
        break;
    }
  }

  void ArcAt(Direction x, Direction movement, bool pale_style) {
    DrawArcArrow(chart_, canvas_, scene_.projection, scene_.hemisphere, mark_,
                 kind_, x, movement, pale_style);
  }

  const Chart& chart_;
  Canvas& canvas_;
  const StereogramScene& scene_;
  Mark highlight_;
  Mark mark_;
  bool highlighted_ = false;
  int kind_ = 0;
  double r_ = 0.0;
};

}  // namespace

// Resets the chart and records the filled white disc of radius 1 as data class with zero line
// width, before anything else is added.
void StartDiagram(Chart& chart) {
  chart.Clear();
  chart.set_data_colour(kWhite);
  chart.set_item_class(kItemClassData);
  chart.set_line_width(0);
  chart.AddCircle(1.0, /*filled=*/true);
}

void DrawItemCircles(Chart& chart, Projection projection, Hemisphere hemisphere,
                     const PlotItem& item) {
  const Mark& mark = item.mark;
  if (!mark.circles) return;
  const Direction d = item.direction;
  const Direction opposite = core::OppositeDirection(d);
  // For an axis both ends get their circles. For a non-axis item drawn through its opposite end,
  // kFar traces 180 - k about the opposite, which is the same circle as k about the item.
  const Openings own = item.axis ? Openings::kBoth : Openings::kOwn;
  const Openings far = item.axis ? Openings::kBoth : Openings::kFar;
  switch (hemisphere) {
    case Hemisphere::kUpper:
      if (d.rho <= 90.0) {
        TraceCirclesAbout(chart, projection, mark, d, own, false);
      } else {
        TraceCirclesAbout(chart, projection, mark, opposite, far, false);
      }
      break;
    case Hemisphere::kLower:
      if (d.rho >= 90.0) {
        TraceCirclesAbout(chart, projection, mark, d, own, false);
      } else {
        TraceCirclesAbout(chart, projection, mark, opposite, far, false);
      }
      break;
    // Traces about both the item and its opposite, paling the trace whose centre is below the
    // horizontal. At rho exactly 90, the item's trace stays normal and the opposite's is pale.
    case Hemisphere::kUpperLower:
      TraceCirclesAbout(chart, projection, mark, d, own, d.rho > 90.0);
      TraceCirclesAbout(chart, projection, mark, opposite, far,
                        opposite.rho >= 90.0);
      break;
  }
}

std::vector<MarkLegendEntry> BuildStereogramDisplayList(
    const StereogramScene& scene, Chart& chart) {
  // Replay follows this order: the disc, then the net, then the item circles over them. Every item
  // is counted for the legend, even one whose circles flag is clear.
  StartDiagram(chart);
  if (scene.net_shown) {
    DrawNet(chart, scene.projection, scene.diagram, scene.net.axis);
  }
  chart.set_item_class(kItemClassItemCircles);
  std::vector<MarkLegendEntry> legend;
  for (const PlotItem& item : scene.items) {
    CountMarkForLegend(legend, item.mark);
    DrawItemCircles(chart, scene.projection, scene.hemisphere, item);
  }
  return legend;
}

std::string StereogramCaption(Projection projection, Hemisphere hemisphere) {
  std::string caption = projection == Projection::kEqualAngle
                            ? "Equal angle projection, "
                            : "Equal area projection, ";
  switch (hemisphere) {
    case Hemisphere::kLower:
      caption += "lower hemisphere";
      break;
    case Hemisphere::kUpper:
      caption += "upper hemisphere";
      break;
    case Hemisphere::kUpperLower:
      caption += "upper & lower hemisphere";
      break;
  }
  return caption;
}

void PaintStereogramLegend(const Chart& chart, Canvas& canvas,
                           const StereogramScene& scene,
                           std::span<const MarkLegendEntry> legend) {
  // With the legend option off, neither the caption nor the legend is drawn.
  if (!scene.diagram.label_legend) return;
  const double cx = chart.centre_x();
  const double cy = chart.centre_y();
  const double s = chart.drawing_scale();

  canvas.set_text_background(std::nullopt);
  canvas.set_font_colour(kBlack);
  canvas.set_font_size(chart.ScaledFontSize(kCaptionFontSize));
  canvas.DrawText(
      {RoundHalfEven(kCaptionX * cx), RoundHalfEven(kCaptionY * cy)},
      StereogramCaption(scene.projection, scene.hemisphere));

  canvas.set_font_size(chart.ScaledFontSize(kLegendFontSize));
  const double x = RoundHalfEven(kLegendX * cx);
  // The legend starts at cy, or at 0.2 cy when there are 10 or more entries, so a long list begins
  // near the top of the disc.
  double y = legend.size() >= kLegendManyEntries
                 ? RoundHalfEven(kLegendHighY * cy)
                 : cy;
  const std::string total = "N total = " + std::to_string(scene.items.size());
  const double height = canvas.MeasureText(total).height;
  const double h0 = canvas.MeasureText("0").height;
  // The first line is raised by half the height of the total line, and each entry steps down 1.2
  // of that height. For example, cy = 300, height 16 and three entries put the total at 292 and
  // the entries at 311, 330 and 349 (311.2, 330.2 and 349.2 rounded).
  y = RoundHalfEven(y - height / 2.0);
  canvas.DrawText({x + 2.0 * h0, y}, total);

  for (const MarkLegendEntry& entry : legend) {
    y = RoundHalfEven(y + kLegendLineSpacing * height);
    // Each legend mark starts from the default record, so any property the entry does not hold
    // comes from it. The size is fixed at round(4 x drawing scale) and the border at 1.
    Mark mark = scene.default_mark;
    mark.symbol = entry.symbol;
    mark.item_type = entry.item_type;
    mark.fill_colour = entry.fill_colour;
    mark.line_colour = entry.line_colour;
    mark.size = RoundToInt(kLegendMarkSize * s);
    mark.border = 1;
    DrawMark(mark, canvas, MarkStyle::kNormal, RoundHalfEven(x + h0 / 2.0),
             RoundHalfEven(y + h0 / 2.0));
    const std::string text = "n=" + std::to_string(entry.count) +
                             (entry.item_type == 1 ? " (planar)" : " (linear)");
    // Entry text is drawn on the chart colour, and the background is reset to none after each
    // line.
    canvas.set_text_background(chart.chart_colour());
    canvas.DrawText({x + 2.0 * h0, y}, text);
    canvas.set_text_background(std::nullopt);
  }
}

DisplacementVector ResolveDisplacement(const PlotItem& item,
                                       const PlotItem* partner,
                                       const VectorOptions& options) {
  DisplacementVector result;
  // The line starts as the item's own direction, so both fallbacks return it unchanged with kind
  // 0.
  result.line = item.direction;
  if (partner == nullptr) {
    result.missing_plane = true;
    return result;
  }
  const Direction p = partner->direction;
  const double a = core::AngleBetween(p, item.direction);
  // The test is inclusive on both sides. With min_angle 5, angles of 3, 5, 175 and 177 all fall
  // back and 90 resolves. This keeps the item away from the partner's pole and its opposite, where
  // no single plane passes through both.
  if (a <= options.min_angle || a >= 180.0 - options.min_angle) {
    result.missing_plane = true;
    return result;
  }
  result.kind = item.mark.vector_kind;
  result.plane_pole = p;
  // Q is the pole of the plane through the item and P, so it lies 90 degrees from P.
  result.movement_pole = core::PlaneThroughPoints(item.direction, p).plane;
  // In representation 0 the radial vector is drawn at Q rotated 90 degrees about P, not at the
  // item's own direction.
  if (options.dis_vec_representation == 0) {
    result.line = core::RotateOrientation(result.movement_pole, 90.0, p);
  }
  return result;
}

bool PaintStereogramMarks(const Chart& chart, Canvas& canvas,
                          const StereogramScene& scene) {
  // One painter serves every item, so the highlight is sized only once.
  ItemPainter painter(chart, canvas, scene);
  bool missing_plane = false;
  const PlotItem* last_planar = nullptr;
  for (const PlotItem& item : scene.items) {
    if (painter.Paint(item, last_planar)) missing_plane = true;
    // last_planar is updated after Paint, so an item never partners itself. The partner is the
    // nearest earlier planar row, or nullptr before the first one.
    if (item.planar) last_planar = &item;
  }
  return missing_plane;
}

}  // namespace vornet::render
