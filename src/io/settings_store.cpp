/*
 * Keeps settings as a tree of keys in memory and moves it to and from a text file of bracketed key
 * headers and quoted name=value lines. Keys live in a sorted map under their ASCII-folded path, so
 * lookups ignore letter case while each key keeps the spelling it was first created with. Values
 * keep their insertion order and have a folded-name index beside them. ParseText fills the map
 * from text and notes damaged lines instead of failing, and ToText writes the map back.
 * FileSettingsStore::Read loads the file through ParseText, and Flush rewrites the file only when
 * something changed, copying a damaged file aside first.
 */
#include "io/settings_store.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <utility>

#include "document/atomic_file.h"

namespace vornet::io {
namespace {

using core::Status;
using core::StatusCode;

// ToText writes this as the first line; ParseText skips any line equal to it but does not require
// it.
constexpr std::string_view kSignature = "Vornet Settings Version 1";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Registry limits, which also bound the work a hand-made header line can
// cause: every header creates all its parents, so the cost of a line
// grows with depth times length.
constexpr std::size_t kMaxKeyDepth = 32;
constexpr std::size_t kMaxKeyNameLength = 255;

// Bytes 0 to 31 and 127 only; bytes from 128 up are not control characters, so UTF-8 names pass.
bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// Folds ASCII letters only, one byte to one byte; other bytes compare as they stand, so accented
// capitals and their lower-case forms name different keys.
char FoldChar(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Fold(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
  return folded;
}

// The key names of a path, or nullopt when it is malformed.
std::optional<std::vector<std::string_view>> SplitPath(std::string_view path) {
  if (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  std::vector<std::string_view> names;
  if (path.empty()) return names;
  while (true) {
    const std::size_t cut = path.find('\\');
    const std::string_view name = path.substr(0, cut);
    if (name.empty() || name.size() > kMaxKeyNameLength ||
        std::any_of(name.begin(), name.end(), IsControl) ||
        names.size() == kMaxKeyDepth) {
      return std::nullopt;
    }
    names.push_back(name);
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return names;
}

// Joins only the first `count` names, which lets CreateKey build each ancestor path in turn.
std::string JoinPath(const std::vector<std::string_view>& names,
                     std::size_t count) {
  std::string path;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) path += '\\';
    path += names[i];
  }
  return path;
}

// The folded form of a well-formed path, the map key; nullopt otherwise.
std::optional<std::string> FoldedPath(std::string_view path) {
  const auto names = SplitPath(path);
  if (!names) return std::nullopt;
  return Fold(JoinPath(*names, names->size()));
}

Status BadPath(std::string_view path) {
  return Status(StatusCode::kInvalidArgument,
                "Invalid settings key \"" + std::string(path) + "\"");
}

// ---- Text form -------------------------------------------------------

constexpr char kHexDigits[] = "0123456789abcdef";

// AppendQuoted escapes backslash, quote, newline, CR and tab, and writes other control bytes as \x
// and two lowercase hex digits (byte 1 becomes \x01); TakeQuoted undoes each of these.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (IsControl(c)) {
          const auto u = static_cast<unsigned char>(c);
          out += "\\x";
          out += kHexDigits[u >> 4];
          out += kHexDigits[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads a quoted text at the start of `text` and removes it from `text`.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  if (text.empty() || text.front() != '"') return std::nullopt;
  std::string out;
  std::size_t i = 1;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      text.remove_prefix(i + 1);
      return out;
    }
    if (c != '\\') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 >= text.size()) return std::nullopt;
    const char e = text[i + 1];
    i += 2;
    switch (e) {
      case '\\':
        out += '\\';
        break;
      case '"':
        out += '"';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Both digits, at i and i + 1, must be inside the text.
        if (i + 1 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;  // no closing quote
}

// Carriage returns count as blanks, so CRLF files read like LF files.
std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Only `text` is folded, so `prefix` must be passed in lower case; "DWORD:" then matches "dword:".
bool StartsWithFolded(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (FoldChar(text[i]) != prefix[i]) return false;
  }
  return true;
}

// "dword:" and 1 to 8 hex digits.
std::optional<std::int32_t> ParseDword(std::string_view text) {
  if (!StartsWithFolded(text, kDwordPrefix)) return std::nullopt;
  text.remove_prefix(kDwordPrefix.size());
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t bits = 0;
  for (const char c : text) {
    const int digit = HexValue(c);
    if (digit < 0) return std::nullopt;
    bits = bits * 16 + static_cast<std::uint32_t>(digit);
  }
  return static_cast<std::int32_t>(bits);
}

// The registry kinds a hand-made or exported file may hold besides DWORD
// and string: "hex:..." and "hex(n):...".
bool IsOtherKind(std::string_view text) {
  return StartsWithFolded(text, "hex:") || StartsWithFolded(text, "hex(");
}

// Every damaged line is counted, but only the first kMaxListedLines numbers are kept;
// SettingsDamageMessage reports the rest as a count.
void NoteDamage(SettingsFileDamage& damage, std::size_t line_number) {
  ++damage.damaged_line_count;
  if (damage.damaged_lines.size() < SettingsFileDamage::kMaxListedLines) {
    damage.damaged_lines.push_back(line_number);
  }
}

}  // namespace

// ---- SettingsStore ---------------------------------------------------

std::optional<SettingsKey> SettingsStore::OpenKey(std::string_view key,
                                                  KeyOpen mode) {
  if (mode == KeyOpen::kCreate) {
    if (!CreateKey(key).ok()) return std::nullopt;
  } else if (!KeyExists(key)) {
    return std::nullopt;
  }
  return SettingsKey(*this, std::string(key));
}

// ---- MemorySettingsStore ---------------------------------------------

MemorySettingsStore::MemorySettingsStore() { keys_.emplace("", Key{}); }

// A malformed path finds nothing instead of failing.
const MemorySettingsStore::Key* MemorySettingsStore::FindKey(
    std::string_view key) const {
  const auto folded = FoldedPath(key);
  if (!folded) return nullptr;
  const auto it = keys_.find(*folded);
  return it == keys_.end() ? nullptr : &it->second;
}

bool MemorySettingsStore::KeyExists(std::string_view key) const {
  return FindKey(key) != nullptr;
}

// Creates each missing ancestor from the top down, so "A\B\C" adds "A", "A\B" and "A\B\C" as
// needed. Existing keys keep their spelling, and modified_ is set only when a key is added.
Status MemorySettingsStore::CreateKey(std::string_view key) {
  const auto names = SplitPath(key);
  if (!names) return BadPath(key);
  for (std::size_t depth = 1; depth <= names->size(); ++depth) {
    std::string path = JoinPath(*names, depth);
    std::string folded = Fold(path);
    if (keys_.find(folded) != keys_.end()) continue;
    Key entry;
    entry.path = std::move(path);
    keys_.emplace(std::move(folded), std::move(entry));
    modified_ = true;
  }
  return Status::Ok();
}

// Deleting a missing key returns Ok and leaves modified_ as it was.
Status MemorySettingsStore::DeleteKey(std::string_view key) {
  const auto folded = FoldedPath(key);
  if (!folded) return BadPath(key);
  if (folded->empty()) {
    return Status(StatusCode::kInvalidArgument,
                  "The settings root cannot be deleted");
  }
  const auto self = keys_.find(*folded);
  if (self == keys_.end()) return Status::Ok();
  keys_.erase(self);
  // Sub-keys sort directly after their parent's name followed by "\",
  // though other keys may sort between the parent and them.
  const std::string prefix = *folded + '\\';
  auto it = keys_.lower_bound(prefix);
  while (it != keys_.end() && it->first.starts_with(prefix)) {
    it = keys_.erase(it);
  }
  modified_ = true;
  return Status::Ok();
}

// Key path and value name are both matched without regard to case; a missing key or value returns
// the IntegerRead as default-constructed.
IntegerRead MemorySettingsStore::ReadInteger(std::string_view key,
                                             std::string_view name) const {
  IntegerRead read;
  const Key* entry = FindKey(key);
  if (entry == nullptr) return read;
  const auto it = entry->index.find(Fold(name));
  if (it == entry->index.end()) return read;
  const Value& value = entry->values[it->second];
  if (value.kind != SettingsValueKind::kInteger) {
    read.status = SettingsRead::kWrongKind;
    return read;
  }
  read.status = SettingsRead::kOk;
  read.value = value.integer;
  return read;
}

// Behaves like ReadInteger, but for values of kind kText.
TextRead MemorySettingsStore::ReadText(std::string_view key,
                                       std::string_view name) const {
  TextRead read;
  const Key* entry = FindKey(key);
  if (entry == nullptr) return read;
  const auto it = entry->index.find(Fold(name));
  if (it == entry->index.end()) return read;
  const Value& value = entry->values[it->second];
  if (value.kind != SettingsValueKind::kText) {
    read.status = SettingsRead::kWrongKind;
    return read;
  }
  read.status = SettingsRead::kOk;
  read.value = value.text;
  return read;
}

// The key must already exist; unlike OpenKey with kCreate, this never creates it. A replaced value
// keeps its place and its first spelling, while a new one is appended, so ToText writes values in
// first-written order.
Status MemorySettingsStore::PutValue(std::string_view key, Value value) {
  const auto folded = FoldedPath(key);
  if (!folded) return BadPath(key);
  const auto it = keys_.find(*folded);
  if (it == keys_.end()) {
    return Status(StatusCode::kInvalidArgument,
                  "No settings key \"" + std::string(key) + "\"");
  }
  Key& entry = it->second;
  std::string folded_name = Fold(value.name);
  const auto existing = entry.index.find(folded_name);
  if (existing != entry.index.end()) {
    Value& old = entry.values[existing->second];
    value.name = std::move(old.name);  // the first spelling stays
    old = std::move(value);
  } else {
    entry.index.emplace(std::move(folded_name), entry.values.size());
    entry.values.push_back(std::move(value));
  }
  modified_ = true;
  return Status::Ok();
}

Status MemorySettingsStore::WriteInteger(std::string_view key,
                                         std::string_view name,
                                         std::int32_t value) {
  Value entry;
  entry.name = std::string(name);
  entry.kind = SettingsValueKind::kInteger;
  entry.integer = value;
  return PutValue(key, std::move(entry));
}

Status MemorySettingsStore::WriteText(std::string_view key,
                                      std::string_view name,
                                      std::string_view value) {
  Value entry;
  entry.name = std::string(name);
  entry.kind = SettingsValueKind::kText;
  entry.text = std::string(value);
  return PutValue(key, std::move(entry));
}

// Direct sub-keys only, in folded sort order and stored spelling; a missing or malformed key gives
// an empty list. For the root the prefix is empty, so every key is scanned and only single-name
// paths are kept.
std::vector<std::string> MemorySettingsStore::SubKeyNames(
    std::string_view key) const {
  std::vector<std::string> names;
  const auto folded = FoldedPath(key);
  if (!folded || keys_.find(*folded) == keys_.end()) return names;
  const std::string prefix = folded->empty() ? "" : *folded + '\\';
  for (auto it = keys_.lower_bound(prefix);
       it != keys_.end() && it->first.starts_with(prefix); ++it) {
    const std::string_view rest =
        std::string_view(it->first).substr(prefix.size());
    // An empty rest is the key itself; a backslash in it marks a deeper descendant.
    if (rest.empty() || rest.find('\\') != std::string_view::npos) continue;
    const std::string& path = it->second.path;
    // Folding keeps the byte length, so the last rest.size() bytes of the stored path are this
    // child's own name.
    names.push_back(path.substr(path.size() - rest.size()));
  }
  return names;
}

std::vector<SettingsValueInfo> MemorySettingsStore::Values(
    std::string_view key) const {
  std::vector<SettingsValueInfo> infos;
  const Key* entry = FindKey(key);
  if (entry == nullptr) return infos;
  for (const Value& value : entry->values) {
    infos.push_back({value.name, value.kind});
  }
  return infos;
}

// Keys come out in folded sort order, so a parent comes before its sub-keys; each header gets a
// leading backslash.
std::string MemorySettingsStore::ToText() const {
  std::string out(kSignature);
  out += '\n';
  for (auto it = keys_.begin(); it != keys_.end(); ++it) {
    const Key& key = it->second;
    if (key.values.empty()) {
      // A key without values is implied by its sub-keys when it has any;
      // the root always exists.
      if (it->first.empty()) continue;
      const std::string prefix = it->first + '\\';
      const auto child = keys_.lower_bound(prefix);
      if (child != keys_.end() && child->first.starts_with(prefix)) continue;
    }
    out += "\n[\\";
    out += key.path;
    out += "]\n";
    for (const Value& value : key.values) {
      AppendQuoted(out, value.name);
      out += '=';
      switch (value.kind) {
        case SettingsValueKind::kInteger: {
          out += kDwordPrefix;
          // Always 8 lowercase hex digits of the bit pattern, so -1 becomes dword:ffffffff and 10
          // becomes dword:0000000a, both read back unchanged by ParseDword.
          auto bits = static_cast<std::uint32_t>(value.integer);
          char digits[8];
          for (int i = 7; i >= 0; --i) {
            digits[i] = kHexDigits[bits & 0xF];
            bits >>= 4;
          }
          out.append(digits, 8);
          break;
        }
        case SettingsValueKind::kText:
          AppendQuoted(out, value.text);
          break;
        // kOther text was kept unquoted as read, so it is written back unquoted.
        case SettingsValueKind::kOther:
          out += value.text;
          break;
      }
      out += '\n';
    }
  }
  return out;
}

// Adds to the current contents without clearing them; a value repeated later in the text replaces
// the earlier one through PutValue. Each unreadable line is noted and skipped, and reading goes
// on.
SettingsFileDamage MemorySettingsStore::ParseText(std::string_view text) {
  SettingsFileDamage damage;
  if (text.size() > kMaxSettingsFileBytes) {
    damage.too_large = true;
    text = text.substr(0, kMaxSettingsFileBytes);
    // The last line was cut: drop it rather than read half a value.
    const std::size_t last_break = text.rfind('\n');
    text = text.substr(
        0, last_break == std::string_view::npos ? 0 : last_break + 1);
  }
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());

  // The key the value lines belong to; nullopt before the first header and
  // after a header that could not be read, whose values are skipped.
  std::optional<std::string> current;
  std::size_t line_number = 0;
  // Line numbers start at 1 and count every line, blank and comment lines included, so they match
  // what an editor shows.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_number;

    const std::string_view line = TrimBlanks(raw);
    // Comment lines start with ';' or '#'; the signature line is skipped wherever it appears.
    if (line.empty() || line.front() == ';' || line.front() == '#' ||
        line == kSignature) {
      continue;
    }
    // Any header line ends the previous key, even a broken one, so the values below a broken
    // header are noted as damaged instead of landing in the wrong key. "[]" names the root.
    if (line.front() == '[') {
      current.reset();
      if (line.size() < 2 || line.back() != ']') {
        NoteDamage(damage, line_number);
        continue;
      }
      const std::string_view path = line.substr(1, line.size() - 2);
      const auto names = SplitPath(path);
      if (!names) {
        NoteDamage(damage, line_number);
        continue;
      }
      const std::string joined = JoinPath(*names, names->size());
      CreateKey(joined);  // cannot fail: the path is well formed
      current = joined;
      continue;
    }

    std::string_view rest = line;
    auto name = TakeQuoted(rest);
    rest = TrimBlanks(rest);
    // A value line needs a current key, a quoted name and then "="; blanks are allowed around the
    // "=".
    if (!current || !name || rest.empty() || rest.front() != '=') {
      NoteDamage(damage, line_number);
      continue;
    }
    rest = TrimBlanks(rest.substr(1));
    Value value;
    value.name = std::move(*name);
    // Tried in order: a dword, then a quoted text, then a hex kind; anything else, such as a bare
    // number, is a damaged line.
    if (const auto dword = ParseDword(rest)) {
      value.kind = SettingsValueKind::kInteger;
      value.integer = *dword;
    } else if (!rest.empty() && rest.front() == '"') {
      auto quoted = TakeQuoted(rest);
      // Anything other than blanks after the closing quote makes the whole line damaged.
      if (!quoted || !TrimBlanks(rest).empty()) {
        NoteDamage(damage, line_number);
        continue;
      }
      value.kind = SettingsValueKind::kText;
      value.text = std::move(*quoted);
    } else if (IsOtherKind(rest)) {
      value.kind = SettingsValueKind::kOther;
      value.text = std::string(rest);
    } else {
      NoteDamage(damage, line_number);
      continue;
    }
    // Cannot fail: `current` was created from a path that splits cleanly.
    PutValue(*current, std::move(value));
  }
  return damage;
}

// ---- FileSettingsStore -----------------------------------------------

FileSettingsStore::FileSettingsStore(std::filesystem::path path)
    : path_(std::move(path)) {}

// A missing file is Ok and leaves the store empty. A path that is not a regular file, cannot be
// opened or fails while reading sets unreadable_, which makes Flush refuse to overwrite it. A
// damaged file still keeps everything readable and returns kFormatError.
Status FileSettingsStore::Read() {
  const auto cannot_read = [this] {
    unreadable_ = true;
    return Status(
        StatusCode::kIoError,
        "The settings file \"" + path_.string() + "\" could not be read.");
  };
  std::error_code error;
  const auto state = std::filesystem::status(path_, error);
  if (state.type() == std::filesystem::file_type::not_found) {
    return Status::Ok();
  }
  // A not_found result was already handled above, so any error left here means the state of the
  // file is unknown.
  if (error || state.type() != std::filesystem::file_type::regular) {
    return cannot_read();
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) return cannot_read();
  // One byte more than the limit tells a file of exactly the limit from a
  // larger one, without reading more than that.
  std::string bytes(kMaxSettingsFileBytes + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Reaching end of file before the buffer is full sets only eof and fail, so only bad() means a
  // real read failure; gcount gives the bytes actually read.
  if (in.bad()) return cannot_read();
  bytes.resize(static_cast<std::size_t>(in.gcount()));

  damage_ = ParseText(bytes);
  // ParseText sets modified_ through CreateKey and PutValue; clearing it here keeps an unchanged
  // file from being rewritten at exit.
  clear_modified();
  if (damage_.any()) {
    return Status(StatusCode::kFormatError,
                  SettingsDamageMessage(path_, damage_));
  }
  return Status::Ok();
}

// Writes only when modified_ is set. On any failure modified_ stays set, so a later Flush tries
// again.
Status FileSettingsStore::Flush() {
  if (!modified()) return Status::Ok();
  const auto cannot_write = [this](std::string_view why) {
    return Status(
        StatusCode::kIoError,
        "The settings file \"" + path_.string() + "\" " + std::string(why));
  };
  if (unreadable_) {
    return cannot_write("could not be read and is not overwritten.");
  }
  std::error_code error;
  if (path_.has_parent_path()) {
    std::filesystem::create_directories(path_.parent_path(), error);
    if (error) return cannot_write("could not be written.");
  }
  // The damaged file is copied to its name plus ".bak" before the first rewrite, so "settings.reg"
  // goes to "settings.reg.bak". This happens once per store, and an older copy is replaced.
  if (damage_.any() && !damaged_copy_made_) {
    std::filesystem::path copy = path_;
    copy += ".bak";
    std::filesystem::copy_file(
        path_, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      return cannot_write("is damaged and could not be copied to \"" +
                          copy.string() + "\"; it is not overwritten.");
    }
    damaged_copy_made_ = true;
  }
  if (!document::WriteFileAtomically(path_, ToText()).ok()) {
    return cannot_write("could not be written.");
  }
  clear_modified();
  return Status::Ok();
}

// Parts are separated by "\r". For example, three damaged lines with 4 and 9 listed read "These
// lines could not be read and were skipped: 4, 9 and 1 more."
std::string SettingsDamageMessage(const std::filesystem::path& path,
                                  const SettingsFileDamage& damage) {
  std::string message =
      "The settings file \"" + path.string() + "\" is damaged.";
  if (damage.too_large) {
    message += "\rIt is larger than " + std::to_string(kMaxSettingsFileBytes) +
               " bytes; only its beginning was read.";
  }
  if (damage.damaged_line_count > 0) {
    message += damage.damaged_line_count == 1
                   ? "\rThis line could not be read and was skipped: "
                   : "\rThese lines could not be read and were skipped: ";
    for (std::size_t i = 0; i < damage.damaged_lines.size(); ++i) {
      if (i > 0) message += ", ";
      message += std::to_string(damage.damaged_lines[i]);
    }
    const std::size_t unlisted =
        damage.damaged_line_count - damage.damaged_lines.size();
    if (unlisted > 0) {
      message += " and " + std::to_string(unlisted) + " more";
    }
    message += '.';
  }
  return message;
}

// XDG_CONFIG_HOME is used only when it is absolute; otherwise HOME/.config is used, and an empty
// path is returned when neither is usable. For example, an empty xdg and home "/home/u" give
// "/home/u/.config/Vornet/settings.reg".
std::filesystem::path DefaultSettingsPath(std::string_view xdg_config_home,
                                          std::string_view home) {
  std::filesystem::path base;
  if (!xdg_config_home.empty() &&
      std::filesystem::path(xdg_config_home).is_absolute()) {
    base = std::filesystem::path(xdg_config_home);
  } else if (!home.empty()) {
    base = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return base / "Vornet" / "settings.reg";
}

// An unset variable is passed on as empty text.
std::filesystem::path DefaultSettingsPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  return DefaultSettingsPath(xdg ? xdg : "", home ? home : "");
}

}  // namespace vornet::io
