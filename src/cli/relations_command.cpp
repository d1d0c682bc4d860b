// vornet-cli relations: a data file read as the Open command reads it,
// then the angular relations of two of its rows printed: the angle line
// and the derived linears and planars of the dialog, with their texts.

#include "cli/relations_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "analysis/angular_relations.h"
#include "cli/json.h"
#include "cli/rotate_command.h"
#include "core/number_text.h"

namespace vornet::cli {
namespace {

using analysis_files::OneLine;

constexpr char kRelationsUsage[] =
    "Usage: vornet-cli relations IN R1 R2 [--json] [--pole-distance]\n"
    "\n"
    "Reads IN (a project file, extension .VNT in any letter case, or a text\n"
    "data file) and prints the angular relations of its rows R1 and R2\n"
    "(numbered from 1): the two items, the case (\"Angle (linear, linear)\",\n"
    "\"Angle (planar, planar)\" or \"Angle (linear, planar)\"), the angle\n"
    "line, and the derived linears and planars (common plane, intersection,\n"
    "dividing planes and directions, normals) with azimuth, dip, type and\n"
    "comment, in the file's input notation. Parallel items have none.\n"
    "\n"
    "  --json            print one JSON object with the keys item1, item2,\n"
    "                    caption, angles, angle and rows\n"
    "  --pole-distance   read text lines without record as azimuth/pole\n"
    "                    distance, not Clar's notation\n"
    "  -h, --help        show this help\n"
    "\n"
    "Exit codes: 0 success; 1 IN could not be read, a row is not in the\n"
    "table or cannot be decoded; 2 bad arguments.\n";

int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli relations: " << problem << "\n\n" << kRelationsUsage;
  return 2;
}

// A row number argument: a whole number of at least 1.
std::optional<int> RowNumber(const std::string& text) {
  // Nine digits is at most 999999999, which fits an int, so stoi below cannot overflow. Signs,
  // spaces and empty text are refused before conversion.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const int row = std::stoi(text);
  if (row < 1) return std::nullopt;
  return row;
}

// Shadows the cli::JsonNumber from json.h inside this file and prints at most ten significant
// digits; for example, 37.5 prints as "37.5".
std::string JsonNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

void PrintJson(std::ostream& out, int row1, int row2,
               const analysis::AngularRelationsDialog& d) {
  // Builds one item object from its row number and the caption and text of its dialog box.
  const auto item = [](int row, const analysis::RelationItemBox& box) {
    return "{\"row\": " + std::to_string(row) +
           ", \"caption\": " + JsonString(box.caption) +
           ", \"text\": " + JsonString(box.text) + "}";
  };
  out << "{\n  \"item1\": " << item(row1, d.box1)
      << ",\n  \"item2\": " << item(row2, d.box2)
      << ",\n  \"caption\": " << JsonString(d.relations.angles_caption)
      << ",\n  \"angles\": " << JsonString(d.relations.angle_line)
      << ",\n  \"angle\": " << JsonNumber(d.relations.angle)
      << ",\n  \"rows\": [";
  // first tracks whether a row was written. When there are none, the array closes at once as "[]".
  bool first = true;
  for (const analysis::RelationRow& row : d.relations.rows) {
    // The key is spelled "azimut", matching the "Azimut:" header of the text output.
    out << (first ? "\n" : ",\n")
        << "    {\"azimut\": " << JsonString(row.azimuth_text)
        << ", \"dip\": " << JsonString(row.dip_text)
        << ", \"type\": " << JsonString(row.TypeText())
        << ", \"comment\": " << JsonString(row.comment) << "}";
    first = false;
  }
  out << (first ? "]\n}\n" : "\n  ]\n}\n");
}

void PrintText(std::ostream& out, int row1, int row2,
               const analysis::AngularRelationsDialog& d) {
  // The box caption is printed straight after the colon, with no space added.
  out << "Item " << row1 << ":" << d.box1.caption << "\n"
      << "  " << d.box1.text << "\n"
      << "Item " << row2 << ":" << d.box2.caption << "\n"
      << "  " << d.box2.text << "\n"
      << d.relations.angles_caption << "\n"
      << d.relations.angle_line << "\n";
  // Parallel items produce no derived rows, so the table header is left out entirely.
  if (d.relations.rows.empty()) return;
  out << "Azimut:\tDip:\tType:\tComment:\n";
  for (const analysis::RelationRow& row : d.relations.rows) {
    out << row.azimuth_text << "\t" << row.dip_text << "\t" << row.TypeText()
        << "\t" << row.comment << "\n";
  }
}

}  // namespace

int RunRelationsCommand(CommandArgs args, std::ostream& out,
                        std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kRelationsUsage;
      return 0;
    }
  }
  std::string in_path;
  std::optional<int> row1;
  std::optional<int> row2;
  bool json = false;
  bool pole_distance = false;
  int positional = 0;
  // Arguments that are not options are counted in order: the first is IN, and the second and third
  // are R1 and R2. Options may appear anywhere between them.
  for (const std::string& arg : args) {
    if (arg == "--json") {
      json = true;
    } else if (arg == "--pole-distance") {
      pole_distance = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      return UsageError(err, "unknown option '" + arg + "'");
    } else if (positional == 0) {
      in_path = arg;
      ++positional;
    } else if (positional <= 2) {
      const std::optional<int> row = RowNumber(arg);
      if (!row) {
        return UsageError(err,
                          "row '" + arg + "' is not a number of 1 or more");
      }
      (positional == 1 ? row1 : row2) = row;
      ++positional;
    } else {
      return UsageError(err, "more than one file and two rows given");
    }
  }
  // Positions fill in order, so a set row2 means in_path and row1 are set too.
  if (!row2) return UsageError(err, "IN, R1 and R2 are all needed");

  document::Project project;
  document::Preferences preferences;
  bool complete = true;
  if (!analysis_files::LoadDataFile("relations", in_path, pole_distance,
                                    project, preferences, &complete, err)) {
    return 1;
  }
  // RowNumber already ensures each row is at least 1. The upper bound can only be checked once the
  // table is loaded.
  for (const int row : {*row1, *row2}) {
    if (row > project.table.row_count()) {
      err << "vornet-cli relations: " << in_path << ": row " << row
          << " is not in the table (it has " << project.table.row_count()
          << " rows)\n";
      return 1;
    }
  }
  // Rows are passed numbered from 1, as given on the command line.
  const analysis::AngularRelationsDialog dialog =
      analysis::AngularRelationsForRows(project, *row1, *row2);
  if (!dialog.status.ok()) {
    err << "vornet-cli relations: " << in_path << ": "
        << OneLine(dialog.status.message()) << "\n";
    return 1;
  }
  if (json) {
    PrintJson(out, *row1, *row2, dialog);
  } else {
    PrintText(out, *row1, *row2, dialog);
  }
  return 0;
}

}  // namespace vornet::cli
