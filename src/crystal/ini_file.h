#ifndef VORNET_CRYSTAL_INI_FILE_H_
#define VORNET_CRYSTAL_INI_FILE_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vornet::crystal {

// An INI-style key file, as the EBSD project descriptions (".cpr") are
// written:
//
//   [General]
//   Version=5.0
//   JobMode=RegularGrid
//
// Read the way the Windows profile functions read such files, which wrote
// them: section and key names are compared without regard to ASCII case;
// names and values are trimmed of spaces and tabs; a value enclosed in a
// pair of double quotes loses them; when a section or a key comes twice,
// the first one counts. Lines starting with ";" are comments; lines
// without "=" and keys before the first section are ignored. Each line
// is read as UTF-8 when it is well formed, else as Windows-1252.
//
// Reading is bounded: at most kMaxBytes of the stream are read (project
// descriptions are a few kilobytes), lines longer than the line reader's
// limit are cut.
class IniFile {
 public:
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  static IniFile Read(std::istream& in);
  static IniFile Parse(std::string_view text);

  bool HasSection(std::string_view section) const;
  // The value of the key, or nullopt when the section or key is absent.
  std::optional<std::string> Find(std::string_view section,
                                  std::string_view key) const;
  // The value of the key, or `fallback` when it is absent. A key that is
  // present with an empty value reads as empty text.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback = {}) const;
  // The value as a whole decimal number (optional sign) or "0x" and hex
  // digits, or `fallback` when the key is absent or holds anything else.
  std::int64_t ReadInteger(std::string_view section, std::string_view key,
                           std::int64_t fallback) const;
  // The value as a decimal number ("." or ","), or `fallback` when the
  // key is absent or holds anything else.
  double ReadFloat(std::string_view section, std::string_view key,
                   double fallback) const;

 private:
  void AddLine(std::string_view line);

  // Lower-case section name -> lower-case key -> value.
  std::map<std::string, std::map<std::string, std::string>, std::less<>>
      sections_;
  // The section that lines are added to: nullptr before the first one, or
  // when it repeats an earlier one (whose keys count).
  std::map<std::string, std::string>* current_ = nullptr;
};

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_INI_FILE_H_
