#include "density/rose_count.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "density/von_mises.h"
#include "document/decode_item.h"
#include "document/table.h"
#include "render/rounding.h"

namespace vornet::density {
namespace {

// A direction within this many degrees of the zenith or the nadir has no
// usable azimuth (horizontal plane, vertical line).
constexpr double kSteepToleranceDeg = 0.01;

// Remainders q of the window's half width at or below this add no end
// bins (q is 0 when the half width is an even whole number of degrees).
constexpr double kPartialWeightTolerance = 0.000001;

// Gliding-sector counts use one bin per whole degree.
constexpr int kGlidingBins = 360;
// ... drawn centred on the bin's starting azimuth.
constexpr double kGlidingDrawOffsetDeg = 0.5;

// The bin of azimuth a in [0, 360): trunc(a / w). a / w can round up to n
// for a just below 360, so the index is kept inside the array.
std::size_t BinOf(double a, double w, int n) {
  const int bin = render::TruncToInt(a / w);
  return static_cast<std::size_t>(std::clamp(bin, 0, n - 1));
}

// a mod 360 in [0, 360) with a single rounding: fmod is exact, and a
// negative remainder gets one addition of 360. Bin boundaries sit at
// whole degrees, and the fraction-of-a-turn form of core::WrapAzimuth can
// land one ulp below one (390 gives 29.999999999999996), which would move
// an item into the neighbouring class.
double WrapDegrees(double a) {
  if (!std::isfinite(a)) return 0.0;
  a = std::fmod(a, 360.0);
  if (a < 0.0) a += 360.0;
  return a < 360.0 ? a : 0.0;  // -tiny + 360 rounds to 360
}

// (phi, rho) brought into phi in [0, 360), rho in [0, 180] by the rule of
// core::NormalizePhiRho (rho beyond 180 is reflected and turns phi by 180),
// with the exact reduction above.
core::Direction NormalizedExactly(double phi, double rho) {
  rho = WrapDegrees(rho);
  if (rho > 180.0) {
    rho = 360.0 - rho;
    phi += 180.0;
  }
  return {WrapDegrees(phi), rho};
}

void AddItem(const RoseItem& item, double offset, bool strike,
             bool pole_distance_notation, std::vector<double>& bins, double w) {
  const int n = static_cast<int>(bins.size());
  const core::Direction d =
      NormalizedExactly(item.direction.phi + offset, item.direction.rho);
  if (d.rho >= 180.0 - kSteepToleranceDeg || d.rho <= kSteepToleranceDeg) {
    const double share = 1.0 / n;
    for (double& bin : bins) bin += share;
    return;
  }
  double phi = d.phi;
  if (pole_distance_notation) {
    bins[BinOf(phi, w, n)] += 1.0;
  } else if (strike) {
    if (item.planar) phi = WrapDegrees(phi + 90.0);
    bins[BinOf(phi, w, n)] += 0.5;
    bins[BinOf(WrapDegrees(phi + 180.0), w, n)] += 0.5;
  } else if (d.rho == 90.0) {
    bins[BinOf(phi, w, n)] += 0.5;
    bins[BinOf(WrapDegrees(phi + 180.0), w, n)] += 0.5;
  } else {
    bins[BinOf(phi, w, n)] += 1.0;
  }
}

// Gliding-sector sums over the 360 one-degree bins: a window of the class
// width w' centred on each bin, e whole bins either side and the next bin
// on each side weighted by the remainder q of the half width.
std::vector<double> WindowSums(const std::vector<double>& bins,
                               double class_width) {
  const double half = class_width / 2.0;
  const int e = render::RoundToInt(half - 0.5);
  const double q = half - e;
  std::vector<double> sums(kGlidingBins, 0.0);
  const auto at = [&bins](int k) {
    const int i = ((k % kGlidingBins) + kGlidingBins) % kGlidingBins;
    return bins[static_cast<std::size_t>(i)];
  };
  for (int k = 0; k < kGlidingBins; ++k) {
    double sum = 0.0;
    for (int j = k - e; j <= k + e; ++j) sum += at(j);
    if (q > kPartialWeightTolerance) {
      sum += q * at(k - e - 1) + q * at(k + e + 1);
    }
    sums[static_cast<std::size_t>(k)] = sum;
  }
  return sums;
}

// The kernels of the three smoothed choices, built once per process.
const VonMisesKernel& SmoothingKernel(int glide_sec) {
  static const std::array<VonMisesKernel, 3> kernels = {
      MakeVonMisesKernel(1000.0), MakeVonMisesKernel(100.0),
      MakeVonMisesKernel(10.0)};
  return kernels[static_cast<std::size_t>(glide_sec - kRoseGlideSmoothedWeak)];
}

std::vector<double> Smoothed(const std::vector<double>& sums,
                             const VonMisesKernel& kernel) {
  std::vector<double> out(kGlidingBins, 0.0);
  for (int k = 0; k < kGlidingBins; ++k) {
    double total = 0.0;
    for (int j = 0; j < kGlidingBins; ++j) {
      total += sums[static_cast<std::size_t>(j)] *
               kernel[static_cast<std::size_t>(std::abs(k - j))];
    }
    out[static_cast<std::size_t>(k)] = total;
  }
  return out;
}

}  // namespace

RoseItemsResult CollectRoseItems(const document::Project& project) {
  RoseItemsResult result;
  const document::Table& table = project.table;
  const int rows = table.row_count();
  if (rows > 0) {
    const std::string_view first_type =
        table.Cell(1, document::Table::kTypeColumn);
    for (int row = 2; row <= rows && !result.mixed_types; ++row) {
      result.mixed_types =
          table.Cell(row, document::Table::kTypeColumn) != first_type;
    }
  }
  result.items.reserve(static_cast<std::size_t>(rows));
  for (int row = 1; row <= rows; ++row) {
    const document::DecodedItem decoded = document::DecodeItem(
        table, row, project.projection, project.default_mark);
    if (!decoded.status.ok()) {
      result.status = decoded.status;
      result.items.clear();
      return result;
    }
    result.items.push_back(
        {decoded.direction,
         table.Cell(row, document::Table::kTypeColumn) == "Planar"});
  }
  return result;
}

int RoseClassCount(const document::RoseOptions& options) {
  return std::clamp(options.classes, kMinRoseClasses, kMaxRoseClasses);
}

int RoseBinCount(const document::RoseOptions& options,
                 bool pole_distance_notation) {
  const int c = RoseClassCount(options);
  const bool doubled =
      options.sel_value == kRoseSelStrike && !pole_distance_notation;
  return doubled ? 2 * c : c;
}

bool GlidingSectorActive(const document::RoseOptions& options) {
  return options.style() == 2 && options.glide_sec > kRoseGlideNone;
}

RoseBins CountRose(std::span<const RoseItem> items,
                   const document::RoseOptions& options,
                   bool pole_distance_notation) {
  const int class_bins = RoseBinCount(options, pole_distance_notation);
  const double class_width = 360.0 / class_bins;
  const bool gliding = GlidingSectorActive(options);

  RoseBins bins;
  if (gliding) {
    bins.count = kGlidingBins;
    bins.width = 1.0;
    bins.offset = 0.0;
  } else {
    bins.count = class_bins;
    bins.width = class_width;
    if (options.bin_shift_active()) {
      bins.offset = options.bin_shift;
    } else {
      bins.offset =
          options.bin_start == kRoseBinStartCentred ? class_width / 2.0 : 0.0;
    }
  }

  bins.values.assign(static_cast<std::size_t>(bins.count), 0.0);
  const bool strike = options.sel_value == kRoseSelStrike;
  for (const RoseItem& item : items) {
    AddItem(item, bins.offset, strike, pole_distance_notation, bins.values,
            bins.width);
  }

  if (gliding) {
    bins.values = WindowSums(bins.values, class_width);
    switch (options.glide_sec) {
      case kRoseGlideSmoothedWeak:
      case kRoseGlideSmoothedStrong:
      case kRoseGlideSmoothedVeryStrong:
        bins.values = Smoothed(bins.values, SmoothingKernel(options.glide_sec));
        break;
      case kRoseGlideSector:
      default:
        break;
    }
    bins.offset = kGlidingDrawOffsetDeg;
  }

  bins.maximum = 0.0;
  for (const double v : bins.values) {
    if (v > bins.maximum) bins.maximum = v;
  }
  if (bins.maximum < kMinRoseMaximum) bins.maximum = kMinRoseMaximum;
  return bins;
}

}  // namespace vornet::density
