#include "geometry/element_surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/element_face_ops.h"
#include "geometry/kernel_registers.h"
#include "geometry/upcalls.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "geometry/quad_rows.h"
#include "geometry/polygon_boolean.h"
#include "geometry/vector3.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/change_record.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/tool_values.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {
namespace element_surfaces {

constexpr double kSame = 0.0001;

Vector3 Vertex(int i) {
  const auto& p = ElementPolygon;
  return {p.X[static_cast<size_t>(i)], p.Y[static_cast<size_t>(i)], p.Z[static_cast<size_t>(i)]};
}

bool SamePoint(int i, int j) {
  const auto& p = ElementPolygon;
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  return std::fabs(p.X[a] - p.X[b]) < kSame && std::fabs(p.Y[a] - p.Y[b]) < kSame && std::fabs(p.Z[a] - p.Z[b]) < kSame;
}

// Vertex i takes every value of vertex j (coordinates, values 4 to 13, the edge mark).
void CopyVertex(int i, int j) {
  auto& p = ElementPolygon;
  const auto a = static_cast<size_t>(i), b = static_cast<size_t>(j);
  for (auto* c : {&p.X, &p.Y, &p.Z, &p.Value4, &p.Value5, &p.Value6, &p.Value7, &p.Value8, &p.Value9, &p.Value10,
                  &p.Value11, &p.Value12, &p.Value13})
    (*c)[a] = (*c)[b];
  p.Flag[a] = p.Flag[b];
}

// Moves the kept vertices down in order; returns whether anything was dropped.
bool Compact() {
  auto& p = ElementPolygon;
  int kept = 0;
  for (int i = 1; i <= ElementPolygonCount; ++i) {
    if (p.State[static_cast<size_t>(i)] != 1) continue;
    ++kept;
    if (kept != i) CopyVertex(kept, i);
    p.State[static_cast<size_t>(kept)] = 1;
  }
  const bool dropped = kept != ElementPolygonCount;
  ElementPolygonCount = kept;
  return dropped;
}

void Drop(int i) { ElementPolygon.State[static_cast<size_t>(i)] = -3; }
bool Kept(int i) { return ElementPolygon.State[static_cast<size_t>(i)] == 1; }

// Distance of P from the line through a along the unit vector u, and P's position s = u . (a - P).
double LineDistance(const Vector3& a, const Vector3& u, const Vector3& p, double* s = nullptr) {
  const double t = Dot(u, a - p);
  if (s) *s = t;
  return Length(a - t * u - p);
}

// Repeated and collinear vertices out of a single-contour polygon. The rewrite of a stored face
// runs the forward pass without the closing test; the floor-plan faces (planFace) also without it,
// and their forward pass stops at the first vertex that is not collinear among the last two.
void CleanUp(bool closingTest, bool planFace = false) {
  auto& p = ElementPolygon;
  const int n = ElementPolygonCount;
  for (int i = 1; i <= n; ++i) p.State[static_cast<size_t>(i)] = 1;
  // Trailing copies of vertex 1, then consecutive duplicates.
  for (int i = n; i >= 2 && SamePoint(i, 1); --i) Drop(i);
  int r = 1;
  for (int i = 2; i <= n; ++i) {
    if (!Kept(i)) continue;
    if (SamePoint(i, r)) Drop(i);
    else r = i;
  }
  Compact();

  // Collinear vertices.
  const int m = ElementPolygonCount;
  if (m < 3) return;
  for (int i = 1; i <= m; ++i) p.State[static_cast<size_t>(i)] = 1;
  Vector3 a = Vertex(1), c = Vertex(2);
  if (Length(c - a) <= kSame) return;
  Vector3 u = Unit(c - a);
  for (int i = m; i >= 3; --i) {
    double s = 0;
    if (LineDistance(a, u, Vertex(i), &s) >= kSame) break;
    Drop(i);
    if (s > 0) {
      CopyVertex(1, i);
      a = Vertex(1);
    }
  }
  int prev = 2;  // the vertex C stands for
  for (int i = 3; i <= m; ++i) {
    if (!Kept(i)) continue;
    if (LineDistance(a, u, Vertex(i)) < kSame) {
      Drop(prev);
      c = Vertex(i);
    } else {
      if (planFace && i > m - 2) break;
      a = c;
      c = Vertex(i);
      if (Length(c - a) > 0) u = Unit(c - a);
    }
    prev = i;
  }
  if (closingTest && Kept(prev) && prev != 1 && LineDistance(a, u, Vertex(1)) < kSame) Drop(prev);
  Compact();
}

int32_t ColourOf(int32_t code) { return code - 100 * static_cast<int32_t>(code / 100); }

int32_t TripleColour(int first) {
  const auto& t = BoardColourTriples;
  return t[static_cast<size_t>(first)] + 256 * t[static_cast<size_t>(first + 1)] +
         65536 * t[static_cast<size_t>(first + 2)];
}

// Appends a member-chain row of kind 117 or 118 through the edit steps; returns its row.
int32_t AppendChainRow(double x1, double y1, double x2, double y2, int32_t style, int32_t kind) {
  EditStepOps(x1, y1, x2, y2, style, kind, 0, -1);
  return ElementTable.Count;
}

// The frame in which the working store's vertices are given, taken from the registers.
struct Frame {
  bool plane = false;
  bool planOutline = false;  // floor-plan faces: outline always in plan coordinates
  Vector3 o, a, b, n;        // origin, axes, normal (plane storing)
  Vector3 o2, n2, axis2;     // direct storing: extent origin, normal, second axis
  Vector3 World(const Vector3& v) const { return plane ? o + v.x * n - v.y * b + v.z * a : v; }
  void Plan(const Vector3& w, double& x, double& y) const {
    if (plane && !planOutline) {
      x = Dot(n, w - o);
      y = -Dot(b, w - o);
    } else {
      x = w.x;
      y = w.y;
    }
  }
  void Extent(const Vector3& given, const Vector3& w, double& pp, double& q) const {
    if (plane) {
      pp = given.x;
      q = given.y;
    } else {
      pp = Dot(n2, o2 - w);
      q = Dot(axis2, w - o2);
    }
  }
};

Vector3 PlaneNormal(const Vector3& p1, const Vector3& p3) {
  plane_primitives_detail::Vec3 n{0, 0, 0};
  MemberCutState = static_cast<int16_t>(
      plane_primitives_detail::PlaneFromPoints({p1.x, p1.y, p1.z}, {0, 0, 0}, {p3.x, p3.y, p3.z}, n));
  return {n.x, n.y, n.z};
}

Frame FrameFromRegisters(bool pieceOrigin) {
  Frame fr;
  fr.plane = OpArg7 == 1;
  if (fr.plane) {
    fr.o = {OpPoint3X, OpPoint3Y, OpPoint3Z};
    fr.a = {OpPoint4X, OpPoint4Y, OpPoint4Z};
    fr.b = {OpPoint5X, OpPoint5Y, OpPoint5Z};
    fr.n = PlaneNormal(fr.a, fr.b);
  } else {
    const Vector3 ax1{OpPoint1X, OpPoint1Y, OpPoint1Z};
    fr.axis2 = {OpPoint2X, OpPoint2Y, OpPoint2Z};
    fr.n2 = PlaneNormal(ax1, -fr.axis2);
    fr.o2 = pieceOrigin ? Vector3{} : Vector3{OpPoint3X, OpPoint3Y, OpPoint3Z};
  }
  return fr;
}

// Writes vertex i of the working store into vertex row v of face f.
void WriteVertexRow(int32_t v, int i, const Vector3& w, bool lastOfContour) {
  auto& t = ElementTable;
  const auto& p = ElementPolygon;
  const auto k = static_cast<size_t>(i);
  t.X1[v] = static_cast<float>(w.x), t.Y1[v] = static_cast<float>(w.y), t.Z1[v] = static_cast<float>(w.z);
  t.X2[v] = PackValuePair(p.Value4[k], p.Value5[k]);
  t.Y2[v] = PackValuePair(p.Value6[k], p.Value7[k]);
  t.Z2[v] = PackValuePair(p.Value8[k], p.Value9[k]);
  t.Angle[v] = PackValuePair(p.Value10[k], p.Value11[k]);
  t.SubCode[v] = -1;
  t.Ref[v] = (p.Flag[k] == 1 || p.Flag[k] == 11 ? 1 : 0) + (lastOfContour ? 10 : 0);
}

int32_t AppendVertexRow(int32_t f, const Vector3& w, int32_t code, bool quiet = true) {
  if (quiet) SkipRowFinishOnce = 1;
  const int32_t v = AppendChainRow(w.x, w.y, w.x, w.y, code, 118);
  ElementTable.Kind[v] = f - v;
  ElementTable.State[v] = StateDeleted;
  ElementTable.Owner[v] = 0;
  return v;
}

struct Extent {
  double pmin = 1e30, pmax = -1e30, qmin = 1e30, qmax = -1e30;
  void Add(double pp, double q) {
    pmin = std::min(pmin, pp), pmax = std::max(pmax, pp), qmin = std::min(qmin, q), qmax = std::max(qmax, q);
  }
};

// Writes the vertex rows of face f: rows of the face's chain are reused in order (saved for undo)
// while `reuse`, further vertices appended. Returns the extent of the vertices. A floor-plan face
// (planFace) keeps the working store's coordinates, measures its extent in `extentFrame` and
// appends its rows as ordinary rows of the plan.
Extent WriteVertexRows(int32_t f, const Frame& fr, int32_t code, bool reuse, bool planFace = false,
                       const Frame* extentFrame = nullptr) {
  auto& t = ElementTable;
  const auto& p = ElementPolygon;
  Extent ext;
  int32_t prevRow = 0;
  int32_t next = reuse && IsFaceVertexRow(f + 1, f) ? f + 1 : 0;
  int guard = 0;
  int contour = 1;
  for (int i = 1; i <= ElementPolygonCount; ++i) {
    const Vector3 given = Vertex(i);
    const Vector3 w = planFace ? given : fr.World(given);
    int32_t v = 0;
    if (next != 0 && guard < 1500) {
      v = next;
      ++guard;
      UndoSaveRecord(v);
      next = IsFaceVertexRow(t.Owner[v], f) ? t.Owner[v] : 0;
    } else {
      next = 0;
      v = AppendVertexRow(f, w, code, !planFace);
      if (prevRow != 0) t.Owner[prevRow] = v;
    }
    const bool lastOfContour =
        i == ElementPolygonCount || (contour < ElementPolygonFlag && i == p.Flag2[static_cast<size_t>(contour)]);
    WriteVertexRow(v, i, w, lastOfContour);
    if (lastOfContour) ++contour;
    prevRow = v;
    double pp = 0, q = 0;
    (extentFrame ? *extentFrame : fr).Extent(given, w, pp, q);
    ext.Add(pp, q);
  }
  if (prevRow != 0) t.Owner[prevRow] = 0;
  return ext;
}

// The outline of face f from its vertex rows: one line per edge of every contour (a marked edge in
// its colour + 300), then, when `offsets`, one line beside every edge whose first value pair carries
// the face key (colour + 200), trimmed to the lines of its neighbours. Each line goes to `emit`.
// Returns the length of the last edge (0.0001 for a shorter one).
template <class Emit>
double WriteOutline(int32_t f, const Frame& fr, int32_t code, double key, bool offsets, Emit&& emit) {
  const auto& t = ElementTable;
  auto& p = ElementPolygon;
  const int m = ElementPolygonCount + 3;
  int j = 0;
  bool anyOffset = false;
  double sx = 0, sy = 0, ex = 0, ey = 0, lastLength = 0.0001;
  bool contourStart = true;
  for (int32_t r = f + 1, guard = 0; IsFaceVertexRow(r, f) && guard < 1500; r = t.Owner[r], ++guard) {
    ++j;
    double px = 0, py = 0;
    fr.Plan({t.X1[r], t.Y1[r], t.Z1[r]}, px, py);
    if (contourStart) sx = px, sy = py;
    contourStart = t.Ref[r] > 9;
    if (t.Ref[r] > 9) {
      ex = sx, ey = sy;
    } else if (IsFaceVertexRow(t.Owner[r], f)) {
      const int32_t nx = t.Owner[r];
      fr.Plan({t.X1[nx], t.Y1[nx], t.Z1[nx]}, ex, ey);
    }
    const int32_t style = t.Ref[r] == 1 || t.Ref[r] == 11 ? ColourOf(code) + 300 : code;
    emit(px, py, ex, ey, style);

    const double len = std::hypot(ex - px, ey - py);
    double dx = 1, dy = 0;
    if (len > 0.0001) dx = (ex - px) / len, dy = (ey - py) / len;
    lastLength = len > 0.0001 ? len : 0.0001;
    p.Ensure(static_cast<size_t>(m + j + 2));
    const auto s = static_cast<size_t>(m + j);
    const auto e = static_cast<size_t>(j);
    const bool offset = offsets && std::fabs(p.Value4[e] - key) < 0.0001 && std::fabs(p.Value5[e]) > 0.0003;
    const double o = offset ? p.Value5[e] : 0.0;
    p.Value6[s] = static_cast<float>(dx);
    p.Value7[s] = static_cast<float>(dy);
    p.X[s] = static_cast<float>(px - o * dy), p.Y[s] = static_cast<float>(py + o * dx);
    p.Value4[s] = static_cast<float>(ex - o * dy), p.Value5[s] = static_cast<float>(ey + o * dx);
    p.Value8[s] = offset ? 1.0f : 0.0f;
    anyOffset = anyOffset || offset;
  }
  if (!anyOffset || j == 0) return lastLength;

  // Offset lines; the edge records run as one ring through all contours.
  const int n = j;
  const auto first = static_cast<size_t>(m + 1), lastRec = static_cast<size_t>(m + n);
  const auto before = static_cast<size_t>(m), after = static_cast<size_t>(m + n + 1);
  p.Value4[before] = p.Value4[lastRec], p.Value5[before] = p.Value5[lastRec];
  p.Value6[before] = p.Value6[lastRec], p.Value7[before] = p.Value7[lastRec];
  p.X[after] = p.X[first], p.Y[after] = p.Y[first];
  p.Value6[after] = p.Value6[first], p.Value7[after] = p.Value7[first];
  const int32_t offsetStyle = ColourOf(code) + 200;
  for (int k = 1; k <= n; ++k) {
    const auto s = static_cast<size_t>(m + k);
    if (p.Value8[s] != 1.0f) continue;
    double x1 = p.X[s], y1 = p.Y[s], x2 = p.Value4[s], y2 = p.Value5[s];
    const double dx = p.Value6[s], dy = p.Value7[s];
    line_geometry_detail::IntersectLines2D(p.X[s], p.Y[s], dx, dy, p.Value4[s - 1], p.Value5[s - 1], p.Value6[s - 1],
                                           p.Value7[s - 1], x1, y1);
    line_geometry_detail::IntersectLines2D(p.Value4[s], p.Value5[s], dx, dy, p.X[s + 1], p.Y[s + 1], p.Value6[s + 1],
                                           p.Value7[s + 1], x2, y2);
    emit(x1, y1, x2, y2, offsetStyle);
  }
  return lastLength;
}

// Chains outline row s after the previous one (F for the first).
void LinkOutline(int32_t& last, int32_t s, int32_t f) {
  auto& t = ElementTable;
  t.Owner[s] = f;
  t.State[s] = StateShown;
  t.Param[last] = s;
  t.Param[s] = 0;
  last = s;
}

// The rectangle's four sides from corner (x1, y1) with width w and height h.
void RectangleSides(double x1, double y1, double w, double h, double (&pts)[5][2]) {
  const double c[5][2] = {{x1, y1}, {x1 + w, y1}, {x1 + w, y1 - h}, {x1, y1 - h}, {x1, y1}};
  for (int i = 0; i < 5; ++i) pts[i][0] = c[i][0], pts[i][1] = c[i][1];
}

// Operation 1, or with planFace operation 6 (a full face of the floor plan: the working store's plan
// coordinates kept, extent from OpPoint3, owner FillIndex, no offset lines, label always hidden).
void StoreNewFace(bool planFace = false) {
  auto& p = ElementPolygon;
  auto& t = ElementTable;
  if (planFace && (CurrentOverlay != 2 || PlanMode != 1)) return;
  const bool polygon = OpArg1 > 0;
  p.Ensure(static_cast<size_t>(2 * std::max(ElementPolygonCount, 4) + 6));
  if (ElementPolygonCount > 3 && ElementPolygonFlag == 1 && polygon) CleanUp(!planFace, planFace);
  if (ElementPolygonCount < 3 && polygon) return;
  if (ElementPolygonCount < 1) return;
  const int32_t code = VbRoundInt32(OpArg8);
  const int32_t savedOverlay = CurrentOverlay;
  CurrentOverlay = 2;

  // Origin, head and face rows.
  MemberCreatedFlag = 1;
  AppendRecord(OpPoint3Z, 0, OpPoint3X, OpPoint3Y, OpPoint3X, OpPoint3Y, 0, 0, 272, 1);
  const int32_t origin = t.Count;
  t.State[origin] = StateDeleted;
  if (!planFace) t.Code[origin] = t.Param[origin] = t.Ref[origin] = 0;
  MemberCreatedFlag = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
  const int32_t head = t.Count;
  t.X1[head] = static_cast<float>(TripleColour(1));
  t.Y1[head] = static_cast<float>(TripleColour(4));
  t.Z1[head] = static_cast<float>(TripleColour(7));
  t.State[head] = StateDeleted;
  t.Param[head] = VbRoundInt32(OpArg5);
  t.Ref[head] = VbRoundInt32(OpArg1);
  MemberCreatedFlag = 1;
  AppendRecord(OpPoint1Z, OpPoint2Z, OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y, OpArg3, 0, 279, 1);
  const int32_t f = t.Count;
  t.X1[f] = OpPoint1X, t.Y1[f] = OpPoint1Y, t.Z1[f] = OpPoint1Z;
  t.X2[f] = OpPoint2X, t.Y2[f] = OpPoint2Y, t.Z2[f] = OpPoint2Z;
  t.State[f] = StateDeleted;
  t.SubCode[f] = VbRoundInt32(OpArg2);
  t.Angle[f] = OpArg3;
  t.Param[f] = 0;
  if (planFace) {
    t.Owner[f] = FillIndex;
  } else if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    t.Owner[f] = WorkLong24;
    t.Owner[head] = ActiveCovering;
  } else {
    t.Owner[f] = CurrentRefRecord;
  }
  OpArg1 = static_cast<float>(f);

  const Frame fr = FrameFromRegisters(PlanMode == 101);
  // A floor-plan face measures its extent directly from OpPoint3 and draws its outline from the
  // stored plan points.
  Frame direct;
  if (planFace) {
    const float keep = OpArg7;
    OpArg7 = 0;
    direct = FrameFromRegisters(false);
    OpArg7 = keep;
  }
  const bool visibleLabel = !planFace && PlanMode == 101 && WorkLong7 > 0;
  int32_t last = f;
  auto append = [&](double x1, double y1, double x2, double y2, int32_t style) {
    LinkOutline(last, AppendChainRow(x1, y1, x2, y2, style, 117), f);
  };

  if (!polygon) {
    const Vector3 corner = Vertex(1);
    const Vector3 w = fr.World(corner);
    const double wd = OpArg10, ht = OpArg11;
    const int32_t v = AppendVertexRow(f, w, code, !planFace);
    t.Kind[v] = -1;
    t.X1[v] = static_cast<float>(w.x), t.Y1[v] = static_cast<float>(w.y), t.Z1[v] = static_cast<float>(w.z);
    t.X2[v] = 0, t.Y2[v] = static_cast<float>(wd), t.Z2[v] = static_cast<float>(ht);
    t.Ref[v] = 0;
    t.X2[head] = static_cast<float>(wd), t.Y2[head] = static_cast<float>(ht), t.Z2[head] = 0;
    CurrentOverlay = savedOverlay;
    const float lx = static_cast<float>(corner.x + wd / 2), ly = static_cast<float>(-corner.y + ht / 2);
    AppendRecord(0, 0, lx, ly, lx, ly, 0, 0, 255, 1);
    const int32_t label = t.Count;
    t.State[label] = StateDeleted;
    if (visibleLabel) {
      t.State[label] = StateShown;
      t.Z1[label] = static_cast<float>(WorkLong7);
      t.SubCode[label] = code;
    }
    const int32_t style = p.Flag[1] == 1 ? ColourOf(code) + 300 : code;
    double pts[5][2];
    RectangleSides(corner.x, corner.y, wd, ht, pts);
    for (int k = 0; k < 4; ++k) append(pts[k][0], pts[k][1], pts[k + 1][0], pts[k + 1][1], style);
    return;
  }

  const Extent ext = WriteVertexRows(f, fr, code, false, planFace, planFace ? &direct : nullptr);
  t.X2[head] = static_cast<float>(ext.pmax - ext.pmin);
  t.Y2[head] = static_cast<float>(ext.qmax - ext.qmin);
  t.Z2[head] = static_cast<float>(p.X[1] - ext.pmin);
  CurrentOverlay = savedOverlay;

  const float lx = static_cast<float>((ext.pmin + ext.pmax) / 2), ly = static_cast<float>(-(ext.qmin + ext.qmax) / 2);
  AppendRecord(0, 0, lx, ly, lx, ly, 0, 0, 255, 1);
  const int32_t label = t.Count;
  t.State[label] = StateDeleted;
  if (visibleLabel) {
    t.State[label] = StateShown;
    t.Z1[label] = static_cast<float>(WorkLong7);
    t.Y1[label] = static_cast<float>((ext.qmin + ext.qmax) / 2);
    t.SubCode[label] = code;
  }
  OpArg2 = static_cast<float>(WriteOutline(f, planFace ? direct : fr, code, OpArg3, !planFace, append));
  OpCode = planFace ? 6 : 1;
  if (planFace) MemberCreatedFlag = 1;
}

// Operation 7: an outline-only face of the floor plan (a roof layer drawn there): head, face and
// label rows, and one outline row per vertex around the whole ring; no vertex rows.
void StoreOutlineFace() {
  auto& p = ElementPolygon;
  auto& t = ElementTable;
  if (CurrentOverlay != 2 || PlanMode != 1) return;
  const bool polygon = OpArg1 > 0;
  p.Ensure(static_cast<size_t>(2 * std::max(ElementPolygonCount, 4) + 6));
  if (ElementPolygonCount > 3 && ElementPolygonFlag == 1 && polygon && (RoofPlanTool != 37 || ElementPolygonCount > 4))
    CleanUp(false, true);
  if (ElementPolygonCount < 3 && polygon) return;
  if (ElementPolygonCount < 1) return;
  MemberCreatedFlag = 1;
  AppendRecord(OpPoint3Z, 0, OpPoint3X, OpPoint3Y, OpPoint3X, OpPoint3Y, static_cast<float>(WorkLong1), 0, 272, 1);
  const int32_t head = t.Count;
  t.State[head] = StateDeleted;
  t.X1[head] = OpPoint3X, t.Y1[head] = OpPoint3Y, t.Z1[head] = OpPoint3Z;
  t.Angle[head] = static_cast<float>(WorkLong1);
  t.Param[head] = VbRoundInt32(OpArg5);
  t.Owner[head] = FillIndex;
  MemberCreatedFlag = 1;
  AppendRecord(OpPoint1Z, OpPoint2Z, OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y, OpArg3, 0, 279, 1);
  const int32_t f = t.Count;
  t.X1[f] = OpPoint1X, t.Y1[f] = OpPoint1Y, t.Z1[f] = OpPoint1Z;
  t.X2[f] = OpPoint2X, t.Y2[f] = OpPoint2Y, t.Z2[f] = OpPoint2Z;
  t.State[f] = StateDeleted;
  t.SubCode[f] = VbRoundInt32(OpArg2);
  t.Angle[f] = OpArg3;
  t.Owner[f] = FillIndex;
  t.Param[f] = 0;
  MemberCreatedFlag = 1;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 255, 1);
  t.State[t.Count] = StateDeleted;
  const int32_t style = VbRoundInt32(OpArg8);
  const int n = ElementPolygonCount;
  int32_t last = f;
  for (int i = 1; i <= n; ++i) {
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(i == n ? 1 : i + 1);
    RowPointsSwapped = 0;
    const int32_t r = AppendChainRow(p.X[a], p.Y[a], p.X[b], p.Y[b], style, 117);
    LinkOutline(last, r, f);
    if (i == 1) t.SubCode[head] = RowPointsSwapped;
  }
  RowPointsSwapped = 0;
  OpArg1 = static_cast<float>(f);
  MemberCreatedFlag = 1;
}

bool IsFaceRow(int64_t f);

// What operation 4 makes of its pieces, as the caller asked on entry.
struct PieceRequest {
  float boardLineCode = 0;  // outline code of pieces of board-line faces
  bool battens = false, boards = false, turned = false, onlyWhole = false;
  float direction = 0;      // batten direction (degrees)
};

// Is (x, y) inside the working store's polygon (all contours, even-odd)?
bool InsidePolygon(double x, double y) {
  const auto& p = ElementPolygon;
  bool inside = false;
  int first = 1;
  for (int c = 1; c <= std::max(ElementPolygonFlag, 1); ++c) {
    const int last = ElementPolygonFlag >= 1 ? p.Flag2[static_cast<size_t>(c)] : ElementPolygonCount;
    for (int i = first, j = last; i <= last; j = i++) {
      const double xi = p.X[static_cast<size_t>(i)], yi = p.Y[static_cast<size_t>(i)];
      const double xj = p.X[static_cast<size_t>(j)], yj = p.Y[static_cast<size_t>(j)];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    first = last + 1;
  }
  return inside;
}

// Writes the working store as contour set A from PointBuffer slot 1000 (per contour its last vertex,
// its vertices, its first) and returns the slot after it; 0 when it does not fit below slot 1200.
int32_t WriteContourSetA() {
  auto& p = ElementPolygon;
  auto& b = PointBuffer;
  auto& e = EdgeList;
  const int n = ElementPolygonCount;
  int32_t slot = 1000;
  auto put = [&](int i, int32_t state) {
    const auto k = static_cast<size_t>(i);
    b.X[slot] = p.X[k], b.Y[slot] = p.Y[k], b.Z[slot] = p.Z[k];
    e.State[slot] = state;
    e.Flags[slot] = state == 1 ? static_cast<int32_t>(p.Flag[k]) : 0;
    ++slot;
  };
  const int contours = std::max(ElementPolygonFlag, 1);
  for (int c = 1, first = 1; c <= contours; ++c) {
    const int last = ElementPolygonFlag >= 1 ? p.Flag2[static_cast<size_t>(c)] : n;
    if (last < first || slot + (last - first) + 3 >= 1200) return 0;
    put(last, -3);
    for (int i = first; i <= last; ++i) put(i, 1);
    put(first, -3);
    first = last + 1;
  }
  return slot;
}

// Operation 3: the contour the caller placed at PointBuffer 1201 to 1200 + PointCursor4 - 1 cut out
// of the stored face OpArg1, which is rewritten in place.
void CutContourOut() {
  auto& p = ElementPolygon;
  auto& b = PointBuffer;
  auto& e = EdgeList;
  const int32_t f = VbRoundInt32(OpArg1);
  if (!IsFaceRow(f)) return;
  OpCode = 1;
  ElementFaceOps();
  const int n = ElementPolygonCount;
  if (n < 3 || PointCursor4 < 3 || 1201 + PointCursor4 > PointBufferLast()) return;
  const float z0 = p.Z[1], k0 = p.Value4[1];
  const int32_t slot = WriteContourSetA();
  if (slot == 0) return;
  PointCursor3 = slot - 1000;
  // The cut's points, kept: the Boolean works in the slots from 1200 on.
  std::vector<std::array<float, 2>> cutPoints;
  for (int32_t i = 0; i < PointCursor4 - 1; ++i) cutPoints.push_back({b.X[1201 + i], b.Y[1201 + i]});
  const std::array<float, 10> kept{OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7, OpArg8, OpArg9, OpArg10, OpArg11};
  OpCode = 3;
  OpArg1 = 1001, OpArg2 = static_cast<float>(slot - 1 - 1000);
  OpArg3 = 1201, OpArg4 = static_cast<float>(PointCursor4);
  OpArg7 = 1, OpArg8 = 0.00009f;
  ComputePolygonBoolean();
  const int32_t status = VbRoundInt32(OpArg6), end = VbRoundInt32(OpArg9);
  // The walk leaves the face as it was when nothing crossed: then a cut wholly inside the face becomes
  // a hole, and one outside it changes nothing.
  int32_t resultPoints = 0;
  for (int32_t i = 1; i <= end && status <= 0; ++i) resultPoints += e.State[i] >= -2 ? 1 : 0;
  const bool untouched = status == 1 || (status == 0 && resultPoints == n);
  if (untouched) {
    bool inside = true;
    for (const auto& c : cutPoints) inside = inside && InsidePolygon(c[0], c[1]);
    if (inside) {
      const int m = static_cast<int>(cutPoints.size());
      p.Ensure(static_cast<size_t>(2 * (n + m) + 8));
      for (int i = 0; i < m; ++i) {
        const auto k = static_cast<size_t>(++ElementPolygonCount);
        p.X[k] = cutPoints[static_cast<size_t>(i)][0], p.Y[k] = cutPoints[static_cast<size_t>(i)][1], p.Z[k] = z0;
        p.Flag[k] = 1;
        p.Value4[k] = k0, p.Value5[k] = 0;
      }
      if (ElementPolygonFlag < 1) p.Flag2[1] = n, ElementPolygonFlag = 1;
      p.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = ElementPolygonCount;
    }
  } else if (status == 0 && end > 1) {
    // The difference walked: the face takes the result's contours.
    std::vector<std::array<float, 3>> pts;
    std::vector<int32_t> flags, closes;
    for (int32_t i = 1; i <= end; ++i) {
      if (e.State[i] < -2) continue;
      pts.push_back({b.X[i], b.Y[i], static_cast<float>(e.Flags[i])});
      if (e.Flags[i] > 9 || i == end - 1) closes.push_back(static_cast<int32_t>(pts.size()));
    }
    if (pts.size() >= 3) {
      p.Ensure(static_cast<size_t>(2 * pts.size() + 8));
      ElementPolygonCount = 0, ElementPolygonFlag = 0;
      for (const auto& q : pts) {
        const auto k = static_cast<size_t>(++ElementPolygonCount);
        p.X[k] = q[0], p.Y[k] = q[1], p.Z[k] = z0;
        p.Value4[k] = k0, p.Value5[k] = 0;
        p.Flag[k] = static_cast<int16_t>(static_cast<int32_t>(q[2]) % 10);
        for (float* v : {&p.Value6[k], &p.Value7[k], &p.Value8[k], &p.Value9[k], &p.Value10[k], &p.Value11[k]}) *v = 0;
      }
      for (int32_t c : closes)
        if (ElementPolygonFlag == 0 || p.Flag2[static_cast<size_t>(ElementPolygonFlag)] != c)
          p.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = c;
    }
  }
  OpArg2 = kept[0], OpArg3 = kept[1], OpArg4 = kept[2], OpArg5 = kept[3], OpArg6 = kept[4], OpArg7 = kept[5];
  OpArg8 = kept[6], OpArg9 = kept[7], OpArg10 = kept[8], OpArg11 = kept[9];
  OpArg1 = 1, OpCode = 1, OpArg9 = static_cast<float>(f);
  UpdateElementSurfaces2();
}

// Makes one piece of operation 4 from the working store: a batten, a board object or a face piece
// owned by the cut face f. `inside`: the strip lay wholly inside the face.
void MakePiece(int32_t f, float z0, bool inside, const PieceRequest& q) {
  auto& t = ElementTable;
  auto& p = ElementPolygon;
  const int n = ElementPolygonCount;
  if (n < 3) return;
  if (q.battens) {
    auto X = [&](int i) { return static_cast<double>(p.X[static_cast<size_t>(i)]); };
    auto Y = [&](int i) { return static_cast<double>(p.Y[static_cast<size_t>(i)]); };
    double c[4][2];
    const bool alongY = std::fabs(q.direction - 90) < 0.0001 || std::fabs(q.direction + 90) < 0.0001;
    // The corners from the lowest and highest row across the batten.
    auto across = [&](int i) { return alongY ? Y(i) : X(i); };
    auto along = [&](int i) { return alongY ? X(i) : Y(i); };
    double lo = 1e30, hi = -1e30;
    for (int i = 1; i <= n; ++i) lo = std::min(lo, across(i)), hi = std::max(hi, across(i));
    double aMin = 1e30, aMax = -1e30, bMin = 1e30, bMax = -1e30;
    for (int i = 1; i <= n; ++i) {
      if (std::fabs(across(i) - lo) < 0.0001) aMin = std::min(aMin, along(i)), aMax = std::max(aMax, along(i));
      if (std::fabs(across(i) - hi) < 0.0001) bMin = std::min(bMin, along(i)), bMax = std::max(bMax, along(i));
    }
    if (alongY) {
      const double cc[4][2] = {{aMin, lo}, {aMax, lo}, {bMax, hi}, {bMin, hi}};
      std::copy(&cc[0][0], &cc[0][0] + 8, &c[0][0]);
    } else {
      const double cc[4][2] = {{lo, aMax}, {lo, aMin}, {hi, bMin}, {hi, bMax}};
      std::copy(&cc[0][0], &cc[0][0] + 8, &c[0][0]);
    }
    const int32_t first = t.Count + 1;
    PointInSegmentAxes(c[0][0], c[0][1], c[1][0], c[1][1], c[2][0], c[2][1], c[3][0], c[3][1], 145, 3, 0);
    if (t.Count < first + 3) return;
    const int32_t tail = OverlayTableColumns::IsOverlay(CurrentOverlay) ? OverlayTable.MemberChainTail[static_cast<size_t>(CurrentOverlay)] : 0;
    const double d = tail > 0 && t.IsRef(tail + 11) ? t.Param[tail + 11] / 10000.0 : 0.0;
    t.Param[first] = 170;
    t.Z2[first + 1] = static_cast<float>(z0 - d + RoofValueC);
    t.Z2[first + 2] = static_cast<float>(z0 - d);
    t.Z1[first + 3] = LayoutMemberCode < 0 || LayoutMemberCode > 15 ? 0.0f : static_cast<float>(LayoutMemberCode);
    return;
  }
  if (q.boards) {
    OpFlag1 = 0, OpArg3 = 0, OpArg4 = 2, OpFlag2 = -1, OpFlag3 = -1;
    OpArg5 = q.turned ? 90.0f : 0.0f, OpArg6 = RoofValueC;
    up::AddBoardFromPoints();
    return;
  }
  // A face piece.
  const int32_t firstOutline = t.Param[f];
  OpArg1 = 1, OpArg3 = RoofValueC, OpArg5 = 30;
  OpArg2 = z0 > 0.001 ? 322.0f : z0 < -0.001 ? 321.0f : 327.0f;
  int32_t code = t.IsRef(firstOutline) ? t.SubCode[firstOutline] : 5;
  if (!inside && t.IsRef(firstOutline) && t.Ref[firstOutline] == 21) code += 200;
  OpArg8 = static_cast<float>(code);
  const int32_t headOwner = t.Owner[f - 1];
  const bool boardLineFace = headOwner >= -10 && headOwner <= -1;
  if (PlanMode == 101) {
    OpArg8 = boardLineFace ? q.boardLineCode : 13.0f;
    OpArg7 = 0;
    OpPoint1X = OpPoint4X = 0, OpPoint1Y = OpPoint4Y = 0, OpPoint1Z = OpPoint4Z = -1;
    OpPoint2X = OpPoint5X = 0, OpPoint2Y = OpPoint5Y = -1, OpPoint2Z = OpPoint5Z = 0;
    OpPoint3X = p.X[1], OpPoint3Y = p.Y[1], OpPoint3Z = 0;
    ++WorkLong7;
  } else {
    OpArg7 = 1;
    OpPoint1X = OpPoint4X = SectionDirX, OpPoint1Y = OpPoint4Y = SectionDirY, OpPoint1Z = OpPoint4Z = SectionDirZ;
    OpPoint2X = OpPoint5X = RefPointX, OpPoint2Y = OpPoint5Y = RefPointY, OpPoint2Z = OpPoint5Z = RefPointZ;
    OpPoint3X = SectionOriginX, OpPoint3Y = SectionOriginY, OpPoint3Z = SectionOriginZ;
  }
  const int32_t before = t.Count;
  OpCode = 1;
  StoreNewFace();
  if (t.Count == before) return;
  const int32_t piece = VbRoundInt32(OpArg1);
  t.Owner[piece] = f;
  if (PlanMode == 101 && boardLineFace) {
    t.Owner[piece - 1] = headOwner;
    if (t.IsRef(t.Param[piece])) {
      for (int32_t r = piece + 1; r <= t.Count; ++r)
        if (t.Kind[r] == 255) {
          t.State[r] = StateDeleted;
          break;
        }
    }
  }
}

// Operation 4: the strip the caller placed at PointBuffer 1201 to 1204 laid over face OpArg1; the
// part of the face it covers becomes pieces (battens, board objects or faces).
void CutPieces() {
  auto& p = ElementPolygon;
  auto& b = PointBuffer;
  auto& e = EdgeList;
  const int32_t f = VbRoundInt32(OpArg1);
  if (!IsFaceRow(f)) return;
  PieceRequest q;
  q.boardLineCode = OpArg8;
  q.battens = OpArg12 > 0;
  q.direction = OpArg13;
  q.onlyWhole = OpFlag1 != 0;
  q.boards = OpFlag2 != 0;
  q.turned = OpFlag3 != 0;
  OpCode = 1, OpArg7 = 1;
  ElementFaceOps();
  if (ElementPolygonCount < 3 || PointCursor4 < 4) return;
  const float z0 = p.Z[1];
  int32_t result = 0;
  const int32_t slot = WriteContourSetA();
  if (slot == 0) return;
  PointCursor3 = slot - 1000;
  std::vector<std::array<float, 2>> strip;
  for (int32_t i = 0; i < 4; ++i) strip.push_back({b.X[1201 + i], b.Y[1201 + i]});
  const std::vector<std::array<float, 2>> face = [&] {
    std::vector<std::array<float, 2>> v;
    const int last = ElementPolygonFlag >= 1 ? p.Flag2[1] : ElementPolygonCount;
    for (int i = 1; i <= last; ++i) v.push_back({p.X[static_cast<size_t>(i)], p.Y[static_cast<size_t>(i)]});
    return v;
  }();
  OpCode = 2;
  OpArg1 = 1001, OpArg2 = static_cast<float>(slot - 1 - 1000);
  OpArg3 = 1201, OpArg4 = static_cast<float>(PointCursor4);
  OpArg7 = 1, OpArg8 = 0.00009f;
  ComputePolygonBoolean();
  const int32_t status = VbRoundInt32(OpArg6), end = VbRoundInt32(OpArg9);
  auto fill = [&](const std::vector<std::array<float, 2>>& pts) {
    p.Ensure(static_cast<size_t>(2 * pts.size() + 8));
    ElementPolygonCount = 0;
    for (const auto& c : pts) {
      const auto k = static_cast<size_t>(++ElementPolygonCount);
      p.X[k] = c[0], p.Y[k] = c[1], p.Z[k] = z0, p.Flag[k] = 0;
      for (float* v : {&p.Value4[k], &p.Value5[k], &p.Value6[k], &p.Value7[k], &p.Value8[k], &p.Value9[k], &p.Value10[k],
                       &p.Value11[k], &p.Value12[k], &p.Value13[k]})
        *v = 0;
    }
    ElementPolygonFlag = 1;
    p.Flag2[1] = ElementPolygonCount;
    ElementPolygonFlag = 1;
  };
  if (end > 0 && status > 0) {
    // Nothing crossed: the strip lies wholly inside the face (3), or the face inside the strip (1).
    if (status != 3 && status != 1) return;
    fill(status == 3 ? strip : face);
    MakePiece(f, z0, true, q);
    result = -1;
  } else if (end > 0 && status == 0 && !q.onlyWhole) {
    // Partial pieces: each outer contour of the result with the holes that lie in it.
    std::vector<std::vector<std::array<float, 3>>> contours;
    std::vector<std::array<float, 3>> cur;
    for (int32_t i = 1; i <= end; ++i) {
      if (e.State[i] < -2) continue;
      const int32_t flag = e.Flags[i];
      cur.push_back({b.X[i], b.Y[i], static_cast<float>(flag < 21 ? flag : 0)});
      if (flag > 9 || i == end - 1) contours.push_back(std::move(cur)), cur.clear();
    }
    auto isHole = [](const std::vector<std::array<float, 3>>& c) { return !c.empty() && static_cast<int32_t>(c[0][2]) % 10 == 1; };
    auto inside = [](const std::vector<std::array<float, 3>>& c, float x, float y) {
      bool in = false;
      for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i][1] > y) != (c[j][1] > y) && x < (c[j][0] - c[i][0]) * (y - c[i][1]) / (c[j][1] - c[i][1]) + c[i][0]) in = !in;
      return in;
    };
    for (const auto& outer : contours) {
      if (isHole(outer) || outer.size() < 3) continue;
      p.Ensure(static_cast<size_t>(2 * (end + 4)));
      ElementPolygonCount = 0, ElementPolygonFlag = 0;
      auto add = [&](const std::vector<std::array<float, 3>>& c) {
        for (const auto& v : c) {
          const auto k = static_cast<size_t>(++ElementPolygonCount);
          p.X[k] = v[0], p.Y[k] = v[1], p.Z[k] = z0;
          p.Flag[k] = static_cast<int16_t>(static_cast<int32_t>(v[2]) % 10);
          for (float* w : {&p.Value4[k], &p.Value5[k], &p.Value6[k], &p.Value7[k], &p.Value8[k], &p.Value9[k], &p.Value10[k],
                           &p.Value11[k], &p.Value12[k], &p.Value13[k]})
            *w = 0;
        }
        p.Flag2[static_cast<size_t>(++ElementPolygonFlag)] = ElementPolygonCount;
      };
      add(outer);
      for (const auto& hole : contours)
        if (isHole(hole) && inside(outer, hole[0][0], hole[0][1])) add(hole);
      MakePiece(f, z0, false, q);
    }
  }
  OpFlag1 = result;
}

bool IsFaceRow(int64_t f) {
  const auto& t = ElementTable;
  return f >= 3 && f <= t.Count && t.Kind[f] == 279;
}

// Hides the label and outline rows of face f and marks it deleted; each changed row saved first.
void DeleteWholeFace(int32_t f, bool labelDone) {
  auto& t = ElementTable;
  const int32_t g = t.Param[f] - 1;
  if (!labelDone && g > 4 && g <= t.Count && t.Kind[g] == 255) {
    UndoSaveRecord(g);
    t.State[g] = StateDeleted;
  }
  UndoSaveRecord(f);
  t.SubCode[f] = StateDeleted;
  for (int32_t r = t.Param[f], k = 0; r >= 4 && r <= t.Count && k < 1500 && t.Owner[r] == f && t.Kind[r] == 117;
       r = t.Param[r], ++k) {
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
}

// Operation 2: the face of an outline row, or the row itself when it is no face's.
void DeleteFaceOfRow() {
  auto& t = ElementTable;
  const int64_t r = VbRoundInt32(OpArg1);
  if (r < 1 || r > t.Count) return;
  const int32_t f = t.Owner[r];
  if (!IsFaceRow(f)) {
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
    return;
  }
  OpArg1 = static_cast<float>(f);
  if (t.SubCode[f] == StateDeleted) return;
  const int32_t g = t.Param[f] - 1;
  if (g > 4 && g <= t.Count && t.Kind[g] == 255) {
    UndoSaveRecord(g);
    t.State[g] = StateDeleted;
  }
  const float savedOpCode = OpCode;
  OpCode = 1;
  OpArg1 = static_cast<float>(f);
  ElementFaceOps();
  OpCode = savedOpCode;
  OpArg1 = static_cast<float>(f);
  if (ElementPolygonFlag < 2) {
    DeleteWholeFace(f, true);
  } else {
    // A face with holes: the contour of the picked row goes (the outer one takes the face).
    if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
      OpArg7 = 1;
      OpPoint3X = SectionOriginX, OpPoint3Y = SectionOriginY, OpPoint3Z = SectionOriginZ;
      OpPoint4X = SectionDirX, OpPoint4Y = SectionDirY, OpPoint4Z = SectionDirZ;
      OpPoint5X = RefPointX, OpPoint5Y = RefPointY, OpPoint5Z = RefPointZ;
    } else {
      OpArg7 = 0;
    }
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
    OpCode = 4;
    ElementFaceOps();
    OpCode = savedOpCode;
    OpArg1 = static_cast<float>(f);
  }
  if (PlanMode == 50) {
    OpArg1 = static_cast<float>(r);
    up::CountSolarPanels(2);
  }
}

// Operation 5: the floor-plan faces of classes 10, 20 and 30 that belong to the wall at row z.
void DeleteWallFaces() {
  auto& t = ElementTable;
  const int64_t z = VbRoundInt32(OpArg1);
  const auto& o = OverlayTable;
  int64_t k = 0;
  for (int32_t f = o.LineChainLast[2]; f > 0 && f <= t.Count && k <= t.Capacity; ++k) {
    if (f > 1 && t.Kind[f] == 279 && t.Kind[f - 1] == 272) {
      const int32_t c = t.Param[f - 1];
      const int32_t w = c == 20 || c == 30 ? t.Owner[f] : c == 10 ? f : 0;
      if (w > 0 && w <= t.Count) {
        const int32_t own = t.Owner[w];
        if (own == z && own + 3 <= t.Count && t.Kind[own + 2] == 145 && t.Kind[own + 3] == -1) t.SubCode[f] = StateDeleted;
      }
    }
    if (f == o.LineChainFirst[2]) break;
    f = t.Link[f];
  }
}

// Rewrites the stored face OpArg9 from the working store (operation 1 of the rewrite).
void RewriteFace() {
  auto& t = ElementTable;
  auto& p = ElementPolygon;
  const bool planFace = OpArg5 > 499;
  if (planFace && !(CurrentOverlay == 2 && PlanMode == 1)) return;
  const bool polygon = OpArg1 > 0;
  p.Ensure(static_cast<size_t>(2 * std::max(ElementPolygonCount, 4) + 6));
  if (ElementPolygonCount > 3 && ElementPolygonFlag == 1 && polygon) CleanUp(false);
  const int64_t f64 = VbRoundInt32(OpArg9);
  if (!IsFaceRow(f64) || ElementPolygonCount < 1) return;
  const auto f = static_cast<int32_t>(f64);
  const int32_t code = VbRoundInt32(OpArg8);
  const int32_t savedOverlay = CurrentOverlay;
  CurrentOverlay = 2;
  for (int32_t r : {f - 2, f - 1, f}) UndoSaveRecord(r);
  t.Param[f - 1] = VbRoundInt32(OpArg5);
  t.Ref[f - 1] = VbRoundInt32(OpArg1);
  t.X1[f] = OpPoint1X, t.Y1[f] = OpPoint1Y, t.Z1[f] = OpPoint1Z;
  t.X2[f] = OpPoint2X, t.Y2[f] = OpPoint2Y, t.Z2[f] = OpPoint2Z;
  t.SubCode[f] = VbRoundInt32(OpArg2);
  t.Angle[f] = OpArg3;
  t.X1[f - 2] = OpPoint3X, t.Y1[f - 2] = OpPoint3Y, t.Z1[f - 2] = OpPoint3Z;
  OpArg1 = static_cast<float>(f);

  Frame fr = FrameFromRegisters(false);
  fr.planOutline = planFace;

  if (!polygon) {
    const Vector3 corner = Vertex(1);
    const Vector3 w = fr.World(corner);
    const double wd = OpArg10, ht = OpArg11;
    UndoSaveRecord(f + 1);
    t.X1[f + 1] = static_cast<float>(w.x), t.Y1[f + 1] = static_cast<float>(w.y), t.Z1[f + 1] = static_cast<float>(w.z);
    t.X2[f + 1] = 0, t.Y2[f + 1] = static_cast<float>(wd), t.Z2[f + 1] = static_cast<float>(ht);
    t.Owner[f + 1] = 0;
    t.X2[f - 1] = static_cast<float>(wd), t.Y2[f - 1] = static_cast<float>(ht), t.Z2[f - 1] = 0;
    double pts[5][2];
    RectangleSides(corner.x, corner.y, wd, ht, pts);
    int32_t last = f;
    for (int k = 0; k < 4; ++k) {
      const int32_t r = f + 3 + k;
      if (r > t.Count) break;
      UndoSaveRecord(r);
      float x2 = static_cast<float>(pts[k + 1][0]), y2 = static_cast<float>(pts[k + 1][1]), kind = 117;
      ChangeRecordLine(r, static_cast<float>(pts[k][0]), static_cast<float>(pts[k][1]), x2, y2,
                       static_cast<float>(code), kind, 0);
      t.Owner[r] = f;
      t.Param[last] = r;
      t.Param[r] = 0;
      last = r;
    }
    CurrentOverlay = savedOverlay;
    return;
  }

  const Extent ext = WriteVertexRows(f, fr, code, true);
  CurrentOverlay = savedOverlay;
  UndoSaveRecord(f - 1);
  t.X2[f - 1] = static_cast<float>(ext.pmax - ext.pmin);
  t.Y2[f - 1] = static_cast<float>(ext.qmax - ext.qmin);
  t.Z2[f - 1] = static_cast<float>(p.X[1] - ext.pmin);
  const int32_t g = t.Param[f] - 1;
  if (g < 4) return;
  if (g <= t.Count && t.Kind[g] == 255) {
    UndoSaveRecord(g);
    t.X1[g] = static_cast<float>((ext.pmin + ext.pmax) / 2);
    t.Y1[g] = static_cast<float>((PlanMode == 101 ? 1 : -1) * (ext.qmin + ext.qmax) / 2);
  }

  // The old outline rows, hidden until reused; stray rows of the face outside the chain go.
  std::vector<int32_t> old;
  int32_t layerCode = 1;
  for (int32_t r = t.Param[f]; r >= 1 && r <= t.Count && t.Owner[r] == f && t.Kind[r] == 117 && old.size() < 1500;
       r = t.Param[r]) {
    if (old.empty()) layerCode = t.Code[r];
    old.push_back(r);
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
  const auto& o = OverlayTable;
  if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
    int64_t k = 0;
    for (int32_t r = o.MemberChainHead[CurrentOverlay]; r > 0 && r <= t.Count && k <= t.Capacity; ++k) {
      if (t.Kind[r] == 117 && t.Owner[r] == f && IsLiveState(t.State[r])) {
        UndoSaveRecord(r);
        t.State[r] = StateDeleted;
      }
      if (r == o.MemberChainTail[CurrentOverlay]) break;
      r = t.Link[r];
    }
  }
  size_t next = 0;
  bool appended = false;
  int32_t last = f;
  auto emit = [&](double x1, double y1, double x2, double y2, int32_t style) {
    if (!appended && next < old.size()) {
      const int32_t r = old[next++];
      float ex = static_cast<float>(x2), ey = static_cast<float>(y2), kind = 117;
      ChangeRecordLine(r, static_cast<float>(x1), static_cast<float>(y1), ex, ey, static_cast<float>(style), kind, 0);
      t.Owner[r] = f;
      t.State[r] = StateShown;
      last = r;
      return;
    }
    appended = true;
    const int32_t r = AppendChainRow(x1, y1, x2, y2, style, 117);
    t.Code[r] = layerCode;
    LinkOutline(last, r, f);
  };
  OpArg2 = static_cast<float>(WriteOutline(f, fr, code, t.Angle[f], !planFace, emit));
}

}  // namespace element_surfaces

using namespace element_surfaces;

float PackValuePair(double even, double odd) {
  const double whole = VbRound(std::min(50000.0, odd * 10000));
  return static_cast<float>(whole + std::min(0.499, even / 2));
}

void UnpackValuePair(float packed, float& even, float& odd) {
  const double v = packed;
  even = static_cast<float>(2 * (v - VbRound(v)));
  odd = static_cast<float>(VbFix(v) / 10000);
}

bool IsFaceVertexRow(int32_t r, int32_t f) {
  const auto& t = ElementTable;
  return t.IsRef(r) && r <= t.Count && static_cast<int64_t>(t.Kind[r]) + r == f && t.Kind[r] < 0;
}

void UpdateElementSurfaces() {
  const int32_t op = VbRoundInt32(OpCode);
  if (op == 1) StoreNewFace();
  else if (op == 2) DeleteFaceOfRow();
  else if (op == 3) CutContourOut();
  else if (op == 4) CutPieces();
  else if (op == 5) DeleteWallFaces();
  else if (op == 6) StoreNewFace(true);
  else if (op == 7) StoreOutlineFace();
  else if (op == 8 && IsFaceRow(VbRoundInt32(OpArg1)) && ElementTable.SubCode[VbRoundInt32(OpArg1)] != StateDeleted)
    DeleteWholeFace(VbRoundInt32(OpArg1), false);
}

void UpdateElementSurfaces2() {
  if (VbRoundInt32(OpCode) == 1) RewriteFace();
}

}  // namespace vovida
