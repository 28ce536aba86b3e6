// The circle construction tool of the tool panel (CurrentTool 51): a point, a circle, a circle
// segment, a regular polygon or a polygon segment at the snap point, with its values checked and
// asked for again through the numeric circle input, a cursor symbol and a preview while the mouse
// moves.
#pragma once
#include <cstdint>

#include "state/entry_values.h"

namespace vovida {

// The tool's registers; they keep their values between calls.
inline int16_t CircleToolKind = 0;  // 1 point, 2 circle, 3 circle segment, 4 polygon, 5 polygon segment
inline int16_t CircleInputPrompt = 0;
inline int16_t CircleToolColour = 0, CircleToolLineType = 1;
inline int16_t CircleAsPolyline = 0;

// OpCode 1: choose the shape (the white label of the tool panel) and check the values; 2 create
// the shape at the snap point; 4 create it and bring back the length entry; 301 cursor symbol and
// preview at the window point (OpArg1, OpArg2). Other codes do nothing.
void CircleToolOps();

void ResetCircleToolState();

}  // namespace vovida
