#ifndef VORNET_DOCUMENT_ITEM_RECORD_H_
#define VORNET_DOCUMENT_ITEM_RECORD_H_

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vornet::document {

// The item record of a table row (column 0): an ordered list of
// "name=value" entries kept in the comma-text convention (comma_text.h).
// The keys in use are `N` (notation "C", "S" or "P"), `DipDir` (quadrant
// word of strike/dip items) and `M` (mark text); readers look keys up by
// name, so the order only matters for the text written back.
//
// The name of an entry is the text before its first "=", compared without
// regard to ASCII letter case; the value is everything after that "=".
// Entries without "=" are kept as they are but never match a name. When a
// name occurs twice, the first entry wins for Value and Set.
class ItemRecord {
 public:
  ItemRecord() = default;
  explicit ItemRecord(std::vector<std::string> entries)
      : entries_(std::move(entries)) {}

  // Any text parses; garbage gives entries that match no key.
  static ItemRecord FromText(std::string_view text);
  std::string ToText() const;

  const std::vector<std::string>& entries() const { return entries_; }

  // The value of the first entry with this name, nullopt when absent.
  std::optional<std::string> Find(std::string_view name) const;
  // The value, or "" when absent.
  std::string Value(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }

  // Replaces the first entry with this name in place (keeping its
  // position), or appends "name=value" at the end. An empty value is
  // stored as "name=" (the entry stays).
  void Set(std::string_view name, std::string_view value);
  // Removes every entry with this name.
  void Erase(std::string_view name);

  friend bool operator==(const ItemRecord&, const ItemRecord&) = default;

 private:
  // Index of the first entry named `name`, or -1.
  int IndexOf(std::string_view name) const;

  std::vector<std::string> entries_;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ITEM_RECORD_H_
