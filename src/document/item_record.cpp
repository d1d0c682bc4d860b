#include "document/item_record.h"

#include <algorithm>
#include <cstddef>

#include "document/comma_text.h"

namespace vornet::document {
namespace {

char AsciiUpper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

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
  const std::size_t eq = entry.find('=');
  return eq != std::string_view::npos && SameName(entry.substr(0, eq), name);
}

}  // namespace

ItemRecord ItemRecord::FromText(std::string_view text) {
  return ItemRecord(ParseCommaText(text));
}

std::string ItemRecord::ToText() const { return FormatCommaText(entries_); }

int ItemRecord::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (EntryHasName(entries_[i], name)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string> ItemRecord::Find(std::string_view name) const {
  const int index = IndexOf(name);
  if (index < 0) return std::nullopt;
  const std::string& entry = entries_[static_cast<std::size_t>(index)];
  return entry.substr(entry.find('=') + 1);
}

std::string ItemRecord::Value(std::string_view name) const {
  return Find(name).value_or(std::string());
}

void ItemRecord::Set(std::string_view name, std::string_view value) {
  std::string entry;
  entry.reserve(name.size() + 1 + value.size());
  entry.append(name).push_back('=');
  entry.append(value);
  const int index = IndexOf(name);
  if (index < 0) {
    entries_.push_back(std::move(entry));
  } else {
    entries_[static_cast<std::size_t>(index)] = std::move(entry);
  }
}

void ItemRecord::Erase(std::string_view name) {
  std::erase_if(entries_, [name](const std::string& entry) {
    return EntryHasName(entry, name);
  });
}

}  // namespace vornet::document
