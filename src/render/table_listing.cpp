/*
 * Lays out a paged listing of the table rows in sizes scaled from the font size. MeasureListing
 * takes the line height and the angle-column width from the text measurer. ListingRowsPerPage
 * turns a page height into rows after four heading lines. DrawListingPage builds a ListingPainter
 * that draws the heading and then the page's rows, sharing column positions and widths computed
 * once from the table's screen widths. Helpers convert between millimetres, pixels and twips, fit
 * a picture into a box at its paper aspect, and shorten over-wide cells with "..".
 */
#include "render/table_listing.h"

#include <algorithm>
#include <cstddef>

#include "render/mark_painter.h"
#include "render/rounding.h"
#include "render/utf8.h"

namespace vornet::render {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMillimetresPerMetre = 1000.0;
constexpr double kTwipsPerInch = 1440.0;
// Twips per point of the listing font and per pixel of a 96-dpi screen.
constexpr int kTwipsPerPoint = 15;

// Rows of the page that headings and rules take, in line heights.
constexpr double kHeadingLines = 4.0;

// Layout in line heights L.
constexpr double kHeadingRuleY = 1.2;
constexpr double kColumnHeaderY = 2.0;
constexpr double kHeaderRuleY = 3.2;
constexpr double kFirstRowY = 3.5;
constexpr double kMarkCentreY = 4.0;
constexpr double kCircleTopY = 3.65;
constexpr double kVectorTopY = 3.6;
constexpr double kVectorBottomY = 4.3;

// Positions in column widths w'.
constexpr double kQuadrantX = 0.6;
constexpr double kMarkX = 0.34;
constexpr double kCircleX = 0.8;
constexpr double kVectorX = 0.52;
constexpr double kVectorLetterX = 0.6;

// The head strokes of the vector sign are D / 14 long across and along,
// with D four times the stroke's length.
constexpr double kHeadDivisor = 14.0;

// The widest angle text; its measured width is the offset d that both angle columns are
// right-aligned to.
constexpr char kAngleSample[] = "000.00";

// The columns the listing draws itself.
constexpr int kNumberColumn = 1;
constexpr int kFirstAngleColumn = 2;
constexpr int kSecondAngleColumn = 3;
constexpr int kTypeColumn = 4;
constexpr int kMarkColumn = 5;

// Cell `column` (1..C) of a row, "" when missing.
std::string_view CellOf(const ListingRow& row, int column) {
  // Columns are 1-based. Column 0 wraps to a huge index and also gives an empty view.
  const std::size_t index = static_cast<std::size_t>(column - 1);
  return index < row.cells.size() ? std::string_view(row.cells[index])
                                  : std::string_view();
}

int ScreenWidthOf(const ListingTable& table, int column) {
  const std::size_t index = static_cast<std::size_t>(column - 1);
  return index < table.column_widths.size() ? table.column_widths[index] : 0;
}

std::string_view TrimmedText(std::string_view text) {
  // Spaces and control characters, as the table's trimming does.
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') {
    text.remove_suffix(1);
  }
  return text;
}

// Byte offsets of the code points of `text`, and its size at the end.
std::vector<std::size_t> CodePointStarts(std::string_view text) {
  // For one one-byte code point followed by a two-byte one, the result is {0, 1, 3}. The trailing
  // size makes starts[k] the end of the first k code points.
  std::vector<std::size_t> starts;
  std::size_t i = 0;
  while (i < text.size()) {
    starts.push_back(i);
    NextCodePoint(text, i);
  }
  starts.push_back(text.size());
  return starts;
}

// Draws the page; the state every part of it shares.
class ListingPainter {
 public:
  ListingPainter(const ListingTable& table, int font_size,
                 const ListingMetrics& metrics, int page_width,
                 const TextMeasure& measure, Canvas& canvas)
      : table_(table),
        size_(font_size),
        page_width_(page_width),
        font_(ListingFont(font_size)),
        measure_(measure),
        canvas_(canvas),
        line_(metrics.line_height),
        angle_width_(metrics.angle_width) {
    // The column count comes from the headers, and each x is the sum of the earlier widths. A
    // width is round(size x screen width x 15 / 8); for example, size 10 and screen width 64 give
    // 1200.
    const int columns = static_cast<int>(table.headers.size());
    int x = 0;
    for (int column = 1; column <= columns; ++column) {
      column_x_.push_back(x);
      const int width =
          RoundToInt(static_cast<double>(size_) * ScreenWidthOf(table, column) *
                     kTwipsPerPoint / 8.0);
      column_width_.push_back(width);
      x += width;
    }
  }

  void DrawHeading(int page) {
    canvas_.set_font(font_);
    canvas_.set_text_background(std::nullopt);
    Text(0, 0,
         "Vornet:   " + table_.caption + "   (page " + std::to_string(page) +
             ")");
    // The rule pen is round(size x 15 / 12) wide, for example 10 at size 8.
    canvas_.set_pen(Pen{kBlack, RoundToInt(size_ * kTwipsPerPoint / 12.0),
                        PenStyle::kSolid});
    Rule(kHeadingRuleY);
    const int y = RoundToInt(kColumnHeaderY * line_);
    for (int column = 1; column <= ColumnCount(); ++column) {
      const std::string& header =
          table_.headers[static_cast<std::size_t>(column - 1)];
      if (column == kFirstAngleColumn || column == kSecondAngleColumn) {
        RightAligned(column, y, header);
      } else {
        Text(X(column), y, header);
      }
    }
    Rule(kHeaderRuleY);
  }

  void DrawRow(int row, int first_row) {
    const ListingRow& item = table_.rows[static_cast<std::size_t>(row - 1)];
    // `lines` is the row's offset within the page, and y = round((lines + 3.5) x L). For example,
    // the page's third row at L = 200 sits at 1100, just below the header rule at 640.
    const double lines = row - first_row;
    const int y = RoundToInt((lines + kFirstRowY) * line_);
    canvas_.set_font(font_);
    for (int column = 1; column <= ColumnCount(); ++column) {
      const std::string_view cell = CellOf(item, column);
      switch (column) {
        case kNumberColumn:
          Text(X(column), y, std::to_string(row) + ":");
          break;
        case kFirstAngleColumn:
        case kSecondAngleColumn:
          RightAligned(column, y, cell);
          // Strike/dip rows add their dip quadrant inside the second angle column, at 0.6 w'.
          if (column == kSecondAngleColumn && item.strike_dip) {
            Text(X(column) + RoundToInt(kQuadrantX * WPrime(column)), y,
                 item.dip_quadrant);
          }
          break;
        case kTypeColumn:
          Text(X(column), y, cell);
          break;
        case kMarkColumn:
          Text(X(column), y, cell);
          DrawMarkCell(item, column, lines, y);
          break;
        default:
          // Every other column is trimmed, and shortened with ".." when it is as wide as the
          // column in the listing font.
          Text(X(column), y,
               ListingCellText(cell, ColumnWidth(column),
                               [this](std::string_view text) {
                                 return measure_(font_, text).width;
                               }));
          break;
      }
    }
  }

 private:
  int ColumnCount() const { return static_cast<int>(column_x_.size()); }
  int X(int column) const {
    return column_x_[static_cast<std::size_t>(column - 1)];
  }
  int ColumnWidth(int column) const {
    return column_width_[static_cast<std::size_t>(column - 1)];
  }
  // w' of a column: s / 10 * screen width * 15, unrounded.
  double WPrime(int column) const {
    // This is 0.8 of the unrounded column width (divisor 10 against 8). Size 10 and screen width
    // 64 give 960 against 1200.
    return static_cast<double>(size_) * ScreenWidthOf(table_, column) *
           kTwipsPerPoint / 10.0;
  }

  void Text(int x, int y, std::string_view text) {
    // Empty text draws nothing.
    if (text.empty()) return;
    canvas_.DrawText({static_cast<double>(x), static_cast<double>(y)}, text);
  }

  // The angle columns end at x + d; column 3 one "x" earlier.
  void RightAligned(int column, int y, std::string_view text) {
    // The text is measured with a trailing "x", so column 3 ends one "x" width before X + d while
    // column 2 ends at X + d.
    std::string measured(text);
    if (column == kSecondAngleColumn) measured += "x";
    Text(X(column) + angle_width_ - measure_(font_, measured).width, y, text);
  }

  void Rule(double lines) {
    // A full-width horizontal line, with y rounded to a whole pixel.
    const double y = RoundToInt(lines * line_);
    canvas_.DrawLine({0.0, y}, {static_cast<double>(page_width_), y});
  }

  void DrawMarkCell(const ListingRow& item, int column, double lines, int y) {
    const double w = WPrime(column);
    const int x = X(column);
    Mark mark = item.mark;
    // The mark is sized round(size x 4.5), for example 45 at size 10, whatever size the row's mark
    // holds.
    mark.size = RoundToInt(size_ * 3.0 * kTwipsPerPoint / 10.0);
    DrawMark(mark, canvas_, MarkStyle::kNormal, x + RoundToInt(kMarkX * w),
             RoundToInt((lines + kMarkCentreY) * line_));
    canvas_.set_pen_colour(kBlack);
    canvas_.set_brush(Brush{kWhite, BrushStyle::kSolid});
    // The circle sign and the vector sign share a black pen, a white brush and a pen width of
    // round(size x 1.5).
    canvas_.set_pen_width(RoundToInt(size_ * kTwipsPerPoint / 10.0));
    if (item.mark.circles) {
      const double left = x + RoundToInt(kCircleX * w);
      const double top = RoundToInt((lines + kCircleTopY) * line_);
      // The diameter is round(size x 18), for example 180 at size 10, with the top-left corner at
      // 0.8 w' and 3.65 lines.
      const double diameter = RoundToInt(size_ * kTwipsPerPoint * 12.0 / 10.0);
      canvas_.DrawEllipse({left, top, left + diameter, top + diameter});
    }
    // The vector sign appears only when the type cell reads exactly "Linear".
    if (item.mark.vector && CellOf(item, kTypeColumn) == "Linear") {
      const double xv = x + RoundToInt(kVectorX * w);
      const double y1 = RoundToInt((lines + kVectorTopY) * line_);
      const double y2 = RoundToInt((lines + kVectorBottomY) * line_);
      canvas_.DrawLine({xv, y1}, {xv, y2});
      // The head strokes are 4/14 of the shaft. For the first row at L = 200: y1 = 720, y2 = 860,
      // head 40. Kind 1 puts the tip at 860 with the strokes back to 820; other kinds put the tip
      // at 720 with the strokes back to 760.
      const double head = 4.0 * (y2 - y1) / kHeadDivisor;
      const bool normal = item.mark.vector_kind == 1;
      // A normal displacement points down, the others up.
      const double tip = normal ? y2 : y1;
      const double back = RoundHalfEven(normal ? tip - head : tip + head);
      canvas_.DrawLine({xv, tip}, {RoundHalfEven(xv + head), back});
      canvas_.DrawLine({xv, tip}, {RoundHalfEven(xv - head), back});
      // The letter is "n" for kind 1, "r" for kind 2 and "x" for any other kind, including 0.
      const char* letter = normal                       ? "n"
                           : item.mark.vector_kind == 2 ? "r"
                                                        : "x";
      Text(x + RoundToInt(kVectorLetterX * w), y, letter);
    }
  }

  const ListingTable& table_;
  int size_;
  int page_width_;
  Font font_;
  const TextMeasure& measure_;
  Canvas& canvas_;
  int line_;
  int angle_width_;
  std::vector<int> column_x_;
  std::vector<int> column_width_;
};

}  // namespace

int MarginPixels(double millimetres, double dpi) {
  // 25.4 mm at 96 dpi gives 96 pixels.
  return RoundToInt(millimetres / kMillimetresPerMetre / kMetresPerInch * dpi);
}

int PixelsToMillimetres(double pixels, double dpi) {
  // !(dpi > 0) catches zero, negative and NaN and returns 0. Otherwise 96 pixels at 96 dpi give
  // 25.4 mm, rounded to 25.
  if (!(dpi > 0.0)) return 0;
  return RoundToInt(pixels / dpi * kMetresPerInch * kMillimetresPerMetre);
}

int PixelsToTwips(double pixels, double dpi) {
  if (!(dpi > 0.0)) return 0;
  // 96 pixels at 96 dpi give one inch, 1440 twips. A non-positive or NaN dpi gives 0.
  return RoundToInt(pixels / dpi * kTwipsPerInch);
}

PixelBox FitPictureInBox(ExportSize picture, const PixelBox& box, double dpi_x,
                         double dpi_y) {
  const double box_width = box.right - box.left;
  const double box_height = box.bottom - box.top;
  const double cx = (box.left + box.right) / 2.0;
  const double cy = (box.top + box.bottom) / 2.0;
  // An empty picture, an empty box or a non-positive dpi gives a zero-size box at the box centre.
  if (picture.width <= 0 || picture.height <= 0 || !(box_width > 0.0) ||
      !(box_height > 0.0) || !(dpi_x > 0.0) || !(dpi_y > 0.0)) {
    return {RoundHalfEven(cx), RoundHalfEven(cy), RoundHalfEven(cx),
            RoundHalfEven(cy)};
  }
  // Height in pixels per pixel of width that keeps the paper aspect.
  const double slope =
      static_cast<double>(picture.height) / picture.width * dpi_y / dpi_x;
  // Fills the width first and falls back to the height when the picture would be too tall. For
  // example, a 200 x 100 picture in a 400 x 400 box at equal dpi gives slope 0.5 and the box {0,
  // 100, 400, 300}.
  double width = box_width;
  double height = width * slope;
  if (height > box_height) {
    height = box_height;
    width = height / slope;
  }
  const double left = RoundHalfEven(box.left + (box_width - width) / 2.0);
  const double top = RoundHalfEven(box.top + (box_height - height) / 2.0);
  return {left, top, left + RoundHalfEven(width), top + RoundHalfEven(height)};
}

Font ListingFont(int font_size) {
  Font font;
  font.family = "Arial";
  // The point size is the font size times 15, for example 150 for size 10.
  font.point_size = font_size * kTwipsPerPoint;
  font.colour = kBlack;
  return font;
}

ListingMetrics MeasureListing(const ListingTable& table, int font_size,
                              const TextMeasure& measure) {
  const Font font = ListingFont(font_size);
  const std::string first_header =
      table.headers.empty() ? std::string() : table.headers.front();
  ListingMetrics metrics;
  // The line height is the measured height of the first header, or of the empty string when there
  // are no headers. It is kept at least 1, because ListingRowsPerPage divides by it.
  metrics.line_height = std::max(1, measure(font, first_header).height);
  metrics.angle_width = measure(font, kAngleSample).width;
  return metrics;
}

int ListingRowsPerPage(int page_height, int line_height) {
  // For example, 3000 / 100 gives 30 lines; minus the four heading lines leaves 26 rows. The
  // result is never below 1.
  const double lines =
      static_cast<double>(page_height) / std::max(1, line_height);
  return std::max(1, RoundToInt(lines - kHeadingLines));
}

int DrawListingPage(const ListingTable& table, int font_size, int page_width,
                    int page_height, int page, int first_row,
                    const TextMeasure& measure, Canvas& canvas) {
  const int row_count = static_cast<int>(table.rows.size());
  // A first_row below 1 is clamped to 1.
  first_row = std::max(1, first_row);
  const ListingMetrics metrics = MeasureListing(table, font_size, measure);
  ListingPainter painter(table, font_size, metrics, page_width, measure,
                         canvas);
  painter.DrawHeading(page);
  const int rows = ListingRowsPerPage(page_height, metrics.line_height);
  // Past the end of the table, last_row falls below first_row: no row is drawn and first_row is
  // returned. Otherwise the result is the next page's first row, for example 53 for first row 27
  // with 26 rows per page and 53 rows.
  const int last_row = std::min(row_count, first_row + rows - 1);
  for (int row = first_row; row <= last_row; ++row) {
    painter.DrawRow(row, first_row);
  }
  canvas.set_pen_width(1);
  return std::max(first_row, last_row + 1);
}

std::string ListingCellText(std::string_view text, int column_width,
                            const std::function<int(std::string_view)>& width) {
  const std::string_view trimmed = TrimmedText(text);
  // The text must be strictly narrower than the column.
  if (width(trimmed) < column_width) return std::string(trimmed);
  const std::vector<std::size_t> starts = CodePointStarts(trimmed);
  const int length = static_cast<int>(starts.size()) - 1;
  // Step k keeps the first k - 2 code points plus "..". For "abcdef" the tries are "abc..",
  // "ab..", "a.." and "..". Text of three code points or fewer goes straight to "..".
  for (int k = length - 1; k >= 2; --k) {
    std::string cut(trimmed.substr(0, starts[static_cast<std::size_t>(k - 2)]));
    cut += "..";
    if (width(cut) < column_width) return cut;
  }
  return "..";
}

int ListingPageCount(const ListingTable& table, int font_size, int page_height,
                     const TextMeasure& measure) {
  const int rows = ListingRowsPerPage(
      page_height, MeasureListing(table, font_size, measure).line_height);
  const int row_count = static_cast<int>(table.rows.size());
  // Ceiling division, at least 1. For example, 53 rows at 26 per page give 3 pages, and no rows
  // give 1.
  return std::max(1, (row_count + rows - 1) / rows);
}

}  // namespace vornet::render
