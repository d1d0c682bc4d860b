#include "density/contour_levels.h"

#include <algorithm>
#include <cmath>

#include "render/rounding.h"

namespace vornet::density {
namespace {

// A log10 within this of a whole number is that whole number (the range
// is an exact 1-2-5 multiple of k and the logarithm came out a hair off).
constexpr double kWholeLogTolerance = 1e-10;
// Added to log10 2 and log10 5 when the multiplier is chosen, for the same
// reason.
constexpr double kMultiplierTolerance = 1e-10;
// The first level may fall short of the base by this share of the step.
constexpr double kFirstLevelSlack = 0.001;
// A level closer than this share of the range to the base (the first) or
// to the maximum (the last) is dropped.
constexpr double kEndLevelShare = 0.005;
// Ranges narrower than this have one colour.
constexpr double kFlatColourRange = 1e-10;

// Steps that bring f to the base: f starts at most 2 steps below it, so
// a few suffice unless the doubles cannot step there at this magnitude.
constexpr int kMaxBaseSteps = 8;
// More levels than the 1-2-5 step can give for 99 intervals (s is above
// range / (2.5 k), so L stays below 2.5 k + 3); a larger count means the
// doubles cannot step through the range.
constexpr int kMaxLevels = 1000;

LevelSet NoLevels(double b, double x) {
  LevelSet set;
  set.base = b;
  set.maximum = x;
  set.first = b;
  set.last = b;
  return set;
}

// The 1-2-5 step for the range from b to x in k intervals: the largest 1,
// 2 or 5 times a power of ten not above range / k, signed like x - b.
double Step125(double b, double x, int k) {
  const double sgn = b < x ? 1.0 : -1.0;
  const double g = std::log10(std::fabs(x - b) / k);
  double whole = std::floor(g);
  double h = g - whole;
  if (std::fabs(g - std::round(g)) < kWholeLogTolerance) {
    whole = std::round(g);
    h = 0.0;
  }
  double multiplier = 5.0;
  if (h < std::log10(2.0) + kMultiplierTolerance) {
    multiplier = 1.0;
  } else if (h < std::log10(5.0) + kMultiplierTolerance) {
    multiplier = 2.0;
  }
  return sgn * multiplier * std::pow(10.0, whole);
}

}  // namespace

LevelSet ChooseContourLevels(double b, double x, int intervals, bool mult125) {
  const int n = std::clamp(intervals, document::DensityOptions::kMinIntervals,
                           document::DensityOptions::kMaxIntervals);
  const double range = std::fabs(x - b);
  if (!std::isfinite(b) || !std::isfinite(x) || !std::isfinite(range) ||
      range == 0.0) {
    return NoLevels(b, x);
  }

  LevelSet set = NoLevels(b, x);
  if (mult125) {
    const int k = n > 3 ? n - 1 : 2;
    const double s = Step125(b, x, k);
    const double sgn = b < x ? 1.0 : -1.0;
    if (!std::isfinite(s) || s == 0.0) return NoLevels(b, x);

    double f = (std::trunc(b / s) - 1.0) * s;
    int steps = 0;
    while (sgn * (b - f) > kFirstLevelSlack * std::fabs(s)) {
      if (++steps > kMaxBaseSteps) return NoLevels(b, x);
      f += s;
    }
    if (std::fabs(f - b) < kEndLevelShare * range) f += s;

    int count = 1;
    while (!(f + count * s > x)) {
      if (++count > kMaxLevels) return NoLevels(b, x);
    }
    set.first = f;
    set.step = s;
    set.count = count;
  } else {
    set.step = (x - b) / n;
    set.first = b + set.step;
    set.count = n - 1;
  }

  set.last = set.first + (set.count - 1) * set.step;
  if (set.count > 0 && std::fabs(set.last - x) < kEndLevelShare * range) {
    set.last -= set.step;
    set.count -= 1;
  }
  return set;
}

double LevelBase(const document::DensityOptions& options,
                 const DensityGrid& grid) {
  return options.contourfrom == 1 ? 0.0 : grid.minimum;
}

LevelSet ChooseContourLevels(const DensityGrid& grid,
                             const document::DensityOptions& options) {
  return ChooseContourLevels(LevelBase(options, grid), grid.maximum,
                             options.intervals, options.mult125);
}

ColourRamp ColourRampOf(bool greyscale) {
  if (greyscale) {
    return {render::RgbColour(255, 255, 255), render::RgbColour(170, 170, 170),
            render::RgbColour(85, 85, 85), render::RgbColour(0, 0, 0)};
  }
  return {render::RgbColour(0, 0, 255), render::RgbColour(0, 128, 0),
          render::RgbColour(255, 255, 0), render::RgbColour(255, 0, 0)};
}

render::Colour BlendColour(render::Colour a, render::Colour b, double w) {
  auto channel = [w](int ca, int cb) {
    return std::clamp(render::RoundToInt((1.0 - w) * ca + w * cb), 0, 255);
  };
  return render::RgbColour(channel(render::RedOf(a), render::RedOf(b)),
                           channel(render::GreenOf(a), render::GreenOf(b)),
                           channel(render::BlueOf(a), render::BlueOf(b)));
}

render::Colour DensityColour(double v, double low, double high,
                             const ColourRamp& ramp) {
  // The negated tests also send values and ranges that are not numbers to
  // c0.
  if (!(v > low) || !(std::fabs(high - low) >= kFlatColourRange)) {
    return ramp.c0;
  }
  if (v >= high) return ramp.c3;
  const double u = (v - low) / (high - low);
  if (u <= 1.0 / 3.0) return BlendColour(ramp.c0, ramp.c1, 3.0 * u);
  if (u <= 2.0 / 3.0) {
    return BlendColour(ramp.c1, ramp.c2, 3.0 * (u - 1.0 / 3.0));
  }
  return BlendColour(ramp.c2, ramp.c3, 3.0 * (u - 2.0 / 3.0));
}

}  // namespace vornet::density
