// The plan rows of a new wall element: the rows of its ten-layer build-up, its length, size and
// distance labels, the wall marker pair (kind 246 in overlay 1, 232 in the floor plan), the head
// block (the head row P of kind 145 and its edge rows P+1 to P+8) and its face record. The block has
// a fixed layout that the wall readers address by position: layers P-45 to P-6 (ten layers of four
// rows, kinds 145 to 148), labels P-5 to P-3, markers P-2 and P-1, head P, edges P+1 to P+8, face
// record from P+9 (origin, head, face row P+11).
#pragma once
#include <cstdint>

namespace vovida {

struct WallElementPartArgs {
  double x1 = 0, y1 = 0, z1 = 0;  // corner 1 of the reference side and its base height
  double x2 = 0, y2 = 0, z2 = 0;  // corner 2
  int32_t kind = 145;             // kind of the head row
  int32_t code = 5;               // style code of the head block and the labels
  double thickness = 0;           // wall thickness (m)
  double height = 0;              // wall height (m), for the size label and default tops
  int32_t layer = 0;              // drawing layer while writing, when above 0
  int32_t storey = 0;             // storey while writing, when above 0
  int32_t edgeLink = 0;           // Owner of the -1 row
  double x3 = 0, y3 = 0;          // the far corner opposite corner 2
  double x4 = 0, y4 = 0;          // the far corner opposite corner 1
  double top1 = 1000, top2 = 0, top3 = 0, top4 = 0;  // top heights at the corners; top1 1000: all z1 - height
  double ridge = 1000;            // below 1000: the wall has a ridge at this height
  double ridgeFrom = 0, ridgeTo = 0;  // the ridge's ends along the wall
  int32_t result = 0;             // the new head row P; ElementTable.Capacity - 3 when nothing was written
  float markerZ1 = 0;             // Z1 of the kind-232 marker row
};

// Appends the rows of one wall element from the active wall build-up (WallDefinition, WallValue,
// ActiveWallBuildUp) and the label settings (SettingsMatrix (1,10), (2,10), (3,10)). The current
// overlay on entry is the wall's element view (kept in the 246 row). The registers OpCode and
// OpArg1 to OpArg9 come back as they were, OpArg10 = the face row; CurrentOverlay is 2 afterwards.
// A reference side of 0.002 m or less writes nothing.
void BuildWallElementPart(WallElementPartArgs& a);

// The new outline, heights and layer thicknesses of an existing wall element, for its rows rewritten
// in place. Thicknesses are in half-millimetres (2,000 per metre).
struct WallRowRewriteArgs {
  int32_t head = 0;                     // the head row P (kind 145, P - 2 its kind-246 row)
  double x1 = 0, y1 = 0, base1 = 0;     // Q1 and the base height S there (also at Q3 and Q4)
  double x2 = 0, y2 = 0, base2 = 0;     // Q2 and the base height R there
  int32_t kind = 145;                   // kind of the head row
  int32_t code = 5;                     // style code of the label rows and the head block
  double width = 0;                     // wall width (size label)
  double height = 0;                    // height value (size label); a flat top lies at S - height
  int32_t layer = 0;                    // drawing layer during the rewrite, when above 0
  int32_t storey = 0;                   // storey during the rewrite, when above 0; Owner of P - 2
  int32_t edgeLink = 0;                 // Owner of the -1 row
  double x3 = 0, y3 = 0, x4 = 0, y4 = 0;  // Q3 (across from Q2), Q4 (across from Q1)
  double top1 = 1000, top2 = 0, top3 = 0, top4 = 0;  // tops at Q1..Q4; top1 1000: a flat top
  double ridge = 1000;                  // ridge height; 1000 = none
  double ridgeRef = 1000, ridgeFar = 1000;  // ridge positions along the wall from Q4
  int32_t result = 0;                   // out: the head row
  // Thicknesses of the reference-side layers 9, 8, 7 and the far-side layers 6, 5, 4.
  double I = 0, J = 0, K = 0, L = 0, M = 0, N = 0;
};

// Rewrites every plan row of the wall element with head row a.head in place (each change saved for
// undo): its layer rows (ten layers when P - 45 belongs to it: layers 3, 2, 1, 0 take OpCode,
// OpArg1, OpArg2, OpArg3 as the caller passed them; six with a build-up; else the one far-side layer
// of thickness I), length, size and distance labels, the label pair (kept clear of other walls and
// profile marks; the 232 row takes OpArg17 as its profile link), the head block with its ridge
// line, and then its face. Layer styles come from ProfileDirty slots 9, 13 .. 45, layer end offsets
// from OutlineBuffer.X slots 6 .. 45 when slot 46 is -4711 (used once). A reference side of 0.002 m
// or less changes nothing. CurrentOverlay is 2 afterwards.
void RewriteWallElementRows(WallRowRewriteArgs& a);

// After the head block of the wall with head row p was rewritten: the height label from its top
// heights, and the wall's face record rewritten in place (UpdateElementSurfaces2) from the corners
// and heights of its rows, the ridge (below 999: at this height, from the -8 row) included; a wall
// without height loses its face outline. A face outline drawn by hand in the element view is left
// as it is. Registers, overlay, PlanMode and WorkLong24 come back as they were.
void RegenerateWallElementFace(int32_t p, double ridge = 1000, double ridgeFrom = 1000, double ridgeTo = 1000);

}  // namespace vovida
