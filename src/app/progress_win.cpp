/*
 * Runs a non-modal progress dialog that stays on top, with atomic counters so that worker threads
 * can report a total and a position while only the dialog's own thread touches the widgets.
 * ShowProgress resets the counters and the cancel flag before showing the dialog. SetProgressTotal
 * and SetProgressPosition store their value first and repaint only when called on the dialog's
 * thread. The Cancel button's click sets the flag that ProgressCancelled reads. A deactivation
 * event schedules TakeFocusBack, which reactivates the dialog unless another modal widget is
 * active.
 */
#include "app/progress_win.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace vornet::app {
namespace {

// The bar counts in per mille, finer than the text it shows.
constexpr int kBarSteps = 1000;

}  // namespace

TProgressWin::TProgressWin(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ProgressWin"));
  setWindowTitle(QStringLiteral("Progress"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, kBarSteps);
  bar_->setMinimumWidth(260);
  cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  layout->addWidget(bar_);
  layout->addWidget(cancel_, 0, Qt::AlignHCenter);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    cancelled_.store(true);
    cancel_->setText(QStringLiteral("&Canceled"));
  });
}

QString TProgressWin::PercentText(int position, int total) {
  // A zero or negative total shows "0 %". For example, 37 of 100 gives 37.0 and lround makes it
  // "37 %", while 1 of 3 gives 33.3 and shows "33 %".
  const double percent = total > 0 ? 100.0 * position / total : 0.0;
  return QString::number(std::lround(percent)) + QStringLiteral(" %");
}

void TProgressWin::ShowProgress() {
  cancelled_.store(false);
  total_.store(0);
  position_.store(0);
  cancel_->setText(QStringLiteral("&Cancel"));
  ShowPosition();
  show();
  raise();
}

void TProgressWin::SetProgressTotal(int total) {
  total_.store(total);
  position_.store(0);
  if (QThread::currentThread() == thread()) ShowPosition();
}

void TProgressWin::SetProgressPosition(int position) {
  position_.store(position);
  // Off the dialog's thread only the atomic is written, so widgets are touched only from the
  // thread that owns them.
  if (QThread::currentThread() != thread()) return;
  ShowPosition();
  // Processing events here lets a Cancel click be handled while a computation runs on this same
  // thread.
  QCoreApplication::processEvents();
}

void TProgressWin::ShowPosition() {
  const int total = total_.load();
  const int position = position_.load();
  // The product is taken in long long so that a large position times 1000 cannot overflow int. For
  // example, 37 of 120 gives 37000 / 120 = 308 per mille, while the text reads "31 %".
  bar_->setValue(total > 0 ? static_cast<int>(static_cast<long long>(position) *
                                              kBarSteps / total)
                           : 0);
  bar_->setFormat(PercentText(position, total));
}

bool TProgressWin::event(QEvent* event) {
  if (event->type() == QEvent::WindowDeactivate && isVisible()) {
    // Activation cannot be taken back inside the deactivation itself: the
    // window system is still handing it over.
    QTimer::singleShot(0, this, &TProgressWin::TakeFocusBack);
  }
  return QDialog::event(event);
}

void TProgressWin::TakeFocusBack() {
  // Nothing is done if the dialog is hidden, is already active, or another modal dialog holds the
  // focus.
  if (!isVisible() || isActiveWindow()) return;
  const QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != this) return;
  raise();
  activateWindow();
}

}  // namespace vornet::app

