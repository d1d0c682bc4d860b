#ifndef VORNET_ANALYSIS_MEAN_VECTOR_H_
#define VORNET_ANALYSIS_MEAN_VECTOR_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/direction.h"
#include "document/command_result.h"
#include "document/project.h"

namespace vornet::analysis {

// Resultant (mean) vector statistics of a group of unit vectors, after
// Fisher (1953), "Dispersion on a sphere", Proc. R. Soc. A 217:
//   concentration k estimated as n / (n - |R|) = 1 / (1 - |R|/n) (Fisher,
//   Lewis & Embleton 1987, "Statistical analysis of spherical data",
//   prefer (n - 1) / (n - |R|) for small n);
//   semi-apical angle of the cone of confidence of the mean direction for
//   the probability P: arccos(1 + ln(1 - P) / (|R| k)), the large-k form
//   of Fisher's exact expression.
// Axial data are summed with the sign of each axis chosen to make the
// resultant longest (MeanResultant).

// The confidence, in percent, of the cone; the window's `Confidence`.
inline constexpr int kDefaultConfidence = 95;
inline constexpr int kMinConfidence = 1;
inline constexpr int kMaxConfidence = 99;

// Most passes of the bipolar sign choice, and its stopping tolerance on
// the change of |R| relative to |R| (dimensionless).
inline constexpr int kMaxMeanPasses = 101;
inline constexpr double kMeanLengthTolerance = 0.000001;

struct MeanResultantResult {
  core::Vec3 resultant;  // R, of length 0..n
  int passes = 0;        // passes run (1 for polar data)
};

// The resultant of unit vectors, in table order:
//   M = 0; each pass: S = M; for each v: S = S + v (polar), or the longer
//   of S + v and S - v (bipolar; S + v when equally long); R = S - M
//   (the seed taken off). Stop after the pass for polar data, for at most
//   one vector, when | |R| - |M| | < 0.000001 |R|, or after 101 passes;
//   otherwise M = R and pass again.
// Seeding each pass with the previous resultant makes the sign choice of
// the first vectors follow the whole group's axis rather than the order
// of the table. An empty span gives R = 0 after one pass.
MeanResultantResult MeanResultant(std::span<const core::Vec3> vectors,
                                  bool polar);

// Header of the confidence column: the confidence followed by
// "% confidence:" ("95% confidence:").
std::string ConfidenceHeader(int confidence);

// Row of the window's result list. Angle texts in Fixed(4, 2): the mean
// direction (phi, rho) for polar data, the mean axis (azimuth, plunge of
// its downward end) for bipolar data.
struct MeanVectorRow {
  bool add = false;        // the first "Add:"
  std::string group;       // "Data:"
  int n = 0;               // "n:"
  std::string first;       // "Azimut:" or "Phi:"
  std::string second;      // "Plunge:" or "Rho:"
  std::string r;           // "R:", Fixed(4, 2) of |R|
  std::string r_over_n;    // "R/n:", Fixed(6, 4)
  std::string r_percent;   // "R%:", Fixed(5, 1)
  std::string k;           // "k estimate:", Fixed(6, 2) or "***"
  std::string confidence;  // the cone's semi-apical angle, Fixed(5, 1)
                           // or "***"; "-" after the confidence changed
  bool add_cone = false;   // the second "Add:"

  friend bool operator==(const MeanVectorRow&, const MeanVectorRow&) = default;
};

struct MeanVectorAnalysis {
  MeanVectorRow row;
  // "Mean vector of " group ":", "", the headers of "n:" to the
  // confidence column joined by TABs, the row's texts of those columns
  // joined by TABs, "".
  std::vector<std::string> report;

  // The numbers behind the texts.
  MeanResultantResult resultant;
  double length = 0.0;  // |R|
  // Mean direction (phi, rho) for polar data, or the axis (azimuth,
  // plunge) for bipolar data, unrounded.
  double first = 0.0;
  double second = 0.0;
  double percent = 0.0;         // R%
  std::optional<double> kappa;  // absent where "***" is shown
  std::optional<double> cone;   // degrees; absent where "***"
};

// One group of n unit vectors (n > 1; fewer give an empty analysis).
//   R% = 100 |R| / n (polar) or 100 (2 |R| - n) / n (bipolar).
//   |R| / n <= 0.65: no estimates ("***"). Otherwise k = 1 / (1 - |R|/n)
//   and, when |R| n k > 3, the cone for `confidence` percent.
//   Bipolar data: the k and cone texts are enclosed in double quotes
//   (the estimates assume directed vectors).
// Perfect concentration (1 - |R| / n within 4 n machine epsilons, the
// rounding of the sum of n equal unit vectors) leaves k unbounded: its
// text is "***" and the cone is 0.0.
MeanVectorAnalysis AnalyseMeanVector(std::string_view group_name,
                                     std::span<const core::Vec3> vectors,
                                     bool polar, int confidence);

// What the window `TMeanVectorForm_p` shows for a project.
struct MeanVectorWindow {
  // "Mean vector (polar), mean vector length" or "... (bipolar) ...".
  std::string caption;
  std::string first_header;       // "Azimut:" or "Phi:"
  std::string second_header;      // "Plunge:" or "Rho:"
  std::string confidence_header;  // "95% confidence:"
  int confidence = kDefaultConfidence;
  bool recalculate_enabled = false;  // "&Recalculate"
  // "Data corrupt!" (a warning) once when rows could not be decoded; they
  // are left out of every group.
  std::vector<document::CommandMessage> messages;
  std::vector<std::string> report;
  std::vector<MeanVectorRow> rows;
  std::vector<MeanVectorAnalysis> groups;  // per analysed group
  std::vector<int> corrupt_rows;
};

// On show and on "&Recalculate": every group in order, a row for each
// group of more than one item. `confidence` is limited to 1..99.
MeanVectorWindow ShowMeanVectorWindow(const document::Project& project,
                                      int confidence);

// The user changed `Confidence`: the column header follows the new value,
// every confidence cell reads "-", and "&Recalculate" is enabled.
void ChangeConfidence(MeanVectorWindow& window, int confidence);

}  // namespace vornet::analysis

#endif  // VORNET_ANALYSIS_MEAN_VECTOR_H_
