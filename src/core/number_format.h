#ifndef VORNET_CORE_NUMBER_FORMAT_H_
#define VORNET_CORE_NUMBER_FORMAT_H_

#include <string>

namespace vornet::core {

// Number texts of the dialogs, reports and legends, in the conventions of
// the Pascal run-time library's FloatToStrF, always with "." as decimal
// separator and independent of the process locale.
//
// Rounding is done once, on the exact decimal expansion of the double,
// half away from zero (0.125 to two decimals is "0.13"; 2.675, stored as
// 2.67499..., is "2.67"). A value that rounds to zero is written without
// a sign. NaN and infinities are written "NAN", "INF" and "-INF".

// Fixed-point form, FloatToStrF(value, ffFixed, precision, digits): the
// value rounded to `precision` significant digits but to no more than
// `digits` decimals, written with exactly `digits` decimals:
//   FormatFixed(123.456, 4, 2) == "123.50", FormatFixed(90, 4, 1) == "90.0",
//   FormatFixed(0.04, 4, 1) == "0.0".
// When the rounded value has more than `precision` integer digits it is
// written in the general scientific form instead ("1.2346E5" for 123456
// with precision 5), as the table's angle texts do.
// `precision` is limited to 1..18 and `digits` to 0..18.
std::string FormatFixed(double value, int precision, int digits);

// General form, FloatToStrF(value, ffGeneral, precision, digits): the
// value rounded to `precision` significant digits, trailing zeros and a
// bare point removed ("90", "12.5"). Scientific form ("1.5E-5", "1E20":
// "E", a "-" for negative exponents only, at least `digits` exponent
// digits) when the value has more than `precision` integer digits or is
// below 0.0001 in magnitude. `precision` is limited to 1..18 and `digits`
// to 0..4.
std::string FormatGeneral(double value, int precision, int digits);

// The text an analysis puts into a numeric input field: the value rounded
// to 9 decimal places, in its shortest plain decimal form (no exponent,
// no trailing zeros, no bare point): 45 -> "45", 89.9999999999 -> "90",
// 0.1234567894 -> "0.123456789", -1e-12 -> "0". The input fields read it
// back exactly (core::ParseDecimal). Non-finite values give "0".
std::string InputFieldText(double value);

}  // namespace vornet::core

#endif  // VORNET_CORE_NUMBER_FORMAT_H_
