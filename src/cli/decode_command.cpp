// vornet-cli decode: a text data file read line by line as the text reader
// does, each item added through the Add rules, then every row decoded.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/json.h"
#include "core/projection.h"
#include "document/comment_cell.h"
#include "document/decode_item.h"
#include "document/item_entry.h"
#include "document/table.h"
#include "io/codepage.h"
#include "io/data_line.h"
#include "io/text_line_entry.h"
#include "render/mark.h"

namespace vornet::cli {
namespace {

constexpr char kDecodeUsage[] =
    "Usage: vornet-cli decode FILE [--json] [--pole-distance]\n"
    "\n"
    "Reads a text data file and prints one line per item: row number, item\n"
    "record, type, phi and rho (degrees, 6 decimals), separated by TABs.\n"
    "Lines that are not data are skipped (they are the file's global\n"
    "comment); refused lines are reported on standard error with their line\n"
    "number and the run goes on.\n"
    "\n"
    "Options:\n"
    "  --json            print a JSON array of objects with the keys row,\n"
    "                    record, type, phi, rho, mark, comment\n"
    "  --pole-distance   read lines without record as azimuth/pole distance\n"
    "                    (the \"Data type\" preference), not Clar's notation\n"
    "  -h, --help        show this help\n";

// A message box text on one terminal line: its line breaks become " / ".
std::string OneLine(const std::string& message) {
  std::string out;
  for (char c : message) {
    if (c == '\r' || c == '\n') {
      out += " / ";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string FormatDegrees(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  return buffer;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

int RunDecodeCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  std::string path;
  bool json = false;
  bool pole_distance = false;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kDecodeUsage;
      return 0;
    }
  }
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

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    err << "vornet-cli decode: " << path << ": File access error!\n";
    return 1;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());

  const render::Mark default_mark = render::DefaultMark();
  document::Table table;
  io::ReaderPanel panel{default_mark, core::ItemType::kLinear};
  const std::vector<std::string> lines =
      SplitLines(io::DecodeTextFileBytes(bytes));
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::optional<io::DataLine> line = io::ParseDataLine(lines[i]);
    if (!line) continue;
    const io::TextLineEntry loaded =
        io::EntryFromDataLine(*line, pole_distance, default_mark, panel);
    core::Status status = loaded.status;
    if (status.ok()) {
      const document::AppendedItemRow added =
          document::AppendItemRow(table, loaded.entry);
      status = added.status;
      if (status.ok()) panel.current_mark = added.mark;
    }
    if (!status.ok()) {
      err << path << ":" << (i + 1) << ": " << OneLine(status.message())
          << "\n";
    }
  }

  JsonArrayWriter writer(out);
  int exit_code = 0;
  for (int row = 1; row <= table.row_count(); ++row) {
    const document::DecodedItem item = document::DecodeItem(
        table, row, core::Projection::kEqualAngle, default_mark);
    if (!item.status.ok()) {
      err << path << ": row " << row << ": " << OneLine(item.status.message())
          << "\n";
      exit_code = 1;
      continue;
    }
    const std::string& record = table.Cell(row, 0);
    const std::string& type = table.Cell(row, 4);
    if (json) {
      writer.BeginObject();
      writer.Field("row", row);
      writer.Field("record", record);
      writer.Field("type", type);
      writer.RawField("phi", FormatDegrees(item.direction.phi));
      writer.RawField("rho", FormatDegrees(item.direction.rho));
      writer.Field("mark", render::MarkToText(item.mark));
      writer.Field("comment",
                   document::StripCirclePrefix(table.Cell(row, 6)));
      writer.EndObject();
    } else {
      out << row << '\t' << record << '\t' << type << '\t'
          << FormatDegrees(item.direction.phi) << '\t'
          << FormatDegrees(item.direction.rho) << '\n';
    }
  }
  if (json) writer.Finish();
  return exit_code;
}

}  // namespace vornet::cli
