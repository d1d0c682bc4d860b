#ifndef VORNET_TESTS_RENDER_CANVAS_PRINTERS_H_
#define VORNET_TESTS_RENDER_CANVAS_PRINTERS_H_

#include <ostream>

#include "render/canvas.h"

// GoogleTest printers for pixel geometry, so that failing point lists
// read as coordinates rather than bytes.
namespace vornet::render {

inline void PrintTo(const PixelPoint& p, std::ostream* os) {
  *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const PixelBox& b, std::ostream* os) {
  *os << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom
      << ")";
}

}  // namespace vornet::render

#endif  // VORNET_TESTS_RENDER_CANVAS_PRINTERS_H_
