#ifndef VORNET_CRYSTAL_CRY_FILE_H_
#define VORNET_CRYSTAL_CRY_FILE_H_

#include <filesystem>
#include <string>
#include <string_view>

#include "core/status.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// An HKL CRY file: one crystal phase in plain text lines
//   1 version ("Ver2.5", "Ver3.0" and "Ver3.1" are known)
//   2 phase name
//   3 (not used)
//   4 Laue group number 1..11
//   5 cell: six fields of 9 characters (columns 1-9, 10-18, ... 46-54):
//     a, b, c in Angstrom, alpha, beta, gamma in degrees.
// The values are returned as the file holds them; the Euler data editor
// converts them (CryPhaseForEditor), the Channel 4 EBSD reader takes them
// unchanged.
struct CryFile {
  std::string version;  // line 1 as read (line break removed)
  std::string name;     // line 2 trimmed; "unknown" when empty
  int laue_number = 1;  // line 4
  double a = 1.0, b = 1.0, c = 1.0;
  double alpha = 90.0, beta = 90.0, gamma = 90.0;
  // Empty, or the version line followed by ": CRY-Version not tested!"
  // (a warning; the phase is read all the same).
  std::string version_warning;
};

// The import dialog's filter (it starts in the EBSD options' CRY folder).
inline constexpr char kCryFilter[] = "HKL CRY (*.cry)|*.cry|All files|*.*";

// Parses the text (decoded to UTF-8). Refuses (kFormatError) a text with
// fewer than five lines, a Laue group line that is no number from 1 to 11
// and a cell line whose six fields are not all numbers, each with a
// message that says which.
core::Status ParseCryText(std::string_view text, CryFile* cry);

// Reads a file; "File access error" (kIoError) when it cannot be read.
core::Status ReadCryFile(const std::filesystem::path& path, CryFile* cry);

// The phase the Euler data editor makes of a CRY file: lengths divided by
// 10 (Angstrom to nm), Laue number n < 3 as editor index n - 1, others
// unchanged, and the editor's lattice constraints of that index applied.
TStructure CryPhaseForEditor(const CryFile& cry);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_CRY_FILE_H_
