// Services of the polyline and plate editor that other subsystems call: the curve point buffer
// of the current overlay, the board-object update and the polyline drawing dispatchers.
#pragma once
#include "state/polyline_buffer.h"
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {


// Requests made of the board objects and of the polyline drawing that have nothing to work on
// yet (the board model and the curve rebuild come with the polyline editor), in order, one text
// per request (e.g. "BoardObjectOps 1").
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

void ResetPolylineEditorState();

}  // namespace vovida
