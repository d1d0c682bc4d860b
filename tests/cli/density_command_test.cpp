// vornet-cli density and rose, and the density, rose and right-dihedra
// views of vornet-cli render.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/dispatch.h"
#include "render/mark.h"
#include "testing/qt_test_environment.h"

namespace vornet::cli {
namespace {

std::filesystem::path TempDir() {
  return testing::ProcessTempDir("vornet_density_cli_test");
}

const ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(
        new testing::QtTestEnvironment(TempDir()));

struct Result {
  int code;
  std::string out;
  std::string err;
};

Result RunCli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = Dispatch(args, out, err);
  return {code, out.str(), err.str()};
}

std::string TempFile(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = TempDir() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// The number after "key": in a JSON text; NaN when absent.
double JsonValue(const std::string& json, const std::string& key) {
  std::smatch match;
  const std::regex pattern("\"" + key + "\": (-?[0-9.eE+-]+)");
  if (!std::regex_search(json, match, pattern)) return std::nan("");
  return std::stod(match[1].str());
}

// The record of a Clar Linear whose mark names a displacement sense.
std::string SlipRecord(int vector_kind) {
  render::Mark mark = render::DefaultMark();
  mark.vector = true;
  mark.vector_kind = vector_kind;
  return "{N=C,M=" + render::MarkToText(mark) + "}";
}

// A vertical line: at the centre of a lower-hemisphere diagram.
constexpr char kVerticalLine[] = "0 90 L\r\n";

TEST(DensityCommand, HelpRegistrationAndUsageErrors) {
  const Result help = RunCli({"density", "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: vornet-cli density IN --json"),
            std::string::npos);
  EXPECT_EQ(RunCli({"rose", "-h"}).code, 0);
  EXPECT_NE(Usage().find("  density   "), std::string::npos);
  EXPECT_NE(Usage().find("  rose      "), std::string::npos);

  const std::string in = TempFile("line.txt", kVerticalLine);
  const std::vector<std::vector<std::string>> bad = {
      {"density", in},                                  // no --json
      {"density", in, "--json", "--mode", "weighted"},  // no --column
      {"density", in, "--json", "--column", "7"},       // plain with column
      {"density", in, "--json", "--mode", "heavy", "--column", "7"},
      {"density", in, "--json", "--column", "6", "--mode", "contour"},
      {"density", in, "--json", "--dihedra", "--mode", "contour", "--column",
       "7"},
      {"rose", in, "--json", "--mode", "weighted", "--column", "7"},
      {"rose", in, "--json", "--set", "Rose diagram:No such value=1"},
      {"render", in, "-o", "x.png", "--view", "contours"},
      {"render", in, "-o", "x.png", "--mode", "weighted", "--column", "7"},
  };
  for (const auto& args : bad) {
    const Result r = RunCli(args);
    EXPECT_EQ(r.code, 2) << args[1] << " " << r.err;
    EXPECT_NE(r.err.find("Usage: vornet-cli " + args[0]), std::string::npos)
        << r.err;
  }
}

TEST(DensityCommand, PlainGridOfOneVerticalLine) {
  const Result r =
      RunCli({"density", TempFile("line.txt", kVerticalLine), "--json"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(JsonValue(r.out, "nodes"), 21);
  // Cosine sums with m = 20: the centre node is the item itself, |cos 0|^20.
  EXPECT_DOUBLE_EQ(JsonValue(r.out, "maximum"), 1.0);
  // U = 1 / (2 (m + 1)) per item, twice for an axis: 1 / 21.
  EXPECT_NEAR(JsonValue(r.out, "uniform"), 1.0 / 21.0, 1e-15);
  // Ten equal intervals from the minimum to the maximum: nine levels.
  EXPECT_EQ(JsonValue(r.out, "count"), 9);
  // 21 rows of 21 values; the corner nodes lie outside the disc.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '['), 1 + 21);
  EXPECT_NE(r.out.find("\"grid\": [\n  [-1e-05, "), std::string::npos)
      << r.out.substr(0, 300);

  // MUD scaling makes the uniform density 1 and the maximum 21.
  const Result mud = RunCli({"density", TempFile("line.txt", kVerticalLine),
                          "--json", "--set",
                          "Density distribution:Scale MUD=1"});
  ASSERT_EQ(mud.code, 0) << mud.err;
  EXPECT_DOUBLE_EQ(JsonValue(mud.out, "uniform"), 1.0);
  EXPECT_NEAR(JsonValue(mud.out, "maximum"), 21.0, 1e-12);
}

TEST(DensityCommand, WeightedAndContourDataReadTheColumn) {
  const std::string in = TempFile(
      "weights.txt",
      "//{PH}\tWeight:\r\n0 90 L\r\n//{PR}\t2\r\n0 90 L\r\n//{PR}\t3,0\r\n");
  const Result weighted =
      RunCli({"density", in, "--json", "--mode", "weighted", "--column", "7"});
  ASSERT_EQ(weighted.code, 0) << weighted.err;
  EXPECT_DOUBLE_EQ(JsonValue(weighted.out, "maximum"), 5.0);  // 2 + 3
  EXPECT_DOUBLE_EQ(JsonValue(weighted.out, "uniform"), 1.0);

  // Both values at one direction: every node interpolates 2.5 (to the
  // last bit or so).
  const Result contour =
      RunCli({"density", in, "--json", "--mode", "contour", "--column", "7"});
  ASSERT_EQ(contour.code, 0) << contour.err;
  EXPECT_DOUBLE_EQ(JsonValue(contour.out, "minimum"), 2.5);
  EXPECT_DOUBLE_EQ(JsonValue(contour.out, "maximum"), 2.5);

  const std::string bad = TempFile(
      "bad_weights.txt",
      "//{PH}\tWeight:\r\n0 90 L\r\n//{PR}\t2\r\n0 90 L\r\n//{PR}\tx\r\n");
  const Result refused =
      RunCli({"density", bad, "--json", "--mode", "weighted", "--column", "7"});
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("Row 2: \"x\" is not a valid FP number!"),
            std::string::npos)
      << refused.err;
  EXPECT_TRUE(refused.out.empty());
  EXPECT_EQ(
      RunCli({"density", in, "--json", "--mode", "weighted", "--column", "8"})
          .code,
      1);
}

TEST(DensityCommand, RightDihedraOfOneFaultSlipSet) {
  const std::string in = TempFile(
      "fault.txt", "90 60 P fault\r\n90 60 L striae " + SlipRecord(1) + "\r\n");
  const Result r = RunCli({"density", in, "--json", "--dihedra"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_DOUBLE_EQ(JsonValue(r.out, "maximum"), 1.0);
  EXPECT_DOUBLE_EQ(JsonValue(r.out, "minimum"), 0.0);
  EXPECT_DOUBLE_EQ(JsonValue(r.out, "uniform"), 0.5);  // half the sets

  const Result none = RunCli({"density", TempFile("line.txt", kVerticalLine),
                           "--json", "--dihedra"});
  EXPECT_EQ(none.code, 1);
  EXPECT_NE(none.err.find("No valid fault/slip data sets found!"),
            std::string::npos);
}

TEST(RoseCommand, BinsOfADippingPlane) {
  const std::string in = TempFile("plane.txt", "45 30 P\r\n");
  const Result dip = RunCli({"rose", in, "--json"});
  ASSERT_EQ(dip.code, 0) << dip.err;
  EXPECT_EQ(JsonValue(dip.out, "bins"), 36);
  EXPECT_EQ(JsonValue(dip.out, "width"), 10);
  EXPECT_EQ(JsonValue(dip.out, "maximum"), 1);
  EXPECT_NE(dip.out.find("\"values\": [0, 0, 0, 0, 1, 0, "), std::string::npos)
      << dip.out;

  // Strike directions: 72 bins of 5 degrees, half to 135 and half to 315.
  const Result strike =
      RunCli({"rose", in, "--json", "--set", "Rose diagram:Selected value=1"});
  ASSERT_EQ(strike.code, 0) << strike.err;
  EXPECT_EQ(JsonValue(strike.out, "bins"), 72);
  EXPECT_EQ(JsonValue(strike.out, "maximum"), 0.5);
  std::string values = strike.out.substr(strike.out.find('[') + 1);
  values = values.substr(0, values.find(']'));
  std::vector<double> bins;
  std::istringstream stream(values);
  for (std::string field; std::getline(stream, field, ',');) {
    bins.push_back(std::stod(field));
  }
  ASSERT_EQ(bins.size(), 72u);
  for (int k = 0; k < 72; ++k) {
    EXPECT_EQ(bins[k], k == 27 || k == 63 ? 0.5 : 0.0) << k;
  }
}

TEST(RenderCommand, DensityRoseAndDihedraViewsDraw) {
  // 1200 x 800: centre (400, 400), primitive radius 320 pixels.
  const std::string line = TempFile("line.txt", kVerticalLine);
  const std::string density = (TempDir() / "density.png").string();
  Result r = RunCli({"render", line, "-o", density, "--view", "density", "--set",
                  "Density distribution:Filled=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  QImage image(QString::fromStdString(density));
  ASSERT_FALSE(image.isNull());
  // Values above the last level are red: on the 21-node grid (32 pixels
  // a step) the level 0.9 crosses the centre's edges 0.3 of a step out, a
  // diamond of 10 pixels about the centre (its cross covers the axes).
  // Far from the line the band below the first level is blue.
  EXPECT_EQ(image.pixelColor(404, 404), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(400 + 250, 400), QColor(0, 0, 255));

  const std::string rose = (TempDir() / "rose.png").string();
  r = RunCli({"render", TempFile("plane.txt", "45 30 P\r\n"), "-o", rose,
           "--view", "rose", "--set", "Rose diagram:Fill color=255"});
  ASSERT_EQ(r.code, 0) << r.err;
  image = QImage(QString::fromStdString(rose));
  // The one petal, 40 to 50 degrees, reaches the rim: red at 45 degrees
  // and radius 0.8; nothing at 225 degrees.
  EXPECT_EQ(image.pixelColor(581, 219), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(219, 581), QColor(255, 255, 255));

  const std::string dihedra = (TempDir() / "dihedra.png").string();
  r = RunCli({"render",
           TempFile("fault.txt",
                    "90 60 P fault\r\n90 60 L striae " + SlipRecord(1) + "\r\n"),
           "-o", dihedra, "--view", "dihedra", "--set",
           "Density distribution:Filled=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(QImage(QString::fromStdString(dihedra)).isNull());
}

TEST(RenderCommand, MixedTypesAreNoted) {
  const std::string in = TempFile("mixed.txt", "0 90 L\r\n45 30 P\r\n");
  const Result r = RunCli({"render", in, "-o", (TempDir() / "m.png").string(),
                        "--view", "density"});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find("Orientation data contains Linears and Planars!"),
            std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vornet::cli
