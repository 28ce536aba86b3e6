// Services of the polyline and plate editor that other subsystems call: the curve point buffer
// of the current overlay, the board-object update, the polyline drawing dispatchers and the
// polyline editor's entry for the line tool, the deletion and the move of marked records.
#pragma once
#include "state/polyline_buffer.h"
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {


// Requests made of the board objects, of the polyline drawing and of the polyline editor that
// have nothing to work on yet (the board model, the curve rebuild and the editor's current
// polyline come with the polyline editor), in order, one text per request (e.g. "BoardObjectOps 1",
// "PolylineEditorOps 2 (1,2)-(3,4)").
inline std::vector<std::string> PolylineEditorRequests;

// The board objects, by operation code in OpCode:
//   1  brings the board objects of the floor plan and of the element views up to date in the
//      element table (the board rows of kinds 272 and 281).
void BoardObjectOps();
// The polylines, by operation code in OpCode:
//   5  rebuilds the curve point buffer from the stored rows and draws the board polylines again.
void DrawPolylines();

// The component's number of board OpArg1 in the running numbering OpArg2 (both whole numbers): the
// mode is 2 with MachineTransferOptions 12 at 6, 1 at 5, else 0; OpArg2 goes up by one when the
// component numbered the board.
void QueryBoardNumber();

// The polyline editor, by operation code in OpCode (arguments and answers in the register block):
//   2  takes the segment OpPoint1 -> OpPoint2 that the line tool drew into the polyline being
//      edited; answers the point it used in OpPoint2 (the segment's end as given).
//  12  moves the segment of row WorkLong5 by (OpArg1, OpArg2), a typed length along the direction.
//  18  takes the corners OpPoint1 to OpPoint4 as a rectangular opening in the selected plate: with
//      PolylineOpeningWidth below 0.0001 it warns "Die Öffnungsbreite muss > 0 sein." and does
//      nothing else; otherwise it lays the four corners into ElementPolygon. OpArg1 = 1 when the
//      opening was made (0 while the plate holes are not built).
//  20  deletes the stored polyline whose first row is OpArg1 (above 3): every row A (X2 116) of its
//      groups and the up to three rows after it marked 118 are saved for undo and set to state -3;
//      the header row stays. Sets PolylinesChanged = 1.
//  21  moves the stored polyline whose first row is OpArg1 (above 3; OpArg2 the first row of its
//      range) by OpPoint1: X1 grows by OpPoint1X and Y1 shrinks by OpPoint1Y on the same rows, each
//      saved for undo first. Sets PolylinesChanged = 1.
//  27  applies the property registers to the polyline whose first row is OpArg1; OpArg2 = 1 when
//      the layer table must be refreshed (0 while the property application is not built).
// The group walk follows row B's Param from group to group and stops after the group whose row B
// names its own row A, at a row that is no live group of the same polyline, at a group already
// walked, and after 5,000 groups. Any other code does nothing.
void PolylineEditorOps();

// Cuts the plate face of ActiveFaceRecord with the polyline drawn over it; OpArg1 = 0 when it made
// the cut. The plate cut comes with the plate editor: until then the call is noted ("CutSurface")
// and OpArg1 keeps what the caller set (no cut).
void CutSurface();

void ResetPolylineEditorState();

}  // namespace vovida
