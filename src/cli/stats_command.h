#ifndef VORNET_CLI_STATS_COMMAND_H_
#define VORNET_CLI_STATS_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli stats: the reports of the two statistics windows (eigen
// analysis, then mean vector) for a data file.
int RunStatsCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_STATS_COMMAND_H_
