#include "roof/roof_face_ops.h"

#include <cmath>

#include "base/param_block.h"
#include "model/element_table.h"

namespace vovida {
namespace roof_face_ops {

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

bool Known(int32_t op) {
  return (op >= 1 && op <= 13) || (op >= 15 && op <= 23) || op == 26;
}
// Operations that read a ring inside.
bool ReadsRing(int32_t op) {
  return (op >= 4 && op <= 9) || op == 12 || op == 15 || op == 18 || op == 19 || op == 20 || op == 22 ||
         op == 23 || op == 26;
}

}  // namespace roof_face_ops

bool IsCurvedRafter(int32_t m, int32_t* ring) {
  const auto& t = ElementTable;
  if (m < 1 || !t.IsRef(m + 2)) return false;
  if (t.Param[m + 1] != CurvedRafterMarker) return false;
  const float z = t.Z1[m + 2];
  if (!std::isfinite(z)) return false;
  const int32_t h = roof_face_ops::RowOf(z);
  if (h <= m || !t.IsRef(h)) return false;
  if (ring) *ring = h;
  return true;
}

std::vector<RingEdge> ReadOutlineRing(int32_t h) {
  const auto& t = ElementTable;
  std::vector<RingEdge> out;
  if (h < 1 || !t.IsRef(h) || t.Kind[h] != OutlineRingHeadKind) return out;
  int32_t row = h;
  for (int32_t step = 0; step <= OutlineRingMaxSteps; ++step) {
    if (row != h && (!t.IsRef(row) || row + t.Kind[row] != h)) break;
    RingEdge e;
    e.row = row;
    const bool reversed = t.Owner[row] != 0;
    e.x1 = reversed ? t.X2[row] : t.X1[row], e.y1 = reversed ? t.Y2[row] : t.Y1[row];
    e.x2 = reversed ? t.X1[row] : t.X2[row], e.y2 = reversed ? t.Y1[row] : t.Y2[row];
    e.code = t.SubCode[row];
    out.push_back(e);
    const int32_t next = t.Param[row];
    if (next <= 0 || next == row) break;
    row = next;
  }
  return out;
}

void RoofFaceOps() {
  using namespace roof_face_ops;
  const int32_t op = RowOf(OpCode);
  if (!Known(op)) return;
  RoofFaceOpRequests.push_back(op);
  if ((op >= 5 && op <= 9) || op == 19 || op == 20 || op == 22) OpArg1 = 1;
  else if (op == 21) OpArg1 = 0;
  else if (op == 15 || op == 18 || op == 23) OpArg2 = 0;
  if (ReadsRing(op)) OpCode = 4;
  else if (op == 1 || op == 2) OpCode = 9;
}

void ResetRoofFaceOpsState() { RoofFaceOpRequests.clear(); }

}  // namespace vovida
