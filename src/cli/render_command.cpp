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
#include "core/spherical.h"
#include "document/options.h"
#include "document/plot_items.h"
#include "document/project.h"
#include "io/data_file.h"
#include "io/settings.h"
#include "io/settings_store.h"
#include "qtcanvas/export_picture.h"
#include "render/chart_export.h"
#include "render/net.h"
#include "render/stereogram_view.h"

namespace vornet::cli {
namespace {

constexpr char kRenderUsage[] =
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
    "  --view stereo             the diagram (only the stereogram for now)\n"
    "  --projection angle|area   equal angle (Wulff) or equal area (Schmidt);\n"
    "                            default: the \"Default projection\" setting\n"
    "  --hemisphere lower|upper|both\n"
    "                            default: lower, or upper and lower when the\n"
    "                            data are azimuth/pole distance\n"
    "  --net                     draw the Wulff or Schmidt net\n"
    "  --net-axis PHI RHO        net axis in degrees (default 0 90); PHI is\n"
    "                            wrapped into [0, 360), RHO kept in [0, 90]\n"
    "  --rotation DEG            view rotation in degrees, clockwise (default\n"
    "                            0: north at the top)\n"
    "  --size WxH                picture size in pixels, each side 16..10000;\n"
    "                            the diagram fills the left square of side\n"
    "                            H, the caption and legend need W >= 1.5 H\n"
    "  --settings FILE           settings file to read (the form of the\n"
    "                            application's settings.reg); without it the\n"
    "                            defaults of every option are used\n"
    "  --set \"Group:Value name=value\"\n"
    "                            one setting, after FILE; may be repeated,\n"
    "                            e.g. --set \"Diagram properties:Grid=1\"\n"
    "  -h, --help                show this help\n"
    "\n"
    "Data lines that cannot be added are listed on standard error and the\n"
    "picture is drawn without them (exit code 1). A row that cannot be\n"
    "decoded (\"Data corrupt!\"), an unreadable IN or settings file and an\n"
    "unwritable OUT are failures (exit code 1, no picture).\n";

constexpr int kMinSide = 16;
constexpr int kMaxSide = 10000;

struct RenderOptions {
  std::string in_path;
  std::string out_path;
  render::PictureFormat format = render::PictureFormat::kPng;
  std::optional<core::Projection> projection;
  std::optional<core::Hemisphere> hemisphere;
  bool net = false;
  core::Direction net_axis = render::NetView::kStartAxis;
  double rotation = 0.0;  // degrees, as the user sees it
  std::optional<render::ExportSize> size;
  std::string settings_path;
  std::vector<std::string> assignments;
};

std::optional<double> ParseNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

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
    if (arg == "-o" || arg == "--output") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      options.out_path = *v;
    } else if (arg == "--view") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      if (*v != "stereo") {
        problem = "unknown view '" + *v + "' (stereo)";
        return std::nullopt;
      }
    } else if (arg == "--projection") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      if (*v == "angle") {
        options.projection = core::Projection::kEqualAngle;
      } else if (*v == "area") {
        options.projection = core::Projection::kEqualArea;
      } else {
        problem = "unknown projection '" + *v + "' (angle or area)";
        return std::nullopt;
      }
    } else if (arg == "--hemisphere") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      if (*v == "lower") {
        options.hemisphere = core::Hemisphere::kLower;
      } else if (*v == "upper") {
        options.hemisphere = core::Hemisphere::kUpper;
      } else if (*v == "both") {
        options.hemisphere = core::Hemisphere::kUpperLower;
      } else {
        problem = "unknown hemisphere '" + *v + "' (lower, upper or both)";
        return std::nullopt;
      }
    } else if (arg == "--net") {
      options.net = true;
    } else if (arg == "--net-axis") {
      if (i + 2 >= args.size()) {
        problem = "--net-axis needs PHI and RHO";
        return std::nullopt;
      }
      const std::optional<double> phi = ParseNumber(args[i + 1]);
      const std::optional<double> rho = ParseNumber(args[i + 2]);
      if (!phi || !rho) {
        problem = "--net-axis needs two numbers, not '" + args[i + 1] +
                  "' and '" + args[i + 2] + "'";
        return std::nullopt;
      }
      options.net_axis = {core::WrapAzimuth(*phi), std::clamp(*rho, 0.0, 90.0)};
      i += 2;
    } else if (arg == "--rotation") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      const std::optional<double> degrees = ParseNumber(*v);
      if (!degrees) {
        problem = "--rotation needs a number, not '" + *v + "'";
        return std::nullopt;
      }
      options.rotation = *degrees;
    } else if (arg == "--size") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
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
    } else if (arg == "--settings") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      options.settings_path = *v;
    } else if (arg == "--set") {
      const auto v = value_of(i, arg);
      if (!v) return std::nullopt;
      options.assignments.push_back(*v);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      problem = "unknown option '" + arg + "'";
      return std::nullopt;
    } else if (options.in_path.empty()) {
      options.in_path = arg;
    } else {
      problem = "more than one input file given";
      return std::nullopt;
    }
  }
  if (options.in_path.empty()) {
    problem = "IN is needed";
    return std::nullopt;
  }
  if (options.out_path.empty()) {
    problem = "-o OUT is needed";
    return std::nullopt;
  }
  const std::optional<render::PictureFormat> format =
      render::PictureFormatOf(options.out_path);
  if (!format) {
    problem = "OUT must end in .png, .bmp, .svg, .pdf, .emf or .wmf";
    return std::nullopt;
  }
  options.format = *format;
  return options;
}

int UsageError(std::ostream& err, const std::string& problem) {
  err << "vornet-cli render: " << problem << "\n\n" << kRenderUsage;
  return 2;
}

// The chart's angle offset of a view rotation as the user sees it
// (offset + 90), in [-180, 180].
double AngleOffsetOfRotation(double rotation) {
  return core::ModPeriod(rotation - 90.0 + 180.0, 360.0) - 180.0;
}

}  // namespace

int RunRenderCommand(CommandArgs args, std::ostream& out, std::ostream& err) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << kRenderUsage;
      return 0;
    }
  }
  std::string problem;
  const std::optional<RenderOptions> options = ParseArgs(args, problem);
  if (!options) return UsageError(err, problem);

  // Settings: the defaults, the file, then every --set in order.
  document::Settings settings;
  bool complete = true;
  if (!options->settings_path.empty()) {
    const std::filesystem::path path = options->settings_path;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      err << "vornet-cli render: " << path.string()
          << ": cannot read the settings file\n";
      return 1;
    }
    io::FileSettingsStore store(path);
    const core::Status read = store.Read();
    if (read.code() == core::StatusCode::kIoError) {
      err << "vornet-cli render: " << path.string() << ": "
          << OneLine(read.message()) << "\n";
      return 1;
    }
    if (!read.ok()) {
      // What could be read is used; the rest keeps its defaults.
      err << "vornet-cli render: "
          << OneLine(io::SettingsDamageMessage(path, store.damage())) << "\n";
      complete = false;
    }
    io::LoadSettings(store, settings);
  }
  for (const std::string& assignment : options->assignments) {
    const core::Status applied =
        io::ApplySettingAssignment(settings, assignment);
    if (!applied.ok()) {
      return UsageError(
          err, "--set \"" + assignment + "\": " + OneLine(applied.message()));
    }
  }

  // The file, read as a new project window reads it.
  const document::Preferences& preferences = settings.preferences;
  document::Project project;
  if (preferences.pole_distance_default()) {
    project.NotationExecute(core::Notation::kPoleDistance);
  }
  const io::ReadReport read = io::ReadDataFile(
      project, options->in_path, preferences, project.default_mark);
  if (!read.status.ok()) {
    err << "vornet-cli render: " << options->in_path << ": "
        << OneLine(read.status.message()) << "\n";
    return 1;
  }
  if (read.not_a_project_file) {
    err << "vornet-cli render: " << options->in_path
        << ": not a Vornet project file (its first line is not \"Vornet\")\n";
    return 1;
  }
  for (const io::LineProblem& line : read.refused_lines) {
    err << options->in_path;
    if (line.line_number > 0) err << ":" << line.line_number;
    err << ": " << OneLine(line.message) << "\n";
    complete = false;
  }

  project.projection = options->projection.value_or(
      preferences.default_projection == 1 ? core::Projection::kEqualArea
                                          : core::Projection::kEqualAngle);
  project.hemisphere = options->hemisphere.value_or(project.hemisphere);
  project.view = document::View::kStereo;
  const document::PlotItemsResult plot = document::CollectPlotItems(project);
  if (!plot.status.ok()) {
    err << "vornet-cli render: " << options->in_path << ": "
        << OneLine(plot.status.message()) << "\n";
    return 1;
  }

  if (QGuiApplication::instance() == nullptr) {
    err << "vornet-cli render: drawing needs the application object of "
           "vornet-cli.\n";
    return 1;
  }

  render::StereogramScene scene;
  scene.items = plot.items;
  scene.projection = project.projection;
  scene.hemisphere = project.hemisphere;
  scene.net_shown = options->net;
  scene.net.axis = options->net_axis;
  scene.net.angle_offset = AngleOffsetOfRotation(options->rotation);
  scene.diagram = settings.diagram;
  scene.vector = settings.vector;
  scene.default_mark = project.default_mark;

  bool missing_plane = false;
  const render::DiagramDrawing draw = [&](render::Chart& chart,
                                          render::Canvas& canvas) {
    missing_plane = render::DrawStereogram(scene, chart, canvas).missing_plane;
  };
  render::ExportView view;
  view.angle_offset = scene.net.angle_offset;
  view.labels = project.labels;
  view.label_view = document::LabelViewOf(project.view);
  const render::ExportSize size =
      options->size.value_or(render::DefaultExportSize(options->format));
  const core::Status written = qtcanvas::WritePicture(
      options->out_path, options->format, size, [&](render::Canvas& canvas) {
        render::RenderChartForExport(draw, view, size, canvas);
      });
  if (!written.ok()) {
    err << "vornet-cli render: " << OneLine(written.message()) << "\n";
    return 1;
  }
  if (missing_plane) {
    err << "vornet-cli render: note: No Planar found for Vector/normal or "
           "Vector/reverse.\n";
  }
  return complete ? 0 : 1;
}

}  // namespace vornet::cli
