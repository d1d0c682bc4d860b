/*
 * Tests the rose diagram from table rows to drawing. CollectRoseItems decodes project rows into
 * RoseItems. CountRose bins their azimuths into plain classes, gliding sectors or smoothed sectors
 * and reports the layout it used. The legend and dialog helpers turn RoseOptions into titles,
 * shift lists and control states. PaintRoseTest records what PaintRose draws on an 800 x 800
 * chart. The option helpers compose, so Style2(1, Strike()) puts strike values on a gliding-sector
 * setup.
 */
#include "density/rose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "document/project.h"
#include "render/canvas_printers.h"
#include "render/chart.h"
#include "render/recording_canvas.h"
#include "testing/paths.h"
#include "testing/printers.h"

namespace vornet::density {
namespace {

using document::RoseOptions;
using render::CanvasCall;
using render::PixelBox;
using render::PixelPoint;
using Kind = CanvasCall::Kind;

// Bin values are sums of halves and 1 / n: exact up to rounding.
constexpr double kTolCount = 1e-12;
// Smoothed values carry the I0 approximation's relative error (< 5e-7).
constexpr double kTolSmoothedRel = 1e-6;

// The second field marks planes: a plane counts by its dip direction or strike, a line by its
// trend.
RoseItem Planar(double dip_direction, double dip) {
  return {core::Direction::FromDipDirectionDip(dip_direction, dip), true};
}
RoseItem Linear(double trend, double plunge) {
  return {core::Direction::FromTrendPlunge(trend, plunge), false};
}

// Strike values halve the class width, so 36 classes become 72 bins of 5 degrees. Each item then
// puts half a count at its strike and half at the opposite direction.
RoseOptions Strike(RoseOptions o = {}) {
  o.sel_value = kRoseSelStrike;
  return o;
}
// Style 2 enables the gliding choice. glide_sec 0 means plain classes, 1 a gliding sector, 2 to 4
// the smoothed variants, and -1 that nothing is chosen.
RoseOptions Style2(int glide_sec, RoseOptions o = {}) {
  o.rose1 = false;
  o.rose2 = true;
  o.glide_sec = glide_sec;
  return o;
}
RoseOptions Classes(int c, RoseOptions o = {}) {
  o.classes = c;
  return o;
}

// Every bin: the listed ones hold their value, all others 0.
void ExpectBins(const RoseBins& bins, int count,
                const std::map<int, double>& nonzero, const std::string& what) {
  ASSERT_EQ(bins.count, count) << what;
  ASSERT_EQ(bins.values.size(), static_cast<std::size_t>(count)) << what;
  for (int k = 0; k < count; ++k) {
    const auto it = nonzero.find(k);
    const double expected = it == nonzero.end() ? 0.0 : it->second;
    EXPECT_NEAR(bins.values[static_cast<std::size_t>(k)], expected, kTolCount)
        << what << ", bin " << k;
  }
}

// --- Counting ----------------------------------------------------------------

TEST(CountRose, SingleItemsLandInTheBinsWorkedByHand) {
  RoseOptions centred;
  // A centred start shifts bin 0 to begin half a width below 0, here at -5.
  centred.bin_start = kRoseBinStartCentred;
  RoseOptions shifted;
  shifted.bin_shift = 3;
  shifted.bin_select = 1;
  // Setting bin_select makes the shift the active choice. bin_shift is still 0 here, so bins start
  // at 0 again despite the centred start.
  RoseOptions shift_beats_start = centred;  // picked last: the 0° shift
  shift_beats_start.bin_select = 1;

  // Worked cases: planar 30/045 falls in 40..50, bin 4. Its strike 45 + 90 = 135 gives bin 27 of
  // 72 and the opposite 315 gives bin 63, half each. A vertical plane or a horizontal line splits
  // with its azimuth plus 180, landing in bins 4 and 22. An azimuth of -45 wraps to 315, bin 31.
  struct Case {
    const char* what;
    RoseItem item;
    RoseOptions options;
    // With pole_distance the direction's own azimuth is counted whatever its second angle, without
    // strike doubling or splitting. So {200, 150} lands in bin 20.
    bool pole_distance;
    int count;
    std::map<int, double> bins;
  } cases[] = {
      {"planar 30/045, dip direction, 36 classes: 40..50",
       Planar(45, 30),
       {},
       false,
       36,
       {{4, 1.0}}},
      {"same, strike: strike 135 in 72 bins of 5",
       Planar(45, 30),
       Strike(),
       false,
       72,
       {{27, 0.5}, {63, 0.5}}},
      {"strike of a plane wraps: 300 + 90 = 30",
       Planar(300, 40),
       Strike(),
       false,
       72,
       {{6, 0.5}, {42, 0.5}}},
      {"a line keeps its trend for strikes",
       Linear(45, 30),
       Strike(),
       false,
       72,
       {{9, 0.5}, {45, 0.5}}},
      {"vertical plane splits with the opposite",
       Planar(45, 90),
       {},
       false,
       36,
       {{4, 0.5}, {22, 0.5}}},
      {"horizontal line splits with the opposite",
       Linear(45, 0),
       {},
       false,
       36,
       {{4, 0.5}, {22, 0.5}}},
      {"strike/dip azimuth below 0 is wrapped",
       Planar(-45, 30),
       {},
       false,
       36,
       {{31, 1.0}}},
      {"azimuth/pole distance: own azimuth, no doubling, no split",
       {{45, 90}, false},
       Strike(),
       true,
       36,
       {{4, 1.0}}},
      {"azimuth/pole distance: a downward vector counts at its azimuth",
       {{200, 150}, false},
       {},
       true,
       36,
       {{20, 1.0}}},
      {"centred: bin 0 starts at -5",
       Planar(355, 30),
       centred,
       false,
       36,
       {{0, 1.0}}},
      {"centred: 5 starts bin 1",
       Planar(5, 30),
       centred,
       false,
       36,
       {{1, 1.0}}},
      {"centred: 354.9 is the last bin",
       Planar(354.9, 30),
       centred,
       false,
       36,
       {{35, 1.0}}},
      {"shift 3: bin 0 starts at -3",
       Planar(357, 30),
       shifted,
       false,
       36,
       {{0, 1.0}}},
      {"shift 3: 6.9 still bin 0",
       Planar(6.9, 30),
       shifted,
       false,
       36,
       {{0, 1.0}}},
      {"shift 3: 7 starts bin 1",
       Planar(7, 30),
       shifted,
       false,
       36,
       {{1, 1.0}}},
      {"shift 3: 356.9 is the last bin",
       Planar(356.9, 30),
       shifted,
       false,
       36,
       {{35, 1.0}}},
      {"the shift chosen last wins over the centred start",
       Planar(356, 30),
       shift_beats_start,
       false,
       36,
       {{35, 1.0}}},
      {"7 classes: an azimuth just below 360 stays in the last bin",
       Planar(std::nextafter(360.0, 0.0), 30),
       Classes(7),
       false,
       7,
       {{6, 1.0}}},
  };
  for (const Case& c : cases) {
    const RoseItem items[] = {c.item};
    ExpectBins(CountRose(items, c.options, c.pole_distance), c.count, c.bins,
               c.what);
  }
}

TEST(CountRose, DirectionsWithoutAzimuthAddOneNthToEveryBin) {
  struct Case {
    const char* what;
    RoseItem item;
    bool steep;
  } cases[] = {
      {"horizontal plane", Planar(123, 0), true},
      {"vertical line", Linear(123, 90), true},
      {"pole distance 0.01", {{123, 0.01}, false}, true},
      {"pole distance 0.011", {{123, 0.011}, false}, false},
      {"pole distance 179.99", {{123, 179.99}, false}, true},
      {"pole distance 179.98", {{123, 179.98}, false}, false},
  };
  for (const Case& c : cases) {
    const RoseItem items[] = {c.item};
    for (const RoseOptions& options : {RoseOptions{}, Strike()}) {
      const RoseBins bins = CountRose(items, options, false);
      const double share = 1.0 / bins.count;
      int equal = 0;
      // Counts the bins within 1e-15 of the share; a steep item needs every bin to match.
      for (const double v : bins.values) equal += std::abs(v - share) < 1e-15;
      EXPECT_EQ(equal == bins.count, c.steep)
          << c.what << ", " << bins.count << " bins";
    }
  }
}

TEST(CountRose, EmptyTableGivesZeroBinsAndTheFloorMaximum) {
  for (const RoseOptions& options : {RoseOptions{}, Style2(4)}) {
    const RoseBins bins = CountRose({}, options, false);
    for (const double v : bins.values) EXPECT_EQ(v, 0.0);
    // With no items the maximum is 0.000001 rather than 0, in both the plain and the gliding
    // layout.
    EXPECT_EQ(bins.maximum, 0.000001);
  }
}

TEST(CountRose, ReportsTheLayoutTheDrawingUses) {
  RoseOptions centred;
  centred.bin_start = kRoseBinStartCentred;
  const RoseItem items[] = {Planar(10, 20), Planar(12, 20), Planar(200, 20)};
  // Centred 10-degree classes put 10 and 12 together in bin 1 (5..15), so the maximum is 2; offset
  // 5 is the half-width start.
  const RoseBins plain = CountRose(items, centred, false);
  EXPECT_EQ(plain.count, 36);
  EXPECT_DOUBLE_EQ(plain.width, 10.0);
  EXPECT_DOUBLE_EQ(plain.offset, 5.0);
  EXPECT_DOUBLE_EQ(plain.maximum, 2.0);

  // A gliding sector counts in 360 one-degree bins, drawn from 0.5; the
  // centred start is ignored.
  const RoseBins gliding = CountRose(items, Style2(1, centred), false);
  EXPECT_EQ(gliding.count, 360);
  EXPECT_DOUBLE_EQ(gliding.width, 1.0);
  EXPECT_DOUBLE_EQ(gliding.offset, 0.5);

  // The gliding choice is enabled with style 2 only; -1 is no choice.
  EXPECT_EQ(CountRose(items, Style2(-1), false).count, 36);
  RoseOptions style1 = Style2(1);
  style1.rose1 = true;
  style1.rose2 = false;
  EXPECT_EQ(CountRose(items, style1, false).count, 36);

  // Class counts that would divide by zero or allocate without bound are
  // limited to 1..360.
  EXPECT_EQ(CountRose(items, Classes(0), false).count, 1);
  EXPECT_EQ(CountRose(items, Classes(-5), false).count, 1);
  EXPECT_EQ(CountRose(items, Classes(2000000000), false).count, 360);
}

TEST(CountRose, GlidingSectorSumsAWindowOfTheClassWidth) {
  // 10-degree classes: e = 4, q = 1, eleven whole bins about the item's
  // bin; 5-degree classes (72, or 36 strike classes): e = 2, q = 0.5.
  std::map<int, double> ten;
  // Item 45.5 falls in one-degree bin 45, and a window of five bins each side fills 40..50 with 1.
  for (int k = 40; k <= 50; ++k) ten[k] = 1.0;
  std::map<int, double> wrapped;
  for (int k = 355; k < 360; ++k) wrapped[k] = 1.0;
  for (int k = 0; k <= 5; ++k) wrapped[k] = 1.0;

  // With 5-degree classes the window holds whole bins 43..47 at 1 and half-weight edge bins 42 and
  // 48. Strike doubles the item to 45.5 and 225.5, halving every value. An item at 0.5 sits in bin
  // 0, so its window runs through 355..359 and 0..5.
  struct Case {
    const char* what;
    RoseItem item;
    RoseOptions options;
    std::map<int, double> bins;
  } cases[] = {
      {"36 classes", Planar(45.5, 30), Style2(1), ten},
      {"72 classes",
       Planar(45.5, 30),
       Style2(1, Classes(72)),
       {{42, 0.5}, {43, 1}, {44, 1}, {45, 1}, {46, 1}, {47, 1}, {48, 0.5}}},
      {"36 strike classes are 5 degrees wide",
       Linear(45.5, 10),
       Style2(1, Strike()),
       {{42, 0.25},
        {43, 0.5},
        {44, 0.5},
        {45, 0.5},
        {46, 0.5},
        {47, 0.5},
        {48, 0.25},
        {222, 0.25},
        {223, 0.5},
        {224, 0.5},
        {225, 0.5},
        {226, 0.5},
        {227, 0.5},
        {228, 0.25}}},
      {"the window wraps through north", Planar(0.5, 30), Style2(1), wrapped},
  };
  for (const Case& c : cases) {
    const RoseItem items[] = {c.item};
    ExpectBins(CountRose(items, c.options, false), 360, c.bins, c.what);
  }
}

TEST(CountRose, SmoothedGlidingSectorMatchesAnIndependentKernelSum) {
  // One item in bin 45 with 10-degree classes: the window holds 1 in bins
  // 40..50. Expected values: sum over those bins of
  // (2 pi / 360) exp(K cos d) / (2 pi I0(K)), evaluated with mpmath.
  struct Case {
    int glide_sec;
    double bin45, bin50, bin0;
  } cases[] = {
      {kRoseGlideSmoothedVeryStrong, 0.235436343553733548, 0.226917339927651790,
       0.0136152047666847196},
      {kRoseGlideSmoothedStrong, 0.662729812758407506, 0.501147804774467963,
       7.05137975833919550e-12},
      {kRoseGlideSmoothedWeak, 0.997877433530268316, 0.610078654971002144,
       5.45922438200358740e-103},
  };
  const RoseItem items[] = {Planar(45.5, 30)};
  for (const Case& c : cases) {
    // Stronger smoothing spreads the count wider: the very strong case leaves the most weight in
    // the distant bin 0.
    const RoseBins bins = CountRose(items, Style2(c.glide_sec), false);
    ASSERT_EQ(bins.count, 360);
    EXPECT_NEAR(bins.values[45], c.bin45, kTolSmoothedRel * c.bin45)
        << c.glide_sec;
    EXPECT_NEAR(bins.values[50], c.bin50, kTolSmoothedRel * c.bin50)
        << c.glide_sec;
    EXPECT_NEAR(bins.values[0], c.bin0, kTolSmoothedRel * c.bin0)
        << c.glide_sec;
    // The peak stays in the item's own bin.
    EXPECT_DOUBLE_EQ(bins.maximum, bins.values[45]) << c.glide_sec;
    double total = 0.0;
    for (int d = 0; d < 360; ++d) {
      total += bins.values[static_cast<std::size_t>(d)];
      // Equal values at equal distances either side of bin 45 check that the kernel is even and
      // wraps correctly through bin 0.
      EXPECT_NEAR(bins.values[static_cast<std::size_t>((45 + d) % 360)],
                  bins.values[static_cast<std::size_t>((45 - d + 360) % 360)],
                  1e-12)
          << c.glide_sec << ", distance " << d;
    }
    // Smoothing keeps the eleven counts of the window.
    EXPECT_NEAR(total, 11.0, 11.0 * kTolSmoothedRel) << c.glide_sec;
  }
}

TEST(CountRose, TocherPlanesGiveTheHistogramOfTheirDipDirections) {
  const auto path = testing::RealDataFile("structural/tocher.txt");
  // The test is skipped when the data file is absent. Otherwise its 200 dip directions must give
  // this histogram exactly in plain 10-degree classes.
  if (path.empty()) GTEST_SKIP() << "structural/tocher.txt is not available";
  std::ifstream in(path);
  std::vector<RoseItem> items;
  double dip_direction = 0.0;
  double dip = 0.0;
  while (in >> dip_direction >> dip)
    items.push_back(Planar(dip_direction, dip));
  ASSERT_EQ(items.size(), 200u);

  // Counted with awk from the file: int(dipdir / 10) per line.
  const int expected[36] = {1, 8, 11, 13, 11, 15, 9,  10, 6, 8, 3, 12,
                            2, 4, 7,  6,  9,  16, 19, 11, 6, 1, 1, 3,
                            3, 0, 1,  1,  1,  0,  0,  0,  0, 0, 1, 1};
  const RoseBins bins = CountRose(items, {}, false);
  ASSERT_EQ(bins.count, 36);
  for (int k = 0; k < 36; ++k) {
    EXPECT_DOUBLE_EQ(bins.values[static_cast<std::size_t>(k)], expected[k])
        << "bin " << k;
  }
  // The largest count, 19, is bin 18.
  EXPECT_DOUBLE_EQ(bins.maximum, 19.0);
}

// --- Rows
// ----------------------------------------------------------------------

int AddRow(document::Project& project, const std::string& record,
           const std::string& first, const std::string& second,
           const std::string& type) {
  document::Table& table = project.table;
  // Fills the record, the two angle columns and the type column as text, the form CollectRoseItems
  // decodes.
  const int row = table.AppendRow();
  table.SetCell(row, document::Table::kRecordColumn, record);
  table.SetCell(row, document::Table::kFirstAngleColumn, first);
  table.SetCell(row, document::Table::kSecondAngleColumn, second);
  table.SetCell(row, document::Table::kTypeColumn, type);
  return row;
}

TEST(CollectRoseItems, DecodesRowsAndFlagsMixedTypes) {
  document::Project project;
  AddRow(project, "N=C", " 45.00", " 30.00", "Planar");
  AddRow(project, "N=C", "200.00", " 10.00", "Planar");
  // Two planar rows share one type, so no mixed flag is raised.
  RoseItemsResult same = CollectRoseItems(project);
  ASSERT_TRUE(same.status.ok());
  EXPECT_FALSE(same.mixed_types);

  // Strike 135 with the plunge side "N" decodes to trend -45, kept as
  // DecodeItem gives it; counting wraps it to 315.
  AddRow(project, "N=S,DipDir=N", "135.00", " 20.00", "Linear");
  // Adding a linear row sets mixed_types. Its item keeps the decoded trend -45 with pole distance
  // 110, and counting wraps that to 315, bin 31. The planar rows land in bins 4 and 20.
  const RoseItemsResult result = CollectRoseItems(project);
  ASSERT_TRUE(result.status.ok());
  EXPECT_TRUE(result.mixed_types);
  ASSERT_EQ(result.items.size(), 3u);
  EXPECT_TRUE(result.items[0].planar);
  EXPECT_FALSE(result.items[2].planar);
  EXPECT_EQ(result.items[0].direction, (core::Direction{45, 30}));
  EXPECT_EQ(result.items[2].direction, (core::Direction{-45, 110}));
  ExpectBins(CountRose(result.items, {}, false), 36,
             {{4, 1.0}, {20, 1.0}, {31, 1.0}}, "decoded rows");

  // A Clar dip of 95 is out of range.
  AddRow(project, "N=C", " 45.00", " 95.00", "Planar");
  // One bad row fails the whole collection: the status is kCorrupt and no items are returned, not
  // even those from the good rows.
  const RoseItemsResult corrupt = CollectRoseItems(project);
  EXPECT_EQ(corrupt.status.code(), core::StatusCode::kCorrupt);
  EXPECT_EQ(corrupt.status.message(), "Data corrupt!");
  EXPECT_TRUE(corrupt.items.empty());
}

// --- Legend texts
// -------------------------------------------------------------

TEST(RoseLegendTitle, NamesValueWidthAndGlidingChoice) {
  // A gliding choice under style 1 is titled as plain classes, since the choice only takes effect
  // with style 2.
  RoseOptions style1_glide = Style2(1);
  style1_glide.rose1 = true;
  style1_glide.rose2 = false;
  // The width is 360 / classes, halved for strike values unless pole_distance is set, which also
  // drops the value's name. For example, 360 / 7 = 51.43 shows as 51.4 and 360 / 16 as 22.5.
  struct Case {
    RoseOptions options;
    bool pole_distance;
    const char* title;
  } cases[] = {
      {{}, false, "Dip direction (10° classes)"},
      {Strike(), false, "Strike direction (5° classes)"},
      {{}, true, "(10° classes)"},
      {Strike(), true, "(10° classes)"},
      {Style2(1), false, "Dip direction (10° gliding sector)"},
      {Style2(2), false, "Dip direction (10° gliding sector, s.w.)"},
      {Style2(3), false, "Dip direction (10° gliding sector, s.s.)"},
      {Style2(4, Strike()), false,
       "Strike direction (5° gliding sector, s.v.s.)"},
      {Style2(0), false, "Dip direction (10° classes)"},
      {style1_glide, false, "Dip direction (10° classes)"},
      {Classes(7), false, "Dip direction (51.4° classes)"},
      {Classes(16), false, "Dip direction (22.5° classes)"},
      {Classes(1), false, "Dip direction (360° classes)"},
      // 360 / 320 = 1.125 exactly: the tie rounds away from zero.
      {Strike(Classes(160)), false, "Strike direction (1.13° classes)"},
      {Strike(Classes(360)), false, "Strike direction (0.5° classes)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoseLegendTitle(c.options, c.pole_distance), c.title);
  }
}

TEST(FormatRoseMaximum, OneDecimalOrExponentForm) {
  struct Case {
    double v;
    const char* text;
  } cases[] = {
      {0.0, "0.0"},
      {4.0, "4.0"},
      {0.1, "0.1"},
      {0.25, "0.3"},  // exact tie: away from zero
      {2.25, "2.3"},
      {1.05, "1.1"},  // the double is slightly above 1.05
      {0.35, "0.3"},  // the double is slightly below 0.35
      {9.96, "10.0"},
      {123.456, "123.5"},
      {9999999.9, "9999999.9"},
      {0.05, "5.0E-02"},
      {0.0625, "6.3E-02"},
      {0.09999, "1.0E-01"},
      {0.000001, "1.0E-06"},
      {12345678.0, "1.2E+07"},
      {12500000.0, "1.3E+07"},
      {1e100, "1.0E+100"},
  };
  // 0.09999 still takes the exponent form, so the switch is decided on the value before rounding.
  // 9.96 rounds up to 10.0 and stays in the fixed form.
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRoseMaximum(c.v), c.text) << c.v;
  }
}

// --- Dialog rules
// ---------------------------------------------------------------

TEST(BinShiftItems, OneItemPerWholeDegreeOfTheClassWidth) {
  // There is one entry per whole degree of the class width, rounded half to even: 36 classes give
  // 10, strike gives 5, and pole distance keeps 10 even with strike. For 8 strike classes the
  // width is 22.5, giving 22; for 48 strike classes 3.75 gives 4.
  struct Case {
    int classes;
    bool strike;
    bool pole_distance;
    std::size_t count;
  } cases[] = {
      {36, false, false, 10}, {36, true, false, 5},
      {36, true, true, 10},   {8, true, false, 22},  // 22.5 rounds to even
      {144, false, false, 2},                        // 2.5 rounds to even
      {48, true, false, 4},                          // 3.75
      {1, false, false, 360}, {360, false, false, 1},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> items =
        BinShiftItems(c.classes, c.strike, c.pole_distance);
    ASSERT_EQ(items.size(), c.count)
        << c.classes << (c.strike ? " strike" : "");
    EXPECT_EQ(items.front(), "-0°");
    EXPECT_EQ(items.back(), "-" + std::to_string(c.count - 1) + "°");
  }
}

TEST(RoseControlStates, StyleAndGlidingChoiceEnableTheControls) {
  RoseOptions style1 = Style2(1);
  style1.rose1 = true;
  style1.rose2 = false;
  RoseOptions shift_active = Style2(0);
  shift_active.bin_select = 1;
  // The states run glide_enabled, bin_start_enabled, bin_shift_enabled, start_italic,
  // shift_italic. A gliding or smoothed sector disables both bin controls. The italic flags mark
  // whichever of start and shift is not the active choice.
  struct Case {
    const char* what;
    RoseOptions options;
    RoseControlStates states;
  } cases[] = {
      {"style 1", style1, {false, true, true, false, true}},
      {"style 2, no gliding sector",
       Style2(0),
       {true, true, true, false, true}},
      {"style 2, nothing chosen", Style2(-1), {true, true, true, false, true}},
      {"style 2, gliding sector", Style2(1), {true, false, false, false, true}},
      {"style 2, smoothed", Style2(4), {true, false, false, false, true}},
      {"bin shift active", shift_active, {true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    const RoseControlStates s = RoseControlStatesOf(c.options);
    EXPECT_EQ(s.glide_enabled, c.states.glide_enabled) << c.what;
    EXPECT_EQ(s.bin_start_enabled, c.states.bin_start_enabled) << c.what;
    EXPECT_EQ(s.bin_shift_enabled, c.states.bin_shift_enabled) << c.what;
    EXPECT_EQ(s.start_italic, c.states.start_italic) << c.what;
    EXPECT_EQ(s.shift_italic, c.states.shift_italic) << c.what;
  }
}

TEST(BinChoice, TheAlternativePickedLastIsActive) {
  RoseOptions o;
  // Choosing a start or a shift only changes which one is active. ResetBinChoice then clears the
  // shift to 0 and sets the start back to zero.
  ChooseBinShift(o, 4);
  EXPECT_TRUE(o.bin_shift_active());
  EXPECT_EQ(o.bin_shift, 4);
  ChooseBinStart(o, kRoseBinStartCentred);
  EXPECT_FALSE(o.bin_shift_active());
  EXPECT_EQ(o.bin_shift, 4);  // kept, just inactive
  ChooseBinShift(o, 2);
  ResetBinChoice(o);
  EXPECT_FALSE(o.bin_shift_active());
  EXPECT_EQ(o.bin_shift, 0);
  EXPECT_EQ(o.bin_start, kRoseBinStartAtZero);
}

TEST(ParseClassCount, AcceptsOnlyWholeNumbersFromOneTo360) {
  // Leading zeros and surrounding spaces pass. Signs, fractions, inner spaces, trailing text, 0,
  // values over 360 and numbers too long for int are rejected.
  struct Case {
    const char* text;
    std::optional<int> count;
  } cases[] = {
      {"36", 36},
      {" 7 ", 7},
      {"360", 360},
      {"1", 1},
      {"0036", 36},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"0", std::nullopt},
      {"-4", std::nullopt},
      {"+4", std::nullopt},
      {"7.5", std::nullopt},
      {"7,5", std::nullopt},
      {"36x", std::nullopt},
      {"3 6", std::nullopt},
      {"361", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseClassCount(c.text), c.count) << "\"" << c.text << "\"";
  }
}

// --- Painting
// -------------------------------------------------------------------

// A chart 800 x 800: centre (400, 400), 320 pixels per unit radius,
// drawing scale 1 (fonts as given, light lines 2 pixels wide).
class PaintRoseTest : public ::testing::Test {
 protected:
  // Keeps only the calls of one kind, in drawing order, so indexes follow the paint sequence.
  std::vector<CanvasCall> Calls(Kind kind) const {
    std::vector<CanvasCall> out;
    for (const CanvasCall& call : canvas_.calls()) {
      if (call.kind == kind) out.push_back(call);
    }
    return out;
  }
  // Every call paints onto the same chart and canvas, so a test that paints twice sees both
  // drawings' calls in order. row_count follows the item count, which the legend shows as N.
  RoseBins Paint(const std::vector<RoseItem>& items, const RoseOptions& o,
                 bool legend = false) {
    RoseScene scene;
    scene.items = items;
    scene.options = o;
    scene.legend = legend;
    scene.row_count = static_cast<int>(items.size());
    return PaintRose(chart_, canvas_, scene);
  }

  render::Chart chart_;
  render::RecordingCanvas canvas_;
};

// Bin 0 of four centred classes spans -45..45 and holds the item at 10. The outline therefore runs
// on the rim there and at the centre everywhere else.
TEST_F(PaintRoseTest, PetalOutlineStepsAtBinBoundaries) {
  // 4 classes centred on 0: bin 0 covers -45..45 and holds the only item.
  RoseOptions o = Classes(4);
  o.bin_start = kRoseBinStartCentred;
  o.fillcolor = render::kRed;
  Paint({Planar(10, 30)}, o);

  const std::vector<CanvasCall> polygons = Calls(Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  const CanvasCall& rose = polygons[0];
  EXPECT_EQ(rose.pen,
            (render::Pen{render::kBlack, 2, render::PenStyle::kSolid}));
  EXPECT_EQ(rose.brush,
            (render::Brush{render::kRed, render::BrushStyle::kSolid}));
  // 360 whole degrees, a step vertex at each of 3 bin changes, the return.
  const std::vector<PixelPoint>& p = rose.points;
  ASSERT_EQ(p.size(), 364u);
  // Pixels: x = 400 + 320 r sin a, y = 400 - 320 r cos a, rounded;
  // 320 sin 45 = 226.27, 320 sin 1 = 5.58.
  EXPECT_EQ(p[0], (PixelPoint{174, 174}));    // C = 0: azimuth -45, r 1
  EXPECT_EQ(p[45], (PixelPoint{400, 80}));    // azimuth 0
  EXPECT_EQ(p[89], (PixelPoint{622, 170}));   // azimuth 44
  // At a bin change two vertices share one azimuth, the old bin's radius first and then the new
  // one's, and this pair forms the step.
  EXPECT_EQ(p[90], (PixelPoint{626, 174}));   // azimuth 45, bin 0's radius
  EXPECT_EQ(p[91], (PixelPoint{400, 400}));   // azimuth 45, bin 1 is empty
  EXPECT_EQ(p[363], (PixelPoint{400, 400}));  // back to -45, last bin
}

TEST_F(PaintRoseTest, PolygonThroughBinCentresInBothScalings) {
  // Bins 4 and 1 of 4: the smaller is a quarter of the maximum.
  const std::vector<RoseItem> items = {Planar(45, 30), Planar(45, 30),
                                       Planar(45, 30), Planar(45, 30),
                                       Planar(135, 30)};
  // Style 2 with glide_sec 0 draws a polygon through the bin centres instead of the stepped
  // outline. rad_scal 1 switches to equal-area scaling, where the radius goes with the square root
  // of the value: sqrt(1/4) = 1/2.
  RoseOptions o = Style2(0, Classes(4));
  Paint(items, o);
  o.rad_scal = 1;
  Paint(items, o);

  const std::vector<CanvasCall> polygons = Calls(Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  // Centres at 45, 135, 225, 315; 320 sin 45 = 226.27. Linear: the
  // quarter at 80 pixels (56.57 each way); equal area: at half the
  // radius, 160 pixels (113.14 each way).
  EXPECT_EQ(polygons[0].points,
            (std::vector<PixelPoint>{
                {626, 174}, {457, 457}, {400, 400}, {400, 400}}));
  EXPECT_EQ(polygons[1].points,
            (std::vector<PixelPoint>{
                {626, 174}, {513, 513}, {400, 400}, {400, 400}}));
}

TEST_F(PaintRoseTest, QuarterInnerCircleMovesZeroOutAndWhitensTheCentre) {
  RoseOptions o = Style2(0, Classes(4));
  o.inner_circle = 1;  // "1/4 inner circle"
  o.ang_grid_style = 2;
  o.ang_bet_ray = 3;  // 90 degrees: 4 rays
  Paint({}, o);

  // Rays from the inner circle (80 pixels) to the rim (320).
  const std::vector<CanvasCall> rays = Calls(Kind::kLine);
  ASSERT_EQ(rays.size(), 4u);
  // Each ray starts 80 px from the centre, at the inner circle, and ends at 320 px, on the rim.
  EXPECT_EQ(rays[0].points,
            (std::vector<PixelPoint>{{480, 400}, {720, 400}}));  // 90
  EXPECT_EQ(rays[3].points,
            (std::vector<PixelPoint>{{400, 320}, {400, 80}}));  // 360
  EXPECT_EQ(rays[0].pen.style, render::PenStyle::kSolid);
  EXPECT_LE(rays[0].pen.width, 1);

  // An empty rose lies on the inner circle: 80 sin 45 = 56.57.
  const std::vector<CanvasCall> polygons = Calls(Kind::kPolygon);
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].points[0], (PixelPoint{457, 343}));

  // Then the white disc over the centre, out to the inner circle.
  const CanvasCall& last = canvas_.calls().back();
  ASSERT_EQ(last.kind, Kind::kEllipse);
  // The disc's box reaches 401 + r on the right and bottom, the same box the grid circles use.
  EXPECT_EQ(last.box, (PixelBox{320, 320, 481, 481}));
  EXPECT_EQ(last.brush,
            (render::Brush{render::kWhite, render::BrushStyle::kSolid}));
  EXPECT_EQ(last.pen.colour, render::kBlack);
  // The chart's radial range still begins at 0, so the inner circle changes only where zero is
  // drawn.
  EXPECT_EQ(chart_.range_low(), 0.0);
}

TEST_F(PaintRoseTest, RadialGridCirclesAtFractionsOfTheMaximum) {
  RoseOptions o;
  o.rad_grid_style = 1;  // dotted
  o.rad_grid_color = render::kBlue;
  o.no_rad_grid_lines = 1;  // 3 circles at 1/4, 1/2, 3/4
  Paint({Planar(10, 20)}, o);
  o.rad_scal = 1;  // equal area: at sqrt(1/4), sqrt(1/2), sqrt(3/4)
  // Export rendering changes the grid pen from the thinnest screen line to the scaled light width.
  chart_.set_export_rendering(true);
  Paint({Planar(10, 20)}, o);

  const std::vector<CanvasCall> circles = Calls(Kind::kEllipse);
  // Each paint draws three circles: the first three come from the linear drawing, the last three
  // from the equal-area one.
  ASSERT_EQ(circles.size(), 6u);
  // Radii 80, 160, 240; then 160, 226.27, 277.13 rounded.
  const double radii[] = {80, 160, 240, 160, 226, 277};
  for (int i = 0; i < 6; ++i) {
    const double r = radii[i];
    EXPECT_EQ(circles[i].box, (PixelBox{400 - r, 400 - r, 401 + r, 401 + r}))
        << i;
    EXPECT_EQ(circles[i].pen.colour, render::kBlue) << i;
    EXPECT_EQ(circles[i].pen.style, render::PenStyle::kDot) << i;
    EXPECT_EQ(circles[i].brush.style, render::BrushStyle::kClear) << i;
  }
  EXPECT_LE(circles[0].pen.width, 1);  // thinnest line on screen
  EXPECT_EQ(circles[3].pen.width, 2);  // scaled light width in exports
}

TEST_F(PaintRoseTest, LegendLinesAndTheirPlaces) {
  // Three rows give N = 3, planar and linear alike; the title is the gliding-sector form at size
  // 20.
  Paint({Planar(10, 20), Planar(12, 20), Linear(200, 80)}, Style2(1), true);
  const std::vector<CanvasCall> texts = Calls(Kind::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Dip direction (10° gliding sector)");
  EXPECT_EQ(texts[0].top_left, (PixelPoint{560, 748}));  // 1.4 cx, 1.87 cy
  EXPECT_EQ(texts[0].font.point_size, 20);
  EXPECT_EQ(texts[0].font.colour, render::kBlack);
  // Font 15 is 30 pixels tall on the recording canvas: y = 400 - 15, and
  // the next line 1.2 heights lower.
  EXPECT_EQ(texts[1].text, "N = 3");
  EXPECT_EQ(texts[1].top_left, (PixelPoint{840, 385}));
  EXPECT_EQ(texts[1].font.point_size, 15);
  // Bins 10 and 12 in 360 one-degree bins, windows of eleven: 2 at 7..15.
  EXPECT_EQ(texts[2].text, "Maximum = 2.0");
  EXPECT_EQ(texts[2].top_left, (PixelPoint{840, 421}));
}

TEST_F(PaintRoseTest, WithoutLegendNoTextIsDrawn) {
  // With legend false no text call is made at all, not even the title.
  Paint({Planar(10, 20)}, {}, false);
  EXPECT_TRUE(Calls(Kind::kText).empty());
}

}  // namespace
}  // namespace vornet::density
