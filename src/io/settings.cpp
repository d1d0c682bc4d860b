/*
 * Stores the program's settings in a key-value store and lets them be set or listed as text. Each
 * stored value is one ValueEntry in a per-key constant table, and loading, saving, assignment
 * parsing and listing all walk the same tables in the same order. The entries hold captureless
 * accessors built from member pointers, so one table line fixes a value's name, kind, range and
 * field. LoadSettings reads the Default key and then each group key that exists, recording in
 * settings.store which ones it found. SaveSettings writes those keys back or deletes the others.
 * ApplySettingAssignment parses "Group:Value name=value" text, and ListSettingAssignments produces
 * it.
 */
#include "io/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

namespace vornet::io {
namespace {

using core::Status;
using core::StatusCode;
using document::DensityOptions;
using document::DiagramOptions;
using document::EbsdOptions;
using document::Preferences;
using document::RoseOptions;
using document::Settings;
using document::UStageOptions;
using document::VectorOptions;

// ---- The table of stored values ---------------------------------------
//
// One entry per stored value, in the order in which values are read and
// written. Loading, saving, assignments and listings all walk these
// tables, so a value name appears exactly once in the program.

enum class Kind {
  kInteger,  // a 32-bit integer
  kFlag,     // a 32-bit integer, on when not 0; written as 0 or 1
  kText,     // a text, applied literally
};

// What loading does with an integer outside [min, max].
enum class OutOfRange {
  kClamp,  // a numeric field: brought into its range
  kKeep,   // a choice or colour the control cannot show: not applied
};

// These are int64 copies of the 32-bit limits, so ranges and parsed numbers compare without
// overflow; an entry left at both bounds applies any stored integer as it is.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Only the members of the entry's kind are filled: get and set for integers and flags, text and
// text_of for texts. A default entry is an unbounded integer.
struct ValueEntry {
  std::string_view name;
  Kind kind = Kind::kInteger;
  std::int64_t min = kInt32Min;
  std::int64_t max = kInt32Max;
  OutOfRange out_of_range = OutOfRange::kKeep;
  bool numeric = false;  // an assignment may give a fraction, rounded
  int reads = 1;         // how often loading reads (and applies) it
  // Integers and flags. `set` is only called with values in [min, max].
  std::int32_t (*get)(const Settings&) = nullptr;
  void (*set)(Settings&, std::int32_t) = nullptr;
  // Texts.
  std::string& (*text)(Settings&) = nullptr;
  const std::string& (*text_of)(const Settings&) = nullptr;
  // Loading only: run after the value (all its reads) was applied.
  void (*after_load)(Settings&) = nullptr;
};

// kGroup points to a group member of Settings and kMember to a field inside that group, so the
// lambdas reach s.group.field. Being captureless, they convert to the entry's function pointers,
// which keeps the tables constexpr.
template <auto kGroup, auto kMember>
constexpr ValueEntry Integer(std::string_view name, std::int64_t min,
                             std::int64_t max, OutOfRange out_of_range,
                             bool numeric = false) {
  ValueEntry entry;
  entry.name = name;
  entry.kind = Kind::kInteger;
  entry.min = min;
  entry.max = max;
  entry.out_of_range = out_of_range;
  entry.numeric = numeric;
  entry.get = [](const Settings& s) {
    return static_cast<std::int32_t>((s.*kGroup).*kMember);
  };
  // set converts the checked value back to the field's own type, whatever integer or enum type it
  // is.
  entry.set = [](Settings& s, std::int32_t v) {
    using Field = std::remove_reference_t<decltype((s.*kGroup).*kMember)>;
    (s.*kGroup).*kMember = static_cast<Field>(v);
  };
  return entry;
}

// The item index of a combo box or radio group with `count` items.
template <auto kGroup, auto kMember>
constexpr ValueEntry Choice(std::string_view name, int count) {
  // A count of 3 gives the range 0..2; a stored 5 is then left unapplied rather than clamped.
  return Integer<kGroup, kMember>(name, 0, count - 1, OutOfRange::kKeep);
}

// A numeric field kept as a whole number.
template <auto kGroup, auto kMember>
constexpr ValueEntry Numeric(std::string_view name, int min, int max) {
  // Numeric fields are clamped on load, and with numeric set they accept fractions in assignments:
  // "2.5" becomes 2 and "3.5" becomes 4 before the range check.
  return Integer<kGroup, kMember>(name, min, max, OutOfRange::kClamp, true);
}

// A colour 0x00BBGGRR; other values (a system colour code, say) are not
// colours the selector can show.
template <auto kGroup, auto kMember>
constexpr ValueEntry Colour(std::string_view name) {
  // The range admits only values whose top byte is zero; others are skipped on load and refused by
  // an assignment.
  return Integer<kGroup, kMember>(name, 0, 0x00FFFFFF, OutOfRange::kKeep);
}

// min and max keep the full 32-bit range, so any stored integer applies, and non-zero means on.
template <auto kGroup, auto kMember>
constexpr ValueEntry Flag(std::string_view name) {
  ValueEntry entry;
  entry.name = name;
  entry.kind = Kind::kFlag;
  entry.get = [](const Settings& s) -> std::int32_t {
    return (s.*kGroup).*kMember ? 1 : 0;
  };
  entry.set = [](Settings& s, std::int32_t v) {
    (s.*kGroup).*kMember = v != 0;
  };
  return entry;
}

// A radio button kept as a flag of its own: setting it releases the other
// buttons of its group, clearing it leaves them alone (so the group may
// end up with none set).
template <auto kGroup, auto kMember, auto... kSiblings>
constexpr ValueEntry Radio(std::string_view name) {
  // The entry keeps Flag's get and replaces set with one that knows the sibling buttons.
  ValueEntry entry = Flag<kGroup, kMember>(name);
  entry.set = [](Settings& s, std::int32_t v) {
    auto& group = s.*kGroup;
    // The fold expression clears each sibling in turn, and only when this button is being set.
    if (v != 0) ((group.*kSiblings = false), ...);
    group.*kMember = v != 0;
  };
  return entry;
}

template <auto kGroup, auto kMember>
constexpr ValueEntry Text(std::string_view name) {
  ValueEntry entry;
  entry.name = name;
  entry.kind = Kind::kText;
  entry.text = [](Settings& s) -> std::string& { return (s.*kGroup).*kMember; };
  entry.text_of = [](const Settings& s) -> const std::string& {
    return (s.*kGroup).*kMember;
  };
  return entry;
}

constexpr ValueEntry WithAfterLoad(ValueEntry entry, void (*after)(Settings&)) {
  entry.after_load = after;
  return entry;
}

// Loading reads and applies the value `reads` times before after_load runs; saving and listing
// handle it once.
constexpr ValueEntry ReadTwice(ValueEntry entry) {
  entry.reads = 2;
  return entry;
}

// These point to each options group inside Settings and serve as kGroup in the tables below.
constexpr auto kPrefs = &Settings::preferences;
constexpr auto kDiagram = &Settings::diagram;
constexpr auto kVector = &Settings::vector;
constexpr auto kDensity = &Settings::density;
constexpr auto kRose = &Settings::rose;
constexpr auto kUStage = &Settings::ustage;
constexpr auto kEbsd = &Settings::ebsd;

// "Save settings" counts as stored once both notation and projection were
// read from "Default".
void TickSaveSettings(Settings& s) { s.store.save_settings = true; }

// The "0°" label radio decides the "N" radio before the stored "N" and "Z"
// flags are read, so that a key without them still shows one choice.
void SetNRadioFromZero(Settings& s) {
  DiagramOptions& d = s.diagram;
  d.n_radio = !d.zero_radio;
  // With "0°" off, N is set and Z cleared. With "0°" on, the Radio setter has already cleared N
  // and Z, and they stay clear.
  if (d.n_radio) d.z_radio = false;
}

// The rose's "Classes" is stored as the item index of the class count.
constexpr ValueEntry RoseClasses() {
  // Unlike Choice, get and set translate: get asks for the index of the current class count, and
  // set looks the count up in kClassItems. The range check before set keeps the index inside that
  // array.
  ValueEntry entry;
  entry.name = "Classes";
  entry.kind = Kind::kInteger;
  entry.min = 0;
  entry.max = static_cast<std::int64_t>(RoseOptions::kClassItems.size()) - 1;
  entry.out_of_range = OutOfRange::kKeep;
  entry.get = [](const Settings& s) {
    return static_cast<std::int32_t>(s.rose.classes_index());
  };
  entry.set = [](Settings& s, std::int32_t v) {
    s.rose.classes = RoseOptions::kClassItems[static_cast<std::size_t>(v)];
  };
  return entry;
}

// The order is the read order, and loading stops at the first value it cannot read, so a later
// value is read only when all earlier ones were. Names are matched against stored data exactly as
// spelt.
constexpr ValueEntry kDefaultValues[] = {
    Choice<kPrefs, &Preferences::default_input>("Default input", 2),
    WithAfterLoad(Choice<kPrefs, &Preferences::default_projection>(
                      "Default projection", 2),
                  TickSaveSettings),
    Text<kPrefs, &Preferences::save_directory>("Save directory"),
    Text<kPrefs, &Preferences::open_directory>("Open directory"),
    Text<kPrefs, &Preferences::import_directory>("Import directory"),
    Flag<kPrefs, &Preferences::quick_rotate>("Quick rotae"),
    Numeric<kPrefs, &Preferences::mouse_select_angle>(
        "Mouse select angle", Preferences::kMinMouseSelectAngle,
        Preferences::kMaxMouseSelectAngle),
    Flag<kPrefs, &Preferences::warnings>("Warnings"),
    Choice<kPrefs, &Preferences::save_data_options>("Save data options", 3),
    Numeric<kPrefs, &Preferences::max_undo>("max_UnDo", 0,
                                            Preferences::kMaxUndoSteps),
};

// Label_1_C comes before N_radio and Z_radio: its after_load settles N first, and the two stored
// flags read next then override that when they are present.
constexpr ValueEntry kDiagramValues[] = {
    Flag<kDiagram, &DiagramOptions::tick_1>("Tick_1"),
    Flag<kDiagram, &DiagramOptions::tick_234>("Tick_234"),
    Flag<kDiagram, &DiagramOptions::tick_c>("Tick_C"),
    Flag<kDiagram, &DiagramOptions::label_1>("Label_1"),
    Flag<kDiagram, &DiagramOptions::label_234>("Label_234"),
    Flag<kDiagram, &DiagramOptions::label_legend>("Label_Legend"),
    Choice<kDiagram, &DiagramOptions::diagram_line_width>("Diagram line width",
                                                          3),
    Choice<kDiagram, &DiagramOptions::grid_style>("Grid", 3),
    Colour<kDiagram, &DiagramOptions::grid_color10>("Grid Color10"),
    Colour<kDiagram, &DiagramOptions::grid_color>("Grid Color"),
    WithAfterLoad(
        Radio<kDiagram, &DiagramOptions::zero_radio, &DiagramOptions::n_radio,
              &DiagramOptions::z_radio>("Label_1_C"),
        SetNRadioFromZero),
    Radio<kDiagram, &DiagramOptions::n_radio, &DiagramOptions::zero_radio,
          &DiagramOptions::z_radio>("N_radio"),
    Radio<kDiagram, &DiagramOptions::z_radio, &DiagramOptions::zero_radio,
          &DiagramOptions::n_radio>("Z_radio"),
    Flag<kDiagram, &DiagramOptions::tick_10>("Tick_10"),
    Flag<kDiagram, &DiagramOptions::tick_10cross>("Tick_10cross"),
};

// Min angle is clamped into its range on load; the two choices are skipped when out of range.
constexpr ValueEntry kVectorValues[] = {
    Choice<kVector, &VectorOptions::dis_vec_representation>(
        "Displacement vector", 2),
    Choice<kVector, &VectorOptions::v_length>("Vector length", 2),
    Numeric<kVector, &VectorOptions::min_angle>(
        "Min angle", VectorOptions::kMinMinAngle, VectorOptions::kMaxMinAngle),
};

// The four density methods form one radio group; the two interpolation
// weightings another.
constexpr std::array kDensityMethodFlags = {
    &DensityOptions::cosine_sums, &DensityOptions::circle_count,
    &DensityOptions::circle_count_area, &DensityOptions::fisher_distr};

// Setting one method clears all four members in kDensityMethodFlags, this one included, and then
// sets it. Clearing a method leaves the others untouched, so the group may end with none set.
template <auto kMember>
constexpr ValueEntry MethodRadio(std::string_view name) {
  ValueEntry entry = Flag<kDensity, kMember>(name);
  entry.set = [](Settings& s, std::int32_t v) {
    if (v != 0) {
      for (const auto member : kDensityMethodFlags) s.density.*member = false;
    }
    s.density.*kMember = v != 0;
  };
  return entry;
}

// Method radios alternate with their parameters, which are kept as texts as written, not as
// numbers.
constexpr ValueEntry kDensityValues[] = {
    MethodRadio<&DensityOptions::cosine_sums>("Cosine sums"),
    Text<kDensity, &DensityOptions::cosine_exp>("Cosine exponent"),
    MethodRadio<&DensityOptions::circle_count>("Small circle count"),
    Text<kDensity, &DensityOptions::circle_angle>("Small circle angel"),
    Numeric<kDensity, &DensityOptions::intervals>(
        "Contour intervals", DensityOptions::kMinIntervals,
        DensityOptions::kMaxIntervals),
    Choice<kDensity, &DensityOptions::contour_line_width>("Contour line width",
                                                          3),
    Flag<kDensity, &DensityOptions::greyscale>("Grey scale"),
    Flag<kDensity, &DensityOptions::filled>("Filled"),
    Choice<kDensity, &DensityOptions::quality>("Quality", 3),
    Choice<kDensity, &DensityOptions::contourfrom>("Contour from", 2),
    Flag<kDensity, &DensityOptions::black_lines>("Black lines"),
    MethodRadio<&DensityOptions::fisher_distr>("Fisher distr"),
    Text<kDensity, &DensityOptions::fisher_k>("Fisher K"),
    MethodRadio<&DensityOptions::circle_count_area>("Small circle area"),
    Text<kDensity, &DensityOptions::circle_area>("Small circle area value"),
    Flag<kDensity, &DensityOptions::scale_mud>("Scale MUD"),
    Flag<kDensity, &DensityOptions::scale_bar>("Scalebar"),
    Flag<kDensity, &DensityOptions::mult125>("Multiples of 1-2-5"),
    Radio<kDensity, &DensityOptions::i_shepard, &DensityOptions::i_fisher>(
        "i_Shepard"),
    Text<kDensity, &DensityOptions::i_shepard_exp>("i_Shepard exponent"),
    Flag<kDensity, &DensityOptions::i_average>("i_Average"),
    Text<kDensity, &DensityOptions::i_average_angle>("i_Average Angle"),
    Radio<kDensity, &DensityOptions::i_fisher, &DensityOptions::i_shepard>(
        "i_Fisher"),
    Text<kDensity, &DensityOptions::i_fisher_k>("i_Fisher K"),
};

// Bin shift items run from 0 degrees to round(360 / 2 classes) - 1.
constexpr int kBinShiftItems = 180;
// Gliding choices: -1 (none chosen) and the five items.
constexpr int kGlideSecItems = 5;

// Bin Select spans the full 32-bit range, so any stored integer applies. Glide Sec admits -1 for
// no choice, giving -1..4.
constexpr ValueEntry kRoseValues[] = {
    Choice<kRose, &RoseOptions::sel_value>("Selected value", 2),
    // Read and applied twice in a row, as the program always has.
    ReadTwice(RoseClasses()),
    Radio<kRose, &RoseOptions::rose1, &RoseOptions::rose2>("Rose 1"),
    Radio<kRose, &RoseOptions::rose2, &RoseOptions::rose1>("Rose 2"),
    Choice<kRose, &RoseOptions::line_width>("Line width", 3),
    Colour<kRose, &RoseOptions::fillcolor>("Fill color"),
    Colour<kRose, &RoseOptions::line_color>("Line color"),
    Choice<kRose, &RoseOptions::inner_circle>("InnerCircle", 6),
    Choice<kRose, &RoseOptions::ang_grid_style>("AngGridStyle", 3),
    Choice<kRose, &RoseOptions::ang_bet_ray>("AnBetRay", 4),
    Choice<kRose, &RoseOptions::rad_grid_style>("RadGridStyle", 3),
    Choice<kRose, &RoseOptions::no_rad_grid_lines>("NoRadGridLines", 4),
    Colour<kRose, &RoseOptions::ang_grid_color>("AngGridColor"),
    Colour<kRose, &RoseOptions::rad_grid_color>("RadGridColor"),
    Choice<kRose, &RoseOptions::bin_start>("Bin Start", 2),
    Choice<kRose, &RoseOptions::bin_shift>("Bin Shift", kBinShiftItems),
    Integer<kRose, &RoseOptions::bin_select>("Bin Select", kInt32Min, kInt32Max,
                                             OutOfRange::kKeep),
    // The gliding choice and then the bin start or shift chosen by
    // "Bin Select" take effect from the fields themselves; nothing more to
    // apply here before "Rad Scal".
    Integer<kRose, &RoseOptions::glide_sec>("Glide Sec", -1, kGlideSecItems - 1,
                                            OutOfRange::kKeep),
    Choice<kRose, &RoseOptions::rad_scal>("Rad Scal", 2),
};

// The "U Stage comment" value sets the auto_add flag.
constexpr ValueEntry kUStageValues[] = {
    Choice<kUStage, &UStageOptions::nsetting>("U Stage N axis", 2),
    Text<kUStage, &UStageOptions::ref_direction>("U Stage Ref dir"),
    Flag<kUStage, &UStageOptions::auto_add>("U Stage comment"),
};

constexpr ValueEntry kEbsdValues[] = {
    Flag<kEbsd, &EbsdOptions::ebsd_comment>("EBSD comment"),
    Text<kEbsd, &EbsdOptions::euler1>("Origin Euler 1"),
    Text<kEbsd, &EbsdOptions::euler2>("Origin Euler 2"),
    Text<kEbsd, &EbsdOptions::euler3>("Origin Euler 3"),
    Text<kEbsd, &EbsdOptions::cry_directory>("Cry Directory"),
};

// A store key: its name under the settings root and a span over the constant table of the values
// it holds.
struct KeyEntry {
  std::string_view name;
  std::span<const ValueEntry> values;
};

// Default is handled apart from the groups: it is loaded first, and whether it exists decides
// whether anything is loaded at all.
constexpr KeyEntry kDefaultKey = {kDefaultSettingsKeyName, kDefaultValues};

// In the order of the preferences list, matching document::SettingsGroup.
constexpr KeyEntry kGroupKeys[document::kSettingsGroupCount] = {
    {document::kSettingsGroupNames[0], kDiagramValues},
    {document::kSettingsGroupNames[1], kVectorValues},
    {document::kSettingsGroupNames[2], kDensityValues},
    {document::kSettingsGroupNames[3], kRoseValues},
    {document::kSettingsGroupNames[4], kUStageValues},
    {document::kSettingsGroupNames[5], kEbsdValues},
};

// ---- Loading and saving -----------------------------------------------

// Applies an integer read from the store; a value outside the range is
// clamped or left out as the entry says.
void ApplyLoadedInteger(const ValueEntry& entry, Settings& settings,
                        std::int32_t value) {
  // The value is widened so the comparisons hold for every entry range. With a range 1..20, a
  // stored 25 becomes 20 if clamped; if kept out, the field keeps its earlier value.
  std::int64_t v = value;
  if (v < entry.min || v > entry.max) {
    if (entry.out_of_range == OutOfRange::kKeep) return;
    v = std::clamp(v, entry.min, entry.max);
  }
  entry.set(settings, static_cast<std::int32_t>(v));
}

// Reads one value into `settings`; false when the reading of the key ends
// here.
bool LoadValue(const SettingsStore& store, const std::string& key,
               const ValueEntry& entry, Settings& settings) {
  // A text of the wrong kind stops the key. Any other failed text read still continues and sets
  // the text to empty, so later values are still read.
  if (entry.kind == Kind::kText) {
    TextRead read = store.ReadText(key, entry.name);
    if (read.status == SettingsRead::kWrongKind) return false;
    entry.text(settings) = read.ok() ? std::move(read.value) : std::string();
    return true;
  }
  // For integers and flags, any failed read stops the key and leaves this value and all later ones
  // as they were.
  const IntegerRead read = store.ReadInteger(key, entry.name);
  if (!read.ok()) return false;
  ApplyLoadedInteger(entry, settings, read.value);
  return true;
}

void LoadKey(const SettingsStore& store, const KeyEntry& key_entry,
             Settings& settings) {
  // The key path is built from the root name, the same way SaveKey and SaveSettings build it.
  const std::string key = SettingsKeyPath(key_entry.name);
  for (const ValueEntry& entry : key_entry.values) {
    for (int i = 0; i < entry.reads; ++i) {
      // Stopping here also skips the entry's after_load and every later entry, while the values
      // already applied stay.
      if (!LoadValue(store, key, entry, settings)) return;
    }
    if (entry.after_load != nullptr) entry.after_load(settings);
  }
}

// Writes every value even after a failed write and returns the first failing status, or ok. A key
// that cannot be opened or created writes nothing.
Status SaveKey(SettingsStore& store, const KeyEntry& key_entry,
               const Settings& settings) {
  auto key = store.OpenKey(SettingsKeyPath(key_entry.name), KeyOpen::kCreate);
  if (!key) {
    return Status(StatusCode::kIoError, "The settings key \"" +
                                            std::string(key_entry.name) +
                                            "\" could not be created.");
  }
  Status first;
  for (const ValueEntry& entry : key_entry.values) {
    const Status written =
        entry.kind == Kind::kText
            ? key->WriteText(entry.name, entry.text_of(settings))
            : key->WriteInteger(entry.name, entry.get(settings));
    // first keeps only the earliest error; later writes still take place.
    if (first.ok()) first = written;
  }
  return first;
}

// ---- Assignments ----------------------------------------------------

bool EqualsFolded(std::string_view a, std::string_view b) {
  // Only ASCII letters are folded, so "WARNINGS" equals "Warnings". Lengths must match before the
  // bytes are compared.
  const auto fold = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [&](char x, char y) { return fold(x) == fold(y); });
}

// Removes spaces, tabs, CR and LF at both ends only; inner blanks stay, so "Grid Color" still
// matches its entry.
std::string_view TrimSpaces(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Nearest integer, halves to even, for |x| well inside the int64 range.
double RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  if (d > 0.5) return f + 1.0;
  if (d < 0.5) return f;
  // d lies in [0, 1), and exact halves go to the even neighbour. For 2.5, floor 2 is even, giving
  // 2; for 3.5, floor 3 is odd, giving 4; for -2.5, floor -3 is odd, giving -2.
  return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// A whole number: decimal with an optional sign, or "0x" and hex digits;
// with `fraction` also a decimal fraction, rounded. nullopt when the text
// is none of these or lies far outside the 32-bit range.
std::optional<std::int64_t> ParseWhole(std::string_view text, bool fraction) {
  // The prefix needs at least one following digit. from_chars takes no prefix or sign itself, so
  // only the digits after "0x" are parsed.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint64_t bits = 0;
    const auto [end, error] =
        std::from_chars(text.data() + 2, text.data() + text.size(), bits, 16);
    // Trailing characters or more than 32 bits give nullopt, as with "0x1G" or "0x100000000".
    if (error != std::errc() || end != text.data() + text.size() ||
        bits > 0xFFFFFFFFu) {
      return std::nullopt;
    }
    // Hex gives the 32 bits as stored, so 0xFFFFFFFF is -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  }
  // from_chars rejects a leading '+', so one is dropped here. In "+-5" the plus stays, and the
  // parse fails.
  std::string_view digits = text;
  if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
    digits.remove_prefix(1);
  }
  // Parsing into int64 lets a number beyond 32 bits succeed here, so the caller's range check can
  // refuse it with a range message.
  std::int64_t whole = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), whole, 10);
  if (error == std::errc() && end == digits.data() + digits.size() &&
      !digits.empty()) {
    return whole;
  }
  // Only with `fraction` is a decimal fraction tried after the integer parse fails.
  if (!fraction || digits.empty()) return std::nullopt;
  std::string decimal(digits);
  // A comma counts as the decimal point, so "2,5" parses as 2.5.
  std::replace(decimal.begin(), decimal.end(), ',', '.');
  double number = 0;
  // The fixed format takes no exponent: "1e3" stops after "1", the end check fails, and nullopt is
  // returned.
  const auto [dend, derror] =
      std::from_chars(decimal.data(), decimal.data() + decimal.size(), number,
                      std::chars_format::fixed);
  if (derror != std::errc() || dend != decimal.data() + decimal.size() ||
      !std::isfinite(number) || std::fabs(number) > 1e15) {
    return std::nullopt;
  }
  return static_cast<std::int64_t>(RoundHalfEven(number));
}

Status Refused(std::string message) {
  return Status(StatusCode::kInvalidArgument, std::move(message));
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Group names match case-insensitively, with Default tried before the groups; nullptr when none
// matches.
const KeyEntry* FindKeyEntry(std::string_view name) {
  if (EqualsFolded(name, kDefaultKey.name)) return &kDefaultKey;
  for (const KeyEntry& key : kGroupKeys) {
    if (EqualsFolded(name, key.name)) return &key;
  }
  return nullptr;
}

}  // namespace

// Joins the root key and the key name with a backslash.
std::string SettingsKeyPath(std::string_view key_name) {
  std::string path(kSettingsRootKey);
  path += '\\';
  path += key_name;
  return path;
}

void LoadSettings(const SettingsStore& store, Settings& settings) {
  // Both records are cleared first, so after loading they say which keys were found. save_settings
  // turns true only when reading the Default key gets through "Default projection".
  settings.store.save_settings = false;
  settings.store.groups.fill(false);
  // Without the Default key nothing is read, not even group keys that exist, and the settings keep
  // their values.
  if (!store.KeyExists(SettingsKeyPath(kDefaultKey.name))) return;
  LoadKey(store, kDefaultKey, settings);
  for (std::size_t i = 0; i < document::kSettingsGroupCount; ++i) {
    if (!store.KeyExists(SettingsKeyPath(kGroupKeys[i].name))) continue;
    // A group counts as found even if reading it stops partway, so the next save writes the whole
    // group.
    settings.store.groups[i] = true;
    LoadKey(store, kGroupKeys[i], settings);
  }
}

Status SaveSettings(SettingsStore& store, const Settings& settings) {
  Status first;
  const auto note = [&first](Status status) {
    if (first.ok()) first = std::move(status);
  };
  // When saving is on, Default is written and each group is written or deleted according to its
  // flag; when off, every key is deleted. Every step runs, and the first failing status is
  // returned, Flush's included.
  if (settings.store.save_settings) {
    note(SaveKey(store, kDefaultKey, settings));
    for (std::size_t i = 0; i < document::kSettingsGroupCount; ++i) {
      note(settings.store.groups[i]
               ? SaveKey(store, kGroupKeys[i], settings)
               : store.DeleteKey(SettingsKeyPath(kGroupKeys[i].name)));
    }
  } else {
    note(store.DeleteKey(SettingsKeyPath(kDefaultKey.name)));
    for (const KeyEntry& key : kGroupKeys) {
      note(store.DeleteKey(SettingsKeyPath(key.name)));
    }
  }
  note(store.Flush());
  return first;
}

Status ApplySettingAssignment(Settings& settings, std::string_view assignment) {
  // '=' is searched only after the first colon, so the group never holds a colon, while the value
  // may hold both ':' and '='.
  const std::size_t colon = assignment.find(':');
  const std::size_t equals =
      colon == std::string_view::npos ? colon : assignment.find('=', colon);
  if (equals == std::string_view::npos) {
    return Refused("Expected \"Group:Value name=value\", not " +
                   Quoted(assignment));
  }
  // The group and name are trimmed, but the value is not; a text assignment "Default:Save
  // directory= abc" stores " abc" with its leading space.
  const std::string_view group = TrimSpaces(assignment.substr(0, colon));
  const std::string_view name =
      TrimSpaces(assignment.substr(colon + 1, equals - colon - 1));
  const std::string_view value = assignment.substr(equals + 1);

  const KeyEntry* key = FindKeyEntry(group);
  if (key == nullptr) return Refused("Unknown settings group " + Quoted(group));
  const auto entry = std::find_if(
      key->values.begin(), key->values.end(),
      [name](const ValueEntry& s) { return EqualsFolded(s.name, name); });
  if (entry == key->values.end()) {
    return Refused("Unknown value " + Quoted(name) + " in group " +
                   Quoted(key->name));
  }

  if (entry->kind == Kind::kText) {
    entry->text(settings) = std::string(value);
    return Status::Ok();
  }
  const std::string_view number = TrimSpaces(value);
  // A flag takes true or false in any case, or any 32-bit integer in decimal or hex, where
  // non-zero means on; fractions are refused.
  if (entry->kind == Kind::kFlag) {
    if (EqualsFolded(number, "true")) {
      entry->set(settings, 1);
    } else if (EqualsFolded(number, "false")) {
      entry->set(settings, 0);
    } else if (const auto whole = ParseWhole(number, false);
               whole && *whole >= kInt32Min && *whole <= kInt32Max) {
      entry->set(settings, static_cast<std::int32_t>(*whole));
    } else {
      return Refused(Quoted(number) + " is not a flag (0 or 1) for " +
                     Quoted(entry->name));
    }
    return Status::Ok();
  }
  // Unlike loading, a value outside the range is always refused, never clamped or skipped. Hex is
  // accepted, and fractions only for numeric entries.
  const auto whole = ParseWhole(number, entry->numeric);
  if (!whole) {
    return Refused(Quoted(number) + " is not a whole number for " +
                   Quoted(entry->name));
  }
  if (*whole < entry->min || *whole > entry->max) {
    return Refused(Quoted(number) + " is out of range for " +
                   Quoted(entry->name) + " (" + std::to_string(entry->min) +
                   " to " + std::to_string(entry->max) + ")");
  }
  entry->set(settings, static_cast<std::int32_t>(*whole));
  return Status::Ok();
}

// Default comes first, then the groups, in load order, in the "Group:Value name=value" form that
// ApplySettingAssignment parses. Integers and choices are listed in decimal, and flags as 0 or 1.
std::vector<std::string> ListSettingAssignments(const Settings& settings) {
  std::vector<std::string> lines;
  const auto list = [&](const KeyEntry& key) {
    for (const ValueEntry& entry : key.values) {
      std::string line(key.name);
      line += ':';
      line += entry.name;
      line += '=';
      line += entry.kind == Kind::kText ? entry.text_of(settings)
                                        : std::to_string(entry.get(settings));
      lines.push_back(std::move(line));
    }
  };
  list(kDefaultKey);
  for (const KeyEntry& key : kGroupKeys) list(key);
  return lines;
}

}  // namespace vornet::io
