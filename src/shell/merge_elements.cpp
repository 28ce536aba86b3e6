#include "shell/merge_elements.h"

#include <cmath>
#include <utility>

#include "base/trig.h"
#include "editing/delete_marked.h"
#include "geometry/base_lines.h"
#include "geometry/change_member.h"
#include "geometry/member_frame.h"
#include "geometry/quad_rows.h"
#include "model/element_table.h"
#include "state/selection.h"
#include "state/work_registers.h"
#include "walls/wall_framing.h"

namespace vovida {
namespace merge_elements {

// The reference element's line: the along coordinate s is 0 at its start and -L at its end, the
// offset d the distance from the line.
struct Line {
  double sx = 0, sy = 0, ux = 1, uy = 0;
  Line(double x1, double y1, double x2, double y2) : sx(x1), sy(y1) {
    const double l = std::hypot(x2 - x1, y2 - y1);
    if (l > 0) ux = (x2 - x1) / l, uy = (y2 - y1) / l;
  }
  double S(double x, double y) const { return -((x - sx) * ux + (y - sy) * uy); }
  double D(double x, double y) const { return std::fabs((x - sx) * uy - (y - sy) * ux); }
};

// Plan angles equal or opposite within tol degrees.
bool OnOneLine(double a, double b, double tol) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d < tol || std::fabs(d - 180) < tol || 360 - d < tol;
}

bool Live(int32_t r) { return ElementTable.IsRef(r) && IsLiveState(ElementTable.State[r]); }
bool PointsCoincide(int32_t h) {
  const auto& t = ElementTable;
  return std::fabs(t.X1[h] - t.X2[h]) < 0.001 && std::fabs(t.Y1[h] - t.Y2[h]) < 0.001;
}
// The head row's first point, or the first point of row g + 2, lies on the line.
bool OnLine(const Line& l, int32_t g) {
  const auto& t = ElementTable;
  return l.D(t.X1[g], t.Y1[g]) < 0.001 || (t.IsRef(g + 2) && l.D(t.X1[g + 2], t.Y1[g + 2]) < 0.001);
}

// Deletes the element of RecordList entry i alone, the list left as it was.
void DeleteEntry(int32_t i) {
  auto& r = RecordList;
  std::swap(r.A[i], r.A[1]), std::swap(r.B[i], r.B[1]), std::swap(r.C[i], r.C[1]);
  const int32_t count = r.Count;
  r.Count = 1;
  DeleteMarkedElements();
  r.Count = count;
  std::swap(r.A[i], r.A[1]), std::swap(r.B[i], r.B[1]), std::swap(r.C[i], r.C[1]);
}

// Which end of which element an extreme belongs to.
enum class Owner { EStart, EEnd, GStart, GEnd };
struct Extreme {
  double s = 0;
  Owner owner = Owner::EStart;
};

MemberFrameArgs Frame(int32_t h) {
  MemberFrameArgs f;
  f.Row = h;
  GetMemberFrame(f);
  return f;
}

struct Point2 {
  float x = 0, y = 0;
};
// An end group in the kept member's order: axis point, then the width corner B, the corners C, D.
struct EndGroup {
  Point2 axis, b, c, d;
};
EndGroup EndOf(const MemberFrameArgs& f) { return {{f.A1X, f.A1Y}, {f.B1X, f.B1Y}, {f.C1X, f.C1Y}, {f.D1X, f.D1Y}}; }
// A start group read as an end of a member running the other way: B0, A0, D0, C0.
EndGroup MirroredStartOf(const MemberFrameArgs& f) {
  return {{f.B0X, f.B0Y}, {f.A0X, f.A0Y}, {f.D0X, f.D0Y}, {f.C0X, f.C0Y}};
}

// Rewrites member h with its end group (or, mirrored, its start group) replaced.
void ChangeEnd(int32_t h, int32_t kind, const EndGroup& v, double z, bool startGroup) {
  const MemberFrameArgs f = Frame(h);
  CreateMemberArgs a = MemberArgsFromFrame(f);
  if (!startGroup) {
    a.X2 = v.axis.x, a.Y2 = v.axis.y, a.Z2 = static_cast<float>(z);
    a.X3 = v.b.x, a.Y3 = v.b.y, a.X6 = v.c.x, a.Y6 = v.c.y, a.X7 = v.d.x, a.Y7 = v.d.y;
  } else {
    a.X4 = v.axis.x, a.Y4 = v.axis.y;
    a.X1 = v.b.x, a.Y1 = v.b.y, a.Z1 = static_cast<float>(z);
    a.X8 = v.c.x, a.Y8 = v.c.y, a.X5 = v.d.x, a.Y5 = v.d.y;
  }
  if (kind == 10) WorkLong19 = 1;
  ChangeMember(h, a);
  WorkLong19 = 0;
}

void MergeMember(int32_t i) {
  const auto& t = ElementTable;
  auto& r = RecordList;
  const int32_t h = r.C[i];
  if (t.Kind[h] == 145 || PointsCoincide(h)) return;
  const MemberFrameArgs e = Frame(h);
  const Line line(e.A0X, e.A0Y, e.A1X, e.A1Y);
  const double angle = SegmentAngle(e.A0X, e.A0Y, e.A1X, e.A1Y);
  const double z1 = e.A0Z, sEnd = line.S(e.A1X, e.A1Y);
  const double k = std::fabs(sEnd) > 0 ? (z1 - e.A1Z) / sEnd : 0;
  for (int32_t j = 1; j <= r.Count; ++j) {
    const int32_t g = r.C[j];
    if (g <= 0 || g == h || !Live(g) || !t.IsRef(g + 1) || t.Kind[g + 1] != -1 || t.Kind[g] != t.Kind[h]) continue;
    if (!OnOneLine(t.Angle[g], angle, 0.001) || !OnLine(line, g)) continue;
    const MemberFrameArgs o = Frame(g);
    auto slope = [&](double x, double y, double z) {
      const double s = line.S(x, y);
      if (std::fabs(s) > 0.001) return (z1 - z) / s;
      return std::fabs(z1 - z) < 0.001 ? k : 0.0;
    };
    const double kS = slope(o.A0X, o.A0Y, o.A0Z), kE = slope(o.A1X, o.A1Y, o.A1Z);
    if (!(std::fabs(kS - k) < 0.01 && std::fabs(kE - k) < 0.01 && std::fabs(o.Height - e.Height) < 0.001 &&
          std::fabs(o.Width - e.Width) < 0.001))
      continue;
    Extreme start{0, Owner::EStart}, end{sEnd, Owner::EEnd};
    for (const auto& [s, who] : {std::pair{line.S(o.A0X, o.A0Y), Owner::GStart}, std::pair{line.S(o.A1X, o.A1Y), Owner::GEnd}}) {
      if (s > start.s) start = {s, who};
      if (s < end.s) end = {s, who};
    }
    const EndGroup values = end.owner == Owner::EEnd ? EndOf(e) : end.owner == Owner::GStart ? MirroredStartOf(o) : EndOf(o);
    const double z = end.owner == Owner::EEnd ? e.A1Z : z1 - end.s * k;
    const int32_t kind = t.Kind[h];
    if (start.owner == Owner::EStart) {
      DeleteEntry(j);
      ChangeEnd(h, kind, values, z, false);
    } else {
      DeleteEntry(i);
      ChangeEnd(g, kind, values, z, start.owner == Owner::GEnd);
    }
    return;
  }
}

// A wall end as a pair of points in the reference wall's orientation: first on its base side.
struct Pair {
  double bx = 0, by = 0, ox = 0, oy = 0;
};

void MergeWall(int32_t i) {
  const auto& t = ElementTable;
  auto& r = RecordList;
  const int32_t h = r.C[i];
  if (PointsCoincide(h)) return;
  ElementBaseLines e;
  if (!base_lines_detail::ReadElementBaseLines(h, e)) return;
  const Line line(e.Ax, e.Ay, e.Bx, e.By);
  const double angle = SegmentAngle(e.Ax, e.Ay, e.Bx, e.By);
  for (int32_t j = 1; j <= r.Count; ++j) {
    const int32_t g = r.C[j];
    if (g <= 0 || g == h || !Live(g) || !t.IsRef(g + 1) || t.Kind[g + 1] != 146 || t.Kind[g] != t.Kind[h]) continue;
    if (!OnOneLine(t.Angle[g], angle, 0.0001) || !OnLine(line, g)) continue;
    ElementBaseLines o;
    if (!base_lines_detail::ReadElementBaseLines(g, o)) continue;
    Extreme start{0, Owner::EStart}, end{line.S(e.Bx, e.By), Owner::EEnd};
    for (const auto& [s, who] : {std::pair{line.S(o.Ax, o.Ay), Owner::GStart}, std::pair{line.S(o.Bx, o.By), Owner::GEnd}}) {
      if (s > start.s) start = {s, who};
      if (s < end.s) end = {s, who};
    }
    // The far end: e's own (B, C), g's base start as (D, A) of a wall running the other way, or
    // g's base end (B, C).
    const Pair far = end.owner == Owner::EEnd     ? Pair{e.Bx, e.By, e.Cx, e.Cy}
                     : end.owner == Owner::GStart ? Pair{o.Dx, o.Dy, o.Ax, o.Ay}
                                                  : Pair{o.Bx, o.By, o.Cx, o.Cy};
    int32_t kept = h, keptCode = e.Code, keptKind = e.Kind;
    Pair near{e.Ax, e.Ay, e.Dx, e.Dy};
    bool reversed = false;
    if (start.owner == Owner::EStart) {
      DeleteEntry(j);
    } else {
      DeleteEntry(i);
      kept = g, keptCode = o.Code, keptKind = o.Kind;
      reversed = start.owner == Owner::GEnd;
      near = reversed ? Pair{o.Cx, o.Cy, o.Bx, o.By} : Pair{o.Ax, o.Ay, o.Dx, o.Dy};
    }
    // The kept wall's outline: base start, base end, opposite start (at the base end), opposite
    // end; a wall running the other way keeps its own base face.
    if (!reversed)
      OrientPointsToSegment(kept, near.bx, near.by, far.bx, far.by, far.ox, far.oy, near.ox, near.oy, keptKind, keptCode);
    else
      OrientPointsToSegment(kept, far.ox, far.oy, near.ox, near.oy, near.bx, near.by, far.bx, far.by, keptKind, keptCode);
    UpdateWallFraming(kept);
    return;
  }
}

}  // namespace merge_elements

void MergeMarkedElements() {
  using namespace merge_elements;
  const auto& t = ElementTable;
  auto& r = RecordList;
  for (int32_t i = 1; i <= r.Count; ++i) {
    const int32_t h = r.C[i];
    if (h <= 0 || !t.IsRef(h + 1) || t.State[h] <= 0) continue;
    if (t.Kind[h + 1] == -1)
      MergeMember(i);
    else if (t.Kind[h] == 145 && t.Kind[h + 1] == 146)
      MergeWall(i);
  }
  WorkLong19 = 0;
  WorkLong21 = 0;
}

}  // namespace vovida
