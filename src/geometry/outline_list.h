// Outline record list: joins the chain of outline rows (kind 117) of an element or board end to
// end into one closed polygon, with the row behind each of its edges.
#pragma once

namespace vovida {

// Register procedure; OpCode 1 (other codes do nothing). Inputs, whole numbers:
//   OpArg1 the first outline row, OpArg2 the kind the rows must have (117), OpArg3 the owner a row
//   must have (0 any), OpArg4 the SubCode a row must have (0 any), OpArg5 the overlay whose member
//   chain holds the rows, OpArg6 1 to take the first row from its second point to its first,
//   OpArg7 the record that owns the outline.
// The rows are followed through ElementTable.Param; end points join within 0.005. Results:
//   FaceCount the number of points (0 when no closed polygon was found); RoofFaceValues.A/B/C the
//   points 1 to FaceCount, clockwise with y up, and point 1 again at FaceCount + 1; SurfaceIndex k
//   the row of the edge that ends at point k (for point 1 the closing edge), each row once.
// No register is changed.
void CollectOutlineRecordList();

}  // namespace vovida
