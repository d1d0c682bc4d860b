#ifndef VORNET_RENDER_CHART_H_
#define VORNET_RENDER_CHART_H_

#include <array>
#include <cstddef>
#include <vector>

#include "core/curve_tracer.h"
#include "render/canvas.h"
#include "render/colour.h"

namespace vornet::render {

// Item classes of the display list: every new item carries the chart's
// current class, and a whole class can be removed at once.
inline constexpr int kItemClassData = 0;          // data and background
inline constexpr int kItemClassNet = 1;           // the net
inline constexpr int kItemClassItemCircles = 10;  // great and small circles
inline constexpr int kItemClassTool = 99;         // temporary tool drawings

// Built-in point marks of the chart, by their kind numbers.
enum class BuiltInMark {
  kPlus = 3,                // plus sign, 9 pixels across
  kBoldDiagonalCross = 25,  // diagonal cross, 7 pixels across, 2 wide
  kFilledDot = 26,          // filled dot, 5 pixels across
};

// A point of the chart: chart angle in degrees (0 at the top of an
// unrotated chart, clockwise) and chart radius (1 = primitive circle).
struct ChartPoint {
  double angle = 0.0;
  double radius = 0.0;

  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// One entry of the display list, in chart coordinates, so that it can be
// replayed at any size and view rotation.
struct ChartItem {
  enum class Kind {
    kMoveTo,  // pen move to `to`
    kLineTo,  // line from the pen position `from` to `to`
    kLine,    // line from `from` to `to`
    kMark,    // built-in mark `mark` at `to`
    kCircle,  // circle about the centre of radius `to.radius`
  };

  Kind kind = Kind::kMoveTo;
  ChartPoint from;
  ChartPoint to;
  BuiltInMark mark = BuiltInMark::kFilledDot;
  bool filled = false;  // kCircle: a disc in the item colour
  Colour colour = kBlack;
  int line_width = 1;  // pixels; 0 is the thinnest line
  int item_class = kItemClassData;

  friend bool operator==(const ChartItem&, const ChartItem&) = default;
};

// The chart angle, in [0, 360), of the screen direction (dx, dy) pixels
// from the chart centre (x to the right, y downward) on a chart with the
// angle offset `angle_offset`: the inverse of the angle part of
// Chart::ChartToPixel. The centre itself (dx = dy = 0) counts as the
// upward direction. Shared by Chart::PixelToChart and the density grid,
// whose nodes take their azimuths from it.
double ChartAngleOfScreenOffset(double dx, double dy, double angle_offset);

// Cursor marks of the chart (the nearest-item tools).
enum class CrosshairMode {
  kOff,
  kPolar,  // circle about the centre through the point, ray to the rim
};

struct Crosshair {
  CrosshairMode mode = CrosshairMode::kOff;
  Colour colour = kRed;
  ChartPoint position;
};

// The polar chart every diagram is drawn on: a display list of curves and
// built-in marks plus the geometry that maps chart points to pixels.
//
// Geometry, for a chart of width w and height h pixels:
//   centre        cx = cy = trunc(min(w, h) / 2) (the diagram sits in the
//                 top-left square)
//   k             = 0.8 (min(w, h) - frame) / 2 pixels per unit radius,
//                 frame = kChartFramePx
//   x             = cx + k d sin(a + offset + 90)
//   y             = cy - k d cos(a + offset + 90)
//                 for chart angle a and radius r, where d = (r - L) / (1 -
//                 L) with the radial range low L (0 except while a rose
//                 diagram with an inner circle is painted)
//   offset        angle offset, -90 with north at the top, kept in
//                 [-180, 180]
//   scale         s = cx / 400: line widths and fonts grow with the chart
//
// A new chart is 800 x 800 pixels (s = 1) until SetSize is called.
class Chart : public core::PathSink {
 public:
  // Width of the chart's frame inside the widget, in pixels.
  static constexpr double kChartFramePx = 0.0;
  // Share of the half size that radius 1 takes.
  static constexpr double kMagFactor = 0.8;
  // Angle offset of an unrotated chart: chart angle 0 at the top.
  static constexpr double kDefaultAngleOffset = -90.0;
  // Background outside the plot disc on screen (the button face grey).
  static constexpr Colour kButtonFace = 0x00F0F0F0;

  Chart();

  // --- Geometry -----------------------------------------------------------

  // Sets the widget size and with it the centre and k. Negative sizes
  // count as 0.
  void SetSize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Overrides the centre (SetSize sets it). The drawing scale follows cx.
  void set_centre(double cx, double cy);
  double centre_x() const { return cx_; }
  double centre_y() const { return cy_; }
  // k: pixels per unit of radius.
  double pixels_per_unit() const { return k_; }
  // s = cx / 400.
  double drawing_scale() const { return cx_ / 400.0; }

  double angle_offset() const { return angle_offset_; }
  // Wrapped into [-180, 180]; a value that is not finite is ignored.
  void set_angle_offset(double offset);

  // Radial range low L; values of 1 or more, or not finite, are ignored.
  double range_low() const { return range_low_; }
  void set_range_low(double low);

  PixelPoint ChartToPixel(double angle, double radius) const;
  PixelPoint ChartToPixel(ChartPoint p) const {
    return ChartToPixel(p.angle, p.radius);
  }
  // The inverse of ChartToPixel: angle in [0, 360); the centre (and a
  // chart without size) gives angle 0 and radius L.
  ChartPoint PixelToChart(double x, double y) const;

  // Line width of index 0 "light", 1 "medium", 2 "bold": trunc(s w 2) + 1
  // with w = 0.5, 1, 2; other indices give 1.
  int ScaledLineWidth(int index) const;
  // round(s f), at least 1.
  int ScaledFontSize(double base_size) const;

  // On while the chart is drawn into an export picture.
  bool export_rendering() const { return export_rendering_; }
  void set_export_rendering(bool on) { export_rendering_ = on; }

  // Colour of the chart area around the plot disc.
  Colour chart_colour() const { return chart_colour_; }
  void set_chart_colour(Colour colour) { chart_colour_ = colour; }

  // --- Display list -------------------------------------------------------

  // Removes every item; the pen goes back to the centre.
  void Clear();
  int item_class() const { return item_class_; }
  void set_item_class(int item_class) { item_class_ = item_class; }
  void RemoveClass(int item_class);

  Colour data_colour() const { return data_colour_; }
  void set_data_colour(Colour colour) { data_colour_ = colour; }
  int line_width() const { return line_width_; }
  void set_line_width(int width) { line_width_ = width; }

  // core::PathSink, in chart coordinates. Line leaves the pen at its end.
  void MoveTo(double angle, double radius) override;
  void LineTo(double angle, double radius) override;
  void Line(double angle1, double radius1, double angle2,
            double radius2) override;

  void AddMark(BuiltInMark kind, double angle, double radius);
  // A circle about the centre: a disc in the data colour when `filled`
  // (the white plot disc), else an outline.
  void AddCircle(double radius, bool filled);

  const std::vector<ChartItem>& items() const { return items_; }

  // --- Crosshairs and mouse -----------------------------------------------

  // index 0 or 1 (crosshair 1 and 2); other indices are ignored.
  void SetCrosshair(int index, const Crosshair& crosshair);
  const Crosshair& crosshair(int index) const;

  // The pointer's last position, stored by the view on every move.
  void set_mouse_pixel(double x, double y) { mouse_ = PixelToChart(x, y); }
  ChartPoint last_mouse_position() const { return mouse_; }

  // --- Painting -------------------------------------------------------------

  // Fills the chart area (width x height) with the chart colour and draws
  // every item: runs of connected line-tos of one colour, width and class
  // as one polyline each. Marks all items as painted.
  void Replay(Canvas& canvas);
  // Draws only the items added since the last Replay or ReplayNew, on a
  // surface that still shows the earlier ones. After Clear or RemoveClass
  // nothing earlier may be kept: needs_full_repaint() tells, and then this
  // draws nothing and the caller must Replay.
  void ReplayNew(Canvas& canvas);
  bool needs_full_repaint() const { return needs_full_repaint_; }
  // The crosshairs, drawn by the view after the paint overlay so that they
  // stay on top.
  void DrawCrosshairs(Canvas& canvas) const;

 private:
  ChartItem NewItem(ChartItem::Kind kind) const;
  PixelPoint RoundedPixel(ChartPoint p) const;
  void DrawItems(Canvas& canvas, std::size_t first) const;

  int width_ = 0;
  int height_ = 0;
  double cx_ = 0.0;
  double cy_ = 0.0;
  double k_ = 0.0;
  double angle_offset_ = kDefaultAngleOffset;
  double range_low_ = 0.0;
  bool export_rendering_ = false;
  Colour chart_colour_ = kButtonFace;

  std::vector<ChartItem> items_;
  int item_class_ = kItemClassData;
  Colour data_colour_ = kBlack;
  int line_width_ = 1;
  ChartPoint pen_;

  std::size_t painted_ = 0;
  bool needs_full_repaint_ = true;

  std::array<Crosshair, 2> crosshairs_{};
  ChartPoint mouse_;
};

}  // namespace vornet::render

#endif  // VORNET_RENDER_CHART_H_
