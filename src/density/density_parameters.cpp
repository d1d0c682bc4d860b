#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/number_text.h"
#include "core/spherical.h"
#include "core/tolerances.h"
#include "density/density_kernel.h"

namespace vornet::density {
namespace {

// Smallest Shepard exponent the field accepts.
constexpr double kMinShepardExponent = 1.001;

// An integer field: a number is rounded to the nearest integer and brought
// into [low, high] (clamping before the conversion, so that no text can
// overflow the int); a text that is not a number keeps `fallback`.
int IntegerField(std::string_view text, int fallback, int low, int high) {
  const std::optional<double> value = core::ParseDecimal(text);
  if (!value) return fallback;
  return static_cast<int>(std::clamp(
      std::round(*value), static_cast<double>(low), static_cast<double>(high)));
}

}  // namespace

DensityParameters ParametersOf(const document::DensityOptions& options) {
  DensityParameters p;
  p.method = options.method();
  p.cosine_exp = IntegerField(options.cosine_exp, p.cosine_exp, 1, 999);
  p.circle_angle = IntegerField(options.circle_angle, p.circle_angle, 1, 40);
  p.circle_area = IntegerField(options.circle_area, p.circle_area, 1, 400);
  p.fisher_k = IntegerField(options.fisher_k, p.fisher_k, 1, 999);
  p.scale_mud = options.scale_mud;
  // Shepard is the default of its radio pair: it holds unless Fisher alone
  // is set.
  p.i_shepard = options.i_shepard || !options.i_fisher;
  // ParseDecimal reads a decimal comma as a point ("1,5" is 1.5).
  const std::optional<double> u = core::ParseDecimal(options.i_shepard_exp);
  p.i_shepard_exp = u ? std::max(*u, kMinShepardExponent) : p.i_shepard_exp;
  p.i_fisher_k = IntegerField(options.i_fisher_k, p.i_fisher_k, 1, 999);
  p.i_average = options.i_average;
  p.i_average_angle =
      IntegerField(options.i_average_angle, p.i_average_angle, 1, 40);
  p.nodes = NodeCountOfQuality(options.quality);
  return p;
}

double CountingAngleDeg(const DensityParameters& parameters) {
  if (parameters.method == document::DensityMethod::kCircleArea) {
    // A cap of opening angle d covers (1 - cos d) / 2 of the sphere, so
    // A per mille gives cos d = 1 - A / 500, here in the form
    // (A / 10 - 50) / -50 of the original program, which differs from
    // 1 - A / 500 in the last bit for 161 of the 400 areas.
    const double a = parameters.circle_area;
    return core::RadToDeg(
        std::acos(core::ClampCosine((a / 10.0 - 50.0) / -50.0)));
  }
  return parameters.circle_angle;
}

}  // namespace vornet::density
