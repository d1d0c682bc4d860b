#ifndef VORNET_APP_DIAGRAM_PREVIEW_H_
#define VORNET_APP_DIAGRAM_PREVIEW_H_

#include <QSize>
#include <QWidget>

#include "render/diagram_options.h"

namespace vornet::app {

// A small stereogram of two sample items (a plane with its great circle
// and a line) drawn with the diagram properties being edited, so that the
// ticks, rim labels, centre cross, cross hair, line width, caption and
// legend can be judged before the dialog is confirmed. It draws exactly
// what a project window draws, only smaller.
class DiagramPreview : public QWidget {
  Q_OBJECT

 public:
  explicit DiagramPreview(QWidget* parent = nullptr);

  const render::DiagramOptions& options() const { return options_; }
  void set_options(const render::DiagramOptions& options);
  // The view rotation as the user sees it (the chart's offset + 90).
  double view_rotation() const { return view_rotation_; }
  void set_view_rotation(double view_rotation);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  render::DiagramOptions options_;
  double view_rotation_ = 0.0;
};

}  // namespace vornet::app

#endif  // VORNET_APP_DIAGRAM_PREVIEW_H_
