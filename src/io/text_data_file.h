#ifndef VORNET_IO_TEXT_DATA_FILE_H_
#define VORNET_IO_TEXT_DATA_FILE_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/preferences.h"
#include "document/project.h"
#include "io/file_report.h"
#include "render/mark.h"

namespace vornet::io {

// The text data file: hand-editable 8-bit text (Windows-1252; a file that
// is well-formed UTF-8 is read as UTF-8), lines ended by CR LF (LF alone
// and CR alone are read as line ends too). Line kinds, tried in order:
//
//   data line     <first> <second> [<quadrant>] <L|P> [<comment>] [{record}]
//                 (ParseDataLine), added through Add like a typed item;
//   label line    "//{L" + the label's text form + "}";
//   extra-column  "//{PH}" headers, "//{PF}" value lists, "//{PW}" widths,
//   line          "//{PE}" editable flags "T"/"F", "//{PR}" the extra cells
//                 of the row just before ("{}" for an empty cell); each
//                 field, column 7 first, preceded by a TAB;
//   global comment line: every other line, kept in order.
//
// Written files hold, in order: the global comment lines, the four column
// definition lines (when there are extra columns), one data line per row
// (each followed by its "//{PR}" line when there are extra columns), the
// label lines.

// A label line's text form is everything after "//{L" up to, not
// including, its final "}" (trailing blanks ignored); a line without the
// closing brace gives its whole rest. A text form that does not decode
// keeps its line as a global comment line and is reported (label_lines.h).
// Labels are written as "//{L" + EncodeChartLabel + "}"; characters that
// the label text form cannot hold are reported as unstorable.

// Extra columns a text data file may create. Every row holds a cell per
// column, so a single long "//{PH}" line would otherwise multiply the
// memory of every row; fields beyond this are ignored and reported.
inline constexpr int kMaxTextFileExtraColumns = 1000;

// Reads the bytes of a text data file into `project`, which is normally
// fresh: the global comment is replaced, rows are appended through Add
// (document::AppendItemRow) with UndoSuspended set meanwhile, labels are
// appended. Each data line makes its notation the input notation
// (NotationExecute). Refused data lines are reported in order and reading
// goes on; a "//{PR}" line after a refused data line is dropped rather
// than written onto the row before. Afterwards the input panel is reset
// (both fields "0", type Linear, comment empty) and CurrentMark is
// `default_mark`, the mark dialog's default. Modified ends false.
// FileName and FileWritable are left alone (see ReadTextDataFile).
ReadReport ReadTextDataBytes(document::Project& project, std::string_view bytes,
                             const document::Preferences& preferences,
                             const render::Mark& default_mark);

// ReadTextDataBytes with the fused path for usual data lines
// (usual_line_appender.h) switched on or off; off, every line takes the
// general path. Both give the same project and report.
ReadReport ReadTextDataBytesWith(document::Project& project,
                                 std::string_view bytes,
                                 const document::Preferences& preferences,
                                 const render::Mark& default_mark,
                                 bool usual_line_path);

// ReadTextDataBytes on the file's content; then FileName = `path`,
// FileWritable = the file is not read-only. A file that cannot be read
// gives "File access error!" and changes nothing.
ReadReport ReadTextDataFile(document::Project& project,
                            const std::filesystem::path& path,
                            const document::Preferences& preferences,
                            const render::Mark& default_mark);

// The bytes of the text data file of `project`, rows in the order the
// unsort step chooses (the table is sorted again before this returns).
// Text the file cannot hold is written changed and listed in
// `unstorable` (when given).
std::string ComposeTextDataFile(document::Project& project,
                                const document::Preferences& preferences,
                                const AskUnsortQuestion& ask_unsort,
                                std::vector<UnstorableText>* unstorable);

// Writes the file atomically (the old file stays intact on failure, which
// gives "File access error"); then FileName = `path`, FileWritable true,
// Modified false.
WriteReport WriteTextDataFile(document::Project& project,
                              const std::filesystem::path& path,
                              const document::Preferences& preferences,
                              const AskUnsortQuestion& ask_unsort);

}  // namespace vornet::io

#endif  // VORNET_IO_TEXT_DATA_FILE_H_
