#ifndef VORNET_DENSITY_DENSITY_KERNEL_H_
#define VORNET_DENSITY_DENSITY_KERNEL_H_

#include <memory>
#include <span>

#include "core/direction.h"
#include "density/density_grid.h"
#include "document/options.h"

namespace vornet::density {

// The numeric parameters of the density options, parsed from the fields'
// texts. A text that is not a number keeps the field's default; numbers
// are brought into the field's range (the dialog corrects them the same
// way when the field is left).
struct DensityParameters {
  document::DensityMethod method = document::DensityMethod::kCosineSums;
  int cosine_exp = 20;         // m, 1..999
  int circle_angle = 10;       // degrees, 1..40
  int circle_area = 10;        // A, per mille of the sphere, 1..400
  int fisher_k = 20;           // K, 1..999
  bool scale_mud = false;
  bool i_shepard = true;       // else Fisher weighting
  double i_shepard_exp = 2.0;  // u, at least 1.001
  int i_fisher_k = 2;          // 1..999
  bool i_average = false;
  int i_average_angle = 10;    // degrees, 1..40
  int nodes = 21;              // from `Quality`
};

DensityParameters ParametersOf(const document::DensityOptions& options);

// Opening angle d of the counting circle in degrees: `CircleAngle`, or
// for the area method arccos(1 - A / 500), evaluated as
// arccos((A / 10 - 50) / -50) so that the boundary d is the same double
// as in the original program (the two forms differ in the last bit for
// some A).
double CountingAngleDeg(const DensityParameters& parameters);

// The Fisher kernel f(t) = K / (4 pi sinh K) exp(K cos t), evaluated as
// K exp(K (cos t - 1)) / (2 pi (1 - exp(-2K))) so that K up to 999 does not
// overflow; `cos_t` is cos t.
double FisherKernel(double k, double cos_t);

// The estimators of one grid computation over prepared items. Everything
// that does not depend on the node (unit vectors, weights, moment sums)
// is prepared once by the constructor; the estimate calls are const and
// may run on several threads at once.
//
// h_k is the angle from the node to item k as core::AngleBetween gives
// it. The sums are formed from unit vectors and dot products (see
// kernel_sums.h and cosine_moments.h) and agree with the per-pair
// formulas to 1e-9 relative; counts are exact, the dot product deciding
// only far from the circle's edge.
//
// Beyond the formulas:
//   - parameters outside their fields' ranges are brought into them;
//   - items without a value (values shorter than directions) have the
//     value 1;
//   - the contour-data weights are taken relative to the node's largest
//     one where they could overflow (Shepard u > 20) or all underflow
//     (Fisher K > 350); S / T is unchanged, but stays defined instead of
//     inf / inf or 0 / 0;
//   - exactly opposite an axial item (Shepard without averaging) the
//     opposite distance 180 - delta is 0 and is raised to 1e-10 like the
//     direct one;
//   - without items every estimator gives 0.
class DensityKernel {
 public:
  DensityKernel(const DensityItems& items, DensityMode mode,
                const DensityParameters& parameters);
  ~DensityKernel();
  DensityKernel(DensityKernel&&) noexcept;
  DensityKernel& operator=(DensityKernel&&) noexcept;

  // Plain density at the node direction (azimuth a, pole distance rho).
  double EstimateDensity(double a, double rho) const;
  // Weighted density: each item's term times its value.
  double EstimateWeightedDensity(double a, double rho) const;
  // Contour data: S / T of the weighted values.
  double InterpolateValue(double a, double rho) const;

  // The mode's estimator at every node of `nodes`, into `out` (same size).
  // Equal, to 1e-9 relative, to calling the single-node estimator per
  // node; this is the fast path the grid uses (one grid column per call).
  void EvaluateMany(std::span<const core::Direction> nodes,
                    std::span<double> out) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_KERNEL_H_
