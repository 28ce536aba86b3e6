#include "roof/profile_tools/rafter_moving.h"

#include <cmath>
#include <vector>

#include "base/trig.h"
#include "geometry/line_geometry.h"
#include "geometry/member_trim.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/dormer_state.h"
#include "state/main_window_state.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida {

namespace rafter_moving {

auto& T() { return ElementTable; }

struct Rafter {
  int32_t R = 0, c = 0;
  double a = 0, ca = 1, sa = 0, ta = 0;
  bool rising = true;
  // Slope lengths from the row's x to the rafter's ends (S2 towards the first, S1 the second).
  double S2(double x) const { return rising ? (x - T().X1[R]) / ca : (T().X2[R] - x) / ca; }
  double S1(double x) const { return rising ? (T().X2[R] - x) / ca : (x - T().X1[R]) / ca; }
  // Perpendicular distance of a member-row point from the rafter line.
  double Perp(double x, double y) const {
    return CosDeg(-a) * (y - T().Y1[R]) + SinDeg(-a) * (T().X1[R] - x);
  }
};

bool Is(int32_t n, int32_t kind) { return T().IsRef(n) && T().Kind[n] == kind; }

void Save(int32_t n, bool show = true) {
  UndoSaveRecord(n);
  if (show) T().State[n] = StateShown;
}

void Hide(int32_t n) {
  if (!T().IsRef(n)) return;
  UndoSaveRecord(n);
  T().State[n] = StateDeleted;
}

// The members of the dormer being built or placed (owned by its profile's head row).
constexpr int32_t DormerMemberKind = 100;

// The dependents of the rafter: head rows of its profile's members, its trimmer rows and the
// members of the dormer in input.
struct Dependent {
  int32_t m, what;  // what: the category (kind 145) or the row kind (121, 131, 180)
};

std::vector<Dependent> Dependents(const Rafter& r) {
  std::vector<Dependent> list;
  const auto& t = T();
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return list;
  int32_t n = OverlayTable.MemberChainHead[static_cast<std::size_t>(ov)];
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<std::size_t>(ov)];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(n); ++steps) {
    if (n != r.R && IsLiveState(t.State[n])) {
      if (t.Kind[n] == 145 && (t.Owner[n] == r.c || (t.Param[n] == 40 && t.IsRef(int64_t{n} + 1) && t.Param[n + 1] == r.c)))
        list.push_back({n, t.Param[n]});
      else if ((t.Kind[n] == 121 || t.Kind[n] == 131 || t.Kind[n] == 180) && t.Owner[n] == r.c)
        list.push_back({n, t.Kind[n]});
      else if (t.Kind[n] == DormerMemberKind && DormerProfileRecord > 0 && t.Owner[n] == DormerProfileRecord)
        list.push_back({n, DormerMemberKind});
    }
    if (n == tail || t.Link[n] == n) break;
    n = t.Link[n];
  }
  return list;
}

// The rows of a dependent as (row, expected kind).
struct RowRef {
  int32_t row, kind;
};
std::vector<RowRef> RowsOf(const Rafter& r, const Dependent& d) {
  const int32_t m = d.m;
  const bool up = r.rising;
  switch (d.what) {
    case 20: case 30: case 50:
      return {{m - 5, up ? 204 : 205}, {m - 3, -1}, {m - 4, up ? 202 : 203}};
    case 40:
      return up ? std::vector<RowRef>{{m - 7, 234}, {m - 8, 226}, {m - 6, 228}}
                : std::vector<RowRef>{{m - 4, 235}, {m - 5, 226}, {m - 3, 227}};
    case 21: case 22: case 121: case 131: return {{m - 1, up ? 250 : 251}};
    case 180: return {{m - 3, up ? 204 : 205}};
    case 12: return {{m - 1, up ? 213 : 214}};
    case 14: return {{m - 1, up ? 215 : 216}};
    case 130: return {{m - 1, up ? 250 : 251}};
    case DormerMemberKind: return {{m - 5, 204}};
    default: return {};
  }
}

// The row at its place with the expected kind (the notch row: any drawing row).
bool KindFits(const RowRef& rr) {
  return T().IsRef(rr.row) && (rr.kind < 0 ? T().Kind[rr.row] >= 200 : T().Kind[rr.row] == rr.kind);
}

void SlopeLengths(const Rafter& r, int32_t n) {
  auto& t = T();
  t.Z2[n] = static_cast<float>(r.S2(t.X1[n]));
  t.Z1[n] = static_cast<float>(r.S1(t.X1[n]));
}

// The notch dimension of a purlin or sill: the corner next to the rafter, its depth under the top.
void NotchRow(const Rafter& r, int32_t m, int32_t n, bool hideTest) {
  auto& t = T();
  const float cx = r.rising ? t.X2[m] : t.X2[m + 1], cy = r.rising ? t.Y2[m] : t.Y2[m + 1];
  Save(n);
  t.Z1[n] = static_cast<float>(r.Perp(cx, cy));
  t.X1[n] = cx;
  t.Y1[n] = -cy;
  if (r.rising) t.X2[n] = 450;
  else t.Kind[n] = 219;
  if (!hideTest) return;
  const double own = std::fabs(r.Perp(t.X2[r.R + 2], t.Y2[r.R + 2])) - NotchDepth;
  if (std::fabs(t.Z1[n] - own) < 0.0005) t.State[n] = StateDeleted;
}

void DistanceRow(const Rafter& r, int32_t n) {
  auto& t = T();
  Save(n);
  t.Z1[n] = r.rising ? t.X2[r.R] - t.X1[n] : t.X1[n] - t.X1[r.R];
}

// A point projected onto the rafter line: the foot into (X2, -Y2) and the distance into Z1.
void TieDimensionRow(const Rafter& r, int32_t n) {
  auto& t = T();
  double fx = t.X1[n], fy = -t.Y1[n];
  ProjectPointOntoRecordLine(r.R, t.X1[n], -t.Y1[n], fx, fy);
  Save(n);
  t.Z1[n] = static_cast<float>(std::hypot(fx - t.X1[n], fy + t.Y1[n]));
  t.X2[n] = static_cast<float>(fx);
  t.Y2[n] = static_cast<float>(-fy);
}

// A point row of a trimmer or a category 21/22 member: its point moved onto the rafter line.
void PointRow(const Rafter& r, int32_t n, int32_t what) {
  auto& t = T();
  double fx = t.X1[n], fy = -t.Y1[n];
  ProjectPointOntoRecordLine(r.R, t.X1[n], -t.Y1[n], fx, fy);
  Save(n);
  if (what == 121 && r.rising) {
    t.X2[n] = static_cast<float>(fx), t.Y2[n] = static_cast<float>(-fy);
  } else {
    t.X1[n] = static_cast<float>(fx), t.Y1[n] = static_cast<float>(-fy);
  }
  SlopeLengths(r, n);
}

// Members placed from the profile's base row B (the owner of the rafter's owner): the distances
// of the row's first point from B's ends, measured along the rafter's direction.
void BaseRowDistances(const Rafter& r, const Dependent& d, int32_t n) {
  auto& t = T();
  const int32_t B = t.IsRef(r.c) ? t.Owner[r.c] : 0;
  if (!t.IsRef(B)) return;
  const double x = t.X1[n], y = t.Y1[n];
  auto G = [&](double qx, double qy) { return r.sa * (-qy - y) + r.ca * (qx - x); };
  const double g1 = G(t.X1[B], t.Y1[B]), g2 = G(t.X2[B], t.Y2[B]);
  Save(n);
  const double near = r.rising ? -g1 : g2, far = r.rising ? g2 : -g1;
  if (d.what == 14) {
    t.Z1[n] = static_cast<float>(near);
  } else if (d.what == 130) {
    t.Z2[n] = static_cast<float>(near);
    t.Z1[n] = static_cast<float>(far);
  } else {
    t.Z1[n] = static_cast<float>(far);
  }
}

bool FromBaseRow(int32_t what) { return what == 12 || what == 14 || what == 130; }

void Rebuilt(const Rafter& r, const Dependent& d) {
  auto& t = T();
  const int32_t m = d.m;
  const std::vector<RowRef> rows = RowsOf(r, d);
  if (rows.empty()) return;
  if (d.what == 20 || d.what == 30 || d.what == 50) {
    if (KindFits(rows[0])) {
      const int32_t n = rows[0].row;
      const double px = r.rising ? t.X1[m] : t.X1[m + 2], py = t.Y2[m];
      Save(n);
      SlopeLengths(r, n);
      t.Y1[n] = static_cast<float>(-t.Y2[m] + r.Perp(px, py) / r.ca);
    }
    // The notch row is taken only in a block of the purlin layout (its place row in place).
    if (KindFits(rows[0]) && KindFits(rows[1])) NotchRow(r, m, rows[1].row, true);
    if (KindFits(rows[2])) DistanceRow(r, rows[2].row);
  } else if (d.what == 40) {
    if (KindFits(rows[0]) && std::fabs(r.sa) > 1e-9) {
      const int32_t n = rows[0].row;
      Save(n);
      t.X1[n] = static_cast<float>(t.X1[m + 2] - r.Perp(t.X1[m + 2], t.Y1[m + 2]) / r.sa);
      SlopeLengths(r, n);
    }
    if (KindFits(rows[1])) TieDimensionRow(r, rows[1].row);
    if (KindFits(rows[2])) DistanceRow(r, rows[2].row);
  } else if (d.what == 180) {
    if (KindFits(rows[0])) {
      Save(rows[0].row);
      SlopeLengths(r, rows[0].row);
    }
  } else if (FromBaseRow(d.what)) {
    if (KindFits(rows[0])) BaseRowDistances(r, d, rows[0].row);
  } else if (d.what == DormerMemberKind) {
    // A rebuild hands no offset of its own: the dormer's member keeps its place.
  } else if (KindFits(rows[0])) {
    PointRow(r, rows[0].row, d.what);
  }
}

// A tie that ended at the rafter's end before the move is trimmed to the end's new place: a plumb
// target line through that end in the table's scratch row, the tie marked alone. The scratch row,
// the marked list and the pick registers are the move command's and come back as they were.
void TrimTieToRafterEnd(const Rafter& r, int32_t m, float pw, float ph) {
  auto& t = T();
  if (!t.IsRef(int64_t{m} + 2)) return;
  const double shift = -pw;
  const double endX = r.rising ? t.X2[r.R] : t.X1[r.R], endY = r.rising ? t.Y2[r.R] : t.Y1[r.R];
  const double oldEnd = endX + shift;
  const double e1 = r.rising ? t.X2[m] : t.X1[m], e2 = r.rising ? t.X2[m + 2] : t.X1[m + 2];
  if (std::fabs(e1 - oldEnd) >= 0.0001 || std::fabs(e2 - oldEnd) >= 0.0001) return;
  const int32_t s = t.Capacity;
  struct Scratch {
    float x1, y1, x2, y2, angle;
  } const kept{t.X1[s], t.Y1[s], t.X2[s], t.Y2[s], t.Angle[s]};
  const int32_t keptCount = RecordList.Count, keptWorkLong5 = WorkLong5;
  const float keptPickX = PickDX, keptPickY = PickDY;
  t.X1[s] = static_cast<float>(endX), t.Y1[s] = static_cast<float>(endY);
  t.X2[s] = static_cast<float>(endX), t.Y2[s] = static_cast<float>(endY - 1);
  t.Angle[s] = 90;
  if (RecordList.Count < 1) NextRecordListSlot();
  const int32_t keptMarked = RecordList.C[1];
  RecordList.C[1] = m;
  WorkLong5 = s;
  PickDX = r.rising ? t.X2[m] : t.X1[m];
  PickDY = r.rising ? t.Y2[m] : t.Y1[m];
  float ax = static_cast<float>(shift), ay = ph, bx = 0, by = 0, aux = 0;
  int32_t status = 0, auxRecord = 0, row = m, mode = 1;
  TrimMembersToTarget(ax, ay, bx, by, status, auxRecord, row, aux, mode);
  RecordList.C[1] = keptMarked;
  RecordList.Count = keptCount;
  WorkLong5 = keptWorkLong5;
  PickDX = keptPickX, PickDY = keptPickY;
  t.X1[s] = kept.x1, t.Y1[s] = kept.y1, t.X2[s] = kept.x2, t.Y2[s] = kept.y2, t.Angle[s] = kept.angle;
}

void Moved(const Rafter& r, const Dependent& d, float pw, float ph) {
  auto& t = T();
  const std::vector<RowRef> rows = RowsOf(r, d);
  if (rows.empty()) return;
  const double shift = -pw;
  if (d.what == 20 || d.what == 30 || d.what == 50 || d.what == 180) {
    if (KindFits(rows[0])) {
      const int32_t n = rows[0].row;
      Save(n);
      t.Z2[n] += static_cast<float>((r.rising ? shift : -shift) / r.ca);
      t.Z1[n] = static_cast<float>(r.S1(t.X1[n]));
      t.Y1[n] += static_cast<float>(r.ta * shift + ph);
    }
    if (d.what == 180) return;
    if (KindFits(rows[0]) && KindFits(rows[1])) NotchRow(r, d.m, rows[1].row, false);
    if (KindFits(rows[2])) DistanceRow(r, rows[2].row);
  } else if (d.what == 40) {
    TrimTieToRafterEnd(r, d.m, pw, ph);
    if (KindFits(rows[0]) && std::fabs(r.ta) > 1e-9) {
      const int32_t n = rows[0].row;
      Save(n);
      t.X1[n] += static_cast<float>(-ph / r.ta + pw);
      SlopeLengths(r, n);
    }
    if (KindFits(rows[1])) TieDimensionRow(r, rows[1].row);
    if (KindFits(rows[2])) DistanceRow(r, rows[2].row);
  } else if (FromBaseRow(d.what)) {
    // Measured from the base row, which a move of the rafter does not change.
  } else if (d.what == DormerMemberKind) {
    if (KindFits(rows[0])) {
      Save(rows[0].row);
      t.Z2[rows[0].row] += static_cast<float>(shift / r.ca);
    }
  } else if (KindFits(rows[0])) {
    PointRow(r, rows[0].row, d.what);
  }
}

// The rafter's own dimension block after a move.
void OwnRowsMoved(const Rafter& r, float pw, float ph) {
  auto& t = T();
  const int32_t R = r.R;
  if (!t.IsRef(R - 13) || t.Kind[R - 10] <= 200) return;
  auto set = [&](int32_t n, auto fn) {
    Save(n);
    fn(n);
  };
  const float x1 = t.X1[R], y1 = t.Y1[R], x2 = t.X2[R], y2 = t.Y2[R];
  set(R - 1, [&](int32_t n) { r.rising ? (void)(t.X2[n] = x2) : (void)(t.X1[n] = x1); });
  for (int32_t n : {R - 7, R - 6}) set(n, [&](int32_t k) { t.X1[k] += pw, t.Y1[k] += ph; });
  set(R - 13, [&](int32_t n) {
    t.X1[n] = r.rising ? x2 : x1;
    t.Y1[n] = t.Z1[n] = r.rising ? -y2 : -y1;
    if (!r.rising) t.State[n] = StateDeleted;
  });
  set(R - 12, [&](int32_t n) {
    if (r.rising) {
      t.X2[n] = x2;
      t.X1[n] = (t.X1[R - 1] + x2) / 2;
      t.Z1[n] = std::fabs(t.X1[R - 1] - x2);
    } else {
      t.Z2[n] = t.X2[R - 1];
      t.X2[n] = t.X1[R - 1];
      t.X1[n] = (x1 + t.X2[R - 1]) / 2;
      t.Z1[n] = std::fabs(x1 - t.X2[R - 1]);
    }
  });
  set(R - 9, [&](int32_t n) {
    if (r.rising) {
      t.Kind[n] = 201;
      t.Z1[n] += pw;
      t.Z2[n] = x1, t.X1[n] = x1, t.Y1[n] = -y1, t.X2[n] = t.X1[R - 1], t.Angle[n] = 0;
    } else {
      t.Z2[n] = x2, t.X2[n] = t.X2[R - 1];
      t.X1[n] = (x2 + t.X2[R - 1]) / 2;
      t.Z1[n] = std::fabs(x2 - t.X2[R - 1]);
    }
  });
  set(R - 10, [&](int32_t n) {
    t.Kind[n] = r.rising ? 206 : 207;
    t.Z1[n] = t.Y1[n] = r.rising ? -y1 : -y2;
    t.X1[n] = r.rising ? x1 : x2;
    t.X2[n] = 0;
  });
  set(R - 8, [&](int32_t n) {
    t.Kind[n] = r.rising ? 202 : 203;
    t.Z1[n] = x2 - x1;
    t.X1[n] = r.rising ? x1 : x2;
    t.Y1[n] = r.rising ? -y1 : -y2;
    if (r.rising && DormerMode > 0) t.State[n] = StateDeleted;
  });
  set(R - 11, [&](int32_t n) {
    t.Kind[n] = r.rising ? 213 : 214;
    t.Z1[n] = static_cast<float>((x2 - x1) / r.ca);
    t.X1[n] = r.rising ? x1 : x2;
    t.Y1[n] = r.rising ? -y1 : -y2;
  });
}

}  // namespace rafter_moving

void Sp_versch(float pw, float ph, int32_t rafter, int32_t mode) {
  using namespace rafter_moving;
  const auto& t = T();
  if (!t.IsRef(rafter) || !t.IsRef(int64_t{rafter} + 2) || t.Kind[rafter] != 145 || t.Param[rafter] != 10) return;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) ||
      OverlayTable.MemberChainHead[static_cast<std::size_t>(CurrentOverlay)] == 0)
    return;
  Rafter r;
  r.R = rafter;
  r.c = t.Owner[rafter];
  r.a = t.Angle[rafter];
  r.ca = CosDeg(r.a), r.sa = SinDeg(r.a), r.ta = TanDeg(r.a);
  r.rising = r.a > 0;
  if (std::fabs(r.ca) < 1e-9) return;
  const std::vector<Dependent> deps = Dependents(r);
  switch (mode) {
    case 1:
      for (const Dependent& d : deps) Moved(r, d, pw, ph);
      OwnRowsMoved(r, pw, ph);
      break;
    case 2:
      for (const Dependent& d : deps)
        for (const RowRef& rr : RowsOf(r, d))
          if (KindFits(rr)) Hide(rr.row);
      if (t.IsRef(rafter - 13) && t.Kind[rafter - 10] > 200)
        for (int32_t n = rafter - 13; n <= rafter - 6; ++n) Hide(n);
      break;
    case 3:
      for (const Dependent& d : deps) Rebuilt(r, d);
      break;
    default: break;
  }
}

}  // namespace vovida
