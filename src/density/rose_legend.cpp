#include "density/rose_legend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "density/rose_count.h"

namespace vornet::density {
namespace {

// The maximum is written in exponent form outside [0.1, 9999999.9].
constexpr double kFixedLow = 0.1;
constexpr double kFixedHigh = 9999999.9;
// Significant digits of the class width.
constexpr int kWidthDigits = 3;
// Exact digits taken from the binary value before rounding. A double that
// is not a decimal tie lies farther than 1e-30 (relative) from every
// short decimal tie, so 40 digits decide every rounding correctly.
constexpr int kExactDigits = 40;

// |v| written as d0.d1d2... x 10^exponent.
struct Decimal {
  std::string digits;  // significant digits, digits[0] != '0' unless v == 0
  int exponent = 0;
  bool negative = false;
};

// The exact leading digits of a finite v.
Decimal ExactDigits(double v) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%.*e", kExactDigits, std::abs(v));
  const std::string_view text(buffer);
  Decimal d;
  d.negative = v < 0.0;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  d.exponent = std::atoi(buffer + e + 1);
  return d;
}

// Keeps `count` significant digits (count >= 1), rounding half away from
// zero; a carry out of the first digit raises the exponent.
Decimal RoundSignificant(Decimal d, int count) {
  const bool up = static_cast<std::size_t>(count) < d.digits.size() &&
                  d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count), '0');
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    }
  }
  return d;
}

// Plain decimal text of the digits, with `decimals` decimals (digits that
// are missing are zeros).
std::string PlainText(const Decimal& d, int decimals) {
  std::string integer;
  std::string fraction;
  const int count = static_cast<int>(d.digits.size());
  const auto digit = [&d, count](int index) {
    return index >= 0 && index < count
               ? d.digits[static_cast<std::size_t>(index)]
               : '0';
  };
  // Digit index of the units place is d.exponent.
  for (int i = 0; i <= d.exponent; ++i) integer.push_back(digit(i));
  if (integer.empty()) integer.push_back('0');
  for (int i = 1; i <= decimals; ++i) fraction.push_back(digit(d.exponent + i));
  std::string text = d.negative ? "-" : "";
  text += integer;
  if (decimals > 0) {
    text += '.';
    text += fraction;
  }
  return text;
}

// v with exactly `decimals` decimals, rounded half away from zero.
std::string FixedText(double v, int decimals) {
  if (v == 0.0) return PlainText({"0", 0, false}, decimals);
  Decimal d = ExactDigits(v);
  const int keep = d.exponent + 1 + decimals;
  if (keep < 0 || (keep == 0 && d.digits[0] < '5')) {
    return PlainText({"0", 0, false}, decimals);
  }
  if (keep == 0) {
    // Rounds up to one unit of the last decimal.
    return PlainText({"1", -decimals, d.negative}, decimals);
  }
  return PlainText(RoundSignificant(d, keep), decimals);
}

// Mantissa with one decimal, "E", sign and at least two exponent digits.
std::string ExponentText(double v) {
  const Decimal d = RoundSignificant(ExactDigits(v), 2);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "E%c%02d",
                d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return std::string(d.negative ? "-" : "") + d.digits[0] + "." + d.digits[1] +
         exponent;
}

}  // namespace

std::string FormatClassWidth(double width) {
  if (!std::isfinite(width) || width == 0.0) return "0";
  const Decimal d = RoundSignificant(ExactDigits(width), kWidthDigits);
  const int decimals = std::max(0, kWidthDigits - 1 - d.exponent);
  std::string text = PlainText(d, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string FormatRoseMaximum(double v) {
  if (!std::isfinite(v)) return "0.0";
  const double magnitude = std::abs(v);
  if ((magnitude < kFixedLow && v != 0.0) || magnitude > kFixedHigh) {
    return ExponentText(v);
  }
  return FixedText(v, 1);
}

std::string RoseLegendTitle(const document::RoseOptions& options,
                            bool pole_distance_notation) {
  std::string title;
  if (pole_distance_notation) {
    title = "(";
  } else if (options.sel_value == kRoseSelStrike) {
    title = "Strike direction (";
  } else {
    title = "Dip direction (";
  }
  title +=
      FormatClassWidth(360.0 / RoseBinCount(options, pole_distance_notation));
  if (GlidingSectorActive(options)) {
    title += "° gliding sector";
    switch (options.glide_sec) {
      case kRoseGlideSmoothedWeak:
        title += ", s.w.";
        break;
      case kRoseGlideSmoothedStrong:
        title += ", s.s.";
        break;
      case kRoseGlideSmoothedVeryStrong:
        title += ", s.v.s.";
        break;
      default:
        break;
    }
  } else {
    title += "° classes";
  }
  return title + ")";
}

}  // namespace vornet::density
