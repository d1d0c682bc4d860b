#ifndef VORNET_APP_DIALOG_BUTTONS_H_
#define VORNET_APP_DIALOG_BUTTONS_H_

#include <QString>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace vornet::app {

// The closing buttons of the option dialogs: `OKBtn` (the default button,
// accepting the dialog) captioned `ok_caption`, and `CancelBtn` "&Cancel"
// (rejecting it). Their parent is `parent`, the dialog itself when none.
struct DialogButtons {
  QPushButton* ok = nullptr;
  QPushButton* cancel = nullptr;
};
DialogButtons MakeOkCancel(QDialog* dialog, const QString& ok_caption,
                           QWidget* parent = nullptr);

// The two at the right end of a row of their own.
QHBoxLayout* OkCancelRow(QDialog* dialog, const QString& ok_caption,
                         DialogButtons* made = nullptr);

}  // namespace vornet::app

#endif  // VORNET_APP_DIALOG_BUTTONS_H_
