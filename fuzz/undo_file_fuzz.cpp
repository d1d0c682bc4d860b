// Any bytes as an undo snapshot file read into a project's table. A
// snapshot that is accepted must survive being written and read again
// unchanged; one that is refused must leave the table as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/project.h"
#include "document/table.h"
#include "document/undo.h"

namespace {

using vornet::document::ExtraColumn;
using vornet::document::Table;

struct Shape {
  std::vector<std::vector<std::string>> rows;
  std::vector<ExtraColumn> extras;
  int sort_column;
  bool sort_descending;

  bool operator==(const Shape&) const = default;
};

Shape ShapeOf(const Table& table) {
  Shape shape{{}, {}, table.sort_column(), table.sort_descending()};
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
  vornet::document::Project project;
  const int row = project.table.AppendRow();
  project.table.SetCell(row, Table::kCommentColumn, "before");
  const Shape before = ShapeOf(project.table);

  if (!vornet::document::ReadUndoSnapshot(bytes, project.table).ok()) {
    if (!(ShapeOf(project.table) == before)) __builtin_trap();
    return 0;
  }
  const Shape restored = ShapeOf(project.table);
  const std::string again = vornet::document::WriteUndoSnapshot(project.table);
  Table reread;
  if (!vornet::document::ReadUndoSnapshot(again, reread).ok()) {
    __builtin_trap();
  }
  if (!(ShapeOf(reread) == restored)) __builtin_trap();
  return 0;
}
