// The checks that the crossing converter makes before it writes a rafter's notch: whether the
// crossed member already carries the matching notch, and how deep a processing already cut under
// the rafter reaches (so that the notch can be lowered by it).
#pragma once

namespace vovida {

// By OpCode:
//   1  the part at WorkLong25 turned end for end when its tenons are all of the variants 5 and 7 and
//      its end cuts are square (OpCode is 2 afterwards).
//  20  OpArg1 = the crossed member B, OpArg2 = the rafter A, OpPoint1 and OpPoint4 = the start of
//      A's reference top edge and the end of its second top edge. OpArg1 = 0 when B already has the
//      notch (a code-30 processing over A's stretch, or an upright face of a profiled B under A),
//      else 1; OpFlag1 = 0, OpArg2 = 0.
//  21  OpArg1 = B, OpArg2 and OpArg3 = the heights of A's second bottom edge at its two crossing
//      corners, OpPoint1 and OpPoint4 as above. OpFlag1 = -1 and OpArg2 = the depth of a code-19,
//      15 or 14 processing of B under A's stretch starting at B's top; else OpFlag1 = 0, OpArg2 = 0.
//      OpArg1 = 1.
// Any other code does nothing.
void ConvertMemberExtras();

}  // namespace vovida
