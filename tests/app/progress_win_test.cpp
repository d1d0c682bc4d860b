/*
 * Tests TProgressWin in three ways. The percent text is rounded to a whole percent and reads 0 %
 * when the total is zero. A click on the cancel button sets the cancelled flag and relabels the
 * button until ShowProgress starts a new run. While the window is shown, it takes activation back
 * from another window, and it stops doing so once hidden.
 */
#include "app/progress_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "app/app_fixture.h"

namespace vornet::app {
namespace {

TEST(TProgressWin, PercentTextHasNoDecimals) {
  struct Case {
    int position;
    int total;
    const char* text;
  };
  // 1 of 3 is 33.33 % and shows as 33 %. 2 of 3 is 66.67 % and shows as 67 %, so the text is
  // rounded rather than cut off.
  const Case cases[] = {
      {0, 200, "0 %"},     {1, 3, "33 %"}, {2, 3, "67 %"},
      {200, 200, "100 %"}, {5, 0, "0 %"},  // no total yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TProgressWin::PercentText(c.position, c.total),
              QString::fromLatin1(c.text))
        << c.position << " of " << c.total;
  }
}

TEST(TProgressWin, CancelSetsTheFlagUntilShownAgain) {
  TestApplication();
  TProgressWin progress;
  EXPECT_EQ(progress.windowTitle(), QStringLiteral("Progress"));
  progress.ShowProgress();
  progress.SetProgressTotal(10);
  progress.SetProgressPosition(4);
  auto* cancel =
      progress.findChild<QPushButton*>(QStringLiteral("CancelButton"));
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
  EXPECT_FALSE(progress.ProgressCancelled());
  cancel->click();
  EXPECT_TRUE(progress.ProgressCancelled());
  EXPECT_EQ(cancel->text(), QStringLiteral("&Canceled"));
  progress.ShowProgress();
  EXPECT_FALSE(progress.ProgressCancelled());
  EXPECT_EQ(cancel->text(), QStringLiteral("&Cancel"));
}

TEST(TProgressWin, TakesTheFocusBackWhileShown) {
  TestApplication();
  TProgressWin progress;
  QWidget other;
  other.show();
  progress.ShowProgress();
  progress.activateWindow();
  QApplication::processEvents();
  ASSERT_TRUE(progress.isActiveWindow());

  other.activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  // Activating the other window did not stick: the shown progress window is active again after the
  // events ran.
  EXPECT_TRUE(progress.isActiveWindow());

  // Hidden, it leaves the focus where the user puts it.
  progress.hide();
  other.activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(other.isActiveWindow());
}

}  // namespace
}  // namespace vornet::app
