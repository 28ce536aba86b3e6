// Services of the drawing-window commands, views and picture parts that the drawing windows call:
// the numeric circle and arc input, the plan sheets and picture parts, the detail frame and the
// area input. Their commands come with the views' own work; here they take the call and do nothing
// more yet, so that the windows route every click as they will then.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The numeric circle and arc input (frmInput): operation 4 takes a click (OpArg1 the pick option,
// OpArg2 the row, OpArg3/OpArg4 the point).
void CircleArcInputOps(int32_t op);
// Its calls in order, until the input itself comes.
inline std::vector<int32_t> CircleArcInputCalls;
// Plan sheets and picture parts by OpCode: 2 a click, 3 a move (OpArg1/OpArg2 twips), 6 the return
// to the floor plan.
void PlanSheetOps();
// The detail frame: mode 2 a click, 3 a move, 10 the frame into the display list; x, y twips.
void PlaceDetailFrame(float x, float y, int32_t mode);
// The area input: event 10 a click with the row, pick option and point.
void InputArea(int32_t event, int32_t row, int32_t& priority, float px, float py);

// The perspective of the roof and walls from the eye (x, y, z); mode 6 redraws it.
void Show3DRoofAndWalls(float z, float x, float y, int32_t mode);
// The 3D view of the plan (mode 1 switch into it, 2 redraw, 3 redraw for the print layout). Until
// the 3D views come, the requests are kept in order.
void ShowPlan3DView(int32_t mode);
inline std::vector<int32_t> Plan3DViewRequests;
inline int32_t SwitchViewCalls = 0;

// Redraws the view given by InsertMode (12 the single-member projection view, seen from
// ProjectionAngle and ProjectionSide, followed by the fill indicator); OpArg15 0 fits the view, 1
// keeps zoom and centre. Least form: the fill indicator only; the calls are counted.
void SwitchView();

// The print sheet's frame (left and right x, lower and upper y) around the print offset.
void PrintSheetFrame(float& x1, float& x2, float& y1, float& y2);

}  // namespace vovida
