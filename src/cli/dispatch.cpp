#include "cli/dispatch.h"

#include <span>
#include <string_view>

#include "cli/commands.h"

namespace vornet::cli {
namespace {

struct CommandInfo {
  std::string_view name;
  std::string_view summary;
  int (*run)(CommandArgs, std::ostream&, std::ostream&);
};

constexpr CommandInfo kCommands[] = {
    {"convert", "convert between project files and text data files",
     RunConvertCommand},
    {"decode", "read a data file and print its items as directions",
     RunDecodeCommand},
    {"marks", "draw the 15 mark symbols in their three styles to a PNG",
     RunMarksCommand},
};

}  // namespace

std::string Usage() {
  std::string text =
      "Usage: vornet-cli COMMAND [OPTIONS] [ARGS]\n"
      "\n"
      "Vornet on the command line: orientation data without a window.\n"
      "\n"
      "Commands:\n";
  for (const CommandInfo& command : kCommands) {
    text += "  ";
    text += command.name;
    text.append(10 - command.name.size(), ' ');
    text += command.summary;
    text += '\n';
  }
  text +=
      "\n"
      "Run 'vornet-cli COMMAND --help' for the options of a command.\n"
      "Exit codes: 0 success, 1 the work failed, 2 bad arguments.\n";
  return text;
}

int Dispatch(const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err) {
  if (args.empty()) {
    err << Usage();
    return 2;
  }
  const std::string& name = args.front();
  if (name == "--help" || name == "-h" || name == "help") {
    out << Usage();
    return 0;
  }
  if (name == "--version") {
    out << "vornet-cli 0.1.0\n";
    return 0;
  }
  for (const CommandInfo& command : kCommands) {
    if (command.name == name) {
      return command.run(std::span(args).subspan(1), out, err);
    }
  }
  err << "vornet-cli: unknown command '" << name << "'\n\n" << Usage();
  return 2;
}

}  // namespace vornet::cli
