// Any bytes as a project file. A file that is read must survive being
// written and read again unchanged; a refused one must leave the project
// as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/project_file.h"
#include "render/chart_label.h"

namespace {

using vornet::document::ExtraColumn;
using vornet::document::Project;
using vornet::document::Table;

struct Shape {
  std::vector<std::vector<std::string>> rows;
  std::vector<ExtraColumn> extras;
  std::vector<std::string> global_comment;
  std::vector<vornet::render::ChartLabel> labels;
  vornet::core::Notation notation;

  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const Project& project) {
  const Table& table = project.table;
  Shape shape{{}, {}, project.global_comment, project.labels, project.notation};
  for (int row = 1; row <= table.row_count(); ++row) {
    shape.rows.push_back(table.RowCells(row));
  }
  for (int column = Table::kFirstExtraColumn; column <= table.column_count();
       ++column) {
    shape.extras.push_back(table.extra_column(column));
  }
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Project project;
  project.table.SetCell(project.table.AppendRow(), Table::kCommentColumn,
                        "before");
  project.global_comment = {"before"};
  const Shape before = ShapeOf(project);

  const vornet::io::ReadReport report =
      vornet::io::ReadProjectBytes(project, bytes);
  if (!report.ok()) {
    if (!(ShapeOf(project) == before)) __builtin_trap();
    return 0;
  }
  // Everything read fits the file form, so it is written back exactly.
  std::vector<vornet::io::UnstorableText> unstorable;
  const std::string written = vornet::io::ComposeProjectFile(
      project, vornet::document::Preferences{}, nullptr, &unstorable);
  if (!unstorable.empty()) __builtin_trap();
  Project again;
  if (!vornet::io::ReadProjectBytes(again, written).ok()) __builtin_trap();
  if (!(ShapeOf(again) == ShapeOf(project))) __builtin_trap();
  return 0;
}
