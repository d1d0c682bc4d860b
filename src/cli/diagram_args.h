#ifndef VORNET_CLI_DIAGRAM_ARGS_H_
#define VORNET_CLI_DIAGRAM_ARGS_H_

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "core/direction.h"
#include "core/projection.h"
#include "density/density_grid.h"
#include "document/options.h"
#include "document/project.h"

namespace vornet::cli {

// The diagram a drawing command shows.
enum class DiagramView { kStereo, kDensity, kRose, kDihedra };

// The options that render, density and rose share: the view, the window's
// projection, hemisphere and rotation, the settings, and the density mode
// with its value column.
struct DiagramArgs {
  std::string in_path;
  DiagramView view = DiagramView::kStereo;
  std::optional<core::Projection> projection;
  std::optional<core::Hemisphere> hemisphere;
  double rotation = 0.0;  // degrees clockwise, as the user sees it
  std::string settings_path;
  std::vector<std::string> assignments;  // --set, in order
  density::DensityMode mode = density::DensityMode::kPlain;
  int column = 0;  // table column of --column (7 and up); 0 when not given
};

// Help text of the shared options, for the commands' usage texts.
extern const char kDiagramOptionsHelp[];

// Reads the shared option at args[i] (and its values, advancing i):
// --projection, --hemisphere, --rotation, --settings, --set, --mode,
// --column. Returns true when args[i] was one of them; on a bad value
// also sets `problem`. --view is the render command's own.
bool ParseDiagramArg(CommandArgs args, std::size_t& i, DiagramArgs& diagram,
                     std::string& problem);

// Checks the parsed options together (a --column with --mode plain, a
// missing --column for the other modes, a missing IN); "" when fine.
std::string CheckDiagramArgs(const DiagramArgs& diagram);

// A finite number written as from_chars reads it, with an optional
// leading "+"; nullopt for anything else.
std::optional<double> ParseFiniteNumber(std::string_view text);

// The chart's angle offset of a view rotation as the user sees it
// (offset + 90), in [-180, 180].
double AngleOffsetOfRotation(double rotation);

// What a drawing command works on: the settings (defaults, the file, then
// every --set), and the data file read as a new project window reads it.
struct DiagramInput {
  document::Settings settings;
  document::Project project;
  bool complete = true;  // false when lines were refused or settings damaged
};

// Loads settings and data for `command`; messages go to `err`. Returns
// the exit code on failure (1 unreadable, 2 a bad --set), nullopt on
// success. The project's projection and hemisphere are set from the
// options (the "Default projection" setting and the notation's hemisphere
// otherwise).
std::optional<int> LoadDiagramInput(std::string_view command,
                                    const DiagramArgs& diagram,
                                    std::string_view usage,
                                    DiagramInput& input, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_DIAGRAM_ARGS_H_
