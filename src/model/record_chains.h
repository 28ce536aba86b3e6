// Record chains: every overlay threads its member rows and its drawing rows through
// ElementTable.Link, newest to oldest. Outlines are not stored as polygons: an outline is whatever
// the member rows of one overlay form where their end points meet. The two routines here find
// such an outline around a given row and return it as a point list and a row list.
#pragma once
#include <cstdint>
#include <vector>

#include "model/element_table.h"

namespace vovida {

// Runs of consecutive chain rows whose ends meet, at most 998; entries from 1, the entry after the
// last run has Last = 0. Order, Dir and Used serve the joining of runs into one path.
struct ChainRunTable {
  static constexpr int MaxRuns = 998;
  static constexpr int Size = 1000;
  std::vector<int32_t> Last, First;            // highest and lowest row of the run
  std::vector<float> StartX, StartY, StartZ;   // free end of the highest row
  std::vector<float> EndX, EndY, EndZ;         // free end of the lowest row (the open end)
  std::vector<int32_t> Order, Dir, Used;       // path order, 1 lowest-to-highest / -1, 1 on the path
};
inline ChainRunTable ChainRuns;

// The point list of the last outline (x, y, z), from 1: entry 1 is the point before entry 2 on the
// closed path, entries 2 to FaceCount + 2 the path's points in order.
struct RoofFaceValueColumns {
  std::vector<float> A, B, C;
};
inline RoofFaceValueColumns RoofFaceValues;
// The row that produced point k + 2 is entry k; FaceCount rows lie on the path.
inline std::vector<int32_t> SurfaceIndex;
inline int32_t FaceCount = 0;

// The outline of wall and boarding lines (kinds 2, 5 to 8 and 195) that row n belongs to in the
// current overlay (lines of kinds 5 to 8 and 195 must have the owner WorkLong1). Sets angle to the
// direction of row n's normal that points into the outline, and ElementTable.X1 of row
// ElementTable.Capacity to 99 when the path is closed, 0 when open. An overlay without member
// rows leaves everything as it was.
void WalkConnectedLines(int32_t n, float& angle);

// The outline of rows of the kinds k1..k4 (owner 0 = any; sub-code 0 = any, 16 takes 16 and 0) in
// the overlay, with heights. A negative n asks for the path only (no closing, no orientation).
// OpArg14 = 4712 makes hidden rows count. OpArg1 = 1 and OpArg2 = the gap when the path is open,
// OpArg1 = 0 when closed. Group codes (Ref) ending in 0 are written back ending in 1.
void CollectPolygonFromRows(int32_t n, int32_t k1, int32_t k2, int32_t k3, int32_t k4, int32_t owner,
                            int32_t subCode, int32_t overlay);

// The standard walk of one chain: from head along Link, handling each row with fn(row), and stopping
// after the chain's oldest row, at a row that links to itself, at a Link outside the table, or after
// ElementTable.Capacity steps. fn returns false to stop early.
template <class Fn>
void WalkChain(int32_t head, int32_t oldest, Fn&& fn) {
  const auto& t = ElementTable;
  int32_t row = head;
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(row); ++steps) {
    if (!fn(row)) return;
    const int32_t next = t.Link[row];
    if (row == oldest || next == row) return;
    row = next;
  }
}

void ResetRecordChainsState();

}  // namespace vovida
