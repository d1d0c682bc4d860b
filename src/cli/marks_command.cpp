// vornet-cli marks OUT.png [--size PX]: a sheet of every mark symbol in
// the three mark styles, to check the symbol drawing by eye.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "qtcanvas/painter_canvas.h"
#include "render/canvas.h"
#include "render/colour.h"
#include "render/mark.h"
#include "render/mark_painter.h"
#include "render/rounding.h"

namespace vornet::cli {
namespace {

// One column per mark symbol, numbered 0..14.
constexpr int kSymbolCount = 15;
constexpr int kDefaultCellPx = 64;
constexpr int kMinCellPx = 16;
constexpr int kMaxCellPx = 512;

// Sheet colours: a fill and a line colour far enough apart that the pale
// and white-outline rows differ visibly from the normal one.
constexpr render::Colour kSheetFill = render::RgbColour(255, 165, 0);
constexpr render::Colour kSheetLine = render::RgbColour(0, 0, 139);
constexpr render::Colour kGridColour = render::RgbColour(200, 200, 200);
// Cells of the white-outline row are grey, or the outline would vanish
// on the white sheet.
constexpr render::Colour kOutlineRowBackground =
    render::RgbColour(190, 190, 190);

constexpr std::string_view kUsage =
    "Usage: vornet-cli marks OUT.png [--size PX]\n"
    "  Draws the mark symbols 0..14 (columns) in the styles normal, pale\n"
    "  and white outline (rows) and saves the sheet as a PNG picture.\n"
    "  --size PX   side of one cell in pixels, 16..512 (default 64)\n";

struct Options {
  std::string out_path;
  int cell_px = kDefaultCellPx;
};

// Accepts only a whole string of digits with an optional sign that fits an int, so "64px" or an
// overflowing value gives nullopt.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Takes exactly one output path and an optional --size in 16..512. Any other argument starting
// with '-' (including "-" alone), a second path or a missing --size value gives nullopt, and the
// caller then prints the usage.
std::optional<Options> ParseArgs(CommandArgs args) {
  Options options;
  bool have_out = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--size") {
      if (i + 1 >= args.size()) return std::nullopt;
      const std::optional<int> px = ParseInt(args[++i]);
      if (!px || *px < kMinCellPx || *px > kMaxCellPx) return std::nullopt;
      options.cell_px = *px;
    } else if (!arg.empty() && arg[0] == '-') {
      return std::nullopt;
    } else if (!have_out) {
      options.out_path = arg;
      have_out = true;
    } else {
      return std::nullopt;
    }
  }
  if (!have_out || options.out_path.empty()) return std::nullopt;
  return options;
}

// Lays the sheet out as a label column on the left, a header row of symbol numbers on top, and one
// row of cells for each style.
QImage DrawSheet(int cell) {
  static constexpr std::array<const char*, 3> kStyleNames = {
      "0 normal", "1 pale", "2 white outline"};
  static constexpr std::array<render::MarkStyle, 3> kStyles = {
      render::MarkStyle::kNormal, render::MarkStyle::kPale,
      render::MarkStyle::kWhiteOutline};

  render::Font font;
  // The label font grows with the cell; for example, a 64 px cell gives 10 points, and cells under
  // 36 px stay at the 6 point floor.
  font.point_size = std::max(6, cell / 6);

  // Measure the labels first to size the sheet.
  QImage probe(1, 1, QImage::Format_RGB32);
  int label_width = 0;
  int text_height = 0;
  {
    QPainter painter(&probe);
    qtcanvas::PainterCanvas canvas(painter);
    canvas.set_font(font);
    for (const char* name : kStyleNames) {
      const render::TextExtent e = canvas.MeasureText(name);
      label_width = std::max(label_width, e.width);
      text_height = std::max(text_height, e.height);
    }
  }
  // For example, with cell 64 the margin is 16, and the width is label_width + 32 + 15*64 + 16.
  const int margin = cell / 4;
  const int left = label_width + 2 * margin;
  const int top = text_height + 2 * margin;
  const int width = left + kSymbolCount * cell + margin;
  const int height = top + static_cast<int>(kStyles.size()) * cell + margin;

  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  qtcanvas::PainterCanvas canvas(painter);
  canvas.set_font(font);

  render::Mark mark = render::DefaultMark();
  mark.fill_colour = kSheetFill;
  mark.line_colour = kSheetLine;
  mark.border = 1;
  // h = 2 size + 2 close to a quarter of the cell: the symbol spans half.
  mark.size = std::max(0, render::RoundToInt((cell / 4.0 - 2.0) / 2.0));

  for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
    const std::string label = std::to_string(symbol);
    const render::TextExtent e = canvas.MeasureText(label);
    // Each number is centred horizontally over its column.
    canvas.DrawText({left + symbol * cell + (cell - e.width) / 2.0,
                     static_cast<double>(margin)},
                    label);
  }
  for (std::size_t row = 0; row < kStyles.size(); ++row) {
    const double row_top = top + static_cast<double>(row) * cell;
    canvas.DrawText(
        {static_cast<double>(margin), row_top + (cell - text_height) / 2.0},
        kStyleNames[row]);
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
      const double cell_left = left + static_cast<double>(symbol) * cell;
      canvas.set_pen(render::Pen{kGridColour, 1, render::PenStyle::kSolid});
      // Only the white-outline row gets a solid grey fill. The other rows use a clear brush, so
      // their cells stay white and only the grid line shows.
      canvas.set_brush(
          render::Brush{kOutlineRowBackground,
                        kStyles[row] == render::MarkStyle::kWhiteOutline
                            ? render::BrushStyle::kSolid
                            : render::BrushStyle::kClear});
      // The right and bottom edges reach one pixel past the cell.
      canvas.DrawRectangle(
          {cell_left, row_top, cell_left + cell + 1.0, row_top + cell + 1.0});
      mark.symbol = static_cast<std::uint8_t>(symbol);
      render::DrawMark(mark, canvas, kStyles[row], cell_left + cell / 2.0,
                       row_top + cell / 2.0);
    }
  }
  return image;
}

}  // namespace

int RunMarksCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    // Help is checked before parsing, so --help wins even among bad arguments.
    if (arg == "--help" || arg == "-h") {
      out << kUsage;
      return 0;
    }
  }
  const std::optional<Options> options = ParseArgs(args);
  if (!options) {
    err << kUsage;
    return 2;
  }
  // Text measurement and drawing need the QGuiApplication that main creates. A caller without one
  // gets exit code 1 instead of a crash.
  if (QGuiApplication::instance() == nullptr) {
    err << "marks: drawing needs the application object of vornet-cli.\n";
    return 1;
  }
  const QImage sheet = DrawSheet(options->cell_px);
  if (!sheet.save(QString::fromStdString(options->out_path), "PNG")) {
    err << "marks: cannot write " << options->out_path << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vornet::cli
