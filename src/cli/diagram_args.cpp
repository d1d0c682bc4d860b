/*
 * Parses and checks the options shared by render, density and rose, and loads what those commands
 * draw. Each command's loop calls ParseDiagramArg once per argument to fill DiagramArgs;
 * CheckDiagramArgs then checks the options together. LoadDiagramInput builds the settings in
 * layers: defaults, then the settings file, then each --set in order. It then reads IN as a new
 * window would and applies the projection and hemisphere options. Failures print to err and return
 * 1 for unusable input or 2 for a bad --set. Damaged settings and refused data lines do not stop
 * the load but clear input.complete.
 */
#include "cli/diagram_args.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "cli/cli_text.h"
#include "core/spherical.h"
#include "core/status.h"
#include "io/data_file.h"
#include "io/settings.h"
#include "io/settings_store.h"

namespace vornet::cli {

const char kDiagramOptionsHelp[] =
    "  --projection angle|area   equal angle (Wulff) or equal area (Schmidt);\n"
    "                            default: the \"Default projection\" setting\n"
    "  --hemisphere lower|upper|both\n"
    "                            default: lower, or upper and lower when the\n"
    "                            data are azimuth/pole distance; density\n"
    "                            diagrams show lower for both\n"
    "  --rotation DEG            view rotation in degrees, clockwise (default\n"
    "                            0: north at the top)\n"
    "  --settings FILE           settings file to read (the form of the\n"
    "                            application's settings.reg); without it the\n"
    "                            defaults of every option are used\n"
    "  --set \"Group:Value name=value\"\n"
    "                            one setting, after FILE; may be repeated,\n"
    "                            e.g. --set \"Density distribution:Quality=2\"\n"
    "                            or --set \"Rose diagram:Rose 2=1\"\n"
    "  --mode plain|weighted|contour\n"
    "                            density mode (default plain): weighted\n"
    "                            density or contour data of --column\n"
    "  --column N                the extra data column (table column 7 and\n"
    "                            up: 7 is the first extra column) holding\n"
    "                            the weights or the values\n";

// from_chars does not accept a leading '+', so it is stripped here. The whole text must then be
// consumed and the value finite. For example, "+12.5" gives 12.5, while "12deg", "inf" and "1e400"
// give nullopt.
std::optional<double> ParseFiniteNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // text.empty() is tested after the '+' is stripped, so "+" alone is refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

bool ParseDiagramArg(CommandArgs args, std::size_t& i, DiagramArgs& diagram,
                     std::string& problem) {
  const std::string& arg = args[i];
  // Only these options take a value. Any other argument returns false so the caller can try its
  // own options.
  static constexpr std::string_view kWithValue[] = {
      "--projection", "--hemisphere", "--rotation", "--settings",
      "--set",        "--mode",       "--column"};
  bool known = false;
  for (std::string_view name : kWithValue) known = known || arg == name;
  if (!known) return false;
  // A trailing option with no value still counts as taken (true), with a problem set; i is not
  // advanced.
  if (i + 1 >= args.size()) {
    problem = arg + " needs a value";
    return true;
  }
  // i moves past the value before it is checked, so a bad value is consumed along with its option.
  const std::string& v = args[++i];
  if (arg == "--projection") {
    if (v == "angle") {
      diagram.projection = core::Projection::kEqualAngle;
    } else if (v == "area") {
      diagram.projection = core::Projection::kEqualArea;
    } else {
      problem = "unknown projection '" + v + "' (angle or area)";
    }
  } else if (arg == "--hemisphere") {
    if (v == "lower") {
      diagram.hemisphere = core::Hemisphere::kLower;
    } else if (v == "upper") {
      diagram.hemisphere = core::Hemisphere::kUpper;
    } else if (v == "both") {
      diagram.hemisphere = core::Hemisphere::kUpperLower;
    } else {
      problem = "unknown hemisphere '" + v + "' (lower, upper or both)";
    }
  } else if (arg == "--rotation") {
    const std::optional<double> degrees = ParseFiniteNumber(v);
    if (!degrees) {
      problem = "--rotation needs a number, not '" + v + "'";
    } else {
      diagram.rotation = *degrees;
    }
  } else if (arg == "--settings") {
    // Only the path is kept here; LoadDiagramInput checks and reads it.
    diagram.settings_path = v;
  } else if (arg == "--set") {
    // Assignments are kept in order and applied after the settings file, so a later --set
    // overrides both the file and earlier --set values.
    diagram.assignments.push_back(v);
  } else if (arg == "--mode") {
    if (v == "plain") {
      diagram.mode = density::DensityMode::kPlain;
    } else if (v == "weighted") {
      diagram.mode = density::DensityMode::kWeighted;
    } else if (v == "contour") {
      diagram.mode = density::DensityMode::kContourData;
    } else {
      problem = "unknown mode '" + v + "' (plain, weighted or contour)";
    }
  } else {  // --column
    // The column is read as a number, then must be whole and between 7 and 1e6, which keeps the
    // int cast in range. For example, "7.0" gives 7, while "6" and "7.5" are refused.
    const std::optional<double> column = ParseFiniteNumber(v);
    if (!column || *column != std::floor(*column) || *column < 7 ||
        *column > 1e6) {
      problem = "--column needs a table column number of 7 or more, not '" +
                v + "'";
    } else {
      diagram.column = static_cast<int>(*column);
    }
  }
  return true;
}

// The first failing check wins, so a missing IN is reported before any mode/column mismatch.
std::string CheckDiagramArgs(const DiagramArgs& diagram) {
  if (diagram.in_path.empty()) return "IN is needed";
  if (diagram.mode == density::DensityMode::kPlain && diagram.column != 0) {
    return "--column needs --mode weighted or --mode contour";
  }
  if (diagram.mode != density::DensityMode::kPlain && diagram.column == 0) {
    return "--mode weighted and --mode contour need --column N";
  }
  return "";
}

// Subtracts 90, then wraps with a +180 shift before and a -180 after, so the result is centred on
// zero. For example, rotation 0 gives 0 - 90 + 180 = 90, which one 360 period leaves as 90; minus
// 180 gives -90, and offset + 90 = 0.
double AngleOffsetOfRotation(double rotation) {
  return core::ModPeriod(rotation - 90.0 + 180.0, 360.0) - 180.0;
}

std::optional<int> LoadDiagramInput(std::string_view command,
                                    const DiagramArgs& diagram,
                                    std::string_view usage,
                                    DiagramInput& input, std::ostream& err) {
  const std::string prefix = "vornet-cli " + std::string(command) + ": ";
  document::Settings& settings = input.settings;
  // Without --settings, every option keeps its default.
  if (!diagram.settings_path.empty()) {
    const std::filesystem::path path = diagram.settings_path;
    std::error_code ec;
    // This is checked before reading, so a missing path or a directory gets a plain message and
    // exit 1.
    if (!std::filesystem::is_regular_file(path, ec)) {
      err << prefix << path.string() << ": cannot read the settings file\n";
      return 1;
    }
    io::FileSettingsStore store(path);
    const core::Status read = store.Read();
    // Only an I/O error stops the load. Other read failures are reported as damage and the load
    // goes on.
    if (read.code() == core::StatusCode::kIoError) {
      err << prefix << path.string() << ": " << OneLine(read.message())
          << "\n";
      return 1;
    }
    if (!read.ok()) {
      // What could be read is used; the rest keeps its defaults.
      err << prefix
          << OneLine(io::SettingsDamageMessage(path, store.damage())) << "\n";
      input.complete = false;
    }
    // Runs even after damage, so whatever could be read is used.
    io::LoadSettings(store, settings);
  }
  // A bad assignment is a usage error: message, blank line, full usage, exit 2.
  for (const std::string& assignment : diagram.assignments) {
    const core::Status applied =
        io::ApplySettingAssignment(settings, assignment);
    if (!applied.ok()) {
      err << prefix << "--set \"" << assignment
          << "\": " << OneLine(applied.message()) << "\n\n"
          << usage;
      return 2;
    }
  }

  // The file, read as a new project window reads it.
  const document::Preferences& preferences = settings.preferences;
  document::Project& project = input.project;
  project.max_undo = 0;  // no window, nothing to undo
  // The pole-distance notation is chosen before reading, as a new window chooses it.
  if (preferences.pole_distance_default()) {
    project.NotationExecute(core::Notation::kPoleDistance);
  }
  const io::ReadReport read = io::ReadDataFile(
      project, diagram.in_path, preferences, project.default_mark);
  if (!read.status.ok()) {
    err << prefix << diagram.in_path << ": " << OneLine(read.status.message())
        << "\n";
    return 1;
  }
  // A file that reads without error but is not a project file is still a failure.
  if (read.not_a_project_file) {
    err << prefix << diagram.in_path
        << ": not a Vornet project file (its first line is not \"Vornet\")\n";
    return 1;
  }
  // Each refused line is reported as "IN:line: message", or "IN: message" when line_number is 0.
  // Reading keeps the rest.
  for (const io::LineProblem& line : read.refused_lines) {
    err << diagram.in_path;
    if (line.line_number > 0) err << ":" << line.line_number;
    err << ": " << OneLine(line.message) << "\n";
    input.complete = false;
  }
  // --projection wins. Otherwise a "Default projection" of 1 gives equal area, and any other value
  // gives equal angle.
  project.projection = diagram.projection.value_or(
      preferences.default_projection == 1 ? core::Projection::kEqualArea
                                          : core::Projection::kEqualAngle);
  // Without --hemisphere, the hemisphere the read left on the project is kept.
  project.hemisphere = diagram.hemisphere.value_or(project.hemisphere);
  // --column counts table columns, so it is checked against the full column count, while the
  // message gives the number of extra columns the user can choose from.
  if (diagram.column != 0 &&
      diagram.column > project.table.column_count()) {
    err << prefix << diagram.in_path << ": --column " << diagram.column
        << ": no such column (the file has "
        << project.table.extra_column_count()
        << " extra columns)\n";
    return 1;
  }
  return std::nullopt;
}

}  // namespace vornet::cli
