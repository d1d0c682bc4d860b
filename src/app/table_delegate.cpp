/*
 * Paints cells of the table view, choosing the path by data column: the mark column gets a drawn
 * symbol, the two angle columns get custom text placement, and the rest use the default delegate.
 * PaintBackground is shared by both custom paths: it draws the item's frame and selection with the
 * text removed and returns that text to the caller. Mark data comes from the model's kMarkRole and
 * the quadrant word from kDipDirRole.
 */
#include "app/table_delegate.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>

#include "app/table_model.h"
#include "document/table.h"
#include "qtcanvas/painter_canvas.h"
#include "render/mark.h"
#include "render/mark_painter.h"

namespace vornet::app {
namespace {

// Gap between the cell edge and its text, in pixels.
constexpr int kTextMarginPx = 3;

// The mark column (pixels from the cell's top-left corner): the symbol
// centred at (22, 6) in size index 2; a displacement vector's 14-pixel
// stroke at x 40 with its letter at x 45; the circles sign in the box
// (53, 2) - (63, 13).
constexpr int kMarkCentreX = 22;
constexpr int kMarkCentreY = 6;
constexpr int kMarkSizeIndex = 2;
constexpr int kVectorStrokeX = 40;
constexpr int kVectorStrokeTop = 2;
constexpr int kVectorStrokeLength = 14;
constexpr int kArrowheadPx = 4;
constexpr int kVectorLetterX = 45;
constexpr QRect kCirclesBox{QPoint(53, 2), QPoint(63, 13)};

// The vector kinds of a mark.
constexpr int kNormalDisplacement = 1;
constexpr int kReverseDisplacement = 2;

}  // namespace

QString TableDelegate::PaintBackground(QPainter* painter,
                                       const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  // The copy is filled from the model by initStyleOption, so clearing its text leaves the caller's
  // option untouched.
  QStyleOptionViewItem plain = option;
  initStyleOption(&plain, index);
  const QString text = plain.text;
  plain.text.clear();
  const QWidget* widget = option.widget;
  // The view widget's style is used so the cell matches its view; without a widget the application
  // style is used instead.
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
  return text;
}

void TableDelegate::PaintMark(QPainter* painter,
                              const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  PaintBackground(painter, option, index);
  const QVariant value = index.data(TableModel::kMarkRole);
  // Cells without a mark value still keep the background drawn above.
  if (!value.canConvert<render::Mark>()) return;
  render::Mark mark = value.value<render::Mark>();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPoint origin = option.rect.topLeft();
  // Clipping to the cell keeps the symbol, arrow and circle inside it, and restore undoes the
  // clip, pen and brush for the next cell.
  painter->save();
  painter->setClipRect(option.rect);
  {
    // Every row's symbol is drawn at size index 2, whatever size the mark itself carries, so it
    // fits the row height.
    render::Mark small = mark;
    small.size = kMarkSizeIndex;
    qtcanvas::PainterCanvas canvas(*painter);
    // On a selected row the symbol gets a white outline against the highlight colour.
    render::DrawMark(small, canvas,
                     selected ? render::MarkStyle::kWhiteOutline
                              : render::MarkStyle::kNormal,
                     origin.x() + kMarkCentreX, origin.y() + kMarkCentreY);
  }
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText
                                                : QPalette::Text));
  painter->setBrush(Qt::NoBrush);
  // The vector sign is drawn only for rows whose type cell shows exactly "Linear".
  const bool linear = index
                          .siblingAtColumn(TableModel::ModelColumn(
                              document::Table::kTypeColumn))
                          .data()
                          .toString() == QLatin1String("Linear");
  if (mark.vector && linear) {
    const int x = origin.x() + kVectorStrokeX;
    const int top = origin.y() + kVectorStrokeTop;
    const int bottom = top + kVectorStrokeLength;
    painter->drawLine(x, top, x, bottom);
    // Kind 1 points down and any other kind points up. For a cell at y 100: the stroke runs
    // 102..116, a downward tip is at 116, and the arrowhead lines go back to y 112 at x ± 4.
    const bool down = mark.vector_kind == kNormalDisplacement;
    const int tip = down ? bottom : top;
    const int back = down ? tip - kArrowheadPx : tip + kArrowheadPx;
    painter->drawLine(x, tip, x - kArrowheadPx, back);
    painter->drawLine(x, tip, x + kArrowheadPx, back);
    const QString letter = down ? QStringLiteral("n")
                           : mark.vector_kind == kReverseDisplacement
                               ? QStringLiteral("r")
                               : QStringLiteral("x");
    // The letter is "n" for kind 1, "r" for kind 2 and "x" otherwise; it starts at x 45 and is
    // centred vertically in the row.
    painter->drawText(QRect(origin.x() + kVectorLetterX, option.rect.top(),
                            option.rect.width(), option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, letter);
  }
  if (mark.circles) painter->drawEllipse(kCirclesBox.translated(origin));
  painter->restore();
}

void TableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  const int column = TableModel::DataColumn(index.column());
  if (column == document::Table::kMarkColumn) {
    PaintMark(painter, option, index);
    return;
  }
  if (column != document::Table::kFirstAngleColumn &&
      column != document::Table::kSecondAngleColumn) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  // Background and selection as usual, the text placed here: the angle
  // ends where "00000.0" would end, so that the quadrant word after it
  // has its place.
  const QString angle = PaintBackground(painter, option, index);

  painter->save();
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText
                                                : QPalette::Text));
  painter->setFont(option.font);
  // The angle column ends 3 pixels plus the width of "00000.0" from the left edge, capped at the
  // cell's right edge by the std::min below.
  const int angle_end =
      option.rect.left() + kTextMarginPx +
      option.fontMetrics.horizontalAdvance(QStringLiteral("00000.0"));
  QRect angle_area = option.rect;
  angle_area.setRight(std::min(angle_end, option.rect.right()));
  painter->drawText(angle_area, Qt::AlignRight | Qt::AlignVCenter, angle);
  // The value is valid only when the model found a DipDir entry for the second angle column.
  const QVariant dip_dir = index.data(TableModel::kDipDirRole);
  if (dip_dir.isValid()) {
    QRect word_area = option.rect;
    // The word starts 42 pixels in, or 3 pixels after the angle end if that is further right, so a
    // wide font never lets it overlap the angle.
    word_area.setLeft(std::max(option.rect.left() + kDipDirOffsetPx,
                               angle_end + kTextMarginPx));
    painter->drawText(word_area, Qt::AlignLeft | Qt::AlignVCenter,
                      dip_dir.toString());
  }
  painter->restore();
}

}  // namespace vornet::app
