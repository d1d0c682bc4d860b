#ifndef VORNET_CRYSTAL_BOUNDED_LINE_READER_H_
#define VORNET_CRYSTAL_BOUNDED_LINE_READER_H_

#include <cstddef>
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace vornet::crystal {

// Reads a text stream line by line through a fixed block buffer, so that
// memory stays bounded whatever the size of the file or of its lines.
//
// A line ends at "\r\n", "\n" or a lone "\r"; the end is not part of the
// line, and a last line without an end still counts. A line longer than
// `max_line_bytes` is cut to that length (the rest is read and dropped)
// and `line_cut()` says so; callers that need whole lines skip it.
//
// The line handed out is writable and stays valid until the next call,
// so callers may change it in place (decimal commas, quotes).
class BoundedLineReader {
 public:
  static constexpr std::size_t kDefaultMaxLineBytes = 64 * 1024;
  static constexpr std::size_t kBlockBytes = 64 * 1024;

  explicit BoundedLineReader(std::istream& in,
                             std::size_t max_line_bytes = kDefaultMaxLineBytes);

  // The next line, or false at the end of the stream.
  bool Next(std::span<char>& line);

  // The last line handed out was longer than max_line_bytes.
  bool line_cut() const { return line_cut_; }
  // 1-based number of the last line handed out; 0 before the first.
  std::int64_t line_number() const { return line_number_; }

 private:
  bool Fill();
  void Append(const char* data, std::size_t size);

  std::istream& in_;
  std::size_t max_line_bytes_;
  std::vector<char> block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool skip_lf_ = false;  // the last line ended with "\r": drop a "\n"
  std::string line_;      // a line that spans two blocks, at most max bytes
  bool line_cut_ = false;
  std::int64_t line_number_ = 0;
};

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_BOUNDED_LINE_READER_H_
