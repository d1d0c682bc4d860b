/*
 * Parses HKL CRY phase files and turns them into phases for the Euler data editor. ReadCryFile
 * loads the bytes, decodes them to text and passes the text to ParseCryText. ParseCryText fills a
 * local CryFile and copies it out only after every check has passed, so a refused text leaves *cry
 * unchanged. An untested version only sets a warning, while a bad Laue number or cell field stops
 * the parse. CryPhaseForEditor is a separate step that converts the lengths and the Laue
 * numbering.
 */
#include "crystal/cry_file.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "crystal/delimited_text.h"
#include "crystal/laue_group.h"
#include "crystal/point_group.h"
#include "io/codepage.h"
#include "io/file_bytes.h"

namespace vornet::crystal {
namespace {

constexpr std::array<std::string_view, 3> kTestedVersions = {"Ver2.5", "Ver3.0",
                                                             "Ver3.1"};
constexpr std::size_t kCryLines = 5;
constexpr std::size_t kCellFieldWidth = 9;
constexpr double kAngstromPerNm = 10.0;

// Only spaces and tabs are trimmed; any other whitespace stays part of the text.
std::string_view Trim(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

core::Status FormatError(std::string message) {
  return core::Status(core::StatusCode::kFormatError, std::move(message));
}

}  // namespace

core::Status ParseCryText(std::string_view text, CryFile* cry) {
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() < kCryLines) {
    return FormatError("CRY file too short: it ends before the cell line!");
  }
  CryFile result;
  result.version = std::string(lines[0]);
  bool tested = false;
  // The version is compared after trimming, so "Ver3.0 " counts as tested. The stored version and
  // the warning keep the untrimmed line.
  for (std::string_view v : kTestedVersions) tested |= Trim(lines[0]) == v;
  if (!tested)
    result.version_warning = result.version + ": CRY-Version not tested!";

  result.name = std::string(Trim(lines[1]));
  if (result.name.empty()) result.name = "unknown";

  const std::string_view laue = Trim(lines[3]);
  int n = 0;
  // from_chars must consume the whole trimmed line. "3a" stops early and is refused, an empty line
  // is a parse error, and "0" or "12" fail the range check.
  const auto [end, error] =
      std::from_chars(laue.data(), laue.data() + laue.size(), n);
  if (error != std::errc() || end != laue.data() + laue.size() || n < 1 ||
      n > 11) {
    return FormatError("CRY file: \"" + std::string(laue) +
                       "\" is no Laue group number from 1 to 11!");
  }
  result.laue_number = n;

  std::array<double, 6> cell{};
  const std::string_view line = lines[4];
  for (std::size_t i = 0; i < cell.size(); ++i) {
    // Fields sit in fixed 9-character columns, and field i starts at 9 * i; field 3 (alpha) covers
    // 27 to 35. A line too short to reach a field passes an empty text to ParseCellNumber. A
    // refusal names the field as i + 1.
    const std::size_t start = i * kCellFieldWidth;
    const std::string_view field =
        start < line.size() ? Trim(line.substr(start, kCellFieldWidth)) : "";
    const std::optional<double> value = core::ParseCellNumber(field);
    if (!value) {
      return FormatError("CRY file: cell value " + std::to_string(i + 1) +
                         " \"" + std::string(field) + "\" is no number!");
    }
    cell[i] = *value;
  }
  result.a = cell[0];
  result.b = cell[1];
  result.c = cell[2];
  result.alpha = cell[3];
  result.beta = cell[4];
  result.gamma = cell[5];
  *cry = std::move(result);
  return core::Status::Ok();
}

core::Status ReadCryFile(const std::filesystem::path& path, CryFile* cry) {
  const std::optional<std::string> bytes = io::ReadFileBytes(path);
  if (!bytes) {
    return core::Status(core::StatusCode::kIoError, "File access error");
  }
  return ParseCryText(io::DecodeTextFileBytes(*bytes), cry);
}

TStructure CryPhaseForEditor(const CryFile& cry) {
  TStructure phase;
  phase.name = cry.name;
  phase.a = cry.a / kAngstromPerNm;
  phase.b = cry.b / kAngstromPerNm;
  phase.c = cry.c / kAngstromPerNm;
  phase.alpha = cry.alpha;
  phase.beta = cry.beta;
  phase.gamma = cry.gamma;
  // For a parsed file (1 to 11), numbers 1 and 2 become 0 and 1, and 3 to 11 stay as they are, so
  // the editor index 2 never comes from a CRY file.
  phase.laue_group =
      cry.laue_number < 3 ? cry.laue_number - 1 : cry.laue_number;
  // The constraints run after the conversion, so they see lengths in nm and the editor's index.
  ApplyLatticeConstraints(LaueLattice(phase.laue_group), phase);
  return phase;
}

}  // namespace vornet::crystal
