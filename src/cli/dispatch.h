#ifndef VORNET_CLI_DISPATCH_H_
#define VORNET_CLI_DISPATCH_H_

#include <ostream>
#include <string>
#include <vector>

namespace vornet::cli {

// Runs the command named by args[0] with the remaining arguments and
// returns the process exit code (0 ok, 1 failure, 2 usage error).
int Dispatch(const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err);

// The top-level usage text listing every command.
std::string Usage();

}  // namespace vornet::cli

#endif  // VORNET_CLI_DISPATCH_H_
