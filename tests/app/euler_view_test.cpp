// The Euler data view of a project window: view switching, the
// orientation type that sets the input type, and "&Add orientation data"
// on orientations whose results are known by hand.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "app/VN_CHILDWIN.h"
#include "app/app_fixture.h"
#include "app/euler_panel.h"
#include "app/scripted_prompter.h"
#include "crystal/structure.h"
#include "document/options.h"

namespace vornet::app {
namespace {

class EulerViewTest : public AppTest {
 protected:
  EulerViewTest() {
    ChildServices services;
    services.settings = &settings_;
    services.prompter = &prompter_;
    services.undo_directory = UndoDir();
    child_ = std::make_unique<TVNTChild>(services);
    panel_ = child_->findChild<EulerPanel*>(QStringLiteral("EulerPanel"));
  }

  // One cubic phase (Laue m-3m) and the given orientations, as the Euler
  // editor hands them over.
  void FillCubicOrientations(
      const std::vector<std::array<const char*, 3>>& angles) {
    crystal::EulerData& data = child_->euler_data();
    crystal::TStructure iron;
    iron.name = "Iron";
    iron.a = iron.b = iron.c = 0.2866;
    iron.laue_group = 11;
    ASSERT_TRUE(crystal::ComputeReciprocal(iron).ok());
    data.phases = {iron};
    data.rows.clear();
    int number = 1;
    for (const auto& triple : angles) {
      crystal::EulerListRow row;
      row.cells[0] = std::to_string(number++) + ":";
      row.cells[1] = "1";
      row.cells[4] = triple[0];
      row.cells[5] = triple[1];
      row.cells[6] = triple[2];
      data.rows.push_back(row);
    }
    data.panel.phase_index = 0;
    child_->ShowEulerData();
  }

  QSpinBox* Index(const char* name) {
    return panel_->findChild<QSpinBox*>(QString::fromLatin1(name));
  }
  QPushButton* AddButton() {
    return panel_->findChild<QPushButton*>(QStringLiteral("EulerAdd"));
  }

  document::Settings settings_;
  ScriptedPrompter prompter_;
  std::unique_ptr<TVNTChild> child_;
  EulerPanel* panel_ = nullptr;
};

TEST_F(EulerViewTest, ViewShowsThePanelWithToolsAndHemispheresOff) {
  ASSERT_NE(panel_, nullptr);
  EXPECT_TRUE(child_->StateOf(QStringLiteral("EulerData1")).enabled);
  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("EulerData1")));
  EXPECT_TRUE(child_->StateOf(QStringLiteral("EulerData1")).ticked);
  EXPECT_FALSE(child_->StateOf(QStringLiteral("TextData1")).ticked);
  auto* pages = child_->findChild<QStackedWidget*>();
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentWidget(), panel_);
  for (const char* name :
       {"LowerHemisphere1", "UpperHemisphere1", "UpperLowerHemisphere1",
        "AngleTool", "LabelTool", "CircSelTool", "CircSelPlusTool"}) {
    EXPECT_FALSE(child_->StateOf(QString::fromLatin1(name)).enabled) << name;
  }
  EXPECT_FALSE(child_->StateOf(QStringLiteral("ModifyData")).enabled);
  // Without orientations there is nothing to add.
  EXPECT_FALSE(AddButton()->isEnabled());
}

TEST_F(EulerViewTest, PlaneTypeSetsPlanarInputAndHklCaptions) {
  child_->ExecuteCommand(QStringLiteral("EulerData1"));
  auto radios = panel_->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  EXPECT_EQ(radios[1]->text(), QStringLiteral("plane (hkl)"));
  radios[1]->click();
  EXPECT_EQ(child_->project().panel.type, core::ItemType::kPlanar);
  QStringList captions;
  for (QLabel* label : panel_->findChildren<QLabel*>()) {
    captions << label->text();
  }
  EXPECT_TRUE(captions.contains(QStringLiteral("h")));
  EXPECT_TRUE(captions.contains(QStringLiteral("l")));
  radios[0]->click();
  EXPECT_EQ(child_->project().panel.type, core::ItemType::kLinear);
}

TEST_F(EulerViewTest, AddsTheCubicAxesOfTheDefaultOriginAsOneUndoStep) {
  // Euler angles (0, 0, 0) with the default origin transformation
  // (270, 180, 0): crystal [0 0 1] points up, [1 0 0] west, [0 1 0] south.
  FillCubicOrientations({{"0.00", "0.00", "0.00"}});
  Index("IndexU")->setValue(1);
  ASSERT_TRUE(AddButton()->isEnabled());
  AddButton()->click();

  const document::Table& table = child_->project().table;
  ASSERT_EQ(table.row_count(), 3);
  std::vector<std::pair<std::string, std::string>> rows;
  for (int row = 1; row <= 3; ++row) {
    rows.emplace_back(std::string(table.Cell(row, 2)),
                      std::string(table.Cell(row, 3)));
  }
  // Sorted triples: (0 0 1), (0 1 0), (1 0 0); a vertical Linear points
  // down in Clar form, whatever azimuth it is given. Angle cells are
  // padded to the width of "000.00".
  using Row = std::pair<std::string, std::string>;
  EXPECT_EQ(rows[0].second, " 90.00");
  EXPECT_EQ(rows[1], Row("180.00", "  0.00"));
  EXPECT_EQ(rows[2], Row("270.00", "  0.00"));
  EXPECT_TRUE(child_->project().modified);

  ASSERT_TRUE(child_->ExecuteCommand(QStringLiteral("UnDo1")));
  EXPECT_EQ(child_->project().table.row_count(), 0);
}

}  // namespace
}  // namespace vornet::app
