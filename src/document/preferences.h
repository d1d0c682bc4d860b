#ifndef VORNET_DOCUMENT_PREFERENCES_H_
#define VORNET_DOCUMENT_PREFERENCES_H_

#include <string>

namespace vornet::document {

// What saving does with a sorted table ("If data table is sorted").
enum class SortedSaveOption {
  kSaveSorted = 0,          // "save the sorted table"
  kUnsortBeforeSaving = 1,  // "unsort data before saving"
  kAskBeforeSaving = 2,     // "ask before saving data"
};

// The general preferences (the preferences dialog `TPreferencesDlg`;
// settings key "Default"), with their defaults. Choices are held as the
// 0-based item index of their control, as they are stored.
struct Preferences {
  // Ranges of the numeric fields.
  static constexpr int kMinMouseSelectAngle = 1;  // degrees
  static constexpr int kMaxMouseSelectAngle = 180;
  static constexpr int kMaxUndoSteps = 99;

  int default_input = 0;         // 0 Clar notation, 1 azimuth/pole distance
  int default_projection = 0;    // 0 equal angle, 1 equal area
  std::string open_directory;    // start folder of the open dialog
  std::string import_directory;  // start folder of the EBSD import
  std::string save_directory;    // start folder of the save dialog
  bool quick_rotate = true;      // rotation shortcuts without confirmation
  int mouse_select_angle = 10;   // degrees, 1..180
  bool warnings = false;         // optional warning and information boxes
  int save_data_options = 0;     // a SortedSaveOption
  int max_undo = 10;             // undo depth, 0..99; 0 takes no snapshots

  bool pole_distance_default() const { return default_input == 1; }
  SortedSaveOption sorted_save_option() const {
    return save_data_options == 1   ? SortedSaveOption::kUnsortBeforeSaving
           : save_data_options == 2 ? SortedSaveOption::kAskBeforeSaving
                                    : SortedSaveOption::kSaveSorted;
  }

  friend bool operator==(const Preferences&, const Preferences&) = default;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_PREFERENCES_H_
