#include "render/mark_painter.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/tolerances.h"
#include "render/rounding.h"

namespace vornet::render {
namespace {

// Spindle outline in units of h: (u, v) with v up. The first quarter is
// the given profile from the top (0, 1) to the widest point (0.46, 0);
// the other quarters mirror it, so the order runs clockwise on screen:
// right side down to (0, -1), then the left side up.
constexpr int kSpindlePoints = 28;
constexpr std::array<std::array<double, 2>, 8> kSpindleProfile = {{
    {0.0, 1.0},
    {0.09, 0.9},
    {0.19, 0.78},
    {0.28, 0.66},
    {0.38, 0.47},
    {0.43, 0.28},
    {0.45, 0.12},
    {0.46, 0.0},
}};

constexpr std::array<std::array<double, 2>, kSpindlePoints> MakeSpindle() {
  std::array<std::array<double, 2>, kSpindlePoints> pts{};
  int n = 0;
  // Right side, top to the widest point.
  for (int i = 0; i <= 7; ++i) pts[n++] = kSpindleProfile[i];
  // Right side, widest point down to the bottom (mirrored in v).
  for (int i = 6; i >= 0; --i) {
    pts[n++] = {kSpindleProfile[i][0], -kSpindleProfile[i][1]};
  }
  // Left side, from just above the bottom up to the widest point.
  for (int i = 1; i <= 7; ++i) {
    pts[n++] = {-kSpindleProfile[i][0], -kSpindleProfile[i][1]};
  }
  // Left side, from the widest point up to just below the top.
  for (int i = 6; i >= 1; --i) {
    pts[n++] = {-kSpindleProfile[i][0], kSpindleProfile[i][1]};
  }
  return pts;
}

constexpr std::array<std::array<double, 2>, kSpindlePoints> kSpindle =
    MakeSpindle();

// Scale of the inner spindle of symbol 13: across (u) and along (v).
constexpr double kInnerSpindleAcross = 0.7;
constexpr double kInnerSpindleAlong = 0.85;

class SymbolPainter {
 public:
  SymbolPainter(Canvas& canvas, double x, double y, double h)
      : canvas_(canvas), x_(x), y_(y), h_(h) {
    tan30_ = std::tan(core::DegToRad(30.0));
    tan60_ = std::tan(core::DegToRad(60.0));
  }

  PixelPoint At(double dx, double dy) const {
    return {RoundHalfEven(x_ + dx), RoundHalfEven(y_ + dy)};
  }

  void Cross() {
    const PixelPoint c = At(0, 0);
    const std::array<PixelPoint, 7> pts = {c,          At(0, -h_), At(0, h_), c,
                                           At(-h_, 0), At(h_, 0),  c};
    canvas_.DrawPolyline(pts);
  }

  void DiagonalCross() {
    const PixelPoint c = At(0, 0);
    const std::array<PixelPoint, 7> pts = {
        c, At(-h_, -h_), At(h_, h_), c, At(-h_, h_), At(h_, -h_), c};
    canvas_.DrawPolyline(pts);
  }

  void Circle(double half) {
    const PixelPoint a = At(-half, -half);
    const PixelPoint b = At(half, half);
    canvas_.DrawEllipse({a.x, a.y, b.x, b.y});
  }

  void Rectangle() {
    const PixelPoint a = At(-h_, -h_);
    const PixelPoint b = At(h_, h_);
    canvas_.DrawRectangle({a.x, a.y, b.x, b.y});
  }

  void Diamond() {
    const std::array<PixelPoint, 4> pts = {At(0, -h_), At(h_, 0), At(0, h_),
                                           At(-h_, 0)};
    canvas_.DrawPolygon(pts);
  }

  // Apex up for sign = 1, apex down for sign = -1.
  void Triangle(double sign) {
    const std::array<PixelPoint, 3> pts = {
        At(0, -sign * h_ * (tan60_ - tan30_)), At(h_, sign * h_ * tan30_),
        At(-h_, sign * h_ * tan30_)};
    canvas_.DrawPolygon(pts);
  }

  void Hexagon() {
    const double apex = h_ * (tan60_ - tan30_);
    const double side = h_ * tan30_;
    const std::array<PixelPoint, 6> pts = {At(0, -apex),  At(h_, -side),
                                           At(h_, side),  At(0, apex),
                                           At(-h_, side), At(-h_, -side)};
    canvas_.DrawPolygon(pts);
  }

  void Spindle(double across, double along) {
    std::array<PixelPoint, kSpindlePoints> pts;
    for (int i = 0; i < kSpindlePoints; ++i) {
      pts[i] = At(across * kSpindle[i][0] * h_, -along * kSpindle[i][1] * h_);
    }
    canvas_.DrawPolygon(pts);
  }

 private:
  Canvas& canvas_;
  double x_;
  double y_;
  double h_;
  double tan30_;
  double tan60_;
};

}  // namespace

void DrawMark(const Mark& mark, Canvas& canvas, MarkStyle style, double x,
              double y) {
  const double h = MarkHalfSize(mark.size);

  canvas.set_pen_style(PenStyle::kInsideFrame);
  canvas.set_brush_style(BrushStyle::kSolid);
  switch (style) {
    case MarkStyle::kPale:
      canvas.set_pen_colour(PaleColour(mark.line_colour));
      canvas.set_brush_colour(PaleColour(mark.fill_colour));
      break;
    case MarkStyle::kWhiteOutline:
      canvas.set_pen_colour(kWhite);
      canvas.set_brush_colour(mark.fill_colour);
      break;
    case MarkStyle::kNormal:
    default:
      canvas.set_pen_colour(mark.line_colour);
      canvas.set_brush_colour(mark.fill_colour);
      break;
  }
  if (mark.border == 0 || mark.border == 1) {
    canvas.set_pen_width(RoundToInt(h / 10.0));
  } else if (mark.border == 2) {
    canvas.set_pen_width(RoundToInt(h / 4.0));
  }

  SymbolPainter paint(canvas, RoundHalfEven(x), RoundHalfEven(y), h);
  const double inner_half = RoundHalfEven(h / 2.0);
  auto fill_with_pen = [&canvas] {
    canvas.set_brush_colour(canvas.pen().colour);
  };
  switch (mark.symbol) {
    case 1:
      paint.Cross();
      break;
    case 2:
      paint.DiagonalCross();
      break;
    case 3:
      paint.Circle(h);
      break;
    case 4:
      paint.Rectangle();
      break;
    case 5:
      paint.Diamond();
      break;
    case 6:
      paint.Triangle(1.0);
      break;
    case 7:
      paint.Triangle(-1.0);
      break;
    case 8:
      paint.Triangle(1.0);
      paint.Triangle(-1.0);
      break;
    case 9:
      paint.Hexagon();
      break;
    case 10:
      paint.Spindle(1.0, 1.0);
      break;
    case 11:
      paint.Circle(h);
      fill_with_pen();
      paint.Circle(inner_half);
      break;
    case 12:
      fill_with_pen();
      paint.Triangle(1.0);
      canvas.set_brush_colour(mark.fill_colour);
      paint.Circle(inner_half);
      break;
    case 13:
      paint.Diamond();
      fill_with_pen();
      paint.Spindle(kInnerSpindleAcross, kInnerSpindleAlong);
      break;
    case 14:
      paint.Hexagon();
      fill_with_pen();
      paint.Triangle(1.0);
      break;
    default:  // 0 and unknown symbols draw nothing
      break;
  }
  canvas.set_pen_width(1);
}

}  // namespace vornet::render
