// The 3D kernel's polyhedron service on the face list (geometry/face_list.h), driven by the register
// block: OpCode selects the operation, the argument registers carry its inputs and results. The
// registers are not restored: operations that call the service again leave other values in them.
#pragma once
#include <cstdint>

namespace vovida {

// OpCode 1: load member OpArg1 as solid A (the face list and group A emptied first).
// OpCode 2: load member OpArg1 as solid B (group B emptied first; appended after the list's rows).
// OpCode 45: as 1, each face handed to the component's exchange arrays (46) instead of closed.
//   The member comes from its stored body faces when it has them, else from the box of its four
//   long edges with end faces folded along one line; processing shifts move the box ends. The
//   caller sets OpPoint7 to OpPoint10 (the frame of the extent records) and PointCursor4 first.
// OpCode 3: the Boolean of solid A and solid B (OpArg1: 1 union, 2 A minus B, 3 intersection;
//   OpArg2 the member row), the result in group A; 33: only the faces of A are cut (no cavity
//   walls). With SettingsMatrix (11, 30) above 0 both solids are queued for the modelling
//   component instead (RegisterElementsWithComponent).
// OpCode 4: close the last face. OpArg1 = the row of its first vertex (its start row is the row
//   before; the face runs to FaceList.Count). Removes repeated and collinear vertices (tolerance
//   0.0001), stores minus the number of vertex rows in the first vertex row's code, appends the
//   face's extent record at PointCursor4 + 1 and orders the vertices clockwise as seen from the side
//   into which the normal points. A face left with fewer than three vertices keeps its rows as they
//   are, without count code or extent record. OpArg2 comes back unchanged.
// OpCode 44: as 4, and the extent record is also written at PointBuffer entry OpArg2 + 1, which is
//   returned in OpArg2 (unchanged when the face has fewer than three vertices).
// OpCode 6: close the inner contour that starts at row OpArg2 of the last face (first vertex row
//   OpArg1); the first vertex row then counts the rows of all its contours.
// OpCode 46, 47: hand the face whose first vertex row is OpArg1 to FaceExchange, its start entry
//   with code 10 or 310 (y negated throughout); the face is not changed.
// Any other code returns at once.
void BuildMemberSolid();

// The parts of the service, for the operations above.
void LoadMemberSolid(int32_t h, int operation);
void SolidBoolean(bool withB);

}  // namespace vovida
