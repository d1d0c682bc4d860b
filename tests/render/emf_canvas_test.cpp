#include "render/emf_canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "render/canvas.h"

namespace vornet::render {
namespace {

// Record types of the public EMF format, written out here on their own.
enum : std::uint32_t {
  kHeader = 1,
  kPolygon = 3,
  kPolyline = 4,
  kEof = 14,
  kSetBkMode = 18,
  kSetTextAlign = 22,
  kSetTextColor = 24,
  kMoveToEx = 27,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kEllipse = 42,
  kRectangle = 43,
  kLineTo = 54,
  kCreateFont = 82,
  kExtTextOutW = 84,
};

std::uint32_t U32(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) {
    v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
  }
  return v;
}

std::int32_t I32(const std::string& bytes, std::size_t at) {
  return static_cast<std::int32_t>(U32(bytes, at));
}

std::uint16_t U16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(
      static_cast<unsigned char>(bytes.at(at)) |
      (static_cast<unsigned char>(bytes.at(at + 1)) << 8));
}

struct Record {
  std::uint32_t type;
  std::string bytes;  // the whole record

  std::int32_t I(std::size_t at) const { return I32(bytes, at); }
  std::uint32_t U(std::size_t at) const { return U32(bytes, at); }
};

// Splits a metafile into its records, checking that their sizes tile the
// file exactly and are multiples of four.
std::vector<Record> Records(const std::string& file) {
  std::vector<Record> records;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::uint32_t size = U32(file, at + 4);
    EXPECT_GE(size, 8u);
    EXPECT_EQ(size % 4, 0u) << "record at " << at;
    if (size < 8 || at + size > file.size()) {
      ADD_FAILURE() << "record at " << at << " runs past the end";
      break;
    }
    records.push_back({U32(file, at), file.substr(at, size)});
    at += size;
  }
  EXPECT_EQ(at, file.size());
  return records;
}

std::vector<Record> OfType(const std::vector<Record>& records,
                           std::uint32_t type) {
  std::vector<Record> out;
  for (const Record& r : records) {
    if (r.type == type) out.push_back(r);
  }
  return out;
}

// The drawing used by most tests: every kind of figure, two pens, a text
// with a background.
std::string SampleFile() {
  EmfCanvas canvas(6000, 4000);
  canvas.set_pen(Pen{kRed, 3, PenStyle::kSolid});
  canvas.DrawLine({100, 100}, {500, 300});
  canvas.DrawLine({500, 300}, {900, 100});  // same pen: no new object
  canvas.DrawPolyline(std::vector<PixelPoint>{{10, 10}, {20, 40}, {30, 15}});
  canvas.set_brush(Brush{kBlue, BrushStyle::kSolid});
  canvas.set_pen(Pen{kBlack, 1, PenStyle::kSolid});
  canvas.DrawRectangle({10, 20, 110, 70});
  canvas.set_pen(Pen{kGreen, 5, PenStyle::kInsideFrame});
  canvas.DrawEllipse({10, 20, 110, 70});
  canvas.set_brush_style(BrushStyle::kClear);
  canvas.set_pen(Pen{kBlack, 1, PenStyle::kDash});
  canvas.DrawPolygon(
      std::vector<PixelPoint>{{5000, 3000}, {5990.4, 3990.6}, {5000, 3990}});
  Font font;
  font.family = "Arial";
  font.point_size = 10;  // 13 pixels
  font.bold = true;
  font.colour = kRed;
  canvas.set_font(font);
  canvas.set_text_background(kWhite);
  canvas.DrawText({200, 250}, "A\u00e9");
  return canvas.Finish();
}

TEST(EmfCanvas, RecordSizesAndHeaderCountsAddUp) {
  const std::string file = SampleFile();
  const std::vector<Record> records = Records(file);
  ASSERT_GE(records.size(), 3u);
  const Record& header = records.front();
  EXPECT_EQ(header.type, kHeader);
  EXPECT_EQ(header.U(40), 0x464D4520u);     // " EMF"
  EXPECT_EQ(header.U(44), 0x00010000u);     // version
  EXPECT_EQ(header.U(48), file.size());     // nBytes
  EXPECT_EQ(header.U(52), records.size());  // nRecords
  EXPECT_EQ(U16(header.bytes, 58), 0);      // reserved
  // The description, "Vornet" NUL "Chart" NUL NUL, right after the header
  // fields and their two extensions (108 bytes).
  EXPECT_EQ(header.U(60), 14u);
  EXPECT_EQ(header.U(64), 108u);
  std::u16string description;
  for (int k = 0; k < 14; ++k) {
    description.push_back(
        static_cast<char16_t>(U16(header.bytes, 108 + 2 * k)));
  }
  EXPECT_EQ(description, std::u16string(u"Vornet\0Chart\0\0", 14));

  const Record& eof = records.back();
  EXPECT_EQ(eof.type, kEof);
  EXPECT_EQ(eof.bytes.size(), 20u);
  EXPECT_EQ(eof.U(8), 0u);    // no palette
  EXPECT_EQ(eof.U(16), 20u);  // nSizeLast
  for (std::size_t i = 1; i + 1 < records.size(); ++i) {
    EXPECT_NE(records[i].type, kHeader);
    EXPECT_NE(records[i].type, kEof);
  }
}

TEST(EmfCanvas, HeaderGivesThePicturesPhysicalSize) {
  const Record header = Records(SampleFile()).front();
  // 6000 x 4000 pixels at 20 to the millimetre: 300 x 200 mm; the frame is
  // inclusive, in 0.01 mm.
  EXPECT_EQ(header.I(24), 0);
  EXPECT_EQ(header.I(28), 0);
  EXPECT_EQ(header.I(32), 29999);
  EXPECT_EQ(header.I(36), 19999);
  EXPECT_EQ(header.I(72), 6000);  // device, pixels
  EXPECT_EQ(header.I(76), 4000);
  EXPECT_EQ(header.I(80), 300);  // device, millimetres
  EXPECT_EQ(header.I(84), 200);
  EXPECT_EQ(header.I(88), 0);        // no pixel format
  EXPECT_EQ(header.I(100), 300000);  // micrometres
  EXPECT_EQ(header.I(104), 200000);
  // Bounds: inclusive, the drawn figures with half the pen width: from the
  // polyline at (10, 10) less 1.5 to the polygon corner (5990, 3991) plus
  // 0.5.
  EXPECT_EQ(header.I(8), 8);
  EXPECT_EQ(header.I(12), 8);
  EXPECT_EQ(header.I(16), 5991);
  EXPECT_EQ(header.I(20), 3992);
}

TEST(EmfCanvas, EmptyPictureHasEmptyBoundsAndOnlyStateRecords) {
  const std::string file = EmfCanvas(100, 50).Finish();
  const std::vector<Record> records = Records(file);
  ASSERT_EQ(records.size(), 4u);  // header, background mode, align, EOF
  EXPECT_EQ(records[1].type, kSetBkMode);
  EXPECT_EQ(records[1].U(8), 1u);  // TRANSPARENT
  EXPECT_EQ(records[2].type, kSetTextAlign);
  EXPECT_EQ(records[2].U(8), 0u);  // TA_TOP | TA_LEFT
  const Record& header = records[0];
  EXPECT_EQ(header.I(8), 0);
  EXPECT_EQ(header.I(12), 0);
  EXPECT_EQ(header.I(16), -1);
  EXPECT_EQ(header.I(20), -1);
  EXPECT_EQ(U16(header.bytes, 56), 1);  // only the reserved handle 0
  // 100 x 50 pixels: 5 x 2 whole millimetres, frame 500 x 250 (0.01 mm).
  EXPECT_EQ(header.I(32), 499);
  EXPECT_EQ(header.I(36), 249);
}

TEST(EmfCanvas, ObjectsAreCreatedSelectedAndDeletedInPairs) {
  const std::vector<Record> records = Records(SampleFile());
  const std::uint16_t handles = U16(records.front().bytes, 56);
  std::set<std::uint32_t> live;
  std::uint32_t max_handle = 0;
  for (const Record& r : records) {
    if (r.type == kCreatePen || r.type == kCreateBrush ||
        r.type == kCreateFont) {
      const std::uint32_t h = r.U(8);
      EXPECT_GT(h, 0u);
      EXPECT_EQ(live.count(h), 0u) << "handle " << h << " created twice";
      live.insert(h);
      max_handle = std::max(max_handle, h);
    } else if (r.type == kSelectObject) {
      const std::uint32_t h = r.U(8);
      if ((h & 0x80000000u) == 0) {
        EXPECT_EQ(live.count(h), 1u) << "selected " << h;
      } else {
        // Stock objects: only NULL_BRUSH and NULL_PEN are used.
        EXPECT_TRUE(h == 0x80000005u || h == 0x80000008u) << h;
      }
    } else if (r.type == kDeleteObject) {
      EXPECT_EQ(live.erase(r.U(8)), 1u) << "deleted " << r.U(8);
    }
  }
  EXPECT_EQ(handles, max_handle + 1);
  // Pens: red 3, black 1, green 5 (inside frame, written solid), black 1
  // dashed; the second line reuses the red pen.
  const std::vector<Record> pens = OfType(records, kCreatePen);
  ASSERT_EQ(pens.size(), 4u);
  const std::uint32_t expected[][3] = {// style, width, colour
                                       {0, 3, kRed},
                                       {0, 1, kBlack},
                                       {0, 5, kGreen},
                                       {1, 1, kBlack}};
  for (std::size_t i = 0; i < pens.size(); ++i) {
    EXPECT_EQ(pens[i].bytes.size(), 28u);
    EXPECT_EQ(pens[i].U(12), expected[i][0]) << i;
    EXPECT_EQ(pens[i].U(16), expected[i][1]) << i;
    EXPECT_EQ(pens[i].U(24), expected[i][2]) << i;
  }
  const std::vector<Record> brushes = OfType(records, kCreateBrush);
  // Blue for the figures, white for the text background.
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(brushes[0].bytes.size(), 24u);
  EXPECT_EQ(brushes[0].U(12), 0u);  // BS_SOLID
  EXPECT_EQ(brushes[0].U(16), kBlue);
  EXPECT_EQ(brushes[1].U(16), kWhite);
}

TEST(EmfCanvas, FiguresKeepTheirGeometry) {
  const std::vector<Record> records = Records(SampleFile());

  const std::vector<Record> moves = OfType(records, kMoveToEx);
  const std::vector<Record> lines = OfType(records, kLineTo);
  ASSERT_EQ(moves.size(), 2u);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(moves[0].bytes.size(), 16u);
  EXPECT_EQ(moves[0].I(8), 100);
  EXPECT_EQ(moves[0].I(12), 100);
  EXPECT_EQ(lines[0].I(8), 500);
  EXPECT_EQ(lines[0].I(12), 300);

  const std::vector<Record> polylines = OfType(records, kPolyline);
  ASSERT_EQ(polylines.size(), 1u);
  const Record& polyline = polylines[0];
  EXPECT_EQ(polyline.bytes.size(), 28u + 3 * 8);  // 3 points
  EXPECT_EQ(polyline.I(8), 10);  // bounds (10, 10)-(30, 40), inclusive
  EXPECT_EQ(polyline.I(12), 10);
  EXPECT_EQ(polyline.I(16), 30);
  EXPECT_EQ(polyline.I(20), 40);
  EXPECT_EQ(polyline.U(24), 3u);
  EXPECT_EQ(polyline.I(36), 20);  // second point
  EXPECT_EQ(polyline.I(40), 40);

  // The rectangle as given; the ellipse's inside-frame pen of width 5
  // moves its outline 2 pixels in.
  const std::vector<Record> rectangles = OfType(records, kRectangle);
  const std::vector<Record> ellipses = OfType(records, kEllipse);
  ASSERT_EQ(rectangles.size(), 2u);  // the figure and the text background
  ASSERT_EQ(ellipses.size(), 1u);
  const std::int32_t rect[] = {10, 20, 110, 70};
  const std::int32_t ellipse[] = {12, 22, 108, 68};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(rectangles[0].I(8 + 4 * k), rect[k]) << k;
    EXPECT_EQ(ellipses[0].I(8 + 4 * k), ellipse[k]) << k;
  }
  EXPECT_EQ(ellipses[0].bytes.size(), 24u);

  // Polygon points are rounded to whole units.
  const std::vector<Record> polygons = OfType(records, kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].U(24), 3u);
  EXPECT_EQ(polygons[0].I(36), 5990);
  EXPECT_EQ(polygons[0].I(40), 3991);
}

TEST(EmfCanvas, TextRecordHoldsUtf16AndAdvances) {
  const std::vector<Record> records = Records(SampleFile());
  const std::vector<Record> texts = OfType(records, kExtTextOutW);
  ASSERT_EQ(texts.size(), 1u);
  const Record& text = texts[0];
  // 76 fixed bytes, two UTF-16 units (4 bytes), two advances (8 bytes).
  EXPECT_EQ(text.bytes.size(), 88u);
  EXPECT_EQ(text.U(24), 1u);  // GM_COMPATIBLE
  float scale = 0;
  const std::uint32_t bits = text.U(28);
  std::memcpy(&scale, &bits, sizeof scale);
  EXPECT_FLOAT_EQ(scale, 5.0f);  // 0.01 mm per pixel at 20 pixels per mm
  EXPECT_EQ(text.I(36), 200);    // reference point
  EXPECT_EQ(text.I(40), 250);
  EXPECT_EQ(text.U(44), 2u);   // characters
  EXPECT_EQ(text.U(48), 76u);  // offString
  EXPECT_EQ(text.U(52), 0u);   // neither clipped nor opaque
  EXPECT_EQ(text.U(72), 80u);  // offDx
  EXPECT_EQ(U16(text.bytes, 76), u'A');
  EXPECT_EQ(U16(text.bytes, 78), 0x00E9);
  // The approximate metric at 13 pixels, bold: "A" round(0.55 * 13 *
  // 1.1) = 8, "Ae" round(15.73) = 16.
  EXPECT_EQ(text.I(80), 8);
  EXPECT_EQ(text.I(84), 8);
  // Bounds: the text's extent, 16 x round(1.15 * 13) = 15.
  EXPECT_EQ(text.I(8), 200);
  EXPECT_EQ(text.I(12), 250);
  EXPECT_EQ(text.I(16), 215);
  EXPECT_EQ(text.I(20), 264);

  // The background is a rectangle of the extent, drawn first, with the
  // null pen.
  const std::vector<Record> rectangles = OfType(records, kRectangle);
  EXPECT_EQ(rectangles[1].I(8), 200);
  EXPECT_EQ(rectangles[1].I(16), 216);
  EXPECT_EQ(rectangles[1].I(20), 265);

  const std::vector<Record> fonts = OfType(records, kCreateFont);
  ASSERT_EQ(fonts.size(), 1u);
  const Record& font = fonts[0];
  EXPECT_EQ(font.bytes.size(), 104u);
  EXPECT_EQ(font.I(12), -13);    // character height in pixels
  EXPECT_EQ(font.I(28), 700);    // bold
  EXPECT_EQ(font.bytes[32], 0);  // not italic
  std::u16string face;
  for (int k = 0; k < 32 && U16(font.bytes, 40 + 2 * k) != 0; ++k) {
    face.push_back(static_cast<char16_t>(U16(font.bytes, 40 + 2 * k)));
  }
  EXPECT_EQ(face, u"Arial");
  const std::vector<Record> colours = OfType(records, kSetTextColor);
  ASSERT_EQ(colours.size(), 1u);
  EXPECT_EQ(colours[0].U(8), kRed);
}

TEST(EmfCanvas, InjectedMetricIsUsedForMeasuringAndAdvances) {
  EmfCanvas canvas(200, 100, [](const Font& font, std::string_view text) {
    return TextExtent{static_cast<int>(text.size()) * 10 + font.point_size, 20};
  });
  Font font;
  font.point_size = 2;
  canvas.set_font(font);
  EXPECT_EQ(canvas.MeasureText("abc"), (TextExtent{32, 20}));
  canvas.DrawText({0, 0}, "ab");
  const Record text = OfType(Records(canvas.Finish()), kExtTextOutW)[0];
  // Prefix widths 12 and 22: advances 12 and 10.
  EXPECT_EQ(text.I(80), 12);
  EXPECT_EQ(text.I(84), 10);
}

TEST(EmfCanvas, SizesAreKeptInRange) {
  const EmfCanvas tiny(0, -5);
  EXPECT_EQ(tiny.width(), 1);
  EXPECT_EQ(tiny.height(), 1);
  const EmfCanvas huge(1 << 30, 10, {}, 0);
  EXPECT_EQ(huge.width(), EmfCanvas::kMaxSide);
  EXPECT_EQ(huge.pixels_per_mm(), EmfCanvas::kDefaultPixelsPerMm);
  // A one-pixel picture still has a frame of at least one unit.
  const Record header = Records(tiny.Finish()).front();
  EXPECT_GE(header.I(80), 1);
}

}  // namespace
}  // namespace vornet::render
