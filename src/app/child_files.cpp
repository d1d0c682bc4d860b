// What fills a project window from outside: its file (read and write),
// the crash restore and a project copied from another window.

#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <string>
#include <utility>

#include "app/VN_CHILDWIN.h"
#include "app/prompter.h"
#include "app/qt_text.h"
#include "document/undo.h"
#include "io/data_file.h"

namespace vornet::app {

// Reads the file into project_ with the preferences and the project's default mark. A read error
// shows one warning and returns kFailed. A file that is not a project returns kNotAProjectFile
// without any message, new title or refresh. Otherwise each refused line gets its own message, and
// the load still counts as kLoaded.
TVNTChild::LoadOutcome TVNTChild::LoadFile(const QString& path) {
  const io::ReadReport report =
      io::ReadDataFile(project_, std::filesystem::path(path.toStdString()),
                       settings_->preferences, project_.default_mark);
  if (!report.status.ok()) {
    prompter_->Warn(MessageText(report.status.message()));
    return LoadOutcome::kFailed;
  }
  if (report.not_a_project_file) return LoadOutcome::kNotAProjectFile;
  for (const io::LineProblem& line : report.refused_lines) {
    prompter_->Inform(MessageText(line.message));
  }
  // Only the file name is shown, so "/data/site.vnt" becomes "site.vnt".
  setWindowTitle(QFileInfo(path).fileName());
  Refresh();
  emit StateChanged();
  return LoadOutcome::kLoaded;
}

// Takes the caller's project by move. The project's modified flag is left as it came.
void TVNTChild::AdoptProject(document::Project project) {
  project_ = std::move(project);
  Refresh();
  emit StateChanged();
}

// The window is refreshed and StateChanged is emitted whether or not the restore succeeded. The
// returned bool is how the caller tells the two apart.
bool TVNTChild::RestoreUndoFile(const std::filesystem::path& file) {
  const core::Status status = document::RestoreFromUndoFile(project_, file);
  if (!status.ok()) prompter_->Warn(MessageText(status.message()));
  Refresh();
  emit StateChanged();
  return status.ok();
}

TVNTChild::SaveOutcome TVNTChild::WriteTo(const QString& path) {
  // The writer gets a callback rather than an answer, so the user is asked only if the writer
  // calls it; only a Yes counts as true.
  const io::AskUnsortQuestion ask_unsort = [this] {
    return prompter_->Ask(QString::fromLatin1(io::kUnsortQuestion),
                          Prompter::Buttons::kYesNo) == Prompter::Answer::kYes;
  };
  const io::WriteReport report =
      io::WriteDataFile(project_, std::filesystem::path(path.toStdString()),
                        settings_->preferences, ask_unsort);
  if (!report.ok()) {
    prompter_->Warn(MessageText(report.status.message()));
    return SaveOutcome::kFailed;
  }
  // Each unstorable place adds one line of the form "place: characters" under the heading. The
  // save still counts as kSaved.
  if (!report.unstorable.empty()) {
    // The file holds changed text in these places; say where, so that the
    // user is not surprised when the file is read back.
    QString text = QStringLiteral("Some text could not be stored as it is:");
    for (const io::UnstorableText& place : report.unstorable) {
      text += QLatin1Char('\n') + FromUtf8(place.place) + QStringLiteral(": ") +
              FromUtf8(place.characters);
    }
    prompter_->Inform(text);
  }
  setWindowTitle(QFileInfo(path).fileName());
  Refresh();
  emit StateChanged();
  return SaveOutcome::kSaved;
}

TVNTChild::SaveOutcome TVNTChild::Save(QString* directory) {
  // The stored file name is reused only when the project says it can be saved there. In every
  // other case this goes through the Save As dialog.
  if (project_.CanSave()) return WriteTo(FromUtf8(project_.file_name));
  return SaveAs(directory);
}

TVNTChild::SaveOutcome TVNTChild::SaveAs(QString* directory) {
  // Suggests only the file part of the current name, and nothing for a project with no file name
  // yet.
  const QString suggested =
      project_.file_name.empty()
          ? QString()
          : QFileInfo(FromUtf8(project_.file_name)).fileName();
  const QString chosen = prompter_->ChooseSaveFile(
      directory != nullptr ? *directory : QString(), suggested,
      QtFileFilter(QStringLiteral(
          "All files (*.*)|*.*|Vornet Text(*.txt)|*.txt|Vornet (*.vnt)|*.vnt")),
      QStringLiteral("txt"));
  // An empty choice means the user cancelled, and `directory` is left as it was.
  if (chosen.isEmpty()) return SaveOutcome::kCancelled;
  // Only a confirmed choice updates `directory`, so the next dialog opens in the folder just used.
  if (directory != nullptr) *directory = QFileInfo(chosen).absolutePath();
  return WriteTo(chosen);
}

}  // namespace vornet::app
