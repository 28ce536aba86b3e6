#include "geometry/wall_element_part.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "geometry/element_surfaces.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace wall_element_part {

struct P2 {
  double x = 0, y = 0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(double s, P2 a) { return {s * a.x, s * a.y}; }
double Dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
P2 Mid(P2 a, P2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// An angle folded into (lo, hi] by steps of 180.
double Fold(double a, double lo) {
  for (int i = 0; i < 10 && a > 90; ++i) a -= 180;
  for (int i = 0; i < 10 && a <= lo; ++i) a += 180;
  return a;
}

// Appends a member row with its heights following its points; Param takes the swap flag.
int32_t AppendMember(P2 p, P2 q, double zp, double zq, int32_t style, int32_t kind, int32_t code = 0) {
  RowPointsSwapped = 0;
  MemberLengthA = static_cast<float>(zp);
  MemberLengthB = static_cast<float>(zq);
  EditStepOps(p.x, p.y, q.x, q.y, style, kind, 0, code);
  auto& t = ElementTable;
  const int32_t n = t.Count;
  t.Kind[n] = kind;
  t.Param[n] = RowPointsSwapped;
  return n;
}

// A label row in the floor plan's drawing chain, shown or hidden by its setting.
int32_t AppendLabel(float z1, float z2, P2 at, float x2, float y2, double angle, int32_t code, int32_t kind) {
  MemberCreatedFlag = 1;
  AppendRecord(z1, z2, static_cast<float>(at.x), static_cast<float>(-at.y), x2, y2, static_cast<float>(angle),
               static_cast<float>(code), static_cast<float>(kind), 1);
  const int32_t n = ElementTable.Count;
  ElementTable.State[n] = StateDeleted;
  return n;
}

void ShowLabel(int32_t n, int setting) {
  if (SettingsMatrix(setting, 10) <= 0) return;
  ElementTable.State[n] = StateShown;
  DimensionOps(ElementTable.Angle[n], n, 80);
}

struct Vertex {
  double x = 0, y = 0, v4 = 0, v5 = 0;
};

// The far face of the wall as a polygon in its own plane (x along the wall from Q4, y the negated
// height), each vertex with its partner on the reference face, then the edge data for the face.
std::vector<Vertex> FacePolygon(P2 q1, P2 q2, P2 q3, P2 q4, P2 d, double s, double z2, const std::array<double, 5>& top,
                                double ridge, bool fifth, P2 kr, P2 kf, double thick) {
  auto x = [&](P2 p) { return Dot(p - q4, d); };
  std::vector<Vertex> v;
  v.push_back({0, -z2, 0, x(q1)});
  auto add = [&](P2 p, double h, P2 partner, double ph) {
    const double X = x(p);
    v.push_back({X, -h, ph - h, X - x(partner)});
  };
  add(q3, s, q2, z2);
  add(q3, top[3], q2, top[2]);
  if (ridge < 999) add(kf, ridge, kr, ridge);
  else add(q4, top[4], q1, top[1]);
  if (fifth) add(q4, top[4], q1, top[1]);

  const double c = std::max({top[1], top[2], top[3], top[4]});
  if (c >= s + 0.001 && v.size() >= 4) {
    // The top at Q3 below the base: the top edge starts on the base line.
    if (v[1].y < v[2].y - 0.0005 || -v[1].y > -v[2].y + 0.0005) {
      const double ang = SegmentAngle(v[3].x, v[3].y, v[2].x, v[2].y);
      double ix = v[1].x, iy = v[1].y;
      if (std::fabs(ang) > 0.0001 && line_geometry_detail::IntersectLinesByAngle(v[2].x, v[2].y, ang, v[1].x, v[1].y, 0, ix, iy)) {
        v[1] = {ix, iy, v[2].v4, v[2].v5};
        v.erase(v.begin() + 2);
      }
    }
    const size_t last = v.size() - 1;
    if (v.size() >= 4 && -v[0].y > -v[last].y + 0.0005) {
      const double ang = SegmentAngle(v[last - 1].x, v[last - 1].y, v[last].x, v[last].y);
      double ix = v[0].x, iy = v[0].y;
      if (std::fabs(ang) > 0.0001 &&
          line_geometry_detail::IntersectLinesByAngle(v[last].x, v[last].y, ang, v[0].x, v[0].y, 0, ix, iy)) {
        v[0].x = ix, v[0].y = iy;
        v.pop_back();
      }
    }
  }
  if (v.size() < 3) {
    const double xe = x(q3);
    v = {{0, -z2, 0, 0}, {xe, -z2, 0, 0}, {xe, -z2 - 0.002, 0, 0}, {0, -z2 - 0.002, 0, 0}};
    for (Vertex& w : v) w.v4 = thick, w.v5 = 0;
    return v;
  }
  if (v.size() == 4 && std::fabs(v[1].y - v[2].y) < 0.0001 && std::fabs(v[0].y - v[3].y) < 0.0001) {
    v[2].y = v[1].y - 0.0002;
    v[3].y = v[0].y - 0.0002;
  }
  for (size_t k = 0; k < v.size(); ++k) {
    const Vertex& nx = v[(k + 1) % v.size()];
    const double dx = nx.x - v[k].x, dy = nx.y - v[k].y, len = std::hypot(dx, dy);
    if (len < 0.0001) {
      v[k].v4 = 0;
      v[k].v5 = thick;
    } else {
      v[k].v5 = v[k].v5 * (dy / len) - v[k].v4 * (dx / len);
      v[k].v4 = thick;
    }
  }
  return v;
}

// Hands the face polygon to the face writer as the wall's face record (a new one, or the stored face
// row `rewrite` written in place) in the element view of the marker row; a wall without height loses
// its face outline. Returns the face row.
int32_t WriteFaceRecord(const std::vector<Vertex>& poly, double alpha, P2 q4, double thick, int32_t marker,
                        int32_t rewrite, bool noHeight) {
  auto& t = ElementTable;
  auto& ep = ElementPolygon;
  ep.Ensure(2 * poly.size() + 8);
  ElementPolygonCount = static_cast<int32_t>(poly.size());
  for (size_t i = 0; i < poly.size(); ++i) {
    const size_t k = i + 1;
    ep.X[k] = static_cast<float>(poly[i].x), ep.Y[k] = static_cast<float>(poly[i].y), ep.Z[k] = 0;
    ep.Value4[k] = static_cast<float>(poly[i].v4), ep.Value5[k] = static_cast<float>(poly[i].v5);
    ep.Value6[k] = ep.Value7[k] = ep.Value8[k] = ep.Value9[k] = ep.Value10[k] = ep.Value11[k] = 0;
    ep.Flag[k] = 0;
  }
  ElementPolygonFlag = 1;
  ep.Flag2[1] = ElementPolygonCount;
  CurrentOverlay = VbRoundInt32(t.Z1[marker]);
  WorkLong24 = marker;
  PlanMode = 20;
  OpCode = 1, OpArg1 = 1, OpArg2 = 117, OpArg3 = static_cast<float>(thick), OpArg5 = 50, OpArg6 = 4, OpArg7 = 1,
  OpArg8 = 5;
  OpPoint1X = OpPoint4X = static_cast<float>(-SinDeg(alpha));
  OpPoint1Y = OpPoint4Y = static_cast<float>(-CosDeg(alpha));
  OpPoint1Z = OpPoint4Z = 0;
  OpPoint2X = OpPoint5X = 0, OpPoint2Y = OpPoint5Y = 0, OpPoint2Z = OpPoint5Z = 1;
  OpPoint3X = static_cast<float>(q4.x), OpPoint3Y = static_cast<float>(q4.y), OpPoint3Z = 0;
  const int32_t before = t.Count;
  int32_t face = 0;
  if (rewrite > 0) {
    OpArg9 = static_cast<float>(rewrite);
    UpdateElementSurfaces2();
    face = VbRoundInt32(OpArg1);
  } else {
    UpdateElementSurfaces();
    face = t.Count > before ? VbRoundInt32(OpArg1) : 0;
    if (face > 0) t.Owner[face] = marker;
  }
  if (face > 1 && noHeight) {
    if (rewrite > 0) UndoSaveRecord(face);
    t.SubCode[face] = StateDeleted;
    for (int32_t r = t.Param[face], k = 0; r >= 4 && r <= t.Count && k < 1500 && t.Owner[r] == face && t.Kind[r] == 117;
         r = t.Param[r], ++k) {
      UndoSaveRecord(r);
      t.State[r] = StateDeleted;
    }
  }
  return face;
}

// The end of a row at the given corner: its first stored point unless the row was stored reversed.
P2 RowStart(int32_t r) {
  const auto& t = ElementTable;
  return t.Param[r] == 1 ? P2{t.X2[r], t.Y2[r]} : P2{t.X1[r], t.Y1[r]};
}
P2 RowEnd(int32_t r) {
  const auto& t = ElementTable;
  return t.Param[r] == 1 ? P2{t.X1[r], t.Y1[r]} : P2{t.X2[r], t.Y2[r]};
}
double HeightAtStart(int32_t r) { return ElementTable.Param[r] == 1 ? ElementTable.Z2[r] : ElementTable.Z1[r]; }
double HeightAtEnd(int32_t r) { return ElementTable.Param[r] == 1 ? ElementTable.Z1[r] : ElementTable.Z2[r]; }

// True when the element view holds a face outline drawn by hand (a live kind-148 row with Z1 148, or
// one whose row three places before has Z1 158).
bool HandMadeOutline(int32_t overlay) {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  if (!OverlayTableColumns::IsOverlay(overlay)) return false;
  int64_t guard = 0;
  for (int32_t r = o.MemberChainHead[overlay]; r > 0 && r <= t.Count && guard <= t.Capacity; ++guard) {
    if (t.Kind[r] == 148 && IsLiveState(t.State[r]) && (t.Z1[r] == 148 || (r > 3 && t.Z1[r - 3] == 158))) return true;
    if (r == o.MemberChainTail[overlay]) break;
    r = t.Link[r];
  }
  return false;
}

}  // namespace wall_element_part

using namespace wall_element_part;

void BuildWallElementPart(WallElementPartArgs& a) {
  auto& t = ElementTable;
  const P2 g1{a.x1, a.y1}, g2{a.x2, a.y2}, g3{a.x3, a.y3}, g4{a.x4, a.y4};
  if (PointDistance(g1.x, g1.y, g2.x, g2.y) <= 0.002) {
    a.result = t.Capacity - 3;
    return;
  }
  const double alpha = SegmentAngle(g1.x, g1.y, g2.x, g2.y);
  const P2 d{CosDeg(alpha), -SinDeg(alpha)}, n{SinDeg(alpha), CosDeg(alpha)};
  const double side = Dot(g3 - g1, n);
  const double thickPlan = std::fabs(side);
  std::array<double, 5> top{0, a.top1, a.top2, a.top3, a.top4};
  double r1 = a.ridgeFrom, r2 = a.ridgeTo;
  P2 q1 = g1, q2 = g2, q3 = g3, q4 = g4;
  if (side < 0) {
    q1 = g4, q2 = g3, q3 = g2, q4 = g1;
    top = {0, a.top4, a.top3, a.top2, a.top1};
    std::swap(r1, r2);
  }
  const double z1 = a.z1, z2 = a.z2;

  // Registers the caller keeps.
  const float savedOpCode = OpCode;
  const std::array<float, 9> savedArgs{OpArg1, OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7, OpArg8, OpArg9};
  const int32_t entryOverlay = CurrentOverlay;
  const int32_t savedLayer = CurrentDrawingLayer, savedStorey = CurrentStorey;
  if (a.layer > 0) CurrentDrawingLayer = a.layer;
  if (a.storey > 0) CurrentStorey = a.storey;
  if (a.top1 == 1000) top = {0, z1 - a.height, z1 - a.height, z1 - a.height, z1 - a.height};

  // Length along the wall.
  double lo = 0, hi = 0;
  for (P2 p : {q2, q3, q4}) {
    const double s = Dot(p - q1, d);
    lo = std::min(lo, s), hi = std::max(hi, s);
  }
  const double length = hi - lo;

  // Label geometry.
  const P2 m1 = Mid(q1, q2), m2 = Mid(q4, q3), c = Mid(m1, m2);
  const double alphaF = Fold(alpha, -89.999), beta = Fold(alpha - 90, -89.999);
  P2 ref{};
  if (t.Count >= 1 && t.Kind[1] == ElementKind::ReferencePoint) ref = {t.X1[1], -t.Y1[1]};
  auto offsetOf = [&](P2 m) { return CosDeg(beta) * (m.x - ref.x) - SinDeg(beta) * (m.y - ref.y); };
  CurrentOverlay = 2;
  const int32_t head = t.Count + 46;
  const int32_t marker = head - 2;

  // The ten layers.
  const auto& wd = WallDefinition;
  const double cOff = wd[10] < -0.01f ? wd[10] : 0.0;
  const double farStart = cOff != 0 ? -cOff - 100 * a.thickness : 0.0;
  struct Layer {
    bool reference;
    double thickness, inner;
    int cell;
  };
  const double w3 = wd[3], w4 = wd[4], w5 = wd[5], w6 = wd[6], w7 = wd[7], w1 = wd[1], w2 = wd[2], w8 = wd[8],
               w9 = wd[9], wv = WallValue;
  const Layer layers[10] = {
      {true, w7, cOff + w3 + w4 + w5 + w6, 1}, {true, w6, cOff + w3 + w4 + w5, 2},
      {false, w9, farStart + wv + w1 + w2 + w8, 11}, {false, w8, farStart + wv + w1 + w2, 10},
      {false, w2, farStart + wv + w1, 9},     {false, w1, farStart + wv, 8},
      {false, wv, farStart, 7},               {true, w5, cOff + w3 + w4, 3},
      {true, w4, cOff + w3, 4},               {true, w3, cOff, 5},
  };
  for (int i = 0; i < 10; ++i) {
    const Layer& L = layers[i];
    const double si = L.inner, so = L.inner + L.thickness;
    P2 s1, s2, o1, o2;  // inner and outer corners at the start and the end
    if (L.reference) {
      s1 = q1 - (si / 100) * n, s2 = q2 - (si / 100) * n, o2 = q2 - (so / 100) * n, o1 = q1 - (so / 100) * n;
    } else {
      s1 = q4 + (si / 100) * n, s2 = q3 + (si / 100) * n, o2 = q3 + (so / 100) * n, o1 = q4 + (so / 100) * n;
    }
    if ((i == 6 || i == 9) && L.thickness < -0.0001) std::swap(s1, o1), std::swap(s2, o2);
    const float cell = ActiveWallBuildUp(1, L.cell);
    const int32_t style = BuildUpActive(BuildUpFamily::Wall) && cell > -1 ? static_cast<int32_t>(cell) : 5;
    const int32_t r145 = AppendMember(s1, s2, z1, z2, style, 145);
    const int32_t r146 = AppendMember(s2, o2, z2, top[3], style, 146);
    const int32_t r147 = AppendMember(o2, o1, top[3], top[4], style, 147);
    const int32_t r148 = AppendMember(o1, s1, 0, 0, style, 148);
    for (int32_t r : {r145, r146, r147}) t.Owner[r] = marker;
    t.Owner[r148] = VbRoundInt32(L.thickness * 20);
    t.Z1[r148] = -145798.0f;
    t.Z2[r148] = static_cast<float>(L.thickness * 200);
    const bool absent = (i == 6 || i == 9) ? std::fabs(L.thickness) < 0.000099 : L.thickness < 0.000099;
    for (int32_t r : {r145, r146, r147, r148}) t.State[r] = absent ? StateDeleted : StateShown;
  }

  // Length, size and distance labels.
  const int32_t lenRow = AppendLabel(static_cast<float>(length), 0, c, 0, static_cast<float>(a.y2), alphaF, a.code, 248);
  t.Param[lenRow] += 100;
  t.Owner[lenRow] = VbRoundInt32(wd[11]);
  ShowLabel(lenRow, 2);
  const int32_t sizeRow = AppendLabel(static_cast<float>(a.thickness), static_cast<float>(a.height), c, 0,
                                      static_cast<float>(a.y2), alphaF, a.code, 247);
  t.Owner[sizeRow] = 100;
  ShowLabel(sizeRow, 3);
  {
    const bool nearM2 = std::fabs(offsetOf(m2)) < std::fabs(offsetOf(m1));
    const P2 q = nearM2 ? m2 : m1;
    const double o = offsetOf(q);
    int sideSign = o > 0 ? -1 : 1;
    double gamma = beta + 90;
    if (gamma > 90) gamma -= 180, sideSign = -sideSign;
    const int32_t kind = o > 0 ? 244 : 245;
    const int32_t distRow = AppendLabel(static_cast<float>(std::fabs(o)), static_cast<float>(230 * sideSign), q,
                                        static_cast<float>(a.x2), static_cast<float>(a.y2), gamma, a.code, kind);
    ShowLabel(distRow, 1);
  }

  // The wall marker pair, pushed off other walls and profile marks.
  P2 w{(q1.x + q3.x) / 2, -(q1.y + q3.y) / 2};
  const double theta = alphaF;
  int32_t lastMark = 0;
  const auto& ov = OverlayTable;
  for (int pass = 0; pass < 5; ++pass) {
    bool moved = false;
    int64_t guard = 0;
    for (int32_t r = ov.LineChainLast[1]; r > 0 && r <= t.Count && guard <= t.Capacity; ++guard) {
      const bool live = IsLiveState(t.State[r]);
      const bool wallMark = t.Kind[r] == ElementKind::WallHead2 && r + 1 <= t.Count && t.Kind[r + 1] == ElementKind::WallHead;
      const bool profileMark = t.Kind[r] == ElementKind::ProfileMark;
      if (live && profileMark) lastMark = r;
      if (live && (wallMark || profileMark)) {
        for (int k = 0; k < 5; ++k) {
          if (PointDistance(t.X1[r], t.Y1[r], w.x, w.y) < 0.15) {
            w = w + 0.3 * P2{CosDeg(theta), SinDeg(theta)};
            moved = true;
          }
        }
      }
      if (r == ov.LineChainFirst[1]) break;
      r = t.Link[r];
    }
    if (!moved) break;
  }
  CurrentOverlay = 1;
  MemberCreatedFlag = 1;
  AppendRecord(static_cast<float>(entryOverlay), 0, static_cast<float>(w.x), static_cast<float>(w.y),
               static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(alpha), 0, 246, 1);
  const int32_t r246 = t.Count;
  t.SubCode[r246] = 0;
  t.Owner[r246] = CurrentStorey;
  CurrentOverlay = 2;
  MemberCreatedFlag = 1;
  const int32_t profile = CurrentRefRecord == 0 && WorkLong10 == 1 ? lastMark : CurrentRefRecord;
  AppendRecord(a.markerZ1, static_cast<float>(profile), static_cast<float>(w.x), static_cast<float>(w.y),
               static_cast<float>(m2.x), static_cast<float>(m2.y), static_cast<float>(alpha), 0, 232, 1);
  const int32_t r232 = t.Count;
  t.X2[r232] = static_cast<float>(m2.x), t.Y2[r232] = static_cast<float>(m2.y);
  t.Z1[r232] = a.markerZ1, t.Z2[r232] = static_cast<float>(profile);
  t.SubCode[r232] = 0;

  // The head block.
  a.result = AppendMember(q1, q2, z1, z2, a.code, a.kind);
  const int32_t p = a.result;
  const int32_t e1 = AppendMember(q2, q3, z2, z1, a.code, -1);
  t.Owner[e1] = a.edgeLink;
  const double t1 = top[1], t2 = top[2], t3 = top[3], t4 = top[4];
  AppendMember(q3, q4, z1, z1, a.code, -2);
  AppendMember(q4, q1, z1, z1, a.code, -3);
  AppendMember(q1, q2, t1, t2, a.code, -4);
  AppendMember(q2, q3, t2, t3, a.code, -5);
  AppendMember(q3, q4, t3, t4, a.code, -6);
  AppendMember(q4, q1, t4, t1, a.code, -7);
  P2 kr = q1, kf = q4;
  if (a.ridge < 1000) {
    kf = q4 + r2 * d;
    kr = q4 + r1 * d - a.thickness * n;
    AppendMember(kf, kr, a.ridge, a.ridge, a.code, -8);
  } else {
    AppendMember(q4, q1, t4, t1, a.code, -8);
  }
  for (int32_t r = p + 2; r <= p + 8; ++r) t.Owner[r] = 0;
  CurrentStorey = savedStorey;
  CurrentDrawingLayer = savedLayer;

  // Height label.
  const double topMost = std::max({t1, t2, t3, t4, static_cast<double>(t.Z1[p + 8]), static_cast<double>(t.Z2[p + 8])});
  t.Z2[sizeRow] = static_cast<float>(std::fabs(topMost - t.Z1[p]));

  // The face record.
  const bool fifth = a.ridge <= 999 && a.ridgeFrom <= 999 && a.ridgeTo <= 999;
  const int32_t savedWork24 = WorkLong24, savedPlanMode = PlanMode;
  const int32_t face = WriteFaceRecord(FacePolygon(q1, q2, q3, q4, d, z1, z2, top, a.ridge, fifth, kr, kf, thickPlan),
                                       alpha, q4, thickPlan, marker, 0, topMost < z1 + 0.001);
  PlanMode = savedPlanMode;
  CurrentOverlay = 2;
  WorkLong24 = savedWork24;
  up::TextFieldOps(2, p);
  OpCode = savedOpCode;
  OpArg1 = savedArgs[0], OpArg2 = savedArgs[1], OpArg3 = savedArgs[2], OpArg4 = savedArgs[3], OpArg5 = savedArgs[4];
  OpArg6 = savedArgs[5], OpArg7 = savedArgs[6], OpArg8 = savedArgs[7], OpArg9 = savedArgs[8];
  OpArg10 = static_cast<float>(face);
}

}  // namespace vovida

namespace vovida {

void RegenerateWallElementFace(int32_t p, double ridge, double ridgeFrom, double ridgeTo) {
  using namespace wall_element_part;
  auto& t = ElementTable;
  if (p < 5 || p + 11 > t.Count || t.Kind[p + 1] != -1) return;
  // The height label.
  double top[5] = {0, HeightAtStart(p + 4), HeightAtEnd(p + 4), HeightAtEnd(p + 5), HeightAtEnd(p + 6)};
  const double topMost =
      std::max({top[1], top[2], top[3], top[4], static_cast<double>(t.Z1[p + 8]), static_cast<double>(t.Z2[p + 8])});
  UndoSaveRecord(p - 4);
  t.Z2[p - 4] = static_cast<float>(std::fabs(topMost - t.Z1[p]));
  if (t.Kind[p - 2] != ElementKind::WallHead2) return;
  const int32_t overlay = VbRoundInt32(t.Z1[p - 2]);
  if (HandMadeOutline(overlay)) return;  // outlines drawn by hand keep their shape

  const P2 q1 = RowStart(p), q2 = RowEnd(p), q3 = RowStart(p + 2), q4 = RowEnd(p + 2);
  const double alpha = SegmentAngle(q1.x, q1.y, q2.x, q2.y);
  const P2 d{CosDeg(alpha), -SinDeg(alpha)}, n{SinDeg(alpha), CosDeg(alpha)};
  const double thick = std::fabs(Dot(q3 - q1, n));
  const double base = HeightAtStart(p), z2 = HeightAtEnd(p);
  P2 kr = q1, kf = q4;
  if (ridge < 999) kf = RowStart(p + 8), kr = RowEnd(p + 8);
  const bool fifth = ridge <= 999 && ridgeFrom <= 999 && ridgeTo <= 999;
  const std::array<double, 5> tops{0, top[1], top[2], top[3], top[4]};

  const float savedOpCode = OpCode;
  const std::array<float, 9> savedArgs{OpArg1, OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7, OpArg8, OpArg9};
  const int32_t savedOverlay = CurrentOverlay, savedWork24 = WorkLong24, savedPlanMode = PlanMode;
  if (t.Kind[p + 11] == 279)
    WriteFaceRecord(FacePolygon(q1, q2, q3, q4, d, base, z2, tops, ridge, fifth, kr, kf, thick), alpha, q4, thick, p - 2,
                    p + 11, topMost < base + 0.001);
  OpCode = savedOpCode;
  OpArg1 = savedArgs[0], OpArg2 = savedArgs[1], OpArg3 = savedArgs[2], OpArg4 = savedArgs[3], OpArg5 = savedArgs[4];
  OpArg6 = savedArgs[5], OpArg7 = savedArgs[6], OpArg8 = savedArgs[7], OpArg9 = savedArgs[8];
  CurrentOverlay = savedOverlay, WorkLong24 = savedWork24, PlanMode = savedPlanMode;
}

}  // namespace vovida

namespace vovida {
namespace wall_element_part {

// Rewrites member row r from p to q with the heights zp, zq in the order of the stored points; Param
// takes the writer's exchange flag.
void RewriteMember(int32_t r, P2 p, P2 q, double zp, double zq, int32_t style, int32_t kind, int32_t mode = 0) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  RowPointsSwapped = 0;
  MemberLengthA = static_cast<float>(zp), MemberLengthB = static_cast<float>(zq);
  float qx = static_cast<float>(q.x), qy = static_cast<float>(q.y), k = static_cast<float>(kind);
  ChangeRecordLine(r, static_cast<float>(p.x), static_cast<float>(p.y), qx, qy, static_cast<float>(style), k, mode);
  t.Kind[r] = kind;
  t.Param[r] = RowPointsSwapped;
  t.Z1[r] = static_cast<float>(RowPointsSwapped ? zq : zp);
  t.Z2[r] = static_cast<float>(RowPointsSwapped ? zp : zq);
  RowPointsSwapped = 0;
}

// Rewrites label row r with ChangeRecord, keeping its State.
void RewriteLabel(int32_t r, float z1, float z2, P2 at, float x2, float y2, double angle, int32_t code, int32_t kind) {
  auto& t = ElementTable;
  if (!t.IsRef(r)) return;
  const int32_t state = t.State[r];
  MemberCreatedFlag = 1;
  float ang = static_cast<float>(angle), style = static_cast<float>(code);
  ChangeRecord(r, z1, z2, static_cast<float>(at.x), static_cast<float>(-at.y), x2, y2, ang, style, static_cast<float>(kind), 1);
  t.State[r] = state;
}

}  // namespace wall_element_part

void RewriteWallElementRows(WallRowRewriteArgs& a) {
  using namespace wall_element_part;
  auto& t = ElementTable;
  const int32_t P = a.head;
  if (P < 46 || !t.IsRef(P + 8) || t.Kind[P - 2] != ElementKind::WallHead2) return;
  const P2 g1{a.x1, a.y1}, g2{a.x2, a.y2}, g3{a.x3, a.y3}, g4{a.x4, a.y4};
  if (PointDistance(g1.x, g1.y, g2.x, g2.y) <= 0.002) return;
  double alpha = SegmentAngle(g1.x, g1.y, g2.x, g2.y);
  P2 d{CosDeg(alpha), -SinDeg(alpha)}, n{SinDeg(alpha), CosDeg(alpha)};
  P2 q1 = g1, q2 = g2, q3 = g3, q4 = g4;
  std::array<double, 5> top{0, a.top1, a.top2, a.top3, a.top4};
  double rRef = a.ridgeRef, rFar = a.ridgeFar;
  if (Dot(g3 - g1, n) < 0) {
    q1 = g4, q2 = g3, q3 = g2, q4 = g1;
    top = {0, a.top4, a.top3, a.top2, a.top1};
    std::swap(rRef, rFar);
    alpha = SegmentAngle(q1.x, q1.y, q2.x, q2.y);
    d = {CosDeg(alpha), -SinDeg(alpha)}, n = {SinDeg(alpha), CosDeg(alpha)};
  }
  const double S = a.base1, R = a.base2;
  if (a.top1 == 1000) top = {0, S - a.height, S - a.height, S - a.height, S - a.height};
  double lo = 0, hi = 0;
  for (P2 p : {q2, q3, q4}) {
    const double s = Dot(p - q1, d);
    lo = std::min(lo, s), hi = std::max(hi, s);
  }
  const double length = hi - lo;
  const double thick = std::fabs(Dot(q3 - q1, n));
  const int32_t marker = P - 2;

  const int32_t savedLayer = CurrentDrawingLayer, savedStorey = CurrentStorey;
  if (a.layer > 0) CurrentDrawingLayer = a.layer;
  if (a.storey > 0) CurrentStorey = a.storey;

  // Layer rows.
  CurrentOverlay = 2;
  auto& ob = OutlineBuffer.X;
  if (ob.size() < 47) ob.resize(47, 0.0f);
  const bool offsets = ob[46] == -4711.0f;
  if (!offsets)
    for (int i = 0; i <= 46; ++i) ob[static_cast<size_t>(i)] = 0;
  ob[46] = 0;
  const bool buildUp = t.Kind[P - 29] == 145 && t.Owner[P - 29] == marker;
  if (buildUp) {
    const bool ten = t.Kind[P - 45] == 145 && t.Owner[P - 45] == marker;
    // The core offset of a ten-layer wall, in cm, kept in the element view's row 95.
    double c = 0;
    const int32_t overlay = VbRoundInt32(t.Z1[marker]);
    if (ten && OverlayTableColumns::IsOverlay(overlay)) {
      const int32_t r95 = OverlayTable.MemberChainTail[static_cast<size_t>(overlay)] + 95;
      if (OverlayTable.MemberChainTail[static_cast<size_t>(overlay)] > 0 && t.IsRef(r95) && t.Angle[r95] < -0.001)
        c = t.Angle[r95];
    }
    const double aRef = 20 * c, bFar = c != 0 ? -20 * c - 2000 * thick : 0.0;
    const double G0 = OpCode, G1 = OpArg1, G2 = OpArg2, G3 = OpArg3;
    struct Layer {
      bool reference;
      double start, thickness;
    };
    const Layer layers[10] = {
        {true, aRef + a.I + a.J + a.K + G2, G3}, {true, aRef + a.I + a.J + a.K, G2},
        {false, bFar + a.L + a.M + a.N + G0, G1}, {false, bFar + a.L + a.M + a.N, G0},
        {false, bFar + a.L + a.M, a.N},           {false, bFar + a.L, a.M},
        {false, bFar, a.L},                       {true, aRef + a.I + a.J, a.K},
        {true, aRef + a.I, a.J},                  {true, aRef, a.I},
    };
    for (int i = ten ? 0 : 4; i < 10; ++i) {
      const Layer& L = layers[i];
      const double si = L.start / 2000, so = (L.start + L.thickness) / 2000;
      P2 s1, s2, o1, o2;
      if (L.reference) {
        s1 = q1 - si * n, s2 = q2 - si * n, o2 = q2 - so * n, o1 = q1 - so * n;
      } else {
        s1 = q4 + si * n, s2 = q3 + si * n, o2 = q3 + so * n, o1 = q4 + so * n;
      }
      auto off = [&](int slot) { return static_cast<double>(ob[static_cast<size_t>(slot - 4 * i)]); };
      s1 = s1 + off(45) * d, s2 = s2 + off(44) * d, o2 = o2 + off(43) * d, o1 = o1 + off(42) * d;
      const int32_t style = ProfileDirty[static_cast<size_t>(45 - 4 * i)];
      const int32_t r = P - 45 + 4 * i;
      RewriteMember(r, s1, s2, S, R, style, 145);
      RewriteMember(r + 1, s2, o2, R, S, style, 146);
      RewriteMember(r + 2, o2, o1, S, S, style, 147);
      RewriteMember(r + 3, o1, s1, 0, 0, style, 148);
      t.Owner[r + 1] = t.Owner[r + 2] = marker;
      t.Owner[r + 3] = VbRoundInt32(L.thickness);
      t.Z1[r + 3] = -145798.0f;
      t.Z2[r + 3] = static_cast<float>(10 * L.thickness);
      const int32_t state = std::fabs(L.thickness) < 0.19 ? StateDeleted : t.State[P];
      for (int32_t k = r; k < r + 4; ++k) t.State[k] = state;
    }
  } else {
    const P2 o3 = q3 + (a.I / 2000) * n, o4 = q4 + (a.I / 2000) * n;
    std::array<int32_t, 4> states{};
    for (int k = 0; k < 4; ++k) states[static_cast<size_t>(k)] = t.State[P - 9 + k];
    RewriteMember(P - 9, q4, q3, S, S, 13, 145);
    RewriteMember(P - 8, q3, o3, S, S, 13, 146);
    RewriteMember(P - 7, o3, o4, S, S, 13, 147);
    RewriteMember(P - 6, o4, q4, S, S, 13, 148);
    for (int k = 0; k < 4; ++k) t.Owner[P - 9 + k] = 0, t.State[P - 9 + k] = states[static_cast<size_t>(k)];
    t.Owner[P - 6] = VbRoundInt32(a.I);
  }

  // Length, size and distance labels.
  const P2 m1 = Mid(q1, q2), m2 = Mid(q4, q3), c = Mid(m1, m2);
  const double alphaF = Fold(alpha, -89.999), beta = Fold(alpha - 90, -89.999);
  RewriteLabel(P - 5, static_cast<float>(length), t.Z2[P - 5], c, 0, static_cast<float>(q2.y), alphaF, a.code, 248);
  t.Owner[P - 5] = 0;
  t.Param[P - 5] += 100;
  RewriteLabel(P - 4, static_cast<float>(a.width), static_cast<float>(a.height), c, 0, static_cast<float>(q2.y), alphaF,
               a.code, 247);
  t.Owner[P - 4] = 100;
  P2 ref{};
  if (t.Count >= 1 && t.Kind[1] == ElementKind::ReferencePoint) ref = {t.X1[1], -t.Y1[1]};
  auto offsetOf = [&](P2 m) { return CosDeg(beta) * (m.x - ref.x) - SinDeg(beta) * (m.y - ref.y); };
  const bool nearM2 = std::fabs(offsetOf(m2)) < std::fabs(offsetOf(m1));
  const P2 nearer = nearM2 ? m2 : m1, farther = nearM2 ? m1 : m2;
  {
    const double o = offsetOf(nearer);
    int sideSign = o > 0 ? -1 : 1;
    double gamma = beta + 90;
    if (gamma > 90) gamma -= 180, sideSign = -sideSign;
    RewriteLabel(P - 3, static_cast<float>(std::fabs(o)), static_cast<float>(230 * sideSign), nearer,
                 static_cast<float>(q2.x), static_cast<float>(q2.y), gamma, a.code, o > 0 ? 244 : 245);
  }

  // The label pair, kept clear of other walls' labels and profile marks.
  P2 w{(q1.x + q3.x) / 2, -(q1.y + q3.y) / 2};
  const auto& ov = OverlayTable;
  int64_t guard = 0;
  for (int32_t r = ov.LineChainLast[1]; t.IsRef(r) && guard <= t.Capacity; ++guard) {
    const bool live = IsLiveState(t.State[r]) && t.Kind[r] > 200;
    const bool wallMark = t.Kind[r] == ElementKind::WallHead2 && t.IsRef(r + 1) && t.Kind[r + 1] == ElementKind::WallHead &&
                          r != marker;
    if (live && (wallMark || t.Kind[r] == ElementKind::ProfileMark))
      for (int k = 0; k < 5; ++k)
        if (PointDistance(t.X1[r], t.Y1[r], w.x, w.y) < 0.15) w = w + 0.3 * P2{CosDeg(alphaF), SinDeg(alphaF)};
    if (r == ov.LineChainFirst[1] || t.Link[r] == r) break;
    r = t.Link[r];
  }
  CurrentOverlay = 1;
  {
    MemberCreatedFlag = 1;
    float ang = static_cast<float>(alpha), style = 0;
    ChangeRecord(marker, t.Z1[marker], t.Z2[marker], static_cast<float>(w.x), static_cast<float>(w.y), 0, 0, ang, style,
                 246, 1);
    t.SubCode[marker] = 0;
    t.Owner[marker] = a.storey;
  }
  CurrentOverlay = 2;
  {
    const int32_t r232 = P - 1;
    MemberCreatedFlag = 1;
    float ang = static_cast<float>(alpha), style = 0;
    ChangeRecord(r232, t.Z1[r232], OpArg17, static_cast<float>(w.x), static_cast<float>(w.y), static_cast<float>(farther.x),
                 static_cast<float>(farther.y), ang, style, 232, 1);
    t.SubCode[r232] = 0;
    t.X2[r232] = static_cast<float>(farther.x), t.Y2[r232] = static_cast<float>(farther.y);
    t.Z2[r232] = OpArg17;
  }

  // The head block.
  const double t1 = top[1], t2 = top[2], t3 = top[3], t4 = top[4];
  RewriteMember(P, q1, q2, S, R, a.code, a.kind);
  a.result = P;
  RewriteMember(P + 1, q2, q3, R, S, a.code, -1);
  t.Owner[P + 1] = a.edgeLink;
  RewriteMember(P + 2, q3, q4, S, S, a.code, -2);
  RewriteMember(P + 3, q4, q1, S, S, a.code, -3);
  RewriteMember(P + 4, q1, q2, t1, t2, a.code, -4);
  RewriteMember(P + 5, q2, q3, t2, t3, a.code, -5);
  const int32_t owner6 = t.Owner[P + 6];
  RewriteMember(P + 6, q3, q4, t3, t4, a.code, -6);
  t.Owner[P + 6] = owner6;
  RewriteMember(P + 7, q4, q1, t4, t1, a.code, -7);
  if (a.ridge < 1000 && rRef < 1000 && rFar < 1000) {
    RewriteMember(P + 8, q4 + rFar * d, q4 + rRef * d - a.width * n, a.ridge, a.ridge, a.code, -8, -1);
  } else {
    RewriteMember(P + 8, q4, q1, t4, t1, a.code, -8, -1);
  }
  for (int32_t r : {P + 2, P + 3, P + 4, P + 5, P + 7, P + 8}) t.Owner[r] = 0;
  CurrentStorey = savedStorey;
  CurrentDrawingLayer = savedLayer;
  RegenerateWallElementFace(P, a.ridge, rRef, rFar);
  CurrentOverlay = 2;
}

}  // namespace vovida
