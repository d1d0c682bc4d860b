#ifndef VORNET_CRYSTAL_EULER_FILE_H_
#define VORNET_CRYSTAL_EULER_FILE_H_

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "crystal/euler.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// The ".Euler" file of the Euler data editor: plain text (Windows-1252),
// one record a line, CR LF line ends:
//   "Vornet,Euler,1"
//   per phase: "//{CP;" name ";" position ";" a ";" b ";" c ";" alpha ";"
//     beta ";" gamma ";" Laue token ";}" (a, b, c with 4 decimals, the
//     angles with 2, all at most 6 significant digits; the name quoted
//     when it holds a blank, a quote or ";")
//   per Euler row: phase position, phi1, Phi, phi2 separated by single
//     spaces, angles with 2 decimals.
// Phases carry the editor's Laue index 0..11 (laue_group.h).

// A row of the editor's Euler table: the 0-based position of its phase
// in the phase list (one byte: 0..255) and the three angles in degrees.
struct EulerTableRow {
  int phase = 0;
  EulerAngles angles;

  friend bool operator==(const EulerTableRow&, const EulerTableRow&) = default;
};

// The editor's phase index is one unsigned byte.
inline constexpr int kMaxEulerPhases = 256;

inline constexpr char kEulerFileHeader[] = "Vornet,Euler,1";

// The file dialogs of the Euler data editor.
inline constexpr char kEulerSaveFilter[] =
    "Vornet Euler (*.Euler)|*.Euler|All files (*.*)|*.*";
inline constexpr char kEulerOpenFilter[] =
    "Vornet Euler (*.Euler)|*.Euler|All files|*.*";
inline constexpr char kEulerDefaultExtension[] = "EULER";

// What a ".Euler" file holds.
struct EulerFileContent {
  // False when the first line is not "Vornet" "Euler": the file is then
  // ignored without a message and the rest stays empty.
  bool recognized = false;
  std::vector<TStructure> phases;   // file order; reciprocal values unset
  std::vector<EulerTableRow> rows;  // positions limited to the last phase
  // Lines that were skipped for a reason worth telling (a phase line that
  // cannot be read, phases beyond the 256th), one message each. Malformed
  // data lines are skipped silently.
  std::vector<std::string> warnings;
};

// Parses the text (already decoded to UTF-8). Phase lines are those whose
// first five characters are "//{CP"; their fields are split at ";" and at
// runs of blanks (SplitDelimited): field 1 the name, 3..8 a..gamma,
// 9 the Laue token (LaueIndexFromToken; numbers above 11 read as 0). A
// phase line with fewer than 10 fields or a cell value that is no number
// is skipped with a warning. Data lines are the lines not starting with
// "//", split at runs of blanks: fewer than 4 fields, a first field that
// is no integer >= 0 or angles that are no numbers skip the line; the
// position is limited to the last phase (to 0 when the file has no phase:
// the editor then makes a "Default" phase).
EulerFileContent ParseEulerText(std::string_view text);

// Reads a file: "File access error" (kIoError) when it cannot be read.
core::Status ReadEulerFile(const std::filesystem::path& path,
                           EulerFileContent* content);

// The file text (UTF-8; WriteEulerFile converts it to Windows-1252).
std::string FormatEulerText(std::span<const TStructure> phases,
                            std::span<const EulerTableRow> rows);

// Writes the file atomically; "File access error" (kIoError) on failure.
core::Status WriteEulerFile(const std::filesystem::path& path,
                            std::span<const TStructure> phases,
                            std::span<const EulerTableRow> rows);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_EULER_FILE_H_
