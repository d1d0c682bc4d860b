/*
 * Implements render::Canvas on a QPainter. Each drawing call turns the canvas's shared pen, brush
 * and font state into Qt objects, and adjusts the figure with OutlinePath or InsideFramePolygon
 * before painting it. The constructor saves the painter's state and adds a half-pixel shift that
 * every call relies on; the destructor restores that state.
 */
#include "qtcanvas/painter_canvas.h"

#include <QFontMetrics>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <vector>

#include "render/rounding.h"

namespace vornet::qtcanvas {
namespace {

// Shift that puts whole coordinates on pixel centres.
constexpr double kPixelCentre = 0.5;

QPolygonF ToPolygon(std::span<const render::PixelPoint> points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const render::PixelPoint& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

QRectF ToRect(const render::PixelBox& path) {
  return QRectF(QPointF(path.left, path.top), QPointF(path.right, path.bottom));
}

// The explicit length means the view need not be null-terminated.
QString FromUtf8(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

QColor ToQColor(render::Colour colour) {
  return QColor(render::RedOf(colour), render::GreenOf(colour),
                render::BlueOf(colour));
}

render::Colour FromQColor(const QColor& colour) {
  // toRgb first converts colours held in other Qt specs; alpha is dropped.
  const QColor rgb = colour.toRgb();
  return render::RgbColour(rgb.red(), rgb.green(), rgb.blue());
}

QFont ToQFont(const render::Font& font) {
  QFont qfont(QString::fromStdString(font.family));
  // Points become pixels at 96 dpi and are rounded: 10 points give 13.33, so 13 pixels. Sizes of 0
  // or below still give 1, as setPixelSize needs a positive size.
  qfont.setPixelSize(std::max(
      1, render::RoundToInt(font.point_size * render::kPixelsPerPoint)));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  qfont.setStrikeOut(font.strikeout);
  return qfont;
}

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  // Saved before any change, so the destructor's restore also undoes the hints, the shift, and any
  // pen, brush or font set while drawing.
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  // Qt puts pixel centres at half coordinates, so a whole canvas coordinate such as 3 lands on
  // 3.5, the centre of pixel 3.
  painter_.translate(kPixelCentre, kPixelCentre);
}

PainterCanvas::~PainterCanvas() { painter_.restore(); }

void PainterCanvas::ApplyPenAndBrush(bool fill) {
  const render::Pen& p = pen();
  if (p.style == render::PenStyle::kNone) {
    painter_.setPen(Qt::NoPen);
  } else {
    QPen qpen(ToQColor(p.colour));
    qpen.setWidthF(std::max(1, p.width));
    // Thin lines end square so that a line covers its end pixels fully;
    // wide ones end round. Mitred joins keep box corners sharp.
    qpen.setCapStyle(p.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    switch (p.style) {
      case render::PenStyle::kDash:
        qpen.setStyle(Qt::DashLine);
        break;
      case render::PenStyle::kDot:
        qpen.setStyle(Qt::DotLine);
        break;
      // kInsideFrame strokes solid here; its inside effect comes from the geometry shrink in the
      // figure calls.
      default:
        qpen.setStyle(Qt::SolidLine);
        break;
    }
    painter_.setPen(qpen);
  }
  if (fill && brush().style == render::BrushStyle::kSolid) {
    painter_.setBrush(ToQColor(brush().colour));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
}

void PainterCanvas::DrawLine(render::PixelPoint from, render::PixelPoint to) {
  ApplyPenAndBrush(false);
  painter_.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

void PainterCanvas::DrawPolyline(std::span<const render::PixelPoint> points) {
  if (points.empty()) return;
  ApplyPenAndBrush(false);
  painter_.drawPolyline(ToPolygon(points));
}

void PainterCanvas::DrawPolygon(std::span<const render::PixelPoint> points) {
  if (points.empty()) return;
  ApplyPenAndBrush(true);
  const std::vector<render::PixelPoint> inside =
      render::InsideFramePolygon(points, pen());
  painter_.drawPolygon(ToPolygon(inside));
}

void PainterCanvas::DrawEllipse(const render::PixelBox& box) {
  ApplyPenAndBrush(true);
  // For box (0,0,10,10) and a solid pen the path is (0,0)-(9,9), on edge-pixel centres. With no
  // pen it is (-0.5,-0.5)-(9.5,9.5), so the fill covers pixels 0..9 exactly.
  painter_.drawEllipse(ToRect(render::OutlinePath(box, pen())));
}

void PainterCanvas::DrawRectangle(const render::PixelBox& box) {
  ApplyPenAndBrush(true);
  painter_.drawRect(ToRect(render::OutlinePath(box, pen())));
}

void PainterCanvas::DrawText(render::PixelPoint top_left,
                             std::string_view utf8) {
  const QFont qfont = ToQFont(font());
  const QFontMetrics metrics(qfont);
  const QString text = FromUtf8(utf8);
  // Text boxes start at the pixel's edge, not its centre.
  const double x = top_left.x - kPixelCentre;
  const double y = top_left.y - kPixelCentre;
  if (text_background()) {
    painter_.fillRect(
        QRectF(x, y, metrics.horizontalAdvance(text), metrics.height()),
        ToQColor(*text_background()));
  }
  painter_.setFont(qfont);
  // QPainter draws text with the pen, so the font colour replaces whatever pen the last figure
  // left.
  painter_.setPen(ToQColor(font().colour));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawText(QPointF(x, y + metrics.ascent()), text);
}

render::TextExtent PainterCanvas::MeasureText(std::string_view utf8) const {
  // Uses the same ToQFont as DrawText, so measured extents match the drawn text and its
  // background.
  const QFontMetrics metrics(ToQFont(font()));
  return {metrics.horizontalAdvance(FromUtf8(utf8)), metrics.height()};
}

}  // namespace vornet::qtcanvas
