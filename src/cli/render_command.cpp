// vornet-cli render: a data file drawn as a diagram into a picture file,
// exactly as the window's "Save chart as..." draws it (the engine's
// stereogram and labels, rendered for export on a Qt or metafile canvas).

#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cli/cli_text.h"
#include "cli/commands.h"
#include "cli/density_setup.h"
#include "cli/diagram_args.h"
#include "density/density_view.h"
#include "density/rose.h"
#include "core/spherical.h"
#include "document/options.h"
#include "document/plot_items.h"
#include "document/project.h"
#include "io/data_file.h"
#include "qtcanvas/export_picture.h"
#include "render/chart_export.h"
#include "render/net.h"
#include "render/stereogram.h"
#include "render/stereogram_view.h"

namespace vornet::cli {
namespace {

// First half of the help text; RenderUsage puts the shared diagram-option help between this and
// kRenderUsageTail, so both sets of options appear in one listing.
constexpr char kRenderUsageHead[] =
    "Usage: vornet-cli render IN -o OUT [OPTIONS]\n"
    "\n"
    "Draws the data of IN, a project file (.VNT) or a text data file, with\n"
    "its chart labels, and saves the picture as OUT, whose extension picks\n"
    "the format: .png, .bmp, .svg, .pdf, or .emf / .wmf (enhanced\n"
    "metafile). The chart is drawn as \"Save chart as...\" draws it: at\n"
    "1200 x 800 pixels for .png and .bmp, at 6000 x 4000 for the others.\n"
    "\n"
    "Options:\n"
    "  -o, --output OUT          the picture file (required)\n"
    "  --view stereo|density|rose|dihedra\n"
    "                            the diagram (default stereo): stereogram,\n"
    "                            density stereogram (options of the settings\n"
    "                            group \"Density distribution\"), rose diagram\n"
    "                            (group \"Rose diagram\") or the right-dihedra\n"
    "                            diagram of fault-slip data\n"
    "  --net                     draw the Wulff or Schmidt net (stereogram)\n"
    "  --net-axis PHI RHO        net axis in degrees (default 0 90); PHI is\n"
    "                            wrapped into [0, 360), RHO kept in [0, 90]\n"
    "  --size WxH                picture size in pixels, each side 16..10000;\n"
    "                            the diagram fills the left square of side\n"
    "                            H, the caption and legend need W >= 1.5 H\n";

constexpr char kRenderUsageTail[] =
    "  -h, --help                show this help\n"
    "\n"
    "Data lines that cannot be added are listed on standard error and the\n"
    "picture is drawn without them (exit code 1). A row that cannot be\n"
    "decoded (\"Data corrupt!\"), an unreadable IN or settings file and an\n"
    "unwritable OUT are failures (exit code 1, no picture).\n";

// Built anew on each call; used for --help, after every usage error, and handed to
// LoadDiagramInput for its own error messages.
std::string RenderUsage() {
  return std::string(kRenderUsageHead) + kDiagramOptionsHelp +
         kRenderUsageTail;
}

// Inclusive bounds for each side of --size, checked by ParseSide: "16" is accepted, "15" and
// "10001" are refused.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 10000;

// Filled by ParseArgs. format is overwritten from the extension of out_path whenever parsing
// succeeds, so its kPng default never reaches the writer. An empty size means the format's default
// export size is used when the picture is written.
struct RenderOptions {
  DiagramArgs diagram;
  std::string out_path;
  render::PictureFormat format = render::PictureFormat::kPng;
  bool net = false;
  core::Direction net_axis = render::NetView::kStartAxis;
  std::optional<render::ExportSize> size;
};

// The whole text must be a decimal integer: from_chars stops at the first non-digit, so "800px"
// fails the end check. A leading "+" is not accepted by from_chars, and "-20" parses but falls
// below kMinSide.
std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      value < kMinSide || value > kMaxSide) {
    return std::nullopt;
  }
  return value;
}

// Parses the arguments; on a usage error returns nullopt with `problem`.
std::optional<RenderOptions> ParseArgs(CommandArgs args, std::string& problem) {
  RenderOptions options;
  DiagramArgs& diagram = options.diagram;
  // Returns the argument after position i and advances i past it, so the loop does not read the
  // value again as an option or path. If the option is the last argument, it sets problem instead.
  auto value_of = [&](std::size_t& i,
                      const std::string& name) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      problem = name + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The shared diagram options are tried first. A true result means the argument, and any value
    // it takes, was consumed; a non-empty problem then means that value was bad.
    if (ParseDiagramArg(args, i, diagram, problem)) {
      if (!problem.empty()) return std::nullopt;
    } else if (arg == "-o" || arg == "--output") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      options.out_path = *v;
    } else if (arg == "--view") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      if (*v == "stereo") {
        diagram.view = DiagramView::kStereo;
      } else if (*v == "density") {
        diagram.view = DiagramView::kDensity;
      } else if (*v == "rose") {
        diagram.view = DiagramView::kRose;
      } else if (*v == "dihedra") {
        diagram.view = DiagramView::kDihedra;
      } else {
        problem = "unknown view '" + *v + "' (stereo, density, rose or dihedra)";
        return std::nullopt;
      }
    } else if (arg == "--net") {
      options.net = true;
    } else if (arg == "--net-axis") {
      // The option takes two values, so both i+1 and i+2 must exist: for the arguments "--net-axis
      // 10", i is 0 and 2 >= 2, so the message is set.
      if (i + 2 >= args.size()) {
        problem = "--net-axis needs PHI and RHO";
        return std::nullopt;
      }
      const std::optional<double> phi = ParseFiniteNumber(args[i + 1]);
      const std::optional<double> rho = ParseFiniteNumber(args[i + 2]);
      if (!phi || !rho) {
        problem = "--net-axis needs two numbers, not '" + args[i + 1] +
                  "' and '" + args[i + 2] + "'";
        return std::nullopt;
      }
      // Out-of-range numbers are corrected rather than refused. For example, PHI -30 is wrapped
      // into [0, 360) as 330, and RHO 120 is clamped to 90.
      options.net_axis = {core::WrapAzimuth(*phi), std::clamp(*rho, 0.0, 90.0)};
      i += 2;
    } else if (arg == "--size") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      // The value is split at the first x or X. "1200x800" gives 1200 and 800; "1200x" leaves an
      // empty height, and "1200x800x5" leaves "800x5". Both of those fail in ParseSide.
      const std::size_t x = v->find_first_of("xX");
      const std::optional<int> w =
          x == std::string::npos ? std::nullopt : ParseSide(v->substr(0, x));
      const std::optional<int> h =
          x == std::string::npos ? std::nullopt : ParseSide(v->substr(x + 1));
      if (!w || !h) {
        problem = "--size needs WxH with sides " + std::to_string(kMinSide) +
                  ".." + std::to_string(kMaxSide) + ", not '" + *v + "'";
        return std::nullopt;
      }
      options.size = render::ExportSize{*w, *h};
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      problem = "unknown option '" + arg + "'";
      return std::nullopt;
    } else if (diagram.in_path.empty()) {
      diagram.in_path = arg;
    } else {
      problem = "more than one input file given";
      return std::nullopt;
    }
  }
  // These checks run after the loop, so options may come in any order. A density mode other than
  // plain is refused unless the density view is chosen.
  problem = CheckDiagramArgs(diagram);
  if (problem.empty() && diagram.mode != density::DensityMode::kPlain &&
      diagram.view != DiagramView::kDensity) {
    problem = "--mode weighted and --mode contour need --view density";
  }
  if (problem.empty() && options.out_path.empty()) problem = "-o OUT is needed";
  if (!problem.empty()) return std::nullopt;
  // Only reached with a non-empty out_path. The extension decides the format, and with it the
  // default size used later.
  const std::optional<render::PictureFormat> format =
      render::PictureFormatOf(options.out_path);
  if (!format) {
    problem = "OUT must end in .png, .bmp, .svg, .pdf, .emf or .wmf";
    return std::nullopt;
  }
  options.format = *format;
  return options;
}

// Usage errors exit with 2, which keeps them apart from the exit code 1 of read, decode and write
// failures.
int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli render: " << problem << "\n\n" << RenderUsage();
  return 2;
}

// The dihedra view is drawn by the density path, so it shares kDensityStereo with the density
// view. The final return also covers any value the switch does not name. The result becomes
// project.view, from which the export labels are chosen.
document::View ProjectViewOf(DiagramView view) {
  switch (view) {
    case DiagramView::kStereo:
      return document::View::kStereo;
    case DiagramView::kRose:
      return document::View::kRoseDiagram;
    case DiagramView::kDensity:
    case DiagramView::kDihedra:
      break;
  }
  return document::View::kDensityStereo;
}

}  // namespace

int RunRenderCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  // Help is looked for before parsing, so -h anywhere prints the help even when the other
  // arguments are invalid.
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << RenderUsage();
      return 0;
    }
  }
  std::string problem;
  const std::optional<RenderOptions> options = ParseArgs(args, problem);
  if (!options) return UsageError(err, problem);
  const DiagramArgs& diagram = options->diagram;

  DiagramInput input;
  // On failure LoadDiagramInput has already written its message and returns the exit code. An
  // empty result means input was filled.
  if (const auto code =
          LoadDiagramInput("render", diagram, RenderUsage(), input, err)) {
    return *code;
  }
  const document::Settings& settings = input.settings;
  document::Project& project = input.project;
  // Must be set before LabelViewOf(project.view) below, which picks the labels that are drawn with
  // the chart.
  project.view = ProjectViewOf(diagram.view);
  // The same offset is given to the stereogram net, to the chart in the density and rose drawings,
  // and to the export view.
  const double angle_offset = AngleOffsetOfRotation(diagram.rotation);

  // The Qt canvas needs the application object created by the caller. The check comes before any
  // drawing, so without it there is exit code 1 and no file.
  if (QGuiApplication::instance() == nullptr) {
    err << "vornet-cli render: drawing needs the application object of "
           "vornet-cli.\n";
    return 1;
  }

  // Each case of the switch sets this to a lambda that captures the locals declared here by
  // reference. It runs only later, inside WritePicture, which is why those locals are declared
  // outside the switch.
  render::DiagramDrawing draw;
  std::vector<std::string> notes;
  // Kept alive for the drawing below.
  render::StereogramScene scene;
  document::PlotItemsResult plot;
  DensitySetup density_setup;
  density::RoseItemsResult rose_items;
  switch (diagram.view) {
    case DiagramView::kStereo: {
      // A failing status, for example a row that cannot be decoded, ends the command with exit
      // code 1 before any picture is written.
      plot = document::CollectPlotItems(project);
      if (!plot.status.ok()) {
        err << "vornet-cli render: " << diagram.in_path << ": "
            << OneLine(plot.status.message()) << "\n";
        return 1;
      }
      scene.items = plot.items;
      scene.projection = project.projection;
      scene.hemisphere = project.hemisphere;
      scene.net_shown = options->net;
      scene.net.axis = options->net_axis;
      scene.net.angle_offset = angle_offset;
      scene.diagram = settings.diagram;
      scene.vector = settings.vector;
      scene.default_mark = project.default_mark;
      draw = [&](render::Chart& chart, render::Canvas& canvas) {
        // assign rather than push_back, so the warning is listed once however often the drawing is
        // run.
        if (render::DrawStereogram(scene, chart, canvas).missing_plane) {
          notes.assign(1, std::string(render::kMissingPlaneWarning));
        }
      };
      break;
    }
    case DiagramView::kDensity:
    case DiagramView::kDihedra: {
      // Dihedra uses the same density computation as the density view, told apart only by this
      // flag.
      const bool dihedra = diagram.view == DiagramView::kDihedra;
      if (const auto code = ComputeDensityForCommand(
              "render", diagram, dihedra, input, density_setup, err)) {
        return *code;
      }
      // The note about mixed Linears and Planars is given for the density view only, never for
      // dihedra.
      if (density_setup.window.mixed_types && !dihedra) {
        notes.assign(1, "Orientation data contains Linears and Planars!");
      }
      // The order inside the drawing is fixed: the chart gets its angle offset, RedrawDensityView
      // computes the grid, DensityOverlayOf builds the overlay from that result, and
      // PaintDensityView draws it.
      draw = [&](render::Chart& chart, render::Canvas& canvas) {
        chart.set_angle_offset(angle_offset);
        const density::DensityRedraw redraw = density::RedrawDensityView(
            chart, project, density_setup.window, density_setup.request);
        const density::DensityOverlayScene overlay = density::DensityOverlayOf(
            project, density_setup.window, redraw, settings.density,
            settings.diagram, density_setup.source.valid_sets);
        density::PaintDensityView(chart, canvas, overlay,
                                  project.density_stale, settings.diagram);
      };
      break;
    }
    case DiagramView::kRose: {
      rose_items = density::CollectRoseItems(project);
      if (!rose_items.status.ok()) {
        err << "vornet-cli render: " << diagram.in_path << ": "
            << OneLine(rose_items.status.message()) << "\n";
        return 1;
      }
      if (rose_items.mixed_types) {
        notes.assign(1, "Orientation data contains Linears and Planars!");
      }
      // The rose scene is rebuilt from rose_items and the settings on every call. StartDiagram
      // runs on the chart before the rose is painted.
      draw = [&](render::Chart& chart, render::Canvas& canvas) {
        chart.set_angle_offset(angle_offset);
        render::StartDiagram(chart);
        density::RoseScene rose;
        rose.items = rose_items.items;
        rose.options = settings.rose;
        rose.pole_distance_notation =
            project.notation == core::Notation::kPoleDistance;
        rose.legend = settings.diagram.label_legend;
        rose.row_count = project.table.row_count();
        density::PaintRoseView(chart, canvas, rose, settings.diagram);
      };
      break;
    }
  }

  // Carries what the export frame adds around the diagram: the project's labels, chosen by
  // label_view, and the rotation offset.
  render::ExportView view;
  view.angle_offset = angle_offset;
  view.labels = project.labels;
  view.label_view = document::LabelViewOf(project.view);
  // Without --size the format's default is used; by the help text this is 1200 x 800 for out.png
  // and 6000 x 4000 for out.svg.
  const render::ExportSize size =
      options->size.value_or(render::DefaultExportSize(options->format));
  // WritePicture creates the canvas for the format and size and calls the callback.
  // RenderChartForExport then calls draw on it.
  const core::Status written = qtcanvas::WritePicture(
      options->out_path, options->format, size, [&](render::Canvas& canvas) {
        render::RenderChartForExport(draw, view, size, canvas);
      });
  if (!written.ok()) {
    err << "vornet-cli render: " << OneLine(written.message()) << "\n";
    return 1;
  }
  // Notes are printed only after a successful write, so a failed write reports only its error.
  for (const std::string& note : notes) {
    err << "vornet-cli render: note: " << note << "\n";
  }
  // Refused data lines clear complete, so the result is exit code 1 even though the picture was
  // written.
  return input.complete ? 0 : 1;
}

}  // namespace vornet::cli
