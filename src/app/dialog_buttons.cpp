/*
 * Builds the OK and Cancel buttons of the option dialogs, with OK accepting the dialog and Cancel
 * rejecting it. It can also line the pair up at the right end of a horizontal row.
 */
#include "app/dialog_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace vornet::app {

DialogButtons MakeOkCancel(QDialog* dialog, const QString& ok_caption,
                           QWidget* parent) {
  // With no parent given, the buttons belong to the dialog, so they are deleted with it.
  if (parent == nullptr) parent = dialog;
  DialogButtons buttons;
  buttons.ok = new QPushButton(ok_caption, parent);
  buttons.ok->setObjectName(QStringLiteral("OKBtn"));
  buttons.ok->setDefault(true);
  buttons.cancel = new QPushButton(QStringLiteral("&Cancel"), parent);
  buttons.cancel->setObjectName(QStringLiteral("CancelBtn"));
  QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(buttons.cancel, &QPushButton::clicked, dialog,
                   &QDialog::reject);
  return buttons;
}

QHBoxLayout* OkCancelRow(QDialog* dialog, const QString& ok_caption,
                         DialogButtons* made) {
  const DialogButtons buttons = MakeOkCancel(dialog, ok_caption);
  auto* row = new QHBoxLayout;
  // The stretch goes in before the buttons, which pushes OK and then Cancel to the right end of
  // the row.
  row->addStretch();
  row->addWidget(buttons.ok);
  row->addWidget(buttons.cancel);
  // The pointers are copied out only when the caller passed somewhere to put them.
  if (made != nullptr) *made = buttons;
  return row;
}

}  // namespace vornet::app
