#ifndef VORNET_APP_VN_MAIN_H_
#define VORNET_APP_VN_MAIN_H_

#include <QMainWindow>
#include <QStringList>

class QMdiArea;

namespace vornet::app {

// The frame window: one multi-document area that holds the project
// windows, the frame's menus and its status bar. Project windows, files
// and views arrive with later work; for now the frame opens, shows its
// empty MDI area and quits cleanly.
class TMainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainForm(QWidget* parent = nullptr);

  QMdiArea* mdi_area() const { return mdi_area_; }

  // Files named on the command line; kept until project windows can open
  // them.
  void set_pending_files(const QStringList& files);

 private:
  void CreateActions();
  void ShowAbout();

  QMdiArea* mdi_area_ = nullptr;
  QStringList pending_files_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_VN_MAIN_H_
