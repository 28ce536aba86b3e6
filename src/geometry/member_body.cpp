// The body rebuild of a member in space (CollectMemberParts mode 0): its old face rows thrown
// away and the faces of the trimmed solid computed anew from its section (the rectangle or a
// stored polygon) and its cuts, one planar polygon per face, stored through the face writer; then
// the member's block follows its new body (member_block_refresh.cpp).
#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/face_cut.h"
#include "geometry/member_block.h"
#include "geometry/member_body.h"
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
void StoreFace(Rebuild& rb, int32_t& tail, const Vector3* given, const Local* reference) {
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
  ProfileDirty[1] = 1;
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

}  // namespace member_body_detail

void RebuildMemberBody(int32_t h, int32_t& tail) {
  using namespace member_body_detail;
  auto& t = ElementTable;
  if (h < 10 || !t.IsRow(static_cast<int64_t>(h) + 7)) return;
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
  const double w = rb.width, ht = rb.height;
  rb.polygon = ReadSection(rb);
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
  // Side faces.
  for (int32_t c = 1; c <= rb.m; ++c) {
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
  RefreshMemberBlock(h, rb.o, rb.w, rb.v, rb.u, tail);
}

}  // namespace vovida
