#ifndef VORNET_CLI_CLI_TEXT_H_
#define VORNET_CLI_CLI_TEXT_H_

#include <string>
#include <string_view>

namespace vornet::cli {

// A message box text on one terminal line: its line breaks (carriage
// returns in message texts) become " / ".
std::string OneLine(std::string_view message);

}  // namespace vornet::cli

#endif  // VORNET_CLI_CLI_TEXT_H_
