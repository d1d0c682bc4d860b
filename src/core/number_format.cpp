#include "core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vornet::core {
namespace {

// A double's exact decimal expansion has at most 767 significant digits,
// so scientific notation with 767 digits after the point is exact.
constexpr int kExactDigits = 767;
// Digits after the point of the quick first try (40 significant digits).
constexpr int kQuickDigits = 39;

constexpr int kMaxPrecision = 18;
constexpr int kMaxFixedDigits = 18;
constexpr int kMaxExponentDigits = 4;
// The general form switches to scientific below 10^-4: the first digit of
// the value then stands for 10^-5 or less.
constexpr int kLowestFixedExponent = -4;

// Decimal digits of a magnitude > 0: the first digit stands for
// 10^exponent.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits Digits(double magnitude, int precision) {
  char buffer[kExactDigits + 32];
  const std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof(buffer), magnitude,
                    std::chars_format::scientific, precision);
  const std::string_view text(buffer,
                              static_cast<std::size_t>(result.ptr - buffer));
  DecimalDigits out;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') out.digits.push_back(text[i]);
  }
  out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  return out;
}

// The digits of `magnitude` good enough to round to `keep(exponent)`
// digits: the quick 40 digits unless the digits after the deciding one
// read all zeros there (a genuine tie such as 0.125, or a run of nines
// rounded up at the 40th digit), in which case the exact expansion.
template <typename KeepFn>
DecimalDigits DigitsForRounding(double magnitude, KeepFn keep) {
  DecimalDigits quick = Digits(magnitude, kQuickDigits);
  const int kept = keep(quick.exponent);
  if (kept < 0) return quick;  // far below the last kept position: zero
  const auto tail_start = static_cast<std::size_t>(kept) + 1;
  if (tail_start >= quick.digits.size() ||
      quick.digits.find_first_not_of('0', tail_start) == std::string::npos) {
    return Digits(magnitude, kExactDigits);
  }
  return quick;
}

// Keeps the first `count` digits, rounding half away from zero on the
// digit after them. A carry out of the first digit adds a leading "1" and
// raises the exponent. A negative count keeps nothing (zero); a count of
// 0 keeps nothing but may round up to one unit just above the first digit.
DecimalDigits RoundDigits(const DecimalDigits& in, int count) {
  DecimalDigits out;
  out.exponent = in.exponent;
  if (count < 0) return out;
  const auto n = static_cast<std::size_t>(count);
  const bool round_up = n < in.digits.size() && in.digits[n] >= '5';
  out.digits = in.digits.substr(0, n);
  if (!round_up) return out;
  std::size_t i = out.digits.size();
  while (i > 0) {
    --i;
    if (out.digits[i] != '9') {
      ++out.digits[i];
      return out;
    }
    out.digits[i] = '0';
  }
  out.digits.insert(out.digits.begin(), '1');
  ++out.exponent;
  return out;
}

bool AllZero(const std::string& digits) {
  return digits.find_first_not_of('0') == std::string::npos;
}

// Digit standing for 10^power, '0' outside the kept digits.
char DigitAt(const DecimalDigits& d, int power) {
  const int k = d.exponent - power;
  if (k < 0 || k >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(k)];
}

std::string FixedText(const DecimalDigits& d, int decimals) {
  std::string text;
  for (int power = std::max(d.exponent, 0); power >= 0; --power) {
    text.push_back(DigitAt(d, power));
  }
  if (decimals > 0) {
    text.push_back('.');
    for (int power = -1; power >= -decimals; --power) {
      text.push_back(DigitAt(d, power));
    }
  }
  return text;
}

// "d.ddd" without trailing zeros, "E", "-" for a negative exponent, and
// the exponent with at least `exponent_digits` digits.
std::string ScientificText(DecimalDigits d, int exponent_digits) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string text(1, d.digits.front());
  if (d.digits.size() > 1) {
    text.push_back('.');
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('E');
  if (d.exponent < 0) text.push_back('-');
  std::string exponent = std::to_string(std::abs(d.exponent));
  if (static_cast<int>(exponent.size()) < exponent_digits) {
    exponent.insert(
        0, static_cast<std::size_t>(exponent_digits) - exponent.size(), '0');
  }
  return text + exponent;
}

// Fixed text with trailing zeros of the fraction and a bare point removed.
std::string TrimmedFixedText(const DecimalDigits& d) {
  const int decimals =
      std::max(0, static_cast<int>(d.digits.size()) - 1 - d.exponent);
  std::string text = FixedText(d, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

const char* NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value > 0.0 ? "INF" : "-INF";
}

std::string WithSign(double value, std::string text) {
  if (value < 0.0) text.insert(text.begin(), '-');
  return text;
}

}  // namespace

std::string FormatFixed(double value, int precision, int digits) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxFixedDigits);
  const DecimalDigits zero;
  if (value == 0.0) return FixedText(zero, digits);

  // Nothing below the `digits`-th decimal and no more than `precision`
  // significant digits.
  const auto keep = [&](int exponent) {
    return std::min(precision, exponent + 1 + digits);
  };
  const double magnitude = std::fabs(value);
  const DecimalDigits exact = DigitsForRounding(magnitude, keep);
  const DecimalDigits rounded = RoundDigits(exact, keep(exact.exponent));
  if (rounded.digits.empty() || AllZero(rounded.digits)) {
    return FixedText(zero, digits);
  }
  if (rounded.exponent + 1 > precision) {
    return WithSign(value, ScientificText(rounded, 0));
  }
  return WithSign(value, FixedText(rounded, digits));
}

std::string FormatGeneral(double value, int precision, int digits) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  precision = std::clamp(precision, 1, kMaxPrecision);
  digits = std::clamp(digits, 0, kMaxExponentDigits);
  if (value == 0.0) return "0";

  const auto keep = [&](int) { return precision; };
  const double magnitude = std::fabs(value);
  const DecimalDigits exact = DigitsForRounding(magnitude, keep);
  const DecimalDigits rounded = RoundDigits(exact, precision);
  if (rounded.exponent + 1 > precision ||
      rounded.exponent < kLowestFixedExponent) {
    return WithSign(value, ScientificText(rounded, digits));
  }
  return WithSign(value, TrimmedFixedText(rounded));
}

std::string InputFieldText(double value) {
  if (!std::isfinite(value)) return "0";
  // "%.9f" rounds the exact binary value correctly to 9 decimals.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.9f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";
  return text;
}

}  // namespace vornet::core
