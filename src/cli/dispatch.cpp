/*
 * Maps the first command-line argument to a command's run function through the kCommands table.
 * The top-level help is built from the same table, so one entry both registers a command and lists
 * it. Dispatch handles no arguments, help and --version before the lookup. The chosen command gets
 * the remaining arguments and both streams, and its return value becomes the exit code.
 */
#include "cli/dispatch.h"

#include <span>
#include <string_view>

#include "cli/cluster_command.h"
#include "cli/commands.h"
#include "cli/crystal_command.h"
#include "cli/ebsd_command.h"
#include "cli/pt_command.h"
#include "cli/relations_command.h"
#include "cli/rotate_command.h"
#include "cli/stats_command.h"

namespace vornet::cli {
namespace {

// run receives only the arguments after the command name.
struct CommandInfo {
  std::string_view name;
  std::string_view summary;
  int (*run)(CommandArgs, std::ostream&, std::ostream&);
};

// Table order is the order of the help listing and of the lookup.
constexpr CommandInfo kCommands[] = {
    {"cluster", "divide a group of items into clusters by k-means",
     RunClusterCommand},
    {"convert", "convert between project files and text data files",
     RunConvertCommand},
    {"crystal",
     "add crystal directions and planes of a point group to a data file",
     RunCrystalCommand},
    {"decode", "read a data file and print its items as directions",
     RunDecodeCommand},
    {"density", "the density grid of a data file as JSON", RunDensityCommand},
    {"ebsd",
     "read an HKL Channel EBSD export: information, or items of a direction "
     "or plane",
     RunEbsdCommand},
    {"marks", "draw the 15 mark symbols in their three styles to a PNG",
     RunMarksCommand},
    {"mirror", "mirror every item of a data file in the north-south plane",
     RunMirrorCommand},
    {"pt", "add the P and T axes of fault-slip data (PT after Turner)",
     RunPtCommand},
    {"relations", "angular relations of two items of a data file",
     RunRelationsCommand},
    {"render",
     "draw a data file as a stereogram, density or rose diagram into a "
     "picture file",
     RunRenderCommand},
    {"rose", "the rose diagram's bin values of a data file as JSON",
     RunRoseCommand},
    {"rotate", "turn every item of a data file about an axis",
     RunRotateCommand},
    {"stats", "eigen and mean vector statistics of the four item groups",
     RunStatsCommand},
};

}  // namespace

std::string Usage() {
  std::string text =
      "Usage: vornet-cli COMMAND [OPTIONS] [ARGS]\n"
      "\n"
      "Vornet on the command line: orientation data without a window.\n"
      "\n"
      "Commands:\n";
  for (const CommandInfo& command : kCommands) {
    text += "  ";
    text += command.name;
    // Pads each name to a 10-character field so the summaries line up; the longest name,
    // "relations", has 9.
    text.append(10 - command.name.size(), ' ');
    text += command.summary;
    text += '\n';
  }
  text +=
      "\n"
      "Run 'vornet-cli COMMAND --help' for the options of a command.\n"
      "Exit codes: 0 success, 1 the work failed, 2 bad arguments.\n";
  return text;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  // With no command at all, the usage goes to err and the exit code is 2.
  if (args.empty()) {
    err << Usage();
    return 2;
  }
  const std::string& name = args.front();
  // The word "help" works like --help, but only in first position.
  if (name == "--help" || name == "-h" || name == "help") {
    out << Usage();
    return 0;
  }
  if (name == "--version") {
    out << "vornet-cli 0.1.0\n";
    return 0;
  }
  // Linear search in table order; only an exact name match runs a command.
  for (const CommandInfo& command : kCommands) {
    if (command.name == name) {
      // subspan(1) drops the command name, so each command parses only its own arguments.
      return command.run(std::span(args).subspan(1), out, err);
    }
  }
  // Unknown names get the message, a blank line and the full usage, with exit code 2.
  err << "vornet-cli: unknown command '" << name << "'\n\n" << Usage();
  return 2;
}

}  // namespace vornet::cli
