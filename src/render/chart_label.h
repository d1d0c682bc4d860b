#ifndef VORNET_RENDER_CHART_LABEL_H_
#define VORNET_RENDER_CHART_LABEL_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/status.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/colour.h"

namespace vornet::render {

// The views a label belongs to (its `view` byte). A label of view 0 is
// drawn on every diagram; any other only on the view it was made on.
inline constexpr int kLabelAllViews = 0;
inline constexpr int kLabelStereogramView = 1;
inline constexpr int kLabelDensityView = 2;
inline constexpr int kLabelRoseView = 3;

// A free text label on the chart (`TVNLabel`): a record copied whole.
//
// Place: the text's top-left anchor at chart `radius` (1 = primitive) and
// `angle` in degrees. A rotating label (`rotates` not 0) holds a chart
// angle and turns with the view rotation; a screen-fixed one holds chart
// angle + the chart's angle offset at the time it was placed, so that it
// keeps its place on screen whatever the rotation.
//
// Text: UTF-8, lines separated by line breaks (CR LF, LF or CR; a break
// at the very end starts no further line). Colours are 0x00BBGGRR; the
// font size is in points and is drawn scaled with the chart.
//
// `box` is where the label was last drawn, in pixels, (0, 0, 0, 0) until
// then; hit tests use it. It is not part of the text form.
struct ChartLabel {
  std::string text;
  double radius = 0.0;
  double angle = 0.0;  // degrees, [0, 360)
  std::string font_name = "Arial";
  int font_size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  Colour text_colour = kBlack;
  Colour background_colour = kWhite;
  Colour frame_colour = kBlack;
  bool no_frame = false;  // no frame and no background
  PixelBox box;
  int frame_width = 0;  // 0 "light", 1 "medium", 2 "bold"
  int view = kLabelAllViews;
  std::uint8_t rotates = 0;  // 1 turns with the diagram, 0 screen-fixed
  std::uint8_t reserved = 0;

  bool rotating() const { return rotates != 0; }

  friend bool operator==(const ChartLabel&, const ChartLabel&) = default;
};

// --- Text form ---------------------------------------------------------------
//
// Upper-case hexadecimal fields, concatenated:
//   trunc(radius * 10000) 4 digits, trunc(angle * 10) 4, font size 4;
//   "1"/"0" for bold, italic, underline, strikeout;
//   text, background and frame colour, 8 digits each;
//   "0" when no frame else "1", frame width 1 digit, view 1 digit;
//   the font name's character codes, 2 digits each, then "#";
//   the text's character codes (line breaks included), then "#";
//   rotates 1 digit, reserved 1 digit.
// The project file holds this text as a line, the text data file as the
// line "//{L" + text + "}".

// Number of characters before the font name: 12 + 4 + 24 + 3.
inline constexpr std::size_t kLabelFixedFieldsLength = 43;

// The text form of `label`. Numbers that do not fit their digits are
// clamped into them (a radius above 6.5535, a font size above 65535,
// frame width or view above 15), so the fields always keep their places.
// Characters above U+00FF have no two-digit code: each is written as "?"
// and, when `unstorable` is given, appended to it once (UTF-8).
std::string EncodeChartLabel(const ChartLabel& label,
                             std::string* unstorable = nullptr);

// Reads a label from its text form. A text that stops after the text's
// "#" (or has one character more) is a label of the older form without
// the last two digits: rotates and reserved are 0, a screen-fixed label.
// Whatever follows those two digits is ignored (a reader may pass the
// closing "}" of a label line along). Character codes become the code
// points U+0000..U+00FF. Upper- and lower-case digits are read.
//
// kFormatError, with `label` unchanged, when the text is shorter than the
// fixed fields, a numeric field or character code holds a character that
// is no hexadecimal digit, or the font name or the text is not ended by
// "#".
core::Status DecodeChartLabel(std::string_view text, ChartLabel& label);

// --- Drawing and hit testing -------------------------------------------------

// Whether a label is drawn on, and can be hit on, the view `current_view`
// (one of kLabel...View).
inline bool LabelShownInView(const ChartLabel& label, int current_view) {
  return label.view == kLabelAllViews || label.view == current_view;
}

// Draws one label on `canvas` at the chart's geometry and returns its box,
// whatever its view:
//   anchor (x, y)  the pixel of chart point (angle - a, radius), a = 0 for
//                  a rotating label, the chart's angle offset otherwise;
//   font           name, style and text colour of the label, size
//                  round(s * size * 1.5) points (s the drawing scale), at
//                  least 1;
//   W, H           widest line and the height of "X"; margin m =
//                  round(H / 6) + 1; n lines;
//   box            (x - m, y - m, x + W + m, y + n H + m);
//   frame          unless `no_frame`: the box as a rectangle filled with
//                  the background colour, outlined in the frame colour
//                  with the scaled width of `frame_width`;
//   text           each line j at (x, y + j H), transparent.
// The canvas state is left as the drawing set it.
PixelBox DrawChartLabel(const ChartLabel& label, const Chart& chart,
                        Canvas& canvas);

// Draws the labels shown on `current_view`, in list order, and stores
// each drawn box in its label. Draw a copy to keep the boxes of another
// surface (an export picture must not move the screen's hit boxes).
void DrawChartLabels(std::span<ChartLabel> labels, int current_view,
                     const Chart& chart, Canvas& canvas);

// The first label, in list order, shown on `current_view` whose stored
// box strictly contains the pixel (left < x < right, top < y < bottom);
// -1 when there is none.
int HitTestChartLabels(std::span<const ChartLabel> labels, int current_view,
                       double x, double y);

// --- Placing
// -------------------------------------------------------------------

// Puts the label's anchor at pixel `p` (creating a label, dragging it):
// radius = the pixel's chart radius; angle = its chart angle for a
// rotating label, chart angle + angle offset wrapped into [0, 360) for a
// screen-fixed one.
void PlaceChartLabel(ChartLabel& label, const Chart& chart, PixelPoint p);

// Switches "rotate with diagram" keeping the label where it is shown:
// switched on, angle = angle - offset; switched off, angle = angle +
// offset; both wrapped into [0, 360). Nothing changes when the label
// already is as asked.
void SetChartLabelRotates(ChartLabel& label, bool rotates, double angle_offset);

}  // namespace vornet::render

#endif  // VORNET_RENDER_CHART_LABEL_H_
