/*
 * Tests CrcReader and RecReader, which decode fixed-size little-endian binary records into
 * EbsdPoint rows of text cells. Records are built with RecordBytes. ReadCrc drains a reader with
 * Next until it returns false, then reports truncated(). truncated() is true when leftover bytes
 * don't form a whole record. The CRC layout depends on CrcJobMode: 25 bytes per record for
 * kRegularGrid and 33 for both operator modes.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "crystal/crc_reader.h"
#include "crystal/ebsd_point.h"
#include "crystal/ebsd_test_bytes.h"
#include "crystal/rec_reader.h"

namespace vornet::crystal {

// gtest finds this PrintTo by argument-dependent lookup in EbsdPoint's namespace, so a failed
// comparison prints each cell in brackets.
void PrintTo(const EbsdPoint& point, std::ostream* os) {
  for (const std::string& cell : point.cells) *os << '[' << cell << ']';
}

namespace {

using testing::RecordBytes;

constexpr float kPi = std::numbers::pi_v<float>;

// truncated may be null. When it is given, it receives the reader's truncated() after the last
// record.
std::vector<EbsdPoint> ReadCrc(const std::string& bytes, CrcJobMode mode,
                               bool* truncated = nullptr) {
  std::istringstream in(bytes);
  CrcReader reader(in, mode);
  std::vector<EbsdPoint> points;
  EbsdPoint point;
  while (reader.Next(point)) points.push_back(point);
  if (truncated != nullptr) *truncated = reader.truncated();
  return points;
}

EbsdPoint Point(std::array<std::string, EbsdPoint::kColumnCount> cells) {
  return EbsdPoint{std::move(cells)};
}

// phi1 = pi, Phi = pi / 2, phi2 = 0 in radians: 180.00, 90.00, 0.00.
RecordBytes& Angles(RecordBytes& bytes) {
  return bytes.F32(kPi).F32(kPi / 2).F32(0.0f);
}

TEST(CrcReader, ReadsTheThreeJobModeLayouts) {
  RecordBytes grid;
  // A regular-grid record holds a phase byte, three angles, one float, four bytes and four zero
  // bytes. Cells 1 and 2 stay empty.
  Angles(grid.U8(1)).F32(0.5f).U8(200).U8(45).U8(9).U8(3).Zeros(4);
  ASSERT_EQ(grid.bytes().size(), 25u);
  EXPECT_EQ(
      ReadCrc(grid.bytes(), CrcJobMode::kRegularGrid),
      std::vector<EbsdPoint>{Point({"1", "", "", "180.00", "90.00", "0.00",
                                    "0.50", "200", "45", "9", "3"})});

  RecordBytes op;
  Angles(op.U8(2).F32(7.0f).F32(8.0f))
      .F32(0.25f)
      .U8(1)
      .U8(2)
      .U8(3)
      .U8(255)
      .Zeros(4);
  ASSERT_EQ(op.bytes().size(), 33u);
  // Although 7 and 8 are written as floats in kOperator mode, the expected cells 1 and 2 are "0".
  EXPECT_EQ(
      ReadCrc(op.bytes(), CrcJobMode::kOperator),
      std::vector<EbsdPoint>{Point({"2", "0", "0", "180.00", "90.00", "0.00",
                                    "0.25", "1", "2", "3", "255"})});

  RecordBytes modified;
  Angles(modified.U8(3))
      .F32(1.75f)
      .U8(4)
      .U8(5)
      .U8(6)
      .U8(7)
      .Zeros(4)
      .F32(12.5f)
      .F32(-3.125f);
  ASSERT_EQ(modified.bytes().size(), 33u);
  // In kOperatorModified the two trailing floats appear as cells 1 and 2, and -3.125 rounds away
  // from zero to "-3.13".
  EXPECT_EQ(
      ReadCrc(modified.bytes(), CrcJobMode::kOperatorModified),
      std::vector<EbsdPoint>{Point({"3", "12.50", "-3.13", "180.00", "90.00",
                                    "0.00", "1.75", "4", "5", "6", "7"})});
}

TEST(CrcReader, DropsAnIncompleteLastRecordAndKeepsTheOthers) {
  RecordBytes bytes;
  for (int i = 0; i < 5000; ++i) {  // more than one read block
    Angles(bytes.U8(i % 256)).F32(0.0f).Zeros(8);
  }
  bool truncated = false;
  const std::string whole = bytes.bytes();
  EXPECT_EQ(ReadCrc(whole, CrcJobMode::kRegularGrid, &truncated).size(), 5000u);
  EXPECT_FALSE(truncated);
  const std::vector<EbsdPoint> points = ReadCrc(
      whole.substr(0, whole.size() - 7), CrcJobMode::kRegularGrid, &truncated);
  EXPECT_TRUE(truncated);
  ASSERT_EQ(points.size(), 4999u);
  EXPECT_EQ(points.back().cells[0], std::to_string(4998 % 256));
  EXPECT_TRUE(ReadCrc("", CrcJobMode::kOperator, &truncated).empty());
  EXPECT_FALSE(truncated);
  // Three bytes are less than one record, so nothing is read but truncated is set. An empty stream
  // is not truncated.
  EXPECT_TRUE(ReadCrc("abc", CrcJobMode::kOperator, &truncated).empty());
  EXPECT_TRUE(truncated);
}

TEST(RecReader, ReadsChannel4RecordsWithTheirSignedStatusByte) {
  RecordBytes bytes;
  // U8(-3) stores byte 253, which RecReader shows as "-3" in cell 7 by reading it as signed.
  Angles(bytes.U8(1).F32(10.25f).F32(20.5f)).U8(17).U8(-3).U8(90).U8(100).U8(2);
  Angles(bytes.U8(255).F32(0.0f).F32(1e7f)).U8(0).U8(127).U8(0).U8(0).U8(0);
  ASSERT_EQ(bytes.bytes().size(), 2 * kRecRecordSize);
  // The four extra bytes of "tail" are less than a record, so both records are read and
  // truncated() ends true.
  std::istringstream in(bytes.bytes() + "tail");
  RecReader reader(in);
  std::vector<EbsdPoint> points;
  EbsdPoint point;
  while (reader.Next(point)) points.push_back(point);
  EXPECT_TRUE(reader.truncated());
  const std::vector<EbsdPoint> expected = {
      Point({"1", "10.25", "20.50", "180.00", "90.00", "0.00", "17", "-3", "90",
             "100", "2"}),
      Point({"255", "0.00", "1E7", "180.00", "90.00", "0.00", "0", "127", "0",
             "0", "0"})};
  EXPECT_EQ(points, expected);
}

}  // namespace
}  // namespace vornet::crystal
