/*
 * Builds a read-only dialog that shows two items, the angle between them and a list of derived
 * linears and planars the user can tick for adding. The constructor lays out a grid of two
 * captioned boxes in a fixed-width font, an angles group, a five-column tree list and an OK/Cancel
 * row. Load must run before Execute: it fills every widget from the engine's contents, keeps a
 * copy of the rows with their ticks cleared, and creates one list item per row in the same order.
 * After Execute, rows() pairs list item i with stored row i to report each tick.
 */
#include "app/angular_relations_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/dialog_buttons.h"
#include "app/qt_text.h"

namespace vornet::app {
namespace {

// The item boxes line their texts up under the columns of their captions,
// which needs a font of fixed width.
QFont FixedFont() {
  // The platform's fixed-pitch system font, so item texts stay lined up under the columns of their
  // captions.
  return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Room for the widest item text ("360.00   90.00    Planar") and a few
// characters more.
constexpr int kBoxWidthChars = 28;
constexpr int kListRows = 5;  // the longest list (two linears)

}  // namespace

TAngularRelations::TAngularRelations(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAngularRelations"));
  setWindowTitle(QStringLiteral("Angular relationsships"));

  auto* top = new QVBoxLayout(this);
  auto* boxes = new QGridLayout;
  const QFont fixed = FixedFont();
  // The box width is the advance of 28 'M's in the fixed font.
  const int box_width = QFontMetrics(fixed).horizontalAdvance(
      QString(kBoxWidthChars, QLatin1Char('M')));
  // Creates a caption named `name` plus "Caption" in grid row 0 and a read-only box named `name`
  // in row 1 of `column`. The caption is handed back through `caption`, and its buddy link lets
  // its mnemonic focus the box.
  auto make_box = [&](const char* name, int column, QLabel** caption) {
    *caption = new QLabel(this);
    (*caption)->setObjectName(QString::fromLatin1(name) +
                              QStringLiteral("Caption"));
    (*caption)->setFont(fixed);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFont(fixed);
    box->setMinimumWidth(box_width);
    (*caption)->setBuddy(box);
    boxes->addWidget(*caption, 0, column);
    boxes->addWidget(box, 1, column);
    return box;
  };
  // Columns 0 and 1 put the two captions side by side above their boxes.
  box1_ = make_box("Box1", 0, &box1_caption_);
  box2_ = make_box("Box2", 1, &box2_caption_);
  top->addLayout(boxes);

  // Load replaces this title with the angles caption of the case shown.
  angles_ = new QGroupBox(QStringLiteral("Angles:"), this);
  angles_->setObjectName(QStringLiteral("AnglesGroup"));
  auto* angles_layout = new QVBoxLayout(angles_);
  angle_edit_ = new QLineEdit(angles_);
  angle_edit_->setObjectName(QStringLiteral("AngleEdit"));
  angle_edit_->setReadOnly(true);
  angles_layout->addWidget(angle_edit_);
  top->addWidget(angles_);

  // A literal "&" in a group title is written "&&".
  auto* list_box = new QGroupBox(QStringLiteral("Linears && planars "), this);
  list_box->setObjectName(QStringLiteral("DirDataGroup"));
  auto* list_layout = new QVBoxLayout(list_box);
  list_ = new QTreeWidget(list_box);
  list_->setObjectName(QStringLiteral("DirDataList"));
  // kColumnCount is 5, matching the five header labels in enum order.
  list_->setColumnCount(kColumnCount);
  list_->setHeaderLabels({QStringLiteral("Add:"), QStringLiteral("Azimut:"),
                          QStringLiteral("Dip:"), QStringLiteral("Type:"),
                          QStringLiteral("Comment:")});
  list_->setRootIsDecorated(false);
  list_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setExpandsOnDoubleClick(false);
  const QString hint =
      QStringLiteral("Double click in row to add linear or planar");
  list_->setToolTip(hint);
  list_->setStatusTip(hint);
  const QFontMetrics metrics = list_->fontMetrics();
  // Each column gets its caption's advance plus 24 pixels of padding; the "Add:" column gets 8
  // more.
  auto width_of = [&metrics](const char* text) {
    return metrics.horizontalAdvance(QString::fromLatin1(text)) + 24;
  };
  list_->setColumnWidth(kAdd, width_of("Add:") + 8);
  list_->setColumnWidth(kAzimut, width_of("Azimut:0"));
  list_->setColumnWidth(kDip, width_of("Dip:000.0"));
  list_->setColumnWidth(kType, width_of("planar"));
  // The minimum width is the four fixed columns plus room for "Intersection direction" in the
  // comment column, plus 8 pixels.
  list_->setMinimumWidth(list_->columnWidth(kAdd) +
                         list_->columnWidth(kAzimut) +
                         list_->columnWidth(kDip) + list_->columnWidth(kType) +
                         width_of("Intersection direction") + 8);
  // Room for the longest list below the header, with a little slack.
  list_->setMinimumHeight(list_->header()->sizeHint().height() +
                          kListRows * (metrics.height() + 4) +
                          metrics.height());
  connect(list_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { ToggleTick(item); });
  list_layout->addWidget(list_);
  top->addWidget(list_box, 1);

  // OkCancelRow fills `made.ok` and `made.cancel`, which the tab order below needs.
  DialogButtons made;
  QHBoxLayout* buttons = OkCancelRow(this, QStringLiteral("&Ok"), &made);
  top->addLayout(buttons);

  // The list first: it is what the user works in.
  setTabOrder(list_, made.ok);
  setTabOrder(made.ok, made.cancel);
  // Tab then runs list, OK, Cancel, Box1, Box2, angle line.
  setTabOrder(made.cancel, box1_);
  setTabOrder(box1_, box2_);
  setTabOrder(box2_, angle_edit_);
}

void TAngularRelations::Load(const analysis::AngularRelationsDialog& contents) {
  box1_caption_->setText(FromUtf8(contents.box1.caption));
  box1_->setText(FromUtf8(contents.box1.text));
  box2_caption_->setText(FromUtf8(contents.box2.caption));
  box2_->setText(FromUtf8(contents.box2.text));
  angles_->setTitle(FromUtf8(contents.relations.angles_caption));
  angle_edit_->setText(FromUtf8(contents.relations.angle_line));
  // A copy of the rows is kept so that rows() can return them whole, with only `add` updated from
  // the list.
  rows_ = contents.relations.rows;
  list_->clear();
  for (analysis::RelationRow& row : rows_) {
    // Ticks left from an earlier Load are cleared both in the copy and in the new items.
    row.add = false;
    auto* item = new QTreeWidgetItem(list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                   Qt::ItemIsUserCheckable);
    // Setting a check state on the "Add:" column is what shows its box; ItemIsUserCheckable lets a
    // click change it.
    item->setCheckState(kAdd, Qt::Unchecked);
    item->setText(kAzimut, FromUtf8(row.azimuth_text));
    item->setText(kDip, FromUtf8(row.dip_text));
    item->setText(kType, FromUtf8(row.TypeText()));
    item->setText(kComment, FromUtf8(row.comment));
    item->setTextAlignment(kAzimut, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(kDip, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The first row becomes current so the keyboard starts there; an empty list has no current item.
  if (list_->topLevelItemCount() > 0) {
    list_->setCurrentItem(list_->topLevelItem(0));
  }
  list_->setFocus();
}

// Row i of the result matches list item i because Load created the items in `rows_` order; a
// missing item counts as unticked.
std::vector<analysis::RelationRow> TAngularRelations::rows() const {
  std::vector<analysis::RelationRow> rows = rows_;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const QTreeWidgetItem* item = list_->topLevelItem(i);
    rows[static_cast<std::size_t>(i)].add =
        item != nullptr && item->checkState(kAdd) == Qt::Checked;
  }
  return rows;
}

// A double click outside any row arrives as null and is ignored.
void TAngularRelations::ToggleTick(QTreeWidgetItem* item) {
  if (item == nullptr) return;
  item->setCheckState(kAdd, item->checkState(kAdd) == Qt::Checked
                                ? Qt::Unchecked
                                : Qt::Checked);
}

bool TAngularRelations::Execute() { return exec() == QDialog::Accepted; }

}  // namespace vornet::app
