/*
 * Builds the density and contouring options dialog and keeps options_ in step with its controls.
 * The constructor builds two method tabs, a quality group and a contour group, then calls
 * ShowOptions. ShowOptions writes options_ into the controls with loading_ set, so the change
 * signals they emit are ignored. Each later user edit reaches OnControlEdited, which reads every
 * control back into options_, sets the options-changed flag when the change calls for it, and
 * calls UpdateStates to enable the selected method's field, bold the interval controls and
 * recolour the swatches. showEvent records the options and clears the flag on each showing, and
 * done either corrects the focused field (OK) or restores that record (Cancel).
 */
#include "app/density_options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/density_option_fields.h"
#include "app/gradient_swatch.h"
#include "app/qt_text.h"
#include "density/contour_levels.h"
#include "render/colour.h"

namespace vornet::app {
namespace {

using document::DensityOptions;

// Width of the numeric fields in average character widths: room for "999"
// or a Shepard exponent such as "2.0" with a margin.
constexpr int kFieldChars = 7;
// Smallest Shepard exponent the field accepts as a value.
constexpr double kMinShepardExponent = 1.001;

// The colour is split with RedOf, GreenOf and BlueOf; no alpha is given, so the QColor is opaque.
QColor ToQColor(render::Colour colour) {
  return QColor(render::RedOf(colour), render::GreenOf(colour),
                render::BlueOf(colour));
}

// The widget's current font is copied, so its family and size are kept and only the weight
// changes.
void SetBold(QWidget* widget, bool bold) {
  QFont font = widget->font();
  font.setBold(bold);
  widget->setFont(font);
}

// Checks the button of `id` in an exclusive group, or none when no button
// has that id (a value from an older settings file, say): the group then
// shows no choice and the stored value is kept.
void CheckInGroup(QButtonGroup* group, int id) {
  QAbstractButton* button = group->button(id);
  if (button != nullptr) {
    button->setChecked(true);
    return;
  }
  // An exclusive group ignores setChecked(false) on its checked button, so exclusivity is lifted
  // while every button is cleared, then restored.
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

// Sets the checked states of separate radio flags; none set is allowed.
void CheckRadios(QButtonGroup* group,
                 std::initializer_list<std::pair<QRadioButton*, bool>> states) {
  // Exclusivity is off while the flags are written, so a false flag can clear the checked button,
  // and all flags false leaves the group with no choice.
  group->setExclusive(false);
  for (const auto& [button, checked] : states) button->setChecked(checked);
  group->setExclusive(true);
}

int CheckedIdOr(const QButtonGroup* group, int fallback) {
  const int id = group->checkedId();
  // checkedId is -1 when no button is checked, as after CheckInGroup met an unknown id; the
  // caller's fallback then keeps the stored value instead of writing -1.
  return id >= 0 ? id : fallback;
}

// Radio ids follow item order from 0, and object names are `name` plus the id; for example,
// "Quality" with three items gives Quality0, Quality1 and Quality2 with ids 0, 1 and 2. Those ids
// are the stored option values. The group is created as a child of the box and handed back through
// `group`.
QGroupBox* RadioGroupBox(QWidget* parent, const char* name,
                         const QString& title,
                         std::initializer_list<const char*> items,
                         QButtonGroup** group, bool horizontal) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  QBoxLayout* layout = horizontal
                           ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                           : static_cast<QBoxLayout*>(new QVBoxLayout(box));
  *group = new QButtonGroup(box);
  int id = 0;
  for (const char* item : items) {
    auto* radio = new QRadioButton(FromUtf8(item), box);
    radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
    layout->addWidget(radio);
    (*group)->addButton(radio, id++);
  }
  // The trailing stretch keeps a horizontal row of radios packed at the left when the box is wider
  // than they are.
  if (horizontal) layout->addStretch(1);
  return box;
}

}  // namespace

// Caption, edit and range label share one enabled state. All three must already exist, so this may
// run only after AddFieldRow has filled caption and range.
void TDensityOpionsDlg::Field::SetEnabled(bool enabled) const {
  caption->setEnabled(enabled);
  edit->setEnabled(enabled);
  range->setEnabled(enabled);
}

TDensityOpionsDlg::TDensityOpionsDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DensityOpionsDlg"));
  setWindowTitle(QStringLiteral("Density/Data contouring options"));

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("PageControl"));
  tabs_->addTab(BuildDensityTab(), QStringLiteral(" Density calculation"));
  tabs_->addTab(BuildInterpolationTab(), QStringLiteral("Data interpolation "));
  QGroupBox* quality = BuildQualityGroup();
  QGroupBox* contour = BuildContourGroup();

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("Buttons"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* left = new QVBoxLayout;
  left->addWidget(tabs_);
  left->addWidget(quality);
  left->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left);
  columns->addWidget(contour, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons);
  // With SetFixedSize the dialog takes its layout's size hint and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // The tab index is an input of DensityFieldStatesOf, so a tab switch refreshes the enabled
  // states without counting as an edit.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { UpdateStates(); });
  // Every control exists by now; this loads the default options_ and, through UpdateStates, sets
  // the first enabled states.
  ShowOptions();
}

QRadioButton* TDensityOpionsDlg::MakeRadio(QWidget* parent, const char* name,
                                           const QString& caption) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(QString::fromLatin1(name));
  // Switching between two radios emits toggled for both, so OnControlEdited runs twice; each run
  // reads the whole state, so the second gives the same result.
  connect(radio, &QRadioButton::toggled, this, [this] { OnControlEdited(); });
  return radio;
}

QCheckBox* TDensityOpionsDlg::MakeCheck(QWidget* parent, const char* name,
                                        const QString& caption) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(QString::fromLatin1(name));
  connect(check, &QCheckBox::toggled, this, [this] { OnControlEdited(); });
  return check;
}

// The returned Field has only edit set; AddFieldRow creates its caption and range. When
// `corrected` is false, the Correction passed on is empty.
TDensityOpionsDlg::Field TDensityOpionsDlg::MakeIntegerField(QWidget* parent,
                                                             const char* name,
                                                             int min, int max,
                                                             bool corrected) {
  OptionField::Correction correction;
  if (corrected) {
    correction = [](const std::string& text) {
      return density::CorrectIntegerFieldOnLeave(text);
    };
  }
  Field field;
  field.edit = new OptionField(new IntegerFieldValidator(min, max, nullptr),
                               std::move(correction), parent);
  field.edit->setObjectName(QString::fromLatin1(name));
  // Every text change the validator lets through, keystroke by keystroke, is read into options_;
  // changes made by SetFieldText during loading are ignored through loading_.
  connect(field.edit, &QLineEdit::textChanged, this,
          [this] { OnControlEdited(); });
  return field;
}

// Unlike the integer fields, the Shepard exponent always has a correction: the engine's rule for
// it, with 1.001 as the validator's floor.
TDensityOpionsDlg::Field TDensityOpionsDlg::MakeShepardField(QWidget* parent) {
  Field field;
  field.edit = new OptionField(
      new RealFieldValidator(kMinShepardExponent, nullptr),
      [](const std::string& text) {
        return density::CorrectShepardExponentOnLeave(text);
      },
      parent);
  field.edit->setObjectName(QStringLiteral("i_ShepardExp"));
  connect(field.edit, &QLineEdit::textChanged, this,
          [this] { OnControlEdited(); });
  return field;
}

namespace {

// One row of a method grid: the choice, then the field's caption, the field
// and its range hint.
void AddFieldRow(QGridLayout* grid, int row, QWidget* choice, QWidget* parent,
                 QLabel** caption, OptionField* edit, QLabel** range,
                 const char* caption_text, const char* range_text) {
  *caption = new QLabel(FromUtf8(caption_text), parent);
  *range = new QLabel(FromUtf8(range_text), parent);
  (*caption)->setBuddy(edit);
  // The width is seven average characters plus one line height for the frame and margins; for
  // example, an average width of 7 px and a height of 16 px give 65 px.
  edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * kFieldChars +
                      edit->fontMetrics().height());
  // Columns 0 to 3 hold the row; column 4 stays empty and takes the spare width, because the tabs
  // stretch it.
  grid->addWidget(choice, row, 0);
  grid->addWidget(*caption, row, 1);
  grid->addWidget(edit, row, 2);
  grid->addWidget(*range, row, 3);
}

}  // namespace

QWidget* TDensityOpionsDlg::BuildDensityTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("DensityCalculation"));
  auto* grid = new QGridLayout(page);
  grid->setColumnStretch(4, 1);

  // Choices and fields are made in reading order, which is the tab order.
  cosine_sums_ = MakeRadio(page, "CosineSums", QStringLiteral("Cosine sums"));
  // The cosine exponent and Fisher K (1..999) get the engine's correction on leaving; the circle
  // angle (1..40) and the circle area (1..400) get none.
  cosine_exp_ = MakeIntegerField(page, "CosineExp", 1, 999, true);
  AddFieldRow(grid, 0, cosine_sums_, page, &cosine_exp_.caption,
              cosine_exp_.edit, &cosine_exp_.range,
              "Cosine exponent:", "(1 ....999)");
  circle_count_ =
      MakeRadio(page, "CircleCount", QStringLiteral("Small circle count"));
  circle_angle_ = MakeIntegerField(page, "CircleAngle", 1, 40, false);
  AddFieldRow(grid, 1, circle_count_, page, &circle_angle_.caption,
              circle_angle_.edit, &circle_angle_.range,
              "Small circle angle:", "(1° ....40°)");
  circle_count_area_ =
      MakeRadio(page, "CircleCountArea", QStringLiteral("Small circle count"));
  circle_area_ = MakeIntegerField(page, "CircleArea", 1, 400, false);
  AddFieldRow(grid, 2, circle_count_area_, page, &circle_area_.caption,
              circle_area_.edit, &circle_area_.range,
              "Small circle area:", "(1 ...400 ‰ )");
  fisher_distr_ =
      MakeRadio(page, "FisherDistr", QStringLiteral("Fisher distr."));
  fisher_k_ = MakeIntegerField(page, "FisherK", 1, 999, true);
  AddFieldRow(grid, 3, fisher_distr_, page, &fisher_k_.caption, fisher_k_.edit,
              &fisher_k_.range, "Parameter K:", "(1 ....999)");

  // The group only makes the four method radios exclusive; their position in the grid does not
  // depend on it.
  method_group_ = new QButtonGroup(page);
  method_group_->addButton(cosine_sums_);
  method_group_->addButton(circle_count_);
  method_group_->addButton(circle_count_area_);
  method_group_->addButton(fisher_distr_);

  scale_mud_ = MakeCheck(
      page, "ScaleMUD",
      QStringLiteral("Scale to multiples of uniform distribution (MUD)."));
  // Row 4 is left empty with the grid spacing as its height, as a gap above the MUD check box; row
  // 6 stretches so the rows stay at the top.
  grid->setRowMinimumHeight(4, grid->spacing());
  grid->addWidget(scale_mud_, 5, 0, 1, 5);
  grid->setRowStretch(6, 1);
  return page;
}

QWidget* TDensityOpionsDlg::BuildInterpolationTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("DataInterpolation"));
  auto* grid = new QGridLayout(page);
  grid->setColumnStretch(4, 1);

  i_shepard_ = MakeRadio(page, "i_Shepard", QStringLiteral("Shepard"));
  i_shepard_exp_ = MakeShepardField(page);
  AddFieldRow(grid, 0, i_shepard_, page, &i_shepard_exp_.caption,
              i_shepard_exp_.edit, &i_shepard_exp_.range,
              "Exponent u:", "(1<=u)");
  // The averaging belongs to the Shepard weighting: indented below it.
  auto* indented = new QWidget(page);
  auto* indent = new QHBoxLayout(indented);
  // The check box is indented by one line height, which keeps it under the Shepard radio but
  // visibly subordinate.
  indent->setContentsMargins(fontMetrics().height(), 0, 0, 0);
  i_average_ =
      MakeCheck(indented, "i_Average", QStringLiteral("&to average over"));
  indent->addWidget(i_average_);
  // The angle field is a child of the page, not of the indented widget, because it sits in its own
  // grid cell.
  i_average_angle_ = MakeIntegerField(page, "I_AverageAngle", 1, 40, false);
  AddFieldRow(grid, 1, indented, page, &i_average_angle_.caption,
              i_average_angle_.edit, &i_average_angle_.range,
              "circle angle:", "(1° ....40°)");
  i_fisher_ = MakeRadio(page, "i_Fisher", QStringLiteral("Fisher"));
  i_fisher_k_ = MakeIntegerField(page, "i_FisherK", 1, 999, true);
  AddFieldRow(grid, 2, i_fisher_, page, &i_fisher_k_.caption, i_fisher_k_.edit,
              &i_fisher_k_.range, "Parameter K:", "(1...999)");

  // Only the two weighting radios are exclusive; the averaging check box stays independent of
  // them.
  weighting_group_ = new QButtonGroup(page);
  weighting_group_->addButton(i_shepard_);
  weighting_group_->addButton(i_fisher_);
  grid->setRowStretch(3, 1);
  return page;
}

QGroupBox* TDensityOpionsDlg::BuildQualityGroup() {
  QGroupBox* box =
      RadioGroupBox(this, "Quality", QStringLiteral("Quality"),
                    {"low", "medium", "high"}, &quality_group_, true);
  // idToggled fires for the button switched off and for the one switched on, so one click runs
  // OnControlEdited twice.
  connect(quality_group_, &QButtonGroup::idToggled, this,
          [this] { OnControlEdited(); });
  return box;
}

QGroupBox* TDensityOpionsDlg::BuildContourGroup() {
  auto* box = new QGroupBox(QStringLiteral("Contour:"), this);
  box->setObjectName(QStringLiteral("ContourGroup"));
  auto* layout = new QVBoxLayout(box);

  intervals_label_ = new QLabel(QStringLiteral("&Intervals:"), box);
  intervals_label_->setObjectName(QStringLiteral("IntervalsLabel"));
  intervals_ = new QSpinBox(box);
  intervals_->setObjectName(QStringLiteral("Intervals"));
  // The interval count does not go through OnControlEdited, so it never reaches
  // ChangeSetsOptionsChangedFlag and does not refresh UpdateStates.
  intervals_->setRange(DensityOptions::kMinIntervals,
                       DensityOptions::kMaxIntervals);
  intervals_label_->setBuddy(intervals_);
  // The spin box holds 1..99; a stored count outside that range stays
  // until the user edits the field, so the field's own value is taken only
  // from its edits. The number of intervals sets no flag.
  connect(intervals_, &QSpinBox::valueChanged, this, [this](int value) {
    if (!loading_) options_.intervals = value;
  });
  auto* intervals_row = new QHBoxLayout;
  intervals_row->addWidget(intervals_label_);
  intervals_row->addWidget(intervals_);
  intervals_row->addStretch(1);
  layout->addLayout(intervals_row);
  mult125_ = MakeCheck(box, "Mult125", QStringLiteral("&Multiples of 1-2-5"));
  layout->addWidget(mult125_);

  contourfrom_box_ =
      RadioGroupBox(box, "contourfrom", QStringLiteral("&Contour"),
                    {"from minimum to maximum", "from zero to maximum"},
                    &contourfrom_group_, false);
  connect(contourfrom_group_, &QButtonGroup::idToggled, this,
          [this] { OnControlEdited(); });
  layout->addWidget(contourfrom_box_);
  QGroupBox* line_width =
      RadioGroupBox(box, "ContourLineWidth", QStringLiteral("Line width"),
                    {"light", "medium", "bold"}, &line_width_group_, true);
  connect(line_width_group_, &QButtonGroup::idToggled, this,
          [this] { OnControlEdited(); });
  layout->addWidget(line_width);

  auto* checks = new QGridLayout;
  filled_ = MakeCheck(box, "filled", QStringLiteral("&Filled"));
  greyscale_ = MakeCheck(box, "greyscale", QStringLiteral("&Grey scale"));
  black_lines_ =
      MakeCheck(box, "BlackLines", QStringLiteral("&Black contour lines"));
  scale_bar_ = MakeCheck(box, "ScaleBar", QStringLiteral("&Scalebar"));
  checks->addWidget(filled_, 0, 0);
  checks->addWidget(greyscale_, 0, 1);
  checks->addWidget(black_lines_, 1, 0);
  checks->addWidget(scale_bar_, 1, 1);
  layout->addLayout(checks);

  // The colour ramp, its low end at the left.
  auto* ramp = new QHBoxLayout;
  ramp->setSpacing(0);
  ramp->addWidget(new QLabel(QStringLiteral("Minimum density:"), box));
  ramp->addSpacing(layout->spacing());
  // Three swatches, named GradFill1 to GradFill3; UpdateStates colours indices 0 to 2 directly.
  for (std::size_t i = 0; i < swatches_.size(); ++i) {
    swatches_[i] = new GradientSwatch(box);
    swatches_[i]->setObjectName(QStringLiteral("GradFill") +
                                QString::number(i + 1));
    ramp->addWidget(swatches_[i]);
  }
  ramp->addSpacing(layout->spacing());
  ramp->addWidget(new QLabel(QStringLiteral("Maximum density:"), box));
  layout->addLayout(ramp);
  layout->addStretch(1);
  return box;
}

// This also serves done on Cancel; the controls are reloaded under loading_, so they report no
// edits.
void TDensityOpionsDlg::setOptions(const DensityOptions& options) {
  options_ = options;
  ShowOptions();
}

// The values are only stored here, for the getters.
void TDensityOpionsDlg::SetStatistics(double minimum, double maximum,
                                      double uniform) {
  minimum_ = minimum;
  maximum_ = maximum;
  uniform_ = uniform;
}

void TDensityOpionsDlg::ShowOptions() {
  // Every setter below may emit a change signal; loading_ makes OnControlEdited and the interval
  // handler ignore them, so loading neither rewrites options_ nor sets the flag.
  loading_ = true;
  CheckRadios(method_group_, {{cosine_sums_, options_.cosine_sums},
                              {circle_count_, options_.circle_count},
                              {circle_count_area_, options_.circle_count_area},
                              {fisher_distr_, options_.fisher_distr}});
  cosine_exp_.edit->SetFieldText(FromUtf8(options_.cosine_exp));
  circle_angle_.edit->SetFieldText(FromUtf8(options_.circle_angle));
  circle_area_.edit->SetFieldText(FromUtf8(options_.circle_area));
  fisher_k_.edit->SetFieldText(FromUtf8(options_.fisher_k));
  scale_mud_->setChecked(options_.scale_mud);
  CheckRadios(weighting_group_, {{i_shepard_, options_.i_shepard},
                                 {i_fisher_, options_.i_fisher}});
  i_shepard_exp_.edit->SetFieldText(FromUtf8(options_.i_shepard_exp));
  i_fisher_k_.edit->SetFieldText(FromUtf8(options_.i_fisher_k));
  i_average_->setChecked(options_.i_average);
  i_average_angle_.edit->SetFieldText(FromUtf8(options_.i_average_angle));
  CheckInGroup(quality_group_, options_.quality);
  // setValue clamps a stored count outside the spin range, but options_.intervals keeps the stored
  // count because loading_ is set.
  intervals_->setValue(options_.intervals);
  mult125_->setChecked(options_.mult125);
  CheckInGroup(contourfrom_group_, options_.contourfrom);
  CheckInGroup(line_width_group_, options_.contour_line_width);
  filled_->setChecked(options_.filled);
  greyscale_->setChecked(options_.greyscale);
  black_lines_->setChecked(options_.black_lines);
  scale_bar_->setChecked(options_.scale_bar);
  // loading_ is cleared before UpdateStates, which reads options_ only, not the controls.
  loading_ = false;
  UpdateStates();
}

void TDensityOpionsDlg::OnControlEdited() {
  if (loading_) return;
  // This copy of the state before the edit is what ChangeSetsOptionsChangedFlag compares against.
  const DensityOptions before = options_;
  options_.cosine_sums = cosine_sums_->isChecked();
  options_.circle_count = circle_count_->isChecked();
  options_.circle_count_area = circle_count_area_->isChecked();
  options_.fisher_distr = fisher_distr_->isChecked();
  options_.cosine_exp = cosine_exp_.edit->text().toStdString();
  options_.circle_angle = circle_angle_.edit->text().toStdString();
  options_.circle_area = circle_area_.edit->text().toStdString();
  options_.fisher_k = fisher_k_.edit->text().toStdString();
  options_.scale_mud = scale_mud_->isChecked();
  options_.i_shepard = i_shepard_->isChecked();
  options_.i_fisher = i_fisher_->isChecked();
  options_.i_shepard_exp = i_shepard_exp_.edit->text().toStdString();
  options_.i_fisher_k = i_fisher_k_.edit->text().toStdString();
  options_.i_average = i_average_->isChecked();
  options_.i_average_angle = i_average_angle_.edit->text().toStdString();
  // Passing the stored value as the fallback keeps an unknown quality when its group shows no
  // choice, instead of turning it into -1.
  options_.quality = CheckedIdOr(quality_group_, options_.quality);
  options_.mult125 = mult125_->isChecked();
  options_.contourfrom = CheckedIdOr(contourfrom_group_, options_.contourfrom);
  options_.contour_line_width =
      CheckedIdOr(line_width_group_, options_.contour_line_width);
  options_.filled = filled_->isChecked();
  options_.greyscale = greyscale_->isChecked();
  options_.black_lines = black_lines_->isChecked();
  options_.scale_bar = scale_bar_->isChecked();
  // The flag is only ever set here; it is cleared in showEvent and done. An edit that does not
  // call for it leaves the flag as it was.
  if (density::ChangeSetsOptionsChangedFlag(before, options_)) changed_.Set();
  UpdateStates();
}

void TDensityOpionsDlg::UpdateStates() {
  const density::DensityFieldStates states =
      density::DensityFieldStatesOf(options_, tabs_->currentIndex() == 1);
  cosine_exp_.SetEnabled(states.cosine_exp);
  circle_angle_.SetEnabled(states.circle_angle);
  circle_area_.SetEnabled(states.circle_area);
  fisher_k_.SetEnabled(states.fisher_k);
  i_shepard_exp_.SetEnabled(states.i_shepard_exp);
  i_fisher_k_.SetEnabled(states.i_fisher_k);
  i_average_angle_.SetEnabled(states.i_average_angle);
  contourfrom_box_->setEnabled(states.contour_start);

  // Bold intervals mark that Multiples of 1-2-5 is on.
  SetBold(intervals_label_, options_.mult125);
  SetBold(intervals_, options_.mult125);

  // The ramp has four colours and each swatch spans an adjacent pair: c0 to c1, c1 to c2, then c2
  // to c3. The grey-scale flag picks the ramp.
  const density::ColourRamp ramp = density::ColourRampOf(options_.greyscale);
  swatches_[0]->SetColours(ToQColor(ramp.c0), ToQColor(ramp.c1));
  swatches_[1]->SetColours(ToQColor(ramp.c1), ToQColor(ramp.c2));
  swatches_[2]->SetColours(ToQColor(ramp.c2), ToQColor(ramp.c3));
}

void TDensityOpionsDlg::showEvent(QShowEvent* event) {
  // A window-system show (restoring from minimised) is not a new showing.
  if (!event->spontaneous()) {
    // Records the options that Cancel returns to, and starts each showing with a clear flag.
    shown_options_ = options_;
    changed_.Clear();
  }
  QDialog::showEvent(event);
}

void TDensityOpionsDlg::done(int result) {
  if (result == QDialog::Accepted) {
    // Confirming with Enter leaves the focused field without a focus-out.
    if (auto* field = dynamic_cast<OptionField*>(focusWidget())) {
      field->CorrectOnLeave();
    }
  } else {
    // Everything is as it was when shown, so no grid is out of date.
    setOptions(shown_options_);
    changed_.Clear();
  }
  QDialog::done(result);
}

}  // namespace vornet::app
