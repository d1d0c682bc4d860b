// vornet-cli convert: a project or text data file read as the Open
// command reads it, optionally every row's notation converted, then
// written in the form the output name's extension chooses.

#include <string>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "document/convert_notation.h"
#include "document/preferences.h"
#include "document/project.h"
#include "io/data_file.h"
#include "render/mark.h"

namespace vornet::cli {
namespace {

// Printed on standard output for --help, and after each argument error on standard error with exit
// code 2.
constexpr char kConvertUsage[] =
    "Usage: vornet-cli convert IN OUT [--notation clar|strike] "
    "[--pole-distance]\n"
    "\n"
    "Reads IN, a project file (extension .VNT in any letter case) or a text\n"
    "data file (any other name), and writes its table, global comment and\n"
    "labels to OUT, a project file or a text data file by OUT's extension.\n"
    "\n"
    "Options:\n"
    "  --notation clar     convert strike/dip rows to Clar's notation\n"
    "  --notation strike   convert Clar rows to strike/dip notation\n"
    "                      (azimuth/pole distance rows stay as they are)\n"
    "  --pole-distance     read text lines without record as azimuth/pole\n"
    "                      distance (the \"Data type\" preference), not\n"
    "                      Clar's notation\n"
    "  -h, --help          show this help\n"
    "\n"
    "Data lines that cannot be added, and text that OUT's form cannot hold,\n"
    "are listed on standard error with their line; OUT is written all the\n"
    "same and the exit code is 1. Exit code 0 means OUT holds everything.\n";

// Every argument problem goes through here, so each one prints the same prefix, the full usage
// text and exit code 2.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli convert: " << problem << "\n\n" << kConvertUsage;
  return 2;
}

}  // namespace

int RunConvertCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  // Help is looked for before anything is parsed, so it wins over any bad argument.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kConvertUsage;
      return 0;
    }
  }
  std::string in_path;
  std::string out_path;
  std::string notation;
  bool pole_distance = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (arg == "--notation" || arg.starts_with("--notation=")) {
      // "--notation clar" and "--notation=clar" set the same value, and a later --notation
      // replaces an earlier one.
      if (arg == "--notation") {
        if (i + 1 >= args.size()) {
          return UsageError(err, "--notation needs clar or strike");
        }
        notation = args[++i];
      } else {
        notation = arg.substr(std::string("--notation=").size());
      }
      if (notation != "clar" && notation != "strike") {
        return UsageError(
            err, "unknown notation '" + notation + "' (clar or strike)");
      }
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

  document::Preferences preferences;
  // 1 reads lines without a record as azimuth/pole distance, and 0 reads them in Clar's notation.
  preferences.default_input = pole_distance ? 1 : 0;
  const render::Mark default_mark = render::DefaultMark();
  document::Project project;
  if (pole_distance) project.NotationExecute(core::Notation::kPoleDistance);

  const io::ReadReport read =
      io::ReadDataFile(project, in_path, preferences, default_mark);
  if (!read.status.ok()) {
    err << "vornet-cli convert: " << in_path << ": "
        << OneLine(read.status.message()) << "\n";
    return 1;
  }
  // Even with an ok status, a file reported as not a project file stops the command with exit code
  // 1 and nothing is written.
  if (read.not_a_project_file) {
    err << "vornet-cli convert: " << in_path
        << ": not a Vornet project file (its first line is not \"Vornet\")\n";
    return 1;
  }
  bool complete = true;
  // Refused lines do not stop the run; they only make the final exit code 1.
  for (const io::LineProblem& problem : read.refused_lines) {
    err << in_path << ":" << problem.line_number << ": "
        << OneLine(problem.message) << "\n";
    complete = false;
  }

  if (!notation.empty()) {
    // ConvertNotation sets failed_row to the row it stopped at, and it is used only in the error
    // message.
    int failed_row = 0;
    const core::Status converted = document::ConvertNotation(
        project.table,
        notation == "clar" ? document::NotationConversion::kStrikeDipToClar
                           : document::NotationConversion::kClarToStrikeDip,
        /*selected_only=*/false, default_mark, &failed_row);
    if (!converted.ok()) {
      err << "vornet-cli convert: " << in_path << ": row " << failed_row << ": "
          << OneLine(converted.message()) << "\n";
      // A failed conversion returns before OUT is written. Refused lines and unstorable text still
      // let OUT be written.
      return 1;
    }
    // Both conversion directions end here with the project switched to Clar's notation.
    project.NotationExecute(core::Notation::kClar);
  }

  const io::WriteReport written =
      io::WriteDataFile(project, out_path, preferences, nullptr);
  if (!written.status.ok()) {
    err << "vornet-cli convert: " << out_path << ": "
        << OneLine(written.status.message()) << "\n";
    return 1;
  }
  for (const io::UnstorableText& text : written.unstorable) {
    err << out_path;
    // A line_number of 0 means the text has no line in OUT, so only the file name and place are
    // printed.
    if (text.line_number > 0) err << ":" << text.line_number;
    err << ": " << text.place << ": cannot store \"" << OneLine(text.characters)
        << "\"\n";
    complete = false;
  }
  // Exit code 0 only if no line was refused on reading and all text could be stored.
  return complete ? 0 : 1;
}

}  // namespace vornet::cli
