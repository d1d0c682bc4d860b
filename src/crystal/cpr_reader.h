#ifndef VORNET_CRYSTAL_CPR_READER_H_
#define VORNET_CRYSTAL_CPR_READER_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "crystal/crc_reader.h"
#include "crystal/ini_file.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// The project description of an HKL Channel project (".cpr"), an INI
// file (ini_file.h) beside the point data: the ".crc" of Channel 5, the
// ".rec" of Channel 4, whose phases are in separate CRY files. The keys
// read, as (section, key):
//
//   (General, Version)   "5.0", "4.0": the Channel version
//   (General, Date), (General, Time)
//   (General, JobMode)   "RegularGrid" or "Operator"
//   (General, Modified)  "True" for an operator job whose points were
//                        moved (the records then carry X and Y)
//   (Job, NoOfPoints), (Job, xCells), (Job, yCells)
//   (Phases, Count)      the number of phases
//   (Phase<k>, StructureName), (Phase<k>, a) .. (Phase<k>, gamma),
//   (Phase<k>, LaueGroup)                 Channel 5 phase k (from 1)
//   (Phases, CRYFile<k>) Channel 4: the CRY file of phase k
//
// Texts are compared as the exporting program writes them (case
// matters); section and key names do not.

// The Channel generation, from the version's first character.
enum class CprChannel {
  kUnsupported,  // no version, or neither 4.x nor 5.x
  kChannel4,
  kChannel5,
};

// Phase numbers are single bytes in the point records, so no record can
// refer to a phase above this; larger phase counts are not read.
inline constexpr std::int64_t kMaxCprPhases = 255;

class CprDescription {
 public:
  explicit CprDescription(IniFile ini) : ini_(std::move(ini)) {}

  const IniFile& ini() const { return ini_; }

  std::string Version() const { return ini_.ReadString("General", "Version"); }
  // "HKL Channel", "\rVersion=", the version, "\r", `file_name`, "\rDate=",
  // the date and "\rTime=", the time; empty when the version is empty.
  std::string Information(std::string_view file_name) const;

  // "RegularGrid" gives the regular grid; "Operator" an operator job,
  // modified when (General, Modified) is "True"; anything else nullopt.
  std::optional<CrcJobMode> JobMode() const;

  CprChannel Channel() const;
  // The version is the tested one of its generation ("4.0", "5.0").
  bool VersionTested() const;

  // (Phases, Count), 0 when absent, negative or unreadable.
  std::int64_t PhaseCount() const;

  // Channel 5 phase k (from 1), or nullopt when its section is missing:
  // name (default "unknown"), a, b, c (default 1), alpha, beta, gamma
  // (default 90), Laue group (default 1), the reciprocal values computed
  // when the cell describes a lattice.
  std::optional<TStructure> Channel5Phase(std::int64_t k) const;

  // Channel 4: the file name of phase k's CRY file, without any folder
  // the description may give it.
  std::string CryFileName(std::int64_t k) const;

  // (Job, NoOfPoints), (Job, xCells), (Job, yCells) as texts.
  std::string NoOfPointsText() const;
  std::string XCellsText() const;
  std::string YCellsText() const;
  // Their values; -1 when absent or no whole number.
  std::int64_t NoOfPoints() const;
  std::int64_t XCells() const;
  std::int64_t YCells() const;

 private:
  IniFile ini_;
};

// The messages of the ".cpr" reader, as the user sees them.
inline constexpr char kJobModeNotSupported[] = "JobMode not supported!";
inline constexpr char kFileFormatNotSupported[] = "File format not supported!";
inline constexpr char kChannel4DataNotFound[] =
    "File not found!\r(*.rec, *.crc, *.prj)";
inline constexpr char kChannel5DataNotFound[] = "File not found!\r(*.crc)";
inline constexpr char kPointCountInconsistent[] =
    "Number of point is inconsistent!";
// (Phases, Count) above kMaxCprPhases: the first kMaxCprPhases are read.
inline constexpr char kTooManyPhases[] = "Number of phases not supported!";

// "Ver. " + version + " subversion not tested!"
std::string SubversionMessage(std::string_view version);
// "File not found!\r" + path
std::string CryFileNotFoundMessage(std::string_view path);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_CPR_READER_H_
