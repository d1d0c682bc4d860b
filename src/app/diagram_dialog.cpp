/*
 * Shows and edits the diagram properties: ticks, labels, line and grid styles, and the view
 * rotation of a net window. Load turns the options into state_ through render::DiagramDialogFor,
 * and ShowState writes it into every control with signals blocked. Tick and label check boxes and
 * the 0-label radios go through render::SetDiagramCheck or SetZeroLabel, which return a new state
 * with captions and enabled flags, and ShowState then redraws everything. Other controls write
 * straight into state_.options. Edit runs the dialog modally and copies the options back only on
 * OK, and reject reloads what Load received.
 */
#include "app/diagram_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/colour_palette_box.h"
#include "app/diagram_preview.h"
#include "app/dialog_buttons.h"
#include "app/qt_text.h"
#include "render/rounding.h"

namespace vornet::app {
namespace {

using render::DiagramCheck;
using render::ZeroLabel;

// The angle offset field takes whole degrees in this range; the chart
// wraps the offset into one turn.
constexpr int kMinAngleOffsetEntry = -999;
constexpr int kMaxAngleOffsetEntry = 999;

// Indent of the 0 label's text choice under its check box, and the room
// the spin box's arrows take beside its widest number, pixels.
constexpr int kRadioIndentPx = 20;
constexpr int kSpinArrowsPx = 40;

// The blocker keeps the toggled signal from reaching OnCheck while ShowState runs, which would
// otherwise call ShowState again from inside itself.
void ShowCheck(QCheckBox* box, bool checked, bool enabled) {
  const QSignalBlocker blocker(box);
  box->setChecked(checked);
  box->setEnabled(enabled);
}

}  // namespace

// The equal-angle projection gives the Wulff caption; any other projection gives the Schmidt
// caption. "&" marks the mnemonic letter.
QString NetCommandCaption(core::Projection projection) {
  return projection == core::Projection::kEqualAngle
             ? QStringLiteral("&Wulff net")
             : QStringLiteral("&Schmidt net");
}

// Controls must exist before they are connected, and connected before Load, whose signal blocking
// only matters once connections exist. Load with default options and no rotation also sets the
// values reject falls back on.
TDiagramDlg::TDiagramDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TDiagramDlg"));
  setWindowTitle(QStringLiteral("Diagram properties"));
  BuildControls();
  ConnectControls();
  Load(render::DiagramOptions{}, 0.0);
}

// The box is not connected here; ConnectControls wires each one to its handler.
QCheckBox* TDiagramDlg::AddCheck(const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, this);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QRadioButton* TDiagramDlg::AddRadio(const char* name, const QString& caption) {
  auto* radio = new QRadioButton(caption, this);
  radio->setObjectName(QString::fromLatin1(name));
  return radio;
}

void TDiagramDlg::BuildControls() {
  // Widgets are created in reading order, which is also the tab order.
  tick_1_ = AddCheck("Tick_1", QStringLiteral("0°"));
  tick_234_ = AddCheck("Tick_234", QStringLiteral("90° / 180° / 270°"));
  tick_10_ = AddCheck("Tick_10", QStringLiteral("10°, 20°, 30°, 40..."));
  tick_10cross_ =
      AddCheck("Tick_10cross", QStringLiteral("cross hair (10°, 20°...)"));
  tick_c_ = AddCheck("Tick_C", QStringLiteral("central"));

  label_1_ = AddCheck("Label_1", QStringLiteral("0°"));
  zero_radio_ = AddRadio("zero_radio", QStringLiteral("0°"));
  n_radio_ = AddRadio("N_radio", QStringLiteral("N"));
  z_radio_ = AddRadio("Z_radio", QStringLiteral("Z"));
  label_234_ = AddCheck("Label_234", QStringLiteral("90° / 180° / 270°"));
  label_legend_ = AddCheck("Label_Legend", QStringLiteral("Legend"));

  line_width_ = new QComboBox(this);
  line_width_->setObjectName(QStringLiteral("DiagramLineWidth"));
  // An item's index is the stored value: 0, 1 or 2 for light, medium or bold, and likewise for the
  // grid styles.
  line_width_->addItems({QStringLiteral("light"), QStringLiteral("medium"),
                         QStringLiteral("bold")});
  grid_style_ = new QComboBox(this);
  grid_style_->setObjectName(QStringLiteral("GridStyle"));
  grid_style_->addItems(
      {QStringLiteral("2 °"), QStringLiteral("5 °"), QStringLiteral("10 °")});
  grid_color10_ = new ColourPaletteBox(this);
  grid_color10_->setObjectName(QStringLiteral("GridColor10"));
  grid_color_ = new ColourPaletteBox(this);
  grid_color_->setObjectName(QStringLiteral("GridColor"));

  angle_offset_ = new QSpinBox(this);
  angle_offset_->setObjectName(QStringLiteral("angleoffset"));
  angle_offset_->setRange(kMinAngleOffsetEntry, kMaxAngleOffsetEntry);
  angle_offset_->setAlignment(Qt::AlignRight);
  // The width fits "-9999" plus 40 px for the arrows, one digit more than the widest entry, -999.
  angle_offset_->setMinimumWidth(
      angle_offset_->fontMetrics().horizontalAdvance(QStringLiteral("-9999")) +
      kSpinArrowsPx);

  preview_ = new DiagramPreview(this);
  preview_->setObjectName(QStringLiteral("DiagramPreview"));

  const auto [ok, cancel] = MakeOkCancel(this, QStringLiteral("OK"));

  // --- Layout: ticks and labels on the left, lines, grid, rotation and
  // the preview on the right, the buttons below.
  auto* tick_box = new QGroupBox(QStringLiteral("Tick"), this);
  auto* tick_layout = new QVBoxLayout(tick_box);
  for (QCheckBox* w : {tick_1_, tick_234_, tick_10_, tick_10cross_, tick_c_}) {
    tick_layout->addWidget(w);
  }

  auto* label_box = new QGroupBox(QStringLiteral("Label"), this);
  auto* label_layout = new QVBoxLayout(label_box);
  label_layout->addWidget(label_1_);
  // The text of the 0 label, indented under its check box.
  auto* zero_row = new QHBoxLayout;
  zero_row->addSpacing(kRadioIndentPx);
  zero_row->addWidget(zero_radio_);
  zero_row->addWidget(n_radio_);
  zero_row->addWidget(z_radio_);
  zero_row->addStretch();
  label_layout->addLayout(zero_row);
  label_layout->addWidget(label_234_);
  label_layout->addWidget(label_legend_);

  auto* left = new QVBoxLayout;
  left->addWidget(tick_box);
  left->addWidget(label_box);
  left->addStretch();

  auto* lines_box = new QGroupBox(QStringLiteral("Lines"), this);
  auto* lines_form = new QFormLayout(lines_box);
  lines_form->addRow(QStringLiteral("Width:"), line_width_);
  lines_form->addRow(QStringLiteral("Grid:"), grid_style_);
  lines_form->addRow(QStringLiteral("Colour (10°):"), grid_color10_);
  lines_form->addRow(QStringLiteral("Colour (5°, 2°):"), grid_color_);

  // The view rotation belongs to the active window, not to the lines.
  auto* offset_row = new QHBoxLayout;
  auto* offset_label = new QLabel(QStringLiteral("Angle offset"), this);
  offset_label->setBuddy(angle_offset_);
  offset_row->addWidget(offset_label);
  offset_row->addWidget(angle_offset_);
  offset_row->addStretch();

  auto* right = new QVBoxLayout;
  right->addWidget(lines_box);
  right->addLayout(offset_row);
  right->addWidget(preview_, 0, Qt::AlignHCenter);
  right->addStretch();

  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* top = new QVBoxLayout(this);
  top->addLayout(columns);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
}

void TDiagramDlg::ConnectControls() {
  // These six boxes have dependants, so they go through OnCheck, which recomputes the whole state
  // and redraws every control.
  const auto check = [this](QCheckBox* box, DiagramCheck which) {
    connect(box, &QCheckBox::toggled, this,
            [this, which](bool checked) { OnCheck(which, checked); });
  };
  check(tick_1_, DiagramCheck::kTick1);
  check(tick_234_, DiagramCheck::kTick234);
  check(tick_10_, DiagramCheck::kTick10);
  check(tick_10cross_, DiagramCheck::kTick10Cross);
  check(label_1_, DiagramCheck::kLabel1);
  check(label_234_, DiagramCheck::kLabel234);

  // The centre cross and the legend have no dependants.
  connect(tick_c_, &QCheckBox::toggled, this, [this](bool checked) {
    state_.options.tick_c = checked;
    preview_->set_options(state_.options);
  });
  connect(label_legend_, &QCheckBox::toggled, this, [this](bool checked) {
    state_.options.label_legend = checked;
    preview_->set_options(state_.options);
  });

  const auto radio = [this](QRadioButton* button, ZeroLabel label) {
    connect(button, &QRadioButton::toggled, this, [this, label](bool on) {
      // Only the button being switched on acts, so a switch between texts calls OnZeroLabel once,
      // not twice.
      if (on) OnZeroLabel(label);
    });
  };
  radio(zero_radio_, ZeroLabel::kDegrees);
  radio(n_radio_, ZeroLabel::kN);
  radio(z_radio_, ZeroLabel::kZ);

  connect(line_width_, &QComboBox::currentIndexChanged, this, [this](int i) {
    state_.options.diagram_line_width = i;
    preview_->set_options(state_.options);
  });
  // The grid style and the two colours are stored without refreshing the preview; only the line
  // width and the checks redraw it.
  connect(grid_style_, &QComboBox::currentIndexChanged, this,
          [this](int i) { state_.options.grid_style = i; });
  connect(grid_color10_, &QComboBox::currentIndexChanged, this,
          [this] { state_.options.grid_color10 = grid_color10_->Colour(); });
  connect(grid_color_, &QComboBox::currentIndexChanged, this,
          [this] { state_.options.grid_color = grid_color_->Colour(); });
  // The offset only turns the preview; Edit reads the field's value after the dialog closes.
  connect(angle_offset_, &QSpinBox::valueChanged, this,
          [this](int value) { preview_->set_view_rotation(value); });
}

void TDiagramDlg::Load(const render::DiagramOptions& options,
                       double view_rotation) {
  // These copies are what reject reloads.
  loaded_options_ = options;
  loaded_view_rotation_ = view_rotation;
  state_ = render::DiagramDialogFor(options);
  ShowState();

  // The field holds whole degrees only, so the rotation is rounded for display. This rounded value
  // is the baseline that Edit compares the entry against.
  shown_view_rotation_ = render::RoundToInt(view_rotation);
  {
    // Blocked so the rounded value does not reach the preview, which gets the exact rotation
    // below.
    const QSignalBlocker blocker(angle_offset_);
    angle_offset_->setValue(shown_view_rotation_);
  }
  preview_->set_view_rotation(view_rotation);
}

int TDiagramDlg::angle_offset_entry() const { return angle_offset_->value(); }

void TDiagramDlg::ShowState() {
  const render::DiagramOptions& o = state_.options;
  ShowCheck(tick_1_, o.tick_1, true);
  ShowCheck(tick_234_, o.tick_234, state_.tick_234_enabled);
  ShowCheck(tick_10_, o.tick_10, state_.tick_10_enabled);
  ShowCheck(tick_10cross_, o.tick_10cross, state_.tick_10cross_enabled);
  ShowCheck(tick_c_, o.tick_c, true);
  ShowCheck(label_1_, o.label_1, state_.label_1_enabled);
  ShowCheck(label_234_, o.label_234, state_.label_234_enabled);
  ShowCheck(label_legend_, o.label_legend, true);
  label_1_->setText(FromUtf8(state_.label_1_caption));
  label_234_->setText(FromUtf8(state_.label_234_caption));

  // A group read with no button set means "0°" and is shown so; the
  // option itself keeps what was read until the user picks a text.
  const ZeroLabel zero = o.zero_label();
  for (auto [button, label] : {std::pair{zero_radio_, ZeroLabel::kDegrees},
                               std::pair{n_radio_, ZeroLabel::kN},
                               std::pair{z_radio_, ZeroLabel::kZ}}) {
    const QSignalBlocker blocker(button);
    if (label == zero) button->setChecked(true);
  }

  for (auto [combo, index] : {std::pair{line_width_, o.diagram_line_width},
                              std::pair{grid_style_, o.grid_style}}) {
    const QSignalBlocker blocker(combo);
    // Blocked so the index does not reach the change handlers and rewrite state_ while it is being
    // shown.
    combo->setCurrentIndex(index);
  }
  for (auto [combo, colour] : {std::pair{grid_color10_, o.grid_color10},
                               std::pair{grid_color_, o.grid_color}}) {
    const QSignalBlocker blocker(combo);
    combo->SetColour(colour);
  }
  // A full refresh, since any field of the options may have changed.
  preview_->set_options(o);
}

void TDiagramDlg::OnCheck(DiagramCheck check, bool checked) {
  // The returned state carries the dependants' values, enabled flags and captions; ShowState
  // rewrites every control from it.
  state_ = render::SetDiagramCheck(state_, check, checked);
  ShowState();
}

void TDiagramDlg::OnZeroLabel(ZeroLabel label) {
  state_ = render::SetZeroLabel(state_, label);
  ShowState();
}

TDiagramDlg::Outcome TDiagramDlg::Edit(render::DiagramOptions& options,
                                       render::NetView* view) {
  // Without a view the rotation is 0 and the offset field is disabled below, since there is
  // nothing to rotate.
  Load(options,
       view != nullptr ? render::ViewRotation(view->angle_offset) : 0.0);
  angle_offset_->setEnabled(view != nullptr);
  Outcome outcome;
  // Cancel or closing leaves `options` untouched and returns the default-constructed Outcome.
  if (exec() != QDialog::Accepted) return outcome;
  outcome.accepted = true;
  options = state_.options;
  if (view != nullptr) {
    // Compared with the whole degrees the field showed, so that OK on an
    // untouched field keeps a fractional rotation exactly.
    outcome.view_rotated = render::ApplyViewRotationEntry(
        *view, shown_view_rotation_, angle_offset_->value());
  }
  return outcome;
}

void TDiagramDlg::reject() {
  // Reloading the loaded options undoes the edits in the controls and in the preview, so state_
  // again matches what the caller passed in.
  Load(loaded_options_, loaded_view_rotation_);
  QDialog::reject();
}

}  // namespace vornet::app
