// The frame's option commands and the density modes of a project window,
// driven through the frame's menu actions; each modal dialog is answered
// from the event loop it runs.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <string>

#include "app/VN_CHILDWIN.h"
#include "app/VN_MAIN.h"
#include "app/app_fixture.h"
#include "app/chart_widget.h"
#include "app/cont_weight_data_dialog.h"
#include "app/density_options_dialog.h"
#include "app/diagram_dialog.h"
#include "app/rose_diagram_dialog.h"
#include "app/vector_options_dialog.h"
#include "density/density_grid.h"
#include "document/table.h"

namespace vornet::app {
namespace {

using document::View;

class OptionCommandsTest : public AppTest {
 protected:
  OptionCommandsTest()
      : frame_({UndoDir(), Dir() / "settings.reg", Dir() / "Vornet.hdo"},
               &prompter_) {
    frame_.show();
  }

  QAction* Action(const char* name) {
    QAction* action = frame_.action(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }

  // A new window holding one item per azimuth, each at 30 degrees.
  TVNTChild* NewWindow(std::initializer_list<const char*> azimuths) {
    Action("FileNew1")->trigger();
    TVNTChild* child = frame_.ActiveChild();
    for (const char* azimuth : azimuths) {
      child->findChild<QLineEdit*>(QStringLiteral("Azimut"))
          ->setText(QString::fromLatin1(azimuth));
      child->findChild<QLineEdit*>(QStringLiteral("Dip"))
          ->setText(QStringLiteral("30"));
      child->ExecuteCommand(QStringLiteral("AddData"));
    }
    return child;
  }

  // Triggers a command whose modal dialog of type D is then answered by
  // `answer` (which ends with accept() or reject()).
  template <typename D>
  void RunDialog(const char* command, const std::function<void(D&)>& answer) {
    bool answered = false;
    QTimer::singleShot(0, &frame_, [&] {
      D* dialog = frame_.findChild<D*>();
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->isVisible());
      answered = true;
      answer(*dialog);
    });
    Action(command)->trigger();
    EXPECT_TRUE(answered) << command;
  }

  static bool Recomputed(const TVNTChild* child) {
    return child->last_density_outcome().recomputed;
  }

  TMainForm frame_;
};

TEST_F(OptionCommandsTest, DensityOptionsRecomputeGridsOnlyWhenChanged) {
  // Two density windows: the first redraw takes the options-changed flag,
  // so the second relies on its grid having been discarded.
  TVNTChild* other = NewWindow({"200", "210"});
  Action("DensityStereoData1")->trigger();
  TVNTChild* child = NewWindow({"10", "20", "30"});
  Action("DensityStereoData1")->trigger();
  TVNTChild* text = NewWindow({"100", "110"});  // stays in the text view
  ASSERT_TRUE(child->density_window().grid.usable());
  ASSERT_TRUE(Recomputed(child));
  const double cosine_maximum = child->density_window().grid.maximum;

  // OK without a change redraws from the cached grid.
  RunDialog<TDensityOpionsDlg>(
      "DensityDataContouring",
      [](TDensityOpionsDlg& dialog) { dialog.accept(); });
  EXPECT_TRUE(child->last_density_outcome().usable);
  EXPECT_FALSE(Recomputed(child));
  EXPECT_FALSE(Recomputed(other));

  // Another method: the grid is computed again with it.
  RunDialog<TDensityOpionsDlg>(
      "DensityDataContouring", [](TDensityOpionsDlg& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("FisherDistr"))->click();
        dialog.accept();
      });
  EXPECT_TRUE(frame_.settings().density.fisher_distr);
  EXPECT_FALSE(frame_.settings().density.cosine_sums);
  EXPECT_TRUE(Recomputed(child));
  EXPECT_TRUE(Recomputed(other));
  EXPECT_NE(child->density_window().grid.maximum, cosine_maximum);
  // The dialog keeps the statistics of that computation.
  auto* dialog = frame_.findChild<TDensityOpionsDlg*>();
  EXPECT_EQ(dialog->maximum(), child->density_window().grid.maximum);
  EXPECT_EQ(dialog->uniform_density(), child->density_window().grid.uniform);
  EXPECT_FALSE(text->density_window().grid.usable());

  // A change cancelled is no change.
  RunDialog<TDensityOpionsDlg>(
      "DensityDataContouring", [](TDensityOpionsDlg& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("CosineSums"))->click();
        dialog.reject();
      });
  EXPECT_TRUE(frame_.settings().density.fisher_distr);
  child->RedrawDiagram();
  EXPECT_FALSE(Recomputed(child));
}

TEST_F(OptionCommandsTest, ColumnCommandsSetTheModeUntilTheDensityViewIsLeft) {
  TVNTChild* child = NewWindow({"10"});
  document::Table& table = child->project().table;
  document::ExtraColumn weight;
  weight.header = "Weight:";
  table.AddExtraColumn(weight);
  frame_.MDIActionUpdate();
  // One row is too few to weight.
  EXPECT_FALSE(Action("Weighteddensity1")->isEnabled());
  child->findChild<QLineEdit*>(QStringLiteral("Azimut"))
      ->setText(QStringLiteral("20"));
  child->ExecuteCommand(QStringLiteral("AddData"));
  table.SetCell(1, 7, "1,5");
  table.SetCell(2, 7, "2");
  frame_.MDIActionUpdate();
  EXPECT_TRUE(Action("Weighteddensity1")->isEnabled());
  EXPECT_TRUE(Action("ContourData1")->isEnabled());

  // Cancel changes nothing.
  RunDialog<TContWeightDataDLG>("ContourData1", [](TContWeightDataDLG& dialog) {
    dialog.findChild<QListWidget*>()->setCurrentRow(0);
    dialog.reject();
  });
  EXPECT_EQ(child->project().view, View::kText);
  EXPECT_FALSE(Action("ContourData1")->isChecked());
  EXPECT_EQ(table.Cell(1, 7), "1,5");

  child->project().modified = false;
  RunDialog<TContWeightDataDLG>(
      "Weighteddensity1", [](TContWeightDataDLG& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Weighted density"));
        dialog.findChild<QListWidget*>()->setCurrentRow(0);
        dialog.accept();
      });
  EXPECT_EQ(child->project().view, View::kDensityStereo);
  EXPECT_EQ(child->density_window().mode, density::DensityMode::kWeighted);
  EXPECT_EQ(child->density_window().value_column, 7);
  EXPECT_TRUE(Action("Weighteddensity1")->isChecked());
  EXPECT_FALSE(Action("ContourData1")->isChecked());
  EXPECT_TRUE(Action("DensityStereoData1")->isChecked());
  // The grid was weighted: U is 1 in the weighted mode.
  ASSERT_TRUE(child->density_window().grid.usable());
  EXPECT_EQ(child->density_window().grid.uniform, 1.0);
  // The comma became a point, which the file does not have yet.
  EXPECT_EQ(table.Cell(1, 7), "1.5");
  EXPECT_TRUE(child->project().modified);

  // In the density view the other mode replaces it and redraws.
  RunDialog<TContWeightDataDLG>("ContourData1", [](TContWeightDataDLG& dialog) {
    dialog.findChild<QListWidget*>()->setCurrentRow(0);
    dialog.accept();
  });
  EXPECT_EQ(child->density_window().mode, density::DensityMode::kContourData);
  EXPECT_FALSE(Action("Weighteddensity1")->isChecked());
  EXPECT_TRUE(Action("ContourData1")->isChecked());
  EXPECT_TRUE(Recomputed(child));
  EXPECT_FALSE(child->project().density_stale);

  // Leaving the density view returns to plain density with a stale grid.
  Action("StereoData1")->trigger();
  EXPECT_FALSE(Action("Weighteddensity1")->isChecked());
  EXPECT_FALSE(Action("ContourData1")->isChecked());
  EXPECT_EQ(child->density_window().mode, density::DensityMode::kPlain);
  EXPECT_TRUE(child->project().density_stale);
}

TEST_F(OptionCommandsTest, DensityViewOffersLowerAndUpperOnly) {
  NewWindow({"10", "20"});
  Action("StereoData1")->trigger();
  Action("UpperLowerHemisphere1")->trigger();
  EXPECT_TRUE(Action("UpperLowerHemisphere1")->isChecked());
  Action("DensityStereoData1")->trigger();
  EXPECT_FALSE(Action("UpperLowerHemisphere1")->isEnabled());
  EXPECT_FALSE(Action("UpperLowerHemisphere1")->isChecked());
  EXPECT_TRUE(Action("LowerHemisphere1")->isChecked());
  EXPECT_TRUE(Action("UpperHemisphere1")->isEnabled());
}

TEST_F(OptionCommandsTest, DiagramPropertiesTurnTheActiveViewAndRedraw) {
  TVNTChild* child = NewWindow({"10", "20", "30"});
  Action("DensityStereoData1")->trigger();
  auto* chart = child->findChild<ChartWidget*>();

  // OK with the angle offset as shown keeps the view and the grid.
  RunDialog<TDiagramDlg>("DiagramProperties", [](TDiagramDlg& dialog) {
    EXPECT_EQ(
        dialog.findChild<QSpinBox*>(QStringLiteral("angleoffset"))->value(), 0);
    dialog.findChild<QCheckBox*>(QStringLiteral("Label_Legend"))->click();
    dialog.accept();
  });
  EXPECT_FALSE(frame_.settings().diagram.label_legend);
  EXPECT_EQ(child->net_view().angle_offset, -90.0);
  EXPECT_FALSE(Recomputed(child));

  // A view rotation of 30 degrees: offset 30 - 90, the density nodes turn
  // with it.
  RunDialog<TDiagramDlg>("DiagramProperties", [](TDiagramDlg& dialog) {
    dialog.findChild<QSpinBox*>(QStringLiteral("angleoffset"))->setValue(30);
    dialog.accept();
  });
  EXPECT_EQ(child->net_view().angle_offset, -60.0);
  EXPECT_EQ(chart->chart().angle_offset(), -60.0);
  EXPECT_TRUE(Recomputed(child));

  // Cancel keeps both.
  RunDialog<TDiagramDlg>("DiagramProperties", [](TDiagramDlg& dialog) {
    dialog.findChild<QSpinBox*>(QStringLiteral("angleoffset"))->setValue(0);
    dialog.findChild<QCheckBox*>(QStringLiteral("Label_Legend"))->click();
    dialog.reject();
  });
  EXPECT_EQ(child->net_view().angle_offset, -60.0);
  EXPECT_FALSE(frame_.settings().diagram.label_legend);
}

TEST_F(OptionCommandsTest, ProjectionSetsTheNetCaption) {
  TVNTChild* child = NewWindow({"10"});
  Action("StereoData1")->trigger();
  QAction* net = Action("WulffSchmidtNet");
  EXPECT_EQ(net->text(), QStringLiteral("&Wulff net"));
  Action("EqualArea")->trigger();
  EXPECT_EQ(net->text(), QStringLiteral("&Schmidt net"));
  EXPECT_TRUE(Action("EqualArea")->isChecked());
  EXPECT_FALSE(Action("EqualAngle")->isChecked());
  Action("EqualAngle")->trigger();
  EXPECT_EQ(net->text(), QStringLiteral("&Wulff net"));

  EXPECT_FALSE(net->isChecked());
  net->trigger();
  EXPECT_TRUE(net->isChecked());
  EXPECT_TRUE(child->net_shown());
  net->trigger();
  EXPECT_FALSE(child->net_shown());
}

TEST_F(OptionCommandsTest, RoseAndVectorOptionsTakeEffectOnOk) {
  TVNTChild* child = NewWindow({"10", "12", "100"});
  child->resize(400, 400);
  Action("RoseDiagramData1")->trigger();
  auto* chart = child->findChild<ChartWidget*>();
  const QImage linear = chart->grab().toImage();

  RunDialog<TRoseDiagramDlg>("RoseDiagram", [](TRoseDiagramDlg& dialog) {
    auto* scale = dialog.findChild<QComboBox*>(QStringLiteral("RadScal"));
    scale->setCurrentIndex(1);
    emit scale->activated(1);
    dialog.reject();
  });
  EXPECT_EQ(frame_.settings().rose.rad_scal, 0);

  RunDialog<TRoseDiagramDlg>("RoseDiagram", [](TRoseDiagramDlg& dialog) {
    auto* scale = dialog.findChild<QComboBox*>(QStringLiteral("RadScal"));
    scale->setCurrentIndex(1);
    emit scale->activated(1);
    dialog.accept();
  });
  EXPECT_EQ(frame_.settings().rose.rad_scal, 1);
  // Equal-area scaling draws the smaller bins larger.
  EXPECT_NE(chart->grab().toImage(), linear);

  RunDialog<TVectorOptions>(
      "VectorDisplacementVector", [](TVectorOptions& dialog) {
        dialog.findChild<QSpinBox*>(QStringLiteral("MinAngle"))->setValue(60);
        dialog.accept();
      });
  EXPECT_EQ(frame_.settings().vector.min_angle, 60);
}

}  // namespace
}  // namespace vornet::app

namespace vornet::app {
namespace {

TEST_F(OptionCommandsTest, ChartToolsAreRoutedWithTheirViewRules) {
  TVNTChild* child = NewWindow({"10", "20"});
  Action("StereoData1")->trigger();
  Action("CircSelTool")->trigger();
  EXPECT_EQ(child->chart_tool(), document::ChartTool::kCircSel);
  frame_.MDIActionUpdate();
  EXPECT_TRUE(Action("CircSelTool")->isChecked());
  EXPECT_FALSE(Action("AngleTool")->isChecked());

  // The rose view keeps only the label tool.
  Action("RoseDiagramData1")->trigger();
  frame_.MDIActionUpdate();
  EXPECT_FALSE(Action("CircSelTool")->isEnabled());
  EXPECT_FALSE(Action("AngleTool")->isEnabled());
  EXPECT_TRUE(Action("LabelTool")->isEnabled());
  // No label yet: nothing to delete.
  EXPECT_FALSE(Action("DeleteAllLabels")->isEnabled());
}

}  // namespace
}  // namespace vornet::app
