// The machinery that the polygon Boolean operations and the polygon cut by a line share: the
// operand slots in PolygonWork, the ray test, the labels of shared sub-edges, the walk that chains
// the kept sub-edges into closed contours in the work zone, and the assembly of the result.
//
// Contour range (in the PointBuffer with EdgeList.State and EdgeList.Flags): per contour an
// opening separator (state -3, the last point), the points (state 1), a closing separator (state
// -3, the first point). A range is (first, count): its opening separator stands at first - 1, its
// last closing separator at first + count - 1. Flags 0 and 10 mark points of outer contours, other
// values points of holes; in a result the last point of a contour carries 10 more (10 or 11).
//
// Every index these functions use is checked against the stores: input that does not fit gives
// the failure status (PolygonCall::failed) and nothing is written outside the stores.
#pragma once
#include <cstdint>

namespace vovida {

// Which sub-edges a walk keeps, and in which direction it walks each operand's contours.
enum class PolygonOp : int { Union = 1, Intersection = 2, Difference = 3, LineCut = 4 };

// Marks of a slot (the sub-edge from it to the next slot).
inline constexpr float SubEdgeInside = 0;   // inside the other operand
inline constexpr float SubEdgeOn = 1;       // on an edge of the other operand
inline constexpr float SubEdgeOutside = 2;  // outside the other operand
inline constexpr float SubEdgeTaken = 3;    // already taken into a contour
// Labels of A's shared sub-edges (LabelSharedSubEdges): the intersection and the line cut keep
// those labelled 10, the union and the difference those labelled 12.
inline constexpr float SharedLabel10 = 10;
inline constexpr float SharedLabel12 = 12;

// The state of one polygon operation.
struct PolygonCall {
  PolygonOp op = PolygonOp::Union;
  double tol = 0.00009;
  int32_t nA = 0, nB = 0;     // slot counts of the operands
  int32_t resultFirst = 0;    // index of the result's first point (its opening separator before it)
  int32_t workStart = 0;      // first entry of the work zone
  int32_t workNext = 0;       // next free entry of the work zone
  int32_t workHigh = -1;      // highest work-zone entry written
  int32_t contours = 0;       // rows of the contour table
  bool dropsPoints = true;    // closing drops points that repeat their neighbours
  bool junctions = false;     // the junctions of the slots are found (MarkSubEdges)
  bool failed = false;        // the input did not fit the stores
};

// One operand's slot columns in PolygonWork (operand 0 is A, 1 is B).
struct OperandSlots {
  float* x;
  float* y;
  float* z;
  float* mark;
  int32_t* state32;
  int16_t* state16;
  int State(int32_t k) const { return state32 ? state32[k] : state16[k]; }
  void SetState(int32_t k, int v) {
    if (state32) state32[k] = v; else state16[k] = static_cast<int16_t>(v);
  }
};
OperandSlots PolygonOperand(int operand);

// Register value as an entry index; false for a value that is no finite number in the int range.
bool PolygonIndex(float value, int64_t& index);
// True when the contour range (first, count) lies inside the PointBuffer; a count below 0 is an
// empty range and always fits.
bool PolygonRangeFits(int64_t first, int64_t count);

// How an edge of an operand is split while its slots are built.
struct EdgeSplitter {
  bool againstLine = false;        // split only where the line P0 P1 crosses the edge
  bool isA = true;                 // building A (the crossing test differs slightly for B)
  bool nearPairs = false;          // test only the edges FindNearEdgePairs found near each edge
  int32_t otherFirst = 0, otherCount = -1;
  double p0x = 0, p0y = 0, p1x = 0, p1y = 0;
};

// Sorts the split points 1..n of the OutlineBuffer (X, Y, position along the edge or line in Z)
// by position, keeping the order of equal positions.
void SortSplitPoints(int32_t n);

// Builds one operand's slots from its contour range, splitting every kept edge as `how` says and
// marking sub-edges on an overlap interval 1 (others 0). Returns the slot count, or -1 on failure.
int32_t BuildOperandSlots(PolygonCall& call, int operand, int32_t first, int32_t count, const EdgeSplitter& how);

// Number of edges of the range (first, count) starting at an entry of state 1 that the ray from
// (mx, my) towards +x crosses, by the rules of the ray test.
int32_t RangeRayCrossings(int32_t first, int32_t count, double mx, double my, double tol, double xMargin);
// True when the edge R to S counts as a crossing of the ray from (mx, my) towards +x: one end lies
// above the ray and the other not (an end on the ray counts as below it, so a level edge never
// counts), and its x at height my exceeds mx + xMargin.
bool RayCrossesEdge(double rx, double ry, double sx, double sy, double mx, double my, double tol, double xMargin);

// Points where an edge of one operand was found to meet an edge of the other without a split
// point in one of them (the meeting lies within the tolerance of an end point); collected while
// the slots are built, cleared when A's slots are started.
void ClearMeetingPoints();
void AddMeetingPoint(double x, double y);

// The slot points of an operand as the tests of sides see them once MarkSubEdges has found the
// junctions: every point of a junction at the junction's first point, other points where they
// are (before that: the slots' own points).
struct SlotPoints {
  const float* x;
  const float* y;
};
SlotPoints JunctionPoints(int operand);

// Per slot of an operand (room for `slots` + 2), whether its point may meet the other operand: a
// split point, or an end of an edge that comes near the other operand (every point when the
// slots were built without the near pairs). BuildOperandSlots fills it; only such points take
// part in junctions, and the side of a sub-edge can change only at them.
uint8_t* SlotNearFlags(int operand, int32_t slots);

// Marks every point slot of mark 0 of the operand by the ray test against the other operand's
// slots: 0 for an odd number of crossings, 2 for an even one. Only the first sub-edge after each
// slot that may meet the other operand is tested; the sub-edges up to the next such slot lie on
// the same side.
void MarkSlotsByRayTest(PolygonCall& call, int operand);

// The marking of both operands' sub-edges once their slots are built: finds the junctions (slot
// points within the tolerance of one another, directly, through others or through meeting
// points); a sub-edge that an operand runs forth and back between two junctions is taken (it is
// no boundary); sub-edges of both operands between the same two junctions are shared (mark 1), and
// a sub-edge marked 1 without such a partner is not; the rest are marked by the ray test.
void MarkSubEdges(PolygonCall& call);

// True when the walk of the operation keeps a sub-edge of this mark of the operand (0 A, 1 B).
bool SubEdgeKept(PolygonOp op, int operand, float mark);

// Gives A's sub-edges of mark 1 the label of the matching B sub-edge (same or opposite direction):
// after MarkSubEdges the B sub-edge between the same junctions, else the first B sub-edge of mark 1
// whose ends lie within the tolerance of A's.
void LabelSharedSubEdges(PolygonCall& call);

// Walks every kept sub-edge into closed contours in the work zone, recording the contour table.
// Returns false on failure (call.failed set): the stores overflow, or a walk reaches a junction
// where no kept sub-edge goes on (the marks do not form closed contours).
bool WalkKeptSubEdges(PolygonCall& call);

// Writes the recorded contours to the result range as outer contours, largest first, each
// followed by its holes, and returns the last entry written (0 for no contour, resultFirst - 2
// when none could be placed). When the result does not fit, call.failed is set and nothing is
// written.
int32_t AssemblePolygonResult(PolygonCall& call);

// Copies entries from..to (X, Y, State, Flags) to dest onward; with markLast, 10 is added to the
// flag (when below 9) of every copied point whose next source entry is a separator. False when the
// destination does not fit.
bool CopyContourRange(int32_t from, int32_t to, int32_t dest, bool markLast);

}  // namespace vovida
