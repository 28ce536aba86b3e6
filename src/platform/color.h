// Colours as the program stores them: a 32-bit value 0x00BBGGRR (red in the low byte), the
// classic 16-colour palette by number, and the system colours (0x80000000 + index) that the
// windows use before a colour scheme replaces them.
#pragma once
#include <cstdint>

namespace vovida::platform {

using Color = std::uint32_t;

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

// The colour of palette number n (0 to 15; other numbers are taken modulo 16).
Color QBColor(int n);

// System colours, resolved by SystemColor.
constexpr Color SystemColorFlag = 0x80000000u;
constexpr Color ColorScrollBars = SystemColorFlag | 0;
constexpr Color ColorDesktop = SystemColorFlag | 1;
constexpr Color ColorActiveTitle = SystemColorFlag | 2;
constexpr Color ColorMenu = SystemColorFlag | 4;
constexpr Color ColorWindowBackground = SystemColorFlag | 5;
constexpr Color ColorWindowFrame = SystemColorFlag | 6;
constexpr Color ColorMenuText = SystemColorFlag | 7;
constexpr Color ColorWindowText = SystemColorFlag | 8;
constexpr Color ColorApplicationWorkspace = SystemColorFlag | 12;
constexpr Color ColorHighlight = SystemColorFlag | 13;
constexpr Color ColorHighlightText = SystemColorFlag | 14;
constexpr Color ColorButtonFace = SystemColorFlag | 15;
constexpr Color ColorButtonShadow = SystemColorFlag | 16;
constexpr Color ColorGrayText = SystemColorFlag | 17;
constexpr Color ColorButtonText = SystemColorFlag | 18;
constexpr Color ColorInfoText = SystemColorFlag | 23;
constexpr Color ColorInfoBackground = SystemColorFlag | 24;

// A plain RGB colour for any colour value: system colours map to fixed classic values.
Color ResolveColor(Color c);

}  // namespace vovida::platform
