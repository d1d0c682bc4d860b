#ifndef VORNET_DENSITY_ROSE_DIALOG_H_
#define VORNET_DENSITY_ROSE_DIALOG_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/options.h"

namespace vornet::density {

// The rules of the rose diagram options dialog that do not depend on a
// widget set: the bin-shift list, which controls are enabled and shown in
// italics, and the typed class count.

// Items of the bin-shift list for the class count c: "-0°", "-1°", ...,
// one per whole degree of the class width: round(360 / c) items, or
// round(180 / c) for strike directions, whose c classes share 180 degrees
// (in the azimuth/pole distance notation strikes are counted like dip
// directions, over 360 degrees). Rounding is half to even: 8 strike
// classes of 22.5 degrees give 22 items. Counts outside the class range
// are limited to it first.
std::vector<std::string> BinShiftItems(int classes, bool strike,
                                       bool pole_distance_notation);

struct RoseControlStates {
  bool glide_enabled = false;      // `GlideSec`
  bool bin_start_enabled = false;  // `BinStart`
  bool bin_shift_enabled = false;  // `BinShift`
  // Bin start and bin shift are alternatives; the inactive one is shown
  // in italics.
  bool start_italic = false;
  bool shift_italic = false;
};

// With style 1 the gliding choice is disabled; with style 2 it is
// enabled, and bin start and bin shift are disabled while a gliding sector
// is chosen (an item other than "No gliding sector").
RoseControlStates RoseControlStatesOf(const document::RoseOptions& options);

// A class count typed into `Classes`: accepted only as a whole number in
// 1..360 (kMinRoseClasses..kMaxRoseClasses), digits only, surrounding
// spaces allowed. Anything else ("", "0", "-4", "7.5", "36x", "1000") is
// refused with nullopt; the dialog then keeps the previous count.
std::optional<int> ParseClassCount(std::string_view text);

// After `Classes` or `SelValue` changed: the first shift item and
// "Start with 0°" are selected and the bin start becomes active (the
// caller refills the list with BinShiftItems).
void ResetBinChoice(document::RoseOptions& options);

// Picking a bin start or a bin shift makes it the active alternative.
void ChooseBinStart(document::RoseOptions& options, int item);
void ChooseBinShift(document::RoseOptions& options, int item);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_ROSE_DIALOG_H_
