/*
 * Each drawing call appends one CanvasCall through Record, which copies in the current pen, brush,
 * font and text background; the calling method then fills in only its own geometry or text.
 * MeasureText uses the fixed metric, not real font data.
 */
#include "render/recording_canvas.h"

namespace vornet::render {

// The returned reference points into calls_ and is valid only until the next emplace_back, so
// every caller fills it in at once.
CanvasCall& RecordingCanvas::Record(CanvasCall::Kind kind) {
  CanvasCall& call = calls_.emplace_back();
  call.kind = kind;
  call.pen = pen();
  call.brush = brush();
  call.font = font();
  call.text_background = text_background();
  return call;
}

void RecordingCanvas::DrawLine(PixelPoint from, PixelPoint to) {
  Record(CanvasCall::Kind::kLine).points = {from, to};
}

void RecordingCanvas::DrawPolyline(std::span<const PixelPoint> points) {
  Record(CanvasCall::Kind::kPolyline)
      .points.assign(points.begin(), points.end());
}

void RecordingCanvas::DrawPolygon(std::span<const PixelPoint> points) {
  Record(CanvasCall::Kind::kPolygon)
      .points.assign(points.begin(), points.end());
}

void RecordingCanvas::DrawEllipse(const PixelBox& box) {
  Record(CanvasCall::Kind::kEllipse).box = box;
}

void RecordingCanvas::DrawRectangle(const PixelBox& box) {
  Record(CanvasCall::Kind::kRectangle).box = box;
}

void RecordingCanvas::DrawText(PixelPoint top_left, std::string_view utf8) {
  CanvasCall& call = Record(CanvasCall::Kind::kText);
  call.top_left = top_left;
  call.text = std::string(utf8);
}

TextExtent RecordingCanvas::MeasureText(std::string_view utf8) const {
  int code_points = 0;
  for (const char c : utf8) {
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are skipped; "90°" is 4 bytes
    // but counts 3.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++code_points;
  }
  // At point size 10, "90°" measures 30 wide and 20 tall.
  return {code_points * font().point_size, 2 * font().point_size};
}

}  // namespace vornet::render
