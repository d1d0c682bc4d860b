#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace vornet::core {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strict reader shared by both forms. The text is checked by hand, then
// the digits are converted by std::from_chars, which is correctly rounded
// and ignores the locale.
std::optional<double> ParseNumber(std::string_view text, bool accept_comma) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && text[begin] == ' ') ++begin;
  while (end > begin && text[end - 1] == ' ') --end;
  text = text.substr(begin, end - begin);

  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }

  // Digits with at most one separator, written with "." for from_chars.
  std::string digits;
  digits.reserve(text.size());
  bool seen_separator = false;
  bool seen_digit = false;
  bool nonzero_integer_part = false;
  for (char c : text) {
    if (IsDigit(c)) {
      seen_digit = true;
      if (!seen_separator && c != '0') nonzero_integer_part = true;
      digits += c;
    } else if ((c == '.' || (accept_comma && c == ',')) && !seen_separator) {
      seen_separator = true;
      digits += '.';
    } else {
      return std::nullopt;
    }
  }
  if (!seen_digit) return std::nullopt;

  double value = 0.0;
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();
  const auto [ptr, ec] =
      std::from_chars(first, last, value, std::chars_format::fixed);
  if (ec == std::errc::result_out_of_range) {
    // Out of range with a zero integer part can only be an underflow
    // ("0.000...1"): that number is 0 for every purpose here. Anything
    // else overflowed and is refused.
    if (nonzero_integer_part) return std::nullopt;
    value = 0.0;
  } else if (ec != std::errc() || ptr != last) {
    return std::nullopt;
  }
  if (!std::isfinite(value)) return std::nullopt;
  if (negative) value = -value;
  // "-0" reads as 0, so that it is never written back as "-0.00".
  if (value == 0.0) value = 0.0;
  return value;
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text) {
  return ParseNumber(text, /*accept_comma=*/true);
}

std::optional<double> ParseCellNumber(std::string_view text) {
  return ParseNumber(text, /*accept_comma=*/false);
}

}  // namespace vornet::core
