/*
 * Computes mean vector statistics for groups of unit vectors. MeanResultant forms the resultant R:
 * directed data are summed directly, while axes are flipped to whichever sign lengthens the
 * running sum, with passes repeated using the previous resultant as seed until its length settles.
 * AnalyseMeanVector turns R into the mean direction, R/n, R%, the estimate k and a confidence
 * cone, and formats a row and report lines. ShowMeanVectorWindow runs this for every group of at
 * least two vectors. ChangeConfidence only resets the confidence texts and enables recalculation.
 */
#include "analysis/mean_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/eigen_analysis.h"
#include "analysis/item_groups.h"
#include "core/number_format.h"
#include "core/spherical.h"
#include "core/tolerances.h"
#include "document/decode_item.h"

namespace vornet::analysis {
namespace {

// |R| / n at or below which no concentration is estimated: the sample is
// too dispersed for the large-k approximations.
constexpr double kMinEstimatedConcentration = 0.65;
// |R| n k above which the cone is given.
constexpr double kMinConeWeight = 3.0;
// Rounding bound of |R| / n for n equal unit vectors, in units of n
// machine epsilons: each of the n additions and the length add at most
// about one epsilon relative. Within it the vectors are taken as equal.
constexpr double kConcentrationRoundingEpsilons = 4.0;

double Length(const core::Vec3& v) {
  return std::sqrt(v.north * v.north + v.east * v.east + v.down * v.down);
}

core::Vec3 Plus(const core::Vec3& a, const core::Vec3& b) {
  return {a.north + b.north, a.east + b.east, a.down + b.down};
}

core::Vec3 Minus(const core::Vec3& a, const core::Vec3& b) {
  return {a.north - b.north, a.east - b.east, a.down - b.down};
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

MeanResultantResult MeanResultant(std::span<const core::Vec3> vectors,
                                  bool polar) {
  MeanResultantResult out;
  // With a zero seed, plus and minus are equally long for the first axis, and the >= keeps it with
  // its own sign.
  core::Vec3 seed{};
  while (true) {
    ++out.passes;
    core::Vec3 sum = seed;
    for (const core::Vec3& v : vectors) {
      if (polar) {
        sum = Plus(sum, v);
      } else {
        const core::Vec3 plus = Plus(sum, v);
        const core::Vec3 minus = Minus(sum, v);
        // From the second pass on, the sum starts at the previous resultant, so signs are chosen
        // against the whole previous estimate rather than only against the vectors already added.
        sum = Length(plus) >= Length(minus) ? plus : minus;
      }
    }
    // Removing the seed leaves the sum of the vectors alone, with their chosen signs.
    out.resultant = Minus(sum, seed);
    const double length = Length(out.resultant);
    // On the first axial pass Length(seed) is 0, so the tolerance test cannot pass, and axes with
    // n > 1 always take at least two passes.
    if (polar || vectors.size() <= 1 ||
        std::abs(length - Length(seed)) < kMeanLengthTolerance * length ||
        out.passes >= kMaxMeanPasses) {
      return out;
    }
    seed = out.resultant;
  }
}

std::string ConfidenceHeader(int confidence) {
  return std::to_string(confidence) + "% confidence:";
}

MeanVectorAnalysis AnalyseMeanVector(std::string_view group_name,
                                     std::span<const core::Vec3> vectors,
                                     bool polar, int confidence) {
  MeanVectorAnalysis out;
  const int n = static_cast<int>(vectors.size());
  if (n < 2) return out;
  confidence = std::clamp(confidence, kMinConfidence, kMaxConfidence);

  out.resultant = MeanResultant(vectors, polar);
  out.length = Length(out.resultant.resultant);
  const core::Direction mean =
      core::VectorToOrientation(out.resultant.resultant);
  if (polar) {
    out.first = mean.phi;
    out.second = mean.rho;
  } else {
    const core::ClarOrientation axis =
        core::NormalizeOrientation(mean, core::ItemType::kLinear);
    out.first = axis.azimuth;
    out.second = axis.inclination;
  }
  const double concentration = out.length / n;
  // For example, n = 10 and |R| = 8 give 80% for directed data and (16 - 10) / 10 = 60% for axes.
  out.percent =
      polar ? 100.0 * out.length / n : 100.0 * (2.0 * out.length - n) / n;

  MeanVectorRow& row = out.row;
  row.group = std::string(group_name);
  row.n = n;
  row.first = core::FormatFixed(out.first, 4, 2);
  row.second = core::FormatFixed(out.second, 4, 2);
  row.r = core::FormatFixed(out.length, 4, 2);
  row.r_over_n = core::FormatFixed(concentration, 6, 4);
  row.r_percent = core::FormatFixed(out.percent, 5, 1);
  row.k = kNotGiven;
  row.confidence = kNotGiven;
  if (concentration > kMinEstimatedConcentration) {
    // For confidence 95 this is ln 0.05, about -3.0. It is negative, so the cosine below stays
    // under 1.
    const double log_miss = std::log((100.0 - confidence) / 100.0);
    const double rounding = kConcentrationRoundingEpsilons * n *
                            std::numeric_limits<double>::epsilon();
    // For n = 10 the bound is about 8.9e-15. Within it, k = 1 / (1 - R/n) would be huge or
    // infinite, so kappa is not set and the k text stays "***".
    if (1.0 - concentration <= rounding) {
      // k is unbounded; the cone closes to 0 as k grows.
      out.cone = 0.0;
    } else {
      // For example, R/n = 0.9 gives k = 10.
      const double k = 1.0 / (1.0 - concentration);
      out.kappa = k;
      row.k = core::FormatFixed(k, 6, 2);
      // For n = 10, |R| = 9 and k = 10 the weight is 900. The cone is then acos(1 - 3.0 / 90),
      // about 14.8 degrees. ClampCosine guards the case where the log term pushes the argument
      // below -1.
      if (out.length * n * k > kMinConeWeight) {
        out.cone = core::RadToDeg(
            std::acos(core::ClampCosine(1.0 + log_miss / (out.length * k))));
      }
    }
    // When no cone was formed, the confidence text stays "***".
    if (out.cone) row.confidence = core::FormatFixed(*out.cone, 5, 1);
  }
  if (!polar) {
    row.k = Quoted(row.k);
    row.confidence = Quoted(row.confidence);
  }

  // Directed data occur only in the pole-distance notation, so the same flag picks the column
  // headers.
  const bool pole_distance = polar;
  out.report.push_back("Mean vector of " + row.group + ":");
  out.report.push_back("");
  out.report.push_back(std::string("n:\t") +
                       (pole_distance ? "Phi:\tRho:" : "Azimut:\tPlunge:") +
                       "\tR:\tR/n:\tR%:\tk estimate:\t" +
                       ConfidenceHeader(confidence));
  out.report.push_back(std::to_string(n) + "\t" + row.first + "\t" +
                       row.second + "\t" + row.r + "\t" + row.r_over_n + "\t" +
                       row.r_percent + "\t" + row.k + "\t" + row.confidence);
  out.report.push_back("");
  return out;
}

MeanVectorWindow ShowMeanVectorWindow(const document::Project& project,
                                      int confidence) {
  MeanVectorWindow out;
  const bool polar = PolarData(project);
  out.confidence = std::clamp(confidence, kMinConfidence, kMaxConfidence);
  out.caption = std::string("Mean vector ") +
                (polar ? "(polar)" : "(bipolar)") + ", mean vector length";
  out.first_header = polar ? "Phi:" : "Azimut:";
  out.second_header = polar ? "Rho:" : "Plunge:";
  out.confidence_header = ConfidenceHeader(out.confidence);
  const ProjectGroups groups = CollectGroups(project);
  out.corrupt_rows = groups.corrupt_rows;
  // A single warning is added, however many rows failed.
  if (!groups.corrupt_rows.empty()) {
    out.messages.push_back({document::MessageKind::kWarning,
                            core::Status(core::StatusCode::kCorrupt,
                                         document::kDataCorruptMessage)});
  }
  for (ItemGroup group : kItemGroups) {
    const GroupItems& items = groups.of(group);
    // Groups with fewer than two vectors are skipped, so indexes in rows and groups do not follow
    // kItemGroups.
    if (items.vectors.size() < 2) continue;
    MeanVectorAnalysis analysis = AnalyseMeanVector(
        ItemGroupName(group), items.vectors, polar, out.confidence);
    out.report.insert(out.report.end(), analysis.report.begin(),
                      analysis.report.end());
    out.rows.push_back(analysis.row);
    out.groups.push_back(std::move(analysis));
  }
  return out;
}

void ChangeConfidence(MeanVectorWindow& window, int confidence) {
  window.confidence = std::clamp(confidence, kMinConfidence, kMaxConfidence);
  window.confidence_header = ConfidenceHeader(window.confidence);
  // "-" marks the cones as stale. The numbers in `groups` and the k texts are left as they were
  // until the window is recalculated.
  for (MeanVectorRow& row : window.rows) row.confidence = "-";
  window.recalculate_enabled = true;
}

}  // namespace vornet::analysis
