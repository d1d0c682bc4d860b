#ifndef VORNET_IO_FILE_REPORT_H_
#define VORNET_IO_FILE_REPORT_H_

#include <functional>
#include <string>
#include <vector>

#include "core/status.h"

namespace vornet::io {

// What the readers and writers of project and text data files hand back
// to the application besides the changed project. The engine shows no
// message boxes: the shell shows `status` when it is not ok, then one box
// per refused line, as the reader met them.

// A line of a data file that was not taken as it stands, reported
// in file order; reading went on with the next line:
//   - a data line refused by Add (the message Add shows), which adds no
//     row;
//   - a strike/dip line without record under the azimuth/pole distance
//     "Data type" (kUnformattedStrikeDipMessage); that line went to the
//     global comment;
//   - a "//{PW}" width that is no integer ("'x' is not a valid integer
//     value"; that column keeps its width), or an extra-column line with
//     more than kMaxTextFileExtraColumns fields;
//   - a label whose text form does not decode (label_lines.h), in either
//     file form; its line was kept in the global comment.
struct LineProblem {
  int line_number = 0;  // 1-based line of the file; 0 in a project file
  std::string message;  // line breaks are "\r", as in message boxes

  friend bool operator==(const LineProblem&, const LineProblem&) = default;
};

struct ReadReport {
  // kIoError "File access error!" when the file cannot be read;
  // kFormatError for a damaged project file (its message says what is
  // wrong). The project is unchanged whenever status is not ok.
  core::Status status;
  // A project file whose first line is not "Vornet": nothing was read and
  // nothing is shown (status stays ok).
  bool not_a_project_file = false;
  std::vector<LineProblem> refused_lines;

  bool ok() const { return status.ok() && !not_a_project_file; }
};

// Text that the file form cannot hold and that was therefore written
// changed: characters outside the Windows-1252 code page of text data
// files (written as "?"), characters above U+00FF or control characters
// in project files, line breaks inside a line, quote characters and TABs
// inside extra-column fields of text data files (the reader removes them).
struct UnstorableText {
  int line_number = 0;     // line of the written text data file; 0 for
                           // project files, which are not line-numbered
  std::string place;       // e.g. "row 3, column 6", "global comment line 2"
  std::string characters;  // the characters concerned, UTF-8, each once

  friend bool operator==(const UnstorableText&,
                         const UnstorableText&) = default;
};

struct WriteReport {
  // kIoError "File access error" when the file cannot be written; the
  // old file is then untouched and the project unchanged.
  core::Status status;
  // The file was written; these texts in it differ from the table's.
  std::vector<UnstorableText> unstorable;

  bool ok() const { return status.ok(); }
};

// The question "Unsort data table before saving?" (confirmation, Yes and
// No), asked at every save while the preference "If data table is
// sorted" is "ask before saving data". Returns true for Yes. An empty
// function answers No.
using AskUnsortQuestion = std::function<bool()>;

inline constexpr char kUnsortQuestion[] = "Unsort data table before saving?";
inline constexpr char kReadAccessError[] = "File access error!";
inline constexpr char kWriteAccessError[] = "File access error";

}  // namespace vornet::io

#endif  // VORNET_IO_FILE_REPORT_H_
