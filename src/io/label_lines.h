#ifndef VORNET_IO_LABEL_LINES_H_
#define VORNET_IO_LABEL_LINES_H_

#include <string>
#include <string_view>

#include "document/project.h"
#include "io/file_report.h"
#include "render/chart_label.h"

namespace vornet::io {

// Chart labels in the two file forms: the project file holds each label's
// text form (render/chart_label.h) as a line, the text data file the line
// "//{L" + text form + "}".

inline constexpr std::string_view kLabelLineTag = "//{L";

// The label line of a text data file.
std::string LabelLine(std::string_view label_text);

// Appends the label of `label_text` to the project's labels. A text that
// does not decode is not lost: `kept_line` (the line as the file held it)
// is appended to the global comment, and a LineProblem with `line_number`
// (0 for a project file, whose `label_number` then names it) says so:
// "Label line damaged!", the decoder's reason and "The line is kept in the
// global comment.", separated by "\r".
void ReadLabel(document::Project& project, std::string_view label_text,
               std::string_view kept_line, int line_number, int label_number,
               ReadReport& report);

}  // namespace vornet::io

#endif  // VORNET_IO_LABEL_LINES_H_
