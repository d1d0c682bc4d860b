#ifndef VORNET_RENDER_CANVAS_H_
#define VORNET_RENDER_CANVAS_H_

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/colour.h"

namespace vornet::render {

// A point in pixel space: x to the right, y down, origin at the top left
// of the drawing surface. Whole numbers are pixel centres.
struct PixelPoint {
  double x = 0.0;
  double y = 0.0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A box in the platform's convention: left and top inclusive, right and
// bottom exclusive, so the box (0, 0, 10, 10) covers pixels 0..9.
struct PixelBox {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;

  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Size of a one-line text in whole pixels.
struct TextExtent {
  int width = 0;
  int height = 0;

  friend bool operator==(const TextExtent&, const TextExtent&) = default;
};

enum class PenStyle {
  kSolid,
  kDash,
  kDot,
  // Solid, but the stroke of an ellipse, rectangle or polygon stays inside
  // the figure's box instead of straddling its outline.
  kInsideFrame,
  kNone,  // no outline at all
};

// Width in pixels; 0 (and anything below 1) draws the thinnest line, one
// pixel, as the platform's pens do.
struct Pen {
  Colour colour = kBlack;
  int width = 1;
  PenStyle style = PenStyle::kSolid;

  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { kSolid, kClear };

struct Brush {
  Colour colour = kWhite;
  BrushStyle style = BrushStyle::kSolid;

  friend bool operator==(const Brush&, const Brush&) = default;
};

// Sizes are typographic points of a 96-dpi screen: one point is 4/3 of a
// pixel whatever the device, so that text keeps its size relative to the
// pixel geometry of the chart.
struct Font {
  std::string family = "Arial";
  int point_size = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  Colour colour = kBlack;

  friend bool operator==(const Font&, const Font&) = default;
};

// Pixels per typographic point at 96 dpi.
inline constexpr double kPixelsPerPoint = 96.0 / 72.0;

// A drawing surface in pixel space: the chart replays its display list on
// it and the overlays paint marks, ticks, legends and labels on it. The
// drawing state (pen, brush, font, text background) lives here so that
// every implementation and every caller sees the same state; the drawing
// calls are implemented by the surfaces (QPainter, metafile, recorder).
//
// Figures:
//   - lines and polylines use the pen only;
//   - polygons, ellipses and rectangles are filled with the brush (unless
//     its style is clear) and outlined with the pen (unless its style is
//     none). Polygons are closed implicitly.
//   - an ellipse or rectangle box follows PixelBox: its outline runs
//     through the centres of the edge pixels, (left, top) to (right - 1,
//     bottom - 1); see OutlinePath.
//   - text is one line of UTF-8 drawn with its top left at the given
//     point in the font's colour; with a text background set, the text's
//     extent is first filled with that colour, otherwise the text is
//     transparent.
class Canvas {
 public:
  virtual ~Canvas() = default;

  const Pen& pen() const { return pen_; }
  void set_pen(const Pen& pen) { pen_ = pen; }
  void set_pen_colour(Colour colour) { pen_.colour = colour; }
  void set_pen_width(int width) { pen_.width = width; }
  void set_pen_style(PenStyle style) { pen_.style = style; }

  const Brush& brush() const { return brush_; }
  void set_brush(const Brush& brush) { brush_ = brush; }
  void set_brush_colour(Colour colour) { brush_.colour = colour; }
  void set_brush_style(BrushStyle style) { brush_.style = style; }

  const Font& font() const { return font_; }
  void set_font(const Font& font) { font_ = font; }
  void set_font_size(int point_size) { font_.point_size = point_size; }
  void set_font_colour(Colour colour) { font_.colour = colour; }

  // Opaque text background; nullopt draws text transparently.
  const std::optional<Colour>& text_background() const {
    return text_background_;
  }
  void set_text_background(std::optional<Colour> colour) {
    text_background_ = colour;
  }

  virtual void DrawLine(PixelPoint from, PixelPoint to) = 0;
  virtual void DrawPolyline(std::span<const PixelPoint> points) = 0;
  virtual void DrawPolygon(std::span<const PixelPoint> points) = 0;
  virtual void DrawEllipse(const PixelBox& box) = 0;
  virtual void DrawRectangle(const PixelBox& box) = 0;
  virtual void DrawText(PixelPoint top_left, std::string_view utf8) = 0;
  virtual TextExtent MeasureText(std::string_view utf8) const = 0;

 private:
  Pen pen_;
  Brush brush_;
  Font font_;
  std::optional<Colour> text_background_;
};

// The path an ellipse or rectangle outline follows for `box` with `pen`:
// the centres of the box's edge pixels, (left, top)-(right - 1, bottom -
// 1), with the pen centred on it. An inside-frame pen of width w > 1 moves
// the path (w - 1) / 2 further in on every side, so that the stroke covers
// exactly the box. A box smaller than that collapses onto its centre.
// With no pen the path is the box's own border, (left - 0.5, top - 0.5)-
// (right - 0.5, bottom - 0.5), so that the fill alone covers the box.
PixelBox OutlinePath(const PixelBox& box, const Pen& pen);

// For an inside-frame pen of width w > 1: the polygon scaled about the
// centre of its bounding box, separately in x and y, so that the bounding
// box shrinks by (w - 1) / 2 on every side and the stroke stays within
// the pixels of the original outline. Other pens: the points unchanged.
std::vector<PixelPoint> InsideFramePolygon(std::span<const PixelPoint> points,
                                           const Pen& pen);

}  // namespace vornet::render

#endif  // VORNET_RENDER_CANVAS_H_
