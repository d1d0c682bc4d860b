#ifndef VORNET_DENSITY_DENSITY_OPTIONS_STATE_H_
#define VORNET_DENSITY_DENSITY_OPTIONS_STATE_H_

#include <string>
#include <string_view>

#include "document/options.h"

namespace vornet::density {

// The engine side of the density options dialog `TDensityOpionsDlg`: the
// options-changed flag, which changes set it, the corrections of fields
// on leaving them and which parameter fields are enabled.

// Set by a change that makes every density grid out of date; cleared when
// the dialog is created and each time it is shown. Peek reads it; Take
// reads and clears it (the grid computation takes it).
class OptionsChangedFlag {
 public:
  void Set() { set_ = true; }
  void Clear() { set_ = false; }
  bool Peek() const { return set_; }
  bool Take() {
    const bool was_set = set_;
    set_ = false;
    return was_set;
  }

 private:
  bool set_ = false;
};

// Whether editing the options from `before` to `after` sets the flag: the
// method and weighting radio buttons, the texts of `CosineExp`, `FisherK`,
// `CircleArea`, `CircleAngle`, `i_ShepardExp`, `i_FisherK` and
// `I_AverageAngle`, `Quality`, the contour start `contourfrom`,
// `ScaleMUD`, `Mult125` and `i_Average`. The number of intervals, the line
// width, filled, grey scale, black lines and the scale bar do not: they
// change the drawing of a grid, not the grid.
bool ChangeSetsOptionsChangedFlag(const document::DensityOptions& before,
                                  const document::DensityOptions& after);

// `CosineExp`, `FisherK` and `i_FisherK` on leaving the field: a number
// below 1 becomes "1"; any other text stays as it is.
std::string CorrectIntegerFieldOnLeave(std::string_view text);

// `i_ShepardExp` on leaving the field: commas become points, and a number
// below 1.001 becomes "1.001" ("1,5" -> "1.5", "0.5" -> "1.001"). A text
// that is no number only has its commas replaced.
std::string CorrectShepardExponentOnLeave(std::string_view text);

// Which parameter fields of the dialog are enabled.
struct DensityFieldStates {
  bool cosine_exp = false;       // with `CosineSums`
  bool circle_angle = false;     // with `CircleCount`
  bool circle_area = false;      // with `CircleCountArea`
  bool fisher_k = false;         // with `FisherDistr`
  bool i_shepard_exp = false;    // with `i_Shepard`
  bool i_fisher_k = false;       // with `i_Fisher`
  bool i_average_angle = false;  // while `i_Average` is checked
  // The contour start choice `contourfrom`: disabled while the "Data
  // interpolation " tab is shown.
  bool contour_start = true;

  friend bool operator==(const DensityFieldStates&,
                         const DensityFieldStates&) = default;
};

// The method is DensityOptions::method() (cosine sums when no radio button
// is set); the weighting is Fisher only when `i_Fisher` is set without
// `i_Shepard`.
DensityFieldStates DensityFieldStatesOf(const document::DensityOptions& options,
                                        bool interpolation_tab_shown);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_DENSITY_OPTIONS_STATE_H_
