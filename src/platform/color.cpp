#include "platform/color.h"

#include <array>

namespace vovida::platform {

namespace color_detail {
constexpr std::array<Color, 16> kPalette = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),   Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0), Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),   Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255)};
}  // namespace color_detail

Color QBColor(int n) {
  n %= 16;
  if (n < 0) n += 16;
  return color_detail::kPalette[static_cast<std::size_t>(n)];
}

Color ResolveColor(Color c) {
  if ((c & SystemColorFlag) == 0) return c & 0x00FFFFFFu;
  switch (c & 0xFF) {
    case 0: return Rgb(212, 208, 200);
    case 1: return Rgb(58, 110, 165);
    case 2: return Rgb(10, 36, 106);
    case 4: return Rgb(240, 240, 240);
    case 5: return Rgb(255, 255, 255);
    case 6: return Rgb(100, 100, 100);
    case 7: return Rgb(0, 0, 0);
    case 8: return Rgb(0, 0, 0);
    case 12: return Rgb(171, 171, 171);
    case 13: return Rgb(51, 153, 255);
    case 14: return Rgb(255, 255, 255);
    case 15: return Rgb(240, 240, 240);
    case 16: return Rgb(160, 160, 160);
    case 17: return Rgb(109, 109, 109);
    case 18: return Rgb(0, 0, 0);
    case 23: return Rgb(0, 0, 0);
    case 24: return Rgb(255, 255, 225);
    default: return Rgb(240, 240, 240);
  }
}

}  // namespace vovida::platform
