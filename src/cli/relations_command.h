#ifndef VORNET_CLI_RELATIONS_COMMAND_H_
#define VORNET_CLI_RELATIONS_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli relations IN R1 R2: the angular relations of rows R1 and R2
// of IN, as the dialog "Angular relationsships" shows them.
int RunRelationsCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_RELATIONS_COMMAND_H_
