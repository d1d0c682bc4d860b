#ifndef VORNET_CORE_NUMBER_TEXT_H_
#define VORNET_CORE_NUMBER_TEXT_H_

#include <optional>
#include <string_view>

namespace vornet::core {

// Reads a decimal number as the numeric input fields accept it: optional
// surrounding spaces (' ' only), an optional sign, digits with at most one
// decimal separator ("." or ","), and at least one digit. No exponents, no
// "nan" or "inf", no second sign. Results that overflow a double are
// refused; a value too small for a double reads as 0, and "-0" as +0.
// Correctly rounded and independent of the process locale.
std::optional<double> ParseDecimal(std::string_view text);

// Reads a number as stored in table cells ("." only, surrounding spaces
// allowed); the same rules otherwise.
std::optional<double> ParseCellNumber(std::string_view text);

}  // namespace vornet::core

#endif  // VORNET_CORE_NUMBER_TEXT_H_
