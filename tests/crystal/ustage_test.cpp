/*
 * Tests turning universal-stage readings into orientations and table entries. UStageEntry gives
 * the two texts for each notation and tilt side, and UStageDirection applies the setting and the
 * reference direction. UStageComment appends the readings only when auto_add is on. AddUStageData
 * puts one item into a scratch project as a single undo step.
 */
#include "crystal/ustage.h"

#include <gtest/gtest.h>

#include <string>

#include "document/command_fixture.h"
#include "testing/printers.h"

namespace vornet::crystal {
namespace {

using document::testing::ScratchProject;

// Fields follow the UStageReading member order: n, h, tilt, type, comment. The type defaults to
// linear and the comment to empty.
UStageReading Reading(double n, double h, TiltDirection tilt,
                      core::ItemType type = core::ItemType::kLinear,
                      std::string comment = "") {
  return {n, h, tilt, type, std::move(comment)};
}

// The worked readings: defaults (increasing, reference 0).
TEST(UStage, WorkedReadings) {
  const document::UStageOptions defaults;
  struct Case {
    UStageReading reading;
    core::Notation notation;
    const char* first;
    const char* second;
  };
  const auto kClar = core::Notation::kClar;
  const auto kPole = core::Notation::kPoleDistance;
  for (const Case& c : {
           // With the default options, n = 30 gives azimuth 330, and in Clar notation h = 20 is
           // the second value. In pole-distance notation the right tilt gives 90 + 20 = 110 and
           // the left tilt gives 90 - 20 = 70.
           Case{Reading(30, 20, TiltDirection::kRight), kClar, "330", "20"},
           // Left tilt points up: the Linear is folded to 150/20.
           Case{Reading(30, 20, TiltDirection::kLeft), kClar, "150", "20"},
           Case{Reading(30, 20, TiltDirection::kRight), kPole, "330", "110"},
           Case{Reading(30, 20, TiltDirection::kLeft), kPole, "330", "70"},
           // A planar held by its upward normal: dip = rho folded.
           Case{Reading(30, 20, TiltDirection::kLeft, core::ItemType::kPlanar),
                kClar, "330", "70"},
           // rho beyond 180 turns phi by 180.
           Case{Reading(0, 100, TiltDirection::kRight), kPole, "180", "170"},
       }) {
    const document::ItemEntry e =
        UStageEntry(c.reading, defaults, c.notation, render::DefaultMark());
    EXPECT_EQ(e.first_text, c.first);
    EXPECT_EQ(e.second_text, c.second);
    EXPECT_EQ(e.notation, c.notation);
  }
  document::UStageOptions decreasing;
  decreasing.nsetting = 1;
  decreasing.ref_direction = "10.00";
  // With the decreasing setting and reference 10, n = 30 with no tilt gives phi 30 - 10 = 20.
  EXPECT_DOUBLE_EQ(
      UStageDirection(Reading(30, 0, TiltDirection::kRight), decreasing).phi,
      20.0);
}

TEST(UStage, CommentWithReadings) {
  document::UStageOptions options;
  options.auto_add = true;
  // Readings are printed to one decimal (123.46 as 123.5, 7.25 as 7.3), with ri or le for the tilt
  // side; an empty comment still gets the leading separator.
  EXPECT_EQ(UStageComment(Reading(30, 20, TiltDirection::kRight,
                                  core::ItemType::kLinear, "grain 4"),
                          options),
            "grain 4; n=30.0/ h=20.0 ri : ");
  EXPECT_EQ(UStageComment(Reading(123.46, 7.25, TiltDirection::kLeft), options),
            "; n=123.5/ h=7.3 le : ");
  options.auto_add = false;
  EXPECT_EQ(UStageComment(Reading(30, 20, TiltDirection::kRight,
                                  core::ItemType::kLinear, "grain 4"),
                          options),
            "grain 4");
}

TEST(UStage, AddDataAddsOneItemAndShowsTheTextView) {
  ScratchProject scratch;
  document::Project& project = scratch.project;
  project.view = document::View::kStereo;
  // The new item is expected in row 1, the view switches from stereo to text, and the panel takes
  // the reading's planar type.
  const document::EntryResult r = AddUStageData(
      project, Reading(30, 20, TiltDirection::kRight, core::ItemType::kPlanar),
      document::UStageOptions{});
  EXPECT_EQ(r.row, 1);
  EXPECT_EQ(project.view, document::View::kText);
  EXPECT_EQ(project.panel.type, core::ItemType::kPlanar);
  EXPECT_EQ(project.table.Cell(1, document::Table::kTypeColumn), "Planar");
  EXPECT_EQ(project.panel.first_text, "0");
  // Exactly one undo label shows that the addition is one undoable step.
  EXPECT_EQ(scratch.UndoLabels().size(), 1u);
  EXPECT_TRUE(project.modified);
}

}  // namespace
}  // namespace vornet::crystal
