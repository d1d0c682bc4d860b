/*
 * Splits a stream into lines ended by "\n", "\r" or "\r\n", reading fixed blocks and keeping at
 * most max_line_bytes_ of each line. Next hands out a span into the block when a whole line lies
 * in it, and otherwise copies the pieces into line_ across refills. skip_lf_ carries a "\r" ending
 * from one call to the next, so that a following "\n" is dropped even at the start of a new block.
 * Both buffers are reused, so a span stays valid only until the next call.
 */
#include "crystal/bounded_line_reader.h"

#include <algorithm>
#include <cstring>

namespace vornet::crystal {
namespace {

// The first "\n" or "\r" in [data, data + size), or nullptr.
const char* FindLineEnd(const char* data, std::size_t size) {
  const void* lf = std::memchr(data, '\n', size);
  const std::size_t before_lf =
      lf != nullptr
          ? static_cast<std::size_t>(static_cast<const char*>(lf) - data)
          : size;
  // Looking for "\r" only before the first "\n" finds whichever comes first: in "a\r\nb" the "\r"
  // at offset 1 wins.
  const void* cr = std::memchr(data, '\r', before_lf);
  if (cr != nullptr) return static_cast<const char*>(cr);
  return static_cast<const char*>(lf);
}

}  // namespace

BoundedLineReader::BoundedLineReader(std::istream& in,
                                     std::size_t max_line_bytes)
    : in_(in), max_line_bytes_(max_line_bytes), block_(kBlockBytes) {}

bool BoundedLineReader::Fill() {
  pos_ = 0;
  end_ = 0;
  if (!in_) return false;
  in_.read(block_.data(), static_cast<std::streamsize>(block_.size()));
  end_ = static_cast<std::size_t>(in_.gcount());
  return end_ > 0;
}

void BoundedLineReader::Append(const char* data, std::size_t size) {
  // Never negative, because Append keeps line_ no longer than max_line_bytes_; once full, room is
  // 0 and later pieces only set line_cut_.
  const std::size_t room = max_line_bytes_ - line_.size();
  if (size > room) {
    line_cut_ = true;
    size = room;
  }
  line_.append(data, size);
}

bool BoundedLineReader::Next(std::span<char>& line) {
  line_.clear();
  line_cut_ = false;
  bool started = false;  // some byte of this line (or its end) was seen
  for (;;) {
    if (pos_ == end_ && !Fill()) {
      // The data ended with nothing of a new line seen, so there is no further line.
      if (!started) return false;
      break;  // a last line without an end
    }
    if (skip_lf_) {
      skip_lf_ = false;
      if (block_[pos_] == '\n') {
        ++pos_;
        continue;
      }
    }
    char* const start = block_.data() + pos_;
    const std::size_t available = end_ - pos_;
    const char* const stop = FindLineEnd(start, available);
    const std::size_t length =
        stop != nullptr ? static_cast<std::size_t>(stop - start) : available;
    // Only when nothing of this line has been copied yet; otherwise the rest must join line_.
    if (stop != nullptr && !started) {
      // The whole line lies in the block: hand it out where it is.
      pos_ += length + 1;
      skip_lf_ = *stop == '\r';
      ++line_number_;
      // With a limit of 4, "abcdef" is handed out as "abcd" with line_cut_ set.
      line_cut_ = length > max_line_bytes_;
      line = std::span<char>(start, std::min(length, max_line_bytes_));
      return true;
    }
    started = true;
    Append(start, length);
    pos_ += length;
    if (stop != nullptr) {
      ++pos_;
      skip_lf_ = *stop == '\r';
      break;
    }
  }
  ++line_number_;
  line = std::span<char>(line_.data(), line_.size());
  return true;
}

}  // namespace vornet::crystal
