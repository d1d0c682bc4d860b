// Any text as a chart label's text form. A text that decodes must encode
// to a text that decodes to the same label, and encoding that label again
// must give the same text: stored labels survive any number of saves.
// Drawing and hit testing a decoded label must not fail either.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "render/chart.h"
#include "render/chart_label.h"
#include "render/recording_canvas.h"

using vornet::render::ChartLabel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ChartLabel label;
  const ChartLabel untouched = label;
  if (!vornet::render::DecodeChartLabel(text, label).ok()) {
    if (!(label == untouched)) __builtin_trap();
    return 0;
  }
  std::string unstorable;
  const std::string encoded =
      vornet::render::EncodeChartLabel(label, &unstorable);
  // Decoded codes are at most 0xFF: everything fits the text form.
  if (!unstorable.empty()) __builtin_trap();
  ChartLabel again;
  if (!vornet::render::DecodeChartLabel(encoded, again).ok()) __builtin_trap();
  if (!(again == label)) __builtin_trap();
  if (vornet::render::EncodeChartLabel(again) != encoded) __builtin_trap();

  vornet::render::Chart chart;
  chart.set_angle_offset(-60.0);
  vornet::render::RecordingCanvas canvas;
  ChartLabel drawn[1] = {label};
  vornet::render::DrawChartLabels(drawn, label.view, chart, canvas);
  const vornet::render::PixelBox& box = drawn[0].box;
  vornet::render::HitTestChartLabels(drawn, label.view,
                                     (box.left + box.right) / 2,
                                     (box.top + box.bottom) / 2);
  return 0;
}
