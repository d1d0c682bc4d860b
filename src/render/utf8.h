#ifndef VORNET_RENDER_UTF8_H_
#define VORNET_RENDER_UTF8_H_

#include <cstddef>
#include <string_view>

namespace vornet::render {

// The code point of the UTF-8 text at byte `i`, which moves past it.
// A byte that starts no well-formed sequence (overlong forms, surrogates
// and values above U+10FFFF included) stands for itself, 0x80..0xFF, and
// `i` moves one byte on, so every byte is visited and nothing is lost.
// Precondition: i < text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace vornet::render

#endif  // VORNET_RENDER_UTF8_H_
