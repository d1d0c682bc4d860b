/*
 * Runs per-column grid work on a pool made of the calling thread plus up to threads - 1 helpers.
 * The workers share an atomic column counter, a stop flag and the first caught exception through
 * the lambda's captures. Each worker claims the next column until the counter passes the last
 * column or the flag is set. All helpers are joined before the stored exception is rethrown or the
 * stop flag is read for the result.
 */
#include "density/node_pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vornet::density {

// hardware_concurrency may return 0, and max(1, ...) then yields 1. For example, requested 0 on 8
// cores with 3 columns gives 3 threads.
int GridThreadCount(int requested, int columns) {
  int threads = requested;
  if (threads <= 0) {
    threads = static_cast<int>(std::thread::hardware_concurrency());
  }
  return std::max(1, std::min(threads, columns));
}

bool RunGridColumns(int columns, int threads, const ColumnTask& task) {
  std::atomic<int> next_column{0};
  std::atomic<bool> stopped{false};
  std::mutex error_mutex;
  std::exception_ptr error;

  const auto work = [&] {
    while (!stopped.load(std::memory_order_relaxed)) {
      // fetch_add hands each index to exactly one worker. A value past the last column ends that
      // worker.
      const int column = next_column.fetch_add(1, std::memory_order_relaxed);
      if (column >= columns) return;
      try {
        if (!task(column)) stopped = true;
      } catch (...) {
        const std::lock_guard<std::mutex> lock(error_mutex);
        // Only the first exception is kept; any thrown later are dropped.
        if (!error) error = std::current_exception();
        stopped = true;
      }
    }
  };

  const int thread_count = std::max(1, std::min(threads, columns));
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(thread_count - 1));
  for (int t = 1; t < thread_count; ++t) {
    // A thread the system refuses only makes the pool smaller: the
    // columns are shared out among the threads that did start.
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  // The caller works as well, so the columns still run when no helper could be started.
  work();
  for (std::thread& helper : helpers) helper.join();

  if (error) std::rethrow_exception(error);
  // After join every worker has finished, so stopped reflects every task's result.
  return !stopped.load();
}

}  // namespace vornet::density
