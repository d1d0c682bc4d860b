#include "app/print_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/VN_MAIN.h"
#include "app/app_fixture.h"
#include "app/qstring_printer.h"
#include "document/options.h"
#include "testing/paths.h"

namespace vornet::app {
namespace {

// A text data file of `rows` planes in Clar's notation.
std::string DataFile(int rows) {
  std::string text = "Long section\r\n";
  for (int i = 0; i < rows; ++i) {
    text += " " + std::to_string(100 + i % 200) + ".00  45.00 P plane " +
            std::to_string(i + 1) + "\r\n";
  }
  return text;
}

// Pages of a PDF: its page objects ("/Type /Page", not "/Type /Pages").
int PdfPageCount(const std::filesystem::path& path) {
  const std::string bytes = testing::ReadFileBytes(path);
  const std::string tag = "/Type /Page";
  int pages = 0;
  for (std::size_t at = bytes.find(tag); at != std::string::npos;
       at = bytes.find(tag, at + tag.size())) {
    if (bytes.compare(at + tag.size(), 1, "s") != 0) ++pages;
  }
  return pages;
}

class PrintTest : public AppTest {
 protected:
  PrintTest() : child_({&settings_, &prompter_, nullptr, UndoDir()}) {
    child_.setWindowTitle(QStringLiteral("Untitled 1"));
  }

  void Load(int rows) {
    child_.LoadFile(
        QString::fromStdString(WriteFile("data.txt", DataFile(rows)).string()));
    child_.setWindowTitle(QStringLiteral("Untitled 1"));
  }

  // A PDF printer on A4, as a printer driver would be.
  std::unique_ptr<QPrinter> PdfPrinter(const std::string& name) const {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString((Dir() / name).string()));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
  }

  QSpinBox* Spin(const char* name) {
    return dialog_.findChild<QSpinBox*>(QString::fromLatin1(name));
  }

  document::Settings settings_;
  TVNTChild child_;
  TStereoPrintDialog dialog_;
};

TEST_F(PrintTest, DefaultsAndSetDefaults) {
  EXPECT_EQ(dialog_.windowTitle(), QStringLiteral("Print"));
  EXPECT_EQ(dialog_.settings(), PrintSettings());
  EXPECT_EQ(PrintSettings(), (PrintSettings{1, 20, 20, 20, 20, 12}));

  // The font size stays within 4..64, the copies at least 1.
  Spin("Fsize")->setValue(100);
  EXPECT_EQ(dialog_.settings().font_size, 64);
  Spin("Fsize")->setValue(1);
  EXPECT_EQ(dialog_.settings().font_size, 4);
  Spin("CopiesUpDown")->setValue(0);
  EXPECT_EQ(dialog_.settings().copies, 1);
  Spin("CopiesUpDown")->setValue(3);
  for (const char* name : {"maleft", "maright", "matop", "mabottom"}) {
    Spin(name)->setValue(35);
  }
  EXPECT_EQ(dialog_.settings(), (PrintSettings{3, 35, 35, 35, 35, 4}));

  dialog_.findChild<QPushButton*>(QStringLiteral("SetDefaultsButton"))->click();
  EXPECT_EQ(dialog_.settings(), PrintSettings());
}

TEST_F(PrintTest, PaperSizeIsShownInMillimetres) {
  struct Case {
    QPageSize::PageSizeId size;
    const char* width;
    const char* height;
  } cases[] = {
      {QPageSize::A4, "Paper width:  210 mm", "Paper height:  297 mm"},
      {QPageSize::Letter, "Paper width:  216 mm", "Paper height:  279 mm"},
  };
  for (const Case& c : cases) {
    dialog_.printer().setPageSize(QPageSize(c.size));
    dialog_.PrinterChanged();
    EXPECT_EQ(
        dialog_.findChild<QLabel*>(QStringLiteral("PaperWidthLabel"))->text(),
        QString::fromLatin1(c.width));
    EXPECT_EQ(
        dialog_.findChild<QLabel*>(QStringLiteral("PaperHeightLabel"))->text(),
        QString::fromLatin1(c.height));
  }
}

TEST_F(PrintTest, ListingPrintsUntilEveryRowIsPrinted) {
  // A4 at 20 mm margins is 257 mm = 14570 twips tall; 12-point lines of
  // 250..300 twips give 45..54 rows a page: 120 rows take 3 pages. Size 64
  // with 100 mm top and bottom margins leaves 97 mm: one row a page.
  struct Case {
    int rows;
    int font_size;
    int top_bottom_mm;
    int pages;
  } cases[] = {
      {120, 12, 20, 3},
      {10, 12, 20, 1},
      {0, 12, 20, 1},  // the heading alone
      {3, 64, 100, 3},
  };
  int job = 0;
  for (const Case& c : cases) {
    TVNTChild child({&settings_, &prompter_, nullptr, UndoDir()});
    if (c.rows > 0) {
      child.LoadFile(QString::fromStdString(
          WriteFile("rows.txt", DataFile(c.rows)).string()));
    }
    child.setWindowTitle(QStringLiteral("Section"));
    ASSERT_EQ(child.project().table.row_count(), c.rows);
    PrintSettings settings;
    settings.font_size = c.font_size;
    settings.margin_top_mm = settings.margin_bottom_mm = c.top_bottom_mm;
    dialog_.SetSettings(settings);
    const std::string name = "job" + std::to_string(++job) + ".pdf";
    auto printer = PdfPrinter(name);
    const PrintSource source = child.PrintSourceOf();
    EXPECT_FALSE(source.chart);
    EXPECT_EQ(dialog_.Print(source, *printer), c.pages) << c.rows;
    EXPECT_EQ(PdfPageCount(Dir() / name), c.pages) << c.rows;
    EXPECT_EQ(printer->docName(), QStringLiteral("Vornet Section"));
  }
}

TEST_F(PrintTest, ChartPrintsOnOnePage) {
  Load(20);
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  const PrintSource source = child_.PrintSourceOf();
  ASSERT_TRUE(source.chart);
  auto printer = PdfPrinter("chart.pdf");
  EXPECT_EQ(dialog_.Print(source, *printer), 1);
  EXPECT_EQ(PdfPageCount(Dir() / "chart.pdf"), 1);
  EXPECT_EQ(printer->docName(), QStringLiteral("Vornet Untitled 1"));

  // Margins that meet leave no room: nothing is printed, OK is off.
  PrintSettings crowded;
  crowded.margin_left_mm = crowded.margin_right_mm = 100;
  crowded.margin_top_mm = 100;
  dialog_.printer().setPageSize(QPageSize(QPageSize::A5));  // 148 wide
  dialog_.SetSettings(crowded);
  EXPECT_FALSE(dialog_.findChild<QDialogButtonBox*>()
                   ->button(QDialogButtonBox::Ok)
                   ->isEnabled());
  auto a5 = PdfPrinter("none.pdf");
  a5->setPageSize(QPageSize(QPageSize::A5));
  EXPECT_EQ(dialog_.Print(source, *a5), 0);
}

TEST_F(PrintTest, ChartFillsTheMarginBoxCentred) {
  // The page picture on an A4 page at 20 mm margins: the chart's 3:2 box
  // takes the full printable width (170 mm) and 113.3 mm of height,
  // centred in the 257 mm between the margins: from 91.8 mm to 205.1 mm.
  Load(3);
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  PrinterGeometry geometry;
  geometry.paper_width = 2100;  // A4 at 254 dpi: 10 pixels a millimetre
  geometry.paper_height = 2970;
  geometry.dpi_x = geometry.dpi_y = 254;
  QImage page(2100, 2970, QImage::Format_RGB32);
  page.fill(Qt::gray);
  {
    QPainter painter(&page);
    TStereoPrintDialog::PaintPage(painter, child_.PrintSourceOf(), geometry,
                                  PrintSettings(), 1, 1);
  }
  // The chart's white background covers the fitted box only.
  EXPECT_EQ(page.pixelColor(203, 921), QColor(Qt::white));    // top left
  EXPECT_EQ(page.pixelColor(1896, 2047), QColor(Qt::white));  // bottom right
  EXPECT_EQ(page.pixelColor(196, 1500), QColor(Qt::gray));    // left margin
  EXPECT_EQ(page.pixelColor(1904, 1500), QColor(Qt::gray));   // right margin
  EXPECT_EQ(page.pixelColor(1000, 914), QColor(Qt::gray));    // above
  EXPECT_EQ(page.pixelColor(1000, 2055), QColor(Qt::gray));   // below
}

TEST_F(PrintTest, FramePrintCommandFollowsPrinterAndView) {
  TMainForm frame({UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"},
                  &prompter_);
  TStereoPrintDialog* dialog = frame.print_dialog();
  ASSERT_NE(dialog, nullptr);
  QAction* print = frame.action(QStringLiteral("Print"));
  ASSERT_NE(print, nullptr);
  ASSERT_NE(frame.action(QStringLiteral("PrinterSetup")), nullptr);
  EXPECT_EQ(print->text(), QStringLiteral("&Print"));
  // The File menu: "Save &as...", "&Print", "P&rinter setup", "&Exit".
  QStringList file_menu;
  for (QAction* item : frame.menuBar()->actions().front()->menu()->actions()) {
    if (!item->isSeparator()) file_menu.push_back(item->objectName());
  }
  EXPECT_EQ(file_menu.mid(file_menu.indexOf(QStringLiteral("FileSaveAs1"))),
            (QStringList{QStringLiteral("FileSaveAs1"), QStringLiteral("Print"),
                         QStringLiteral("PrinterSetup"),
                         QStringLiteral("FileExit1")}));

  dialog->SetPrinterNames({});
  frame.MDIActionUpdate();
  EXPECT_FALSE(print->isEnabled());  // no window
  TVNTChild* child = frame.OpenProjectWindow(QStringLiteral("Untitled 1"));
  ASSERT_NE(child, nullptr);
  EXPECT_FALSE(print->isEnabled());  // no printer

  dialog->SetPrinterNames({QStringLiteral("Office printer")});
  struct Case {
    const char* view;
    bool print;
    bool chart;
  } cases[] = {
      {"TextData1", true, false},
      {"StereoData1", true, true},
      {"RoseDiagramData1", true, true},
      {"GlobalComment1", false, false},
  };
  // The rose view needs rows.
  child->findChild<QLineEdit*>(QStringLiteral("Azimut"))
      ->setText(QStringLiteral("120"));
  child->findChild<QLineEdit*>(QStringLiteral("Dip"))
      ->setText(QStringLiteral("30"));
  child->ExecuteCommand(QStringLiteral("AddData"));
  for (const Case& c : cases) {
    frame.action(QString::fromLatin1(c.view))->trigger();
    EXPECT_EQ(print->isEnabled(), c.print) << c.view;
    for (const char* name : {"CopyChart", "SaveChartAs"}) {
      EXPECT_EQ(frame.action(QString::fromLatin1(name))->isEnabled(), c.chart)
          << c.view << " " << name;
    }
  }
}

// Pictures of a listing page, a chart page and the dialog, for looking at
// them as a user does. Runs only when VORNET_SCREENSHOT_DIR names a folder.
TEST_F(PrintTest, Screenshots) {
  const QByteArray dir = qgetenv("VORNET_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "VORNET_SCREENSHOT_DIR is not set";
  const std::filesystem::path out(dir.toStdString());
  std::filesystem::create_directories(out);
  const std::filesystem::path example =
      testing::SourceDir() / "examples" / "fault-slip-demo.txt";
  child_.LoadFile(QString::fromStdString(example.string()));

  PrinterGeometry a4;
  a4.paper_width = 1654;  // A4 at 200 dpi
  a4.paper_height = 2339;
  a4.dpi_x = a4.dpi_y = 200;
  const auto save_page = [&](const std::string& name) {
    PrintSource source = child_.PrintSourceOf();
    if (!source.chart) {
      // The signs of the mark column and a comment cut to its column.
      std::vector<render::ListingRow>& rows = source.listing.rows;
      rows[0].mark.circles = true;
      rows[1].mark.vector = true;
      rows[1].mark.vector_kind = 1;
      rows[3].mark.vector = true;
      rows[3].mark.vector_kind = 2;
      rows[3].mark.symbol = 6;
      rows[3].mark.fill_colour = render::kBlue;
      rows[2].cells[5] =
          "a comment far too long for the comment column of the listing page";
    }
    QImage page(1654, 2339, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    TStereoPrintDialog::PaintPage(painter, source, a4, dialog_.settings(), 1,
                                  1);
    painter.end();
    page.save(QString::fromStdString((out / name).string()));
  };
  save_page("print_listing_page.png");
  child_.ExecuteCommand(QStringLiteral("StereoData1"));
  save_page("print_chart_page.png");

  dialog_.printer().setPageSize(QPageSize(QPageSize::A4));
  dialog_.PrinterChanged();
  child_.ExecuteCommand(QStringLiteral("TextData1"));
  dialog_.SetSource(child_.PrintSourceOf());
  dialog_.resize(dialog_.sizeHint());
  dialog_.grab().save(
      QString::fromStdString((out / "print_dialog.png").string()));
}

}  // namespace
}  // namespace vornet::app
