#include "walls/ceiling_element.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/redraw.h"
#include "drawing/window_events.h"
#include "geometry/base_lines.h"
#include "geometry/element_surfaces.h"
#include "geometry/layer_contours.h"
#include "geometry/member_processings.h"
#include "geometry/trim_upcalls.h"
#include "model/change_record.h"
#include "model/current_element.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/active_build_up.h"
#include "walls/upcalls.h"

namespace vovida {
namespace ceiling_element {

struct V3 {
  double x = 0, y = 0, z = 0;
};
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool Live(int32_t r) { return ElementTable.IsRef(r) && r <= ElementTable.Count && IsLiveState(ElementTable.State[r]); }

// The thickness slot of build-up column 1 to 11.
int SlotOfColumn(int k) {
  static constexpr int kSlot[12] = {0, 7, 6, 5, 4, 3, 10, 0, 1, 2, 8, 9};
  return kSlot[k];
}

// The first overlay a new element view may take (3 to 500 without 168 to 170, no member rows).
bool FreeOverlayLeft() {
  for (size_t o = 3; o <= OverlayTableColumns::Size; ++o)
    if ((o < 168 || o > 170) && OverlayTable.MemberChainTail[o] == 0) return true;
  return false;
}

struct Element {
  bool ceiling = true;
  BuildUpFamily family = BuildUpFamily::Ceiling;
  int32_t mark = 0;  // OpArg1
  double a = 0, pitch = 0;
  double L = 0, W = 0, w = 0;
  double labelX = 0, labelY = 0;  // the label point, y as stored (negated)
  double diagonal = 0;
  int32_t overlay = 0, number = 0;
};

// Moves the label point clear of wall markers, element markers and profile marks of overlay 1.
void ClearLabel(Element& e) {
  const auto& t = ElementTable;
  for (int pass = 0; pass < 5; ++pass) {
    bool moved = false;
    int32_t r = OverlayTable.LineChainLast[1];
    for (int64_t k = 0; t.IsRef(r) && r <= t.Count && k <= t.Capacity; ++k) {
      const bool live = t.State[r] >= -2;
      const bool pair = t.IsRef(r + 1) && t.Kind[r + 1] == ElementKind::WallHead;
      const bool tests[3] = {live && t.Kind[r] == ElementKind::WallHead2 && pair,
                             live && t.Kind[r] == ElementKind::CeilingElement && pair,
                             live && t.Kind[r] == ElementKind::ProfileMark};
      for (int kind = 0; kind < 3; ++kind) {
        if (!tests[kind]) continue;
        for (int i = 0; i < 5; ++i) {
          if (std::hypot(t.X1[r] - e.labelX, t.Y1[r] - e.labelY) >= 0.15) break;
          if (kind == 1) {
            e.labelY += 0.3;
          } else {
            e.labelX += 0.3 * CosDeg(e.a);
            e.labelY += 0.3 * SinDeg(e.a);
          }
          moved = true;
        }
      }
      if (r == OverlayTable.LineChainFirst[1] || t.Link[r] == r) break;
      r = t.Link[r];
    }
    if (!moved) break;
  }
}

int32_t ElementNumber(const Element& e) {
  const auto& t = ElementTable;
  if (SettingsMatrix(6, 26) == 1 && OpArg3 > 0) {
    const int32_t m = VbRoundInt32(OpArg3);
    if (m > 999) return m;
    const int32_t storey = CurrentStorey == 0 ? UpperStoreyCount : CurrentStorey;
    const float h = storey >= 0 && storey < static_cast<int32_t>(StoreyHeights.size()) ? StoreyHeights[static_cast<size_t>(storey)] : 0.0f;
    const int tool = MemberProfileTool >= 0 && MemberProfileTool <= MemberProfileTableCells::MaxKind ? MemberProfileTool : 0;
    return MemberProfileTable(2, tool) > h + 1 ? 1000 * m + 20 : 1000 * m + 10;
  }
  const float familyAngle = RoofPlanTool == 26 ? 1.0f : 0.0f;
  std::set<int32_t> used;
  int32_t kept = 0;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t k = 0; t.IsRef(r) && r <= t.Count && k <= t.Capacity; ++k) {
    if (Live(r) && t.Kind[r] == ElementKind::CeilingElement && t.IsRef(r + 1) && t.Kind[r + 1] == ElementKind::WallHead &&
        t.Angle[r + 1] == familyAngle && kept < 499) {
      used.insert(VbRoundInt32(t.Z1[r + 1]));
      ++kept;
    }
    if (r == OverlayTable.LineChainFirst[1] || t.Link[r] == r) break;
    r = t.Link[r];
  }
  (void)e;
  for (int32_t n = 1; n <= 500; ++n)
    if (!used.count(n)) return n;
  return 500;
}

int32_t Member(double x1, double y1, double x2, double y2, double digit, int32_t kind = 1) {
  EditStepOps(x1, y1, x2, y2, digit, kind, 0, 0);
  return ElementTable.Count;
}

int32_t Drawing(float z1, float z2, float x1, float y1, float x2, float y2, float angle, float style, int32_t kind,
                int mode = 1) {
  AppendRecord(z1, z2, x1, y1, x2, y2, angle, style, static_cast<float>(kind), mode);
  return ElementTable.Count;
}

// The end angles of a roof element's layer section from the roof face's reference member.
void EndAngles(double& first, double& second, float base[4]) {
  const auto& t = ElementTable;
  first = second = 0;
  base[0] = base[1] = base[2] = base[3] = 0;
  const int32_t c = CurrentRefRecord;
  if (!(c > 3 && c < t.Count)) return;
  const int32_t u = t.Owner[c];
  if (!(u > 3 && u < t.Count) || t.Kind[u] != 145 || t.Kind[u + 1] != 146) return;
  ElementBaseLines b;
  if (!base_lines_detail::ReadElementBaseLines(u, b)) return;
  double ex = b.Cx, ey = b.Cy;
  if (SegmentList.X1[13] != SegmentListEnd) {
    for (int i = 13; i <= 20 && SegmentList.X1[static_cast<size_t>(i)] != SegmentListEnd; ++i)
      ex = SegmentList.X1[static_cast<size_t>(i)], ey = SegmentList.Y1[static_cast<size_t>(i)];
  }
  double fx = b.Dx, fy = b.Dy;
  if (SegmentList.X1[3] != SegmentListEnd) fx = SegmentList.X1[3], fy = SegmentList.Y1[3];
  double x0 = b.Ax, y0 = b.Ay, x1 = b.Bx, y1 = b.By;
  const bool falling = t.Angle[u] <= 0;
  if (falling) x0 = -x0, x1 = -x1, ex = -ex, fx = -fx;
  base[0] = static_cast<float>(x0), base[1] = static_cast<float>(y0), base[2] = static_cast<float>(x1), base[3] = static_cast<float>(y1);
  const double q = std::fabs(t.Angle[u]);
  auto turn = [&](double x, double y, double& rx, double& ry) {
    const double dx = x - x0, dy = y - y0;
    rx = dx * CosDeg(q) - dy * SinDeg(q);
    ry = dx * SinDeg(q) + dy * CosDeg(q);
  };
  double erx = 0, ery = 0, frx = 0, fry = 0, brx = 0, bry = 0;
  turn(ex, ey, erx, ery);
  turn(fx, fy, frx, fry);
  turn(x1, y1, brx, bry);
  if (std::hypot(erx, ery) > 0.015) first = -(SegmentAngle(0.0, 0.0, erx, ery) + 90);
  if (std::hypot(frx - brx, fry - bry) > 0.015) second = -(SegmentAngle(brx, bry, frx, fry) + 90);
  if (falling) std::swap(first, second);
}

// The rows of the element view.
void ViewRows(const Element& e) {
  auto& t = ElementTable;
  const double L = e.L, W = e.W, w = e.w;
  const size_t V = static_cast<size_t>(e.overlay);
  const BuildUpMatrix& m = BuildUpMatrixOf(e.family);
  const bool active = m(2, 6) == 1;
  const int32_t r1 = Drawing(0, 0, static_cast<float>(L), -0.2f, -300, 0, 0, 0, 206);
  t.State[r1] = StateDeleted;
  const int32_t r2 = Member(0, 0, 0, -0.2, 4, 140);
  t.Z1[r2] = static_cast<float>(e.overlay), t.Z2[r2] = 3, t.Param[r2] = 0;
  const int32_t r3 = Member(L, 0, L, -0.2, 4, 140);
  t.Z1[r3] = static_cast<float>(CurrentStorey), t.Param[r3] = 0;
  t.Code[r3] = 10 * (t.Code[r3] / 10) + 3;
  const int32_t keepLayer = CurrentDrawingLayer;
  auto line = [&](int32_t layer, double digit, double x1, double y1, double x2, double y2) {
    CurrentDrawingLayer = layer;
    Member(x1, y1, x2, y2, digit);
  };
  line(13, 208, -0.8 - 2 * w, -W, -0.8 + w, -W);
  line(14, 208, -0.8 - 2 * w, -W, -0.8 + w, -W);
  line(0, 8, -0.8, 0, -0.8, -W);
  line(0, 8, -0.8 - w, 0, -0.8 - w, -W);
  line(0, 8, -0.8 - w, -W, -0.8, -W);
  line(15, 208, -0.8 - 2 * w, -W, -0.8 + w, -W);
  line(0, 208, -0.8 - 2 * w, 0, -0.8 + w, 0);
  line(0, 8, -0.8 - w, 0, -0.8, 0);
  CurrentDrawingLayer = keepLayer;

  const auto& o = OverlayTable;
  const double plan = o.ViewY2[2] - o.ViewY1[2];
  const double k = std::fabs(plan) > 1e-9 ? (o.ViewY2[V] - o.ViewY1[V]) / plan / 5 : 0;
  const float xt = static_cast<float>(-1.8 - 0.9 * (o.ViewX2[2] - o.ViewX1[2]) * k);
  const float yt = static_cast<float>(-(o.ViewY1[V] + 0.5) - 0.8);
  const bool roofTool = RoofPlanTool == 27;
  const float face = roofTool && t.IsRef(e.mark) && t.Param[e.mark] > 0 ? static_cast<float>(t.Param[e.mark]) : 0.0f;
  const int32_t r12 = Drawing(face, 0, xt, yt, 0, 0, 0, 0, 254);
  t.X2[r12] = CeilingType;
  const int32_t r13 = Drawing(static_cast<float>(e.number), static_cast<float>(CurrentStorey), xt, yt, 0, 0, 0, 0, 249);
  t.Param[r13] = VbRoundInt32(w * 10000);
  Drawing(0, 254, -1.8f, static_cast<float>(-(o.ViewY1[V] + 0.5)), 0, 0, 0, 0, 254);
  Drawing(static_cast<float>(L), 0, 0, static_cast<float>(W + 1), static_cast<float>(L), static_cast<float>(W + 1), 0, 8,
          ElementKind::Dimension);
  const int32_t r16 = Member(0, 1.3, L, 1.3, 5, 140);
  t.Z1[r16] = 1140;

  // Layer section beside the element: the core's upper face at x -0.8.
  double first = 0, second = 0;
  float base[4] = {};
  if (!e.ceiling) EndAngles(first, second, base);
  OpPoint5X = -0.8f, OpPoint5Y = 0;
  OpPoint6X = -0.8f, OpPoint6Y = static_cast<float>(-W);
  const auto& d = e.family == BuildUpFamily::Ceiling ? CeilingDefinition : RoofDefinition;
  auto sl = [&](int slot) { return d[static_cast<size_t>(slot)] / 100.0; };
  for (int col : {1, 2, 11, 10, 9, 8, 7, 3, 4, 5}) {
    double inner = 0, outer = 0;
    switch (col) {
      case 5: inner = 0, outer = sl(3); break;
      case 4: inner = sl(3), outer = sl(3) + sl(4); break;
      case 3: inner = sl(3) + sl(4), outer = inner + sl(5); break;
      case 2: inner = sl(3) + sl(4) + sl(5), outer = inner + sl(6); break;
      case 1: inner = sl(3) + sl(4) + sl(5) + sl(6), outer = inner + sl(7); break;
      case 7: inner = -w, outer = -w - sl(0); break;
      case 8: inner = -w - sl(0), outer = inner - sl(1); break;
      case 9: inner = -w - sl(0) - sl(1), outer = inner - sl(2); break;
      case 10: inner = -w - sl(0) - sl(1) - sl(2), outer = inner - sl(8); break;
      case 11: inner = -w - sl(0) - sl(1) - sl(2) - sl(8), outer = inner - sl(9); break;
      default: break;
    }
    OpArg13 = static_cast<float>(col);
    OpArg14 = static_cast<float>(SlotOfColumn(col));
    OpArg3 = static_cast<float>(sl(SlotOfColumn(col)));
    const float code = m(1, col);
    OpArg4 = active && code > -1 ? code : 5.0f;
    OpArg5 = static_cast<float>(outer), OpArg6 = static_cast<float>(inner);
    const float v6 = m(6, col), v7 = m(7, col);
    OpArg7 = OpArg9 = BuildUpValueSet(v6) ? v6 / 100 : 0.0f;
    OpArg8 = OpArg10 = BuildUpValueSet(v7) ? -v7 / 100 : 0.0f;
    OpArg11 = static_cast<float>(first), OpArg12 = static_cast<float>(second);
    OpCode = 10;
    LayerContourOps();
  }
  for (int i = 0; i < 20; ++i) {
    if (!e.ceiling) MemberCreatedFlag = 1;
    const int32_t r = Drawing(0, 0, base[0], base[1], base[2], base[3], 0, 0, ElementKind::Dimension);
    t.State[r] = -1;
  }
  OpArg1 = static_cast<float>(w), OpArg2 = 1.3f, OpArg3 = static_cast<float>(L);
  OpCode = 1;
  ApplyActiveBuildUp();
  for (int col : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 6}) {
    for (int half = 0; half < 2; ++half) {
      const int32_t r = Drawing(0, 0, 0, 0, 0, 0, 0, 0, 256, 0);
      t.Kind[r] = 256, t.State[r] = StateDeleted, t.Ref[r] = 1771, t.Code[r] = 0;
      const int f = 15 + 6 * half;
      t.X1[r] = m(f, col), t.Y1[r] = m(f + 1, col), t.Z1[r] = m(f + 2, col);
      t.X2[r] = m(f + 3, col), t.Y2[r] = m(f + 4, col), t.Z2[r] = m(f + 5, col);
      if (col == 6 && half == 0 && e.ceiling) t.Angle[r] = d[10];
      if (col == 6 && half == 1) t.Param[r] = active && m(1, 6) > -1 ? VbRoundInt32(m(1, 6)) : 5;
    }
  }
  for (int i = 0; i < 2; ++i) {
    MemberCreatedFlag = 1;
    const int32_t r = Drawing(0, 0, 0, 0, 0, 0, 0, 0, 272);
    t.State[r] = StateDeleted, t.Ref[r] = 0;
    t.Z1[r] = t.Z2[r] = i == 0 ? 48800.0f : 0.0f;
  }

  // Legend.
  TextAngle = 0, TextOption = 0;
  if (TextLines.size() < 8) TextLines.resize(8);
  for (size_t i = 1; i <= 7; ++i) TextLines[i].clear();
  const double D = t.Y1[r2] + 1.3, R = 0.17, g = 0.15 - std::fabs(w);
  const BuildUpNames& names = BuildUpNamesOf(e.family);
  for (int col = 1; col <= 11; ++col) {
    const float cm = d[static_cast<size_t>(SlotOfColumn(col))];
    OpText.clear();
    if (cm > 0.001f) OpText = names[static_cast<size_t>(col)].substr(0, 16) + " " + SingleText(cm) + UiText[3071];
    OpCode = 4;
    up::BuildUpLayerOps();
    double P = 0;
    if (col <= 5) P = 0.15 + (5 - col) * R;
    else if (col == 6) P = -0.05 - w / 3;
    else P = -0.37 - (col - 7) * R + g;
    const float code = m(1, col);
    OpArg1 = static_cast<float>(D - P);
    OpArg2 = col == 7 ? code : static_cast<float>(code - 100 * std::trunc(code / 100));
    OpCode = 5;
    up::BuildUpLayerOps();
  }
}

void Generate() {
  auto& t = ElementTable;
  auto& p = ElementPolygon;
  Element e;
  e.ceiling = OpArg2 != 0;
  e.family = RoofPlanTool == 26 ? BuildUpFamily::Ceiling : BuildUpFamily::Roof;
  e.mark = VbRoundInt32(OpArg1);
  if (e.ceiling) {
    e.a = CeilingBeamDirection;
  } else {
    if (!t.IsRef(e.mark)) return;
    e.a = t.Angle[e.mark];
    const int32_t u = t.Owner[e.mark];
    if (u < 4 || !t.IsRef(u) || std::fabs(t.Angle[u]) < 0.0001f) return;
    e.pitch = std::fabs(t.Angle[u]);
  }
  // No view overlay left: nothing is written (OpArg1 = 0 tells the caller).
  if (!FreeOverlayLeft()) {
    OpArg1 = 0;
    return;
  }
  const int32_t outer = std::clamp(p.Flag2[1], 0, ElementPolygonCount);
  const double s = SinDeg(e.a), c = CosDeg(e.a);
  double minU = 1e30, maxU = -1e30, minV = 1e30, maxV = -1e30;
  for (int32_t i = 1; i <= outer; ++i) {
    const double u = p.X[i] * s + p.Y[i] * c, v = p.X[i] * c - p.Y[i] * s;
    minU = std::min(minU, u), maxU = std::max(maxU, u), minV = std::min(minV, v), maxV = std::max(maxV, v);
  }
  if (outer < 1) minU = maxU = minV = maxV = 0;
  e.L = maxU - minU, e.W = maxV - minV;
  SectionOriginX = static_cast<float>(minU * s + minV * c);
  SectionOriginY = static_cast<float>(minU * c - minV * s);
  SectionOriginZ = ElementPolygonCount >= 1 ? p.Z[1] : 0.0f;
  const double cu = (minU + maxU) / 2, cv = (minV + maxV) / 2;
  e.labelX = cu * s + cv * c;
  e.labelY = -(cu * c - cv * s);
  e.diagonal = SegmentAngle(0.0, 0.0, e.W, e.L);
  ClearLabel(e);
  e.w = e.ceiling ? CeilingThickness : RoofElementThickness;

  // Plan label and info rows.
  const float lx = static_cast<float>(e.labelX), ly = static_cast<float>(e.labelY);
  const float zLast = ElementPolygonCount >= 1 ? p.Z[static_cast<size_t>(ElementPolygonCount)] : 0.0f;
  MemberCreatedFlag = 1;
  const int32_t r1 = Drawing(zLast, 0, lx, ly, 50, 0, 0, 5, 206);
  t.State[r1] = e.ceiling && SettingsMatrix(2, 10) > 0 ? StateShown : StateDeleted;
  if (e.ceiling && t.State[r1] == StateShown) DimensionOps(t.Angle[r1], r1, 80);
  MemberCreatedFlag = 1;
  const int32_t r2 = Drawing(static_cast<float>(e.w), static_cast<float>(e.L), lx, ly, 0, 0, static_cast<float>(e.a), 5, 247);
  t.Angle[r2] = static_cast<float>(e.a), t.Owner[r2] = 0;
  t.State[r2] = !e.ceiling || SettingsMatrix(3, 10) > 0 ? StateShown : StateDeleted;
  if (e.ceiling && t.State[r2] == StateShown) DimensionOps(t.Angle[r2], r2, 80);

  e.overlay = TakeFreeOverlay();
  UndoSaveRecord(static_cast<int64_t>(t.Capacity) + e.overlay);  // undo frees the view overlay again

  const int32_t layer = CurrentDrawingLayer;
  CurrentDrawingLayer = 0;
  CurrentOverlay = 1;
  MemberCreatedFlag = 1;
  const int32_t marker = Drawing(static_cast<float>(e.overlay), static_cast<float>(e.diagonal), lx, ly, 0, 0,
                                 static_cast<float>(e.a), 0, ElementKind::CeilingElement);
  t.Angle[marker] = static_cast<float>(e.a), t.SubCode[marker] = 0, t.Param[marker] = CurrentStorey;
  e.number = ElementNumber(e);
  CurrentOverlay = 2;
  MemberCreatedFlag = 1;
  const int32_t head = Drawing(static_cast<float>(e.number), static_cast<float>(e.mark), lx, ly, 0, 0,
                               e.ceiling ? 1.0f : 0.0f, 0, ElementKind::WallHead);
  t.Angle[head] = e.ceiling ? 1.0f : 0.0f, t.SubCode[head] = 0;

  CurrentOverlay = e.overlay;
  if (!e.ceiling) e.W = e.W / CosDeg(e.pitch);
  ViewRows(e);
  for (size_t i : {1, 2, 3, 4, 5, 7}) TextLines[i].clear();
  OpArg8 = 0;

  // The element's frame in space.
  V3 D, R;
  V3 O{SectionOriginX, SectionOriginY, SectionOriginZ};
  const double a = e.a;
  if (e.ceiling) {
    D = {0, 0, -1};
    R = {CosDeg(CeilingBeamDirection), -SinDeg(CeilingBeamDirection), 0};
  } else {
    const double pp = e.pitch;
    D = {CosDeg(a) * SinDeg(pp), -SinDeg(a) * SinDeg(pp), -CosDeg(pp)};
    R = {CosDeg(a) * CosDeg(pp), -SinDeg(a) * CosDeg(pp), SinDeg(pp)};
    const int32_t scratch = t.Capacity - 1;
    t.Kind[scratch] = 5, t.Owner[scratch] = e.mark;
    t.X1[scratch] = t.X2[scratch] = SectionOriginX;
    t.Y1[scratch] = t.Y2[scratch] = SectionOriginY;
    FlagLinkedRecordSides(scratch, scratch);
    O.z = t.Z1[scratch];
    const int tool = MemberProfileTool >= 0 && MemberProfileTool <= MemberProfileTableCells::MaxKind ? MemberProfileTool : 0;
    const double h = MemberProfileTable(2, tool) + (CeilingBottomEdge ? RoofElementThickness : 0.0f);
    O = {O.x - h * D.x, O.y - h * D.y, O.z - h * D.z};
    SectionOriginZ = static_cast<float>(O.z);
  }
  const V3 X{SinDeg(a), CosDeg(a), 0};
  SectionDirX = static_cast<float>(D.x), SectionDirY = static_cast<float>(D.y), SectionDirZ = static_cast<float>(D.z);
  RefPointX = static_cast<float>(R.x), RefPointY = static_cast<float>(R.y), RefPointZ = static_cast<float>(R.z);
  for (int32_t i = 1; i <= ElementPolygonCount; ++i) {
    const V3 d{p.X[i] - O.x, p.Y[i] - O.y, p.Z[i] - O.z};
    p.X[i] = static_cast<float>(Dot(d, X));
    p.Y[i] = static_cast<float>(-Dot(d, R));
    p.Z[i] = 0;
  }
  OpCode = 1, OpArg1 = 1, OpArg2 = 117, OpArg3 = static_cast<float>(e.w), OpArg5 = 50, OpArg6 = 4, OpArg7 = 1, OpArg8 = 5;
  OpPoint1X = OpPoint4X = static_cast<float>(D.x), OpPoint1Y = OpPoint4Y = static_cast<float>(D.y);
  OpPoint1Z = OpPoint4Z = static_cast<float>(D.z);
  OpPoint2X = OpPoint5X = static_cast<float>(R.x), OpPoint2Y = OpPoint5Y = static_cast<float>(R.y);
  OpPoint2Z = OpPoint5Z = static_cast<float>(R.z);
  OpPoint3X = static_cast<float>(O.x), OpPoint3Y = static_cast<float>(O.y), OpPoint3Z = static_cast<float>(O.z);
  const int32_t before = t.Count;
  UpdateElementSurfaces();
  const int32_t plate = t.Count > before ? VbRoundInt32(OpArg1) : 0;
  if (plate > 0 && t.Kind[plate] == 279) {
    t.Owner[plate] = marker;
    t.Owner[marker] = plate;
  }
  CurrentOverlay = 2;
  PlanMode = 1;
  SectionOriginX = SectionOriginY = SectionOriginZ = 0;
  CurrentDrawingLayer = layer;

  if (WorkLong17 != 4712) {
    t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
    if (CurrentStorey == UpperStoreyCount || CurrentStorey == 0) up::UpdateProfileMarks(1, 0, 0);
    OpCode = 2, OpArg2 = 0;
    RefreshMemberProcessings();
    OpCode = 5;
    up::DrawPolylines();
    OpCode = 12;
    CurrentElementOps();
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ActiveViewRectangle(ViewScale, ViewOriginX, ViewOriginY, x1, y1, x2, y2);
    Redraw(x1, y1, x2, y2, CurrentOverlay);
  }
  OpArg1 = static_cast<float>(marker);
}

}  // namespace ceiling_element

void GenerateCeilingElement() { ceiling_element::Generate(); }

}  // namespace vovida
