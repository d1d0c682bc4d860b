// Any bytes as a text data file. Whatever is read and written without a
// report of text that could not be stored must read again with the same
// rows, columns, global comment line count, records, angles, types, marks
// and labels.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/item_record.h"
#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/data_line.h"
#include "io/text_data_file.h"
#include "render/mark.h"

using vornet::document::Preferences;
using vornet::document::Project;
using vornet::document::Table;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the "Data type" preference.
  Preferences prefs;
  if (!bytes.empty()) {
    prefs.default_input = bytes.front() & 1;
    bytes.remove_prefix(1);
  }
  const vornet::render::Mark default_mark = vornet::render::DefaultMark();
  Project first;
  vornet::io::ReadTextDataBytes(first, bytes, prefs, default_mark);
  if (first.undo_suspended || first.modified) __builtin_trap();
  if (first.table.extra_column_count() > vornet::io::kMaxTextFileExtraColumns) {
    __builtin_trap();
  }

  // Add stores every angle reduced into its range, so as a number token
  // that reads back as data.
  for (int row = 1; row <= first.table.row_count(); ++row) {
    if (!vornet::io::IsNumberToken(vornet::io::TrimText(
            first.table.Cell(row, Table::kFirstAngleColumn))) ||
        !vornet::io::IsNumberToken(vornet::io::TrimText(
            first.table.Cell(row, Table::kSecondAngleColumn)))) {
      __builtin_trap();
    }
  }
  std::vector<vornet::io::UnstorableText> unstorable;
  const std::string written =
      vornet::io::ComposeTextDataFile(first, prefs, nullptr, &unstorable);
  // Text the writer reported as not stored may read back as other lines.
  if (!unstorable.empty()) return 0;
  Project second;
  vornet::io::ReadTextDataBytes(second, written, prefs, default_mark);
  const Table& a = first.table;
  const Table& b = second.table;
  if (a.row_count() != b.row_count()) __builtin_trap();
  if (a.column_count() != b.column_count()) __builtin_trap();
  if (first.global_comment.size() != second.global_comment.size()) {
    __builtin_trap();
  }
  for (int row = 1; row <= a.row_count(); ++row) {
    // The angles and the type come back exactly; so do the record and
    // the mark number, unless the mark itself does not survive its text
    // form (a circles flag with no valid circle entry decodes as set but
    // is written without entries and so reads back as off).
    for (int column : {2, 3, 4}) {
      if (a.Cell(row, column) != b.Cell(row, column)) __builtin_trap();
    }
    const std::string mark_text =
        vornet::document::ItemRecord::FromText(a.Cell(row, 0)).Value("M");
    if (vornet::render::MarkToText(vornet::render::MarkFromText(
            mark_text, default_mark)) != mark_text) {
      continue;
    }
    for (int column : {0, 5}) {
      if (a.Cell(row, column) != b.Cell(row, column)) __builtin_trap();
    }
  }
  if (first.labels != second.labels) __builtin_trap();
  return 0;
}
