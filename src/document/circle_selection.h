#ifndef VORNET_DOCUMENT_CIRCLE_SELECTION_H_
#define VORNET_DOCUMENT_CIRCLE_SELECTION_H_

#include "core/direction.h"
#include "core/projection.h"
#include "document/project.h"

namespace vornet::document {

// Selecting the rows whose items lie inside a small circle dragged on the
// stereogram: the centre is the press point, the opening the angle from
// the centre to the release point.

// The sphere direction shown at chart angle `chart_angle` and centre
// distance `theta` (degrees): (angle, theta) in the upper and the upper and
// lower views, (angle, 180 - theta) in the lower view.
core::Direction CircleDirectionOf(double chart_angle, double theta,
                                  core::Hemisphere hemisphere);

// Rows whose decoded direction lies within `opening` degrees of `centre`,
// or (outside the azimuth / pole distance notation, where items are axes)
// within `opening` of the opposite of `centre`, are selected. Unless
// `adding`, every row is deselected first. Rows that do not decode keep
// their flag (deselected when not adding). The panel is then loaded from
// the new selection (SelectionChanged).
void SelectInCircle(Project& project, core::Direction centre, double opening,
                    bool adding);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_CIRCLE_SELECTION_H_
