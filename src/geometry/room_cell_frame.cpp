#include "geometry/room_cell_frame.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <vector>

#include "geometry/create_member.h"
#include "geometry/member_block.h"
#include "geometry/base_lines.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "geometry/line_geometry.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/record_chains.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "state/work_registers.h"
#include "state/hatch_settings.h"
#include "state/tool_values.h"

namespace vovida {
namespace room_cell_frame_detail {

struct Pt {
  double x = 0, y = 0;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(double s, Pt a) { return {s * a.x, s * a.y}; }
double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }

// The left normal (y up) of a plan direction angle: a segment of angle t runs along
// (cos t, -sin t), its left side lies along (sin t, cos t).
Pt LeftNormal(double t) { return {SinDeg(t), CosDeg(t)}; }

// The member registers that the operations hand on to the beams and posts they make.
struct MemberPassOn {
  float owner = 0;     // OpArg3: the head row's owner
  float layerArg = 0;  // OpArg4: handed to member creation
};

MemberPassOn ReadPassOn() { return {OpArg3, OpArg4}; }

// A register value as a whole number (halves to even), held within the 32-bit range.
int32_t WholeNumber(float v) { return VbRoundInt32(v); }

// True when member creation returned a head row (not one of its refusal markers).
bool IsCreatedHead(int64_t n) {
  return n >= 1 && n < static_cast<int64_t>(ElementTable.Capacity) - 10 && IsMemberHead(n);
}

// Creates one member from S to E with the plan corners P3 to P8 and gives its head row the owner;
// returns the head row, or 0 when member creation refused it.
int32_t MakeMember(Pt s, double zs, Pt e, double ze, int32_t kind, int32_t code, double width, double height,
                   const MemberPassOn& pass, const Pt (&corners)[6]) {
  CreateMemberArgs a;
  a.X1 = static_cast<float>(s.x);
  a.Y1 = static_cast<float>(s.y);
  a.Z1 = static_cast<float>(zs);
  a.X2 = static_cast<float>(e.x);
  a.Y2 = static_cast<float>(e.y);
  a.Z2 = static_cast<float>(ze);
  a.Category = kind;
  a.CodeValue = code;
  a.Width = static_cast<float>(width);
  a.Height = static_cast<float>(height);
  a.Layer = WholeNumber(pass.layerArg);
  a.Storey = 0;
  a.RefRow = 0;
  float* xy[6][2] = {{&a.X3, &a.Y3}, {&a.X4, &a.Y4}, {&a.X5, &a.Y5},
                     {&a.X6, &a.Y6}, {&a.X7, &a.Y7}, {&a.X8, &a.Y8}};
  for (int i = 0; i < 6; ++i) {
    *xy[i][0] = static_cast<float>(corners[i].x);
    *xy[i][1] = static_cast<float>(corners[i].y);
  }
  a.Result = 0;
  CreateMember(a);
  if (!IsCreatedHead(a.Result)) return 0;
  ElementTable.Owner[a.Result] = WholeNumber(pass.owner);
  return a.Result;
}

// A beam (kind 70, creation code 5) from C1 to C2 at height z with the plan corners C1 to C4.
void MakeBeam(const Pt (&c)[4], double z, double width, double height, const MemberPassOn& pass) {
  const Pt corners[6] = {c[2], c[3], c[0], c[1], c[2], c[3]};
  MakeMember(c[0], z, c[1], z, ElementKind::Beam, 5, width, height, pass, corners);
}

// ---- operation 3: one beam along a segment ------------------------------------------------------

void BeamAlongSegment() {
  const MemberPassOn pass = ReadPassOn();
  const double h = OpArg1, w = OpArg2;
  const Pt p1{OpPoint1X, OpPoint1Y}, p2{OpPoint2X, OpPoint2Y};
  const Pt m = LeftNormal(SegmentAngle(OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y));
  const Pt c[4] = {p1 + (w / 2) * m, p2 + (w / 2) * m, p2 - (w / 2) * m, p1 - (w / 2) * m};
  MakeBeam(c, static_cast<double>(OpPoint1Z) + h / 2, w, h, pass);
}

// Runs operation 3 for the segment S-E with the given section and base height, through the
// registers as a caller of the procedure would.
void CallBeam(Pt s, Pt e, double height, double width, double baseZ, const MemberPassOn& pass) {
  OpPoint1X = static_cast<float>(s.x);
  OpPoint1Y = static_cast<float>(s.y);
  OpPoint2X = static_cast<float>(e.x);
  OpPoint2Y = static_cast<float>(e.y);
  OpPoint1Z = static_cast<float>(baseZ);
  OpArg1 = static_cast<float>(height);
  OpArg2 = static_cast<float>(width);
  OpArg3 = pass.owner;
  OpArg4 = pass.layerArg;
  OpCode = 3;
  BeamAlongSegment();
}

// ---- operation 1: one beam with mitred plan ends ------------------------------------------------

// True when two directions are neither equal nor opposite (within 0.01 degrees).
bool Turns(double a, double b) {
  const double d = a - b;
  return std::fabs(d) > 0.01 && std::fabs(d - 180) > 0.01 && std::fabs(d + 180) > 0.01;
}

// Moves corner c to where the line through it at angle a meets the line through q at angle b;
// parallel lines leave it where it is.
void MitreCorner(Pt& c, double a, Pt q, double b) {
  int parallel = 0;
  double x = c.x, y = c.y;
  IntersectLinesByAngle(c.x, c.y, a, q.x, q.y, b, parallel, y, x);
  if (parallel == 0) c = {x, y};
}

void MitredBeam() {
  const MemberPassOn pass = ReadPassOn();
  const double h = OpArg1, w = OpArg2, hw = w / 2;
  const Pt p2{OpPoint2X, OpPoint2Y}, p3{OpPoint3X, OpPoint3Y};
  const double t1 = SegmentAngle(OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y);
  const double t2 = SegmentAngle(OpPoint2X, OpPoint2Y, OpPoint3X, OpPoint3Y);
  const double t3 = SegmentAngle(OpPoint3X, OpPoint3Y, OpPoint4X, OpPoint4Y);
  const Pt m1 = LeftNormal(t1), m2 = LeftNormal(t2), m3 = LeftNormal(t3);
  Pt c[4] = {p2 + hw * m2, p3 + hw * m2, p3 - hw * m2, p2 - hw * m2};
  // Each end is mitred only where the neighbouring segment turns away from this one; a neighbour
  // in line (or reversed) leaves that end square.
  if (Turns(t1, t2)) {
    MitreCorner(c[0], t2, p2 + hw * m1, t1);
    MitreCorner(c[3], t2, p2 - hw * m1, t1);
  }
  if (Turns(t2, t3)) {
    MitreCorner(c[1], t2, p3 + hw * m3, t3);
    MitreCorner(c[2], t2, p3 - hw * m3, t3);
  }
  MakeBeam(c, static_cast<double>(OpPoint1Z) + h / 2, w, h, pass);
}

// ---- the shared buffers -------------------------------------------------------------------------

// The number of outline points N (PointBuffer.Count), or 0 when the outline does not fit the
// outline buffer and the point entries that the operations use.
int32_t OutlineCount() {
  const int32_t n = PointBuffer.Count;
  if (n < 1 || n > OutlineBufferLast || n > PointBufferLast()) return 0;
  return n;
}

// The last entry of the list that ends at the given register (wall list 7001.., edge list
// 30001..), limited to the point buffer; below the list's first entry when it is empty.
int32_t ListEnd(float reg, int32_t first) {
  const double end = VbInt(static_cast<double>(reg));
  if (!(end >= first)) return first - 1;
  return static_cast<int32_t>(std::min<double>(end, PointBufferLast()));
}

// ---- operation 2: infill beams ------------------------------------------------------------------

// Collects the crossings of the rotated outline edges (entries 1 to edges) with the line y0 into
// PointBuffer.Attr2 from entry 1, the largest first; returns their number. An edge crosses when its
// higher end lies above the line and its lower end on or below it.
int32_t CollectCrossings(int32_t edges, double y0) {
  auto& pb = PointBuffer;
  int32_t count = 0;
  for (int32_t k = 1; k <= edges; ++k) {
    const double hx = pb.X[k], hy = pb.Y[k], lx = pb.Code[k], ly = pb.Attr1[k];
    // An end on the line counts with the lower side: a vertex the outline passes through gives one
    // crossing, one where it turns back gives none (below the line) or two at one point (above).
    if (!(ly <= y0 && hy > y0)) continue;
    const double x = std::fabs(hx - lx) < 0.0001 ? hx : hx - (hy - y0) / (hy - ly) * (hx - lx);
    int32_t pos = ++count;
    while (pos > 1 && pb.Attr2[pos - 1] < x) {
      pb.Attr2[pos] = pb.Attr2[pos - 1];
      --pos;
    }
    pb.Attr2[pos] = static_cast<float>(x);
  }
  return count;
}

void InfillBeams() {
  const double a = OpArg6;
  if (!(a > 0)) return;
  const int32_t n = OutlineCount();
  if (n == 0) return;
  const MemberPassOn pass = ReadPassOn();
  const float h = OpArg1, w = OpArg2, baseZ = OpPoint1Z;
  const double phi = HatchSettings[4] / 100.0;
  const double c = CosDeg(-phi), s = SinDeg(-phi);
  auto& pb = PointBuffer;
  auto& ob = OutlineBuffer;

  // The outline in the frame of the beams, which run along x'.
  std::vector<double> xr(n + 1), yr(n + 1);
  double ymin = 0, ymax = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const double x = ob.X[k], y = ob.Y[k];
    xr[k] = s * y + c * x;
    yr[k] = c * y - s * x;
    if (k == 1 || yr[k] < ymin) ymin = yr[k];
    if (k == 1 || yr[k] > ymax) ymax = yr[k];
  }
  RoofWidth = static_cast<float>(2 * a);
  const int32_t edges = n - 1;
  for (int32_t k = 1; k <= edges; ++k) {
    const int32_t hi = yr[k] > yr[k + 1] ? k : k + 1;
    const int32_t lo = hi == k ? k + 1 : k;
    pb.X[k] = static_cast<float>(xr[hi]);
    pb.Y[k] = static_cast<float>(yr[hi]);
    pb.Code[k] = static_cast<float>(xr[lo]);
    pb.Attr1[k] = static_cast<float>(yr[lo]);
  }
  FaceCount = edges;
  const double pairs = std::fabs(VbRound((ymax - ymin) / (2 * a)));
  const double midPair = VbRound(pairs / 2);
  auto toPlan = [&](double xp, double yp) { return Pt{c * xp - s * yp, s * xp + c * yp}; };

  // Lines at ymin + j a for j = 1 to 2 pairs + 1.
  const double lastLine = 2 * pairs + 1;
  for (double j = 1; j <= lastLine; ++j) {
    double y0 = ymin + j * a;
    if (y0 >= ymax) break;  // no edge reaches above the outline's top
    const bool midLine = midPair > 0 && (j == 2 * midPair || j == 2 * midPair + 1);
    for (int attempt = 1; attempt <= 5; ++attempt) {
      const int32_t count = CollectCrossings(edges, y0);
      if (count == 0) break;
      if (count % 2 == 1) {
        y0 -= 0.0001;
        continue;
      }
      for (int32_t k = 1; 2 * k <= count; ++k) {
        const double xHigh = pb.Attr2[2 * k - 1], xLow = pb.Attr2[2 * k];
        CallBeam(toPlan(xLow, y0), toPlan(xHigh, y0), h, w, baseZ, pass);
      }
      if (midLine) {
        const Pt mid = toPlan((static_cast<double>(pb.Attr2[1]) + pb.Attr2[2]) / 2, y0);
        RoofValueE = static_cast<float>(mid.x);
        RoofValueF = static_cast<float>(mid.y);
      }
      break;
    }
  }
}

// ---- operation 4: outline fitted to the walls ---------------------------------------------------

struct WallMatch {
  int32_t entry;
  double d;  // distance of the wall from the edge line, along the edge's left normal
};

void MoveWall(int32_t k, Pt v) {
  auto& pb = PointBuffer;
  pb.X[k] = static_cast<float>(pb.X[k] + v.x);
  pb.Y[k] = static_cast<float>(pb.Y[k] + v.y);
  pb.Code[k] = static_cast<float>(pb.Code[k] + v.x);
  pb.Attr1[k] = static_cast<float>(pb.Attr1[k] + v.y);
}

void FitOutlineToWalls() {
  const int32_t n = OutlineCount();
  if (n < 2) return;
  const int32_t wallEnd = ListEnd(OpArg9, RoomCellWallListStart);
  const bool onOuterEdge = RoomCellParams[28] == 1;
  auto& pb = PointBuffer;
  auto& ob = OutlineBuffer;
  for (int32_t i = 1; i < n; ++i) {
    pb.X[i] = ob.X[i];
    pb.Y[i] = ob.Y[i];
  }
  pb.X[n] = ob.X[1];
  pb.Y[n] = ob.Y[1];

  bool anyWall = false;
  std::vector<WallMatch> along;
  for (int32_t i = 1; i < n; ++i) {
    const Pt p{pb.X[i], pb.Y[i]}, q{pb.X[i + 1], pb.Y[i + 1]};
    const double len = PointDistance(p.x, p.y, q.x, q.y);
    const Pt e = len < 0.0001 ? Pt{} : (1 / len) * (q - p);
    pb.Code[i] = static_cast<float>(e.x);
    pb.Z[i] = static_cast<float>(e.y);
    pb.Attr3[i] = 0;
    const Pt ml{-e.y, e.x};
    const double spanLow = std::min(0.0, len), spanHigh = std::max(0.0, len);
    along.clear();
    for (int32_t k = RoomCellWallListStart; k <= wallEnd; ++k) {
      const Pt ws{pb.X[k], pb.Y[k]}, we{pb.Code[k], pb.Attr1[k]};
      const double d = Dot(ml, ws - p);
      if (!(std::fabs(d) < pb.Attr2[k] / 2.0 + 0.01)) continue;
      if (!(std::fabs(Dot(ml, we - p) - d) < 0.001)) continue;
      const double ts = Dot(e, ws - p), te = Dot(e, we - p);
      if (!(std::min(ts, te) < spanHigh - 0.1 && std::max(ts, te) > spanLow + 0.1)) continue;
      pb.Attr4[k] = 1;
      along.push_back({k, d});
    }
    if (along.empty()) continue;
    anyWall = true;
    if (!onOuterEdge) {
      const double offset = -along.back().d;
      pb.Attr3[i] = static_cast<float>(offset);
      if (along.size() >= 2) {
        for (const WallMatch& m : along) MoveWall(m.entry, (-m.d - offset) * ml);
      }
    } else {
      for (const WallMatch& m : along) MoveWall(m.entry, (-m.d) * ml);
    }
  }
  if (!anyWall) return;

  pb.Code[0] = pb.Code[n - 1];
  pb.Z[0] = pb.Z[n - 1];
  pb.Attr3[0] = pb.Attr3[n - 1];
  for (int32_t i = 1; i < n; ++i) {
    const double offIn = pb.Attr3[i - 1], offOut = pb.Attr3[i];
    if (!(std::fabs(offIn) > 0.001 || std::fabs(offOut) > 0.001)) continue;
    const Pt p{pb.X[i], pb.Y[i]};
    const Pt eIn{pb.Code[i - 1], pb.Z[i - 1]}, eOut{pb.Code[i], pb.Z[i]};
    const Pt qIn = p - offIn * Pt{-eIn.y, eIn.x}, qOut = p - offOut * Pt{-eOut.y, eOut.x};
    const double aIn = SegmentAngle(0.0, 0.0, eIn.x, eIn.y), aOut = SegmentAngle(0.0, 0.0, eOut.x, eOut.y);
    int parallel = 0;
    double x = p.x, y = p.y;
    IntersectLinesByAngle(qIn.x, qIn.y, aIn, qOut.x, qOut.y, aOut, parallel, y, x);
    if (parallel != 0) continue;
    pb.X[i] = static_cast<float>(x);
    pb.Y[i] = static_cast<float>(y);
  }
  for (int32_t i = 1; i < n; ++i) {
    ob.X[i] = pb.X[i];
    ob.Y[i] = pb.Y[i];
  }
  ob.X[n] = pb.X[n] = ob.X[1];
  ob.Y[n] = pb.Y[n] = ob.Y[1];
}

// ---- operation 6: one post ----------------------------------------------------------------------

void Post() {
  const MemberPassOn pass = ReadPassOn();
  const double t = OpArg8, a = OpArg1, b = OpArg2;
  const double bottom = OpArg6, top = OpArg7;
  const Pt p{OpPoint1X, OpPoint1Y};
  const double c = CosDeg(t), s = SinDeg(t);
  const Pt e{c, -s}, ml{s, c};
  const Pt k1 = p + (b / 2) * ml - (a / 2) * e, k2 = p - (b / 2) * ml - (a / 2) * e;
  const Pt k3 = p + (b / 2) * ml + (a / 2) * e, k4 = p - (b / 2) * ml + (a / 2) * e;
  WorkLong19 = 0;
  WorkLong21 = 0;
  const Pt corners[6] = {k2, k2, k3, k3, k4, k4};
  const int32_t head = MakeMember(k1, bottom, k1, top, ElementKind::Post, 3, b, a, pass, corners);
  if (head == 0) return;

  // The plan symbol: the two sides along the wall and the two diagonals, chained from row
  // head + 5 and each pointing back to the head through its kind.
  auto& table = ElementTable;
  const Pt rows[4][2] = {{k1, k3}, {k2, k4}, {k1, k4}, {k2, k3}};
  int32_t previous = 0;
  for (int i = 0; i < 4; ++i) {
    const int32_t before = table.Count;
    EditStepOps(rows[i][0].x, rows[i][0].y, rows[i][1].x, rows[i][1].y, 3, 149, 0, i == 3 ? -1 : 0);
    if (table.Count != before + 1) return;
    const int32_t r = table.Count;
    table.Kind[r] = head - r;
    if (previous == 0) {
      if (table.IsRef(head + 5)) table.Owner[head + 5] = r;
    } else {
      table.Owner[previous] = r;
    }
    previous = r;
  }
}

// Runs operation 6 through the registers as a caller of the procedure would.
void CallPost(Pt p, double along, double across, double angle, double bottom, double top,
              const MemberPassOn& pass) {
  OpPoint1X = static_cast<float>(p.x);
  OpPoint1Y = static_cast<float>(p.y);
  OpArg1 = static_cast<float>(along);
  OpArg2 = static_cast<float>(across);
  OpArg8 = static_cast<float>(angle);
  OpArg6 = static_cast<float>(bottom);
  OpArg7 = static_cast<float>(top);
  OpArg3 = pass.owner;
  OpArg4 = pass.layerArg;
  OpCode = 6;
  Post();
}

// ---- operation 5: wall members ------------------------------------------------------------------

struct Wall {
  Pt s, e;
  float number = 0;  // the number that the wall's openings carry
  float onOutline = 0;
};

// True when the floor plan already holds a shown post whose plan centre lies within 0.03 of p.
bool PostExistsAt(Pt p) {
  const auto& t = ElementTable;
  bool found = false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.State[r] > 0 && t.Kind[r] == ElementKind::Post && t.IsRow(r + 6) && t.Kind[r + 1] == -1) {
      const double cx = (static_cast<double>(t.X1[r]) + t.X1[r + 6]) / 2;
      const double cy = (static_cast<double>(t.Y1[r]) + t.Y1[r + 6]) / 2;
      if (std::fabs(cx - p.x) < 0.03 && std::fabs(cy - p.y) < 0.03) {
        found = true;
        return false;
      }
    }
    return true;
  });
  return found;
}

// The shown openings of the floor plan that belong to the wall with this number: element rows of
// kind 145 followed by 146 on drawing layer 14 with sub-code 1, 2 or 4, whose third row after the
// head carries the number in its Param; newest first.
std::vector<int32_t> WallOpenings(float number) {
  const auto& t = ElementTable;
  std::vector<int32_t> rows;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.State[r] > 0 && t.Code[r] / 1000 == 14 &&
        (t.SubCode[r] == 1 || t.SubCode[r] == 2 || t.SubCode[r] == 4) && t.Kind[r] == ElementKind::MemberHead &&
        t.IsRow(r + 3) && t.Kind[r + 1] == ElementKind::MemberHead2 &&
        static_cast<double>(t.Param[r + 3]) == static_cast<double>(number)) {
      rows.push_back(r);
    }
    return true;
  });
  return rows;
}

void WallMembers() {
  const MemberPassOn pass = ReadPassOn();
  const auto& p = RoomCellParams;
  auto& pb = PointBuffer;
  const auto& t = ElementTable;

  // The walls are taken first: the opening records below share the point buffer with a long list.
  std::vector<Wall> walls;
  const int32_t wallEnd = ListEnd(OpArg9, RoomCellWallListStart);
  for (int32_t k = RoomCellWallListStart; k <= wallEnd; ++k) {
    walls.push_back({{pb.X[k], pb.Y[k]}, {pb.Code[k], pb.Attr1[k]}, pb.Z[k], pb.Attr4[k]});
  }

  for (const Wall& wall : walls) {
    const bool outer = wall.onOutline == 1;
    if (!outer && p[27] != 0) continue;
    const Pt s = wall.s, end = wall.e;
    const double len = PointDistance(s.x, s.y, end.x, end.y);
    if (len < 0.0001) continue;  // a wall without direction has no members
    const Pt e = (1 / len) * (end - s);
    const double angle = SegmentAngle(s.x, s.y, end.x, end.y);

    if (!outer) {
      CallBeam(s, end, p[6], p[23], p[4], pass);
      CallBeam(s, end, p[6], p[23], p[16], pass);
    }
    for (const Pt& corner : {s, end}) {
      if (!PostExistsAt(corner)) CallPost(corner, p[7], p[21], angle, p[16], p[4], pass);
    }

    // Openings: posts beside them, a lintel above, a sill below windows (187), and one record per
    // opening from entry 8001 on for the infill posts.
    int32_t records = 0;
    const double gap = p[8];
    for (const int32_t r : WallOpenings(wall.number)) {
      float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0;
      int32_t kind = 0, code = 0;
      double thickness = 0;
      ReadElementBaseLines(r, ax, ay, bx, by, cx, cy, dx, dy, kind, thickness, code);
      const double ta = Dot(e, Pt{ax, ay} - s), tb = Dot(e, Pt{bx, by} - s);
      const double t1 = std::min(ta, tb) - p[25], t2 = std::max(ta, tb) + p[25];
      const Pt left = s + (t1 - gap / 2) * e, right = s + (t2 + gap / 2) * e;
      const int32_t param = t.Param[r];
      const double openingBottom = t.Z1[r], openingTop = t.Z2[r];
      CallPost(left, p[8], p[19], angle, p[16], p[4], pass);
      CallPost(right, p[8], p[19], angle, p[16], p[4], pass);
      const double sillZ = openingBottom - p[10] / 2 - p[24];
      if (param == 187) CallBeam(left, right, p[10], p[20], sillZ, pass);
      const double lintelZ = openingTop + p[9] / 2 + p[26];
      CallBeam(left, right, p[9], p[22], lintelZ, pass);
      const int32_t k = RoomCellOpeningRecordStart + records;
      if (k > PointBufferLast()) continue;
      pb.X[k] = static_cast<float>(t1 - gap / 2);
      pb.Code[k] = static_cast<float>(t2 + gap / 2);
      pb.Attr3[k] = static_cast<float>(param);
      pb.Y[k] = static_cast<float>(lintelZ);
      pb.Attr1[k] = static_cast<float>(sillZ);
      ++records;
    }

    // Infill posts at the spacing, cut where they stand in an opening.
    const double g = p[11];
    if (!(g > 0)) continue;
    const double steps = VbInt(len / g);
    for (double k = 1; k <= steps; ++k) {
      const double at = k * g;
      if (!(at < len - p[7])) continue;
      const Pt post = s + at * e;
      bool cut = false;
      for (int32_t i = 0; i < records; ++i) {
        const int32_t rec = RoomCellOpeningRecordStart + i;
        if (!(pb.X[rec] < at && at < pb.Code[rec])) continue;
        cut = true;
        const float sill = pb.Attr1[rec], lintel = pb.Y[rec];
        if (pb.Attr3[rec] == 187) CallPost(post, p[6], p[23], angle, p[16], sill, pass);
        CallPost(post, p[6], p[23], angle, lintel, p[4], pass);
      }
      if (!cut) CallPost(post, p[6], p[23], angle, p[16], p[4], pass);
    }
  }
}

// ---- operation 8: wall ends onto the lines they meet --------------------------------------------

void SnapWallEnds() {
  const auto& p = RoomCellParams;
  const double r = p[28] == 1 ? 0.13 : 0.06;
  auto& pb = PointBuffer;
  const int32_t wallEnd = ListEnd(OpArg9, RoomCellWallListStart);
  const int32_t edgeEnd = ListEnd(OpArg10, RoomCellEdgeListStart);

  // The outline edges join the list behind the walls as lines that wall ends may meet. They have
  // no thickness and count as lying on the outline. A wall list reaching into the edge list would
  // overwrite edges before they are copied, so the edges are then left out.
  int32_t last = wallEnd;
  if (wallEnd < RoomCellEdgeListStart - 1) {
    for (int32_t k = RoomCellEdgeListStart; k <= edgeEnd; ++k) {
      const int32_t dst = last + 1;
      if (dst > PointBufferLast() || dst >= RoomCellEdgeListStart) break;
      pb.X[dst] = pb.X[k];
      pb.Y[dst] = pb.Y[k];
      pb.Code[dst] = pb.Code[k];
      pb.Attr1[dst] = pb.Attr1[k];
      pb.Attr2[dst] = 0;
      pb.Attr3[dst] = 0;
      pb.Attr4[dst] = 1;
      last = dst;
    }
  }

  const bool allWalls = p[27] == 0;
  for (int32_t w = RoomCellWallListStart; w <= last; ++w) {
    if (!(pb.Attr4[w] == 1 || allWalls)) continue;
    double sx = pb.X[w], sy = pb.Y[w];
    const double len = PointDistance(sx, sy, static_cast<double>(pb.Code[w]), static_cast<double>(pb.Attr1[w]));
    if (!(len > r)) continue;
    const double ux = (sx - pb.Code[w]) / len, uy = (sy - pb.Attr1[w]) / len;
    for (int32_t g = RoomCellWallListStart; g <= last; ++g) {
      if (g == w) continue;
      if (!allWalls && pb.Attr4[g] != 1) continue;
      const double g1x = pb.X[g], g1y = pb.Y[g], g2x = pb.Code[g], g2y = pb.Attr1[g];
      const double d1 = uy * (sx - g1x) - ux * (sy - g1y);
      const double d2 = uy * (sx - g2x) - ux * (sy - g2y);
      if (std::fabs(d2 - d1) < 0.0001) continue;
      if (!(std::min(d1, d2) < r && std::max(d1, d2) > -r)) continue;
      const double q1 = ux * (sx - g1x) + uy * (sy - g1y);
      const double q2 = ux * (sx - g2x) + uy * (sy - g2y);
      const double q = q1 - d1 / (d2 - d1) * (q2 - q1);
      const double xx = sx - ux * q, xy = sy - uy * q;
      if (std::fabs(q) < r) {
        pb.X[w] = static_cast<float>(xx);
        pb.Y[w] = static_cast<float>(xy);
        sx = pb.X[w];
        sy = pb.Y[w];
      } else if (len - r < q && q < len + r) {
        pb.Code[w] = static_cast<float>(xx);
        pb.Attr1[w] = static_cast<float>(xy);
      }
    }
  }
}

}  // namespace room_cell_frame_detail

void RoomCellFrameOps() {
  using namespace room_cell_frame_detail;
  // The operation is chosen once from the code on entry: the beams and posts that operations 2
  // and 5 make go through operations 3 and 6, and member creation may leave any code behind, so
  // the code is never read again to decide what to do.
  const float code = OpCode;
  if (code == 1) {
    MitredBeam();
  } else if (code == 2) {
    InfillBeams();
  } else if (code == 3) {
    BeamAlongSegment();
  } else if (code == 4) {
    FitOutlineToWalls();
  } else if (code == 5) {
    WallMembers();
    OpCode = 0;
    return;
  } else if (code == 6) {
    Post();
  } else if (code == 8) {
    SnapWallEnds();
  } else {
    return;
  }
  OpCode = code;
}

}  // namespace vovida
