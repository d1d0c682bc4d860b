#include "density/cosine_moments.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>

#include "density/simd_pack.h"

namespace vornet::density {
namespace {

using simd::Broadcast;
using simd::kLanes;
using simd::Load;
using simd::Pack;

// Items per block of the moment summation: the power tables of a block
// (3 (m + 1) rows) stay in the first-level cache for m = 20.
constexpr int kBlock = 64;

// Unit roundoff of double.
constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2;

// Values below this are left to brute force: products of many factors
// may have underflowed, which the relative bound does not cover.
constexpr double kUnderflowFloor = 1e-250;

// Relative cost, per unit of work, of summing one moment over one item,
// evaluating one term at one node (value and bound), and one brute-force
// pair with about 2 log2(m) multiplications (measured in the kernel
// benchmark: one pair costs about as much as two moment updates).
constexpr double kMomentCost = 1.0;
constexpr double kEvaluationCost = 4.0;
constexpr double kPairCostPerMultiplication = 0.25;

std::size_t TermCount(int m) {
  return static_cast<std::size_t>(m + 1) * static_cast<std::size_t>(m + 2) / 2;
}

// Neumaier's compensated addition: *sum + *compensation carries the total
// to about one rounding, whatever the number of blocks.
void AddCompensated(double x, double* sum, double* compensation) {
  const double t = *sum + x;
  if (std::fabs(*sum) >= std::fabs(x)) {
    *compensation += (*sum - t) + x;
  } else {
    *compensation += (x - t) + *sum;
  }
  *sum = t;
}

double LaneSum(Pack p) {
  alignas(16) double lanes[kLanes];
  simd::Store(lanes, p);
  double sum = 0.0;
  for (double lane : lanes) sum += lane;
  return sum;
}

// Pascal's triangle up to row m: rows[i][j] = binomial(i, j), exact
// below 2^53.
std::vector<std::vector<double>> PascalTriangle(int m) {
  std::vector<std::vector<double>> rows(static_cast<std::size_t>(m) + 1);
  for (int i = 0; i <= m; ++i) {
    rows[i].assign(static_cast<std::size_t>(i) + 1, 1.0);
    for (int j = 1; j < i; ++j)
      rows[i][j] = rows[i - 1][j - 1] + rows[i - 1][j];
  }
  return rows;
}

using Vector = std::array<double, 3>;

double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vector Cross(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
          a[0] * b[1] - a[1] * b[0]};
}

// a / |a|, or nullopt for a vector too short to give a direction.
std::optional<Vector> Normalized(const Vector& a) {
  const double length = std::sqrt(Dot(a, a));
  if (!(length > 1e-150)) return std::nullopt;
  return Vector{a[0] / length, a[1] / length, a[2] / length};
}

// a without its component along the unit vector u.
Vector Without(const Vector& a, const Vector& u) {
  const double along = Dot(a, u);
  return {a[0] - along * u[0], a[1] - along * u[1], a[2] - along * u[2]};
}

using Matrix = std::array<Vector, 3>;  // symmetric

Vector Times(const Matrix& t, const Vector& v) {
  return {Dot(t[0], v), Dot(t[1], v), Dot(t[2], v)};
}

// Power iteration for the dominant eigenvector of the symmetric positive
// semi-definite t, kept perpendicular to `away` (a unit vector, or 0):
// started from t's longest column, which has a component along the
// dominant eigenvector. The frame only has to follow the data roughly
// (any orthonormal frame gives the right sum), so a fixed number of
// steps serves even for close eigenvalues.
std::optional<Vector> DominantAxis(const Matrix& t, const Vector& away) {
  constexpr int kSteps = 60;
  Vector v = Without(t[0], away);
  for (const Vector& column : t) {
    const Vector c = Without(column, away);
    if (Dot(c, c) > Dot(v, v)) v = c;
  }
  std::optional<Vector> unit = Normalized(v);
  for (int step = 0; unit && step < kSteps; ++step) {
    const std::optional<Vector> next =
        Normalized(Without(Times(t, *unit), away));
    if (!next) break;  // t vanishes off `away`: keep the start
    unit = next;
  }
  return unit;
}

}  // namespace

CosineMoments::Frame CosineMoments::PrincipalFrame(const KernelItems& items,
                                                   Weighting weighting) {
  Matrix t{};
  for (std::size_t k = 0; k < items.size(); ++k) {
    const double w =
        weighting == Weighting::kByValue ? std::fabs(items.values[k]) : 1.0;
    const Vector x = {items.x[k], items.y[k], items.z[k]};
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) t[a][b] += w * x[a] * x[b];
    }
  }
  const Frame identity = {Vector{1.0, 0.0, 0.0}, Vector{0.0, 1.0, 0.0},
                          Vector{0.0, 0.0, 1.0}};
  const std::optional<Vector> first = DominantAxis(t, Vector{});
  if (!first) return identity;
  // The second axis: t's dominant direction perpendicular to the first,
  // or (t of rank one) any perpendicular direction.
  std::optional<Vector> second = DominantAxis(t, *first);
  if (!second) {
    const Vector& helper =
        std::fabs((*first)[0]) < 0.6 ? identity[0] : identity[1];
    second = Normalized(Without(helper, *first));
  }
  const std::optional<Vector> third = Normalized(Cross(*first, *second));
  if (!second || !third) return identity;
  // Orthonormal to rounding: the second axis again from the other two.
  const std::optional<Vector> second_again = Normalized(Cross(*third, *first));
  if (!second_again) return identity;
  return {*first, *second_again, *third};
}

bool CosineMoments::Worthwhile(int m, std::size_t items, std::size_t nodes) {
  if (m < 2 || m % 2 != 0 || m > kMaxExponent) return false;
  const double terms = static_cast<double>(TermCount(m));
  const double n = static_cast<double>(items);
  const double nodes_d = static_cast<double>(nodes);
  const double moments =
      kMomentCost * terms * n + kEvaluationCost * terms * nodes_d;
  const double brute =
      kPairCostPerMultiplication * 2.0 * std::log2(m) * n * nodes_d;
  return moments < brute;
}

CosineMoments::CosineMoments(int m, const KernelItems& items,
                             Weighting weighting)
    : m_(m),
      item_count_(items.size()),
      frame_(PrincipalFrame(items, weighting)) {
  assert(m >= 2 && m % 2 == 0 && m <= kMaxExponent);
  const std::size_t terms = TermCount(m);
  const std::size_t rows = static_cast<std::size_t>(m) + 1;
  std::vector<double> sums(terms, 0.0);
  std::vector<double> sum_compensations(terms, 0.0);
  std::vector<double> magnitudes(terms, 0.0);
  std::vector<double> magnitude_compensations(terms, 0.0);

  // Powers x1^a, x2^b and w x3^c of the block's items, a row per power.
  std::vector<double> px(rows * kBlock);
  std::vector<double> py(rows * kBlock);
  std::vector<double> pzw(rows * kBlock);
  const std::size_t n = items.size();
  for (std::size_t start = 0; start < n; start += kBlock) {
    const int count =
        static_cast<int>(std::min<std::size_t>(kBlock, n - start));
    const int padded = (count + kLanes - 1) / kLanes * kLanes;
    for (int j = 0; j < padded; ++j) {
      // Padding items have weight 0 and add exactly nothing.
      const bool real = j < count;
      const std::size_t k = start + static_cast<std::size_t>(j);
      px[j] = 1.0;
      py[j] = 1.0;
      pzw[j] = !real                              ? 0.0
               : weighting == Weighting::kByValue ? items.values[k]
                                                  : 1.0;
      const Vector item =
          real ? Vector{items.x[k], items.y[k], items.z[k]} : Vector{};
      const double x = Dot(frame_[0], item);
      const double y = Dot(frame_[1], item);
      const double z = Dot(frame_[2], item);
      for (std::size_t p = 1; p < rows; ++p) {
        px[p * kBlock + j] = px[(p - 1) * kBlock + j] * x;
        py[p * kBlock + j] = py[(p - 1) * kBlock + j] * y;
        pzw[p * kBlock + j] = pzw[(p - 1) * kBlock + j] * z;
      }
    }
    std::size_t term = 0;
    for (int a = 0; a <= m; ++a) {
      const double* row_x = &px[static_cast<std::size_t>(a) * kBlock];
      for (int b = 0; b <= m - a; ++b, ++term) {
        const double* row_y = &py[static_cast<std::size_t>(b) * kBlock];
        const double* row_z =
            &pzw[static_cast<std::size_t>(m - a - b) * kBlock];
        Pack sum = Broadcast(0.0);
        Pack magnitude = Broadcast(0.0);
        for (int j = 0; j < padded; j += kLanes) {
          const Pack product =
              Load(row_x + j) * Load(row_y + j) * Load(row_z + j);
          sum += product;
          magnitude += simd::Abs(product);
        }
        AddCompensated(LaneSum(sum), &sums[term], &sum_compensations[term]);
        AddCompensated(LaneSum(magnitude), &magnitudes[term],
                       &magnitude_compensations[term]);
      }
    }
  }

  const std::vector<std::vector<double>> pascal = PascalTriangle(m);
  coefficients_.resize(terms);
  magnitudes_.resize(terms);
  std::size_t term = 0;
  for (int a = 0; a <= m; ++a) {
    for (int b = 0; b <= m - a; ++b, ++term) {
      const double multinomial = pascal[m][a] * pascal[m - a][b];
      coefficients_[term] =
          multinomial * (sums[term] + sum_compensations[term]);
      magnitudes_[term] =
          multinomial * (magnitudes[term] + magnitude_compensations[term]);
    }
  }

  // Roundings a term passes through, relative to its magnitude:
  //   the product w x1^a x2^b x3^c: m + 1;
  //   the block sum (kBlock / kLanes per lane, then the lanes) and the
  //   compensated sum over blocks: kBlock / kLanes + 3;
  //   the multinomial (exact below 2^53, beyond that at most one
  //   rounding per row of Pascal's triangle) and its product with the
  //   moment: m + 2;
  //   the node's powers and products: m + 2; the inner and outer sums of
  //   the evaluation: 2 (m + 1).
  // Twice that covers second-order terms and the rounding of B itself.
  const double roundings =
      (m + 1) + (kBlock / kLanes + 3) + (m + 2) + (m + 2) + 2.0 * (m + 1);
  gamma_ = 2.0 * roundings * kUnitRoundoff;
}

std::optional<double> CosineMoments::Evaluate(double north, double east,
                                              double down) const {
  const Vector node = {north, east, down};
  const double n1 = Dot(frame_[0], node);
  const double n2 = Dot(frame_[1], node);
  const double n3 = Dot(frame_[2], node);
  std::array<double, kMaxExponent + 1> p1;
  std::array<double, kMaxExponent + 1> p2;
  std::array<double, kMaxExponent + 1> p3;
  p1[0] = p2[0] = p3[0] = 1.0;
  for (int i = 1; i <= m_; ++i) {
    p1[i] = p1[i - 1] * n1;
    p2[i] = p2[i - 1] * n2;
    p3[i] = p3[i - 1] * n3;
  }
  double value = 0.0;
  double bound = 0.0;
  std::size_t term = 0;
  for (int a = 0; a <= m_; ++a) {
    double inner = 0.0;
    double inner_bound = 0.0;
    for (int b = 0; b <= m_ - a; ++b, ++term) {
      const double power = p2[b] * p3[m_ - a - b];
      inner += power * coefficients_[term];
      inner_bound += std::fabs(power) * magnitudes_[term];
    }
    value += p1[a] * inner;
    bound += std::fabs(p1[a]) * inner_bound;
  }
  if (item_count_ == 0) return 0.0;
  if (!(std::fabs(value) >= kUnderflowFloor) ||
      gamma_ * bound > kRelativeTolerance * std::fabs(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace vornet::density
