#ifndef VORNET_IO_SETTINGS_STORE_H_
#define VORNET_IO_SETTINGS_STORE_H_

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/status.h"

namespace vornet::io {

// A registry-like store of settings: a tree of keys, each holding named
// values that are 32-bit integers or texts.
//
// Key paths are key names separated by "\" ("\Software\Brisko\Vornet");
// a leading or trailing "\" is ignored and "" (or "\") is the root, which
// always exists. Key names are not empty and hold no control characters.
// Key and value names compare without regard to ASCII case and keep the
// case they were first written with. Values keep the order in which they
// were first written.
//
// Reading a value tells apart a value that is absent and one stored with
// another kind, because the settings loader treats both as the end of a
// group but a missing text as empty text.

enum class SettingsValueKind {
  kInteger,  // 32-bit integer (a registry DWORD)
  kText,     // string
  kOther,    // any other kind a hand-edited file may hold; read as neither
};

enum class SettingsRead {
  kOk,
  kMissing,    // no such key or no such value
  kWrongKind,  // the value exists with another kind
};

struct IntegerRead {
  SettingsRead status = SettingsRead::kMissing;
  std::int32_t value = 0;
  bool ok() const { return status == SettingsRead::kOk; }
};

struct TextRead {
  SettingsRead status = SettingsRead::kMissing;
  std::string value;
  bool ok() const { return status == SettingsRead::kOk; }
};

struct SettingsValueInfo {
  std::string name;
  SettingsValueKind kind = SettingsValueKind::kInteger;
  friend bool operator==(const SettingsValueInfo&,
                         const SettingsValueInfo&) = default;
};

enum class KeyOpen {
  kExisting,  // open only a key that exists
  kCreate,    // create the key and its missing parents
};

class SettingsKey;

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool KeyExists(std::string_view key) const = 0;
  // Creates the key and every missing parent; Ok when it already exists.
  // kInvalidArgument for a malformed path.
  virtual core::Status CreateKey(std::string_view key) = 0;
  // Deletes the key with all its values and sub-keys; Ok when it does not
  // exist. The root cannot be deleted.
  virtual core::Status DeleteKey(std::string_view key) = 0;

  virtual IntegerRead ReadInteger(std::string_view key,
                                  std::string_view name) const = 0;
  virtual TextRead ReadText(std::string_view key,
                            std::string_view name) const = 0;
  // Write into an existing key (kInvalidArgument when it does not exist),
  // replacing a value of the same name whatever its kind.
  virtual core::Status WriteInteger(std::string_view key, std::string_view name,
                                    std::int32_t value) = 0;
  virtual core::Status WriteText(std::string_view key, std::string_view name,
                                 std::string_view value) = 0;

  // Names of the direct sub-keys, and names and kinds of the values; empty
  // for a key that does not exist.
  virtual std::vector<std::string> SubKeyNames(std::string_view key) const = 0;
  virtual std::vector<SettingsValueInfo> Values(std::string_view key) const = 0;

  // Makes the changes so far permanent where the store is backed by
  // something outside the process. Nothing to do by default.
  virtual core::Status Flush() { return core::Status::Ok(); }

  // The key as a handle, like opening a registry key: with kExisting,
  // nullopt when the key does not exist; with kCreate, nullopt only when
  // it cannot be created.
  std::optional<SettingsKey> OpenKey(std::string_view key, KeyOpen mode);
};

// An open key of a store; the store must outlive it.
class SettingsKey {
 public:
  SettingsKey(SettingsStore& store, std::string path)
      : store_(&store), path_(std::move(path)) {}

  const std::string& path() const { return path_; }

  IntegerRead ReadInteger(std::string_view name) const {
    return store_->ReadInteger(path_, name);
  }
  TextRead ReadText(std::string_view name) const {
    return store_->ReadText(path_, name);
  }
  core::Status WriteInteger(std::string_view name, std::int32_t value) {
    return store_->WriteInteger(path_, name, value);
  }
  core::Status WriteText(std::string_view name, std::string_view value) {
    return store_->WriteText(path_, name, value);
  }
  std::vector<std::string> SubKeyNames() const {
    return store_->SubKeyNames(path_);
  }
  std::vector<SettingsValueInfo> Values() const {
    return store_->Values(path_);
  }

 private:
  SettingsStore* store_;
  std::string path_;
};

// What a settings file reader had to skip.
struct SettingsFileDamage {
  static constexpr std::size_t kMaxListedLines = 20;

  std::size_t damaged_line_count = 0;
  std::vector<std::size_t> damaged_lines;  // 1-based, the first 20
  bool too_large = false;                  // only the beginning was read

  bool any() const { return damaged_line_count > 0 || too_large; }
};

// Largest settings file that is read; a real one is a few kilobytes. A
// larger file is read up to its last whole line below this size.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// The store in memory: for tests, and the working copy of the file store.
//
// Text form (UTF-8, lines ending in "\n"; "\r\n" is read too):
//   Vornet Settings Version 1              signature line, optional
//   ; comment                              lines starting ";" or "#"
//   [\Software\Brisko\Vornet\Default]      a key, created with its parents
//   "Default input"=dword:0000000a         integer, 1 to 8 hex digits
//   "Open directory"="C:\\Data \"x\""      text
//   "Name"=hex:01,02                       another kind, kept verbatim
// Names and texts are quoted with the escapes \\ \" \n \r \t and \xHH
// (other control characters). Values belong to the key of the nearest
// header above. Blank lines and spaces around a line are ignored. Keys
// without values are written only when they have no sub-keys either.
class MemorySettingsStore : public SettingsStore {
 public:
  MemorySettingsStore();

  bool KeyExists(std::string_view key) const override;
  core::Status CreateKey(std::string_view key) override;
  core::Status DeleteKey(std::string_view key) override;
  IntegerRead ReadInteger(std::string_view key,
                          std::string_view name) const override;
  TextRead ReadText(std::string_view key, std::string_view name) const override;
  core::Status WriteInteger(std::string_view key, std::string_view name,
                            std::int32_t value) override;
  core::Status WriteText(std::string_view key, std::string_view name,
                         std::string_view value) override;
  std::vector<std::string> SubKeyNames(std::string_view key) const override;
  std::vector<SettingsValueInfo> Values(std::string_view key) const override;

  // The whole store in the text form above.
  std::string ToText() const;
  // Adds what `text` holds to the store (a value of the same name is
  // replaced). Lines that cannot be read are skipped and reported; every
  // other line is kept. Works on any bytes; memory stays within a fixed
  // multiple of kMaxSettingsFileBytes.
  SettingsFileDamage ParseText(std::string_view text);

  // Set by every change since construction or clear_modified().
  bool modified() const { return modified_; }
  void clear_modified() { modified_ = false; }

 private:
  struct Value {
    std::string name;
    SettingsValueKind kind = SettingsValueKind::kInteger;
    std::int32_t integer = 0;
    std::string text;  // text, or the verbatim form of another kind
  };
  struct Key {
    std::string path;  // as first written, without leading "\"
    std::vector<Value> values;
    std::unordered_map<std::string, std::size_t> index;  // folded name
  };

  const Key* FindKey(std::string_view key) const;
  core::Status PutValue(std::string_view key, Value value);

  std::map<std::string, Key> keys_;  // by folded path, "" the root
  bool modified_ = false;
};

// The store kept in a text file (the form of MemorySettingsStore). Changes
// stay in memory until Flush, which replaces the file atomically.
class FileSettingsStore : public MemorySettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }

  // Reads the file into the store. A file that does not exist gives an
  // empty store and Ok. A damaged file keeps everything that could be
  // read and returns kFormatError naming the skipped lines; a file that
  // cannot be read returns kIoError, and Flush will then not overwrite it.
  core::Status Read();

  // Writes the file when anything changed since Read or the last Flush,
  // creating its folder when missing. Before a damaged file is replaced
  // for the first time it is copied to the same name followed by ".bak",
  // so that lines that could not be read are not lost.
  core::Status Flush() override;

  const SettingsFileDamage& damage() const { return damage_; }

 private:
  std::filesystem::path path_;
  SettingsFileDamage damage_;
  bool unreadable_ = false;
  bool damaged_copy_made_ = false;
};

// The message of a damaged settings file, lines separated by "\r".
std::string SettingsDamageMessage(const std::filesystem::path& path,
                                  const SettingsFileDamage& damage);

// Where the application keeps its settings file: $XDG_CONFIG_HOME (when set
// to an absolute path) or $HOME/.config, followed by "Vornet/settings.reg".
// Empty when neither variable helps.
std::filesystem::path DefaultSettingsPath();
std::filesystem::path DefaultSettingsPath(std::string_view xdg_config_home,
                                          std::string_view home);

}  // namespace vornet::io

#endif  // VORNET_IO_SETTINGS_STORE_H_
