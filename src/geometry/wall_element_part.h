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

// After the head block of the wall with head row p was rewritten: the height label from its top
// heights, and the wall's face record rewritten in place (UpdateElementSurfaces2) from the corners
// and heights of its rows, the ridge (below 999: at this height, from the -8 row) included; a wall
// without height loses its face outline. A face outline drawn by hand in the element view is left
// as it is. Registers, overlay, PlanMode and WorkLong24 come back as they were.
void RegenerateWallElementFace(int32_t p, double ridge = 1000, double ridgeFrom = 1000, double ridgeTo = 1000);

}  // namespace vovida
