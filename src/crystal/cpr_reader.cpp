/*
 * Answers questions about an HKL Channel project description by reading keys from the IniFile it
 * holds. The class keeps no other state, so each call reads from ini_ again. The version decides
 * most of the rest: Information returns empty without it, Channel picks the generation from its
 * first character, and VersionTested compares the whole version exactly. Channel 5 phases come
 * from Phase<k> sections, with a default for each missing key. Channel 4 phases are given only as
 * CRY file names. The job counts are offered both as raw text and as integers, with -1 when
 * absent.
 */
#include "crystal/cpr_reader.h"

#include <limits>
#include <utility>

namespace vornet::crystal {
namespace {

// Defaults for a Phase<k> section that lacks a key: a unit cell edge, a right angle and Laue group
// 1.
constexpr double kDefaultLength = 1.0;
constexpr double kDefaultAngleDeg = 90.0;
constexpr int kDefaultLaueGroup = 1;

}  // namespace

std::string CprDescription::Information(std::string_view file_name) const {
  const std::string version = Version();
  if (version.empty()) return {};
  // The parts are joined by lone carriage returns, not newlines; version "5.0" and file "a.cpr"
  // give "HKL Channel\rVersion=5.0\ra.cpr\rDate=" followed by the date, then "\rTime=" and the
  // time.
  std::string text = "HKL Channel\rVersion=";
  text += version;
  text += '\r';
  text += file_name;
  text += "\rDate=";
  text += ini_.ReadString("General", "Date");
  text += "\rTime=";
  text += ini_.ReadString("General", "Time");
  return text;
}

std::optional<CrcJobMode> CprDescription::JobMode() const {
  const std::string mode = ini_.ReadString("General", "JobMode");
  // Matches are exact and case-sensitive, so "regulargrid" or "operator" give nullopt. Modified is
  // read only once the mode is "Operator".
  if (mode == "RegularGrid") return CrcJobMode::kRegularGrid;
  if (mode != "Operator") return std::nullopt;
  return ini_.ReadString("General", "Modified") == "True"
             ? CrcJobMode::kOperatorModified
             : CrcJobMode::kOperator;
}

CprChannel CprDescription::Channel() const {
  const std::string version = Version();
  // Only the first character decides, so "4.1" is Channel 4 as well; VersionTested tells it apart
  // from "4.0".
  if (version.starts_with('4')) return CprChannel::kChannel4;
  if (version.starts_with('5')) return CprChannel::kChannel5;
  return CprChannel::kUnsupported;
}

bool CprDescription::VersionTested() const {
  const std::string version = Version();
  return version == "4.0" || version == "5.0";
}

std::int64_t CprDescription::PhaseCount() const {
  const std::int64_t count = ini_.ReadInteger("Phases", "Count", 0);
  // Negative counts become 0, so a loop from 1 to the count runs zero times. kMaxCprPhases is not
  // applied here.
  return count < 0 ? 0 : count;
}

std::optional<TStructure> CprDescription::Channel5Phase(std::int64_t k) const {
  // The section name is "Phase" plus k in decimal, so k = 3 gives "Phase3". A missing section
  // gives nullopt rather than a phase made entirely of defaults.
  const std::string section = "Phase" + std::to_string(k);
  if (!ini_.HasSection(section)) return std::nullopt;
  TStructure phase;
  phase.name = ini_.ReadString(section, "StructureName", "unknown");
  phase.a = ini_.ReadFloat(section, "a", kDefaultLength);
  phase.b = ini_.ReadFloat(section, "b", kDefaultLength);
  phase.c = ini_.ReadFloat(section, "c", kDefaultLength);
  phase.alpha = ini_.ReadFloat(section, "alpha", kDefaultAngleDeg);
  phase.beta = ini_.ReadFloat(section, "beta", kDefaultAngleDeg);
  phase.gamma = ini_.ReadFloat(section, "gamma", kDefaultAngleDeg);
  const std::int64_t laue =
      ini_.ReadInteger(section, "LaueGroup", kDefaultLaueGroup);
  // Outside the int range the number is as meaningless as any other
  // outside 1..11: the phase then has no Laue-group equivalents.
  phase.laue_group = laue >= std::numeric_limits<int>::min() &&
                             laue <= std::numeric_limits<int>::max()
                         ? static_cast<int>(laue)
                         : 0;
  // A cell that describes no lattice keeps the default reciprocal values;
  // adding orientation data for it reports the refusal.
  (void)ComputeReciprocal(phase);
  return phase;
}

std::string CprDescription::CryFileName(std::int64_t k) const {
  std::string name = ini_.ReadString("Phases", "CRYFile" + std::to_string(k));
  // Both backslash and slash count as folder separators, so "C:\cry\fe.cry" and "cry/fe.cry" both
  // give "fe.cry". A name that ends in a separator gives an empty name.
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  return name;
}

std::string CprDescription::NoOfPointsText() const {
  return ini_.ReadString("Job", "NoOfPoints");
}
std::string CprDescription::XCellsText() const {
  return ini_.ReadString("Job", "xCells");
}
std::string CprDescription::YCellsText() const {
  return ini_.ReadString("Job", "yCells");
}
std::int64_t CprDescription::NoOfPoints() const {
  // -1 is returned for an absent or non-integer value, so it can be told apart from a genuine 0.
  return ini_.ReadInteger("Job", "NoOfPoints", -1);
}
std::int64_t CprDescription::XCells() const {
  return ini_.ReadInteger("Job", "xCells", -1);
}
std::int64_t CprDescription::YCells() const {
  return ini_.ReadInteger("Job", "yCells", -1);
}

std::string SubversionMessage(std::string_view version) {
  std::string text = "Ver. ";
  text += version;
  text += " subversion not tested!";
  return text;
}

std::string CryFileNotFoundMessage(std::string_view path) {
  std::string text = "File not found!\r";
  text += path;
  return text;
}

}  // namespace vornet::crystal
