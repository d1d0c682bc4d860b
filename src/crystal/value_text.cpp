/*
 * Writes doubles as decimal text for the input fields and comments: RoundedValueText rounds to 9
 * decimals and trims trailing zeros, AzimuthText folds a rounded 360 to 0, ShortestText gives the
 * round-trip form, and FixedText rounds by hand on the exact decimal digits of the value.
 */
#include "crystal/value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace vornet::crystal {
namespace {

// Digits to the right of the point in the rounded input-field texts.
constexpr int kFieldDecimals = 9;

std::string WithoutMinusZero(std::string text) {
  // Any text made only of '-', '0' and '.' is zero: the "-0" left after trimming "-0.000000000"
  // becomes "0".
  if (text.find_first_not_of("-0.") == std::string::npos) return "0";
  return text;
}

}  // namespace

std::string RoundedValueText(double value) {
  if (!std::isfinite(value)) return "0";
  // Room for 309 integer digits, the point and 9 decimals.
  char buffer[340];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed, kFieldDecimals);
  std::string text(buffer, result.ptr);
  const std::size_t point = text.find('.');
  if (point != std::string::npos) {
    // Example: "330.000000000" trims to "330." and the point goes too, giving "330"; "0.500000000"
    // gives "0.5".
    std::size_t end = text.find_last_not_of('0');
    if (end == point) --end;
    text.erase(end + 1);
  }
  return WithoutMinusZero(std::move(text));
}

std::string AzimuthText(double azimuth) {
  std::string text = RoundedValueText(azimuth);
  if (text == "360") return "0";
  return text;
}

std::string ShortestText(double value) {
  if (!std::isfinite(value)) return "0";
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::fixed);
  return WithoutMinusZero(std::string(buffer, result.ptr));
}

std::string FixedText(double value, int decimals, int precision) {
  if (!std::isfinite(value) || value == 0.0) value = 0.0;
  // Exact decimal expansion of |value|: a double has at most 767
  // significant digits.
  constexpr int kExactDigits = 767;
  char buffer[kExactDigits + 32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                    std::chars_format::scientific, kExactDigits);
  const std::string_view text(buffer,
                              static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  int exponent = 0;  // the first digit stands for 10^exponent
  // std::from_chars rejects a leading '+', so it is skipped.
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0),
                  text.data() + text.size(), exponent);
  if (value == 0.0) exponent = 0;
  // Keep the digits down to 10^-decimals, at most `precision` of them.
  int keep = std::min(precision, exponent + 1 + decimals);
  std::string kept;
  if (keep >= 0) {
    const auto n = static_cast<std::size_t>(keep);
    kept = digits.substr(0, n);
    if (n < digits.size() && digits[n] >= '5') {
      std::size_t i = kept.size();
      bool carry = true;
      while (carry && i > 0) {
        --i;
        if (kept[i] == '9') {
          kept[i] = '0';
        } else {
          ++kept[i];
          carry = false;
        }
      }
      // A carry past the first digit adds a new leading digit: 0.006 with 2 decimals has exponent
      // -3 and keep 0, rounds up to kept "1" at exponent -2 and gives "0.01".
      if (carry) {
        kept.insert(kept.begin(), '1');
        ++exponent;
      }
    }
  }
  // Positions outside the kept digits read as '0', which pads both the integer part and the
  // decimals.
  auto digit_at = [&](int power) -> char {
    const int k = exponent - power;
    if (k < 0 || k >= static_cast<int>(kept.size())) return '0';
    return kept[static_cast<std::size_t>(k)];
  };
  std::string out;
  for (int power = std::max(exponent, 0); power >= 0; --power) {
    out.push_back(digit_at(power));
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int power = -1; power >= -decimals; --power) {
      out.push_back(digit_at(power));
    }
  }
  // The sign is added only if a nonzero digit is left, so -0.001 with 2 decimals gives "0.00".
  if (value < 0.0 && out.find_first_not_of("0.") != std::string::npos) {
    out.insert(out.begin(), '-');
  }
  return out;
}

}  // namespace vornet::crystal
