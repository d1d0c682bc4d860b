#ifndef VORNET_TESTS_TESTING_QT_TEST_ENVIRONMENT_H_
#define VORNET_TESTS_TESTING_QT_TEST_ENVIRONMENT_H_

// Header-only: only test executables that link Qt include it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <filesystem>
#include <memory>
#include <string>

namespace vornet::testing {

// A temporary folder of this test process, "<stem>_<pid>" in the system's
// temporary folder, created when first asked for.
inline std::filesystem::path ProcessTempDir(const std::string& stem) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      (stem + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

// The one QGuiApplication that drawing and fonts need, made before the
// first test; at the end it is destroyed and `temp_dir` removed.
class QtTestEnvironment : public ::testing::Environment {
 public:
  explicit QtTestEnvironment(std::filesystem::path temp_dir)
      : temp_dir_(std::move(temp_dir)) {}

  void SetUp() override {
    if (QGuiApplication::instance() == nullptr) {
      app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::remove_all(temp_dir_);
  }

 private:
  std::filesystem::path temp_dir_;
  int argc_ = 1;
  char arg0_[16] = "vornet_test";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace vornet::testing

#endif  // VORNET_TESTS_TESTING_QT_TEST_ENVIRONMENT_H_
