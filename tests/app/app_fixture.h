#ifndef VORNET_TESTS_APP_APP_FIXTURE_H_
#define VORNET_TESTS_APP_APP_FIXTURE_H_

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/scripted_prompter.h"

namespace vornet::app {

// One QApplication for every test of the executable (offscreen platform).
inline QApplication& TestApplication() {
  static int argc = 1;
  static char arg0[] = "vornet_app_test";
  static char* argv[] = {arg0, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Key presses as the keyboard sends them to `widget`, through QTest: the
// shortcut override first (so that window shortcuts get their keys), then
// press and release.
inline void KeyClick(QWidget* widget, int key, const QString& text = {}) {
  QTest::sendKeyEvent(QTest::Click, widget, static_cast<Qt::Key>(key), text,
                      Qt::NoModifier);
}
inline void KeyClicks(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Qt's key codes of digits and ASCII signs are their character codes.
    const int key = c.toUpper().unicode();
    KeyClick(widget, key, QString(c));
  }
}

// A small text data file in Clar's notation: a global comment line, two
// planes and a line.
inline constexpr char kThreeItems[] =
    "Quarry wall\r\n"
    " 120.00  45.00 P fault plane\r\n"
    " 128.00  44.00 L striation\r\n"
    " 302.00  61.00 P second plane\r\n";

// A test with its own temporary folder (undo files, settings, data files)
// and a scripted prompter.
class AppTest : public ::testing::Test {
 protected:
  AppTest() { TestApplication(); }

  std::filesystem::path Dir() const {
    return std::filesystem::path(temp_.path().toStdString());
  }
  std::filesystem::path UndoDir() const { return Dir() / "undo"; }

  // Writes a small file into the temporary folder and returns its path.
  std::filesystem::path WriteFile(const std::string& name,
                                  const std::string& bytes) const {
    const std::filesystem::path path = Dir() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  QTemporaryDir temp_;
  ScriptedPrompter prompter_;
};

}  // namespace vornet::app

#endif  // VORNET_TESTS_APP_APP_FIXTURE_H_
