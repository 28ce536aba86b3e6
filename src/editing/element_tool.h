// The element mode (WindowMode 21): the user marks elements in the drawing window by click, by a
// marking window or along a marking line, then applies one command of the member edit window
// "Bearbeiten" to the whole marked set (delete, move, trim, cut, ...). The marked set is RecordList
// entries 1 to RecordList.Count.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// 0 before the first call; 1 ready; 2 a marking window is dragged; 3 a marking line is dragged.
inline int32_t ElementClickState = 0;
// The pointer (screen twips) at the last rubber-band move: the window's second corner or the line's end.
inline float DragCornerX = 0, DragCornerY = 0;
inline int32_t LastClickedRecord = 0;
// The member picked when a marking line started.
inline int32_t LineMarkMember = 0;
// A rubber band stands on the window (drawn in invert mode).
inline int32_t ElementBandDrawn = 0;

// Events: -1 entry, 151 reset, 10 a click (record, hit kind 0 nothing / 1 a point / 2 a line, the
// model point), 12 pointer move (screen twips), 41 the command of the member edit window, 45 copy,
// 15 the move's target taken by the line tool (x, y the base point, target SnapX, SnapY), 43 and 16
// the element trim. event may come back changed (a click that starts the chosen command gives 41).
void HandleElementTool(int32_t& event, int32_t& record, int32_t& hitKind, float& x, float& y);

// The same with values for callers that need nothing back.
inline void HandleElementToolEvent(int32_t event, int32_t record = 0, int32_t hitKind = 0, float x = 0, float y = 0) {
  HandleElementTool(event, record, hitKind, x, y);
}

// The base point of a move or copy from the marking rectangle (RoofWidth, RoofValueB) -
// (RoofValueE, RoofValueF) into PickDX, PickDY: of the marked rows' points strictly inside it the
// one nearest its first corner (not 1000 or more away); a rectangle of no size gives its first
// corner. drawingRowsTurned: drawing rows are compared with their y negated (the copy).
// Returns the marked row whose point was chosen (the first entry's for a rectangle of no size).
int32_t BasePointFromMarking(bool drawingRowsTurned);

// Redraws the part of the plan the active drawing window shows.
void RedrawVisibleRectangle();

void ResetElementToolState();

}  // namespace vovida
