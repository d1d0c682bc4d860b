// vornet-cli: the engine without a window. Commands read files, print
// decoded data and render diagrams to pictures; see `vornet-cli --help`.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/dispatch.h"

int main(int argc, char** argv) {
  // Rendering needs a GUI application object for fonts, but never a
  // display: the offscreen platform serves unless the user chose another.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  QGuiApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  return vornet::cli::Dispatch(args, std::cout, std::cerr);
}
