#ifndef VORNET_DOCUMENT_OPTIONS_H_
#define VORNET_DOCUMENT_OPTIONS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/preferences.h"
#include "render/diagram_options.h"

namespace vornet::document {

// The values of the option dialogs that are shared by every project window
// and kept between runs, as plain structs with their defaults. Each field
// holds what its control holds:
//   - combo boxes and radio groups: the 0-based item index;
//   - check boxes, radio buttons and pressed buttons: a bool;
//   - colour selectors: a colour 0x00BBGGRR (red in the low byte; the same
//     encoding as render::Colour);
//   - numeric fields that are stored as text: the text exactly as the field
//     shows it, so that whatever was typed is restored literally; the
//     consumer parses it when it computes.
// Radio buttons that are separate flags keep at most one of their group
// set; a group may have none set after a settings file with a missing or
// refused value, and the accessors below say what that means.

// A colour 0x00BBGGRR.
using ColourValue = std::uint32_t;

inline constexpr ColourValue kColourBlack = 0x00000000;

// The diagram and vector options are read by the stereogram, so they live
// with the renderer; the document keeps them under their old names.
using render::DiagramOptions;
using render::VectorOptions;
using render::ZeroLabel;

// The kernel of plain and weighted densities; the first of the four radio
// buttons that is set, cosine sums when none is.
enum class DensityMethod { kCosineSums, kCircleCount, kCircleArea, kFisher };

// Density/data contouring options (`TDensityOpionsDlg`; settings group
// "Density distribution"). The colour ramp swatches are not kept.
struct DensityOptions {
  static constexpr int kMinIntervals = 1;
  static constexpr int kMaxIntervals = 99;

  // Method radio group.
  bool cosine_sums = true;
  bool circle_count = false;
  bool circle_count_area = false;
  bool fisher_distr = false;
  std::string cosine_exp = "20";    // integer 1..999
  std::string circle_angle = "10";  // degrees, integer 1..40
  std::string circle_area = "10";   // per mille of the sphere, 1..400
  std::string fisher_k = "20";      // integer 1..999
  bool scale_mud = false;
  int quality = 0;  // "low", "medium", "high": 21, 51, 101 nodes a side
  // Contouring.
  int intervals = 10;  // 1..99
  bool mult125 = false;
  int contourfrom = 0;         // from minimum (0) or from zero (1) to maximum
  int contour_line_width = 0;  // "light", "medium", "bold"
  bool filled = false;
  bool greyscale = false;
  bool black_lines = false;
  bool scale_bar = false;
  // Data interpolation: radio group Shepard / Fisher, and averaging.
  bool i_shepard = true;
  bool i_fisher = false;
  std::string i_shepard_exp = "2.0";  // real, at least 1.001
  std::string i_fisher_k = "2";       // integer 1..999
  bool i_average = false;
  std::string i_average_angle = "10";  // degrees, integer 1..40

  DensityMethod method() const {
    return cosine_sums         ? DensityMethod::kCosineSums
           : circle_count      ? DensityMethod::kCircleCount
           : circle_count_area ? DensityMethod::kCircleArea
           : fisher_distr      ? DensityMethod::kFisher
                               : DensityMethod::kCosineSums;
  }

  friend bool operator==(const DensityOptions&,
                         const DensityOptions&) = default;
};

// Rose diagram options (`TRoseDiagramDlg`; settings group "Rose diagram").
struct RoseOptions {
  // The items of `Classes`: class counts over 360 degrees.
  static constexpr std::array<int, 12> kClassItems = {180, 120, 72, 60, 36, 30,
                                                      24,  18,  12, 8,  4,  2};

  int sel_value = 0;  // "Dip direction", "Strike direction"
  // The class count c: one of kClassItems, or a typed positive number.
  int classes = 36;
  // Style buttons: exactly one pressed in normal use; style 1 when none.
  bool rose1 = true;
  bool rose2 = false;
  int line_width = 0;  // "light", "medium", "bold"
  ColourValue fillcolor = kColourBlack;
  ColourValue line_color = kColourBlack;
  int inner_circle = 0;       // "No inner circle" .. "3/4 inner circle"
  int ang_grid_style = 0;     // none, dotted, solid
  int ang_bet_ray = 0;        // "10", "22.5", "45", "90"
  int rad_grid_style = 0;     // none, dotted, solid
  int no_rad_grid_lines = 1;  // 1, 3, 4 or 9 circles
  ColourValue ang_grid_color = kColourBlack;
  ColourValue rad_grid_color = kColourBlack;
  int bin_start = 0;   // "Start with 0°", "Center on 0°"
  int bin_shift = 0;   // item index = shift in whole degrees
  int bin_select = 0;  // not 0: the bin shift is active, else the start
  int glide_sec = -1;  // -1 nothing chosen, 0 "No gliding sector" .. 4
  int rad_scal = 0;    // 0 linear, 1 equal-area scaling

  int style() const { return rose2 ? 2 : 1; }
  bool bin_shift_active() const { return bin_select != 0; }

  // Item index of `classes` in kClassItems, or -1 for a typed count.
  int classes_index() const {
    for (std::size_t i = 0; i < kClassItems.size(); ++i) {
      if (kClassItems[i] == classes) return static_cast<int>(i);
    }
    return -1;
  }

  friend bool operator==(const RoseOptions&, const RoseOptions&) = default;
};

// U-stage options (`TUstageOptions`; settings group "U-stage").
struct UStageOptions {
  int nsetting = 0;                    // reading "increases" (0), "decreases"
  std::string ref_direction = "0.00";  // degrees, two decimals
  bool auto_add = false;               // append n, h to the comment

  friend bool operator==(const UStageOptions&, const UStageOptions&) = default;
};

// EBSD options (`TEBSDdialog`; settings group "EBSD").
struct EbsdOptions {
  bool ebsd_comment = false;
  // Origin transformation, degrees -360..360 with two decimals.
  std::string euler1 = "270.00";
  std::string euler2 = "180.00";
  std::string euler3 = "0.00";
  std::string cry_directory;  // folder searched for CRY files

  friend bool operator==(const EbsdOptions&, const EbsdOptions&) = default;
};

// The option groups that can be kept, in the order of the preferences list
// `StoreSettings`; their names are the list's item texts.
enum class SettingsGroup {
  kDiagramProperties = 0,
  kDisplacementVector,
  kDensityDistribution,
  kRoseDiagram,
  kUStage,
  kEbsd,
};
inline constexpr std::size_t kSettingsGroupCount = 6;
inline constexpr std::array<std::string_view, kSettingsGroupCount>
    kSettingsGroupNames = {"Diagram properties",
                           "Displacement vector",
                           "Density distribution",
                           "Rose diagram",
                           "U-stage",
                           "EBSD"};

// The ticks of the preferences dialog that choose what is kept at exit:
// `SaveConf` "Save settings" and one tick per item of `StoreSettings`.
// Not stored themselves: loading infers them from what is present.
struct StoreSettings {
  bool save_settings = false;
  std::array<bool, kSettingsGroupCount> groups{};

  bool stored(SettingsGroup group) const {
    return groups[static_cast<std::size_t>(group)];
  }
  void set_stored(SettingsGroup group, bool on) {
    groups[static_cast<std::size_t>(group)] = on;
  }

  friend bool operator==(const StoreSettings&, const StoreSettings&) = default;
};

// Everything that is kept between runs.
struct Settings {
  Preferences preferences;
  StoreSettings store;
  DiagramOptions diagram;
  VectorOptions vector;
  DensityOptions density;
  RoseOptions rose;
  UStageOptions ustage;
  EbsdOptions ebsd;

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_OPTIONS_H_
