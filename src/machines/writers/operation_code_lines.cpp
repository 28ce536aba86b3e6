#include "machines/writers/operation_code_lines.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "geometry/plane_primitives.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/work_registers.h"

namespace vovida {

namespace operation_code_lines_detail {

struct P {
  double x, y, z;
};

P Mid(const P& a, const P& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
double Distance(const P& a, const P& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

P Normal(const P& a, const P& b, const P& c) {
  double nx = 0, ny = 0, nz = 0;
  int flag = 0;
  PlaneFromPoints(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, nx, ny, nz, flag);
  return {nx, ny, nz};
}

void RidgeQuery() {
  const auto& t = ElementTable;
  const int32_t h = static_cast<int32_t>(OpArg1);
  const P e{OpPoint1X, OpPoint1Y, OpPoint1Z}, b{OpPoint2X, OpPoint2Y, OpPoint2Z}, f{OpPoint3X, OpPoint3Y, OpPoint3Z};
  const double size = OpPoint4X;
  const P m = Mid(e, f), n = Normal(e, b, f);
  bool metRafter = false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (r == h || t.Kind[r] != 10 || t.State[r] < -2 || !t.IsRow(r + 1) || t.Kind[r + 1] != -1) return true;
    if (Distance({t.X2[r], t.Y2[r], t.Z2[r]}, m) >= 3 * size) return true;
    MemberFrameArgs o;
    o.Row = r;
    GetMemberFrame(o);
    metRafter = true;
    if (WorkLong21 == 1) return true;
    const P e2{o.A1X, o.A1Y, o.A1Z}, b2{o.B1X, o.B1Y, CutPoint.X1}, f2{o.D1X, o.D1Y, CutPoint.Y2};
    const P m2 = Mid(e2, f2), n2 = Normal(e2, b2, f2);
    const P d{m.x - m2.x, m.y - m2.y, m.z - m2.z};
    const double reach = (size + std::min(o.Width, o.Height)) / 2 - 0.001;
    if (Distance(m, m2) < reach && std::fabs(d.x * n.x + d.y * n.y + d.z * n.z) < 0.0002 &&
        std::fabs(n.x + n2.x) < 0.001 && std::fabs(n.y + n2.y) < 0.001 && std::fabs(n.z + n2.z) < 0.001) {
      OpArg2 = 1;
      return false;
    }
    return true;
  });
  if (metRafter) {
    MemberFrameArgs own;
    own.Row = h;
    GetMemberFrame(own);
  }
}

}  // namespace operation_code_lines_detail

void WriteOperationCodeLines() {
  if (OpCode == 2) operation_code_lines_detail::RidgeQuery();
}

}  // namespace vovida
