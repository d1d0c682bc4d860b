#ifndef VORNET_APP_GRADIENT_SWATCH_H_
#define VORNET_APP_GRADIENT_SWATCH_H_

#include <QColor>
#include <QWidget>

namespace vornet::app {

// A small horizontal gradient from a first to a last colour: one segment
// of the density colour ramp shown in the options dialog.
class GradientSwatch : public QWidget {
 public:
  explicit GradientSwatch(QWidget* parent = nullptr);

  void SetColours(const QColor& first, const QColor& last);
  QColor first_colour() const { return first_; }
  QColor last_colour() const { return last_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor first_;
  QColor last_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_GRADIENT_SWATCH_H_
