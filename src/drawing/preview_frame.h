// The sheet frame of the print preview on the drawing window, and one filled rectangle of it.
#pragma once
#include <cstdint>

namespace vovida {

// Draws the frame (shading, shadow, paper edge, frame lines, the information block when
// PreviewInfoBlock is set) and sets PrintFrameLeft .. PrintFrameBottom.
void PreviewSheetFrame();
// One filled rectangle in the QB colour, from PointBuffer entry 19995 (x in X and Code, y in Y and
// Attr1), cut to the active drawing window.
void PreviewRectangle(int32_t colour);

}  // namespace vovida
