// vornet-cli density and rose: the numbers behind the density stereogram
// and the rose diagram, as JSON, computed exactly as the views compute them.

#include <cstddef>
#include <string>
#include <vector>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "cli/density_setup.h"
#include "cli/diagram_args.h"
#include "cli/json.h"
#include "density/rose.h"

namespace vornet::cli {
namespace {

// The head of the density help; UsageOf appends the shared diagram options and kUsageTail, so only
// the options density alone takes are listed here.
constexpr char kDensityUsageHead[] =
    "Usage: vornet-cli density IN --json [OPTIONS]\n"
    "\n"
    "Computes the density grid of IN, a project file (.VNT) or a text data\n"
    "file, as the density stereogram computes it with the density options\n"
    "(settings group \"Density distribution\"), and prints it as JSON:\n"
    "  {\"nodes\": M, \"minimum\": ..., \"maximum\": ..., \"uniform\": ...,\n"
    "   \"levels\": {\"first\": ..., \"step\": ..., \"count\": ..., \"last\": ...},\n"
    "   \"grid\": [[...], ...]}\n"
    "grid[i][j] is the node at screen column i (left to right) and row j\n"
    "(top to bottom); nodes outside the disc hold -0.00001 (plain density)\n"
    "or the minimum.\n"
    "\n"
    "Options:\n"
    "  --json                    print JSON (the only output form; required)\n"
    "  --dihedra                 the right-dihedra grid of the fault-slip data\n"
    "                            (counts of extensional dihedra) instead of a\n"
    "                            density\n";

constexpr char kRoseUsageHead[] =
    "Usage: vornet-cli rose IN --json [OPTIONS]\n"
    "\n"
    "Counts the rose diagram of IN, a project file (.VNT) or a text data\n"
    "file, with the rose options (settings group \"Rose diagram\"), and\n"
    "prints the bin values the drawing uses as JSON:\n"
    "  {\"bins\": n, \"width\": w, \"offset\": o, \"values\": [...],\n"
    "   \"maximum\": M}\n"
    "Bin k covers azimuths k w - o to (k + 1) w - o; with a gliding sector\n"
    "the values are the 360 windowed (and smoothed) one-degree values.\n"
    "\n"
    "Options:\n"
    "  --json                    print JSON (the only output form; required)\n";

constexpr char kUsageTail[] =
    "  -h, --help                show this help\n"
    "\n"
    "Data lines that cannot be added are listed on standard error and the\n"
    "numbers are computed without them (exit code 1). A row that cannot be\n"
    "decoded (\"Data corrupt!\") and an unreadable IN or settings file are\n"
    "failures (exit code 1, no output).\n";

// Builds a command's full help in three parts: its own head, then kDiagramOptionsHelp, then the
// shared -h line and exit-code notes. This way density and rose both list every shared option.
std::string UsageOf(const char* head) {
  return std::string(head) + kDiagramOptionsHelp + kUsageTail;
}

// Prints the problem, a blank line and the full usage to err, then returns 2, the bad-arguments
// exit code.
int UsageError(std::string_view command, const std::string& usage,
               const std::string& problem, std::ostream& err) {
  err << "vornet-cli " << command << ": " << problem << "\n\n" << usage;
  return 2;
}

// Parses the arguments of density and rose; `dihedra` is null for rose.
std::optional<int> ParseArgs(std::string_view command, CommandArgs args,
                             const std::string& usage, DiagramArgs& diagram,
                             bool* dihedra, std::ostream& err) {
  // --json is only a required switch. Its absence is reported after the loop, so an unknown option
  // is still named first.
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string problem;
    // Shared options are tried first. ParseDiagramArg consumes them and their values by advancing
    // i. A true return with an empty problem means the option was taken.
    if (ParseDiagramArg(args, i, diagram, problem)) {
      if (!problem.empty()) return UsageError(command, usage, problem, err);
    } else if (arg == "--json") {
      json = true;
    } else if (dihedra != nullptr && arg == "--dihedra") {
      *dihedra = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      // Any other dash argument is unknown. A lone "-" falls through and is taken as a file name.
      return UsageError(command, usage, "unknown option '" + arg + "'", err);
    } else if (diagram.in_path.empty()) {
      // The first plain argument becomes IN; a second one is refused below.
      diagram.in_path = arg;
    } else {
      return UsageError(command, usage, "more than one input file given", err);
    }
  }
  // Each check here runs only while no problem is set, so the first failure is kept: first the
  // shared-option checks, then --json, then --dihedra with a non-plain mode.
  std::string problem = CheckDiagramArgs(diagram);
  if (problem.empty() && !json) problem = "--json is needed";
  if (problem.empty() && dihedra != nullptr && *dihedra &&
      diagram.mode != density::DensityMode::kPlain) {
    problem = "--dihedra takes no --mode";
  }
  // dihedra is null only for rose, so this is rose's check. It does not test problem.empty(), so
  // for rose with a --mode its message replaces any earlier one.
  if (dihedra == nullptr && diagram.mode != density::DensityMode::kPlain) {
    problem = "the rose diagram takes no --mode";
  }
  if (!problem.empty()) return UsageError(command, usage, problem, err);
  // nullopt tells the caller to go on; a value is the exit code to return.
  return std::nullopt;
}

// Help is looked for before parsing, so -h anywhere wins, even next to bad arguments.
bool WantsHelp(CommandArgs args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

// Runs in stages, and each stage returns its exit code on failure: help, arguments, settings and
// data, then the grid. Only after all of them is JSON printed, so a failure leaves stdout empty.
int RunDensityCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  const std::string usage = UsageOf(kDensityUsageHead);
  if (WantsHelp(args)) {
    out << usage;
    return 0;
  }
  DiagramArgs diagram;
  bool dihedra = false;
  if (const auto code =
          ParseArgs("density", args, usage, diagram, &dihedra, err)) {
    return *code;
  }
  DiagramInput input;
  if (const auto code =
          LoadDiagramInput("density", diagram, usage, input, err)) {
    return *code;
  }
  DensitySetup setup;
  if (const auto code = ComputeDensityForCommand("density", diagram, dihedra,
                                                 input, setup, err)) {
    return *code;
  }
  // Both the grid and the levels come from what ComputeDensityForCommand left in setup.window.
  const density::DensityGrid& grid = setup.window.grid;
  const density::LevelSet levels =
      LevelsOfSetup(setup, input.settings.density);
  out << "{\"nodes\": " << grid.nodes
      << ", \"minimum\": " << JsonNumber(grid.minimum)
      << ", \"maximum\": " << JsonNumber(grid.maximum)
      << ", \"uniform\": " << JsonNumber(grid.uniform)
      << ",\n \"levels\": {\"first\": " << JsonNumber(levels.first)
      << ", \"step\": " << JsonNumber(levels.step)
      << ", \"count\": " << levels.count
      << ", \"last\": " << JsonNumber(levels.last) << "},\n \"grid\": [";
  // The outer index i is the screen column and the inner j is the row. Each printed inner array is
  // therefore one column from top to bottom, matching grid[i][j] in the help.
  for (int i = 0; i < grid.nodes; ++i) {
    out << (i == 0 ? "\n  [" : ",\n  [");
    for (int j = 0; j < grid.nodes; ++j) {
      if (j > 0) out << ", ";
      out << JsonNumber(grid.at(i, j));
    }
    out << "]";
  }
  out << "\n ]}\n";
  // The mixed-types note is left out for the dihedra grid.
  if (setup.window.mixed_types && !dihedra) NoteMixedTypes("density", err);
  // The JSON is printed even when data lines were refused or the settings were damaged; complete
  // then turns the exit code into 1.
  return input.complete ? 0 : 1;
}

// Has the same stages as density, but needs no DensitySetup: rose items are collected straight
// from the loaded project and binned.
int RunRoseCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  const std::string usage = UsageOf(kRoseUsageHead);
  if (WantsHelp(args)) {
    out << usage;
    return 0;
  }
  DiagramArgs diagram;
  if (const auto code =
          ParseArgs("rose", args, usage, diagram, nullptr, err)) {
    return *code;
  }
  DiagramInput input;
  if (const auto code = LoadDiagramInput("rose", diagram, usage, input, err)) {
    return *code;
  }
  const document::Project& project = input.project;
  const density::RoseItemsResult items = density::CollectRoseItems(project);
  if (!items.status.ok()) {
    err << "vornet-cli rose: " << diagram.in_path << ": "
        << OneLine(items.status.message()) << "\n";
    return 1;
  }
  // The pole-distance notation is passed to CountRose as a plain flag.
  const density::RoseBins bins = density::CountRose(
      items.items, input.settings.rose,
      project.notation == core::Notation::kPoleDistance);
  out << "{\"bins\": " << bins.count << ", \"width\": "
      << JsonNumber(bins.width) << ", \"offset\": " << JsonNumber(bins.offset)
      << ",\n \"values\": [";
  // values holds one entry per bin, or 360 windowed one-degree values with a gliding sector.
  for (std::size_t k = 0; k < bins.values.size(); ++k) {
    if (k > 0) out << ", ";
    out << JsonNumber(bins.values[k]);
  }
  out << "],\n \"maximum\": " << JsonNumber(bins.maximum) << "}\n";
  if (items.mixed_types) NoteMixedTypes("rose", err);
  return input.complete ? 0 : 1;
}

}  // namespace vornet::cli
