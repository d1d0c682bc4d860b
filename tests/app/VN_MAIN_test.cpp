#include "app/VN_MAIN.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QTimer>

#include <gtest/gtest.h>

namespace vornet::app {
namespace {

int g_argc = 1;
char g_arg0[] = "vornet_test";
char* g_argv[] = {g_arg0, nullptr};

TEST(TMainForm, OpensWithEmptyMdiAreaAndQuitsCleanly) {
  QApplication app(g_argc, g_argv);
  TMainForm frame;
  frame.show();
  ASSERT_NE(frame.mdi_area(), nullptr);
  EXPECT_TRUE(frame.mdi_area()->subWindowList().isEmpty());
  EXPECT_EQ(frame.windowTitle(), QStringLiteral("Vornet"));

  // File > Exit closes the frame, which ends the event loop.
  QAction* exit_action = frame.findChild<QAction*>(QStringLiteral("FileExit1"));
  ASSERT_NE(exit_action, nullptr);
  QTimer::singleShot(0, exit_action, &QAction::trigger);
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(frame.isVisible());
}

}  // namespace
}  // namespace vornet::app
