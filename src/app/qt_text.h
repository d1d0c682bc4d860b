#ifndef VORNET_APP_QT_TEXT_H_
#define VORNET_APP_QT_TEXT_H_

#include <QString>
#include <string_view>

namespace vornet::app {

// The engine's texts are UTF-8.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vornet::app

#endif  // VORNET_APP_QT_TEXT_H_
