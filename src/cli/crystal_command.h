#ifndef VORNET_CLI_CRYSTAL_COMMAND_H_
#define VORNET_CLI_CRYSTAL_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli crystal: the crystal data editor's OK without a window. A
// point group, a cell and a list of entries ([uvw], <uvw>, (hkl), {hkl})
// become azimuth/pole-distance items, written to a project or text data
// file.
int RunCrystalCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_CRYSTAL_COMMAND_H_
