/*
 * These tests cover the Mark record: its two built-in records, the hex text written by MarkToText
 * and read by MarkFromText, and the tab-separated descriptor read by MarkFromDescriptor. The text
 * opens with 22 fixed characters: symbol 1 hex digit, item type 1, fill and line colours 8 each,
 * size 2, border 1 and an options flag 1. When that flag is 1, a tail follows with the vector and
 * circle fields, a two-digit circle count and one two-digit entry per circle. Decoding starts from
 * a record the caller passes in, keeps that record's value for any field it cannot read and
 * reports such fields as kFormatError.
 */
#include "render/mark.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/printers.h"

namespace vornet::render {
namespace {

using core::ItemType;
using core::StatusCode;

// The default record's 22-character text without the options flag.
constexpr char kDefaultHead[] = "100000000000000000040";

TEST(Mark, StartUpRecords) {
  const Mark d = DefaultMark();
  EXPECT_EQ(d.symbol, 1);
  EXPECT_EQ(d.item_type, 0);
  EXPECT_EQ(d.fill_colour, 0u);
  EXPECT_EQ(d.line_colour, 0u);
  EXPECT_EQ(d.size, 4);
  EXPECT_EQ(d.border, 0);
  EXPECT_FALSE(d.vector);
  EXPECT_EQ(d.vector_colour, 16711680u);
  EXPECT_FALSE(d.circles);
  for (bool set : d.circle_set) EXPECT_FALSE(set);

  Mark expected_highlight = d;
  expected_highlight.symbol = 4;
  expected_highlight.size = 1;
  expected_highlight.fill_colour = 65280;
  expected_highlight.line_colour = 65280;
  EXPECT_EQ(SelectionHighlightMark(), expected_highlight);
}

TEST(Mark, ToTextWorkedExamples) {
  // The fields in order are 1, 0, 00000000, 00000000, 04, 0 and a 0 options flag; the highlight
  // reads 4, 0, 0000FF00, 0000FF00, 01, 0, 0.
  EXPECT_EQ(MarkToText(DefaultMark()), "1000000000000000000400");
  EXPECT_EQ(MarkToText(SelectionHighlightMark()), "400000FF000000FF000100");

  // Options without circles: a normal displacement vector, large, in blue.
  Mark vector = DefaultMark();
  vector.vector = true;
  vector.vector_kind = 1;
  vector.vector_size = 2;
  vector.circle_width = 1;
  vector.circle_style = 1;
  // After the head come the options flag, vector flag, kind, vector colour, vector size, circle
  // colour, circle width, circle style and a 00 circle count, 45 characters in all; the circle
  // fields are written even though circles is off.
  EXPECT_EQ(MarkToText(vector), std::string(kDefaultHead) + "1" + "1" + "1" +
                                    "00FF0000" + "2" + "00000000" + "1" + "1" +
                                    "00");

  // Circles 10 and 90 on a Planar with a red fill.
  Mark circles = DefaultMark();
  circles.symbol = 14;
  circles.item_type = 1;
  circles.fill_colour = 0x000000FF;
  circles.size = 16;
  circles.border = 2;
  circles.circles = true;
  circles.circle_set[90] = true;
  circles.circle_set[10] = true;
  circles.circle_colour = 0x00123456;
  // Symbol 14 is the single digit E and size 16 is 10, and the entries come out in ascending
  // order, 0A then 5A, although 90 was set first.
  EXPECT_EQ(MarkToText(circles), std::string("E") + "1" + "000000FF" +
                                     "00000000" + "10" + "2" + "1" + "0" + "0" +
                                     "00FF0000" + "0" + "00123456" + "0" + "0" +
                                     "02" + "0A" + "5A");

  // The circles flag alone decides whether entries are written.
  Mark entries_without_flag = vector;
  entries_without_flag.circle_set[5] = true;
  EXPECT_EQ(MarkToText(entries_without_flag), MarkToText(vector));
}

TEST(Mark, FromHandWrittenText) {
  // Symbol 10, Planar, fill 0x00FF8000, line red, size 16, bold.
  const Mark plain = MarkFromText("A100FF8000000000FF1020", DefaultMark());
  EXPECT_EQ(plain.symbol, 10);
  EXPECT_EQ(plain.item_type, 1);
  EXPECT_EQ(plain.fill_colour, 0x00FF8000u);
  EXPECT_EQ(plain.line_colour, 0x000000FFu);
  EXPECT_EQ(plain.size, 16);
  EXPECT_EQ(plain.border, 2);
  EXPECT_FALSE(plain.vector);
  EXPECT_FALSE(plain.circles);

  // Options: vector flag 0 but kind 2, green vector, three circles; lower
  // case digits are read too.
  core::Status status;
  // With options flag 1 and vector flag 0, the kind, colour and size are still read, and count 03
  // gives entries 1, 2 and 0x59 = 89.
  const Mark options =
      MarkFromText(std::string("3") + "0" + "00000000" + "00000000" + "05" +
                       "1" + "1" + "0" + "2" + "0000ff00" + "1" + "00ABCDEF" +
                       "2" + "1" + "03" + "01" + "02" + "59",
                   DefaultMark(), &status);
  EXPECT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(options.symbol, 3);
  EXPECT_EQ(options.size, 5);
  EXPECT_EQ(options.border, 1);
  EXPECT_FALSE(options.vector);
  EXPECT_EQ(options.vector_kind, 2);
  EXPECT_EQ(options.vector_colour, 0x0000FF00u);
  EXPECT_EQ(options.vector_size, 1);
  EXPECT_EQ(options.circle_colour, 0x00ABCDEFu);
  EXPECT_EQ(options.circle_width, 2);
  EXPECT_EQ(options.circle_style, 1);
  EXPECT_TRUE(options.circles);
  for (int k = 1; k <= 90; ++k) {
    EXPECT_EQ(options.circle_set[k], k == 1 || k == 2 || k == 89) << k;
  }
}

TEST(Mark, ShortTextsGiveTheDefault) {
  Mark start = DefaultMark();
  start.symbol = 7;  // a caller's own default is honoured
  for (const char* text : {"", "1", "A100FF8000000", "A100FF80000Z!"}) {
    core::Status status(StatusCode::kIoError, "stale");
    // Each of these texts has at most 13 characters, even invalid ones: the whole start record
    // comes back, and a passed-in status is reset to ok instead of staying stale.
    EXPECT_EQ(MarkFromText(text, start, &status), start) << text;
    EXPECT_TRUE(status.ok()) << text;
  }
}

TEST(Mark, MalformedFieldsKeepTheirDefault) {
  struct Case {
    const char* text;
    Mark expected;
  };
  Mark bad_type = DefaultMark();
  bad_type.symbol = 5;
  bad_type.fill_colour = 0x00FF0000;
  Mark cut_line = DefaultMark();
  cut_line.symbol = 2;
  cut_line.fill_colour = 0x000000FF;
  Mark bad_size = DefaultMark();
  bad_size.symbol = 6;
  bad_size.border = 2;
  // Each bad field keeps its default while later fields are still decoded: G keeps item type 0,
  // the 4-character line colour keeps 0, and a size with a blank keeps 4 while the border 2 after
  // it is read.
  const Case cases[] = {
      // Item type "G": the rest is still read.
      {"5G00FF00000000000004000", bad_type},
      // 14 characters: the line colour is cut short.
      {"20000000FF0000", cut_line},
      // Size " 4" and no options flag.
      {"600000000000000000 42", bad_size},
  };
  for (const Case& c : cases) {
    core::Status status;
    EXPECT_EQ(MarkFromText(c.text, DefaultMark(), &status), c.expected)
        << c.text;
    EXPECT_EQ(status.code(), StatusCode::kFormatError) << c.text;
    EXPECT_FALSE(status.message().empty());
  }
  // Without a Status the decoder still works.
  EXPECT_EQ(MarkFromText("5G00FF00000000000004000", DefaultMark()), bad_type);
}

TEST(Mark, CircleCountsAndEntries) {
  const std::string head = std::string(kDefaultHead) + "1" + "0" + "0" +
                           "00FF0000" + "0" + "00000000" + "0" + "0";
  {
    // Count 3 but only one entry present: it is kept, the cut is reported.
    core::Status status;
    // Count 03 promises three entries: 0A is read in full and the lone 5 is too short, so 10 is
    // set and the shortfall is reported.
    const Mark m =
        MarkFromText(head + "03" + "0A" + "5", DefaultMark(), &status);
    EXPECT_TRUE(m.circles);
    EXPECT_TRUE(m.circle_set[10]);
    EXPECT_EQ(status.code(), StatusCode::kFormatError);
  }
  {
    // Entry numbers outside 1..90 (0, 91, 255) are ignored.
    core::Status status;
    // Entries 00, 5B (91) and FF (255) fall outside 1 to 90 and are skipped without an error, so
    // only 01 sets a flag.
    const Mark m = MarkFromText(head + "04" + "00" + "5B" + "FF" + "01",
                                DefaultMark(), &status);
    EXPECT_TRUE(status.ok());
    EXPECT_TRUE(m.circles);
    for (int k = 0; k <= 90; ++k) EXPECT_EQ(m.circle_set[k], k == 1) << k;
  }
  {
    // Count 0: no circles, even with entries following.
    const Mark m = MarkFromText(head + "00" + "0A", DefaultMark());
    // A count of 00 turns circles off, and the trailing 0A is not read as an entry.
    EXPECT_FALSE(m.circles);
    EXPECT_FALSE(m.circle_set[10]);
  }
}

// Each field is drawn within what the text can carry: a symbol up to 14 fits one hex digit, a size
// up to 16 fits two, colours are 24-bit, and each circle from 1 to 90 is set with odds of one in
// ten.
Mark RandomMark(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
  };
  Mark m;
  m.symbol = static_cast<std::uint8_t>(pick(0, 14));
  m.item_type = static_cast<std::uint8_t>(pick(0, 1));
  m.fill_colour = static_cast<Colour>(pick(0, 0xFFFFFF));
  m.line_colour = static_cast<Colour>(pick(0, 0xFFFFFF));
  m.size = pick(0, 16);
  m.border = pick(0, 2);
  m.vector = pick(0, 1) == 1;
  m.vector_kind = pick(0, 2);
  m.vector_colour = static_cast<Colour>(pick(0, 0xFFFFFF));
  m.vector_size = pick(0, 2);
  for (int k = 1; k <= 90; ++k) m.circle_set[k] = pick(0, 9) == 0;
  m.circles = pick(0, 1) == 1;
  m.circle_colour = static_cast<Colour>(pick(0, 0xFFFFFF));
  m.circle_width = pick(0, 2);
  m.circle_style = pick(0, 1);
  return m;
}

TEST(Mark, TextRoundTripOfRandomRecords) {
  constexpr unsigned kSeed = 20240611;
  std::mt19937 rng(kSeed);
  for (int i = 0; i < 500; ++i) {
    const Mark m = RandomMark(rng);
    const std::string text = MarkToText(m);
    core::Status status;
    const Mark back = MarkFromText(text, DefaultMark(), &status);
    ASSERT_TRUE(status.ok()) << "seed " << kSeed << " text " << text;
    // What the text carries: no option fields without options, no
    // entries without the circles flag.
    Mark expected = m;
    // Without vector or circles no options tail is written, so the decoder leaves these six fields
    // at DefaultMark's values.
    if (!m.vector && !m.circles) {
      const Mark d = DefaultMark();
      expected.vector_kind = d.vector_kind;
      expected.vector_colour = d.vector_colour;
      expected.vector_size = d.vector_size;
      expected.circle_colour = d.circle_colour;
      expected.circle_width = d.circle_width;
      expected.circle_style = d.circle_style;
    }
    if (!m.circles) expected.circle_set = {};
    // A 45-character text means the tail ended at count 00: circles was on but no entry was drawn,
    // and count 0 decodes as circles off.
    if (m.circles && text.size() == 45) expected.circles = false;  // none set
    ASSERT_EQ(back, expected) << "seed " << kSeed << " text " << text;
  }
}

TEST(Mark, DecodersSurviveArbitraryBytes) {
  constexpr unsigned kSeed = 7;
  std::mt19937 rng(kSeed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> length(0, 260);
  const std::string alphabet = "0123456789ABCDEFabcdefG \t[],.-RGB";
  for (int i = 0; i < 2000; ++i) {
    std::string text(static_cast<std::size_t>(length(rng)), '\0');
    for (char& c : text) {
      // Even iterations use raw bytes and odd ones draw from characters the decoders parse (hex
      // digits, G, blanks, tabs, RGB brackets and separators), so both arbitrary and near-valid
      // fields appear.
      c = (i % 2 == 0)
              ? static_cast<char>(byte(rng))
              : alphabet[static_cast<std::size_t>(byte(rng)) % alphabet.size()];
    }
    core::Status status;
    const Mark m = MarkFromText(text, DefaultMark(), &status);
    // Whatever was read encodes back to a text of a valid length.
    EXPECT_GE(MarkToText(m).size(), 22u);
    // The descriptor decoder runs on the same text with its result unchecked; the test only
    // requires it to return.
    MarkFromDescriptor(text, ItemType::kPlanar, DefaultMark());
  }
}

TEST(Mark, DescriptorPointSizes) {
  // p >= 12: |round(12 (p - 12) / 56 + 4)|; p < 12: |round(4 (p - 2) / 10)|.
  struct Case {
    const char* points;
    int size;
  };
  const Case cases[] = {
      {"12", 4},    // 4
      {"68", 16},   // 12 * 56 / 56 + 4
      {"40", 10},   // 12 * 28 / 56 + 4 = 10
      {"33", 8},    // 4.5 + 4 = 8.5, half to even
      {"19", 6},    // 1.5 + 4 = 5.5, half to even
      {"10", 3},    // 3.2
      {"7", 2},     // 2.0
      {"3.25", 0},  // 0.5, half to even
      {"0", 1},     // |round(-0.8)|
      {"-20", 9},   // |round(-8.8)|
      {" 12 ", 4},  // blanks around the number
  };
  for (const Case& c : cases) {
    // The name goes in field 0 and the point size in field 1, separated by a tab.
    const std::string descriptor = std::string("Cross\t") + c.points;
    EXPECT_EQ(
        MarkFromDescriptor(descriptor, ItemType::kLinear, DefaultMark()).size,
        c.size)
        << c.points;
  }
}

TEST(Mark, DescriptorFields) {
  // Field 2 and 4 are not read.
  const Mark planar = MarkFromDescriptor(
      "Circle\t10\tsolid\t15\tx\t1\tRGB[255,128,0]\tRGB[0,0,255]",
      ItemType::kPlanar, DefaultMark());
  // Circle gives symbol 3, 10 points gives size round(3.2) = 3, weight 15 gives border 2, field 5
  // set to 1 on a Planar turns circles on with circle 90, and the RGB triples pack red in the low
  // byte.
  Mark expected = DefaultMark();
  expected.symbol = 3;
  expected.item_type = 1;
  expected.size = 3;
  expected.border = 2;
  expected.circles = true;
  expected.circle_set[90] = true;
  expected.fill_colour = 0x000080FF;  // 255 + 256 * 128
  expected.line_colour = 0x00FF0000;  // 65536 * 255
  EXPECT_EQ(planar, expected);

  // On a Linear the same field 5 value 1 sets the vector flag instead of circles, and empty fields
  // 2 and 4 cause no trouble.
  const Mark linear = MarkFromDescriptor("Star\t12\t\t8\t\t1",
                                         ItemType::kLinear, DefaultMark());
  EXPECT_EQ(linear.symbol, 8);
  EXPECT_EQ(linear.border, 1);
  EXPECT_TRUE(linear.vector);
  EXPECT_FALSE(linear.circles);

  struct Name {
    const char* word;
    int symbol;
  };
  // Names must match exactly: other words, differently cased ones and the empty name give 1, which
  // is also the default's symbol.
  const Name names[] = {{"Point", 0},    {"Cross", 1},     {"DCross", 2},
                        {"Circle", 3},   {"Rect", 4},      {"Spade", 5},
                        {"Triangle", 6}, {"RTriangle", 7}, {"Star", 8},
                        {"Hexagon", 1},  {"circle", 1},    {"", 1}};
  for (const Name& n : names) {
    EXPECT_EQ(
        MarkFromDescriptor(n.word, ItemType::kLinear, DefaultMark()).symbol,
        n.symbol)
        << n.word;
  }

  struct Weight {
    const char* weight;
    int border;
  };
  // As far as these cases reach, weights up to 7 give border 0, 8 to 14 give border 1, and 15 and
  // above give border 2.
  const Weight weights[] = {{"0", 0},  {"7", 0},  {"8", 1},
                            {"14", 1}, {"15", 2}, {"40", 2}};
  for (const Weight& w : weights) {
    const std::string descriptor = std::string("Rect\t12\t\t") + w.weight;
    EXPECT_EQ(
        MarkFromDescriptor(descriptor, ItemType::kLinear, DefaultMark()).border,
        w.border)
        << w.weight;
  }
}

TEST(Mark, DescriptorGarbageKeepsDefaults) {
  Mark start = DefaultMark();
  start.size = 9;
  start.border = 1;
  start.fill_colour = 0x00010203;
  start.line_colour = 0x00040506;
  // Each descriptor breaks its fields with non-numbers, exponents, two dots, short, long or
  // out-of-range RGB lists and wrong brackets; each bad field leaves the start record's value,
  // which the odd size 9 and border 1 make visible.
  const char* descriptors[] = {
      "Cross\tbig\t\theavy\t\t0\tRGB[1,2]\tRGB[300,0,0]",
      "Cross\t1e3\t\t7x\t\t0\tRGB(1,2,3)\tRGB[1,2,3",
      "Cross\t\t\t\t\t\tRGB[]\tRGB[-1,0,0]",
      "Cross\t12.5.1\t\t--8\t\t\tRGB[1,2,3,4]\tRGB[1.5,2,3]",
      "Cross",
  };
  for (const char* d : descriptors) {
    Mark expected = start;
    const Mark m = MarkFromDescriptor(d, ItemType::kLinear, start);
    EXPECT_EQ(m, expected) << d;
  }
  // Field 5 "0" sets nothing; the item type always comes from the caller.
  const Mark m = MarkFromDescriptor("Cross\t12\t\t1\t\t0", ItemType::kPlanar,
                                    DefaultMark());
  EXPECT_FALSE(m.circles);
  EXPECT_FALSE(m.vector);
  EXPECT_EQ(m.type(), ItemType::kPlanar);
}

}  // namespace
}  // namespace vornet::render
