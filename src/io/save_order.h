#ifndef VORNET_IO_SAVE_ORDER_H_
#define VORNET_IO_SAVE_ORDER_H_

#include "document/preferences.h"
#include "document/project.h"
#include "io/file_report.h"

namespace vornet::io {

// The row order both file writers save in. With the preference "If data
// table is sorted" at "unsort data before saving", or at "ask before
// saving data" and the user answering Yes (the question comes at every
// save, whether the table is sorted or not), the table is returned to
// insertion order for writing and sorted again afterwards; with "save the
// sorted table" the rows are written in their shown order.
//
// Usage: construct before the rows are written, call Restore() after the
// last row (the writers write labels and the global comment after it).
// The destructor restores too, so an early return cannot leave the table
// unsorted.
class SaveOrder {
 public:
  SaveOrder(document::Project& project, const document::Preferences& prefs,
            const AskUnsortQuestion& ask_unsort);
  ~SaveOrder() { Restore(); }
  SaveOrder(const SaveOrder&) = delete;
  SaveOrder& operator=(const SaveOrder&) = delete;

  // Sorts the table again by the remembered column and direction
  // (project.sort_column, project.sort_direction) when the constructor
  // unsorted it and it was sorted. Idempotent.
  void Restore();

  bool unsorted() const { return unsorted_; }

 private:
  document::Project& project_;
  bool unsorted_ = false;
  bool restored_ = false;
};

}  // namespace vornet::io

#endif  // VORNET_IO_SAVE_ORDER_H_
