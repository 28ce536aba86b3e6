// Prism faces and the solid overlap test on the face list (geometry/face_list.h), driven by the
// register block.
#pragma once

namespace vovida {

// Tolerance of the overlap test.
inline constexpr double SolidOverlapTolerance = 0.0005;
// Tolerance of the prism's plane tests (repeated points of the bottom polygon).
inline constexpr double PrismPointTolerance = 0.0001;

// Failure status: OpCode after operations 1 and 2, OpArg4 after operation 3, when the input does
// not fit the stores (a polygon larger than the PointBuffer, a prism that does not fit the face
// list, a face pair with more cut segments, meeting points or polygon entries than their zones
// hold). Operations 1 and 2 then write nothing; operation 3 ends without an answer.
inline constexpr float SolidFaceOpsFailed = -1;

// OpCode 1 and 2: add the faces of a prism to face group A (OpArg3 = 1) or group B (any other
// value): the bottom polygon in PointBuffer entries 1 to PointBuffer.Count (no closing point)
// swept by the signed length OpArg1 along the unit direction OpPoint1, the top moved further by
// the shear OpPoint4 (returned as shear + OpArg1 * OpPoint1). OpPoint2 and OpPoint3 are two axes
// of the bottom plane. Operation 1 takes the bottom polygon again for the top; operation 2 takes
// the top polygon, of the same number of points, from entry PointBuffer.Count + 2 on.
// Repeated points (within 0.0001 in the plane) are dropped, the top's partners with them; the
// bottom is reversed, the top with it, so that it runs counter-clockwise in (OpPoint2, OpPoint3)
// for a length of 0 or more and clockwise for a negative one. Faces: bottom, top, then one side
// face per edge, each closed by BuildMemberSolid, every normal pointing out of the prism.
// With OpArg4 = 1 the side face of an edge whose EdgeList.Flags is 0 is closed with code 44 and
// the running index in OpArg5, which comes back advanced by one per such face; the flags follow
// their edges through the dropping and the reversal.
// Out: PointBuffer.Count = the number of points kept, OpCode = the last closing code (4 or 44),
// OpArg1 = the first vertex row of the last face.
// OpCode 3: tests whether the solids of group A and group B overlap. OpArg1 = mode (1, 2 or 3;
// the callers use 2). Out: OpArg4 = 1 overlap, 0 none found, or SolidFaceOpsFailed. Leaves
// OpCode, OpArg1 to OpArg3 and OpArg5 to OpArg9 and PointBuffer.Count (19000 or more) changed,
// and uses the rows above FaceList.Count, the PointBuffer from entry 18000 to 24000 and up, the
// OutlineBuffer and PolygonWork set B as work storage.
// Any other code does nothing.
void SolidFaceOps();

// The same operation under its other name.
inline void BuildSurfaceFaceList() { SolidFaceOps(); }

}  // namespace vovida
