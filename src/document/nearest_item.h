#ifndef VORNET_DOCUMENT_NEAREST_ITEM_H_
#define VORNET_DOCUMENT_NEAREST_ITEM_H_

#include "core/direction.h"
#include "core/projection.h"
#include "document/project.h"
#include "render/chart.h"

namespace vornet::document {

// The item nearest to a direction picked on the stereogram, for the chart
// menu's item commands.

struct NearestItem {
  int row = 0;                // 1-based; 0 when no item lies close enough
  core::Direction direction;  // the row's decoded direction
};

// The row whose decoded direction is nearest to `target` (sphere
// coordinates) and at most `max_angle` degrees from it; outside the
// azimuth / pole distance notation an item's opposite end counts as well.
// On equal distances the first row in table order wins. Rows that do not
// decode are passed over.
NearestItem FindNearestItem(const Project& project, core::Direction target,
                            double max_angle);

// Where an item is shown for the crosshair: its own end, or its opposite
// when that end is not in the displayed hemisphere (rho above 90 in the
// upper and the upper and lower views, below 90 in the lower view; never
// in the azimuth / pole distance notation), at the chart radius of its
// centre distance.
render::ChartPoint DisplayedEnd(core::Direction item,
                                core::Projection projection,
                                core::Hemisphere hemisphere,
                                bool pole_distance_notation);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_NEAREST_ITEM_H_
