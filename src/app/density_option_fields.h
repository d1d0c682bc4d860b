#ifndef VORNET_APP_DENSITY_OPTION_FIELDS_H_
#define VORNET_APP_DENSITY_OPTION_FIELDS_H_

#include <QLineEdit>
#include <QValidator>
#include <functional>
#include <string>

namespace vornet::app {

// The numeric input fields of the density options dialog. Each holds its
// value as text (the options keep that text), refuses keystrokes that
// cannot lead to a value in its range, and corrects itself when the focus
// leaves it.

// Whole numbers min..max, digits only. A number above max is refused as it
// is typed; an empty field or one below min is allowed while typing and
// corrected on leaving.
class IntegerFieldValidator : public QValidator {
 public:
  IntegerFieldValidator(int min, int max, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  int min_;
  int max_;
};

// Decimal numbers of at least `min`, with "." or "," as the decimal
// separator; no sign, no exponent.
class RealFieldValidator : public QValidator {
 public:
  RealFieldValidator(double min, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  double min_;
};

// A line edit that, when the focus leaves it, passes its text through a
// correction (the engine's rule for that field). When the corrected text is
// still not an acceptable value (an empty field, say), the field returns to
// the last acceptable text it held, so a confirmed dialog never carries a
// value outside the range.
class OptionField : public QLineEdit {
 public:
  using Correction = std::function<std::string(const std::string&)>;

  OptionField(QValidator* validator, Correction correction, QWidget* parent);

  // The text shown, as loaded from the options; it becomes the fallback
  // when it is acceptable.
  void SetFieldText(const QString& text);

  // The correction on leaving; also run when the dialog is confirmed with
  // the focus still in the field.
  void CorrectOnLeave();

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool Acceptable(const QString& text) const;

  Correction correction_;
  QString last_acceptable_;
};

}  // namespace vornet::app

#endif  // VORNET_APP_DENSITY_OPTION_FIELDS_H_
