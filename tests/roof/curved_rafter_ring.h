// A curved rafter for the tests: the marker on the rafter's second row, a depth row and an
// outline ring after it whose top line runs through the given points (stored x, y = -height), one
// edge stored reversed, closed by a cut and a bottom line 0.2 lower.
#pragma once
#include <cstdint>
#include <vector>

#include "model/element_table.h"
#include "roof/roof_face_ops.h"

namespace vovida::test {

struct RingPoint {
  double x, y;
};

// Turns member m into a curved rafter of depth `depth` following `top`; the ring's head row.
inline int32_t MakeCurvedRafter(int32_t m, const std::vector<RingPoint>& top, float depth = 0.2f) {
  auto& t = ElementTable;
  auto row = [](double x1, double y1, double x2, double y2, int32_t kind) {
    AppendRecord(0, 0, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                 static_cast<float>(y2), 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  };
  const int32_t depthRow = row(0, 0, 0, 0, OutlineRowKind);
  t.Angle[depthRow] = depth;
  t.Param[depthRow] = m;
  t.State[depthRow] = StateDeleted;
  std::vector<int32_t> rows;
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    const bool reversed = i == 1;
    const RingPoint a = reversed ? top[i + 1] : top[i], b = reversed ? top[i] : top[i + 1];
    rows.push_back(row(a.x, a.y, b.x, b.y, 0));
    t.Owner[rows.back()] = reversed ? 1 : 0;
    t.SubCode[rows.back()] = 3;
  }
  rows.push_back(row(top.back().x, top.back().y, top.back().x, top.back().y + 0.2, 0));
  t.SubCode[rows.back()] = 4;
  rows.push_back(row(top.back().x, top.back().y + 0.2, top.front().x, top.front().y + 0.2, 0));
  t.SubCode[rows.back()] = 3;
  const int32_t h = rows.front();
  t.Kind[h] = OutlineRingHeadKind;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) t.Kind[rows[i]] = h - rows[i];
    t.Param[rows[i]] = i + 1 < rows.size() ? rows[i + 1] : 0;
  }
  t.Param[m + 1] = CurvedRafterMarker;
  t.Z1[m + 2] = static_cast<float>(h);
  return h;
}

}  // namespace vovida::test
