// Placing the rows held in the library buffer (LibraryBuffer rows 1 to MachineProcessingCount,
// points relative to the drop point) into the plan: the copy tool and the library place through it.
#pragma once

namespace vovida {

// OpCode 1: writes the buffer's rows at (SnapX, SnapY), a point (u, v) landing at
// X = SnapX + fx u cos t + ToolSide fy v sin t, Y = SnapY - fx u sin t + ToolSide fy v cos t with
// fx = OpArg1, fy = OpArg2, cos t = OpArg3, sin t = OpArg4 (OpArg5 the caller's event); drawing rows
// (kinds 200 and above) keep their y the other way round in the table and are turned the same way
// in the plan. Closes the edit step. Comes back with OpArg1 to OpArg3 0 (no boards in the member
// view, no boards moved, no element members placed). Other codes do nothing.
void PlaceBufferedElement();

// The placing transform of a buffer point (u, v) and of a direction (no drop point).
struct BufferTransform {
  double fx = 1, fy = 1, c = 1, s = 0, side = 1, x0 = 0, y0 = 0;
  void Point(double u, double v, double& x, double& y) const {
    x = x0 + fx * u * c + side * fy * v * s;
    y = y0 - fx * u * s + side * fy * v * c;
  }
};

// An arc's start and end angle (degrees) turned by the transform: a full circle (0 to 0 or 360)
// keeps its angles; otherwise the two directions are turned, brought into 0 .. 360, and exchanged
// when the turn mirrored the arc, so that it keeps its sweep.
void TurnArcAngles(const BufferTransform& t, double& start, double& end);

}  // namespace vovida
