// Moving one record of the model with what hangs on it by a plan vector (dx, dy in metres). A
// plan point moves by (dx, -dy) in the table's columns: X grows by dx, Y shrinks by dy, except for
// the rows that keep their y the other way round. Every changed row is saved for undo first; the
// caller closes the edit step and draws the plan again.
#pragma once
#include <cstdint>

namespace vovida {

// The height change of the move, added to Z1 and Z2 of moved member rows; kept after the call.
inline float MoveHeightShift = 0;

// Moves record r of the range first..last by (dx, dy); flag is handed on to the trimming of ties.
// OpArg2 comes back 1 when a board was moved, else 0. r of 0 or less does nothing. first and last
// may be changed: in the roof plan a range whose record is a boarding, eaves-step or ridge-step
// group is refused with a message and comes back as 0 to 0, and one whose record is a rafter group
// starts five rows earlier.
void MovePurlinOrOpening(float dx, float dy, int32_t r, int32_t& first, int32_t& last, int32_t flag);

void ResetMoveRecordsState();

}  // namespace vovida
