// Feedback of the pointer over the drawing window while no button is held: the hover marker at the
// point or line the next click would pick, the guide lines of the line tool and the info box of
// the element under the pointer. Everything is drawn in invert mode straight onto the window and
// erased by drawing it again; a repaint makes the window forget it.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace vovida {

struct GuideLineSlot {
  int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct HoverState {
  // The marker on the screen: kind 0 none, 1 point, 2 line; the point's screen position; the row.
  int32_t SnapMarkerKind = 0;
  float SnapMarkerX = 0, SnapMarkerY = 0;
  int32_t SnapMarkerRecord = 0;
  int32_t SnapMarkerShown = 0;
  // The guide lines of the line tool (slots 1 to 4) and their number.
  int32_t GuideLineCount = 0;
  std::array<GuideLineSlot, 5> GuideLines{};
  // The info box: the element whose box is shown, its anchor, width and two lines.
  int32_t InfoBoxRecord = 0;
  float InfoBoxX = 0, InfoBoxY = 0, InfoBoxWidth = 0;
  std::string InfoBoxText1, InfoBoxText2;
  int32_t InfoBoxShown = 0;
};

inline HoverState Hover;

// The hover step of a move at (x, y) twips: grips first, else the hover pick; replaces the marker
// when the hover result changed, with the guide lines and the info box.
void ShowHoverMarker(float x, float y);
// Erases a marker on the screen (the release does it) and forgets the marker and guide lines.
void EraseHoverMarker();
// Forgets the marker and the guide lines without drawing (after a repaint).
void ForgetHoverMarker();
// The info box of the element under the pointer (hover kind h, row r, hover point in plan units).
void ShowInfoBox(int32_t h, int32_t r, float hx, float hy);
// The two text lines of the info box of row r.
void InfoBoxTexts(int32_t r, std::string& line1, std::string& line2);

// v with the given decimals (halves to even), without the leading zero of a value below 1 unless
// leadingZero (the number formats "##.0", "##.00" and "#0.00").
std::string FormatPattern(double v, int decimals, bool leadingZero);
std::string FormatFixed(double v, int decimals);

void ResetHoverState();

}  // namespace vovida
