/*
 * Item record entries are stored as one packed byte string, each entry a base-128 length followed
 * by its bytes, in a Buffer that keeps up to 48 bytes inline and moves to a heap array when it
 * grows. FromText parses comma text straight into that form when no entry needs the general rules,
 * and otherwise falls back to the delimited-text reader; ToText turns the entries back into comma
 * text. Lookups walk the packed bytes with ReadVarint. Set and Erase build a new record entry by
 * entry and move it over this one.
 */
#include "document/item_record.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "document/comma_text.h"

namespace vornet::document {
namespace {

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only ASCII letters are folded, so "dipdir" matches "DipDir" while every other byte must be
// equal.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// True when `entry` is "name=...": the text before its first "=" is the
// name. Entries without "=" have no name.
bool EntryHasName(std::string_view entry, std::string_view name) {
  // The "=" must stand right after a name of the asked length.
  if (entry.size() <= name.size() || entry[name.size()] != '=') return false;
  // The name must be the text before the first "=": for name "a=b" the entry "a=b=x" has "=" at
  // index 3 but is refused, because its name is "a".
  return entry.substr(0, name.size()).find('=') == std::string_view::npos &&
         SameName(entry.substr(0, name.size()), name);
}

// A byte below 0x80 is a whole length; otherwise each byte adds its low 7 bits, least significant
// first, until a byte with the top bit clear, e.g. 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
std::size_t ReadVarint(std::string_view bytes, std::size_t& pos) {
  const auto first = static_cast<unsigned char>(bytes[pos]);
  if (first < 0x80) {
    ++pos;
    return first;
  }
  std::size_t value = 0;
  int shift = 0;
  while (true) {
    const auto byte = static_cast<unsigned char>(bytes[pos++]);
    value |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return value;
    shift += 7;
  }
}

}  // namespace

// --- Buffer ----------------------------------------------------------------

ItemRecord::Buffer& ItemRecord::Buffer::operator=(Buffer&& other) noexcept {
  if (this != &other) {
    // The own heap array is freed first, because Steal only overwrites heap_ when the other buffer
    // is on the heap.
    delete[] heap_;
    heap_ = nullptr;
    Steal(other);
  }
  return *this;
}

void ItemRecord::Buffer::Steal(Buffer& other) noexcept {
  size_ = other.size_;
  capacity_ = other.capacity_;
  // A heap array changes owner by pointer, but inline bytes live inside the other object and must
  // be copied; resetting the other to empty inline leaves its destructor nothing to free.
  if (other.heap_ != nullptr) {
    heap_ = other.heap_;
    other.heap_ = nullptr;
  } else {
    std::memcpy(inline_, other.inline_, other.size_);
  }
  other.size_ = 0;
  other.capacity_ = kInlineBytes;
}

void ItemRecord::Buffer::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // Growth at least doubles, so repeated appends stay amortized linear: an inline buffer of 48
  // asked for 50 bytes grows to 96.
  const std::size_t capacity = std::max<std::size_t>(bytes, 2 * capacity_);
  char* grown = new char[capacity];
  std::memcpy(grown, data(), size_);
  delete[] heap_;
  heap_ = grown;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

void ItemRecord::Buffer::Assign(std::string_view bytes) {
  size_ = 0;
  Append(bytes);
}

void ItemRecord::Buffer::Append(std::string_view bytes) {
  Reserve(size_ + bytes.size());
  if (!bytes.empty()) std::memcpy(data() + size_, bytes.data(), bytes.size());
  size_ += static_cast<std::uint32_t>(bytes.size());
}

char* ItemRecord::Buffer::AppendUninitialized(std::size_t bytes) {
  Reserve(size_ + bytes);
  char* out = data() + size_;
  size_ += static_cast<std::uint32_t>(bytes);
  return out;
}

void ItemRecord::Buffer::AppendVarint(std::size_t value) {
  char bytes[10];
  std::size_t n = 0;
  // Writes the low 7 bits first with the top bit set on every byte but the last, the order
  // ReadVarint expects; 300 becomes 0xAC 0x02, and ten bytes cover any 64-bit length.
  while (value >= 0x80) {
    bytes[n++] = static_cast<char>(value | 0x80);
    value >>= 7;
  }
  bytes[n++] = static_cast<char>(value);
  Append(std::string_view(bytes, n));
}

// --- ItemRecord ------------------------------------------------------------

template <typename F>
void ItemRecord::ForEachEntry(F f) const {
  const std::string_view packed = bytes();
  std::size_t pos = 0;
  int index = 0;
  while (pos < packed.size()) {
    const std::size_t length = ReadVarint(packed, pos);
    if (!f(index++, packed.substr(pos, length))) return;
    pos += length;
  }
}

void ItemRecord::AppendEntry(std::string_view entry) {
  packed_.AppendVarint(entry.size());
  packed_.Append(entry);
}

ItemRecord::ItemRecord(const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) AppendEntry(entry);
}

ItemRecord ItemRecord::FromText(std::string_view text) {
  ItemRecord record;
  // The usual record has no blank and no quote: its entries are then just
  // the pieces between the commas (a comma at the end gives a last empty
  // entry, as the general rules do). Entries shorter than 128 bytes take
  // one length byte, so the packed form fits in text.size() + 1 bytes.
  if (!text.empty()) {
    // Each entry's length byte takes the place of its comma, plus one byte for the last entry:
    // "N=C,M=1f" packs into 1+3+1+4 = 9 = 8+1 bytes.
    char* const begin = record.packed_.AppendUninitialized(text.size() + 1);
    char* out = begin;
    std::size_t start = 0;
    bool plain = true;
    // Running to i == text.size() closes the last entry as if a comma stood there.
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size()) {
        const char c = text[i];
        // A blank or a quote means the general comma-text rules may change the entry, so the fast
        // path gives up.
        if (static_cast<unsigned char>(c) <= 0x20 || c == '"') {
          plain = false;
          break;
        }
        if (c != ',') continue;
      }
      const std::size_t length = i - start;
      // A length of 128 or more would need two length bytes and outgrow the room reserved above.
      if (length >= 0x80) {
        plain = false;
        break;
      }
      *out++ = static_cast<char>(length);
      text.copy(out, length, start);
      out += length;
      start = i + 1;
    }
    if (plain) {
      // Keeps just the bytes written, so the record equals one built entry by entry.
      record.packed_.Truncate(static_cast<std::size_t>(out - begin));
      return record;
    }
    // Drops the partial fast-path output before the general reader starts over from the text.
    record.packed_.Clear();
  }
  DelimitedTextReader reader(text, ',');
  std::string_view entry;
  while (reader.Next(&entry)) record.AppendEntry(entry);
  return record;
}

std::string ItemRecord::ToText() const {
  std::vector<std::string_view> entries;
  ForEachEntry([&entries](int, std::string_view entry) {
    entries.push_back(entry);
    return true;
  });
  return FormatDelimitedText(entries, ',');
}

std::vector<std::string> ItemRecord::entries() const {
  std::vector<std::string> result;
  ForEachEntry([&result](int, std::string_view entry) {
    result.emplace_back(entry);
    return true;
  });
  return result;
}

int ItemRecord::IndexOf(std::string_view name) const {
  int found = -1;
  // Returning false stops at the first match, which makes the first of two entries with the same
  // name the one Set replaces.
  ForEachEntry([&](int index, std::string_view entry) {
    if (!EntryHasName(entry, name)) return true;
    found = index;
    return false;
  });
  return found;
}

std::optional<std::string_view> ItemRecord::FindView(
    std::string_view name) const {
  const std::string_view packed = bytes();
  std::size_t pos = 0;
  while (pos < packed.size()) {
    const std::size_t length = ReadVarint(packed, pos);
    const std::string_view entry = packed.substr(pos, length);
    if (EntryHasName(entry, name)) return entry.substr(name.size() + 1);
    pos += length;
  }
  return std::nullopt;
}

std::optional<std::string> ItemRecord::Find(std::string_view name) const {
  const std::optional<std::string_view> value = FindView(name);
  if (!value) return std::nullopt;
  return std::string(*value);
}

std::string ItemRecord::Value(std::string_view name) const {
  return std::string(FindView(name).value_or(std::string_view()));
}

void ItemRecord::Set(std::string_view name, std::string_view value) {
  std::string entry;
  entry.reserve(name.size() + 1 + value.size());
  entry.append(name).push_back('=');
  entry.append(value);
  const int index = IndexOf(name);
  if (index < 0) {
    AppendEntry(entry);
    return;
  }
  // The record is rebuilt instead of edited in place, because the new entry's length, and with it
  // the size of its length prefix, may differ from the old one.
  ItemRecord replaced;
  ForEachEntry([&](int i, std::string_view old) {
    replaced.AppendEntry(i == index ? std::string_view(entry) : old);
    return true;
  });
  *this = std::move(replaced);
}

void ItemRecord::Erase(std::string_view name) {
  ItemRecord kept;
  // Every matching entry is dropped; the others keep their order.
  ForEachEntry([&](int, std::string_view entry) {
    if (!EntryHasName(entry, name)) kept.AppendEntry(entry);
    return true;
  });
  *this = std::move(kept);
}

}  // namespace vornet::document
