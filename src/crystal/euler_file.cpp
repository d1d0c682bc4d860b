/*
 * Reads and writes the Euler text file. ParseEulerText accepts a text only when its first line's
 * first two tokens match the header. It then scans all lines twice: first for marker lines
 * describing phases, then for data lines holding a phase position and three angles. ReadEulerFile
 * decodes the file bytes before parsing, and FormatEulerText writes the same layout back.
 * WriteEulerFile converts the text to Windows-1252 and writes it atomically. Faulty phase lines
 * become warnings with their line numbers, while data lines that do not parse are dropped
 * silently.
 */
#include "crystal/euler_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "core/number_text.h"
#include "crystal/delimited_text.h"
#include "crystal/laue_group.h"
#include "crystal/value_text.h"
#include "document/atomic_file.h"
#include "io/codepage.h"
#include "io/file_bytes.h"

namespace vornet::crystal {
namespace {

constexpr char kPhaseMarker[] = "//{CP";
// Fields of a phase line up to the Laue token: "//{CP", name, position,
// a, b, c, alpha, beta, gamma, token.
constexpr std::size_t kPhaseFields = 10;
// Number formats of the phase line: lengths 4 decimals, angles 2, both
// at most 6 significant digits; data-line angles 2 decimals.
constexpr int kLengthDecimals = 4;
constexpr int kAngleDecimals = 2;
constexpr int kPhasePrecision = 6;
constexpr int kRowPrecision = 15;

// std::from_chars rejects a leading '+' or blank, the end check rejects trailing characters such
// as "3x", and overflow sets an error.
std::optional<int> NonNegativeInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

EulerFileContent ParseEulerText(std::string_view text) {
  EulerFileContent content;
  const std::vector<std::string_view> lines = SplitLines(text);
  // Empty text stays unrecognized.
  if (lines.empty()) return content;
  // The header is split at commas and blanks.
  std::vector<std::string> header;
  for (const std::string& f : SplitDelimited(lines.front(), ',')) {
    for (std::string& g : SplitDelimited(f, ' '))
      header.push_back(std::move(g));
  }
  // Only the first two tokens are compared; any further tokens on the header line are ignored.
  if (header.size() < 2 || header[0] != "Vornet" || header[1] != "Euler") {
    return content;
  }
  content.recognized = true;

  // First pass: the phases.
  int line_number = 0;
  bool told_too_many = false;
  for (std::string_view line : lines) {
    ++line_number;
    // substr on a line shorter than five characters yields that shorter text, so the comparison
    // simply fails without throwing.
    if (line.substr(0, 5) != kPhaseMarker) continue;
    const std::vector<std::string> f = SplitDelimited(line, ';');
    // Line numbers count from 1 and include the header line.
    const std::string where = "Line " + std::to_string(line_number) + ": ";
    if (f.size() < kPhaseFields) {
      content.warnings.push_back(where +
                                 "crystal phase with missing fields skipped.");
      continue;
    }
    std::array<double, 6> cell{};
    bool numbers = true;
    for (std::size_t i = 0; i < cell.size(); ++i) {
      const std::optional<double> v = core::ParseCellNumber(f[3 + i]);
      if (!v) {
        numbers = false;
        break;
      }
      cell[i] = *v;
    }
    if (!numbers) {
      content.warnings.push_back(
          where + "crystal phase with a cell value that is no number skipped.");
      continue;
    }
    // The limit is checked only after a line parses, so malformed lines never count toward it;
    // only the first skipped phase gets a warning.
    if (static_cast<int>(content.phases.size()) >= kMaxEulerPhases) {
      if (!told_too_many) {
        content.warnings.push_back(where +
                                   "more than 256 crystal phases; the rest "
                                   "is skipped.");
        told_too_many = true;
      }
      continue;
    }
    TStructure phase;
    phase.name = f[1];
    phase.a = cell[0];
    phase.b = cell[1];
    phase.c = cell[2];
    phase.alpha = cell[3];
    phase.beta = cell[4];
    phase.gamma = cell[5];
    // The position field f[2] is ignored; phases are numbered by their order in the file.
    phase.laue_group = ClampLaueEditorIndex(LaueIndexFromToken(f[9]));
    content.phases.push_back(std::move(phase));
  }

  // Second pass: the Euler rows.
  const int last_phase =
      std::max(static_cast<int>(content.phases.size()) - 1, 0);
  for (std::string_view line : lines) {
    // Phase lines and any other line starting with "//" are skipped. The header fails the integer
    // check on its first field.
    if (line.substr(0, 2) == "//") continue;
    const std::vector<std::string> f = SplitDelimited(line, ' ');
    // Fields beyond the fourth are ignored.
    if (f.size() < 4) continue;
    const std::optional<int> position = NonNegativeInteger(f[0]);
    const std::optional<double> phi1 = core::ParseCellNumber(f[1]);
    const std::optional<double> big_phi = core::ParseCellNumber(f[2]);
    const std::optional<double> phi2 = core::ParseCellNumber(f[3]);
    if (!position || !phi1 || !big_phi || !phi2) continue;
    content.rows.push_back(
        {std::min(*position, last_phase), {*phi1, *big_phi, *phi2}});
  }
  return content;
}

core::Status ReadEulerFile(const std::filesystem::path& path,
                           EulerFileContent* content) {
  const std::optional<std::string> bytes = io::ReadFileBytes(path);
  if (!bytes) {
    return core::Status(core::StatusCode::kIoError, "File access error");
  }
  *content = ParseEulerText(io::DecodeTextFileBytes(*bytes));
  return core::Status::Ok();
}

std::string FormatEulerText(std::span<const TStructure> phases,
                            std::span<const EulerTableRow> rows) {
  std::string text = kEulerFileHeader;
  text += "\r\n";
  int position = 0;
  for (const TStructure& p : phases) {
    const std::vector<std::string> fields = {
        kPhaseMarker,
        p.name,
        std::to_string(position++),
        FixedText(p.a, kLengthDecimals, kPhasePrecision),
        FixedText(p.b, kLengthDecimals, kPhasePrecision),
        FixedText(p.c, kLengthDecimals, kPhasePrecision),
        FixedText(p.alpha, kAngleDecimals, kPhasePrecision),
        FixedText(p.beta, kAngleDecimals, kPhasePrecision),
        FixedText(p.gamma, kAngleDecimals, kPhasePrecision),
        LaueToken(p.laue_group),
        "}"};
    text += JoinDelimited(fields, ';');
    text += "\r\n";
  }
  for (const EulerTableRow& row : rows) {
    // The phase index is written 0-based, as the parser reads it back.
    text += std::to_string(row.phase);
    for (double angle :
         {row.angles.phi1, row.angles.big_phi, row.angles.phi2}) {
      text += ' ';
      text += FixedText(angle, kAngleDecimals, kRowPrecision);
    }
    text += "\r\n";
  }
  return text;
}

core::Status WriteEulerFile(const std::filesystem::path& path,
                            std::span<const TStructure> phases,
                            std::span<const EulerTableRow> rows) {
  // A read-only file is refused before writing, with the same message as a read failure.
  if (io::IsReadOnlyFile(path)) {
    return core::Status(core::StatusCode::kIoError, "File access error");
  }
  return document::WriteFileAtomically(
      path, io::Utf8ToWindows1252(FormatEulerText(phases, rows)));
}

}  // namespace vornet::crystal
