#ifndef VORNET_DENSITY_ROSE_COUNT_H_
#define VORNET_DENSITY_ROSE_COUNT_H_

#include <span>
#include <vector>

#include "core/direction.h"
#include "core/status.h"
#include "document/options.h"
#include "document/project.h"

namespace vornet::density {

// Counting of the rose diagram: the azimuths of the items binned into
// classes of equal angular width, optionally replaced by a gliding-sector
// count with von Mises smoothing. Recounted at every paint; nothing is
// stored. Azimuths are degrees clockwise from north; a bin k of width w
// and offset o covers the half-open range [k w - o, (k + 1) w - o).

// Item indices of the choice fields of document::RoseOptions.
inline constexpr int kRoseSelDipDirection = 0;  // `SelValue`
inline constexpr int kRoseSelStrike = 1;
inline constexpr int kRoseBinStartAtZero = 0;  // `BinStart`
inline constexpr int kRoseBinStartCentred = 1;
inline constexpr int kRoseGlideNotChosen = -1;  // `GlideSec`
inline constexpr int kRoseGlideNone = 0;
inline constexpr int kRoseGlideSector = 1;
inline constexpr int kRoseGlideSmoothedWeak = 2;        // K = 1000
inline constexpr int kRoseGlideSmoothedStrong = 3;      // K = 100
inline constexpr int kRoseGlideSmoothedVeryStrong = 4;  // K = 10

// One row as DecodeItem gives it: (phi, rho) not yet normalised (strike/
// dip rows may give phi outside [0, 360)), and whether column 4 reads
// "Planar".
struct RoseItem {
  core::Direction direction;
  bool planar = false;
};

struct RoseItemsResult {
  // kCorrupt "Data corrupt!" when a row cannot be decoded; `items` is then
  // empty and the caller clears the chart instead of drawing.
  core::Status status;
  std::vector<RoseItem> items;  // one per row, table order
  // Column 4 of some row differs from the first row's ("Linear" and
  // "Planar" both occur); the window warns about it.
  bool mixed_types = false;
};

// Decodes every row of the project (its projection and default mark).
RoseItemsResult CollectRoseItems(const document::Project& project);

// Class counts outside 1..kMaxRoseClasses are brought into it before
// counting. A class narrower than one degree could not be drawn (the
// petal outline has one vertex per whole degree), and the bin-shift list
// of the dialog would have no item.
inline constexpr int kMinRoseClasses = 1;
inline constexpr int kMaxRoseClasses = 360;

// The class count of the options, limited to the range above.
int RoseClassCount(const document::RoseOptions& options);

// Number of bins n of the class layout, before any gliding sector: the
// class count c, doubled for "Strike direction" (c classes over 180
// degrees, a strike and its opposite counted alike) unless the notation
// is azimuth/pole distance, where every item counts at its own azimuth.
int RoseBinCount(const document::RoseOptions& options,
                 bool pole_distance_notation);

// The gliding-sector choice is made (any item but "No gliding sector")
// and enabled (style 2 only).
bool GlidingSectorActive(const document::RoseOptions& options);

// What the drawing uses.
struct RoseBins {
  int count = 0;       // n: 360 with a gliding sector
  double width = 0.0;  // w = 360 / n degrees: 1 with a gliding sector
  // o in degrees: the bin shift, w / 2 ("Center on 0°") or 0; 0.5 with a
  // gliding sector, whose one-degree values are drawn centred on their
  // bin's start.
  double offset = 0.0;
  std::vector<double> values;  // n values
  // The largest value, at least kMinRoseMaximum.
  double maximum = 0.0;
};

// Floor of the maximum, so that an empty rose divides by a non-zero value.
inline constexpr double kMinRoseMaximum = 0.000001;

// Counts the items:
//   - each item's phi is shifted by o and (phi, rho) normalised;
//   - a steep direction (rho within 0.01 of the zenith or the nadir: a
//     horizontal plane or a vertical line, no defined azimuth) adds 1 / n
//     to every bin;
//   - otherwise, in the azimuth/pole distance notation, 1 to the bin of
//     phi; for "Strike direction" a Planar's phi becomes its strike
//     (phi + 90) and 0.5 goes to the bin of phi and 0.5 to the opposite
//     bin; for "Dip direction" 1 to the bin of phi, split 0.5 / 0.5 with
//     the opposite bin when rho is exactly 90 (a vertical plane or a
//     horizontal line, whose sense is undefined);
//   - with a gliding sector the count uses 360 one-degree bins without
//     offset, then each bin becomes the sum over a window of the class
//     width (weighted ends for fractional half widths), optionally
//     smoothed with the von Mises kernel of K = 1000, 100 or 10.
RoseBins CountRose(std::span<const RoseItem> items,
                   const document::RoseOptions& options,
                   bool pole_distance_notation);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_ROSE_COUNT_H_
