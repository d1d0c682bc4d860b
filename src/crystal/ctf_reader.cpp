/*
 * Reads an HKL channel text export in a fixed order of calls on one CtfReader: ReadHeader, then
 * one ReadPhaseLine per announced phase, then ReadTableHeader, then NextPoint until it returns
 * false. Each step pulls lines from a BoundedLineReader and splits them into the shared fields_
 * vector with SplitCtfFields. Because SplitCtfFields unescapes quoted fields in place, any step
 * that must keep the original text intact splits a copy instead. Phase lines go through
 * ParseCtfPhaseLine. Data lines are reordered into EbsdPoint cells through kFieldOfCell.
 */
#include "crystal/ctf_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>

#include "core/number_text.h"
#include "io/codepage.h"

namespace vornet::crystal {
namespace {

constexpr std::string_view kChannelTextFile = "Channel Text File";
// Stripped from the first line only, before trimming, so a UTF-8 file still matches
// kChannelTextFile.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Data lines with another number of fields are not points.
constexpr std::size_t kDataFieldCount = 11;
// The file field of each cell of EbsdPoint (data columns 2..12): Phase,
// X, Y, Euler1..3, MAD, then Bands, BC, BS and Error.
constexpr std::array<std::size_t, EbsdPoint::kColumnCount> kFieldOfCell = {
    0, 1, 2, 5, 6, 7, 8, 3, 9, 10, 4};

// The accepted Laue numbers; ParseCtfPhaseLine flags anything outside 1..11 as unsupported.
constexpr int kMinLaueGroup = 1;
constexpr int kMaxLaueGroup = 11;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Trims every control character and space, as the exporting programs'
// own trimming does.
std::string_view Trim(std::string_view text) {
  // Bytes at or below ' ' are cut from both ends. The unsigned cast keeps bytes 0x80 and above,
  // such as UTF-8 name bytes, from counting as control characters.
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') {
    ++begin;
  }
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') {
    --end;
  }
  return text.substr(begin, end - begin);
}

// Only the whole trimmed text counts: " +7 " gives 7, while "7x" or "" give nullopt because
// from_chars must end exactly at the end of the text.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Reads "x;y;z" into three values; a missing or unreadable part keeps
// its value and makes the line incomplete. Commas are decimal commas.
void ParseTriple(std::string_view text, double& x, double& y, double& z,
                 bool& incomplete) {
  // Pointers let one loop fill x, y and z in turn without repeating the parsing code.
  std::array<double*, 3> values = {&x, &y, &z};
  std::size_t start = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // After the last ';' has been consumed, start passes the end. "1;2" leaves z unread and marks
    // the line incomplete.
    if (start > text.size()) {
      incomplete = true;
      continue;
    }
    std::size_t stop = text.find(';', start);
    if (stop == std::string_view::npos) stop = text.size();
    std::string part(text.substr(start, stop - start));
    // The replace works on a copy, so "3,52" is read as 3.52 while the line itself keeps its
    // commas.
    std::replace(part.begin(), part.end(), ',', '.');
    if (const std::optional<double> value = core::ParseCellNumber(part)) {
      *values[i] = *value;
    } else {
      incomplete = true;
    }
    // Skipping past the ';' can move start to text.size() + 1, which the check at the top of the
    // next pass catches.
    start = stop + 1;
  }
}

}  // namespace

void SplitCtfFields(std::span<char> line,
                    std::vector<std::string_view>& fields) {
  fields.clear();
  char* p = line.data();
  char* const end = p + line.size();
  // The usual data line holds tabs only: one pass splits it. At the
  // first space or quote the general splitting below starts over.
  bool plain = true;
  // Fast pass for tab-only lines. Runs of tabs yield no empty fields, because a field is only
  // emitted when p has moved past start.
  for (char* start = p; p != end; ++p) {
    const char c = *p;
    if (c == ' ' || c == '"') {
      plain = false;
      break;
    }
    if (c == '\t') {
      if (p != start) {
        fields.emplace_back(start, static_cast<std::size_t>(p - start));
      }
      start = p + 1;
    } else if (p + 1 == end) {
      fields.emplace_back(start, static_cast<std::size_t>(end - start));
    }
  }
  if (plain) return;
  // The fast pass may already have emitted fields before it met the space or quote, so they are
  // dropped and the line is split again from its start.
  fields.clear();
  p = line.data();
  while (p != end) {
    while (p != end && IsBlank(*p)) ++p;
    if (p == end) break;
    if (*p != '"') {
      char* const start = p;
      while (p != end && !IsBlank(*p)) ++p;
      fields.emplace_back(start, static_cast<std::size_t>(p - start));
      continue;
    }
    // Quoted: copy down over the quotes; the text only ever shrinks.
    ++p;
    char* const start = p;
    // out trails p, so unescaping never writes ahead of the byte being read. For the text a""b,
    // the result a"b is written over the same storage.
    char* out = p;
    while (p != end) {
      if (*p == '"') {
        if (p + 1 != end && p[1] == '"') {
          *out++ = '"';
          p += 2;
          continue;
        }
        // Whatever follows the closing quote up to the next blank becomes a separate field on the
        // next pass of the outer loop.
        ++p;  // the closing quote ends the field
        break;
      }
      *out++ = *p++;
    }
    fields.emplace_back(start, static_cast<std::size_t>(out - start));
  }
}

CtfPhaseLine ParseCtfPhaseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::string copy;  // for the general splitting, which works in place
  // Splitting at every tab keeps empty fields in their positions. For "1;1;1\t90;90;90\t\t5",
  // field 2 is empty, and the line is flagged incomplete rather than having the Laue group slide
  // into the name.
  if (line.find('\t') != std::string_view::npos) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(Trim(line.substr(start, tab - start)));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
  } else {
    // SplitCtfFields rewrites its buffer, so it works on a copy; the views in fields then point
    // into copy, which lives until the function returns.
    copy.assign(line);
    SplitCtfFields(std::span<char>(copy.data(), copy.size()), fields);
  }

  CtfPhaseLine out;
  // These defaults stay when fields are missing; the lengths and angles keep whatever defaults
  // TStructure gives them.
  out.phase.name = "unknown";
  out.phase.laue_group = kMinLaueGroup;
  TStructure& phase = out.phase;
  if (fields.size() > 0) {
    ParseTriple(fields[0], phase.a, phase.b, phase.c, out.incomplete);
  }
  if (fields.size() > 1) {
    ParseTriple(fields[1], phase.alpha, phase.beta, phase.gamma,
                out.incomplete);
  }
  if (fields.size() > 2 && !fields[2].empty()) {
    phase.name = io::DecodeTextFileBytes(fields[2]);
  }
  if (fields.size() > 3 && !fields[3].empty()) {
    out.laue_text = std::string(fields[3]);
    const std::optional<std::int64_t> laue = ParseWholeNumber(fields[3]);
    // A number out of range is still kept when it fits in an int: "12" gives laue_group 12 with
    // laue_unsupported set. Text such as "m3m", or a value beyond int, gives 0.
    if (laue && *laue >= kMinLaueGroup && *laue <= kMaxLaueGroup) {
      phase.laue_group = static_cast<int>(*laue);
    } else {
      out.laue_unsupported = true;
      const bool fits = laue && *laue >= std::numeric_limits<int>::min() &&
                        *laue <= std::numeric_limits<int>::max();
      phase.laue_group = fits ? static_cast<int>(*laue) : 0;
    }
  }
  // In the tab form an empty name or Laue field counts as missing, just as an absent field does.
  if (fields.size() < 4 || fields[2].empty() || fields[3].empty()) {
    out.incomplete = true;
  }
  return out;
}

CtfReader::CtfReader(std::istream& in) : lines_(in) {}

// Header lines other than JobMode, XCells, YCells and Phases are read and ignored. Reading stops
// right after the Phases line, so the next line read is the first phase line.
core::Status CtfReader::ReadHeader() {
  std::span<char> line;
  if (!lines_.Next(line)) {
    return core::Status(core::StatusCode::kFormatError, kNotChannelTextFile);
  }
  std::string_view first(line.data(), line.size());
  // Only the first line is checked for a byte order mark; later lines are taken as they are.
  if (first.starts_with(kUtf8Bom)) first.remove_prefix(kUtf8Bom.size());
  first_line_ = std::string(Trim(first));
  if (first_line_ != kChannelTextFile) {
    return core::Status(core::StatusCode::kFormatError, kNotChannelTextFile);
  }
  for (;;) {
    if (!lines_.Next(line)) {
      return core::Status(core::StatusCode::kFormatError, kPhasesLineNotFound);
    }
    SplitCtfFields(line, fields_);
    // An empty or all-blank line yields no fields and ends the header search with
    // kPhasesLineNotFound.
    if (fields_.empty()) {
      return core::Status(core::StatusCode::kFormatError, kPhasesLineNotFound);
    }
    const std::string_view key = fields_[0];
    // A key without a value gives an empty decoded value rather than an error.
    const std::string value = io::DecodeTextFileBytes(
        fields_.size() > 1 ? fields_[1] : std::string_view());
    if (key == "JobMode") {
      job_mode_ = value;
      // Entries are joined with CR, so header_info_ can be appended straight onto the information
      // text after the file name.
      header_info_ += "\rJobmode=";
      header_info_ += value;
    } else if (key == "XCells") {
      header_info_ += "\rXCells=";
      header_info_ += value;
    } else if (key == "YCells") {
      header_info_ += "\rYCells=";
      header_info_ += value;
    } else if (key == "Phases") {
      const std::optional<std::int64_t> count = ParseWholeNumber(value);
      if (!count || *count < 0) {
        return core::Status(core::StatusCode::kFormatError,
                            kPhaseCountUnreadable);
      }
      // A negative count is rejected above, so phase_count_ is never below 0 and a count of 0
      // means no phase lines.
      phase_count_ = *count;
      return core::Status::Ok();
    }
  }
}

core::Status CtfReader::ReadPhaseLine(CtfPhaseLine& phase) {
  std::span<char> line;
  if (!lines_.Next(line)) {
    return core::Status(core::StatusCode::kFormatError, kPhaseLinesMissing);
  }
  const std::string_view text(line.data(), line.size());
  // A phase line always holds its cell; "Phase" is the table header.
  std::string copy(text.substr(0, std::min<std::size_t>(text.size(), 64)));
  // Only a copy of the first 64 bytes is split, so the quote unescaping cannot alter the line
  // buffer that text still views. That is enough to see the first field.
  SplitCtfFields(std::span<char>(copy.data(), copy.size()), fields_);
  if (fields_.empty() || fields_[0] == "Phase") {
    return core::Status(core::StatusCode::kFormatError, kPhaseLinesMissing);
  }
  // The full, unsplit text is parsed, so tab-separated names with spaces stay whole.
  phase = ParseCtfPhaseLine(text);
  return core::Status::Ok();
}

core::Status CtfReader::ReadTableHeader() {
  std::span<char> line;
  if (lines_.Next(line)) {
    SplitCtfFields(line, fields_);
    if (!fields_.empty() && fields_[0] == "Phase") return core::Status::Ok();
  }
  return core::Status(core::StatusCode::kFormatError, kTableHeaderNotFound);
}

bool CtfReader::NextPoint(EbsdPoint& point) {
  std::span<char> line;
  while (lines_.Next(line)) {
    // An over-long line arrives cut short, so its fields cannot be trusted; it is counted and
    // skipped.
    if (lines_.line_cut()) {
      ++skipped_lines_;
      continue;
    }
    // Decimal commas become points in the line buffer before splitting, so every cell of a point
    // holds dot decimals. memchr avoids the rewrite pass on lines without commas.
    if (std::memchr(line.data(), ',', line.size()) != nullptr) {
      std::replace(line.begin(), line.end(), ',', '.');
    }
    SplitCtfFields(line, fields_);
    if (fields_.size() != kDataFieldCount) {
      ++skipped_lines_;
      continue;
    }
    for (std::size_t cell = 0; cell < EbsdPoint::kColumnCount; ++cell) {
      const std::string_view field = fields_[kFieldOfCell[cell]];
      // Clearing and appending reuses each cell's existing capacity, so a caller that keeps one
      // EbsdPoint avoids a new allocation for every line.
      point.cells[cell].clear();
      point.cells[cell].append(field.data(), field.size());
    }
    return true;
  }
  return false;
}

std::string CtfJobModeMessage(std::string_view job_mode) {
  std::string text = "Job mode ";
  text += job_mode;
  text += " not supported!";
  return text;
}

std::string CtfPhaseLineIncompleteMessage(std::int64_t number) {
  return "Phase line " + std::to_string(number) + " incomplete!";
}

std::string CtfLaueGroupMessage(std::string_view laue_text) {
  std::string text = "Laue group ";
  text += laue_text;
  text += " not supported!";
  return text;
}

}  // namespace vornet::crystal
