// The storage of the table's rows: the pool of chunks and the packed
// cells of each row (table.h describes both).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "document/table.h"
#include "document/text_limit.h"

namespace vornet::document {
namespace {

// Base-128 varints: seven bits a byte, low bits first, the high bit set on
// every byte but the last. Cell lengths (at most 4 bytes a character, 255
// characters) take one or two bytes.
std::size_t VarintSize(std::size_t value) {
  std::size_t size = 1;
  while (value >= 0x80) {
    value >>= 7;
    ++size;
  }
  return size;
}

unsigned char* PutVarint(unsigned char* out, std::size_t value) {
  while (value >= 0x80) {
    *out++ = static_cast<unsigned char>(value | 0x80);
    value >>= 7;
  }
  *out++ = static_cast<unsigned char>(value);
  return out;
}

std::size_t GetVarint(const unsigned char*& in) {
  std::size_t value = *in & 0x7F;
  int shift = 7;
  while (*in++ & 0x80) {
    value |= static_cast<std::size_t>(*in & 0x7F) << shift;
    shift += 7;
  }
  return value;
}

}  // namespace

// Chunks grow with the pool, from kFirstChunkBytes to kMaxChunkBytes, so
// that a small table holds little unused memory and a large one few
// chunks. A block larger than a chunk's room gets a chunk of its own size.
constexpr std::size_t kFirstChunkBytes = 4096;
constexpr std::size_t kMaxChunkBytes = std::size_t{1} << 20;

Table::RowPool& Table::RowPool::operator=(const RowPool& other) {
  // The rows the assignment brings are copies, in heap blocks; the rows
  // that used this pool are being replaced.
  if (this != &other) Clear();
  return *this;
}

Table::RowPool& Table::RowPool::operator=(RowPool&& other) noexcept {
  if (this != &other) {
    Clear();
    last_ = std::exchange(other.last_, nullptr);
    next_ = std::exchange(other.next_, nullptr);
    left_ = std::exchange(other.left_, 0);
    live_bytes_ = std::exchange(other.live_bytes_, 0);
    chunk_bytes_ = std::exchange(other.chunk_bytes_, 0);
    shared_ = other.shared_;
    shared_count_ = std::exchange(other.shared_count_, 0);
    last_shared_ = std::exchange(other.last_shared_, 0);
  }
  return *this;
}

unsigned char* Table::RowPool::Allocate(std::size_t bytes) {
  bytes += bytes & 1;  // keeps every block at an even address
  if (bytes > left_) {
    constexpr std::size_t kHeader = sizeof(Chunk);  // a multiple of 2
    std::size_t size =
        std::clamp(chunk_bytes_, kFirstChunkBytes, kMaxChunkBytes);
    size = std::max(size, bytes + kHeader);
    auto* chunk = new unsigned char[size];
    const Chunk header{last_};
    std::memcpy(chunk, &header, sizeof header);
    last_ = reinterpret_cast<Chunk*>(chunk);
    next_ = chunk + kHeader;
    left_ = size - kHeader;
    chunk_bytes_ += size;
  }
  unsigned char* block = next_;
  next_ += bytes;
  left_ -= bytes;
  live_bytes_ += bytes;
  return block;
}

void Table::RowPool::Clear() {
  while (last_ != nullptr) {
    Chunk header;
    std::memcpy(&header, last_, sizeof header);
    delete[] reinterpret_cast<unsigned char*>(last_);
    last_ = header.previous;
  }
  next_ = nullptr;
  left_ = 0;
  live_bytes_ = 0;
  chunk_bytes_ = 0;
  shared_count_ = 0;
  last_shared_ = 0;
}

namespace {

// Copies n bytes without a library call for the short texts of cells:
// two fixed-size copies that overlap in the middle. Inlined: a call costs
// as much as the copy of a short cell.
[[gnu::always_inline]] inline void CopyCellText(unsigned char* out,
                                                const char* text,
                                                std::size_t n) {
  if (n >= 8 && n <= 16) {
    std::memcpy(out, text, 8);
    std::memcpy(out + n - 8, text + n - 8, 8);
  } else if (n > 16) {
    // Sixteen bytes at a time, the last copy ending at the last byte.
    for (std::size_t i = 0; i + 16 < n; i += 16) {
      std::memcpy(out + i, text + i, 16);
    }
    std::memcpy(out + n - 16, text + n - 16, 16);
  } else if (n >= 4 && n < 8) {
    std::memcpy(out, text, 4);
    std::memcpy(out + n - 4, text + n - 4, 4);
  } else if (n < 4) {
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = static_cast<unsigned char>(text[i]);
    }
  }
}

// Reading packed cells (the layout of PackedCells after any shared
// prefix): n, L, the lengths, the texts.
std::size_t LayoutCount(const unsigned char* in) { return GetVarint(in); }

std::string_view LayoutGet(const unsigned char* block, std::size_t column) {
  // The usual block: fewer than 128 cells, each shorter than 128 bytes, so
  // every number is one byte and the length list is as long as the count.
  if (block[0] < 0x80 && block[1] == block[0]) {
    const std::size_t count = block[0];
    if (column >= count) return {};
    const unsigned char* lengths = block + 2;
    std::size_t offset = 2 + count;
    for (std::size_t i = 0; i < column; ++i) offset += lengths[i];
    return {reinterpret_cast<const char*>(block + offset), lengths[column]};
  }
  const unsigned char* in = block;
  const std::size_t count = GetVarint(in);
  if (column >= count) return {};
  const std::size_t lengths_bytes = GetVarint(in);
  const unsigned char* text = in + lengths_bytes;
  for (std::size_t i = 0; i < column; ++i) text += GetVarint(in);
  const std::size_t length = GetVarint(in);
  return {reinterpret_cast<const char*>(text), length};
}

// Writes the first min(n, count) cells to out[0 ..].
void LayoutGetFirst(const unsigned char* in, std::string_view* out,
                    std::size_t n) {
  const std::size_t count = GetVarint(in);
  const std::size_t lengths_bytes = GetVarint(in);
  const unsigned char* text = in + lengths_bytes;
  if (n > count) n = count;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t length = GetVarint(in);
    out[i] = {reinterpret_cast<const char*>(text), length};
    text += length;
  }
}

std::size_t LayoutByteSize(const unsigned char* block) {
  const unsigned char* in = block;
  const std::size_t count = GetVarint(in);
  const std::size_t lengths_bytes = GetVarint(in);
  const unsigned char* text = in + lengths_bytes;
  for (std::size_t i = 0; i < count; ++i) text += GetVarint(in);
  return static_cast<std::size_t>(text - block);
}

// Whether `count` (< 128) texts each shorter than 128 bytes, and their
// byte total.
bool ShortTexts(std::span<const std::string_view> texts, std::size_t count,
                std::size_t* text_bytes) {
  std::size_t bytes = 0;
  bool all_short = count < 0x80;
  for (std::size_t i = 0; i < count; ++i) {
    bytes += texts[i].size();
    all_short &= texts[i].size() < 0x80;
  }
  *text_bytes = bytes;
  return all_short;
}

// Packs the first `count` texts, all short (ShortTexts), at `out`: every
// number is one byte, so the length list is as long as the count.
void WriteShortLayout(unsigned char* out,
                      std::span<const std::string_view> texts,
                      std::size_t count) {
  out[0] = static_cast<unsigned char>(count);
  out[1] = static_cast<unsigned char>(count);
  out += 2;
  for (std::size_t i = 0; i < count; ++i) {
    *out++ = static_cast<unsigned char>(texts[i].size());
  }
  for (std::size_t i = 0; i < count; ++i) {
    CopyCellText(out, texts[i].data(), texts[i].size());
    out += texts[i].size();
  }
}

// The columns whose cells rows may share, in the order of
// RowPool::SharedCells.
constexpr std::size_t kSharedColumns[] = {0, 4, 5};
// The columns a row sharing cells does not store itself: the shared ones
// and column 1, which stores nothing.
constexpr std::uint32_t kNotOwnColumns =
    (1u << 0) | (1u << 1) | (1u << 4) | (1u << 5);

}  // namespace

const unsigned char* Table::RowPool::SharedCells(
    std::span<const std::string_view, 3> texts) {
  // Texts of a few dozen bytes: compared eight bytes at a time in line, a
  // library call a text would cost more. The type word and the mark
  // first: they tell Linears from Planars.
  const auto same = [](std::string_view a, std::string_view b) {
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const auto differ = [&a, &b](std::size_t at, auto word) {
      decltype(word) x;
      decltype(word) y;
      std::memcpy(&x, a.data() + at, sizeof x);
      std::memcpy(&y, b.data() + at, sizeof y);
      return x != y;
    };
    if (n >= 8) {
      // Words from the start, the last one ending at the last byte.
      for (std::size_t i = 0; i + 8 < n; i += 8) {
        if (differ(i, std::uint64_t{})) return false;
      }
      return !differ(n - 8, std::uint64_t{});
    }
    if (n >= 4) {
      return !differ(0, std::uint32_t{}) && !differ(n - 4, std::uint32_t{});
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  };
  const auto equal = [&texts, &same](const Shared& shared) {
    return same(shared.texts[1], texts[1]) && same(shared.texts[2], texts[2]) &&
           same(shared.texts[0], texts[0]);
  };
  // Rows mostly repeat the group of the row before: that one first.
  if (shared_count_ > 0 && equal(shared_[last_shared_])) {
    return shared_[last_shared_].cells;
  }
  for (std::size_t i = 0; i < shared_count_; ++i) {
    if (i != last_shared_ && equal(shared_[i])) {
      last_shared_ = i;
      return shared_[i].cells;
    }
  }
  if (shared_count_ == kMaxShared) return nullptr;
  std::array<std::string_view, kSharedColumns[2] + 1> cells;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    cells[kSharedColumns[i]] = texts[i];
  }
  std::size_t text_bytes = 0;
  if (texts[2].empty() || !ShortTexts(cells, cells.size(), &text_bytes)) {
    return nullptr;
  }
  // Not counted as in use: the pool is freed once no row uses it, and
  // only rows use these cells.
  const std::size_t bytes = 2 + cells.size() + text_bytes;
  unsigned char* block = Allocate(bytes);
  Release(bytes);
  WriteShortLayout(block, cells, cells.size());
  Shared& shared = shared_[shared_count_];
  shared.cells = block;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    shared.texts[i] = LayoutGet(block, kSharedColumns[i]);
  }
  last_shared_ = shared_count_++;
  return block;
}

// Block layout: n (cells stored), L (bytes of the length list), the n
// lengths, the n texts. L lets a reader skip to the texts without
// decoding every length.
Table::PackedCells::PackedCells(std::span<const std::string_view> texts,
                                RowPool* pool) {
  std::size_t count = texts.size();
  while (count > 0 && texts[count - 1].empty()) --count;
  if (count == 0) return;
  // The usual row, fewer than 128 cells each shorter than 128 bytes (so
  // none is cut either).
  std::size_t short_text_bytes = 0;
  if (ShortTexts(texts, count, &short_text_bytes)) {
    const std::size_t total = 2 + count + short_text_bytes;
    WriteShortLayout(TakeBlock(total, pool), texts, count);
    return;
  }
  // Lengths after cutting, computed once; rows rarely have more cells.
  constexpr std::size_t kInlineCells = 16;
  std::size_t inline_lengths[kInlineCells];
  std::vector<std::size_t> heap_lengths;
  std::size_t* lengths = inline_lengths;
  if (count > kInlineCells) {
    heap_lengths.resize(count);
    lengths = heap_lengths.data();
  }
  std::size_t lengths_bytes = count;  // one byte each below 128
  std::size_t text_bytes = 0;
  bool short_lengths = true;  // every length below 128
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t length = texts[i].size();
    if (length >= 0x80) {
      if (length > kMaxCellChars) length = CutLength(texts[i], kMaxCellChars);
      if (length >= 0x80) {
        lengths_bytes += VarintSize(length) - 1;
        short_lengths = false;
      }
    }
    lengths[i] = length;
    text_bytes += length;
  }
  const std::size_t total = VarintSize(count) + VarintSize(lengths_bytes) +
                            lengths_bytes + text_bytes;
  unsigned char* out = PutVarint(TakeBlock(total, pool), count);
  out = PutVarint(out, lengths_bytes);
  if (short_lengths) {
    for (std::size_t i = 0; i < count; ++i) {
      *out++ = static_cast<unsigned char>(lengths[i]);
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) out = PutVarint(out, lengths[i]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    CopyCellText(out, texts[i].data(), lengths[i]);
    out += lengths[i];
  }
}

Table::PackedCells::PackedCells(std::span<const std::string_view> texts,
                                const unsigned char* shared, RowPool& pool) {
  const auto own = [](std::size_t column) {
    return column >= 32 || ((kNotOwnColumns >> column) & 1) == 0;
  };
  std::size_t count = texts.size();
  while (count > 0 && (texts[count - 1].empty() || !own(count - 1))) --count;
  std::size_t text_bytes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (own(i)) text_bytes += texts[i].size();
  }
  const std::size_t total = kSharedPrefix + 2 + count + text_bytes;
  unsigned char* block = pool.Allocate(total);
  bits_ = reinterpret_cast<std::uintptr_t>(block) | kPooledBit;
  block[0] = kSharedMark;
  std::memcpy(block + 1, &shared, sizeof shared);
  unsigned char* out = block + kSharedPrefix;
  *out++ = static_cast<unsigned char>(count);
  *out++ = static_cast<unsigned char>(count);
  unsigned char* const lengths = out;
  out += count;
  for (std::size_t i = 0; i < count; ++i) {
    if (!own(i)) {
      lengths[i] = 0;
      continue;
    }
    lengths[i] = static_cast<unsigned char>(texts[i].size());
    CopyCellText(out, texts[i].data(), texts[i].size());
    out += texts[i].size();
  }
}

const unsigned char* Table::PackedCells::SharedOf(const unsigned char* block) {
  const unsigned char* shared = nullptr;
  std::memcpy(&shared, block + 1, sizeof shared);
  return shared;
}

unsigned char* Table::PackedCells::TakeBlock(std::size_t bytes,
                                             RowPool* pool) {
  unsigned char* block = nullptr;
  if (pool != nullptr) {
    block = pool->Allocate(bytes);
    bits_ = reinterpret_cast<std::uintptr_t>(block) | kPooledBit;
  } else {
    block = new unsigned char[bytes];
    bits_ = reinterpret_cast<std::uintptr_t>(block);
  }
  return block;
}

Table::PackedCells Table::PackedCells::Unshared(RowPool* pool) const {
  std::vector<std::string_view> views(size());
  GetAll(views.data());
  return PackedCells(views, pool);
}

Table::PackedCells::PackedCells(const PackedCells& other) {
  const unsigned char* const source = other.block();
  if (source == nullptr) return;
  if (source[0] == kSharedMark) {
    *this = other.Unshared(nullptr);
    return;
  }
  const std::size_t size = LayoutByteSize(source);
  unsigned char* block = new unsigned char[size];
  std::memcpy(block, source, size);
  bits_ = reinterpret_cast<std::uintptr_t>(block);
}

Table::PackedCells& Table::PackedCells::operator=(const PackedCells& other) {
  if (this != &other) *this = PackedCells(other);
  return *this;
}

void Table::PackedCells::MoveToPool(RowPool& pool) {
  if (!pooled()) return;
  // Shared cells stay behind in the old pool: the row takes copies.
  if (block()[0] == kSharedMark) {
    *this = Unshared(&pool);
    return;
  }
  const std::size_t size = ByteSize();
  unsigned char* block = pool.Allocate(size);
  std::memcpy(block, this->block(), size);
  bits_ = reinterpret_cast<std::uintptr_t>(block) | kPooledBit;
}

std::size_t Table::PackedCells::size() const {
  const unsigned char* const block = this->block();
  if (block == nullptr) return 0;
  if (block[0] == kSharedMark) {
    return std::max(LayoutCount(block + kSharedPrefix),
                    LayoutCount(SharedOf(block)));
  }
  return LayoutCount(block);
}

std::string_view Table::PackedCells::Get(std::size_t column) const {
  const unsigned char* const block = this->block();
  if (block == nullptr) return {};
  if (block[0] == kSharedMark) {
    const std::string_view own = LayoutGet(block + kSharedPrefix, column);
    return own.empty() ? LayoutGet(SharedOf(block), column) : own;
  }
  return LayoutGet(block, column);
}

void Table::PackedCells::GetAll(std::string_view* out) const {
  GetFirst(out, size());
}

void Table::PackedCells::GetFirst(std::string_view* out, std::size_t n) const {
  const unsigned char* const block = this->block();
  if (block == nullptr) return;
  if (block[0] != kSharedMark) {
    LayoutGetFirst(block, out, n);
    return;
  }
  // The shared cells first, then the row's own over them where not "".
  const unsigned char* const own = block + kSharedPrefix;
  const unsigned char* const shared = SharedOf(block);
  n = std::min(n, std::max(LayoutCount(own), LayoutCount(shared)));
  std::fill_n(out, n, std::string_view());
  LayoutGetFirst(shared, out, n);
  const unsigned char* in = own;
  const std::size_t own_count = std::min(n, GetVarint(in));
  const std::size_t lengths_bytes = GetVarint(in);
  const unsigned char* text = in + lengths_bytes;
  for (std::size_t i = 0; i < own_count; ++i) {
    const std::size_t length = GetVarint(in);
    if (length != 0) out[i] = {reinterpret_cast<const char*>(text), length};
    text += length;
  }
}

bool Table::PackedCells::OverwriteSameLength(std::size_t column,
                                             std::string_view text) {
  const unsigned char* const block = this->block();
  // Shared cells belong to other rows too.
  if (block == nullptr || block[0] == kSharedMark) return false;
  const std::string_view old = Get(column);
  if (old.empty() || old.size() != text.size()) return false;
  // memmove: `text` may be this very cell.
  std::memmove(const_cast<char*>(old.data()), text.data(), text.size());
  return true;
}

std::size_t Table::PackedCells::ByteSize() const {
  const unsigned char* const block = this->block();
  if (block == nullptr) return 0;
  if (block[0] == kSharedMark) {
    return kSharedPrefix + LayoutByteSize(block + kSharedPrefix);
  }
  return LayoutByteSize(block);
}

}  // namespace vornet::document
