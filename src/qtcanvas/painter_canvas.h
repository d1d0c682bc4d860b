#ifndef VORNET_QTCANVAS_PAINTER_CANVAS_H_
#define VORNET_QTCANVAS_PAINTER_CANVAS_H_

#include <QColor>
#include <QFont>
#include <QPainter>

#include "render/canvas.h"
#include "render/colour.h"

namespace vornet::qtcanvas {

// Colours are 0x00BBGGRR (red in the low byte); QColor is opaque RGB.
QColor ToQColor(render::Colour colour);
render::Colour FromQColor(const QColor& colour);

// The QFont of a canvas font: the point size becomes a pixel size at 96
// dpi (render::kPixelsPerPoint), so that text scales with the chart's
// pixel geometry on every device (screen, image, SVG, PDF, printer).
QFont ToQFont(const render::Font& font);

// render::Canvas on an active QPainter (widget, QImage, SVG, PDF or
// printer). Antialiasing is switched on. The painter is translated by
// half a pixel so that whole coordinates are pixel centres, as the canvas
// defines them; the painter's state is restored when the canvas goes.
//
// Inside-frame pens are applied with render::OutlinePath and
// render::InsideFramePolygon; pens of width below 1 draw one pixel wide.
// Text is placed by its top-left corner: the baseline sits the font's
// ascent below it.
class PainterCanvas : public render::Canvas {
 public:
  // `painter` must be active and outlive the canvas.
  explicit PainterCanvas(QPainter& painter);
  ~PainterCanvas() override;

  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  void DrawLine(render::PixelPoint from, render::PixelPoint to) override;
  void DrawPolyline(std::span<const render::PixelPoint> points) override;
  void DrawPolygon(std::span<const render::PixelPoint> points) override;
  void DrawEllipse(const render::PixelBox& box) override;
  void DrawRectangle(const render::PixelBox& box) override;
  void DrawText(render::PixelPoint top_left, std::string_view utf8) override;
  render::TextExtent MeasureText(std::string_view utf8) const override;

 private:
  void ApplyPenAndBrush(bool fill);

  QPainter& painter_;
};

}  // namespace vornet::qtcanvas

#endif  // VORNET_QTCANVAS_PAINTER_CANVAS_H_
