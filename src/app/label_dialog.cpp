/*
 * Builds a modal dialog that edits one chart label: a text memo beside colour boxes, a font
 * button, a frame-width choice and three check boxes. The chosen font lives in font_, and
 * set_chosen_font is the one path that changes it, relabels the button and restyles the memo.
 * LoadFrom fills every control from a ChartLabel, Execute runs the modal loop, and Label reads the
 * controls into a new ChartLabel.
 */
#include "app/label_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/colour_palette_box.h"
#include "app/qt_text.h"
#include "qtcanvas/painter_canvas.h"

namespace vornet::app {
namespace {

// Point size for the font button's caption, whatever size the label font has.
constexpr int kFontButtonPointSize = 10;

}  // namespace

TLabelDlg::TLabelDlg(QWidget* parent)
    : QDialog(parent), font_(QStringLiteral("Arial"), 10) {
  setObjectName(QStringLiteral("TLabelDlg"));
  setWindowTitle(QStringLiteral("Label"));

  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName(QStringLiteral("LabelMemo"));
  text_colour_ = new ColourPaletteBox(this);
  text_colour_->setObjectName(QStringLiteral("TextColor"));
  text_colour_->SetColour(render::kBlack);
  font_select_ = new QPushButton(this);
  font_select_->setObjectName(QStringLiteral("FontSelect"));
  background_colour_ = new ColourPaletteBox(this);
  background_colour_->setObjectName(QStringLiteral("BackgroundColor"));
  background_colour_->SetColour(render::kWhite);
  frame_colour_ = new ColourPaletteBox(this);
  frame_colour_->setObjectName(QStringLiteral("FrameColor"));
  frame_colour_->SetColour(render::kBlack);
  frame_width_ = new QComboBox(this);
  frame_width_->setObjectName(QStringLiteral("FrameLineWidth"));
  frame_width_->addItems({QStringLiteral("light"), QStringLiteral("medium"),
                          QStringLiteral("bold")});
  no_frame_ = new QCheckBox(QStringLiteral("no frame"), this);
  all_charts_ = new QCheckBox(QStringLiteral("all charts"), this);
  rotates_ = new QCheckBox(QStringLiteral("rotate with diagram"), this);

  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Text color:"), text_colour_);
  form->addRow(font_select_);
  form->addRow(QStringLiteral("Background color:"), background_colour_);
  form->addRow(QStringLiteral("Frame color:"), frame_colour_);
  form->addRow(QStringLiteral("Line width"), frame_width_);
  form->addRow(no_frame_);
  form->addRow(all_charts_);
  form->addRow(rotates_);

  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(memo_, 1);
  top->addLayout(form);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);

  connect(font_select_, &QPushButton::clicked, this, [this] {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, font_, this);
    if (ok) set_chosen_font(font);
  });
  // Ticking "no frame" greys out the background and frame settings but leaves their values, so
  // they come back unchanged when it is unticked and are still written by Label.
  connect(no_frame_, &QCheckBox::toggled, this, [this](bool on) {
    background_colour_->setEnabled(!on);
    frame_colour_->setEnabled(!on);
    frame_width_->setEnabled(!on);
  });
  // Only these two colours feed the memo's palette, so the frame colour box needs no handler.
  for (ColourPaletteBox* box : {text_colour_, background_colour_}) {
    connect(box, &QComboBox::currentIndexChanged, this,
            [this] { ShowMemoStyle(); });
  }
  set_chosen_font(font_);
}

bool TLabelDlg::Execute() { return exec() == QDialog::Accepted; }

void TLabelDlg::set_chosen_font(const QFont& font) {
  // font_ keeps the full font, size included; only the copy on the button is resized.
  font_ = font;
  // The button names the font, written in it at size 10.
  QFont shown = font;
  shown.setPointSize(kFontButtonPointSize);
  font_select_->setFont(shown);
  font_select_->setText(font.family());
  ShowMemoStyle();
}

void TLabelDlg::ShowMemoStyle() {
  memo_->setFont(font_);
  // Starts from the memo's current palette so only the text and base roles change; other roles
  // keep the style's colours.
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Text, qtcanvas::ToQColor(text_colour_->Colour()));
  palette.setColor(QPalette::Base,
                   qtcanvas::ToQColor(background_colour_->Colour()));
  memo_->setPalette(palette);
}

void TLabelDlg::LoadFrom(const render::ChartLabel& label) {
  memo_->setPlainText(FromUtf8(label.text));
  QFont font(FromUtf8(label.font_name), label.font_size);
  font.setBold(label.bold);
  font.setItalic(label.italic);
  font.setUnderline(label.underline);
  font.setStrikeOut(label.strikeout);
  // The colour boxes may already restyle the memo through their handlers; set_chosen_font at the
  // end restyles it again with the loaded font, so the result does not hang on which signals
  // fired.
  text_colour_->SetColour(label.text_colour);
  background_colour_->SetColour(label.background_colour);
  frame_colour_->SetColour(label.frame_colour);
  frame_width_->setCurrentIndex(label.frame_width);
  no_frame_->setChecked(label.no_frame);
  all_charts_->setChecked(label.view == render::kLabelAllViews);
  rotates_->setChecked(label.rotating());
  set_chosen_font(font);
}

// Every field is read from the controls at call time, so the result reflects the last state the
// dialog was left in, even after Cancel.
render::ChartLabel TLabelDlg::Label(int current_view) const {
  render::ChartLabel label;
  label.text = memo_->toPlainText().toStdString();
  label.font_name = font_.family().toStdString();
  label.font_size = font_.pointSize();
  label.bold = font_.bold();
  label.italic = font_.italic();
  label.underline = font_.underline();
  label.strikeout = font_.strikeOut();
  label.text_colour = text_colour_->Colour();
  label.background_colour = background_colour_->Colour();
  label.frame_colour = frame_colour_->Colour();
  label.no_frame = no_frame_->isChecked();
  label.frame_width = frame_width_->currentIndex();
  // For example, with "all charts" unticked and current_view 3 the label gets view 3; ticked, it
  // gets kLabelAllViews whatever the current view is.
  label.view = all_charts_->isChecked() ? render::kLabelAllViews : current_view;
  label.rotates = rotates_->isChecked() ? 1 : 0;
  return label;
}

}  // namespace vornet::app
