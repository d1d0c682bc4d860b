#include "cli/cli_text.h"

namespace vornet::cli {

std::string OneLine(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '\r' || c == '\n') {
      // A CR LF pair is one line break.
      if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;
      out += " / ";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace vornet::cli
