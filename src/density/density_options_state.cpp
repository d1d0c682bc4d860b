/*
 * Keeps the non-visual logic of the density options dialog. It decides whether an edit invalidates
 * grids, corrects numeric field texts on leaving them, and works out which parameter fields are
 * enabled. The functions are independent and keep no state; the options-changed flag itself lives
 * in the header's OptionsChangedFlag.
 */
#include "density/density_options_state.h"

#include <optional>

#include "core/number_text.h"
#include "density/value_column.h"

namespace vornet::density {
namespace {

// Smallest value of the integer parameter fields.
constexpr double kMinIntegerField = 1.0;
// Smallest Shepard exponent u accepted by the field, and its text.
constexpr double kMinShepardExponent = 1.001;
constexpr char kMinShepardExponentText[] = "1.001";

}  // namespace

bool ChangeSetsOptionsChangedFlag(const document::DensityOptions& before,
                                  const document::DensityOptions& after) {
  // Each radio button is compared on its own, so any change to a button's state counts even if the
  // resulting method stays the same.
  return before.cosine_sums != after.cosine_sums ||
         before.circle_count != after.circle_count ||
         before.circle_count_area != after.circle_count_area ||
         before.fisher_distr != after.fisher_distr ||
         before.i_shepard != after.i_shepard ||
         before.i_fisher != after.i_fisher ||
         before.cosine_exp != after.cosine_exp ||
         before.fisher_k != after.fisher_k ||
         before.circle_area != after.circle_area ||
         before.circle_angle != after.circle_angle ||
         before.i_shepard_exp != after.i_shepard_exp ||
         before.i_fisher_k != after.i_fisher_k ||
         before.i_average_angle != after.i_average_angle ||
         before.quality != after.quality ||
         before.contourfrom != after.contourfrom ||
         before.scale_mud != after.scale_mud ||
         before.mult125 != after.mult125 ||
         before.i_average != after.i_average;
}

std::string CorrectIntegerFieldOnLeave(std::string_view text) {
  const std::optional<double> value = core::ParseDecimal(text);
  // Only a parsed number is corrected: "0.5" and "-3" become "1", while "abc" and "7" come back
  // unchanged.
  if (value && *value < kMinIntegerField) return "1";
  return std::string(text);
}

std::string CorrectShepardExponentOnLeave(std::string_view text) {
  // Commas are replaced before parsing, so the comma-converted text is what is returned even when
  // no minimum correction applies.
  std::string corrected = CommasToPoints(text);
  const std::optional<double> value = core::ParseDecimal(corrected);
  if (value && *value < kMinShepardExponent) return kMinShepardExponentText;
  return corrected;
}

DensityFieldStates DensityFieldStatesOf(const document::DensityOptions& options,
                                        bool interpolation_tab_shown) {
  DensityFieldStates states;
  // Exactly one of the four method fields is enabled, following options.method().
  switch (options.method()) {
    case document::DensityMethod::kCosineSums:
      states.cosine_exp = true;
      break;
    case document::DensityMethod::kCircleCount:
      states.circle_angle = true;
      break;
    case document::DensityMethod::kCircleArea:
      states.circle_area = true;
      break;
    case document::DensityMethod::kFisher:
      states.fisher_k = true;
      break;
  }
  // Fisher weighting needs i_fisher without i_shepard; both or neither set count as Shepard, which
  // enables the exponent field.
  const bool fisher_weighting = options.i_fisher && !options.i_shepard;
  states.i_shepard_exp = !fisher_weighting;
  states.i_fisher_k = fisher_weighting;
  states.i_average_angle = options.i_average;
  // The contour-start choice is enabled exactly when the interpolation tab is not shown.
  states.contour_start = !interpolation_tab_shown;
  return states;
}

}  // namespace vornet::density
