#ifndef VORNET_CLI_EBSD_COMMAND_H_
#define VORNET_CLI_EBSD_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli ebsd: an HKL Channel EBSD export (".ctf", or a ".cpr" with
// its ".crc" or ".rec") read as the "&EBSD data import" reads it; either
// its information text and phase list printed (--info), or the items of
// "&Add orientation data" for one direction or plane written to a data
// file.
int RunEbsdCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_EBSD_COMMAND_H_
