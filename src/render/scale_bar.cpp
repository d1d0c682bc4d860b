#include "render/scale_bar.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "render/rounding.h"

namespace vornet::render {
namespace {

// Slack, in steps, when deciding whether a multiple of the step still lies
// within the range (the ends are often exact multiples computed inexactly).
constexpr double kTickSlackSteps = 1e-9;
// No axis carries more labels than this; a step that would give more means
// the doubles cannot resolve the range at its magnitude.
constexpr double kMaxTicks = 1000.0;
// Ticks closer to 0 than this share of the step are 0 (no "-0.0").
constexpr double kZeroShareOfStep = 1e-6;
// Slack on log10 of the step when counting its decimals.
constexpr double kLogSlack = 1e-9;
// Slack on the mantissa 1 .. 10 of a step when it is matched to 2 and 5.
constexpr double kMantissaSlack = 1e-9;
constexpr int kMaxDecimals = 17;

// The largest 1, 2 or 5 times a power of ten not above v (> 0), where v
// a few ulps below such a value (0.3 / 3) counts as that value.
double NiceFloor(double v) {
  const double power = std::pow(10.0, std::floor(std::log10(v) + kLogSlack));
  const double m = v / power;
  if (m >= 5.0 - kMantissaSlack) return 5.0 * power;
  if (m >= 2.0 - kMantissaSlack) return 2.0 * power;
  return power;
}

// The next smaller 1-2-5 value: 5 -> 2, 2 -> 1, 1 -> 0.5.
double NextSmallerNice(double step) {
  const double power = std::pow(10.0, std::floor(std::log10(step) + kLogSlack));
  const double m = std::round(step / power);
  if (m >= 5.0) return 2.0 * power;
  if (m >= 2.0) return power;
  return 0.5 * power;
}

struct TickRange {
  double first = 0.0;  // index of the first multiple
  double last = -1.0;  // index of the last
  double count() const { return last - first + 1.0; }
};

TickRange MultiplesWithin(double lo, double hi, double step) {
  return {std::ceil(lo / step - kTickSlackSteps),
          std::floor(hi / step + kTickSlackSteps)};
}

}  // namespace

double ScaleAxis::LineX() const { return left + width - right_margin; }

double ScaleAxis::ValueY(double v) const {
  const double y_low = top + height - bottom_margin;
  const double y_high = top + top_margin;
  if (!std::isfinite(low) || !std::isfinite(high) || high == low) {
    return RoundHalfEven(y_low);
  }
  const double y =
      RoundHalfEven(y_low + (v - low) / (high - low) * (y_high - y_low));
  return std::isfinite(y) ? y : RoundHalfEven(y_low);
}

std::vector<double> LabelledTicks(const ScaleAxis& axis) {
  const double lo = std::min(axis.low, axis.high);
  const double hi = std::max(axis.low, axis.high);
  const double span = hi - lo;
  std::vector<double> ticks;
  if (!std::isfinite(span) || !(span > 0.0)) return ticks;

  const int wanted = std::max(1, axis.min_labelled_ticks);
  double step = NiceFloor(wanted > 1 ? span / (wanted - 1) : span);
  TickRange range = MultiplesWithin(lo, hi, step);
  while (range.count() < wanted) {
    step = NextSmallerNice(step);
    range = MultiplesWithin(lo, hi, step);
  }
  if (!(range.count() <= kMaxTicks)) return ticks;
  // Counted in whole numbers: at large magnitudes first + 1 may equal first.
  const int count = static_cast<int>(range.count());
  for (int k = 0; k < count; ++k) {
    const double v = (range.first + k) * step;
    ticks.push_back(std::fabs(v) < kZeroShareOfStep * step ? 0.0 : v);
  }
  return ticks;
}

std::string TickLabel(double value, double step) {
  int decimals = 0;
  if (std::isfinite(step) && step > 0.0) {
    decimals =
        std::clamp(-static_cast<int>(std::floor(std::log10(step) + kLogSlack)),
                   0, kMaxDecimals);
  }
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value,
                                    std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

void DrawScaleAxis(Canvas& canvas, const ScaleAxis& axis) {
  const std::vector<double> ticks = LabelledTicks(axis);
  const double step = ticks.size() > 1 ? ticks[1] - ticks[0] : 1.0;
  const double x = axis.LineX();

  canvas.set_text_background(std::nullopt);
  canvas.set_font_colour(axis.colour);
  for (double v : ticks) {
    const std::string text = TickLabel(v, step);
    const TextExtent extent = canvas.MeasureText(text);
    const double text_left = std::max(x - axis.label_gap - extent.width,
                                      axis.left + axis.left_margin);
    canvas.DrawText(
        {text_left, RoundHalfEven(axis.ValueY(v) - extent.height / 2.0)}, text);
  }

  canvas.set_pen(Pen{axis.colour, axis.line_width, PenStyle::kSolid});
  canvas.DrawLine({x, axis.ValueY(axis.low)}, {x, axis.ValueY(axis.high)});
  for (double v : ticks) {
    const double y = axis.ValueY(v);
    canvas.DrawLine({x, y}, {x + axis.tick_length, y});
  }
}

}  // namespace vornet::render
