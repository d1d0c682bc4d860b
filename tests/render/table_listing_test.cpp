#include "render/table_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/canvas_printers.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

using Kind = CanvasCall::Kind;

// The recording canvas's metric (recording_canvas.h): a text is as wide as
// its code points times the point size and twice the point size tall.
TextExtent RecorderMetric(const Font& font, std::string_view utf8) {
  RecordingCanvas canvas;
  canvas.set_font(font);
  return canvas.MeasureText(utf8);
}

// Screen widths of the six standard columns and a new extra column.
const std::vector<int> kScreenWidths = {59, 62, 65, 69, 73, 195, 100};

ListingRow Row(std::vector<std::string> cells) {
  ListingRow row;
  row.cells = std::move(cells);
  return row;
}

ListingTable Table(int rows) {
  ListingTable table;
  table.caption = "Plot";
  table.headers = {
      "No:", "Azimut:", "Dip/Plunge:", "Type:", "Mark:", "Comment:", "Site:"};
  table.column_widths = kScreenWidths;
  for (int i = 0; i < rows; ++i) {
    table.rows.push_back(Row({"", " 45.00", "5.00", "Planar", "1:", "", "A"}));
  }
  return table;
}

std::vector<const CanvasCall*> CallsOf(const RecordingCanvas& canvas,
                                       Kind kind) {
  std::vector<const CanvasCall*> found;
  for (const CanvasCall& call : canvas.calls()) {
    if (call.kind == kind) found.push_back(&call);
  }
  return found;
}

const CanvasCall* TextCall(const RecordingCanvas& canvas,
                           const std::string& text) {
  for (const CanvasCall& call : canvas.calls()) {
    if (call.kind == Kind::kText && call.text == text) return &call;
  }
  return nullptr;
}

TEST(TableListing, MarginsAndTwipsConvertAtThePrinterResolution) {
  // By hand: 20 mm is 0.7874 inch.
  EXPECT_EQ(MarginPixels(20, 600), 472);  // 472.44
  EXPECT_EQ(MarginPixels(20, 300), 236);  // 236.22
  EXPECT_EQ(MarginPixels(25.4, 1200), 1200);
  EXPECT_EQ(MarginPixels(0, 600), 0);
  // A physical offset of 50 dots at 600 dpi is 2.12 mm.
  EXPECT_EQ(PixelsToMillimetres(50, 600), 2);
  EXPECT_EQ(PixelsToMillimetres(300, 300), 25);  // 25.4
  EXPECT_EQ(PixelsToMillimetres(0, 600), 0);
  EXPECT_EQ(PixelsToMillimetres(50, 0), 0);
  // An A4 width less two 20 mm margins at 600 dpi: 4017 dots.
  EXPECT_EQ(PixelsToTwips(4017, 600), 9641);  // 9640.8
  EXPECT_EQ(PixelsToTwips(600, 600), 1440);
}

TEST(TableListing, PictureFitsTheBoxKeepingItsPaperAspect) {
  struct Case {
    PixelBox box;
    double dpi_x;
    double dpi_y;
    PixelBox expected;
  } cases[] = {
      // 3:2 into a square: full width, 666.67 tall, centred.
      {{100, 100, 1100, 1100}, 600, 600, {100, 267, 1100, 934}},
      // Coarser vertical resolution: a third as many rows as columns.
      {{100, 100, 1100, 1100}, 600, 300, {100, 433, 1100, 766}},
      // A low box: full height, 450 wide, centred across.
      {{100, 100, 1100, 400}, 600, 600, {375, 100, 825, 400}},
      // Finer vertical resolution: 4/3 rows per column, height-bound.
      {{100, 100, 1100, 1100}, 300, 600, {225, 100, 975, 1100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPictureInBox(kMetafileExportSize, c.box, c.dpi_x, c.dpi_y),
              c.expected);
  }
  // Nothing to fit: the box's centre, empty.
  EXPECT_EQ(FitPictureInBox({0, 0}, {0, 0, 10, 20}, 600, 600),
            (PixelBox{5, 10, 5, 10}));
  EXPECT_EQ(FitPictureInBox(kMetafileExportSize, {0, 0, 0, 20}, 600, 600),
            (PixelBox{0, 10, 0, 10}));
}

TEST(TableListing, RowsPerPageLeaveRoomForTheHeadingButAtLeastOne) {
  EXPECT_EQ(ListingRowsPerPage(4200, 300), 10);  // 14 lines less 4
  EXPECT_EQ(ListingRowsPerPage(4350, 300), 10);  // 10.5 rounds to even
  EXPECT_EQ(ListingRowsPerPage(4400, 300), 11);  // 10.67
  EXPECT_EQ(ListingRowsPerPage(1000, 300), 1);   // negative
  EXPECT_EQ(ListingRowsPerPage(1000, 0), 996);   // L counts as 1: no 1 / 0
}

TEST(TableListing, PagesSplitTheRowsWithIncreasingPageNumbers) {
  // Size 10: L = 300 twips; a page 14 L tall holds 10 rows.
  const ListingTable table = Table(25);
  constexpr int kWidth = 9000;
  constexpr int kHeight = 4200;
  EXPECT_EQ(ListingPageCount(table, 10, kHeight, RecorderMetric), 3);
  int row = 1;
  std::vector<int> starts;
  for (int page = 1; row <= 25; ++page) {
    RecordingCanvas canvas;
    starts.push_back(row);
    const int first = row;
    row = DrawListingPage(table, 10, kWidth, kHeight, page, row, RecorderMetric,
                          canvas);
    ASSERT_NE(TextCall(canvas,
                       "Vornet:   Plot   (page " + std::to_string(page) + ")"),
              nullptr)
        << page;
    // The page's first row sits at 3.5 L, its last at (rows + 2.5) L.
    const CanvasCall* top = TextCall(canvas, std::to_string(first) + ":");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->top_left, (PixelPoint{0, 1050}));
    EXPECT_EQ(TextCall(canvas, std::to_string(row) + ":"), nullptr);
    const CanvasCall* last = TextCall(canvas, std::to_string(row - 1) + ":");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->top_left.y, (row - first + 2.5) * 300);
  }
  EXPECT_EQ(starts, (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(row, 26);
}

TEST(TableListing, HugeFontStillPrintsOneRowPerPage) {
  // Size 64: L = 1920 twips, taller than a third of the page.
  const ListingTable table = Table(3);
  EXPECT_EQ(ListingPageCount(table, 64, 3000, RecorderMetric), 3);
  RecordingCanvas canvas;
  EXPECT_EQ(
      DrawListingPage(table, 64, 9000, 3000, 2, 2, RecorderMetric, canvas), 3);
  EXPECT_NE(TextCall(canvas, "2:"), nullptr);
  EXPECT_EQ(TextCall(canvas, "3:"), nullptr);
  // An empty table prints its heading on one page.
  EXPECT_EQ(ListingPageCount(Table(0), 12, 3000, RecorderMetric), 1);
  RecordingCanvas empty;
  EXPECT_EQ(
      DrawListingPage(Table(0), 12, 9000, 3000, 1, 1, RecorderMetric, empty),
      1);
  EXPECT_NE(TextCall(empty, "Vornet:   Plot   (page 1)"), nullptr);
}

TEST(TableListing, WideCellsAreCutToFitWithTwoDots) {
  // Ten units a code point; a column 50 wide.
  const auto width = [](std::string_view text) {
    return RecorderMetric(Font{.point_size = 10}, text).width;
  };
  struct Case {
    const char* text;
    int column;
    const char* printed;
  } cases[] = {
      {"abcd", 50, "abcd"},      // 40: narrower, unchanged
      {"  abcd  ", 50, "abcd"},  // trimmed first
      {"abcde", 50, "ab.."},     // 50 is not narrower; "abc.." neither
      {"abcdefghij", 50, "ab.."},
      {"abcdefghij", 51, "abc.."},
      {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\x78\x79", 50,
       "\xC3\xA4\xC3\xB6.."},  // "äöüßxy" cut between code points
      {"abc", 15, ".."},       // nothing fits
      {"", 0, ".."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListingCellText(c.text, c.column, width), c.printed) << c.text;
  }
}

TEST(TableListing, PageLayoutByHand) {
  // Size 10 on the recorder: font 150 twips-points, L = 300, d = 900.
  // Column widths round(10 / 8 * w * 15): 1106, 1162, 1219, 1294, 1369,
  // 3656, 1875; x = 0, 1106, 2268, 3487, 4781, 6150, 9806.
  ListingTable table = Table(0);
  ListingRow row = Row({"", "45.00", "5.00", "Planar", "3:", "  a comment  ",
                        "a long site name"});
  row.strike_dip = true;
  row.dip_quadrant = "NE";
  table.rows.push_back(row);
  RecordingCanvas canvas;
  DrawListingPage(table, 10, 12000, 4200, 1, 1, RecorderMetric, canvas);

  const auto at = [&](const std::string& text) {
    const CanvasCall* call = TextCall(canvas, text);
    return call == nullptr ? PixelPoint{-1, -1} : call->top_left;
  };
  EXPECT_EQ(at("Vornet:   Plot   (page 1)"), (PixelPoint{0, 0}));
  // Headers at 2 L; the angle headers end at x + d, "Dip/Plunge:" one
  // "x" (150) short: 1106 + 900 - 1050, 2268 + 900 - 1800.
  EXPECT_EQ(at("No:"), (PixelPoint{0, 600}));
  EXPECT_EQ(at("Azimut:"), (PixelPoint{956, 600}));
  EXPECT_EQ(at("Dip/Plunge:"), (PixelPoint{1368, 600}));
  EXPECT_EQ(at("Type:"), (PixelPoint{3487, 600}));
  EXPECT_EQ(at("Site:"), (PixelPoint{9806, 600}));
  // Row 1 at 3.5 L = 1050.
  EXPECT_EQ(at("1:"), (PixelPoint{0, 1050}));
  EXPECT_EQ(at("45.00"), (PixelPoint{1256, 1050}));  // 1106 + 900 - 750
  EXPECT_EQ(at("5.00"), (PixelPoint{2418, 1050}));   // 2268 + 900 - 750
  // Quadrant at x + round(0.6 * 975).
  EXPECT_EQ(at("NE"), (PixelPoint{2853, 1050}));
  EXPECT_EQ(at("Planar"), (PixelPoint{3487, 1050}));
  EXPECT_EQ(at("3:"), (PixelPoint{4781, 1050}));
  EXPECT_EQ(at("a comment"), (PixelPoint{6150, 1050}));
  // 16 code points of 150 in 1875: the longest "k - 2 + .." below 1875
  // is 12 code points (1800), k = 12.
  EXPECT_EQ(at("a long sit.."), (PixelPoint{9806, 1050}));

  // Two rules across the page at 1.2 L and 3.2 L, pen round(10 / 12 * 15).
  const std::vector<const CanvasCall*> lines = CallsOf(canvas, Kind::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points,
            (std::vector<PixelPoint>{{0, 360}, {12000, 360}}));
  EXPECT_EQ(lines[1]->points,
            (std::vector<PixelPoint>{{0, 960}, {12000, 960}}));
  EXPECT_EQ(lines[0]->pen.width, 12);
  EXPECT_EQ(lines[0]->pen.colour, kBlack);
}

TEST(TableListing, MarkCellDrawsSymbolCircleAndVectorStrokes) {
  // Column 5 at x = 4781, w' = 10 / 10 * 73 * 15 = 1095; L = 300.
  ListingTable table = Table(0);
  ListingRow normal = Row({"", "10.00", "20.00", "Linear", "1:"});
  normal.mark.symbol = 1;
  normal.mark.vector = true;
  normal.mark.vector_kind = 1;
  normal.mark.circles = true;
  normal.mark.circle_set[90] = true;
  ListingRow reverse = normal;
  reverse.mark.vector_kind = 2;
  reverse.mark.circles = false;
  ListingRow plain = normal;
  plain.mark.vector_kind = 0;
  plain.mark.circles = false;
  ListingRow planar = normal;  // a vector flag on a Planar draws nothing
  planar.cells[3] = "Planar";
  planar.mark.circles = false;
  table.rows = {normal, reverse, plain, planar};
  RecordingCanvas canvas;
  DrawListingPage(table, 10, 12000, 4200, 1, 1, RecorderMetric, canvas);

  // The cross of row 1: centre (4781 + round(0.34 * 1095), 4 L) =
  // (5153, 1200); size index round(10 / 10 * 3 * 15) = 45, h = 92.
  const std::vector<const CanvasCall*> crosses =
      CallsOf(canvas, Kind::kPolyline);
  ASSERT_EQ(crosses.size(), 4u);
  EXPECT_EQ(crosses[0]->points.front(), (PixelPoint{5153, 1200}));
  EXPECT_EQ(crosses[0]->points[1], (PixelPoint{5153, 1108}));

  // The circle of row 1: top left (4781 + 876, round(3.65 L)), diameter
  // round(10 / 10 * 15 * 12) = 180; black pen 15 wide, white brush.
  const std::vector<const CanvasCall*> circles =
      CallsOf(canvas, Kind::kEllipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->box, (PixelBox{5657, 1095, 5837, 1275}));
  EXPECT_EQ(circles[0]->pen.width, 15);
  EXPECT_EQ(circles[0]->pen.colour, kBlack);
  EXPECT_EQ(circles[0]->brush.colour, kWhite);

  // Vector strokes at xv = 4781 + round(0.52 * 1095) = 5350. Row J from
  // y1 = round((J + 2.6) L) to y2 = round((J + 3.3) L); D = 4 * 210, so
  // the head strokes are D / 14 = 60 across and along.
  std::vector<std::vector<PixelPoint>> strokes;
  for (const CanvasCall* call : CallsOf(canvas, Kind::kLine)) {
    if (call->points[0].y != call->points[1].y) strokes.push_back(call->points);
  }
  const std::vector<std::vector<PixelPoint>> expected = {
      // Row 1, normal: head at the bottom, pointing down.
      {{5350, 1080}, {5350, 1290}},
      {{5350, 1290}, {5410, 1230}},
      {{5350, 1290}, {5290, 1230}},
      // Row 2, reverse: head at the top, pointing up.
      {{5350, 1380}, {5350, 1590}},
      {{5350, 1380}, {5410, 1440}},
      {{5350, 1380}, {5290, 1440}},
      // Row 3, plain vector: as reverse.
      {{5350, 1680}, {5350, 1890}},
      {{5350, 1680}, {5410, 1740}},
      {{5350, 1680}, {5290, 1740}},
  };
  EXPECT_EQ(strokes, expected);
  // Letters at 4781 + round(0.6 * 1095) = 5438 on the rows' text lines.
  EXPECT_EQ(TextCall(canvas, "n")->top_left, (PixelPoint{5438, 1050}));
  EXPECT_EQ(TextCall(canvas, "r")->top_left, (PixelPoint{5438, 1350}));
  EXPECT_EQ(TextCall(canvas, "x")->top_left, (PixelPoint{5438, 1650}));
  EXPECT_EQ(CallsOf(canvas, Kind::kText).size(),
            8u + 4u * 5u + 3u);  // heading, headers, 4 rows, 3 letters
}

}  // namespace
}  // namespace vornet::render
