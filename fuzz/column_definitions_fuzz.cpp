// Any bytes as a column definition file ("Vornet.hdo"), then the dialog's
// use of its lines: the standard-column choices, choosing each one, the
// edit grid and writing the lines back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/standard_columns.h"
#include "io/column_definitions.h"

namespace {

using vornet::document::StandardColumn;

bool IsSeparator(char c) {
  return c == ';' || c == '\t' || c == '\r' || c == '\n';
}

// Number of entries of each line.
std::vector<std::size_t> Shape(const std::vector<StandardColumn>& lines) {
  std::vector<std::size_t> shape;
  for (const StandardColumn& line : lines) shape.push_back(line.size());
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<StandardColumn> lines =
      vornet::io::ParseColumnDefinitions(bytes);

  for (const StandardColumn& line : lines) {
    if (line.empty()) __builtin_trap();
    bool has_entry = false;
    for (const std::string& entry : line) {
      for (char c : entry) {
        if (IsSeparator(c)) __builtin_trap();
      }
      if (!vornet::document::TrimField(entry).empty()) has_entry = true;
    }
    if (!has_entry) __builtin_trap();
  }

  const std::vector<std::string> choices =
      vornet::document::StandardColumnChoices(lines);
  if (choices.size() != lines.size() + 1) __builtin_trap();
  vornet::document::ColumnFields fields;
  for (const std::string& choice : choices) {
    vornet::document::ApplyStandardColumn(lines, choice, fields);
  }

  vornet::document::StandardColumnGrid grid(lines);
  if (grid.column_count() != static_cast<int>(lines.size()) + 2) {
    __builtin_trap();
  }
  grid.Select(grid.row_count() - 1, grid.column_count() - 1);
  const std::vector<StandardColumn> saved = grid.Lines();
  if (saved.size() > lines.size()) __builtin_trap();

  // Writing keeps every line and entry: separators never occur inside the
  // entries read, and every character becomes exactly one byte. (A first
  // entry that writes as a UTF-8 byte order mark is dropped on reading.)
  const std::string written = vornet::io::FormatColumnDefinitions(lines);
  if (!written.starts_with("\xEF\xBB\xBF") &&
      Shape(vornet::io::ParseColumnDefinitions(written)) != Shape(lines)) {
    __builtin_trap();
  }
  return 0;
}
