/*
 * Finds the nearest palette index by trying all 240 cube and grey entries and keeping the smallest
 * squared RGB distance.
 */
#include "platform/cga_palette.h"

namespace platform {
namespace {

constexpr int kCubeLevels[6] = {0, 95, 135, 175, 215, 255};
constexpr int kFirstCubeColour = 16, kFirstGrey = 232, kGreys = 24;

int SquaredDistance(Rgb rgb, int red, int green, int blue) {
  const int r = rgb.red - red, g = rgb.green - green, b = rgb.blue - blue;
  return r * r + g * g + b * b;
}

}  // namespace

int Nearest256Colour(Rgb rgb) {
  int best = kFirstCubeColour, bestDistance = -1;
  const auto consider = [&](int index, int red, int green, int blue) {
    const int distance = SquaredDistance(rgb, red, green, blue);
    // A negative distance means nothing tried yet. On a tie the earlier entry stays: (4, 4, 4) is
    // 48 from both black and grey 8, so it gets 16.
    if (bestDistance < 0 || distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  };
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        consider(kFirstCubeColour + 36 * r + 6 * g + b, kCubeLevels[r], kCubeLevels[g],
                 kCubeLevels[b]);
  // Levels run from 8 to 238.
  for (int grey = 0; grey < kGreys; ++grey) {
    const int level = 8 + 10 * grey;
    consider(kFirstGrey + grey, level, level, level);
  }
  return best;
}

}  // namespace platform
