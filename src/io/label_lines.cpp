/*
 * Builds the text data file's label line and adds decoded chart labels to a project, keeping any
 * label that does not decode as global comment text and reporting it.
 */
#include "io/label_lines.h"

#include <utility>

namespace vornet::io {

std::string LabelLine(std::string_view label_text) {
  std::string line(kLabelLineTag);
  line += label_text;
  line += '}';
  return line;
}

void ReadLabel(document::Project& project, std::string_view label_text,
               std::string_view kept_line, int line_number, int label_number,
               ReadReport& report) {
  render::ChartLabel label;
  const core::Status decoded = render::DecodeChartLabel(label_text, label);
  if (decoded.ok()) {
    project.labels.push_back(std::move(label));
    return;
  }
  std::string message = "Label line damaged!\r";
  // Project-file lines carry no line number, so the message names the label's position instead,
  // counted from 1.
  if (line_number == 0) {
    message += "Label " + std::to_string(label_number) + ": ";
  }
  message += decoded.message();
  message += "\rThe line is kept in the global comment.";
  report.refused_lines.push_back({line_number, std::move(message)});
  project.global_comment.emplace_back(kept_line);
}

}  // namespace vornet::io
