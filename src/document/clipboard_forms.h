#ifndef VORNET_DOCUMENT_CLIPBOARD_FORMS_H_
#define VORNET_DOCUMENT_CLIPBOARD_FORMS_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/command_result.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::document {

// The two clipboard forms of copied rows, and Paste. The engine builds and
// reads the texts; the app puts them on the clipboard (the own form under
// kClipboardFormatName, converted to the 8-bit code page, next to the
// plain text) and hands the own form back when pasting.
//
// Own form: one line per entry, each ended by CR LF:
//   line 0       the source table's column count C, decimal
//   line 1       the headers of columns 6 to C, as a delimited list
//   line 2 ...   one line per selected row, in table order: column 0, then
//                columns 2 to C, as a delimited list; an empty cell is
//                written as a single space
// A delimited list separates its fields by TAB; a field holding a space, a
// control character, a TAB or a double quote is enclosed in double quotes
// with inner quotes doubled (comma_text.h). Reading splits at TABs and at
// unquoted blanks and removes the quoting.
//
// Plain form, lines separated by CR LF (no break after the last line):
// the headers of columns 2, 3 and 4 separated by TAB, then a TAB and the
// header of each of columns 6 to C; then per selected row column 2
// trimmed, TAB, column 3 trimmed, TAB, column 4, then a TAB and the cell of
// each of columns 6 to C.

inline constexpr char kClipboardFormatName[] = "CF_VornetTabel";

inline constexpr char kPasteLabel[] = "Paste";
inline constexpr char kPasteItemAtLabel[] = "Paste item at";

inline constexpr char kColumnsDifferMessage[] =
    "Data properties columns of source and destination project differ!";
inline constexpr char kInputFormatDifferMessage[] =
    "Data input format of source and destination project differ!";

struct ClipboardForms {
  std::string own;    // kClipboardFormatName
  std::string plain;  // plain text
};

// The Copy command: both forms of the selected rows; nullopt (nothing is
// put on the clipboard) when no row is selected.
std::optional<ClipboardForms> CopySelectedRows(const Table& table);

std::string OwnClipboardText(const Table& table);
std::string PlainClipboardText(const Table& table);

// The own form read back. Lines end at CR LF, LF or CR.
struct OwnClipboardContent {
  // Line 0 as a decimal integer (surrounding blanks allowed); nullopt when
  // it is missing or not such a number.
  std::optional<long long> column_count;
  std::vector<std::string> headers;  // line 1
  // The fields of each row line. Lines without any field (empty or blank)
  // are no rows: every row line holds at least the item record.
  std::vector<std::vector<std::string>> rows;
};
OwnClipboardContent ParseOwnClipboardText(std::string_view text);

// Paste: takes the snapshot "Paste", then checks that the source's column
// count and headers of columns 6 to C equal this table's, and that the
// first pasted row's notation family (`N` "P" or not) is the input
// notation's. Each failed check gives its information message, and then
// nothing is pasted. Otherwise row line k is inserted before row
// CurrentRow() + k when a row is selected, else appended: column 0 is
// field 0, column j (2 to C) field j - 1 trimmed (empty when missing).
// A text that is not the own form fails the column check.
CommandResult PasteRows(Project& project, std::string_view own_text);

// Paste item at (+) from the chart's pop-up menu, at the chart position
// (chart angle in degrees, chart radius; 1 is the primitive) where the menu
// was opened. Stops without a message when the text holds no row or the
// first row's notation family is not the input notation's. Otherwise takes
// the snapshot "Paste item at" and appends the first row (as Paste fills
// it) turned to the target direction: phi = the chart angle, rho =
// AngleFromRadiusDeg of the radius in the project's projection, 180 - rho
// in the lower-hemisphere view. `N` "C" stores the Clar form of that
// direction for the item's type, "S" its strike/dip form with `DipDir`
// rewritten, others phi and rho as they are. A first row that does not
// decode gives the warning "Data corrupt!" and adds nothing.
CommandResult PasteItemAt(Project& project, std::string_view own_text,
                          double chart_angle, double chart_radius);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_CLIPBOARD_FORMS_H_
