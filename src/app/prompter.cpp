/*
 * Implements the prompter with QMessageBox and QFileDialog, parented to the stored widget, and
 * adds two text helpers. Ask turns each button set into standard buttons plus an escape button,
 * then maps the clicked standard button back to an Answer. MessageText normalises the engine's
 * line breaks. QtFileFilter turns a bar-separated filter into Qt's form, with display names
 * separated by ";;".
 */
#include "app/prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <string>

namespace vornet::app {

void QtPrompter::Inform(const QString& text) {
  QMessageBox::information(parent_, QStringLiteral("Information"), text);
}

void QtPrompter::Warn(const QString& text) {
  QMessageBox::warning(parent_, QStringLiteral("Warning"), text);
}

Prompter::Answer QtPrompter::Ask(const QString& text, Buttons buttons) {
  // NoButton is passed here because the switch below sets the buttons for each button set.
  QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text,
                  QMessageBox::NoButton, parent_);
  switch (buttons) {
    case Buttons::kOkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::kYesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case Buttons::kYesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No |
                             QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case Buttons::kYesAll:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::YesToAll);
      box.button(QMessageBox::YesToAll)->setText(QStringLiteral("&All"));
      // This set has neither No nor Cancel, so Escape answers All.
      box.setEscapeButton(QMessageBox::YesToAll);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::kOk;
    case QMessageBox::Yes:
      return Answer::kYes;
    case QMessageBox::No:
      return Answer::kNo;
    case QMessageBox::YesToAll:
      return Answer::kAll;
    default:
      // Any other result, such as Cancel or a box closed without a button, gives No for the Yes/No
      // set and Cancel for every other set.
      return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
  }
}

QString QtPrompter::ChooseOpenFile(const QString& directory,
                                   const QString& filter) {
  return QFileDialog::getOpenFileName(parent_, QString(), directory, filter);
}

QString QtPrompter::ChooseSaveFile(const QString& directory,
                                   const QString& suggested_name,
                                   const QString& filter,
                                   const QString& default_suffix) {
  QFileDialog dialog(parent_, QString(), directory, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(default_suffix);
  // An empty suggestion leaves the file field as the dialog opens it.
  if (!suggested_name.isEmpty()) dialog.selectFile(suggested_name);
  // Rejection, or acceptance with no selected file, returns an empty string, which callers read as
  // cancelled.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return QString();
  }
  return dialog.selectedFiles().front();
}

QString MessageText(const std::string& engine_text) {
  QString text = QString::fromStdString(engine_text);
  // CRLF is replaced first so that each pair becomes one break rather than two. For example,
  // "a\r\nb" gives "a\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

QString QtFileFilter(const QString& bar_filter) {
  const QStringList parts = bar_filter.split(QLatin1Char('|'));
  QStringList names;
  // Even indices hold the display names and odd indices the patterns. For example, "All Files
  // (*.*)|*.*|Text (*.txt)|*.txt" gives "All Files (*.*);;Text (*.txt)".
  for (qsizetype i = 0; i < parts.size(); i += 2) names.push_back(parts[i]);
  return names.join(QStringLiteral(";;"));
}

}  // namespace vornet::app
