// vornet-cli pt: a data file read as the Open command reads it, then
// "PT after Turner" run on its fault-slip data sets (a Planar row and the
// slip lines below it whose marks name a normal or reverse displacement),
// and the table with the added P and T items saved.

#include "cli/pt_command.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/fault_slip.h"
#include "analysis/paleostress.h"
#include "cli/rotate_command.h"
#include "core/number_text.h"
#include "document/table.h"

namespace vornet::cli {
namespace {

using analysis_files::OneLine;

constexpr char kPtUsage[] =
    "Usage: vornet-cli pt IN OUT [--min-angle N] [--pole-distance]\n"
    "\n"
    "Reads IN (a project file, extension .VNT in any letter case, or a text\n"
    "data file) and runs \"PT after Turner\": every slip line whose mark\n"
    "names a normal or reverse displacement pairs with the nearest Planar\n"
    "row above it; for each pair whose angle between slip and fault normal\n"
    "lies strictly between N and 180 - N degrees, a P axis (\"P (pression)\",\n"
    "circle) and a T axis (\"T (tension)\", rectangle) are appended as Clar\n"
    "Linears. The table is written to OUT, and one line per pair to\n"
    "standard output: slip row, fault row, P and T as trend/plunge.\n"
    "\n"
    "  --min-angle N     the vector option \"Min. angle planar /linear:\",\n"
    "                    whole degrees 1..89 (default 75)\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance, not Clar's notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "The command is not available when the file's input notation is\n"
    "azimuth/pole distance (as the \"Paleostress\" menu is not).\n"
    "Exit codes: 0 OUT written (also when no pair is valid); 1 a row could\n"
    "not be decoded or the notation does not allow the command (nothing\n"
    "written), a file could not be read or written, or a data line was\n"
    "refused; 2 bad arguments.\n";

int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli pt: " << problem << "\n\n" << kPtUsage;
  return 2;
}

// Strips leading spaces only. Trailing text is kept as it is.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return std::string(text);
}

// Joins the two angle cells of a row as "first/second", the trend/plunge form of the report.
std::string AxisText(const document::Table& table, int row) {
  return Trimmed(table.Cell(row, document::Table::kFirstAngleColumn)) + "/" +
         Trimmed(table.Cell(row, document::Table::kSecondAngleColumn));
}

}  // namespace

int RunPtCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kPtUsage;
      return 0;
    }
  }
  std::string in_path;
  std::string out_path;
  bool pole_distance = false;
  int min_angle = analysis::kDefaultMinAngleDeg;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (arg == "--min-angle") {
      if (i + 1 >= args.size()) return UsageError(err, "--min-angle needs N");
      // Parsed as a decimal and then checked for wholeness, so "75.0" is accepted as 75, while
      // "75.5" or "abc" is refused.
      const std::optional<double> value = core::ParseDecimal(args[++i]);
      if (!value || *value != static_cast<int>(*value) ||
          *value < analysis::kMinMinAngleDeg ||
          *value > analysis::kMaxMinAngleDeg) {
        return UsageError(err, "--min-angle '" + args[i] +
                                   "' is not a whole number in 1..89");
      }
      min_angle = static_cast<int>(*value);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return UsageError(err, "unknown option '" + arg + "'");
    } else if (in_path.empty()) {
      in_path = arg;
    } else if (out_path.empty()) {
      out_path = arg;
    } else {
      return UsageError(err, "more than two files given");
    }
  }
  if (in_path.empty() || out_path.empty()) {
    return UsageError(err, "IN and OUT are both needed");
  }

  document::Project project;
  document::Preferences preferences;
  // The load and save helpers receive a pointer to this flag. When it ends up false, the command
  // exits 1 even though OUT was written.
  bool complete = true;
  if (!analysis_files::LoadDataFile("pt", in_path, pole_distance, project,
                                    preferences, &complete, err)) {
    return 1;
  }
  if (project.notation == core::Notation::kPoleDistance) {
    err << "vornet-cli pt: " << in_path
        << ": PT after Turner needs Clar's or strike/dip notation; the "
           "file's input notation is azimuth/pole distance\n";
    return 1;
  }

  // The sets the command will use, for the report.
  const analysis::FaultSlipScan scan = analysis::FindFaultSlipSets(
      project.table, min_angle, project.default_mark);
  // Rows are numbered from 1. For example, a table of 10 rows gets its first appended item at row
  // 11.
  const int first_added = project.table.row_count() + 1;
  const analysis::PtResult result =
      analysis::RunPtAfterTurner(project, min_angle);
  if (!result.ok()) {
    err << "vornet-cli pt: " << in_path;
    if (result.failed_row > 0) err << ": row " << result.failed_row;
    err << ": " << OneLine(result.status().message()) << "\n";
    return 1;
  }
  if (!analysis_files::SaveDataFile("pt", out_path, project, preferences,
                                    &complete, err)) {
    return 1;
  }

  // OUT has already been saved at this point, so a table with no valid set is still written and
  // the command still returns 0.
  if (result.valid_sets == 0) {
    out << "No valid fault/slip data sets found!\n";
  } else {
    out << "slip row\tfault row\tP\tT\n";
    for (std::size_t k = 0; k < scan.sets.size(); ++k) {
      // Set k is read from rows first_added + 2k (P) and first_added + 2k + 1 (T). For example,
      // with first_added 11, set 1 reads rows 13 and 14.
      const int p_row = first_added + 2 * static_cast<int>(k);
      out << scan.sets[k].slip_row << "\t" << scan.sets[k].fault_row << "\t"
          << AxisText(project.table, p_row) << "\t"
          << AxisText(project.table, p_row + 1) << "\n";
    }
  }
  return complete ? 0 : 1;
}

}  // namespace vornet::cli
