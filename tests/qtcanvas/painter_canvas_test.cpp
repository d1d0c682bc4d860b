/*
 * Paints through PainterCanvas onto small white images and checks single pixels, covering colour
 * conversion, rectangles with filled and inside-frame outlines, text extent and background, and
 * mark symbols. Each test opens the QPainter and the canvas in an inner block, so painting ends
 * before any pixel is read. A global environment creates the QGuiApplication that text measuring
 * needs.
 */
#include "qtcanvas/painter_canvas.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "render/mark_painter.h"

namespace vornet::qtcanvas {
namespace {

// Text needs the application object (font database); the offscreen
// platform is set for tests.
class QtEnvironment : public ::testing::Environment {
 public:
  // Creates an application only when none exists; app_ then stays empty, and TearDown destroys
  // only an application this environment made.
  void SetUp() override {
    if (QGuiApplication::instance() == nullptr) {
      app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
  }
  void TearDown() override { app_.reset(); }

 private:
  // Kept as members because Qt requires argc and argv to stay valid for the whole life of the
  // application object.
  int argc_ = 1;
  char arg0_[16] = "painter_canvas";
  char* argv_[2] = {arg0_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

const ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

bool IsWhite(const QImage& image, int x, int y) {
  return image.pixelColor(x, y) == QColor(Qt::white);
}

// Colour values hold red in the low byte (0x00BBGGRR), so 0x00123456 is red 0x56 and blue 0x12;
// FromQColor reverses the mapping.
TEST(PainterCanvas, ColourMappingHasRedInTheLowByte) {
  EXPECT_EQ(ToQColor(0x000000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0x0000FF00), QColor(0, 255, 0));
  EXPECT_EQ(ToQColor(0x00FF0000), QColor(0, 0, 255));
  EXPECT_EQ(ToQColor(0x00123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12)), 0x00123456u);
}

TEST(PainterCanvas, FilledRectangleCoversItsBox) {
  QImage image = WhiteImage(20, 20);
  {
    // The painter finishes when it is destroyed at the end of the block, which flushes the drawing
    // into the image.
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    canvas.set_pen({render::kBlack, 1, render::PenStyle::kNone});
    canvas.set_brush({0x000000FF, render::BrushStyle::kSolid});
    canvas.DrawRectangle({2, 3, 10, 12});  // pixels 2..9 by 3..11
  }
  const QColor red(255, 0, 0);
  EXPECT_EQ(image.pixelColor(2, 3), red);
  EXPECT_EQ(image.pixelColor(9, 11), red);
  EXPECT_EQ(image.pixelColor(5, 7), red);
  // Each white pixel is one step outside the box on the left, right and bottom sides.
  EXPECT_TRUE(IsWhite(image, 1, 3));
  EXPECT_TRUE(IsWhite(image, 10, 7));
  EXPECT_TRUE(IsWhite(image, 5, 12));
}

TEST(PainterCanvas, InsideFramePenStaysInTheBox) {
  // A bold outline (width 5) on the box 10..29: a centred pen spills two
  // pixels outside, an inside-frame pen none.
  for (render::PenStyle style :
       {render::PenStyle::kSolid, render::PenStyle::kInsideFrame}) {
    QImage image = WhiteImage(40, 40);
    {
      QPainter painter(&image);
      PainterCanvas canvas(painter);
      canvas.set_pen({render::kBlack, 5, style});
      canvas.set_brush_style(render::BrushStyle::kClear);
      canvas.DrawRectangle({10, 10, 30, 30});
    }
    const bool inside = style == render::PenStyle::kInsideFrame;
    // The outline path runs through the edge pixels 10 and 29, so a centred width-5 pen covers
    // 8..12 and 27..31, while an inside-frame pen covers only 10..14 and 25..29.
    EXPECT_EQ(IsWhite(image, 20, 8), inside);
    EXPECT_EQ(IsWhite(image, 31, 20), inside);
    EXPECT_FALSE(IsWhite(image, 20, 10));
    EXPECT_FALSE(IsWhite(image, 29, 20));
    EXPECT_TRUE(IsWhite(image, 20, 20));  // not filled
  }
}

TEST(PainterCanvas, TextSitsBelowAndRightOfItsAnchor) {
  QImage image = WhiteImage(200, 80);
  render::TextExtent extent;
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    render::Font font;
    font.point_size = 20;
    canvas.set_font(font);
    canvas.set_text_background(0x0000FF00);
    // Measured with the same 20-point font that the text below is drawn with.
    extent = canvas.MeasureText("XH");
    canvas.DrawText({40, 20}, "XH");

    render::Font small = font;
    small.point_size = 10;
    canvas.set_font(small);
    const render::TextExtent half = canvas.MeasureText("XH");
    EXPECT_LT(half.height, extent.height);
    EXPECT_LT(half.width, extent.width);
  }
  // 20 points are 26.7 pixels: a line is at least that tall.
  EXPECT_GE(extent.height, 26);
  EXPECT_GT(extent.width, 20);
  // The background fills the text's extent from the anchor on.
  EXPECT_EQ(image.pixelColor(40, 20), QColor(0, 255, 0));
  EXPECT_TRUE(IsWhite(image, 39, 20));
  EXPECT_TRUE(IsWhite(image, 40, 19));
  // Some ink inside the extent.
  int dark = 0;
  // The green background has a lightness of about 127, above the threshold of 100, so only glyph
  // ink is counted.
  for (int y = 20; y < 20 + extent.height; ++y) {
    for (int x = 40; x < 40 + extent.width; ++x) {
      if (image.pixelColor(x, y).lightness() < 100) ++dark;
    }
  }
  EXPECT_GT(dark, 20);
}

TEST(PainterCanvas, MarkSymbolIsPaintedAtItsCentre) {
  QImage image = WhiteImage(40, 40);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    render::Mark mark = render::DefaultMark();
    mark.symbol = 4;  // rectangle 10..29 around (20, 20)
    mark.fill_colour = 0x00FF0000;
    mark.line_colour = 0x00FF0000;
    render::DrawMark(mark, canvas, render::MarkStyle::kNormal, 20, 20);
  }
  // The colour 0x00FF0000 has blue in its high byte and reaches the image as pure blue. The top
  // edge (20, 10) and right edge (29, 20) are painted, and the pixels at 9 and 30 just outside
  // stay white.
  EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(20, 10), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(29, 20), QColor(0, 0, 255));
  EXPECT_TRUE(IsWhite(image, 9, 20));
  EXPECT_TRUE(IsWhite(image, 30, 20));
}

}  // namespace
}  // namespace vornet::qtcanvas
