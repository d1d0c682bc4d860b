/*
 * Serialises drawing calls into enhanced metafile records held in a byte buffer. Finish later puts
 * a header in front of them, built from the record count, bounds and highest handle gathered while
 * drawing, and adds EMR_EOF after them. Each Draw method first brings the selected pen, brush and
 * font in line with the canvas state through the Select methods. These write objects only when
 * something has changed, and Replace alternates their handle indices. Every figure also widens the
 * inclusive picture bounds by its box plus half the pen width.
 */
#include "render/emf_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "render/rounding.h"
#include "render/utf8.h"

namespace vornet::render {
namespace {

// Record types of the enhanced metafile format.
constexpr std::uint32_t kEmrHeader = 1;
constexpr std::uint32_t kEmrPolygon = 3;
constexpr std::uint32_t kEmrPolyline = 4;
constexpr std::uint32_t kEmrEof = 14;
constexpr std::uint32_t kEmrSetBkMode = 18;
constexpr std::uint32_t kEmrSetTextAlign = 22;
constexpr std::uint32_t kEmrSetTextColor = 24;
constexpr std::uint32_t kEmrMoveToEx = 27;
constexpr std::uint32_t kEmrSelectObject = 37;
constexpr std::uint32_t kEmrCreatePen = 38;
constexpr std::uint32_t kEmrCreateBrushIndirect = 39;
constexpr std::uint32_t kEmrDeleteObject = 40;
constexpr std::uint32_t kEmrEllipse = 42;
constexpr std::uint32_t kEmrRectangle = 43;
constexpr std::uint32_t kEmrLineTo = 54;
constexpr std::uint32_t kEmrExtCreateFontIndirectW = 82;
constexpr std::uint32_t kEmrExtTextOutW = 84;

constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"
constexpr std::uint32_t kEmfVersion = 0x00010000;

// Stock objects are selected by their index with the high bit set.
constexpr std::uint32_t kStockNullBrush = 0x80000005;
constexpr std::uint32_t kStockNullPen = 0x80000008;

constexpr std::uint32_t kPsSolid = 0;
constexpr std::uint32_t kPsDash = 1;
constexpr std::uint32_t kPsDot = 2;
constexpr std::uint32_t kBsSolid = 0;
constexpr std::uint32_t kTransparent = 1;   // background mode
constexpr std::uint32_t kTaTopLeft = 0;     // TA_TOP | TA_LEFT
constexpr std::uint32_t kGmCompatible = 1;  // graphics mode
constexpr std::int32_t kFwNormal = 400;     // font weights
constexpr std::int32_t kFwBold = 700;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::size_t kFaceNameUnits = 32;  // WCHAR lfFaceName[32]

// Sizes in bytes of the fixed records.
constexpr std::uint32_t kHeaderFixedSize = 108;  // with both extensions
constexpr std::uint32_t kEofSize = 20;
// Bytes of EMR_EXTTEXTOUTW before its string: type, size, bounds, graphics mode and two scales
// (36), then the fixed EMRTEXT part (40).
constexpr std::uint32_t kExtTextOutFixedSize = 76;

// Application and picture name of the header, each ended by a NUL, the
// whole ended by a second NUL.
constexpr char16_t kDescription[] = u"Vornet\0Chart\0";
// Six letters and a NUL, five letters and a NUL, then the terminator the literal adds: 7 + 6 + 1 =
// 14.
constexpr std::uint32_t kDescriptionUnits = 14;  // including the final NUL

// The metric of ApproximateTextExtent, in units of the font's pixel size.
constexpr double kApproxCharWidth = 0.55;
constexpr double kApproxBoldWidth = 1.1;
constexpr double kApproxHeight = 1.15;

void PutU16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

// Shifts by 0, 8, 16 and 24 bits; the char conversion keeps only the low byte of each.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

void PutI32(std::string& out, std::int32_t v) {
  PutU32(out, static_cast<std::uint32_t>(v));
}

void PutFloat(std::string& out, float f) {
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof f);
  std::memcpy(&bits, &f, sizeof bits);
  PutU32(out, bits);
}

void PutRect(std::string& out, std::int32_t l, std::int32_t t, std::int32_t r,
             std::int32_t b) {
  PutI32(out, l);
  PutI32(out, t);
  PutI32(out, r);
  PutI32(out, b);
}

void PadTo4(std::string& out) {
  while (out.size() % 4 != 0) out.push_back('\0');
}

// A coordinate as a whole logical unit, saturated far inside the 32-bit
// range so that sums of coordinates cannot overflow either.
std::int32_t Unit(double v) {
  constexpr double kLimit = 1 << 27;
  // NaN is mapped to 0 first, since std::clamp only compares and would pass it through.
  if (std::isnan(v)) return 0;
  return static_cast<std::int32_t>(
      RoundHalfEven(std::clamp(v, -kLimit, kLimit)));
}

// UTF-16 code units of a UTF-8 text; a code point above U+FFFF becomes a
// surrogate pair. `starts` gets, per unit, the byte where its code point
// starts in `utf8` and whether the unit is the second of a pair.
struct Utf16Text {
  std::u16string units;
  std::vector<std::size_t> code_point_end;  // per unit: byte after its cp
  // True only for the low surrogate; DrawText gives that unit an advance of 0 and gives the high
  // one the width of the whole code point.
  std::vector<bool> second_of_pair;
};

Utf16Text ToUtf16(std::string_view utf8) {
  Utf16Text out;
  std::size_t i = 0;
  // NextCodePoint moves i past the code point it reads, so i after the call is the end byte stored
  // for its units.
  while (i < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp > 0xFFFF) {
      // For U+1F600: v = 0xF600, high unit 0xD800 + 0x3D = 0xD83D, low unit 0xDC00 + 0x200 =
      // 0xDE00.
      const char32_t v = cp - 0x10000;
      out.units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
      out.code_point_end.push_back(i);
      out.code_point_end.push_back(i);
      out.second_of_pair.push_back(false);
      out.second_of_pair.push_back(true);
    } else {
      out.units.push_back(static_cast<char16_t>(cp));
      out.code_point_end.push_back(i);
      out.second_of_pair.push_back(false);
    }
  }
  return out;
}

int FontPixelSize(const Font& font) {
  // At least one pixel, so a zero or tiny point size still gives a font height and a nonzero
  // approximate metric.
  return std::max(1, RoundToInt(font.point_size * kPixelsPerPoint));
}

}  // namespace

TextExtent ApproximateTextExtent(const Font& font, std::string_view utf8) {
  const double px = FontPixelSize(font);
  // Counts code points, not bytes: "N°" is three bytes but two characters, and at 20 px it is 0.55
  // × 20 × 2 = 22 wide (24 in bold) and 23 high.
  int count = 0;
  std::size_t i = 0;
  while (i < utf8.size()) {
    NextCodePoint(utf8, i);
    ++count;
  }
  const double width =
      kApproxCharWidth * px * count * (font.bold ? kApproxBoldWidth : 1.0);
  return {RoundToInt(width), RoundToInt(kApproxHeight * px)};
}

EmfCanvas::EmfCanvas(int width, int height, TextMeasure measure,
                     int pixels_per_mm)
    : width_(std::clamp(width, 1, kMaxSide)),
      height_(std::clamp(height, 1, kMaxSide)),
      pixels_per_mm_(pixels_per_mm >= 1 ? pixels_per_mm : kDefaultPixelsPerMm),
      measure_(measure ? std::move(measure)
                       : TextMeasure(ApproximateTextExtent)) {
  // Written once, before any drawing, so every later text record is transparent and top-left
  // anchored; nothing writes these modes again.
  WriteSimple(kEmrSetBkMode, kTransparent);
  WriteSimple(kEmrSetTextAlign, kTaTopLeft);
}

void EmfCanvas::WriteSimple(std::uint32_t type, std::uint32_t value) {
  PutU32(records_, type);
  PutU32(records_, 12);
  PutU32(records_, value);
  ++record_count_;
}

void EmfCanvas::Replace(ObjectSlot& slot,
                        const std::function<void(std::uint32_t)>& create,
                        std::uint32_t stock) {
  const std::uint32_t old = slot.handle;
  if (create) {
    // Alternates between the slot's two indices: the pen slot gets 1, then 2, then 1 again; after
    // a stock object (handle 0) it starts again at the first index.
    const std::uint32_t handle =
        old == slot.first_handle ? slot.first_handle + 1 : slot.first_handle;
    create(handle);
    // The record appended by `create` is counted here, because `create` itself only appends bytes.
    ++record_count_;
    handles_used_ = std::max(handles_used_, handle);
    WriteSimple(kEmrSelectObject, handle);
    slot.handle = handle;
  } else {
    WriteSimple(kEmrSelectObject, stock);
    slot.handle = 0;
  }
  // The old object is deleted only after its replacement is selected, so it is never deleted while
  // in use; stock objects (0) are never deleted.
  if (old != 0) WriteSimple(kEmrDeleteObject, old);
}

void EmfCanvas::SelectPen(const Pen& pen) {
  // The cache is updated before anything is written, so asking again for the same pen writes no
  // records at all.
  if (pen_known_ && pen == selected_pen_) return;
  pen_known_ = true;
  selected_pen_ = pen;
  if (pen.style == PenStyle::kNone) {
    Replace(pen_slot_, {}, kStockNullPen);
    return;
  }
  std::uint32_t style = kPsSolid;
  if (pen.style == PenStyle::kDash) style = kPsDash;
  // Every other style, inside-frame included, is written as PS_SOLID.
  if (pen.style == PenStyle::kDot) style = kPsDot;
  Replace(
      pen_slot_,
      [&](std::uint32_t handle) {
        PutU32(records_, kEmrCreatePen);
        // 28 bytes: type, size, handle, style, the width as a POINT of two fields (only x used),
        // and the colour.
        PutU32(records_, 28);
        PutU32(records_, handle);
        PutU32(records_, style);
        PutI32(records_, std::max(0, pen.width));  // 0: one pixel
        PutI32(records_, 0);
        PutU32(records_, pen.colour & 0x00FFFFFF);
      },
      0);
}

void EmfCanvas::SelectBrush(const Brush& brush) {
  // Two clear brushes count as equal whatever their colours, since both become the stock
  // NULL_BRUSH.
  if (brush_known_ && (brush == selected_brush_ ||
                       (brush.style == BrushStyle::kClear &&
                        selected_brush_.style == BrushStyle::kClear))) {
    return;
  }
  brush_known_ = true;
  selected_brush_ = brush;
  if (brush.style == BrushStyle::kClear) {
    Replace(brush_slot_, {}, kStockNullBrush);
    return;
  }
  Replace(
      brush_slot_,
      [&](std::uint32_t handle) {
        PutU32(records_, kEmrCreateBrushIndirect);
        // 24 bytes: type, size, handle and a LOGBRUSH of style, colour and hatch.
        PutU32(records_, 24);
        PutU32(records_, handle);
        PutU32(records_, kBsSolid);
        PutU32(records_, brush.colour & 0x00FFFFFF);
        PutU32(records_, 0);  // hatch, unused
      },
      0);
}

void EmfCanvas::SelectFont() {
  const Font& f = font();
  // The colour is not part of the font object.
  Font shape = f;
  shape.colour = kBlack;
  // A change of colour alone therefore writes only EMR_SETTEXTCOLOR below, never a new font
  // object.
  if (!font_known_ || shape != selected_font_) {
    font_known_ = true;
    selected_font_ = shape;
    Replace(
        font_slot_,
        [&](std::uint32_t handle) {
          PutU32(records_, kEmrExtCreateFontIndirectW);
          // 104 bytes: 12 for type, size and handle, 20 for the LONG fields, 8 single bytes and
          // the 64-byte face name.
          PutU32(records_, 104);
          PutU32(records_, handle);
          // LOGFONTW: a negative height is the character (em) height.
          PutI32(records_, -FontPixelSize(f));
          PutI32(records_, 0);  // width: from the height
          PutI32(records_, 0);  // escapement
          PutI32(records_, 0);  // orientation
          PutI32(records_, f.bold ? kFwBold : kFwNormal);
          records_.push_back(f.italic ? 1 : 0);
          records_.push_back(f.underline ? 1 : 0);
          records_.push_back(f.strikeout ? 1 : 0);
          records_.push_back(static_cast<char>(kDefaultCharset));
          records_.push_back(0);  // output precision
          records_.push_back(0);  // clip precision
          records_.push_back(0);  // quality
          records_.push_back(0);  // pitch and family
          std::u16string face = ToUtf16(f.family).units;
          // Keeps at most 31 units of the family, then pads with NULs to 32, so the name always
          // ends in a NUL.
          face.resize(std::min(face.size(), kFaceNameUnits - 1));
          face.resize(kFaceNameUnits, u'\0');
          for (char16_t unit : face) PutU16(records_, unit);
        },
        0);
  }
  // Tracked apart from the font, because the text colour is device-context state rather than part
  // of the font object.
  if (!text_colour_known_ || f.colour != selected_text_colour_) {
    text_colour_known_ = true;
    selected_text_colour_ = f.colour;
    WriteSimple(kEmrSetTextColor, f.colour & 0x00FFFFFF);
  }
}

double EmfCanvas::PenPad() const {
  if (pen().style == PenStyle::kNone) return 0.0;
  // A zero width counts as one pixel, giving a pad of 0.5; a 3-pixel pen pads 1.5 on each side.
  return std::max(1, pen().width) / 2.0;
}

void EmfCanvas::Include(double left, double top, double right, double bottom) {
  // Rounding outward (floor for the low edges, ceil for the high ones) keeps fractional edges
  // inside the bounds.
  const std::int32_t l = Unit(std::floor(std::min(left, right)));
  const std::int32_t t = Unit(std::floor(std::min(top, bottom)));
  const std::int32_t r = Unit(std::ceil(std::max(left, right)));
  const std::int32_t b = Unit(std::ceil(std::max(top, bottom)));
  // The first figure replaces the initial {0, 0, -1, -1}; if nothing is ever drawn, Finish writes
  // that empty box.
  if (!drawn_) {
    bounds_[0] = l;
    bounds_[1] = t;
    bounds_[2] = r;
    bounds_[3] = b;
    drawn_ = true;
    return;
  }
  bounds_[0] = std::min(bounds_[0], l);
  bounds_[1] = std::min(bounds_[1], t);
  bounds_[2] = std::max(bounds_[2], r);
  bounds_[3] = std::max(bounds_[3], b);
}

void EmfCanvas::WritePoly(std::uint32_t type,
                          std::span<const PixelPoint> points) {
  std::int32_t l = std::numeric_limits<std::int32_t>::max();
  std::int32_t t = l;
  std::int32_t r = std::numeric_limits<std::int32_t>::min();
  std::int32_t b = r;
  for (const PixelPoint& p : points) {
    l = std::min(l, Unit(p.x));
    t = std::min(t, Unit(p.y));
    r = std::max(r, Unit(p.x));
    b = std::max(b, Unit(p.y));
  }
  const auto count = static_cast<std::uint32_t>(points.size());
  PutU32(records_, type);
  // 28 bytes of type, size, bounds and count, then 8 bytes per point, so 3 points give 52.
  PutU32(records_, 28 + 8 * count);
  PutRect(records_, l, t, r, b);
  PutU32(records_, count);
  for (const PixelPoint& p : points) {
    PutI32(records_, Unit(p.x));
    PutI32(records_, Unit(p.y));
  }
  ++record_count_;
  const double pad = PenPad();
  // The bounds take in half the pen width around the rounded points.
  Include(l - pad, t - pad, r + pad, b + pad);
}

void EmfCanvas::WriteBox(std::uint32_t type, double left, double top,
                         double right, double bottom) {
  PutU32(records_, type);
  PutU32(records_, 24);
  PutRect(records_, Unit(left), Unit(top), Unit(right), Unit(bottom));
  ++record_count_;
  const double pad = PenPad();
  // The box's right and bottom edges are exclusive, so the inclusive bounds end one pixel before
  // them, then widen by the pen pad.
  Include(left - pad, top - pad, right - 1.0 + pad, bottom - 1.0 + pad);
}

void EmfCanvas::DrawLine(PixelPoint from, PixelPoint to) {
  SelectPen(pen());
  PutU32(records_, kEmrMoveToEx);
  PutU32(records_, 16);
  PutI32(records_, Unit(from.x));
  PutI32(records_, Unit(from.y));
  PutU32(records_, kEmrLineTo);
  PutU32(records_, 16);
  PutI32(records_, Unit(to.x));
  PutI32(records_, Unit(to.y));
  record_count_ += 2;
  const double pad = PenPad();
  Include(std::min(from.x, to.x) - pad, std::min(from.y, to.y) - pad,
          std::max(from.x, to.x) + pad, std::max(from.y, to.y) + pad);
}

void EmfCanvas::DrawPolyline(std::span<const PixelPoint> points) {
  if (points.empty()) return;
  SelectPen(pen());
  WritePoly(kEmrPolyline, points);
}

void EmfCanvas::DrawPolygon(std::span<const PixelPoint> points) {
  if (points.empty()) return;
  // Inside-frame is written solid and the geometry is pulled inward instead, so InsideFramePolygon
  // still gets the canvas pen with its original style.
  Pen solid = pen();
  if (solid.style == PenStyle::kInsideFrame) solid.style = PenStyle::kSolid;
  SelectPen(solid);
  SelectBrush(brush());
  WritePoly(kEmrPolygon, InsideFramePolygon(points, pen()));
}

void EmfCanvas::DrawEllipse(const PixelBox& box) {
  Pen solid = pen();
  if (solid.style == PenStyle::kInsideFrame) solid.style = PenStyle::kSolid;
  SelectPen(solid);
  SelectBrush(brush());
  // The outline path, as a box of the platform's convention again.
  const PixelBox path =
      OutlinePath(box, pen().style == PenStyle::kNone ? Pen{} : pen());
  WriteBox(kEmrEllipse, path.left, path.top, path.right + 1.0,
           path.bottom + 1.0);
}

void EmfCanvas::DrawRectangle(const PixelBox& box) {
  Pen solid = pen();
  if (solid.style == PenStyle::kInsideFrame) solid.style = PenStyle::kSolid;
  SelectPen(solid);
  SelectBrush(brush());
  const PixelBox path =
      OutlinePath(box, pen().style == PenStyle::kNone ? Pen{} : pen());
  WriteBox(kEmrRectangle, path.left, path.top, path.right + 1.0,
           path.bottom + 1.0);
}

void EmfCanvas::DrawText(PixelPoint top_left, std::string_view utf8) {
  const TextExtent extent = MeasureText(utf8);
  // The box is drawn with a kNone pen and a solid brush, then the canvas pen and brush are
  // restored. The selected GDI objects stay changed, so the next figure selects its own again.
  if (text_background()) {
    const Pen saved_pen = pen();
    const Brush saved_brush = brush();
    set_pen(Pen{*text_background(), 1, PenStyle::kNone});
    set_brush(Brush{*text_background(), BrushStyle::kSolid});
    DrawRectangle({top_left.x, top_left.y, top_left.x + extent.width,
                   top_left.y + extent.height});
    set_pen(saved_pen);
    set_brush(saved_brush);
  }
  // An empty text still gets its background box but writes no text record.
  if (utf8.empty()) return;
  SelectFont();

  const Utf16Text text = ToUtf16(utf8);
  const auto n = static_cast<std::uint32_t>(text.units.size());
  // Advances from the widths of growing prefixes, so that they add up to
  // the measured width of the whole text.
  std::vector<std::int32_t> dx(n, 0);
  int previous = 0;
  for (std::uint32_t k = 0; k < n; ++k) {
    if (text.second_of_pair[k]) continue;
    // If the prefixes "A" and "AB" are 6 and 13 wide, the advances are 6 and 7. A high surrogate
    // takes the whole code point's width.
    const int width = MeasureText(utf8.substr(0, text.code_point_end[k])).width;
    dx[k] = width - previous;
    previous = width;
  }

  const std::int32_t x = Unit(top_left.x);
  const std::int32_t y = Unit(top_left.y);
  const std::int32_t right = x + std::max(0, extent.width - 1);
  const std::int32_t bottom = y + std::max(0, extent.height - 1);
  // The UTF-16 string is padded to 4 bytes: 3 units take 6 bytes, padded to 8, so offDx is 84 and
  // the record is 96 bytes.
  const std::uint32_t string_bytes = (2 * n + 3) / 4 * 4;
  const std::uint32_t off_dx = kExtTextOutFixedSize + string_bytes;
  const std::uint32_t size = off_dx + 4 * n;

  PutU32(records_, kEmrExtTextOutW);
  PutU32(records_, size);
  PutRect(records_, x, y, right, bottom);
  PutU32(records_, kGmCompatible);
  // Page units to 0.01 mm.
  const float scale = 100.0f / static_cast<float>(pixels_per_mm_);
  PutFloat(records_, scale);
  PutFloat(records_, scale);
  // EMRTEXT
  PutI32(records_, x);
  PutI32(records_, y);
  PutU32(records_, n);
  PutU32(records_, kExtTextOutFixedSize);  // offString
  PutU32(records_, 0);                     // options: neither clip nor fill
  PutRect(records_, x, y, right, bottom);
  PutU32(records_, off_dx);
  for (char16_t unit : text.units) PutU16(records_, unit);
  PadTo4(records_);
  for (std::int32_t d : dx) PutI32(records_, d);
  ++record_count_;
  Include(x, y, right, bottom);
}

TextExtent EmfCanvas::MeasureText(std::string_view utf8) const {
  return measure_(font(), utf8);
}

std::string EmfCanvas::Finish() const {
  // The 28-byte description is already a multiple of 4, so the header is 108 + 28 = 136 bytes.
  const std::uint32_t header_size =
      kHeaderFixedSize + (2 * kDescriptionUnits + 3) / 4 * 4;
  const auto total =
      static_cast<std::uint32_t>(header_size + records_.size() + kEofSize);
  std::string out;
  out.reserve(total);
  PutU32(out, kEmrHeader);
  PutU32(out, header_size);
  PutRect(out, bounds_[0], bounds_[1], bounds_[2], bounds_[3]);
  // Frame, inclusive, in 0.01 mm: 100 / pixels_per_mm per pixel.
  const std::int32_t frame_w = width_ * 100 / pixels_per_mm_;
  const std::int32_t frame_h = height_ * 100 / pixels_per_mm_;
  PutRect(out, 0, 0, frame_w - 1, frame_h - 1);
  PutU32(out, kEmfSignature);
  PutU32(out, kEmfVersion);
  PutU32(out, total);
  PutU32(out, record_count_ + 2);  // with the header and EMR_EOF
  // Handles run up to 6 (pen 1-2, brush 3-4, font 5-6), so the count is at most 7.
  PutU16(out, static_cast<std::uint16_t>(handles_used_ + 1));  // + index 0
  PutU16(out, 0);
  PutU32(out, kDescriptionUnits);
  PutU32(out, kHeaderFixedSize);
  PutU32(out, 0);       // palette entries
  PutI32(out, width_);  // reference device, pixels
  PutI32(out, height_);
  PutI32(out, std::max(1, width_ / pixels_per_mm_));  // ... and millimetres
  PutI32(out, std::max(1, height_ / pixels_per_mm_));
  PutU32(out, 0);  // no pixel format
  PutU32(out, 0);
  PutU32(out, 0);                               // no OpenGL records
  // 6000 pixels at 20 per millimetre give 300000 micrometres; kMaxSide keeps this product below
  // 2^31.
  PutI32(out, width_ * 1000 / pixels_per_mm_);  // micrometres
  PutI32(out, height_ * 1000 / pixels_per_mm_);
  for (std::uint32_t k = 0; k < kDescriptionUnits; ++k) {
    PutU16(out, static_cast<std::uint16_t>(kDescription[k]));
  }
  PadTo4(out);
  out += records_;
  PutU32(out, kEmrEof);
  PutU32(out, kEofSize);
  // No palette: the offset 16 points just past the four leading fields, and the last field repeats
  // the record size.
  PutU32(out, 0);   // palette entries
  PutU32(out, 16);  // their offset
  PutU32(out, kEofSize);
  return out;
}

}  // namespace vornet::render
