#ifndef VORNET_CLI_ROTATE_COMMAND_H_
#define VORNET_CLI_ROTATE_COMMAND_H_

#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "document/preferences.h"
#include "document/project.h"

namespace vornet::cli {

// vornet-cli rotate IN OUT --axis AZ DIP --angle A: every item of IN turned
// about the axis, written to OUT.
int RunRotateCommand(CommandArgs args, std::ostream& out, std::ostream& err);
// vornet-cli mirror IN OUT: every item of IN mirrored in the vertical
// north-south plane, written to OUT.
int RunMirrorCommand(CommandArgs args, std::ostream& out, std::ostream& err);

// The file side shared by the commands that run an analysis on a data
// file (rotate, mirror, pt, relations).
namespace analysis_files {

using cli::OneLine;

// Reads `path` into a fresh `project` as the Open command does, with the
// "Data type" preference azimuth/pole distance when `pole_distance` is
// set. The project takes no undo snapshots (there is no window to undo
// in). Refused data lines are listed on `err` and clear `*complete`.
// False, after a message on `err`, when the file cannot be read.
bool LoadDataFile(std::string_view command, const std::string& path,
                  bool pole_distance, document::Project& project,
                  document::Preferences& preferences, bool* complete,
                  std::ostream& err);

// Writes the project to `path` in the form its extension chooses. Text
// that the form cannot hold is listed on `err` and clears `*complete`.
// False, after a message on `err`, when the file cannot be written.
bool SaveDataFile(std::string_view command, const std::string& path,
                  document::Project& project,
                  const document::Preferences& preferences, bool* complete,
                  std::ostream& err);

}  // namespace analysis_files
}  // namespace vornet::cli

#endif  // VORNET_CLI_ROTATE_COMMAND_H_
