#ifndef VORNET_CLI_COMMANDS_H_
#define VORNET_CLI_COMMANDS_H_

#include <ostream>
#include <span>
#include <string>

namespace vornet::cli {

// Every vornet-cli command has this shape: the arguments after the
// command name, standard output and standard error. It returns the
// process exit code: 0 success, 1 a failure of the work (unreadable file,
// refused data), 2 bad arguments (usage printed on `err`). "--help" or
// "-h" anywhere prints the command's usage on `out` and returns 0.
using CommandArgs = std::span<const std::string>;

int RunConvertCommand(CommandArgs args, std::ostream& out, std::ostream& err);
int RunDensityCommand(CommandArgs args, std::ostream& out, std::ostream& err);
int RunDecodeCommand(CommandArgs args, std::ostream& out, std::ostream& err);
int RunMarksCommand(CommandArgs args, std::ostream& out, std::ostream& err);
int RunRenderCommand(CommandArgs args, std::ostream& out, std::ostream& err);
int RunRoseCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_COMMANDS_H_
