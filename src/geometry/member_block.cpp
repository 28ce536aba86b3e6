#include "geometry/member_block.h"

#include <cmath>

#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "base/trig.h"

namespace vovida {

bool ReadProcessingBlock(int32_t r, ProcessingBlock& block) {
  if (!ElementTable.IsRef(static_cast<int64_t>(r) - 4) || !ElementTable.IsRow(r)) return false;
  const auto& t = ElementTable;
  block.origin[0] = t.X1[r];
  block.origin[1] = -static_cast<double>(t.Y1[r]);
  block.origin[2] = t.Z1[r];
  block.axisU[0] = t.X2[r];
  block.axisU[1] = t.Y2[r];
  block.axisU[2] = t.Z2[r];
  block.axisW[0] = t.X1[r - 1];
  block.axisW[1] = t.Y1[r - 1];
  block.axisW[2] = t.Z1[r - 1];
  const double* u = block.axisU;
  const double* w = block.axisW;
  block.axisT[0] = w[1] * u[2] - w[2] * u[1];
  block.axisT[1] = w[2] * u[0] - w[0] * u[2];
  block.axisT[2] = w[0] * u[1] - w[1] * u[0];
  block.offset[0] = t.X2[r - 1];
  block.offset[1] = t.Y2[r - 1];
  block.offset[2] = t.Z2[r - 1];
  block.length = t.X1[r - 2];
  block.width = t.Y1[r - 2];
  block.depth = t.Z1[r - 2];
  block.lower[0] = t.X2[r - 2];
  block.lower[1] = t.Y2[r - 2];
  block.lower[2] = t.Z2[r - 2];
  block.outlineCode = t.Param[r - 3];
  block.type = t.Param[r - 1];
  block.qx[0] = block.qy[0] = 0;
  for (int i = 0; i < 2; ++i) {
    const int32_t row = r - 3 - i;
    double* qx = block.qx + 1 + 4 * i;
    double* qy = block.qy + 1 + 4 * i;
    qx[0] = t.X1[row];
    qy[0] = t.Y1[row];
    qx[1] = t.Z1[row];
    qy[1] = t.X2[row];
    qx[2] = t.Y2[row];
    qy[2] = t.Z2[row];
    qx[3] = t.Angle[row];
    qy[3] = static_cast<double>(t.Owner[row]) / 10000.0;
  }
  return true;
}

bool IsMemberHead(int64_t n) {
  return ElementTable.IsRef(n) && ElementTable.IsRow(n + 1) && ElementTable.Kind[n + 1] == -1;
}

bool BelongsToMember(int64_t r, int32_t n) {
  return ElementTable.IsRef(r) && r + ElementTable.Kind[r] == n;
}

int32_t RowKindAt(int64_t r) { return ElementTable.IsRow(r) ? ElementTable.Kind[r] : 0; }

int32_t MemberCodeLayer(int32_t code) { return code / 1000; }

int32_t MemberCodeStorey(int32_t code) {
  const int32_t s = (code % 1000) / 100;
  return s == 1 ? 2 : s == 2 ? 1 : s;
}

int32_t MemberSectionRow(int32_t n) {
  return ElementTable.IsRow(n) && ElementTable.Kind[n] == MemberRowKind::WallPart ? n - 4 : n - 2;
}

namespace member_block_detail {

// The two stored points of row r; the first is the given end when firstIsStart.
void EdgePoints(int32_t r, bool firstIsStart, double start[3], double end[3]) {
  const auto& t = ElementTable;
  const double p1[3] = {t.X1[r], t.Y1[r], t.Z1[r]};
  const double p2[3] = {t.X2[r], t.Y2[r], t.Z2[r]};
  for (int i = 0; i < 3; ++i) {
    start[i] = firstIsStart ? p1[i] : p2[i];
    end[i] = firstIsStart ? p2[i] : p1[i];
  }
}

}  // namespace member_block_detail

void ReadMemberAxisEnds(MemberEndArgs& a) {
  using member_block_detail::EdgePoints;
  const int32_t n = a.Row;
  if (!IsMemberHead(n) || n < 4 || !ElementTable.IsRow(static_cast<int64_t>(n) + 7)) return;
  const auto& t = ElementTable;
  double a0[3], a1[3], b0[3], b1[3], c0[3], c1[3], d0[3], d1[3];
  EdgePoints(n, t.Param[n] == 0, a0, a1);
  EdgePoints(n + 2, t.Param[n + 2] == 1, b0, b1);
  EdgePoints(n + 4, t.Param[n + 4] == 0, c0, c1);
  EdgePoints(n + 6, t.Param[n + 6] == 1, d0, d1);
  const int32_t last = n + 7;
  const bool segAFirst = t.Param[last] == 1;
  SegA = {segAFirst ? t.X1[last] : t.X2[last], segAFirst ? t.Y1[last] : t.Y2[last],
          segAFirst ? t.Z1[last] : t.Z2[last]};
  SegB = {segAFirst ? t.X2[last] : t.X1[last], segAFirst ? t.Y2[last] : t.Y1[last],
          segAFirst ? t.Z2[last] : t.Z1[last]};
  const double theta = PointDistance(b0[0], b0[1], b1[0], b1[1]) < 0.00001
                           ? 0.0
                           : SegmentAngle(b0[0], b0[1], b1[0], b1[1]);
  const double c = CosDeg(-theta), s = SinDeg(-theta);
  auto pos = [&](const double q[3]) { return static_cast<float>(c * (q[0] - b0[0]) + s * (q[1] - b0[1])); };
  a.Width = t.Z1[n - 2];
  a.Height = t.Z2[n - 2];
  a.Tilt1 = t.Z2[n - 4];
  a.Tilt2 = t.Z2[n - 3];
  a.B0X = static_cast<float>(b0[0]);
  a.B0Y = static_cast<float>(b0[1]);
  a.B0Z = static_cast<float>(b0[2]);
  a.B1X = static_cast<float>(b1[0]);
  a.B1Y = static_cast<float>(b1[1]);
  a.B1Z = static_cast<float>(b1[2]);
  a.Category = t.Kind[n];
  a.Colour = t.SubCode[n];
  a.Layer = MemberCodeLayer(t.Code[n]);
  a.Storey = MemberCodeStorey(t.Code[n]);
  a.EdgeLink = t.Owner[n + 1];
  a.PosA1 = pos(a1);
  a.PosA0 = pos(a0);
  a.PosD0 = pos(d0);
  a.PosD1 = pos(d1);
  a.PosC1 = pos(c1);
  a.PosC0 = pos(c0);
}

}  // namespace vovida
