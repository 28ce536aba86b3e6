// The floor-plan side of doors, windows, recesses and sockets (five numeric arguments by reference,
// the fifth the operation code). Not built yet: each call is kept with its arguments and the
// registers the operations read, so that the callers' hand-over can be seen.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// One call: the four point or row arguments, the code, and OpArg19 (the wall row for code 0) and
// CurrentTool (23 door, 24 window, 26 recess, 29 socket) as they stood.
struct EditOpeningsCall {
  float A1 = 0, A2 = 0, A3 = 0, A4 = 0;
  int32_t Code = 0;
  float OpArg19 = 0;
  int32_t Tool = 0;
  bool operator==(const EditOpeningsCall&) const = default;
};
inline std::vector<EditOpeningsCall> EditOpeningsCalls;

// Code 0: an opening (or a socket) in the floor plan on the line (a1, a2)-(a3, a4) along a wall.
// Code 132 (with OpArg19 0): sets the opening panel up again for the running tool.
// Codes 23 and 133 (with OpArg19 0): an opening recomputed after its definition or heights changed.
void EditOpenings(float& a1, float& a2, float& a3, float& a4, float& code);

void ResetEditOpeningsState();

}  // namespace vovida
