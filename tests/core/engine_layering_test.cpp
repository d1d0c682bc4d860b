// The engine links no Qt target; this test also keeps Qt headers out of
// its sources, so that the layering holds at review time and not only at
// link time.

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "testing/paths.h"

namespace vornet {
namespace {

TEST(EngineLayering, NoQtHeaderInEngineFolders) {
  const std::regex qt_include(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]+|qt)[^>"]*[>"])");
  for (const char* folder : {"core", "document", "io", "render", "density",
                             "analysis", "crystal"}) {
    const std::filesystem::path dir = testing::SourceDir() / "src" / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        EXPECT_FALSE(std::regex_search(line, qt_include))
            << entry.path().string() << ":" << number << ": " << line;
      }
    }
  }
}

}  // namespace
}  // namespace vornet
