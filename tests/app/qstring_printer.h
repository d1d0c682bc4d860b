#ifndef VORNET_TESTS_APP_QSTRING_PRINTER_H_
#define VORNET_TESTS_APP_QSTRING_PRINTER_H_

#include <QString>
#include <ostream>

// Failures show a QString as its text; found by argument-dependent lookup
// in QString's (global) namespace.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

#endif  // VORNET_TESTS_APP_QSTRING_PRINTER_H_
