#ifndef VORNET_DENSITY_COSINE_MOMENTS_H_
#define VORNET_DENSITY_COSINE_MOMENTS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "density/kernel_sums.h"

namespace vornet::density {

// The axial cosine sum of an even exponent m as a polynomial in the node.
//
// For even m, |n . x|^m = (n . x)^m, and
//   sum_k w_k (n . x_k)^m = sum over a + b + c = m of
//       m! / (a! b! c!) n1^a n2^b n3^c M_abc,
//   M_abc = sum_k w_k x1^a x2^b x3^c,
// a homogeneous polynomial of degree m with (m + 1)(m + 2) / 2 terms
// (231 for m = 20). The moments are summed once over the items; a node
// then costs two polynomial evaluations instead of a pass over all items.
//
// Rounding: where a node is far from the items the terms cancel (their sum
// is small while the terms are not), and no fixed threshold on m keeps
// every node within 1e-9 relative. So each evaluation also bounds its own
// rounding error by gamma * B(n), where B(n) is the same polynomial over
// |n1|, |n2|, |n3| and the moments of |w_k x1^a x2^b x3^c| -- the sum of
// the magnitudes of every rounded quantity -- and gamma counts the
// roundings a term passes through (products, the summation of the
// moments, the evaluation). A value whose bound exceeds
// kRelativeTolerance of it is refused, and the caller sums that node by
// brute force.
//
// Frame: the polynomial is formed in the frame of the principal axes of
// the items' orientation matrix sum |w_k| x_k x_k^T (items and nodes are
// turned into it; the sum is the same in any orthonormal frame). There a
// cluster lies along an axis and a girdle in a coordinate plane, and the
// monomials hardly cancel: for 100,000 clustered items (15 degrees) and
// m = 20 the north-east-down frame refuses a third of a "high" grid's
// nodes, the principal frame none. Turning the vectors adds a rounding of
// the order of the dot product's own.
class CosineMoments {
 public:
  // Largest exponent offered: beyond it the terms (1891 at m = 60) and
  // their cancellation make the polynomial slower than brute force.
  static constexpr int kMaxExponent = 60;
  // Rounding bound accepted, relative to the value: a hundredth of the
  // agreement promised with the per-pair formula (1e-9).
  static constexpr double kRelativeTolerance = 1e-11;

  // Whether the moments of even exponent m pay off for `items` items and
  // about `nodes` evaluations, against brute force.
  static bool Worthwhile(int m, std::size_t items, std::size_t nodes);

  // Preconditions: m even, 2 <= m <= kMaxExponent.
  CosineMoments(int m, const KernelItems& items, Weighting weighting);

  // sum_k w_k (n . x_k)^m for the unit vector n = (north, east, down), or
  // nullopt when the rounding bound does not guarantee kRelativeTolerance
  // (and for sums below 1e-250, where products may have underflowed).
  std::optional<double> Evaluate(double north, double east, double down) const;

  int exponent() const { return m_; }

 private:
  using Frame = std::array<std::array<double, 3>, 3>;  // rows: the axes

  static Frame PrincipalFrame(const KernelItems& items, Weighting weighting);

  int m_;
  std::size_t item_count_;
  Frame frame_;
  // m! / (a! b! c!) times the moments of w x^alpha and of |w x^alpha|,
  // for a = 0..m, b = 0..m - a, c = m - a - b, in that order.
  std::vector<double> coefficients_;
  std::vector<double> magnitudes_;
  double gamma_;
};

}  // namespace vornet::density

#endif  // VORNET_DENSITY_COSINE_MOMENTS_H_
