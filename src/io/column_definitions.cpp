/*
 * Reads and writes the column definition file as lists of entries per line. ParseColumnDefinitions
 * decodes the bytes, cuts lines at CR, LF or CR LF, splits each at ";" or TAB and drops lines
 * whose entries are all blank. FormatColumnDefinitions joins the entries with ";", ends each line
 * with CR LF and encodes the text to Windows-1252. The read and write functions wrap these two
 * around file access, and every access failure becomes the single kColumnDefinitionAccessError
 * status.
 */
#include "io/column_definitions.h"

#include <cstddef>
#include <fstream>
#include <iterator>
#include <system_error>

#include "document/atomic_file.h"
#include "document/extra_columns.h"
#include "io/codepage.h"

namespace vornet::io {
namespace {

constexpr char kEntrySeparator = ';';
constexpr std::string_view kLineEnd = "\r\n";

core::Status AccessError() {
  return core::Status(core::StatusCode::kIoError, kColumnDefinitionAccessError);
}

// Splits at ";" and TAB; every line has at least one (maybe empty) entry.
document::StandardColumn SplitLine(std::string_view line) {
  document::StandardColumn entries;
  std::size_t start = 0;
  while (true) {
    // Both separators count alike: "a;b\tc" gives three entries, and a trailing ";" adds one empty
    // entry.
    const std::size_t end = line.find_first_of(";\t", start);
    if (end == std::string_view::npos) {
      entries.emplace_back(line.substr(start));
      return entries;
    }
    entries.emplace_back(line.substr(start, end - start));
    start = end + 1;
  }
}

bool HasEntry(const document::StandardColumn& entries) {
  for (const std::string& entry : entries) {
    if (!document::TrimField(entry).empty()) return true;
  }
  return false;
}

}  // namespace

std::vector<document::StandardColumn> ParseColumnDefinitions(
    std::string_view bytes) {
  const std::string text = DecodeTextFileBytes(bytes);
  const std::string_view rest(text);
  std::vector<document::StandardColumn> lines;
  std::size_t start = 0;
  while (start < rest.size()) {
    // Example "a;b\r\nc": the first cut is at the CR (index 3), that line gives [a, b], and start
    // then moves past both CR and LF to 5, so "c" forms the second line. Text that ends in a line
    // end adds no empty line.
    std::size_t end = rest.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = rest.size();
    document::StandardColumn entries =
        SplitLine(rest.substr(start, end - start));
    if (HasEntry(entries)) lines.push_back(std::move(entries));
    // CR LF ends one line, not two (the empty one between is skipped as a
    // line without entries anyway).
    start = end + 1;
    if (end + 1 < rest.size() && rest[end] == '\r' && rest[end + 1] == '\n') {
      ++start;
    }
  }
  return lines;
}

std::string FormatColumnDefinitions(
    const std::vector<document::StandardColumn>& lines) {
  std::string text;
  for (const document::StandardColumn& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) text += kEntrySeparator;
      // Removing separators from each entry means a written line splits back into the same
      // entries.
      text += document::RemoveEntrySeparators(line[i]);
    }
    // A line with no entries writes only CR LF, which the parser drops again.
    text += kLineEnd;
  }
  return Utf8ToWindows1252(text);
}

ColumnDefinitionsRead ReadColumnDefinitions(const std::filesystem::path& path) {
  ColumnDefinitionsRead result;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.status = AccessError();
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    result.status = AccessError();
    return result;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)),
                          std::istreambuf_iterator<char>());
  // Only badbit marks a read error; reaching the end of the file is normal.
  if (in.bad()) {
    result.status = AccessError();
    return result;
  }
  result.lines = ParseColumnDefinitions(bytes);
  return result;
}

core::Status WriteColumnDefinitions(
    const std::filesystem::path& path,
    const std::vector<document::StandardColumn>& lines) {
  const core::Status status =
      document::WriteFileAtomically(path, FormatColumnDefinitions(lines));
  // Any failure of the atomic write is reported as the one access error.
  return status.ok() ? status : AccessError();
}

std::vector<document::StandardColumn> DefaultColumnDefinitions() {
  std::vector<document::StandardColumn> lines;
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back({"Header " + n + ":", "default " + n, "extra large",
                     "large", "medium", "small", "very small"});
  }
  return lines;
}

core::Status CreateColumnDefinitionsIfMissing(
    const std::filesystem::path& path) {
  std::error_code ec;
  const bool exists = std::filesystem::exists(path, ec);
  // An error while testing existence is reported instead of attempting a write.
  if (ec) return AccessError();
  // Anything at the path, even an entry that is not a regular file, counts as present.
  if (exists) return core::Status::Ok();
  return WriteColumnDefinitions(path, DefaultColumnDefinitions());
}

}  // namespace vornet::io
