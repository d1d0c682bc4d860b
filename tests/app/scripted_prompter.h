#ifndef VORNET_TESTS_APP_SCRIPTED_PROMPTER_H_
#define VORNET_TESTS_APP_SCRIPTED_PROMPTER_H_

#include <QString>
#include <deque>
#include <vector>

#include "app/prompter.h"

namespace vornet::app {

// A prompter for tests: records every box and question in order and
// answers questions and file dialogs from queues. An empty answer queue
// gives Cancel (No for Yes/No questions); an empty file queue cancels the
// dialog.
class ScriptedPrompter : public Prompter {
 public:
  enum class Kind { kInformation, kWarning, kQuestion, kOpenFile, kSaveFile };
  struct Prompt {
    Kind kind;
    QString text;  // the message, or the dialog's filter
    Buttons buttons = Buttons::kOkCancel;
  };

  void Inform(const QString& text) override {
    prompts.push_back({Kind::kInformation, text});
  }
  void Warn(const QString& text) override {
    prompts.push_back({Kind::kWarning, text});
  }
  Answer Ask(const QString& text, Buttons buttons) override {
    prompts.push_back({Kind::kQuestion, text, buttons});
    if (answers.empty()) {
      return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  QString ChooseOpenFile(const QString& /*directory*/,
                         const QString& filter) override {
    prompts.push_back({Kind::kOpenFile, filter});
    return NextFile();
  }
  QString ChooseSaveFile(const QString& /*directory*/,
                         const QString& /*suggested_name*/,
                         const QString& filter,
                         const QString& /*default_suffix*/) override {
    prompts.push_back({Kind::kSaveFile, filter});
    return NextFile();
  }

  // Texts of the prompts of one kind, in order.
  std::vector<QString> TextsOf(Kind kind) const {
    std::vector<QString> texts;
    for (const Prompt& prompt : prompts) {
      if (prompt.kind == kind) texts.push_back(prompt.text);
    }
    return texts;
  }

  std::vector<Prompt> prompts;
  std::deque<Answer> answers;
  std::deque<QString> files;

 private:
  QString NextFile() {
    if (files.empty()) return QString();
    QString file = files.front();
    files.pop_front();
    return file;
  }
};

}  // namespace vornet::app

#endif  // VORNET_TESTS_APP_SCRIPTED_PROMPTER_H_
