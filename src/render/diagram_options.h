#ifndef VORNET_RENDER_DIAGRAM_OPTIONS_H_
#define VORNET_RENDER_DIAGRAM_OPTIONS_H_

#include "render/colour.h"

namespace vornet::render {

// The two option dialogs that the stereogram and its frame read when they
// draw. Both are shared by every project window and kept between runs
// (the settings store maps them field by field). Each field holds what its
// control holds: combo boxes and radio groups the 0-based item index,
// check boxes and radio buttons a bool, colour selectors a colour.

inline constexpr Colour kGrey = 0x00808080;    // (128, 128, 128)
inline constexpr Colour kSilver = 0x00C0C0C0;  // (192, 192, 192)

// Text of the 0-degree rim label.
enum class ZeroLabel { kDegrees, kN, kZ };

// Grid spacings of the net, the item indices of `GridStyle`.
inline constexpr int kGrid2Deg = 0;
inline constexpr int kGrid5Deg = 1;
inline constexpr int kGrid10Deg = 2;

// Diagram properties (`TDiagramDlg`; settings group "Diagram properties").
// The view rotation (`angleoffset`) belongs to each project window and is
// not part of this struct.
struct DiagramOptions {
  bool tick_1 = true;           // tick at chart angle 0
  bool tick_234 = true;         // ticks at 90, 180, 270
  bool tick_c = true;           // small centre cross
  bool label_1 = true;          // label at 0
  bool label_234 = true;        // labels at 90, 180, 270
  bool label_legend = true;     // caption and legend of the stereogram
  int diagram_line_width = 0;   // "light", "medium", "bold"
  int grid_style = kGrid10Deg;  // "2 °", "5 °", "10 °"
  Colour grid_color10 = kGrey;  // 10-degree net lines
  Colour grid_color = kSilver;  // 5- and 2-degree net lines
  // Radio group of the 0 label's text: "0°", "N", "Z".
  bool zero_radio = true;
  bool n_radio = false;
  bool z_radio = false;
  bool tick_10 = false;       // short ticks every 10 degrees
  bool tick_10cross = false;  // graduated cross hair

  // The chosen text of the 0 label; "0°" when no radio button is set.
  ZeroLabel zero_label() const {
    return z_radio   ? ZeroLabel::kZ
           : n_radio ? ZeroLabel::kN
                     : ZeroLabel::kDegrees;
  }

  friend bool operator==(const DiagramOptions&,
                         const DiagramOptions&) = default;
};

// Vector / displacement vector options (`TVectorOptions`; settings group
// "Displacement vector").
struct VectorOptions {
  static constexpr int kMinMinAngle = 1;  // degrees
  static constexpr int kMaxMinAngle = 89;

  int dis_vec_representation = 0;  // 0 on great circle, 1 in pole
  int v_length = 0;                // 0 projection length, 1 standard length
  int min_angle = 75;  // degrees, 1..89: smallest plane-line angle used

  friend bool operator==(const VectorOptions&, const VectorOptions&) = default;
};

}  // namespace vornet::render

#endif  // VORNET_RENDER_DIAGRAM_OPTIONS_H_
