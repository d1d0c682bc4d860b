#ifndef VORNET_APP_PROMPTER_H_
#define VORNET_APP_PROMPTER_H_

#include <QString>
#include <string>

class QWidget;

namespace vornet::app {

// Every message box, question and file dialog of the application goes
// through this one interface, so that windows can be driven by tests with
// a scripted implementation that records what was asked and answers from
// a script. Texts arrive verbatim as shown; line breaks are "\n".
class Prompter {
 public:
  enum class Buttons {
    kOkCancel,     // confirmation: OK answers kOk
    kYesNo,        // confirmation: Yes or No
    kYesNoCancel,  // confirmation: Yes, No or Cancel
    kYesAll,       // confirmation: Yes or All
  };
  enum class Answer { kOk, kCancel, kYes, kNo, kAll };

  virtual ~Prompter() = default;

  // Information and warning boxes with one OK button.
  virtual void Inform(const QString& text) = 0;
  virtual void Warn(const QString& text) = 0;
  // A confirmation question; closing the box without a button gives the
  // most cautious answer (Cancel, or No without a Cancel button).
  virtual Answer Ask(const QString& text, Buttons buttons) = 0;

  // The open and save dialogs: `filter` in Qt's form ("Name (*.x);;...").
  // The save dialog asks before overwriting. An empty result means the
  // user cancelled.
  virtual QString ChooseOpenFile(const QString& directory,
                                 const QString& filter) = 0;
  virtual QString ChooseSaveFile(const QString& directory,
                                 const QString& suggested_name,
                                 const QString& filter,
                                 const QString& default_suffix) = 0;
};

// The prompter of the running application: QMessageBox and QFileDialog,
// parented to `parent`, whose window title the boxes do not use: their
// captions are those of the box kinds ("Information", "Warning",
// "Confirm").
class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent) : parent_(parent) {}

  void Inform(const QString& text) override;
  void Warn(const QString& text) override;
  Answer Ask(const QString& text, Buttons buttons) override;
  QString ChooseOpenFile(const QString& directory,
                         const QString& filter) override;
  QString ChooseSaveFile(const QString& directory,
                         const QString& suggested_name, const QString& filter,
                         const QString& default_suffix) override;

 private:
  QWidget* parent_;
};

// The engine writes line breaks inside messages as "\r"; message boxes
// here take "\n". The engine's texts are UTF-8.
QString MessageText(const std::string& engine_text);

// A dialog filter written as display names and patterns separated by
// bars ("All Files (*.*)|*.*|...") in Qt's form: the display names, which
// hold their patterns in parentheses, separated by ";;".
QString QtFileFilter(const QString& bar_filter);

}  // namespace vornet::app

#endif  // VORNET_APP_PROMPTER_H_
