#include "io/usual_line_appender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "document/angle_text.h"
#include "document/preferences.h"
#include "document/project.h"
#include "document/table.h"
#include "io/text_data_file.h"
#include "render/mark.h"
#include "testing/printers.h"

namespace vornet::io {
namespace {

using document::Preferences;
using document::Project;
using document::Table;

// Lines that sit on every border of the fused path: usual lines in their
// variants, and every kind of line it must leave to the general path.
// Between them, general lines change the panel's mark and notation, which
// the usual lines after them must take up.
const std::string kTrickyLines =
    std::string(
        "Site 4, first global comment line\r\n"
        "120 45 P station 1\r\n"
        "10.5 20,25 l lower-case type, comma separator\r\n"
        "  7 8 L   leading blanks and trailing   \r\n"
        "1\t2\tP\tTABs between the items\r\n"
        "1 2 P\t\r\n"
        "350 95 P dip beyond ninety\r\n"
        "400 -10 L negative dip\r\n"
        "+12 34 L signed number\r\n"
        "0.125 2.675 L ties in the angle text\r\n"
        "359.995 89.995 P rounding up to 360\r\n"
        "999.995 0.005 L\r\n"
        "123456 7 L large azimuth\r\n"
        // Numbers in the form of the angle text, and near it.
        "123.45  5.00 P as written by this program\r\n"
        "012.50 00.50 L leading zeros\r\n"
        "0.50 90.00 P\r\n"
        "99.99 9.9 L\r\n"
        "359.99 90.01 L just beyond the dip range\r\n"
        "360.00 45.00 P azimuth of a full turn\r\n"
        "1234.50 12,50 L\r\n"
        "12 34 L comment with\tTAB\r\n"
        "12 34 L comment with \"quotes\" and 'single' ones\r\n"
        "12 34 L a//b http://x\r\n"
        "12 34 L a/b/c single slashes\r\n"
        "12 34 L two  spaces\r\n"
        "12 34 L three   spaces\r\n"
        "12 34 L closing } brace\r\n"
        "12 34 L opening { brace\r\n"
        "12 34 P {N=C,M=51000000FF000000000400}\r\n"
        "13 35 P the record's mark carries on\r\n"
        "14 36 L and switches type\r\n"
        "30 40 NE P strike dip\r\n"
        "30 40 ne p refused quadrant\r\n"
        "60 40 EE L\r\n"
        "15 37 L after strike/dip\r\n"
        "12 34 text without type letter\r\n"
        "12 34\r\n"
        "\r\n"
        "   \r\n"
        "12 34 L //NORMAL {RGB[255,0,0]}\r\n"
        "16 38 L after the older mark form\r\n"
        "17 39 P ") +
    std::string(140, 'x') +
    "\r\n"
    "18 40 P " +
    std::string(127, 'y') +
    "\r\n"
    "19 41 L caf\xC3\xA9 in UTF-8\n"
    "20 42 P LF alone\n"
    "21 43 L CR alone\r"
    "//{Lnot a label\r\n"
    "22 44 P the last line, without line break";

// The same with extra columns: rows then take the general path.
const std::string kExtraColumnLines =
    "//{PH}\tSize:\tSite:\r\n"
    "//{PF}\tsmall;large\t\r\n"
    "30 40 L first\r\n"
    "//{PR}\tlarge\tQ3\r\n"
    "31 41 P second\r\n";

void ExpectSameProjects(const Project& fast, const Project& general) {
  ASSERT_EQ(fast.table.row_count(), general.table.row_count());
  ASSERT_EQ(fast.table.column_count(), general.table.column_count());
  for (int row = 1; row <= fast.table.row_count(); ++row) {
    EXPECT_EQ(fast.table.RowCells(row), general.table.RowCells(row))
        << "row " << row;
  }
  EXPECT_EQ(fast.global_comment, general.global_comment);
  EXPECT_EQ(fast.labels, general.labels);
  EXPECT_EQ(fast.notation, general.notation);
  EXPECT_EQ(fast.hemisphere, general.hemisphere);
  EXPECT_EQ(fast.table.header_notation(), general.table.header_notation());
  EXPECT_EQ(fast.panel.type, general.panel.type);
  EXPECT_EQ(fast.panel.quadrant, general.panel.quadrant);
  EXPECT_EQ(fast.current_mark, general.current_mark);
  EXPECT_EQ(fast.density_stale, general.density_stale);
}

TEST(UsualLineAppender, ReadsEveryFileAsTheGeneralPathDoes) {
  // Panel marks the reader starts from: the default, one with circles
  // (whose comment cells carry a prefix) and one drawing a vector.
  render::Mark circles = render::DefaultMark();
  circles.circles = true;
  circles.circle_set[30] = true;
  render::Mark vector = render::DefaultMark();
  vector.symbol = 7;
  vector.vector = true;
  const render::Mark start_marks[] = {render::DefaultMark(), circles, vector};
  const std::string files[] = {kTrickyLines, kExtraColumnLines,
                               kExtraColumnLines + kTrickyLines,
                               // Windows-1252 text: converted first.
                               "12 34 L caf\xE9\r\n13 35 P na\xEFve\r\n"};
  for (const std::string& file : files) {
    for (const int default_input : {0, 1}) {
      for (const render::Mark& start_mark : start_marks) {
        for (const core::ItemType start_type :
             {core::ItemType::kLinear, core::ItemType::kPlanar}) {
          SCOPED_TRACE(::testing::Message()
                       << "preference " << default_input << ", start mark "
                       << render::MarkToText(start_mark) << ", start type "
                       << static_cast<int>(start_type) << ", file "
                       << file.substr(0, 40));
          Preferences prefs;
          prefs.default_input = default_input;
          Project fast;
          Project general;
          for (Project* project : {&fast, &general}) {
            project->current_mark = start_mark;
            project->panel.type = start_type;
          }
          const ReadReport fast_report = ReadTextDataBytesWith(
              fast, file, prefs, render::DefaultMark(), true);
          const ReadReport general_report = ReadTextDataBytesWith(
              general, file, prefs, render::DefaultMark(), false);
          EXPECT_EQ(fast_report.refused_lines, general_report.refused_lines);
          ExpectSameProjects(fast, general);
          EXPECT_EQ(ComposeTextDataFile(fast, prefs, nullptr, nullptr),
                    ComposeTextDataFile(general, prefs, nullptr, nullptr));
        }
      }
    }
  }
}

TEST(UsualLineAppender, TakesUsualLinesOnlyAndChangesNothingOtherwise) {
  struct Case {
    std::string line;
    bool usual;
  };
  const Case cases[] = {
      {"120 45 P station 1", true},
      {"120 45 P", true},
      {"  7 8 l  comment  ", true},
      {"1\t2\tP\tx", true},
      {"359.995 89.995 P", true},
      {"350 95 P beyond ninety", true},  // folded by the notation
      {"12 34 L a/b", true},
      {"12 34 L " + std::string(127, 'y'), true},
      {"12 34 L " + std::string(128, 'y'), false},
      {"-12 34 L", false},
      {"+12 34 L", false},
      {"12 34 L a  b", false},
      {"12 34 L a\tb", false},
      {"12 34 L a//b", false},
      {"12 34 L a}b", false},
      {"12 34 L {N=C}", false},
      {"30 40 NE P", false},
      {"12 34 X", false},
      {"12 34", false},
      {"", false},
      {"text", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Project project;
    ReaderPanel panel{project.current_mark, project.panel.type};
    UsualLineAppender appender(false);
    const std::string buffer = c.line;  // the line ends its buffer
    const int row = appender.TryAppend(buffer, buffer.data() + buffer.size(),
                                       panel, project);
    EXPECT_EQ(row != 0, c.usual);
    EXPECT_EQ(project.table.row_count(), c.usual ? 1 : 0);
    if (!c.usual) {
      EXPECT_EQ(panel.current_mark, project.current_mark);
      EXPECT_EQ(panel.type, project.panel.type);
    }
  }
}

TEST(UsualLineAppender, CommentTestSeesEveryByteUpToTheEnd) {
  // Specials at each position of comments of 1 to 40 bytes, with the
  // comment ending its buffer or followed by more text: the windows of
  // sixteen bytes and the last, partial one.
  for (std::size_t size = 1; size <= 40; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      for (const std::string_view special : {"\t", "}", "  ", "//"}) {
        std::string comment(size, 'a');
        if (at + special.size() > size) continue;
        comment.replace(at, special.size(), special);
        for (const bool followed : {false, true}) {
          // With text after the comment the wide loads take the last
          // window whole; without, the last bytes one by one.
          const std::string buffer = comment + (followed ? " /}\t  //" : "");
          const std::string_view view(buffer.data(), size);
          EXPECT_FALSE(IsPlainComment(view, buffer.data() + buffer.size()))
              << size << " " << at << " '" << special << "'";
        }
      }
    }
    // Plain comments: letters, and single blanks and slashes; the
    // specials after them must not pair with their last byte.
    std::string spaced(size, 'a');
    for (std::size_t i = 1; i < size; i += 2)
      spaced[i] = i % 4 == 1 ? ' ' : '/';
    for (const std::string& comment : {std::string(size, 'a'), spaced}) {
      const std::string buffer = comment + " /}\t  //";
      EXPECT_TRUE(IsPlainComment(std::string_view(buffer.data(), size),
                                 buffer.data() + buffer.size()))
          << size << " '" << comment << "'";
    }
  }
}

TEST(UsualLineAppender, AngleTextAgreesWithTheExactFormatting) {
  // The hundredths of the whole range in steps that hit ties, values just
  // beside ties, and many digits; the exact formatting decides.
  std::vector<double> values = {0.0,     0.005,   0.015,   0.125,    2.675,
                                1.005,   45.5,    89.995,  90.0,     359.995,
                                359.999, 999.994, 999.995, 999.999,  1000.0,
                                -0.0,    -5.0,    1e-300,  12345.678};
  for (int i = 0; i <= 100000; ++i) {
    values.push_back(i / 100.0);
    values.push_back(i / 100.0 + 0.005);
    values.push_back(std::nextafter(i / 100.0 + 0.005, 0.0));
    values.push_back(std::nextafter(i / 100.0 + 0.005, 2000.0));
    values.push_back(i * 0.0137);
  }
  for (const double value : values) {
    char text[document::kMaxAngleTextChars];
    const std::size_t length = WriteUsualAngleText(value, text);
    ASSERT_EQ(std::string(text, length), document::FormatAngleText(value))
        << value;
  }
}

}  // namespace
}  // namespace vornet::io
