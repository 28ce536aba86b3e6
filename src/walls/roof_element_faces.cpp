// Roof elements laid on roof faces ("Zeichnen" of the ceiling dialog with the roof element tool):
// per face its outline from the floor plan with the heights on the face, the edge shifts where the
// element meets the eaves, the verge or a neighbouring face, the outline of an opening, and the
// element itself.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/upcalls.h"
#include "geometry/base_lines.h"
#include "geometry/plane_primitives.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "walls/ceiling_dialog.h"
#include "walls/ceiling_element.h"

namespace vovida {
namespace roof_element_faces {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }
size_t I(int32_t k) { return static_cast<size_t>(k); }

using V = plane_primitives_detail::Vec3;
V Sub(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V Add(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V Mul(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The unit normal of the plane through three points; flag 1 when two of them coincide (flag 2,
// three points on a line, gives the direction from p2 to p1 in its place).
int Normal(V p1, V p2, V p3, V& n) { return plane_primitives_detail::PlaneFromPoints(p1, p2, p3, n); }

// The floor plan's rows from its newest member row to its oldest, then once on through the upper
// zone; fn returns false to stop.
template <class Fn>
void WalkPlanRows(Fn&& fn) {
  const auto& t = ElementTable;
  bool go = true;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) { return go = fn(r); });
  if (go && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, fn);
}

bool FaceLine(int32_t r) { return ElementTable.Kind[r] >= 5 && ElementTable.Kind[r] <= 8; }
bool MainZone(int32_t r) { return r <= ElementTable.Capacity - UpperZoneRows; }

// The last outer outline line (opening false) or opening line of the face of mark met by the walk.
int32_t LastFaceLine(int32_t mark, bool opening) {
  const auto& t = ElementTable;
  int32_t found = 0;
  WalkPlanRows([&](int32_t r) {
    if (t.State[r] >= 1 && FaceLine(r) && t.Owner[r] == mark) {
      const bool outer = t.Ref[r] <= 29 && !(MainZone(r) && t.Ref[r] == 21);
      if (opening ? t.Ref[r] > 30 : outer) found = r;
    }
    return true;
  });
  return found;
}

// The connected outline of a face line: its points 2 to n + 1 (n = FaceCount) in RoofFaceValues.
int32_t FaceOutline(int32_t mark, int32_t line) {
  WorkLong1 = mark;
  OpCode = static_cast<float>(line);
  OpArg1 = static_cast<float>(line);
  up::FaceOps(10);
  float angle = 0;
  FaceCount = 0;
  WalkConnectedLines(static_cast<int32_t>(OpArg1), angle);
  return FaceCount;
}

// The height of the roof face of mark at a plan point, from the scratch row at the table's top.
float FaceHeight(int32_t mark, float x, float y) {
  auto& t = ElementTable;
  const int32_t s = t.Capacity - 1;
  t.Kind[s] = 5, t.Owner[s] = mark;
  t.X1[s] = t.X2[s] = x, t.Y1[s] = t.Y2[s] = y;
  t.Z1[s] = t.Z2[s] = 0;
  FlagLinkedRecordSides(s, s);
  return t.Z1[s];
}

void AddVertices(int32_t mark, int32_t n, int16_t flag) {
  auto& e = ElementPolygon;
  for (int32_t k = 2; k <= n + 1; ++k) {
    const float x = RoofFaceValues.A[I(k)], y = RoofFaceValues.B[I(k)];
    if (flag == 0 && ElementPolygonCount > 0 &&
        std::hypot(x - e.X[I(ElementPolygonCount)], y - e.Y[I(ElementPolygonCount)]) < 0.0001)
      continue;
    e.Ensure(I(ElementPolygonCount + 2));
    const size_t v = I(++ElementPolygonCount);
    e.X[v] = x, e.Y[v] = y, e.Z[v] = FaceHeight(mark, x, y), e.Flag[v] = flag;
  }
}

V Vertex(int32_t k) {
  const auto& e = ElementPolygon;
  return {e.X[I(k)], e.Y[I(k)], e.Z[I(k)]};
}

// Whether a line of another face runs along the edge P-Q through its middle.
bool SharedEdge(int32_t mark, V p, V q, V ux, V n, V m) {
  const auto& t = ElementTable;
  const V mid = Mul(Add(p, q), 0.5);
  bool shared = false;
  WalkPlanRows([&](int32_t r) {
    if (t.State[r] < 1 || !FaceLine(r) || t.Owner[r] == mark) return true;
    const V a{t.X1[r], t.Y1[r], t.Z1[r]}, b{t.X2[r], t.Y2[r], t.Z2[r]};
    if (std::hypot(b.x - a.x, b.y - a.y) <= 0.01) return true;
    // The start point on the line through P along u (plan distance).
    if (std::fabs((a.x - p.x) * ux.y - (a.y - p.y) * ux.x) > 0.001) return true;
    V d = Sub(a, b);
    const double len = std::sqrt(Dot(d, d));
    if (len <= 0) return true;
    d = Mul(d, 1 / len);
    if (std::fabs(Dot(d, n)) >= 0.001 || std::fabs(Dot(d, m)) >= 0.001) return true;
    const double s1 = (a.x - mid.x) * ux.x + (a.y - mid.y) * ux.y;
    const double s2 = (b.x - mid.x) * ux.x + (b.y - mid.y) * ux.y;
    if (std::min(s1, s2) < -0.05 && std::max(s1, s2) > 0.05) {
      shared = true;
      return false;
    }
    return true;
  });
  return shared;
}

// One face; false when the command ends (a message was shown).
bool LayFace(int32_t mark, bool active) {
  const auto& t = ElementTable;
  const auto warn = [](int text, int title) {
    platform::MsgBox(T(text), platform::MbOk | platform::MbWarning, T(title));
    return false;
  };
  // The rafter gives the element's depth and the pitch.
  double depth = 0, pitch = 0;
  const int32_t rafter = t.Owner[mark];
  if (rafter > 0 && t.IsRef(rafter)) {
    ElementBaseLines b;
    if (base_lines_detail::ReadElementBaseLines(rafter, b)) depth = b.Thickness;
    pitch = std::fabs(t.Angle[rafter]);
  }
  if (depth < 0.001) return active ? warn(3482, 3477) : true;
  const int32_t line = LastFaceLine(mark, false);
  if (line == 0) return warn(3483, 3484);
  const int32_t n = FaceOutline(mark, line);
  if (n <= 2) return active ? warn(3485, 3484) : true;
  auto& e = ElementPolygon;
  ElementPolygonCount = 0;
  AddVertices(mark, n, 0);
  const int32_t count = ElementPolygonCount;
  ElementPolygonFlag = 1;
  e.Ensure(I(count + 1));
  e.Flag2[1] = count;
  e.X[I(count + 1)] = e.X[1], e.Y[I(count + 1)] = e.Y[1], e.Z[I(count + 1)] = e.Z[1];

  // The face frame: the normal pointing down, a level direction and the fall line in the face.
  V nn{0, 0, 0};
  bool usable = count >= 3 && Normal(Vertex(1), Vertex(2), Vertex(3), nn) != 1;
  if (usable) {
    if (nn.z > 0) nn = Mul(nn, -1);
    V e1{0, 0, 0}, e2{0, 0, 0};
    Normal(nn, V{0, 0, 0}, V{0, 0, 1}, e1);
    Normal(nn, V{0, 0, 0}, e1, e2);
    const double q = depth * TanDeg(pitch);
    const double A = t.Angle[mark];
    for (int32_t k = 1; k <= count; ++k) {
      const V p = Vertex(k), qv = Vertex(k + 1);
      V u{qv.x - p.x, qv.y - p.y, 0};
      const double l = std::hypot(u.x, u.y);
      u = l > 0.0001 ? Mul(u, 1 / l) : V{0, 0, 0};
      const double along = u.x * CosDeg(A) - u.y * SinDeg(A);
      const double across = u.x * SinDeg(A) + u.y * CosDeg(A);
      V m{0, 0, 0};
      Normal(p, qv, Add(p, nn), m);
      double limit = 0;
      bool shared = false;
      if (std::fabs(along) >= 0.001) {
        limit = 0.01;
        shared = SharedEdge(mark, p, qv, u, nn, m);
      }
      double shift = 0;
      if (shared || across < limit) shift = Dot(Add(Mul(nn, depth), Mul(e2, q)), m);
      e.Value5[I(k)] = static_cast<float>(shift);
      e.Value4[I(k)] = static_cast<float>(std::fabs(depth));
    }
  }
  // The opening of the face.
  if (const int32_t hole = LastFaceLine(mark, true); hole > 0) {
    const int32_t h = FaceOutline(mark, hole);
    if (h > 2) {
      AddVertices(mark, h, 1);
      ElementPolygonFlag = 2;
      e.Flag2[2] = ElementPolygonCount;
    }
  }
  V check{0, 0, 0};
  if (count < 3 || Normal(Vertex(1), Vertex(2), Vertex(3), check) == 1) return active ? warn(3486, 3484) : true;
  OpArg1 = static_cast<float>(mark);
  OpArg2 = 0;
  GenerateCeilingElement();
  return true;
}

}  // namespace roof_element_faces

namespace forms {

void frmDecke::Command2_Click() {
  using namespace roof_element_faces;
  if (RoofElementThickness > 0.99f) {
    platform::MsgBox(T(4417), platform::MbOk | platform::MbWarning, T(4419));
    return;
  }
  if (RoofElementThickness < 0.01f) {
    platform::MsgBox(T(4418), platform::MbOk | platform::MbWarning, T(4419));
    return;
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto& t = ElementTable;
  const bool all = RoofElementAllFaces != 0;
  std::vector<int32_t> marks;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (IsLiveState(t.State[r]) && t.Kind[r] == ElementKind::ProfileMark && (all || r == CurrentRefRecord))
      marks.push_back(r);
    return true;
  });
  for (int32_t mark : marks)
    if (!LayFace(mark, !all)) return;
}

}  // namespace forms
}  // namespace vovida
