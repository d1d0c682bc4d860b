// The Euler data view of a project window: the window's crystal
// orientations with the panel that turns them into items ("&Add
// orientation data"). The rules are the engine's (crystal/euler_data.h).

#include <QStackedWidget>
#include <string_view>

#include "app/VN_CHILDWIN.h"
#include "app/euler_panel.h"
#include "app/input_panel.h"
#include "app/mark_dialog.h"
#include "app/prompter.h"

namespace vornet::app {

// SetData passes the address of the window's euler_data_, so the panel reads and edits that same
// object. Each of the four panel signals is routed to a method of this window.
void TVNTChild::BuildEulerPage() {
  euler_panel_ = new EulerPanel(pages_);
  euler_panel_->SetData(&euler_data_);
  euler_panel_->ShowMark(project_.current_mark, project_.panel.type);
  pages_->addWidget(euler_panel_);
  connect(
      euler_panel_, &EulerPanel::OrientationTypeChosen, this,
      [this](crystal::OrientationType type) { ChooseOrientationType(type); });
  connect(euler_panel_, &EulerPanel::AddRequested, this,
          [this] { RunEulerAdd(); });
  connect(euler_panel_, &EulerPanel::InformationRequested, this,
          [this] { prompter_->Inform(MessageText(euler_data_.info_text)); });
  connect(euler_panel_, &EulerPanel::MarkClicked, this,
          [this] { EditEulerMark(); });
}

// The panel refreshes before the switch so the page opens on current data. StateChanged then
// updates the view ticks in the menus.
void TVNTChild::ShowEulerData() {
  euler_panel_->Refresh();
  SwitchView(document::View::kEuler);
  emit StateChanged();
}

// Panel edits are stored before the engine changes the orientation type. Both panels are then
// shown the new current mark so they agree.
void TVNTChild::ChooseOrientationType(crystal::OrientationType type) {
  StorePanel();
  crystal::ChooseOrientationType(project_, euler_data_, type);
  ShowPanel();
  input_panel_->ShowMark(project_.current_mark);
  euler_panel_->ShowMark(project_.current_mark, project_.panel.type);
}

void TVNTChild::RunEulerAdd() {
  StorePanel();
  const crystal::AddOrientationResult result = crystal::AddOrientationData(
      project_, euler_data_, settings_->ebsd,
      [this](std::string_view question) {
        // The engine's question becomes a prompt with all buttons, and only a kYes answer counts
        // as yes.
        return prompter_->Ask(MessageText(std::string(question)),
                              Prompter::Buttons::kYesAll) ==
               Prompter::Answer::kYes;
      });
  ShowMessages(result);
  Refresh();
  emit StateChanged();
}

void TVNTChild::EditEulerMark() {
  render::Mark mark = project_.current_mark;
  // Only the current mark changes. Unlike ModMarkSel, no ModifyMarks runs, so existing rows keep
  // their marks, and cancelling leaves everything as it was.
  if (!TMarkDialog::Shared(this).Edit(mark, project_.panel.type)) return;
  project_.current_mark = mark;
  input_panel_->ShowMark(mark);
  euler_panel_->ShowMark(mark, project_.panel.type);
}

}  // namespace vornet::app
