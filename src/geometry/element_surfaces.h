// Element faces: the working store ElementPolygon (state/element_polygon.h) and stored faces as
// hidden row groups of the element table. A stored face is its origin row F - 2 (kind 272, the
// frame origin), head row F - 1 (kind 272: face class, polygon/rectangle switch, colours, extent),
// face row F (kind 279: frame axes, sub-code, face key, first outline row, owner), one hidden vertex
// row per vertex (kind F minus its own row; four packed value pairs per edge; chained through
// Owner), a label row (255) and the visible outline rows (117, chained from F through Param).
#pragma once
#include <cstdint>

namespace vovida {

// A value pair in one float column: the whole part the odd value in ten-thousandths (at most
// 50000, halves to even), the fraction half the even value (at most 0.499).
float PackValuePair(double even, double odd);
void UnpackValuePair(float packed, float& even, float& odd);

// True when row r is a vertex row of the face row f.
bool IsFaceVertexRow(int32_t r, int32_t f);

// The face writers, by OpCode:
//   1  stores ElementPolygon as a new face. Reads OpArg1 (above 0 polygon, 0 rectangle face),
//      OpArg2 (sub-code), OpArg3 (face key: edges whose first value pair carries it get offset
//      lines), OpArg5 (face class), OpArg7 (1: the polygon is in the plane frame of OpPoint3,
//      OpPoint4, OpPoint5), OpArg8 (outline code), OpArg10/OpArg11 (rectangle width and height),
//      OpPoint1/OpPoint2 (frame axes kept in F). A single-contour polygon is cleaned of repeated and
//      collinear vertices first; fewer than 3 vertices store nothing. Returns OpArg1 = F; after a
//      polygon face OpArg2 = the length of its last edge (0.0001 for a shorter one).
//   2  OpArg1 = a row: deletes the face it is an outline row of (a face with holes loses only the
//      picked hole, through ElementFaceOps operation 4), or hides the row when it is no face's;
//      OpArg1 = the face row. In roof element views the solar panels are counted again.
//   3  OpArg1 = a face row: the contour that the caller placed at PointBuffer 1201 onward (m points,
//      copies of its last point at 1200 and of its first at 1201 + m, EdgeList.State 1 / -3,
//      PointCursor4 = m + 1) is cut out of the face, which is rewritten in place (OpArg7 1 loads it
//      in the caller's plane frame). A cut wholly inside becomes a hole (its edges marked); a cut
//      that misses the face, or a Boolean that could not run, leaves the face as it was. New
//      vertices take the face key of vertex 1 and no offset. PointCursor3 = the slots of the face.
//   4  OpArg1 = a face row: the strip the caller placed at PointBuffer 1201 to 1204 (as for 3,
//      PointCursor4 = its slots) laid over the face, loaded in its plane frame (OpPoint4/OpPoint5);
//      the part it covers becomes pieces: battens (OpArg12 above 0, direction OpArg13; thickness
//      RoofValueC, LayoutMemberCode in the last row), board objects (OpFlag2; through the component,
//      not built yet) or faces owned by the face (class 30). A strip wholly inside makes one piece,
//      the strip; a face wholly inside the strip makes itself a piece; with OpFlag1 set on entry
//      only those. Partial pieces: each outer contour of the overlap with the holes inside it.
//      OpFlag1 = -1 when a whole strip (or face) made a piece, else 0.
//   5  OpArg1 = the first row of a wall being deleted: its floor-plan faces (classes 10, 20, 30)
//      are marked deleted.
//   6  only in the shown floor plan (CurrentOverlay 2, PlanMode 1): stores ElementPolygon as a
//      full face of the floor plan (a roof layer's boards or covering) as operation 1 does, except:
//      the polygon's plan coordinates are kept as given (OpArg7 frames only a rectangle's corner),
//      the extent is measured from OpPoint3 along the axes OpPoint1/OpPoint2, the face row's owner
//      is FillIndex, the vertex rows are ordinary plan rows, the label stays hidden, the outline
//      follows the stored vertices and no offset lines are drawn. Returns OpArg1 = F.
//   7  only in the shown floor plan (CurrentOverlay 2, PlanMode 1): stores ElementPolygon as an
//      outline-only face (a roof layer drawn in the plan): head row (OpPoint3, Angle WorkLong1,
//      class OpArg5, Owner FillIndex), face row (axes OpPoint1/OpPoint2, sub-code OpArg2, Angle
//      OpArg3, Owner FillIndex), a hidden label row and one outline row of code OpArg8 per vertex
//      around the ring; no vertex rows. The polygon is cleaned first (with RoofPlanTool 37 only one
//      of more than four vertices). Returns OpArg1 = F.
//   8  OpArg1 = a face row: deletes the face.
// A deleted face keeps its rows: the face row's SubCode becomes -3, its label and outline rows are
// hidden; every row changed by operations 2 and 8 is saved for undo first.
// Any other code does nothing yet.
void UpdateElementSurfaces();

// Rewrites the stored face OpArg9 in place from the working store, by OpCode:
//   1  the registers as for storing (OpArg1 polygon/rectangle, OpArg2 sub-code, OpArg3 key, OpArg5
//      class: above 499 a floor-plan face, written only in the floor plan; OpArg7 frame; OpArg8
//      outline code). Vertex and outline rows are reused in chain order (each saved for undo) and
//      rows appended only when the polygon needs more; surplus vertex rows leave the chain, surplus
//      outline rows stay hidden, stray outline rows of the face are hidden. OpArg1 = F on return.
// Any other code does nothing yet.
void UpdateElementSurfaces2();

}  // namespace vovida
