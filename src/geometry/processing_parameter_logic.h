// The parameter logic of processings: the outline of an arc-shaped processing and the deletion of
// a steel connector group. Driven by OpCode and the argument registers.
#pragma once

namespace vovida {

// OpCode 12: OpArg1 = the processing row b; the outline of its arc (radii and start and end angles in
//   degrees in X1, Y1, Z1, X2 of row b - 3: the outer arc in steps of at most 20 degrees with its
//   end points, then the inner arc back) as plane points in PointBuffer X and Y from entry 3001;
//   OpArg1 = the number of points.
// OpCode 10: OpArg1 = a processing row of a steel connector group; every live processing of the
//   group (size rows with Owner -100 naming the same first part) is marked deleted, saved for undo.
// Other codes do nothing here yet.
void ProcessingParameterLogic();

}  // namespace vovida
