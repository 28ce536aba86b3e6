// The storey side of the new-house wizard: the outline of outer-wall lines under the new roof, the
// storey levels and the project's storey record, one ceiling per storey, the outer walls of every
// storey with their corners, the roof profile over a plan point and the profile marks of an outline.
#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/point_buffer.h"
#include "lists/planing.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/text_records.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "shell/storey_filter.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/new_house_state.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace new_house_storeys {

struct Pt {
  double x = 0, y = 0;
};

float Ceil(int row) { return NewHouseInputs[row][CeilingPage]; }
float WallField(int row) { return NewHouseInputs[row][WallPage]; }

bool InList(int32_t row, int32_t listEnd) {
  for (int32_t i = 18001; i <= listEnd; ++i)
    if (std::lround(PointBuffer.X[i]) == row) return true;
  return false;
}

// The closed outline (last point on the first) of outer-wall lines under the marks of the list, or
// through the line `line` when the list is empty. Empty when there is none of 4 lines or more.
std::vector<Pt> FindOutline(int32_t listEnd, int32_t line) {
  const auto& t = ElementTable;
  std::vector<Pt> outline;
  const int32_t kept = CurrentOverlay;
  CurrentOverlay = 2;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.State[r] < 1 || t.Kind[r] != 2) return true;
    const bool qualifies = listEnd == 18000 ? r == line : listEnd > 18000 && InList(t.Owner[r], listEnd);
    if (!qualifies) return true;
    float angle = 0;
    WalkConnectedLines(r, angle);
    if (FaceCount < 4) return true;
    for (int32_t k = 2; k <= FaceCount + 2 && k < static_cast<int32_t>(RoofFaceValues.A.size()); ++k)
      outline.push_back({RoofFaceValues.A[k], RoofFaceValues.B[k]});
    return false;
  });
  CurrentOverlay = kept;
  return outline;
}

double AreaMeasure(const std::vector<Pt>& p) {
  double a = 0;
  for (size_t i = 1; i < p.size(); ++i) a += (p[i - 1].y + p[i].y) / 2 * (p[i].x - p[i - 1].x);
  return a;
}

// The outline offset by d: outwards when d is positive, inwards when negative.
std::vector<Pt> Offset(const std::vector<Pt>& outline, double d) {
  const int32_t n = static_cast<int32_t>(outline.size());
  auto run = [&](double dist) {
    for (int32_t i = 1; i <= n; ++i) {
      OutlineBuffer.X[i] = static_cast<float>(outline[static_cast<size_t>(i - 1)].x);
      OutlineBuffer.Y[i] = static_cast<float>(outline[static_cast<size_t>(i - 1)].y);
    }
    PointBuffer.Count = n;
    OpCode = static_cast<float>(dist);
    PlaningAndPackagingOps(5);
    std::vector<Pt> r;
    for (int32_t i = 1; i <= n; ++i) r.push_back({PointBuffer.X[i], PointBuffer.Y[i]});
    return r;
  };
  if (n < 2 || n > OutlineBufferLast) return outline;
  std::vector<Pt> r = run(d);
  const double a0 = std::fabs(AreaMeasure(outline)), a1 = std::fabs(AreaMeasure(r));
  if (((a0 < a1 && d < 0) || (a0 > a1 && d > 0)) && std::fabs(d) > 0.0001) r = run(-d);
  return r;
}

// The storeys of the ceiling page: count, storey number and tab of each.
struct Storey {
  int32_t number;
  int tab;
};
std::vector<Storey> Storeys() {
  const int n = static_cast<int>(std::lround(Ceil(0)));
  const bool basement = Ceil(52) == 1;
  std::vector<Storey> list;
  const int total = n + (basement ? 1 : 0);
  for (int k = 1; k <= total; ++k) {
    int32_t number = k;
    if (basement) number = k == 1 ? 9 : k - 1;
    list.push_back({number, k - 1});
  }
  return list;
}
// Raw floor top L(s) and finished floor top F(s) of tab s.
double RawFloor(int s) {
  const double h = Ceil(7 * s + 6);
  return Ceil(53 + s) > 99 ? h : h - Ceil(7 * s + 2);
}
double FinishedFloor(int s) { return RawFloor(s) + Ceil(7 * s + 2); }

// The storey record of the building project: the row four before the newest text row of overlay 1
// whose Y1 is 0; 0 when there is none.
int32_t FindStoreyRecord() {
  const auto& t = ElementTable;
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] == 252 && t.Y1[r] == 0 && IsLiveState(t.State[r]) && t.IsRef(r - 4)) found = r - 4;
    return found == 0;
  });
  return found;
}

void WriteStoreyLevel(int32_t record, int32_t storey, double level) {
  auto& t = ElementTable;
  if (!t.IsRef(record)) return;
  const float f = static_cast<float>(level);
  switch (storey) {
    case 1: t.Y1[record] = f; break;
    case 2: t.X2[record] = f; break;
    case 3: t.Y2[record] = f; break;
    case 4: t.Z1[record] = f; break;
    case 5: t.Z2[record] = f; break;
    case 6: t.Angle[record] = f; break;
    case 9: t.Param[record] = static_cast<int32_t>(std::lround(level * 1000)); break;
    default: break;
  }
}

double TurnAngleText() {
  auto* w = frmNeuesHaus.IfLoaded();
  if (!w || !w->Text1.Exists(1)) return 0;
  return ReadLeadingNumber(NormalizeNumberText(TextLTrim(w->Text1[1].Text())));
}

void ApplyStoreyFilter(int32_t keptStorey) {
  ToolPanelState = 0;
  CurrentStorey = keptStorey;
  RedrawSuppressed = 1;
  eg_klick(1);
  RedrawSuppressed = 0;
}

// Operation 5: the storey levels, the storey record and one ceiling per storey.
void Ceilings() {
  auto& t = ElementTable;
  const int32_t listEnd = static_cast<int32_t>(std::lround(OpArg1));
  const std::vector<Pt> outline = FindOutline(listEnd, static_cast<int32_t>(std::lround(OpArg2)));
  if (outline.size() < 5) return;
  double alpha = TurnAngleText() * NewHouseMirror + 90;
  if (alpha > 180.0001) alpha -= 360;
  if (alpha < -179.9999) alpha += 360;
  const bool basement = Ceil(52) == 1;
  const int fieldCount = static_cast<int>(std::lround(Ceil(0)));
  int32_t record = FindStoreyRecord();
  if (record != 0) {
    int32_t stored = static_cast<int32_t>(std::lround(t.X1[record]));
    if (stored > 9) stored -= 10;
    t.X1[record] = static_cast<float>(std::max(stored, fieldCount) + (basement ? 10 : 0));
  } else {
    const int32_t kept = CurrentOverlay;
    CurrentOverlay = 1;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    record = t.Count;
    t.X1[record] = static_cast<float>(std::max(1, fieldCount) + (basement ? 10 : 0));
    t.Y1[record] = t.X2[record] = t.Y2[record] = t.Z1[record] = t.Z2[record] = t.Angle[record] = 0;
    t.Param[record] = 0;
    for (int k = 0; k < 4; ++k) AddTextRecord("", 0, 0, 0, 0, 0);
    CurrentOverlay = kept;
  }
  int32_t upper = static_cast<int32_t>(std::lround(t.X1[record]));
  if (upper > 9) upper -= 10;
  UpperStoreyCount = upper;
  HasBasement = basement ? 1 : 0;
  const int32_t keptStorey = CurrentStorey;
  for (const Storey& st : Storeys()) {
    const int s = st.tab;
    CurrentStorey = st.number;
    if (st.number >= 0 && st.number < static_cast<int32_t>(StoreyHeights.size()))
      StoreyHeights[static_cast<size_t>(st.number)] = static_cast<float>(FinishedFloor(s));
    WriteStoreyLevel(record, st.number, FinishedFloor(s));
    const std::vector<Pt> edge = Offset(outline, -Ceil(7 * s + 7));
    NewHouseCeiling c;
    c.Storey = st.number;
    for (size_t i = 0; i + 1 < edge.size(); ++i) c.Outline.push_back({static_cast<float>(edge[i].x), static_cast<float>(edge[i].y)});
    c.Level = static_cast<float>(RawFloor(s));
    c.Thickness = Ceil(7 * s + 1);
    int code = static_cast<int>(std::lround(Ceil(53 + s)));
    if (code >= 100) code -= 100;
    if (code >= 10) code -= 10;
    c.Kind = code >= 0 && code <= 4 ? code : 0;
    c.BeamAngle = static_cast<float>(alpha);
    MakeNewHouseCeiling(c);
    PointBuffer.Count = 0;
  }
  ApplyStoreyFilter(keptStorey);
}

// Operation 9: the profile mark of the roof over the plan point OpPoint1.
void MarkOverPoint() {
  const auto& t = ElementTable;
  const double px = OpPoint1X, py = OpPoint1Y;
  const int32_t listEnd = static_cast<int32_t>(std::lround(OpArg1));
  std::vector<int> below(501, 0), above(501, 0);
  ProfileMarkUnderPoint = CurrentRefRecord;
  auto count = [&](int32_t r) {
    if (t.State[r] < -2 || t.Kind[r] < 5 || t.Kind[r] > 8) return;
    if (!(t.X1[r] < px && px < t.X2[r])) return;
    if (!InList(t.Owner[r], listEnd)) return;
    if (r < t.Capacity - UpperZoneRows && t.Ref[r] == 21) return;
    if (std::fabs(t.Angle[r] - 90) <= 0.001) return;
    const double y = t.Y1[r] + (px - t.X1[r]) / (t.X2[r] - t.X1[r]) * (t.Y2[r] - t.Y1[r]);
    const int32_t owner = t.Owner[r];
    const int32_t k = t.IsRef(owner) ? t.Param[owner] : 0;
    if (k < 1 || k > 500) return;
    if (y > py) ++above[static_cast<size_t>(k)];
    else ++below[static_cast<size_t>(k)];
  };
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    count(r);
    return true;
  });
  if (t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, [&](int32_t r) {
    count(r);
    return true;
  });
  const int32_t k0 = t.IsRef(ProfileMarkUnderPoint) ? t.Param[ProfileMarkUnderPoint] : 0;
  if (k0 > 0 && k0 < 500 && below[static_cast<size_t>(k0)] % 2 == 1 && above[static_cast<size_t>(k0)] % 2 == 1) return;
  for (int k = 1; k <= 500; ++k) {
    if (below[static_cast<size_t>(k)] % 2 != 1 || above[static_cast<size_t>(k)] % 2 != 1) continue;
    WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
      if (t.Kind[r] == 231 && t.State[r] >= -2 && t.Param[r] == k && InList(r, listEnd)) {
        CurrentRefRecord = ProfileMarkUnderPoint = r;
        return false;
      }
      return true;
    });
    return;
  }
}

// Operation 8: the outer walls of every storey.
void Walls() {
  const auto& t = ElementTable;
  const int32_t listEnd = static_cast<int32_t>(std::lround(OpArg1));
  const std::vector<Pt> outline = FindOutline(listEnd, static_cast<int32_t>(std::lround(OpArg2)));
  if (outline.size() < 5) return;
  const int32_t keptStorey = CurrentStorey;
  const std::vector<Storey> storeys = Storeys();
  for (size_t k = 0; k < storeys.size(); ++k) {
    const int s = storeys[k].tab;
    CurrentStorey = storeys[k].number;
    int code = static_cast<int>(std::lround(WallField(53 + s)));
    const bool outer = code > 9;
    const double d = outer ? WallField(7 * s + 6) - WallField(7 * s + 2) : WallField(7 * s + 6);
    const std::vector<Pt> ref = Offset(outline, d);
    const double w = WallField(7 * s + 1);
    if (code >= 10) code -= 10;
    const int kind = code >= 0 && code <= 5 ? code : 0;
    const double lower = RawFloor(s);
    const double upper = k + 1 < storeys.size() ? RawFloor(storeys[k + 1].tab) : RawFloor(s) + 2.7;
    struct Wall {
      Pt P, Q, u;
      int32_t mark = 0;
      double a = 0;
      int corner = 2;
    };
    std::vector<Wall> walls;
    for (size_t i = 0; i + 1 < ref.size(); ++i) {
      Wall wl;
      wl.P = ref[i];
      wl.Q = ref[i + 1];
      const double len = PointDistance(wl.P.x, wl.P.y, wl.Q.x, wl.Q.y);
      if (len <= 0.01) continue;
      wl.u = {(wl.P.x - wl.Q.x) / len, (wl.P.y - wl.Q.y) / len};
      const Pt v{-wl.u.y, wl.u.x};
      OpPoint1X = static_cast<float>((wl.P.x + wl.Q.x) / 2 + w * v.x / 2);
      OpPoint1Y = static_cast<float>((wl.P.y + wl.Q.y) / 2 + w * v.y / 2);
      OpArg1 = static_cast<float>(listEnd);
      MarkOverPoint();
      wl.mark = CurrentRefRecord;
      if (t.IsRef(wl.mark)) {
        const double th = t.Angle[wl.mark];
        wl.a = std::fabs(wl.u.x * CosDeg(th) - wl.u.y * SinDeg(th));
      }
      walls.push_back(wl);
    }
    const size_t m = walls.size();
    for (size_t j = 0; j < m; ++j) {
      const Wall& prev = walls[(j + m - 1) % m];
      Wall& cur = walls[j];
      const double c = cur.u.x * prev.u.x + cur.u.y * prev.u.y;
      if (c > 0.5) {
        cur.corner = 1;
      } else if (std::fabs(cur.a - prev.a) < 0.01) {
        cur.corner = cur.mark < prev.mark ? 3 : 2;
      } else {
        const double x = cur.u.y * prev.u.x - cur.u.x * prev.u.y;
        if (x > 0) cur.corner = cur.a < prev.a ? 3 : 2;
        else cur.corner = cur.a > prev.a ? 3 : 2;
      }
    }
    for (size_t j = 0; j < m; ++j) {
      const Wall& cur = walls[j];
      const Wall& prev = walls[(j + m - 1) % m];
      const Wall& next = walls[(j + 1) % m];
      const Pt v{-cur.u.y, cur.u.x};
      auto inner = [&](const Wall& wl, Pt at) {
        const Pt vv{-wl.u.y, wl.u.x};
        return Pt{at.x + w * vv.x, at.y + w * vv.y};
      };
      auto meet = [](Pt a, Pt da, Pt b, Pt db, bool& parallel) {
        double x = a.x, y = a.y;
        int flag = 0;
        IntersectLines2D(a.x, a.y, da.x, da.y, b.x, b.y, db.x, db.y, flag, y, x);
        parallel = flag != 0;
        return Pt{x, y};
      };
      Pt P = cur.P, Q = cur.Q, P2{cur.P.x + w * v.x, cur.P.y + w * v.y}, Q2{cur.Q.x + w * v.x, cur.Q.y + w * v.y};
      bool parallel = false;
      const Pt i1 = meet(inner(cur, cur.P), cur.u, inner(prev, cur.P), prev.u, parallel);
      if (!parallel) {
        bool pp = false;
        const Pt i2 = meet(inner(cur, cur.P), cur.u, cur.P, prev.u, pp);
        const Pt i3 = meet(cur.P, cur.u, inner(prev, cur.P), prev.u, pp);
        if (cur.corner == 1) P2 = i1;
        else if (cur.corner == 2) P2 = i2;
        else P2 = i1, P = i3;
      }
      const Pt e1 = meet(inner(cur, cur.Q), cur.u, inner(next, cur.Q), next.u, parallel);
      if (!parallel) {
        bool pp = false;
        const Pt e2 = meet(inner(cur, cur.Q), cur.u, cur.Q, next.u, pp);
        const Pt e3 = meet(cur.Q, cur.u, inner(next, cur.Q), next.u, pp);
        if (next.corner == 1) Q2 = e1;
        else if (next.corner == 3) Q2 = e2;
        else Q2 = e1, Q = e3;
      }
      if (WallField(52) == 1) {
        std::swap(P, Q2);
        std::swap(Q, P2);
      }
      NewHouseWall wall;
      wall.Storey = CurrentStorey;
      wall.Points = {{static_cast<float>(P.x), static_cast<float>(P.y)}, {static_cast<float>(Q.x), static_cast<float>(Q.y)},
                     {static_cast<float>(Q2.x), static_cast<float>(Q2.y)}, {static_cast<float>(P2.x), static_cast<float>(P2.y)}};
      wall.Width = static_cast<float>(w);
      wall.Kind = kind;
      wall.Lower = static_cast<float>(lower);
      wall.Upper = static_cast<float>(upper);
      wall.Mark = cur.mark;
      wall.Angle = static_cast<float>(SegmentAngle(P.x, P.y, Q.x, Q.y));
      MakeNewHouseWall(wall);
    }
    PointBuffer.Count = 0;
  }
  ApplyStoreyFilter(keptStorey);
}

// Operation 11: the distinct marks over the outline through the outer-wall line OpArg1.
void MarksOfOutline() {
  const auto& t = ElementTable;
  CollectPolygonFromRows(static_cast<int32_t>(std::lround(OpArg1)), 2, 2, 2, 2, 0, 0, 2);
  int32_t end = 18000;
  for (int32_t i = 1; i <= FaceCount && i < static_cast<int32_t>(SurfaceIndex.size()); ++i) {
    const int32_t r = SurfaceIndex[static_cast<size_t>(i)];
    if (!t.IsRef(r) || t.Owner[r] < 1) continue;
    if (InList(t.Owner[r], end)) continue;
    PointBuffer.X[++end] = static_cast<float>(t.Owner[r]);
  }
  OpArg2 = static_cast<float>(end);
}

}  // namespace new_house_storeys

void NewHouseStoreyOps() {
  using namespace new_house_storeys;
  switch (static_cast<int>(std::lround(OpCode))) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7: NewHouseSectionOps(static_cast<int>(std::lround(OpCode))); break;
    case 5: Ceilings(); break;
    case 8: Walls(); break;
    case 9: MarkOverPoint(); break;
    case 10: NewHouseHipRafters(); break;
    case 11: MarksOfOutline(); break;
    case 12:
    case 13: ListHipMembers(static_cast<int>(std::lround(OpCode))); break;
    case 14:
    case 15: RepeatHipRafter(static_cast<int>(std::lround(OpCode))); break;
    default: break;
  }
}

}  // namespace vovida
