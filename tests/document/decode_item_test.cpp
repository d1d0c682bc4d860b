#include "document/decode_item.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "testing/printers.h"

namespace vornet::document {
namespace {

constexpr double kTolDeg = 1e-9;
constexpr double kTolRadius = 1e-12;

Table OneRow(const std::string& record, const std::string& first,
             const std::string& second, const std::string& type) {
  Table table;
  const int row = table.AppendRow();
  table.SetCell(row, Table::kRecordColumn, record);
  table.SetCell(row, Table::kFirstAngleColumn, first);
  table.SetCell(row, Table::kSecondAngleColumn, second);
  table.SetCell(row, Table::kTypeColumn, type);
  return table;
}

DecodedItem Decode(const std::string& record, const std::string& first,
                   const std::string& second, const std::string& type) {
  return DecodeItem(OneRow(record, first, second, type), 1,
                    core::Projection::kEqualAngle, render::DefaultMark());
}

void ExpectDirection(const DecodedItem& item, double phi, double rho,
                     const std::string& what) {
  ASSERT_TRUE(item.status.ok()) << what;
  EXPECT_NEAR(item.direction.phi, phi, kTolDeg) << what;
  EXPECT_NEAR(item.direction.rho, rho, kTolDeg) << what;
}

// Dip directions and trends worked by hand from the strike and the side
// named by the quadrant (a plane dips at right angles to its strike).
TEST(DecodeItem, StrikeDipTables) {
  struct Case {
    const char* type;
    const char* strike;
    const char* quadrant;
    double phi;
  } cases[] = {
      {"Planar", " 80.00", "N", 350},  // a < 90: a + 270
      {"Planar", "100.00", "N", 10},   // a >= 90: a - 90
      {"Planar", " 90.00", "N", 0},    // boundary belongs to a - 90
      {"Planar", "120.00", "NE", 30},
      {"Planar", " 30.00", "E", 120},  // a < 90: a + 90
      {"Planar", " 90.00", "E", 0},    // a >= 90: a - 90
      {"Planar", "150.00", "E", 60},
      {"Planar", " 45.00", "SE", 135},
      {"Planar", "100.00", "S", 190},
      {"Planar", "170.00", "SW", 260},
      {"Planar", " 30.00", "W", 300},  // a < 90: a + 270
      {"Planar", "150.00", "W", 240},  // a >= 90: a + 90
      {"Planar", " 20.00", "NW", 290},
      {"Linear", "135.00", "N", -45},  // kept negative, not 315
      {"Linear", " 90.00", "N", 90},   // only a > 90 turns
      {"Linear", " 30.00", "N", 30},
      {"Linear", " 60.00", "NE", 60},
      {"Linear", " 90.00", "E", 90},
      {"Linear", "120.00", "SE", 120},
      {"Linear", " 30.00", "S", 210},  // a < 90: a + 180
      {"Linear", " 90.00", "S", 90},
      {"Linear", "120.00", "S", 120},
      {"Linear", " 40.00", "SW", 220},
      {"Linear", "100.00", "W", 280},
      {"Linear", "150.00", "NW", 330},
      {"", " 30.00", "S", 210},  // anything but "Planar" reads as a Linear
  };
  for (const Case& c : cases) {
    const std::string what =
        std::string(c.type) + " " + c.strike + " " + c.quadrant;
    const DecodedItem item = Decode(
        std::string("N=S,DipDir=") + c.quadrant + ",M=1000000000000000000400",
        c.strike, " 40.00", c.type);
    const bool planar = std::string(c.type) == "Planar";
    ExpectDirection(item, c.phi, planar ? 40.0 : 130.0, what);
    EXPECT_EQ(item.notation, core::Notation::kStrikeDip);
  }
}

TEST(DecodeItem, ClarAndPoleDistanceRows) {
  ExpectDirection(Decode("N=C", " 45.00", "  0.00", "Linear"), 45, 90,
                  "Clar Linear plunge 0 is horizontal");
  ExpectDirection(Decode("N=C", " 45.00", "  0.00", "Planar"), 45, 0,
                  "Clar Planar dip 0 has a vertical normal");
  ExpectDirection(Decode("N=C", "120.00", " 30.00", "Linear"), 120, 120,
                  "Clar Linear");
  ExpectDirection(Decode("N=P", " 10.00", "120.00", "Linear"), 10, 120,
                  "pole distance unchanged");
  ExpectDirection(Decode("N=P", " 10.00", " 95.00", "Planar"), 10, 95,
                  "95 is a valid rho");
  // No known notation: the two numbers unchecked.
  ExpectDirection(Decode("M=1000000000000000000400", "500", "-20", "Linear"),
                  500, -20, "no N");
  ExpectDirection(Decode("N=X", "7", "8", "Planar"), 7, 8, "unknown N");
  EXPECT_FALSE(Decode("N=X", "7", "8", "Planar").notation.has_value());
}

TEST(DecodeItem, RangesAreInclusiveAndViolationsAreCorrupt) {
  struct Case {
    const char* record;
    const char* first;
    const char* second;
    bool ok;
  } cases[] = {
      {"N=C", "360", "0", true},
      {"N=C", "360.01", "0", false},
      {"N=C", "0", "90", true},
      {"N=C", "-0.01", "10", false},
      {"N=C", "10", "95", false},
      {"N=C", "10", "-1", false},
      {"N=S,DipDir=NE", "180", "90", true},
      {"N=S,DipDir=NE", "180.01", "10", false},
      {"N=S,DipDir=NE", "10", "90.01", false},
      {"N=P", "360", "180", true},
      {"N=P", "10", "180.01", false},
      {"N=P", "-1", "10", false},
  };
  for (const Case& c : cases) {
    const DecodedItem item = Decode(c.record, c.first, c.second, "Planar");
    EXPECT_EQ(item.status.ok(), c.ok)
        << c.record << " " << c.first << " " << c.second;
    if (!c.ok) {
      EXPECT_EQ(item.status,
                core::Status(core::StatusCode::kCorrupt, "Data corrupt!"));
    }
  }
}

TEST(DecodeItem, TextsThatAreNoNumbersAreCorrupt) {
  for (const char* text : {"", "nan", "1e999", "--5", "5,5", "inf", "abc"}) {
    // Even without a notation, where no range is tested.
    for (const char* record : {"N=C", "M=1000000000000000000400"}) {
      EXPECT_EQ(Decode(record, text, "10", "Planar").status.code(),
                core::StatusCode::kCorrupt)
          << record << " first \"" << text << "\"";
      EXPECT_EQ(Decode(record, "10", text, "Planar").status.code(),
                core::StatusCode::kCorrupt)
          << record << " second \"" << text << "\"";
    }
  }
}

TEST(DecodeItem, StrikeDipWithoutKnownQuadrantIsCorrupt) {
  for (const char* record :
       {"N=S", "N=S,DipDir=", "N=S,DipDir=XX", "N=S,DipDir=ne"}) {
    EXPECT_EQ(Decode(record, " 80.00", " 40.00", "Planar").status.code(),
              core::StatusCode::kCorrupt)
        << record;
  }
}

TEST(DecodeItem, RadiusOfTheCentreDistance) {
  // rho 30 (Planar dip 30) and rho 150 (Linear plunge 60) both lie 30
  // degrees from the displayed centre: tan 15 = 2 - sqrt 3 (equal angle),
  // sqrt 2 sin 15 = (sqrt 3 - 1) / 2 (equal area).
  const double equal_angle = 2.0 - std::sqrt(3.0);
  const double equal_area = (std::sqrt(3.0) - 1.0) / 2.0;
  for (const auto& [second, type] :
       {std::pair{" 30.00", "Planar"}, std::pair{" 60.00", "Linear"}}) {
    const Table table = OneRow("N=C", "120.00", second, type);
    EXPECT_NEAR(DecodeItem(table, 1, core::Projection::kEqualAngle,
                           render::DefaultMark())
                    .radius,
                equal_angle, kTolRadius);
    EXPECT_NEAR(DecodeItem(table, 1, core::Projection::kEqualArea,
                           render::DefaultMark())
                    .radius,
                equal_area, kTolRadius);
  }
  // A horizontal line lies on the primitive.
  EXPECT_NEAR(Decode("N=C", "0", "0", "Linear").radius, 1.0, kTolRadius);
}

TEST(DecodeItem, MarkComesFromTheRecord) {
  // symbol 3, Planar, fill red, line green, size 8, border 2, no options.
  const DecodedItem item =
      Decode("N=C,M=31000000FF0000FF000820", "10", "20", "Planar");
  ASSERT_TRUE(item.status.ok());
  EXPECT_EQ(item.mark.symbol, 3);
  EXPECT_EQ(item.mark.item_type, 1);
  EXPECT_EQ(item.mark.fill_colour, render::kRed);
  EXPECT_EQ(item.mark.line_colour, render::kGreen);
  EXPECT_EQ(item.mark.size, 8);
  EXPECT_EQ(item.mark.border, 2);
  EXPECT_EQ(item.record.Value("M"), "31000000FF0000FF000820");

  // No M: the given default. A malformed M does not make the row corrupt.
  render::Mark star = render::DefaultMark();
  star.symbol = 8;
  const Table no_mark = OneRow("N=C", "10", "20", "Planar");
  EXPECT_EQ(DecodeItem(no_mark, 1, core::Projection::kEqualArea, star).mark,
            star);
  const DecodedItem garbled =
      Decode("N=C,M=ZZZZZZZZZZZZZZZZZZZZZZZZ", "10", "20", "Planar");
  EXPECT_TRUE(garbled.status.ok());
}

// Decoding keeps what the last few record texts gave; rows that cycle
// through more records than that, and a change of the default mark, must
// still each decode to their own mark.
TEST(DecodeItem, RowsWithManyRecordsDecodeEachTheirOwn) {
  // Symbol k (hexadecimal digit), Planar, black, size 4, light, no options.
  const std::string kSymbols = "0123456789ABC";
  Table table;
  for (int row = 1; row <= 3 * static_cast<int>(kSymbols.size()); ++row) {
    const char symbol =
        kSymbols[static_cast<std::size_t>(row - 1) % kSymbols.size()];
    const std::string record =
        std::string("N=C,M=") + symbol + "100000000000000000400";
    const std::string_view cells[] = {record, "", "10.00", " 20.00", "Planar"};
    table.AppendRowWithCells(cells);
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (int row = 1; row <= table.row_count(); ++row) {
      const int symbol = (row - 1) % static_cast<int>(kSymbols.size());
      const DecodedItem item = DecodeItem(
          table, row, core::Projection::kEqualArea, render::DefaultMark());
      ASSERT_TRUE(item.status.ok()) << row;
      EXPECT_EQ(item.mark.symbol, symbol) << row;
      EXPECT_EQ(item.record.Value("M").front(),
                kSymbols[static_cast<std::size_t>(symbol)]);
    }
  }
  // A record without M takes the default mark of each call.
  const Table no_mark = OneRow("N=C", "10", "20", "Planar");
  for (int symbol = 0; symbol < 10; ++symbol) {
    render::Mark defaults = render::DefaultMark();
    defaults.symbol = static_cast<std::uint8_t>(symbol);
    EXPECT_EQ(
        DecodeItem(no_mark, 1, core::Projection::kEqualArea, defaults).mark,
        defaults);
  }
}

TEST(DecodeItem, RowOutOfRange) {
  const Table table = OneRow("N=C", "10", "20", "Planar");
  for (int row : {0, 2, -1}) {
    EXPECT_EQ(DecodeItem(table, row, core::Projection::kEqualAngle,
                         render::DefaultMark())
                  .status.code(),
              core::StatusCode::kInvalidArgument);
  }
}

}  // namespace
}  // namespace vornet::document
