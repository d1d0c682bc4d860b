/*
 * Checks how a document::Settings set maps onto a settings store. LoadSettings reads the Default
 * key and six option-group keys value by value in a fixed order, and it reads nothing unless
 * Default exists. SaveSettings writes those values, or deletes the keys of groups not kept and,
 * with saving off, every one of these keys. Inside a key, a missing or wrong-kind integer or a
 * wrong-kind text ends that key, while a missing text reads as empty. ListSettingAssignments and
 * ApplySettingAssignment turn the same values into, and back from, "group:name=value" lines.
 * RecordingStore, Changed and WriteAllDefaultValues build the inputs.
 */
#include "io/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/options.h"
#include "io/settings_store.h"
#include "testing/printers.h"

namespace vornet::document {

// Failures list the values by their stored names.
void PrintTo(const Settings& s, std::ostream* os) {
  *os << "{save settings " << s.store.save_settings << ", groups";
  // Prints the store flags and then every assignment line, so a failed comparison of two Settings
  // shows which stored value differs.
  for (const bool g : s.store.groups) *os << ' ' << g;
  for (const std::string& line : io::ListSettingAssignments(s)) {
    *os << "\n  " << line;
  }
  *os << '}';
}

}  // namespace vornet::document

namespace vornet::io {
namespace {

using document::Settings;
using document::SettingsGroup;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kDefaultKey = "\\Software\\Brisko\\Vornet\\Default";
const std::string kDiagramKey =
    "\\Software\\Brisko\\Vornet\\Diagram properties";
const std::string kVectorKey =
    "\\Software\\Brisko\\Vornet\\Displacement vector";
const std::string kDensityKey =
    "\\Software\\Brisko\\Vornet\\Density distribution";
const std::string kRoseKey = "\\Software\\Brisko\\Vornet\\Rose diagram";
const std::string kUStageKey = "\\Software\\Brisko\\Vornet\\U-stage";
const std::string kEbsdKey = "\\Software\\Brisko\\Vornet\\EBSD";

// Every stored value with its default, in reading order, as listed in the
// settings tables of the preferences and the six option groups (colours:
// grey 0x808080 = 8421504, silver 0xC0C0C0 = 12632256).
const std::vector<std::string> kDefaultListing = {
    "Default:Default input=0",
    "Default:Default projection=0",
    "Default:Save directory=",
    "Default:Open directory=",
    "Default:Import directory=",
    "Default:Quick rotae=1",
    "Default:Mouse select angle=10",
    "Default:Warnings=0",
    "Default:Save data options=0",
    "Default:max_UnDo=10",
    "Diagram properties:Tick_1=1",
    "Diagram properties:Tick_234=1",
    "Diagram properties:Tick_C=1",
    "Diagram properties:Label_1=1",
    "Diagram properties:Label_234=1",
    "Diagram properties:Label_Legend=1",
    "Diagram properties:Diagram line width=0",
    "Diagram properties:Grid=2",
    "Diagram properties:Grid Color10=8421504",
    "Diagram properties:Grid Color=12632256",
    "Diagram properties:Label_1_C=1",
    "Diagram properties:N_radio=0",
    "Diagram properties:Z_radio=0",
    "Diagram properties:Tick_10=0",
    "Diagram properties:Tick_10cross=0",
    "Displacement vector:Displacement vector=0",
    "Displacement vector:Vector length=0",
    "Displacement vector:Min angle=75",
    "Density distribution:Cosine sums=1",
    "Density distribution:Cosine exponent=20",
    "Density distribution:Small circle count=0",
    "Density distribution:Small circle angel=10",
    "Density distribution:Contour intervals=10",
    "Density distribution:Contour line width=0",
    "Density distribution:Grey scale=0",
    "Density distribution:Filled=0",
    "Density distribution:Quality=0",
    "Density distribution:Contour from=0",
    "Density distribution:Black lines=0",
    "Density distribution:Fisher distr=0",
    "Density distribution:Fisher K=20",
    "Density distribution:Small circle area=0",
    "Density distribution:Small circle area value=10",
    "Density distribution:Scale MUD=0",
    "Density distribution:Scalebar=0",
    "Density distribution:Multiples of 1-2-5=0",
    "Density distribution:i_Shepard=1",
    "Density distribution:i_Shepard exponent=2.0",
    "Density distribution:i_Average=0",
    "Density distribution:i_Average Angle=10",
    "Density distribution:i_Fisher=0",
    "Density distribution:i_Fisher K=2",
    "Rose diagram:Selected value=0",
    "Rose diagram:Classes=4",
    "Rose diagram:Rose 1=1",
    "Rose diagram:Rose 2=0",
    "Rose diagram:Line width=0",
    "Rose diagram:Fill color=0",
    "Rose diagram:Line color=0",
    "Rose diagram:InnerCircle=0",
    "Rose diagram:AngGridStyle=0",
    "Rose diagram:AnBetRay=0",
    "Rose diagram:RadGridStyle=0",
    "Rose diagram:NoRadGridLines=1",
    "Rose diagram:AngGridColor=0",
    "Rose diagram:RadGridColor=0",
    "Rose diagram:Bin Start=0",
    "Rose diagram:Bin Shift=0",
    "Rose diagram:Bin Select=0",
    "Rose diagram:Glide Sec=-1",
    "Rose diagram:Rad Scal=0",
    "U-stage:U Stage N axis=0",
    "U-stage:U Stage Ref dir=0.00",
    "U-stage:U Stage comment=0",
    "EBSD:EBSD comment=0",
    "EBSD:Origin Euler 1=270.00",
    "EBSD:Origin Euler 2=180.00",
    "EBSD:Origin Euler 3=0.00",
    "EBSD:Cry Directory=",
};

// Records the names of the values read, in order.
class RecordingStore : public MemorySettingsStore {
 public:
  // Each override records the name and then delegates, so a test can check the order and number of
  // reads LoadSettings makes. The log is mutable because the reads are const.
  IntegerRead ReadInteger(std::string_view key,
                          std::string_view name) const override {
    reads.emplace_back(name);
    return MemorySettingsStore::ReadInteger(key, name);
  }
  TextRead ReadText(std::string_view key,
                    std::string_view name) const override {
    reads.emplace_back(name);
    return MemorySettingsStore::ReadText(key, name);
  }
  mutable std::vector<std::string> reads;
};

// A settings set with every value away from its default.
Settings Changed() {
  // Used for round trips: anything still at its default could not show that it was saved and
  // loaded.
  Settings s;
  auto& p = s.preferences;
  p.default_input = 1;
  p.default_projection = 1;
  p.open_directory = "/data/open";
  p.import_directory = "/data/ebsd";
  p.save_directory = "C:\\Save \"here\"";
  p.quick_rotate = false;
  p.mouse_select_angle = 25;
  p.warnings = true;
  p.save_data_options = 2;
  p.max_undo = 0;
  auto& d = s.diagram;
  d.tick_1 = d.tick_234 = d.tick_c = false;
  d.label_1 = d.label_234 = d.label_legend = false;
  d.diagram_line_width = 2;
  d.grid_style = 0;
  d.grid_color10 = 0x00123456;
  d.grid_color = 0x00FFFFFF;
  d.zero_radio = false;
  d.z_radio = true;
  d.tick_10 = d.tick_10cross = true;
  // Aggregate order here and below follows the member order of each options struct.
  s.vector = {1, 1, 60};
  auto& n = s.density;
  n.cosine_sums = false;
  n.fisher_distr = true;
  n.cosine_exp = "7";
  n.circle_angle = "12";
  n.circle_area = "33";
  n.fisher_k = "abc";  // a field's text is kept whatever it is
  n.scale_mud = true;
  n.quality = 2;
  n.intervals = 99;
  n.mult125 = true;
  n.contourfrom = 1;
  n.contour_line_width = 1;
  n.filled = n.greyscale = n.black_lines = n.scale_bar = true;
  n.i_shepard = false;
  n.i_fisher = true;
  // Text fields keep their characters as typed; "1,5" is stored as is, and an empty text still
  // differs from the default "2" or "10".
  n.i_shepard_exp = "1,5";
  n.i_fisher_k = "9";
  n.i_average = true;
  n.i_average_angle = "";
  auto& r = s.rose;
  r.sel_value = 1;
  r.classes = 8;
  r.rose1 = false;
  r.rose2 = true;
  r.line_width = 1;
  r.fillcolor = 0x000000FF;
  r.line_color = 0x0000FF00;
  r.inner_circle = 5;
  r.ang_grid_style = 2;
  r.ang_bet_ray = 3;
  r.rad_grid_style = 1;
  r.no_rad_grid_lines = 3;
  r.ang_grid_color = 0x00FF0000;
  r.rad_grid_color = 0x00808080;
  r.bin_start = 1;
  r.bin_shift = 7;
  r.bin_select = 1;
  r.glide_sec = 4;
  r.rad_scal = 1;
  s.ustage = {1, "12.50", true};
  s.ebsd = {true, "-90.00", "45.25", "360.00", "/cry/Ordner ü"};
  return s;
}

class SettingsFile : public ::testing::Test {
 protected:
  // Only the path is prepared. The folder is removed and not created, so FileSettingsStore's Flush
  // has to make it, while HandWrittenFileLoadsItsValues makes it itself.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("vornet_settings_" + std::string(info->name())) / "settings.reg";
    std::filesystem::remove_all(path_.parent_path());
  }
  void TearDown() override { std::filesystem::remove_all(path_.parent_path()); }

  std::filesystem::path path_;
};

// The listing holds stored values, so "Classes=4" is an item index while the field holds the class
// count 36.
TEST(Settings, DefaultsAreTheTablesValuesInReadingOrder) {
  EXPECT_THAT(ListSettingAssignments(Settings{}),
              ElementsAreArray(kDefaultListing));
  EXPECT_FALSE(Settings{}.store.save_settings);
  EXPECT_EQ(Settings{}.diagram.zero_label(), document::ZeroLabel::kDegrees);
  EXPECT_EQ(Settings{}.rose.classes, 36);
}

// The EBSD key exists but Default does not.
TEST(LoadSettings, FirstStartKeepsDefaultsAndSavingTouchesNothing) {
  MemorySettingsStore store;
  ASSERT_TRUE(store.CreateKey("\\Software\\Brisko\\Vornet\\EBSD").ok());
  ASSERT_TRUE(
      store.WriteText("\\Software\\Brisko\\Vornet\\EBSD", "Origin Euler 1", "1")
          .ok());
  store.clear_modified();

  Settings settings;
  settings.store.save_settings = true;
  settings.store.groups.fill(true);
  // Settings goes in with every store flag set and must come out equal to Settings{}, so the flags
  // are cleared even though no value is read.
  LoadSettings(store, settings);
  // Without "Default" nothing is read, not even the group key present.
  EXPECT_EQ(settings, Settings{});

  // Saving a set with save_settings off only deletes keys. Since none exist, the store stays
  // unmodified and keyless.
  MemorySettingsStore empty;
  ASSERT_TRUE(SaveSettings(empty, settings).ok());
  EXPECT_FALSE(empty.modified());
  EXPECT_THAT(empty.SubKeyNames(""), IsEmpty());
}

// Every value is changed and every group kept, so the file round trip covers all stored names and
// kinds.
TEST_F(SettingsFile, SaveAndLoadRoundTripThroughTheFile) {
  Settings saved = Changed();
  saved.store.save_settings = true;
  saved.store.groups.fill(true);
  {
    FileSettingsStore store(path_);
    ASSERT_TRUE(store.Read().ok());
    ASSERT_TRUE(SaveSettings(store, saved).ok());
  }
  FileSettingsStore store(path_);
  ASSERT_TRUE(store.Read().ok());
  Settings loaded;
  LoadSettings(store, loaded);
  EXPECT_EQ(loaded, saved);
  EXPECT_THAT(ListSettingAssignments(loaded),
              ElementsAreArray(ListSettingAssignments(saved)));
}

// Only the Rose diagram group is kept, with defaults everywhere.
TEST(SaveSettings, WritesEachValueOnceWithItsKind) {
  Settings settings;
  settings.store.save_settings = true;
  settings.store.set_stored(SettingsGroup::kRoseDiagram, true);
  MemorySettingsStore store;
  ASSERT_TRUE(SaveSettings(store, settings).ok());

  using K = SettingsValueKind;
  EXPECT_THAT(store.Values(kDefaultKey),
              ElementsAre(SettingsValueInfo{"Default input", K::kInteger},
                          SettingsValueInfo{"Default projection", K::kInteger},
                          SettingsValueInfo{"Save directory", K::kText},
                          SettingsValueInfo{"Open directory", K::kText},
                          SettingsValueInfo{"Import directory", K::kText},
                          SettingsValueInfo{"Quick rotae", K::kInteger},
                          SettingsValueInfo{"Mouse select angle", K::kInteger},
                          SettingsValueInfo{"Warnings", K::kInteger},
                          SettingsValueInfo{"Save data options", K::kInteger},
                          SettingsValueInfo{"max_UnDo", K::kInteger}));
  // Loading reads 20 names here, but "Classes" is written once, giving 19 values. The default 36
  // classes is stored as item 4, and Glide Sec -1 appears as dword ffffffff.
  EXPECT_EQ(store.Values(kRoseKey).size(), 19u);  // "Classes" once
  EXPECT_EQ(store.ReadInteger(kRoseKey, "Classes").value, 4);
  EXPECT_EQ(store.ReadInteger(kRoseKey, "Glide Sec").value, -1);
  EXPECT_THAT(store.ToText(), HasSubstr("\"Glide Sec\"=dword:ffffffff\n"));
  // Groups not kept get no key, so only Default and Rose diagram are created.
  EXPECT_THAT(store.SubKeyNames("\\Software\\Brisko\\Vornet"),
              ElementsAre("Default", "Rose diagram"));
}

// One "Default" key per case, filled in the reading order up to a point.
struct DefaultCase {
  // Label shown by SCOPED_TRACE.
  const char* what;
  // Writes the case's values into a store that already has the Default key.
  void (*fill)(MemorySettingsStore&);
  // Inspects the Settings after loading.
  void (*check)(const Settings&);
};

// Writes the first up_to of the ten Default values in reading order, each away from its default.
// up_to must stay within 0 to 10, and the key must already exist because writes to an absent key
// fail. The statuses are ignored.
void WriteAllDefaultValues(MemorySettingsStore& s, int up_to) {
  const auto& k = kDefaultKey;
  const std::function<void()> writes[] = {
      [&] { s.WriteInteger(k, "Default input", 1); },
      [&] { s.WriteInteger(k, "Default projection", 1); },
      [&] { s.WriteText(k, "Save directory", "/s"); },
      [&] { s.WriteText(k, "Open directory", "/o"); },
      [&] { s.WriteText(k, "Import directory", "/i"); },
      [&] { s.WriteInteger(k, "Quick rotae", 0); },
      [&] { s.WriteInteger(k, "Mouse select angle", 33); },
      [&] { s.WriteInteger(k, "Warnings", 1); },
      [&] { s.WriteInteger(k, "Save data options", 1); },
      [&] { s.WriteInteger(k, "max_UnDo", 5); },
  };
  for (int i = 0; i < up_to; ++i) writes[i]();
}

TEST(LoadSettings, AFailingDefaultValueEndsTheKey) {
  // Each case loads into a set whose open_directory is preset to "/previous", which tells "not
  // read" apart from "read as empty".
  const DefaultCase cases[] = {
      {"only Default input",
       [](MemorySettingsStore& s) { WriteAllDefaultValues(s, 1); },
       [](const Settings& got) {
         // Default projection is missing, so reading stops after Default input. Every later value
         // stays at its default, and save_settings stays false.
         EXPECT_EQ(got.preferences.default_input, 1);
         EXPECT_FALSE(got.store.save_settings);
         EXPECT_EQ(got.preferences.default_projection, 0);
         EXPECT_EQ(got.preferences.save_directory, "");
         EXPECT_TRUE(got.preferences.quick_rotate);
       }},
      {"Warnings stored as text",
       [](MemorySettingsStore& s) {
         WriteAllDefaultValues(s, 10);
         s.WriteText(kDefaultKey, "Warnings", "1");
       },
       [](const Settings& got) {
         // The text "Warnings" ends the key after Mouse select angle, which loaded as 33. Warnings
         // and later values keep their defaults, while save_settings is true in this case.
         EXPECT_TRUE(got.store.save_settings);
         EXPECT_EQ(got.preferences.mouse_select_angle, 33);
         EXPECT_FALSE(got.preferences.warnings);
         EXPECT_EQ(got.preferences.save_data_options, 0);
         EXPECT_EQ(got.preferences.max_undo, 10);
       }},
      {"Open directory missing",
       [](MemorySettingsStore& s) {
         WriteAllDefaultValues(s, 3);
         s.WriteText(kDefaultKey, "Import directory", "/i");
         s.WriteInteger(kDefaultKey, "Quick rotae", 0);
         s.WriteInteger(kDefaultKey, "Mouse select angle", 33);
         s.WriteInteger(kDefaultKey, "Warnings", 1);
         s.WriteInteger(kDefaultKey, "Save data options", 1);
         s.WriteInteger(kDefaultKey, "max_UnDo", 0);
       },
       [](const Settings& got) {
         // A missing text reads as empty and reading goes on, so Import directory and max_UnDo = 0
         // still load.
         EXPECT_EQ(got.preferences.open_directory, "");
         EXPECT_EQ(got.preferences.import_directory, "/i");
         EXPECT_EQ(got.preferences.max_undo, 0);
       }},
      {"Open directory stored as integer",
       [](MemorySettingsStore& s) {
         WriteAllDefaultValues(s, 10);
         s.WriteInteger(kDefaultKey, "Open directory", 3);
       },
       [](const Settings& got) {
         // An integer where Open directory's text belongs ends the key there. Save directory has
         // loaded, Open directory keeps the value it had before, and the values after it stay at
         // their defaults.
         EXPECT_EQ(got.preferences.save_directory, "/s");
         EXPECT_EQ(got.preferences.open_directory, "/previous");
         EXPECT_EQ(got.preferences.import_directory, "");
         EXPECT_TRUE(got.preferences.quick_rotate);
       }},
      {"Default projection missing",
       [](MemorySettingsStore& s) {
         WriteAllDefaultValues(s, 10);
         // Deleting and recreating the key drops the ten values, leaving Default input and Save
         // directory. The missing projection stops reading before Save directory.
         s.DeleteKey(kDefaultKey);
         s.CreateKey(kDefaultKey);
         s.WriteInteger(kDefaultKey, "Default input", 1);
         s.WriteText(kDefaultKey, "Save directory", "/s");
       },
       [](const Settings& got) {
         EXPECT_FALSE(got.store.save_settings);
         EXPECT_EQ(got.preferences.save_directory, "");
       }},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemorySettingsStore store;
    ASSERT_TRUE(store.CreateKey(kDefaultKey).ok());
    c.fill(store);
    Settings settings;
    settings.preferences.open_directory = "/previous";
    LoadSettings(store, settings);
    c.check(settings);
  }
}

// Every group is saved changed, then one value gets the wrong kind.
TEST(LoadSettings, AFailingGroupValueEndsThatGroupOnly) {
  Settings saved = Changed();
  saved.store.save_settings = true;
  saved.store.groups.fill(true);
  MemorySettingsStore store;
  ASSERT_TRUE(SaveSettings(store, saved).ok());
  // "Contour intervals" comes after "Small circle angel" and before
  // "Contour line width".
  ASSERT_TRUE(store.WriteText(kDensityKey, "Contour intervals", "99").ok());

  // The group stays marked as stored. Values before "Contour intervals" are loaded ("12"), that
  // value and later ones stay at their defaults, and the other groups load fully.
  Settings loaded;
  LoadSettings(store, loaded);
  EXPECT_TRUE(loaded.store.stored(SettingsGroup::kDensityDistribution));
  EXPECT_EQ(loaded.density.circle_angle, "12");
  EXPECT_EQ(loaded.density.intervals, 10);
  EXPECT_EQ(loaded.density.contour_line_width, 0);
  EXPECT_EQ(loaded.density.i_fisher_k, "2");
  EXPECT_EQ(loaded.rose, saved.rose);
  EXPECT_EQ(loaded.ebsd, saved.ebsd);
}

// Reads from position 10 onward skip the ten Default names. Only the rose key exists, and
// "Classes" is read twice.
TEST(LoadSettings, ReadsClassesTwiceAndEachValueOtherwiseOnce) {
  Settings saved;
  saved.store.save_settings = true;
  saved.store.set_stored(SettingsGroup::kRoseDiagram, true);
  RecordingStore store;
  ASSERT_TRUE(SaveSettings(store, saved).ok());
  Settings loaded;
  LoadSettings(store, loaded);
  EXPECT_THAT(
      std::vector<std::string>(store.reads.begin() + 10, store.reads.end()),
      ElementsAre("Selected value", "Classes", "Classes", "Rose 1", "Rose 2",
                  "Line width", "Fill color", "Line color", "InnerCircle",
                  "AngGridStyle", "AnBetRay", "RadGridStyle", "NoRadGridLines",
                  "AngGridColor", "RadGridColor", "Bin Start", "Bin Shift",
                  "Bin Select", "Glide Sec", "Rad Scal"));
}

TEST(LoadSettings, ZeroLabelRadioDecidesNBeforeNAndZAreRead) {
  // Each case stores the given radio values after the other diagram values, all of which are
  // valid.
  struct Case {
    std::vector<std::pair<const char*, int>> stored;
    document::ZeroLabel expected;
    bool zero, n, z;
  } cases[] = {
      {{{"Label_1_C", 1}, {"N_radio", 0}, {"Z_radio", 0}},
       document::ZeroLabel::kDegrees,
       true,
       false,
       false},
      {{{"Label_1_C", 0}, {"N_radio", 1}, {"Z_radio", 0}},
       document::ZeroLabel::kN,
       false,
       true,
       false},
      {{{"Label_1_C", 0}, {"N_radio", 0}, {"Z_radio", 1}},
       document::ZeroLabel::kZ,
       false,
       false,
       true},
      // Without the later flags "N" follows from "0°" being off.
      {{{"Label_1_C", 0}}, document::ZeroLabel::kN, false, true, false},
      {{{"Label_1_C", 1}}, document::ZeroLabel::kDegrees, true, false, false},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.CreateKey(kDefaultKey);
    store.CreateKey(kDiagramKey);
    for (const char* name :
         {"Tick_1", "Tick_234", "Tick_C", "Label_1", "Label_234",
          "Label_Legend", "Diagram line width", "Grid"}) {
      store.WriteInteger(kDiagramKey, name, 1);
    }
    store.WriteInteger(kDiagramKey, "Grid Color10", 0);
    store.WriteInteger(kDiagramKey, "Grid Color", 0);
    for (const auto& [name, value] : c.stored) {
      store.WriteInteger(kDiagramKey, name, value);
    }
    Settings settings;
    // The presets differ from every expected result, so loading must set all three flags itself.
    settings.diagram.z_radio = true;  // as an earlier choice might have left
    settings.diagram.zero_radio = false;
    LoadSettings(store, settings);
    SCOPED_TRACE(c.stored.size());
    EXPECT_EQ(settings.diagram.zero_label(), c.expected);
    EXPECT_EQ(settings.diagram.zero_radio, c.zero);
    EXPECT_EQ(settings.diagram.n_radio, c.n);
    EXPECT_EQ(settings.diagram.z_radio, c.z);
  }
}

// First save every group changed, then add a key that no group owns.
TEST(SaveSettings, UntickedGroupsAreDeletedAndLoadAsDefaults) {
  Settings saved = Changed();
  saved.store.save_settings = true;
  saved.store.groups.fill(true);
  MemorySettingsStore store;
  ASSERT_TRUE(SaveSettings(store, saved).ok());
  ASSERT_TRUE(store.CreateKey("\\Software\\Brisko\\Vornet\\Other").ok());

  // Unticking the density group deletes its key. Loading then leaves density at its defaults with
  // the flag off, and rose keeps its saved values.
  saved.store.set_stored(SettingsGroup::kDensityDistribution, false);
  ASSERT_TRUE(SaveSettings(store, saved).ok());
  EXPECT_FALSE(store.KeyExists(kDensityKey));
  EXPECT_TRUE(store.KeyExists(kRoseKey));

  Settings loaded;
  LoadSettings(store, loaded);
  EXPECT_FALSE(loaded.store.stored(SettingsGroup::kDensityDistribution));
  EXPECT_TRUE(loaded.store.stored(SettingsGroup::kRoseDiagram));
  EXPECT_EQ(loaded.density, document::DensityOptions{});
  EXPECT_EQ(loaded.rose, saved.rose);

  // "Save settings" off deletes "Default" and all six groups, nothing else.
  saved.store.save_settings = false;
  ASSERT_TRUE(SaveSettings(store, saved).ok());
  EXPECT_THAT(store.SubKeyNames("\\Software\\Brisko\\Vornet"),
              ElementsAre("Other"));
  // With Default gone nothing is read, so the loaded set equals the defaults.
  Settings after;
  LoadSettings(store, after);
  EXPECT_EQ(after, Settings{});
}

// The file has no blank line after the signature and still reads.
TEST_F(SettingsFile, HandWrittenFileLoadsItsValues) {
  std::filesystem::create_directories(path_.parent_path());
  {
    std::ofstream out(path_, std::ios::binary);
    out << "Vornet Settings Version 1\n"
           "[\\Software\\Brisko\\Vornet\\Default]\n"
           "\"Default input\"=dword:00000001\n"
           "\"Default projection\"=dword:00000001\n"
           "\"Save directory\"=\"/home/geo/out\"\n"
           "\"Open directory\"=\"C:\\\\Data\\\\Field \\\"2019\\\"\"\n"
           "\"Import directory\"=\"\"\n"
           "\"Quick rotae\"=dword:00000000\n"
           "\"Mouse select angle\"=dword:0000000f\n"
           "\"Warnings\"=dword:00000002\n"
           "\"Save data options\"=dword:00000002\n"
           "\"max_UnDo\"=dword:00000063\n"
           "\n"
           "[\\Software\\Brisko\\Vornet\\Rose diagram]\n"
           "\"Selected value\"=dword:00000001\n"
           "\"Classes\"=dword:00000002\n"
           "\"Rose 1\"=dword:00000000\n"
           "\"Rose 2\"=dword:00000001\n"
           "\"Line width\"=dword:00000002\n"
           "\"Fill color\"=dword:000000ff\n"
           "\"Line color\"=dword:00ff0000\n"
           "\"InnerCircle\"=dword:00000003\n"
           "\"AngGridStyle\"=dword:00000001\n"
           "\"AnBetRay\"=dword:00000001\n"
           "\"RadGridStyle\"=dword:00000002\n"
           "\"NoRadGridLines\"=dword:00000003\n"
           "\"AngGridColor\"=dword:00c0c0c0\n"
           "\"RadGridColor\"=dword:00808080\n"
           "\"Bin Start\"=dword:00000001\n"
           "\"Bin Shift\"=dword:00000003\n"
           "\"Bin Select\"=dword:00000001\n"
           "\"Glide Sec\"=dword:00000002\n"
           "\"Rad Scal\"=dword:00000001\n"
           "\n"
           "[\\Software\\Brisko\\Vornet\\EBSD]\n"
           "\"EBSD comment\"=dword:00000001\n"
           "\"Origin Euler 1\"=\"90.50\"\n"
           "\"Origin Euler 2\"=\"0,00\"\n"
           "\"Origin Euler 3\"=\"-45.00\"\n"
           "\"Cry Directory\"=\"/data/cry files/é\"\n";
  }
  // Traced from the file: Mouse select angle 0x0f is 15, Warnings 2 loads as true, max_UnDo 0x63
  // is 99, and Classes item 2 gives 72 classes. The Euler texts, including "0,00", are kept
  // unchanged. Only the rose and EBSD groups are marked stored.
  FileSettingsStore store(path_);
  ASSERT_TRUE(store.Read().ok());
  Settings loaded;
  LoadSettings(store, loaded);

  Settings expected;
  expected.store.save_settings = true;
  expected.store.set_stored(SettingsGroup::kRoseDiagram, true);
  expected.store.set_stored(SettingsGroup::kEbsd, true);
  expected.preferences = {
      1, 1, "C:\\Data\\Field \"2019\"", "", "/home/geo/out", false, 15, true,
      2, 99};
  auto& r = expected.rose;
  r.sel_value = 1;
  r.classes = 72;  // item 2 of "180", "120", "72", ...
  r.rose1 = false;
  r.rose2 = true;
  r.line_width = 2;
  r.fillcolor = 0x000000FF;
  r.line_color = 0x00FF0000;
  r.inner_circle = 3;
  r.ang_grid_style = 1;
  r.ang_bet_ray = 1;
  r.rad_grid_style = 2;
  r.no_rad_grid_lines = 3;
  r.ang_grid_color = 0x00C0C0C0;
  r.rad_grid_color = 0x00808080;
  r.bin_start = 1;
  r.bin_shift = 3;
  r.bin_select = 1;
  r.glide_sec = 2;
  r.rad_scal = 1;
  expected.ebsd = {true, "90.50", "0,00", "-45.00", "/data/cry files/é"};
  EXPECT_EQ(loaded, expected);
}

// Each value is out of range. Some are clamped to the nearest allowed value; others leave the
// field at its previous value, and reading then goes on, as the checks below show.
TEST(LoadSettings, ValuesOutsideTheControlsRangeAreClampedOrLeftOut) {
  MemorySettingsStore store;
  store.CreateKey(kDefaultKey);
  WriteAllDefaultValues(store, 10);
  store.WriteInteger(kDefaultKey, "Mouse select angle", 500);
  store.WriteInteger(kDefaultKey, "max_UnDo", -3);
  store.WriteInteger(kDefaultKey, "Save data options", 3);
  store.CreateKey(kVectorKey);
  store.WriteInteger(kVectorKey, "Displacement vector", 1);
  store.WriteInteger(kVectorKey, "Vector length", -1);
  store.WriteInteger(kVectorKey, "Min angle", 90);
  store.CreateKey(kRoseKey);
  store.WriteInteger(kRoseKey, "Selected value", 1);
  store.WriteInteger(kRoseKey, "Classes", 12);
  store.WriteInteger(kRoseKey, "Rose 1", 1);
  store.WriteInteger(kRoseKey, "Rose 2", 0);
  store.WriteInteger(kRoseKey, "Line width", 1);
  // A colour with its top byte set is out of range for a colour.
  store.WriteInteger(kRoseKey, "Fill color", static_cast<int>(0xFF00000Fu));

  Settings loaded;
  LoadSettings(store, loaded);
  // 500 is clamped to 180, -3 to 0, and Min angle 90 to 89. Save data options 3, Vector length -1,
  // Classes item 12 and the colour are left at their defaults, while later values such as Line
  // width still load.
  EXPECT_EQ(loaded.preferences.mouse_select_angle, 180);
  EXPECT_EQ(loaded.preferences.max_undo, 0);
  EXPECT_EQ(loaded.preferences.save_data_options, 0);  // kept
  EXPECT_EQ(loaded.vector.dis_vec_representation, 1);
  EXPECT_EQ(loaded.vector.v_length, 0);  // kept, and reading went on
  EXPECT_EQ(loaded.vector.min_angle, 89);
  EXPECT_EQ(loaded.rose.sel_value, 1);
  EXPECT_EQ(loaded.rose.classes, 36);  // kept
  EXPECT_EQ(loaded.rose.line_width, 1);
  EXPECT_EQ(loaded.rose.fillcolor, document::kColourBlack);  // kept
}

// Default exists but holds no values; the U-stage key lacks "U Stage Ref dir".
TEST(LoadSettings, MissingTextReadsAsEmptyAndTheGroupGoesOn) {
  MemorySettingsStore store;
  store.CreateKey(kDefaultKey);
  store.CreateKey(kUStageKey);
  store.WriteInteger(kUStageKey, "U Stage N axis", 1);
  store.WriteInteger(kUStageKey, "U Stage comment", 1);
  Settings loaded;
  LoadSettings(store, loaded);
  // The missing Ref dir reads as empty and the comment value after it still loads. The group is
  // marked stored even though save_settings stays false.
  EXPECT_EQ(loaded.ustage.nsetting, 1);
  EXPECT_EQ(loaded.ustage.ref_direction, "");
  EXPECT_TRUE(loaded.ustage.auto_add);
  EXPECT_TRUE(loaded.store.stored(SettingsGroup::kUStage));
  EXPECT_FALSE(loaded.store.save_settings);  // "Default" was empty
}

TEST(ApplySettingAssignment, AcceptsEveryKindOfValue) {
  Settings s;
  // Group and value names are trimmed and matched without regard to case. A text value is
  // everything after the first "=", kept verbatim, spaces included. Some numeric fields accept
  // decimals with "." or ",", rounded half to even: 12.5 gives 12 and 3,5 gives 4. A nonzero
  // number counts as true, "Classes" takes an item index (9 gives 8 classes), and setting one
  // radio member clears its siblings.
  const char* good[] = {
      "Diagram properties:Grid=1",
      " diagram PROPERTIES : grid color10 = 0x00123456",
      "Default:Mouse select angle=12.5",  // numeric field: halves to even
      "Default:max_UnDo=3,5",
      "Default:Open directory=C:\\a=b: c ",
      "Default:Warnings=true",
      "Default:Quick rotae=0",
      "Density distribution:Small circle count=1",
      "Density distribution:Small circle angel= 15",
      "Rose diagram:Glide Sec=-1",
      "Rose diagram:Classes=9",
      "Rose diagram:Rose 2=7",
      "EBSD:Origin Euler 1=",
  };
  for (const char* text : good) {
    EXPECT_TRUE(ApplySettingAssignment(s, text).ok()) << text;
  }
  EXPECT_EQ(s.diagram.grid_style, 1);
  EXPECT_EQ(s.diagram.grid_color10, 0x00123456u);
  EXPECT_EQ(s.preferences.mouse_select_angle, 12);
  EXPECT_EQ(s.preferences.max_undo, 4);
  EXPECT_EQ(s.preferences.open_directory, "C:\\a=b: c ");
  EXPECT_TRUE(s.preferences.warnings);
  EXPECT_FALSE(s.preferences.quick_rotate);
  EXPECT_TRUE(s.density.circle_count);
  EXPECT_FALSE(s.density.cosine_sums);  // its radio group
  EXPECT_EQ(s.density.method(), document::DensityMethod::kCircleCount);
  EXPECT_EQ(s.density.circle_angle, " 15");
  EXPECT_EQ(s.rose.glide_sec, -1);
  EXPECT_EQ(s.rose.classes, 8);
  EXPECT_EQ(s.rose.style(), 2);
  EXPECT_FALSE(s.rose.rose1);
  EXPECT_EQ(s.ebsd.euler1, "");
}

TEST(ApplySettingAssignment, RefusesBadTextsAndChangesNothing) {
  // A missing group or "=", an unknown name, out-of-range or malformed numbers, decimals where
  // only integers fit, colours above 24 bits, overflow and exponents are all refused.
  const char* bad[] = {
      "",
      "Grid=1",
      "Diagram properties:Grid",
      "Diagram properties Grid=1",
      "Diagrams:Grid=1",
      "Diagram properties:Gird=1",
      "Diagram properties:Grid=3",
      "Diagram properties:Grid=1.0",
      "Diagram properties:Grid=",
      "Diagram properties:Grid=one",
      "Diagram properties:Grid=+-1",
      "Diagram properties:Grid Color=0x01000000",
      "Diagram properties:Grid Color=-1",
      "Diagram properties:Tick_1=yes",
      "Default:Mouse select angle=0",
      "Default:Mouse select angle=180.6",
      "Default:Mouse select angle=1e2",
      "Default:max_UnDo=99999999999999999999",
      "Rose diagram:Classes=12",
      "Rose diagram:Glide Sec=-2",
      "Rose diagram:Bin Shift=180",
  };
  // Each text is tried on a fresh set, which must come back equal to the defaults with
  // kInvalidArgument and a non-empty message.
  for (const char* text : bad) {
    Settings s;
    const core::Status status = ApplySettingAssignment(s, text);
    EXPECT_EQ(status.code(), core::StatusCode::kInvalidArgument) << text;
    EXPECT_FALSE(status.message().empty()) << text;
    EXPECT_EQ(s, Settings{}) << text;
  }
  Settings s;
  EXPECT_EQ(ApplySettingAssignment(s, "Diagram properties:Gird=1").message(),
            "Unknown value \"Gird\" in group \"Diagram properties\"");
  EXPECT_EQ(ApplySettingAssignment(s, "Diagram properties:Grid=3").message(),
            "\"3\" is out of range for \"Grid\" (0 to 2)");
}

// Applying each listed line of Changed to a default set rebuilds it exactly, so the listing names
// every value in a form ApplySettingAssignment accepts.
TEST(ApplySettingAssignment, ListingAppliedToDefaultsGivesTheSettingsBack) {
  const Settings changed = Changed();
  Settings rebuilt;
  for (const std::string& line : ListSettingAssignments(changed)) {
    ASSERT_TRUE(ApplySettingAssignment(rebuilt, line).ok()) << line;
  }
  EXPECT_EQ(rebuilt, changed);
}

}  // namespace
}  // namespace vornet::io
