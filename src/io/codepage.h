#ifndef VORNET_IO_CODEPAGE_H_
#define VORNET_IO_CODEPAGE_H_

#include <string>
#include <string_view>

namespace vornet::io {

// Texts inside the engine are UTF-8. The text data files, the clipboard's
// private form and the column definition file are 8-bit text in the
// Windows-1252 code page, where these formats come from.

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the
// same number, so that no byte is lost.
std::string Windows1252ToUtf8(std::string_view bytes);

// Whether `text` is well-formed UTF-8 (no overlongs, no surrogates).
bool IsValidUtf8(std::string_view text);

// Reads the bytes of an outside text file: UTF-8 when it is well formed
// (files written by other tools today), Windows-1252 otherwise. A leading
// UTF-8 byte order mark is dropped.
std::string DecodeTextFileBytes(std::string_view bytes);

}  // namespace vornet::io

#endif  // VORNET_IO_CODEPAGE_H_
