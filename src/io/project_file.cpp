/*
 * Reads and writes the record-based project file, whose items follow in a fixed order: header,
 * version, notation flag, column count, row count, six lines per row, extra column definitions,
 * extra cells row by row, the global comment as one line, the label count and the labels. Reading
 * parses everything into a ProjectContent and checks each count against the bytes left. Only a
 * complete success is moved into the project, where the labels are then decoded one by one.
 * Writing emits the same order through ProjectWriter, which also collects characters the encoding
 * cannot keep.
 */
#include "io/project_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/comma_text.h"
#include "document/record_stream.h"
#include "document/table.h"
#include "io/codepage.h"
#include "io/file_bytes.h"
#include "io/label_lines.h"
#include "io/save_order.h"

namespace vornet::io {
namespace {

using document::RecordReader;
using document::RecordWriter;
using document::Table;

// Columns of a row in the order items 6 of the file holds them.
constexpr int kRowColumns[] = {
    Table::kRecordColumn, Table::kFirstAngleColumn, Table::kSecondAngleColumn,
    Table::kTypeColumn,   Table::kMarkColumn,       Table::kCommentColumn};

// Smallest number of bytes the writer uses for a line (its LF) and an
// integer: a count is refused when even these would not fit the rest.
constexpr std::int64_t kMinLineBytes = 1;
// Used only to bound the extra column count, since each definition holds two integers.
constexpr std::int64_t kIntBytes = 4;

// Every impossible count gives this kFormatError, naming the count and its value.
core::Status Damaged(const std::string& what, std::int64_t value) {
  return core::Status(core::StatusCode::kFormatError,
                      "Project file damaged!\rThe " + what + " " +
                          std::to_string(value) + " does not fit the file.");
}

// Characters of `text` that the record encoding cannot give back: those
// above U+00FF (stored modulo 256) and control characters other than TAB
// (the reader drops them). Each once, as UTF-8.
std::string LostCharacters(std::string_view text) {
  std::string lost;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // Printable ASCII is always kept and needs no decoding.
    if (byte >= 0x20 && byte < 0x80) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool malformed = false;
    const char32_t cp = NextUtf8Char(text, &i, &malformed);
    if (malformed) continue;  // written byte for byte
    if ((cp < 0x20 && cp != '\t') || cp > 0xFF) {
      const std::string_view character = text.substr(start, i - start);
      // The substring search keeps each character once: "é" appearing twice in a text is listed
      // once.
      if (lost.find(character) == std::string::npos) lost.append(character);
    }
  }
  return lost;
}

// Writes lines and keeps note of what cannot be stored.
class ProjectWriter {
 public:
  explicit ProjectWriter(std::vector<UnstorableText>* unstorable)
      : unstorable_(unstorable) {}

  RecordWriter& records() { return writer_; }

  // Writes the line first, then notes its lost characters under a place such as "row 3, column 6".
  void Line(std::string_view text, const char* place_kind, int index,
            int column = -1) {
    writer_.WriteLine(text);
    Check(text, place_kind, index, column);
  }

  // Notes what of `text` cannot be stored, for a text written as part of
  // a line.
  void Check(std::string_view text, const char* place_kind, int index,
             int column = -1) {
    // With a null list no check is made.
    if (unstorable_ == nullptr) return;
    Lost(LostCharacters(text), place_kind, index, column);
  }

  // Notes characters that were left out before writing.
  void Lost(std::string lost, const char* place_kind, int index,
            int column = -1) {
    // An empty loss notes nothing; line_number is 0 because project files are not line-numbered.
    if (unstorable_ == nullptr || lost.empty()) return;
    std::string place = std::string(place_kind) + " " + std::to_string(index);
    if (column >= 0) place += ", column " + std::to_string(column);
    unstorable_->push_back({0, std::move(place), std::move(lost)});
  }

 private:
  RecordWriter writer_;
  std::vector<UnstorableText>* unstorable_;
};

// The content of a project file, read completely before anything of the
// target project changes.
struct ProjectContent {
  core::Notation notation = core::Notation::kClar;
  Table table;
  std::vector<std::string> global_comment;
  std::vector<std::string> labels;  // text forms, decoded when applied
};

// Reads items 2 to 11 after the header. Fails on impossible counts.
core::Status ReadContent(RecordReader& reader, ProjectContent& content) {
  // The version decides only whether extra columns are present: versions above 1 hold them.
  const std::int32_t version = reader.ReadInt32();
  const std::int32_t notation_flag = reader.ReadInt32();
  // Any flag other than 1 reads as kClar.
  content.notation = notation_flag == 1 ? core::Notation::kPoleDistance
                                        : core::Notation::kClar;
  const bool has_extra_columns = version > 1;

  std::int64_t column_count = Table::kFixedColumnCount;
  if (has_extra_columns) {
    column_count = reader.ReadInt32();
    // Fewer columns than the fixed ones are refused; a larger value is bounded below by the bytes
    // left.
    if (column_count < Table::kFixedColumnCount) {
      return Damaged("column count", column_count);
    }
  }
  const std::int64_t row_count = reader.ReadInt32();
  const auto remaining = static_cast<std::int64_t>(reader.remaining_bytes());
  // Each row holds six lines of at least one byte each, so a row count needing more bytes than
  // remain is refused before the table is sized; a negative count is refused too. The products
  // stay in 64 bits because both counts come from 32-bit integers.
  if (row_count < 0 || row_count * 6 * kMinLineBytes > remaining) {
    return Damaged("row count", row_count);
  }
  const std::int64_t extra_count = column_count - Table::kFixedColumnCount;
  // Each extra column needs two lines and two integers of definition and
  // a line per row for its cells.
  const std::int64_t per_extra_column =
      2 * kMinLineBytes + 2 * kIntBytes + row_count * kMinLineBytes;
  // Example: with 100 bytes left and 10 rows, the rows need 60, leaving 40; each extra column
  // needs 2 + 8 + 10 = 20, so at most two extra columns pass. The divisor is always positive, at
  // least 10.
  if (extra_count >
      (remaining - row_count * 6 * kMinLineBytes) / per_extra_column) {
    return Damaged("column count", column_count);
  }

  Table& table = content.table;
  table.set_header_notation(content.notation);
  table.SetColumnCount(static_cast<int>(column_count));
  const int rows = static_cast<int>(row_count);
  // Each row is written in one step: its cells share one block.
  table.ReserveRows(rows);
  // row_texts is indexed by column number; the cell list then passes an empty view in position 1
  // and the texts read in the other positions.
  std::string row_texts[Table::kCommentColumn + 1];
  for (int r = 0; r < rows; ++r) {
    for (const int column : kRowColumns) row_texts[column] = reader.ReadLine();
    const std::string_view cells[] = {row_texts[0], {},           row_texts[2],
                                      row_texts[3], row_texts[4], row_texts[5],
                                      row_texts[6]};
    table.AppendRowWithCells(cells);
  }
  if (has_extra_columns) {
    // Columns are numbered up to column_count inclusive; each definition is two lines and two
    // integers, in the order the writer uses.
    for (int column = Table::kFirstExtraColumn; column <= table.column_count();
         ++column) {
      document::ExtraColumn definition;
      definition.header = reader.ReadLine();
      definition.value_list = reader.ReadLine();
      definition.editable = reader.ReadInt32() == 1;
      definition.width = reader.ReadInt32();
      table.SetExtraColumn(column, std::move(definition));
    }
    std::vector<std::string> extra_texts(
        static_cast<std::size_t>(table.extra_column_count()));
    for (int row = 1; row <= rows; ++row) {
      for (std::string& text : extra_texts) text = reader.ReadLine();
      // The views point into extra_texts, which stays alive through SetCells and is overwritten
      // only for the next row.
      const std::vector<std::string_view> cells(extra_texts.begin(),
                                                extra_texts.end());
      table.SetCells(row, Table::kFirstExtraColumn, cells);
    }
  }

  // The whole global comment is stored as one line of comma text.
  content.global_comment = document::ParseCommaText(reader.ReadLine());

  const std::int64_t label_count = reader.ReadInt32();
  // Each label needs at least one byte, which bounds the count before the reserve.
  if (label_count < 0 ||
      label_count * kMinLineBytes >
          static_cast<std::int64_t>(reader.remaining_bytes())) {
    return Damaged("label count", label_count);
  }
  content.labels.reserve(static_cast<std::size_t>(label_count));
  for (std::int64_t i = 0; i < label_count; ++i) {
    content.labels.push_back(reader.ReadLine());
  }
  return core::Status::Ok();
}

}  // namespace

ReadReport ReadProjectBytes(document::Project& project,
                            std::string_view bytes) {
  ReadReport report;
  RecordReader reader(bytes);
  if (reader.ReadLine() != kProjectFileHeader) {
    report.not_a_project_file = true;
    return report;
  }
  ProjectContent content;
  report.status = ReadContent(reader, content);
  if (!report.status.ok()) return report;

  project.NotationExecute(content.notation);
  project.table = std::move(content.table);
  project.table.set_header_notation(project.notation);
  project.global_comment = std::move(content.global_comment);
  for (std::size_t i = 0; i < content.labels.size(); ++i) {
    // The kept line is the label's text-data-file form, so a damaged label lands in the global
    // comment as a "//{L...}" line.
    ReadLabel(project, content.labels[i], LabelLine(content.labels[i]),
              /*line_number=*/0, static_cast<int>(i) + 1, report);
  }
  project.density_stale = true;
  project.modified = false;
  return report;
}

ReadReport ReadProjectFile(document::Project& project,
                           const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    ReadReport report;
    report.status = core::Status(core::StatusCode::kIoError, kReadAccessError);
    return report;
  }
  ReadReport report = ReadProjectBytes(project, *bytes);
  // ok() is false for a non-project file too, so only an actual read records the file name and its
  // writability.
  if (report.ok()) {
    project.file_name = path.string();
    project.file_writable = FileIsWritable(path);
  }
  return report;
}

std::string ComposeProjectFile(document::Project& project,
                               const document::Preferences& preferences,
                               const AskUnsortQuestion& ask_unsort,
                               std::vector<UnstorableText>* unstorable) {
  Table& table = project.table;
  ProjectWriter writer(unstorable);
  RecordWriter& records = writer.records();
  // A size estimate of 64 bytes per row, plus 4 per extra cell, plus 1024 more; it only reduces
  // regrowth.
  records.Reserve(
      static_cast<std::size_t>(table.row_count()) *
          (64 + 4 * static_cast<std::size_t>(table.extra_column_count())) +
      1024);

  records.WriteLine(kProjectFileHeader);
  records.WriteInt32(kProjectFileVersion);
  records.WriteInt32(project.notation == core::Notation::kPoleDistance ? 1 : 0);
  {
    // order lives only while the table is written, and its scope ends before the global comment
    // and labels.
    SaveOrder order(project, preferences, ask_unsort);
    records.WriteInt32(table.column_count());
    records.WriteInt32(table.row_count());
    for (int row = 1; row <= table.row_count(); ++row) {
      for (const int column : kRowColumns) {
        writer.Line(table.Cell(row, column), "row", row, column);
      }
    }
    for (int column = Table::kFirstExtraColumn; column <= table.column_count();
         ++column) {
      const document::ExtraColumn definition = table.extra_column(column);
      writer.Line(definition.header, "header of column", column);
      writer.Line(definition.value_list, "value list of column", column);
      records.WriteInt32(definition.editable ? 1 : 0);
      records.WriteInt32(table.column_width(column));
    }
    for (int row = 1; row <= table.row_count(); ++row) {
      for (int column = Table::kFirstExtraColumn;
           column <= table.column_count(); ++column) {
        writer.Line(table.Cell(row, column), "row", row, column);
      }
    }
  }

  // The global comment is written as one comma-text line, so its lines are checked one by one
  // beforehand, each named by its 1-based number.
  for (std::size_t i = 0; i < project.global_comment.size(); ++i) {
    writer.Check(project.global_comment[i], "global comment line",
                 static_cast<int>(i) + 1);
  }
  records.WriteLine(document::FormatCommaText(project.global_comment));
  records.WriteInt32(static_cast<std::int32_t>(project.labels.size()));
  for (std::size_t i = 0; i < project.labels.size(); ++i) {
    // lost collects what the label encoder left out; the encoded line is checked as well, so both
    // kinds of loss are reported under the same label number.
    std::string lost;
    writer.Line(render::EncodeChartLabel(project.labels[i], &lost), "label",
                static_cast<int>(i) + 1);
    writer.Lost(std::move(lost), "label", static_cast<int>(i) + 1);
  }
  return records.TakeBytes();
}

WriteReport WriteProjectFile(document::Project& project,
                             const std::filesystem::path& path,
                             const document::Preferences& preferences,
                             const AskUnsortQuestion& ask_unsort) {
  // The lambda captures by reference and runs inside WriteComposedFile, only after the read-only
  // check has passed.
  return WriteComposedFile(
      project, path, [&](std::vector<UnstorableText>* unstorable) {
        return ComposeProjectFile(project, preferences, ask_unsort, unstorable);
      });
}

}  // namespace vornet::io
