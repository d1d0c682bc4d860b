#include "render/chart_label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "render/canvas_printers.h"
#include "render/chart.h"
#include "render/recording_canvas.h"

namespace vornet::render {
namespace {

using Kind = CanvasCall::Kind;

constexpr double kTolDeg = 1e-9;
constexpr double kTolRadius = 1e-12;

// Text forms written out by hand, field by field.
//   radius 1.5 -> 15000 = 3A98, angle 90 -> 900 = 0384, 12 pt = 000C, bold
//   and italic "1100", red text 000000FF on white 00FFFFFF in a blue frame
//   00FF0000, frame on "1", width "bold" 2, stereogram only 1, "Arial"
//   41 72 69 61 6C, text "N" CR LF "S" 4E 0D 0A 53, rotating "1", "0".
constexpr char kRotatingText[] =
    "3A980384000C1100000000FF00FFFFFF00FF0000121417269616C#4E0D0A53#10";
//   radius 0.25 -> 2500 = 09C4, angle 359.9 -> 3599 = 0E0F, 8 pt = 0008,
//   underline and strikeout "0011", green text 0000FF00 on black 00000000,
//   frame colour 00808080, no frame "0", medium 1, rose only 3, empty font
//   name, text "e acute" E9, and the older form without the last digits.
constexpr char kOlderFormText[] =
    "09C40E0F000800110000FF000000000000808080013#E9#";

ChartLabel RotatingLabel() {
  ChartLabel label;
  label.text = "N\r\nS";
  label.radius = 1.5;
  label.angle = 90.0;
  label.font_size = 12;
  label.bold = true;
  label.italic = true;
  label.text_colour = kRed;
  label.background_colour = kWhite;
  label.frame_colour = kBlue;
  label.frame_width = 2;
  label.view = kLabelStereogramView;
  label.rotates = 1;
  return label;
}

ChartLabel OlderFormLabel() {
  ChartLabel label;
  label.text = "\u00e9";
  label.radius = 0.25;
  label.angle = 359.9;
  label.font_name = "";
  label.font_size = 8;
  label.underline = true;
  label.strikeout = true;
  label.text_colour = kGreen;
  label.background_colour = kBlack;
  label.frame_colour = 0x00808080;
  label.no_frame = true;
  label.frame_width = 1;
  label.view = kLabelRoseView;
  return label;
}

ChartLabel Decoded(const std::string& text) {
  ChartLabel label;
  const core::Status status = DecodeChartLabel(text, label);
  EXPECT_TRUE(status.ok()) << text << ": " << status.message();
  return label;
}

TEST(ChartLabel, EncodesToTheHandWrittenText) {
  EXPECT_EQ(EncodeChartLabel(RotatingLabel()), kRotatingText);
  // Written again, the older form gets its two digits: screen-fixed.
  EXPECT_EQ(EncodeChartLabel(OlderFormLabel()),
            std::string(kOlderFormText) + "00");
}

TEST(ChartLabel, DecodesBothFormsFromTheHandWrittenText) {
  EXPECT_EQ(Decoded(kRotatingText), RotatingLabel());
  EXPECT_EQ(Decoded(kOlderFormText), OlderFormLabel());
  EXPECT_FALSE(Decoded(kOlderFormText).rotating());
  // One character after the text's "#" is not yet the two digits; more
  // than two are ignored (a reader may leave the line's "}" on).
  EXPECT_EQ(Decoded(std::string(kOlderFormText) + "}"), OlderFormLabel());
  EXPECT_EQ(Decoded(std::string(kRotatingText) + "}"), RotatingLabel());
  // Lower-case digits read the same.
  EXPECT_EQ(Decoded("3a980384000c1100000000ff00ffffff00ff0000121417269616c#"
                    "4e0d0a53#10"),
            RotatingLabel());
  // Style characters other than "1" are off; a no-frame character other
  // than "0" means a frame.
  ChartLabel odd = Decoded(
      "0000000000002X1?00000000000000000000000072"
      "0##11");
  EXPECT_FALSE(odd.bold);
  EXPECT_FALSE(odd.italic);
  EXPECT_TRUE(odd.underline);
  EXPECT_FALSE(odd.strikeout);
  EXPECT_FALSE(odd.no_frame);
  EXPECT_EQ(odd.view, 0);
  EXPECT_EQ(odd.reserved, 1);
}

TEST(ChartLabel, PlaceFieldsOfTheWorkedExample) {
  ChartLabel label;
  label.radius = 1.5;
  label.angle = 90.0;
  const std::string text = EncodeChartLabel(label);
  EXPECT_EQ(text.substr(0, 8), "3A980384");
}

// Every value a file can hold comes back as the same digits, however often
// it is read and written: v / 10000 * 10000 is not always v in floating
// point (3 / 10000 * 10000 = 2.9999999999999996).
TEST(ChartLabel, StoredPlaceSurvivesRepeatedSaving) {
  for (const char* place : {"00030000", "000C0E0F", "00180001", "FFFFFFFF",
                            "270F0E0F", "00000003"}) {
    const std::string text =
        std::string(place) + "000A0000000000000000000000000000000##10";
    std::string again = text;
    for (int save = 0; save < 3; ++save) {
      again = EncodeChartLabel(Decoded(again));
    }
    EXPECT_EQ(again, text);
  }
}

TEST(ChartLabel, FieldsThatDoNotFitAreClampedIntoTheirDigits) {
  struct Case {
    const char* name;
    ChartLabel label;
    std::size_t position;  // 0-based
    const char* digits;
  };
  auto with = [](auto change) {
    ChartLabel label;
    change(label);
    return label;
  };
  const Case cases[] = {
      {"radius 8.75", with([](ChartLabel& l) { l.radius = 8.75; }), 0, "FFFF"},
      {"negative radius", with([](ChartLabel& l) { l.radius = -0.1; }), 0,
       "0000"},
      {"NaN radius", with([](ChartLabel& l) {
         l.radius = std::numeric_limits<double>::quiet_NaN();
       }),
       0, "0000"},
      {"angle 7000", with([](ChartLabel& l) { l.angle = 7000; }), 4, "FFFF"},
      {"font size 70000", with([](ChartLabel& l) { l.font_size = 70000; }), 8,
       "FFFF"},
      {"frame width 20", with([](ChartLabel& l) { l.frame_width = 20; }), 41,
       "F"},
      {"view -1", with([](ChartLabel& l) { l.view = -1; }), 42, "0"},
  };
  for (const Case& c : cases) {
    const std::string text = EncodeChartLabel(c.label);
    EXPECT_EQ(text.substr(c.position, std::string(c.digits).size()), c.digits)
        << c.name;
    // The font name still starts at its place.
    EXPECT_EQ(text.substr(kLabelFixedFieldsLength, 11), "417269616C#")
        << c.name;
  }
}

TEST(ChartLabel, CharactersAboveFFAreWrittenAsQuestionMarksAndReported) {
  ChartLabel label;
  label.font_name = "A";
  label.text = "\u2192 \u00b0\u2192\u20ac";
  std::string unstorable;
  const std::string text = EncodeChartLabel(label, &unstorable);
  EXPECT_EQ(text.substr(kLabelFixedFieldsLength), "41#3F20B03F3F#00");
  EXPECT_EQ(unstorable, "\u2192\u20ac");
  // Without a report the text is the same.
  EXPECT_EQ(EncodeChartLabel(label), text);
}

TEST(ChartLabel, MalformedTextsAreRefusedAndLeaveTheLabel) {
  const std::string fixed = "3A980384000C1100000000FF00FFFFFF00FF0000121";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"", "The label text is too short (0 characters, 43 at least)."},
      {fixed.substr(0, 42),
       "The label text is too short (42 characters, 43 at least)."},
      {fixed, "The label's font name is not ended by \"#\"."},
      {fixed + "4172#", "The label's text is not ended by \"#\"."},
      {"3A98038G" + fixed.substr(8) + "##",
       "Character 8 of the label is not a hexadecimal digit."},
      {fixed.substr(0, 20) + " " + fixed.substr(21) + "##",
       "Character 21 of the label is not a hexadecimal digit."},
      {fixed.substr(0, 42) + "x##",
       "Character 43 of the label is not a hexadecimal digit."},
      {fixed + "417#41#",
       "Character 47 of the label is not a hexadecimal "
       "digit."},
      {fixed + "41#4", "The label's text ends inside a character code."},
      {fixed + "##1Z", "Character 47 of the label is not a hexadecimal digit."},
  };
  for (const Case& c : cases) {
    ChartLabel label = RotatingLabel();
    const core::Status status = DecodeChartLabel(c.text, label);
    EXPECT_EQ(status, core::Status(core::StatusCode::kFormatError, c.message))
        << c.text;
    EXPECT_EQ(label, RotatingLabel()) << c.text;
  }
}

// A label for the drawing tests on the default 800 x 800 chart (cx = cy =
// 400, k = 320 pixels per unit, s = 1): radius 0.5 at chart angle 90 is
// the pixel (560, 400). Font 10 pt -> round(1 * 10 * 1.5) = 15 pt on the
// canvas; the recording canvas measures a text as 15 wide per character
// and 30 high, so H = 30 and m = round(30 / 6) + 1 = 6.
ChartLabel DrawnLabel() {
  ChartLabel label;
  label.text = "AB\r\nC";
  label.radius = 0.5;
  label.angle = 90.0;
  label.font_name = "Courier";
  label.font_size = 10;
  label.italic = true;
  label.text_colour = kBlue;
  label.background_colour = 0x00C0FFFF;
  label.frame_colour = kRed;
  label.frame_width = 1;  // "medium": trunc(1 * 1 * 2) + 1 = 3 pixels
  label.rotates = 1;
  return label;
}

TEST(ChartLabel, DrawsFrameAndLinesAtTheAnchor) {
  const Chart chart;
  RecordingCanvas canvas;
  const PixelBox box = DrawChartLabel(DrawnLabel(), chart, canvas);
  // W = 2 characters * 15 = 30, two lines: (560 - 6, 400 - 6, 560 + 30 +
  // 6, 400 + 2 * 30 + 6).
  EXPECT_EQ(box, (PixelBox{554, 394, 596, 466}));

  const std::vector<CanvasCall>& calls = canvas.calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, Kind::kRectangle);
  EXPECT_EQ(calls[0].box, box);
  EXPECT_EQ(calls[0].pen, (Pen{kRed, 3, PenStyle::kSolid}));
  EXPECT_EQ(calls[0].brush, (Brush{0x00C0FFFF, BrushStyle::kSolid}));

  Font font;
  font.family = "Courier";
  font.point_size = 15;
  font.italic = true;
  font.colour = kBlue;
  const std::pair<PixelPoint, std::string> lines[] = {{{560, 400}, "AB"},
                                                      {{560, 430}, "C"}};
  for (int j = 0; j < 2; ++j) {
    const CanvasCall& text = calls[1 + j];
    EXPECT_EQ(text.kind, Kind::kText);
    EXPECT_EQ(text.top_left, lines[j].first);
    EXPECT_EQ(text.text, lines[j].second);
    EXPECT_EQ(text.font, font);
    EXPECT_EQ(text.text_background, std::nullopt);
  }
}

TEST(ChartLabel, NoFrameDrawsOnlyTheTextAndFontFollowsTheScale) {
  Chart chart;
  chart.SetSize(1600, 1600);  // s = 2, k = 640: the anchor is (1120, 800)
  ChartLabel label = DrawnLabel();
  label.no_frame = true;
  label.text = "A\nB\rC\r\n";  // three lines; a final break adds none
  label.font_size = 7;         // round(2 * 7 * 1.5) = 21
  RecordingCanvas canvas;
  const PixelBox box = DrawChartLabel(label, chart, canvas);
  // H = 42, m = round(7) + 1 = 8, W = 21.
  EXPECT_EQ(box, (PixelBox{1112, 792, 1120 + 21 + 8, 800 + 3 * 42 + 8}));
  ASSERT_EQ(canvas.calls().size(), 3u);
  for (const CanvasCall& call : canvas.calls()) {
    EXPECT_EQ(call.kind, Kind::kText);
    EXPECT_EQ(call.font.point_size, 21);
  }
  EXPECT_EQ(canvas.calls()[2].top_left, (PixelPoint{1120, 884}));

  // The smallest font is 1 point.
  label.font_size = 0;
  canvas.ClearCalls();
  DrawChartLabel(label, chart, canvas);
  EXPECT_EQ(canvas.calls()[0].font.point_size, 1);
}

TEST(ChartLabel, ScreenFixedLabelKeepsItsPlaceWhileRotatingLabelTurns) {
  Chart chart;
  ChartLabel rotating = DrawnLabel();
  ChartLabel fixed = DrawnLabel();
  fixed.rotates = 0;
  fixed.angle = 0.0;  // placed at chart angle 90 under the offset -90

  RecordingCanvas canvas;
  EXPECT_EQ(DrawChartLabel(fixed, chart, canvas).left, 554);
  EXPECT_EQ(DrawChartLabel(rotating, chart, canvas).left, 554);

  // View turned by 30 degrees clockwise: the rotating label's screen
  // direction is 120 degrees from up: (400 + 160 sin 120, 400 - 160 cos
  // 120) = (538.56, 480) -> (539, 480).
  chart.set_angle_offset(-60.0);
  canvas.ClearCalls();
  DrawChartLabel(fixed, chart, canvas);
  DrawChartLabel(rotating, chart, canvas);
  EXPECT_EQ(canvas.calls()[1].top_left, (PixelPoint{560, 400}));
  EXPECT_EQ(canvas.calls()[4].top_left, (PixelPoint{539, 480}));
}

TEST(ChartLabel, DrawingStoresBoxesAndSkipsOtherViews) {
  const Chart chart;
  std::vector<ChartLabel> labels(3, DrawnLabel());
  labels[1].view = kLabelRoseView;
  labels[2].view = kLabelStereogramView;
  labels[2].radius = 0.0;  // anchor at the centre (400, 400)
  RecordingCanvas canvas;
  DrawChartLabels(labels, kLabelStereogramView, chart, canvas);
  EXPECT_EQ(canvas.calls().size(), 6u);
  EXPECT_EQ(labels[0].box, (PixelBox{554, 394, 596, 466}));
  EXPECT_EQ(labels[1].box, PixelBox{});  // not drawn
  EXPECT_EQ(labels[2].box, (PixelBox{394, 394, 436, 466}));
}

TEST(ChartLabel, HitTestTakesTheFirstShownLabelStrictlyInsideItsBox) {
  std::vector<ChartLabel> labels(3, DrawnLabel());
  labels[0].box = {554, 394, 596, 466};
  labels[0].view = kLabelRoseView;  // made on the rose diagram
  labels[1].box = {554, 394, 596, 466};
  labels[2].box = {580, 380, 700, 500};
  struct Case {
    double x, y;
    int view;
    int expected;
  } cases[] = {
      {555, 395, kLabelStereogramView, 1},  // label 0 is not on this view
      {555, 395, kLabelRoseView, 0},
      {590, 400, kLabelStereogramView, 1},   // first of two overlapping
      {554, 400, kLabelStereogramView, -1},  // on the left edge
      {555, 394, kLabelStereogramView, -1},  // on the top edge
      {596, 400, kLabelStereogramView, 2},   // right edge of 1, inside 2
      {560, 466, kLabelStereogramView, -1},  // bottom edge
      {699.5, 499.5, kLabelDensityView, 2},
      {10, 10, kLabelStereogramView, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitTestChartLabels(labels, c.view, c.x, c.y), c.expected)
        << c.x << ", " << c.y << " view " << c.view;
  }
  // A label never drawn has an empty box and is never hit.
  EXPECT_EQ(HitTestChartLabels(std::vector<ChartLabel>(1), 1, 0, 0), -1);
}

TEST(ChartLabel, PlacedLabelIsDrawnWhereItWasPlaced) {
  Chart chart;
  chart.set_angle_offset(-60.0);
  // Pixel (560, 400) is right of the centre: screen direction 90, chart
  // angle 90 - 30 = 60 under the offset -60, radius 160 / 320 = 0.5.
  ChartLabel rotating = DrawnLabel();
  PlaceChartLabel(rotating, chart, {560, 400});
  EXPECT_NEAR(rotating.angle, 60.0, kTolDeg);
  EXPECT_NEAR(rotating.radius, 0.5, kTolRadius);
  ChartLabel fixed = DrawnLabel();
  fixed.rotates = 0;
  PlaceChartLabel(fixed, chart, {560, 400});
  EXPECT_NEAR(fixed.angle, 0.0, kTolDeg);  // 60 + (-60)

  RecordingCanvas canvas;
  DrawChartLabel(rotating, chart, canvas);
  DrawChartLabel(fixed, chart, canvas);
  EXPECT_EQ(canvas.calls()[1].top_left, (PixelPoint{560, 400}));
  EXPECT_EQ(canvas.calls()[4].top_left, (PixelPoint{560, 400}));

  // Up and left of the centre, screen-fixed: chart angle 315 - 30 = 285
  // plus the offset -60 is 225.
  PlaceChartLabel(fixed, chart, {300, 300});
  EXPECT_NEAR(fixed.angle, 225.0, kTolDeg);
  EXPECT_NEAR(fixed.radius, std::sqrt(2.0) * 100 / 320, kTolRadius);
}

TEST(ChartLabel, SwitchingRotationConvertsTheAngle) {
  struct Case {
    double angle;
    std::uint8_t rotates;
    bool switch_to;
    double offset;
    double expected;
  } cases[] = {
      {10, 0, true, -90, 100},   // on: angle - offset
      {100, 1, false, -90, 10},  // off: angle + offset
      {350, 1, false, 30, 20},   // 380 wrapped
      {20, 0, true, 30, 350},    // -10 wrapped
      {20, 1, true, 30, 20},     // already rotating: unchanged
  };
  for (const Case& c : cases) {
    ChartLabel label;
    label.angle = c.angle;
    label.rotates = c.rotates;
    SetChartLabelRotates(label, c.switch_to, c.offset);
    EXPECT_NEAR(label.angle, c.expected, kTolDeg) << c.angle;
    EXPECT_EQ(label.rotating(), c.switch_to) << c.angle;
  }
}

}  // namespace
}  // namespace vornet::render
