#include "model/record_chains.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "base/param_block.h"
#include "base/trig.h"
#include "state/work_registers.h"

namespace vovida {

namespace record_chains_detail {

constexpr float JoinTolerance = 0.003f;

bool Touch(float ax, float ay, float bx, float by) {
  return std::fabs(ax - bx) <= JoinTolerance && std::fabs(ay - by) <= JoinTolerance;
}

struct End {
  float x, y, z;
};
End First(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r], ElementTable.Z1[r]}; }
End Second(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r], ElementTable.Z2[r]}; }
bool Touch(const End& a, const End& b) { return Touch(a.x, a.y, b.x, b.y); }

void EnsureRunTable() {
  auto& c = ChainRuns;
  if (c.Last.size() == ChainRunTable::Size + 1) return;
  for (auto* v : {&c.Last, &c.First, &c.Order, &c.Dir, &c.Used}) v->assign(ChainRunTable::Size + 1, 0);
  for (auto* v : {&c.StartX, &c.StartY, &c.StartZ, &c.EndX, &c.EndY, &c.EndZ}) v->assign(ChainRunTable::Size + 1, 0.0f);
}

// The point and row lists grow with the path instead of being written beyond their ends.
void EnsurePointRoom(size_t entry) {
  auto& p = RoofFaceValues;
  if (p.A.size() <= entry) {
    const size_t size = std::max(entry + 1, p.A.size() * 2);
    p.A.resize(size);
    p.B.resize(size);
    p.C.resize(size);
  }
}
void EnsureRowRoom(size_t entry) {
  if (SurfaceIndex.size() <= entry) SurfaceIndex.resize(std::max(entry + 1, SurfaceIndex.size() * 2));
}

void SetPoint(size_t k, const End& e, bool withZ) {
  EnsurePointRoom(k);
  RoofFaceValues.A[k] = e.x;
  RoofFaceValues.B[k] = e.y;
  if (withZ) RoofFaceValues.C[k] = e.z;
}

// Grows the run that starts at row top downwards and stores it as run r. Returns its lowest row.
template <class Continues>
int32_t StoreRun(int r, int32_t top, bool withZ, Continues& continues) {
  const auto& t = ElementTable;
  End start = Second(top), open = First(top);
  int32_t v = top - 1;
  int rows = 1;
  while (v >= 1 && continues(v) && t.Link[v + 1] == v) {
    if (rows == 1) {
      // The row below touches the top row at either end; the top row's other end is free.
      const End u1 = First(top), u2 = Second(top);
      int jointEnd = 0, topEnd = 0;
      for (int je = 1; je <= 2 && jointEnd == 0; ++je) {
        const End j = je == 1 ? First(v) : Second(v);
        if (Touch(j, u1)) jointEnd = je, topEnd = 1;
        else if (Touch(j, u2)) jointEnd = je, topEnd = 2;
      }
      if (jointEnd == 0) break;
      start = topEnd == 1 ? u2 : u1;
      open = jointEnd == 1 ? Second(v) : First(v);
    } else if (Touch(First(v), open)) {
      open = Second(v);
    } else if (Touch(Second(v), open)) {
      open = First(v);
    } else {
      break;
    }
    ++rows;
    --v;
  }
  auto& c = ChainRuns;
  c.Last[r] = top;
  c.First[r] = v + 1;
  c.StartX[r] = start.x;
  c.StartY[r] = start.y;
  c.EndX[r] = open.x;
  c.EndY[r] = open.y;
  if (withZ) {
    c.StartZ[r] = start.z;
    c.EndZ[r] = open.z;
  }
  return v + 1;
}

struct WalkSetup {
  int32_t overlay;
  bool zoneAllowed;       // the walk may go on into the upper zone
  bool acceptLineFirst;   // the zone's first row may also link to the overlay's oldest drawing row
  bool withZ;
};

// Walks the overlay's member chain and cuts it into runs. Returns the number of runs.
template <class Visit, class Starts, class Continues>
int CutRuns(const WalkSetup& s, Visit visit, Starts starts, Continues continues) {
  EnsureRunTable();
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  const int32_t tail = o.MemberChainTail[s.overlay];
  int runs = 0;
  int32_t i = o.MemberChainHead[s.overlay];
  bool inZone = false;
  for (int64_t steps = 0; steps < t.Capacity; ++steps) {
    if (!t.IsRef(i)) break;
    if (inZone && i == tail) break;  // the end of the chain reached a second time
    visit(i);
    if (starts(i)) {
      if (runs == ChainRunTable::MaxRuns) break;
      ++runs;
      i = StoreRun(runs, i, s.withZ, continues);
    }
    if (i == tail || t.Link[i] == i) {
      const int32_t zoneFirst = t.Capacity - UpperZoneRows + 1;
      const int32_t firstLink = t.Link[zoneFirst];
      const bool linked = firstLink == tail || (s.acceptLineFirst && firstLink == o.LineChainFirst[s.overlay]);
      if (!inZone && s.zoneAllowed && t.UpperZoneEnd != 0 && linked) {
        inZone = true;
        i = t.UpperZoneEnd;
        continue;
      }
      break;
    }
    i = t.Link[i];
  }
  ChainRuns.Last[runs + 1] = 0;
  return runs;
}

struct PathResult {
  bool found = false;
  int direction = 1;  // +1 when row n was passed from its first to its second point
};

// Joins the runs into one path beginning with the run that holds row n, and writes the point list
// (entry 1 the path's final point, entry 2 its first point, then the far end of each row) and the
// row list.
PathResult BuildPath(int runs, int32_t n, bool withZ, bool limitRows) {
  auto& c = ChainRuns;
  PathResult result;
  const int clear = std::min(ChainRunTable::Size, runs + 2);
  for (int r = 1; r <= clear; ++r) c.Order[r] = c.Dir[r] = c.Used[r] = 0;
  FaceCount = 0;
  int r0 = 0;
  for (int r = 1; r <= runs; ++r) {
    if (c.First[r] <= n && n <= c.Last[r]) {
      r0 = r;
      break;
    }
  }
  if (r0 == 0) {
    // No run holds the row: an empty path at the origin.
    SetPoint(1, {0, 0, 0}, withZ);
    SetPoint(2, {0, 0, 0}, withZ);
    return result;
  }
  result.found = true;
  std::deque<std::pair<int, int>> path{{r0, 1}};
  c.Used[r0] = 1;
  End first{c.EndX[r0], c.EndY[r0], c.EndZ[r0]};
  End last{c.StartX[r0], c.StartY[r0], c.StartZ[r0]};
  auto start = [&](int r) { return End{c.StartX[r], c.StartY[r], c.StartZ[r]}; };
  auto open = [&](int r) { return End{c.EndX[r], c.EndY[r], c.EndZ[r]}; };
  auto closed = [&] { return Touch(first, last); };
  for (int pass = 0; pass < runs && !closed(); ++pass) {
    bool joined = false;
    for (int r = 1; r <= runs && !closed(); ++r) {
      if (c.Used[r]) continue;
      if (Touch(start(r), last)) {
        path.push_back({r, -1});
        last = open(r);
      } else if (Touch(open(r), last)) {
        path.push_back({r, 1});
        last = start(r);
      } else if (Touch(start(r), first)) {
        path.push_front({r, 1});
        first = open(r);
      } else if (Touch(open(r), first)) {
        path.push_front({r, -1});
        first = start(r);
      } else {
        continue;
      }
      c.Used[r] = 1;
      joined = true;
    }
    if (!joined) break;
  }
  int k = 0;
  for (const auto& [r, dir] : path) {
    ++k;
    if (k <= ChainRunTable::Size) {
      c.Order[k] = r;
      c.Dir[k] = dir;
    }
  }

  SetPoint(1, last, withZ);
  SetPoint(2, first, withZ);
  End current = first;
  size_t entry = 2;
  for (const auto& [r, dir] : path) {
    const int32_t from = dir == 1 ? c.First[r] : c.Last[r];
    const int32_t to = dir == 1 ? c.Last[r] : c.First[r];
    for (int32_t row = from;; row += dir) {
      const bool entersAtFirst = Touch(First(row), current);
      const End next = entersAtFirst ? Second(row) : First(row);
      if (row == n) result.direction = entersAtFirst ? 1 : -1;
      SetPoint(++entry, next, withZ);
      if (!limitRows || FaceCount < ChainRunTable::MaxRuns) {
        EnsureRowRoom(static_cast<size_t>(FaceCount) + 1);
        SurfaceIndex[++FaceCount] = row;
      }
      current = next;
      if (row == to) break;
    }
  }
  return result;
}

// Signed area of the closed path after entry 1 has become the point before entry 2.
double ClosePathArea(bool withZ) {
  auto& p = RoofFaceValues;
  const size_t f = static_cast<size_t>(FaceCount);
  EnsurePointRoom(f + 3);
  p.A[1] = p.A[f + 1];
  p.B[1] = p.B[f + 1];
  if (withZ) p.C[1] = p.C[f + 1];
  double area = 0;
  for (size_t k = 2; k <= f + 1; ++k)
    area += (static_cast<double>(p.B[k - 1]) + p.B[k]) / 2 * (static_cast<double>(p.A[k]) - p.A[k - 1]);
  return area;
}

// Reverses the path so that it runs clockwise in the plan.
void ReversePath() {
  auto& p = RoofFaceValues;
  const size_t f = static_cast<size_t>(FaceCount);
  EnsurePointRoom(f + 3);
  std::reverse(SurfaceIndex.begin() + 1, SurfaceIndex.begin() + 1 + f);
  const float oldA3 = p.A[3], oldB3 = p.B[3], oldC3 = p.C[3];
  // Points 1 to f + 2 written back in reverse order from entry 2 on.
  std::reverse(p.A.begin() + 1, p.A.begin() + f + 3);
  std::reverse(p.B.begin() + 1, p.B.begin() + f + 3);
  std::reverse(p.C.begin() + 1, p.C.begin() + f + 3);
  std::rotate(p.A.begin() + 1, p.A.begin() + f + 3, p.A.begin() + f + 4);
  std::rotate(p.B.begin() + 1, p.B.begin() + f + 3, p.B.begin() + f + 4);
  std::rotate(p.C.begin() + 1, p.C.begin() + f + 3, p.C.begin() + f + 4);
  p.A[1] = oldA3;
  p.B[1] = oldB3;
  p.C[1] = oldC3;
}

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

}  // namespace record_chains_detail

void WalkConnectedLines(int32_t n, float& angle) {
  using namespace record_chains_detail;
  const auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov) || OverlayTable.MemberChainTail[ov] == 0) return;
  if (!t.IsRef(n)) return;
  const int32_t a = t.Kind[n];
  const int32_t tail = OverlayTable.MemberChainTail[ov];
  const int32_t owner = WorkLong1;
  const int32_t zoneFirst = t.Capacity - UpperZoneRows + 1;
  auto starts = [&](int32_t i) {
    if (t.State[i] <= 0) return false;
    const int32_t k = t.Kind[i];
    if (InRange(a, 5, 8) && InRange(k, 5, 8) && t.Owner[i] == owner && (t.Ref[i] != 21 || i >= zoneFirst)) return true;
    if (k == 2 && a == 2) return true;
    return k == 195 && t.Owner[i] == owner;
  };
  auto continues = [&](int32_t v) {
    if (v == tail + 1 || t.State[v] <= 0) return false;
    if (a == 195) return t.Owner[v] == owner;
    if (InRange(a, 5, 8)) return InRange(t.Kind[v], 5, 8) && t.Owner[v] == owner;
    if (a == 2) return t.Kind[v] == 2;
    return true;
  };
  const int runs = CutRuns({ov, a != 2, false, false}, [](int32_t) {}, starts, continues);
  const PathResult path = BuildPath(runs, n, false, false);
  auto& p = RoofFaceValues;
  const bool closed = std::fabs(p.A[1] - p.A[2]) <= 0.002f && std::fabs(p.B[1] - p.B[2]) <= 0.002f;
  ElementTable.X1[t.Capacity] = closed ? 99.0f : 0.0f;
  const double area = ClosePathArea(false);
  double result = area * path.direction < 0 ? SegmentAngle(t.X1[n], t.Y1[n], t.X2[n], t.Y2[n])
                                            : SegmentAngle(t.X2[n], t.Y2[n], t.X1[n], t.Y1[n]);
  result -= 90;
  if (result > 180) result -= 360;
  if (result < -179.999) result += 360;
  angle = static_cast<float>(result);
  if (area < 0) ReversePath();
}

void CollectPolygonFromRows(int32_t n, int32_t k1, int32_t k2, int32_t k3, int32_t k4, int32_t owner,
                            int32_t subCode, int32_t overlay) {
  using namespace record_chains_detail;
  auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(overlay) || OverlayTable.MemberChainTail[overlay] == 0) return;
  const bool pathOnly = n < 0;
  const int32_t row = pathOnly ? -n : n;
  if (!t.IsRef(row)) return;
  const bool hiddenCount = OpArg14 == 4712;
  auto mark = [&](int32_t r) {
    if (t.Ref[r] % 10 == 0) t.Ref[r] += 1;
  };
  mark(row);
  const int32_t g = t.Ref[row];
  const int32_t tail = OverlayTable.MemberChainTail[overlay];
  auto counts = [&](int32_t r) { return t.State[r] > 0 || (hiddenCount && t.State[r] >= -2); };
  auto kindTaken = [&](int32_t k) { return k == k1 || k == k2 || k == k3 || k == k4; };
  auto length = [&](int32_t r) { return PointDistance(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]); };
  auto visit = [&](int32_t r) {
    if (counts(r)) mark(r);
  };
  auto starts = [&](int32_t i) {
    if (!counts(i) || !kindTaken(t.Kind[i])) return false;
    if (owner != 0 && t.Owner[i] != owner) return false;
    if (subCode != 0 && t.SubCode[i] != subCode && !(subCode == 16 && t.SubCode[i] == 0)) return false;
    return length(i) > 0.0002 && t.Ref[i] == g;
  };
  auto continues = [&](int32_t v) {
    visit(v);
    if (v <= tail) return false;
    if (hiddenCount ? t.State[v] == StateDeleted : t.State[v] < 1) return false;
    if (owner > 0 && t.Owner[v] != owner) return false;
    if (length(v) < 0.0002 || !kindTaken(t.Kind[v]) || t.Ref[v] != g) return false;
    if (subCode > 0 && !(subCode == 16 && t.SubCode[v] == 0) && t.SubCode[v] != subCode) return false;
    return true;
  };
  const int runs = CutRuns({overlay, t.Kind[row] != 2, true, true}, visit, starts, continues);
  BuildPath(runs, row, true, true);
  if (pathOnly) return;
  auto& p = RoofFaceValues;
  const double gap = PointDistance(p.A[1], p.B[1], p.A[2], p.B[2]);
  if (gap > 0.003) {
    OpArg1 = 1;
    OpArg2 = static_cast<float>(gap);
  } else {
    OpArg1 = 0;
  }
  if (ClosePathArea(true) < 0) ReversePath();
}

void ResetRecordChainsState() {
  auto& c = ChainRuns;
  for (auto* v : {&c.Last, &c.First, &c.Order, &c.Dir, &c.Used}) v->assign(ChainRunTable::Size + 1, 0);
  for (auto* v : {&c.StartX, &c.StartY, &c.StartZ, &c.EndX, &c.EndY, &c.EndZ}) v->assign(ChainRunTable::Size + 1, 0.0f);
  RoofFaceValues.A.assign(ChainRunTable::Size + 4, 0.0f);
  RoofFaceValues.B.assign(ChainRunTable::Size + 4, 0.0f);
  RoofFaceValues.C.assign(ChainRunTable::Size + 4, 0.0f);
  SurfaceIndex.assign(ChainRunTable::Size + 1, 0);
  FaceCount = 0;
}

}  // namespace vovida
