#ifndef VORNET_CLI_PT_COMMAND_H_
#define VORNET_CLI_PT_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli pt IN OUT: PT after Turner on the fault-slip data of IN; the
// P and T axes are appended as items, and the table written to OUT.
int RunPtCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_PT_COMMAND_H_
