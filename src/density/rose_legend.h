#ifndef VORNET_DENSITY_ROSE_LEGEND_H_
#define VORNET_DENSITY_ROSE_LEGEND_H_

#include <string>

#include "document/options.h"

namespace vornet::density {

// Texts of the rose diagram's legend. Numbers are rounded once, on the
// exact decimal value of the double, half away from zero, and written
// with "." whatever the process locale.

// First legend line: "(" in the azimuth/pole distance notation, else
// "Strike direction (" or "Dip direction ("; then the class width w of the
// class layout (also with a gliding sector) with at most 3 significant
// digits, and either "° gliding sector" with ", s.w.", ", s.s." or
// ", s.v.s." for the smoothed choices, or "° classes"; then ")".
// Example: "Dip direction (10° classes)".
std::string RoseLegendTitle(const document::RoseOptions& options,
                            bool pole_distance_notation);

// A class width with at most 3 significant digits, without trailing zeros:
// 10 -> "10", 22.5 -> "22.5", 360 / 7 -> "51.4", 1.125 -> "1.13".
std::string FormatClassWidth(double width);

// The value of the "Maximum = " line with one decimal: 4 -> "4.0",
// 0.25 -> "0.3". Values below 0.1 other than 0, and values above
// 9999999.9, in exponent form: one decimal in the mantissa, "E", the
// exponent's sign and at least two exponent digits: 0.05 -> "5.0E-02",
// 12345678 -> "1.2E+07". Not finite: "0.0".
std::string FormatRoseMaximum(double v);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_ROSE_LEGEND_H_
