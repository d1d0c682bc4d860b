#ifndef VORNET_IO_SETTINGS_H_
#define VORNET_IO_SETTINGS_H_

#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "document/options.h"
#include "io/settings_store.h"

namespace vornet::io {

// Keeping the preferences and the option groups between runs.
//
// Layout: the key kSettingsRootKey holds the sub-key "Default" (the
// preferences) and one sub-key per kept option group, named by
// document::kSettingsGroupNames. Every value is a 32-bit integer (choices
// as their item index, flags as 0 or 1, colours as 0x00BBGGRR) or a text,
// under the value names the program has always used, misspellings
// included ("Quick rotae", "Small circle angel").
//
// Whether the preferences and each group are kept is not stored: a group
// is kept when its key exists, and "Save settings" is on when the
// "Default" key holds readable "Default input" and "Default projection".

inline constexpr std::string_view kSettingsRootKey =
    "\\Software\\Brisko\\Vornet";
inline constexpr std::string_view kDefaultSettingsKeyName = "Default";

// The key path of "Default" or of an option group's name.
std::string SettingsKeyPath(std::string_view key_name);

// Reads the settings once at start-up. Clears settings.store, then, when
// the "Default" key exists, reads its values and those of every group
// whose key exists (ticking that group), each in its fixed order. Within
// a key, a missing integer or flag, or a value of another kind, ends the
// reading of that key: the values before it are applied, the later ones
// keep what `settings` held. A missing text reads as empty text. Never
// fails; the store is only read.
//
// A value outside its control's range does not end the reading: a
// numeric field is brought into its range, a choice or colour that the
// control cannot show keeps its current value.
void LoadSettings(const SettingsStore& store, document::Settings& settings);

// Writes the settings once at exit: with "Save settings" on, the
// "Default" key and every ticked group (keys created when missing) and
// deletes the keys of groups that are not ticked; with it off, deletes
// the "Default" key and all six group keys. Then flushes the store.
// Returns the first failure of the store, after trying every step.
core::Status SaveSettings(SettingsStore& store,
                          const document::Settings& settings);

// Sets one value from the text "Group:Value name=value", the group being
// "Default" or a group name and the value name as stored (both compared
// without regard to ASCII case; blanks around them are ignored).
// Integers take a whole decimal number or "0x" and hex digits; numeric
// fields also a decimal fraction ("." or ","), rounded halves to even;
// flags take 0, 1 (any other whole number is on), "true" or "false";
// texts take everything after the "=" as it stands. A value outside the
// control's range is refused. kInvalidArgument for any refused text,
// with `settings` unchanged.
core::Status ApplySettingAssignment(document::Settings& settings,
                                    std::string_view assignment);

// Every stored value as "Group:Value name=value" in the stored order,
// integers and flags as the decimal numbers stored, texts as they stand.
// Each line applied with ApplySettingAssignment gives the value back,
// except a text holding a line break and a typed rose class count (stored
// as item index -1, which no assignment accepts).
std::vector<std::string> ListSettingAssignments(
    const document::Settings& settings);

}  // namespace vornet::io

#endif  // VORNET_IO_SETTINGS_H_
