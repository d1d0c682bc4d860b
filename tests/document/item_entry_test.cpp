/*
 * Tests ComposeItemRow and AppendItemRow. ComposeItemRow turns an ItemEntry into the six fixed
 * cells of a table row plus a status; the entry carries a notation, two angle texts, a type, a
 * quadrant, a comment and a mark. AppendItemRow writes such a row into a Table. Angles are
 * normalised for the notation and written as two-decimal texts right-aligned in six characters.
 * The record cell holds the notation letter, any dip quadrant and the mark text. Refused entries
 * carry a kRefused status with a message, and an appended row is read back through DecodeItem to
 * confirm its direction.
 */
#include "document/item_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "document/decode_item.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

// Builds an entry with the default mark and no comment; the quadrant stays empty unless one is
// given.
ItemEntry Entry(core::Notation notation, std::string first, std::string second,
                core::ItemType type = core::ItemType::kPlanar,
                std::string quadrant = "") {
  ItemEntry entry;
  entry.notation = notation;
  entry.first_text = std::move(first);
  entry.second_text = std::move(second);
  entry.type = type;
  entry.quadrant = std::move(quadrant);
  entry.mark = render::DefaultMark();
  return entry;
}

// Stored values from the entry examples worked by hand.
TEST(ItemEntry, NormalisedValuesAsAngleTexts) {
  using core::ItemType;
  using core::Notation;
  struct Case {
    ItemEntry entry;
    const char* first;
    const char* second;
  } cases[] = {
      {Entry(Notation::kClar, "30", "-20"), "210.00", " 20.00"},
      {Entry(Notation::kClar, "30", "120"), "210.00", " 60.00"},
      {Entry(Notation::kClar, "350", "-100"), "350.00", " 80.00"},
      {Entry(Notation::kClar, "-30", "45"), "330.00", " 45.00"},
      {Entry(Notation::kClar, "720", "10"), "  0.00", " 10.00"},
      {Entry(Notation::kClar, "30,5", "10.25"), " 30.50", " 10.25"},
      {Entry(Notation::kStrikeDip, "200", "30", ItemType::kPlanar, "NW"),
       " 20.00", " 30.00"},
      {Entry(Notation::kStrikeDip, "80", "-30", ItemType::kPlanar, "N"),
       " 80.00", " 30.00"},
      {Entry(Notation::kStrikeDip, "10", "20", ItemType::kLinear, "N"),
       " 10.00", " 20.00"},
      {Entry(Notation::kPoleDistance, "10", "200"), "190.00", "160.00"},
      {Entry(Notation::kPoleDistance, "-90", "-30"), " 90.00", " 30.00"},
  };
  // Clar 30 / 120: a dip over 90 becomes 180 - 120 = 60 and the azimuth turns by 180 to 210. Clar
  // 350 / -100 first turns the dip positive and the azimuth to 170, then folds 100 to 80 and turns
  // the azimuth back to 350. Pole distance -90 / -30 gives 90 / 30 by the same 180 turn.
  for (const Case& c : cases) {
    const ComposedItemRow row = ComposeItemRow(c.entry);
    ASSERT_TRUE(row.status.ok())
        << c.entry.first_text << " " << c.entry.second_text;
    // A comma counts as a decimal point, so "30,5" gives 30.50, and azimuths wrap into 0 to 360,
    // so 720 gives 0 and -30 gives 330.
    EXPECT_EQ(row.cells.first_angle, c.first) << c.entry.first_text;
    EXPECT_EQ(row.cells.second_angle, c.second) << c.entry.second_text;
  }
}

TEST(ItemEntry, RecordAndFixedCells) {
  ItemEntry entry = Entry(core::Notation::kStrikeDip, "200", "30",
                          core::ItemType::kPlanar, "NW");
  entry.comment = "fault\r\nplane";
  // Symbol 5 makes the mark number cell "5:".
  entry.mark.symbol = 5;
  const ComposedItemRow row = ComposeItemRow(entry);
  ASSERT_TRUE(row.status.ok());
  // The mark takes the entry's type: symbol 5, Planar, default otherwise.
  EXPECT_EQ(row.cells,
            (ItemRowCells{"N=S,DipDir=NW,M=5100000000000000000400", " 20.00",
                          " 30.00", "Planar", "5:", "fault plane"}));
  EXPECT_EQ(row.mark.item_type, 1);

  const ComposedItemRow clar = ComposeItemRow(
      Entry(core::Notation::kClar, "120", "45", core::ItemType::kLinear));
  EXPECT_EQ(clar.cells.record, "N=C,M=1000000000000000000400");
  EXPECT_EQ(clar.cells.type_word, "Linear");
  EXPECT_EQ(clar.cells.mark_number, "1:");
  // Pole-distance records start with N=P and Clar records with N=C.
  EXPECT_EQ(ComposeItemRow(Entry(core::Notation::kPoleDistance, "1", "2"))
                .cells.record,
            "N=P,M=1100000000000000000400");
}

TEST(ItemEntry, CommentLinesAndCirclePrefix) {
  ItemEntry entry = Entry(core::Notation::kClar, "120", "45");
  entry.mark.circles = true;
  entry.mark.circle_set[10] = true;
  entry.mark.circle_set[20] = true;
  struct Case {
    const char* comment;
    std::string cell;
  } cases[] = {
      {"", "//small circle(s) 10\xC2\xB0, 20\xC2\xB0//"},
      {"one\ntwo\rthree\r\n",
       "//small circle(s) 10\xC2\xB0, 20\xC2\xB0// one two three"},
      {"a\r\n\r\nb", "//small circle(s) 10\xC2\xB0, 20\xC2\xB0// a  b"},
      // The comment field's rule: no "//" and no TAB reach the cell.
      {"x//y\tz", "//small circle(s) 10\xC2\xB0, 20\xC2\xB0// x/yz"},
  };
  // Each line break, with CR LF counted as one, becomes a space and a trailing break is dropped,
  // so "a", two breaks and "b" keep two spaces; the circle prefix goes before the comment, and it
  // stands alone when the comment is empty.
  for (const Case& c : cases) {
    entry.comment = c.comment;
    EXPECT_EQ(ComposeItemRow(entry).cells.comment, c.cell) << c.comment;
  }
}

TEST(ItemEntry, RefusedEntries) {
  // A text that does not parse as a number is refused with that text quoted; an empty text is
  // refused the same way.
  const ComposedItemRow not_number =
      ComposeItemRow(Entry(core::Notation::kClar, "abc", "10"));
  EXPECT_EQ(not_number.status, core::Status(core::StatusCode::kRefused,
                                            "\"abc\" is not a number."));
  EXPECT_EQ(ComposeItemRow(Entry(core::Notation::kClar, "10", "")).status,
            core::Status(core::StatusCode::kRefused, "\"\" is not a number."));

  const ComposedItemRow no_quadrant = ComposeItemRow(
      Entry(core::Notation::kStrikeDip, "10", "20", core::ItemType::kPlanar));
  EXPECT_EQ(
      no_quadrant.status,
      core::Status(core::StatusCode::kRefused,
                   "No dip direction specified!\r(Specify dip direction)"));

  // Quadrant N is refused for strike 10 although the normalisation table accepts it for strike 80;
  // the message repeats the type, both angle texts and the quadrant.
  const ComposedItemRow wrong = ComposeItemRow(Entry(
      core::Notation::kStrikeDip, "10", "20", core::ItemType::kPlanar, "N"));
  EXPECT_EQ(wrong.status.code(), core::StatusCode::kRefused);
  EXPECT_EQ(wrong.status.message(),
            "Planar\r10  20  N\rThis is not a valid dip direction!\r"
            "(Check dip Quadrant)");
}

TEST(ItemEntry, AppendFillsExtraColumnsWithTheirDefaults) {
  Table table;
  table.AddExtraColumn({"Size:", " large ;small", false, 100});
  table.AddExtraColumn({"Note:", " ;a;b", true, 100});
  table.AddExtraColumn({"Empty:", "", true, 100});
  // Extra columns 7 to 9 get their defaults: " large " gives the trimmed "large", while a
  // single-space first entry or an empty list gives an empty cell.
  const AppendedItemRow added =
      AppendItemRow(table, Entry(core::Notation::kClar, "30", "-20"));
  ASSERT_TRUE(added.status.ok());
  EXPECT_EQ(added.row, 1);
  EXPECT_EQ(table.Cell(1, 2), "210.00");
  EXPECT_EQ(table.Cell(1, 7), "large");
  EXPECT_EQ(table.Cell(1, 8), "");
  EXPECT_EQ(table.Cell(1, 9), "");

  // The written row decodes to the entry's direction: dip direction 210,
  // dip 20.
  const DecodedItem item =
      DecodeItem(table, 1, core::Projection::kEqualArea, render::DefaultMark());
  ASSERT_TRUE(item.status.ok());
  EXPECT_DOUBLE_EQ(item.direction.phi, 210.0);
  EXPECT_DOUBLE_EQ(item.direction.rho, 20.0);

  // A refused entry appends nothing and reports row 0.
  const AppendedItemRow refused =
      AppendItemRow(table, Entry(core::Notation::kClar, "x", "1"));
  EXPECT_FALSE(refused.status.ok());
  EXPECT_EQ(refused.row, 0);
  EXPECT_EQ(table.row_count(), 1);
}

}  // namespace
}  // namespace vornet::document
