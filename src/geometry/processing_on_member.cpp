#include "geometry/processing_on_member.h"

#include <algorithm>
#include <cmath>

#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "state/trim_state.h"

namespace vovida {
namespace processing_on_member {

constexpr double kTol = 0.0001;

struct P2 {
  double x, y;
};

// The two points of a row as the line test and the end-point test read them.
bool OnRowLine(int32_t r, double theta, P2 p) {
  const auto& t = ElementTable;
  return std::fabs(CosDeg(theta) * (t.Y1[r] - p.y) + SinDeg(theta) * (t.X1[r] - p.x)) < kTol;
}

bool InRowBox(int32_t r, P2 p) {
  const auto& t = ElementTable;
  const double lo = std::min(t.Y1[r], t.Y2[r]), hi = std::max(t.Y1[r], t.Y2[r]);
  return t.X1[r] - kTol < p.x && p.x < t.X2[r] + kTol && lo - kTol < p.y && p.y < hi + kTol;
}

int16_t LineTest(int32_t record, P2 p1, P2 p2) {
  const auto& t = ElementTable;
  const double theta = SegmentAngle(t.X1[record], t.Y1[record], t.X2[record], t.Y2[record]);
  int16_t result = 0;
  if (OnRowLine(record, theta, p1)) result = InRowBox(record, p1) || InRowBox(record, p2) ? 1 : 0;
  if (result != 0) return result;
  const int32_t lower = record + 2;
  if (!t.IsRef(lower) || !OnRowLine(lower, theta, p1)) return 0;
  return InRowBox(lower, p1) || InRowBox(lower, p2) ? 1 : 0;
}

int16_t EndPointTest(int32_t record, P2 q) {
  const auto& t = ElementTable;
  auto same = [&](double x, double y) { return std::fabs(x - q.x) < kTol && std::fabs(y - q.y) < kTol; };
  for (int32_t r : {record, record + 2}) {
    if (!t.IsRef(r)) continue;
    if (same(t.X1[r], t.Y1[r]) || same(t.X2[r], t.Y2[r])) return 1;
  }
  return 0;
}

}  // namespace processing_on_member

using namespace processing_on_member;

void BuildUpGeometryHelper(int32_t record, int32_t processing, int16_t& result, int32_t mode) {
  const auto& t = ElementTable;
  if (!t.IsRef(processing) || !t.IsRef(record) || record + 2 > t.Capacity) return;
  if (t.State[processing] == StateDeleted) return;
  if (KeepProcessingsFlag == 1) {
    result = 1;
    return;
  }
  result = 0;
  const double a = t.Angle[processing];
  const P2 base{t.X1[processing], -static_cast<double>(t.Y1[processing])};
  const P2 dir{CosDeg(a), -SinDeg(a)};
  const double l1 = t.Y2[processing], l2 = VbRound(t.Z1[processing]) / 1000.0;
  const P2 p1{base.x + l1 * dir.x, base.y + l1 * dir.y}, p2{base.x + l2 * dir.x, base.y + l2 * dir.y};
  if (mode != 1) return;
  const int32_t kind = t.Kind[processing];
  const bool member = t.Kind[record + 1] == -1;
  if (!member) {
    result = kind == 258 ? EndPointTest(record, base) : LineTest(record, p1, p2);
    return;
  }
  MemberFrameArgs f;
  f.Row = record;
  GetMemberFrame(f);
  const double lo = record >= 5 ? t.Param[record - 4] / 10000.0 : 0.0;
  const double hi = lo + (record >= 4 ? t.Z1[record - 3] : 0.0f);
  if (kind == 258 || kind == 263 || kind == 264) {
    result = EndPointTest(record, base);
  } else if (kind == 275) {
    const int32_t above = processing - 1;
    if (t.IsRef(above) && (t.Param[above] == 2 || t.Param[above] == 4)) {
      result = EndPointTest(record, base);
      return;
    }
    const double qx = t.X1[processing], qy = -static_cast<double>(t.Y1[processing]), qz = t.Z1[processing];
    const auto& m = MemberFrame;
    const double dx = f.A0X - qx, dy = f.A0Y - qy, dz = f.A0Z - qz;
    const double u = m.UX * dx + m.UY * dy + m.UZ * dz, v = m.VX * dx + m.VY * dy + m.VZ * dz;
    if (u > -kTol && u < f.Height + kTol && v > -kTol && v < f.Width + kTol) {
      const double w = -(m.WX * dx + m.WY * dy + m.WZ * dz);
      if (lo - kTol < w && w < hi + kTol) result = 1;
    }
  } else {
    result = LineTest(record, p1, p2);
  }
}

}  // namespace vovida
