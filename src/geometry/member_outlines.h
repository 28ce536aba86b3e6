// Members as they stand after their cuts, as outlines for the drawing windows, the hidden-line view
// and DXF output: BuildMemberFacesAfterCuts.
#pragma once
#include <cstdint>

namespace vovida {

// Modes:
//  0    the faces of member `member` as closed outlines in PointBuffer 1 to PointBuffer.Count: a
//       start entry with the face's first corner and its unit normal (x in Code, y in Attr2, z in
//       Attr1), further corners with Code -1000; projected into the view frame of OpPoint1 (eye),
//       OpPoint2 (direction) and OpPoint3 (side, or zeros): Attr3, Attr4 the view coordinates, Z
//       the depth, Attr5 1 on start entries.
//  1    the points of PointBuffer entries 19999 and 20000 projected into entries 1 and 2 (Attr3,
//       Attr4, Z).
//  13, 14  the faces of the members in the band of key member `member`, clipped into the face
//       collection and projected (13 for the element and labelled member views, 14 for the
//       member detail).
//  21, 121  the hidden-line face model of the building (BuildHiddenLineFaces); OpArg2 its answer.
//  23   the processing bodies of the members ElementTable.Mark 1 to PointCursor2 as polylines from
//       PointBuffer entry 77001, each entry's EdgeList.Index the processing row.
// Any other mode does nothing.
void BuildMemberFacesAfterCuts(int32_t member, int32_t mode);

// Mode 23 (processing_bodies.cpp).
void BuildProcessingBodies();

}  // namespace vovida
