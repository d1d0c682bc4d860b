/*
 * Builds the rotate dialog as a notation label over two group boxes, the axis pair and the angle,
 * then an OK/Cancel row. The constructor sets Clar mode and then default options. SetMode retitles
 * the axis boxes and changes the range of Dip. SetOptions and options() move values between
 * RotateOptions and the spin boxes. showEvent copies the current values into shown_ before the
 * dialog appears, and reject writes that copy back, so Cancel undoes the edits while OK keeps
 * them.
 */
#include "app/rotate_dialog.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_buttons.h"
#include "app/qt_text.h"

namespace vornet::app {
namespace {

using analysis::RotateDialogMode;

constexpr int kDecimals = 2;
// Wide enough for "-360.00" with room to spare.
constexpr int kFieldWidthChars = 10;

// A sub-box captioned `caption` holding one angle field named `name`.
QDoubleSpinBox* AddAngleField(QWidget* parent, QHBoxLayout* row,
                              const char* name, const QString& caption,
                              QGroupBox** box_out) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name) + QStringLiteral("Box"));
  auto* layout = new QVBoxLayout(box);
  auto* field = new QDoubleSpinBox(box);
  field->setObjectName(QString::fromLatin1(name));
  // Angles are written with a decimal point whatever the desktop's locale.
  field->setLocale(QLocale::c());
  field->setDecimals(kDecimals);
  field->setAlignment(Qt::AlignRight);
  field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // The minimum width is the advance of ten '0' characters plus 8 pixels, so the field never
  // shrinks below the widest angle text.
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(
                             QString(kFieldWidthChars, QLatin1Char('0'))) +
                         8);
  layout->addWidget(field);
  row->addWidget(box);
  // The caller keeps the box only when its caption must change later: SetMode retitles the Azimut
  // and Dip boxes, while the Angle caller passes nullptr because its caption is fixed.
  if (box_out != nullptr) *box_out = box;
  return field;
}

}  // namespace

TRotateDlg::TRotateDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TRotateDlg"));
  setWindowTitle(QStringLiteral("Rotate data"));

  auto* top = new QVBoxLayout(this);
  notation_label_ = new QLabel(this);
  notation_label_->setObjectName(QStringLiteral("NotationLabel"));
  top->addWidget(notation_label_);

  auto* groups = new QHBoxLayout;
  auto* axis = new QGroupBox(QStringLiteral("rotation axis"), this);
  axis->setObjectName(QStringLiteral("AxisGroup"));
  auto* axis_row = new QHBoxLayout(axis);
  // The axis captions are left empty here; SetMode fills them from the mode.
  azimut_ = AddAngleField(axis, axis_row, "Azimut", QString(), &azimut_box_);
  dip_ = AddAngleField(axis, axis_row, "Dip", QString(), &dip_box_);
  groups->addWidget(axis);

  auto* rotation = new QGroupBox(QStringLiteral("rotation angle"), this);
  rotation->setObjectName(QStringLiteral("AngleGroup"));
  auto* angle_row = new QHBoxLayout(rotation);
  angle_ = AddAngleField(rotation, angle_row, "Angle", QStringLiteral("Angle:"),
                         nullptr);
  groups->addWidget(rotation);
  top->addLayout(groups);

  // Only Azimut and Angle get fixed ranges; the range of Dip depends on the mode and is set in
  // SetMode.
  azimut_->setRange(-analysis::kAzimutFieldLimitDeg,
                    analysis::kAzimutFieldLimitDeg);
  angle_->setRange(-analysis::kAngleFieldLimitDeg,
                   analysis::kAngleFieldLimitDeg);

  DialogButtons made;
  QHBoxLayout* buttons = OkCancelRow(this, QStringLiteral("&OK"), &made);
  top->addLayout(buttons);
  // With a fixed size the dialog always takes its layout's size hint, so it adapts when SetMode
  // changes the caption lengths.
  top->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(azimut_, dip_);
  setTabOrder(dip_, angle_);
  setTabOrder(angle_, made.ok);
  setTabOrder(made.ok, made.cancel);

  // The mode must come first: setValue clamps to the current range, and a negative default dip
  // would otherwise be cut to the spin box's default minimum of 0.
  SetMode(RotateDialogMode::kClar);
  SetOptions(analysis::RotateOptions{});
}

void TRotateDlg::SetMode(RotateDialogMode mode) {
  mode_ = mode;
  notation_label_->setText(FromUtf8(analysis::RotateModeLabel(mode)));
  azimut_box_->setTitle(FromUtf8(analysis::RotateAxisAzimuthCaption(mode)));
  dip_box_->setTitle(FromUtf8(analysis::RotateAxisDipCaption(mode)));
  // Pole distance runs 0..max, while Clar dip is symmetric around 0; setRange moves a current
  // value that falls outside onto the nearer bound.
  if (mode == RotateDialogMode::kPoleDistance) {
    dip_->setRange(0.0, analysis::kPoleDistanceFieldMaxDeg);
  } else {
    dip_->setRange(-analysis::kClarDipFieldLimitDeg,
                   analysis::kClarDipFieldLimitDeg);
  }
}

void TRotateDlg::SetOptions(const analysis::RotateOptions& options) {
  azimut_->setValue(options.azimut);
  dip_->setValue(options.dip);
  angle_->setValue(options.angle);
}

analysis::RotateOptions TRotateDlg::options() const {
  analysis::RotateOptions options;
  options.azimut = azimut_->value();
  options.dip = dip_->value();
  options.angle = angle_->value();
  return options;
}

// exec() runs a modal loop, and showEvent fires inside it before the user can edit anything.
bool TRotateDlg::Execute() { return exec() == QDialog::Accepted; }

void TRotateDlg::showEvent(QShowEvent* event) {
  // The copy is taken on every show, so it includes values written with SetOptions just before
  // Execute.
  shown_ = options();
  QDialog::showEvent(event);
}

// QDialog routes Cancel, Esc and closing the window through reject, so all three restore the
// values shown.
void TRotateDlg::reject() {
  SetOptions(shown_);
  QDialog::reject();
}

}  // namespace vornet::app
