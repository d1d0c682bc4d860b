#ifndef VORNET_DENSITY_CONTOUR_LEVELS_H_
#define VORNET_DENSITY_CONTOUR_LEVELS_H_

#include "density/density_grid.h"
#include "document/options.h"
#include "render/colour.h"

namespace vornet::density {

// The contour levels of a density stereogram: f + l s for l = 0 .. L - 1
// between the base b and the maximum x, and the top of the colour ramp t.
struct LevelSet {
  double base = 0.0;     // b: 0 (contour from zero) or the grid minimum
  double maximum = 0.0;  // x: the grid maximum
  double first = 0.0;    // f
  double step = 0.0;     // s
  int count = 0;         // L
  double last = 0.0;     // t = f + (L - 1) s; the colour ramp's top

  double level(int l) const { return first + l * step; }
};

// Chooses the levels for the range from `b` to `x`.
//
// `mult125` off: the range is cut into `intervals` equal intervals whose
// inner boundaries are the levels (s = (x - b) / n, f = b + s, L = n - 1).
// On: s is the largest 1, 2 or 5 times a power of ten not above range / k
// (k = n - 1 for n > 3, else 2), f the first multiple of s from b on
// (skipped when it lies within 0.5 % of the range of b), and the levels run
// up to the last one not above x. In both cases a last level within 0.5 %
// of the range of x is dropped.
//
// `intervals` is limited to 1 .. 99 (the field's range). An empty or
// non-finite range (a constant grid, or contouring from zero with a
// maximum of 0) gives no level at all (L = 0, s = 0, f = t = b); so
// does a range too narrow for the doubles at its magnitude to step through.
LevelSet ChooseContourLevels(double b, double x, int intervals, bool mult125);

// The base of the levels: 0 when `contourfrom` is "from zero to maximum",
// else the grid minimum.
double LevelBase(const document::DensityOptions& options,
                 const DensityGrid& grid);

// ChooseContourLevels for a grid with the options' base, intervals and
// 1-2-5 choice.
LevelSet ChooseContourLevels(const DensityGrid& grid,
                             const document::DensityOptions& options);

// The four anchor colours of the density colour ramp, from the base (c0)
// to the top (c3).
struct ColourRamp {
  render::Colour c0 = 0;
  render::Colour c1 = 0;
  render::Colour c2 = 0;
  render::Colour c3 = 0;
};

// Blue, green, yellow, red; or white, light grey, dark grey, black for the
// grey scale.
ColourRamp ColourRampOf(bool greyscale);

// Each of the red, green and blue channels becomes round((1 - w) a + w b),
// halves to even, limited to 0 .. 255.
render::Colour BlendColour(render::Colour a, render::Colour b, double w);

// The colour of value `v` on a ramp from `low` (c0) to `high` (c3), blended
// linearly within the three thirds of the range. c0 at or below `low` (and
// for a range narrower than 1e-10, or a value that is not a number), c3 at
// or above `high`.
render::Colour DensityColour(double v, double low, double high,
                             const ColourRamp& ramp);

}  // namespace vornet::density

#endif  // VORNET_DENSITY_CONTOUR_LEVELS_H_
