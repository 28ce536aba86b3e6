// The plan line tool that receives the drawing windows' events while WindowMode is 2: the
// outer-wall lines, construction lines and every command that takes a start point, a direction
// and a length, or two points. A command sets WindowMode 2, ToolStep and CurrentTool and calls it
// with the set-up flag; the tool keeps its input state between events and returns after each.
//
// Directions are degrees in the sense of SegmentAngle: a line of direction a runs from its start
// along (cos a, -sin a). The start point is SnapX, SnapY; DimensionValues (1) is the drawing
// direction, DimensionValues (0) the move direction, FreeClickState chooses the current one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/line_input_state.h"

namespace vovida {

// 2 length entry (the main mode), 4 second point, 5 trim target, 11 rafter length choice.
inline int32_t LineInputMode = 0;
// The events the tool received, in order.
inline std::vector<int32_t> LineToolEvents;
// Direction plus side last shown by the direction marker.
inline float ShownDirection = 0;
// Dash-style digit of the current line style.
inline int32_t LineDashStyle = 0;
// Screen point (twips) of the last rubber-band end of the second-point input.
inline float RubberBandX = 0, RubberBandY = 0;
inline int32_t RubberBandDrawn = 0;
// The line or member being trimmed, and which end of it moves (1 first point, 2 second).
inline int32_t TrimRecord = 0, TrimEnd = 0;
// The first line of the chain being drawn and its open end (1 its first point, 0 its second): the
// button "Schliessen" runs the current direction into this line and closes the gap there.
inline int32_t CloseTargetRecord = 0, CloseAtStart = 0;
// Lines of the current chain; a new start point begins a new chain.
inline int32_t ChainLineCount = 0;

// The tool's event entry: the event number, the screen point in twips, the picked record, the key
// (character code for event 4, key code for event 22), the pick (event 10: 1 a point, 2 a line, 3
// nothing, 4 a free-drawing point) and the set-up flag; modelX, modelY the picked plan point.
void HandleLineTool(int32_t event, float x, float y, int32_t record = 0, int32_t key = 0, int32_t pick = 0,
                    int32_t setUp = 0, float modelX = 0, float modelY = 0);

// An angle brought into -189.999 .. 180.0001 (the two bounds are not symmetric).
double NormaliseLineAngle(double a);

void ResetLineToolState();

}  // namespace vovida
