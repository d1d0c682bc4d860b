// vornet-cli cluster: a data file read as the Open command reads it, then
// the list of the "Cluster analysis" window for one group of items and a
// number of clusters.

#include "cli/cluster_command.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/cluster.h"
#include "analysis/item_groups.h"
#include "cli/cli_text.h"
#include "cli/json.h"
#include "cli/rotate_command.h"
#include "document/preferences.h"
#include "document/project.h"

namespace vornet::cli {
namespace {

// Printed on standard output for --help, and after each argument error on standard error. Exit
// code 2 comes from UsageError, and exit code 1 comes from RunClusterCommand.
constexpr char kClusterUsage[] =
    "Usage: vornet-cli cluster FILE --group all|selected|linear|planar --k K\n"
    "                          [--json] [--pole-distance]\n"
    "\n"
    "Reads a project file (extension .VNT in any letter case) or a text data\n"
    "file, divides the items of the group into K clusters by k-means on\n"
    "their unit vectors and prints the cluster list: one line per cluster\n"
    "with its number, the group, its item count n, its centre (azimuth and\n"
    "plunge of the centre axis, or phi and rho of the centre direction in\n"
    "the azimuth/pole distance notation) and its mark symbol, separated by\n"
    "TABs after a header line. Axes enter as two opposite points and twice\n"
    "K clusters are computed; twin clusters whose centre axes print alike\n"
    "are listed once. K is lowered to the number of rows, and to the number\n"
    "of points, when these are smaller.\n"
    "\n"
    "Options:\n"
    "  --group G         all, selected (no rows are selected in a file),\n"
    "                    linear or planar items\n"
    "  --k K             number of clusters, 2..10000\n"
    "  --json            print a JSON array with one object per cluster:\n"
    "                    cluster, group, n, azimuth and plunge (or phi and\n"
    "                    rho) as listed, symbol and rows (the table rows of\n"
    "                    its items)\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance (the \"Data type\" preference), not Clar's\n"
    "                    notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "Exit code 1 when there are too few points for the clusters, when the\n"
    "clustering fails, or when rows cannot be decoded (they are left out).\n";

// Every argument problem ends here, so each one prints the same prefix, then the full usage text,
// and returns exit code 2.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli cluster: " << problem << "\n\n" << kClusterUsage;
  return 2;
}

// from_chars stops at the first character that is not a digit, and the ptr != end test rejects any
// leftover such as "5x" or " 5". An empty string, a leading '+' or a value outside int also gives
// nullopt.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Only these four lower-case words are accepted. "All" gives nullopt, which the caller turns into
// a usage error.
std::optional<analysis::ItemGroup> ParseGroup(const std::string& text) {
  if (text == "all") return analysis::ItemGroup::kAll;
  if (text == "selected") return analysis::ItemGroup::kSelected;
  if (text == "linear") return analysis::ItemGroup::kLinear;
  if (text == "planar") return analysis::ItemGroup::kPlanar;
  return std::nullopt;
}

// The value of "--name VALUE" or "--name=VALUE"; advances `i` past it.
std::optional<std::string> OptionValue(CommandArgs args, std::size_t& i,
                                       const std::string& name) {
  // The caller has already matched arg as name or as name followed by '='. In the second case,
  // substr skips the name and the '=': "--k=5" gives "5", and "--k=" gives "", which the parsers
  // refuse.
  const std::string& arg = args[i];
  if (arg == name) {
    // A bare option as the last argument has no value, so the caller prints its usage error.
    if (i + 1 >= args.size()) return std::nullopt;
    return args[++i];
  }
  return arg.substr(name.size() + 1);
}

// The table rows of the items of cluster `id`, each once, ascending.
std::vector<int> ClusterRows(const analysis::ClusterAnalysis& analysis,
                             int id) {
  // A row is skipped only when it equals the one just added. Rows therefore come out once and
  // ascending only when point_rows lists a row's points next to each other and in rising row
  // order.
  std::vector<int> rows;
  for (std::size_t i = 0; i < analysis.classes.size(); ++i) {
    if (analysis.classes[i] != id) continue;
    const int row = analysis.point_rows[i];
    if (rows.empty() || rows.back() != row) rows.push_back(row);
  }
  return rows;
}

}  // namespace

int RunClusterCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  // Help is looked for before anything is parsed, so "--k 0 --help" still prints the usage and
  // returns 0.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kClusterUsage;
      return 0;
    }
  }
  std::string path;
  std::optional<analysis::ItemGroup> group;
  std::optional<int> clusters;
  bool json = false;
  bool pole_distance = false;
  // Options may come before or after FILE, and a lone "-" counts as the file name.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      json = true;
    } else if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (arg == "--group" || arg.starts_with("--group=")) {
      const std::optional<std::string> value = OptionValue(args, i, "--group");
      group = value ? ParseGroup(*value) : std::nullopt;
      if (!group) {
        return UsageError(err, "--group needs all, selected, linear or planar");
      }
    } else if (arg == "--k" || arg.starts_with("--k=")) {
      const std::optional<std::string> value = OptionValue(args, i, "--k");
      clusters = value ? ParseInt(*value) : std::nullopt;
      // "--k 1" or "--k 10001" fails here with exit code 2, before any file is read.
      if (!clusters || *clusters < analysis::kMinClusterCount ||
          *clusters > analysis::kMaxClusterCount) {
        return UsageError(err, "--k needs a whole number 2..10000");
      }
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return UsageError(err, "unknown option '" + arg + "'");
    } else if (path.empty()) {
      path = arg;
    } else {
      return UsageError(err, "more than one FILE given");
    }
  }
  if (path.empty()) return UsageError(err, "no FILE given");
  if (!group) return UsageError(err, "no --group given");
  if (!clusters) return UsageError(err, "no --k given");

  document::Preferences preferences;
  document::Project project;
  // Refused lines are listed; they do not change this command's exit code.
  bool complete = true;
  // A false return ends the command with exit code 1 before any clustering is done.
  if (!analysis_files::LoadDataFile("cluster", path, pole_distance, project,
                                    preferences, &complete, err)) {
    return 1;
  }

  // The up-down control cannot go above its maximum, the row count.
  const int position = std::min(*clusters, analysis::MaxClusterCount(project));
  // With --k 50 and a MaxClusterCount of 12, position is 12, so AnalyseClusters is asked for 12
  // clusters.
  const analysis::ClusterAnalysis result =
      analysis::AnalyseClusters(project, group, position);
  int exit_code = 0;
  for (int row : result.corrupt_rows) {
    err << path << ": row " << row << ": Data corrupt!\n";
    exit_code = 1;
  }
  for (const document::CommandMessage& message : result.messages) {
    // Messages with kCorrupt status are passed over here, because the loop above already lists
    // corrupt rows with their row numbers.
    if (message.status.code() == core::StatusCode::kCorrupt) continue;
    err << "vornet-cli cluster: " << OneLine(message.status.message()) << "\n";
    exit_code = 1;
  }
  // Without an enabled list nothing is printed on out, and the exit code is 1 even when no other
  // problem was reported.
  if (!result.list_enabled) {
    err << "vornet-cli cluster: " << path << ": " << result.points.size()
        << " points of " << analysis::ItemGroupName(*group) << " are too few"
        << " for " << result.k << " clusters; nothing computed\n";
    return 1;
  }

  // PolarData picks the column names for both outputs: phi and rho when it is true, azimuth and
  // plunge otherwise.
  const bool polar = analysis::PolarData(project);
  if (json) {
    JsonArrayWriter writer(out);
    for (const analysis::ClusterRow& row : result.rows) {
      writer.BeginObject();
      writer.Field("cluster", row.number);
      writer.Field("group", row.group);
      writer.Field("n", row.n);
      writer.RawField(polar ? "phi" : "azimuth", row.first);
      writer.RawField(polar ? "rho" : "plunge", row.second);
      writer.Field("symbol", row.symbol);
      // The rows array is built as text: rows 3, 7 and 9 give "[3, 7, 9]", and a cluster with no
      // rows gives "[]".
      std::string rows = "[";
      for (int table_row : ClusterRows(result, row.id)) {
        if (rows.size() > 1) rows += ", ";
        rows += std::to_string(table_row);
      }
      writer.RawField("rows", rows + "]");
      writer.EndObject();
    }
    writer.Finish();
  } else {
    out << "Cluster:\tData:\tn:\t"
        << (polar ? "Phi:\tRho:" : "Azimut:\tPlunge:") << "\tMark:\n";
    for (const analysis::ClusterRow& row : result.rows) {
      out << row.number << '\t' << row.group << '\t' << row.n << '\t'
          << row.first << '\t' << row.second << '\t' << row.symbol << '\n';
    }
  }
  // The list is printed even when corrupt rows or messages have set exit_code to 1.
  return exit_code;
}

}  // namespace vornet::cli
