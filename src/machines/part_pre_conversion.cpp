#include "machines/part_pre_conversion.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/number_text.h"
#include "geometry/member_frame.h"
#include "machines/profiled_end_cuts.h"
#include "machines/transfer_window.h"
#include "machines/writers/operation_code_lines.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/upcalls.h"
#include "state/cutting_class.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/work_registers.h"

namespace vovida {

namespace part_pre_conversion_detail {

// A plan bevel brought into 0 to 180.
double Normalised(double a) {
  if (a > 180.001) return a - 180;
  if (a < -0.001) return a + 180;
  return a;
}

bool SquareLike(double t) {
  return std::fabs(t) < 0.001 || std::fabs(t - 90) < 0.001 || std::fabs(t - 180) < 0.001;
}

// The position term d / tan(t) of an angle t with a dimension d.
double Term(double t, double d) { return SquareLike(t) ? 0.0 : d / TanDeg(t); }

struct Edge {
  double x1, y1, x2, y2;
};

Edge EdgeOf(int k) {
  const auto& p = ProjectedSegments;
  return {p.X1[k + 1], p.Y1[k + 1], p.X2[k + 1], p.Y2[k + 1]};
}

// Appends one end-cut row; false when the list is full.
bool CutRow(int32_t part, float variant, double p3, double p4, double p5, double p6) {
  if (!NextMachineListRow()) return false;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = 1, L.P2[r] = variant, L.P3[r] = static_cast<float>(p3), L.P4[r] = static_cast<float>(p4);
  L.P5[r] = static_cast<float>(p5), L.P6[r] = static_cast<float>(p6);
  L.P7[r] = 0, L.P8[r] = 0, L.P9[r] = 0, L.P10[r] = 0, L.P11[r] = 0;
  L.Kind[r] = part, L.State[r] = 1, L.Flag[r] = 0, L.Side[r] = 0;
  return true;
}

// The cut angles of one end: a1 the cut in the side view, a2 the plan bevel through sin(a1), a3
// the plan bevel alone.
struct Angles {
  double a1, a2, a3;
};

Angles Bevels(double a1, double along, double planWidth) {
  return {a1, Normalised(90 - AtnDeg(along * SinDeg(a1) / planWidth)), 90 - AtnDeg(along / planWidth)};
}

// A point in the member's side view: along the axis from its start, and the depth below the
// reference edge.
double Along(const MemberFrameArgs& m, double x, double y, double z) {
  const auto& f = MemberFrame;
  return (x - m.A0X) * f.WX + (y - m.A0Y) * f.WY + (z - m.A0Z) * f.WZ;
}
double Depth(const MemberFrameArgs& m, double x, double y, double z) {
  const auto& f = MemberFrame;
  return (m.A0X - x) * f.UX + (m.A0Y - y) * f.UY + (m.A0Z - z) * f.UZ;
}

// A mark row of the purlin marks: P1 / P2, the position along the purlin, the further columns.
bool MarkRow(int32_t part, float group, float variant, double p3, double p4, double p5, double p8, double p9) {
  if (!NextMachineListRow()) return false;
  auto& L = MachineProcessingList;
  const int32_t r = MachineProcessingCount;
  L.P1[r] = group, L.P2[r] = variant, L.P3[r] = static_cast<float>(p3), L.P4[r] = static_cast<float>(p4);
  L.P5[r] = static_cast<float>(p5), L.P6[r] = 0, L.P7[r] = 0, L.P8[r] = static_cast<float>(p8);
  L.P9[r] = static_cast<float>(p9), L.P10[r] = 0, L.P11[r] = 0;
  L.Kind[r] = part, L.State[r] = 1, L.Flag[r] = 0, L.Side[r] = 0;
  return true;
}

// The number typed as "Sparrenrückschnitt am First" (mm, one side): the window's box while the
// window is open, else the value it showed last.
double RidgeCutBack() {
  if (forms::frmMasch* w = frmMasch.IfLoaded()) return ReadLeadingNumber(NormalizeNumberText(std::string_view(w->Text1[1].Text())));
  return RidgeCutBackValue;
}

// The ridge cut-back of a rafter whose far end butts in one plane against an opposite rafter: the
// far-end row moves back by the cut-back over the sine of the cut angle.
void RidgeCutBackRow(int32_t h, const MemberFrameArgs& m, int32_t row, double a1) {
  const double v = RidgeCutBack();
  if (!(v > 0.1) || ElementTable.Kind[h] != 10) return;
  OpCode = 2, OpArg1 = static_cast<float>(h), OpArg2 = 0;
  OpPoint1X = m.A1X, OpPoint1Y = m.A1Y, OpPoint1Z = m.A1Z;
  OpPoint2X = m.B1X, OpPoint2Y = m.B1Y, OpPoint2Z = CutPoint.X1;
  OpPoint3X = m.D1X, OpPoint3Y = m.D1Y, OpPoint3Z = CutPoint.Y2;
  if (std::hypot(m.B1X - m.D1X, m.B1Y - m.D1Y) >= 0.01) return;
  OpPoint4X = std::min(m.Width, m.Height);
  WriteOperationCodeLines();
  if (OpArg2 == 1) MachineProcessingList.P5[row] -= static_cast<float>(std::fabs((v / 1000) / SinDeg(a1)));
}

// The marks where hip or valley rafters (kind 150 to 152) or outer wall lines (kind 2) cross a
// level purlin (kind 20, 30, 50): rows 6 / 1 and 2 / 7 along the purlin from its start.
void PurlinMarks(int32_t h, int32_t part, const MemberFrameArgs& m) {
  const auto& t = ElementTable;
  const int32_t kind = t.Kind[h];
  if (kind != 20 && kind != 30 && kind != 50) return;
  if (std::fabs(m.A0Z - m.A1Z) >= 0.001) return;
  const bool hips = MachineTransferOptions[14] == 0;
  const bool plates = MachineTransferOptions[13] == 0 && PlanMode != 101;
  if (!hips && !plates) return;
  const double m0x = (m.A0X + m.B0X) / 2, m0y = (m.A0Y + m.B0Y) / 2;
  const double m1x = (m.A1X + m.B1X) / 2, m1y = (m.A1Y + m.B1Y) / 2;
  const double length = std::hypot(m0x - m1x, m0y - m1y);
  if (length <= 0.0001) return;
  const double dx = (m0x - m1x) / length, dy = (m0y - m1y) / length;
  const double sx = m.A0X, sy = m.A0Y, sz = m.A0Z, f = m.Width;
  // The crossing of the edge A to B with the purlin's axis; false when it does not cross it.
  struct Crossing {
    double cx, cy, cross, ex, ey;
  };
  auto crossing = [&](double ax, double ay, double bx, double by, double minCross, Crossing& c) {
    double ex = ax - bx, ey = ay - by;
    const double len = std::hypot(ex, ey);
    if (len <= 0.0001) return false;
    ex /= len, ey /= len;
    const double cross = -ex * dy + ey * dx;
    if (std::fabs(cross) <= minCross) return false;
    // The edge crosses the axis line or ends on it (within 0.01 on either side): an end that lies on
    // the line counts whichever way the edge was drawn, so mirrored purlins get the same marks.
    const double s1 = (m0x - ax) * dy - (m0y - ay) * dx, s2 = (m0x - bx) * dy - (m0y - by) * dx;
    if (!(std::min(s1, s2) < 0.01 && std::max(s1, s2) > -0.01)) return false;
    const double t1 = (m0x - ax) * dx + (m0y - ay) * dy, t2 = (m0x - bx) * dx + (m0y - by) * dy;
    const double tc = t1 - (t2 - t1) * s1 / (s2 - s1);
    c = {m0x - tc * dx, m0y - tc * dy, cross, ex, ey};
    return true;
  };
  auto along = [&](const Crossing& c) { return (m0x - c.cx) * dx + (m0y - c.cy) * dy; };
  if (hips) {
    bool met = false;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      const int32_t k = t.Kind[r];
      if (k < 150 || k > 152 || t.State[r] < -2 || !t.IsRow(r + 1) || t.Kind[r + 1] != -1) return true;
      MemberFrameArgs o;
      o.Row = r;
      GetMemberFrame(o);
      met = true;
      const double edges[2][4] = {{o.A0X, o.A0Y, o.A1X, o.A1Y}, {o.B0X, o.B0Y, o.B1X, o.B1Y}};
      for (const auto& e : edges) {
        Crossing c{};
        if (!crossing(e[0], e[1], e[2], e[3], 0.05, c)) continue;
        const double p = along(c);
        if (!(p > 0.25 && p < length - 0.25)) continue;
        const auto& u = MemberFrame;
        const double hgt = (o.A0X - c.cx) * u.UX + (o.A0Y - c.cy) * u.UY + (o.A0Z - sz) * u.UZ;
        if (!(hgt > 0 && hgt < o.Height + 0.1)) continue;
        double p8 = 0, p9 = 0;
        if (SettingsMatrix(3, 32) > 0.5) p8 = f / 2, p9 = SegmentAngle(0.0, 0.0, -c.cross, c.ex * dx + c.ey * dy);
        if (!MarkRow(part, 6, 1, 0, 0, (sx - c.cx) * dx + (sy - c.cy) * dy, p8, p9)) return false;
      }
      return true;
    });
    if (met) {
      MemberFrameArgs own;
      own.Row = h;
      GetMemberFrame(own);
    }
  }
  if (plates) {
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (t.Kind[r] != 2 || t.State[r] < -2) return true;
      Crossing c{};
      if (!crossing(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], 0.7, c)) return true;
      const double p = along(c);
      if (!(p > 0.01 && p < length - 0.01)) return true;
      return MarkRow(part, 2, 7, -0.003, 0.045, (sx - c.cx) * dx + (sy - c.cy) * dy, 0, 0);
    });
  }
}

// A planing row 25 / variant at position `at`, with the planed sides' code in P4.
bool PlaningRow(int32_t part, float variant, double sides, double at) {
  return MarkRow(part, 25, variant, 0, sides, at, 0, 0);
}

// The planing rows of the member's package: the whole length, or from the part's start or to its
// end, by the planing areas drawn for the package or its planing record.
void PlaningRows(int32_t h, int32_t part) {
  if (MachineTransferOptions[7] != 1 || PlanMode == 101) return;
  auto& t = ElementTable;
  auto& b = PointBuffer;
  struct Saved {
    float x, y, code, attr1;
  } saved[4];
  for (size_t i = 1; i <= 4; ++i) saved[i - 1] = {b.X[i], b.Y[i], b.Code[i], b.Attr1[i]};
  const int32_t savedClass = CurrentCuttingClass;
  int32_t package = t.Owner[h + 2];
  if (t.IsRef(package) && t.IsRow(package + 3) && t.Owner[package + 1] == h)
    package = static_cast<int32_t>(std::nearbyint(t.Z1[package + 3]));
  CurrentCuttingClass = package;
  bool sides[4] = {false, false, false, false};
  int32_t mode = 0, record = 0;
  auto takeSides = [&](int32_t r) {
    sides[0] = t.Z1[r] == 1, sides[1] = t.Z2[r] == 1, sides[2] = t.X1[r] == 1, sides[3] = t.Y1[r] == 1;
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t q) {
    if (t.Kind[q] != 118 || t.State[q] < -2 || q <= 2 || t.Kind[q - 1] != 272 || t.Kind[q - 2] != 272) return true;
    if (t.Param[q - 2] != 220 || t.Owner[q - 2] != package) return true;
    record = q;
    takeSides(q - 2);
    mode = t.X1[q] == 0 && t.Y1[q] == 0.0001f && t.X2[q] == 0 && t.Y2[q] == 0 ? 2 : 1;
    return false;
  });
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t q) {
    if (q <= 1 || t.State[q] != -3 || t.Kind[q] != 272 || t.Z1[q] != 44758 || t.SubCode[q] != 1) return true;
    if (t.Param[q - 1] != 220 || t.Owner[q - 1] != package) return true;
    takeSides(q - 1);
    mode = 2;
    return false;
  });
  std::string digits;
  for (int i = 0; i < 4; ++i)
    if (sides[i]) digits += static_cast<char>('1' + i);
  if (mode != 0 && !digits.empty()) {
    const double code = std::stod(digits) / 1000;
    const double length = t.Z1[h - 3];
    if (mode == 2) {
      PlaningRow(part, 2, code, 0);
    } else {
      OpCode = static_cast<float>(record);
      OpArg1 = static_cast<float>(h);
      OpArg3 = 7000;
      up::PlaningAndPackagingOps(11);
      const int32_t n = static_cast<int32_t>(OpArg3) - 7000;
      if (n >= 1) {
        const double firstStart = b.Attr4[7001], firstEnd = b.Attr5[7001];
        const double lastEnd = b.Attr5[static_cast<size_t>(7000 + n)];
        if (n == 2 && b.Attr4[7002] - firstEnd >= 0.3) {
          PlaningRow(part, 0, code, firstEnd + 0.1);
          PlaningRow(part, 1, code, b.Attr4[7002] - 0.1);
        } else {
          int row = 2;  // whole length
          if (firstStart > 0.3) row = 1;
          if (length - lastEnd > 0.3) row = 0;
          if (row == 2) PlaningRow(part, 2, code, 0);
          else if (row == 1) PlaningRow(part, 1, code, firstStart - 0.1);
          else PlaningRow(part, 0, code, lastEnd + 0.1);
        }
      }
    }
  }
  for (size_t i = 1; i <= 4; ++i) b.X[i] = saved[i - 1].x, b.Y[i] = saved[i - 1].y, b.Code[i] = saved[i - 1].code, b.Attr1[i] = saved[i - 1].attr1;
  CurrentCuttingClass = savedClass;
}

}  // namespace part_pre_conversion_detail

double EndCutTerm(double t, double d) { return part_pre_conversion_detail::Term(t, d); }

double RidgeCutBackSetting() { return part_pre_conversion_detail::RidgeCutBack(); }

void ProjectMemberEdges(int32_t h, double sx, double sy, double sz) {
  const auto& t = ElementTable;
  const auto& f = MemberFrame;
  auto& p = ProjectedSegments;
  for (int k = 0; k <= 7; ++k) {
    const int32_t r = h + k;
    double ax = t.X1[r], ay = t.Y1[r], az = t.Z1[r], bx = t.X2[r], by = t.Y2[r], bz = t.Z2[r];
    if (t.Param[r] != 0) std::swap(ax, bx), std::swap(ay, by), std::swap(az, bz);
    auto along = [&](double x, double y, double z) { return (x - sx) * f.WX + (y - sy) * f.WY + (z - sz) * f.WZ; };
    auto depth = [&](double x, double y, double z) { return (sx - x) * f.UX + (sy - y) * f.UY + (sz - z) * f.UZ; };
    p.X1[k + 1] = static_cast<float>(along(ax, ay, az));
    p.Y1[k + 1] = static_cast<float>(depth(ax, ay, az));
    p.X2[k + 1] = static_cast<float>(along(bx, by, bz));
    p.Y2[k + 1] = static_cast<float>(depth(bx, by, bz));
  }
}

void ConvertPartForMachine() {
  using namespace part_pre_conversion_detail;
  if (OpCode != 1) return;
  const int32_t h = static_cast<int32_t>(OpArg1);
  const int32_t part = static_cast<int32_t>(OpArg2);
  WorkLong25 = static_cast<int32_t>(OpArg3);
  const double c4 = OpArg4, s5 = OpArg5;
  if (!ElementTable.IsRef(h) || !ElementTable.IsRow(h + 7)) return;

  MemberFrameArgs m;
  m.Row = h;
  GetMemberFrame(m);
  // Profiled members (an axis row before the head) have their cuts converted with their profile.
  if (ElementTable.IsRef(h - 6) && ElementTable.Kind[h - 6] == 271) {
    WorkLong19 = WorkLong21 = 0;
    ConvertProfiledEndCuts(h, part, m);
    PurlinMarks(h, part, m);
    PlaningRows(h, part);
    return;
  }
  ProjectMemberEdges(h, m.A0X, m.A0Y, m.A0Z);
  const int type = static_cast<int>(SettingsMatrix(5, 26));
  const double f = m.Width, g = m.Height;
  const double planWidth = (m.A0Y - m.D1Y) * c4 - (m.A0X - m.D1X) * s5;
  const Edge e0 = EdgeOf(0), e1 = EdgeOf(1), e2 = EdgeOf(2), e4 = EdgeOf(4), e5 = EdgeOf(5), e6 = EdgeOf(6),
             e7 = EdgeOf(7);
  const bool compoundStart = WorkLong19 == 1, compoundEnd = WorkLong21 == 1;
  WorkLong19 = WorkLong21 = 0;
  if (std::fabs(e7.y2 - e0.y1) < 0.0001 || std::fabs(planWidth) < 0.0001) return;

  // Start cut.
  {
    Angles a = Bevels(90 + AtnDeg((e0.x1 - e7.x2) / (e7.y2 - e0.y1)), e0.x1 - e2.x2, planWidth);
    int state = 0;
    double c = 0;
    if (compoundStart) {
      c = -SegmentAngle(e7.x1, e7.y1, e6.x2, e6.y2);
      if (c > a.a1) state = (type == 2 || type == 3 || type == 5) ? 2 : 1;
      else if (type == 5 || (type == 7 && std::fabs(a.a2 - 90) < 0.001)) state = 3;
    }
    if (state == 2) {
      a = Bevels(90 + AtnDeg((e0.x1 - e4.x1) / (e4.y1 - e0.y1)), e0.x1 - e2.x2, planWidth);
      if (!CutRow(part, 0, 0, a.a1 / 1000, Term(a.a1, g) - Term(a.a3, f), (90 - a.a2) / 1000)) return;
    } else if (compoundStart && (type == 4 || state == 1 || state == 3)) {
      if (!CutRow(part, 301, e7.y1, a.a1 / 1000, e7.x2 - Term(a.a3, f), c / 1000)) return;
    } else {
      if (!CutRow(part, 0, 0, a.a1 / 1000, Term(a.a1, g) - Term(a.a3, f), (90 - a.a2) / 1000)) return;
      const double sx = Along(m, SegA.X, SegA.Y, SegA.Z), sy = Depth(m, SegA.X, SegA.Y, SegA.Z);
      if (compoundStart && std::fabs(e4.y2 - sy) > 0.0001) {
        const double b1 = 90 - AtnDeg((e4.x1 - sx) / (e4.y2 - sy));
        const double b2 = Normalised(90 - AtnDeg((e4.x1 - e6.x2) * SinDeg(b1) / planWidth));
        if (!CutRow(part, 0, 0, b1 / 1000, e6.x2, (90 - b2) / 1000)) return;
      }
    }
  }
  // Far-end cut.
  {
    const double ex = Along(m, SegProjA.X, SegProjA.Y, SegDepth), ey = Depth(m, SegProjA.X, SegProjA.Y, SegDepth);
    const double a1 = compoundEnd ? 90 + AtnDeg((e1.x1 - ex) / ey) : 90 + AtnDeg((e1.x1 - e4.x2) / (e4.y2 - e1.y1));
    Angles a = Bevels(a1, e0.x2 - e2.x1, planWidth);
    int state = 0;
    double c = 0;
    if (compoundEnd) {
      c = -SegmentAngle(e5.x1, e5.y1, e6.x1, e6.y1);
      if (c < a.a1) state = (type == 2 || type == 3 || type == 5) ? 2 : 1;
      else if (type == 5 || (type == 7 && std::fabs(a.a2 - 90) < 0.001)) state = 3;
    }
    if (state == 2) {
      a = Bevels(90 + AtnDeg((e1.x1 - e4.x2) / (e4.y2 - e1.y1)), e0.x2 - e2.x1, planWidth);
      if (!CutRow(part, 1, 0, a.a1 / 1000, e0.x2 + Term(a.a1, g) - Term(a.a3, f), (90 - a.a2) / 1000)) return;
    } else if (!(compoundEnd && (type == 4 || state == 1 || state == 3))) {
      if (!CutRow(part, 1, 0, a.a1 / 1000, e0.x2 + Term(a.a1, g) - Term(a.a3, f), (90 - a.a2) / 1000)) return;
      if (compoundEnd) {
        const double b1 = 90 - AtnDeg((e4.x2 - ex) / (e4.y2 - ey));
        const double b2 = Normalised(90 - AtnDeg((e4.x2 - e6.x1) * SinDeg(b1) / planWidth));
        if (!CutRow(part, 1, 0, b1 / 1000, e6.x1, (90 - b2) / 1000)) return;
      } else {
        RidgeCutBackRow(h, m, MachineProcessingCount, a.a1);
      }
    } else {
      if (!CutRow(part, 302, e5.y1, a.a1 / 1000, e5.x2 - Term(a.a3, f), c / 1000)) return;
    }
  }
  PurlinMarks(h, part, m);
  PlaningRows(h, part);
}

}  // namespace vovida
