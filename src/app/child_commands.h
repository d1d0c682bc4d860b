#ifndef VORNET_APP_CHILD_COMMANDS_H_
#define VORNET_APP_CHILD_COMMANDS_H_

#include "core/projection.h"
#include "document/project.h"
#include "document/table.h"

namespace vornet::app {

// The views that show the chart.
bool IsChartView(document::View view);

// "&Weighted density" and "Con&tour data" need at least two rows and an
// extra column to take the values from.
bool ColumnCommandsEnabled(const document::Table& table);

// Which hemisphere commands a view enables: all three in the stereogram,
// lower and upper in the density stereogram, none elsewhere.
bool HemisphereEnabled(document::View view, core::Hemisphere hemisphere);

}  // namespace vornet::app

#endif  // VORNET_APP_CHILD_COMMANDS_H_
