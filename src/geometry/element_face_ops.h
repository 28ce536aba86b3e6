// Reading stored element faces back into the working store ElementPolygon.
#pragma once

namespace vovida {

// By OpCode:
//   1  loads the face row OpArg1 = F. OpArg7 = 1 gives the vertices in the plane frame of OpPoint3
//      (origin, taken from F - 2), OpPoint4 and OpPoint5 (the caller's axes); otherwise as stored.
//      Fills ElementPolygon (coordinates, the four value pairs, Value13 = the vertex row's SubCode /
//      10000, the edge marks), ElementPolygonCount, ElementPolygonFlag and Flag2; OpPoint1/OpPoint2
//      = F's axes; OpArg1 = the polygon/rectangle switch, OpArg2 = sub-code, OpArg3 = face key,
//      OpArg5 = face class, OpArg8 = the outline code (of the first outline row, +200 for a dashed
//      one); a rectangle face comes back as its four corners with OpArg10/OpArg11 = width/height.
//      OpCode = 1 when F is no face row, else 0.
// Any other code does nothing yet.
void ElementFaceOps();

}  // namespace vovida
