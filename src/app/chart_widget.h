#ifndef VORNET_APP_CHART_WIDGET_H_
#define VORNET_APP_CHART_WIDGET_H_

#include <QWidget>
#include <functional>

#include "render/canvas.h"
#include "render/chart.h"

namespace vornet::app {

// The chart of a project window: a widget whose paint event sizes the
// engine's chart to the widget and replays the drawing on a PainterCanvas
// around its QPainter. The widget computes nothing itself; the drawing
// function (set by the project window's redraw) does it all. Mouse and
// keyboard go to the project window (an event filter), which hands them
// to the engine's net controls and chart tools.
class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  using Drawing = std::function<void(render::Chart&, render::Canvas&)>;

  explicit ChartWidget(QWidget* parent = nullptr);

  // Replaces the drawing and schedules a repaint. An empty drawing shows
  // the bare chart background.
  void SetDrawing(Drawing drawing);

  render::Chart& chart() { return chart_; }

  QSize sizeHint() const override { return {480, 480}; }
  QSize minimumSizeHint() const override { return {120, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Keeps the chart's geometry in step with the widget, so that pointer
  // positions map to chart points also before the first paint.
  void resizeEvent(QResizeEvent* event) override;

 private:
  render::Chart chart_;
  Drawing drawing_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_CHART_WIDGET_H_
