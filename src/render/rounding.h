#ifndef VORNET_RENDER_ROUNDING_H_
#define VORNET_RENDER_ROUNDING_H_

#include <cmath>
#include <limits>

namespace vornet::render {

// round(x) of the drawing rules: the nearest integer, halves to even
// (round(0.5) = 0, round(1.5) = 2, round(-2.5) = -2). Independent of the
// floating-point rounding mode. NaN and infinities come back unchanged.
inline double RoundHalfEven(double x) {
  if (!std::isfinite(x)) return x;
  const double f = std::floor(x);
  const double d = x - f;  // exact for doubles, in [0, 1)
  if (d > 0.5) return f + 1.0;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// RoundHalfEven as an int, saturated to the int range; NaN gives 0, so
// that a broken value can never become undefined behaviour in a cast.
inline int RoundToInt(double x) {
  if (std::isnan(x)) return 0;
  const double r = RoundHalfEven(x);
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(r);
}

// trunc(x) as an int, saturated like RoundToInt.
inline int TruncToInt(double x) {
  if (std::isnan(x)) return 0;
  const double t = std::trunc(x);
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(t);
}

}  // namespace vornet::render

#endif  // VORNET_RENDER_ROUNDING_H_
