#include "density/von_mises.h"

#include <cmath>

#include "core/tolerances.h"

namespace vornet::density {
namespace {

// Boundary between the two approximations (Abramowitz and Stegun 9.8).
constexpr double kSeriesLimit = 3.75;

// 9.8.1: I0(x) for |x| <= 3.75 as a polynomial in t^2, t = x / 3.75.
double SmallArgument(double x) {
  const double t = x / kSeriesLimit;
  const double y = t * t;
  return 1.0 +
         y * (3.5156229 +
              y * (3.0899424 +
                   y * (1.2067492 +
                        y * (0.2659732 + y * (0.0360768 + y * 0.0045813)))));
}

// 9.8.2: sqrt(x) e^-x I0(x) for x >= 3.75 as a polynomial in 3.75 / x.
double LargeArgumentScaled(double x) {
  const double u = kSeriesLimit / x;
  return 0.39894228 +
         u * (0.01328592 +
              u * (0.00225319 +
                   u * (-0.00157565 +
                        u * (0.00916281 +
                             u * (-0.02057706 +
                                  u * (0.02635537 +
                                       u * (-0.01647633 + u * 0.00392377)))))));
}

}  // namespace

double BesselI0(double x) {
  const double ax = std::abs(x);
  if (ax < kSeriesLimit) return SmallArgument(ax);
  return LargeArgumentScaled(ax) * std::exp(ax) / std::sqrt(ax);
}

double BesselI0Scaled(double x) {
  const double ax = std::abs(x);
  if (ax < kSeriesLimit) return SmallArgument(ax) * std::exp(-ax);
  return LargeArgumentScaled(ax) / std::sqrt(ax);
}

double VonMisesDensity(double k, double t_deg) {
  const double cos_t = std::cos(core::DegToRad(t_deg));
  // exp(K cos t) / I0(K) = exp(K (cos t - 1)) / (e^-K I0(K)); the
  // exponent is never positive for K >= 0.
  return std::exp(k * (cos_t - 1.0)) / (2.0 * core::kPi * BesselI0Scaled(k));
}

VonMisesKernel MakeVonMisesKernel(double k) {
  VonMisesKernel kernel{};
  const double step_rad = 2.0 * core::kPi / 360.0;
  for (int d = 0; d < 360; ++d) {
    kernel[static_cast<std::size_t>(d)] = step_rad * VonMisesDensity(k, d);
  }
  return kernel;
}

}  // namespace vornet::density
