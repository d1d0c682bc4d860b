/*
 * Checks that WritePicture turns a painter callback into PNG, BMP, SVG, PDF and metafile files of
 * the requested export size. Each test renders one fixed test diagram and its label through
 * RenderChartForExport, then reads the written bytes back. Pixels are decoded with QImage, header
 * fields are read byte by byte, and the vector output is searched as text. A global environment
 * registered at static initialisation sets up Qt with the temporary directory that the Write
 * helper also writes into. The last test hands the metafile to LibreOffice when it is installed.
 */
#include "qtcanvas/export_picture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

#include "render/chart.h"
#include "render/chart_export.h"
#include "render/chart_label.h"
#include "testing/paths.h"
#include "testing/qt_test_environment.h"

namespace vornet::qtcanvas {
namespace {

// Called both for the Qt environment and by every test, so the written files land in the directory
// that environment was given.
std::filesystem::path TempDir() {
  return testing::ProcessTempDir("vornet_export_test");
}

// Registering at namespace scope makes GoogleTest set the environment up before any test runs;
// GoogleTest takes ownership of the object passed in.
const ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(
        new testing::QtTestEnvironment(TempDir()));

// A stand-in diagram for the export mechanics: the black plot disc, a red
// diameter and a text, plus one label. At 1200 x 800 the disc has its
// centre at (400, 400) and radius 320.
const render::DiagramDrawing kTestDiagram = [](render::Chart& chart,
                                               render::Canvas& canvas) {
  // Clearing first means each call of the drawing starts from an empty chart.
  chart.Clear();
  chart.set_data_colour(render::kBlack);
  chart.AddCircle(1.0, /*filled=*/true);
  chart.set_data_colour(render::kRed);
  chart.set_line_width(chart.ScaledLineWidth(2));
  // From angle 0 to angle 180 at radius 1 is the north-south diameter through the centre. The PNG
  // test finds it red at (400, 250), and the SVG test finds it as the points 2000,400 to
  // 2000,3600.
  chart.Line(0.0, 1.0, 180.0, 1.0);
  // Replaying before the text is drawn puts the text over the chart's shapes.
  chart.Replay(canvas);
  canvas.set_font(render::Font{});
  canvas.DrawText({20, 20}, "N total = 3");
};

// A radius of 1.2 puts the label outside the unit disc; the SVG and metafile tests search for its
// text in the output.
std::vector<render::ChartLabel> TestLabels() {
  render::ChartLabel label;
  label.text = "Site Q3";
  label.radius = 1.2;
  label.angle = 45.0;
  label.rotates = 1;
  return {label};
}

// The lambda captures labels by reference, so the caller must keep the vector alive until the
// painter has run; Write and the LibreOffice test keep it as a local across the WritePicture call.
PicturePainter ChartPainter(render::ExportSize size,
                            const std::vector<render::ChartLabel>& labels) {
  return [size, &labels](render::Canvas& canvas) {
    render::ExportView view;
    view.labels = labels;
    view.label_view = render::kLabelStereogramView;
    render::RenderChartForExport(kTestDiagram, view, size, canvas);
  };
}

std::string Write(render::PictureFormat format, const std::string& name,
                  render::ExportSize size) {
  const std::filesystem::path path = TempDir() / name;
  const std::vector<render::ChartLabel> labels = TestLabels();
  const core::Status status =
      WritePicture(path, format, size, ChartPainter(size, labels));
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros only work in functions returning
  // void; on failure the path is still returned and the later read fails.
  EXPECT_TRUE(status.ok()) << status.message();
  return path.string();
}

TEST(ExportPicture, PngHasTheExportSizeAndTheDrawing) {
  const std::string path = Write(render::PictureFormat::kPng, "chart.png",
                                 render::kBitmapExportSize);
  const QImage image(QString::fromStdString(path), "PNG");
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 1200);
  EXPECT_EQ(image.height(), 800);
  // White around the disc (the export's chart colour), black inside it,
  // red on the north-south diameter.
  EXPECT_EQ(image.pixelColor(1100, 700), QColor(Qt::white));
  // (250, 400) lies 150 pixels from the centre (400, 400), inside the 320 radius. (1100, 700) lies
  // about 761 pixels away, outside it. (400, 250) is on the vertical diameter, 150 above the
  // centre.
  EXPECT_EQ(image.pixelColor(250, 400), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(400, 250), QColor(Qt::red));
}

TEST(ExportPicture, BmpIsA24BitBitmapOfTheExportSize) {
  const std::string path = Write(render::PictureFormat::kBmp, "chart.bmp",
                                 render::kBitmapExportSize);
  // A BMP starts with a 14-byte file header followed by a 40-byte info header, hence at least 54
  // bytes.
  const std::string bytes = testing::ReadFileBytes(path);
  ASSERT_GE(bytes.size(), 54u);
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  // Assembles a little-endian 32-bit field from four bytes; each byte goes through unsigned char
  // first so that bytes above 127 do not sign-extend.
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1]))
               << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2]))
               << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]))
               << 24;
  };
  EXPECT_EQ(u32(2), bytes.size());                       // file size
  EXPECT_EQ(u32(18), 1200u);                             // width
  EXPECT_EQ(u32(22), 800u);                              // height
  // Bits per pixel is a 16-bit field, but its low byte alone suffices for the value 24.
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);  // bits per pixel
  const QImage image(QString::fromStdString(path), "BMP");
  EXPECT_EQ(image.pixelColor(250, 400), QColor(Qt::black));
}

TEST(ExportPicture, SvgIsVectorGraphicsOfTheExportSize) {
  const std::string path = Write(render::PictureFormat::kSvg, "chart.svg",
                                 render::kMetafileExportSize);
  const std::string svg = testing::ReadFileBytes(path);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The vector formats use the 6000 x 4000 export size, five times the bitmap's, so the disc
  // centre (400, 400) and radius 320 become 2000 and 1600.
  EXPECT_NE(svg.find("viewBox=\"0 0 6000 4000\""), std::string::npos);
  // 300 x 200 mm, as the other vector pictures.
  EXPECT_NE(svg.find("width=\"300mm\" height=\"200mm\""), std::string::npos);
  // Shapes and text stay vectors: the disc a circle, the diameter a
  // polyline, text elements for the texts, and no embedded raster image.
  EXPECT_NE(svg.find("<circle cx=\"2000\" cy=\"2000\" r=\"1600\""),
            std::string::npos);
  // The diameter runs at x = 2000 from 2000 - 1600 = 400 to 2000 + 1600 = 3600.
  EXPECT_NE(svg.find("points=\"2000,400 2000,3600 \""), std::string::npos);
  EXPECT_NE(svg.find("N total = 3"), std::string::npos);
  EXPECT_NE(svg.find("Site Q3"), std::string::npos);
  EXPECT_EQ(svg.find("<image"), std::string::npos);
}

TEST(ExportPicture, PdfIsOnePageOf300By200Millimetres) {
  const std::string path = Write(render::PictureFormat::kPdf, "chart.pdf",
                                 render::kMetafileExportSize);
  const std::string pdf = testing::ReadFileBytes(path);
  ASSERT_GT(pdf.size(), 100u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  // 300 x 200 mm = 850.39 x 566.93 points.
  const std::regex media(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(pdf, match, media));
  // A tolerance of half a point allows for rounding of 850.39 and 566.93 in the file.
  EXPECT_NEAR(std::stod(match[1]), 300 / 25.4 * 72, 0.5);
  EXPECT_NEAR(std::stod(match[2]), 200 / 25.4 * 72, 0.5);
  EXPECT_NE(pdf.find("/Type /Page"), std::string::npos);
}

TEST(ExportPicture, MetafileStartsWithItsHeaderAndEndsWithEof) {
  // The metafile format is written here under a .wmf name.
  const std::string path = Write(render::PictureFormat::kEmf, "chart.wmf",
                                 render::kMetafileExportSize);
  const std::string emf = testing::ReadFileBytes(path);
  ASSERT_GT(emf.size(), 128u);
  EXPECT_EQ(emf[0], 1);  // EMR_HEADER
  EXPECT_EQ(emf.substr(40, 4), " EMF");
  // The end-of-file record is 20 bytes long, so its type field starts 20 bytes before the end.
  EXPECT_EQ(emf[emf.size() - 20], 14);  // EMR_EOF
  // The Qt metric was used: the label text's record holds its UTF-16.
  const std::string site = std::string("S\0i\0t\0e\0", 8);
  EXPECT_NE(emf.find(site), std::string::npos);
}

TEST(ExportPicture, FailuresLeaveNoFile) {
  const std::vector<render::ChartLabel> labels;
  const std::filesystem::path missing_dir = "/nonexistent/dir/chart.png";
  // A missing directory yields an I/O error whose message names the path exactly as given.
  EXPECT_EQ(WritePicture(missing_dir, render::PictureFormat::kPng,
                         render::kBitmapExportSize,
                         ChartPainter(render::kBitmapExportSize, labels)),
            core::Status(core::StatusCode::kIoError,
                         "Cannot write /nonexistent/dir/chart.png"));
  const std::filesystem::path path = TempDir() / "zero.png";
  // A zero width is refused as an invalid argument, and the check below confirms that nothing was
  // created at the path.
  EXPECT_EQ(WritePicture(path, render::PictureFormat::kPng, {0, 800},
                         ChartPainter({0, 800}, labels))
                .code(),
            core::StatusCode::kInvalidArgument);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The metafile as another program reads it. LibreOffice is not a build
// dependency; the test runs where it is installed.
TEST(ExportPicture, LibreOfficeConvertsTheMetafileToAPicture) {
  const QString office = QStandardPaths::findExecutable("libreoffice");
  if (office.isEmpty()) {
    GTEST_SKIP() << "libreoffice is not installed: the metafile is not "
                    "checked against another reader";
  }
  const std::filesystem::path dir = TempDir() / "office";
  std::filesystem::create_directories(dir);
  const std::filesystem::path emf = dir / "chart.emf";
  const std::vector<render::ChartLabel> labels = TestLabels();
  ASSERT_TRUE(WritePicture(emf, render::PictureFormat::kEmf,
                           render::kMetafileExportSize,
                           ChartPainter(render::kMetafileExportSize, labels))
                  .ok());
  // Single quotes keep paths with spaces as one argument. LibreOffice names its output after the
  // input stem, giving chart.png in the same directory.
  const std::string command =
      office.toStdString() + " --headless --convert-to png --outdir '" +
      dir.string() + "' '" + emf.string() + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const QImage png(QString::fromStdString((dir / "chart.png").string()));
  ASSERT_FALSE(png.isNull()) << "no PNG from " << command;
  // Not blank: the black disc covers a good part of the picture.
  int dark = 0;
  // Samples every fourth pixel in both directions; a lightness below 64 counts as dark.
  for (int y = 0; y < png.height(); y += 4) {
    for (int x = 0; x < png.width(); x += 4) {
      if (png.pixelColor(x, y).lightness() < 64) ++dark;
    }
  }
  // The disc covers about a third of the frame (π · 320² / (1200 · 800) ≈ 0.34), so requiring a
  // twentieth of the samples is a loose bound that still rules out a blank picture.
  EXPECT_GT(dark, (png.width() / 4) * (png.height() / 4) / 20);
}

}  // namespace
}  // namespace vornet::qtcanvas
