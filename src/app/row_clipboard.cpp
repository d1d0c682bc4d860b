/*
 * Puts copied table rows on the system clipboard in two forms, the engine's bytes under a private
 * MIME type and plain text, and reads them back. Paste availability checks only for the private
 * type.
 */
#include "app/row_clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/qt_text.h"

namespace vornet::app {

void PutRowsOnClipboard(const document::ClipboardForms& forms) {
  // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is not deleted
  // here.
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kRowsMimeType),
                QByteArray::fromStdString(forms.own));
  data->setText(FromUtf8(forms.plain));
  QGuiApplication::clipboard()->setMimeData(data);
}

bool ClipboardHoldsRows() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data != nullptr && data->hasFormat(QString::fromLatin1(kRowsMimeType));
}

std::string RowsFromClipboard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return {};
  // If the private type is absent, QMimeData::data yields an empty array, so this also returns an
  // empty string.
  return data->data(QString::fromLatin1(kRowsMimeType)).toStdString();
}

}  // namespace vornet::app
