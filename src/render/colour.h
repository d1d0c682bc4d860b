#ifndef VORNET_RENDER_COLOUR_H_
#define VORNET_RENDER_COLOUR_H_

#include <cstdint>

namespace vornet::render {

// A colour as a 32-bit value 0x00BBGGRR: red in the low byte. Text forms
// write it as eight upper-case hexadecimal digits.
using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x00000000;
inline constexpr Colour kWhite = 0x00FFFFFF;
inline constexpr Colour kRed = 0x000000FF;
inline constexpr Colour kGreen = 0x0000FF00;
inline constexpr Colour kBlue = 0x00FF0000;

inline constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
inline constexpr int GreenOf(Colour c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int BlueOf(Colour c) {
  return static_cast<int>((c >> 16) & 0xFF);
}
inline constexpr Colour RgbColour(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) |
                             ((b & 0xFF) << 16));
}

// Each of the three 8-bit channels becomes trunc(base + (colour - base) f),
// f limited to [0, 1]. The high byte of the result is 0.
Colour MixColour(Colour base, Colour colour, double f);

// The pale form of a colour: half-way to white.
inline Colour PaleColour(Colour colour) {
  return MixColour(kWhite, colour, 0.5);
}

}  // namespace vornet::render

#endif  // VORNET_RENDER_COLOUR_H_
