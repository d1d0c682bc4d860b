#ifndef VORNET_DOCUMENT_CONVERT_NOTATION_H_
#define VORNET_DOCUMENT_CONVERT_NOTATION_H_

#include "core/status.h"
#include "document/table.h"
#include "render/mark.h"

namespace vornet::document {

enum class NotationConversion {
  kStrikeDipToClar,  // command "&Strike/Dip to Clar´s notation"
  kClarToStrikeDip,  // command "&Clar´s to Strike/Dip notation"
};

// The table side of the two notation conversion commands. Converts every
// row, or the selected rows only when `selected_only` is set:
//   strike/dip to Clar, rows whose `N` is "S": the `DipDir` entry is
//     removed and `N` becomes "C" in place; columns 2 and 3 become the
//     dip direction or trend and the dip or plunge (NormalizeOrientation
//     of the decoded direction with the type of the row's mark);
//   Clar to strike/dip, rows whose `N` is "C": `N` becomes "S" and
//     `DipDir` is appended after the existing entries (the record reads
//     N, M, DipDir); columns 2 and 3 become the strike or reduced trend
//     and the dip or plunge (StrikeQuadrant, same type);
//   rows in other notations are left unchanged.
// Angles are written as angle texts. `default_mark` is the mark dialog's
// default record, from which the `M` texts are decoded.
//
// Every row in scope is decoded before anything is written: when one of
// them fails, the conversion stops with "Data corrupt!" (kCorrupt), the
// table is unchanged, and `failed_row` (when given) receives that row's
// number (0 on success).
//
// Left to the caller: the undo snapshot "Convert notation" before, the
// question "Convert selected rows only ?", suspending repainting, and
// afterwards making Clar's notation the input notation and setting
// Modified and DensityStale.
core::Status ConvertNotation(Table& table, NotationConversion conversion,
                             bool selected_only,
                             const render::Mark& default_mark,
                             int* failed_row = nullptr);

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_CONVERT_NOTATION_H_
