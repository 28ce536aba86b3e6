// The 3D kernel's polyhedron service on the face list (geometry/face_list.h), driven by the register
// block: OpCode selects the operation, the argument registers carry its inputs and results.
#pragma once

namespace vovida {

// OpCode 4: close the last face. OpArg1 = the row of its first vertex (its start row is the row
// before; the face runs to FaceList.Count). Removes repeated and collinear vertices (tolerance
// 0.0001), stores minus the number of vertex rows in the first vertex row's code, appends the
// face's extent record at PointCursor4 + 1 and orders the vertices clockwise as seen from the side
// into which the normal points. A face left with fewer than three vertices keeps its rows as they
// are, without count code or extent record. OpArg2 comes back unchanged.
// OpCode 44: as 4, and the extent record is also written at PointBuffer entry OpArg2 + 1, which is
// returned in OpArg2 (unchanged when the face has fewer than three vertices).
// Any other code returns at once.
void BuildMemberSolid();

}  // namespace vovida
