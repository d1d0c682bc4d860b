/*
 * Checks the render command, which reads a data or project file and writes a picture whose format
 * follows the output extension. A global Qt test environment over one temp directory is registered
 * at static initialisation, and all inputs and outputs of the tests go into that directory. The
 * tests compare exit codes and exact error text, check each format's leading bytes and pixel
 * sizes, and compare decoded images pixel by pixel. This shows which options change the picture
 * and which spell out its defaults. Most runs draw the example fault-slip-demo.txt from the source
 * tree.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/dispatch.h"
#include "testing/paths.h"
#include "testing/qt_test_environment.h"

namespace vornet::cli {
namespace {

using namespace std::string_literals;

// Every helper below resolves its paths under this one directory.
std::filesystem::path TempDir() {
  return testing::ProcessTempDir("vornet_render_test");
}

// The initializer runs before main, so gtest owns the environment and sets it up before any test.
// The pointer itself is never read.
const ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(
        new testing::QtTestEnvironment(TempDir()));

struct Result {
  int code;
  std::string out;
  std::string err;
};

// Runs the command with string streams in place of the console.
Result Render(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunRenderCommand(args, out, err);
  return {code, out.str(), err.str()};
}

// Binary mode keeps embedded NUL bytes and "\r\n" line ends, which the project-file bytes below
// need.
std::string TempFile(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = TempDir() / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string Example() {
  return (testing::SourceDir() / "examples" / "fault-slip-demo.txt").string();
}

// Names a file in the temp directory without creating it.
std::string Out(const std::string& name) { return (TempDir() / name).string(); }

// An unreadable or missing file yields a null QImage, which the equality checks and isNull can
// detect.
QImage Load(const std::string& path) {
  return QImage(QString::fromStdString(path));
}

// Whether any pixel of the rectangle is not white.
bool Inked(const QImage& image, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) return true;
    }
  }
  return false;
}

TEST(RenderCommand, HelpAndRegistration) {
  // Help is honoured even after a positional argument. It goes to stdout with exit 0 and leaves
  // stderr empty.
  const Result help = Render({"in.txt", "--help"});
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.out.find("Usage: vornet-cli render IN -o OUT"),
            std::string::npos);
  EXPECT_TRUE(help.err.empty());
  // The top-level usage lists render, and Dispatch routes "render -h" to the command's own help.
  EXPECT_NE(Usage().find("  render    "), std::string::npos);
  std::ostringstream out, err;
  EXPECT_EQ(Dispatch({"render", "-h"}, out, err), 0);
  EXPECT_NE(out.str().find("--hemisphere"), std::string::npos);
}

TEST(RenderCommand, BadArgumentsPrintUsageAndExitTwo) {
  // No case may create this file; this is checked after the loop.
  const std::string out = Out("never.png");
  // Rejected cases: a missing input or output, the .jpg extension, unknown view, projection and
  // hemisphere names, a net axis short of or beyond two numbers, a rotation that overflows, sizes
  // that are not WxH or out of range, a second input, an unknown option, and --set values that the
  // command refuses.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"in.txt"},
      {"-o", out},
      {"in.txt", "-o"},
      {"in.txt", "-o", Out("x.jpg")},
      {"in.txt", "-o", out, "--view", "contours"},
      {"in.txt", "-o", out, "--projection", "cone"},
      {"in.txt", "-o", out, "--hemisphere", "side"},
      {"in.txt", "-o", out, "--net-axis", "10"},
      {"in.txt", "-o", out, "--net-axis", "north", "40"},
      {"in.txt", "-o", out, "--rotation", "1e999"},
      {"in.txt", "-o", out, "--size", "800"},
      {"in.txt", "-o", out, "--size", "10x10"},
      {"in.txt", "-o", out, "--size", "800x20000"},
      {"in.txt", "-o", out, "--bogus"},
      {"in.txt", "other.txt", "-o", out},
      {Example(), "-o", out, "--set", "Diagram properties:Grid=7"},
      {Example(), "-o", out, "--set", "no assignment"},
  };
  for (const std::vector<std::string>& args : cases) {
    const Result r = Render(args);
    std::string joined;
    for (const std::string& a : args) joined += a + " ";
    EXPECT_EQ(r.code, 2) << joined;
    EXPECT_NE(r.err.find("Usage: vornet-cli render"), std::string::npos)
        << joined;
    // Usage errors write nothing to stdout.
    EXPECT_TRUE(r.out.empty()) << joined;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(RenderCommand, FailuresExitOneWithoutPicture) {
  // A project file whose row holds no number: "Data corrupt!".
  const std::string corrupt = TempFile(
      "corrupt.VNT",
      "Vornet\r\n"
      "\x02\x00\x00\x00\x00\x00\x00\x00\x06\x00\x00\x00\x01\x00\x00\x00"s
      "N=C,M=1100000000000000000400\r\nabc\r\n 45.00\r\nPlanar\r\n1:\r\n\r\n"
      "\r\n\x00\x00\x00\x00"s);
  // Both the .VNT and the .vnt name are read as project files, so text that does not begin with
  // "Vornet" is refused as such.
  const std::string not_project = TempFile("plain.vnt", "hello\r\n");
  const std::string out = Out("failed.png");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"/nonexistent/in.txt", "-o", out},
       "vornet-cli render: /nonexistent/in.txt: File access error!\n"},
      {{corrupt, "-o", out},
       "vornet-cli render: " + corrupt + ": Data corrupt!\n"},
      {{not_project, "-o", out},
       "vornet-cli render: " + not_project +
           ": not a Vornet project file (its first line is not \"Vornet\")\n"},
      {{Example(), "-o", "/nonexistent/dir/out.png"},
       "vornet-cli render: Cannot write /nonexistent/dir/out.png\n"},
      {{Example(), "-o", out, "--settings", "/nonexistent/settings.reg"},
       "vornet-cli render: /nonexistent/settings.reg: cannot read the "
       "settings file\n"},
  };
  // Each failure exits 1 with exactly one stderr line prefixed "vornet-cli render: ".
  for (const Case& c : cases) {
    const Result r = Render(c.args);
    EXPECT_EQ(r.code, 1) << c.message;
    EXPECT_EQ(r.err, c.message);
  }
  // No failing case leaves a picture, including the case whose only fault is the settings path.
  EXPECT_FALSE(std::filesystem::exists(out));
}

// The extension picks the format, regardless of case (.WMF). EMF and WMF are told apart here only
// by name, since both checks use the same first four bytes.
TEST(RenderCommand, WritesEveryFormatAtItsExportSize) {
  struct Case {
    const char* name;
    std::string magic;
  } cases[] = {
      {"demo.png", "\x89PNG"},     {"demo.bmp", "BM"},
      {"demo.svg", "<?xml"},       {"demo.pdf", "%PDF"},
      {"demo.emf", "\x01\0\0\0"s}, {"demo.WMF", "\x01\0\0\0"s},
  };
  for (const Case& c : cases) {
    const std::string out = Out(c.name);
    const Result r = Render({Example(), "-o", out});
    EXPECT_EQ(r.code, 0) << c.name << ": " << r.err;
    EXPECT_EQ(testing::ReadFileBytes(out).substr(0, c.magic.size()), c.magic)
        << c.name;
  }
  // Raster output defaults to 1200 x 800, while the SVG view box is five times that in each
  // direction.
  EXPECT_EQ(Load(Out("demo.png")).size(), QSize(1200, 800));
  EXPECT_EQ(Load(Out("demo.bmp")).size(), QSize(1200, 800));
  EXPECT_NE(
      testing::ReadFileBytes(Out("demo.svg")).find("viewBox=\"0 0 6000 4000\""),
      std::string::npos);
  // The metafile's reference device is the 6000 x 4000 chart.
  const std::string emf = testing::ReadFileBytes(Out("demo.emf"));
  // In the EMF header, offset 72 holds the reference device size as two little-endian 32-bit
  // integers, width then height.
  EXPECT_EQ(emf.substr(72, 8), "\x70\x17\0\0\xA0\x0F\0\0"s);

  const Result sized =
      Render({Example(), "-o", Out("small.png"), "--size", "600x300"});
  EXPECT_EQ(sized.code, 0) << sized.err;
  EXPECT_EQ(Load(Out("small.png")).size(), QSize(600, 300));
}

TEST(RenderCommand, OptionsChangeThePicture) {
  const std::string plain = Out("plain.png");
  ASSERT_EQ(Render({Example(), "-o", plain}).code, 0);
  const QImage base = Load(plain);
  const std::vector<std::vector<std::string>> variants = {
      {"--net"},
      {"--net", "--net-axis", "30", "60"},
      {"--projection", "area"},
      {"--hemisphere", "upper"},
      {"--hemisphere", "both"},
      {"--rotation", "30"},
  };
  // Starts null, so the first --net run differs from it trivially, and the tilted second run is
  // compared with the upright net.
  QImage net;
  for (const std::vector<std::string>& extra : variants) {
    const std::string out = Out("variant.png");
    std::vector<std::string> args = {Example(), "-o", out};
    args.insert(args.end(), extra.begin(), extra.end());
    const Result r = Render(args);
    EXPECT_EQ(r.code, 0) << extra[0] << ": " << r.err;
    // QImage equality compares size, format and every pixel.
    EXPECT_NE(Load(out), base) << extra[0];
    // The tilted net differs from the upright one too.
    if (extra[0] == "--net") {
      EXPECT_NE(Load(out), net) << extra.size();
      net = Load(out);
    }
  }
  // Defaults are the settings' defaults: equal angle, lower hemisphere
  // (Clar data), no net, no rotation.
  const std::string explicit_defaults = Out("defaults.png");
  // --net-axis 0 90 without --net draws no net, so the picture stays identical to the bare run.
  ASSERT_EQ(Render({Example(), "-o", explicit_defaults, "--view", "stereo",
                    "--projection", "angle", "--hemisphere", "lower",
                    "--rotation", "0", "--net-axis", "0", "90"})
                .code,
            0);
  EXPECT_EQ(Load(explicit_defaults), base);
}

TEST(RenderCommand, SettingsFileAndAssignmentsApply) {
  // The legend stands right of the disc (x beyond 2.1 cx = 840 at 1200 x
  // 800); "Label_Legend" off leaves that part white.
  const std::string with_legend = Out("legend.png");
  ASSERT_EQ(Render({Example(), "-o", with_legend}).code, 0);
  // The columns from 841 to the right edge lie beyond the legend boundary.
  EXPECT_TRUE(Inked(Load(with_legend), 841, 0, 1200, 800));

  const std::string set = Out("set.png");
  // --set takes "Section:Key=value" and applies it to this run only.
  Result r = Render(
      {Example(), "-o", set, "--set", "Diagram properties:Label_Legend=0"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(Inked(Load(set), 841, 0, 1200, 800));

  // A registry-export style text: a header line, bracketed key sections and dword values. It turns
  // the legend off and sets the default projection to 1.
  const std::string settings = TempFile(
      "settings.reg",
      "Vornet Settings Version 1\n"
      "[\\Software\\Brisko\\Vornet\\Default]\n"
      "\"Default input\"=dword:00000000\n"
      "\"Default projection\"=dword:00000001\n"
      "[\\Software\\Brisko\\Vornet\\Diagram properties]\n"
      "\"Tick_1\"=dword:00000001\n\"Tick_234\"=dword:00000001\n"
      "\"Tick_C\"=dword:00000001\n\"Label_1\"=dword:00000001\n"
      "\"Label_234\"=dword:00000001\n\"Label_Legend\"=dword:00000000\n");
  const std::string from_file = Out("file.png");
  r = Render({Example(), "-o", from_file, "--settings", settings});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(Inked(Load(from_file), 841, 0, 1200, 800));
  // The file's "Default projection" is equal area; --set comes after it.
  const std::string area = Out("area.png");
  // Giving the file's two changes explicitly yields the same pixels, so the file's projection
  // value selects equal area.
  ASSERT_EQ(Render({Example(), "-o", area, "--projection", "area", "--set",
                    "Diagram properties:Label_Legend=0"})
                .code,
            0);
  EXPECT_EQ(Load(from_file), Load(area));
  // A --set after --settings overrides the same key loaded from the file, which brings the legend
  // back.
  r = Render({Example(), "-o", from_file, "--settings", settings, "--set",
              "Diagram properties:Label_Legend=1"});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(Inked(Load(from_file), 841, 0, 1200, 800));
}

TEST(RenderCommand, LabelsOfTheFileAreDrawn) {
  // Radius 1.2 at chart angle 135 (rotating): bottom right of the disc,
  // outside it, where nothing else is drawn. At 1200 x 800 the anchor is
  // (400 + 384 sin 135, 400 + 384 cos 45) = (671.5, 671.5) -> (672, 672).
  const std::string label =
      "//{L2EE00546001400000000000000FFFFFF00000000100417269616C#"
      "5133#10}\r\n";
  // One plane only, so the corner checked below is otherwise blank.
  const std::string data = "120 45 P\r\n";
  const std::string with_label = TempFile("label.txt", data + label);
  const std::string without = TempFile("nolabel.txt", data);
  ASSERT_EQ(Render({with_label, "-o", Out("label.png")}).code, 0);
  ASSERT_EQ(Render({without, "-o", Out("nolabel.png")}).code, 0);
  // The 26-pixel square just below and right of the label anchor is inked only when the label line
  // is present.
  EXPECT_TRUE(Inked(Load(Out("label.png")), 674, 674, 700, 700));
  EXPECT_FALSE(Inked(Load(Out("nolabel.png")), 674, 674, 700, 700));
}

TEST(RenderCommand, RefusedLinesAreListedAndThePictureWritten) {
  const std::string in =
      TempFile("refused.txt", "120 45 P\r\n30 40 NE P\r\n//{Lbroken}\r\n");
  const std::string out = Out("refused.png");
  const Result r = Render({in, "-o", out});
  // Refused lines make the exit code 1 even though the picture is still written.
  EXPECT_EQ(r.code, 1);
  // Each refused line is reported as path:line: followed by its message parts joined by " / ".
  EXPECT_EQ(r.err,
            in +
                ":2: Planar / 30  40  NE / This is not a valid dip "
                "direction! / (Check dip Quadrant)\n" +
                in +
                ":3: Label line damaged! / The label text is too short (6 "
                "characters, 43 at least). / The line is kept in the global "
                "comment.\n");
  // Not null means the PNG exists and decodes, drawn from the accepted line.
  EXPECT_FALSE(Load(out).isNull());
}

}  // namespace
}  // namespace vornet::cli
