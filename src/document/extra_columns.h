#ifndef VORNET_DOCUMENT_EXTRA_COLUMNS_H_
#define VORNET_DOCUMENT_EXTRA_COLUMNS_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "document/command_result.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::document {

// The "Extra columns" commands: adding, deleting and modifying the
// user-defined property columns 7..C of a project's table, and the rules
// behind the fields of the dialog's "&Add" and "&Modify" pages, so that the
// dialog only binds widgets.
//
// A column's value list is one text: the default value, then ";" and each
// offered value. A column without a default holds a single space in its
// place (Modify reads that back as no default). Quote characters never enter a
// value list: the text data file removes them from its extra-column lines, so a
// list holding them would not survive a save.
//
// Each command that changes the table takes one undo snapshot with its own
// label first and marks the project changed (modified, density stale)
// afterwards. Laying the columns out again is left to the caller, which
// knows the panel width (Table::LayoutColumns).

// Width of an extra column set from the dialog, in pixels.
inline constexpr int kMinExtraColumnWidth = 100;
inline constexpr int kMaxExtraColumnWidth = 500;
inline constexpr int kExtraColumnWidthStep = 10;

// Undo labels of the three commands.
inline constexpr char kAddColumnLabel[] = "Add column";
inline constexpr char kDeleteColumnLabel[] = "Delete column";
inline constexpr char kModifyColumnLabel[] = "Modify column";

// Information shown when Add would give two extra columns one header.
inline constexpr char kIdenticalHeaderMessage[] =
    "Identical header names\rare not allowed!";

// The fields of the "&Add" page, and of the "&Modify" page after a column
// was chosen.
struct ColumnFields {
  std::string header;                // "Header:"
  std::string default_content;       // "Default content:"
  std::vector<std::string> options;  // the list below "Content options:"
  bool restrict_to_options = false;  // "Restrict to content options"
  int width = kMinExtraColumnWidth;  // "Column width"

  friend bool operator==(const ColumnFields&, const ColumnFields&) = default;
};

// --- Rules of the fields ---------------------------------------------------

// `text` without its double (") and single (') quote characters.
std::string RemoveQuotes(std::string_view text);

// Trims characters up to and including the space (control characters and
// spaces) from both ends, as the dialog trims its text fields.
std::string_view TrimField(std::string_view text);

// The value list of a column: the default content (a single space when it
// is empty), then ";" and each option, all quote characters removed, cut
// to kMaxValueListChars characters.
std::string BuildValueList(std::string_view default_content,
                           const std::vector<std::string>& options);

// The entries of a value list, split at every ";" ("a;" gives "a" and "").
// An empty list gives one empty entry.
std::vector<std::string> SplitValueList(std::string_view value_list);

// Header of a new column from the "Header:" field: the field trimmed, with
// ":" appended unless it already ends with one; an empty field gives
// "Column-" + (C - 5) + ":" for a table of C columns. Cut to
// kMaxHeaderChars characters, as the table stores it.
std::string NewColumnHeader(std::string_view header_field, int column_count);

// Header of a modified column 7..C: the field trimmed, or "Property-" +
// (column - 6) when that is empty. No ":" is appended. Cut as above.
std::string ModifiedColumnHeader(std::string_view header_field, int column);

// A width limited to kMinExtraColumnWidth..kMaxExtraColumnWidth.
int ClampExtraColumnWidth(int width);

// Headers of columns 7..C in order: the "&Delete" list and the "Column:"
// drop-down of "&Modify". Column k is entry k - 7.
std::vector<std::string> ExtraColumnHeaders(const Table& table);

// The first extra column with exactly this header, 0 when none.
int FindExtraColumn(const Table& table, std::string_view header);

// The "&Modify" page for column 7..C: header, "Restrict to content
// options" = not editable, width, the value list's first entry as default
// content unless it is a single space, and its further entries as options.
// Default fields for a column out of range.
ColumnFields ModifyPageFields(const Table& table, int column);

// Enter or a double click in "Content options:": a non-empty field is
// appended to the options and cleared. Returns whether it was appended.
bool AppendContentOption(std::string& field, std::vector<std::string>& options);

// The confirmation asked before a column is deleted:
// Delete column "<header>"?
std::string DeleteColumnQuestion(std::string_view header);

// --- Commands --------------------------------------------------------------

// The question of Delete Column is asked with Yes and No; a null callback
// answers No.
//
// Results: `changed` when the table changed; `snapshot` the outcome of the
// undo snapshot (a snapshot that could not be written does not stop the
// command); `messages` the boxes to show: the information
// kIdenticalHeaderMessage (kRefused), or a warning (kInvalidArgument) for
// a column number that is no extra column, a caller's error. Nothing
// changes and no snapshot is taken when there is a message.

// "&Add Column": appends a column from the "&Add" page's fields. The
// header is NewColumnHeader; when an extra column already has it, the
// result is kRefused with kIdenticalHeaderMessage and nothing changes.
// Otherwise the snapshot "Add column" is taken and the column is
// appended with the width (clamped), header, editable = not restricted
// and BuildValueList; existing rows get an empty cell in it.
CommandResult AddColumn(Project& project, const ColumnFields& fields);

// "&Delete Column" for column 7..C: takes the snapshot "Delete column",
// then asks DeleteColumnQuestion; No stops (the snapshot stays, the table
// does not change). Yes removes the column: every later column moves one
// place to the left with its header, value list, editable flag, width and
// cells.
CommandResult DeleteColumn(Project& project, int column,
                           const ConfirmCallback& confirm);

// "&Modify Column" for column 7..C: takes the snapshot "Modify column",
// then sets the width (clamped), ModifiedColumnHeader, editable = not
// restricted and BuildValueList. The cells stay as they are; no test for
// duplicate headers is made.
CommandResult ModifyColumn(Project& project, int column,
                           const ColumnFields& fields);

// What the "Extra &columns" command does to the project before the dialog
// is shown: the text view is shown, no row stays selected, and the table
// is back to whole-row selection with no cell editing and no value
// chooser.
void PrepareExtraColumnsDialog(Project& project);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_EXTRA_COLUMNS_H_
