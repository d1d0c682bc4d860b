/*
 * Exercises the notation commands against a Project. PresentNotation gives each notation a fixed
 * presentation record. Switching notation rewrites the two angle headers and the hemisphere.
 * UpdateNotationCommandStates derives which notation commands are enabled from the rows.
 * ConvertNotationCommand asks about a selection only when one exists, converts under one undo
 * entry, and leaves everything untouched when a row is corrupt.
 */
#include "document/notation_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_fixture.h"
#include "testing/printers.h"

namespace vornet::document {
namespace {

using testing::AllRows;
using testing::AppendRowText;
using testing::ClarPlanar;
using testing::kPlanarMark;
using testing::RowText;
using testing::ScratchProject;

// Only the pole distance record relabels the angle columns Phi and Rho; Clar and strike/dip both
// keep Azimut and Dip/Plunge.
TEST(NotationCommands, Presentation) {
  struct Case {
    core::Notation notation;
    NotationPresentation expected;
  } cases[] = {
      {core::Notation::kClar,
       {"Clar\u00B4s Notation", true, false, "Azimut:", "Dip/Plunge:", false,
        true, false}},
      {core::Notation::kStrikeDip,
       {"Strike/Dip", false, true, "Azimut:", "Dip/Plunge:", false, true,
        false}},
      {core::Notation::kPoleDistance,
       {"Azimut / Pole distance", true, false, "Phi:", "Rho:", true, false,
        true}},
  };
  for (const Case& c : cases) {
    // The trace names the expected label, so a failure shows which notation's record differed.
    SCOPED_TRACE(c.expected.label);
    EXPECT_EQ(PresentNotation(c.notation), c.expected);
  }
}

TEST(NotationCommands, NotationExecuteSwitchesHeadersAndHemisphere) {
  Project project;
  project.hemisphere = core::Hemisphere::kUpper;
  // Already the notation: nothing happens, not even the hemisphere.
  RunNotationCommand(project, core::Notation::kClar);
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kUpper);

  // Pole distance forces the combined upper/lower hemisphere and renames table columns 2 and 3.
  RunNotationCommand(project, core::Notation::kPoleDistance);
  EXPECT_EQ(project.notation, core::Notation::kPoleDistance);
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kUpperLower);
  EXPECT_EQ(project.table.Header(2), "Phi:");
  EXPECT_EQ(project.table.Header(3), "Rho:");

  // Leaving pole distance for strike/dip sets the lower hemisphere and restores the Azimut and
  // Dip/Plunge headers.
  RunNotationCommand(project, core::Notation::kStrikeDip);
  EXPECT_EQ(project.hemisphere, core::Hemisphere::kLower);
  EXPECT_EQ(project.table.Header(2), "Azimut:");
  EXPECT_EQ(project.table.Header(3), "Dip/Plunge:");

  // A cleared clar flag blocks the switch, so the notation stays strike/dip.
  project.notation_commands.clar = false;
  RunNotationCommand(project, core::Notation::kClar);
  EXPECT_EQ(project.notation, core::Notation::kStrikeDip);
}

TEST(NotationCommands, RowsDisableTheOtherFamily) {
  Project project;
  // An empty table enables the first three flags and leaves the fourth off.
  UpdateNotationCommandStates(project);
  EXPECT_EQ(project.notation_commands,
            (NotationCommandStates{true, true, true, false}));

  AppendRowText(project.table, ClarPlanar("120.00", " 30.00"));
  // One Clar row turns the third flag off and the fourth on: rows disable the notation family they
  // don't belong to.
  UpdateNotationCommandStates(project);
  EXPECT_EQ(project.notation_commands,
            (NotationCommandStates{true, true, false, true}));

  project.NotationExecute(core::Notation::kPoleDistance);
  UpdateNotationCommandStates(project);
  // After switching to pole distance with a row present, the first two flags go off and the third
  // comes back on.
  EXPECT_EQ(project.notation_commands,
            (NotationCommandStates{false, false, true, false}));

  // Without rows the states stay; only the submenu goes.
  project.table.ClearRows();
  // With no rows left the flags keep the values from the last check rather than returning to the
  // empty-table pattern.
  UpdateNotationCommandStates(project);
  EXPECT_EQ(project.notation_commands,
            (NotationCommandStates{false, false, true, false}));
}

TEST(NotationCommands, ConvertAsksOnlyWithASelection) {
  // The strike/dip row keeps its own dip of 40; conversion only moves the first angle.
  const RowText strike{
      "N=S,DipDir=N,M=" + kPlanarMark, " 80.00", " 40.00", "Planar", "1:", ""};
  // Strike 80 dipping N: dip direction 350.
  const RowText clar{
      "N=C,M=" + kPlanarMark, "350.00", " 40.00", "Planar", "1:", ""};
  // Each case sets whether row 1 is selected and how the question is answered, then lists the
  // questions expected and the rows after.
  struct Case {
    const char* what;
    bool select_first;
    bool answer;  // Yes: the selected rows only
    std::vector<std::string> asked;
    std::vector<RowText> after;
  } cases[] = {
      {"no selection converts all", false, true, {}, {clar, clar}},
      {"Yes converts the selection",
       true,
       true,
       {"Convert selected rows only ?"},
       {clar, strike}},
      {"All converts all",
       true,
       false,
       {"Convert selected rows only ?"},
       {clar, clar}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scratch project per case keeps undo labels and the modified flag from carrying over.
    ScratchProject scratch;
    Project& project = scratch.project;
    project.NotationExecute(core::Notation::kStrikeDip);
    AppendRowText(project.table, strike);
    AppendRowText(project.table, strike);
    // Only row 1 can be selected, so a Yes answer converts it and leaves row 2 in strike/dip form.
    project.table.SetSelected(1, c.select_first);
    std::vector<std::string> asked;

    // The callback records every question; with no selection it is never called and every row
    // converts.
    const CommandResult result =
        ConvertNotationCommand(project, NotationConversion::kStrikeDipToClar,
                               [&](std::string_view question) {
                                 asked.emplace_back(question);
                                 return c.answer;
                               });

    ASSERT_TRUE(result.ok()) << result.status().message();
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(AllRows(project.table), c.after);
    // The notation becomes Clar in every case, even when Yes leaves row 2 in strike/dip form.
    EXPECT_EQ(project.notation, core::Notation::kClar);
    EXPECT_TRUE(project.modified);
    // The whole conversion is one undo entry, however many rows change.
    EXPECT_EQ(scratch.UndoLabels(),
              std::vector<std::string>{"Convert notation"});
  }
}

TEST(NotationCommands, ConvertStopsOnACorruptRow) {
  ScratchProject scratch;
  Project& project = scratch.project;
  project.NotationExecute(core::Notation::kStrikeDip);
  AppendRowText(project.table, {"N=S,DipDir=N,M=" + kPlanarMark, " 80.00",
                                " 40.00", "Planar", "1:", ""});
  // This row differs from the first only by strike 181, which makes it the corrupt one.
  AppendRowText(project.table, {"N=S,DipDir=N,M=" + kPlanarMark, "181.00",
                                " 40.00", "Planar", "1:", ""});
  const std::vector<RowText> before = AllRows(project.table);

  // A null callback is passed; nothing is selected, so no question is needed.
  const CommandResult result = ConvertNotationCommand(
      project, NotationConversion::kStrikeDipToClar, nullptr);

  // Row 1 precedes the corrupt row yet is unchanged, so the check covers every row before anything
  // is written; the project also stays unmodified.
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].kind, MessageKind::kWarning);
  EXPECT_EQ(result.messages[0].status.message(), "Data corrupt!");
  EXPECT_EQ(AllRows(project.table), before);
  EXPECT_EQ(project.notation, core::Notation::kStrikeDip);
  EXPECT_FALSE(project.modified);
}

}  // namespace
}  // namespace vornet::document
