// Any bytes as the settings file: the reader never crashes, what it keeps
// is written back in a form that reads again without damage and without
// change, and loading the settings from it leaves every value within its
// control's range. The same bytes as a "Group:Value name=value" text must
// be applied or refused cleanly.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/options.h"
#include "io/settings.h"
#include "io/settings_store.h"

namespace {

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

bool WithinRanges(const vornet::document::Settings& s) {
  using vornet::document::RoseOptions;
  const auto& items = RoseOptions::kClassItems;
  return InRange(s.preferences.default_input, 0, 1) &&
         InRange(s.preferences.mouse_select_angle, 1, 180) &&
         InRange(s.preferences.max_undo, 0, 99) &&
         InRange(s.preferences.save_data_options, 0, 2) &&
         InRange(s.diagram.grid_style, 0, 2) &&
         s.diagram.grid_color <= 0x00FFFFFFu &&
         InRange(s.vector.min_angle, 1, 89) &&
         InRange(s.density.quality, 0, 2) &&
         InRange(s.density.intervals, 1, 99) &&
         std::find(items.begin(), items.end(), s.rose.classes) != items.end() &&
         InRange(s.rose.glide_sec, -1, 4) &&
         InRange(s.rose.inner_circle, 0, 5) &&
         s.rose.fillcolor <= 0x00FFFFFFu &&
         !(s.diagram.zero_radio && s.diagram.n_radio) &&
         !(s.rose.rose1 && s.rose.rose2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vornet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  io::MemorySettingsStore store;
  store.ParseText(bytes);
  const std::string text = store.ToText();
  io::MemorySettingsStore again;
  if (again.ParseText(text).any()) __builtin_trap();
  if (again.ToText() != text) __builtin_trap();

  document::Settings settings;
  io::LoadSettings(store, settings);
  if (!WithinRanges(settings)) __builtin_trap();

  document::Settings assigned;
  if (io::ApplySettingAssignment(assigned, bytes).ok()) {
    if (!WithinRanges(assigned)) __builtin_trap();
  } else if (!(assigned == document::Settings{})) {
    __builtin_trap();
  }
  return 0;
}
