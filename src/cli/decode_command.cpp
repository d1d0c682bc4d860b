// vornet-cli decode: a project file or text data file read as the Open
// command reads it (text lines added through the Add rules), then every
// row decoded.

#include <cstdio>
#include <string>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "core/projection.h"
#include "document/comment_cell.h"
#include "document/decode_item.h"
#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/data_file.h"
#include "render/mark.h"

namespace vornet::cli {
namespace {

// Printed on standard output for --help, and on standard error after each argument error with exit
// code 2.
constexpr char kDecodeUsage[] =
    "Usage: vornet-cli decode FILE [--json] [--pole-distance]\n"
    "\n"
    "Reads a project file (extension .VNT in any letter case) or a text data\n"
    "file and prints one line per item: row number, item record, type, phi\n"
    "and rho (degrees, 6 decimals), separated by TABs. Text lines that are\n"
    "not data are skipped (they are the file's global comment); refused\n"
    "lines are reported on standard error with their line number and the\n"
    "run goes on.\n"
    "\n"
    "Options:\n"
    "  --json            print a JSON array of objects with the keys row,\n"
    "                    record, type, phi, rho, mark, comment\n"
    "  --pole-distance   read lines without record as azimuth/pole distance\n"
    "                    (the \"Data type\" preference), not Clar's notation\n"
    "  -h, --help        show this help\n";

// Each value gets exactly six decimals, so 12.5 prints as "12.500000".
std::string FormatDegrees(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

}  // namespace

int RunDecodeCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  std::string path;
  bool json = false;
  bool pole_distance = false;
  // Help is looked for in a separate pass first, so it wins over an unknown option anywhere in the
  // list.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kDecodeUsage;
      return 0;
    }
  }
  // No option here takes a value, so a range-for can classify each argument on its own.
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      err << "vornet-cli decode: unknown option '" << arg << "'\n\n"
          << kDecodeUsage;
      return 2;
    } else if (path.empty()) {
      path = arg;
    } else {
      err << "vornet-cli decode: more than one FILE given\n\n" << kDecodeUsage;
      return 2;
    }
  }
  if (path.empty()) {
    err << "vornet-cli decode: no FILE given\n\n" << kDecodeUsage;
    return 2;
  }

  document::Preferences preferences;
  // 1 reads lines without a record as azimuth/pole distance, and 0 reads them in Clar's notation.
  preferences.default_input = pole_distance ? 1 : 0;
  const render::Mark default_mark = render::DefaultMark();
  document::Project project;
  const io::ReadReport read =
      io::ReadDataFile(project, path, preferences, default_mark);
  if (!read.status.ok()) {
    err << "vornet-cli decode: " << path << ": "
        << OneLine(read.status.message()) << "\n";
    return 1;
  }
  if (read.not_a_project_file) {
    err << "vornet-cli decode: " << path
        << ": not a Vornet project file (its first line is not \"Vornet\")\n";
    return 1;
  }
  // Refused lines are only reported; unlike rows that fail to decode, they leave the exit code at
  // 0.
  for (const io::LineProblem& problem : read.refused_lines) {
    err << path << ":" << problem.line_number << ": "
        << OneLine(problem.message) << "\n";
  }
  const document::Table& table = project.table;

  // The writer is created for both outputs, but only JSON mode writes objects through it and calls
  // Finish().
  JsonArrayWriter writer(out);
  int exit_code = 0;
  // Table rows are numbered from 1 to row_count().
  for (int row = 1; row <= table.row_count(); ++row) {
    const document::DecodedItem item = document::DecodeItem(
        table, row, core::Projection::kEqualAngle, default_mark);
    if (!item.status.ok()) {
      err << path << ": row " << row << ": " << OneLine(item.status.message())
          << "\n";
      exit_code = 1;
      // A row that fails to decode is reported and skipped, the rows after it are still printed,
      // and the exit code becomes 1.
      continue;
    }
    // Column 0 holds the item record and column 4 the type, and both are printed as stored.
    const std::string_view record = table.Cell(row, 0);
    const std::string_view type = table.Cell(row, 4);
    if (json) {
      writer.BeginObject();
      writer.Field("row", row);
      writer.Field("record", record);
      writer.Field("type", type);
      writer.RawField("phi", FormatDegrees(item.direction.phi));
      writer.RawField("rho", FormatDegrees(item.direction.rho));
      writer.Field("mark", render::MarkToText(item.mark));
      // The comment in column 6 goes through StripCirclePrefix before it is written to JSON.
      writer.Field("comment", document::StripCirclePrefix(table.Cell(row, 6)));
      writer.EndObject();
    } else {
      out << row << '\t' << record << '\t' << type << '\t'
          << FormatDegrees(item.direction.phi) << '\t'
          << FormatDegrees(item.direction.rho) << '\n';
    }
  }
  if (json) writer.Finish();
  // Exit code 0 means every row decoded, whatever lines were refused on reading.
  return exit_code;
}

}  // namespace vornet::cli
