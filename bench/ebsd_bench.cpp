// Reading a Channel Text File (".ctf") of 1,000,000 points, against a
// baseline in the same run that only splits the lines into fields at
// tabs. Reading should stay within 3 times the baseline: it adds the
// header, the phase lines, the comma handling and one text cell per field.
// The full import also builds the Euler list (12 cells a row).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "crystal/ctf_reader.h"
#include "crystal/ebsd_import.h"
#include "crystal/euler_data.h"

namespace vornet::crystal {
namespace {

constexpr int kPoints = 1000000;

// A grid map as the Channel programs write it, with CRLF line ends.
const std::string& GeneratedFile() {
  // The text is built on the first call and held through a static pointer for the rest of the run.
  // All three benchmarks then read the same bytes without rebuilding them.
  static const std::string* const text = [] {
    auto* out = new std::string(
        "Channel Text File\r\n"
        "Prj\tC:\\maps\\bench.cpr\r\nAuthor\t\r\nJobMode\tGrid\r\n"
        "XCells\t1000\r\nYCells\t1000\r\nXStep\t0.2\r\nYStep\t0.2\r\n"
        "AcqE1\t0\r\nAcqE2\t0\r\nAcqE3\t0\r\n"
        "Euler angles refer to Sample Coordinate system (CS0)!\tMag\t400\r\n"
        "Phases\t2\r\n"
        "3.2089;3.2089;5.2101\t90;90;120\tMagnesium\t9\t194\t\t\tref\r\n"
        "2.87;2.87;2.87\t90;90;90\tIron bcc\t11\t229\t\t\tref\r\n"
        "Phase\tX\tY\tBands\tError\tEuler1\tEuler2\tEuler3\tMAD\tBC\tBS\r\n");
    // Reserves room for about 72 bytes a line, so a million appends do not keep reallocating.
    // Longer lines only make the string grow in the usual way.
    out->reserve(static_cast<std::size_t>(kPoints) * 72);
    char line[160];
    // A linear congruential step that wraps modulo 2^32 from a fixed seed, so the file is
    // identical on every run. Each field takes other bits of the state: the phase is 1 + state %
    // 2, so 1 or 2 for the two phase lines. Euler1 is (state >> 8) % 36000 / 100, giving 0.00 to
    // 359.99. X is (i % 1000) * 0.2 and Y is (i / 1000) * 0.2, so i = 1001 gives X 0.2 and Y 0.2,
    // matching 1000 cells at step 0.2.
    unsigned state = 20261212u;
    for (int i = 0; i < kPoints; ++i) {
      state = state * 1664525u + 1013904223u;
      const int length = std::snprintf(
          line, sizeof line,
          "%d\t%.4f\t%.4f\t%d\t0\t%.3f\t%.3f\t%.3f\t%.4f\t%u\t%u\r\n",
          1 + static_cast<int>(state % 2), (i % 1000) * 0.2, (i / 1000) * 0.2,
          6 + static_cast<int>(state % 5), (state >> 8) % 36000 / 100.0,
          (state >> 4) % 18000 / 100.0, (state >> 12) % 36000 / 100.0,
          (state >> 6) % 1000 / 1000.0, (state >> 10) % 256,
          (state >> 14) % 256);
      // snprintf returns the length without its terminating null, so only the line's own
      // characters are appended.
      out->append(line, static_cast<std::size_t>(length));
    }
    return out;
  }();
  return *text;
}

// The file as a stream without a copy.
class MemoryBuffer : public std::streambuf {
 public:
  // Only the get area is set, pointing into the string's own bytes. The istream therefore reads
  // the text in place without copying it, and setg needs a char*, hence the cast.
  explicit MemoryBuffer(const std::string& text) {
    char* begin = const_cast<char*>(text.data());
    setg(begin, begin, begin + text.size());
  }
};

void BM_BaselineSplitLinesIntoFields(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  std::vector<std::string_view> fields;
  for (auto _ : state) {
    std::size_t field_count = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
      const char* eol = static_cast<const char*>(
          std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      // The last line may have no LF, so it runs to the end of the text. A trailing CR is then
      // stripped, so CRLF lines split like LF lines.
      if (eol == nullptr) eol = end;
      std::string_view line(p, static_cast<std::size_t>(eol - p));
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      fields.clear();
      std::size_t start = 0;
      for (;;) {
        const std::size_t tab = line.find('\t', start);
        // When no tab is left, tab - start wraps to a huge count and substr clamps it to the rest
        // of the line. Adjacent tabs still give empty fields, as in the phase lines.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
      }
      field_count += fields.size();
      p = eol + 1;
    }
    benchmark::DoNotOptimize(field_count);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_BaselineSplitLinesIntoFields)->Unit(benchmark::kMillisecond);

void BM_ReadCtfPoints(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  for (auto _ : state) {
    MemoryBuffer buffer(text);
    std::istream in(&buffer);
    CtfReader reader(in);
    if (!reader.ReadHeader().ok()) state.SkipWithError("header");
    CtfPhaseLine phase;
    // The number of phase lines to read comes from the header's "Phases" line, here 2.
    for (std::int64_t k = 0; k < reader.phase_count(); ++k) {
      if (!reader.ReadPhaseLine(phase).ok()) state.SkipWithError("phases");
    }
    if (!reader.ReadTableHeader().ok()) state.SkipWithError("table header");
    EbsdPoint point;
    std::size_t points = 0;
    while (reader.NextPoint(point)) ++points;
    // Checking the count catches a reader that stops early and would otherwise be timed on less
    // work.
    if (points != kPoints) state.SkipWithError("point count");
    benchmark::DoNotOptimize(point);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ReadCtfPoints)->Unit(benchmark::kMillisecond);

void BM_ImportCtfIntoEulerData(benchmark::State& state) {
  const std::string& text = GeneratedFile();
  for (auto _ : state) {
    MemoryBuffer buffer(text);
    std::istream in(&buffer);
    EulerData data;
    const EbsdImportReport report = ImportCtf(in, "bench.ctf", data);
    if (!report.status.ok() || data.rows.size() != kPoints) {
      state.SkipWithError("import");
    }
    benchmark::DoNotOptimize(data.rows.data());
    state.PauseTiming();  // freeing a million rows is not reading
    // Assigning an empty EulerData frees the rows outside the timed region.
    data = EulerData{};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ImportCtfIntoEulerData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::crystal
