// After a body rebuild the member's block follows its new body: the stored length, the axis row
// running from the body's first to its last point, the cut positions measured from the new start,
// the label position, and the plan rows drawn from the body's upper faces.
#include <algorithm>
#include <cmath>

#include "base/trig.h"
#include "geometry/change_member.h"
#include "geometry/member_block.h"
#include "geometry/member_body.h"
#include "geometry/member_change_parts.h"
#include "geometry/member_extent.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_block_refresh_detail {

constexpr int32_t SecondFace = 101;
constexpr float Terminator = -1000.0f;

Vector3 Entry(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }

// Collects the first and the last further upward face of the member into the PointBuffer.
void CollectUpperFaces(int32_t h, const Vector3& w, const Vector3& v, double length, double width) {
  const auto& t = ElementTable;
  auto& b = PointBuffer;
  b.X[1] = Terminator;
  b.X[SecondFace] = Terminator;
  const bool vertical = std::fabs(w.x) < 0.0001 && std::fabs(w.y) < 0.0001;
  const double tol = length > 0.00001 ? 1.25 * width / length : 0;
  int32_t faces = 0, start = 0, count = 0;
  bool taking = false, sideNormal = false;
  auto finish = [&]() {
    if (!taking || count < 1) return;
    b.X[start + count] = b.X[start], b.Y[start + count] = b.Y[start], b.Z[start + count] = b.Z[start];
    b.X[start + count + 1] = Terminator;
    b.X[start + 98] = sideNormal ? 1.0f : 0.0f;
    ++faces;
    taking = false;
  };
  int32_t r = t.Owner[h + 7];
  for (int32_t i = 0; i < 2000 && r >= 4 && t.IsRow(r) && BelongsToMember(r, h); ++i) {
    if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
    const int32_t code = t.SubCode[r];
    if (code == 20) {
      finish();
      const Vector3 n{t.Angle[r], t.Param[r] / 10000.0, t.Ref[r] / 10000.0};
      const Vector3 nv = Cross(n, v);
      const bool side = (std::fabs(n.x + v.x) < tol && std::fabs(n.y + v.y) < tol) ||
                        (std::fabs(n.x - v.x) < tol && std::fabs(n.y - v.y) < tol);
      const bool top = std::fabs(nv.x + w.x) < tol && std::fabs(nv.y + w.y) < tol;
      taking = n.z > 0.01 && (vertical || side || top);
      if (taking) {
        sideNormal = side;
        start = faces == 0 ? 1 : SecondFace;
        count = 0;
      }
    }
    if (taking && (code == 20 || code == 0 || code == 21 || code == 22) && count < 95) {
      auto put = [&](const Vector3& p) {
        b.X[start + count] = static_cast<float>(p.x), b.Y[start + count] = static_cast<float>(p.y);
        b.Z[start + count] = static_cast<float>(p.z);
        ++count;
      };
      put({t.X1[r], t.Y1[r], t.Z1[r]});
      if (code != 21) put({t.X2[r], t.Y2[r], t.Z2[r]});
      if (code == 21 || code == 22) finish();
    }
    r = t.Owner[r];
  }
  finish();
}

Vector3 CornerVector(const MemberCorner& c) { return {c.x, c.y, c.z}; }
void PlanRow(int32_t r, const MemberCorner& p, const MemberCorner& q, int32_t code, int32_t kind) {
  WritePlanRowWithHeights(r, CornerVector(p), CornerVector(q), code, kind);
}

void WriteOutline(int32_t h, int32_t first, const MemberCorner (&c)[4], bool head) {
  auto& t = ElementTable;
  const int32_t code = t.SubCode[h];
  const int32_t owner = t.Owner[h + 1];
  const int32_t k0 = head ? t.Kind[h] : -4;
  PlanRow(first, c[0], c[1], code, k0);
  PlanRow(first + 1, c[1], c[2], code, head ? -1 : -5);
  PlanRow(first + 2, c[2], c[3], code, head ? -2 : -6);
  PlanRow(first + 3, c[3], c[0], code, head ? -3 : -7);
  if (head) t.Owner[h + 1] = owner;
}

void DeleteRows(int32_t from, int32_t to, bool onlyEdgeKinds) {
  auto& t = ElementTable;
  for (int32_t r = from; r <= to; ++r) {
    if (!t.IsRow(r)) return;
    if (onlyEdgeKinds && !(t.Kind[r] <= -8 && t.Kind[r] >= -11)) continue;
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
}

// Two edges of a collected face taken as the outline (start1, end1, end2, start2); false when the
// face gives none.
bool FaceOutline(int32_t first, const Vector3& w, const Vector3& v, double limit, bool sideNormal,
                 MemberCorner (&c)[4]) {
  const auto& b = PointBuffer;
  Vector3 s[2], e[2];
  int taken = 0;
  for (int32_t i = first; b.X[i + 1] != Terminator && taken < 2 && i < first + 98; ++i) {
    const Vector3 p = Entry(i), q = Entry(i + 1);
    const double len = Length(q - p);
    if (!(len > 0.01 && len < 100)) continue;
    Vector3 nrm{};
    const bool parallel = PlaneNormal(p, q, p + w, nrm) != 0;
    if (!parallel && !(len > limit)) continue;
    s[taken] = p, e[taken] = q;
    if (Dot(s[taken] - e[taken], w) > 0) std::swap(s[taken], e[taken]);
    ++taken;
  }
  if (taken < 2) return false;
  const Vector3 across = sideNormal ? Vector3{-w.y, w.x, 0} : v;
  if (Dot(s[1] - s[0], across) > 0) std::swap(s[0], s[1]);
  if (Dot(e[1] - e[0], across) > 0) std::swap(e[0], e[1]);
  MemberCorner start1{s[0].x, s[0].y, s[0].z}, end1{e[0].x, e[0].y, e[0].z};
  MemberCorner end2{e[1].x, e[1].y, e[1].z}, start2{s[1].x, s[1].y, s[1].z};
  if (std::fabs(end1.x - end2.x) < 0.005 && std::fabs(end1.y - end2.y) < 0.005) {
    end2.x = start2.x + 0.01 * w.x, end2.y = start2.y + 0.01 * w.y;
  }
  if (std::fabs(start1.x - start2.x) < 0.005 && std::fabs(start1.y - start2.y) < 0.005) {
    start2.x = end2.x - 0.01 * w.x, start2.y = end2.y - 0.01 * w.y;
  }
  c[0] = start1, c[1] = end1, c[2] = end2, c[3] = start2;
  return true;
}

}  // namespace member_block_refresh_detail

void RefreshMemberBlock(int32_t h, const Vector3& o0, const Vector3& w, const Vector3& v, const Vector3& u,
                        int32_t& tail, bool axisSet) {
  using namespace member_block_refresh_detail;
  auto& t = ElementTable;
  const Vector3 s0 = o0;
  // The body's extent along the axis.
  double ox = o0.x, oy = o0.y, oz = o0.z, m1 = 0, m2 = 0, fm = 0, fo = 1;
  CollectElementOutline(h, ox, oy, oz, w.x, w.y, 0.0, 0.0, 0.0, 0.0, 0.0, m1, m2, fm, fo);
  {
    MemberFrameArgs f;
    f.Row = h;
    GetMemberFrame(f);
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
  const double length = std::fabs(m2 - m1);
  UndoSaveRecord(h - 3);
  t.Z1[h - 3] = static_cast<float>(length);
  const int32_t ax = h - 6;
  UndoSaveRecord(ax);
  Vector3 o = o0;
  const Vector3 axis{t.X2[ax], t.Y2[ax], t.Z2[ax]};
  if (axisSet) {
    o = {t.X1[ax], t.Y1[ax], t.Z1[ax]};
  } else if (Length(axis) > 0.0001) {
    o = o0 - m2 * w;
    const Vector3 scaled = length * Unit(axis);
    t.X1[ax] = static_cast<float>(o.x), t.Y1[ax] = static_cast<float>(o.y), t.Z1[ax] = static_cast<float>(o.z);
    t.X2[ax] = static_cast<float>(scaled.x), t.Y2[ax] = static_cast<float>(scaled.y);
    t.Z2[ax] = static_cast<float>(scaled.z);
  }
  // The overall length with the processings that stand out of the body.
  {
    double px = o.x, py = o.y, pz = o.z, lo = 0, hi = length, fm2 = 0, fo2 = 0;
    CollectElementOutline(h, px, py, pz, w.x, w.y, 0.0, length, length, 0.0, 0.0, lo, hi, fm2, fo2);
    if (lo > -0.00001) lo = 0;
    if (hi < length) hi = length;
    t.Z1[h - 3] = static_cast<float>(hi - lo);
  }
  const int32_t label = t.Kind[h - 7] == 282 ? h - 11 : h - 7;
  const double width = t.Z1[h - 2];
  if (label >= 1 && t.Kind[label] == 246) {
    UndoSaveRecord(label);
    t.X1[label] = static_cast<float>(o.x + w.x * length / 2 - v.x * width / 2);
    t.Y1[label] = static_cast<float>(-(o.y + w.y * length / 2 - v.y * width / 2));
  }
  for (int32_t k = 1; k <= PartListCount && !axisSet; ++k) {
    const int32_t r = t.Mark[k];
    if (std::fabs(t.X2[r]) > 0.001) {
      UndoSaveRecord(r);
      t.X1[r] = static_cast<float>(t.X1[r] + m2);
    }
  }
  // The plan rows from the upper faces.
  CollectUpperFaces(h, w, v, length, width);
  const bool vertical = std::fabs(w.x) < 0.0001 && std::fabs(w.y) < 0.0001;
  if (vertical) {
    DeleteRows(h + 8, h + 11, true);
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    bool any = false;
    for (int32_t start : {1, SecondFace}) {
      for (int32_t i = start; PointBuffer.X[i] != Terminator && i < start + 98; ++i) {
        if (PointBuffer.X[i + 1] == Terminator) break;  // the repeated closing point
        const double du = (s0.x - PointBuffer.X[i]) * u.x + (s0.y - PointBuffer.Y[i]) * u.y;
        const double dv = (s0.x - PointBuffer.X[i]) * v.x + (s0.y - PointBuffer.Y[i]) * v.y;
        if (!any) umin = umax = du, vmin = vmax = dv, any = true;
        umin = std::min(umin, du), umax = std::max(umax, du), vmin = std::min(vmin, dv), vmax = std::max(vmax, dv);
      }
    }
    auto at = [&](double a, double b) {
      return MemberCorner{s0.x - a * u.x - b * v.x, s0.y - a * u.y - b * v.y, s0.z};
    };
    const MemberCorner c[4] = {at(umin, vmin), at(umin, vmax), at(umax, vmax), at(umax, vmin)};
    WriteOutline(h, h, c, true);
    DeleteRows(h + 4, h + 7, false);
  } else {
    const int32_t owner = t.Owner[h];
    const double limit = owner > 4 && t.IsRow(owner - 1) && t.Kind[owner - 1] == 231 ? 0.8 * length : 100;
    MemberCorner c1[4], c2[4];
    const bool first = PointBuffer.X[1] != Terminator && FaceOutline(1, w, v, limit, PointBuffer.X[99] == 1, c1);
    const bool second =
        PointBuffer.X[SecondFace] != Terminator && FaceOutline(SecondFace, w, v, limit, PointBuffer.X[199] == 1, c2);
    if (first) WriteOutline(h, h, c1, true);
    if (second) {
      WriteOutline(h, h + 4, c2, false);
    } else {
      DeleteRows(h + 4, h + 7, false);
    }
    if (first && t.Kind[h] == 10 && (t.Kind[h - 11] == 227 || t.Kind[h - 11] == 228) &&
        (t.Kind[h - 10] == 227 || t.Kind[h - 10] == 228)) {
      CreateMemberArgs a;
      a.Category = 10;
      a.CodeValue = t.SubCode[h];
      a.X1 = static_cast<float>(c1[0].x), a.Y1 = static_cast<float>(c1[0].y);
      a.X4 = static_cast<float>(c1[3].x), a.Y4 = static_cast<float>(c1[3].y);
      const MemberCorner p[9] = {{}, c1[0], c1[1], c1[2], c1[3], {}, {}, {}, {}};
      const double theta = SegmentAngle(o.x, o.y, o.x + w.x, o.y + w.y);
      WriteRafterDimensionRows(h, a, p, theta, CosDeg(-theta), SinDeg(-theta));
    }
  }
  (void)tail;
}

void WritePlanRowWithHeights(int32_t r, const Vector3& p, const Vector3& q, int32_t code, int32_t kind) {
  auto& t = ElementTable;
  RowPointsSwapped = 0;
  ChangeRecordLine(r, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(q.x),
                   static_cast<float>(q.y), static_cast<float>(code), static_cast<float>(kind), 0);
  t.Param[r] = RowPointsSwapped;
  t.Z1[r] = static_cast<float>(RowPointsSwapped == 1 ? q.z : p.z);
  t.Z2[r] = static_cast<float>(RowPointsSwapped == 1 ? p.z : q.z);
  t.Kind[r] = kind;
  RowPointsSwapped = 0;
}

}  // namespace vovida
