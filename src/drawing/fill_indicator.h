// The fill indicator picFüll of the drawing windows: a small picture that shows whether the
// window draws its members and elements filled, and switches that per window slot and per kind of
// view when clicked. The switch is WindowFillSwitch[slot][context]; context 1 a 3D view, 2 the
// floor plan, 3 any other overlay.
#pragma once
#include <cstdint>

namespace vovida {

namespace platform {
class PictureBox;
}

// The context of a click or a plain-window drawing: 1 while a 3D view is shown (WorkLong20 set),
// else 2 in the floor plan, else 3.
int32_t FillContext();
// The OpenGL window's drawing context: 2 in the floor plan, else 3.
int32_t GlFillContext();
// Whether the switch of the active window's slot is on in a context.
bool FillSwitchOn(int32_t context);

// Draws the picture in picture units 0 to 300 across and 0 to 250 down: the on or off state, or
// (turn) the turn symbol of the single-member projection view.
void DrawFillIndicator(platform::PictureBox& pic, bool on, bool turn);

// Zeichnung1.füll_draw of the active plain window, and glZeichnung.füll_draw.
void DrawPlainFillIndicator();
void DrawGlFillIndicator();
// The clicks on the two pictures: toggle the switch of the current context, draw the picture
// again and redraw the view keeping its scale and centre.
void PlainFillIndicatorClick();
void GlFillIndicatorClick();

}  // namespace vovida
