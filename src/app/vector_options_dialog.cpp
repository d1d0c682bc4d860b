/*
 * Builds the vector options dialog and moves values between render::VectorOptions and its
 * controls, which are two radio groups and a minimum-angle spin box. The constructor lays out the
 * controls and shows the default options. Edit loads the caller's values, runs the dialog modally
 * and, on OK, reads them back through options(). Load keeps a copy of what it set in loaded_, and
 * reject() puts that copy back before closing.
 */
#include "app/vector_options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialog_buttons.h"
#include "app/radio_group.h"

namespace vornet::app {

TVectorOptions::TVectorOptions(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TVectorOptions"));
  setWindowTitle(QStringLiteral("Vector / Displacement vector options"));

  auto* top = new QVBoxLayout(this);
  representation_ = AddRadioGroup(this, top, "DisVecRepresentation",
                                  QStringLiteral("Displacement vector"),
                                  {QStringLiteral("on great circle (Claustal)"),
                                   QStringLiteral("in pole (Höppener)")});
  length_ = AddRadioGroup(
      this, top, "VLength", QStringLiteral("Vector length"),
      {QStringLiteral("projection length"), QStringLiteral("standard length")});

  auto* angle_row = new QHBoxLayout;
  auto* angle_label =
      new QLabel(QStringLiteral("Min. angle planar /linear:"), this);
  min_angle_ = new QSpinBox(this);
  min_angle_->setObjectName(QStringLiteral("MinAngle"));
  // The bounds come from the options type, so this spin box and the clamp in Load always use the
  // same pair of limits.
  min_angle_->setRange(render::VectorOptions::kMinMinAngle,
                       render::VectorOptions::kMaxMinAngle);
  min_angle_->setAlignment(Qt::AlignRight);
  angle_label->setBuddy(min_angle_);
  angle_row->addWidget(angle_label);
  angle_row->addWidget(min_angle_);
  angle_row->addStretch();
  top->addLayout(angle_row);

  QHBoxLayout* buttons = OkCancelRow(this, QStringLiteral("OK"));
  top->addLayout(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so the window cannot be resized.
  top->setSizeConstraint(QLayout::SetFixedSize);

  Load(render::VectorOptions{});
}

void TVectorOptions::Load(const render::VectorOptions& options) {
  loaded_ = options;
  CheckItem(representation_, options.dis_vec_representation);
  CheckItem(length_, options.v_length);
  // A stored angle outside the bounds is shown at the nearer bound instead, so a stored 0 appears
  // as the lower bound.
  min_angle_->setValue(std::clamp(options.min_angle,
                                  render::VectorOptions::kMinMinAngle,
                                  render::VectorOptions::kMaxMinAngle));
}

render::VectorOptions TVectorOptions::options() const {
  render::VectorOptions options;
  // checkedId returns the id the radio-group helper gave the checked button. QButtonGroup returns
  // -1 when no button is checked.
  options.dis_vec_representation = representation_->checkedId();
  options.v_length = length_->checkedId();
  options.min_angle = min_angle_->value();
  return options;
}

bool TVectorOptions::Edit(render::VectorOptions& options) {
  Load(options);
  if (exec() != QDialog::Accepted) return false;
  options = this->options();
  return true;
}

void TVectorOptions::reject() {
  // Restoring before the base reject means exec() returns Rejected with the controls already back
  // at loaded_.
  Load(loaded_);
  QDialog::reject();
}

}  // namespace vornet::app
