#ifndef VORNET_RENDER_EMF_CANVAS_H_
#define VORNET_RENDER_EMF_CANVAS_H_

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "render/canvas.h"

namespace vornet::render {

// How a surface without fonts of its own measures text: the extent of a
// one-line UTF-8 text in `font`, in pixels. The metafile only names its
// fonts; whoever plays it back chooses the glyphs, so layout (legends,
// label boxes) is best measured with the fonts of the machine that writes
// it. ApproximateTextExtent serves when there are none.
using TextMeasure =
    std::function<TextExtent(const Font& font, std::string_view utf8)>;

// A rough metric from the pixel size of the font alone: 0.55 of it per
// character (code point) in width, 1.15 of it in height, rounded. Bold
// adds a tenth to the width.
TextExtent ApproximateTextExtent(const Font& font, std::string_view utf8);

// A canvas that records an enhanced metafile (EMF) in memory: the
// little-endian record format of Windows' enhanced metafiles, readable by
// Windows, LibreOffice and most drawing programs.
//
// Picture: `width` x `height` logical units in the default mapping mode
// (one unit = one pixel of the chart), on a reference device of the same
// size with `pixels_per_mm` pixels to the millimetre, which gives the
// picture its physical size (the header's frame, in 0.01 mm): the default
// 20 makes the 6000 x 4000 export 300 x 200 mm, whole millimetres both
// ways, so that no player rounds the aspect ratio. Coordinates are
// rounded to whole units.
//
// Records written: EMR_HEADER (with a description), EMR_SETBKMODE,
// EMR_SETTEXTALIGN, EMR_SETTEXTCOLOR, EMR_CREATEPEN,
// EMR_CREATEBRUSHINDIRECT, EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT,
// EMR_DELETEOBJECT, EMR_MOVETOEX, EMR_LINETO, EMR_POLYLINE, EMR_POLYGON,
// EMR_ELLIPSE, EMR_RECTANGLE, EMR_EXTTEXTOUTW and EMR_EOF. A pen, brush
// or font object is created only when the canvas state differs from the
// one selected, and the object it replaces is deleted; a clear brush and a
// "none" pen are the stock NULL_BRUSH and NULL_PEN.
//
// Pens: solid, dash and dot as PS_SOLID, PS_DASH, PS_DOT; inside-frame
// pens are applied to the geometry (OutlinePath, InsideFramePolygon) and
// written solid, since players disagree on PS_INSIDEFRAME. Text is drawn
// with its top-left corner at the point (TA_TOP | TA_LEFT), transparent;
// a text background is a filled rectangle of the text's extent first.
class EmfCanvas : public Canvas {
 public:
  static constexpr int kDefaultPixelsPerMm = 20;
  // Largest side in pixels: keeps every header field (micrometres) within
  // 32 bits.
  static constexpr int kMaxSide = 100000;

  // `measure` empty: ApproximateTextExtent. Sizes are brought into [1,
  // kMaxSide], `pixels_per_mm` below 1 counts as kDefaultPixelsPerMm.
  EmfCanvas(int width, int height, TextMeasure measure = {},
            int pixels_per_mm = kDefaultPixelsPerMm);

  EmfCanvas(const EmfCanvas&) = delete;
  EmfCanvas& operator=(const EmfCanvas&) = delete;

  void DrawLine(PixelPoint from, PixelPoint to) override;
  void DrawPolyline(std::span<const PixelPoint> points) override;
  void DrawPolygon(std::span<const PixelPoint> points) override;
  void DrawEllipse(const PixelBox& box) override;
  void DrawRectangle(const PixelBox& box) override;
  void DrawText(PixelPoint top_left, std::string_view utf8) override;
  TextExtent MeasureText(std::string_view utf8) const override;

  // The complete metafile: the header (its sizes and counts filled in),
  // every record drawn so far, and EMR_EOF. The canvas may go on drawing
  // afterwards; a later call gives the longer file.
  std::string Finish() const;

  int width() const { return width_; }
  int height() const { return height_; }
  int pixels_per_mm() const { return pixels_per_mm_; }

 private:
  // One kind of GDI object (pen, brush or font) and the handle selected
  // for it: its two slots alternate, so that a new object can be created
  // and selected before the old one is deleted; 0 is a stock object.
  struct ObjectSlot {
    std::uint32_t first_handle = 0;
    std::uint32_t handle = 0;
  };

  void SelectPen(const Pen& pen);
  void SelectBrush(const Brush& brush);
  void SelectFont();
  // Replaces the object of `slot` by a new one written by `create` (given
  // the new handle), or by the stock object `stock` when `create` is empty.
  void Replace(ObjectSlot& slot,
               const std::function<void(std::uint32_t)>& create,
               std::uint32_t stock);
  void WriteSimple(std::uint32_t type, std::uint32_t value);
  void WritePoly(std::uint32_t type, std::span<const PixelPoint> points);
  void WriteBox(std::uint32_t type, double left, double top, double right,
                double bottom);
  // Widens the picture bounds by a figure's box (inclusive, pixels).
  void Include(double left, double top, double right, double bottom);
  double PenPad() const;

  int width_;
  int height_;
  int pixels_per_mm_;
  TextMeasure measure_;

  std::string records_;  // every record between the header and EMR_EOF
  std::uint32_t record_count_ = 0;
  bool drawn_ = false;
  std::int32_t bounds_[4] = {0, 0, -1, -1};  // inclusive, device pixels

  ObjectSlot pen_slot_{1, 0};
  ObjectSlot brush_slot_{3, 0};
  ObjectSlot font_slot_{5, 0};
  std::uint32_t handles_used_ = 0;  // highest handle index created
  // What is selected, to write objects only when the state changes.
  bool pen_known_ = false;
  Pen selected_pen_;
  bool brush_known_ = false;
  Brush selected_brush_;
  bool font_known_ = false;
  Font selected_font_;
  bool text_colour_known_ = false;
  Colour selected_text_colour_ = kBlack;
};

}  // namespace vornet::render

#endif  // VORNET_RENDER_EMF_CANVAS_H_
