#ifndef VORNET_APP_MARK_PREVIEW_H_
#define VORNET_APP_MARK_PREVIEW_H_

#include <QFrame>

#include "core/direction.h"
#include "render/canvas.h"
#include "render/mark.h"

namespace vornet::app {

// Draws the picture of a project window's mark box (39 x 39 pixels, origin
// at its top left) on `canvas`: the background, then, for a mark with the
// vector flag while the input type is Linear, a small vector with its head
// and a letter ("n" normal, "r" reverse displacement, "x" plain vector) in
// the vector colour; a small circle in the circle colour when the mark has
// circles; and last the symbol at (19, 19) at size "Std." whatever the
// mark's own size, so that large marks still fit the box.
void DrawMarkBox(const render::Mark& mark, core::ItemType input_type,
                 render::Colour background, render::Canvas& canvas);

// The mark box of a project window: a 39 x 39 picture of the window's
// current mark inside a raised bevel. Pressing the mouse on it lowers the
// bevel, releasing raises it again; a release over the box is a click,
// which opens the mark dialog.
class MarkPreview : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kSidePx = 39;

  explicit MarkPreview(QWidget* parent = nullptr);

  // The mark shown and the input type of the panel (the vector is drawn
  // for Linear input only).
  void SetMark(const render::Mark& mark, core::ItemType input_type);
  const render::Mark& mark() const { return mark_; }
  core::ItemType input_type() const { return input_type_; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  render::Mark mark_ = render::DefaultMark();
  core::ItemType input_type_ = core::ItemType::kLinear;
};

}  // namespace vornet::app

#endif  // VORNET_APP_MARK_PREVIEW_H_
