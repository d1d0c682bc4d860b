/*
 * Implements the density estimators behind DensityKernel. The constructor clamps the parameters
 * into range and prepares the items once. For cosine sums over axial items it may also build a
 * moment polynomial. Every public estimate funnels into Impl::Evaluate, which cuts the nodes into
 * NodeBlock chunks. EvaluateBlock then sends each chunk to the interpolation, cosine, counting or
 * Fisher sum routine. Nothing is mutated after construction, so the const calls share only
 * read-only state.
 */
#include "density/density_kernel.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <optional>
#include <vector>

#include "core/tolerances.h"
#include "density/contour_data_sums.h"
#include "density/cosine_moments.h"
#include "density/kernel_sums.h"

namespace vornet::density {
namespace {

enum class Estimator { kDensity, kWeightedDensity, kInterpolation };

// The mode picks the estimator EvaluateMany uses; the single-node entry points pick theirs
// explicitly.
Estimator EstimatorOf(DensityMode mode) {
  switch (mode) {
    case DensityMode::kPlain:
      return Estimator::kDensity;
    case DensityMode::kWeighted:
      return Estimator::kWeightedDensity;
    case DensityMode::kContourData:
      return Estimator::kInterpolation;
  }
  // Reached only for a value outside the three enumerators, which then falls back to plain
  // density.
  return Estimator::kDensity;
}

// The parameters brought into the ranges of their fields, so that no
// caller can ask for a negative exponent or an opening angle of 90
// degrees or more (the counting loop relies on d < 90).
DensityParameters InRange(DensityParameters p) {
  // Out-of-range values are pulled to the nearest bound, e.g. cosine_exp 0 becomes 1 and
  // circle_angle 90 becomes 40.
  p.cosine_exp = std::clamp(p.cosine_exp, 1, 999);
  p.circle_angle = std::clamp(p.circle_angle, 1, 40);
  p.circle_area = std::clamp(p.circle_area, 1, 400);
  p.fisher_k = std::clamp(p.fisher_k, 1, 999);
  // A NaN would pass through std::max unchanged, so it is replaced by the default 2 before the
  // lower bound is applied.
  p.i_shepard_exp =
      std::isnan(p.i_shepard_exp) ? 2.0 : std::max(p.i_shepard_exp, 1.001);
  p.i_fisher_k = std::clamp(p.i_fisher_k, 1, 999);
  p.i_average_angle = std::clamp(p.i_average_angle, 1, 40);
  return p;
}

// K / (2 pi (1 - exp(-2K))), the factor of exp(K (cos t - 1)).
double FisherFactor(double k) {
  // -expm1(-2k) is 1 - exp(-2k) without cancellation for small k. For k = 20 it is practically 1,
  // giving 20 / (2 pi) ≈ 3.183.
  return k / (2.0 * core::kPi * -std::expm1(-2.0 * k));
}

}  // namespace

double FisherKernel(double k, double cos_t) {
  return FisherFactor(k) * std::exp(k * (cos_t - 1.0));
}

class DensityKernel::Impl {
 public:
  Impl(const DensityItems& items, DensityMode mode,
       const DensityParameters& parameters)
      : mode_(mode),
        parameters_(InRange(parameters)),
        items_(PrepareKernelItems(items)),
        counting_angle_deg_(CountingAngleDeg(parameters_)),
        fisher_factor_(FisherFactor(parameters_.fisher_k)) {
    // The moment polynomial is built only for cosine sums over axial items outside contour-data
    // mode, and only when Worthwhile judges it cheaper for m, the item count and the M×M node
    // count.
    const int m = parameters_.cosine_exp;
    const std::size_t nodes = static_cast<std::size_t>(parameters_.nodes) *
                              static_cast<std::size_t>(parameters_.nodes);
    if (parameters_.method == document::DensityMethod::kCosineSums &&
        items_.axial && mode != DensityMode::kContourData &&
        CosineMoments::Worthwhile(m, items_.size(), nodes)) {
      // The weighting is recorded because CosineBlock uses the moments only when the requested
      // weighting matches. For example, EstimateDensity on a weighted-mode kernel falls back to
      // brute force.
      moments_weighting_ = mode == DensityMode::kWeighted ? Weighting::kByValue
                                                          : Weighting::kUnit;
      moments_.emplace(m, items_, moments_weighting_);
    }
  }

  DensityMode mode() const { return mode_; }

  void Evaluate(Estimator estimator, std::span<const core::Direction> nodes,
                std::span<double> out) const {
    assert(nodes.size() == out.size());
    // Never beyond either span, whatever the caller passes.
    const std::size_t size = std::min(nodes.size(), out.size());
    // Nodes are processed in blocks of at most kCapacity; the last block takes the remainder, size
    // - start.
    const std::size_t capacity = NodeBlock::kCapacity;
    for (std::size_t start = 0; start < size; start += capacity) {
      const std::size_t count = std::min(capacity, size - start);
      const NodeBlock block(nodes.subspan(start, count));
      EvaluateBlock(estimator, block, out.data() + start);
    }
  }

 private:
  void EvaluateBlock(Estimator estimator, const NodeBlock& block,
                     double* out) const {
    // Contour data ignores the density method and uses only the interpolation weighting chosen by
    // i_shepard.
    if (estimator == Estimator::kInterpolation) {
      if (parameters_.i_shepard) {
        ShepardWeights weights;
        weights.exponent = parameters_.i_shepard_exp;
        weights.average = parameters_.i_average;
        weights.average_radius = parameters_.i_average_angle;
        ShepardRatios(items_, weights, block, out);
      } else {
        FisherRatios(items_, parameters_.i_fisher_k, block, out);
      }
      return;
    }
    const Weighting weighting = estimator == Estimator::kWeightedDensity
                                    ? Weighting::kByValue
                                    : Weighting::kUnit;
    switch (parameters_.method) {
      case document::DensityMethod::kCosineSums:
        CosineBlock(weighting, block, out);
        return;
      case document::DensityMethod::kCircleCount:
      case document::DensityMethod::kCircleArea:
        CountSums(items_, weighting, counting_angle_deg_, block, out);
        return;
      case document::DensityMethod::kFisher:
        FisherSums(items_, weighting, parameters_.fisher_k, block, out);
        // The normalising factor is applied once per node here, after the sum over items, rather
        // than once per item.
        for (int j = 0; j < block.count; ++j) out[j] *= fisher_factor_;
        return;
    }
  }

  // The moment polynomial where it is trusted, brute force for the nodes
  // where its rounding bound is too wide (or without moments).
  void CosineBlock(Weighting weighting, const NodeBlock& block,
                   double* out) const {
    const int m = parameters_.cosine_exp;
    // Without moments, or with moments built for the other weighting, every node goes through the
    // brute-force sums.
    if (!moments_ || moments_weighting_ != weighting) {
      CosineSums(items_, weighting, m, block, out);
      return;
    }
    // Nodes whose moment value is refused are remembered by index within the block.
    std::vector<int> refused;
    for (int j = 0; j < block.count; ++j) {
      const std::optional<double> value =
          moments_->Evaluate(block.x[j], block.y[j], block.z[j]);
      if (value) {
        out[j] = *value;
      } else {
        refused.push_back(j);
      }
    }
    if (refused.empty()) return;
    std::vector<core::Direction> nodes;
    nodes.reserve(refused.size());
    for (int j : refused) nodes.push_back(block.directions[j]);
    std::vector<double> sums(nodes.size());
    // All refused nodes are recomputed together in one brute-force call and written back to their
    // original positions.
    CosineSums(items_, weighting, m, NodeBlock(nodes), sums.data());
    for (std::size_t i = 0; i < refused.size(); ++i) {
      out[refused[i]] = sums[i];
    }
  }

  DensityMode mode_;
  DensityParameters parameters_;
  KernelItems items_;
  double counting_angle_deg_;
  double fisher_factor_;
  std::optional<CosineMoments> moments_;
  Weighting moments_weighting_ = Weighting::kUnit;
};

DensityKernel::DensityKernel(const DensityItems& items, DensityMode mode,
                             const DensityParameters& parameters)
    : impl_(std::make_unique<Impl>(items, mode, parameters)) {}

DensityKernel::~DensityKernel() = default;
DensityKernel::DensityKernel(DensityKernel&&) noexcept = default;
DensityKernel& DensityKernel::operator=(DensityKernel&&) noexcept = default;

double DensityKernel::EstimateDensity(double a, double rho) const {
  // The node is wrapped in spans of length one, so the single-node call shares the block path with
  // EvaluateMany.
  const core::Direction node{a, rho};
  double value = 0.0;
  impl_->Evaluate(Estimator::kDensity, {&node, 1}, {&value, 1});
  return value;
}

double DensityKernel::EstimateWeightedDensity(double a, double rho) const {
  const core::Direction node{a, rho};
  double value = 0.0;
  impl_->Evaluate(Estimator::kWeightedDensity, {&node, 1}, {&value, 1});
  return value;
}

double DensityKernel::InterpolateValue(double a, double rho) const {
  const core::Direction node{a, rho};
  double value = 0.0;
  impl_->Evaluate(Estimator::kInterpolation, {&node, 1}, {&value, 1});
  return value;
}

void DensityKernel::EvaluateMany(std::span<const core::Direction> nodes,
                                 std::span<double> out) const {
  // Unlike the three single-node calls, the estimator here follows the mode the kernel was built
  // with.
  impl_->Evaluate(EstimatorOf(impl_->mode()), nodes, out);
}

}  // namespace vornet::density
