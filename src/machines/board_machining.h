// Services of the board machining editor that the plan tools call.
#pragma once
#include <string>
#include <vector>

namespace vovida {

// Requests made of the board machining editor while it has no board being edited to work on, in
// order, one text per request (e.g. "BoardProcessingOps 18 (0,0)-(2,0)-(2,1)-(0,1)").
inline std::vector<std::string> BoardMachiningRequests;

// The board machining editor, by operation code in OpCode:
//  18  the band of the offset tool with its corners in OpPoint1 to OpPoint4 (OpPoint4 the third
//      point of the processing): places the processing it outlines on the board being edited.
//      Noted until the board machining editor is built.
// Any other code does nothing.
void BoardProcessingOps();

// The board machining window frmPlattenBearbeitung switches its drawing captions between drawing
// and moving after FreeClickState. Noted ("SetZeichen 0" or "SetZeichen 1") until it is built.
void BoardMachiningSetZeichen();

inline void ResetBoardMachiningState() { BoardMachiningRequests.clear(); }

}  // namespace vovida
