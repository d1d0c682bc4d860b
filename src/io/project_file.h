#ifndef VORNET_IO_PROJECT_FILE_H_
#define VORNET_IO_PROJECT_FILE_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/preferences.h"
#include "document/project.h"
#include "io/file_report.h"

namespace vornet::io {

// The project file (".VNT"): the table cell by cell, in the record
// encoding of document/record_stream.h (32-bit little-endian integers,
// lines of one byte per character ended by CR LF). In order:
//
//    1 line     "Vornet"
//    2 int      version: 2 when written; 1 = no items 4, 7 and 8
//    3 int      1 when the input notation is azimuth/pole distance, else 0
//    4 int      C, the column count: 6 + the number of extra columns
//    5 int      R, the row count
//    6 lines    per row (in the saving order): columns 0, 2, 3, 4, 5, 6
//    7          per extra column 7..C: header line, value list line,
//               editable int (1 = editable), width int (pixels)
//    8 lines    per row, per extra column: the cell
//    9 line     the global comment's lines as comma text
//   10 int      L, the label count
//   11 lines    the labels' text forms (render/chart_label.h); a text
//               that does not decode is kept as the global comment line
//               "//{L" + text + "}" and reported (label_lines.h)
//
// Characters above U+00FF and control characters other than TAB do not
// survive the encoding; the writer reports them.

inline constexpr char kProjectFileHeader[] = "Vornet";
inline constexpr int kProjectFileVersion = 2;

// Reads project file bytes into `project`. A first line other than
// "Vornet" reads nothing (not_a_project_file, no message). Counts that
// are negative, or larger than the rest of the file could hold, refuse
// the file with a kFormatError saying which count, and the project stays
// as it was: everything is read into a new table first. Otherwise the
// table (columns, rows, extra columns), the input notation and the global
// comment are replaced, the labels appended; the table comes back in file
// order, unsorted. Cells are cut to 255 characters, headers to 50, value
// lists to 80. Modified ends false; FileName is left alone.
ReadReport ReadProjectBytes(document::Project& project, std::string_view bytes);

// ReadProjectBytes on the file's content; then, when something was read,
// FileName = `path`, FileWritable = the file is not read-only. A file
// that cannot be read gives "File access error!".
ReadReport ReadProjectFile(document::Project& project,
                           const std::filesystem::path& path);

// The bytes of the project file of `project`, rows in the order the
// unsort step chooses (the table is sorted again before this returns).
std::string ComposeProjectFile(document::Project& project,
                               const document::Preferences& preferences,
                               const AskUnsortQuestion& ask_unsort,
                               std::vector<UnstorableText>* unstorable);

// Writes the file atomically (a temporary file beside it, then renamed;
// the old file stays intact on failure, which gives "File access
// error"); then FileName = `path`, FileWritable true, Modified false.
WriteReport WriteProjectFile(document::Project& project,
                             const std::filesystem::path& path,
                             const document::Preferences& preferences,
                             const AskUnsortQuestion& ask_unsort);

}  // namespace vornet::io

#endif  // VORNET_IO_PROJECT_FILE_H_
