// The cut rows of one member for its views (BuildMemberFaces modes 6 to 10 and 14): the part list
// of its cuts (temporary cut rows for a member without stored cuts), the outline of every cut where
// its plane crosses the member's box, the outline of one cut given by its values, and the outline
// of its end and start faces, projected into the view frame.
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/cut_planes.h"
#include "geometry/member_block.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "state/work_registers.h"

namespace vovida {

namespace member_cut_outlines_detail {

struct Frame {
  Vector3 o, d, e1, e2;
  double w = 0, h = 0, length = 0;
  Vector3 At(double a, double b, double z) const { return o + a * d + b * e1 + z * e2; }
};

bool StoredAxis(int32_t h) {
  const auto& t = ElementTable;
  return h > 6 && t.IsRow(static_cast<int64_t>(h) + 7) && t.Kind[h - 6] == MemberAxisKind && t.Owner[h + 7] > h + 7;
}

// The frame of member h for the given mode; false when it has no usable axis.
bool BuildFrame(int32_t h, int32_t mode, Frame& f) {
  const auto& t = ElementTable;
  f.w = t.Z1[h - 2];
  f.h = t.Z2[h - 2];
  f.length = t.Z1[h - 3];
  if (StoredAxis(h)) {
    const int32_t ax = h - 6;
    f.o = {t.X1[ax], t.Y1[ax], t.Z1[ax]};
    const Vector3 vec{t.X2[ax], t.Y2[ax], t.Z2[ax]};
    if (Length(vec) < 0.0001) return false;
    f.d = Unit(vec);
    if (mode == 7 || mode == 8) f.length = Length(vec);
    PlaneNormal(f.o, f.o + f.d, f.o - Vector3{0, 0, 10}, f.e1);
    PlaneNormal(f.d, f.e1, Vector3{}, f.e2);
    const double r = t.Angle[ax];
    if (std::fabs(f.d.x) < 0.0001 && std::fabs(f.d.y) < 0.0001) {
      f.e1 = {-CosDeg(r), SinDeg(r), 0};
      f.e2 = {-SinDeg(r), -CosDeg(r), 0};
    } else if (std::fabs(r) > 0.001) {
      f.e1 = CosDeg(r) * f.e1 - SinDeg(r) * f.e2;
      PlaneNormal(f.d, f.e1, Vector3{}, f.e2);
    }
    return true;
  }
  Vector3 end;
  if (mode == 6 || mode == 9 || mode == 14) {
    MemberFrameArgs a;
    a.Row = h;
    GetMemberFrame(a);
    f.o = {a.A0X, a.A0Y, a.A0Z};
    end = {a.A1X, a.A1Y, a.A1Z};
    f.w = a.Width, f.h = a.Height;
  } else {
    const Vector3 p1{t.X1[h], t.Y1[h], t.Z1[h]}, p2{t.X2[h], t.Y2[h], t.Z2[h]};
    f.o = t.Param[h] != 0 ? p2 : p1;
    end = t.Param[h] != 0 ? p1 : p2;
  }
  if (Length(end - f.o) < 0.00001) return false;
  f.d = Unit(end - f.o);
  if (mode == 7 || mode == 8) f.o = f.o + (t.Param[h - 4] / 10000.0) * f.d;
  const double slope = t.Z2[h - 3];
  if (std::fabs(slope) > 0.001) {
    const double a = t.Z2[h - 4];
    PlaneNormal(f.d, Vector3{-CosDeg(a), SinDeg(a), -TanDeg(slope)}, Vector3{}, f.e2);
    PlaneNormal(f.d, Vector3{}, f.e2, f.e1);
  } else if (std::fabs(f.d.x) < 0.0001 && std::fabs(f.d.y) < 0.0001) {
    const double qx = t.X1[h + 4] - f.o.x, qy = t.Y1[h + 4] - f.o.y, r = std::hypot(qx, qy);
    if (r > 0.001) {
      f.e2 = {-qx / r, -qy / r, 0};
      f.e1 = {f.e2.y, -f.e2.x, 0};
    }
  } else {
    PlaneNormal(f.o, f.o + f.d, f.o - Vector3{0, 0, 10}, f.e1);
    PlaneNormal(f.d, f.e1, Vector3{}, f.e2);
  }
  return true;
}

// The part list of the member's cuts: its stored cut rows, or temporary cut rows for its ends.
void PartList(int32_t h, int32_t mode, const Frame& f) {
  auto& t = ElementTable;
  PartListCount = 0;
  if (StoredAxis(h)) {
    int32_t r = t.Owner[h + 7];
    const int32_t limit = mode == 6 ? 2000 : 1000;
    for (int32_t i = 0; i < limit && r >= 4 && t.IsRow(r) && BelongsToMember(r, h); ++i) {
      const int32_t code = t.SubCode[r];
      const bool cut = code == 25 || code == 26 || code == 27;
      if (cut && IsLiveState(t.State[r]) && !(mode == 14 && code != 25 && std::fabs(t.X2[r]) < 0.001))
        t.Mark[++PartListCount] = r;
      r = t.Owner[r];
    }
    return;
  }
  // Temporary cut rows in the free rows below the scratch and upper zones.
  MemberFrameArgs a;
  a.Row = h;
  GetMemberFrame(a);
  const Vector3 a0{a.A0X, a.A0Y, a.A0Z}, a1{a.A1X, a.A1Y, a.A1Z};
  const Vector3 b0{a.B0X, a.B0Y, CutPoint.Y1}, b1{a.B1X, a.B1Y, CutPoint.X1};
  const Vector3 c0{a.C0X, a.C0Y, CutPoint.Z1}, c1{a.C1X, a.C1Y, CutPoint.X2};
  const Vector3 d0{a.D0X, a.D0Y, CutPoint.Z2}, d1{a.D1X, a.D1Y, CutPoint.Y2};
  const int32_t saved = t.Count;
  const int32_t temp = t.Capacity - t.ScratchSize - 100210;
  if (temp <= saved) return;
  t.Count = temp;
  for (int k = 1; k <= 4; ++k) t.Mark[k] = temp + k;
  const bool axisRow = t.Kind[h - 6] == MemberAxisKind;
  auto end = [&](const Vector3& p, const Vector3& q, const Vector3& c, const Vector3& dd, const Vector3& out,
                 bool folded, const Vector3& fold, int32_t tail) {
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0, v5 = 0;
    int16_t flag = 0;
    if (folded) {
      OpArg15 = -11111;
      IntersectPlanesChecked(h, p.x, p.y, p.z, q.x, q.y, q.z, fold.x, fold.y, fold.z, out.x, out.y, out.z, c.x, c.y,
                             c.z, dd.x, dd.y, dd.z, fold.x, fold.y, fold.z, out.x, out.y, out.z, flag, 0, tail);
      if (flag == 1)
        MemberSubRowOps(h, c.x, c.y, c.z, dd.x, dd.y, dd.z, fold.x, fold.y, fold.z, out.x, out.y, out.z, v1, v2, v3,
                        v4, v5, flag, 1, tail);
    } else {
      MemberSubRowOps(h, p.x, p.y, p.z, q.x, q.y, q.z, c.x, c.y, c.z, out.x, out.y, out.z, v1, v2, v3, v4, v5, flag,
                      1, tail);
    }
  };
  // A member with an axis row but no stored cuts has no fold data: its ends count as unfolded.
  end(a0, b0, c0, d0, a0 - 100.0 * f.d, !axisRow && WorkLong19 == 1, {SegA.X, SegA.Y, SegA.Z}, t.Capacity - 11);
  end(a1, b1, c1, d1, a1 + 100.0 * f.d, !axisRow && WorkLong21 == 1, {SegProjA.X, SegProjA.Y, SegDepth},
      t.Capacity - 10);
  PartListCount = t.Count - temp;
  t.Count = saved;
}

void Put(int32_t i, const Vector3& p, float code) {
  PointBuffer.X[i] = static_cast<float>(p.x);
  PointBuffer.Y[i] = static_cast<float>(p.y);
  PointBuffer.Z[i] = static_cast<float>(p.z);
  PointBuffer.Code[i] = code;
}

// The five points of one cut's outline from entry `at`; false when the cut is not outlined.
bool CutOutline(const Frame& f, int32_t c, double margin, int32_t at) {
  const auto& t = ElementTable;
  const double x2 = t.X2[c], y2 = t.Y2[c];
  if (std::fabs(x2) < 0.001) {
    const double k = f.w * TanDeg(90 - y2), z0 = -t.Z1[c];
    Put(at, f.At(-margin / 2, 0, z0), static_cast<float>(c));
    Put(at + 1, f.At(f.length + margin / 2, 0, z0), -999);
    Put(at + 2, f.At(f.length + margin / 2, -f.w, z0 - k), -998);
    Put(at + 3, f.At(-margin / 2, -f.w, z0 - k), -999);
    Put(at + 4, f.At(-margin / 2, 0, z0), -998);
    return true;
  }
  const double p = t.X1[c], ty = TanDeg(90 - y2), tx = TanDeg(90 - x2);
  Put(at, f.At(p, 0, 0), static_cast<float>(c));
  Put(at + 1, f.At(p + f.h * ty, 0, -f.h), -1000);
  Put(at + 2, f.At(p + f.h * ty + f.w * tx, -f.w, -f.h), -1000);
  Put(at + 3, f.At(p + f.w * tx, -f.w, 0), -1000);
  Put(at + 4, f.At(p, 0, 0), -1000);
  return true;
}

// Projects entries first..last: view coordinates in Attr3, Attr4, depth in Z, style in Attr5.
void Project(int32_t first, int32_t last, bool endFace) {
  auto& b = PointBuffer;
  const Vector3 e{OpPoint1X, OpPoint1Y, OpPoint1Z}, dir{OpPoint2X, OpPoint2Y, OpPoint2Z};
  Vector3 r{OpPoint3X, OpPoint3Y, OpPoint3Z};
  if (std::fabs(r.x) < 0.001 && std::fabs(r.y) < 0.001 && std::fabs(r.z) < 0.001) {
    // A view straight up or down takes its side from -y, as the face collection does.
    const Vector3 q = (std::fabs(dir.x) < 0.001 && std::fabs(dir.y) < 0.001) ? Vector3{0, -10, 0} : Vector3{0, 0, 10};
    PlaneNormal(dir, Vector3{}, q, r);
  }
  Vector3 tt{};
  PlaneNormal(dir, r, Vector3{}, tt);
  for (int32_t i = first; i <= last; ++i) {
    const Vector3 q{b.X[i], b.Y[i], b.Z[i]};
    b.Attr3[i] = static_cast<float>(Dot(q - e, r));
    b.Attr4[i] = static_cast<float>(Dot(e - q, tt));
    b.Z[i] = static_cast<float>(Dot(e - q, dir));
    const float code = b.Code[i];
    b.Attr5[i] = endFace ? (i == first ? 1.0f : 0.0f)
                 : code == -1000 ? 0.0f
                 : code == -999  ? -1.0f
                 : code == -998  ? -2.0f
                                 : 1.0f;
  }
}

}  // namespace member_cut_outlines_detail

void BuildMemberCutOutlines(int32_t h, int32_t mode) {
  using namespace member_cut_outlines_detail;
  const auto& t = ElementTable;
  auto& b = PointBuffer;
  if (h < 10 || !IsMemberHead(h) || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
  Frame f;
  const bool usable = BuildFrame(h, mode, f);
  if (mode == 9 || mode == 14) {
    if (usable) PartList(h, mode, f);
    b.Count = 0;
    return;
  }
  if (!usable) return;
  if (mode == 6) {
    PartList(h, mode, f);
    b.Count = 0;
    for (int32_t k = 1; k <= PartListCount && b.Count + 5 < 999; ++k) {
      CutOutline(f, t.Mark[k], 0.3, b.Count + 1);
      b.Count += 5;
    }
    if (b.Count > 2) Project(1, b.Count, false);
  } else if (mode == 10) {
    const int32_t c = t.Capacity;
    b.Count = 19940;
    if (std::fabs(t.X2[c]) < 0.001 && std::fabs(t.Y2[c]) < 0.001) {
      b.Count = 0;
      return;
    }
    CutOutline(f, c, 0.0, 19941);
    b.Count = 19945;
    Project(19941, 19945, false);
  } else if (mode == 7 || mode == 8) {
    const double s = mode == 7 ? f.length : 0.0;
    const Vector3 n = mode == 7 ? f.d : -f.d;
    const Vector3 pts[5] = {f.At(s, 0, 0), f.At(s, -f.w, 0), f.At(s, -f.w, -f.h), f.At(s, 0, -f.h), f.At(s, 0, 0)};
    for (int i = 0; i < 5; ++i) Put(i + 1, pts[i], -1000);
    b.Code[1] = static_cast<float>(n.x);
    b.Attr1[1] = static_cast<float>(n.y);
    b.Attr2[1] = static_cast<float>(n.z);
    b.Count = 5;
    Project(1, 5, true);
  }
}

}  // namespace vovida
