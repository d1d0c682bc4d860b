#ifndef VORNET_IO_DATA_LINE_H_
#define VORNET_IO_DATA_LINE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornet::io {

// One data line of a text data file, cut into its items:
//   <first> <second> [<quadrant>] <L|P> [<comment>] [{<item record>}]
// The angle texts may carry "." or "," as decimal separator; the quadrant
// may be written swapped ("EN") or doubled ("NN") in any case.
struct DataLine {
  std::string record;              // item 0: text between the braces
  std::vector<std::string> items;  // items 1, 2, ...: the tokens
  bool strike_dip = false;         // a quadrant token stands at item 3
  std::string first;               // item 1
  std::string second;              // item 2
  std::string quadrant;            // canonical word ("NE"), strike/dip only
  char type_letter = 'L';          // 'L' or 'P', in capitals
  std::string comment;             // item 4 (5 for strike/dip), or ""
};

// The items of a data line as views into the line (and, for the quadrant,
// into static storage): what the text reader needs, without copies.
struct DataLineView {
  std::string_view record;
  bool strike_dip = false;
  std::string_view first;
  std::string_view second;
  std::string_view quadrant;  // canonical word, strike/dip only
  char type_letter = 'L';
  std::string_view comment;
  // The values of `first` and `second` when the cutter could read them on
  // its way through plain digits (the values ParseDecimal gives for those
  // texts); otherwise false and the texts alone count.
  bool has_values = false;
  double first_value = 0.0;
  double second_value = 0.0;
};

// Digits with at most one "." or "," in all; the first character may be a
// sign. The empty token is not a number token.
bool IsNumberToken(std::string_view token);

// Cuts a text-file line into items and decides whether it is a data line.
// Returns nullopt for every other line (those become global comment
// lines). Whether a strike/dip line without record is acceptable under the
// current "Data type" preference is the reader's decision.
std::optional<DataLine> ParseDataLine(std::string_view line);
// The same decision and items without the token list; the views point
// into `line`.
std::optional<DataLineView> ParseDataLineView(std::string_view line);

// The usual data line, "<number> <number> <L|P> [<comment>]" with plain
// unsigned numbers (digits and at most one "." or ","), cut in one pass
// with its numbers read on the way (has_values is set). `line` is trimmed
// (TrimText). False when the line has another shape. For a line of this
// shape that holds no "}", ParseDataLineView gives the very same items;
// with a "}" the general cutter looks for a record first.
bool CutUsualDataLine(std::string_view line, DataLineView* data);

// Trims characters up to and including the space (control characters and
// spaces) from both ends, as every text field of the files is trimmed.
std::string_view TrimText(std::string_view text);

}  // namespace vornet::io

#endif  // VORNET_IO_DATA_LINE_H_
