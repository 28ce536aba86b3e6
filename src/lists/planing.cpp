#include "lists/planing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/buffer_drawing.h"
#include "geometry/line_geometry.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "base/number_text.h"
#include "component/solid_registration.h"
#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "lists/class_dialog.h"
#include "lists/cutting_classes.h"
#include "lists/list_window.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"
#include "lists/lists_state.h"
#include "model/element_table.h"

namespace vovida {

namespace planing {

struct Edge {
  double x1, y1, x2, y2;
};

// The edges of the outline whose first edge is `handle` (live rows of kind 118 owned by it).
std::vector<Edge> OutlineEdges(int32_t handle) {
  std::vector<Edge> edges;
  const auto& t = ElementTable;
  if (!t.IsRef(handle)) return edges;
  int32_t r = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (IsLiveState(t.State[i]) && t.Kind[i] == 118 && t.Owner[i] == t.Owner[static_cast<size_t>(handle)])
      edges.push_back({t.X1[i], t.Y1[i], t.X2[i], t.Y2[i]});
    if (r == OverlayTable.MemberChainTail[2] || edges.size() >= 3999) break;
    r = t.Link[i];
  }
  return edges;
}

bool Inside(const std::vector<Edge>& edges, double x, double y) {
  for (int moves = 0; moves < 10; ++moves) {
    bool near = false;
    for (const Edge& e : edges)
      if ((std::fabs(e.y1 - y) < 0.00011 && e.x1 > x - 0.00011) || (std::fabs(e.y2 - y) < 0.00011 && e.x2 > x - 0.00011))
        near = true;
    if (!near) break;
    y += 0.0001;
  }
  int count = 0;
  for (const Edge& e : edges) {
    if (std::fabs(e.y1 - e.y2) <= 0.0001) continue;
    if (y < std::min(e.y1, e.y2) - 0.0001 || y > std::max(e.y1, e.y2) + 0.0001) continue;
    const double cx = e.x1 + (y - e.y1) * (e.x2 - e.x1) / (e.y2 - e.y1);
    if (cx > x - 0.0001) ++count;
  }
  return count % 2 == 1;
}

void Put(int32_t k, int32_t zoneCheck, float x, float y, float code, float attr1) {
  auto& b = PointBuffer;
  if (k < 0 || k >= static_cast<int32_t>(b.X.size()) || k > zoneCheck) return;
  b.X[static_cast<size_t>(k)] = x;
  b.Y[static_cast<size_t>(k)] = y;
  b.Code[static_cast<size_t>(k)] = code;
  b.Attr1[static_cast<size_t>(k)] = attr1;
}

// Operation 11: the planed portion of one member against one outline.
void PlanedPortion() {
  auto& t = ElementTable;
  auto& b = PointBuffer;
  const int32_t h = VbRoundInt32(OpArg1);
  const int32_t handle = VbRoundInt32(OpCode);
  OpArg2 = 0;
  if (h < 5 || !t.IsRef(static_cast<int64_t>(h) + 7) || b.X.size() < 8000) return;
  const std::vector<Edge> edges = OutlineEdges(handle);
  for (size_t k = 0; k < edges.size(); ++k)
    Put(1001 + static_cast<int32_t>(k), 4999, static_cast<float>(edges[k].x1), static_cast<float>(edges[k].y1),
        static_cast<float>(edges[k].x2), static_cast<float>(edges[k].y2));

  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return;
  const size_t hi = static_cast<size_t>(h);
  const double width = t.Z1[hi - 2], height = t.Z2[hi - 2];
  const double length = t.Z1[hi - 3];
  const double s0 = t.Param[hi - 4] / 10000.0;
  const double x1 = f.A0X, y1 = f.A0Y, z1 = f.A0Z, x2 = f.A1X, y2 = f.A1Y, z2 = f.A1Z;
  const double L = PointDistance(x1, y1, x2, y2);
  const double WX = MemberFrame.WX, WY = MemberFrame.WY, VX = MemberFrame.VX, VY = MemberFrame.VY;

  if (L <= 0.001) {
    // A vertical member: tested at the four corners of its cross-section.
    const double qx = x1 - height * MemberFrame.UX, qy = y1 - height * MemberFrame.UY;
    const double ql = PointDistance(x1, y1, qx, qy);
    const double dx = ql > 0 ? (qx - x1) / ql : 1, dy = ql > 0 ? (qy - y1) / ql : 0;
    const double nx = -dy, ny = dx;
    const double p1x = x1 - width * VX, p1y = y1 - width * VY;
    const double q1x = qx - width * VX, q1y = qy - width * VY;
    const double tests[4][2] = {{x1 + 0.001 * (nx - dx), y1 + 0.001 * (ny - dy)},
                                {p1x + 0.001 * (-nx - dx), p1y + 0.001 * (-ny - dy)},
                                {qx + 0.001 * (nx + dx), qy + 0.001 * (ny + dy)},
                                {q1x + 0.001 * (-nx + dx), q1y + 0.001 * (-ny + dy)}};
    for (const auto& p : tests) {
      if (Inside(edges, p[0], p[1])) continue;
      OpArg2 = static_cast<float>(length);
      b.Count = 1;
      b.X[1] = static_cast<float>(x1), b.Y[1] = static_cast<float>(y1);
      b.Code[1] = static_cast<float>(qx), b.Attr1[1] = static_cast<float>(qy);
      b.Attr3[1] = static_cast<float>(q1x), b.Attr4[1] = static_cast<float>(q1y);
      b.Z[1] = static_cast<float>(p1x), b.Attr2[1] = static_cast<float>(p1y);
      return;
    }
    return;
  }

  const double a = SegmentAngle(x1, y1, x2, y2);
  const double ca = CosDeg(a), sa = SinDeg(a);
  const auto along = [&](double qx, double qy) { return ca * (qx - x1) - sa * (qy - y1); };
  const double beta = SegmentAngle(0.0, -z1, L, -z2);
  const double cb = CosDeg(beta);
  const double tb = TanDeg(beta);
  const double fx1 = x1 - width * VX, fy1 = y1 - width * VY, fx2 = x2 - width * VX, fy2 = y2 - width * VY;
  const Edge footprint[4] = {{x1, y1, x2, y2}, {x2, y2, fx2, fy2}, {fx2, fy2, fx1, fy1}, {fx1, fy1, x1, y1}};

  std::vector<double> crossings;
  for (const Edge& ab : footprint) {
    const double lab = PointDistance(ab.x1, ab.y1, ab.x2, ab.y2);
    if (lab <= 0.0004) continue;
    const double dx = (ab.x2 - ab.x1) / lab, dy = (ab.y2 - ab.y1) / lab;
    for (const Edge& cd : edges) {
      if (PointDistance(cd.x1, cd.y1, cd.x2, cd.y2) <= 0.0004) continue;
      const auto overlap = [](double a1, double a2, double b1, double b2, double tol) {
        return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2)) + tol;
      };
      if (!overlap(ab.x1, ab.x2, cd.x1, cd.x2, 0.0001) || !overlap(ab.y1, ab.y2, cd.y1, cd.y2, 0.0001)) continue;
      const double sC = dy * (ab.x1 - cd.x1) - dx * (ab.y1 - cd.y1);
      const double sD = dy * (ab.x1 - cd.x2) - dx * (ab.y1 - cd.y2);
      if (std::fabs(sD - sC) <= 0.0003) continue;
      if (!((sD > -0.0002 && sC < 0.0002) || (sD < 0.0002 && sC > -0.0002))) continue;
      const double f2 = sC / (sC - sD);
      const double ix = cd.x1 + f2 * (cd.x2 - cd.x1), iy = cd.y1 + f2 * (cd.y2 - cd.y1);
      const auto within = [](double v, double p, double q) {
        return v >= std::min(p, q) - 0.0001 && v <= std::max(p, q) + 0.0001;
      };
      if (within(ix, ab.x1, ab.x2) && within(iy, ab.y1, ab.y2) && within(ix, cd.x1, cd.x2) && within(iy, cd.y1, cd.y2) &&
          crossings.size() < 998)
        crossings.push_back(along(ix, iy));
    }
  }
  std::sort(crossings.begin(), crossings.end());
  std::vector<double> breaks;
  breaks.push_back(cb * s0);
  breaks.insert(breaks.end(), crossings.begin(), crossings.end());
  breaks.push_back(cb * (s0 + length));
  for (size_t k = 0; k < breaks.size() && k < 1000; ++k) b.X[5000 + k] = static_cast<float>(breaks[k]);

  struct Stretch {
    double a, b;
  };
  std::vector<Stretch> raw;
  for (size_t k = 0; k + 1 < breaks.size(); ++k) {
    if (breaks[k + 1] - breaks[k] <= 0.001) continue;
    const double m = (breaks[k] + breaks[k + 1]) / 2;
    const double s = cb != 0 ? m / cb : m;
    const double t1x = x1 + s * WX - (width + 0.001) * VX, t1y = y1 + s * WY - (width + 0.001) * VY;
    const double t2x = x1 + s * WX + 0.001 * VX, t2y = y1 + s * WY + 0.001 * VY;
    if (!Inside(edges, t1x, t1y) || !Inside(edges, t2x, t2y)) {
      Stretch st{breaks[k], breaks[k + 1]};
      if (!raw.empty()) st.a -= tb * height;
      raw.push_back(st);
    }
  }
  for (size_t k = 0; k < raw.size() && k < 999; ++k) b.X[6001 + k] = static_cast<float>(raw[k].a), b.Code[6001 + k] = static_cast<float>(raw[k].b);
  std::vector<Stretch> merged;
  for (const Stretch& st : raw) {
    if (!merged.empty() && st.a < merged.back().b + 0.001) merged.back().b = st.b;
    else merged.push_back(st);
  }
  double planed = 0;
  b.Count = 0;
  for (size_t k = 0; k < merged.size() && 7001 + k < b.X.size() && k < 998; ++k) {
    const double sa2 = cb != 0 ? merged[k].a / cb : merged[k].a, sb2 = cb != 0 ? merged[k].b / cb : merged[k].b;
    b.Attr4[7001 + k] = static_cast<float>(sa2);
    b.Attr5[7001 + k] = static_cast<float>(sb2);
    const size_t e = k + 1;
    const double fxo = x1 - width * VX, fyo = y1 - width * VY;
    b.X[e] = static_cast<float>(x1 + sa2 * WX), b.Y[e] = static_cast<float>(y1 + sa2 * WY);
    b.Code[e] = static_cast<float>(x1 + sb2 * WX), b.Attr1[e] = static_cast<float>(y1 + sb2 * WY);
    b.Attr3[e] = static_cast<float>(fxo + sb2 * WX), b.Attr4[e] = static_cast<float>(fyo + sb2 * WY);
    b.Z[e] = static_cast<float>(fxo + sa2 * WX), b.Attr2[e] = static_cast<float>(fyo + sa2 * WY);
    b.Count = static_cast<int32_t>(e);
    const double plan = PointDistance(b.X[e], b.Y[e], b.Code[e], b.Attr1[e]);
    planed += cb != 0 ? plan / cb : plan;
  }
  OpArg2 = static_cast<float>(planed);
  OpArg3 = static_cast<float>(7000 + merged.size());
}

// Operation 5: the parallel offset of OutlineBuffer 1..n by OpCode into PointBuffer.X/Y 1..n.
void ParallelOffset() {
  const int32_t n = PointBuffer.Count;
  const float d = OpCode;
  auto& ob = OutlineBuffer;
  auto& pb = PointBuffer;
  if (n < 1 || n >= static_cast<int32_t>(ob.X.size()) || n >= static_cast<int32_t>(pb.X.size())) return;
  const auto P = [&](int32_t k) { return std::pair<float, float>{ob.X[static_cast<size_t>(k)], ob.Y[static_cast<size_t>(k)]}; };
  const auto theta = [](std::pair<float, float> p, std::pair<float, float> q) {
    return SegmentAngle(p.first, p.second, q.first, q.second);
  };
  // Point p moved by d across the segment p0 -> p1.
  const auto across = [&](std::pair<float, float> p, std::pair<float, float> p0, std::pair<float, float> p1) {
    const double a = theta(p1, p0);
    return std::pair<float, float>{static_cast<float>(p.first + d * SinDeg(a)), static_cast<float>(p.second + d * CosDeg(a))};
  };
  const auto set = [&](int32_t k, std::pair<float, float> v) {
    pb.X[static_cast<size_t>(k)] = v.first;
    pb.Y[static_cast<size_t>(k)] = v.second;
  };
  // The meeting point of the offset lines of p0 -> p1 and q0 -> q1; false when parallel.
  const auto meet = [&](std::pair<float, float> p0, std::pair<float, float> p1, std::pair<float, float> q0,
                        std::pair<float, float> q1, std::pair<float, float>& out) {
    const auto a = across(p0, p0, p1), b = across(q0, q0, q1);
    int parallel = 0;
    float y = 0, x = 0;
    IntersectLinesByAngle(a.first, a.second, theta(p1, p0), b.first, b.second, theta(q1, q0), parallel, y, x);
    if (parallel) return false;
    out = {x, y};
    return true;
  };
  if (n < 2) {
    set(1, P(1));
    return;
  }
  if (n == 2) {
    set(1, across(P(1), P(1), P(2)));
    set(2, across(P(2), P(1), P(2)));
    return;
  }
  set(1, across(P(1), P(1), P(2)));
  for (int32_t k = 2; k <= n - 1; ++k) {
    std::pair<float, float> r;
    if (meet(P(k - 1), P(k), P(k), P(k + 1), r)) set(k, r);
    else set(k, across(P(k), P(k - 1), P(k)));
  }
  set(n, across(P(n), P(n - 1), P(n)));
  const bool closed = std::fabs(ob.X[static_cast<size_t>(n)] - ob.X[1]) < 0.001f && std::fabs(ob.Y[static_cast<size_t>(n)] - ob.Y[1]) < 0.001f;
  if (closed) {
    std::pair<float, float> r;
    if (meet(P(n - 1), P(n), P(1), P(2), r)) set(1, r);
    set(n, {pb.X[1], pb.Y[1]});
  }
}

// Operation 12: the formula of the planed faces into the active cell of the list grid.
void PlanedFacesFormula() {
  forms::Form13* f = Form13.IfLoaded();
  if (!f) return;
  platform::Grid& g = f->Grid1;
  const std::string r = std::to_string(g.Row());
  std::string formula;
  const auto add = [&](float side, const char* col) {
    if (side == 0) return;
    if (!formula.empty()) formula += '+';
    formula += col + r;
  };
  add(OpArg9, "C");
  add(OpArg11, "C");
  add(OpArg10, "D");
  add(OpArg12, "D");
  if (!formula.empty()) g.SetFormula(g.Col(), g.Row(), formula);
}

// ---- the planing definitions -------------------------------------------------------------------

// Walks a chain from its newest row; `member` the member chain of overlay 2, else the drawing chain.
template <class F>
void Walk(bool member, F&& f) {
  const auto& t = ElementTable;
  int32_t r = member ? OverlayTable.MemberChainHead[2] : OverlayTable.LineChainLast[2];
  const int32_t last = member ? OverlayTable.MemberChainTail[2] : OverlayTable.LineChainFirst[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const int32_t next = t.Link[static_cast<size_t>(r)];
    f(r);
    if (r == last) break;
    r = next;
  }
}

// Removing a class's planing: its outline edges are deleted and its whole-planing markers voided.
void RemovePlaning(int32_t cls) {
  auto& t = ElementTable;
  Walk(true, [&](int32_t r) {
    const size_t i = static_cast<size_t>(r);
    if (!IsLiveState(t.State[i]) || t.Kind[i] != 118) return;
    const int32_t o = t.Owner[i];
    if (o < 3 || !t.IsRef(o) || t.Kind[static_cast<size_t>(o) - 1] != 272 || t.Kind[static_cast<size_t>(o) - 2] != 272 ||
        t.Param[static_cast<size_t>(o) - 2] != 220 || t.Owner[static_cast<size_t>(o) - 2] != cls)
      return;
    UndoSaveRecord(r);
    t.State[i] = -3;
  });
  Walk(false, [&](int32_t r) {
    const size_t i = static_cast<size_t>(r);
    if (r < 2 || t.State[i] != -3 || t.Kind[i] != 272 || t.Z1[i] != 44758 || t.Param[i - 1] != 220 || t.Owner[i - 1] != cls)
      return;
    UndoSaveRecord(r);
    t.SubCode[i] = -3;
  });
}

// The side flags of the dialog's planing frame (1 checked).
float SideFlag(int k) {
  forms::frmSortier* d = frmSortier.IfLoaded();
  return d && d->Check1.Exists(static_cast<int16_t>(k)) && d->Check1[static_cast<int16_t>(k)].Value() == 1 ? 1.0f : 0.0f;
}

// Appends the class record (and, with `whole`, a whole-planing marker; else an outline marker).
void AppendDefinitionRecords(bool whole, bool setCreatedFlag) {
  auto& t = ElementTable;
  if (setCreatedFlag) MemberCreatedFlag = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 12, 272, 1);
  const size_t a = static_cast<size_t>(t.Count);
  t.State[a] = -3;
  t.Z1[a] = SideFlag(0);
  t.Z2[a] = SideFlag(1);
  t.X1[a] = SideFlag(2);
  t.Y1[a] = SideFlag(3);
  t.Owner[a] = CurrentCuttingClass;
  t.Param[a] = 220;
  if (setCreatedFlag) MemberCreatedFlag = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
  const size_t m = static_cast<size_t>(t.Count);
  t.State[m] = -3;
  if (whole) {
    t.Z1[m] = 44758;
    t.SubCode[m] = 1;
  }
}

void RedrawPresentView() {
  const float halfW = (8000 - 800) / 2 / std::max(ViewScale, 1e-6f), halfH = (6000 - ToolbarHeight - 800) / 2 / std::max(ViewScale, 1e-6f);
  Redraw(ViewOriginX - halfW, ViewOriginY - halfH, ViewOriginX + halfW, ViewOriginY + halfH, CurrentOverlay);
}

// Operation 1: whole planing for the current class.
void WholePlaning() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t layer = CurrentDrawingLayer, overlay = CurrentOverlay;
  CurrentDrawingLayer = 15;
  CurrentOverlay = 2;
  RemovePlaning(CurrentCuttingClass);
  AppendDefinitionRecords(true, true);
  CurrentDrawingLayer = layer;
  CurrentOverlay = overlay;
  RefreshCuttingClassDialog();
}

// Operation 2: no planing for the current class.
void NoPlaning() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RemovePlaning(CurrentCuttingClass);
  RedrawPresentView();
  RefreshCuttingClassDialog();
}

// Stores the outline of OutlineBuffer 1..n (n = PointBuffer.Count), pushed out by the offset of the
// dialog's box, as the current class's planing outline. Runs on drawing layer 15 in overlay 2.
void StoreOutline(int32_t layer, int32_t overlay) {
  auto& t = ElementTable;
  forms::frmSortier* d = frmSortier.IfLoaded();
  std::string text = d ? d->Text1.Text() : std::string();
  const double offset = ReadLeadingNumber(NormalizeNumberText(text));
  SavedKindSelection = 14;
  const int32_t n = PointBuffer.Count;
  const auto area = [&](const auto& X, const auto& Y) {
    double a = 0;
    for (int32_t k = 2; k <= n; ++k)
      a += (Y[static_cast<size_t>(k - 1)] + Y[static_cast<size_t>(k)]) / 2.0 * (X[static_cast<size_t>(k)] - X[static_cast<size_t>(k - 1)]);
    return a;
  };
  OpCode = static_cast<float>(offset);
  ParallelOffset();
  const double a0 = area(OutlineBuffer.X, OutlineBuffer.Y), a1 = area(PointBuffer.X, PointBuffer.Y);
  if (std::fabs(offset) > 0.0001 && ((offset > 0 && std::fabs(a0) > std::fabs(a1)) || (offset < 0 && std::fabs(a0) < std::fabs(a1)))) {
    OpCode = static_cast<float>(-offset);
    ParallelOffset();
  }
  int32_t handle = 0;
  for (int32_t k = 2; k <= n; ++k) {
    if (k == 2) AppendDefinitionRecords(false, false);
    const size_t p = static_cast<size_t>(k), q = static_cast<size_t>(k - 1);
    EditStepOps(PointBuffer.X[p], PointBuffer.Y[p], PointBuffer.X[q], PointBuffer.Y[q], 14, 118, 0, 0);
    const size_t e = static_cast<size_t>(t.Count);
    t.State[e] = 1;
    if (k == 2) handle = t.Count;
    t.Owner[e] = handle;
  }
  CurrentDrawingLayer = layer;
  CurrentOverlay = overlay;
  RedrawPresentView();
  RefreshCuttingClassDialog();
}

// Operation 3: the outline from the outer wall line.
void OutlineFromWallLine() {
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t layer = CurrentDrawingLayer, overlay = CurrentOverlay;
  CurrentDrawingLayer = 15;
  CurrentOverlay = 2;
  auto& t = ElementTable;
  int32_t found = 0;
  Walk(true, [&](int32_t r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 2 && IsLiveState(t.State[i]) && PointDistance(t.X1[i], t.Y1[i], t.X2[i], t.Y2[i]) > 0.1) found = r;
  });
  if (found == 0) {
    platform::MsgBox(UiText[2050], platform::MbOk | platform::MbWarning, UiText[3361]);
    CurrentDrawingLayer = layer;
    CurrentOverlay = overlay;
    return;
  }
  float angle = 0;
  WalkConnectedLines(found, angle);
  PointBuffer.Count = 0;
  for (int32_t k = 2; k <= FaceCount + 2 && PointBuffer.Count + 1 < OutlineBufferLast; ++k) {
    ++PointBuffer.Count;
    OutlineBuffer.X[static_cast<size_t>(PointBuffer.Count)] = RoofFaceValues.A[static_cast<size_t>(k)];
    OutlineBuffer.Y[static_cast<size_t>(PointBuffer.Count)] = RoofFaceValues.B[static_cast<size_t>(k)];
  }
  StoreOutline(layer, overlay);
}

// Operation 10 while the outline is being clicked: one corner.
void OutlineCorner(int32_t pickKind, float x, float y) {
  if (pickKind != 1) {
    platform::MsgBox(UiText[118], platform::MbOk | platform::MbWarning, UiText[3362]);
    return;
  }
  int32_t n = PointBuffer.Count;
  const auto X = [](int32_t k) { return OutlineBuffer.X[static_cast<size_t>(k)]; };
  const auto Y = [](int32_t k) { return OutlineBuffer.Y[static_cast<size_t>(k)]; };
  if (n > 0 && std::fabs(x - X(n)) < 0.0001f && std::fabs(y - Y(n)) < 0.0001f) return;
  if (n > 1) {
    const double a1 = SegmentAngle(x, y, X(n), Y(n)), a2 = SegmentAngle(X(n), Y(n), X(n - 1), Y(n - 1));
    const double d = a1 - a2;
    if (std::fabs(d) < 0.001 || std::fabs(d - 180) < 0.001 || std::fabs(d + 180) < 0.001) {
      platform::MsgBox(UiText[202], platform::MbOk | platform::MbWarning, UiText[3362]);
      return;
    }
  }
  if (n + 1 >= OutlineBufferLast) return;
  SnapX = x;
  SnapY = y;
  ++n;
  OutlineBuffer.X[static_cast<size_t>(n)] = x;
  OutlineBuffer.Y[static_cast<size_t>(n)] = y;
  PointBuffer.Count = n;
  if (n > 2 && std::fabs(x - X(1)) < 0.0001f && std::fabs(y - Y(1)) < 0.0001f) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    const int32_t layer = CurrentDrawingLayer, overlay = CurrentOverlay;
    CurrentDrawingLayer = 15;
    CurrentOverlay = 2;
    StoreOutline(layer, overlay);
    PlaningOutlineActive = 0;
    PointBuffer.Count = 0;
    return;
  }
  if (n > 1) {
    for (int32_t k = 2; k <= n; ++k) AddHighlightSegment(k - 1, X(k), Y(k), X(k - 1), Y(k - 1), k - 1, 14);
    if (UseGlDrawing) RedrawView(1);
    else DrawHighlightSegments();
  }
}

// Operation 7: the dialog to the front after a release in a drawing window.
void DialogToFront() {
  WorkLong5 = 1;
  forms::frmSortier& d = *frmSortier;
  if (!SortDialogShown) {
    d.SetTop(SortDialogTop);
    d.SetLeft(SortDialogLeft);
  }
  d.Show();
  d.SetFocus();
  SortDialogShown = 1;
}

// Operation 10 otherwise: the clicked member, element group or roof face into the current class
// or package.
void AssignClicked(float& result) {
  auto& t = ElementTable;
  const int32_t p = WorkLong18;
  result = static_cast<float>(p);
  if (!t.IsRef(p) || !t.IsRef(static_cast<int64_t>(p) + 1) || t.Kind[static_cast<size_t>(p) + 1] != -1) return;
  forms::frmSortier* d = frmSortier.IfLoaded();
  const bool packages = d && d->PackageMode();
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  int32_t first = 0, last = -1;
  const auto boundary = [&](int32_t r) { return t.Code[static_cast<size_t>(r)] - 10 * (t.Code[static_cast<size_t>(r)] / 10) == 3; };
  if (d && d->Option18.Value()) {
    const int32_t oldest = OverlayTable.MemberChainTail[static_cast<size_t>(ov)];
    if (p - 1 <= oldest) return;
    int32_t s = 0;
    for (int32_t r = p - 1; r >= oldest && r >= 1; --r)
      if (boundary(r)) {
        s = r;
        break;
      }
    if (s == 0) return;
    const int32_t newest = OverlayTable.MemberChainHead[static_cast<size_t>(ov)];
    const int32_t top = s > t.Capacity - 100000 ? t.Capacity : newest;
    int32_t e = newest;
    for (int32_t r = s + 1; r <= top; ++r)
      if (boundary(r)) {
        e = r;
        break;
      }
    first = s + 1, last = e;
  } else if (d && (d->Option19.Value() || d->Option2.Value())) {
    first = p, last = p + 5;
  }
  const bool in3d = SettingStrings[175] == "1";
  const auto tell = [&](int32_t k) {
    if (SettingsMatrix(11, 30) > 0 && IsLiveState(t.State[static_cast<size_t>(k)]) && in3d &&
        t.Owner[static_cast<size_t>(k) + 2] != CurrentCuttingClass) {
      OpCode = 7;
      OpArg1 = static_cast<float>(k);
      RegisterElementsWithComponent();
    }
  };
  int32_t marked = 0;
  for (int32_t k = std::max(first, 7); k <= last && t.IsRef(static_cast<int64_t>(k) + 3); ++k) {
    const int32_t kind = t.Kind[static_cast<size_t>(k)];
    const bool taken = kind == 10 || kind == 20 || kind == 30 || kind == 40 || kind == 50 || kind == 60 || kind == 70 ||
                       kind == 90 || (kind >= 150 && kind <= 153);
    if (!taken || t.Kind[static_cast<size_t>(k) + 1] != -1) continue;
    if (!packages) {
      if (const int32_t w = ElementEntryRow(k)) {
        UndoSaveRecord(w + 3);
        t.Z1[static_cast<size_t>(w) + 3] = static_cast<float>(CurrentCuttingClass);
        tell(k);
      } else {
        tell(k);
        UndoSaveRecord(k + 2);
        t.Owner[static_cast<size_t>(k) + 2] = CurrentCuttingClass;
      }
    } else if (HasPackageRow(k)) {
      UndoSaveRecord(k - 5);
      t.SubCode[static_cast<size_t>(k) - 5] = -CurrentCuttingClass;
      marked = k;
    }
  }
  if (packages && d && d->Option2.Value() && marked > 6) {
    const size_t m = static_cast<size_t>(marked);
    const int32_t mk = t.Kind[m];
    const bool hip = mk >= 150 && mk <= 153;
    if (hip || mk == 10 || mk == 20 || mk == 30 || mk == 50) {
      Walk(true, [&](int32_t r) {
        const size_t i = static_cast<size_t>(r);
        if (r <= 6 || !IsLiveState(t.State[i]) || !t.IsRef(static_cast<int64_t>(r) + 1) || t.Kind[i + 1] != -1 || !HasPackageRow(r))
          return;
        bool same = false;
        if (hip) {
          same = t.Kind[i] >= 150 && t.Kind[i] <= 153 &&
                 (t.Owner[i - 6] == t.Owner[m - 6] || t.Param[i - 6] == t.Param[m - 6] || t.Param[i - 6] == t.Owner[m - 6] ||
                  t.Owner[i - 6] == t.Param[m - 6]);
        } else {
          same = t.Kind[i] == mk && t.Owner[i] == t.Owner[m];
        }
        if (!same) return;
        UndoSaveRecord(r - 5);
        t.SubCode[i - 5] = -CurrentCuttingClass;
      });
    }
  }
  DialogToFront();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RefreshCuttingClassDialog();
  if (in3d) RedrawPresentView();
}

}  // namespace planing

bool InsidePlaningOutline(int32_t handle, double x, double y) {
  return planing::Inside(planing::OutlineEdges(handle), x, y);
}

PlaningDefinition FindPlaningDefinition(int32_t cls) {
  const auto& t = ElementTable;
  PlaningDefinition p;
  const auto flags = [&](int32_t r) {
    const size_t i = static_cast<size_t>(r);
    p.sides[0] = t.Z1[i] == 1 ? 1.0f : 0.0f;
    p.sides[1] = t.Z2[i] == 1 ? 1.0f : 0.0f;
    p.sides[2] = t.X1[i] == 1 ? 1.0f : 0.0f;
    p.sides[3] = t.Y1[i] == 1 ? 1.0f : 0.0f;
  };
  int32_t r = OverlayTable.MemberChainHead[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (r > 2 && IsLiveState(t.State[i]) && t.Kind[i] == 118 && t.Kind[i - 1] == 272 && t.Kind[i - 2] == 272 &&
        t.Param[i - 2] == 220 && t.Owner[i - 2] == cls) {
      p.mode = 1;
      p.handle = r;
      flags(r - 2);
      if (t.X1[i] == 0 && t.Y1[i] == 0.0001f && t.X2[i] == 0 && t.Y2[i] == 0) p.mode = 2;
      break;
    }
    if (r == OverlayTable.MemberChainTail[2]) break;
    r = t.Link[i];
  }
  r = OverlayTable.LineChainLast[2];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (r > 1 && t.State[i] == -3 && t.Kind[i] == 272 && t.Z1[i] == 44758 && t.SubCode[i] == 1 && t.Param[i - 1] == 220 &&
        t.Owner[i - 1] == cls) {
      p.mode = 2;
      flags(r - 1);
      break;
    }
    if (r == OverlayTable.LineChainFirst[2]) break;
    r = t.Link[i];
  }
  return p;
}

void PlaningAndPackagingOps(int32_t& operation, float& result, int32_t& pickKind, float& x, float& y) {
  switch (operation) {
    case 1: planing::WholePlaning(); break;
    case 2: planing::NoPlaning(); break;
    case 3: planing::OutlineFromWallLine(); break;
    case 7: planing::DialogToFront(); break;
    case 10:
      if (PlaningOutlineActive == 1) planing::OutlineCorner(pickKind, x, y);
      else planing::AssignClicked(result);
      break;
    case 5: planing::ParallelOffset(); break;
    case 11: planing::PlanedPortion(); break;
    case 12: planing::PlanedFacesFormula(); break;
    default: break;
  }
}

void PlaningAndPackagingOps(int32_t operation) {
  float result = 0, x = 0, y = 0;
  int32_t pick = 0;
  PlaningAndPackagingOps(operation, result, pick, x, y);
}

}  // namespace vovida
