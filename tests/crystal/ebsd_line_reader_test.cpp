/*
 * Tests BoundedLineReader by reading whole strings through ReadAll. ReadAll collects each line
 * with its cut flag and checks that line_number() equals the count of lines read so far. The cases
 * cover LF, CRLF and lone CR endings, lines that span read blocks, and lines longer than the
 * limit.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "crystal/bounded_line_reader.h"

namespace vornet::crystal {
namespace {

struct Line {
  std::string text;
  bool cut = false;
  bool operator==(const Line&) const = default;
};

// Lines longer than max_line_bytes come back shortened, and line_cut() is true for them.
std::vector<Line> ReadAll(
    const std::string& bytes,
    std::size_t max_line_bytes = BoundedLineReader::kDefaultMaxLineBytes) {
  std::istringstream in(bytes);
  BoundedLineReader reader(in, max_line_bytes);
  std::vector<Line> lines;
  std::span<char> line;
  while (reader.Next(line)) {
    lines.push_back({std::string(line.data(), line.size()), reader.line_cut()});
    EXPECT_EQ(reader.line_number(), static_cast<std::int64_t>(lines.size()));
  }
  return lines;
}

TEST(BoundedLineReader, SplitsAtEveryLineEndAndKeepsEmptyLines) {
  const std::vector<Line> expected = {{"a"}, {"b"}, {""}, {"c"}, {"d"}};
  EXPECT_EQ(ReadAll("a\nb\n\nc\nd\n"), expected) << "LF";
  EXPECT_EQ(ReadAll("a\r\nb\r\n\r\nc\r\nd\r\n"), expected) << "CRLF";
  EXPECT_EQ(ReadAll("a\rb\r\rc\rd"), expected) << "lone CR, no last end";
  EXPECT_EQ(ReadAll(""), std::vector<Line>{});
  EXPECT_EQ(ReadAll("\n"), std::vector<Line>{{""}});
}

TEST(BoundedLineReader, JoinsLinesAcrossBlocksAndCrLfSplitByABlockEnd) {
  // The CR is the last byte of the first block, its LF the first of the
  // second: one line end, not two.
  const std::string first(BoundedLineReader::kBlockBytes - 1, 'a');
  const std::string second(BoundedLineReader::kBlockBytes + 10, 'b');
  const std::vector<Line> expected = {{first}, {second}, {"x"}};
  // The 1 << 20 limit is above both line lengths, so no line is cut and only the joining across
  // blocks is exercised.
  EXPECT_EQ(ReadAll(first + "\r\n" + second + "\nx", 1 << 20), expected);
}

TEST(BoundedLineReader, CutsLongLinesAndReadsOnAfterThem) {
  const std::string long_line(BoundedLineReader::kBlockBytes * 3, 'z');
  const std::vector<Line> expected = {
      {"abcd", true}, {"ok"}, {"zzzz", true}, {"end"}};
  // With a limit of 4, "abcdefgh" yields "abcd" and the rest up to its LF is skipped, so the next
  // line is "ok". The CRLF after the long line still ends just one line.
  EXPECT_EQ(ReadAll("abcdefgh\nok\n" + long_line + "\r\nend", 4), expected);
}

}  // namespace
}  // namespace vornet::crystal
