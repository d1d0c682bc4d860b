#ifndef VORNET_DENSITY_VALUE_COLUMN_H_
#define VORNET_DENSITY_VALUE_COLUMN_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/table.h"

namespace vornet::density {

// The value column of the weighted-density and contour-data modes: the
// engine side of the column dialog `TContWeightDataDLG`, and the number
// reading that the grid computation shares with it.

// A value cell read as a floating-point number: its commas count as
// decimal points; blanks (' ') around the number are ignored; an optional
// sign, digits with an optional point, and an optional exponent ("1.5e-3")
// are accepted. Empty text, "nan", "inf", hexadecimal forms, a second
// sign, thousands separators and numbers beyond the double range are not
// numbers. Independent of the process locale.
std::optional<double> ParseValueCell(std::string_view cell);

// The cell with every comma replaced by a point.
std::string CommasToPoints(std::string_view cell);

// The dialog's two modes and their captions.
enum class ColumnDialogMode { kWeighted, kContourData };
std::string_view ColumnDialogCaption(ColumnDialogMode mode);

inline constexpr char kNoColumnSelectedMemo[] = "No column selected.";
inline constexpr char kDataColumnLabel[] = "Data column:";

// The memo line of a cell that is not a number:
//   Row <row>: "<cell as it stands>" is not a valid FP number!
std::string NotANumberLine(int row, std::string_view cell);
// The memo line of a weight of 0 or less:
//   Row <row>: "<cell as it stands>" value <= 0!
std::string NotPositiveLine(int row, std::string_view cell);

// The list of the dialog: the headers of the extra columns, in column
// order (list index k is table column Table::kFirstExtraColumn + k).
std::vector<std::string> ValueColumnHeaders(const document::Table& table);

// The dialog after a column was selected: its memo lines and whether OK
// is enabled.
struct ValueColumnCheck {
  std::vector<std::string> memo;
  bool ok_enabled = false;
};

// Selecting table column `column` (an extra column, 7 and up): the memo
// reads "Column <header> selected.", then one line per row whose cell is
// not a number (NotANumberLine) or, in the weighted mode, is 0 or less
// (NotPositiveLine); each of them disables OK. When OK stays enabled every
// cell of the column is rewritten with its commas replaced by points, and
// the memo ends with an empty line, "All elements are FP numbers." and, in
// the weighted mode, "All values > 0.". A column that is not an extra
// column selects nothing: the memo reads kNoColumnSelectedMemo and OK
// stays disabled.
ValueColumnCheck CheckValueColumn(document::Table& table, int column,
                                  ColumnDialogMode mode);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_VALUE_COLUMN_H_
