/*
 * Holds the rules for the fields of the extra-column dialog and the three commands built on them.
 * Add and Modify turn the fields into an ExtraColumn: the header comes from NewColumnHeader or
 * ModifiedColumnHeader, the value list from BuildValueList and the width from the clamp.
 * ModifyPageFields goes the other way, splitting a stored value list back into fields. A value
 * list's first entry is the default, with a single space standing for none. Each command checks
 * its input before taking its snapshot, so a refusal leaves no snapshot.
 */
#include "document/extra_columns.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "document/cell_editing.h"
#include "document/text_limit.h"
#include "document/undo.h"

namespace vornet::document {
namespace {

// Stands for "no default" in the first entry of a value list.
constexpr std::string_view kNoDefault = " ";
// Splits the default from the options and each option from the next.
constexpr char kValueSeparator = ';';

// The unsigned cast keeps bytes of 0x80 and above from counting as blank.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// A warning result with no snapshot and `changed` left false.
CommandResult OutOfRange(int column) {
  CommandResult result;
  result.messages.push_back(
      {MessageKind::kWarning, core::Status(core::StatusCode::kInvalidArgument,
                                           "Column " + std::to_string(column) +
                                               " is no extra column.")});
  return result;
}

// Extra columns run from kFirstExtraColumn up to and including column_count.
bool IsExtraColumn(const Table& table, int column) {
  return column >= Table::kFirstExtraColumn && column <= table.column_count();
}

}  // namespace

// Example: a"b'c gives abc.
std::string RemoveQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '"' && c != '\'') out.push_back(c);
  }
  return out;
}

std::string_view TrimField(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string BuildValueList(std::string_view default_content,
                           const std::vector<std::string>& options) {
  // An empty default becomes the single space, so the first entry is never empty. Example: default
  // "" with options "x" and "y" gives " ;x;y", and default "red" with no options gives "red".
  std::string list(default_content.empty() ? kNoDefault : default_content);
  for (const std::string& option : options) {
    list += kValueSeparator;
    list += option;
  }
  // Quotes are removed before the cut, so the limit counts characters of the text as it is stored.
  return CutToChars(RemoveQuotes(list), kMaxValueListChars);
}

// Never returns an empty vector, which ModifyPageFields relies on. Example: "a;;b" gives "a", ""
// and "b".
std::vector<std::string> SplitValueList(std::string_view value_list) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = value_list.find(kValueSeparator, start);
    if (end == std::string_view::npos) {
      entries.emplace_back(value_list.substr(start));
      return entries;
    }
    entries.emplace_back(value_list.substr(start, end - start));
    // After a trailing ";", start equals the size, so the last substr gives one empty entry.
    start = end + 1;
  }
}

std::string NewColumnHeader(std::string_view header_field, int column_count) {
  std::string header(TrimField(header_field));
  if (header.empty()) {
    // Example: with 8 columns, the header is "Column-3:".
    header = "Column-" + std::to_string(column_count - 5) + ":";
  } else if (header.back() != ':') {
    header += ':';
  }
  // The cut comes after the ":" is added, so the limit covers the whole stored header.
  return CutToChars(header, kMaxHeaderChars);
}

std::string ModifiedColumnHeader(std::string_view header_field, int column) {
  std::string header(TrimField(header_field));
  // Example: column 9 gets "Property-3".
  if (header.empty()) header = "Property-" + std::to_string(column - 6);
  return CutToChars(header, kMaxHeaderChars);
}

int ClampExtraColumnWidth(int width) {
  // Example: 50 gives 100 and 800 gives 500.
  return std::clamp(width, kMinExtraColumnWidth, kMaxExtraColumnWidth);
}

std::vector<std::string> ExtraColumnHeaders(const Table& table) {
  std::vector<std::string> headers;
  for (int column = Table::kFirstExtraColumn; column <= table.column_count();
       ++column) {
    headers.push_back(table.Header(column));
  }
  return headers;
}

int FindExtraColumn(const Table& table, std::string_view header) {
  for (int column = Table::kFirstExtraColumn; column <= table.column_count();
       ++column) {
    if (table.Header(column) == header) return column;
  }
  // 0 is never an extra column number, so it serves as "not found".
  return 0;
}

ColumnFields ModifyPageFields(const Table& table, int column) {
  ColumnFields fields;
  if (!IsExtraColumn(table, column)) return fields;
  const ExtraColumn definition = table.extra_column(column);
  fields.header = definition.header;
  fields.restrict_to_options = !definition.editable;
  fields.width = table.column_width(column);
  std::vector<std::string> entries = SplitValueList(definition.value_list);
  // front() always exists here. A single-space default reads back as an empty default_content.
  if (entries.front() != kNoDefault) fields.default_content = entries.front();
  // Everything after the first entry becomes an option, in stored order.
  fields.options.assign(std::make_move_iterator(entries.begin() + 1),
                        std::make_move_iterator(entries.end()));
  return fields;
}

bool AppendContentOption(std::string& field,
                         std::vector<std::string>& options) {
  if (field.empty()) return false;
  // The field is cleared after the move because a moved-from string has no guaranteed content, and
  // the dialog needs it empty.
  options.push_back(std::move(field));
  field.clear();
  return true;
}

std::string DeleteColumnQuestion(std::string_view header) {
  std::string question = "Delete column \"";
  question += header;
  question += "\"?";
  return question;
}

CommandResult AddColumn(Project& project, const ColumnFields& fields) {
  CommandResult result;
  // Uses the column count before the new column is added.
  const std::string header =
      NewColumnHeader(fields.header, project.table.column_count());
  // Checked before the snapshot, so a refused Add leaves no history entry.
  if (FindExtraColumn(project.table, header) != 0) {
    result.messages.push_back(
        {MessageKind::kInformation,
         core::Status(core::StatusCode::kRefused, kIdenticalHeaderMessage)});
    return result;
  }
  result.snapshot = TakeUndoSnapshot(project, kAddColumnLabel);

  ExtraColumn definition;
  definition.header = header;
  definition.value_list =
      BuildValueList(fields.default_content, fields.options);
  definition.editable = !fields.restrict_to_options;
  // Width is clamped here rather than trusted from the dialog.
  definition.width = ClampExtraColumnWidth(fields.width);
  project.table.AddExtraColumn(std::move(definition));
  result.changed = true;
  project.MarkChanged();
  return result;
}

CommandResult DeleteColumn(Project& project, int column,
                           const ConfirmCallback& confirm) {
  if (!IsExtraColumn(project.table, column)) return OutOfRange(column);
  CommandResult result;
  // The snapshot is taken before the question; after No it stays in the
  // history as a step that restores the unchanged table.
  result.snapshot = TakeUndoSnapshot(project, kDeleteColumnLabel);
  const std::string question =
      DeleteColumnQuestion(project.table.Header(column));
  // A null callback counts as No.
  if (!confirm || !confirm(question)) return result;

  project.table.DeleteExtraColumn(column);
  result.changed = true;
  project.MarkChanged();
  return result;
}

CommandResult ModifyColumn(Project& project, int column,
                           const ColumnFields& fields) {
  if (!IsExtraColumn(project.table, column)) return OutOfRange(column);
  CommandResult result;
  result.snapshot = TakeUndoSnapshot(project, kModifyColumnLabel);

  ExtraColumn definition;
  // Unlike Add, this performs no duplicate-header test.
  definition.header = ModifiedColumnHeader(fields.header, column);
  definition.value_list =
      BuildValueList(fields.default_content, fields.options);
  definition.editable = !fields.restrict_to_options;
  definition.width = ClampExtraColumnWidth(fields.width);
  project.table.SetExtraColumn(column, std::move(definition));
  result.changed = true;
  project.MarkChanged();
  return result;
}

// Shows the text view, clears the selection and ends any cell or property editing before the
// dialog opens.
void PrepareExtraColumnsDialog(Project& project) {
  project.view = View::kText;
  project.table.ClearSelection();
  EndPropertyEditing(project);
}

}  // namespace vornet::document
