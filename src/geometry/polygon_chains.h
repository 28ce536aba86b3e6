// Monotone chains of the polygon operations: runs of consecutive edges of a contour along which
// x and y each only grow or only fall. A smooth outline of many thousand points has few of them,
// so the operations find the edges of two operands that come near each other, and count the
// crossings of a ray, by chain instead of by edge.
#pragma once
#include <cstdint>

namespace vovida {

// The pairs of edges of two contour ranges in the PointBuffer (an edge ends at entry j and starts
// at j - 1 where EdgeList.State(j - 1) is 1) that lie within `margin` of each other in x and in y.
// Every pair closer than that is found; pairs farther apart may be found too. Afterwards
// NearEdges(0, j) lists, in ascending order, the end entries of B's edges near A's edge that ends
// at j, and NearEdges(1, j) those of A's edges near B's edge j; EntryNearOther tells whether an
// entry is an end of such an edge.
void FindNearEdgePairs(int32_t aFirst, int32_t aCount, int32_t bFirst, int32_t bCount, double margin);
struct EdgeList32 {
  const int32_t* begin;
  const int32_t* end;
};
EdgeList32 NearEdges(int operand, int32_t entry);
bool EntryNearOther(int operand, int32_t entry);

// Longest edge of a range, as |dx| + |dy| (0 for none; edges with coordinates that are no
// numbers are left out).
double LongestEdge(int32_t first, int32_t count);

// The ray test against an operand's slots by chains: prepares the chains of the operand's slots
// (sub-edges k to k + 1 of point slots k), then counts the sub-edges that the ray from (mx, my)
// towards +x crosses, by the half-open rule of RayCrossesEdge with no margin.
void PrepareSlotChains(int operand, int32_t slots);
int32_t SlotChainCount(int operand);
int32_t SlotRayCrossings(int operand, double mx, double my);

}  // namespace vovida
