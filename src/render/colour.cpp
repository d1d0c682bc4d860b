/*
 * Blends two colours linearly, one 8-bit channel at a time, after limiting the factor to [0, 1].
 */
#include "render/colour.h"

#include <algorithm>
#include <cmath>

namespace vornet::render {

Colour MixColour(Colour base, Colour colour, double f) {
  if (!(f >= 0.0)) f = 0.0;  // also catches NaN
  f = std::min(f, 1.0);
  auto channel = [f](int b, int c) {
    // With b = 255, c = 0 and f = 0.5, the value 127.5 truncates to 127.
    return static_cast<int>(std::trunc(b + (c - b) * f));
  };
  return RgbColour(channel(RedOf(base), RedOf(colour)),
                   channel(GreenOf(base), GreenOf(colour)),
                   channel(BlueOf(base), BlueOf(colour)));
}

}  // namespace vornet::render
