// The body rebuild of a member in space (CollectMemberParts mode 0): its old face rows thrown
// away and the faces of the trimmed solid computed anew from its section (the rectangle or a
// stored polygon) and its cuts, one planar polygon per face, stored through the face writer; then
// the member's block follows its new body (member_block_refresh.cpp).
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/cut_planes.h"
#include "geometry/face_cut.h"
#include "geometry/member_block.h"
#include "geometry/member_body.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/plane_primitives.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace member_body_detail {

// Cotangent of an angle in degrees, bounded for planes along the section.
double Cot(double deg) {
  const double s = SinDeg(deg), c = CosDeg(deg);
  if (std::fabs(s) < 1e-9) return c >= 0 ? 1e9 : -1e9;
  return c / s;
}

struct Local {
  double s, a, b;
};

void SetLocal(int32_t i, const Local& p) {
  PointBuffer.Code[i] = static_cast<float>(p.s);
  PointBuffer.Attr1[i] = static_cast<float>(p.a);
  PointBuffer.Attr2[i] = static_cast<float>(p.b);
}
Local GetLocal(int32_t i) { return {PointBuffer.Code[i], PointBuffer.Attr1[i], PointBuffer.Attr2[i]}; }

struct Rebuild {
  int32_t h = 0;
  Vector3 o, w, v, u;
  double width = 0, height = 0;
  double lower = 0, upper = 0;
  // The section: vertices 1..m in (a, b), vertex m + 1 = vertex 1.
  int32_t m = 4;
  double sa[1002] = {}, sb[1002] = {};
  // The section's profile points (x, y) as stored, for the end faces of a polygon section.
  double px[1002] = {}, py[1002] = {};
  bool polygon = false;
  Vector3 normal{};  // the normal of the last face stored

  Vector3 Model(const Local& p) const { return o + p.s * w + p.a * v + p.b * u; }
};

// Reads the stored polygon section from the profile rows (kinds 284 and 285); false when there is
// none.
bool ReadSection(Rebuild& rb) {
  const auto& t = ElementTable;
  const int32_t link = rb.h - 9;
  if (link < 1 || t.Kind[link] != 252 || t.Ref[link] <= 0 || !t.IsRef(t.Ref[link])) return false;
  const int32_t first = t.Ref[link];
  if (t.Kind[first] != MemberRowKind::ProfileHead) return false;
  const double count = t.Angle[first];
  if (!(count >= 4) || count > 1000) return false;
  const auto n = static_cast<int32_t>(count);
  const int32_t rows = static_cast<int32_t>(std::lround(count / 3)) + 2;
  int32_t k = 0;
  for (int32_t r = first; r < first + rows && t.IsRow(r); ++r) {
    if (r > first && t.Kind[r] != MemberRowKind::ProfilePoints) break;
    const double xs[3] = {t.X1[r], t.X2[r], t.Z1[r]}, ys[3] = {t.Y1[r], t.Y2[r], t.Z2[r]};
    for (int j = 0; j < t.Param[r] && j < 3 && k <= n; ++j, ++k) rb.px[k] = xs[j], rb.py[k] = ys[j];
  }
  if (k < n) return false;
  rb.m = n - 1;
  rb.px[n] = rb.px[1], rb.py[n] = rb.py[1];
  for (int32_t i = 1; i <= n; ++i) rb.sa[i] = rb.px[i] - rb.width, rb.sb[i] = -rb.py[i];
  return true;
}

// Trims the polygon in PointBuffer 1..Count by the cut entries, except the skipped ones.
void TrimBy(const Rebuild& rb, int32_t skip1, int32_t skip2, int32_t side) {
  for (int32_t k = 1; k <= PartListCount; ++k) {
    if (PointBuffer.Count < 2) return;
    if (k == skip1 || k == skip2) continue;
    int32_t r = ElementTable.Mark[k];
    if (ElementTable.SubCode[r] == MemberSubRowCode::TwoPlaneCutB && side == 0) continue;
    OpArg3 = static_cast<float>(k);
    ComputeMemberBody3D(r, rb.width, rb.height, side);
  }
}

// Stores the polygon as a face: placed in space, dropped when it reaches the slab's ends, its
// normal given or oriented towards the reference point.
void StoreFace(Rebuild& rb, int32_t& tail, const Vector3* given, const Local* reference, bool edgeClasses = false) {
  auto& b = PointBuffer;
  int32_t n = b.Count;
  if (n <= 2) n = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const Local p = GetLocal(i);
    // A face that still reaches the slab's ends was not closed by a cut there.
    if (p.s > rb.upper - 0.0001 || p.s < rb.lower + 0.0001) {
      n = 0;
      break;
    }
    const Vector3 q = rb.Model(p);
    OutlineBuffer.X[i] = static_cast<float>(q.x);
    OutlineBuffer.Y[i] = static_cast<float>(q.y);
    OutlineBuffer.Z[i] = static_cast<float>(q.z);
  }
  if (n > 0) {
    if (given != nullptr) {
      rb.normal = *given;
    } else {
      auto pt = [](int32_t i) { return Vector3{OutlineBuffer.X[i], OutlineBuffer.Y[i], OutlineBuffer.Z[i]}; };
      const Vector3 p1 = pt(1), ref = rb.Model(*reference);
      for (int32_t i = 2; i <= n; ++i) {
        const Vector3 bq = pt(i);
        if (!(std::fabs(bq.x - p1.x) > 0.002 || std::fabs(bq.y - p1.y) > 0.002 || std::fabs(bq.z - p1.z) > 0.002))
          continue;
        bool found = false;
        for (int32_t j = i + 1; j <= n && !found; ++j) {
          const Vector3 c = pt(j);
          if (!(std::fabs(c.x - bq.x) > 0.001 || std::fabs(c.y - bq.y) > 0.001 || std::fabs(c.z - bq.z) > 0.001))
            continue;
          Vector3 nn = rb.normal;
          if (OrientedNormal(p1, bq, c, ref, nn) == 0) {
            rb.normal = nn;
            found = true;
          }
        }
        break;
      }
    }
    OutlineBuffer.X[1000] = static_cast<float>(rb.normal.x);
    OutlineBuffer.Y[1000] = static_cast<float>(rb.normal.y);
    OutlineBuffer.Z[1000] = static_cast<float>(rb.normal.z);
  }
  b.Count = n;
  if (!edgeClasses) ProfileDirty[1] = 1;
  CollectMemberParts(rb.h, 1, 0, tail);
}

// The old face rows of the chain deleted (saved for undo).
void DeleteOldFaces(int32_t h) {
  auto& t = ElementTable;
  if (h < 7 || t.Kind[h - 6] != MemberAxisKind || t.Owner[h + 7] <= h + 7) return;
  int32_t r = t.Owner[h + 7];
  for (int32_t i = 0; i < 2000 && r >= 4 && t.IsRow(r) && BelongsToMember(r, h); ++i) {
    const int32_t code = t.SubCode[r];
    if (code == 20 || code == 21 || code == 22) {
      UndoSaveRecord(r);
      t.State[r] = StateDeleted;
    }
    r = t.Owner[r];
  }
}

// ---- the body of a member bent along its path -------------------------------------------------

bool Near(const Vector3& a, const Vector3& b, double tol) {
  return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol;
}

// A long edge of the face being built: a point on it and its unit direction (local).
struct MarkedLine {
  Vector3 start, dir;
};

// Along or against within 0.001 in each component.
bool SameLine(const Vector3& a, const Vector3& b) {
  return Near(a, b, 0.001) || Near(a, -b, 0.001);
}

struct Bent {
  Rebuild* rb = nullptr;
  int32_t subdivision = 1;
  PathHintValues hint;
  double t = 0;           // the height in force (the height along D with a hint)
  double widthAlongH = 0;
  Vector3 c1Model, E, S;  // the segment's start corner on the path and its frame
  std::vector<Vector3> startCrossings, endCrossings;
  Vector3 newStart, newEnd;
  Vector3 faceNormal{};   // local
};

Vector3 ToLocal(const Rebuild& rb, const Vector3& p) {
  const Vector3 d = p - rb.o;
  return {Dot(d, rb.w), Dot(d, rb.v), Dot(d, rb.u)};
}
Vector3 FromLocal(const Rebuild& rb, const Vector3& l) { return rb.o + l.x * rb.w + l.y * rb.v + l.z * rb.u; }
Vector3 BufferLocal(int32_t i) { return {PointBuffer.Code[i], PointBuffer.Attr1[i], PointBuffer.Attr2[i]}; }

// The crossing points of a side face's new cut segments with the segment's reference edge.
void RecordCrossings(Bent& bt, int32_t from) {
  const auto& t = ElementTable;
  for (int32_t e = from + 1; e <= CutSegmentEnd; ++e) {
    const int32_t r = EdgeList.Flags[e];
    const bool startCut = t.X2[r] < 0;
    auto& list = startCut ? bt.startCrossings : bt.endCrossings;
    const Vector3 ends[2] = {FromLocal(*bt.rb, {PointBuffer.X[e], PointBuffer.Y[e], PointBuffer.Z[e]}),
                             FromLocal(*bt.rb, BufferLocal(e))};
    for (const Vector3& p : ends) {
      const Vector3 d = p - bt.c1Model;
      if (std::fabs(Dot(d, bt.E)) > 0.0001 || std::fabs(Dot(d, bt.S)) > 0.0001) continue;
      if (!list.empty() && std::fabs(p.z - list.back().z) <= 0.0001) continue;
      list.push_back(p);
    }
  }
}

// Trims the face by the cuts as the straight rebuild does; after a start (end) cut a point of the
// face on one of the start (end) cuts' crossings becomes the new axis start (end).
void TrimBent(Bent& bt) {
  const auto& t = ElementTable;
  const Rebuild& rb = *bt.rb;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    if (PointBuffer.Count < 2) return;
    int32_t r = t.Mark[k];
    if (t.SubCode[r] == MemberSubRowCode::TwoPlaneCutB) continue;
    const bool startCut = t.X2[r] < 0;
    OpArg3 = static_cast<float>(k);
    ComputeMemberBody3D(r, rb.width, bt.t, 0);
    if (PointBuffer.Count <= 2) continue;
    const auto& list = startCut ? bt.startCrossings : bt.endCrossings;
    for (int32_t i = 1; i <= PointBuffer.Count; ++i) {
      const Vector3 p = FromLocal(rb, BufferLocal(i));
      for (const Vector3& q : list)
        if (Near(p, q, 0.0001)) (startCut ? bt.newStart : bt.newEnd) = p;
    }
  }
}

// One side face (or triangle) of a segment: normal, cut segments, trimming, edge classes, stored.
void BentSideFace(Bent& bt, int32_t& tail, const Vector3* pts, int count, const int (*marks)[2], int markCount,
                  bool crossings) {
  Rebuild& rb = *bt.rb;
  const auto& t = ElementTable;
  Vector3 n = bt.faceNormal;
  PlaneNormal(pts[0], pts[1], pts[2], n);
  bt.faceNormal = n;
  const Vector3 modelNormal = n.x * rb.w + n.y * rb.v + n.z * rb.u;
  MarkedLine lines[2];
  int lineCount = 0;
  for (int i = 0; i < markCount; ++i) {
    const Vector3 a = pts[marks[i][0]], b = pts[marks[i][1]];
    if (Length(b - a) < 0.001) continue;
    lines[lineCount++] = {a, Unit(b - a)};
  }
  auto& pb = PointBuffer;
  for (int i = 0; i < count; ++i) SetLocal(i + 1, {pts[i].x, pts[i].y, pts[i].z});
  pb.Count = count;
  const int32_t before = CutSegmentEnd;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    if (t.SubCode[r] == MemberSubRowCode::TwoPlaneCutB) continue;
    OpCode = 16;
    OpArg1 = static_cast<float>(r);
    OpArg2 = static_cast<float>(bt.t);
    OpArg3 = static_cast<float>(rb.width);
    up::RoofFaceOps();
  }
  if (crossings) RecordCrossings(bt, before);
  TrimBent(bt);
  if (lineCount == 0) {
    ProfileDirty[1] = 9;
  } else {
    const int32_t m = pb.Count;
    for (int32_t c = 1; c <= m && c < static_cast<int32_t>(ProfileDirty.size()); ++c) {
      const Vector3 a = BufferLocal(c), b = BufferLocal(c == m ? 1 : c + 1);
      const Vector3 d = b - a;
      bool onLine = false;
      if (Length(d) > 0.001) {
        const Vector3 u = Unit(d);
        for (int i = 0; i < lineCount && !onLine; ++i) {
          if (!SameLine(u, lines[i].dir)) continue;
          const Vector3 off = a - lines[i].start;
          onLine = Length(off) < 0.001 || SameLine(Unit(off), lines[i].dir);
        }
      }
      ProfileDirty[static_cast<size_t>(c)] = onLine ? 11 : 10;
    }
  }
  StoreFace(rb, tail, &modelNormal, nullptr, true);
}

// The side faces of a bent member, segment by segment along its path.
void BentSideFaces(Bent& bt, int32_t& tail) {
  const auto& t = ElementTable;
  const Rebuild& rb = *bt.rb;
  const int32_t n = PathRowListEnd - PathListBase;
  auto P = [&](int32_t k) {
    const int32_t r = EdgeList.Flags[PathListBase + k];
    return Vector3{t.X1[r], t.Y1[r], t.Z1[r]};
  };
  auto Q = [&](int32_t k) {
    const int32_t r = EdgeList.Flags[PathListBase + k];
    return Vector3{t.X2[r], t.Y2[r], t.Z2[r]};
  };
  const double w = rb.width;
  const bool hinted = bt.hint.Found && bt.hint.Mode != 0;
  const Vector3 h{bt.hint.X, bt.hint.Y, bt.hint.Z};
  double heightAlongD = bt.t;
  Vector3 S{}, prev[5];
  for (int32_t k = 1; k < n; ++k) {
    const Vector3 p = P(k), p2 = P(k + 1), q2 = Q(k + 1);
    PlaneNormal(p, p2, q2, S);
    const Vector3 d = p2 - p;
    const Vector3 E = Unit(Cross(d, S)), F = Unit(Cross(E, S));
    Vector3 D = p2 - q2;
    double fU = 0;
    if (!hinted) {
      if (std::fabs(Dot(D, E)) > 0.0001) fU = bt.t * Dot(D, F) / Dot(D, E);
    } else if (Length(D) > 0.0001) {
      D = Unit(D);
      Vector3 n1{}, n2{};
      PlaneNormal(h, Vector3{}, D, n1);
      PlaneNormal(h, Vector3{}, n1, n2);
      if (std::fabs(Dot(D, n2)) > 0.0001) heightAlongD = std::fabs(bt.hint.Value / Dot(D, n2));
      if (std::fabs(Dot(h, S)) > 0.0001) bt.widthAlongH = std::fabs(w / Dot(h, S));
      bt.t = heightAlongD;
    }
    const double wh = bt.widthAlongH, hd = heightAlongD;
    const bool first = k == 1, last = k == n - 1;
    Vector3 c[5], e[5];
    if (first) {
      c[1] = p + 1000 * F;
      if (!hinted) {
        c[2] = c[1] - bt.t * E, c[3] = c[2] - w * S, c[4] = c[1] - w * S;
      } else if (bt.hint.Mode == 1) {
        c[2] = c[1] - hd * D, c[3] = c[2] + wh * h, c[4] = c[1] + wh * h;
      } else {
        c[2] = c[1] - hd * D, c[3] = c[2] - w * S, c[4] = c[1] - w * S;
        c[2] = c[3] + wh * h, c[1] = c[4] + wh * h;
      }
    } else {
      c[1] = p, c[2] = prev[2], c[3] = prev[3], c[4] = prev[4];
      if (hinted && bt.hint.Mode == -1) c[1] = c[4] + wh * h;
    }
    if (last) {
      // The path runs on 1000 past the segment's start section (a single segment: past its first point).
      const double run = first ? 2000 : 1000;
      for (int i = 1; i <= 4; ++i) e[i] = c[i] - run * F;
    } else {
      e[1] = p2;
      e[2] = hinted ? p2 - hd * D : p2 - bt.t * E - fU * F;
      if (hinted && bt.hint.Mode == 1) {
        e[3] = e[2] + wh * h, e[4] = e[1] + wh * h;
      } else if (hinted) {
        e[3] = e[2] - w * S, e[4] = e[1] - w * S;
        e[2] = e[3] + wh * h, e[1] = e[4] + wh * h;
      } else {
        Vector3 s2 = S;
        PlaneNormal(q2, p2, P(k + 2), s2);
        e[4] = e[1] - w * S;
        LinePlanePoint(p2, q2, p2 + 0.5 * (S + s2), c[1] - w * S, e[1] - w * S, e[4]);
        e[3] = e[4] + (e[2] - e[1]);
      }
    }
    for (int i = 1; i <= 4; ++i) prev[i] = e[i];
    bt.c1Model = c[1], bt.E = E, bt.S = S;
    Vector3 lc[5], le[5];
    for (int i = 1; i <= 4; ++i) lc[i] = ToLocal(rb, c[i]), le[i] = ToLocal(rb, e[i]);
    const Vector3 quads[4][4] = {{le[1], le[2], lc[2], lc[1]},
                                 {le[2], le[3], lc[3], lc[2]},
                                 {le[3], le[4], lc[4], lc[3]},
                                 {le[4], le[1], lc[1], lc[4]}};
    const bool split = bt.subdivision == 2 && !first && !last;
    static constexpr int kQuadMarks[2][2] = {{1, 2}, {3, 0}};
    static constexpr int kTri1Marks[1][2] = {{1, 2}};
    static constexpr int kTri2Marks[1][2] = {{2, 0}};  // in triangle 2 (points 1, 3, 4): its 1 to 3
    for (int side = 0; side < 4; ++side) {
      const bool long_ = side == 1 || side == 3;
      const Vector3* q = quads[side];
      if (!split) {
        BentSideFace(bt, tail, q, 4, kQuadMarks, long_ ? 2 : 0, true);
      } else {
        const Vector3 t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
        BentSideFace(bt, tail, t1, 3, kTri1Marks, long_ ? 1 : 0, false);
        BentSideFace(bt, tail, t2, 3, kTri2Marks, long_ ? 1 : 0, true);
      }
    }
  }
}

// After the faces: a new axis, when the end cuts moved its ends, with the cuts expressed against it
// and the plan outline along it.
bool BentAxis(Bent& bt, int32_t& tail) {
  auto& t = ElementTable;
  const Rebuild& rb = *bt.rb;
  const int32_t h = rb.h, ax = h - 6;
  const Vector3 oldStart{t.X1[ax], t.Y1[ax], t.Z1[ax]};
  const Vector3 oldEnd = oldStart + Vector3{t.X2[ax], t.Y2[ax], t.Z2[ax]};
  if (Near(bt.newStart, oldStart, 0.0001) && Near(bt.newEnd, oldEnd, 0.0001)) return false;
  UndoSaveRecord(ax);
  const Vector3 vec = bt.newEnd - bt.newStart;
  t.X1[ax] = static_cast<float>(bt.newStart.x), t.Y1[ax] = static_cast<float>(bt.newStart.y);
  t.Z1[ax] = static_cast<float>(bt.newStart.z);
  t.X2[ax] = static_cast<float>(vec.x), t.Y2[ax] = static_cast<float>(vec.y), t.Z2[ax] = static_cast<float>(vec.z);
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  const double w = rb.width, ht = bt.t;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    if (t.SubCode[r] == MemberSubRowCode::TwoPlaneCutB || t.State[r] == 3 || std::fabs(t.X2[r]) < 0.001) continue;
    const double x1 = t.X1[r], cy = Cot(t.Y2[r]), cx = Cot(t.X2[r]);
    const Vector3 p1 = rb.Model({x1, 0, 0}), p2 = rb.Model({x1 + cy * ht, 0, -ht});
    const Vector3 p3 = rb.Model({x1 + cy * ht + cx * w, -w, -ht});
    const Vector3 q = rb.Model({t.X2[r] > 0 ? x1 + 10 : x1 - 10, 0, 0});
    cut_planes_detail::CutValues v;
    int flag = 0;
    int32_t noTail = tail;
    cut_planes_detail::MemberSubRowOps(h, p1, p2, p3, q, v, flag, 0, noTail);
    UndoSaveRecord(r);
    t.X1[r] = static_cast<float>(v.v1), t.Y1[r] = static_cast<float>(v.v2), t.Z1[r] = static_cast<float>(v.v3);
    t.X2[r] = static_cast<float>(v.v4), t.Y2[r] = static_cast<float>(v.v5);
  }
  // The plan outline of the new axis.
  const Vector3 V{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ}, W = Unit(vec);
  Vector3 s1 = bt.newStart, e1 = bt.newEnd, s2 = s1 - w * V, e2 = e1 - w * V;
  auto planNear = [](const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.005; };
  if (planNear(e1, e2)) e2 = s2 + 0.01 * W;
  if (planNear(s1, s2)) s2 = e2 - 0.01 * W;
  const int32_t code = t.SubCode[h], owner = t.Owner[h + 1];
  WritePlanRowWithHeights(h, s1, e1, code, t.Kind[h]);
  WritePlanRowWithHeights(h + 1, e1, e2, code, -1);
  WritePlanRowWithHeights(h + 2, e2, s2, code, -2);
  WritePlanRowWithHeights(h + 3, s2, s1, code, -3);
  t.Owner[h + 1] = owner;
  return true;
}

}  // namespace member_body_detail

void RebuildMemberBody(int32_t h, int32_t& tail) {
  using namespace member_body_detail;
  auto& t = ElementTable;
  if (h < 10 || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
  const int32_t subdivision = VbRoundInt32(OpArg1);
  const bool bent = PathRowListEnd > PathListBase;
  DeleteOldFaces(h);
  static Rebuild rb;
  rb = Rebuild{};
  rb.h = h;
  const int32_t ax = h - 6;
  rb.o = {t.X1[ax], t.Y1[ax], t.Z1[ax]};
  const Vector3 axis{t.X2[ax], t.Y2[ax], t.Z2[ax]};
  if (Length(axis) < 0.0001) return;
  rb.w = Unit(axis);
  PlaneNormal(rb.o, rb.o + rb.w, rb.o - Vector3{0, 0, 10}, rb.v);
  PlaneNormal(rb.w, rb.v, Vector3{}, rb.u);
  const double roll = t.Angle[ax];
  if (std::fabs(rb.w.x) < 0.0001 && std::fabs(rb.w.y) < 0.0001) {
    rb.v = {-CosDeg(roll), SinDeg(roll), 0};
    rb.u = {-SinDeg(roll), -CosDeg(roll), 0};
  } else if (std::fabs(roll) > 0.001) {
    rb.v = CosDeg(roll) * rb.v - SinDeg(roll) * rb.u;
    PlaneNormal(rb.w, rb.v, Vector3{}, rb.u);
  }
  rb.width = t.Z1[h - 2];
  rb.height = t.Z2[h - 2];
  const double w = rb.width;
  double ht = rb.height;
  rb.polygon = !bent && ReadSection(rb);
  if (!rb.polygon) {
    rb.m = 4;
    const double sa[6] = {0, -w, 0, 0, -w, -w}, sb[6] = {0, 0, 0, -ht, -ht, 0};
    for (int i = 1; i <= 5; ++i) rb.sa[i] = sa[i], rb.sb[i] = sb[i];
  }
  // The axial slab that holds the trimmed body.
  rb.lower = 1000, rb.upper = -1000;
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    if (std::fabs(t.X2[r]) < 0.001) continue;
    const double x1 = t.X1[r], cy = Cot(t.Y2[r]), cx = Cot(t.X2[r]);
    for (double s : {x1, x1 + cy * ht, x1 + cy * ht + cx * w, x1 + cx * w}) {
      rb.lower = std::min(rb.lower, s);
      rb.upper = std::max(rb.upper, s);
    }
  }
  if (rb.lower > rb.upper) std::swap(rb.lower, rb.upper);
  rb.lower -= 0.1;
  rb.upper += 0.1;
  if (SettingsMatrix(11, 30) > 0 && IsLiveState(t.State[h])) {
    OpCode = 7;
    OpArg1 = static_cast<float>(h);
    up::RegisterElementsWithComponent();
  }
  for (int32_t i = 1; i <= SpareRowCount; ++i) {
    const int32_t r = t.Mark[SpareListBase + i];
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
  auto& b = PointBuffer;
  CutSegmentEnd = CutSegmentListBase;
  static Bent bt;
  bt = Bent{};
  if (bent) {
    bt.rb = &rb;
    bt.subdivision = subdivision;
    bt.hint = PathHintRead;
    bt.t = ht;
    bt.newStart = rb.o;
    bt.newEnd = rb.o + axis;
    BentSideFaces(bt, tail);
    ht = bt.t;
    rb.height = ht;
  }
  // Side faces.
  for (int32_t c = 1; c <= (bent ? 0 : rb.m); ++c) {
    Vector3 normal{};
    if (rb.polygon) {
      const Local q[4] = {{rb.lower, rb.sa[c + 1], rb.sb[c + 1]},
                          {rb.upper, rb.sa[c + 1], rb.sb[c + 1]},
                          {rb.upper, rb.sa[c], rb.sb[c]},
                          {rb.lower, rb.sa[c], rb.sb[c]}};
      for (int i = 0; i < 4; ++i) SetLocal(i + 1, q[i]);
      PlaneNormal(rb.Model({-1, rb.sa[c + 1], rb.sb[c + 1]}), rb.Model({1, rb.sa[c + 1], rb.sb[c + 1]}),
                  rb.Model({1, rb.sa[c], rb.sb[c]}), normal);
    } else {
      const double lo = rb.lower, hi = rb.upper;
      const Local faces[4][4] = {{{lo, -w, 0}, {hi, -w, 0}, {hi, 0, 0}, {lo, 0, 0}},
                                 {{lo, 0, 0}, {hi, 0, 0}, {hi, 0, -ht}, {lo, 0, -ht}},
                                 {{lo, 0, -ht}, {hi, 0, -ht}, {hi, -w, -ht}, {lo, -w, -ht}},
                                 {{lo, -w, -ht}, {hi, -w, -ht}, {hi, -w, 0}, {lo, -w, 0}}};
      const Vector3 normals[4] = {rb.u, rb.v, -rb.u, -rb.v};
      for (int i = 0; i < 4; ++i) SetLocal(i + 1, faces[c - 1][i]);
      normal = normals[c - 1];
    }
    b.Count = 4;
    TrimBy(rb, 0, 0, 0);
    StoreFace(rb, tail, &normal, nullptr);
  }
  // The faces of the cuts.
  for (int32_t k = 1; k <= PartListCount; ++k) {
    const int32_t r = t.Mark[k];
    const int32_t code = t.SubCode[r];
    const double x1 = t.X1[r], z1 = t.Z1[r], x2 = t.X2[r], y2 = t.Y2[r];
    Local reference{};
    b.Count = 0;
    if (std::fabs(x2) < 0.001) {
      const double q = Cot(y2);
      double a0 = 0, b0 = -z1, a1 = -w, b1 = -z1 - q * w;
      if (std::fabs(y2 - 90) > 0.0001) {
        auto below = [&](double& aa, double& bb) {
          if (bb < -ht) aa = (z1 - ht) / q, bb = -ht;
        };
        if (q > 0) {
          if (b0 > 0) a0 = z1 / q, b0 = 0;
          below(a1, b1);
        } else {
          if (b1 > 0) a1 = z1 / q, b1 = 0;
          below(a0, b0);
        }
      }
      // A cut lying in the body's own top or bottom face removes nothing and adds no face.
      const bool onOwnFace = std::fabs(y2 - 90) <= 0.0001 && (std::fabs(z1) <= 0.0001 || std::fabs(z1 - ht) <= 0.0001);
      if (!onOwnFace && a0 >= -w - 0.001 && a0 <= 0.001 && a1 >= -w - 0.001 && a1 <= 0.001) {
        const Local q4[4] = {{rb.lower, a0, b0}, {rb.lower, a1, b1}, {rb.upper, a1, b1}, {rb.upper, a0, b0}};
        for (int i = 0; i < 4; ++i) SetLocal(i + 1, q4[i]);
        b.Count = 4;
      }
      reference = {0, 0, y2 > -0.0001 ? -z1 + 1 : -z1 - 1};
    } else if (bent) {
      // The face of an end cut: its segments on the side faces chained into one polygon.
      OpCode = 17;
      OpArg1 = static_cast<float>(r);
      OpArg2 = static_cast<float>(ht);
      OpArg3 = static_cast<float>(w);
      up::RoofFaceOps();
      reference = {x2 > 0 ? x1 + 100 : x1 - 100, 0, 0};
    } else {
      const double cy = Cot(y2), cx = Cot(x2);
      if (rb.polygon) {
        int32_t i = 0;
        for (int32_t j = rb.m; j >= 1; --j) {
          const double x = rb.px[j], y = rb.py[j];
          SetLocal(++i, {x1 + cy * y - cx * (x - w), x - w, -y});
        }
        b.Count = i;
      } else {
        const Local q4[4] = {{x1, 0, 0}, {x1 + cy * ht, 0, -ht}, {x1 + cy * ht + cx * w, -w, -ht}, {x1 + cx * w, -w, 0}};
        for (int i = 0; i < 4; ++i) SetLocal(i + 1, q4[i]);
        b.Count = 4;
      }
      reference = {x2 > 0 ? x1 + 100 : x1 - 100, 0, 0};
    }
    int32_t partner = 0;
    if (b.Count > 0) {
      if (code == MemberSubRowCode::TwoPlaneCutA && k + 1 <= PartListCount) partner = k + 1;
      if (code == MemberSubRowCode::TwoPlaneCutB && k - 1 >= 1) partner = k - 1;
      if (partner != 0) {
        int32_t pr = t.Mark[partner];
        OpArg3 = static_cast<float>(partner);
        ComputeMemberBody3D(pr, w, ht, 1);
      }
      TrimBy(rb, k, partner, 0);
    }
    StoreFace(rb, tail, nullptr, &reference);
  }
  const bool axisSet = bent && BentAxis(bt, tail);
  RefreshMemberBlock(h, rb.o, rb.w, rb.v, rb.u, tail, axisSet);
}

}  // namespace vovida
