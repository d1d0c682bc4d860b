/*
 * Saves and restores whole-table undo snapshots as files in the project's undo directory.
 * WriteRowsInOrder turns a table into record-stream bytes, and ReadUndoSnapshot parses them into a
 * fresh Table. That Table replaces the caller's only when every check passes. TakeUndoSnapshot and
 * UndoLast keep project.undo_table in step with the files on disk, which act as a stack with the
 * newest entry last. RestoreFromUndoFile pushes an outside file onto that stack and undoes it.
 * FindCrashRestoreFiles picks from the directory the files such a restore can use.
 */
#include "document/undo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "document/atomic_file.h"
#include "document/cell_editing.h"
#include "document/record_stream.h"

namespace vornet::document {
namespace {

// First line of every snapshot; ReadUndoSnapshot rejects bytes that do not start with it.
constexpr std::string_view kHeader = "VornetUnDoAll";
// Marker line of the optional trailer of exact texts, written after all items.
constexpr std::string_view kWideTrailer = "VornetUnDoWide";
constexpr std::string_view kRestoreLabel = "Restore";
constexpr std::string_view kUndoCaption = "&UnDo";
// Highest undo_counter value; the next snapshot after it uses 0, so names run from 000 to 255.
constexpr int kLastCounter = 255;

// Columns of a row kept in a snapshot, in file order (column 1 shows the
// row number and stores nothing).
constexpr std::array<int, 6> kRowColumns = {
    Table::kRecordColumn, Table::kFirstAngleColumn, Table::kSecondAngleColumn,
    Table::kTypeColumn,   Table::kMarkColumn,       Table::kCommentColumn};
// Text lines stored per row, one for each entry of kRowColumns.
constexpr std::int64_t kLinesPerRow = 6;
// Text lines per extra column definition: header and value list (its two integers are not text
// lines).
constexpr std::int64_t kLinesPerDefinition = 2;

// Smallest number of bytes the writer uses for a line (an LF; it writes
// CR LF) and for an extra column definition (two lines, two integers).
// A count that needs more bytes than are left cannot come from a
// complete snapshot.
constexpr std::uint64_t kMinLineBytes = 1;
// Two lines of at least one byte plus two 4-byte integers: 10 bytes.
constexpr std::uint64_t kMinDefinitionBytes = 2 * kMinLineBytes + 2 * 4;
// A trailer entry is one integer (4 bytes) plus one line: at least 5 bytes.
constexpr std::uint64_t kMinWideEntryBytes = 4 + kMinLineBytes;

// Every failure to read a snapshot carries the same message; only the status code tells the cases
// apart.
core::Status Damaged(core::StatusCode code) {
  return core::Status(code, "Undo file damaged!");
}

// Each byte of `bytes` as the character of that code point, in UTF-8, so
// that RecordWriter::WriteLine stores exactly these bytes.
std::string BytesAsLatin1(std::string_view bytes) {
  // Example: byte 0xE9 becomes 0xC0|(0xE9>>6) = 0xC3 followed by 0x80|(0xE9&0x3F) = 0xA9, the
  // UTF-8 form of U+00E9. Bytes below 0x80 stay single.
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text.push_back(c);
    } else {
      text.push_back(static_cast<char>(0xC0 | (byte >> 6)));
      text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
    }
  }
  return text;
}

// Inverse of BytesAsLatin1 for what RecordReader::ReadLine returns (only
// U+0000..U+00FF, so at most two bytes per character).
std::string Latin1AsBytes(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte at the very end has no partner and is kept as it is.
    if (lead < 0x80 || i + 1 >= text.size()) {
      bytes.push_back(static_cast<char>(lead));
    } else {
      const auto next = static_cast<unsigned char>(text[++i]);
      // Example: 0xC3 0xA9 gives ((0xC3&0x03)<<6)|(0xA9&0x3F) = 0xC0|0x29 = 0xE9, undoing
      // BytesAsLatin1.
      bytes.push_back(static_cast<char>(((lead & 0x03) << 6) | (next & 0x3F)));
    }
  }
  return bytes;
}

// Bytes of a typical row: a record with its mark text, two angle texts, a
// type, a mark number and a short comment, each with CR LF. Only a hint
// for the buffer; a wrong guess costs a regrowth, not correctness.
constexpr std::size_t kTypicalRowBytes = 140;
constexpr std::size_t kTypicalExtraCellBytes = 10;

// Writes a snapshot of `rows` with its rows in insertion order, without
// disturbing the caller's shown order, selection or sort state.
std::string WriteRowsInOrder(const Table& rows) {
  // File rows follow insertion order, so the stored order does not depend on how the table is
  // currently sorted.
  const std::vector<int> order = rows.RowsInInsertionOrder();
  RecordWriter writer;
  writer.Reserve(static_cast<std::size_t>(rows.row_count()) *
                 (kTypicalRowBytes +
                  kTypicalExtraCellBytes *
                      static_cast<std::size_t>(rows.extra_column_count())));
  std::vector<std::pair<std::int32_t, std::string>> wide_lines;
  std::int32_t line_index = 0;
  // WriteLine returning true marks a text that does not fit one byte per character; it is kept
  // with its index for the trailer. line_index counts only text lines, not integers, because that
  // is how trailer indexes are defined.
  const auto write_text = [&](std::string_view text) {
    if (writer.WriteLine(text)) {
      wide_lines.emplace_back(line_index, std::string(text));
    }
    ++line_index;
  };

  const int row_count = rows.row_count();
  const int column_count = rows.column_count();
  // The header fields come first, in the order ReadUndoSnapshot reads them.
  writer.WriteLine(kHeader);
  writer.WriteInt32(rows.sort_column());
  writer.WriteInt32(rows.sort_descending() ? 1 : 0);
  writer.WriteInt32(column_count);
  writer.WriteInt32(row_count);
  // First block: six text lines for each row, in kRowColumns order.
  for (const int row : order) {
    for (const int column : kRowColumns) write_text(rows.Cell(row, column));
  }
  // Second block: the definition of each extra column, from the first extra column through
  // column_count.
  for (int column = Table::kFirstExtraColumn; column <= column_count;
       ++column) {
    const ExtraColumn definition = rows.extra_column(column);
    write_text(definition.header);
    write_text(definition.value_list);
    writer.WriteInt32(definition.editable ? 1 : 0);
    writer.WriteInt32(definition.width);
  }
  // Third block: each row's extra cells, row by row, in the same insertion order as the first
  // block.
  for (const int row : order) {
    for (int column = Table::kFirstExtraColumn; column <= column_count;
         ++column) {
      write_text(rows.Cell(row, column));
    }
  }

  // The trailer is written only when some text needed it, so a table of plain texts gives no
  // trailer.
  if (!wide_lines.empty()) {
    writer.WriteLine(kWideTrailer);
    writer.WriteInt32(static_cast<std::int32_t>(wide_lines.size()));
    for (const auto& [index, text] : wide_lines) {
      writer.WriteInt32(index);
      // Each UTF-8 byte is written as one character of U+0000..U+00FF, so this line fits and
      // Latin1AsBytes gets back the exact bytes.
      writer.WriteLine(BytesAsLatin1(text));
    }
  }
  return writer.TakeBytes();
}

// Puts the exact texts of the trailer back into `table` (still in file
// order). False when the trailer is damaged.
bool ApplyWideTrailer(RecordReader& reader, std::int64_t row_count,
                      std::int64_t extra_count, Table& table) {
  // Each entry takes at least 5 bytes, so a count larger than remaining/5 is rejected before the
  // loop. For example, 100 bytes left allow at most 20 entries.
  const std::int32_t count = reader.ReadInt32();
  if (count < 0 || static_cast<std::uint64_t>(count) >
                       reader.remaining_bytes() / kMinWideEntryBytes) {
    return false;
  }
  // Indexes run through three ranges in turn: row lines, definition lines and extra cell lines.
  // Example with 3 rows and 2 extra columns: 0..17, 18..21 and 22..27. Index 20 lands in the
  // definitions at 20-18 = 2, which is the header of the second extra column. Index 25 lands in
  // the cells at 25-22 = 3, which is row 2, second extra column.
  const std::int64_t row_lines = row_count * kLinesPerRow;
  const std::int64_t definition_lines = extra_count * kLinesPerDefinition;
  const std::int64_t cell_lines = row_count * extra_count;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int64_t index = reader.ReadInt32();
    // The text is read before the index is checked, so each entry's two fields are always consumed
    // together.
    const std::string text = Latin1AsBytes(reader.ReadLine());
    if (index < 0) return false;
    if (index < row_lines) {
      // Rows are still in file order here, so index/6+1 is the 1-based row that was appended from
      // that position.
      table.SetCell(static_cast<int>(index / kLinesPerRow + 1),
                    kRowColumns[static_cast<std::size_t>(index % kLinesPerRow)],
                    text);
      continue;
    }
    index -= row_lines;
    if (index < definition_lines) {
      const int column = Table::kFirstExtraColumn +
                         static_cast<int>(index / kLinesPerDefinition);
      ExtraColumn definition = table.extra_column(column);
      (index % kLinesPerDefinition == 0 ? definition.header
                                        : definition.value_list) = text;
      table.SetExtraColumn(column, std::move(definition));
      continue;
    }
    index -= definition_lines;
    if (index < cell_lines) {
      table.SetCell(
          static_cast<int>(index / extra_count + 1),
          Table::kFirstExtraColumn + static_cast<int>(index % extra_count),
          text);
      continue;
    }
    // An index beyond all three ranges means the trailer does not match the counts in the header.
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  // Binary mode keeps the CR LF bytes exactly as written for RecordReader.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  // bad() reports a real read error; reaching the end of the file does not set it.
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

std::string CounterText(int counter) {
  char text[16];
  // Three digits with leading zeros: 7 gives "007" and 255 gives "255".
  std::snprintf(text, sizeof text, "%03d", counter);
  return text;
}

}  // namespace

std::string WriteUndoSnapshot(const Table& table) {
  return WriteRowsInOrder(table);
}

core::Status ReadUndoSnapshot(std::string_view bytes, Table& table) {
  RecordReader reader(bytes);
  if (reader.ReadLine() != kHeader) {
    return Damaged(core::StatusCode::kFormatError);
  }
  const std::int32_t sort_column = reader.ReadInt32();
  const bool sort_descending = reader.ReadInt32() == 1;
  const std::int32_t column_count = reader.ReadInt32();
  const std::int32_t row_count = reader.ReadInt32();
  // At least the fixed columns must be present; any extra columns come on top of them.
  if (column_count < Table::kFixedColumnCount || row_count < 0) {
    return Damaged(core::StatusCode::kCorrupt);
  }
  const auto extra_count =
      static_cast<std::uint64_t>(column_count - Table::kFixedColumnCount);
  const auto rows = static_cast<std::uint64_t>(row_count);
  // At most 2^31 x (6 + 2^31) lines: no overflow in 64 bits.
  const std::uint64_t needed =
      extra_count * kMinDefinitionBytes +
      rows * (kLinesPerRow + extra_count) * kMinLineBytes;
  if (needed > reader.remaining_bytes()) {
    return Damaged(core::StatusCode::kCorrupt);
  }

  // Everything is built in a separate table, so the caller's table stays untouched on every
  // failure path.
  Table restored;
  restored.set_header_notation(table.header_notation());
  for (int column = Table::kNumberColumn; column <= Table::kFixedColumnCount;
       ++column) {
    restored.set_column_width(column, table.column_width(column));
  }
  restored.SetColumnCount(column_count);
  // Each row is written in one step: its cells share one block.
  restored.ReserveRows(row_count);
  // Indexed by column number. Slot 1, the number column, is never read into and is passed as
  // empty.
  std::array<std::string, Table::kCommentColumn + 1> row_texts;
  for (std::int32_t i = 0; i < row_count; ++i) {
    for (const int column : kRowColumns) {
      row_texts[static_cast<std::size_t>(column)] = reader.ReadLine();
    }
    const std::array<std::string_view, Table::kCommentColumn + 1> cells = {
        row_texts[0], {},           row_texts[2], row_texts[3],
        row_texts[4], row_texts[5], row_texts[6]};
    restored.AppendRowWithCells(cells);
  }
  for (int column = Table::kFirstExtraColumn; column <= column_count;
       ++column) {
    ExtraColumn definition;
    definition.header = reader.ReadLine();
    definition.value_list = reader.ReadLine();
    definition.editable = reader.ReadInt32() == 1;
    definition.width = reader.ReadInt32();
    restored.SetExtraColumn(column, std::move(definition));
  }
  // Reused for each row, so the strings keep their capacity across rows.
  std::vector<std::string> extra_texts(extra_count);
  for (int row = 1; row <= row_count; ++row) {
    for (std::string& text : extra_texts) text = reader.ReadLine();
    const std::vector<std::string_view> cells(extra_texts.begin(),
                                              extra_texts.end());
    restored.SetCells(row, Table::kFirstExtraColumn, cells);
  }
  // Anything else after the items is ignored, like any reader of the
  // format does; only the trailer of wide texts is understood.
  if (!reader.at_end() && reader.ReadLine() == kWideTrailer &&
      !ApplyWideTrailer(reader, row_count,
                        static_cast<std::int64_t>(extra_count), restored)) {
    return Damaged(core::StatusCode::kCorrupt);
  }

  // A stored column of -1 leaves the rows in insertion order.
  if (sort_column >= 0) restored.Sort(sort_column, sort_descending);
  // The caller's table is replaced only after every step has succeeded.
  table = std::move(restored);
  return core::Status::Ok();
}

core::Status TakeUndoSnapshot(Project& project, std::string_view label) {
  // max_undo is whole, so "below 0.5" is "below 1".
  if (project.undo_suspended || project.max_undo < 1) {
    return core::Status::Ok();
  }
  if (project.undo_directory.empty()) {
    return core::Status(core::StatusCode::kInvalidArgument,
                        "No undo directory.");
  }
  const std::filesystem::path file =
      project.undo_directory /
      (project.undo_stem + "." + CounterText(project.undo_counter));

  // The table's current sort state is copied into the project before the snapshot is written.
  project.sort_column = project.table.sort_column();
  project.sort_direction = project.table.sort_descending();
  const std::string bytes = WriteUndoSnapshot(project.table);

  std::error_code error;
  // A failure to create the directory is ignored here; the write that follows reports it.
  std::filesystem::create_directories(project.undo_directory, error);
  // A snapshot only has to outlive a crash of the program, not of the
  // system, so it is not forced to the disk.
  if (!WriteFileAtomically(file, bytes, Durability::kFlushed).ok()) {
    return core::Status(core::StatusCode::kIoError,
                        "Undo file could not be written!");
  }

  // The entry is added only after the file was written, so every entry names a file that existed
  // when it was added.
  project.undo_table.push_back(UndoEntry{file.string(), std::string(label)});
  project.undo_counter =
      project.undo_counter >= kLastCounter ? 0 : project.undo_counter + 1;
  const auto limit = static_cast<std::size_t>(project.max_undo);
  // Example: with max_undo 3 and a fourth entry, the oldest file is deleted and its entry dropped.
  // A failed delete is ignored.
  while (project.undo_table.size() > limit) {
    std::filesystem::remove(project.undo_table.front().file_name, error);
    project.undo_table.erase(project.undo_table.begin());
  }
  return core::Status::Ok();
}

core::Status UndoLast(Project& project) {
  if (project.undo_table.empty()) return core::Status::Ok();
  const std::filesystem::path file = project.undo_table.back().file_name;
  const std::optional<std::string> bytes = ReadWholeFile(file);
  if (!bytes) {
    return core::Status(core::StatusCode::kIoError, "File access error!");
  }
  // On failure ReadUndoSnapshot leaves the table as it was, and the file and entry stay, so the
  // undo can be tried again.
  core::Status status = ReadUndoSnapshot(*bytes, project.table);
  if (!status.ok()) return status;

  project.sort_column = project.table.sort_column();
  project.sort_direction = project.table.sort_descending();
  std::error_code error;
  // The file and its entry go only after a successful restore.
  std::filesystem::remove(file, error);
  project.undo_table.pop_back();
  // The restored table may lack the cell being edited: back to whole-row
  // selection, no chooser, no typing.
  EndPropertyEditing(project);
  project.density_stale = true;
  if (project.view != View::kText && project.view != View::kStereo) {
    project.view = View::kText;
  }
  return core::Status::Ok();
}

std::string UndoCaption(const Project& project) {
  if (project.undo_table.empty()) return std::string(kUndoCaption);
  return std::string(kUndoCaption) + " (" + project.undo_table.back().label +
         ")";
}

core::Status RestoreFromUndoFile(Project& project,
                                 const std::filesystem::path& file) {
  // The counter is saved so that a failed restore can put it back exactly.
  const int counter = project.undo_counter;
  // Pushing the file as the newest entry lets UndoLast restore it and delete it like any snapshot.
  project.undo_table.push_back(
      UndoEntry{file.string(), std::string(kRestoreLabel)});
  // Advanced as a taken snapshot would be.
  project.undo_counter = counter >= kLastCounter ? 0 : counter + 1;
  core::Status status = UndoLast(project);
  if (!status.ok()) {
    // UndoLast did not pop the entry on failure, so it is removed here and the file is left in
    // place.
    project.undo_table.pop_back();
    project.undo_counter = counter;
    return status;
  }
  project.modified = true;
  return core::Status::Ok();
}

std::vector<std::filesystem::path> FindCrashRestoreFiles(
    const std::filesystem::path& undo_directory) {
  struct Candidate {
    std::filesystem::path path;
    std::string name;
    std::filesystem::file_time_type time;
  };
  std::vector<Candidate> candidates;
  std::error_code error;
  // A directory that cannot be opened, for example because it does not exist, gives an empty
  // result.
  std::filesystem::directory_iterator it(undo_directory, error);
  if (error) return {};
  // increment(error) reports problems through error instead of throwing, and the next pass ends
  // the scan.
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::filesystem::directory_entry& entry = *it;
    std::string name = entry.path().filename().string();
    if (name.empty() || name.front() != '{') continue;
    std::error_code entry_error;
    if (!entry.is_regular_file(entry_error)) continue;
    const auto time = entry.last_write_time(entry_error);
    if (entry_error) continue;
    candidates.push_back(Candidate{entry.path(), std::move(name), time});
  }
  // Sorting by name decides both the order of the stems and the winner when times are equal.
  std::sort(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.name < b.name; });

  std::vector<std::string> stems;
  std::vector<const Candidate*> newest;
  for (const Candidate& candidate : candidates) {
    // A name without a '.' uses the whole name as its stem.
    const std::string stem = candidate.name.substr(0, candidate.name.find('.'));
    const auto found = std::find(stems.begin(), stems.end(), stem);
    if (found == stems.end()) {
      stems.push_back(stem);
      newest.push_back(&candidate);
      continue;
    }
    // These pointers into candidates stay valid because the vector no longer changes after the
    // sort.
    const Candidate*& best =
        newest[static_cast<std::size_t>(std::distance(stems.begin(), found))];
    // With >=, the later name in sort order wins when times are equal.
    if (candidate.time >= best->time) best = &candidate;
  }

  std::vector<std::filesystem::path> files;
  files.reserve(newest.size());
  for (const Candidate* candidate : newest) files.push_back(candidate->path);
  return files;
}

}  // namespace vornet::document
