// Pictures of the main window and the option dialogs for looking at them
// as a user does. Runs only when VORNET_SCREENSHOT_DIR names a folder:
//   VORNET_SCREENSHOT_DIR=/tmp/shots build/tests/app_screenshots_test

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/VN_MAIN.h"
#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "app/density_options_dialog.h"
#include "app/diagram_dialog.h"
#include "app/rose_diagram_dialog.h"
#include "app/vector_options_dialog.h"
#include "testing/paths.h"

namespace vornet::app {
namespace {

class Screenshots : public AppTest {
 protected:
  void SetUp() override {
    const QByteArray dir = qgetenv("VORNET_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "VORNET_SCREENSHOT_DIR is not set";
    out_ = std::filesystem::path(dir.toStdString());
    std::filesystem::create_directories(out_);
  }

  void Save(QWidget* widget, const std::string& name) {
    widget->grab().save(QString::fromStdString((out_ / name).string()));
  }

  // Opens the dialog of `command`, saves its picture and cancels it.
  template <typename D>
  void SaveDialog(TMainForm& frame, const char* command,
                  const std::string& name) {
    QTimer::singleShot(0, &frame, [&] {
      D* dialog = frame.findChild<D*>();
      if (dialog == nullptr) return;
      Save(dialog, name);
      dialog->reject();
    });
    frame.action(QString::fromLatin1(command))->trigger();
  }

  std::filesystem::path out_;
};

TEST_F(Screenshots, MainWindowViewsAndDialogs) {
  TMainForm frame({UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"},
                  &prompter_);
  frame.resize(1280, 860);
  frame.show();
  const std::filesystem::path example =
      testing::SourceDir() / "examples" / "fault-slip-demo.txt";
  ASSERT_NE(frame.OpenProjectWindow(QString::fromStdString(example.string())),
            nullptr);
  QApplication::processEvents();
  Save(&frame, "text.png");
  for (const char* view : {"StereoData1", "DensityStereoData1",
                           "RoseDiagramData1"}) {
    frame.action(QString::fromLatin1(view))->trigger();
    QApplication::processEvents();
    Save(&frame, std::string(view) + ".png");
  }
  SaveDialog<TDiagramDlg>(frame, "DiagramProperties", "diagram_dialog.png");
  SaveDialog<TVectorOptions>(frame, "VectorDisplacementVector",
                             "vector_dialog.png");
  SaveDialog<TDensityOpionsDlg>(frame, "DensityDataContouring",
                                "density_dialog.png");
  SaveDialog<TRoseDiagramDlg>(frame, "RoseDiagram", "rose_dialog.png");
}

// The field data of a real survey (bedding planes, dip direction and dip)
// in every view, and every dialog the frame holds, shown the way the
// program shows them.
TEST_F(Screenshots, RealFieldDataViewsAndEveryDialog) {
  const std::filesystem::path source =
      testing::RealDataFile("structural/tocher.txt");
  if (source.empty()) GTEST_SKIP() << "../shared/data is absent";
  // Its lines hold dip direction and dip only; they are planes.
  std::ifstream in(source);
  std::ostringstream planes;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) planes << line << " P\r\n";
  }
  const std::filesystem::path data = WriteFile("tocher-planes.txt", planes.str());

  TMainForm frame({UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"},
                  &prompter_);
  frame.resize(1280, 860);
  frame.show();
  ASSERT_NE(frame.OpenProjectWindow(QString::fromStdString(data.string())),
            nullptr);
  QApplication::processEvents();
  Save(&frame, "tocher_text.png");
  for (const char* view : {"StereoData1", "DensityStereoData1",
                           "RoseDiagramData1", "EulerData1"}) {
    frame.action(QString::fromLatin1(view))->trigger();
    QApplication::processEvents();
    Save(&frame, "tocher_" + std::string(view) + ".png");
  }
  for (QDialog* dialog : frame.findChildren<QDialog*>()) {
    const std::string name = dialog->objectName().toStdString();
    if (name.empty()) continue;
    dialog->show();
    QApplication::processEvents();
    Save(dialog, "dialog_" + name + ".png");
    dialog->hide();
  }
}

}  // namespace
}  // namespace vornet::app
