// The command-utility dispatcher of the plan editing commands (operations reached through OpCode).
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// OpCode 30: grows every element-table column by one step, moving the zones up with their marks.
// OpCode 31: the same with the capacity set to OpArg1.
// OpCode 5: OpArg1 = 0 when a shown drawing row of the current overlay has kind OpArg4 and Z1, X1
// and Y1 within 0.0005 of OpArg1, OpArg2 and OpArg3, else 1; unchanged when the overlay has no
// drawing row.
// OpCode 3: the position-number finder of the machine transfer window. OpArg1 = the number in its
// box (the window passes it); the highlight buffer emptied; for a number above 0 it is kept in
// ShownPositionNumber and every live member of the floor plan with that position number is
// highlighted (style 2013); then the view is redrawn.
// OpCode 18: the dimension rows of a member just created (see member_dimension_rows.h).
// OpCode 29: OpArg1 = 1 when OpText (its leading blanks aside) holds / \ : * ? " or |, else 0.
// OpCode 12: the figure of the board-line tool over the corners OpPoint1 to OpPoint4 (P1 to P2 its
// base, P3 beside P2, P4 beside P1). Not built yet: each call keeps its corners in
// BoardLineFigureRequests and appends nothing.
// A code that is no whole number does nothing.
void CommandUtilityOps();

struct BoardLineFigureRequest {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;
  bool operator==(const BoardLineFigureRequest&) const = default;
};
inline std::vector<BoardLineFigureRequest> BoardLineFigureRequests;

inline void ResetCommandUtilityState() { BoardLineFigureRequests.clear(); }

}  // namespace vovida
