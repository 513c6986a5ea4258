// The exact colours of the 16 text colours, in screen order (data in cga_palette.txt).
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct Rgb {
  uint8_t red, green, blue;
};

inline constexpr std::array<Rgb, 16> kCgaPalette = {
#include "platform/cga_palette.inc"
};

// The colour of xterm's 256-colour palette nearest to rgb, from its 6x6x6 cube and its
// grey ramp (16..255; the first 16 follow the terminal's own theme).
int Nearest256Colour(Rgb rgb);

}  // namespace platform
