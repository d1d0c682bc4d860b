/*
 * Tests WriteFileAtomically inside a fresh directory for each test. SetUp creates a uniquely named
 * directory under the system temporary path, TearDown removes it with everything in it, and Names
 * lists its entries so a test can confirm that no temporary file was left behind after a write
 * succeeds or fails.
 */
#include "document/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A random number in the name makes it unlikely that two runs share a directory.
    dir_ = fs::temp_directory_path() /
           ("vornet_atomic_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, WritesAndReplacesLeavingNoTemporary) {
  const fs::path file = dir_ / "data.VNT";
  // The explicit length keeps the embedded NUL and "two", which checks that the content is written
  // as raw bytes.
  const std::string first = std::string("one\0two", 7);
  ASSERT_TRUE(WriteFileAtomically(file, first).ok());
  EXPECT_EQ(testing::ReadFileBytes(file), first);

  ASSERT_TRUE(WriteFileAtomically(file, "2", Durability::kFlushed).ok());
  EXPECT_EQ(testing::ReadFileBytes(file), "2");
  // Empty content still replaces the file, leaving a zero-length file rather than removing it.
  ASSERT_TRUE(WriteFileAtomically(file, "").ok());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), 0u);
  EXPECT_EQ(Names(), std::vector<std::string>{"data.VNT"});
}

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndNoTemporary) {
  // The target is a non-empty directory: the rename must fail.
  const fs::path blocked = dir_ / "blocked";
  fs::create_directories(blocked / "inside");
  const core::Status status = WriteFileAtomically(blocked, "new");
  EXPECT_EQ(status,
            core::Status(core::StatusCode::kIoError, "File access error"));
  EXPECT_TRUE(fs::is_directory(blocked / "inside"));
  EXPECT_EQ(Names(), std::vector<std::string>{"blocked"});

  // The directory of the target does not exist.
  EXPECT_FALSE(WriteFileAtomically(dir_ / "missing" / "x.txt", "new").ok());
  // A failed write does not create the missing parent directory.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
}  // namespace vornet::document
