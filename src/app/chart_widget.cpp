#include "app/chart_widget.h"

#include <QPainter>
#include <utility>

#include "qtcanvas/painter_canvas.h"

namespace vornet::app {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PolChart"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Pointer read-outs follow the pointer without a button held; the
  // arrow keys need the focus.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  chart_.SetSize(width(), height());
  QWidget::resizeEvent(event);
}

void ChartWidget::SetDrawing(Drawing drawing) {
  drawing_ = std::move(drawing);
  update();
}

void ChartWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), qtcanvas::ToQColor(chart_.chart_colour()));
  chart_.SetSize(width(), height());
  if (!drawing_) return;
  qtcanvas::PainterCanvas canvas(painter);
  drawing_(chart_, canvas);
}

}  // namespace vornet::app
