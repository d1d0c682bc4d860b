#ifndef VORNET_DENSITY_NODE_POOL_H_
#define VORNET_DENSITY_NODE_POOL_H_

#include <functional>

namespace vornet::density {

// The number of threads a grid computation uses for `columns` columns:
// `requested`, or every core when it is 0 or less; never more than the
// columns, never less than 1.
int GridThreadCount(int requested, int columns);

// One column of a grid; false stops the run (cancel): no column that has
// not started yet is started afterwards.
using ColumnTask = std::function<bool(int column)>;

// Runs `task` for columns 0 .. columns - 1 on `threads` threads (the
// calling thread is one of them), handing out the columns in increasing
// order, each to exactly one thread. Which thread computes a column does
// not change its values: every column runs the same code on its own
// input. Returns false when a task stopped the run. An exception thrown
// by a task stops the run and is rethrown here after every thread ended.
bool RunGridColumns(int columns, int threads, const ColumnTask& task);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_NODE_POOL_H_
