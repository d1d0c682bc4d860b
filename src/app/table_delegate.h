#ifndef VORNET_APP_TABLE_DELEGATE_H_
#define VORNET_APP_TABLE_DELEGATE_H_

#include <QStyledItemDelegate>

namespace vornet::app {

// Cells of the text view. The angle columns end their right-aligned text
// where "00000.0" would end; column 3 of a strike/dip row adds its quadrant
// word 42 pixels right of the cell's left edge; the mark column shows the
// mark's symbol (and its vector and circles signs) instead of its number.
// Other cells are drawn as usual.
class TableDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  // Offset of the quadrant word from the cell's left edge, in pixels.
  static constexpr int kDipDirOffsetPx = 42;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  // Draws background and selection without the text; returns the text.
  QString PaintBackground(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const;
  void PaintMark(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const;
};

}  // namespace vornet::app

#endif  // VORNET_APP_TABLE_DELEGATE_H_
