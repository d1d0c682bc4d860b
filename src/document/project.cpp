/*
 * Holds the label view mapping, the notation switch and the random undo stem that names a
 * project's snapshot files.
 */
#include "document/project.h"

#include <cstdio>
#include <random>

namespace vornet::document {

int LabelViewOf(View view) {
  switch (view) {
    case View::kStereo:
      return render::kLabelStereogramView;
    case View::kDensityStereo:
      return render::kLabelDensityView;
    case View::kRoseDiagram:
      return render::kLabelRoseView;
    // The text, global comment and Euler views fall here.
    default:
      return render::kLabelAllViews;
  }
}

// Each project draws its own stem at construction, so two windows' snapshot files get different
// names.
Project::Project() : undo_stem(NewUndoStem()) {}

void Project::NotationExecute(core::Notation new_notation) {
  if (new_notation == notation) return;
  notation = new_notation;
  table.set_header_notation(new_notation);
  hemisphere = new_notation == core::Notation::kPoleDistance
                   ? core::Hemisphere::kUpperLower
                   : core::Hemisphere::kLower;
}

std::string NewUndoStem() {
  // Seeded once per thread from random_device; later calls continue the same sequence.
  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::uniform_int_distribution<unsigned> byte(0, 255);
  unsigned char b[16];
  for (unsigned char& v : b) v = static_cast<unsigned char>(byte(rng));
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // RFC 4122
  // Holds the 38 characters plus the terminating null.
  char text[39];
  std::snprintf(text, sizeof text,
                "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X"
                "%02X%02X}",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

}  // namespace vornet::document
