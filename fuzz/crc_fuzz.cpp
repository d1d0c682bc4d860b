// Any bytes as Channel 5 point data (".crc"); the first byte chooses the
// job mode, the next two the grid's cell counts.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "crystal/crc_reader.h"
#include "crystal/ebsd_import.h"

// Inputs under three bytes lack the mode byte and the two grid counts, so they are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  using vornet::crystal::CrcJobMode;
  // The mode is the first byte modulo 3; for example 0x05 gives 2, so kOperatorModified.
  const CrcJobMode mode = data[0] % 3 == 0   ? CrcJobMode::kRegularGrid
                          : data[0] % 3 == 1 ? CrcJobMode::kOperator
                                             : CrcJobMode::kOperatorModified;
  // Only the bytes after the three header bytes are fed to the reader as point data.
  const std::string bytes(reinterpret_cast<const char*>(data) + 3, size - 3);
  std::istringstream in(bytes);
  vornet::crystal::CrcReader reader(in, mode);
  vornet::crystal::EbsdPoint point;
  std::vector<vornet::crystal::EulerListRow> rows;
  while (reader.Next(point)) {
    vornet::crystal::EulerListRow row;
    // Point cells are shifted one column to the right, so column 0 of each row is never set here.
    for (std::size_t i = 0; i < point.cells.size(); ++i) {
      row.cells[i + 1] = point.cells[i];
    }
    rows.push_back(std::move(row));
  }
  const std::size_t record = vornet::crystal::CrcRecordSize(mode);
  // Each whole record must give exactly one row, and a partial tail record gives none but must set
  // truncated().
  if (rows.size() != bytes.size() / record) __builtin_trap();
  if (reader.truncated() != (bytes.size() % record != 0)) __builtin_trap();
  // When WriteGridIndices accepts the counts, the grid of data[1] by data[2] cells must match the
  // row count exactly.
  if (vornet::crystal::WriteGridIndices(rows, data[1], data[2]) &&
      rows.size() != static_cast<std::size_t>(data[1]) * data[2]) {
    __builtin_trap();
  }
  return 0;
}
