#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <system_error>

namespace vornet::core {
namespace {

// Exact powers of ten up to 10^22, the largest a double holds exactly.
constexpr double kExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissaLimit = std::uint64_t{1} << 53;

// Strict reader shared by both forms. The text is checked by hand, then
// converted. Short texts (the angle texts of the table) take Clinger's
// fast path: with the digits as an integer m < 2^53 and f digits after
// the separator, f <= 22, both m and 10^f are doubles exactly and m / 10^f
// is one correctly rounded division. Everything else goes to
// std::from_chars, which is correctly rounded too; both ignore the locale.
// (W. D. Clinger, "How to read floating point numbers accurately", 1990.)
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

  // Digits with at most one separator. The mantissa is only used for
  // at most 19 digits, so its wrapping on longer texts does no harm.
  const char* const begin_digits = text.data();
  const char* const end_digits = begin_digits + text.size();
  const char* p = begin_digits;
  std::uint64_t mantissa = 0;
  const auto read_digits = [&p, end_digits, &mantissa] {
    while (p != end_digits && static_cast<unsigned char>(*p - '0') < 10) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
      ++p;
    }
  };
  read_digits();
  std::size_t separator = std::string_view::npos;
  if (p != end_digits && (*p == '.' || (accept_comma && *p == ','))) {
    separator = static_cast<std::size_t>(p - begin_digits);
    ++p;
    read_digits();
  }
  if (p != end_digits) return std::nullopt;
  const std::size_t digit_count =
      text.size() - (separator == std::string_view::npos ? 0 : 1);
  if (digit_count == 0) return std::nullopt;

  const std::size_t fraction_digits =
      separator == std::string_view::npos ? 0 : text.size() - separator - 1;
  double value = 0.0;
  if (digit_count <= 19 && mantissa < kExactMantissaLimit &&
      fraction_digits < std::size(kExactPowersOfTen)) {
    value = static_cast<double>(mantissa) / kExactPowersOfTen[fraction_digits];
  } else {
    // from_chars reads "." only: a text with "," is copied with "." in
    // its place.
    std::string with_point;
    if (separator != std::string_view::npos && text[separator] == ',') {
      with_point.assign(text);
      with_point[separator] = '.';
      text = with_point;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] =
        std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
      // Out of range with a zero integer part can only be an underflow
      // ("0.000...1"): that number is 0 for every purpose here. Anything
      // else overflowed and is refused.
      const std::string_view integer_part = text.substr(0, separator);
      if (integer_part.find_first_not_of('0') != std::string_view::npos) {
        return std::nullopt;
      }
      value = 0.0;
    } else if (ec != std::errc() || ptr != last) {
      return std::nullopt;
    }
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
