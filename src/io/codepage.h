#ifndef VORNET_IO_CODEPAGE_H_
#define VORNET_IO_CODEPAGE_H_

#include <cstddef>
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
// The text DecodeTextFileBytes gives, without a copy when the bytes are
// well-formed UTF-8: a view into `bytes`, or else into `*storage`, which
// then holds the converted text.
std::string_view DecodedTextView(std::string_view bytes, std::string* storage);

// The next character of a UTF-8 text at `*position`, which moves past it.
// A byte that does not start a well-formed sequence is returned as its
// own value (0x80..0xFF) with `*malformed` set, and the position moves one
// byte on, so that every byte is visited exactly once.
// Precondition: *position < text.size().
char32_t NextUtf8Char(std::string_view text, std::size_t* position,
                      bool* malformed);

// UTF-8 to Windows-1252 bytes, the inverse of Windows1252ToUtf8. A
// character the code page cannot hold is written as "?" and appended to
// `unstorable` (when given, each distinct character once, in order of
// first appearance, as UTF-8), so that the caller can tell the user what
// was not stored. A byte of malformed UTF-8 is written unchanged: it most
// likely is a Windows-1252 byte that never went through the decoder.
std::string Utf8ToWindows1252(std::string_view text,
                              std::string* unstorable = nullptr);

}  // namespace vornet::io

#endif  // VORNET_IO_CODEPAGE_H_
