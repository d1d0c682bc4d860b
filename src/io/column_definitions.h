#ifndef VORNET_IO_COLUMN_DEFINITIONS_H_
#define VORNET_IO_COLUMN_DEFINITIONS_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "document/standard_columns.h"

namespace vornet::io {

// The column definition file "Vornet.hdo" in the program's directory: the
// standard columns of the "Extra columns" dialog, one per line. A line is
// the header, the default value and the offered values, separated by ";"
// (a TAB also separates when reading). Lines without any entry (empty, or
// only separators and blanks) are ignored. 8-bit text in Windows-1252,
// lines ended by CR LF; a file that is well-formed UTF-8 is read as UTF-8
// (io/codepage.h).

inline constexpr char kColumnDefinitionFileName[] = "Vornet.hdo";

// The warning for a column definition file that cannot be read or written.
inline constexpr char kColumnDefinitionAccessError[] =
    "File access error (Vornet.hdo)!";

// The file's lines as the dialog reads them; any bytes parse. A line ends
// at CR LF, LF or CR.
std::vector<document::StandardColumn> ParseColumnDefinitions(
    std::string_view bytes);

// The bytes of a file holding `lines`: each line's entries joined by ";"
// after RemoveEntrySeparators, ended by CR LF, in Windows-1252 (characters
// the code page lacks become "?").
std::string FormatColumnDefinitions(
    const std::vector<document::StandardColumn>& lines);

struct ColumnDefinitionsRead {
  // kIoError with kColumnDefinitionAccessError when the file cannot be
  // opened or read (a missing file included); `lines` is then empty.
  core::Status status;
  std::vector<document::StandardColumn> lines;
};

ColumnDefinitionsRead ReadColumnDefinitions(const std::filesystem::path& path);

// Rewrites the file atomically: it holds either its old or its new lines.
// kIoError with kColumnDefinitionAccessError when it cannot be written.
core::Status WriteColumnDefinitions(
    const std::filesystem::path& path,
    const std::vector<document::StandardColumn>& lines);

// The three lines of a new file, for i = 1, 2, 3:
//   "Header " + i + ":;default " + i + ";extra large;large;medium;small;
//   very small"
std::vector<document::StandardColumn> DefaultColumnDefinitions();

// At start-up: when no file exists at `path`, creates it with the default
// lines. An existing file is never touched. kIoError with
// kColumnDefinitionAccessError when it is missing and cannot be created.
core::Status CreateColumnDefinitionsIfMissing(
    const std::filesystem::path& path);

}  // namespace vornet::io

#endif  // VORNET_IO_COLUMN_DEFINITIONS_H_
