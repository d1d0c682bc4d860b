/*
 * Chooses between the project-file and text-data-file forms by the file name's extension and
 * forwards reading and writing to the matching module.
 */
#include "io/data_file.h"

#include <string>

#include "io/project_file.h"
#include "io/text_data_file.h"

namespace vornet::io {

bool IsProjectFileName(const std::filesystem::path& path) {
  // The text from the file name's last "." on; a name that is only an
  // extension (".vnt") counts too, unlike path::extension().
  const std::string name = path.filename().string();
  // Example: "a.b.vnt" gives ".vnt" and then ".VNT", a project file; "notes.vnt.txt" gives ".txt";
  // a name without a dot is never a project file.
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string extension = name.substr(dot);
  for (char& c : extension) {
    // ASCII-only upper-casing, independent of the locale.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == ".VNT";
}

ReadReport ReadDataFile(document::Project& project,
                        const std::filesystem::path& path,
                        const document::Preferences& preferences,
                        const render::Mark& default_mark) {
  // Only text data files use the preferences and the default mark; a project file is read from the
  // path alone.
  if (IsProjectFileName(path)) return ReadProjectFile(project, path);
  return ReadTextDataFile(project, path, preferences, default_mark);
}

WriteReport WriteDataFile(document::Project& project,
                          const std::filesystem::path& path,
                          const document::Preferences& preferences,
                          const AskUnsortQuestion& ask_unsort) {
  if (IsProjectFileName(path)) {
    return WriteProjectFile(project, path, preferences, ask_unsort);
  }
  return WriteTextDataFile(project, path, preferences, ask_unsort);
}

}  // namespace vornet::io
