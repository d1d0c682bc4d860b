/*
 * Works out the rose options dialog's state without touching any widget: the bin-shift item texts
 * for a class count, which controls are enabled or shown in italics, and the typed class count.
 * The three bin functions write RoseOptions directly. Its bin_select field records which
 * alternative is active: 0 for bin start, 1 for bin shift. ResetBinChoice puts it back to the
 * start alternative.
 */
#include "density/rose_dialog.h"

#include <algorithm>

#include "density/rose_count.h"
#include "render/rounding.h"

namespace vornet::density {
std::vector<std::string> BinShiftItems(int classes, bool strike,
                                       bool pole_distance_notation) {
  const int c = std::clamp(classes, kMinRoseClasses, kMaxRoseClasses);
  // Strike classes cover 180 degrees only outside the pole distance notation. For example, 36 dip
  // classes give 360 / 36 = 10 items, "-0°" to "-9°".
  const double span = strike && !pole_distance_notation ? 180.0 : 360.0;
  const int count = render::RoundToInt(span / c);
  std::vector<std::string> items;
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string& item = items.emplace_back("-");
    item += std::to_string(i);
    item += "°";
  }
  return items;
}

RoseControlStates RoseControlStatesOf(const document::RoseOptions& options) {
  RoseControlStates states;
  states.glide_enabled = options.style() == 2;
  const bool gliding = GlidingSectorActive(options);
  states.bin_start_enabled = !gliding;
  states.bin_shift_enabled = !gliding;
  states.start_italic = options.bin_shift_active();
  states.shift_italic = !options.bin_shift_active();
  return states;
}

std::optional<int> ParseClassCount(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  // last is never below first, because both searches found the same non-space character at the
  // least.
  const std::string_view digits = text.substr(first, last - first + 1);
  int value = 0;
  for (const char ch : digits) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Only spaces are trimmed, so a tab is a non-digit. Leading zeros pass: "007" gives 7.
    value = value * 10 + (ch - '0');
    // Stops before a long text could overflow.
    if (value > kMaxRoseClasses) return std::nullopt;
  }
  if (value < kMinRoseClasses) return std::nullopt;
  return value;
}

void ResetBinChoice(document::RoseOptions& options) {
  options.bin_shift = 0;
  options.bin_start = kRoseBinStartAtZero;
  options.bin_select = 0;
}

void ChooseBinStart(document::RoseOptions& options, int item) {
  options.bin_start = item;
  options.bin_select = 0;
}

void ChooseBinShift(document::RoseOptions& options, int item) {
  options.bin_shift = item;
  options.bin_select = 1;
}

}  // namespace vornet::density
