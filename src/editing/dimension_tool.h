// Zero points and distance labels of the measuring commands (reached through OpCode).
#pragma once

namespace vovida {

// OpCode 2: OpArg1 = a roof face row; OpArg2 := the newest live reference-point row (kind 253) of
// overlay 1's drawing chain whose Ref is that face, and stays 0 when there is none. The two point
// parameters are not read by this operation. Other codes do nothing here yet.
void DimensionToolOps(float x, float y);

}  // namespace vovida
