#ifndef VORNET_DOCUMENT_TABLE_LISTING_SOURCE_H_
#define VORNET_DOCUMENT_TABLE_LISTING_SOURCE_H_

#include <string>

#include "document/table.h"
#include "render/mark.h"
#include "render/table_listing.h"

namespace vornet::document {

// What the printed listing of a table shows: the headers, screen widths
// and cell texts of the shown columns, and per row the decoded mark
// (`default_mark` where the record holds none), whether the record's
// notation key is strike/dip and its "DipDir".
render::ListingTable ListingTableOf(const Table& table, std::string caption,
                                    const render::Mark& default_mark);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_TABLE_LISTING_SOURCE_H_
