#ifndef VORNET_ANALYSIS_EIGEN_ANALYSIS_H_
#define VORNET_ANALYSIS_EIGEN_ANALYSIS_H_

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/eigen.h"
#include "analysis/orientation_matrix.h"
#include "core/direction.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::analysis {

// Eigenvector statistics of a group of unit vectors: the orientation
// matrix T, its eigenvalues E1 >= E2 >= E3 with their eigenvectors, and
// the shape and strength parameters of Woodcock (1977, GSA Bulletin 88,
// pp. 1231-1236):
//   K = ln(E1/E2) / ln(E2/E3)  (K < 1 girdles, K > 1 clusters),
//   C = ln(E1/E3)              (strength of the preferred orientation),
// and the confidence level of non-uniformity from r = E1 / E3
// (confidence.h). T is not divided by n, so E1 + E2 + E3 = n; the ratios
// are the same either way.
//
// The texts are those of the statistics window: Fixed(p, d) is
// FormatFixed (number_format.h), Field(w, d) FormatField
// (field_format.h).

inline constexpr char kEigenWindowCaption[] =
    "Mean direction (bipolar), Eigenvectors, Eigenvalues";
// Shown (when the preference "Warnings" is on) before analysing
// directed vectors, which the orientation matrix treats as axes.
inline constexpr char kUnipolarAsBipolarWarning[] =
    "The unipolar vectors will be analysed as bipolar vectors!";
// Texts of a value that is not given.
inline constexpr char kNotGiven[] = "***";

// Row of the eigenvector list. The two angles are the axis (azimuth,
// plunge) of the eigenvector's downward end, or its direction (phi, rho)
// in the azimuth/pole distance notation, in Fixed(4, 2).
struct EigenvectorRow {
  bool add = false;           // "Add:"
  std::string group;          // "Data:"
  int number = 0;             // "Eigenvector:", 1..3
  std::string first;          // "Azimut:" or "Phi:"
  std::string second;         // "Plunge:" or "Rho:"
  bool great_circle = false;  // "great circle:"
  std::string comment;        // "Comment:"

  friend bool operator==(const EigenvectorRow&,
                         const EigenvectorRow&) = default;
};

// Row of the eigenvalue list.
struct EigenvalueRow {
  std::string group;             // "Data:"
  int n = 0;                     // "n:"
  std::array<std::string, 3> s;  // "S 1:" .. "S 3:", Fixed(6, 4) of E/n
  std::string k;                 // "K:", Field(6, 4)
  std::string c;                 // "C:", Field(6, 4), "***" for n < 5
  std::string confidence;        // "Confidence level:", "***" for n < 5
  std::string comment;           // "Comment:"

  friend bool operator==(const EigenvalueRow&, const EigenvalueRow&) = default;
};

struct EigenAnalysis {
  // Lines appended to the report memo.
  std::vector<std::string> report;
  // Three rows, or none when the decomposition failed (or n < 2).
  std::vector<EigenvectorRow> eigenvector_rows;
  std::optional<EigenvalueRow> eigenvalue_row;

  // The numbers behind the texts.
  int n = 0;
  Matrix3 matrix{};
  EigenDecomposition decomposition;
  // Per eigenvector: (azimuth, plunge) of the axis, or (phi, rho) in the
  // azimuth/pole distance notation, unrounded.
  std::array<std::array<double, 2>, 3> angles{};
  // 0 when they cannot be formed (a zero divisor, or the logarithm of a
  // number not above 0).
  double shape = 0.0;     // K
  double strength = 0.0;  // C
  double ratio = 0.0;     // r = E1 / E3
};

// Analyses one group of n unit vectors. A group of fewer than two vectors
// gives an empty result (no report lines, no rows). `pole_distance`: the
// azimuth/pole distance notation is the input notation.
//
// Report, line by line ("\t" a TAB):
//   "Statistical analysis of " group ":", "", "Orientation Matrix:", "",
//   the three rows of T, each Field(5, 2) of its elements joined by TABs
//   and trimmed; "", "Eigenvalues/Eigenvector (l,m,n)", "",
//   "E1:\tE2:\tE3:"; here the report of a failed decomposition ends.
//   Then the eigenvalues, the l, the m and the n components, each line
//   Field(5, 3) of three numbers joined by TABs and then "\tEigenvalue",
//   "\tl", "\tm" or "\tn"; "", "Eigenvector:", "", "\tAzimut\tPlunge" (or
//   "\tphi\trho"), "E1\t" Field(5, 2) "\t" Field(5, 2) for each vector;
//   "", "Eigenvalue ratios:", "", "shape parameter:", "K=" Field(6, 3),
//   ""; for n > 4 "strength parameter:", "C=" Field(6, 3), "",
//   "Confidence level:", the level, ""; the distribution comment (K < 0.9
//   "girdle distribution (K<1)", K > 1.1 "cluster distribution (K>1)")
//   when there is one; a final "".
// The girdle comment also marks the E3 row "normal to girdle", the
// cluster comment the E1 row "mean direction".
EigenAnalysis AnalyseEigen(std::string_view group_name,
                           std::span<const core::Vec3> vectors,
                           bool pole_distance);

// What the window `TMeanVectorForm` shows for a project: every group in
// order, analysed when it holds more than one item.
struct EigenWindow {
  std::string first_header;   // "Azimut:" or "Phi:"
  std::string second_header;  // "Plunge:" or "Rho:"
  // kUnipolarAsBipolarWarning (a warning) in the azimuth/pole distance
  // notation when `warnings` is on; then "Data corrupt!" (a warning) once
  // when rows could not be decoded (they are left out of every group).
  std::vector<document::CommandMessage> messages;
  std::vector<std::string> report;
  std::vector<EigenvectorRow> eigenvector_rows;
  std::vector<EigenvalueRow> eigenvalue_rows;
  // The analysis of each analysed group, in order.
  std::vector<EigenAnalysis> groups;
  std::vector<std::string> group_names;
  std::vector<int> corrupt_rows;
};
EigenWindow ShowEigenWindow(const document::Project& project, bool warnings);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_EIGEN_ANALYSIS_H_
