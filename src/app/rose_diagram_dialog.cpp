/*
 * Edits rose-diagram options held in options_. The combos, style buttons and colour boxes show
 * those options, and each user action writes back into options_ and then re-derives which controls
 * are enabled or italic. Loading through setOptions and ShowOptions uses programmatic setters,
 * which send no activated signal, so only the user's picks change options_. Changing the class
 * count or the selected value resets the bin choice and refills the bin-shift list, whose items
 * depend on both. showEvent takes a snapshot of the options at each showing; done restores that
 * snapshot on any result except Accepted, and on accept first commits a class count still being
 * typed.
 */
#include "app/rose_diagram_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "app/colour_palette_box.h"
#include "app/qt_text.h"
#include "density/rose_dialog.h"

namespace vornet::app {
namespace {

using document::RoseOptions;

// `SelValue` item of strike directions.
constexpr int kStrikeDirection = 1;
// Side of the style buttons' pictures, pixels.
constexpr int kStyleIconSize = 32;

void SetItalic(QWidget* widget, bool italic) {
  QFont font = widget->font();
  font.setItalic(italic);
  widget->setFont(font);
}

// A small rose of eight bins in the look of a drawing style: style 1 as
// petals with radial steps at the bin boundaries, style 2 as a polygon
// through the bin centres.
QIcon StyleIcon(int style) {
  constexpr std::array<double, 8> kBins = {1.0, 0.45, 0.7, 0.3,
                                           0.9, 0.4,  0.6, 0.35};
  // Eight bins split the full circle into sectors of 45 degrees (pi/4 radians).
  constexpr double kBinWidthRad = 2.0 * std::numbers::pi / kBins.size();
  const double centre = kStyleIconSize / 2.0;
  // A two-pixel inset keeps the outline inside the 32-pixel icon: radius 14 around a centre at 16.
  const double radius = centre - 2.0;
  // Azimuth clockwise from north to the icon's pixel coordinates.
  const auto point = [&](double azimuth_rad, double r) {
    // Using sin for x and minus cos for y puts azimuth 0 at the top and 90 degrees to the right,
    // because pixel y grows downward.
    return QPointF(centre + radius * r * std::sin(azimuth_rad),
                   centre - radius * r * std::cos(azimuth_rad));
  };
  QPolygonF outline;
  for (std::size_t k = 0; k < kBins.size(); ++k) {
    if (style == 1) {
      // Style 1 adds two points per bin, at the bin's start and end angles with the same radius,
      // which gives 16 points.
      outline << point(k * kBinWidthRad, kBins[k])
              << point((k + 1) * kBinWidthRad, kBins[k]);
    } else {
      // Style 2 adds one point per bin at its centre angle; for example, bin 0 sits at 22.5
      // degrees.
      outline << point((k + 0.5) * kBinWidthRad, kBins[k]);
    }
  }
  QPixmap pixmap(kStyleIconSize, kStyleIconSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::darkGray);
  if (style == 1) {
    // Petals: each bin a sector from the centre.
    QPainterPath path;
    for (std::size_t k = 0; k < kBins.size(); ++k) {
      path.moveTo(centre, centre);
      // Points 2k and 2k+1 of the style-1 outline are the start and end of bin k.
      path.lineTo(outline[static_cast<qsizetype>(2 * k)]);
      path.lineTo(outline[static_cast<qsizetype>(2 * k + 1)]);
      path.closeSubpath();
    }
    painter.drawPath(path);
  } else {
    painter.drawPolygon(outline);
  }
  return QIcon(pixmap);
}

}  // namespace

TRoseDiagramDlg::TRoseDiagramDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RoseDiagramDlg"));
  setWindowTitle(QStringLiteral("Rose diagram options"));

  // Controls are made in reading order, which is the tab order.
  sel_value_ = MakeCombo("SelValue", {"Dip direction", "Strike direction"});
  classes_ = MakeCombo("Classes", {});
  // The combo is editable so that a count outside the list can be typed, and NoInsert keeps typed
  // counts out of the list items.
  classes_->setEditable(true);
  classes_->setInsertPolicy(QComboBox::NoInsert);
  // No inline completion: a typed "1" must not turn into "180".
  classes_->setCompleter(nullptr);
  for (const int c : RoseOptions::kClassItems) {
    classes_->addItem(QString::number(c));
  }
  bin_start_ = MakeCombo("BinStart", {"Start with 0°", "Center on 0°"});
  // The bin-shift items depend on the class count and on the selected value, so FillBinShiftList
  // fills this list later.
  bin_shift_ = MakeCombo("BinShift", {});
  rose1_ = MakeStyleButton("Rose1", 1);
  rose2_ = MakeStyleButton("Rose2", 2);
  glide_sec_ = MakeCombo(
      "GlideSec", {"No gliding sector", "Gliding sector", "G. s. smoothed weak",
                   "G. s. smoothed strong", "G. s. smoothed v. strong"});
  fillcolor_ = MakeColourBox("Fillcolor");
  line_color_ = MakeColourBox("LineColor");
  line_width_ = MakeCombo("LineWidth", {"light", "medium", "bold"});
  rad_scal_ =
      MakeCombo("RadScal", {"linear scaling", "\"equal area\" scaling"});
  inner_circle_ =
      MakeCombo("InnerCircle",
                {"No inner circle", "1/4 inner circle", "1/3 inner circle",
                 "1/2 inner circle", "2/3 inner circle", "3/4 inner circle"});
  ang_grid_style_ = MakeCombo(
      "AngGridStyle",
      {"No angular grid", "Dotted angular grid", "Solid angular grid"});
  ang_bet_ray_ = MakeCombo("AngBetRay", {"10", "22.5", "45", "90"});
  ang_grid_color_ = MakeColourBox("AngGridColor");
  rad_grid_style_ = MakeCombo(
      "RadGridStyle", {"No radial grid", "Dotted circles", "Solid circles"});
  no_rad_grid_lines_ =
      MakeCombo("NoRadGridLines",
                {"1 radial grid line (1/2)", "3 radial grid lines (1/4)",
                 "4 radial grid lines (1/5)", "9 radial grid lines (1/10)"});
  rad_grid_color_ = MakeColourBox("RadGridColor");

  // Counting and the rose on the left, the grids on the right.
  auto* rose_frame = new QFrame(this);
  rose_frame->setFrameShape(QFrame::StyledPanel);
  auto* rose_form = new QFormLayout(rose_frame);
  rose_form->addRow(QStringLiteral("Selected value:"), sel_value_);
  rose_form->addRow(QStringLiteral("Classes:"), classes_);
  bin_start_label_ = new QLabel(QStringLiteral("Bin:"), rose_frame);
  rose_form->addRow(bin_start_label_, bin_start_);
  bin_shift_label_ = new QLabel(QStringLiteral("Bin shift:"), rose_frame);
  rose_form->addRow(bin_shift_label_, bin_shift_);
  auto* styles = new QHBoxLayout;
  styles->addWidget(rose1_);
  styles->addWidget(rose2_);
  styles->addWidget(glide_sec_, 1);
  rose_form->addRow(QStringLiteral("Style"), styles);
  rose_form->addRow(QStringLiteral("Fill colour:"), fillcolor_);
  rose_form->addRow(QStringLiteral("Line colour:"), line_color_);
  rose_form->addRow(QStringLiteral("Line width:"), line_width_);
  rose_form->addRow(QStringLiteral("Radial scale:"), rad_scal_);
  rose_form->addRow(QStringLiteral("Inner circle:"), inner_circle_);

  auto* grid_frame = new QFrame(this);
  grid_frame->setFrameShape(QFrame::StyledPanel);
  auto* grid_form = new QFormLayout(grid_frame);
  grid_form->addRow(QStringLiteral("Angular grid style:"), ang_grid_style_);
  // FromUtf8 is used because the label holds a degree sign.
  grid_form->addRow(FromUtf8("Angle between rays [°]:"), ang_bet_ray_);
  grid_form->addRow(QStringLiteral("Angular grid colour:"), ang_grid_color_);
  // A spacer three row gaps high separates the angular grid rows from the radial grid rows.
  grid_form->addItem(new QSpacerItem(0, grid_form->verticalSpacing() * 3));
  grid_form->addRow(QStringLiteral("Radial grid style:"), rad_grid_style_);
  grid_form->addRow(QStringLiteral("Number of radial grid lines:"),
                    no_rad_grid_lines_);
  grid_form->addRow(QStringLiteral("Radial grid colour:"), rad_grid_color_);

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName(QStringLiteral("Buttons"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* columns = new QHBoxLayout;
  columns->addWidget(rose_frame, 0, Qt::AlignTop);
  columns->addWidget(grid_frame, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns);
  layout->addWidget(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // User edits only: `activated` is not sent when the dialog loads options.
  const auto bind = [this](QComboBox* combo, int RoseOptions::*field) {
    connect(combo, &QComboBox::activated, this, [this, field](int index) {
      options_.*field = index;
      UpdateStates();
    });
  };
  // The selected value and the class count are not bound with a plain store, because a change to
  // either also resets the bin choice.
  connect(sel_value_, &QComboBox::activated, this,
          &TRoseDiagramDlg::OnSelValueChosen);
  // textActivated commits a picked list item, and editingFinished commits typed text on Enter or
  // on leaving the field. When both fire, the second commit of the same count only shows it again.
  connect(classes_, &QComboBox::textActivated, this,
          &TRoseDiagramDlg::CommitClasses);
  connect(classes_->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { CommitClasses(classes_->currentText()); });
  connect(bin_start_, &QComboBox::activated, this, [this](int index) {
    // Bin start and bin shift are stored through density::ChooseBinStart and
    // density::ChooseBinShift rather than by a plain field write.
    density::ChooseBinStart(options_, index);
    UpdateStates();
  });
  connect(bin_shift_, &QComboBox::activated, this, [this](int index) {
    density::ChooseBinShift(options_, index);
    UpdateStates();
  });
  bind(glide_sec_, &RoseOptions::glide_sec);
  bind(line_width_, &RoseOptions::line_width);
  bind(rad_scal_, &RoseOptions::rad_scal);
  bind(inner_circle_, &RoseOptions::inner_circle);
  bind(ang_grid_style_, &RoseOptions::ang_grid_style);
  bind(ang_bet_ray_, &RoseOptions::ang_bet_ray);
  bind(rad_grid_style_, &RoseOptions::rad_grid_style);
  bind(no_rad_grid_lines_, &RoseOptions::no_rad_grid_lines);
  const auto bind_colour = [this](ColourPaletteBox* box,
                                  document::ColourValue RoseOptions::*field) {
    // Colour boxes store the colour itself rather than the index. They do not call UpdateStates,
    // since no enable state here depends on a colour.
    connect(box, &QComboBox::activated, this,
            [this, box, field] { options_.*field = box->Colour(); });
  };
  bind_colour(fillcolor_, &RoseOptions::fillcolor);
  bind_colour(line_color_, &RoseOptions::line_color);
  bind_colour(ang_grid_color_, &RoseOptions::ang_grid_color);
  bind_colour(rad_grid_color_, &RoseOptions::rad_grid_color);
  // The two style flags are kept exclusive: each button sets its own flag and clears the other.
  connect(rose1_, &QToolButton::clicked, this, [this] {
    options_.rose1 = true;
    options_.rose2 = false;
    UpdateStates();
  });
  connect(rose2_, &QToolButton::clicked, this, [this] {
    options_.rose1 = false;
    options_.rose2 = true;
    UpdateStates();
  });

  // The controls are filled from options_ as it stands after construction.
  ShowOptions();
}

QComboBox* TRoseDiagramDlg::MakeCombo(
    const char* name, std::initializer_list<const char*> items) {
  auto* combo = new QComboBox(this);
  combo->setObjectName(QString::fromLatin1(name));
  // Items go through FromUtf8 because some of them hold the degree sign.
  for (const char* item : items) combo->addItem(FromUtf8(item));
  return combo;
}

ColourPaletteBox* TRoseDiagramDlg::MakeColourBox(const char* name) {
  auto* box = new ColourPaletteBox(this);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QToolButton* TRoseDiagramDlg::MakeStyleButton(const char* name, int style) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setCheckable(true);
  // Being checkable and auto-exclusive, the two style buttons act as a radio pair within their
  // shared parent.
  button->setAutoExclusive(true);
  button->setIcon(StyleIcon(style));
  button->setIconSize(QSize(kStyleIconSize, kStyleIconSize));
  // The accessible name, "Style 1" or "Style 2", gives the icon-only button a text.
  button->setAccessibleName(QStringLiteral("Style ") + QString::number(style));
  return button;
}

void TRoseDiagramDlg::setOptions(const RoseOptions& options) {
  options_ = options;
  ShowOptions();
}

void TRoseDiagramDlg::ShowOptions() {
  // Programmatic changes send no `activated`, so nothing below counts as an
  // edit. Indices outside a list show no item and keep the stored value.
  sel_value_->setCurrentIndex(options_.sel_value);
  ShowClasses();
  bin_start_->setCurrentIndex(options_.bin_start);
  FillBinShiftList();
  // Auto-exclusive buttons cannot be unchecked one by one.
  rose1_->setAutoExclusive(false);
  rose2_->setAutoExclusive(false);
  // style() decides which button is checked; a value other than 1 or 2 leaves both unchecked.
  rose1_->setChecked(options_.style() == 1);
  rose2_->setChecked(options_.style() == 2);
  rose1_->setAutoExclusive(true);
  rose2_->setAutoExclusive(true);
  // Nothing chosen yet (-1, as a settings file without the value leaves
  // it) counts as, and is shown as, "No gliding sector"; the stored value
  // stays until the user picks an item.
  glide_sec_->setCurrentIndex(std::max(options_.glide_sec, 0));
  fillcolor_->SetColour(options_.fillcolor);
  line_color_->SetColour(options_.line_color);
  line_width_->setCurrentIndex(options_.line_width);
  rad_scal_->setCurrentIndex(options_.rad_scal);
  inner_circle_->setCurrentIndex(options_.inner_circle);
  ang_grid_style_->setCurrentIndex(options_.ang_grid_style);
  ang_bet_ray_->setCurrentIndex(options_.ang_bet_ray);
  ang_grid_color_->SetColour(options_.ang_grid_color);
  rad_grid_style_->setCurrentIndex(options_.rad_grid_style);
  no_rad_grid_lines_->setCurrentIndex(options_.no_rad_grid_lines);
  rad_grid_color_->SetColour(options_.rad_grid_color);
  // The enable and italic states are brought in line with the options just shown.
  UpdateStates();
}

void TRoseDiagramDlg::ShowClasses() {
  // A typed count that is not a list item shows as text.
  classes_->setCurrentIndex(options_.classes_index());
  // Setting the edit text after the index makes the field read the stored count whether or not the
  // index matched a list item.
  classes_->setEditText(QString::number(options_.classes));
}

void TRoseDiagramDlg::FillBinShiftList() {
  // The list is cleared and refilled because its items depend on the class count and on the
  // selected value.
  bin_shift_->clear();
  // The dialog is shared by all project windows, whatever their notation:
  // the list follows the class width of dip and strike directions.
  for (const std::string& item : density::BinShiftItems(
           options_.classes, options_.sel_value == kStrikeDirection,
           /*pole_distance_notation=*/false)) {
    bin_shift_->addItem(FromUtf8(item));
  }
  // The stored index is applied again after refilling, since clearing left the combo with no
  // current item.
  bin_shift_->setCurrentIndex(options_.bin_shift);
}

void TRoseDiagramDlg::CommitClasses(const QString& text) {
  // density::ParseClassCount decides which texts are accepted; an empty optional means the text is
  // refused.
  const std::optional<int> classes =
      density::ParseClassCount(text.toStdString());
  if (!classes) {
    ShowClasses();  // refused: the previous count again
    return;
  }
  SetClasses(*classes);
}

void TRoseDiagramDlg::SetClasses(int classes) {
  if (classes == options_.classes) {
    ShowClasses();  // " 36" reads "36"
    return;
  }
  options_.classes = classes;
  ShowClasses();
  // After a new count the bin choice is reset, and the bin-start combo and the shift list, whose
  // items depend on the count, are shown again.
  density::ResetBinChoice(options_);
  bin_start_->setCurrentIndex(options_.bin_start);
  FillBinShiftList();
  UpdateStates();
}

void TRoseDiagramDlg::OnSelValueChosen(int index) {
  // Choosing the item already selected keeps the current bin choice.
  if (index == options_.sel_value) return;
  options_.sel_value = index;
  // A new selected value resets the bin choice in the same way as a new class count, since the
  // shift items depend on both.
  density::ResetBinChoice(options_);
  bin_start_->setCurrentIndex(options_.bin_start);
  FillBinShiftList();
  UpdateStates();
}

void TRoseDiagramDlg::UpdateStates() {
  // density::RoseControlStatesOf derives every enable and italic flag from options_ alone, so this
  // can be called after any change.
  const density::RoseControlStates states =
      density::RoseControlStatesOf(options_);
  glide_sec_->setEnabled(states.glide_enabled);
  bin_start_label_->setEnabled(states.bin_start_enabled);
  bin_start_->setEnabled(states.bin_start_enabled);
  bin_shift_label_->setEnabled(states.bin_shift_enabled);
  bin_shift_->setEnabled(states.bin_shift_enabled);
  SetItalic(bin_start_, states.start_italic);
  SetItalic(bin_shift_, states.shift_italic);
}

void TRoseDiagramDlg::showEvent(QShowEvent* event) {
  // A window-system show (restoring from minimised) is not a new showing.
  if (!event->spontaneous()) shown_options_ = options_;
  QDialog::showEvent(event);
}

void TRoseDiagramDlg::done(int result) {
  if (result == QDialog::Accepted) {
    // Enter in the class field confirms before the field is left.
    if (classes_->lineEdit()->hasFocus()) {
      // Committing here makes a count that was typed and confirmed with Enter part of the accepted
      // options.
      CommitClasses(classes_->currentText());
    }
  } else {
    // Any result other than Accepted, such as Cancel or Esc, restores the options as they were
    // when shown, together with the controls that display them.
    setOptions(shown_options_);
  }
  QDialog::done(result);
}

}  // namespace vornet::app
