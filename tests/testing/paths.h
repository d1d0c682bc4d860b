#ifndef VORNET_TESTS_TESTING_PATHS_H_
#define VORNET_TESTS_TESTING_PATHS_H_

#include <filesystem>
#include <string>

namespace vornet::testing {

// The project's source tree (for fixtures under tests/ and examples/).
std::filesystem::path SourceDir();

// The shared folder of real outside files beside the clone. Tests that use
// it call GTEST_SKIP() with a message when RealDataFile() is empty.
std::filesystem::path SharedDataDir();

// Path of a real file under the shared data folder, or an empty path when
// the folder or the file is absent.
std::filesystem::path RealDataFile(const std::string& relative);

// Reads a whole file as bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace vornet::testing

#endif  // VORNET_TESTS_TESTING_PATHS_H_
