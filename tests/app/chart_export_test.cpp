// "Copy c&hart" and "Save c&hart as..." of a project window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QWidget>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "app/chart_widget.h"
#include "document/options.h"
#include "testing/paths.h"

namespace vornet::app {
namespace {

using Kind = ScriptedPrompter::Kind;

// A little-endian 32-bit field of a metafile header.
std::int32_t Field(const std::string& bytes, std::size_t offset) {
  // Gives 0 when the four bytes run past the end of the data; otherwise the bytes are copied into
  // the int as they stand.
  std::int32_t value = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&value, &bytes[offset], 4);
  return value;
}

// An enhanced metafile of 6000 x 4000 device pixels: the header record
// (type 1) with the signature " EMF" and the device size.
void ExpectMetafileOfExportSize(const std::string& bytes) {
  // The header has to reach past offset 108 before the type at 0, the signature at 40 and the
  // device width and height at 72 and 76 are read.
  ASSERT_GT(bytes.size(), 108u);
  EXPECT_EQ(Field(bytes, 0), 1);
  EXPECT_EQ(bytes.substr(40, 4), " EMF");
  EXPECT_EQ(Field(bytes, 72), 6000);
  EXPECT_EQ(Field(bytes, 76), 4000);
}

class ChartExportTest : public AppTest {
 protected:
  // No label dialog is set; exporting never needs one. The title and the loaded three-item file
  // give every chart view data to draw.
  ChartExportTest() : child_({&settings_, &prompter_, nullptr, UndoDir()}) {
    child_.setWindowTitle(QStringLiteral("Quarry"));
    child_.resize(500, 500);
    const std::filesystem::path data = WriteFile("quarry.txt", kThreeItems);
    child_.LoadFile(QString::fromStdString(data.string()));
  }

  QImage ChartImage() {
    // Takes the first ChartWidget the window holds and paints it into an image, so two grabs
    // compare the pictures drawn.
    return child_.findChild<ChartWidget*>()->grab().toImage();
  }

  document::Settings settings_;
  TVNTChild child_;
};

TEST_F(ChartExportTest, EnabledInTheChartViewsOnly) {
  struct Case {
    const char* view;
    bool enabled;
  } cases[] = {
      {"TextData1", false},         {"StereoData1", true},
      {"DensityStereoData1", true}, {"RoseDiagramData1", true},
      {"GlobalComment1", false},
  };
  // Each view command switches the window first. Both commands are then checked against the view:
  // enabled in the three chart views, disabled in the text and comment views.
  for (const Case& c : cases) {
    child_.ExecuteCommand(QString::fromLatin1(c.view));
    for (const char* command : {"CopyChart", "SaveChartAs"}) {
      EXPECT_EQ(child_.StateOf(QString::fromLatin1(command)).enabled, c.enabled)
          << c.view << " " << command;
    }
  }
  // In the text view the command does nothing, not even ask for a file.
  child_.ExecuteCommand(QStringLiteral("TextData1"));
  prompter_.prompts.clear();
  // The command reports failure and opens no file prompt.
  EXPECT_FALSE(child_.ExecuteCommand(QStringLiteral("SaveChartAs")));
  EXPECT_TRUE(prompter_.TextsOf(Kind::kSaveFile).empty());
}

TEST_F(ChartExportTest, SaveChartAsNamesTheFileByItsKind) {
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  prompter_.prompts.clear();
  // Each SaveChartAs takes the next queued file name; the third call finds none left and acts as a
  // cancelled dialog.
  prompter_.files = {QString::fromStdString((Dir() / "plot.BMP").string()),
                     QString::fromStdString((Dir() / "plot.emf").string())};

  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("SaveChartAs")));
  // "plot.BMP" writes the bitmap "plot.bmp" of 1200 x 800.
  ASSERT_TRUE(std::filesystem::exists(Dir() / "plot.bmp"));
  const QImage bitmap(QString::fromStdString((Dir() / "plot.bmp").string()));
  // The upper-case extension is written as "plot.bmp", a bitmap of 1200 x 800 whatever the window
  // size.
  EXPECT_EQ(bitmap.size(), QSize(1200, 800));
  // Drawn on white (the chart colour of an export), with something on it.
  EXPECT_EQ(bitmap.pixelColor(2, 797), QColor(Qt::white));
  bool drawn = false;
  // Every second pixel in both directions is scanned, stopping at the first one that is not white.
  for (int y = 0; y < bitmap.height() && !drawn; y += 2) {
    for (int x = 0; x < bitmap.width() && !drawn; x += 2) {
      drawn = bitmap.pixelColor(x, y) != QColor(Qt::white);
    }
  }
  EXPECT_TRUE(drawn);

  // "plot.emf" writes the metafile "plot.wmf" of 6000 x 4000.
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("SaveChartAs")));
  // A ".emf" name is written as "plot.wmf", and its header is checked as that of an enhanced
  // metafile.
  ASSERT_TRUE(std::filesystem::exists(Dir() / "plot.wmf"));
  EXPECT_FALSE(std::filesystem::exists(Dir() / "plot.emf"));
  ExpectMetafileOfExportSize(testing::ReadFileBytes(Dir() / "plot.wmf"));

  // The prompter records the filter text of each save prompt; both calls asked, and the first
  // offers all files, metafiles and bitmaps.
  const std::vector<QString> filters = prompter_.TextsOf(Kind::kSaveFile);
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(
      filters[0],
      QStringLiteral("All files (*.*);;Metafile (*.wmf);;Bitmap (*.bmp)"));
  EXPECT_TRUE(prompter_.TextsOf(Kind::kWarning).empty());

  // Cancelling the dialog writes nothing.
  ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("SaveChartAs")));
  // Only the data file and the two exports are in the folder, so the cancelled call wrote nothing.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()),
                          std::filesystem::directory_iterator()),
            3);  // quarry.txt, plot.bmp, plot.wmf
}

TEST_F(ChartExportTest, UnwritableFileIsReported) {
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  prompter_.prompts.clear();
  // The folder "missing" is never created, so writing there fails and one warning is shown.
  prompter_.files = {
      QString::fromStdString((Dir() / "missing" / "plot.bmp").string())};
  child_.ExecuteCommand(QStringLiteral("SaveChartAs"));
  const std::vector<QString> warnings = prompter_.TextsOf(Kind::kWarning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("Cannot write")));
}

TEST_F(ChartExportTest, CopyPutsPicturesOnTheClipboardAndKeepsTheChart) {
  for (const char* view : {"StereoData1", "RoseDiagramData1"}) {
    child_.ExecuteCommand(QString::fromLatin1(view));
    ChartWidget* chart = child_.findChild<ChartWidget*>();
    const QImage before = ChartImage();
    const int width = chart->chart().width();
    const double offset = chart->chart().angle_offset();
    // Clearing first means any image found afterwards comes from CopyChart.
    QApplication::clipboard()->clear();

    ASSERT_TRUE(child_.ExecuteCommand(QStringLiteral("CopyChart"))) << view;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage()) << view;
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(),
              QSize(1200, 800));
    // The metafile is placed beside the bitmap under the "image/emf" format.
    const QByteArray metafile = data->data(QStringLiteral("image/emf"));
    ExpectMetafileOfExportSize(metafile.toStdString());

    // The window's chart keeps its size, rotation and picture.
    EXPECT_EQ(chart->chart().width(), width);
    EXPECT_EQ(chart->chart().angle_offset(), offset);
    EXPECT_EQ(ChartImage(), before) << view;
  }
}

}  // namespace
}  // namespace vornet::app
