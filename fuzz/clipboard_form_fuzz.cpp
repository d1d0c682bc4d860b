// Any bytes as the private clipboard text pasted into a small project,
// once with a row selected and once without, and at a chart position.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/clipboard_forms.h"
#include "document/project.h"

namespace {

using vornet::document::CommandResult;
using vornet::document::Project;
using vornet::document::Table;

Project SmallProject() {
  Project project;
  project.max_undo = 0;  // no undo files
  project.table.AddExtraColumn({"Size:", "big;small", false, 100});
  for (int i = 0; i < 3; ++i) {
    const int row = project.table.AppendRow();
    project.table.SetCell(row, Table::kRecordColumn,
                          "N=C,M=1000000000000000000400");
    project.table.SetCell(row, Table::kFirstAngleColumn, " 10.00");
    project.table.SetCell(row, Table::kSecondAngleColumn, " 20.00");
    project.table.SetCell(row, Table::kTypeColumn, "Linear");
  }
  return project;
}

// A paste either adds exactly one row per row line or, with a message or
// without rows, nothing at all.
void CheckPaste(Project& project, std::string_view text) {
  const int before = project.table.row_count();
  const auto lines = vornet::document::ParseOwnClipboardText(text);
  const CommandResult result = vornet::document::PasteRows(project, text);
  const int added = project.table.row_count() - before;
  if (!result.ok() && added != 0) __builtin_trap();
  if (result.ok() && added != static_cast<int>(lines.rows.size())) {
    __builtin_trap();
  }
  if (project.table.column_count() != 7) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Project appended = SmallProject();
  CheckPaste(appended, text);

  Project inserted = SmallProject();
  inserted.table.SetSelected(2, true);
  CheckPaste(inserted, text);
  if (inserted.table.FirstSelectedRow() < 2) __builtin_trap();

  Project at_point = SmallProject();
  const CommandResult result =
      vornet::document::PasteItemAt(at_point, text, 45.0, 0.5);
  const int added = at_point.table.row_count() - 3;
  if (added < 0 || added > 1 || (!result.ok() && added != 0)) {
    __builtin_trap();
  }
  return 0;
}
