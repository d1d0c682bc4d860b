#ifndef VORNET_TESTS_DOCUMENT_COMMAND_FIXTURE_H_
#define VORNET_TESTS_DOCUMENT_COMMAND_FIXTURE_H_

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "document/project.h"
#include "document/table.h"

namespace vornet::document::testing {

// Mark texts of the default mark (symbol 1, black, standard size) as a
// Linear and as a Planar.
inline const std::string kLinearMark = "1000000000000000000400";
inline const std::string kPlanarMark = "1100000000000000000400";

// A project whose undo snapshots go to a directory of its own under the
// system's temporary directory, removed again at the end of the test.
class ScratchProject {
 public:
  ScratchProject() {
    project.undo_directory = std::filesystem::temp_directory_path() /
                             ("vornet-commands-" + NewUndoStem());
  }
  ~ScratchProject() {
    std::error_code ignored;
    std::filesystem::remove_all(project.undo_directory, ignored);
  }
  ScratchProject(const ScratchProject&) = delete;
  ScratchProject& operator=(const ScratchProject&) = delete;

  // Labels of the undo snapshots, oldest first.
  std::vector<std::string> UndoLabels() const {
    std::vector<std::string> labels;
    for (const UndoEntry& entry : project.undo_table) {
      labels.push_back(entry.label);
    }
    return labels;
  }

  Project project;
};

// Columns 0 and 2 to 6 of a row, as stored.
struct RowText {
  std::string record, first, second, type, mark, comment;
  friend bool operator==(const RowText&, const RowText&) = default;
};

inline void PrintTo(const RowText& r, std::ostream* os) {
  *os << "{" << r.record << " | " << r.first << " | " << r.second << " | "
      << r.type << " | " << r.mark << " | " << r.comment << "}";
}

inline int AppendRowText(Table& table, const RowText& r) {
  const int row = table.AppendRow();
  table.SetCell(row, Table::kRecordColumn, r.record);
  table.SetCell(row, Table::kFirstAngleColumn, r.first);
  table.SetCell(row, Table::kSecondAngleColumn, r.second);
  table.SetCell(row, Table::kTypeColumn, r.type);
  table.SetCell(row, Table::kMarkColumn, r.mark);
  table.SetCell(row, Table::kCommentColumn, r.comment);
  return row;
}

inline RowText RowTextOf(const Table& table, int row) {
  return {std::string(table.Cell(row, Table::kRecordColumn)),
          std::string(table.Cell(row, Table::kFirstAngleColumn)),
          std::string(table.Cell(row, Table::kSecondAngleColumn)),
          std::string(table.Cell(row, Table::kTypeColumn)),
          std::string(table.Cell(row, Table::kMarkColumn)),
          std::string(table.Cell(row, Table::kCommentColumn))};
}

inline std::vector<RowText> AllRows(const Table& table) {
  std::vector<RowText> rows;
  for (int row = 1; row <= table.row_count(); ++row) {
    rows.push_back(RowTextOf(table, row));
  }
  return rows;
}

// A Clar Planar and a Clar Linear with the default mark.
inline RowText ClarPlanar(std::string first, std::string second,
                          std::string comment = "") {
  return {"N=C,M=" + kPlanarMark,
          std::move(first),
          std::move(second),
          "Planar",
          "1:",
          std::move(comment)};
}
inline RowText ClarLinear(std::string first, std::string second,
                          std::string comment = "") {
  return {"N=C,M=" + kLinearMark,
          std::move(first),
          std::move(second),
          "Linear",
          "1:",
          std::move(comment)};
}

}  // namespace vornet::document::testing

#endif  // VORNET_TESTS_DOCUMENT_COMMAND_FIXTURE_H_
