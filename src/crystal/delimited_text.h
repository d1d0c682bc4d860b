#ifndef VORNET_CRYSTAL_DELIMITED_TEXT_H_
#define VORNET_CRYSTAL_DELIMITED_TEXT_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornet::crystal {

// The delimited-field form of the Euler and EBSD text files.
//
// Splitting: blanks (every character up to and including the space,
// control characters too) are skipped before and after each field; a field
// ends at a blank or at `delimiter`; one delimiter (with the blanks around
// it) separates two fields, so two delimiters in a row enclose an empty
// field and a delimiter at the very end adds an empty last field. A field
// that starts with a double quote runs to the closing quote, a doubled
// quote inside standing for one quote (an unclosed quote runs to the end
// of the line). With ' ' as the delimiter this splits at runs of blanks.
std::vector<std::string> SplitDelimited(std::string_view line, char delimiter);

// The inverse for one field: enclosed in double quotes, with inner quotes
// doubled, when it contains a blank (a control character or a space), a
// quote or the delimiter; otherwise as it stands.
std::string QuoteField(std::string_view field, char delimiter);

// Fields joined by `delimiter`, each written with QuoteField.
std::string JoinDelimited(std::span<const std::string> fields, char delimiter);

// The lines of a text: separated by CR LF, LF or CR; a final line break
// adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_DELIMITED_TEXT_H_
