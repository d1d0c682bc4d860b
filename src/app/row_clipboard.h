#ifndef VORNET_APP_ROW_CLIPBOARD_H_
#define VORNET_APP_ROW_CLIPBOARD_H_

#include <string>

#include "document/clipboard_forms.h"

namespace vornet::app {

// Copied rows on the system clipboard: the engine's own form under a
// private MIME type (its bytes as the engine wrote them) next to the plain
// text, so that other programs can paste the rows as text.
inline constexpr char kRowsMimeType[] = "application/x-vornet-CF_VornetTabel";

void PutRowsOnClipboard(const document::ClipboardForms& forms);
// Whether the clipboard holds the own form (Paste is enabled).
bool ClipboardHoldsRows();
// The own form's bytes; empty when the clipboard holds none.
std::string RowsFromClipboard();

}  // namespace vornet::app

#endif  // VORNET_APP_ROW_CLIPBOARD_H_
