// Vornet desktop application: the frame window and its project windows.

#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app/CheckPrevious.h"
#include "app/VN_MAIN.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vornet"));

  // If an earlier instance is found and activated through the lock file, this one exits with
  // status 0 before building any window.
  const vornet::app::InstanceLock instance(
      vornet::app::DefaultInstanceLockFile());
  if (instance.ActivatePreviousInstance()) {
    std::fputs("Vornet is already running.\n", stderr);
    return 0;
  }

  vornet::app::TMainForm frame;
  frame.show();
  QStringList arguments = QApplication::arguments();
  // The first argument is the program path; StartUp gets only the rest.
  arguments.removeFirst();
  frame.StartUp(arguments);
  return QApplication::exec();
}
