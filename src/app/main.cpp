// Vornet desktop application: the frame window and its project windows.

#include <QApplication>
#include <QStringList>

#include "app/VN_MAIN.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vornet"));
  QApplication::setApplicationVersion(QStringLiteral("0.1.0"));

  vornet::app::TMainForm frame;
  QStringList files = QApplication::arguments();
  files.removeFirst();
  frame.set_pending_files(files);
  frame.show();
  return QApplication::exec();
}
