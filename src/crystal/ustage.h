#ifndef VORNET_CRYSTAL_USTAGE_H_
#define VORNET_CRYSTAL_USTAGE_H_

#include <string>

#include "core/direction.h"
#include "core/notation.h"
#include "document/entry_commands.h"
#include "document/item_entry.h"
#include "document/options.h"
#include "document/project.h"
#include "render/mark.h"

namespace vornet::crystal {

// Universal-stage readings turned into orientation items. A reading is the
// rotation n of the stage's N axis and the tilt h of its H axis (degrees)
// with the tilt direction; the U-stage options give the sense of the
// N-axis scale and the reference direction r of the thin section.

enum class TiltDirection { kRight = 0, kLeft = 1 };

struct UStageReading {
  double n = 0.0;  // N-axis reading, degrees
  double h = 0.0;  // H-axis tilt, degrees
  TiltDirection tilt = TiltDirection::kRight;
  core::ItemType type = core::ItemType::kLinear;  // "linear", "planar"
  std::string comment;
};

// The direction of a reading: phi = r - n (reading increases) or n - r
// (decreases); rho = 90 + h (right tilt) or 90 - h (left tilt); then
// NormalizePhiRho. An unreadable reference text counts as 0.
core::Direction UStageDirection(const UStageReading& reading,
                                const document::UStageOptions& options);

// The comment of the item: the reading's comment, followed with "Auto add
// n, h to comment." by "; n=", n, "/ h=", h (fixed point, one decimal, at
// most five significant digits) and " le : " or " ri : ".
std::string UStageComment(const UStageReading& reading,
                          const document::UStageOptions& options);

// The entry Add is handed: in azimuth/pole-distance notation (phi, rho);
// in any other notation Clar values (NormalizeOrientation for the type),
// the notation of the entry being Clar. Values rounded to 9 decimals.
document::ItemEntry UStageEntry(const UStageReading& reading,
                                const document::UStageOptions& options,
                                core::Notation notation,
                                const render::Mark& mark);

// "&Add data": shows the text view, sets the Type selector to the
// reading's type, adds the item with CurrentMark (one undo snapshot, that
// of Add) and resets the input fields to "0".
document::EntryResult AddUStageData(document::Project& project,
                                    const UStageReading& reading,
                                    const document::UStageOptions& options);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_USTAGE_H_
