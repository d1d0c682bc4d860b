/*
 * Implements the polar chart: a display list kept in chart coordinates plus the geometry that maps
 * them to pixels. MoveTo, LineTo, Line, AddMark and AddCircle append items stamped with the
 * current colour, width and class. Replay fills the chart area and draws the whole list; ReplayNew
 * draws only the items past painted_. Clear and a RemoveClass that removes items set
 * needs_full_repaint_, which makes ReplayNew draw nothing until the next Replay.
 */
#include "render/chart.h"

#include <algorithm>
#include <cmath>

#include "core/tolerances.h"
#include "render/rounding.h"

namespace vornet::render {
namespace {

// Built-in marks, in pixels: half extents about the mark's pixel and pen
// widths. The filled dot covers 5 pixels, the plus 9, the cross 7.
constexpr double kDotHalf = 2.0;
// A half extent h spans 2h + 1 pixels about the mark's pixel.
constexpr double kPlusHalf = 4.0;
constexpr double kCrossHalf = 3.0;
constexpr int kBoldCrossWidth = 2;

// Chart angle modulo 360 in [0, 360).
double WrapAngle(double a) {
  // fmod keeps the sign of a, so -30 stays -30 and then becomes 330.
  a = std::fmod(a, 360.0);
  if (a < 0.0) a += 360.0;
  if (a >= 360.0) a = 0.0;  // -tiny + 360 rounds up to 360
  return a;
}

}  // namespace

double ChartAngleOfScreenOffset(double dx, double dy, double angle_offset) {
  // 0 - dy rather than -dy: a zero dy stays +0, so that atan2 gives the
  // upward 0 and not 180 at the centre; and 0 - (y - cy) == cy - y exactly,
  // so PixelToChart keeps its values bit for bit.
  const double up = 0.0 - dy;
  const double screen = core::RadToDeg(std::atan2(dx, up));
  // Subtracting offset + 90 undoes ChartToPixel's angle + offset + 90. With the default offset -90
  // they cancel: dx = 10, dy = 0 gives chart angle 90.
  return WrapAngle(screen - angle_offset - 90.0);
}

Chart::Chart() { SetSize(800, 800); }

void Chart::SetSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const int side = std::min(width_, height_);
  // The integer halving truncates: an 801 x 600 chart gives cx = cy = 300, and 801 x 801 gives
  // 400.
  cx_ = cy_ = static_cast<double>(side / 2);
  // 800 x 800 gives k = 0.8 * 800 / 2 = 320; a zero size gives k = 0.
  k_ = std::max(0.0, kMagFactor * (side - kChartFramePx) / 2.0);
}

void Chart::set_centre(double cx, double cy) {
  cx_ = cx;
  cy_ = cy;
}

void Chart::set_angle_offset(double offset) {
  if (!std::isfinite(offset)) return;
  // One shift of 360 after fmod brings the value into [-180, 180]: 270 becomes -90, -270 becomes
  // 90, and 540 gives 180, which stays.
  offset = std::fmod(offset, 360.0);
  if (offset > 180.0) offset -= 360.0;
  if (offset < -180.0) offset += 360.0;
  angle_offset_ = offset;
}

void Chart::set_range_low(double low) {
  // ChartToPixel divides by 1 - L, so L must stay below 1.
  if (!std::isfinite(low) || low >= 1.0) return;
  range_low_ = low;
}

PixelPoint Chart::ChartToPixel(double angle, double radius) const {
  // Radius L maps to the centre and radius 1 to k pixels out: with L = 0.2, r = 0.6 gives d = 0.5.
  const double d = (radius - range_low_) / (1.0 - range_low_);
  const double t_rad = core::DegToRad(angle + angle_offset_ + 90.0);
  return {cx_ + k_ * d * std::sin(t_rad), cy_ - k_ * d * std::cos(t_rad)};
}

ChartPoint Chart::PixelToChart(double x, double y) const {
  const double dx = x - cx_;
  const double dy = cy_ - y;
  const double dist = std::hypot(dx, dy);
  if (!(k_ > 0.0) || dist == 0.0) return {0.0, range_low_};
  // Passes the downward offset y - cy_, as ChartAngleOfScreenOffset takes. The radius inverts d =
  // (r - L) / (1 - L).
  return {ChartAngleOfScreenOffset(dx, y - cy_, angle_offset_),
          dist / k_ * (1.0 - range_low_) + range_low_};
}

int Chart::ScaledLineWidth(int index) const {
  static constexpr double kWidths[] = {0.5, 1.0, 2.0};
  if (index < 0 || index > 2) return 1;
  // At s = 1 the widths are trunc(1) + 1 = 2, trunc(2) + 1 = 3 and trunc(4) + 1 = 5.
  return TruncToInt(drawing_scale() * kWidths[index] * 2.0) + 1;
}

int Chart::ScaledFontSize(double base_size) const {
  // s = 1.5 and base 8 give 12.
  return std::max(1, RoundToInt(drawing_scale() * base_size));
}

void Chart::Clear() {
  items_.clear();
  pen_ = {};
  painted_ = 0;
  needs_full_repaint_ = true;
}

void Chart::RemoveClass(int item_class) {
  const auto removed = std::erase_if(items_, [item_class](const ChartItem& i) {
    return i.item_class == item_class;
  });
  if (removed > 0) {
    painted_ = 0;
    needs_full_repaint_ = true;
  }
}

// Items copy colour, width and class when created; later setter calls leave existing items
// unchanged.
ChartItem Chart::NewItem(ChartItem::Kind kind) const {
  ChartItem item;
  item.kind = kind;
  item.colour = data_colour_;
  item.line_width = line_width_;
  item.item_class = item_class_;
  return item;
}

void Chart::MoveTo(double angle, double radius) {
  ChartItem item = NewItem(ChartItem::Kind::kMoveTo);
  item.from = pen_;
  item.to = {angle, radius};
  items_.push_back(item);
  pen_ = item.to;
}

void Chart::LineTo(double angle, double radius) {
  ChartItem item = NewItem(ChartItem::Kind::kLineTo);
  // from is the pen position before this call, so a LineTo right after Clear starts at ChartPoint
  // {0, 0}.
  item.from = pen_;
  item.to = {angle, radius};
  items_.push_back(item);
  pen_ = item.to;
}

void Chart::Line(double angle1, double radius1, double angle2, double radius2) {
  ChartItem item = NewItem(ChartItem::Kind::kLine);
  item.from = {angle1, radius1};
  item.to = {angle2, radius2};
  items_.push_back(item);
  pen_ = item.to;
}

void Chart::AddMark(BuiltInMark kind, double angle, double radius) {
  ChartItem item = NewItem(ChartItem::Kind::kMark);
  item.mark = kind;
  item.to = {angle, radius};
  items_.push_back(item);
}

void Chart::AddCircle(double radius, bool filled) {
  ChartItem item = NewItem(ChartItem::Kind::kCircle);
  item.to = {0.0, radius};
  item.filled = filled;
  items_.push_back(item);
}

void Chart::SetCrosshair(int index, const Crosshair& crosshair) {
  if (index < 0 || index > 1) return;
  crosshairs_[index] = crosshair;
}

const Crosshair& Chart::crosshair(int index) const {
  // Out-of-range indices clamp: -5 reads crosshair 0 and 7 reads crosshair 1.
  return crosshairs_[std::clamp(index, 0, 1)];
}

PixelPoint Chart::RoundedPixel(ChartPoint p) const {
  const PixelPoint q = ChartToPixel(p);
  return {RoundHalfEven(q.x), RoundHalfEven(q.y)};
}

void Chart::Replay(Canvas& canvas) {
  // With no pen, OutlinePath uses the box's border, so the fill covers exactly width x height
  // pixels.
  canvas.set_pen(Pen{chart_colour_, 1, PenStyle::kNone});
  canvas.set_brush(Brush{chart_colour_, BrushStyle::kSolid});
  canvas.DrawRectangle(
      {0.0, 0.0, static_cast<double>(width_), static_cast<double>(height_)});
  DrawItems(canvas, 0);
  painted_ = items_.size();
  needs_full_repaint_ = false;
}

void Chart::ReplayNew(Canvas& canvas) {
  // A cleared or thinned list cannot be drawn over the old picture, so nothing is drawn.
  if (needs_full_repaint_) return;
  DrawItems(canvas, painted_);
  painted_ = items_.size();
}

void Chart::DrawItems(Canvas& canvas, std::size_t first) const {
  std::vector<PixelPoint> run;
  for (std::size_t i = first; i < items_.size(); ++i) {
    const ChartItem& item = items_[i];
    // Pen and brush are reset per item, so a mark's width or a disc's solid brush does not carry
    // into the next item.
    canvas.set_pen(Pen{item.colour, item.line_width, PenStyle::kSolid});
    canvas.set_brush(Brush{item.colour, BrushStyle::kClear});
    switch (item.kind) {
      case ChartItem::Kind::kMoveTo:
        break;
      case ChartItem::Kind::kLineTo: {
        run.clear();
        run.push_back(RoundedPixel(item.from));
        run.push_back(RoundedPixel(item.to));
        // Extend the polyline while the next line-to continues it in the
        // same colour, width and class.
        while (i + 1 < items_.size()) {
          const ChartItem& next = items_[i + 1];
          // A line-to joins the run only if it starts where the last merged item ended and matches
          // colour, width and class. A MoveTo, a gap or any change ends the polyline.
          if (next.kind != ChartItem::Kind::kLineTo ||
              next.from != items_[i].to || next.colour != item.colour ||
              next.line_width != item.line_width ||
              next.item_class != item.item_class) {
            break;
          }
          run.push_back(RoundedPixel(next.to));
          // Advancing i consumes the merged item, so the outer loop does not draw it again.
          ++i;
        }
        canvas.DrawPolyline(run);
        break;
      }
      case ChartItem::Kind::kLine:
        canvas.DrawLine(RoundedPixel(item.from), RoundedPixel(item.to));
        break;
      case ChartItem::Kind::kMark: {
        const PixelPoint p = RoundedPixel(item.to);
        switch (item.mark) {
          case BuiltInMark::kFilledDot:
            canvas.set_pen_width(1);
            canvas.set_brush_style(BrushStyle::kSolid);
            // Right and bottom are exclusive, so p - 2 to p + 3 covers pixels p - 2 through p + 2.
            canvas.DrawEllipse({p.x - kDotHalf, p.y - kDotHalf,
                                p.x + kDotHalf + 1.0, p.y + kDotHalf + 1.0});
            break;
          case BuiltInMark::kPlus:
            canvas.set_pen_width(1);
            canvas.DrawLine({p.x - kPlusHalf, p.y}, {p.x + kPlusHalf, p.y});
            canvas.DrawLine({p.x, p.y - kPlusHalf}, {p.x, p.y + kPlusHalf});
            break;
          case BuiltInMark::kBoldDiagonalCross:
            canvas.set_pen_width(kBoldCrossWidth);
            canvas.DrawLine({p.x - kCrossHalf, p.y - kCrossHalf},
                            {p.x + kCrossHalf, p.y + kCrossHalf});
            canvas.DrawLine({p.x - kCrossHalf, p.y + kCrossHalf},
                            {p.x + kCrossHalf, p.y - kCrossHalf});
            break;
        }
        break;
      }
      case ChartItem::Kind::kCircle: {
        // Uses the same radial scaling as ChartToPixel, rounded to whole pixels. For k = 320, L =
        // 0 and radius 1, r is 320, so the box is cx - 320 to cx + 321 and the outline passes
        // through pixels cx - 320 and cx + 320.
        const double r = RoundHalfEven(k_ * (item.to.radius - range_low_) /
                                       (1.0 - range_low_));
        const double cx = RoundHalfEven(cx_);
        const double cy = RoundHalfEven(cy_);
        // The brush was set clear above; a filled circle switches it to solid for the disc.
        if (item.filled) canvas.set_brush_style(BrushStyle::kSolid);
        canvas.DrawEllipse({cx - r, cy - r, cx + r + 1.0, cy + r + 1.0});
        break;
      }
    }
  }
}

void Chart::DrawCrosshairs(Canvas& canvas) const {
  for (const Crosshair& c : crosshairs_) {
    if (c.mode != CrosshairMode::kPolar) continue;
    canvas.set_pen(Pen{c.colour, 1, PenStyle::kSolid});
    canvas.set_brush(Brush{c.colour, BrushStyle::kClear});
    const double r = RoundHalfEven(k_ * (c.position.radius - range_low_) /
                                   (1.0 - range_low_));
    const double cx = RoundHalfEven(cx_);
    const double cy = RoundHalfEven(cy_);
    canvas.DrawEllipse({cx - r, cy - r, cx + r + 1.0, cy + r + 1.0});
    // The ray runs from the centre radius L out to the rim, or to the point itself when it lies
    // beyond radius 1.
    const double rim = std::max(1.0, c.position.radius);
    canvas.DrawLine(RoundedPixel({c.position.angle, range_low_}),
                    RoundedPixel({c.position.angle, rim}));
  }
}

}  // namespace vornet::render
