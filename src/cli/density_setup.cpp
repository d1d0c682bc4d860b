/*
 * Fills a DensitySetup from the parsed options and the loaded project, runs the window's density
 * computation, and turns each way it can fail into a message and exit code 1. For right dihedra it
 * first prepares the fault-slip sets in setup.dihedra. It then installs a node function that
 * points into that same setup, so the grid work depends on the setup staying where it is.
 * LevelsOfSetup reads the grid left in setup.window, so it belongs after a successful compute.
 */
#include "cli/density_setup.h"

#include "cli/cli_text.h"
#include "density/contour_levels.h"

namespace vornet::cli {

std::optional<int> ComputeDensityForCommand(std::string_view command,
                                            const DiagramArgs& diagram,
                                            bool right_dihedra,
                                            DiagramInput& input,
                                            DensitySetup& setup,
                                            std::ostream& err) {
  const std::string prefix = "vornet-cli " + std::string(command) + ": ";
  document::Project& project = input.project;
  // An empty table is refused before any setup field is touched.
  if (project.table.row_count() == 0) {
    // The window offers no density view for an empty table.
    err << prefix << diagram.in_path << ": the file holds no items\n";
    return 1;
  }
  setup.window.mode = diagram.mode;
  setup.window.value_column = diagram.column;
  setup.window.right_dihedra = right_dihedra;
  setup.view.projection = project.projection;
  setup.view.hemisphere = density::DensityHemisphere(project.hemisphere);
  setup.view.angle_offset = AngleOffsetOfRotation(diagram.rotation);
  setup.request.options = input.settings.density;
  setup.request.options_changed_taken = false;

  if (right_dihedra) {
    core::Status status;
    setup.dihedra = analysis::RightDihedra::FromTable(
        project.table, input.settings.vector.min_angle, project.default_mark,
        &status);
    if (!status.ok()) {
      err << prefix << diagram.in_path << ": " << OneLine(status.message())
          << "\n";
      return 1;
    }
    const core::Hemisphere hemisphere = setup.view.hemisphere;
    // The lambda captures a pointer to setup.dihedra, not a copy, which is why DensitySetup is not
    // copyable.
    const analysis::RightDihedra* dihedra = &setup.dihedra;
    setup.source.valid_sets = dihedra->valid_set_count();
    setup.source.node_function = [dihedra, hemisphere](double azimuth,
                                                       double theta) {
      return static_cast<double>(dihedra->NodeValue(
          analysis::RightDihedraNodeDirection(azimuth, theta, hemisphere)));
    };
    setup.request.dihedra = &setup.source;
  }

  project.density_stale = true;
  const density::DensityOutcome outcome = density::ComputeDensityGrid(
      project, setup.window, setup.request.options,
      /*options_changed_taken=*/true, setup.view, setup.request.progress,
      setup.request.dihedra);
  // Failures are checked in order: an error status, then no valid fault-slip set, then a grid that
  // is not usable. Each returns 1.
  if (!outcome.status.ok()) {
    err << prefix << diagram.in_path << ": " << OneLine(outcome.status.message())
        << "\n";
    return 1;
  }
  if (outcome.no_valid_sets) {
    err << prefix << diagram.in_path << ": "
        << analysis::kNoValidFaultSlipMessage << "\n";
    return 1;
  }
  if (!outcome.usable) {
    err << prefix << diagram.in_path << ": no density grid was computed\n";
    return 1;
  }
  return std::nullopt;
}

density::LevelSet LevelsOfSetup(const DensitySetup& setup,
                                const document::DensityOptions& options) {
  return density::ChooseContourLevels(setup.window.grid, options);
}

void NoteMixedTypes(std::string_view command, std::ostream& err) {
  err << "vornet-cli " << command
      << ": note: Orientation data contains Linears and Planars!\n";
}

}  // namespace vornet::cli
