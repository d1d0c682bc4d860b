/*
 * Edits a render::Mark: symbol, size, border and colours on the left, and a check list of vector
 * and circle options on the right. Every user change writes one field of the working_ copy, and
 * most changes also repaint the 89-pixel preview. ShowRecord runs the other way, pushing a whole
 * mark into the controls with loading_ set so their change signals do not write back. The first
 * dialog built is the one Shared() returns; Edit loads a mark, runs the dialog modally and copies
 * working_ out on OK, while Cancel restores the snapshot taken at show time.
 */
#include "app/mark_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/colour_palette_box.h"
#include "app/dialog_buttons.h"
#include "qtcanvas/painter_canvas.h"
#include "render/mark_painter.h"

namespace vornet::app {

// The dialog's 89 x 89 preview: the working record at (45, 45), normal
// colours, at its own size.
class MarkDialogPreview : public QWidget {
 public:
  static constexpr int kSidePx = 89;
  static constexpr double kCentrePx = 45;

  explicit MarkDialogPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MarkPreview"));
    setFixedSize(kSidePx, kSidePx);
  }
  void SetMark(const render::Mark& mark) {
    mark_ = mark;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    // With a one-pixel pen the rectangle spans pixels 0 to 88, so the outline sits on the widget's
    // last row and column instead of one past them.
    painter.drawRect(0, 0, kSidePx - 1, kSidePx - 1);
    qtcanvas::PainterCanvas canvas(painter);
    render::DrawMark(mark_, canvas, render::MarkStyle::kNormal, kCentrePx,
                     kCentrePx);
  }

 private:
  render::Mark mark_;
};

namespace {

// The dialog that Shared() hands out; cleared when it goes.
QPointer<TMarkDialog> shared_dialog;

// Side of a symbol button's picture, pixels.
constexpr int kSymbolIconPx = 26;
constexpr int kSymbolsPerRow = 5;
constexpr int kSizeCount = 17;  // size indices 0..16
constexpr int kGreatCircleDegrees = 90;

// Index into this list is the mark's size value: "-4" to "-1" are 0 to 3, "Std." is 4 and "1" to
// "12" are 5 to 16, 17 entries in all.
const QStringList& SizeTexts() {
  static const QStringList texts = [] {
    QStringList list{QStringLiteral("-4"), QStringLiteral("-3"),
                     QStringLiteral("-2"), QStringLiteral("-1"),
                     QStringLiteral("Std.")};
    for (int i = 1; i <= 12; ++i) list << QString::number(i);
    return list;
  }();
  return texts;
}

const QStringList& WidthTexts() {
  static const QStringList texts{QStringLiteral("light"),
                                 QStringLiteral("medium"),
                                 QStringLiteral("bold")};
  return texts;
}

QComboBox* NewCombo(QWidget* parent, const char* name,
                    const QStringList& items) {
  auto* combo = new QComboBox(parent);
  combo->setObjectName(QString::fromLatin1(name));
  combo->addItems(items);
  return combo;
}

// Index `value` of a combo; values outside its items show the first.
void SetIndex(QComboBox* combo, int value) {
  // During ShowRecord loading_ is set, so a border of 5 shows "light" without writing 0 back into
  // the working mark; the out-of-range value stays until the user picks another entry.
  combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : 0);
}

// Draws the default mark with the given symbol and a white fill at the picture's centre (13, 13)
// on a transparent background.
QIcon SymbolIcon(int symbol) {
  QPixmap picture(kSymbolIconPx, kSymbolIconPx);
  picture.fill(Qt::transparent);
  {
    // The block ends the painter before the pixmap is turned into an icon, so the drawing is
    // finished first.
    QPainter painter(&picture);
    qtcanvas::PainterCanvas canvas(painter);
    render::Mark mark = render::DefaultMark();
    mark.symbol = static_cast<std::uint8_t>(symbol);
    mark.fill_colour = render::kWhite;
    render::DrawMark(mark, canvas, render::MarkStyle::kNormal,
                     kSymbolIconPx / 2, kSymbolIconPx / 2);
  }
  return QIcon(picture);
}

void AddLabelled(QGridLayout* grid, int row, const QString& caption,
                 QWidget* control) {
  auto* label = new QLabel(caption, control->parentWidget());
  label->setBuddy(control);
  grid->addWidget(label, row, 0);
  grid->addWidget(control, row, 1);
}

}  // namespace

// Rows follow BuildOptionList's order: 90 maps to the great-circle row, 89 to the first
// small-circle row and each lower degree one row further down, so 1 degree lands 88 rows below 89.
int TMarkDialog::CircleRow(int degrees) {
  if (degrees == kGreatCircleDegrees) return kGreatCircleRow;
  return kFirstSmallCircleRow + (kGreatCircleDegrees - 1 - degrees);
}

TMarkDialog::TMarkDialog(QWidget* parent)
    : QDialog(parent),
      working_(render::DefaultMark()),
      default_(render::DefaultMark()),
      selection_(render::SelectionHighlightMark()),
      shown_(working_) {
  // Any dialog constructed while no shared one is alive registers itself; dialogs built later are
  // not handed out by Shared().
  if (shared_dialog.isNull()) shared_dialog = this;
  setObjectName(QStringLiteral("TMarkDialog"));
  setWindowTitle(QStringLiteral("Mark"));
  setWindowFlag(Qt::Tool);

  auto* top = new QHBoxLayout(this);

  // Left: the symbol, its preview, size, border and colours.
  auto* left = new QVBoxLayout;
  auto* symbol_row = new QHBoxLayout;
  auto* symbol_box = new QWidget(this);
  BuildSymbolButtons(symbol_box);
  symbol_row->addWidget(symbol_box);
  preview_ = new MarkDialogPreview(this);
  symbol_row->addWidget(preview_);
  left->addLayout(symbol_row);

  auto* mark_grid = new QGridLayout;
  size_ = NewCombo(this, "MarkSize", SizeTexts());
  border_ = NewCombo(this, "BorderLine", WidthTexts());
  line_colour_ = new ColourPaletteBox(this);
  line_colour_->setObjectName(QStringLiteral("MarkLineColor"));
  fill_colour_ = new ColourPaletteBox(this);
  fill_colour_->setObjectName(QStringLiteral("MarkFillColor"));
  AddLabelled(mark_grid, 0, QStringLiteral("&Size:"), size_);
  AddLabelled(mark_grid, 1, QStringLiteral("&Border:"), border_);
  AddLabelled(mark_grid, 2, QStringLiteral("&Line colour:"), line_colour_);
  AddLabelled(mark_grid, 3, QStringLiteral("&Fill colour:"), fill_colour_);
  left->addLayout(mark_grid);
  left->addStretch();
  top->addLayout(left);
  top->addWidget(BuildOptionList());

  // The loading_ guard keeps ShowRecord's programmatic updates from writing back; the symbol-side
  // handlers also repaint the preview.
  connect(size_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    working_.size = index;
    Repaint();
  });
  connect(border_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (loading_) return;
    working_.border = index;
    Repaint();
  });
  connect(line_colour_, &QComboBox::currentIndexChanged, this, [this] {
    if (loading_) return;
    working_.line_colour = line_colour_->Colour();
    Repaint();
  });
  connect(fill_colour_, &QComboBox::currentIndexChanged, this, [this] {
    if (loading_) return;
    working_.fill_colour = fill_colour_->Colour();
    Repaint();
  });

  ShowRecord(working_);
}

TMarkDialog::~TMarkDialog() = default;

TMarkDialog& TMarkDialog::Shared(QWidget* requester) {
  if (shared_dialog.isNull()) {
    // The constructor registers the new dialog in shared_dialog, so the pointer needn't be kept
    // here; when the parent window deletes it the QPointer clears and the next call builds a fresh
    // one.
    new TMarkDialog(requester != nullptr ? requester->window() : nullptr);
  }
  return *shared_dialog;
}

void TMarkDialog::BuildSymbolButtons(QWidget* box) {
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  symbols_ = new QButtonGroup(box);
  // Exclusive, so one symbol button at most stays checked; ShowRecord lifts this briefly to
  // uncheck all.
  symbols_->setExclusive(true);
  for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
    auto* button = new QToolButton(box);
    button->setObjectName(QStringLiteral("Mark%1").arg(symbol));
    button->setCheckable(true);
    button->setIcon(SymbolIcon(symbol));
    button->setIconSize(QSize(kSymbolIconPx, kSymbolIconPx));
    button->setToolTip(QStringLiteral("Symbol %1").arg(symbol));
    symbols_->addButton(button, symbol);
    symbol_buttons_[symbol] = button;
    grid->addWidget(button, symbol / kSymbolsPerRow, symbol % kSymbolsPerRow);
  }
  // idClicked comes only from clicks, not from setChecked, so ShowRecord checking a button does
  // not call SelectSymbol.
  connect(symbols_, &QButtonGroup::idClicked, this,
          [this](int symbol) { SelectSymbol(symbol); });
}

QWidget* TMarkDialog::BuildOptionList() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  options_ = new QListWidget(column);
  options_->setObjectName(QStringLiteral("CircleVectorCheckListBox"));
  options_->setSelectionMode(QAbstractItemView::NoSelection);
  QFont header_font = options_->font();
  header_font.setBold(true);
  auto add_header = [&](const QString& text) {
    auto* item = new QListWidgetItem(text, options_);
    // Headers are enabled but not user-checkable, which is how ClearOptions skips them;
    // OptionChanged ignores them by row.
    item->setFlags(Qt::ItemIsEnabled);
    item->setFont(header_font);
  };
  auto add_entry = [&](const QString& text) {
    auto* item = new QListWidgetItem(text, options_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  };
  add_header(QStringLiteral("Vector"));
  add_entry(QStringLiteral("vector"));
  add_entry(QStringLiteral("   normal displ."));
  add_entry(QStringLiteral("   reverse displ."));
  add_header(QStringLiteral("Circles"));
  add_entry(QStringLiteral("great circle (90°)"));
  add_header(QStringLiteral("small circles"));
  for (int degrees = kGreatCircleDegrees - 1; degrees >= 1; --degrees) {
    add_entry(QStringLiteral("%1°").arg(degrees));
  }
  options_->setMinimumHeight(options_->sizeHintForRow(0) * 12);
  // itemChanged fires for check-state and flag changes alike, which is why UpdateEnabling and the
  // exclusive displacement ticks set loading_.
  connect(options_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { OptionChanged(item); });
  layout->addWidget(options_);

  auto* grid = new QGridLayout;
  vector_colour_ = new ColourPaletteBox(column);
  vector_colour_->setObjectName(QStringLiteral("VColor"));
  vector_size_ = NewCombo(column, "VSize",
                          {QStringLiteral("small"), QStringLiteral("med."),
                           QStringLiteral("large")});
  circle_colour_ = new ColourPaletteBox(column);
  circle_colour_->setObjectName(QStringLiteral("CColor"));
  circle_width_ = NewCombo(column, "CircleLineWidth", WidthTexts());
  circle_style_ = NewCombo(column, "CircleLineStyle",
                           {QStringLiteral("solid"), QStringLiteral("dashed")});
  AddLabelled(grid, 0, QStringLiteral("&Vector colour:"), vector_colour_);
  AddLabelled(grid, 1, QStringLiteral("V&ector size:"), vector_size_);
  AddLabelled(grid, 2, QStringLiteral("C&ircle colour:"), circle_colour_);
  AddLabelled(grid, 3, QStringLiteral("Circle &width:"), circle_width_);
  AddLabelled(grid, 4, QStringLiteral("Circle s&tyle:"), circle_style_);
  layout->addLayout(grid);

  // These five record into working_ without calling Repaint, so the preview is passed the new
  // values only at the next change that repaints.
  connect(vector_colour_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) working_.vector_colour = vector_colour_->Colour();
  });
  connect(vector_size_, &QComboBox::currentIndexChanged, this,
          [this](int index) {
            if (!loading_) working_.vector_size = index;
          });
  connect(circle_colour_, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) working_.circle_colour = circle_colour_->Colour();
  });
  connect(circle_width_, &QComboBox::currentIndexChanged, this,
          [this](int index) {
            if (!loading_) working_.circle_width = index;
          });
  connect(circle_style_, &QComboBox::currentIndexChanged, this,
          [this](int index) {
            if (!loading_) working_.circle_style = index;
          });

  auto* buttons = new QHBoxLayout;
  auto* clear = new QPushButton(QStringLiteral("&Clear"), column);
  clear->setObjectName(QStringLiteral("ClearBtn"));
  auto* defaults = new QPushButton(QStringLiteral("&Default"), column);
  defaults->setObjectName(QStringLiteral("DefaultBtn"));
  const auto [ok, cancel] = MakeOkCancel(this, QStringLiteral("OK"), column);
  buttons->addWidget(clear);
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // Clear unticks only the option rows; Default reloads the whole default mark, symbol and colours
  // included, keeping the item type.
  connect(clear, &QPushButton::clicked, this, [this] { ClearOptions(); });
  connect(defaults, &QPushButton::clicked, this, [this] { LoadDefault(); });
  return column;
}

// The fill combo keeps its colour while a lines-only symbol is picked, so choosing symbol 1 then 5
// gives black fill, then the combo's colour again.
void TMarkDialog::SelectSymbol(int symbol) {
  working_.symbol = static_cast<std::uint8_t>(symbol);
  // Lines-only symbols (and the invisible one) have no fill.
  working_.fill_colour = symbol > 2 ? fill_colour_->Colour() : render::kBlack;
  UpdateEnabling();
  Repaint();
}

void TMarkDialog::SetRowChecked(int row, bool checked) {
  options_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool TMarkDialog::RowChecked(int row) const {
  return options_->item(row)->checkState() == Qt::Checked;
}

void TMarkDialog::SetRowEnabled(int row, bool enabled) {
  QListWidgetItem* item = options_->item(row);
  const Qt::ItemFlags flags = item->flags();
  item->setFlags(enabled ? flags | Qt::ItemIsEnabled
                         : flags & ~Qt::ItemIsEnabled);
}

void TMarkDialog::OptionChanged(QListWidgetItem* item) {
  if (loading_) return;
  const int row = options_->row(item);
  const bool checked = item->checkState() == Qt::Checked;
  if (row == kVectorRow) {
    // The displacement ticks and the kind stay for when it comes back.
    working_.vector = checked;
  } else if (row == kNormalRow || row == kReverseRow) {
    // Normal and reverse exclude each other; unticking the other row under loading_ keeps this
    // handler from running again for it.
    if (checked) {
      loading_ = true;
      SetRowChecked(row == kNormalRow ? kReverseRow : kNormalRow, false);
      loading_ = false;
    }
    // 1 is normal, 2 reverse, 0 neither: ticking reverse while normal is ticked unticks normal and
    // gives 2.
    working_.vector_kind =
        RowChecked(kNormalRow) ? 1 : (RowChecked(kReverseRow) ? 2 : 0);
  } else if (row == kGreatCircleRow || row >= kFirstSmallCircleRow) {
    // Any circle tick rebuilds all circle flags from the rows rather than patching one.
    ReadCircles();
  } else {
    return;  // a header
  }
  UpdateEnabling();
  Repaint();
}

// circle_set is indexed by degrees 1 to 90; circles ends true if any row is ticked, e.g. only 30°
// ticked sets circle_set[30] and circles.
void TMarkDialog::ReadCircles() {
  working_.circles = false;
  for (int degrees = 1; degrees <= kGreatCircleDegrees; ++degrees) {
    const bool set = RowChecked(CircleRow(degrees));
    working_.circle_set[degrees] = set;
    working_.circles = working_.circles || set;
  }
}

// loading_ silences the itemChanged for each unticked row; the state is then rebuilt once. Symbol,
// size and colours are untouched.
void TMarkDialog::ClearOptions() {
  loading_ = true;
  for (int row = 0; row < kOptionRows; ++row) {
    if (options_->item(row)->flags() & Qt::ItemIsUserCheckable) {
      SetRowChecked(row, false);
    }
  }
  loading_ = false;
  working_.vector = false;
  working_.vector_kind = 0;
  ReadCircles();
  UpdateEnabling();
  Repaint();
}

void TMarkDialog::LoadDefault() {
  render::Mark mark = default_;
  // The item type is carried over so Default does not flip the dialog between linear and planar.
  mark.item_type = working_.item_type;
  LoadDialog(mark, working_.type());
}

void TMarkDialog::LoadDialog(const render::Mark& mark, core::ItemType type) {
  type_ = type;
  const bool linear = type == core::ItemType::kLinear;
  setWindowTitle(linear ? QStringLiteral("Mark   (Linear)")
                        : QStringLiteral("Mark   (Planar)"));
  ShowRecord(mark);
  // Linear items open at the vector rows; planar ones scroll the circles header to the top, as the
  // vector row is disabled for them.
  if (linear) {
    options_->scrollToTop();
  } else {
    options_->scrollToItem(options_->item(kCirclesHeaderRow),
                           QAbstractItemView::PositionAtTop);
  }
}

void TMarkDialog::ShowRecord(const render::Mark& mark) {
  working_ = mark;
  // A kind without the flag would reappear unasked when "vector" is ticked.
  if (!working_.vector) working_.vector_kind = 0;

  loading_ = true;
  // A symbol beyond the buttons unchecks the current one; an exclusive group refuses to uncheck
  // its checked button, hence the brief switch.
  if (working_.symbol < kSymbolCount) {
    symbol_buttons_[working_.symbol]->setChecked(true);
  } else if (QAbstractButton* down = symbols_->checkedButton()) {
    symbols_->setExclusive(false);
    down->setChecked(false);
    symbols_->setExclusive(true);
  }
  SetIndex(size_, working_.size);
  SetIndex(border_, working_.border);
  line_colour_->SetColour(working_.line_colour);
  fill_colour_->SetColour(working_.fill_colour);
  vector_colour_->SetColour(working_.vector_colour);
  SetIndex(vector_size_, working_.vector_size);
  circle_colour_->SetColour(working_.circle_colour);
  SetIndex(circle_width_, working_.circle_width);
  SetIndex(circle_style_, working_.circle_style);

  SetRowChecked(kVectorRow, working_.vector);
  SetRowChecked(kNormalRow, working_.vector_kind == 1);
  SetRowChecked(kReverseRow, working_.vector_kind == 2);
  // A degree shows ticked only with the circles flag set too, so a mark with circles off shows no
  // ticks even if circle_set has true entries.
  for (int degrees = 1; degrees <= kGreatCircleDegrees; ++degrees) {
    SetRowChecked(CircleRow(degrees),
                  working_.circles && working_.circle_set[degrees]);
  }
  loading_ = false;
  UpdateEnabling();
  Repaint();
}

void TMarkDialog::UpdateEnabling() {
  const int symbol = working_.symbol;
  // Symbol 0 disables size and border as well; symbols 1 and 2 keep them but lose the fill box.
  fill_colour_->setEnabled(symbol > 2);
  size_->setEnabled(symbol != 0);
  border_->setEnabled(symbol != 0);

  loading_ = true;  // flag changes also report as item changes
  SetRowEnabled(kVectorRow, type_ == core::ItemType::kLinear);
  // Read from the row's tick, not from working_.vector, so the displacement rows follow what the
  // list shows.
  const bool vector = RowChecked(kVectorRow);
  SetRowEnabled(kNormalRow, vector);
  SetRowEnabled(kReverseRow, vector);
  loading_ = false;
  vector_colour_->setEnabled(vector);
  vector_size_->setEnabled(vector);

  bool circles = false;
  for (int degrees = 1; degrees <= kGreatCircleDegrees && !circles; ++degrees) {
    circles = RowChecked(CircleRow(degrees));
  }
  circle_colour_->setEnabled(circles);
  circle_width_->setEnabled(circles);
  circle_style_->setEnabled(circles);
}

void TMarkDialog::Repaint() { preview_->SetMark(working_); }

// On Cancel `mark` is left as passed in; reject has already restored the controls.
bool TMarkDialog::Edit(render::Mark& mark, core::ItemType type) {
  LoadDialog(mark, type);
  if (exec() != QDialog::Accepted) return false;
  mark = working_;
  return true;
}

void TMarkDialog::showEvent(QShowEvent* event) {
  // Snapshot taken after Edit's LoadDialog, since exec shows the dialog afterwards, so Cancel
  // returns to the mark that was loaded.
  shown_ = working_;
  QDialog::showEvent(event);
}

void TMarkDialog::reject() {
  // Restores working_ and every control before closing, so the dialog holds no cancelled edits at
  // its next use.
  ShowRecord(shown_);
  QDialog::reject();
}

}  // namespace vornet::app
