/*
 * Draws the picture in a project window's mark box and shows it in a bevelled frame that acts as a
 * button. DrawMarkBox paints onto any render::Canvas, so the same picture can go to other canvases
 * as well as to the screen. MarkPreview keeps a copy of the mark and the input type it was last
 * given and repaints when SetMark replaces them. Its paintEvent wraps a QPainter in a
 * PainterCanvas and passes it to DrawMarkBox. The mouse handlers lower and raise the bevel and
 * emit Clicked.
 */
#include "app/mark_preview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

#include "qtcanvas/painter_canvas.h"
#include "render/mark_painter.h"

namespace vornet::app {
namespace {

// Mark box geometry, pixels from the box's top left.
constexpr double kShaftX = 34;
// Shaft from y 34 up to y 22, with the letter to its left and the small circle in the lower left
// corner.
constexpr double kShaftBottom = 34;
constexpr double kShaftTop = 22;
constexpr render::PixelPoint kLetterAt{25, 25};
constexpr render::PixelBox kCircleBox{2, 28, 11, 37};
constexpr double kSymbolAt = 19;
constexpr int kStandardSize = 4;  // size index of "Std."
constexpr int kLetterPoints = 7;

render::Colour ToColour(const QColor& colour) {
  return render::RgbColour(colour.red(), colour.green(), colour.blue());
}

}  // namespace

void DrawMarkBox(const render::Mark& mark, core::ItemType input_type,
                 render::Colour background, render::Canvas& canvas) {
  // The pen style is kNone, so the rectangle is only filled and no outline is drawn.
  canvas.set_pen({background, 1, render::PenStyle::kNone});
  canvas.set_brush({background, render::BrushStyle::kSolid});
  canvas.DrawRectangle({0, 0, MarkPreview::kSidePx, MarkPreview::kSidePx});

  // Later shapes are drawn as outlines, so the circle does not cover the symbol's background.
  canvas.set_brush_style(render::BrushStyle::kClear);
  canvas.set_text_background(std::nullopt);
  if (mark.vector && input_type == core::ItemType::kLinear) {
    canvas.set_pen({mark.vector_colour, 1, render::PenStyle::kSolid});
    canvas.DrawLine({kShaftX, kShaftBottom}, {kShaftX, kShaftTop});
    // A normal displacement points down the shaft, the others up it.
    const bool normal = mark.vector_kind == 1;
    // Normal: the tip is at 34 and the barbs at 30, above it, so the head points down. Otherwise
    // the tip is at 22 and the barbs at 26, so it points up.
    const double tip = normal ? kShaftBottom : kShaftTop;
    const double barbs = normal ? kShaftBottom - 4 : kShaftTop + 4;
    canvas.DrawLine({kShaftX, tip}, {kShaftX + 4, barbs});
    canvas.DrawLine({kShaftX, tip}, {kShaftX - 4, barbs});
    render::Font font = canvas.font();
    font.point_size = kLetterPoints;
    font.colour = mark.vector_colour;
    canvas.set_font(font);
    // vector_kind 1 gives "n", 2 gives "r", and any other value gives "x".
    const char* letter = normal ? "n" : (mark.vector_kind == 2 ? "r" : "x");
    canvas.DrawText(kLetterAt, letter);
  }
  if (mark.circles) {
    canvas.set_pen({mark.circle_colour, 1, render::PenStyle::kSolid});
    canvas.DrawEllipse(kCircleBox);
  }
  // The symbol is drawn from a copy at size 4, so the caller's mark keeps its own size.
  render::Mark symbol = mark;
  symbol.size = kStandardSize;
  render::DrawMark(symbol, canvas, render::MarkStyle::kNormal, kSymbolAt,
                   kSymbolAt);
}

MarkPreview::MarkPreview(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("MarkBox"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  // frameWidth is counted on both sides. A 1 px frame gives 39 + 2 = 41 px.
  const int frame = 2 * frameWidth();
  setFixedSize(kSidePx + frame, kSidePx + frame);
  setCursor(Qt::PointingHandCursor);
}

void MarkPreview::SetMark(const render::Mark& mark, core::ItemType input_type) {
  mark_ = mark;
  input_type_ = input_type;
  update();
}

void MarkPreview::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // The origin moves to the inner top left of the bevel, and the clip keeps the picture inside the
  // 39 x 39 box.
  painter.translate(contentsRect().topLeft());
  painter.setClipRect(0, 0, kSidePx, kSidePx);
  qtcanvas::PainterCanvas canvas(painter);
  DrawMarkBox(mark_, input_type_, ToColour(palette().color(QPalette::Window)),
              canvas);
}

void MarkPreview::mousePressEvent(QMouseEvent* event) {
  // Only the left button lowers the bevel. Other buttons just pass through to QFrame.
  if (event->button() == Qt::LeftButton) setFrameShadow(QFrame::Sunken);
  QFrame::mousePressEvent(event);
}

void MarkPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    setFrameShadow(QFrame::Raised);
    // A press dragged off the box and released outside raises the bevel but emits no Clicked.
    if (rect().contains(event->position().toPoint())) emit Clicked();
  }
  QFrame::mouseReleaseEvent(event);
}

}  // namespace vornet::app
