// Direction and angle aids of the interactive tools: marks and arrows at the snap point, arrows at
// the picked row, the start marks of the field and board division, the angle dial and the compass
// in the tool panel's picture, and, by hand-over, the print-sheet frames and the text and table
// previews. Also the rotated marks they are drawn with.
#pragma once
#include <cstdint>

namespace vovida {

struct PlanTarget;

// code (0 to 18, see the table of the aids) and an angle in degrees; both read only.
void DrawDirectionMarker(int32_t code, float angle);

// Star of eight spokes at dir(a + k 45): even k from r1 to r2, odd k from r3 to r4.
void DrawRotatedMarkA(const PlanTarget& t, double px, double py, double a, double r1, double r2, double r3,
                      double r4, int32_t colour);
// Arrow towards perp(a): shaft from L to e, barbs of 0.7 L at 20 degrees.
void DrawRotatedMarkB(const PlanTarget& t, double px, double py, double a, double L, double e, int32_t colour);
// Division line across a of half-length h (board division also a cross line on the plain window).
void DrawRotatedMarkC(const PlanTarget& t, double px, double py, double a, double h, int32_t colour);
// The compass of the tool panel's picture, plain or highlighted, from DimensionValues(FreeClickOn).
void DrawPanelMark(double x, double y, bool highlighted);

}  // namespace vovida
