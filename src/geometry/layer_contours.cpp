#include "geometry/layer_contours.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "model/edit_steps.h"
#include "model/change_record.h"
#include "model/dimension_ops.h"
#include "model/element_table.h"
#include "geometry/base_lines.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "state/roof_plan_state.h"
#include "state/command_state.h"

namespace vovida {
namespace layer_contours {

// The marker with which the wall element builder tags its own layer rows (thickness x 200 in Z2).
constexpr float kWallLayerMarker = -145798.0f;

float DefinitionValue(BuildUpFamily f, int slot) {
  if (f == BuildUpFamily::Wall) {
    if (slot == 0) return WallValue;
    return slot >= 1 && slot <= 11 ? WallDefinition[static_cast<size_t>(slot)] : 0.0f;
  }
  const auto& d = f == BuildUpFamily::Ceiling ? CeilingDefinition : RoofDefinition;
  return slot >= 0 && slot <= 10 ? d[static_cast<size_t>(slot)] : 0.0f;
}

void AppendLayerOutline(bool alongX) {
  auto& t = ElementTable;
  const BuildUpFamily fam = alongX && RoofPlanTool != 26 ? BuildUpFamily::Roof : LayerContourFamily();
  const BuildUpMatrix& m = BuildUpMatrixOf(fam);
  const double a = std::max(OpArg5, OpArg6), b = std::min(OpArg5, OpArg6);
  const double as = OpArg11, ae = OpArg12;
  const double ks = -TanDeg(as), ke = -TanDeg(ae);
  const double esa = OpArg7 + a * ks, eea = OpArg8 + a * ke;
  const double esb = OpArg9 + b * ks, eeb = OpArg10 + b * ke;
  const double x5 = OpPoint5X, y5 = OpPoint5Y, x6 = OpPoint6X, y6 = OpPoint6Y;
  double c[4][2];
  if (!alongX) {
    const double pts[4][2] = {{x5 + b, y5 + esb}, {x6 + b, y6 + eeb}, {x6 + a, y6 + eea}, {x5 + a, y5 + esa}};
    std::copy(&pts[0][0], &pts[0][0] + 8, &c[0][0]);
  } else {
    const double pts[4][2] = {{x5 + esb, y5 + b}, {x6 + eeb, y6 + b}, {x6 + eea, y6 + a}, {x5 + esa, y5 + a}};
    std::copy(&pts[0][0], &pts[0][0] + 8, &c[0][0]);
  }
  const int layer = std::clamp(VbRoundInt32(OpArg13), 1, BuildUpLayerCount);
  const int slot = VbRoundInt32(OpArg14);
  const float d = DefinitionValue(fam, slot);
  const float style = OpArg4;
  const int32_t state = OpArg3 < 0.0001f ? StateDeleted : StateShown;
  int32_t rows[4] = {};
  for (int k = 0; k < 4; ++k) {
    const auto& p = c[k];
    const auto& q = c[(k + 1) % 4];
    EditStepOps(p[0], p[1], q[0], q[1], style, 145 + k, 0, k == 3 ? -1 : 0);
    rows[k] = t.Count;
  }
  const int32_t r145 = rows[0], r146 = rows[1], r147 = rows[2], r148 = rows[3];
  t.Owner[r145] = VbRoundInt32(as * 1000);
  t.Owner[r146] = VbRoundInt32(ae * 1000);
  if (!alongX) {
    t.Z1[r145] = static_cast<float>(esa * 100);
    t.Z2[r145] = static_cast<float>(-eea * 100);
    t.Z1[r146] = m(8, layer);
    t.Z2[r146] = m(9, layer);
  } else {
    t.Z1[r145] = m(6, layer);
    t.Z2[r145] = m(7, layer);
    t.Z1[r146] = static_cast<float>(-esb * 100);
    t.Z2[r146] = static_cast<float>(eeb * 100);
  }
  t.Owner[r147] = VbRoundInt32(static_cast<double>(m(6, layer)) * 20);
  t.Z1[r147] = m(12, layer);
  t.Z2[r147] = m(13, layer);
  const bool wallLayer7 = !alongX && RoofPlanTool == 12 && layer == 7;
  t.Owner[r148] = wallLayer7 ? VbRoundInt32(static_cast<double>(OpArg3) * 2000) : VbRoundInt32(static_cast<double>(d) * 20);
  t.Z1[r148] = m(14, layer);
  t.Z2[r148] = m(10, layer);
  if (alongX && d < 1000) t.Param[r148] = VbRoundInt32(static_cast<double>(std::max(d, 0.0f)) * 200);
  for (int32_t r : rows) t.State[r] = state;
}

void ReadLayerThickness() {
  const auto& t = ElementTable;
  const int64_t n = VbRoundInt32(OpArg5);
  if (!t.IsRef(n) || n > t.Count) {
    OpArg6 = 0;
    return;
  }
  if (t.State[n] < -2) OpArg6 = 0;
  else if (t.Z1[n] == kWallLayerMarker) OpArg6 = t.Z2[n] / 10;
  else OpArg6 = static_cast<float>(t.Owner[n]);
}

// ---- the element view's sections ----

// The layer groups of a section in their row order: group i holds layer kLayers[i].
constexpr int kLayers[10] = {1, 2, 11, 10, 9, 8, 7, 3, 4, 5};

struct Group {
  int layer;
  double a5, a6, thickness, offset;
};

// The ten groups of a section with core thickness t: the vertical section (side 2 at +d from the
// reference face, side 1 at -t - d) or the horizontal one (side 2 at -d, side 1 at t + d, its
// dimension lines 0.22 beyond the far core face).
std::array<Group, 10> Groups(double t, bool vertical) {
  const auto& o = BuildUpOffsets;
  const double s2 = vertical ? 1 : -1;
  auto side1 = [&](double d) { return vertical ? -d - t : t + d; };
  const double far = vertical ? 0.15 : 0.22;
  std::array<Group, 10> g{};
  for (int i = 0; i < 10; ++i) {
    const int layer = kLayers[i];
    Group& x = g[static_cast<size_t>(i)];
    x.layer = layer;
    if (layer <= 5) {
      const int k = 5 - layer;  // entry of the layer's outer boundary: 4 for layer 1 .. 0 for layer 5
      x.a5 = s2 * o.Side2[static_cast<size_t>(k)];
      x.a6 = k == 0 ? 0.0 : s2 * o.Side2[static_cast<size_t>(k - 1)];
      x.thickness = o.LayerValue2[static_cast<size_t>(k)];
      x.offset = -0.15 - k * 0.17;
    } else {
      const int k = layer - 7;  // 0 for layer 7 .. 4 for layer 11
      x.a5 = side1(o.Side1[static_cast<size_t>(k)]);
      x.a6 = k == 0 ? side1(0) : side1(o.Side1[static_cast<size_t>(k - 1)]);
      x.thickness = o.LayerValue1[static_cast<size_t>(k)];
      x.offset = t + far + k * 0.17;
    }
  }
  return g;
}

double Overhang(float field, double scale) { return std::fabs(field) >= 100 ? 0.0 : field / scale; }

// The style of a layer from the family's build-up: its colour code when the set is active, else 5.
float LayerStyle(const BuildUpMatrix& f, int c) { return f(2, 6) == 1 && f(1, c) > -1 ? f(1, c) : 5.0f; }

bool DimensionPair(int32_t d) {
  const auto& t = ElementTable;
  return d > 3 && d < t.Count && t.Kind[d] == 226;
}

float Colour(float style) { return style - 100 * std::trunc(style / 100); }

void SaveLayerRows(int32_t r) {
  for (int32_t k = 0; k < 4; ++k)
    if (ElementTable.IsRef(r + k)) UndoSaveRecord(r + k);
}

// The registers of one layer operation: its first row r, boundaries a (the larger) and b, layer c
// and the slopes of its two ends; false when its rows do not lie in the table.
struct LayerCall {
  int32_t r = 0;
  double a = 0, b = 0, ks = 0, ke = 0;
  int c = 1;
};
bool ReadLayerCall(LayerCall& l) {
  l.r = VbRoundInt32(OpArg2);
  if (l.r < 1 || !ElementTable.IsRef(l.r + 3)) return false;
  l.a = std::max(OpArg5, OpArg6), l.b = std::min(OpArg5, OpArg6);
  l.c = std::clamp(VbRoundInt32(OpArg15), 1, BuildUpLayerCount);
  l.ks = -TanDeg(OpArg11), l.ke = -TanDeg(OpArg12);
  return true;
}

// One layer of the vertical section (operations 16, 26, 27, 29).
void VerticalLayer(int op) {
  auto& t = ElementTable;
  LayerCall l;
  if (!ReadLayerCall(l)) return;
  const int32_t r = l.r;
  const double a = l.a, b = l.b, ks = l.ks, ke = l.ke;
  const int c = l.c;
  const BuildUpMatrix& f = BuildUpMatrixOf(op == 26 ? BuildUpFamily::Wall : op == 27 ? BuildUpFamily::Roof : BuildUpFamily::Ceiling);
  double esa, eea, esb, eeb;
  float style = OpArg4;
  if (op == 27 || op == 29) {
    const double es = Overhang(f(6, c), 100), ee = Overhang(f(7, c), -100);
    esa = es + a * ks, eea = ee + a * ke, esb = es + b * ks, eeb = ee + b * ke;
    style = LayerStyle(f, c);
  } else if (op == 26) {
    esa = esb = Overhang(f(6, c), 100);
    eea = eeb = Overhang(f(7, c), -100);
  } else {
    esa = OpArg7, eea = OpArg8;
    esb = OpArg7 + (b - a) * ks, eeb = OpArg8 + (b - a) * ke;
  }
  SaveLayerRows(r);
  const auto keep = [&] {
    t.Z1[r] = static_cast<float>(esa * 100);
    t.Z2[r] = static_cast<float>(-eea * 100);
    t.Owner[r] = VbRoundInt32(OpArg11 * 1000.0);
    t.Owner[r + 1] = VbRoundInt32(OpArg12 * 1000.0);
  };
  keep();
  SegmentList.X1[3] = SegmentList.X1[13] = -1000;
  const double x5 = OpPoint5X, y5 = OpPoint5Y, x6 = OpPoint6X, y6 = OpPoint6Y;
  OrientPointsToSegment(r, x5 + b, y5 + esb, x6 + b, y6 + eeb, x6 + a, y6 + eea, x5 + a, y5 + esa, 145, style);
  const bool absent = OpArg3 < 0.0001f;
  for (int32_t k = 0; k < 4; ++k) t.State[r + k] = absent ? StateDeleted : StateShown;
  // The overhangs and angles stay on the layer's rows whatever the rewrite did with them.
  keep();
  if (op != 16) {
    t.Z1[r + 1] = f(8, c), t.Z2[r + 1] = f(9, c);
    t.Owner[r + 2] = VbRoundInt32(f(6, c) * 20.0), t.Z1[r + 2] = f(12, c), t.Z2[r + 2] = f(13, c);
    t.Z1[r + 3] = f(14, c), t.Z2[r + 3] = f(10, c);
  }
  const int32_t d = VbRoundInt32(OpArg13);
  if ((op != 16 && op != 26) || !DimensionPair(d) || !t.IsRef(d + 1)) return;
  if (absent) {
    for (int32_t k : {d, d + 1}) UndoSaveRecord(k), t.State[k] = StateDeleted;
    return;
  }
  MemberCreatedFlag = 1;
  const float xd = static_cast<float>(x5 - OpArg14);
  const float colour = Colour(style);
  auto write = [&](int32_t row, double value, double y0, double y1) {
    float angle = 90, st = colour;
    ChangeRecord(row, static_cast<float>(value), OpArg14, xd, static_cast<float>(std::min(y0, y1)), xd,
                 static_cast<float>(std::max(y0, y1)), angle, st, 226, 1);
    t.Z2[row] = OpArg14;
  };
  write(d, esa, -y5, -y5 - esa);
  write(d + 1, -eea, -y6, -y6 - eea);
  if (op == 26 && OpFlag1 == 0)
    for (int32_t k : {d, d + 1}) t.State[k] = StateDeleted;
}

// The end angles of an element outline for the roof section (0 where they cannot be told).
void ElementEndAngles(double& start, double& end) {
  const auto& t = ElementTable;
  start = end = 0;
  const int32_t e = VbRoundInt32(OpArg7);
  if (!(e > 3 && e < t.Count)) return;
  const int32_t o = t.Owner[e];
  if (!(o > 3 && o < t.Count) || t.Kind[o] != 145 || t.Kind[o + 1] != 146) return;
  ElementBaseLines bl;
  if (!base_lines_detail::ReadElementBaseLines(o, bl)) return;
  const auto& sl = SegmentList;
  double p1x = bl.Ax, p1y = bl.Ay, p2x = bl.Bx, p2y = bl.By;
  double sx = bl.Dx, sy = bl.Dy, fx = bl.Cx, fy = bl.Cy;
  if (sl.X1[13] != -1000) {
    int j = 13;
    while (j < 20 && sl.X1[static_cast<size_t>(j + 1)] != -1000) ++j;
    sx = sl.X1[static_cast<size_t>(j)], sy = sl.Y1[static_cast<size_t>(j)];
  }
  if (sl.X1[3] != -1000) fx = sl.X1[3], fy = sl.Y1[3];
  const double angle = t.Angle[o];
  if (angle <= 0) p1x = -p1x, sx = -sx, p2x = -p2x, fx = -fx;
  const double A = std::fabs(angle), ca = CosDeg(A), sa = SinDeg(A);
  auto turn = [&](double x, double y) {
    return std::pair<double, double>{(x - p1x) * ca - (y - p1y) * sa, (x - p1x) * sa + (y - p1y) * ca};
  };
  const auto S = turn(sx, sy), P2 = turn(p2x, p2y), F = turn(fx, fy);
  if (std::hypot(S.first, S.second) > 0.015) start = -(SegmentAngle(0.0, 0.0, S.first, S.second) + 90);
  if (std::hypot(F.first - P2.first, F.second - P2.second) > 0.015)
    end = -(SegmentAngle(P2.first, P2.second, F.first, F.second) + 90);
  if (angle <= 0) std::swap(start, end);
}

// A whole vertical section (operations 8, 19, 20).
void VerticalSection(int op) {
  const auto& t = ElementTable;
  const double core = OpArg1, h = OpArg4;
  const int32_t R = VbRoundInt32(OpArg5), D = VbRoundInt32(OpArg6);
  OpPoint5X = -0.8f, OpPoint5Y = 0, OpPoint6X = -0.8f, OpPoint6Y = static_cast<float>(-h);
  double start = 0, end = 0;
  if (op == 19) ElementEndAngles(start, end);
  const int per = op == 8 ? 16 : op == 19 ? 27 : 29;
  const auto groups = Groups(core, true);
  for (int i = 0; i < 10; ++i) {
    const Group& g = groups[static_cast<size_t>(i)];
    const int32_t r = R + 4 * i;
    if (!t.IsRef(r + 1)) continue;
    OpArg2 = static_cast<float>(r);
    OpArg13 = static_cast<float>(D + 2 * i);
    OpArg15 = static_cast<float>(g.layer);
    OpArg3 = static_cast<float>(g.thickness);
    OpArg5 = static_cast<float>(g.a5), OpArg6 = static_cast<float>(g.a6);
    OpArg14 = static_cast<float>(g.offset);
    OpArg4 = static_cast<float>(t.SubCode[r]);
    OpArg7 = t.Z1[r] / 100, OpArg8 = t.Z2[r] / -100;
    if (op == 8) {
      OpFlag1 = 1;
      OpArg11 = t.Owner[r] / 1000.0f, OpArg12 = t.Owner[r + 1] / 1000.0f;
    } else {
      OpFlag1 = 0;
      OpArg11 = static_cast<float>(start), OpArg12 = static_cast<float>(end);
    }
    OpCode = static_cast<float>(per);
    VerticalLayer(per);
  }
}

// One layer of the horizontal section (operations 18, 28, 30).
void HorizontalLayer(int op) {
  auto& t = ElementTable;
  LayerCall l;
  if (!ReadLayerCall(l)) return;
  const int32_t r = l.r;
  const double a = l.a, b = l.b, ks = l.ks, ke = l.ke;
  const int c = l.c;
  const BuildUpMatrix& f = BuildUpMatrixOf(op == 28 ? BuildUpFamily::Roof : BuildUpFamily::Ceiling);
  double L, M;
  float style = OpArg4;
  if (op == 18) {
    L = OpArg7, M = OpArg8;
  } else {
    L = Overhang(f(8, c), 100) + a * ks;
    M = Overhang(f(9, c), -100) + a * ke;
    style = LayerStyle(f, c);
  }
  const double Lb = L + (b - a) * ks, Mb = M + (b - a) * ke;
  SaveLayerRows(r);
  const auto keep = [&] {
    t.Z1[r + 1] = static_cast<float>(L * 100);
    t.Z2[r + 1] = static_cast<float>(-M * 100);
    t.Owner[r] = VbRoundInt32(OpArg11 * 1000.0);
    t.Owner[r + 1] = VbRoundInt32(OpArg12 * 1000.0);
  };
  keep();
  SegmentList.X1[3] = SegmentList.X1[13] = -1000;
  const double x5 = OpPoint5X, y5 = OpPoint5Y, x6 = OpPoint6X, y6 = OpPoint6Y;
  OrientPointsToSegment(r, x5 - L, y5 + b, x6 - M, y6 + b, x6 - Mb, y6 + a, x5 - Lb, y5 + a, 145, style);
  keep();
  const double thickness = OpArg3;
  if (op != 18) {
    t.Owner[r + 2] = VbRoundInt32(f(6, c) * 20.0), t.Z1[r + 2] = f(12, c), t.Z2[r + 2] = f(13, c);
    t.Owner[r + 3] = VbRoundInt32(thickness * 2000), t.Z1[r + 3] = f(14, c), t.Z2[r + 3] = f(10, c);
    if (thickness < 10) t.Param[r + 3] = VbRoundInt32(std::max(thickness, 0.0) * 20000);
  }
  const bool absent = thickness < 0.0001;
  for (int32_t k = 0; k < 4; ++k) t.State[r + k] = absent ? StateDeleted : StateShown;
  const int32_t d = VbRoundInt32(OpArg13);
  if (op != 18 || !DimensionPair(d) || !t.IsRef(d + 1)) return;
  if (absent) {
    for (int32_t k : {d, d + 1}) UndoSaveRecord(k), t.State[k] = StateDeleted;
    return;
  }
  const float colour = Colour(style);
  const double J = OpArg14;
  MemberCreatedFlag = 1;
  auto write = [&](int32_t row, double value, double x, double y, double over) {
    const double yy = -y - J;
    float angle = 0, st = colour;
    // The end on the reference line is the first point unless the overhang is there.
    if (over < 0.0001)
      ChangeRecord(row, static_cast<float>(value), static_cast<float>(J), static_cast<float>(x), static_cast<float>(yy),
                   static_cast<float>(x - over), static_cast<float>(yy), angle, st, 226, 1);
    else
      ChangeRecord(row, static_cast<float>(value), static_cast<float>(J), static_cast<float>(x - over), static_cast<float>(yy),
                   static_cast<float>(x), static_cast<float>(yy), angle, st, 226, 1);
    t.Z2[row] = static_cast<float>(J);
  };
  write(d, L, x5, y5, L);
  write(d + 1, -M, x6, y6, M);
}

// A whole horizontal section (BuildUpHelper 1, 5, 6).
void HorizontalSection(int op) {
  const auto& t = ElementTable;
  const double core = OpArg1, l = OpArg3, y = OpArg4;
  const int32_t R = VbRoundInt32(OpArg5), D = VbRoundInt32(OpArg6);
  OpPoint5X = 0, OpPoint5Y = static_cast<float>(y), OpPoint6X = static_cast<float>(l), OpPoint6Y = static_cast<float>(y);
  const int per = op == 1 ? 18 : op == 5 ? 28 : 30;
  const auto groups = Groups(core, false);
  for (int i = 0; i < 10; ++i) {
    const Group& g = groups[static_cast<size_t>(i)];
    const int32_t r = R + 4 * i;
    if (!t.IsRef(r + 1)) continue;
    OpArg2 = static_cast<float>(r);
    OpArg4 = static_cast<float>(t.SubCode[r]);
    OpArg7 = t.Z1[r + 1] / 100, OpArg8 = t.Z2[r + 1] / -100;
    const bool square = op != 1 && i == 0;
    OpArg11 = square ? 0 : t.Owner[r] / 1000.0f;
    OpArg12 = square ? 0 : t.Owner[r + 1] / 1000.0f;
    OpArg13 = static_cast<float>(D + 2 * i);
    OpArg5 = static_cast<float>(g.a5), OpArg6 = static_cast<float>(g.a6);
    OpArg3 = static_cast<float>(g.thickness);
    OpArg14 = static_cast<float>(g.offset);
    OpArg15 = static_cast<float>(g.layer);
    OpFlag1 = op == 1 ? 1 : 0;
    OpCode = static_cast<float>(per);
    HorizontalLayer(per);
  }
}

// The vertical wall section from the scaled layer thicknesses in the registers (BuildUpHelper 3, 4).
void WallSection(int op) {
  const auto& t = ElementTable;
  const int32_t R = VbRoundInt32(OpArg1) - 45;
  const int32_t o = CurrentOverlay;
  const int32_t T = OverlayTableColumns::IsOverlay(o) ? OverlayTable.MemberChainTail[static_cast<size_t>(o)] : 0;
  const double core = OpArg2;
  // Scaled thicknesses (cm x 20) by layer.
  std::array<double, 12> s{};
  s[5] = OpArg3, s[4] = OpArg4, s[3] = OpArg5, s[2] = OpArg8, s[1] = OpArg9;
  s[7] = OpArg10, s[8] = OpArg11, s[9] = OpArg12, s[10] = OpArg6, s[11] = OpArg7;
  const float flag = OpFlag1;
  const auto groups = Groups(core, false);  // the thicknesses of the calls
  for (int i = 0; i < 10; ++i) {
    const int layer = kLayers[i];
    const int32_t r = R + 4 * i;
    if (r < 1 || !t.IsRef(r + 1)) continue;
    double outer = 0, inner = 0;
    int j = 0;
    if (layer <= 5) {
      for (int k = 5; k >= layer; --k) outer += s[static_cast<size_t>(k)];
      inner = outer - s[static_cast<size_t>(layer)];
      OpArg5 = static_cast<float>(-outer / 2000), OpArg6 = static_cast<float>(-inner / 2000);
      j = 5 - layer;
      OpArg14 = static_cast<float>(0.15 + j * 0.17);
    } else {
      for (int k = 7; k <= layer; ++k) outer += s[static_cast<size_t>(k)];
      inner = outer - s[static_cast<size_t>(layer)];
      OpArg5 = static_cast<float>(core + outer / 2000), OpArg6 = static_cast<float>(core + inner / 2000);
      j = layer - 7;
      OpArg14 = static_cast<float>(-core - 0.15 - j * 0.17);
    }
    const size_t slot = static_cast<size_t>(45 - 4 * i);
    OpArg4 = static_cast<float>(ProfileDirty[slot]);
    OpArg7 = -OutlineBuffer.X[slot];
    OpArg8 = -OutlineBuffer.X[slot - 1];
    OpArg11 = t.Owner[r] / 1000.0f, OpArg12 = t.Owner[r + 1] / 1000.0f;
    OpArg2 = static_cast<float>(r);
    OpArg3 = static_cast<float>(groups[static_cast<size_t>(i)].thickness);
    OpArg13 = static_cast<float>(T + 55 + 2 * i);
    OpArg15 = static_cast<float>(layer);
    OpFlag1 = flag;
    const int per = op == 3 ? 16 : 26;
    OpCode = static_cast<float>(per);
    VerticalLayer(per);
  }
}

}  // namespace layer_contours

BuildUpFamily LayerContourFamily() {
  return RoofPlanTool == 12 ? BuildUpFamily::Wall : RoofPlanTool == 26 ? BuildUpFamily::Ceiling : BuildUpFamily::Roof;
}

void FillBuildUpOffsets(BuildUpFamily f) {
  auto& o = BuildUpOffsets;
  static constexpr int kSide2Slots[5] = {3, 4, 5, 6, 7};
  static constexpr int kSide1Slots[5] = {0, 1, 2, 8, 9};
  for (size_t k = 0; k < 5; ++k) {
    o.LayerValue2[k] = layer_contours::DefinitionValue(f, kSide2Slots[k]) / 100;
    o.LayerValue1[k] = layer_contours::DefinitionValue(f, kSide1Slots[k]) / 100;
  }
  o.Side1 = o.LayerValue1;
  o.Side2 = o.LayerValue2;
  for (size_t k = 1; k < 5; ++k) {
    o.Side1[k] += o.Side1[k - 1];
    o.Side2[k] += o.Side2[k - 1];
  }
}

void LayerContourOps() {
  switch (VbRoundInt32(OpCode)) {
    case 10: layer_contours::AppendLayerOutline(false); break;
    case 11: layer_contours::AppendLayerOutline(true); break;
    case 15: layer_contours::ReadLayerThickness(); break;
    case 8: case 19: case 20: layer_contours::VerticalSection(VbRoundInt32(OpCode)); break;
    case 16: case 26: case 27: case 29: layer_contours::VerticalLayer(VbRoundInt32(OpCode)); break;
    case 18: case 28: case 30: BuildUpHelper(); break;
    default: break;
  }
}

void BuildUpHelper() {
  switch (const int op = VbRoundInt32(OpCode)) {
    case 1: case 5: case 6: layer_contours::HorizontalSection(op); break;
    case 3: case 4: layer_contours::WallSection(op); break;
    case 18: case 28: case 30: layer_contours::HorizontalLayer(op); break;
    default: break;
  }
}

}  // namespace vovida
