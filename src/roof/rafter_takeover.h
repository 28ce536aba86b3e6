// Taking over the rafter division of the face across the ridge: the rafters of that face shown on
// the current face (the current profile mark CurrentRefRecord), and laid there on confirmation, each
// centred on its model rafter's centre line with the current width (PickedHeight).
#pragma once
#include <cstdint>

namespace vovida {

// 72 the preview and the question, 77 the confirmation (the face across the ridge), 71 the take-over
// from the face of `mark`. The rafter division's operations 71, 72 and 77 are this.
void TakeOverRafterDivision(int32_t mode, int32_t mark);

}  // namespace vovida
