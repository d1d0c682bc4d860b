/*
 * Builds the eigenvalue report for item groups of at least two unit vectors. For each group it
 * forms the orientation matrix, decomposes it, and derives the text report plus eigenvector and
 * eigenvalue list rows. The eigenvalue row holds the normalised eigenvalues, the shape K, the
 * strength C and the confidence level. ShowEigenWindow collects every group of the project, runs
 * AnalyseEigen on each and concatenates their reports and rows in kItemGroups order. When the
 * decomposition fails, a group's report ends at the "E1: E2: E3:" heading and yields no list rows.
 */
#include "analysis/eigen_analysis.h"

#include <cmath>
#include <string>
#include <utility>

#include "analysis/confidence.h"
#include "analysis/field_format.h"
#include "analysis/item_groups.h"
#include "core/number_format.h"
#include "core/spherical.h"
#include "document/decode_item.h"

namespace vornet::analysis {
namespace {

// Groups smaller than this have no strength parameter and no confidence
// level (the critical values start at n = 5).
constexpr int kMinStrengthCount = 5;
// Bounds of K outside which the distribution is named.
constexpr double kGirdleBelowK = 0.9;
// K from 0.9 to 1.1 inclusive gets no distribution comment.
constexpr double kClusterAboveK = 1.1;

constexpr char kGirdleComment[] = "girdle distribution (K<1)";
constexpr char kClusterComment[] = "cluster distribution (K>1)";
constexpr char kNormalToGirdle[] = "normal to girdle";
constexpr char kMeanDirection[] = "mean direction";

// Strips spaces only; an all-space text gives "".
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string JoinedByTabs(double a, double b, double c, int width,
                         int decimals) {
  return FormatField(a, width, decimals) + "\t" +
         FormatField(b, width, decimals) + "\t" +
         FormatField(c, width, decimals);
}

// a / b, 0 for a zero divisor.
double Quotient(double a, double b) { return b == 0.0 ? 0.0 : a / b; }

// ln(a / b), 0 when the quotient cannot be formed or is not above 0.
double LogRatio(double a, double b) {
  const double q = Quotient(a, b);
  // A zero or negative quotient, such as E3 = 0 making Quotient return 0, gives 0 instead of a
  // logarithm.
  return q > 0.0 ? std::log(q) : 0.0;
}

}  // namespace

EigenAnalysis AnalyseEigen(std::string_view group_name,
                           std::span<const core::Vec3> vectors,
                           bool pole_distance) {
  EigenAnalysis out;
  out.n = static_cast<int>(vectors.size());
  // Fewer than two vectors: empty report, no rows, `eigenvalue_row` left unset.
  if (out.n < 2) return out;
  const std::string group(group_name);
  std::vector<std::string>& report = out.report;

  const Matrix3& t = out.matrix = OrientationMatrix(vectors);
  report.push_back("Statistical analysis of " + group + ":");
  report.push_back("");
  report.push_back("Orientation Matrix:");
  report.push_back("");
  for (const auto& row : t) {
    // Only the matrix lines are trimmed; the eigenvalue and eigenvector lines keep their field
    // padding.
    report.push_back(Trimmed(JoinedByTabs(row[0], row[1], row[2], 5, 2)));
  }
  report.push_back("");
  report.push_back("Eigenvalues/Eigenvector (l,m,n)");
  report.push_back("");
  report.push_back("E1:\tE2:\tE3:");

  out.decomposition = DecomposeSymmetric(t);
  if (!out.decomposition.converged) return out;
  const std::array<double, 3>& e = out.decomposition.values;
  const std::array<core::Vec3, 3>& v = out.decomposition.vectors;
  // Each following line gives one component (l, m or n) across the three eigenvectors, so the
  // columns are the vectors.
  report.push_back(JoinedByTabs(e[0], e[1], e[2], 5, 3) + "\tEigenvalue");
  report.push_back(JoinedByTabs(v[0].north, v[1].north, v[2].north, 5, 3) +
                   "\tl");
  report.push_back(JoinedByTabs(v[0].east, v[1].east, v[2].east, 5, 3) + "\tm");
  report.push_back(JoinedByTabs(v[0].down, v[1].down, v[2].down, 5, 3) + "\tn");
  report.push_back("");
  report.push_back("Eigenvector:");
  report.push_back("");
  report.push_back(pole_distance ? "\tphi\trho" : "\tAzimut\tPlunge");

  for (int i = 0; i < 3; ++i) {
    const core::Direction direction = core::VectorToOrientation(v[i]);
    std::array<double, 2>& angles = out.angles[i];
    // Pole distance keeps phi and rho as they are; otherwise the vector is normalised as a linear
    // item, which fixes which end is reported whatever sign the decomposition gave.
    if (pole_distance) {
      angles = {direction.phi, direction.rho};
    } else {
      const core::ClarOrientation axis =
          core::NormalizeOrientation(direction, core::ItemType::kLinear);
      angles = {axis.azimuth, axis.inclination};
    }
    report.push_back("E" + std::to_string(i + 1) + "\t" +
                     FormatField(angles[0], 5, 2) + "\t" +
                     FormatField(angles[1], 5, 2));
    EigenvectorRow row;
    row.group = group;
    row.number = i + 1;
    row.first = core::FormatFixed(angles[0], 4, 2);
    row.second = core::FormatFixed(angles[1], 4, 2);
    out.eigenvector_rows.push_back(std::move(row));
  }

  EigenvalueRow value_row;
  value_row.group = group;
  value_row.n = out.n;
  for (int i = 0; i < 3; ++i) {
    // Each eigenvalue divided by the number of vectors.
    value_row.s[i] = core::FormatFixed(e[i] / out.n, 6, 4);
  }
  // Example: E = 8, 1.5, 0.5 with n = 10 gives K = ln(5.33) / ln(3) = 1.52 and C = ln(16) = 2.77.
  // The ratio 16 exceeds 11.3, the 99 % value of the n = 10 row, so the level is ">99%". When
  // E2/E3 cannot be formed, log23 is 0 and K becomes 0.
  const double log12 = LogRatio(e[0], e[1]);
  const double log23 = LogRatio(e[1], e[2]);
  out.shape = Quotient(log12, log23);
  out.strength = LogRatio(e[0], e[2]);
  out.ratio = Quotient(e[0], e[2]);
  value_row.k = FormatField(out.shape, 6, 4);
  const bool strength_given = out.n >= kMinStrengthCount;
  // The level is computed for every n but shown only from n = 5 on; below that both fields show
  // kNotGiven.
  const std::string level(ConfidenceLevel(out.n, out.ratio));
  if (strength_given) {
    value_row.c = FormatField(out.strength, 6, 4);
    value_row.confidence = level;
  } else {
    value_row.c = kNotGiven;
    value_row.confidence = kNotGiven;
  }

  report.push_back("");
  report.push_back("Eigenvalue ratios:");
  report.push_back("");
  report.push_back("shape parameter:");
  report.push_back("K=" + FormatField(out.shape, 6, 3));
  report.push_back("");
  if (strength_given) {
    report.push_back("strength parameter:");
    report.push_back("C=" + FormatField(out.strength, 6, 3));
    report.push_back("");
    report.push_back("Confidence level:");
    report.push_back(level);
    report.push_back("");
  }
  // A girdle marks the third eigenvector, E3, as its normal; a cluster marks the first, E1, as the
  // mean direction.
  if (out.shape < kGirdleBelowK) {
    value_row.comment = kGirdleComment;
    report.push_back(kGirdleComment);
    out.eigenvector_rows[2].comment = kNormalToGirdle;
  } else if (out.shape > kClusterAboveK) {
    value_row.comment = kClusterComment;
    report.push_back(kClusterComment);
    out.eigenvector_rows[0].comment = kMeanDirection;
  }
  report.push_back("");
  // Set only here, so only converged groups have an eigenvalue row.
  out.eigenvalue_row = std::move(value_row);
  return out;
}

EigenWindow ShowEigenWindow(const document::Project& project, bool warnings) {
  EigenWindow out;
  const bool pole_distance = PolarData(project);
  out.first_header = pole_distance ? "Phi:" : "Azimut:";
  out.second_header = pole_distance ? "Rho:" : "Plunge:";
  // With polar data and `warnings` set, the warning is queued ahead of any corruption warning or
  // report text.
  if (pole_distance && warnings) {
    out.messages.push_back({document::MessageKind::kWarning,
                            core::Status(core::StatusCode::kInvalidArgument,
                                         kUnipolarAsBipolarWarning)});
  }
  const ProjectGroups groups = CollectGroups(project);
  out.corrupt_rows = groups.corrupt_rows;
  if (!groups.corrupt_rows.empty()) {
    out.messages.push_back({document::MessageKind::kWarning,
                            core::Status(core::StatusCode::kCorrupt,
                                         document::kDataCorruptMessage)});
  }
  for (ItemGroup group : kItemGroups) {
    const GroupItems& items = groups.of(group);
    // Groups with fewer than two vectors are left out entirely: no report, no rows and no name.
    if (items.vectors.size() < 2) continue;
    EigenAnalysis analysis =
        AnalyseEigen(ItemGroupName(group), items.vectors, pole_distance);
    out.report.insert(out.report.end(), analysis.report.begin(),
                      analysis.report.end());
    out.eigenvector_rows.insert(out.eigenvector_rows.end(),
                                analysis.eigenvector_rows.begin(),
                                analysis.eigenvector_rows.end());
    // A group that did not converge still adds its partial report, name and analysis, so
    // `group_names` and `groups` stay parallel while `eigenvalue_rows` may be shorter.
    if (analysis.eigenvalue_row) {
      out.eigenvalue_rows.push_back(*analysis.eigenvalue_row);
    }
    out.group_names.emplace_back(ItemGroupName(group));
    out.groups.push_back(std::move(analysis));
  }
  return out;
}

}  // namespace vornet::analysis
