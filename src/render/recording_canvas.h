#ifndef VORNET_RENDER_RECORDING_CANVAS_H_
#define VORNET_RENDER_RECORDING_CANVAS_H_

#include <optional>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace vornet::render {

// One drawing call as the recorder saw it, with the state it was drawn in.
// Geometry is kept exactly as the caller passed it (no inside-frame or
// pixel adjustments).
struct CanvasCall {
  enum class Kind { kLine, kPolyline, kPolygon, kEllipse, kRectangle, kText };

  Kind kind = Kind::kLine;
  std::vector<PixelPoint> points;  // line: from, to; polylines, polygons
  PixelBox box;                    // ellipse, rectangle
  PixelPoint top_left;             // text
  std::string text;                // text
  Pen pen;
  Brush brush;
  Font font;
  std::optional<Colour> text_background;
};

// A canvas that draws nothing and records every call, for tests of the
// painters and the chart.
//
// Text metric (fixed, so that layouts can be worked out by hand): a text
// is as wide as its number of code points times the font's point size, and
// twice the point size tall, whatever the family or style. Code points are
// counted as the bytes that are not UTF-8 continuation bytes, so "90°" is
// 3 wide units.
class RecordingCanvas : public Canvas {
 public:
  const std::vector<CanvasCall>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  void DrawLine(PixelPoint from, PixelPoint to) override;
  void DrawPolyline(std::span<const PixelPoint> points) override;
  void DrawPolygon(std::span<const PixelPoint> points) override;
  void DrawEllipse(const PixelBox& box) override;
  void DrawRectangle(const PixelBox& box) override;
  void DrawText(PixelPoint top_left, std::string_view utf8) override;
  TextExtent MeasureText(std::string_view utf8) const override;

 private:
  CanvasCall& Record(CanvasCall::Kind kind);

  std::vector<CanvasCall> calls_;
};

}  // namespace vornet::render

#endif  // VORNET_RENDER_RECORDING_CANVAS_H_
