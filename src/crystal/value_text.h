#ifndef VORNET_CRYSTAL_VALUE_TEXT_H_
#define VORNET_CRYSTAL_VALUE_TEXT_H_

#include <string>

namespace vornet::crystal {

// A computed value as it is handed to the input fields: rounded to 9
// decimal places (on the exact binary value), then written in its shortest
// decimal form with "." and without trailing zeros: 330 -> "330",
// 54.7356103172 -> "54.735610317", -0.0000000001 -> "0". Non-finite
// values give "0".
std::string RoundedValueText(double value);

// RoundedValueText of an azimuth in [0, 360): a value that rounds to 360
// is the same direction as 0 and is written "0".
std::string AzimuthText(double azimuth);

// The shortest decimal text that reads back as the same double, in fixed
// notation with "." ("0.2866", "90", "1e-05" is written "0.00001").
// Non-finite values give "0".
std::string ShortestText(double value);

// Fixed-point text with exactly `decimals` decimals ("." separator) of the
// value rounded once, half away from zero on its exact decimal expansion,
// to `precision` significant digits but no digit below the last decimal:
//   FixedText(0.2866, 4, 6) -> "0.2866", FixedText(123.45678, 4, 6) ->
//   "123.4570", FixedText(90, 2, 6) -> "90.00", FixedText(0.125, 2, 6) ->
//   "0.13". A value that rounds to zero has no sign. Non-finite values
// give zero. Precondition: 0 <= decimals <= 20, 1 <= precision <= 40.
std::string FixedText(double value, int decimals, int precision);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_VALUE_TEXT_H_
