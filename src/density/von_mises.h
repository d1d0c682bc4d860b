#ifndef VORNET_DENSITY_VON_MISES_H_
#define VORNET_DENSITY_VON_MISES_H_

#include <array>

namespace vornet::density {

// The von Mises distribution on the circle, used to smooth the one-degree
// gliding-sector counts of the rose diagram.

// The modified Bessel function of the first kind, order 0, by the
// polynomial approximations of Abramowitz and Stegun, Handbook of
// Mathematical Functions, 9.8.1 (|x| < 3.75, absolute error of the
// polynomial below 1.6e-7) and 9.8.2 (|x| >= 3.75, error of
// sqrt(x) e^-x I0(x) below 1.9e-7). Even in x. Overflows to +infinity
// above about x = 713; use BesselI0Scaled there.
double BesselI0(double x);

// e^-|x| I0(x) by the same approximations, finite for every finite x.
double BesselI0Scaled(double x);

// The von Mises density f(t) = exp(K cos t) / (2 pi I0(K)) for the
// concentration K >= 0 and the angle t in degrees, evaluated as
// exp(K (cos t - 1)) / (2 pi e^-K I0(K)) so that it stays finite for
// every K (at K = 1000, exp(K) alone would overflow a double).
double VonMisesDensity(double k, double t_deg);

// The smoothing weights of one concentration: entry d is
// (2 pi / 360) VonMisesDensity(k, d) for d = 0 .. 359 degrees, so that
// the 360 entries sum to 1 up to the Riemann-sum and approximation
// errors (below 1e-6 for 10 <= K <= 1000).
using VonMisesKernel = std::array<double, 360>;
VonMisesKernel MakeVonMisesKernel(double k);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_VON_MISES_H_
