// Fitting a member end in the element view (operation 7 of ProcessingRecordOps): when an end of a
// member of a wall element changed, the member's own outline row in the element view is rewritten
// so that it ends where the member now ends.
#include <cmath>

#include "base/trig.h"
#include "geometry/base_lines.h"
#include "geometry/member_frame.h"
#include "geometry/processing_records.h"
#include "geometry/quad_rows.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/view_definitions.h"

namespace vovida {
namespace member_end_fit {

constexpr int32_t ElementViewMode = 20;

bool Row(int64_t r) { return r >= 1 && r <= ElementTable.Count; }

struct Line2 {
  double x1, y1, x2, y2;
};

// A row's line from its first point to its second, or the other way round.
Line2 RowLine(int32_t r, bool reversed) {
  const auto& t = ElementTable;
  return reversed ? Line2{t.X2[r], t.Y2[r], t.X1[r], t.Y1[r]} : Line2{t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]};
}

// The view the element view shows: its origin and its viewing direction.
void ViewOfMember(int32_t m, Vector3& origin, Vector3& dir) {
  const auto& t = ElementTable;
  const int32_t w = t.Owner[m];
  if (Row(w) && Row(w + 5) && t.Kind[w] == ElementKind::WallHead2 && t.Kind[w + 1] == ElementKind::WallHead) {
    Line2 opposite{};
    if (t.Kind[w + 3] == -1) {
      opposite = RowLine(w + 4, t.Param[w + 4] != 0);
    } else {
      const bool alongFirst = (std::fabs(t.X1[w + 2] - t.X1[w + 5]) < 0.0001 && std::fabs(t.Y1[w + 2] - t.Y1[w + 5]) < 0.0001) ||
                              (std::fabs(t.X1[w + 2] - t.X2[w + 5]) < 0.0001 && std::fabs(t.Y1[w + 2] - t.Y2[w + 5]) < 0.0001);
      opposite = RowLine(w + 4, alongFirst);
    }
    origin = {opposite.x2, opposite.y2, 0};
    dir = {-CosDeg(t.Angle[w] - 90.0), SinDeg(t.Angle[w + 1] - 90.0), 0};
    return;
  }
  origin = {SectionOriginX, SectionOriginY, SectionOriginZ};
  dir = {SectionDirX, SectionDirY, SectionDirZ};
}

// The perpendicular distance of p from the line through a and b (the distance to a when they meet).
double LineDistance(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  if (len < 1e-12) return std::hypot(px - ax, py - ay);
  return std::fabs(dx * (py - ay) - dy * (px - ax)) / len;
}

// Two angles agree within 1 degree, also across a whole turn.
bool SameDirection(double a, double b) {
  const double d = std::fabs(a - b);
  return d < 1 || std::fabs(d - 360) < 1;
}

}  // namespace member_end_fit

void FitMemberEndInElementView(int32_t m, bool startEnd) {
  using namespace member_end_fit;
  const auto& t = ElementTable;
  if (PlanMode != ElementViewMode || !Row(m) || !Row(m + 2)) return;

  Vector3 origin, dir;
  ViewOfMember(m, origin, dir);
  const Vector3 up{0, 0, 1};
  Vector3 across{};
  PlaneNormal(dir, {0, 0, 0}, up, across);

  // The edge of the member's section that the view sees: along V unless U faces the view more.
  const Vector3 u0{MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ}, v0{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  const bool alongV = !(std::fabs(Dot(dir, v0)) > std::fabs(Dot(dir, u0)));

  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  if (f.Status == NoMemberMarker()) return;
  const Vector3 u{MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ}, v{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  const Vector3 a{f.A0X, f.A0Y, f.A0Z}, e{f.A1X, f.A1Y, f.A1Z};
  const double w = f.Width, h = f.Height;

  const int32_t r = t.Owner[m + 2];
  if (!Row(r) || !Row(r + 3) || t.Owner[r + 1] != m) return;

  Vector3 p1, p2;
  if (startEnd) {
    p1 = a;
    p2 = alongV ? a - w * v : a - h * u;
  } else {
    p1 = e - w * v;
    p2 = alongV ? e : e - w * v - h * u;
  }
  auto project = [&](const Vector3& p, double& x, double& y) {
    x = Dot(p - origin, across);
    y = p.z - origin.z;
  };
  double x1, y1, x2, y2, ax, ay, ex, ey;
  project(p1, x1, y1);
  project(p2, x2, y2);
  project(a, ax, ay);
  project(e, ex, ey);
  const double axisAngle = SegmentAngle(ax, ay, ex, ey);

  ElementBaseLines b;
  if (!base_lines_detail::ReadElementBaseLines(r, b)) return;
  const double baseAngle = SegmentAngle(b.Ax, b.Ay, b.Bx, b.By);
  const bool firstNearer = LineDistance(x1, y1, b.Ax, b.Ay, b.Bx, b.By) <= LineDistance(x2, y2, b.Ax, b.Ay, b.Bx, b.By);
  const double nx = firstNearer ? x1 : x2, ny = firstNearer ? y1 : y2;
  const double rx = firstNearer ? x2 : x1, ry = firstNearer ? y2 : y1;

  const bool agree = SameDirection(baseAngle, axisAngle);
  if (agree == startEnd) {
    SegmentList.X1[3] = SegmentListEnd;
    OrientPointsToSegment(r, nx, ny, b.Bx, b.By, b.Cx, b.Cy, rx, ry, b.Kind, b.Code);
  } else {
    SegmentList.X1[13] = SegmentListEnd;
    OrientPointsToSegment(r, b.Ax, b.Ay, nx, ny, rx, ry, b.Dx, b.Dy, b.Kind, b.Code);
  }
  SegmentList.X1[3] = SegmentListEnd;
  SegmentList.X1[13] = SegmentListEnd;
}

}  // namespace vovida
