/*
 * Turns a universal-stage reading into an orientation item: UStageDirection gives phi and rho,
 * UStageComment the item's comment, UStageEntry the entry in the project's notation, and
 * AddUStageData adds it to the project and resets the input fields.
 */
#include "crystal/ustage.h"

#include "core/number_text.h"
#include "core/spherical.h"
#include "crystal/value_text.h"

namespace vornet::crystal {
namespace {

// The comment's readings: one decimal, at most five significant digits.
constexpr int kReadingDecimals = 1;
constexpr int kReadingPrecision = 5;

}  // namespace

core::Direction UStageDirection(const UStageReading& reading,
                                const document::UStageOptions& options) {
  const double r = core::ParseDecimal(options.ref_direction).value_or(0.0);
  // Only nsetting 1 gives n - r; any other value gives r - n. Example: r = 30, n = 50 gives phi 20
  // or -20, the latter left to NormalizePhiRho.
  const double phi = options.nsetting == 1 ? reading.n - r : r - reading.n;
  // Example: h = 20 gives rho 70 for a left tilt and 110 for a right one.
  const double rho = reading.tilt == TiltDirection::kLeft ? 90.0 - reading.h
                                                          : 90.0 + reading.h;
  return core::NormalizePhiRho({phi, rho});
}

std::string UStageComment(const UStageReading& reading,
                          const document::UStageOptions& options) {
  if (!options.auto_add) return reading.comment;
  return reading.comment +
         "; n=" + FixedText(reading.n, kReadingDecimals, kReadingPrecision) +
         "/ h=" + FixedText(reading.h, kReadingDecimals, kReadingPrecision) +
         (reading.tilt == TiltDirection::kLeft ? " le : " : " ri : ");
}

document::ItemEntry UStageEntry(const UStageReading& reading,
                                const document::UStageOptions& options,
                                core::Notation notation,
                                const render::Mark& mark) {
  const core::Direction d = UStageDirection(reading, options);
  document::ItemEntry entry;
  entry.type = reading.type;
  entry.mark = mark;
  entry.comment = UStageComment(reading, options);
  // Only pole-distance notation keeps phi and rho; every other notation is written as Clar azimuth
  // and inclination.
  if (notation == core::Notation::kPoleDistance) {
    entry.notation = core::Notation::kPoleDistance;
    entry.first_text = AzimuthText(d.phi);
    entry.second_text = RoundedValueText(d.rho);
  } else {
    const core::ClarOrientation clar =
        core::NormalizeOrientation(d, entry.type);
    entry.notation = core::Notation::kClar;
    entry.first_text = AzimuthText(clar.azimuth);
    entry.second_text = RoundedValueText(clar.inclination);
  }
  return entry;
}

document::EntryResult AddUStageData(document::Project& project,
                                    const UStageReading& reading,
                                    const document::UStageOptions& options) {
  project.view = document::View::kText;
  // The panel type is changed before AddEntry and only when it differs; the field texts are set to
  // "0" only after the entry has been added.
  if (project.panel.type != reading.type) {
    document::ChangePanelType(project, reading.type);
  }
  document::EntryResult result = document::AddEntry(
      project,
      UStageEntry(reading, options, project.notation, project.current_mark));
  project.panel.first_text = "0";
  project.panel.second_text = "0";
  return result;
}

}  // namespace vornet::crystal
