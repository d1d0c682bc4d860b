#ifndef VORNET_DOCUMENT_ITEM_RECORD_H_
#define VORNET_DOCUMENT_ITEM_RECORD_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
//
// Every row decode builds one, so the entries are packed into one buffer
// that holds a usual record (N, DipDir and a mark without options) without
// a heap allocation.
class ItemRecord {
 public:
  ItemRecord() = default;
  explicit ItemRecord(const std::vector<std::string>& entries);

  // Any text parses; garbage gives entries that match no key.
  static ItemRecord FromText(std::string_view text);
  std::string ToText() const;

  std::vector<std::string> entries() const;

  // The value of the first entry with this name, nullopt when absent.
  std::optional<std::string> Find(std::string_view name) const;
  // The same as a view into the record, valid until the record changes.
  std::optional<std::string_view> FindView(std::string_view name) const;
  // The value, or "" when absent.
  std::string Value(std::string_view name) const;
  bool Has(std::string_view name) const { return FindView(name).has_value(); }

  // Replaces the first entry with this name in place (keeping its
  // position), or appends "name=value" at the end. An empty value is
  // stored as "name=" (the entry stays).
  void Set(std::string_view name, std::string_view value);
  // Removes every entry with this name.
  void Erase(std::string_view name);

  friend bool operator==(const ItemRecord& a, const ItemRecord& b) {
    return a.bytes() == b.bytes();
  }

 private:
  // Bytes of the packed entries: for each entry its byte length as a
  // base-128 varint, then its bytes. Small records stay inline.
  class Buffer {
   public:
    Buffer() = default;
    Buffer(const Buffer& other) { Assign(other.view()); }
    Buffer& operator=(const Buffer& other) {
      if (this != &other) Assign(other.view());
      return *this;
    }
    Buffer(Buffer&& other) noexcept { Steal(other); }
    Buffer& operator=(Buffer&& other) noexcept;
    ~Buffer() { delete[] heap_; }

    std::string_view view() const { return {data(), size_}; }
    void Assign(std::string_view bytes);
    void Append(std::string_view bytes);
    void AppendVarint(std::size_t value);
    // Room for `bytes` more bytes at the end, to be written by the caller.
    char* AppendUninitialized(std::size_t bytes);
    // Keeps the first `bytes` bytes (no more than size).
    void Truncate(std::size_t bytes) {
      size_ = static_cast<std::uint32_t>(bytes);
    }
    void Clear() { size_ = 0; }

   private:
    static constexpr std::size_t kInlineBytes = 48;

    const char* data() const { return heap_ != nullptr ? heap_ : inline_; }
    char* data() { return heap_ != nullptr ? heap_ : inline_; }
    void Reserve(std::size_t bytes);
    void Steal(Buffer& other) noexcept;

    char* heap_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInlineBytes;
    char inline_[kInlineBytes];
  };

  // Calls f(index, entry) for each entry until f returns false.
  template <typename F>
  void ForEachEntry(F f) const;
  // Index of the first entry named `name`, or -1.
  int IndexOf(std::string_view name) const;
  void AppendEntry(std::string_view entry);
  std::string_view bytes() const { return packed_.view(); }

  Buffer packed_;
};

}  // namespace vornet::document

#endif  // VORNET_DOCUMENT_ITEM_RECORD_H_
