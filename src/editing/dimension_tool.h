// Zero points and distance labels of the measuring commands (reached through OpCode).
#pragma once
#include <cstdint>

namespace vovida {

// OpCode 2: OpArg1 = a roof face row; OpArg2 := the newest live reference-point row (kind 253) of
// overlay 1's drawing chain whose Ref is that face, and stays 0 when there is none. The two point
// parameters are not read by this operation. Other codes do nothing here yet.
void DimensionToolOps(float x, float y);

// The zero point the dimensions of an element measure from, in model x and y (y is -Y1 of the
// row): with ownFirst the element's own zero point (operation 2 above, which leaves OpCode 2,
// OpArg1 the element and OpArg2 the row found or 0), else the general zero point in row 1 when
// that is a reference point, else the origin.
void DimensionZeroPoint(int32_t element, bool ownFirst, double& x, double& y);

}  // namespace vovida
