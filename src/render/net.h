#ifndef VORNET_RENDER_NET_H_
#define VORNET_RENDER_NET_H_

#include <string>
#include <string_view>

#include "core/curve_tracer.h"
#include "core/direction.h"
#include "core/projection.h"
#include "render/canvas.h"
#include "render/chart.h"
#include "render/diagram_options.h"

namespace vornet::render {

// The Wulff net (equal angle) or Schmidt net (equal area) behind the
// stereogram, its orientation and the view rotation, and the frame that
// the paint overlay draws around the data (ticks, rim labels, cross hair,
// primitive circle, centre cross).

// Per-window state of the net and the view rotation.
struct NetView {
  // Start axis: horizontal north-south, the usual net.
  static constexpr core::Direction kStartAxis{0.0, 90.0};

  // Net axis (net phi, net rho) in display coordinates: the net's small
  // circles are drawn about it and all its great circles pass through its
  // ends. phi in [0, 360), rho in [0, 90].
  core::Direction axis = kStartAxis;
  // The chart's angle offset, degrees in [-180, 180]; -90 puts north at
  // the top. The user sees it as the view rotation offset + 90.
  double angle_offset = Chart::kDefaultAngleOffset;
  // Offset saved when the net was switched on; restored when it is
  // switched off after the view was turned with the net shown.
  double saved_offset = Chart::kDefaultAngleOffset;
  bool view_rotated = false;
  // Left-button drag that started outside the primitive: the pointer's
  // last chart angle.
  bool outside_press = false;
  double drag_angle = 0.0;

  friend bool operator==(const NetView&, const NetView&) = default;
};

// Net rho below this is drawn as this (degrees): an exactly vertical axis
// has no defined azimuth for the meridians.
inline constexpr double kMinNetRhoDeg = 0.01;

// --- Net construction
// ---------------------------------------------------------

// Adds the net about `axis` to the display list as items of class 1, in
// the grid spacing and colours of `options` (solid lines, 180 segments
// per half circle; width 1, or scaled widths when the chart's export
// rendering is on). The chart's item class, colour and width are left at
// class 1, the last grid colour and width. Order: fine small circles,
// fine meridians, main small circles, the great circle 90 degrees from the
// axis azimuth, the main meridians.
void DrawNet(Chart& chart, core::Projection projection,
             const DiagramOptions& options, core::Direction axis);

// After a change of the net's orientation: removes class 1 and draws the
// net again (appended to the list), restoring the chart's item class,
// colour and line width.
void RedrawNet(Chart& chart, core::Projection projection,
               const DiagramOptions& options, core::Direction axis);

// A meridian arc of the net from `a` to `b` (rho read as centre distance),
// clipped at the primitive: nothing when both ends lie on or outside it;
// an end outside is replaced by the point where the arc's great circle
// meets the primitive (on the side picked with `net_phi`). Traced like
// core::TraceArc, but starting at the inner end, with a trial rotation of
// a quarter of the angle; `n` segments per 180 degrees.
void TraceNetArc(core::PathSink& sink, core::Projection projection, int n,
                 bool solid, double net_phi, core::Direction a,
                 core::Direction b);

// --- Paint overlay
// --------------------------------------------------------------

// What the frame painters need to know of the window.
struct FrameContext {
  core::Projection projection = core::Projection::kEqualAngle;
  bool stereogram_view = true;  // the graduated cross hair is drawn only here
  bool rose_view = false;       // no centre cross on a rose diagram
};

// Step 1-4 of the overlay: font (scaled 20, black), pen (black, scaled
// `DiagramLineWidth`), clear brush; the ticks and rim labels at 0, 90, 180
// and 270; the 10-degree ticks; the graduated cross hair.
void PaintTicksAndLabels(const Chart& chart, Canvas& canvas,
                         const DiagramOptions& options,
                         const FrameContext& context);

// The primitive circle, black, scaled `DiagramLineWidth`, not filled; its
// box stays aligned with the screen when the view is rotated.
void PaintPrimitiveCircle(const Chart& chart, Canvas& canvas,
                          const DiagramOptions& options);

// Pen black of the scaled width of index 0; the centre cross when
// `Tick_C` is set and the view is not the rose diagram.
void PaintCentreCross(const Chart& chart, Canvas& canvas,
                      const DiagramOptions& options,
                      const FrameContext& context);

// Top left of a rim label whose tick ends at pixel `anchor`, for the chart
// angle `chart_angle` under the chart's offset: the text is set outside
// the rim, beside its anchor, whatever the view rotation. Text height
// and widths come from `canvas` with its current font.
PixelPoint RimLabelPosition(const Canvas& canvas, std::string_view text,
                            PixelPoint anchor, double chart_angle,
                            double angle_offset);

// Text of the rim label at 0, 90, 180 or 270 degrees ("" when the label
// is not shown in this mode: 180 and 270 in Z mode).
std::string RimLabelText(const DiagramOptions& options, int chart_angle);

// --- Net and view controls
// ----------------------------------------------------

// What the window must do after a control event.
struct NetControlResult {
  bool handled = false;         // the event belonged to the net controls
  bool redraw_net = false;      // RedrawNet and repaint
  bool redraw_diagram = false;  // the full RedrawDiagram
  bool repaint = false;         // the view rotation changed
  bool density_stale = false;   // set `DensityStale`
  bool show_status = false;     // show NetStatusText in the status bar
};

// The window's modes that decide which controls are live.
struct NetControlContext {
  bool stereogram_view = false;
  bool net_shown = false;
  bool label_tool = false;
};

enum class NetKey {
  kLeft,
  kRight,
  kUp,
  kDown,
  kKeypadPlus,
  kKeypadMinus,
  kOther,
};

// The net command: switches the net on (saving the offset) or off
// (restoring the saved offset when the view was turned meanwhile).
void SetNetShown(NetView& view, bool shown);

// Key press in the stereogram view with the net shown: arrows turn and
// tilt the net (steps 1, or 0.1 with Ctrl), keypad plus and minus turn the
// view under a fixed net; any key then rounds the axis to whole degrees
// unless Ctrl is held, wraps and clamps it, and redraws the net.
NetControlResult NetKeyPress(NetView& view, NetKey key, bool ctrl,
                             const NetControlContext& context);

// Mouse wheel; `delta` in wheel units (one notch = 120). Outside the
// primitive (radius above 1) it tilts the net; inside, unless the label
// tool is on, it turns the view under a fixed net.
NetControlResult NetWheel(NetView& view, int delta, bool ctrl,
                          double pointer_radius,
                          const NetControlContext& context);

// Left-button drag outside the primitive turns the net with the pointer.
// `pointer` is the chart point under the pointer (Chart::PixelToChart).
NetControlResult NetPress(NetView& view, ChartPoint pointer, bool left_button,
                          const NetControlContext& context);
NetControlResult NetMove(NetView& view, ChartPoint pointer,
                         const NetControlContext& context);
NetControlResult NetRelease(NetView& view, const NetControlContext& context);

// Double click while the net is on (any view): outside the primitive the
// axis goes back to its start, inside the view rotation to 0.
NetControlResult NetDoubleClick(NetView& view, double pointer_radius,
                                const NetControlContext& context);

// Status text of the net: azimuth caption, net phi, the dip caption and
// the dip read-out of net rho, ending in " (net pole)", e.g.
// "Azimut: 12.0 °; Dip: 30.0 ° (net pole)" in the lower hemisphere.
std::string NetStatusText(const NetView& view, std::string_view azimuth_caption,
                          std::string_view dip_caption,
                          core::Hemisphere hemisphere,
                          bool pole_distance_notation);

// The view rotation the user sees: offset + 90 wrapped into [-180, 180].
double ViewRotation(double angle_offset);

// Diagram properties confirmed with `entered` in the angle offset field
// that showed `shown`: a change of more than 0.001 sets the offset to
// wrap(entered - 90) and returns true (the density grid is then stale).
bool ApplyViewRotationEntry(NetView& view, double shown, double entered);

// --- Diagram properties dialog
// ------------------------------------------------

// The check boxes of the dialog that depend on one another.
enum class DiagramCheck {
  kTick1,
  kTick234,
  kTick10,
  kTick10Cross,
  kLabel1,
  kLabel234,
};

// Values, enabled states and the two variable captions of the dialog.
struct DiagramDialogState {
  DiagramOptions options;
  bool tick_234_enabled = true;
  bool tick_10_enabled = true;
  bool tick_10cross_enabled = true;
  bool label_1_enabled = true;
  bool label_234_enabled = true;
  std::string label_1_caption = "0°";
  std::string label_234_caption = "90° / 180° / 270°";

  friend bool operator==(const DiagramDialogState&,
                         const DiagramDialogState&) = default;
};

// The dialog as it opens with `options`: dependants of cleared boxes are
// disabled, captions follow the 0 label's text.
DiagramDialogState DiagramDialogFor(const DiagramOptions& options);

// The user sets or clears one check box. Clearing disables and clears its
// dependants (in a chain: clearing `Tick_1` clears `Tick_234` and with it
// `Label_234`, `Tick_10` and `Tick_10cross`); setting enables them again
// without ticking them, `Label_234` only while `Tick_234` and `Label_1`
// are both set.
DiagramDialogState SetDiagramCheck(DiagramDialogState state, DiagramCheck check,
                                   bool checked);

// The user chooses the text of the 0 label.
DiagramDialogState SetZeroLabel(DiagramDialogState state, ZeroLabel label);

}  // namespace vornet::render

#endif  // VORNET_RENDER_NET_H_
