// The face builder of timber members for views: BuildMemberFaces clips planar faces by a list of
// cut planes and collects what is left, with its normal, in the face collection that section
// views, member detail views, view switching and the dimension tools read. Its modes build the
// faces of every member of the floor plan, of the members around one member, or the cut and
// end-face outlines of one member, and project them into a view frame.
//
// Cut planes: PointBuffer entries CutPlaneFirst to CutPlaneLast, a point of the plane in X, Y, Z
// and its unit normal in Code, Attr1, Attr2, pointing to the side that is cut away.
// The face collection: entries 2 to FaceCollectionCount of PointBuffer.Attr3, Attr4, Attr5 (x, y,
// z), one face as a head entry (its first point; EdgeList.Index = the member row, EdgeList.Flags 1
// for a marked face; FaceNormal the unit normal while the entry is below 20000), one entry per
// point (EdgeList.Index 0, EdgeList.State 1) and a closing entry repeating the first point.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/zero_memory.h"

namespace vovida {

inline int32_t CutPlaneFirst = 0, CutPlaneLast = 0;
inline int32_t FaceCollectionCount = 0;

// Normals of the head entries of the face collection, entries 0 to FaceNormalLast.
inline constexpr int32_t FaceNormalLast = 20000;
struct FaceNormalColumns {
  platform::ZeroColumn<float> X, Y, Z;
};
inline FaceNormalColumns FaceNormal;

// Modes:
//  3   clip the polygon in PointBuffer entries 1 to PointBuffer.Count by the cut planes (and in the
//      machining mode, InsertMode 12, by the part list of the member in RecordList.C entry 1) and
//      append what is left to the face collection; the clipped polygon stays in entries 1 onward.
//  31  the same, the face marked (EdgeList.Flags 1 on its head) and without the rafter tolerance.
//  1   the faces of every shown member of the floor plan, then the projection; 51 hidden members
//      included; 11 the outer-wall and roof-face lines of the floor plan as segments.
//  13  the faces of the members around member `member`, then the projection.
//  9, 14  the cut rows of member `member` into the part list (14 without the two-plane cuts
//      along the member); 6 the outlines of all its cuts; 10 the outline of the cut whose values
//      lie in row ElementTable.Capacity; 7, 8 the outline of its end face or start face.
// Any other mode does nothing. The view frame of the projecting modes: eye point OpPoint1, unit
// view direction OpPoint2, side vector OpPoint3 (all three below 0.001: derived).
void BuildMemberFaces(int32_t member, int32_t mode);

// Projection of the face collection into the view frame of OpPoint1 to OpPoint3: entry i
// (1 to FaceCollectionCount - 1) takes the collection point of entry i + 1: world x, y in X, Y,
// world z in Attr2, view coordinates in Attr3 (across) and Attr4 (down), depth in Z, the row of a
// head entry in Attr5. moveNormals also moves FaceNormal of head entries below 19999 down by one.
void ProjectFaceCollection(bool moveNormals);

// The six (or eight, with folded ends) box faces of member h in the order start, end, A-B, D-C,
// C-A, B-D, each handed to mode 3. withFlags sets OpFlag1 before each face so that every stored
// normal points out of the member; otherwise OpFlag1 is left as it is.
void AddMemberBoxFaces(int32_t h, bool withFlags);
// The faces stored as sub-rows of member h (its chain from row h + 7), each handed to mode 3.
// skipMarked leaves out faces whose first row carries Code 117; withAttributes clears OpFlag1
// before each face and stores the first row's normal in FaceList.X, Y, Z at the new head entry.
void AddMemberStoredFaces(int32_t h, bool skipMarked, bool withAttributes);
// True when member h is built from its stored faces: row h - 6 is an axis row and its chain is
// not empty.
bool HasStoredFaces(int32_t h);

void ResetMemberFacesState();

}  // namespace vovida
