// The data table of a project window with 100,000 rows, driven offscreen
// through the real window: a repaint of the visible rows, a jump of the
// scroll bar with its repaint, a click on one row (the selection reaches
// the engine and the input panel is loaded from the row), "&Select all
// row/item(s)" and "In&vert selection" on a table with every other row
// selected (the selection written back to the view as 50,000 ranges).
// The baseline in the same run is a QTableView of the same size over a
// minimal model of as many rows that returns fixed texts: what Qt itself
// costs for the same view, so that the ratios show what the window adds.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/VN_CHILDWIN.h"
#include "app/scripted_prompter.h"
#include "clustered_data.h"
#include "document/options.h"

namespace vornet::app {
namespace {

constexpr int kRows = 100000;
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 800;

// As many rows and columns as the window's table, each cell a fixed text.
class MinimalModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : kRows;
  }
  int columnCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : 6;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole) return {};
    return index.column() == 0 ? QVariant(index.row() + 1)
                               : QVariant(QStringLiteral("123.45"));
  }
};

struct Fixture {
  QTemporaryDir temp;
  document::Settings settings;
  ScriptedPrompter prompter;
  std::unique_ptr<TVNTChild> child;
  QTableView* table = nullptr;
  MinimalModel minimal_model;
  QTableView minimal_view;
  std::string error;

  Fixture() {
    ChildServices services;
    services.settings = &settings;
    services.prompter = &prompter;
    services.undo_directory =
        std::filesystem::path(temp.path().toStdString()) / "undo";
    child = std::make_unique<TVNTChild>(services);
    child->resize(kWindowWidth, kWindowHeight);
    child->show();
    const std::string file = WriteClusteredData(
        (std::filesystem::path(temp.path().toStdString()) / "rows.txt")
            .string(),
        kRows);
    if (child->LoadFile(QString::fromStdString(file)) !=
            TVNTChild::LoadOutcome::kLoaded ||
        child->project().table.row_count() != kRows) {
      error = "the generated data did not load as 100,000 rows";
      return;
    }
    table = child->findChild<QTableView*>(QStringLiteral("TextDataView"));
    if (table == nullptr) {
      error = "no table view";
      return;
    }
    minimal_view.setModel(&minimal_model);
    minimal_view.setSelectionBehavior(QAbstractItemView::SelectRows);
    minimal_view.resize(table->size());
    minimal_view.show();
    QApplication::processEvents();
  }
};

Fixture& TheFixture() {
  static Fixture* fixture = new Fixture();
  return *fixture;
}

bool Ready(benchmark::State& state) {
  if (TheFixture().error.empty()) return true;
  state.SkipWithError(TheFixture().error.c_str());
  return false;
}

// The view under test: 0 the window's table, 1 the minimal baseline.
QTableView* ViewOf(const benchmark::State& state) {
  return state.range(0) == 0 ? TheFixture().table : &TheFixture().minimal_view;
}

void BM_Repaint(benchmark::State& state) {
  if (!Ready(state)) return;
  QTableView* view = ViewOf(state);
  view->verticalScrollBar()->setValue(kRows / 2);
  for (auto _ : state) {
    // grab() paints even where the offscreen platform exposes nothing.
    benchmark::DoNotOptimize(view->viewport()->grab());
  }
}
BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScrollJumpAndRepaint(benchmark::State& state) {
  if (!Ready(state)) return;
  QTableView* view = ViewOf(state);
  QScrollBar* bar = view->verticalScrollBar();
  int step = 0;
  for (auto _ : state) {
    // Far jumps, as dragging the scroll bar's slider makes.
    step = (step + 7919) % bar->maximum();
    bar->setValue(step);
    benchmark::DoNotOptimize(view->viewport()->grab());
  }
}
BENCHMARK(BM_ScrollJumpAndRepaint)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A click on one row: the window's selection handler stores it in the
// engine's table and loads the row into the input panel.
void BM_ClickRow(benchmark::State& state) {
  if (!Ready(state)) return;
  QTableView* view = ViewOf(state);
  QAbstractItemModel* model = view->model();
  int row = 0;
  for (auto _ : state) {
    row = (row + 4099) % kRows;
    view->selectionModel()->select(
        model->index(row, 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ClickRow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Select all, through the window's command or the view's own.
void BM_SelectAll(benchmark::State& state) {
  if (!Ready(state)) return;
  Fixture& f = TheFixture();
  for (auto _ : state) {
    if (state.range(0) == 0) {
      f.child->ExecuteCommand(QStringLiteral("SelectAllSel"));
    } else {
      f.minimal_view.selectAll();
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_SelectAll)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Inverting a selection of every other row: 50,000 selected ranges go to
// the view each time (the baseline selects the same ranges itself).
void BM_InvertScatteredSelection(benchmark::State& state) {
  if (!Ready(state)) return;
  Fixture& f = TheFixture();
  QItemSelection every_other;
  for (int row = 0; row < kRows; row += 2) {
    every_other.select(f.minimal_model.index(row, 0),
                       f.minimal_model.index(row, 5));
  }
  if (state.range(0) == 0) {
    document::Table& table = f.child->project().table;
    for (int row = 1; row <= kRows; ++row) table.SetSelected(row, row % 2 == 1);
  }
  for (auto _ : state) {
    if (state.range(0) == 0) {
      f.child->ExecuteCommand(QStringLiteral("InvertSelection"));
    } else {
      // Cleared, then selected: ClearAndSelect in one step compares every
      // old range with every new one.
      f.minimal_view.selectionModel()->clearSelection();
      f.minimal_view.selectionModel()->select(every_other,
                                              QItemSelectionModel::Select);
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_InvertScatteredSelection)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornet::app

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
