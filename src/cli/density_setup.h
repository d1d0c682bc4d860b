#ifndef VORNET_CLI_DENSITY_SETUP_H_
#define VORNET_CLI_DENSITY_SETUP_H_

#include <optional>
#include <ostream>
#include <string_view>

#include "analysis/right_dihedra.h"
#include "cli/diagram_args.h"
#include "density/density_computation.h"
#include "density/density_view.h"

namespace vornet::cli {

// A project's density grid as the density view computes it, for the
// commands that draw or print it. Not copyable: the right-dihedra node
// function refers to the prepared sets held here.
struct DensitySetup {
  DensitySetup() = default;
  DensitySetup(const DensitySetup&) = delete;
  DensitySetup& operator=(const DensitySetup&) = delete;

  density::DensityWindow window;
  analysis::RightDihedra dihedra;
  density::RightDihedraSource source;
  density::DensityView view;
  density::DensityRedrawRequest request;  // for the redraws that follow
};

// Computes the grid of `input.project` (plain, weighted or contour data by
// `diagram`, or the right-dihedra grid when `right_dihedra`). On failure
// writes the reason to `err` ("Data corrupt!", a value cell that is not a
// number, no valid fault/slip data set) and returns exit code 1.
std::optional<int> ComputeDensityForCommand(std::string_view command,
                                            const DiagramArgs& diagram,
                                            bool right_dihedra,
                                            DiagramInput& input,
                                            DensitySetup& setup,
                                            std::ostream& err);

// The level set of the computed grid, as the redraw chooses it.
density::LevelSet LevelsOfSetup(const DensitySetup& setup,
                                const document::DensityOptions& options);

// The warning the window shows after drawing a density or rose diagram of
// mixed item types, as a note on `err`.
void NoteMixedTypes(std::string_view command, std::ostream& err);

}  // namespace vornet::cli

#endif  // VORNET_CLI_DENSITY_SETUP_H_
