/*
 * Builds the data entry strip of a project window. It has two numeric fields checked as the user
 * types, a linear/planar choice, a mark preview that opens the shared mark dialog, a notation
 * label with eight quadrant buttons, a comment memo sanitised on every change, and the Add and
 * Modify buttons. Show fills every control from a document::InputPanel, and Store reads them back
 * into one. Both the quadrant choice and the mark dialog's result travel as text or values, not as
 * widget state. `showing_` stops Show's own changes from being reported as edits. Enter in the
 * fields steps from the first to the second and then requests Add.
 */
#include "app/input_panel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "app/VN_CHILDWIN.h"
#include "app/mark_dialog.h"
#include "app/mark_preview.h"
#include "app/qt_text.h"
#include "core/number_text.h"
#include "document/comment_field.h"
#include "document/notation_commands.h"

namespace vornet::app {
namespace {

// The numeric input fields: an optional sign, digits, and at most two
// decimals after "." or ","; the value within +-limit.
class NumericFieldValidator : public QValidator {
 public:
  NumericFieldValidator(double limit, QObject* parent)
      : QValidator(parent), limit_(limit) {}

  // The text is checked character by character. Examples: "1.234" is Invalid at its third decimal,
  // "+" alone is Intermediate, and "400" in a field limited to 360 parses but is Invalid.
  State validate(QString& input, int& /*pos*/) const override {
    int digits_after_point = -1;
    bool any_digit = false;
    for (qsizetype i = 0; i < input.size(); ++i) {
      const QChar c = input[i];
      // A sign is allowed only as the first character. A sign anywhere else fails the digit test
      // below.
      if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) continue;
      if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        // A second decimal separator, of either kind, makes the text Invalid.
        if (digits_after_point >= 0) return Invalid;
        digits_after_point = 0;
        continue;
      }
      // Only ASCII digits count. The check above 127 excludes digits of other scripts that isDigit
      // would accept.
      if (c.unicode() > 127 || !c.isDigit()) return Invalid;
      any_digit = true;
      if (digits_after_point >= 0 && ++digits_after_point > 2) return Invalid;
    }
    // Text that is empty, or holds only a sign or separator, is Intermediate so the user can keep
    // typing.
    if (!any_digit) return Intermediate;
    const std::optional<double> value = core::ParseDecimal(input.toStdString());
    if (!value) return Intermediate;
    // A value beyond the limit is Invalid, so the keystroke that made it is refused.
    return std::fabs(*value) <= limit_ ? Acceptable : Invalid;
  }

 private:
  double limit_;
};

// Ranges of the two fields, degrees.
constexpr double kFirstFieldLimit = 360.0;
// The first field accepts up to 360 degrees in magnitude and the second up to 180.
constexpr double kSecondFieldLimit = 180.0;

// The quadrant buttons: object name and the word they stand for.
struct QuadrantButton {
  const char* name;
  const char* word;
};
// The object names are two letters, while single directions show one letter ("NN" shows "N").
// Store and Show match a button by its shown text, not by its name.
constexpr QuadrantButton kQuadrantButtons[] = {
    {"NN", "N"}, {"NE", "NE"}, {"EE", "E"}, {"SE", "SE"},
    {"SS", "S"}, {"SW", "SW"}, {"WW", "W"}, {"NW", "NW"},
};

}  // namespace

InputPanel::InputPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("InputPanel"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);

  azimut_caption_ = new QLabel(this);
  dip_caption_ = new QLabel(this);
  azimut_ = new QLineEdit(QStringLiteral("0"), this);
  azimut_->setObjectName(QStringLiteral("Azimut"));
  azimut_->setToolTip(
      QStringLiteral("Enter azimut or phi of orientation data"));
  // Each validator is parented to its field, so it is deleted with the field.
  azimut_->setValidator(new NumericFieldValidator(kFirstFieldLimit, azimut_));
  dip_ = new QLineEdit(QStringLiteral("0"), this);
  dip_->setObjectName(QStringLiteral("Dip"));
  dip_->setToolTip(
      QStringLiteral("Enter dip/plunge or rho of orientation data"));
  dip_->setValidator(new NumericFieldValidator(kSecondFieldLimit, dip_));
  for (QLineEdit* field : {azimut_, dip_}) {
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(90);
    // The filter lets eventFilter handle Enter in both fields.
    field->installEventFilter(this);
    // Text set by Show is not reported as a user edit.
    connect(field, &QLineEdit::textChanged, this, [this] {
      if (!showing_) emit Edited();
    });
  }
  azimut_caption_->setBuddy(azimut_);
  dip_caption_->setBuddy(dip_);
  grid->addWidget(azimut_caption_, 0, 0);
  grid->addWidget(azimut_, 1, 0);
  grid->addWidget(dip_caption_, 0, 1);
  grid->addWidget(dip_, 1, 1);

  type_group_ = new QGroupBox(this);
  type_group_->setObjectName(QStringLiteral("TypeRadioGroup"));
  auto* type_layout = new QVBoxLayout(type_group_);
  type_layout->setContentsMargins(6, 2, 6, 2);
  type_layout->setSpacing(0);
  linear_ = new QRadioButton(QStringLiteral("&Linear"), type_group_);
  planar_ = new QRadioButton(QStringLiteral("&Planar"), type_group_);
  linear_->setChecked(true);
  type_layout->addWidget(linear_);
  type_layout->addWidget(planar_);
  grid->addWidget(type_group_, 0, 2, 2, 1);
  // Only the planar radio is connected. With two exclusive radios, its toggled signal fires on
  // every change of type, with `planar` giving the new type.
  connect(planar_, &QRadioButton::toggled, this, [this](bool planar) {
    if (showing_) return;
    emit TypeChanged(planar ? core::ItemType::kPlanar
                            : core::ItemType::kLinear);
  });

  mark_box_ = new MarkPreview(this);
  grid->addWidget(mark_box_, 0, 3, 2, 1, Qt::AlignCenter);
  connect(mark_box_, &MarkPreview::Clicked, this, [this] { EditMark(); });

  notation_label_ = new QLabel(this);
  notation_label_->setObjectName(QStringLiteral("NotationLabel"));
  grid->addWidget(notation_label_, 0, 4);

  quadrant_box_ = new QWidget(this);
  quadrant_box_->setObjectName(QStringLiteral("QuadrantButtons"));
  auto* quadrant_layout = new QHBoxLayout(quadrant_box_);
  quadrant_layout->setContentsMargins(0, 0, 0, 0);
  quadrant_layout->setSpacing(1);
  quadrants_ = new QButtonGroup(quadrant_box_);
  // At most one quadrant button can be down at a time.
  quadrants_->setExclusive(true);
  for (const QuadrantButton& q : kQuadrantButtons) {
    auto* button = new QToolButton(quadrant_box_);
    button->setObjectName(QString::fromLatin1(q.name));
    button->setText(QString::fromLatin1(q.word));
    button->setCheckable(true);
    button->setMinimumWidth(28);
    quadrants_->addButton(button);
    quadrant_layout->addWidget(button);
  }
  grid->addWidget(quadrant_box_, 1, 4);
  connect(quadrants_, &QButtonGroup::buttonToggled, this, [this] {
    if (!showing_) emit Edited();
  });

  auto* comment_caption = new QLabel(QStringLiteral("Comment:"), this);
  comment_ = new QPlainTextEdit(this);
  comment_->setObjectName(QStringLiteral("CommentMemo"));
  comment_->setToolTip(QStringLiteral("Enter a comment"));
  comment_->setTabChangesFocus(true);
  // The memo is fixed at two text lines plus 12 px for its frame.
  comment_->setFixedHeight(comment_->fontMetrics().lineSpacing() * 2 + 12);
  grid->addWidget(comment_caption, 0, 5);
  grid->addWidget(comment_, 1, 5, 2, 1);
  grid->setColumnStretch(5, 1);
  // Each change to the comment is sanitised before it is reported.
  connect(comment_, &QPlainTextEdit::textChanged, this,
          [this] { CleanComment(); });

  add_ = new QPushButton(QStringLiteral("&Add"), this);
  add_->setObjectName(QStringLiteral("AddData"));
  modify_ = new QPushButton(QStringLiteral("&Modify"), this);
  modify_->setObjectName(QStringLiteral("ModifyData"));
  // Modify stays disabled until Show or SetModifyEnabled enables it.
  modify_->setEnabled(false);
  grid->addWidget(add_, 0, 6);
  grid->addWidget(modify_, 1, 6);
  connect(add_, &QPushButton::clicked, this, [this] { emit AddRequested(); });
  connect(modify_, &QPushButton::clicked, this,
          [this] { emit ModifyRequested(); });
}

// A comment that is already clean is simply reported as an edit.
void InputPanel::CleanComment() {
  if (showing_) return;
  const std::string text = comment_->toPlainText().toStdString();
  const std::string clean = document::SanitizeCommentField(text);
  if (clean == text) {
    emit Edited();
    return;
  }
  // Each deletion changes the text again; the guard keeps it to one pass.
  showing_ = true;
  // The old cursor position is kept because setPlainText moves the cursor.
  const int position = comment_->textCursor().position();
  comment_->setPlainText(FromUtf8(clean));
  QTextCursor cursor = comment_->textCursor();
  // The cursor steps back one character, to just before the rejected one, and the clamp keeps it
  // within the new text. Example: a character typed at position 5 leaves the cursor at 6, which is
  // restored to 5.
  cursor.setPosition(std::clamp(
      position - 1, 0, static_cast<int>(comment_->toPlainText().size())));
  comment_->setTextCursor(cursor);
  showing_ = false;
  emit Edited();
}

// The quadrant is stored as the down button's word, such as "NE", or as empty when no button is
// down.
void InputPanel::Store(document::InputPanel& panel) const {
  panel.first_text = azimut_->text().toStdString();
  panel.second_text = dip_->text().toStdString();
  panel.type = Type();
  panel.quadrant.clear();
  if (QAbstractButton* down = quadrants_->checkedButton()) {
    panel.quadrant = down->text().toStdString();
  }
  panel.comment = comment_->toPlainText().toStdString();
}

void InputPanel::Show(const document::InputPanel& panel) {
  showing_ = true;
  azimut_->setText(FromUtf8(panel.first_text));
  dip_->setText(FromUtf8(panel.second_text));
  (panel.type == core::ItemType::kPlanar ? planar_ : linear_)->setChecked(true);
  // An exclusive group cannot release its last button, but the panel may
  // have none down.
  quadrants_->setExclusive(false);
  // Each button is down only if its word equals panel.quadrant, so an empty or unknown quadrant
  // leaves them all up.
  for (QAbstractButton* button : quadrants_->buttons()) {
    button->setChecked(button->text().toStdString() == panel.quadrant);
  }
  quadrants_->setExclusive(true);
  // The comment is replaced only when it differs, so an unchanged comment keeps its cursor.
  if (comment_->toPlainText().toStdString() != panel.comment) {
    comment_->setPlainText(FromUtf8(panel.comment));
  }
  modify_->setEnabled(panel.modify_enabled);
  showing_ = false;
}

void InputPanel::SetModifyEnabled(bool enabled) {
  modify_->setEnabled(enabled);
}

core::ItemType InputPanel::Type() const {
  return planar_->isChecked() ? core::ItemType::kPlanar
                              : core::ItemType::kLinear;
}

void InputPanel::ShowMark(const render::Mark& mark) {
  // The mark is drawn for the type currently chosen, and the tooltip gives its symbol number.
  mark_box_->SetMark(mark, Type());
  mark_box_->setToolTip(
      QStringLiteral("Mark %1").arg(static_cast<int>(mark.symbol)));
}

const render::Mark& InputPanel::shown_mark() const { return mark_box_->mark(); }

void InputPanel::EditMark() {
  render::Mark mark = mark_box_->mark();
  // Cancelling the mark dialog leaves the preview, the project and the signal untouched.
  if (!TMarkDialog::Shared(this).Edit(mark, Type())) return;
  ShowMark(mark);
  // The panel's mark is its project window's current mark.
  for (QWidget* widget = parentWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    // The nearest ancestor project window takes the mark as its current mark. Without such an
    // ancestor, only the preview changes.
    if (auto* child = qobject_cast<TVNTChild*>(widget)) {
      child->project().current_mark = mark;
      break;
    }
  }
  emit MarkChanged();
}

// The notation decides the label text and its alignment, whether the quadrant buttons are visible,
// both field captions, and whether the type selector is italic.
void InputPanel::ShowNotation(core::Notation notation) {
  const document::NotationPresentation shown =
      document::PresentNotation(notation);
  notation_label_->setText(FromUtf8(shown.label));
  notation_label_->setAlignment(
      (shown.label_centred ? Qt::AlignHCenter : Qt::AlignLeft) |
      Qt::AlignVCenter);
  quadrant_box_->setVisible(shown.quadrant_buttons_visible);
  azimut_caption_->setText(FromUtf8(shown.first_caption));
  dip_caption_->setText(FromUtf8(shown.second_caption));
  QFont font = type_group_->font();
  font.setItalic(shown.type_selector_italic);
  type_group_->setFont(font);
}

// Enter in the first field moves to the second and selects its text. Enter in the second field
// requests Add and returns to the first with its text selected, so readings can be typed using
// Enter alone. The key is consumed in both cases.
bool InputPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && watched == azimut_) {
      dip_->setFocus(Qt::TabFocusReason);
      dip_->selectAll();
      return true;
    }
    if (enter && watched == dip_) {
      emit AddRequested();
      azimut_->setFocus(Qt::TabFocusReason);
      azimut_->selectAll();
      return true;
    }
  }
  // All other events, and keys in other watched objects, go to the base class.
  return QWidget::eventFilter(watched, event);
}

}  // namespace vornet::app
