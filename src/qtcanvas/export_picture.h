#ifndef VORNET_QTCANVAS_EXPORT_PICTURE_H_
#define VORNET_QTCANVAS_EXPORT_PICTURE_H_

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/status.h"
#include "render/canvas.h"
#include "render/chart_export.h"

namespace vornet::qtcanvas {

// Picture files of a chart. The drawing is the engine's (for a chart:
// render::RenderChartForExport); this only provides the surface and
// writes the file:
//   PNG, BMP  a white image of the export size, RGB, 24 bits in the BMP;
//   SVG       QSvgGenerator, view box the export size in pixels, 20
//             pixels per millimetre;
//   PDF       QPdfWriter, one page of the export size at 20 pixels per
//             millimetre (6000 x 4000 is 300 x 200 mm), no margins;
//   EMF       the engine's render::EmfCanvas, text measured with the Qt
//             fonts (QtTextExtent), 20 pixels per millimetre.
// Files are replaced atomically: a write that fails leaves an existing
// file as it was. Needs a QGuiApplication (fonts).

// What paints the picture on a surface of the export size.
using PicturePainter = std::function<void(render::Canvas& canvas)>;

// kIoError "Cannot write <path>" when the file cannot be written;
// kInvalidArgument for a size below 1 x 1 or above
// render::EmfCanvas::kMaxSide on either side.
core::Status WritePicture(const std::filesystem::path& path,
                          render::PictureFormat format, render::ExportSize size,
                          const PicturePainter& paint);

// The extent of a text in the Qt font of `font` (ToQFont): the metric of
// the painter canvas, for surfaces that only name their fonts.
render::TextExtent QtTextExtent(const render::Font& font,
                                std::string_view utf8);

}  // namespace vornet::qtcanvas

#endif  // VORNET_QTCANVAS_EXPORT_PICTURE_H_
