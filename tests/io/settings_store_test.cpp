/*
 * Exercises the settings stores. MemorySettingsStore keeps a tree of keys, matched without regard
 * to case, that hold integer and text values. It parses and prints a line-based text form made of
 * a version signature, bracketed key headers and quoted name=value lines, and it reports
 * unreadable lines in a SettingsFileDamage that SettingsDamageMessage turns into a message.
 * FileSettingsStore puts a file behind the same calls: Read loads the file, and Flush writes it
 * only after a change, copying a damaged original aside first. DefaultSettingsPath picks the
 * file's location from two path strings, and SettingsFileTest gives each file test its own
 * temporary folder.
 */
#include "io/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Key paths shared by several cases; kDefault is a child of kVornet.
constexpr std::string_view kVornet = "\\Software\\Brisko\\Vornet";
constexpr std::string_view kDefault = "\\Software\\Brisko\\Vornet\\Default";

// Writes in binary mode, so the bytes reach the file as given, with no newline translation, and a
// test can plant an exact damaged file.
void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder per test, removed afterwards.
class SettingsFileTest : public ::testing::Test {
 protected:
  // The folder is named after the running test, so tests never share files. remove_all runs before
  // creating the folder, which clears anything left behind by an earlier run that stopped before
  // TearDown.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("vornet_settings_store_" + std::string(info->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

// Both the empty path and a lone backslash name the root, which exists before anything is created.
// CreateKey makes every missing parent. The leading backslash is optional, a trailing one is
// ignored, and SubKeyNames returns the spelling the key was created with.
TEST(MemorySettingsStore, KeysAreCreatedWithParentsAndMatchedWithoutCase) {
  MemorySettingsStore store;
  EXPECT_TRUE(store.KeyExists(""));
  EXPECT_TRUE(store.KeyExists("\\"));
  EXPECT_FALSE(store.KeyExists(kDefault));

  ASSERT_TRUE(store.CreateKey(kDefault).ok());
  EXPECT_TRUE(store.KeyExists("\\Software"));
  EXPECT_TRUE(store.KeyExists("Software\\Brisko"));
  EXPECT_TRUE(store.KeyExists("\\SOFTWARE\\brisko\\vornet\\default\\"));
  EXPECT_THAT(store.SubKeyNames(kVornet), ElementsAre("Default"));
  EXPECT_THAT(store.SubKeyNames(""), ElementsAre("Software"));

  // Each path is refused: a doubled backslash gives an empty component, three backslashes give
  // only empty components, and control characters such as 0x01 or a tab are not allowed in a name.
  for (const char* bad : {"\\a\\\\b", "\\\\\\", "a\\b\x01", "a\\\tb"}) {
    EXPECT_EQ(store.CreateKey(bad).code(), core::StatusCode::kInvalidArgument)
        << bad;
  }
}

// The value name is matched without regard to case, as "default INPUT" shows. A wrong kind and an
// absent value are reported differently, and a key that does not exist also counts as missing.
TEST(MemorySettingsStore, ReadsTellMissingFromWrongKind) {
  MemorySettingsStore store;
  ASSERT_TRUE(store.CreateKey(kDefault).ok());
  ASSERT_TRUE(store.WriteInteger(kDefault, "Default input", 1).ok());
  ASSERT_TRUE(store.WriteText(kDefault, "Open directory", "/data").ok());
  ASSERT_TRUE(store.WriteInteger(kDefault, "Glide Sec", -1).ok());

  const IntegerRead integer = store.ReadInteger(kDefault, "default INPUT");
  EXPECT_EQ(integer.status, SettingsRead::kOk);
  EXPECT_EQ(integer.value, 1);
  EXPECT_EQ(store.ReadInteger(kDefault, "Glide Sec").value, -1);
  const TextRead text = store.ReadText(kDefault, "Open directory");
  EXPECT_EQ(text.status, SettingsRead::kOk);
  EXPECT_EQ(text.value, "/data");

  EXPECT_EQ(store.ReadInteger(kDefault, "Open directory").status,
            SettingsRead::kWrongKind);
  EXPECT_EQ(store.ReadText(kDefault, "Default input").status,
            SettingsRead::kWrongKind);
  EXPECT_EQ(store.ReadInteger(kDefault, "Warnings").status,
            SettingsRead::kMissing);
  EXPECT_EQ(store.ReadText("\\No\\Such\\Key", "Open directory").status,
            SettingsRead::kMissing);
}

// Writing an integer over the text "Warnings" changes its kind, but the value keeps its first
// spelling and its place before "Mouse" in Values. A write to a key that does not exist fails and
// does not create that key.
TEST(MemorySettingsStore, WritingReplacesAnyKindAndKeepsFirstSpelling) {
  MemorySettingsStore store;
  ASSERT_TRUE(store.CreateKey("K").ok());
  ASSERT_TRUE(store.WriteText("K", "Warnings", "yes").ok());
  ASSERT_TRUE(store.WriteInteger("K", "Mouse", 5).ok());
  ASSERT_TRUE(store.WriteInteger("k", "WARNINGS", 1).ok());
  EXPECT_THAT(
      store.Values("K"),
      ElementsAre(SettingsValueInfo{"Warnings", SettingsValueKind::kInteger},
                  SettingsValueInfo{"Mouse", SettingsValueKind::kInteger}));
  EXPECT_EQ(store.WriteInteger("Absent", "x", 1).code(),
            core::StatusCode::kInvalidArgument);
  EXPECT_FALSE(store.KeyExists("Absent"));
}

// "Default x" and "Default2" share a prefix with the deleted key and survive, so deletion compares
// whole path components. The modified flag is cleared first, so the check that follows sees only
// the effect of the delete.
TEST(MemorySettingsStore, DeleteKeyRemovesTheSubtreeOnly) {
  MemorySettingsStore store;
  for (const char* key : {"\\V\\Default", "\\V\\Default\\Deep\\Er",
                          "\\V\\Default x", "\\V\\Default2", "\\V\\EBSD"}) {
    ASSERT_TRUE(store.CreateKey(key).ok());
  }
  ASSERT_TRUE(store.WriteInteger("\\V\\Default x", "a", 1).ok());
  store.clear_modified();

  ASSERT_TRUE(store.DeleteKey("\\v\\DEFAULT").ok());
  EXPECT_TRUE(store.modified());
  EXPECT_FALSE(store.KeyExists("\\V\\Default"));
  EXPECT_FALSE(store.KeyExists("\\V\\Default\\Deep"));
  EXPECT_THAT(store.SubKeyNames("\\V"),
              ElementsAre("Default x", "Default2", "EBSD"));
  EXPECT_EQ(store.ReadInteger("\\V\\Default x", "a").value, 1);

  // Deleting a key that is already gone succeeds but does not count as a change. The root itself
  // cannot be deleted.
  store.clear_modified();
  EXPECT_TRUE(store.DeleteKey("\\V\\Default").ok());  // already gone
  EXPECT_FALSE(store.modified());
  EXPECT_FALSE(store.DeleteKey("\\").ok());
}

// kExisting on an absent key returns nothing and leaves the store untouched and unmodified.
// kCreate returns a handle whose writes land in the same store that a later kExisting open reads.
TEST(MemorySettingsStore, OpenKeyWithAndWithoutCreate) {
  MemorySettingsStore store;
  EXPECT_FALSE(store.OpenKey(kDefault, KeyOpen::kExisting).has_value());
  EXPECT_FALSE(store.KeyExists(kDefault));
  EXPECT_FALSE(store.modified());

  auto created = store.OpenKey(kDefault, KeyOpen::kCreate);
  ASSERT_TRUE(created.has_value());
  ASSERT_TRUE(created->WriteInteger("max_UnDo", 10).ok());
  auto opened = store.OpenKey(kDefault, KeyOpen::kExisting);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(opened->ReadInteger("max_UnDo").value, 10);
}

TEST(MemorySettingsStore, ReadsAHandWrittenFile) {
  // Every construct of the text form once: signature, comments, BOM, CRLF,
  // spaces around lines and "=", escapes, short and upper-case DWORDs,
  // another registry kind, a header without the leading "\", a repeated
  // header and a repeated value (the later one wins).
  const std::string text =
      "\xEF\xBB\xBF"
      "Vornet Settings Version 1\r\n"
      "; settings of the field laptop\r\n"
      "# another comment\n"
      "\n"
      "[\\Software\\Brisko\\Vornet\\Default]\n"
      "  \"Default input\" = dword:00000001  \n"
      "\"Mouse select angle\"=dword:F\n"
      "\"Glide Sec\"=DWORD:FFFFFFFF\n"
      "\"Open directory\"=\"C:\\\\Data\\\\Field \\\"2019\\\"\"\n"
      "\"Save directory\"=\"/home/ana/Géologie\"\n"
      "\"Import directory\"=\"\"\n"
      "\"Tabs\"=\"a\\tb\\nc\\x01\"\n"
      "\"Blob\"=hex:01,02,ff\n"
      "[Software\\Brisko\\Vornet\\EBSD]\n"
      "\"Origin Euler 1\"=\"90.00\"\n"
      "[\\Software\\Brisko\\Vornet\\Default]\n"
      "\"default input\"=dword:00000000\n";
  // Outcomes traced from the text: the repeated header reopens Default, and its "default input" =
  // 0 replaces the earlier 1. dword:F reads as 15, and FFFFFFFF as a 32-bit two's-complement -1.
  // "Blob" is kept as a value of another kind that neither ReadInteger nor ReadText accepts. The
  // EBSD header has no leading backslash and still lands beside Default.
  MemorySettingsStore store;
  const SettingsFileDamage damage = store.ParseText(text);
  EXPECT_FALSE(damage.any()) << damage.damaged_lines.size();

  EXPECT_EQ(store.ReadInteger(kDefault, "Default input").value, 0);
  EXPECT_EQ(store.ReadInteger(kDefault, "Mouse select angle").value, 15);
  EXPECT_EQ(store.ReadInteger(kDefault, "Glide Sec").value, -1);
  EXPECT_EQ(store.ReadText(kDefault, "Open directory").value,
            "C:\\Data\\Field \"2019\"");
  EXPECT_EQ(store.ReadText(kDefault, "Save directory").value,
            "/home/ana/Géologie");
  const TextRead empty = store.ReadText(kDefault, "Import directory");
  EXPECT_EQ(empty.status, SettingsRead::kOk);
  EXPECT_EQ(empty.value, "");
  EXPECT_EQ(store.ReadText(kDefault, "Tabs").value, "a\tb\nc\x01");
  EXPECT_EQ(store.ReadInteger(kDefault, "Blob").status,
            SettingsRead::kWrongKind);
  EXPECT_EQ(store.ReadText(kDefault, "Blob").status, SettingsRead::kWrongKind);
  EXPECT_EQ(store.ReadText("\\Software\\Brisko\\Vornet\\EBSD", "Origin Euler 1")
                .value,
            "90.00");
  EXPECT_THAT(store.SubKeyNames(kVornet), ElementsAre("Default", "EBSD"));
}

TEST(MemorySettingsStore, DamagedLinesAreSkippedAndTheRestIsKept) {
  const std::string text =
      "\"Before any key\"=dword:00000001\n"  // 1: no key yet
      "[\\Good]\n"                           // 2
      "\"a\"=dword:00000001\n"               // 3
      "\"b\"=dword:123456789\n"              // 4: nine digits
      "\"c\"=dword:\n"                       // 5: no digits
      "\"d\"=dword:12g4\n"                   // 6: not hex
      "\"e\"=\"unterminated\n"               // 7
      "\"f\"=\"x\" trailing\n"               // 8
      "\"g\"=\"bad \\q escape\"\n"           // 9
      "\"h\" dword:00000001\n"               // 10: no "="
      "\"i\"=\n"                             // 11: no value
      "\"j\"=1\n"                            // 12: bare number
      "just words\n"                         // 13
      "[\\Bad\\\\Header]\n"                  // 14: empty key name
      "\"k\"=dword:00000001\n"               // 15: under a bad header
      "[\\Unclosed\n"                        // 16
      "[\\Good]\n"                           // 17
      "\"l\"=\"kept\"\n";                    // 18
  MemorySettingsStore store;
  const SettingsFileDamage damage = store.ParseText(text);
  EXPECT_FALSE(damage.too_large);
  EXPECT_EQ(damage.damaged_line_count, 14u);
  EXPECT_THAT(damage.damaged_lines,
              ElementsAre(1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
  EXPECT_EQ(store.ReadInteger("Good", "a").value, 1);
  EXPECT_EQ(store.ReadText("Good", "l").value, "kept");
  EXPECT_THAT(store.Values("Good"),
              ElementsAre(SettingsValueInfo{"a", SettingsValueKind::kInteger},
                          SettingsValueInfo{"l", SettingsValueKind::kText}));
  // Neither bad header created a key, so "Good" is the only child of the root.
  EXPECT_THAT(store.SubKeyNames(""), ElementsAre("Good"));
}

TEST(MemorySettingsStore, WritesTheTextFormAndReadsItBack) {
  MemorySettingsStore store;
  ASSERT_TRUE(store.CreateKey(kDefault).ok());
  ASSERT_TRUE(store.WriteInteger(kDefault, "Default input", 10).ok());
  ASSERT_TRUE(store.WriteInteger(kDefault, "Glide Sec", -1).ok());
  ASSERT_TRUE(
      store.WriteText(kDefault, "Open directory", "C:\\a \"b\"\r\n\x7f").ok());
  ASSERT_TRUE(store.CreateKey("\\Software\\Brisko\\Vornet\\EBSD").ok());
  ASSERT_TRUE(store.CreateKey("\\Empty").ok());

  // Each key gets a blank line and then a header, with keys in sorted order, so "\Empty" comes
  // before "\Software...". Parents created only along the way get no header, while the valueless
  // keys "\Empty" and EBSD do. Integers print as eight lowercase hex digits (10 gives 0000000a, -1
  // gives ffffffff). Text escapes the backslash, the quote, CR, LF and 0x7f.
  const std::string expected =
      "Vornet Settings Version 1\n"
      "\n"
      "[\\Empty]\n"
      "\n"
      "[\\Software\\Brisko\\Vornet\\Default]\n"
      "\"Default input\"=dword:0000000a\n"
      "\"Glide Sec\"=dword:ffffffff\n"
      "\"Open directory\"=\"C:\\\\a \\\"b\\\"\\r\\n\\x7f\"\n"
      "\n"
      "[\\Software\\Brisko\\Vornet\\EBSD]\n";
  EXPECT_EQ(store.ToText(), expected);

  // Parsing the printed text and printing it again gives the same bytes, and the escaped text
  // decodes back to the original.
  MemorySettingsStore again;
  EXPECT_FALSE(again.ParseText(expected).any());
  EXPECT_EQ(again.ToText(), expected);
  EXPECT_EQ(again.ReadText(kDefault, "Open directory").value,
            "C:\\a \"b\"\r\n\x7f");
}

TEST(MemorySettingsStore, OversizedTextIsReadUpToItsLastWholeLine) {
  std::string text = "[\\K]\n\"first\"=dword:00000001\n";
  // Each filler comment line is 1003 bytes. Lines are added until the text reaches
  // kMaxSettingsFileBytes, so "last" lies wholly past the limit.
  const std::string filler = "; " + std::string(1000, 'x') + "\n";
  while (text.size() < kMaxSettingsFileBytes) text += filler;
  text += "\"last\"=dword:00000002\n";
  MemorySettingsStore store;
  const SettingsFileDamage damage = store.ParseText(text);
  // too_large is set, while the line cut by the limit is not counted as damage. Values before the
  // cut are kept.
  EXPECT_TRUE(damage.too_large);
  EXPECT_EQ(damage.damaged_line_count, 0u);
  EXPECT_EQ(store.ReadInteger("K", "first").value, 1);
  EXPECT_EQ(store.ReadInteger("K", "last").status, SettingsRead::kMissing);
}

TEST(MemorySettingsStore, HeadersDeeperOrLongerThanTheRegistryAllowsAreDamage) {
  // 33 nested components in one header, and a second header holding one name of 256 characters.
  // The store refuses both lines and creates nothing.
  std::string deep = "[";
  for (int i = 0; i < 33; ++i) deep += "\\k";
  deep += "]\n";
  const std::string long_name = "[\\" + std::string(256, 'n') + "]\n";
  MemorySettingsStore store;
  EXPECT_EQ(store.ParseText(deep + long_name).damaged_line_count, 2u);
  EXPECT_THAT(store.SubKeyNames(""), ElementsAre());
}

TEST(SettingsDamageMessage, NamesTheFileAndTheSkippedLines) {
  SettingsFileDamage damage;
  // With 23 damaged lines but only 20 numbers recorded, the message lists the 20 and adds "and 3
  // more" (23 minus 20). Sentences are joined by "\r", and too_large adds its own sentence.
  damage.damaged_line_count = 23;
  for (std::size_t i = 1; i <= 20; ++i) damage.damaged_lines.push_back(i);
  damage.too_large = true;
  const std::string message = SettingsDamageMessage("/c/settings.reg", damage);
  EXPECT_EQ(message,
            "The settings file \"/c/settings.reg\" is damaged.\r"
            "It is larger than 1048576 bytes; only its beginning was read.\r"
            "These lines could not be read and were skipped: 1, 2, 3, 4, 5, "
            "6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 and 3 "
            "more.");

  // A single damaged line switches the wording to the singular.
  SettingsFileDamage one;
  one.damaged_line_count = 1;
  one.damaged_lines = {7};
  EXPECT_EQ(SettingsDamageMessage("s.reg", one),
            "The settings file \"s.reg\" is damaged.\r"
            "This line could not be read and was skipped: 7.");
}

// The file and its folder are both absent, so Read succeeds with an empty store. Deleting a key
// that does not exist changes nothing, so Flush writes no file and creates no folder.
TEST_F(SettingsFileTest, MissingFileIsAnEmptyStoreAndNothingIsWritten) {
  const auto path = dir_ / "sub" / "settings.reg";
  FileSettingsStore store(path);
  EXPECT_TRUE(store.Read().ok());
  EXPECT_THAT(store.SubKeyNames(""), ElementsAre());
  EXPECT_TRUE(store.DeleteKey(kDefault).ok());
  EXPECT_TRUE(store.Flush().ok());
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "sub"));
}

// Flush creates both missing folder levels. The file holds exactly the text form, and a store read
// back from it starts out unmodified.
TEST_F(SettingsFileTest, FlushWritesTheFileAndCreatesItsFolder) {
  const auto path = dir_ / "config" / "Vornet" / "settings.reg";
  {
    FileSettingsStore store(path);
    ASSERT_TRUE(store.Read().ok());
    ASSERT_TRUE(store.CreateKey(kDefault).ok());
    ASSERT_TRUE(store.WriteText(kDefault, "Open directory", "/ü/x").ok());
    ASSERT_TRUE(store.Flush().ok());
  }
  EXPECT_EQ(testing::ReadFileBytes(path),
            "Vornet Settings Version 1\n\n"
            "[\\Software\\Brisko\\Vornet\\Default]\n"
            "\"Open directory\"=\"/ü/x\"\n");
  FileSettingsStore again(path);
  ASSERT_TRUE(again.Read().ok());
  EXPECT_EQ(again.ReadText(kDefault, "Open directory").value, "/ü/x");
  EXPECT_FALSE(again.modified());
  // Only files of our own: no temporary left beside the settings file.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(path.parent_path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(SettingsFileTest, DamagedFileIsReportedKeptAndCopiedBeforeRewrite) {
  const auto path = dir_ / "settings.reg";
  const std::string original =
      "[\\K]\n"
      "\"good\"=dword:00000002\n"
      "\"broken\"=dword:zz\n";
  WriteFile(path, original);

  FileSettingsStore store(path);
  const core::Status status = store.Read();
  // Read reports kFormatError, naming the path and the skipped line, but keeps the readable value.
  EXPECT_EQ(status.code(), core::StatusCode::kFormatError);
  EXPECT_THAT(status.message(), HasSubstr(path.string()));
  EXPECT_THAT(status.message(), HasSubstr("skipped: 3."));
  EXPECT_EQ(store.ReadInteger("K", "good").value, 2);

  ASSERT_TRUE(store.WriteInteger("K", "new", 5).ok());
  ASSERT_TRUE(store.Flush().ok());
  // Before Flush replaces the damaged file, its exact bytes go to the path with ".bak" appended.
  // The rewritten file then reads back without damage.
  auto backup = path;
  backup += ".bak";
  EXPECT_EQ(testing::ReadFileBytes(backup), original);
  FileSettingsStore again(path);
  EXPECT_TRUE(again.Read().ok());
  EXPECT_EQ(again.ReadInteger("K", "new").value, 5);
}

// Read fails with kIoError, and Flush then refuses too, so the folder in the file's place is left
// as it was.
TEST_F(SettingsFileTest, UnreadableFileIsNeverOverwritten) {
  // A folder where the file should be: it cannot be read as a file.
  const auto path = dir_ / "settings.reg";
  std::filesystem::create_directories(path / "inside");
  FileSettingsStore store(path);
  EXPECT_EQ(store.Read().code(), core::StatusCode::kIoError);
  ASSERT_TRUE(store.CreateKey(kDefault).ok());
  EXPECT_EQ(store.Flush().code(), core::StatusCode::kIoError);
  EXPECT_TRUE(std::filesystem::exists(path / "inside"));
}

// XDG_CONFIG_HOME is used only when it is absolute. A relative or empty value falls back to
// ".config" under the home folder, and with both empty the result is an empty path.
TEST(DefaultSettingsPath, PrefersAnAbsoluteXdgConfigHome) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/cfg", "/home/ana", "/x/cfg/Vornet/settings.reg"},
      {"", "/home/ana", "/home/ana/.config/Vornet/settings.reg"},
      {"relative/cfg", "/home/ana", "/home/ana/.config/Vornet/settings.reg"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultSettingsPath(c.xdg, c.home).string(), c.expected)
        << c.xdg << " | " << c.home;
  }
}

}  // namespace
}  // namespace vornet::io
