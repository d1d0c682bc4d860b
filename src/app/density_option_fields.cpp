/*
 * Provides validators for the integer and real option fields, and a line edit that remembers its
 * last acceptable text. The validators return Intermediate for text that further typing could
 * still make valid, such as empty text or a value below the minimum. They return Invalid for text
 * that can never become valid. When the focus leaves, OptionField applies its correction and falls
 * back to the last acceptable text.
 */
#include "app/density_option_fields.h"

#include <QFocusEvent>
#include <optional>

#include "core/number_text.h"

namespace vornet::app {
namespace {

// Longest text the real field takes: enough for any sensible exponent.
constexpr int kMaxRealFieldChars = 12;

// Counts the decimal digits of a non-negative value: 365 gives 3, and 0 gives 1.
int DigitCount(int value) {
  int digits = 1;
  while (value >= 10) {
    value /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

IntegerFieldValidator::IntegerFieldValidator(int min, int max, QObject* parent)
    : QValidator(parent), min_(min), max_(max) {}

QValidator::State IntegerFieldValidator::validate(QString& input,
                                                  int& /*pos*/) const {
  if (input.isEmpty()) return Intermediate;
  // With max 100, "1000" fails here on length, and "150" fails below on value. With min 5, "3" is
  // Intermediate, because more digits could still reach the minimum.
  if (input.size() > DigitCount(max_)) return Invalid;
  for (const QChar c : input) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return Invalid;
  }
  const int value = input.toInt();
  if (value > max_) return Invalid;
  return value < min_ ? Intermediate : Acceptable;
}

RealFieldValidator::RealFieldValidator(double min, QObject* parent)
    : QValidator(parent), min_(min) {}

QValidator::State RealFieldValidator::validate(QString& input,
                                               int& /*pos*/) const {
  if (input.isEmpty()) return Intermediate;
  if (input.size() > kMaxRealFieldChars) return Invalid;
  // Accepts at most one separator, either point or comma. The comma becomes a point before
  // parsing, so "2,5" reads as 2.5.
  int separators = 0;
  for (const QChar c : input) {
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
      if (++separators > 1) return Invalid;
    } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
      return Invalid;
    }
  }
  QString points = input;
  points.replace(QLatin1Char(','), QLatin1Char('.'));
  const std::optional<double> value = core::ParseDecimal(points.toStdString());
  if (!value) return Intermediate;  // "." alone, or a trailing point
  return *value < min_ ? Intermediate : Acceptable;
}

OptionField::OptionField(QValidator* validator, Correction correction,
                         QWidget* parent)
    : QLineEdit(parent), correction_(std::move(correction)) {
  // Making the field the validator's parent means the validator is deleted along with the field.
  validator->setParent(this);
  setValidator(validator);
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (Acceptable(text)) last_acceptable_ = text;
  });
}

void OptionField::SetFieldText(const QString& text) {
  setText(text);
  if (Acceptable(text)) last_acceptable_ = text;
}

bool OptionField::Acceptable(const QString& text) const {
  QString copy = text;
  int pos = 0;
  return validator()->validate(copy, pos) == QValidator::Acceptable;
}

void OptionField::CorrectOnLeave() {
  QString corrected = text();
  if (correction_) {
    corrected = QString::fromStdString(correction_(corrected.toStdString()));
  }
  // The correction runs first. If its result is still not acceptable, the last acceptable text is
  // put back. If no acceptable text was ever seen, the corrected text stays.
  if (!Acceptable(corrected) && !last_acceptable_.isEmpty()) {
    corrected = last_acceptable_;
  }
  if (corrected != text()) setText(corrected);
}

void OptionField::focusOutEvent(QFocusEvent* event) {
  // A context menu of the field takes the focus without leaving it.
  if (event->reason() != Qt::PopupFocusReason) CorrectOnLeave();
  QLineEdit::focusOutEvent(event);
}

}  // namespace vornet::app
