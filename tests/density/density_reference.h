#ifndef VORNET_TESTS_DENSITY_DENSITY_REFERENCE_H_
#define VORNET_TESTS_DENSITY_DENSITY_REFERENCE_H_

// The density estimators written the straightforward way, per node and
// per item: the angle h from core::AngleBetween, then cos, exp and pow of
// it, exactly as the rules state them. Slow (trigonometry per pair) and
// independent of the packed kernels; the tests and the kernel benchmark
// hold the fast path against it.

#include <cmath>
#include <cstddef>

#include "core/direction.h"
#include "core/spherical.h"
#include "density/density_grid.h"
#include "density/density_kernel.h"
#include "document/options.h"

namespace vornet::density::reference {

inline double DegToRad(double deg) {
  return deg / 180.0 * 3.14159265358979323846;
}

// The Fisher kernel K exp(K (cos t - 1)) / (2 pi (1 - exp(-2K))), t in
// degrees.
inline double Fisher(double k, double t_deg) {
  return k * std::exp(k * (std::cos(DegToRad(t_deg)) - 1.0)) /
         (2.0 * 3.14159265358979323846 * (1.0 - std::exp(-2.0 * k)));
}

// d = arccos((A / 10 - 50) / (-50)) in degrees for the area method.
inline double OpeningAngleDeg(const DensityParameters& p) {
  if (p.method == document::DensityMethod::kCircleArea) {
    return std::acos((p.circle_area / 10.0 - 50.0) / -50.0) * 180.0 /
           3.14159265358979323846;
  }
  return p.circle_angle;
}

// EstimateDensity (weighted = false) and EstimateWeightedDensity.
inline double Density(const DensityItems& items, const DensityParameters& p,
                      bool weighted, core::Direction node) {
  const double d = OpeningAngleDeg(p);
  double sum = 0.0;
  for (std::size_t k = 0; k < items.directions.size(); ++k) {
    const core::Direction item = items.directions[k];
    const double h = core::AngleBetween(node, item);
    double term = 0.0;
    switch (p.method) {
      case document::DensityMethod::kCircleCount:
      case document::DensityMethod::kCircleArea: {
        bool counts = h < d;
        if (!counts && items.axial) {
          counts = core::AngleBetween(node, core::OppositeDirection(item)) < d;
        }
        term = counts ? 1.0 : 0.0;
        break;
      }
      case document::DensityMethod::kCosineSums: {
        const double c = std::cos(DegToRad(h));
        if (items.axial) {
          term = std::pow(std::fabs(c), p.cosine_exp);
        } else if (h <= 90.0) {
          term = std::pow(c, p.cosine_exp);
        }
        break;
      }
      case document::DensityMethod::kFisher:
        term = Fisher(p.fisher_k, h);
        if (items.axial) term += Fisher(p.fisher_k, 180.0 - h);
        break;
    }
    if (term == 0.0) continue;  // counting adds v only when the item counts
    sum += weighted ? term * items.values[k] : term;
  }
  return sum;
}

// The Fisher kernel in the arithmetic of Real.
template <typename Real>
Real FisherIn(double k, double t_deg) {
  const Real kk = k;
  const Real pi = 3.14159265358979323846264338327950288L;
  return kk *
         std::exp(kk *
                  (std::cos(static_cast<Real>(DegToRad(t_deg))) - Real{1})) /
         (Real{2} * pi * (Real{1} - std::exp(Real{-2} * kk)));
}

// InterpolateValue: S / T, with the weights and sums in the arithmetic of
// Real. In double this is the formula as it stands, whose S / T is 0 / 0
// where every weight underflows (Fisher weights of large K far from all
// items) or inf / inf where one overflows (large Shepard exponents); in
// long double (80-bit on x86-64) it stays defined there. Exactly opposite
// an axial item (no averaging) the opposite distance is raised to 1e-10
// like the direct one.
template <typename Real>
double InterpolateIn(const DensityItems& items, const DensityParameters& p,
                     core::Direction node) {
  Real s = 0;
  Real t = 0;
  for (std::size_t k = 0; k < items.directions.size(); ++k) {
    const double h = core::AngleBetween(node, items.directions[k]);
    Real g = 0;
    if (p.i_shepard) {
      const Real u = p.i_shepard_exp;
      const double radius = p.i_average_angle;
      double delta = h < 1e-10 ? 1e-10 : h;
      if (p.i_average && radius > delta) delta = radius;
      g = std::pow(static_cast<Real>(delta), -u);
      if (items.axial) {
        double opposite = 180.0 - delta;
        if (p.i_average && radius > opposite) opposite = radius;
        if (opposite < 1e-10) opposite = 1e-10;
        g += std::pow(static_cast<Real>(opposite), -u);
      }
    } else {
      g = FisherIn<Real>(p.i_fisher_k, h);
      if (items.axial) g += FisherIn<Real>(p.i_fisher_k, 180.0 - h);
    }
    s += g * static_cast<Real>(items.values[k]);
    t += g;
  }
  return static_cast<double>(s / t);
}

inline double Interpolate(const DensityItems& items, const DensityParameters& p,
                          core::Direction node) {
  return InterpolateIn<long double>(items, p, node);
}

}  // namespace vornet::density::reference

#endif  // VORNET_TESTS_DENSITY_DENSITY_REFERENCE_H_
