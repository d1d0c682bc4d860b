#ifndef VORNET_CRYSTAL_CTF_READER_H_
#define VORNET_CRYSTAL_CTF_READER_H_

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"
#include "crystal/bounded_line_reader.h"
#include "crystal/ebsd_point.h"
#include "crystal/structure.h"

namespace vornet::crystal {

// Reader of HKL "Channel Text File" exports (".ctf"), one part at a time
// and one line at a time, so that a map of millions of points never sits
// in memory as text. The parts, in file order:
//
//   Channel Text File                           first line
//   Prj<TAB>...  JobMode<TAB>Grid  XCells ...   header lines
//   Phases<TAB>n                                ends the header
//   a;b;c<TAB>alpha;beta;gamma<TAB>name<TAB>Laue<TAB>space group<TAB>...
//                                               n phase lines
//   Phase<TAB>X<TAB>Y<TAB>Bands<TAB>Error<TAB>Euler1 ... BS
//                                               the table header
//   4<TAB>87.890<TAB>19.100<TAB>7<TAB>0<TAB>80.509 ...
//                                               one data line per point
//
// Cell lengths are as the file gives them (Angstrom); only their ratios
// matter. Laue groups are in the EBSD numbering 1..11.
//
// Every text is case-sensitive, as the exporting program writes it. Names
// and header values are read as UTF-8 when well formed, else as
// Windows-1252; data fields are numbers and stay as they are.

// Splits a line into fields at runs of tab characters and spaces. A field
// that starts with a double quote runs to the closing quote and keeps its
// blanks; the quotes are removed and two quotes in a row inside stand for
// one. The quoted text is unescaped in place, so `line` changes. The
// views point into `line`.
void SplitCtfFields(std::span<char> line,
                    std::vector<std::string_view>& fields);

// A phase line read.
struct CtfPhaseLine {
  // Name, cell and Laue group; the reciprocal values are not computed.
  // What is missing keeps the defaults: name "unknown", a = b = c = 1,
  // alpha = beta = gamma = 90, Laue group 1.
  TStructure phase;
  // A field was missing or a cell value was not a number.
  bool incomplete = false;
  // The Laue field is there but is no whole number from 1 to 11; the
  // phase then holds the number read, or 0 when it is not a number.
  bool laue_unsupported = false;
  std::string laue_text;  // the Laue field as it stands
};

// Reads one phase line. Lines holding a tab are split at every tab
// (empty fields count), so that names with spaces ("Fe Martensite",
// "Garnet - (Mg,Ni)3Al2(") stay whole: field 0 the lengths "a;b;c",
// field 1 the angles "alpha;beta;gamma", field 2 the name, field 3 the
// Laue group, then the space group and reference fields, which are not
// used. A line without a tab is split as every other line. Decimal
// commas are read only in the cell fields: names and references keep
// their commas.
CtfPhaseLine ParseCtfPhaseLine(std::string_view line);

class CtfReader {
 public:
  explicit CtfReader(std::istream& in);

  // Reads the first line and the header lines up to and including the
  // "Phases" line. Fails with
  //   kNotChannelTextFile when the first line, trimmed, is not
  //     "Channel Text File" (an empty file included);
  //   kPhasesLineNotFound when the file ends, or holds an empty line,
  //     before the "Phases" line;
  //   kPhaseCountUnreadable when its count is no whole number >= 0.
  core::Status ReadHeader();

  // The first line, trimmed; valid once ReadHeader has read it.
  const std::string& first_line() const { return first_line_; }
  // The value of the last "JobMode" line; empty when there is none.
  const std::string& job_mode() const { return job_mode_; }
  // "\rJobmode=", "\rXCells=" and "\rYCells=" with the second field of
  // each "JobMode", "XCells" and "YCells" header line, in file order.
  const std::string& header_information() const { return header_info_; }
  // The number of phase lines that the "Phases" line announces.
  std::int64_t phase_count() const { return phase_count_; }

  // Reads the next phase line. Fails with kPhaseLinesMissing, and reads
  // nothing more, when the file ends or holds an empty line or the table
  // header instead.
  core::Status ReadPhaseLine(CtfPhaseLine& phase);

  // Reads the line after the phase lines; kTableHeaderNotFound unless its
  // first field is "Phase".
  core::Status ReadTableHeader();

  // Reads data lines until one with exactly 11 fields, writes it into
  // `point` (every "," read as ".") and returns true; false at the end of
  // the file. Lines with another number of fields, and lines longer than
  // the line reader's limit, are skipped and counted.
  bool NextPoint(EbsdPoint& point);
  std::int64_t skipped_lines() const { return skipped_lines_; }

 private:
  BoundedLineReader lines_;
  std::vector<std::string_view> fields_;
  std::string first_line_;
  std::string job_mode_;
  std::string header_info_;
  std::int64_t phase_count_ = 0;
  std::int64_t skipped_lines_ = 0;
};

// The messages of the ".ctf" reader, as the user sees them.
inline constexpr char kNotChannelTextFile[] =
    "This is not a channel text file!";
inline constexpr char kTableHeaderNotFound[] = "Table header line not found!";
// The file ends, or holds an empty line, before its "Phases" line.
inline constexpr char kPhasesLineNotFound[] = "Phases line not found!";
inline constexpr char kPhaseCountUnreadable[] =
    "Number of phases not readable!";
// Fewer phase lines than the "Phases" line announces.
inline constexpr char kPhaseLinesMissing[] = "Phase lines missing!";

// "Job mode " + mode + " not supported!"
std::string CtfJobModeMessage(std::string_view job_mode);
// "Phase line " + number + " incomplete!", number counted from 1.
std::string CtfPhaseLineIncompleteMessage(std::int64_t number);
// "Laue group " + text + " not supported!"
std::string CtfLaueGroupMessage(std::string_view laue_text);

}  // namespace vornet::crystal

#endif  // VORNET_CRYSTAL_CTF_READER_H_
