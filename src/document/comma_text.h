#ifndef VORNET_DOCUMENT_COMMA_TEXT_H_
#define VORNET_DOCUMENT_COMMA_TEXT_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornet::document {

// The comma-text convention of the item record (column 0 of the table) and
// of the global comment line of project files: a list of strings written
// as one line, entries separated by commas.
//
// Writing: an entry that contains a space, a control character (any byte
// up to 0x20, NUL included), a comma or a double quote is enclosed in
// double quotes with its inner quotes doubled; every other entry is
// written as it stands. A list holding one empty entry is written as "";
// an empty list as the empty text.
//
// Reading follows the classic string-list rules, so that texts written by
// earlier versions and by hand read the same:
//   - whitespace (bytes 0x00..0x20) before an entry is skipped;
//   - an entry beginning with a double quote runs to the next single
//     quote; doubled quotes inside stand for one quote; commas and spaces
//     inside are kept; a missing closing quote takes the rest of the text;
//   - an unquoted entry ends at a comma or at whitespace, so unquoted
//     spaces separate entries just as commas do;
//   - a comma directly at the end of the text gives a final empty entry
//     ("a," is two entries), two commas in a row an empty entry between.
// Bytes above 0x7F (UTF-8 sequences) are ordinary characters.
// Every list survives FormatCommaText followed by ParseCommaText.

std::vector<std::string> ParseCommaText(std::string_view text);

std::string FormatCommaText(const std::vector<std::string>& entries);

// The same rules with another delimiter: TAB for the clipboard's private
// form, space for splitting a comment into words. With a blank delimiter
// (space, TAB) the blank-skipping already separates entries.
std::vector<std::string> ParseDelimitedText(std::string_view text,
                                            char delimiter);
std::string FormatDelimitedText(const std::vector<std::string>& entries,
                                char delimiter);
std::string FormatDelimitedText(std::span<const std::string_view> entries,
                                char delimiter);

// The entries of a delimited text one at a time, by the rules above,
// without building a list: for hot paths that look at a few entries.
class DelimitedTextReader {
 public:
  DelimitedTextReader(std::string_view text, char delimiter);

  // The next entry, false after the last. The view points into the text,
  // or, for a quoted entry, into the reader; it stays valid until the next
  // call.
  bool Next(std::string_view* entry);

 private:
  std::string_view text_;
  char delimiter_;
  std::size_t pos_ = 0;
  bool final_empty_entry_ = false;  // a delimiter ended the text
  std::string unquoted_;            // the last quoted entry, unquoted
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_COMMA_TEXT_H_
