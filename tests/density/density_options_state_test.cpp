/*
 * Tests the helpers behind the density options state. The first is a changed-flag. The second is
 * the rule that decides which option edits raise that flag. The third is the text correction
 * applied to integer and Shepard exponent fields on leaving. The last is the choice of which input
 * fields are enabled for each selected method. Each test starts from default DensityOptions,
 * applies an edit, and compares the helper's result with a table or hand-built expectation.
 */
#include "density/density_options_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/options.h"

namespace vornet::density {
namespace {

using document::DensityOptions;

// Peek reads the flag without consuming it, while Take returns it and resets it. Clear resets it
// without reading, so Set then Clear leaves nothing for Take.
TEST(OptionsChangedFlag, PeekKeepsTakeClears) {
  OptionsChangedFlag flag;
  EXPECT_FALSE(flag.Peek());
  flag.Set();
  EXPECT_TRUE(flag.Peek());
  EXPECT_TRUE(flag.Peek());
  EXPECT_TRUE(flag.Take());
  EXPECT_FALSE(flag.Peek());
  EXPECT_FALSE(flag.Take());
  flag.Set();
  flag.Clear();
  EXPECT_FALSE(flag.Take());
}

// Edits that change the computed grid (method, its parameters, quality, contour start, MUD
// scaling, 1-2-5 levels, averaging) must raise the flag. Edits that only change drawing
// (intervals, line width, fill, grey scale, black lines, scale bar) must not.
TEST(OptionsChangedFlag, GridOptionsSetItDrawingOptionsDoNot) {
  const struct {
    const char* what;
    std::function<void(DensityOptions&)> edit;
    bool sets;
  } cases[] = {
      {"circle count", [](DensityOptions& o) {
         // The old method is cleared together with the new one being set, so the radio group still
         // has one choice.
         o.cosine_sums = false;
         o.circle_count = true;
       }, true},
      {"circle area", [](DensityOptions& o) {
         o.cosine_sums = false;
         o.circle_count_area = true;
       }, true},
      {"Fisher", [](DensityOptions& o) {
         o.cosine_sums = false;
         o.fisher_distr = true;
       }, true},
      {"Fisher weighting", [](DensityOptions& o) {
         // Shepard is cleared for the same reason in the weighting group.
         o.i_shepard = false;
         o.i_fisher = true;
       }, true},
      {"CosineExp", [](DensityOptions& o) { o.cosine_exp = "21"; }, true},
      {"CosineExp text only", [](DensityOptions& o) { o.cosine_exp = "020"; },
       true},
      {"FisherK", [](DensityOptions& o) { o.fisher_k = "30"; }, true},
      {"CircleArea", [](DensityOptions& o) { o.circle_area = "20"; }, true},
      {"CircleAngle", [](DensityOptions& o) { o.circle_angle = "5"; }, true},
      {"i_ShepardExp", [](DensityOptions& o) { o.i_shepard_exp = "3"; }, true},
      {"i_FisherK", [](DensityOptions& o) { o.i_fisher_k = "5"; }, true},
      {"I_AverageAngle", [](DensityOptions& o) { o.i_average_angle = "12"; },
       true},
      {"Quality", [](DensityOptions& o) { o.quality = 2; }, true},
      {"contourfrom", [](DensityOptions& o) { o.contourfrom = 1; }, true},
      {"ScaleMUD", [](DensityOptions& o) { o.scale_mud = true; }, true},
      {"Mult125", [](DensityOptions& o) { o.mult125 = true; }, true},
      {"i_Average", [](DensityOptions& o) { o.i_average = true; }, true},
      {"nothing", [](DensityOptions&) {}, false},
      {"Intervals", [](DensityOptions& o) { o.intervals = 5; }, false},
      {"line width", [](DensityOptions& o) { o.contour_line_width = 2; },
       false},
      {"filled", [](DensityOptions& o) { o.filled = true; }, false},
      {"grey scale", [](DensityOptions& o) { o.greyscale = true; }, false},
      {"black lines", [](DensityOptions& o) { o.black_lines = true; }, false},
      {"scale bar", [](DensityOptions& o) { o.scale_bar = true; }, false},
  };
  for (const auto& c : cases) {
    // Every case compares against fresh defaults, so edits never accumulate across cases.
    const DensityOptions before;
    DensityOptions after = before;
    c.edit(after);
    // The case name is streamed so a failure shows which edit broke the rule.
    EXPECT_EQ(ChangeSetsOptionsChangedFlag(before, after), c.sets) << c.what;
  }
}

// Integer fields correct any value below 1 to "1", including the comma decimal "0,5". Values of 1
// or more, blank text and non-numeric text come back exactly as typed.
TEST(DensityOptionsFields, CorrectionsOnLeaving) {
  const struct {
    const char* text;
    const char* corrected;
  } integer_cases[] = {
      {"0", "1"},   {"-3", "1"},  {"0,5", "1"}, {"1", "1"},
      {"25", "25"}, {"999", "999"}, {"", ""},   {"abc", "abc"},
  };
  for (const auto& c : integer_cases) {
    EXPECT_EQ(CorrectIntegerFieldOnLeave(c.text), c.corrected)
        << '"' << c.text << '"';
  }
  // The Shepard exponent turns every comma into a point, even in "a,b". Values up to 1.001 become
  // "1.001", for example "1,0005" reads 1.0005 and is raised. Larger values keep their own text,
  // so "1.0010" is not rewritten.
  const struct {
    const char* text;
    const char* corrected;
  } shepard_cases[] = {
      {"1,5", "1.5"},      {"0.5", "1.001"},   {"1", "1.001"},
      {"1,0005", "1.001"}, {"1.001", "1.001"}, {"1.0010", "1.0010"},
      {"2.0", "2.0"},      {"abc", "abc"},     {"a,b", "a.b"},
  };
  for (const auto& c : shepard_cases) {
    EXPECT_EQ(CorrectShepardExponentOnLeave(c.text), c.corrected)
        << '"' << c.text << '"';
  }
}

TEST(DensityOptionsFields, OnlyTheSelectedMethodsFieldIsEnabled) {
  DensityOptions options;  // cosine sums, Shepard, no averaging
  // A default-constructed expectation already matches the default options' contour start state, so
  // only the two method fields need setting.
  DensityFieldStates expected;
  expected.cosine_exp = true;
  expected.i_shepard_exp = true;
  EXPECT_EQ(DensityFieldStatesOf(options, false), expected);

  options.cosine_sums = false;
  options.circle_count = true;
  options.i_shepard = false;
  options.i_fisher = true;
  options.i_average = true;
  // The expectation is reset, so only the fields of the new selection are enabled: circle count
  // gives the angle, Fisher weighting gives its k, and averaging gives its angle.
  expected = DensityFieldStates();
  expected.circle_angle = true;
  expected.i_fisher_k = true;
  expected.i_average_angle = true;
  EXPECT_EQ(DensityFieldStatesOf(options, false), expected);

  // The contour start choice follows the tab, nothing else does.
  expected.contour_start = false;
  // True as the second argument only turns contour_start off, which is why the expectation differs
  // from the previous one in that field alone.
  EXPECT_EQ(DensityFieldStatesOf(options, true), expected);

  // Switching circle count to circle area moves the enabled field from the angle to the area.
  options.circle_count = false;
  options.circle_count_area = true;
  EXPECT_TRUE(DensityFieldStatesOf(options, false).circle_area);
  EXPECT_FALSE(DensityFieldStatesOf(options, false).circle_angle);
  options.circle_count_area = false;
  // cosine_sums was cleared earlier, so with Fisher selected only fisher_k is on among the method
  // fields.
  options.fisher_distr = true;
  EXPECT_TRUE(DensityFieldStatesOf(options, false).fisher_k);
  EXPECT_FALSE(DensityFieldStatesOf(options, false).cosine_exp);
}

}  // namespace
}  // namespace vornet::density
