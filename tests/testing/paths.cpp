/*
 * Turns build-time macros into fixture paths and reads files whole, reporting absence as an empty
 * path or string instead of an error.
 */
#include "testing/paths.h"

#include <fstream>
#include <iterator>

namespace vornet::testing {

std::filesystem::path SourceDir() { return VORNET_SOURCE_DIR; }

std::filesystem::path SharedDataDir() { return VORNET_SHARED_DATA_DIR; }

std::filesystem::path RealDataFile(const std::string& relative) {
  std::filesystem::path path = SharedDataDir() / relative;
  std::error_code ec;
  // The error_code overload reports a missing folder as false instead of throwing.
  return std::filesystem::is_regular_file(path, ec) ? path
                                                    : std::filesystem::path();
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
}

}  // namespace vornet::testing
