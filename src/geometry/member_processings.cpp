#include "geometry/member_processings.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_parameter_logic.h"
#include "geometry/processing_records.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/zone_rows.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/view_definitions.h"

namespace vovida {

namespace member_processings_detail {

// ---- Joints between member kinds -------------------------------------------------------------------

bool OneOf(int32_t k, std::initializer_list<int32_t> list) {
  return std::find(list.begin(), list.end(), k) != list.end();
}

bool Turned(int32_t m) {
  const auto& t = ElementTable;
  return m > 6 && t.IsRow(m) && t.Kind[m - 6] == MemberAxisKind && std::fabs(t.Angle[m - 6]) > 0.001;
}

bool JointMade(int32_t a, int32_t b) {
  const auto& t = ElementTable;
  if (!t.IsRow(a) || !t.IsRow(b)) return false;
  const int32_t ka = t.Kind[a], kb = t.Kind[b];
  if (OneOf(ka, {20, 30, 50, 70})) {
    const bool kinds = ka == 70 ? OneOf(kb, {10, 40, 60, 70, 90, 150, 151, 152, 153, 170, 171})
                                : OneOf(kb, {10, 20, 30, 40, 50, 70, 90, 150, 151, 152, 153, 170, 171});
    return kinds && !(kb == 10 && Turned(a) && !Turned(b));
  }
  if (ka == 40) return OneOf(kb, {10, 40, 150, 151, 152, 153, 170, 171});
  if (ka == 60) return OneOf(kb, {10, 20, 30, 40, 50, 60, 70, 90, 150, 151, 152, 153, 170, 171});
  if (ka == 90) return OneOf(kb, {90, 170, 171});
  if (ka == 10) {
    if (OneOf(kb, {40, 90, 150, 151, 152, 153, 170, 171})) return true;
    return (kb == 10 || kb == 70) && Turned(a) == Turned(b);
  }
  if (OneOf(ka, {150, 152, 153})) return OneOf(kb, {10, 40, 90, 150, 151, 152, 153, 170, 171});
  if (ka == 151) {
    if (!OneOf(kb, {10, 40, 90, 150, 151, 152, 153, 170, 171})) return false;
    if (kb == 170 && std::fabs(t.Z1[b] - t.Z2[b]) < 0.001 && t.IsRow(static_cast<int64_t>(b) + 2)) {
      const int32_t r = t.Owner[b + 2];
      if (t.IsRow(static_cast<int64_t>(r) + 1) && r > 0 && t.Owner[r + 1] == b) return false;
    }
    return true;
  }
  if (ka == 170 || ka == 171) return kb == 170 || kb == 171;
  return false;
}

// ---- Floor-plan outlines ------------------------------------------------------------------------

struct Segment {
  double x1, y1, x2, y2;
  int32_t style;
};

struct Outline {
  Segment segs[400];
  int32_t count = 0;
  void Add(double x1, double y1, double x2, double y2, int32_t style) {
    if (count < 400) segs[count++] = {x1, y1, x2, y2, style};
  }
};

struct Frame {
  Vector3 a, b, c;
  double e = 0, f = 0;
  double X(double p, double q, double r) const { return e + p * a.x + q * b.x + r * c.x; }
  double Y(double p, double q, double r) const { return f + p * a.y + q * b.y + r * c.y; }
  void Move(double p, double q, double r) {
    const double x = X(p, q, r), y = Y(p, q, r);
    e = x, f = y;
  }
};

void Edge(Outline& o, const Frame& fr, double p1, double q1, double r1, double p2, double q2, double r2, int32_t style) {
  o.Add(fr.X(p1, q1, r1), fr.Y(p1, q1, r1), fr.X(p2, q2, r2), fr.Y(p2, q2, r2), style);
}

void ContourEdges(Outline& o, const Frame& fr, int from, int to, int32_t style) {
  const auto& b = PointBuffer;
  auto px = [&](int k) { return static_cast<double>(b.X[3000 + k]); };
  auto py = [&](int k) { return static_cast<double>(b.Y[3000 + k]); };
  Edge(o, fr, px(from), py(from), 0, px(to), py(to), 0, style);
  for (int q = from; q < to; ++q) Edge(o, fr, px(q), py(q), 0, px(q + 1), py(q + 1), 0, style);
}

void ProfileSymbol(Outline& o, const Frame& fr, int32_t d, int32_t count) {
  const auto& t = ElementTable;
  const bool show = PlanMode == 20 ? std::fabs(fr.b.z) < 0.01 : (std::fabs(fr.c.x) > 0.01 || std::fabs(fr.c.y) > 0.01);
  if (!show) return;
  const double v = 0.03, width = t.Y1[d - 2], h = t.Z1[d - 2];
  double s = 1.7, u = 1.7 * 0.03;
  const bool turn = PlanMode == 20 ? fr.c.z > 0 : fr.c.y < 0;
  const double angle = t.Angle[d - 1];
  const double digit = angle - std::trunc(angle / 10) * 10;
  const bool side = std::fabs(digit - 2) < 0.5 || std::fabs(digit - 4) < 0.5;
  if (turn && !side) s = -1.7;
  else if (turn && side) s = 1.7, u = -width - u;
  else if (!turn && !side) s = 1.7, u = 1.7 * h + u;
  else s = -1.7, u = -1.7 * h - width - u;
  const auto& b = PointBuffer;
  auto px = [&](int k) { return static_cast<double>(b.X[3000 + k]); };
  auto py = [&](int k) { return static_cast<double>(b.Y[3000 + k]); };
  auto seg = [&](double x1, double y1, double x2, double y2) {
    Edge(o, fr, x1, 0, (y1 + u) / s, x2, 0, (y2 + u) / s, 8);
  };
  const int32_t code = t.Param[d - 1];
  if (code == 14 && angle > 99 && count >= 4) {
    seg(px(1) - v, 0, px(3) + v, 0);
    for (int q = 3; q < count; ++q) seg(px(q), py(q), px(q + 1), py(q + 1));
    seg(px(count) - v, py(count), px(count), py(count));
    seg(px(3), py(4), px(3) + v, py(4));
    return;
  }
  seg(px(1) + v, py(1), px(1), py(1));
  seg(px(count) + v, py(count), px(count), py(count));
  for (int q = 1; q < count; ++q) seg(px(q), py(q), px(q + 1), py(q + 1));
}

void DrawOutline(int32_t d) {
  auto& t = ElementTable;
  const int32_t code = t.Param[d - 1];
  if (code == 98 || code == 105) return;
  Frame fr;
  fr.a = {t.X2[d], t.Y2[d], t.Z2[d]};
  fr.b = {t.X1[d - 1], t.Y1[d - 1], t.Z1[d - 1]};
  fr.c = Cross(fr.b, fr.a);
  fr.e = t.X1[d];
  fr.f = -static_cast<double>(t.Y1[d]);
  const double o1 = t.X2[d - 1], o2 = t.Y2[d - 1], o3 = t.Z2[d - 1];
  const double len = t.X1[d - 2], wid = t.Y1[d - 2], dep = t.Z1[d - 2];
  auto emit = [&](double x1, double y1, double x2, double y2, int32_t style) {
    UpperZoneRowOps(x1, y1, x2, y2, style, 140, 1, 0);
    if (t.IsRow(t.UpperZoneNext)) t.Owner[t.UpperZoneNext] = d;
  };
  if (code == 1) {
    fr.Move(o1, o2, o3);
    emit(fr.e, fr.f, fr.e + 0.0001 + dep * fr.c.x, fr.f + dep * fr.c.y, 11);
    return;
  }
  const int32_t style = code < 100 ? 11 : 9;
  static Outline o;
  o.count = 0;
  int32_t r = t.Owner[d - 1] >= 3 ? t.Param[d - 3] : 0;
  if (r == 0) {
    fr.Move(o1, o2, o3);
    for (double z : {0.0, dep}) {
      Edge(o, fr, 0, 0, z, len, 0, z, style);
      Edge(o, fr, len, 0, z, len, wid, z, style);
      Edge(o, fr, len, wid, z, 0, wid, z, style);
      Edge(o, fr, 0, wid, z, 0, 0, z, style);
    }
    for (double p : {0.0, len})
      for (double q : {0.0, wid}) Edge(o, fr, p, q, 0, p, q, dep, style);
  } else if (r >= 1 && r <= 99) {
    if (code == 104) {
      OpCode = 12;
      OpArg1 = static_cast<float>(d);
      ProcessingParameterLogic();
      r = std::min(VbRoundInt32(OpArg1), 99);
    } else {
      LoadProcessingContour(d, r);
    }
    const int32_t n = std::min<int32_t>(r, code == 104 ? 99 : 12);
    if (n < 1) return;
    fr.Move(o1, o2, o3);
    ContourEdges(o, fr, 1, n, style);
    if (code == 6 || code == 8 || code == 10 || code == 14) ProfileSymbol(o, fr, d, n);
    const double s1 = t.X2[d - 2], s2 = t.Y2[d - 2], s3 = t.Z2[d - 2];
    for (int q = 1; q <= n; ++q) {
      const double px = PointBuffer.X[3000 + q], py = PointBuffer.Y[3000 + q];
      Edge(o, fr, px, py, 0, px + s1, py + s2, dep + s3, style);
    }
    fr.Move(s1, s2, dep + s3);
    ContourEdges(o, fr, 1, n, style);
  } else if (r >= 100 && r <= 199) {
    const int32_t n = std::min((r - 100) / 2, 6);
    if (n < 1) return;
    LoadProcessingContour(d, 2 * n);
    fr.Move(o1, o2, o3);
    ContourEdges(o, fr, 1, n, style);
    for (int q = 1; q <= n; ++q)
      Edge(o, fr, PointBuffer.X[3000 + q], PointBuffer.Y[3000 + q], 0, PointBuffer.X[3000 + n + q],
           PointBuffer.Y[3000 + n + q], dep, style);
    fr.Move(0, 0, dep);
    ContourEdges(o, fr, n + 1, 2 * n, style);
  } else {
    return;
  }
  // The accepted segments: not too short, each once.
  const int32_t total = o.count;
  for (int32_t i = 0; i < total; ++i) {
    const Segment& s = o.segs[i];
    if (PointDistance(s.x1, s.y1, s.x2, s.y2) <= 0.0001) continue;
    bool repeated = false;
    for (int32_t j = 0; j < i && !repeated; ++j) {
      const Segment& q = o.segs[j];
      if (PointDistance(q.x1, q.y1, q.x2, q.y2) <= 0.0001) continue;
      auto near = [](double a, double b) { return std::fabs(a - b) < 0.0001; };
      repeated = (near(s.x1, q.x1) && near(s.y1, q.y1) && near(s.x2, q.x2) && near(s.y2, q.y2)) ||
                 (near(s.x1, q.x2) && near(s.y1, q.y2) && near(s.x2, q.x1) && near(s.y2, q.y1));
    }
    if (!repeated) emit(s.x1, s.y1, s.x2, s.y2, s.style);
  }
}

void Outlines(bool all) {
  const auto& t = ElementTable;
  if (CurrentOverlay != 2 || OverlayTable.LineChainLast[2] == 0) return;
  const int32_t only = std::isfinite(OpArg2) && OpArg2 > 3 && OpArg2 < 2e9f ? VbRoundInt32(OpArg2) : 0;
  auto handle = [&](int32_t d) {
    if (d < 7 || t.Kind[d] != ProcessingBlockKind || t.Angle[d] != 0) return;
    if (all ? t.State[d] < -2 : t.State[d] < 1) return;
    if (!all) {
      const int32_t m = t.Owner[d];
      if (m > 3 && IsMemberHead(m) &&
          OneOf(t.Kind[m], {10, 20, 30, 40, 50, 60, 70, 90, 150, 151, 152, 153, 170, 171}) && t.State[m] < 1)
        return;
    }
    DrawOutline(d);
  };
  if (only != 0) {
    if (t.IsRow(only)) handle(only);
    return;
  }
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    handle(r);
    return true;
  });
}

// ---- The machine processing list ------------------------------------------------------------------

void EndEntries(int which) {
  auto& m = MachineProcessingList;
  const int32_t s = VbRoundInt32(OpArg1);
  const int32_t last = std::min<int32_t>(MachineProcessingCount, static_cast<int32_t>(m.P1.size()) - 1);
  if (s < 0 || s > last) return;
  const int32_t newest = m.P1[last] > 0 ? VbRoundInt32(m.P1[last]) : 0;
  for (int32_t j = s + 1; j <= last; ++j) {
    if (m.P1[j] == 1 && m.P2[j] == static_cast<float>(which)) {
      if (newest == 10 || newest == 15 || newest == 16) {
        const double tt = OpPoint1X * (m.P5[j] - ProjectedSegments.X1[1]) - OpPoint1Z * (m.P3[s] - ProjectedSegments.Y1[1]) -
                          OpPoint1Y * (m.P5[s] - ProjectedSegments.Y2[1]);
        if (std::fabs(tt) < 0.001) m.State[j] = -3;
      } else {
        m.State[j] = -3;
      }
    }
    if (m.P1[j] == (which == 0 ? 301 : 302)) m.State[j] = -3;
  }
}

void ShiftEntries(int which, double amount) {
  auto& m = MachineProcessingList;
  const int32_t s = VbRoundInt32(OpArg1);
  const int32_t last = std::min<int32_t>(MachineProcessingCount, static_cast<int32_t>(m.P1.size()) - 1);
  for (int32_t j = std::max(s + 1, 1); j <= last; ++j)
    if (m.P1[j] == 1 && m.P2[j] == static_cast<float>(which)) m.P5[j] = static_cast<float>(m.P5[j] + amount);
}

void PlaceFirstEntry(int which) {
  auto& m = MachineProcessingList;
  const int32_t s = VbRoundInt32(OpArg1);
  const int32_t last = std::min<int32_t>(MachineProcessingCount, static_cast<int32_t>(m.P1.size()) - 1);
  for (int32_t j = std::max(s + 1, 1); j <= last; ++j) {
    if (m.P1[j] == 1 && m.P2[j] == static_cast<float>(which)) {
      m.P5[j] = OpArg2;
      m.P4[j] = 0.09f;
      m.P6[j] = 0;
      return;
    }
  }
}

// ---- Face extent along the member axis ------------------------------------------------------------

void FaceExtent() {
  const auto& t = ElementTable;
  OpArg3 = 10;
  OpArg4 = 0;
  const int32_t m = VbRoundInt32(OpArg1);
  const int face = VbRoundInt32(OpArg2);
  if (m < 4 || !t.IsRow(static_cast<int64_t>(m) + 7) || face < 1 || face > 4) return;
  double lo = 10, hi = 0;
  if (t.Kind[m - 6] == MemberAxisKind) {
    // A member with an axis row: its body's points classed against the section.
    const Vector3 o{t.X1[m - 6], t.Y1[m - 6], t.Z1[m - 6]}, axis{t.X2[m - 6], t.Y2[m - 6], t.Z2[m - 6]};
    if (Length(axis) < 0.001) return;
    const Vector3 w = Unit(axis);
    Vector3 v{}, u{};
    PlaneNormal(o, o + w, o - Vector3{0, 0, 10}, v);
    PlaneNormal(w, v, Vector3{}, u);
    const double roll = t.Angle[m - 6];
    if (std::fabs(roll) > 0.001) {
      v = CosDeg(roll) * v - SinDeg(roll) * u;
      PlaneNormal(w, v, Vector3{}, u);
    }
    const int32_t section = MemberSectionRow(m);
    const double b = t.Z1[section], h = t.Z2[section];
    int32_t r = t.Owner[m + 7];
    for (int32_t i = 0; i < 2000 && r >= 4 && t.IsRow(r) && BelongsToMember(r, m); ++i) {
      if (t.State[r] == StateDeleted && t.SubCode[r] < 25) break;
      const int32_t sc = t.SubCode[r];
      if (sc == 0 || sc == 20 || sc == 21 || sc == 22) {
        for (int k = 0; k < (sc == 21 ? 1 : 2); ++k) {
          const Vector3 p = k == 0 ? Vector3{t.X1[r], t.Y1[r], t.Z1[r]} : Vector3{t.X2[r], t.Y2[r], t.Z2[r]};
          // Across the width (along -V) and the height (along -U), from the reference edge.
          const double kk = -Dot(p - o, v), rr = -Dot(p - o, u);
          const int kc = std::fabs(kk) < 0.0001 ? 0 : kk < b + 0.0001 ? 1 : 2;
          const int rc = std::fabs(rr) < 0.0001 ? 0 : rr < h + 0.0001 ? 1 : 2;
          // Faces: 1 the top (height 0), 2 the bottom (height h), 3 the reference side (width 0), 4
          // the far side (width b).
          const bool on = face == 1   ? rc == 0
                          : face == 2 ? (rc == 1 && std::fabs(rr - h) < 0.0001) || rc == 2
                          : face == 3 ? kc == 0
                                      : (kc == 1 && std::fabs(kk - b) < 0.0001) || kc == 2;
          if (!on || (kc == 2 && rc == 2)) continue;
          const double s = Dot(p - o, w);
          lo = std::min(lo, s), hi = std::max(hi, s);
        }
      }
      r = t.Owner[r];
    }
  } else {
    auto first = [&](int32_t row, bool param0IsFirst) {
      const bool f = param0IsFirst ? t.Param[row] == 0 : t.Param[row] == 1;
      return f ? Vector3{t.X1[row], t.Y1[row], t.Z1[row]} : Vector3{t.X2[row], t.Y2[row], t.Z2[row]};
    };
    auto second = [&](int32_t row, bool param0IsFirst) {
      const bool f = param0IsFirst ? t.Param[row] == 0 : t.Param[row] == 1;
      return f ? Vector3{t.X2[row], t.Y2[row], t.Z2[row]} : Vector3{t.X1[row], t.Y1[row], t.Z1[row]};
    };
    const Vector3 o = first(m, true), e = second(m, true);
    if (Length(e - o) < 0.00001) return;
    const Vector3 a = Unit(e - o);
    auto s = [&](const Vector3& p) { return Dot(a, p - o); };
    Vector3 starts[3], ends[3];
    int ns = 2, ne = 2;
    if (face == 1) {
      starts[0] = first(m, true), starts[1] = first(m + 2, false);
      ends[0] = second(m, true), ends[1] = second(m + 2, false);
    } else if (face == 2) {
      starts[0] = first(m + 6, false), starts[1] = first(m + 4, true);
      ends[0] = second(m + 6, false), ends[1] = second(m + 4, true);
    } else if (face == 3) {
      starts[0] = first(m + 4, true), starts[1] = first(m, true), starts[2] = {SegA.X, SegA.Y, SegA.Z};
      ends[0] = second(m + 4, true), ends[1] = second(m, true), ends[2] = first(m + 5, false);
      ns = ne = 3;
    } else {
      starts[0] = first(m + 2, false), starts[1] = first(m + 6, false), starts[2] = {SegB.X, SegB.Y, SegB.Z};
      ends[0] = second(m + 2, false), ends[1] = second(m + 6, false), ends[2] = first(m + 5, false);
      ns = ne = 3;
    }
    for (int i = 0; i < ns; ++i) lo = std::min(lo, s(starts[i]));
    for (int i = 0; i < ne; ++i) hi = std::max(hi, s(ends[i]));
  }
  OpArg3 = static_cast<float>(std::min(lo, 10.0));
  OpArg4 = static_cast<float>(std::max(hi, 0.0));
}

}  // namespace member_processings_detail

void RefreshMemberProcessings() {
  using namespace member_processings_detail;
  const int op = static_cast<int>(std::lround(OpCode));
  switch (op) {
    case 1:
      OpArg4 = 0;
      OpArg4 = JointMade(VbRoundInt32(OpArg1), VbRoundInt32(OpArg2)) ? 1.0f : 0.0f;
      break;
    case 2:
      Outlines(false);
      break;
    case 8:
      Outlines(true);
      break;
    case 3:
    case 4:
      EndEntries(op == 3 ? 0 : 1);
      break;
    case 5:
      ShiftEntries(0, -OpArg2);
      break;
    case 6:
      ShiftEntries(1, OpArg2);
      break;
    case 10:
    case 11:
      PlaceFirstEntry(op == 10 ? 0 : 1);
      break;
    case 7:
      FaceExtent();
      break;
    default:
      break;
  }
}

}  // namespace vovida
