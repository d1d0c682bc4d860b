#include "render/canvas.h"

#include <algorithm>

namespace vornet::render {
namespace {

// Half the amount by which an inside-frame stroke of `pen` must move in so
// that it covers only the pixels of the outline; 0 for other pens.
double InsideShift(const Pen& pen) {
  if (pen.style != PenStyle::kInsideFrame || pen.width <= 1) return 0.0;
  return (pen.width - 1) / 2.0;
}

// Moves the pair a <= b in by `shift` from both sides; meets in the middle
// when the gap is too small.
void ShrinkPair(double& a, double& b, double shift) {
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  if (hi - lo <= 2.0 * shift) {
    a = b = (lo + hi) / 2.0;
    return;
  }
  a = lo + shift;
  b = hi - shift;
}

}  // namespace

PixelBox OutlinePath(const PixelBox& box, const Pen& pen) {
  if (pen.style == PenStyle::kNone) {
    return {box.left - 0.5, box.top - 0.5, box.right - 0.5, box.bottom - 0.5};
  }
  PixelBox path{box.left, box.top, box.right - 1.0, box.bottom - 1.0};
  const double shift = InsideShift(pen);
  if (shift > 0.0) {
    ShrinkPair(path.left, path.right, shift);
    ShrinkPair(path.top, path.bottom, shift);
  }
  return path;
}

std::vector<PixelPoint> InsideFramePolygon(std::span<const PixelPoint> points,
                                           const Pen& pen) {
  std::vector<PixelPoint> result(points.begin(), points.end());
  const double shift = InsideShift(pen);
  if (shift == 0.0 || result.empty()) return result;
  double min_x = result[0].x, max_x = result[0].x;
  double min_y = result[0].y, max_y = result[0].y;
  for (const PixelPoint& p : result) {
    min_x = std::min(min_x, p.x);
    max_x = std::max(max_x, p.x);
    min_y = std::min(min_y, p.y);
    max_y = std::max(max_y, p.y);
  }
  // Scale factor that takes a half extent e to e - shift, never below 0.
  auto scale = [shift](double half_extent) {
    return half_extent > shift ? (half_extent - shift) / half_extent : 0.0;
  };
  const double cx = (min_x + max_x) / 2.0;
  const double cy = (min_y + max_y) / 2.0;
  const double sx = scale((max_x - min_x) / 2.0);
  const double sy = scale((max_y - min_y) / 2.0);
  for (PixelPoint& p : result) {
    p.x = cx + (p.x - cx) * sx;
    p.y = cy + (p.y - cy) * sy;
  }
  return result;
}

}  // namespace vornet::render
