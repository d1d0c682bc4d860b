#include "app/VN_MAIN.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

namespace vornet::app {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Vornet"));
  mdi_area_ = new QMdiArea(this);
  mdi_area_->setObjectName(QStringLiteral("MdiArea"));
  setCentralWidget(mdi_area_);
  CreateActions();
  statusBar()->showMessage(QString());
  resize(1024, 720);
}

void TMainForm::set_pending_files(const QStringList& files) {
  pending_files_ = files;
  if (!files.isEmpty()) {
    statusBar()->showMessage(files.join(QStringLiteral(", ")));
  }
}

void TMainForm::CreateActions() {
  QMenu* file_menu = menuBar()->addMenu(tr("&File"));
  QAction* exit_action = file_menu->addAction(tr("&Exit"));
  exit_action->setObjectName(QStringLiteral("FileExit1"));
  connect(exit_action, &QAction::triggered, this, &QWidget::close);

  QMenu* window_menu = menuBar()->addMenu(tr("&Window"));
  QAction* cascade = window_menu->addAction(tr("&Cascade"));
  connect(cascade, &QAction::triggered, mdi_area_,
          &QMdiArea::cascadeSubWindows);
  QAction* tile = window_menu->addAction(tr("Tile &horizontally"));
  connect(tile, &QAction::triggered, mdi_area_, &QMdiArea::tileSubWindows);

  QMenu* help_menu = menuBar()->addMenu(tr("&Help"));
  QAction* about = help_menu->addAction(tr("&about..."));
  about->setObjectName(QStringLiteral("HelpAbout1"));
  connect(about, &QAction::triggered, this, &TMainForm::ShowAbout);
}

void TMainForm::ShowAbout() {
  QMessageBox::about(
      this, tr("About Vornet"),
      QStringLiteral("Vornet\nVersion: %1")
          .arg(QApplication::applicationVersion()));
}

}  // namespace vornet::app
