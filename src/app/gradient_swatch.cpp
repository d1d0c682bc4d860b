/*
 * Paints a left-to-right colour ramp between two colours inside a thin frame, and repaints
 * whenever the colours are set. Its preferred size is three font heights wide and one font height
 * high.
 */
#include "app/gradient_swatch.h"

#include <QLinearGradient>
#include <QPainter>

namespace vornet::app {

GradientSwatch::GradientSwatch(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void GradientSwatch::SetColours(const QColor& first, const QColor& last) {
  first_ = first;
  last_ = last;
  update();
}

QSize GradientSwatch::sizeHint() const {
  const int height = fontMetrics().height();
  return {3 * height, height};
}

void GradientSwatch::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // Pulling in the right and bottom edges by one pixel keeps the outline that drawRect paints
  // inside the widget.
  const QRect area = rect().adjusted(0, 0, -1, -1);
  QLinearGradient gradient(area.topLeft(), area.topRight());
  gradient.setColorAt(0.0, first_);
  gradient.setColorAt(1.0, last_);
  painter.fillRect(area, gradient);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(area);
}

}  // namespace vornet::app
