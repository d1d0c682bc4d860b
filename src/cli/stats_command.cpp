// vornet-cli stats: a data file read as the Open command reads it, then
// the reports of the two statistics windows, "Mean direction (bipolar),
// Eigenvectors, Eigenvalues" and "Mean vector, mean vector length", for
// the four item groups.

#include "cli/stats_command.h"

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>

#include "analysis/eigen_analysis.h"
#include "analysis/item_groups.h"
#include "analysis/mean_vector.h"
#include "cli/cli_text.h"
#include "cli/json.h"
#include "cli/rotate_command.h"
#include "document/preferences.h"
#include "document/project.h"

namespace vornet::cli {
namespace {

constexpr char kStatsUsage[] =
    "Usage: vornet-cli stats FILE [--json] [--confidence N] "
    "[--pole-distance]\n"
    "\n"
    "Reads a project file (extension .VNT in any letter case) or a text data\n"
    "file and prints the reports of the statistics windows for the groups\n"
    "\"All items\", \"All selected items\", \"All linear items\" and \"All\n"
    "planar items\" (a group is analysed when it holds more than one item):\n"
    "first the eigen analysis (orientation matrix, eigenvalues and\n"
    "eigenvectors, shape parameter K, strength parameter C, confidence\n"
    "level), then the mean vector (resultant length R, k estimate and cone\n"
    "of confidence). Items are axes (bipolar), except in the azimuth/pole\n"
    "distance notation, where they are directed vectors (polar).\n"
    "\n"
    "Options:\n"
    "  --json            print a JSON array with one object per analysed\n"
    "                    group: group, n, eigenvalues [E1, E2, E3],\n"
    "                    eigenvectors [[azimuth, plunge] x 3] ([phi, rho] in\n"
    "                    the azimuth/pole distance notation), K, C,\n"
    "                    confidence and mean {azimuth, plunge (or phi, rho),\n"
    "                    R, k, cone}; null where the window shows \"***\"\n"
    "  --confidence N    confidence of the cone in percent, 1..99 (default\n"
    "                    95)\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance (the \"Data type\" preference), not Clar's\n"
    "                    notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "Rows that cannot be decoded are left out and reported on standard\n"
    "error; the exit code is then 1.\n";

int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli stats: " << problem << "\n\n" << kStatsUsage;
  return 2;
}

// The whole text must be an integer: "95%" and "" fail. The range is checked by the caller.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Gives JSON null where the statistics window shows "***".
std::string JsonOptional(const std::optional<double>& value) {
  return value ? JsonNumber(*value) : "null";
}

std::string JsonPair(double a, double b) {
  return "[" + JsonNumber(a) + ", " + JsonNumber(b) + "]";
}

// Writes one object per eigen group. The mean vector group with the same index is attached to it,
// so both windows must list their groups in the same order. polar chooses the key names phi/rho or
// azimuth/plunge.
void WriteJson(const analysis::EigenWindow& eigen,
               const analysis::MeanVectorWindow& mean, bool polar,
               std::ostream& out) {
  const char* first_key = polar ? "phi" : "azimuth";
  const char* second_key = polar ? "rho" : "plunge";
  JsonArrayWriter writer(out);
  for (std::size_t g = 0; g < eigen.groups.size(); ++g) {
    const analysis::EigenAnalysis& e = eigen.groups[g];
    writer.BeginObject();
    writer.Field("group", eigen.group_names[g]);
    writer.Field("n", e.n);
    // When the decomposition did not converge, the five eigen fields are all written as null.
    if (e.decomposition.converged) {
      const auto& values = e.decomposition.values;
      writer.RawField("eigenvalues", "[" + JsonNumber(values[0]) + ", " +
                                         JsonNumber(values[1]) + ", " +
                                         JsonNumber(values[2]) + "]");
      writer.RawField("eigenvectors",
                      "[" + JsonPair(e.angles[0][0], e.angles[0][1]) + ", " +
                          JsonPair(e.angles[1][0], e.angles[1][1]) + ", " +
                          JsonPair(e.angles[2][0], e.angles[2][1]) + "]");
      writer.RawField("K", JsonNumber(e.shape));
      // C and the confidence are given only when the eigenvalue row has a c value; otherwise both
      // are null.
      const bool strength = e.eigenvalue_row->c != analysis::kNotGiven;
      writer.RawField("C", strength ? JsonNumber(e.strength) : "null");
      if (strength) {
        writer.Field("confidence", e.eigenvalue_row->confidence);
      } else {
        writer.RawField("confidence", "null");
      }
    } else {
      for (const char* key :
           {"eigenvalues", "eigenvectors", "K", "C", "confidence"}) {
        writer.RawField(key, "null");
      }
    }
    // If the mean window has fewer groups, the object gets no "mean" field at all, rather than a
    // null one.
    if (g < mean.groups.size()) {
      const analysis::MeanVectorAnalysis& m = mean.groups[g];
      writer.RawField("mean", std::string("{") + JsonString(first_key) + ": " +
                                  JsonNumber(m.first) + ", " +
                                  JsonString(second_key) + ": " +
                                  JsonNumber(m.second) +
                                  ", \"R\": " + JsonNumber(m.length) +
                                  ", \"k\": " + JsonOptional(m.kappa) +
                                  ", \"cone\": " + JsonOptional(m.cone) + "}");
    }
    writer.EndObject();
  }
  // Closes the array. It must come after the last EndObject.
  writer.Finish();
}

}  // namespace

int RunStatsCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kStatsUsage;
      return 0;
    }
  }
  std::string path;
  bool json = false;
  bool pole_distance = false;
  int confidence = analysis::kDefaultConfidence;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (arg == "--confidence" || arg.starts_with("--confidence=")) {
      std::string value;
      if (arg == "--confidence") {
        if (i + 1 >= args.size()) {
          return UsageError(err, "--confidence needs a number 1..99");
        }
        value = args[++i];
      } else {
        value = arg.substr(std::string("--confidence=").size());
      }
      const std::optional<int> parsed = ParseInt(value);
      // Bounds are inclusive: 1 and 99 pass, while 0 and 100 are usage errors.
      if (!parsed || *parsed < analysis::kMinConfidence ||
          *parsed > analysis::kMaxConfidence) {
        return UsageError(
            err, "--confidence needs a number 1..99, not '" + value + "'");
      }
      confidence = *parsed;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return UsageError(err, "unknown option '" + arg + "'");
    } else if (path.empty()) {
      path = arg;
    } else {
      return UsageError(err, "more than one FILE given");
    }
  }
  if (path.empty()) return UsageError(err, "no FILE given");

  document::Preferences preferences;
  document::Project project;
  // Refused lines are listed; they do not change this command's exit code.
  bool complete = true;
  if (!analysis_files::LoadDataFile("stats", path, pole_distance, project,
                                    preferences, &complete, err)) {
    return 1;
  }

  // Warnings are switched off, and rows that cannot be decoded are collected in corrupt_rows,
  // which is printed just below.
  const analysis::EigenWindow eigen =
      analysis::ShowEigenWindow(project, /*warnings=*/false);
  const analysis::MeanVectorWindow mean =
      analysis::ShowMeanVectorWindow(project, confidence);
  // Only the eigen window's corrupt rows are reported, and they alone decide the exit code.
  for (int row : eigen.corrupt_rows) {
    err << path << ": row " << row << ": Data corrupt!\n";
  }
  if (json) {
    // PolarData decides the key names. By the help text, data are polar in the azimuth/pole
    // distance notation.
    WriteJson(eigen, mean, analysis::PolarData(project), out);
  } else {
    for (const std::string& line : eigen.report) out << line << "\n";
    for (const std::string& line : mean.report) out << line << "\n";
  }
  // Exit code 1 comes only from rows that cannot be decoded, not from refused lines.
  return eigen.corrupt_rows.empty() ? 0 : 1;
}

}  // namespace vornet::cli
