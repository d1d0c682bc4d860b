/*
 * Runs the marks command in-process, which draws a sheet of symbol cells into a PNG. It checks the
 * help, the refusals, the image written and the failure on an unwritable path. A global
 * environment provides the QGuiApplication that drawing and loading images use. Expected results
 * are 0 with help on standard output, 2 with usage on the error stream, and 1 when writing fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace vornet::cli {
namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Creates an application only if none exists in the process, so TearDown destroys only the one
    // made here.
    if (QGuiApplication::instance() == nullptr) {
      app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
  }
  void TearDown() override { app_.reset(); }

 private:
  // argc and argv are members so they outlive the application object, which keeps referring to
  // them.
  int argc_ = 1;
  char arg0_[16] = "marks_command";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// Registered during static initialisation; gtest takes ownership of the environment and deletes
// it.
const ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

struct Result {
  int code;
  std::string out;
  std::string err;
};

Result RunMarks(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunMarksCommand(args, out, err);
  return {code, out.str(), err.str()};
}

std::filesystem::path TempDir() {
  // Named by process id, so separate test processes do not collide. Each call creates the
  // directory if needed.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("vornet_marks_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(MarksCommand, HelpGoesToStandardOutput) {
  // Help wins wherever it appears, even after an invalid --size value.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"out.png", "-h"}, {"--size", "x", "--help"}}) {
    const Result r = RunMarks(args);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("Usage: vornet-cli marks"), std::string::npos);
    EXPECT_TRUE(r.err.empty());
  }
}

TEST(MarksCommand, BadArgumentsPrintUsage) {
  // --size must be a whole number in a bounded range: words, units, 8 and 100000 are all refused.
  // A missing size value, an unknown option, a second output path and no output path are refused
  // too.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a.png", "b.png"},
      {"a.png", "--size"},
      {"a.png", "--size", "big"},
      {"a.png", "--size", "64px"},
      {"a.png", "--size", "8"},
      {"a.png", "--size", "100000"},
      {"a.png", "--colour", "red"},
      {"--size", "64"},
  };
  for (const auto& args : cases) {
    const Result r = RunMarks(args);
    EXPECT_EQ(r.code, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("Usage: vornet-cli marks"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
}

TEST(MarksCommand, WritesASheetOfMarks) {
  const std::filesystem::path path = TempDir() / "marks.png";
  // Removing any old file first makes the load below prove that this run wrote it.
  std::filesystem::remove(path);
  const Result r = RunMarks({path.string(), "--size", "48"});
  ASSERT_EQ(r.code, 0) << r.err;

  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path.string())));
  // 15 columns and 3 rows of 48-pixel cells, plus labels and margins.
  EXPECT_GT(image.width(), 15 * 48);
  EXPECT_GT(image.height(), 3 * 48);
  // Sorts every pixel as white, the orange fill colour, or anything else.
  int white = 0, fill = 0, other = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(Qt::white)) {
        ++white;
      } else if (c == QColor(255, 165, 0)) {
        ++fill;
      } else {
        ++other;
      }
    }
  }
  EXPECT_GT(white, 0);   // the sheet's background
  EXPECT_GT(fill, 100);  // filled symbols in the normal row
  EXPECT_GT(other, 100);
  // Reached only when every ASSERT passed; otherwise the directory is left behind.
  std::filesystem::remove_all(path.parent_path());
}

TEST(MarksCommand, UnwritablePathFails) {
  const Result r = RunMarks({"/nonexistent-vornet-dir/sub/marks.png"});
  EXPECT_EQ(r.code, 1);
  // The failure message names the path that could not be written.
  EXPECT_NE(r.err.find("/nonexistent-vornet-dir/sub/marks.png"),
            std::string::npos);
}

}  // namespace
}  // namespace vornet::cli
