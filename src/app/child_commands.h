#ifndef VORNET_APP_CHILD_COMMANDS_H_
#define VORNET_APP_CHILD_COMMANDS_H_

#include "core/projection.h"
#include "document/project.h"

namespace vornet::app {

// The views that show the chart.
bool IsChartView(document::View view);

// Which hemisphere commands a view enables: all three in the stereogram,
// lower and upper in the density stereogram, none elsewhere.
bool HemisphereEnabled(document::View view, core::Hemisphere hemisphere);

}  // namespace vornet::app

#endif  // VORNET_APP_CHILD_COMMANDS_H_
