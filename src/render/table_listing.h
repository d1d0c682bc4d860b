#ifndef VORNET_RENDER_TABLE_LISTING_H_
#define VORNET_RENDER_TABLE_LISTING_H_

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "render/canvas.h"
#include "render/chart_export.h"
#include "render/mark.h"

namespace vornet::render {

// The printed page: the data table as a paged listing, and the geometry
// that puts a page picture (listing page or chart) onto the paper.
//
// Units: printer pixels for the paper (with the printer's horizontal and
// vertical resolutions, dots per inch, which may differ), twips (1/1440
// inch) inside a listing page, millimetres for the margins the user sets.

// --- Page geometry -----------------------------------------------------------

// A margin of `millimetres` in printer pixels at `dpi`:
// round(mm / 1000 / 0.0254 * dpi).
int MarginPixels(double millimetres, double dpi);

// A length in printer pixels at `dpi` in whole millimetres:
// round(pixels / dpi * 0.0254 * 1000). Gives the smallest margin a printer
// allows from its physical offset (the unprintable border), and the paper
// size the print dialog shows. 0 for a resolution of 0 or less.
int PixelsToMillimetres(double pixels, double dpi);

// A length in printer pixels at `dpi` as twips: round(pixels / dpi * 1440).
int PixelsToTwips(double pixels, double dpi);

// Where a picture of `picture` proportions lands in `box` (printer
// pixels): the largest size that fits keeping the picture's aspect ratio
// on paper, so that with dpi_x != dpi_y the height in pixels is the width
// times h / w times dpi_y / dpi_x; centred in the box. Corners rounded to
// whole pixels. An empty picture or box gives the box's centre, empty.
PixelBox FitPictureInBox(ExportSize picture, const PixelBox& box, double dpi_x,
                         double dpi_y);

// --- Table listing -----------------------------------------------------------

// One table row as the listing prints it.
struct ListingRow {
  // Texts of the shown columns 1..C; cells[0] (column 1) is not printed,
  // the row number stands there. Missing cells print as "".
  std::vector<std::string> cells;
  Mark mark;                 // the decoded mark of the item record
  bool strike_dip = false;   // the record's notation key "N" is "S"
  std::string dip_quadrant;  // the record's "DipDir", for strike/dip rows
};

// The table and the page a listing is laid out for.
struct ListingTable {
  std::vector<ListingRow> rows;      // row J is rows[J - 1]
  std::vector<std::string> headers;  // headers of columns 1..C
  // Screen widths in pixels of columns 1..C; the listing scales them with
  // the font size. A header without a width takes width 0.
  std::vector<int> column_widths;
  std::string caption;  // the window caption
};

// The size of a one-line text in `font`, in the units the font's size is
// given in (twips for the listing font, see ListingFont). The same type
// as the metafile canvas's measure.
using TextMeasure =
    std::function<TextExtent(const Font& font, std::string_view utf8)>;

// Listing font sizes the dialog allows, points.
inline constexpr int kMinListingFontSize = 4;
inline constexpr int kMaxListingFontSize = 64;

// The listing's font in the page's twip units: Arial of size
// round(size * 15), which a 96-dpi surface draws size points tall.
Font ListingFont(int font_size);

// Line height L (the text height of the first column header, at least 1)
// and d, the width of "000.00", that right-align the angle columns.
struct ListingMetrics {
  int line_height = 1;
  int angle_width = 0;
};
ListingMetrics MeasureListing(const ListingTable& table, int font_size,
                              const TextMeasure& measure);

// Rows on a page `page_height` twips tall: round(height / L - 4), at
// least 1 however large the font.
int ListingRowsPerPage(int page_height, int line_height);

// Draws page `page` (1, 2, ...) of the listing, which starts at row
// `first_row` (1-based), onto `canvas` in twips: the heading "Vornet:   "
// + caption + "   (page k)" with a rule under it, the column headers with
// a rule under them, then the rows; returns the row the next page starts
// with (one past the table's last row when the listing is complete).
// `page_width` and `page_height` are the printable box in twips; the
// caller clips the drawing to it. Every text is measured with `measure`.
//
// Layout (size s points, L and d of MeasureListing, x the left of the
// column, column widths round(s / 8 * screen width * 15), w' = s / 10 *
// screen width * 15 of the column at hand, row J at y = round((J - a +
// 3.5) L) for the page's first row a):
//   column 1      J + ":"
//   columns 2, 3  right-aligned to end at x + d (column 3 measured with an
//                 "x" appended, so it ends one "x" short); a strike/dip
//                 row's dip quadrant at x + round(0.6 w') of column 3
//   column 4      the type text
//   column 5      the cell text, the mark symbol at (x + round(0.34 w'),
//                 round((J - a + 4) L)) with size index round(s * 4.5),
//                 then, with a black pen of round(s * 1.5) and a white
//                 brush, the circle sign (circles flag: a circle of
//                 diameter round(s * 18) at x + round(0.8 w')) and, for a
//                 Linear row with the vector flag, the vector sign: a
//                 stroke at x + round(0.52 w') from round((J - a + 3.6) L)
//                 to round((J - a + 4.3) L) with a head of two strokes
//                 D / 14 across and along (D four times its length), at
//                 the bottom for a normal displacement, else at the top,
//                 and the letter "n", "r" (reverse) or "x" (plain) at
//                 x + round(0.6 w')
//   columns 6..C  the trimmed text, cut to the longest "first k - 2
//                 characters + .." narrower than the column when it is
//                 not narrower itself (ListingCellText)
int DrawListingPage(const ListingTable& table, int font_size, int page_width,
                    int page_height, int page, int first_row,
                    const TextMeasure& measure, Canvas& canvas);

// What column 6 and the extra columns print for `text` in a column
// `column_width` wide: the trimmed text when its width is below the
// column's, else its first k - 2 characters (code points) followed by
// ".." for the largest k below its length for which that is narrower than
// the column; ".." when nothing fits.
std::string ListingCellText(std::string_view text, int column_width,
                            const std::function<int(std::string_view)>& width);

// The pages the listing takes (each at least one row; 1 for no rows).
int ListingPageCount(const ListingTable& table, int font_size, int page_height,
                     const TextMeasure& measure);

}  // namespace vornet::render

#endif  // VORNET_RENDER_TABLE_LISTING_H_
