#ifndef VORNET_IO_DATA_FILE_H_
#define VORNET_IO_DATA_FILE_H_

#include <filesystem>

#include "document/preferences.h"
#include "document/project.h"
#include "io/file_report.h"
#include "render/mark.h"

namespace vornet::io {

// The Open, Save and Save as commands' entry: the file name's extension
// chooses the form. ".VNT" in any letter case is a project file
// (project_file.h), every other name a text data file (text_data_file.h).
bool IsProjectFileName(const std::filesystem::path& path);

// Fills `project` (normally fresh) from the file. A file that cannot be
// read gives "File access error!" and changes nothing. `preferences`
// ("Data type") and `default_mark` (the mark dialog's default) matter for
// text data files only.
ReadReport ReadDataFile(document::Project& project,
                        const std::filesystem::path& path,
                        const document::Preferences& preferences,
                        const render::Mark& default_mark);

// Writes `project` to the file; "File access error" when it cannot be
// written (the old file is then untouched). `ask_unsort` is the question
// "Unsort data table before saving?" of the preference "ask before saving
// data".
WriteReport WriteDataFile(document::Project& project,
                          const std::filesystem::path& path,
                          const document::Preferences& preferences,
                          const AskUnsortQuestion& ask_unsort);

}  // namespace vornet::io

#endif  // VORNET_IO_DATA_FILE_H_
