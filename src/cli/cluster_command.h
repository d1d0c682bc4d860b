#ifndef VORNET_CLI_CLUSTER_COMMAND_H_
#define VORNET_CLI_CLUSTER_COMMAND_H_

#include <ostream>

#include "cli/commands.h"

namespace vornet::cli {

// vornet-cli cluster: the cluster window's list for a data file, a group
// and a number of clusters.
int RunClusterCommand(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_CLUSTER_COMMAND_H_
