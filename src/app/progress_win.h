#ifndef VORNET_APP_PROGRESS_WIN_H_
#define VORNET_APP_PROGRESS_WIN_H_

#include <QDialog>
#include <atomic>

#include "density/density_computation.h"

class QProgressBar;
class QPushButton;

namespace vornet::app {

// The progress window of long computations (caption "Progress", on top of
// the other windows): a bar showing position / total * 100 without
// decimals followed by " %", and the button "&Cancel", which sets the
// cancel flag and re-captions itself "&Canceled".
//
// The computation polls ProgressCancelled() at each step. Steps reported
// on the user-interface thread update the bar and let pending events
// (the button's click among them) be processed; steps reported from
// worker threads only record the position, which the bar shows at the
// next step on the user-interface thread.
//
// While it is shown it takes the focus back whenever another window of the
// program becomes active, so that the user's keys (Esc, Enter, Space on
// "&Cancel") reach it during a computation; a modal dialog opened meanwhile
// keeps the focus.
class TProgressWin : public QDialog, public density::DensityProgress {
  Q_OBJECT

 public:
  explicit TProgressWin(QWidget* parent = nullptr);

  // Shows the window with the flag cleared and the button "&Cancel".
  void ShowProgress();

  void SetProgressTotal(int total) override;
  void SetProgressPosition(int position) override;
  bool ProgressCancelled() const override { return cancelled_.load(); }

  // The bar's text for a position of a total: "37 %".
  static QString PercentText(int position, int total);

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowPosition();
  void TakeFocusBack();

  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
  std::atomic<int> total_{0};
  std::atomic<int> position_{0};
  std::atomic<bool> cancelled_{false};
};

}  // namespace vornet::app

#endif  // VORNET_APP_PROGRESS_WIN_H_
