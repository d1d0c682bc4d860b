// vornet-cli rotate and mirror: a data file read as the Open command reads
// it, every item turned (or mirrored) as the Rotate and Mirror commands do,
// each row written back in its own notation, then saved.

#include "cli/rotate_command.h"

#include <optional>
#include <string>
#include <vector>

#include "analysis/rotation.h"
#include "core/number_text.h"
#include "io/data_file.h"
#include "render/mark.h"

namespace vornet::cli {
namespace analysis_files {

// The steps before ReadDataFile must come first, because they decide how text lines without a
// record are read. A read error or a file that is not a project file returns false. Refused lines
// only clear *complete, so the caller goes on with the rows that were read.
bool LoadDataFile(std::string_view command, const std::string& path,
                  bool pole_distance, document::Project& project,
                  document::Preferences& preferences, bool* complete,
                  std::ostream& err) {
  // Set before the read so that lines without a record are taken as azimuth/pole distance when the
  // flag is given.
  preferences.default_input = pole_distance ? 1 : 0;
  project.max_undo = 0;  // no window, nothing to undo
  // Without the flag, the project keeps the notation it was created with.
  if (pole_distance) project.NotationExecute(core::Notation::kPoleDistance);
  const io::ReadReport read =
      io::ReadDataFile(project, path, preferences, render::DefaultMark());
  if (!read.status.ok()) {
    err << "vornet-cli " << command << ": " << path << ": "
        << OneLine(read.status.message()) << "\n";
    return false;
  }
  if (read.not_a_project_file) {
    err << "vornet-cli " << command << ": " << path
        << ": not a Vornet project file (its first line is not \"Vornet\")\n";
    return false;
  }
  // Each refused line is printed as path:line: message. Loading still succeeds.
  for (const io::LineProblem& problem : read.refused_lines) {
    err << path << ":" << problem.line_number << ": "
        << OneLine(problem.message) << "\n";
    *complete = false;
  }
  return true;
}

// A write error returns false. Text that the output form cannot hold is only reported and clears
// *complete, so the file is still written.
bool SaveDataFile(std::string_view command, const std::string& path,
                  document::Project& project,
                  const document::Preferences& preferences, bool* complete,
                  std::ostream& err) {
  const io::WriteReport written =
      io::WriteDataFile(project, path, preferences, nullptr);
  if (!written.status.ok()) {
    err << "vornet-cli " << command << ": " << path << ": "
        << OneLine(written.status.message()) << "\n";
    return false;
  }
  for (const io::UnstorableText& text : written.unstorable) {
    err << path;
    // A line number of 0 or below means the text has no line, and only the path and place are
    // printed.
    if (text.line_number > 0) err << ":" << text.line_number;
    err << ": " << text.place << ": cannot store \"" << OneLine(text.characters)
        << "\"\n";
    *complete = false;
  }
  return true;
}

}  // namespace analysis_files

namespace {

using analysis_files::OneLine;

constexpr char kRotateUsage[] =
    "Usage: vornet-cli rotate IN OUT --axis AZ DIP --angle A "
    "[--pole-distance]\n"
    "\n"
    "Reads IN (a project file, extension .VNT in any letter case, or a text\n"
    "data file), turns every item by A degrees about the axis AZ/DIP and\n"
    "writes the result to OUT, each row in its own notation.\n"
    "\n"
    "  --axis AZ DIP     the rotation axis as a line: azimuth AZ clockwise\n"
    "                    from north (-360..360) and inclination DIP\n"
    "                    (-90..90, positive downward, negative upward)\n"
    "  --angle A         rotation angle in degrees (-360..360); positive\n"
    "                    turns clockwise seen from the centre looking toward\n"
    "                    the axis point (about the axis 0 90, pointing\n"
    "                    down, azimuths grow by A). Angles within 0.00001 of\n"
    "                    0 or a full turn change nothing.\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance (the \"Data type\" preference), not Clar's\n"
    "                    notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "Exit codes: 0 OUT written with every item; 1 a row could not be decoded\n"
    "(nothing written), IN or OUT could not be read or written, or a data\n"
    "line was refused (listed on standard error; OUT is written without it);\n"
    "2 bad arguments.\n";

constexpr char kMirrorUsage[] =
    "Usage: vornet-cli mirror IN OUT [--pole-distance]\n"
    "\n"
    "Reads IN (a project file or a text data file), mirrors every item in\n"
    "the vertical north-south plane (azimuth a becomes 360 - a, the\n"
    "inclination stays) and writes the result to OUT, each row in its own\n"
    "notation.\n"
    "\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance, not Clar's notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "Exit codes: 0 success; 1 a row could not be decoded (nothing written),\n"
    "a file could not be read or written, or a data line was refused; 2 bad\n"
    "arguments.\n";

// Exit code 2 marks bad arguments, as both help texts state.
int UsageError(std::ostream& err, const char* command, const char* usage,
               const std::string& problem) {
  err << "vornet-cli " << command << ": " << problem << "\n\n" << usage;
  return 2;
}

// Scanned before Parse, so -h wins over any argument error.
bool WantsHelp(CommandArgs args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

// A number argument within [low, high]; nullopt otherwise.
std::optional<double> NumberIn(const std::string& text, double low,
                               double high) {
  // Both bounds are inclusive: with limits of ±360, "360" is accepted and "360.5" is refused.
  const std::optional<double> value = core::ParseDecimal(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// Filled by Parse. The three numbers stay empty for mirror, since only rotate parses --axis and
// --angle, and Run reads them only when rotating.
struct Arguments {
  std::string in_path;
  std::string out_path;
  bool pole_distance = false;
  std::optional<double> azimuth;
  std::optional<double> dip;
  std::optional<double> angle;
};

// Parses the arguments of rotate (`rotate` set) or mirror. Returns an
// error text, empty on success.
std::string Parse(CommandArgs args, bool rotate, Arguments& a) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // --pole-distance is accepted by both commands.
    if (arg == "--pole-distance") {
      a.pole_distance = true;
    } else if (rotate && arg == "--axis") {
      if (i + 2 >= args.size()) return "--axis needs AZ and DIP";
      a.azimuth = NumberIn(args[i + 1], -analysis::kAzimutFieldLimitDeg,
                           analysis::kAzimutFieldLimitDeg);
      if (!a.azimuth) {
        return "axis azimuth '" + args[i + 1] +
               "' is not a number in -360..360";
      }
      a.dip = NumberIn(args[i + 2], -analysis::kClarDipFieldLimitDeg,
                       analysis::kClarDipFieldLimitDeg);
      if (!a.dip) {
        return "axis inclination '" + args[i + 2] +
               "' is not a number in -90..90";
      }
      // Skips both values, so AZ and DIP are not read again as paths.
      i += 2;
    } else if (rotate && arg == "--angle") {
      if (i + 1 >= args.size()) return "--angle needs a value";
      a.angle = NumberIn(args[i + 1], -analysis::kAngleFieldLimitDeg,
                         analysis::kAngleFieldLimitDeg);
      if (!a.angle) {
        return "angle '" + args[i + 1] + "' is not a number in -360..360";
      }
      ++i;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return "unknown option '" + arg + "'";
    } else if (a.in_path.empty()) {
      a.in_path = arg;
    } else if (a.out_path.empty()) {
      a.out_path = arg;
    } else {
      return "more than two files given";
    }
  }
  // Checked after the loop, so paths and options may come in any order.
  if (a.in_path.empty() || a.out_path.empty()) {
    return "IN and OUT are both needed";
  }
  // dip is parsed in the same step as azimuth, and a bad value returns at once, so a set azimuth
  // always means a set dip.
  if (rotate && !a.azimuth) return "--axis AZ DIP is needed";
  if (rotate && !a.angle) return "--angle A is needed";
  return "";
}

int Run(CommandArgs args, std::ostream& out, std::ostream& err,
        analysis::RotationKind kind) {
  // The kind decides the command name in messages, the help text and which options Parse accepts.
  const bool rotate = kind == analysis::RotationKind::kRotate;
  const char* command = rotate ? "rotate" : "mirror";
  const char* usage = rotate ? kRotateUsage : kMirrorUsage;
  if (WantsHelp(args)) {
    out << usage;
    return 0;
  }
  Arguments a;
  const std::string problem = Parse(args, rotate, a);
  if (!problem.empty()) return UsageError(err, command, usage, problem);

  document::Project project;
  document::Preferences preferences;
  // Cleared by refused input lines and by text the output cannot hold. Either case leaves exit
  // code 1 after OUT is written.
  bool complete = true;
  if (!analysis_files::LoadDataFile(command, a.in_path, a.pole_distance,
                                    project, preferences, &complete, err)) {
    return 1;
  }

  // Left at its defaults for mirror.
  analysis::RotateOptions options;
  if (rotate) {
    // The axis is given as a line (inclination positive down); the rotate
    // dialog reads its Dip field in the mode of the input notation.
    options.azimut = *a.azimuth;
    // The axis is always given positive downward, but in pole-distance mode the dialog's Dip field
    // expects the value shifted by 90. For example, DIP 30 becomes 120 there and stays 30
    // otherwise.
    options.dip = analysis::RotateDialogModeFor(project.notation) ==
                          analysis::RotateDialogMode::kPoleDistance
                      ? *a.dip + 90.0
                      : *a.dip;
    options.angle = *a.angle;
  }
  // Changes the rows of project, which is saved below. A failure returns before SaveDataFile, so
  // no OUT is written.
  const analysis::RotationResult result =
      analysis::RunRotationCommand(project, options, kind);
  if (!result.ok()) {
    err << "vornet-cli " << command << ": " << a.in_path;
    // A failed_row of 0 means the error belongs to no single row, and no row number is printed.
    if (result.failed_row > 0) err << ": row " << result.failed_row;
    err << ": " << OneLine(result.status().message()) << "\n";
    return 1;
  }
  // OUT is written even when nothing changed.
  if (!analysis_files::SaveDataFile(command, a.out_path, project, preferences,
                                    &complete, err)) {
    return 1;
  }
  if (!result.changed) {
    out << "no item changed\n";
  } else {
    // The count printed is the table's total row count.
    out << (rotate ? "rotated " : "mirrored ") << project.table.row_count()
        << " items\n";
  }
  return complete ? 0 : 1;
}

}  // namespace

int RunRotateCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  return Run(args, out, err, analysis::RotationKind::kRotate);
}

int RunMirrorCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  return Run(args, out, err, analysis::RotationKind::kMirror);
}

}  // namespace vornet::cli
