// Second phase of the polygon operations: labels of shared sub-edges, the walk that chains the
// kept sub-edges into closed clockwise contours, and the assembly of the result range.
#include "geometry/polygon_walk.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "geometry/point_buffer.h"
#include "base/vb_math.h"

namespace vovida {

OperandSlots PolygonOperand(int operand) {
  if (operand == 0)
    return {PolygonWork.AX.data(), PolygonWork.AY.data(), PolygonWork.AZ.data(), PolygonWork.AMark.data(),
            PolygonWork.AState.data(), nullptr};
  return {PolygonWork.BX.data(), PolygonWork.BY.data(), PolygonWork.BZ.data(), PolygonWork.BMark.data(), nullptr,
          PolygonWork.BState.data()};
}

bool PolygonIndex(float value, int64_t& index) {
  if (!std::isfinite(value) || std::fabs(value) > 2.0e9f) return false;
  index = static_cast<int64_t>(VbRound(static_cast<double>(value)));  // as an index register rounds
  return true;
}

bool PolygonRangeFits(int64_t first, int64_t count) {
  if (count < 0) return true;
  return first - 1 >= 0 && first + count - 1 <= PointBufferLast();
}

bool CopyContourRange(int32_t from, int32_t to, int32_t dest, bool markLast) {
  if (to < from) return true;
  if (dest < 0 || static_cast<int64_t>(dest) + (to - from) > PointBufferLast()) return false;
  float* X = PointBuffer.X.data();
  float* Y = PointBuffer.Y.data();
  int32_t* St = EdgeList.State.data();
  int32_t* Fl = EdgeList.Flags.data();
  auto copy = [&](int32_t i) {
    int32_t flag = Fl[i];
    if (markLast && St[i] != -3 && i + 1 <= to && St[i + 1] == -3 && flag < 9) flag += 10;
    const int32_t d = dest + (i - from);
    X[d] = X[i];
    Y[d] = Y[i];
    St[d] = St[i];
    Fl[d] = flag;
  };
  // Overlapping ranges are copied in the direction that reads every entry before it is replaced.
  if (dest <= from)
    for (int32_t i = from; i <= to; ++i) copy(i);
  else
    for (int32_t i = to; i >= from; --i) copy(i);
  return true;
}

namespace polygon_walk_detail {

bool Near(double ax, double ay, double bx, double by, double tol) {
  return std::fabs(ax - bx) <= tol && std::fabs(ay - by) <= tol;
}

// Whether the operand's contour of this state is walked from slot k to k + 1.
bool Forward(PolygonOp op, int operand, int state) {
  if (operand == 0) return state == 1;
  if (op == PolygonOp::Difference) return state == 2;
  if (op == PolygonOp::LineCut) return true;
  return state == 1;
}

bool KeepsOutside(PolygonOp op) { return op == PolygonOp::Union || op == PolygonOp::Difference; }

bool StartMark(PolygonOp op, int operand, float mark) {
  if (operand == 0) return mark == (KeepsOutside(op) ? SubEdgeOutside : SubEdgeInside);
  if (op == PolygonOp::LineCut) return false;
  return mark == (op == PolygonOp::Union ? SubEdgeOutside : SubEdgeInside);
}

bool ContinueMark(PolygonOp op, int operand, float mark) {
  if (operand == 0)
    return KeepsOutside(op) ? (mark == SubEdgeOutside || mark == SharedLabel12)
                            : (mark == SubEdgeInside || mark == SharedLabel10);
  return mark == (op == PolygonOp::Union ? SubEdgeOutside : SubEdgeInside);
}

// The label of A's shared sub-edge that keeps it (10 or 12), for the extra start scan.
float KeptSharedLabel(PolygonOp op) { return KeepsOutside(op) ? SharedLabel12 : SharedLabel10; }

template <class T>
T* Room(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

// Open-addressing table from 64-bit keys to chains of entries (numbered from 0).
struct KeyChains {
  static constexpr int64_t Empty = INT64_MIN;
  std::vector<int64_t> keys;
  std::vector<int32_t> heads, next;
  uint64_t mask = 0;

  static uint64_t Hash(int64_t key) {
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 31);
  }
  void Reset(size_t entries) {
    uint64_t size = 64;
    while (size < 2 * entries) size *= 2;
    mask = size - 1;
    int64_t* k = Room(keys, size);
    std::fill(k, k + size, Empty);
    Room(heads, size);
  }
  // Adds entry e under the key; returns the table slot of the key.
  uint64_t Add(int64_t key, int32_t e) {
    if (static_cast<size_t>(e) >= next.size()) next.resize(std::max<size_t>(2 * next.size(), static_cast<size_t>(e) + 1));
    uint64_t h = Hash(key) & mask;
    while (keys[h] != Empty && keys[h] != key) h = (h + 1) & mask;
    if (keys[h] == Empty) {
      keys[h] = key;
      heads[h] = -1;
    }
    next[e] = heads[h];
    heads[h] = e;
    return h;
  }
  // First entry under the key, -1 when none.
  int32_t Head(int64_t key) const {
    for (uint64_t h = Hash(key) & mask;; h = (h + 1) & mask) {
      if (keys[h] == key) return heads[h];
      if (keys[h] == Empty) return -1;
    }
  }
};

// The junctions of one operation: every slot point of both operands, and every meeting point
// the splitting found, joined with those within the tolerance (in x and in y) of it, directly or
// through others. A walk passes from one operand to the other only at a junction, and closes
// when it is back at the junction it started from. Points are numbered A slot k -> k, B slot
// k -> nA + k, meeting point i -> nA + nB + 1 + i.
struct Junctions {
  int32_t nA = 0, nB = 0, total = 0;
  std::vector<float> meetX, meetY;
  std::vector<int32_t> root, memberScratch;
  // Per operand, the slot points moved onto their junctions (the junction's first point).
  std::vector<float> atX[2], atY[2];
  bool placed = false;
  KeyChains cells, pairs;
  // Per junction, the sub-edges a walk can enter from it (CSR; A slot k as k, B slot k as -k).
  std::vector<int32_t> entryFirst, entries;
  // Shared sub-edges: per A slot the B slot it coincides with (0 none); per B slot 1 when shared.
  std::vector<int32_t> partnerA;
  std::vector<uint8_t> sharedB;

  int32_t Id(int operand, int32_t k) const { return operand == 0 ? k : nA + k; }
  int32_t Of(int operand, int32_t k) const { return root[Id(operand, k)]; }

  int32_t Find(int32_t i) {
    while (root[i] != i) i = root[i] = root[root[i]];
    return i;
  }
  void Unite(int32_t a, int32_t b) {
    a = Find(a);
    b = Find(b);
    if (a != b) root[std::max(a, b)] = std::min(a, b);
  }
  void Build(const PolygonCall& call);
};
Junctions& TheJunctions() {
  static Junctions j;
  return j;
}

std::vector<uint8_t>& NearFlags(int operand) {
  static std::vector<uint8_t> flags[2];
  return flags[operand];
}

void Junctions::Build(const PolygonCall& call) {
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  nA = std::max(call.nA, 0);
  // The line's pieces end at the slot after the last one.
  const bool lineCut = call.op == PolygonOp::LineCut;
  nB = std::max(lineCut ? call.nB + 1 : call.nB, 0);
  const int32_t meets = static_cast<int32_t>(meetX.size());
  total = nA + nB + meets + 1;
  Room(root, static_cast<size_t>(total));
  for (int32_t i = 0; i < total; ++i) root[i] = i;
  const double tol = call.tol;
  const uint8_t* nearA = NearFlags(0).data();
  const uint8_t* nearB = lineCut ? nullptr : NearFlags(1).data();
  // The points that take part: the slots whose points may meet the other operand (all of them
  // for the line cut), and the meeting points.
  auto point = [&](int32_t i, double& x, double& y) {
    auto slot = [&](const OperandSlots& s, const uint8_t* near, int32_t k) {
      // Point slots, and the slot after the last point (a closing separator, or the end of the
      // line's last piece).
      if ((s.State(k) <= 0 && (k < 2 || s.State(k - 1) <= 0)) || (near && !near[k])) return false;
      x = s.x[k];
      y = s.y[k];
      return true;
    };
    if (i <= nA) return slot(a, nearA, i);
    if (i <= nA + nB) return slot(b, nearB, i - nA);
    x = meetX[i - nA - nB - 1];
    y = meetY[i - nA - nB - 1];
    return true;
  };
  if (tol >= 0 && std::isfinite(tol)) {
    const double cell = std::max(2 * tol, 1e-12);
    auto cellOf = [&](double v, int64_t& c) {
      const double f = std::floor(v / cell);
      if (!(std::fabs(f) < 1.0e9)) return false;  // far off or no number: a junction of its own
      c = static_cast<int64_t>(f);
      return true;
    };
    auto key = [](int64_t cx, int64_t cy) {
      return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy));
    };
    std::vector<int32_t>& members = memberScratch;
    members.clear();
    double x = 0, y = 0, qx = 0, qy = 0;
    int64_t cx = 0, cy = 0;
    for (int32_t i = 1; i < total; ++i)
      if (point(i, x, y) && cellOf(x, cx) && cellOf(y, cy)) members.push_back(i);
    cells.Reset(members.size());
    for (int32_t i : members) {
      point(i, x, y);
      cellOf(x, cx), cellOf(y, cy);
      cells.Add(key(cx, cy), i);
    }
    for (int32_t i : members) {
      point(i, x, y);
      cellOf(x, cx), cellOf(y, cy);
      for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
          for (int32_t j = cells.Head(key(cx + dx, cy + dy)); j >= 0; j = cells.next[j])
            if (j > i && point(j, qx, qy) && Near(x, y, qx, qy, tol)) Unite(i, j);
    }
    for (int32_t i : members) root[i] = Find(i);
  }
  // A closing separator (the contour's first point again) is the junction of that point.
  for (int o = 0; o < 2; ++o) {
    const OperandSlots& s = o == 0 ? a : b;
    const int32_t n = o == 0 ? nA : nB;
    for (int32_t k = 1; k <= n; ++k)
      if (s.State(k) == -3 && s.mark[k] < 0) {  // opening separator: minus the point slots
        const int32_t close = k + 1 - static_cast<int32_t>(s.mark[k]);
        if (close <= n) root[Id(o, close)] = root[Id(o, k + 1)];
        k = close;
      }
  }
  // Every point of a junction at the junction's first point, for the tests of sides: there the
  // operands meet exactly where the walk passes from one to the other, and a spike that an
  // operand runs forth and back within junctions has no width.
  for (int o = 0; o < 2; ++o) {
    const OperandSlots& s = o == 0 ? a : b;
    const int32_t n = o == 0 ? nA : nB;
    float* x = Room(atX[o], static_cast<size_t>(n) + 2);
    float* y = Room(atY[o], static_cast<size_t>(n) + 2);
    for (int32_t k = 0; k <= n; ++k) {
      const int32_t r = root[Id(o, k)];
      x[k] = s.x[k];
      y[k] = s.y[k];
      if (k == 0 || r == Id(o, k)) continue;
      if (r <= nA) {
        x[k] = a.x[r], y[k] = a.y[r];
      } else if (r <= nA + nB) {
        x[k] = b.x[r - nA], y[k] = b.y[r - nA];
      } else {
        x[k] = meetX[r - nA - nB - 1], y[k] = meetY[r - nA - nB - 1];
      }
    }
    x[n + 1] = s.x[n + 1];
    y[n + 1] = s.y[n + 1];
  }
  placed = true;
}

}  // namespace polygon_walk_detail

SlotPoints JunctionPoints(int operand) {
  auto& J = polygon_walk_detail::TheJunctions();
  if (!J.placed) {
    const OperandSlots s = PolygonOperand(operand);
    return {s.x, s.y};
  }
  return {J.atX[operand].data(), J.atY[operand].data()};
}

uint8_t* SlotNearFlags(int operand, int32_t slots) {
  return polygon_walk_detail::Room(polygon_walk_detail::NearFlags(operand), static_cast<size_t>(std::max(slots, 0)) + 2);
}

void ClearMeetingPoints() {
  auto& j = polygon_walk_detail::TheJunctions();
  j.placed = false;
  j.meetX.clear();
  j.meetY.clear();
}

void AddMeetingPoint(double x, double y) {
  auto& j = polygon_walk_detail::TheJunctions();
  j.meetX.push_back(static_cast<float>(x));
  j.meetY.push_back(static_cast<float>(y));
}

void MarkSubEdges(PolygonCall& call) {
  using namespace polygon_walk_detail;
  Junctions& J = TheJunctions();
  J.Build(call);
  call.junctions = true;
  OperandSlots s[2] = {PolygonOperand(0), PolygonOperand(1)};
  const int32_t n[2] = {std::max(call.nA, 0), std::max(call.nB, 0)};
  int32_t* partnerA = Room(J.partnerA, static_cast<size_t>(n[0]) + 2);
  uint8_t* sharedB = Room(J.sharedB, static_cast<size_t>(n[1]) + 2);
  std::fill(partnerA, partnerA + n[0] + 2, 0);
  std::fill(sharedB, sharedB + n[1] + 2, 0);
  // Sub-edges by the pair of junctions they join (entry e: A slot k as k, B slot k as nA + k).
  auto pairKey = [&](int o, int32_t k) -> int64_t {
    const int32_t u = J.Of(o, k), v = J.Of(o, k + 1);
    if (u == v) return -1;
    return static_cast<int64_t>(std::min(u, v)) * J.total + std::max(u, v);
  };
  // Only sub-edges between two points that may meet the other operand can be shared.
  int32_t candidates = 0;
  for (int o = 0; o < 2; ++o) {
    const uint8_t* near = NearFlags(o).data();
    for (int32_t k = 1; k <= n[o]; ++k) candidates += s[o].State(k) > 0 && near[k] && near[k + 1];
  }
  J.pairs.Reset(static_cast<size_t>(candidates));
  for (int o = 0; o < 2; ++o) {
    const uint8_t* near = NearFlags(o).data();
    for (int32_t k = 1; k <= n[o]; ++k)
      if (s[o].State(k) > 0 && near[k] && near[k + 1]) {
        const int64_t key = pairKey(o, k);
        if (key >= 0) J.pairs.Add(key, o == 0 ? k : n[0] + k);
      }
  }
  // Within one junction pair: an operand that runs it forth and back has no boundary there (a
  // spike of no width); what is left of both operands is a shared sub-edge.
  static std::vector<int32_t> members[2][2];  // [operand][direction], kept to avoid allocating
  for (uint64_t h = 0; h <= J.pairs.mask; ++h) {
    if (J.pairs.keys[h] == KeyChains::Empty) continue;
    const int32_t head = J.pairs.heads[h];
    if (J.pairs.next[head] < 0) continue;  // one sub-edge alone
    for (auto& m : members)
      for (auto& d : m) d.clear();
    for (int32_t e = head; e >= 0; e = J.pairs.next[e]) {
      const int o = e > n[0] ? 1 : 0;
      const int32_t k = o == 0 ? e : e - n[0];
      members[o][J.Of(o, k) < J.Of(o, k + 1) ? 0 : 1].push_back(k);
    }
    int32_t left[2] = {0, 0}, leftDir[2] = {0, 0};
    for (int o = 0; o < 2; ++o) {
      for (auto& d : members[o]) std::reverse(d.begin(), d.end());  // slot order
      const size_t pairs = std::min(members[o][0].size(), members[o][1].size());
      for (int d = 0; d < 2; ++d)
        for (size_t i = 0; i < pairs; ++i) s[o].mark[members[o][d][i]] = SubEdgeTaken;
      leftDir[o] = members[o][0].size() > pairs ? 0 : 1;
      left[o] = static_cast<int32_t>(members[o][leftDir[o]].size() - pairs);
    }
    if (left[0] == 0 || left[1] == 0) continue;
    const auto& as = members[0][leftDir[0]];
    const auto& bs = members[1][leftDir[1]];
    const size_t aFrom = as.size() - left[0], bFrom = bs.size() - left[1];
    for (size_t i = aFrom; i < as.size(); ++i) {
      s[0].mark[as[i]] = SubEdgeOn;
      partnerA[as[i]] = bs[bFrom];
    }
    for (size_t i = bFrom; i < bs.size(); ++i) {
      s[1].mark[bs[i]] = SubEdgeOn;
      sharedB[bs[i]] = 1;
    }
  }
  // A sub-edge on the other operand's edge by the overlap test, but with no sub-edge of the other
  // operand between the same junctions, gets its side from the ray test like any other.
  for (int32_t k = 1; k <= n[0]; ++k)
    if (s[0].State(k) > 0 && s[0].mark[k] == SubEdgeOn && partnerA[k] == 0) s[0].mark[k] = SubEdgeInside;
  for (int32_t k = 1; k <= n[1]; ++k)
    if (s[1].State(k) > 0 && s[1].mark[k] == SubEdgeOn && !sharedB[k]) s[1].mark[k] = SubEdgeInside;
  MarkSlotsByRayTest(call, 0);
  MarkSlotsByRayTest(call, 1);
}

namespace polygon_walk_detail {

// Scratch of the walk, kept between calls only to avoid allocating again: per operand the first
// point slot of every slot's contour.
struct WalkScratch {
  std::vector<int32_t> contourFirst[2];
  // Result assembly: contour rows in output order (negative for holes), the outer contours in
  // placing order, the owner of every hole, the holes' test points and the ray test's lists.
  std::vector<int32_t> order, outers, owner, holes, candidates, crossings, edgeOrder, active, ownerFirst, byOwner;
  std::vector<double> testX, testY;
};
WalkScratch& Scratch() {
  static WalkScratch scratch;
  return scratch;
}

struct Walker {
  PolygonCall& call;
  Junctions& junctions;
  OperandSlots slots[2];
  int32_t* contourFirst[2] = {nullptr, nullptr};

  Walker(PolygonCall& c) : call(c), junctions(TheJunctions()), slots{PolygonOperand(0), PolygonOperand(1)} {
    WalkScratch& w = Scratch();
    if (!call.junctions) {
      junctions.Build(call);
      call.junctions = true;
    }
    for (int o = 0; o < 2; ++o) {
      const int32_t n = std::max(Count(o), 0);
      const OperandSlots& s = slots[o];
      contourFirst[o] = Room(w.contourFirst[o], n + 2);
      // A point slot's contour starts after the nearest separator before it, its opening one.
      int32_t first = 1;
      for (int32_t k = 1; k <= n; ++k) {
        if (s.State(k) == -3) first = k + 1;
        contourFirst[o][k] = first;
      }
    }
    ListEntries();
  }

  bool IsForward(int operand, int32_t k) const {
    return LineSlots(operand) || Forward(call.op, operand, slots[operand].State(k));
  }
  // The slot whose point a walk enters sub-edge k at, and the one it leaves it at.
  int32_t EntrySlot(int operand, int32_t k) const { return IsForward(operand, k) ? k : k + 1; }
  int32_t ExitSlot(int operand, int32_t k) const { return IsForward(operand, k) ? k + 1 : k; }

  // Lists the kept sub-edges by the junction a walk enters them at. A kept sub-edge whose two
  // ends are one junction is no boundary at all and is taken beforehand.
  void ListEntries() {
    Junctions& J = junctions;
    int32_t* first = Room(J.entryFirst, static_cast<size_t>(J.total) + 2);
    std::fill(first, first + J.total + 2, 0);
    int32_t kept = 0;
    for (int pass = 0; pass < 2; ++pass) {
      for (int o = 0; o < 2; ++o)
        for (int32_t k = 1; k <= Count(o); ++k) {
          if (!Qualifies(o, k)) continue;
          const int32_t entry = J.Of(o, EntrySlot(o, k));
          if (entry == J.Of(o, ExitSlot(o, k))) {
            slots[o].mark[k] = SubEdgeTaken;
            continue;
          }
          if (pass == 0)
            ++first[entry + 2];
          else
            J.entries[first[entry + 1]++] = o == 0 ? k : -k;
          ++kept;
        }
      if (pass == 0) {
        for (int32_t i = 0; i < J.total; ++i) first[i + 2] += first[i + 1];
        Room(J.entries, static_cast<size_t>(kept) + 1);
      }
    }
  }

  // The first sub-edge in slot order of the operand that qualifies to continue and that a walk
  // enters at this junction; 0 when there is none.
  int32_t Junction(int operand, int32_t junction) const {
    const Junctions& J = junctions;
    for (int32_t i = J.entryFirst[junction]; i < J.entryFirst[junction + 1]; ++i) {
      const int32_t e = J.entries[i];
      if ((e > 0) != (operand == 0)) continue;
      const int32_t k = e > 0 ? e : -e;
      if (Qualifies(operand, k)) return k;
    }
    return 0;
  }

  int32_t Count(int operand) const { return operand == 0 ? call.nA : call.nB; }
  bool LineSlots(int operand) const { return operand == 1 && call.op == PolygonOp::LineCut; }

  bool Qualifies(int operand, int32_t k) const {
    const OperandSlots& s = slots[operand];
    const int st = s.State(k);
    return (st == 1 || st == 2) && ContinueMark(call.op, operand, s.mark[k]);
  }

  void Bounds(int operand, int32_t k, int32_t& first, int32_t& last) const {
    if (LineSlots(operand)) {
      first = 1;
      last = call.nB + 1;  // the line's pieces never wrap
      return;
    }
    first = contourFirst[operand][k];
    last = first + static_cast<int32_t>(-slots[operand].mark[first - 1]) - 1;
  }

  // Writes one work-zone entry; false when it would leave the PointBuffer.
  bool Put(int32_t i, double x, double y, float z, int32_t state) {
    if (i < 0 || i > PointBufferLast()) return call.failed = true, false;
    PointBuffer.X[i] = static_cast<float>(x);
    PointBuffer.Y[i] = static_cast<float>(y);
    PointBuffer.Attr1[i] = z;
    EdgeList.State[i] = state;
    call.workHigh = std::max(call.workHigh, i);
    return true;
  }

  bool Walk(int operand, int32_t k);
  bool Close(int32_t first, int32_t last);
};

// Closes the walked contour first..last of the work zone: drops repeated points, computes the
// key (positive for clockwise with y up), turns a counter-clockwise contour round, records the
// contour-table row and writes the closing separator.
bool Walker::Close(int32_t first, int32_t last) {
  float* px = PointBuffer.X.data();
  float* py = PointBuffer.Y.data();
  float* pz = PointBuffer.Attr1.data();
  int32_t* st = EdgeList.State.data();
  const int32_t sep = first - 1;
  px[sep] = px[last];
  py[sep] = py[last];
  if (call.dropsPoints) {
    const double tol = call.tol;
    int32_t out = first;
    for (int32_t i = first + 1; i <= last; ++i) {
      if (Near(px[i], py[i], px[out], py[out], tol)) continue;
      ++out;
      px[out] = px[i];
      py[out] = py[i];
      pz[out] = pz[i];
      st[out] = st[i];
    }
    last = out;
    while (last > first && Near(px[last], py[last], px[first], py[first], tol)) --last;
  }
  double key = 0;
  for (int32_t i = first; i <= last; ++i)
    key += (static_cast<double>(py[i - 1]) + py[i]) / 2 * (static_cast<double>(px[i]) - px[i - 1]);
  if (key < 0) {
    std::reverse(px + first, px + last + 1);
    std::reverse(py + first, py + last + 1);
  }
  const int32_t row = call.resultFirst + call.contours + 1;
  if (row > PointBufferLast()) return call.failed = true, false;
  ++call.contours;
  PointBuffer.Attr2[row] = 1;
  PointBuffer.Attr3[row] = static_cast<float>(key);
  PointBuffer.Attr4[row] = static_cast<float>(first);
  PointBuffer.Attr5[row] = static_cast<float>(last);
  if (!Put(last + 1, px[first], py[first], 0, -3)) return false;
  px[sep] = px[last];
  py[sep] = py[last];
  call.workNext = last + 2;
  return true;
}

// One walk from slot k of the operand. It closes when it is back at the junction it started
// from; a walk that comes to a junction where no kept sub-edge goes on means that the marks do
// not form closed contours, and the operation fails rather than give a wrong result.
bool Walker::Walk(int operand, int32_t k) {
  const Junctions& J = junctions;
  const int32_t zone = call.workNext;
  OperandSlots* s = &slots[operand];
  bool forward = IsForward(operand, k);
  const int32_t startSlot = EntrySlot(operand, k);
  const int32_t start = J.Of(operand, startSlot);
  if (!Put(zone, 0, 0, 0, -3) || !Put(zone + 1, s->x[startSlot], s->y[startSlot], s->z[startSlot], 1)) return false;
  int32_t written = zone + 1;
  s->mark[k] = SubEdgeTaken;
  int32_t bf, bl;
  Bounds(operand, k, bf, bl);
  auto next = [&](int32_t c) { return (c == bl && !LineSlots(operand)) ? bf : c + 1; };
  auto prev = [&](int32_t c) { return c == bf ? bl : c - 1; };
  int32_t at = J.Of(operand, ExitSlot(operand, k));  // the junction the walk stands at
  int32_t cur = forward ? next(k) : prev(k);
  // A closed walk takes every sub-edge at most once and changes operand at most once per take.
  const int64_t limit = 2 * (static_cast<int64_t>(call.nA) + call.nB) + 4;
  for (int64_t it = 0; it < limit; ++it) {
    if (Qualifies(operand, cur)) {
      if (forward) {
        if (!Put(++written, s->x[cur], s->y[cur], s->z[cur], 1)) return false;
        s->mark[cur] = SubEdgeTaken;
        at = J.Of(operand, cur + 1);
        cur = next(cur);
      } else {
        if (!Put(++written, s->x[cur + 1], s->y[cur + 1], s->z[cur + 1], 1)) return false;
        s->mark[cur] = SubEdgeTaken;
        at = J.Of(operand, cur);
        cur = prev(cur);
      }
      if (at == start) return Close(zone + 1, written);
      continue;
    }
    // Junction: the first kept sub-edge that starts here, the other operand's first.
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
      const int o = pass == 0 ? 1 - operand : operand;
      const int32_t j = Junction(o, at);
      if (j == 0) continue;
      operand = o;
      s = &slots[o];
      forward = IsForward(o, j);
      cur = j;
      Bounds(o, j, bf, bl);
      found = true;
    }
    if (!found) break;
  }
  call.failed = true;
  return false;
}

}  // namespace polygon_walk_detail

bool SubEdgeKept(PolygonOp op, int operand, float mark) {
  return polygon_walk_detail::ContinueMark(op, operand, mark);
}

void LabelSharedSubEdges(PolygonCall& call) {
  using polygon_walk_detail::Near;
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  const bool keepsSameSide = call.op == PolygonOp::Union;
  auto label = [&](int32_t k, int32_t j, bool sameDirection) {
    // Same kind and same direction, or different kinds and opposite directions: both materials
    // lie on the same side of the sub-edge.
    const bool sameSide = (a.State(k) == b.State(j)) == sameDirection;
    if (keepsSameSide)
      a.mark[k] = sameSide ? SharedLabel12 : SharedLabel10;
    else
      a.mark[k] = sameSide ? SharedLabel10 : SharedLabel12;
  };
  if (call.junctions && call.op != PolygonOp::LineCut) {
    // The partner found by the junctions.
    polygon_walk_detail::Junctions& J = polygon_walk_detail::TheJunctions();
    for (int32_t k = 1; k <= call.nA; ++k) {
      if (a.State(k) <= 0 || a.mark[k] != SubEdgeOn || J.partnerA[k] == 0) continue;
      const int32_t j = J.partnerA[k];
      label(k, j, J.Of(0, k) == J.Of(1, j));
    }
    return;
  }
  for (int32_t k = 1; k <= call.nA; ++k) {
    if (a.State(k) <= 0 || a.mark[k] != SubEdgeOn) continue;
    const double px = a.x[k], py = a.y[k], qx = a.x[k + 1], qy = a.y[k + 1];
    for (int32_t j = 1; j <= call.nB; ++j) {
      if (b.State(j) <= 0 || b.mark[j] != SubEdgeOn) continue;
      bool sameDirection;
      if (Near(px, py, b.x[j], b.y[j], call.tol) && Near(qx, qy, b.x[j + 1], b.y[j + 1], call.tol))
        sameDirection = true;
      else if (Near(px, py, b.x[j + 1], b.y[j + 1], call.tol) && Near(qx, qy, b.x[j], b.y[j], call.tol))
        sameDirection = false;
      else
        continue;
      label(k, j, sameDirection);
      break;
    }
  }
}

bool WalkKeptSubEdges(PolygonCall& call) {
  using namespace polygon_walk_detail;
  call.contours = 0;
  call.workNext = call.workStart;
  const bool lineCut = call.op == PolygonOp::LineCut;
  Walker w(call);
  for (int operand = 0; operand < (lineCut ? 1 : 2); ++operand) {
    const OperandSlots& s = w.slots[operand];
    for (int32_t k = 1; k <= w.Count(operand); ++k) {
      const int st = s.State(k);
      if ((st == 1 || st == 2) && StartMark(call.op, operand, s.mark[k]))
        if (!w.Walk(operand, k)) return false;
    }
  }
  if (!lineCut) {
    // Contours made only of shared sub-edges (both operands' boundaries coincide along the whole
    // contour) have no sub-edge to start from above; they start from A's kept shared copies.
    const float label = KeptSharedLabel(call.op);
    const OperandSlots& s = w.slots[0];
    for (int32_t k = 1; k <= call.nA; ++k) {
      const int st = s.State(k);
      if ((st == 1 || st == 2) && s.mark[k] == label)
        if (!w.Walk(0, k)) return false;
    }
  }
  return true;
}

namespace polygon_walk_detail {

struct Contour {
  int32_t first, last;
};

Contour TableRow(const PolygonCall& call, int32_t row) {
  const int32_t r = call.resultFirst + row;
  return {static_cast<int32_t>(PointBuffer.Attr4[r]), static_cast<int32_t>(PointBuffer.Attr5[r])};
}

// Decides the order of the result: outer contours (key above 0) by falling key, each followed by
// its holes (key 0 or below) in table order. A hole belongs to the last placed outer contour
// around the midpoint of its first edge (the innermost one); a hole inside none is left out.
// Fills Scratch().order with the contour rows (holes negative) and returns the entries needed.
int32_t PlaceContours(const PolygonCall& call, int32_t& placed) {
  float* attr2 = PointBuffer.Attr2.data();
  const float* attr3 = PointBuffer.Attr3.data();
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const int32_t base = call.resultFirst, rows = call.contours;
  WalkScratch& w = Scratch();
  int32_t* order = Room(w.order, static_cast<size_t>(rows) + 1);
  int32_t* outers = Room(w.outers, static_cast<size_t>(rows) + 1);
  int32_t* owner = Room(w.owner, static_cast<size_t>(rows) + 1);
  int32_t entries = 0;
  placed = 0;
  auto place = [&](int32_t row, bool hole) {
    const Contour c = TableRow(call, row);
    attr2[base + row] = 0;
    order[placed++] = hole ? -row : row;
    entries += c.last - c.first + 3;
  };
  int32_t no = 0, nh = 0;
  for (int32_t row = 1; row <= rows; ++row) {
    attr2[base + row] = 1;
    owner[row] = -1;
    if (attr3[base + row] > 0)
      outers[no++] = row;
    else
      ++nh;
  }
  if (rows == 1) {
    place(1, false);
    return entries;
  }
  std::stable_sort(outers, outers + no, [&](int32_t a, int32_t b) { return attr3[base + a] > attr3[base + b]; });
  if (nh > 0) {
    // The holes' test points; per outer contour (in placing order) the ones that may lie inside
    // it are counted against its edges by the ray test with the tolerance as margin.
    double* px = Room(w.testX, static_cast<size_t>(rows) + 1);
    double* py = Room(w.testY, static_cast<size_t>(rows) + 1);
    int32_t* holes = Room(w.holes, static_cast<size_t>(nh) + 1);
    int32_t* cand = Room(w.candidates, static_cast<size_t>(nh) + 1);
    int32_t* crossings = Room(w.crossings, static_cast<size_t>(rows) + 1);
    nh = 0;
    for (int32_t row = 1; row <= rows; ++row) {
      if (attr3[base + row] > 0) continue;
      const Contour c = TableRow(call, row);
      px[row] = (static_cast<double>(X[c.first]) + X[c.first + 1]) / 2;
      py[row] = (static_cast<double>(Y[c.first]) + Y[c.first + 1]) / 2;
      holes[nh++] = row;
    }
    const double tol = call.tol;
    for (int32_t p = 0; p < no; ++p) {
      const Contour o = TableRow(call, outers[p]);
      double y0 = Y[o.first], y1 = Y[o.first], x1 = X[o.first];
      for (int32_t j = o.first; j <= o.last; ++j) {
        y0 = std::min<double>(y0, Y[j]);
        y1 = std::max<double>(y1, Y[j]);
        x1 = std::max<double>(x1, X[j]);
      }
      // A point below, above or right of every edge is crossed by none.
      int32_t nc = 0;
      for (int32_t i = 0; i < nh; ++i) {
        const int32_t h = holes[i];
        if (py[h] >= y0 && py[h] < y1 && px[h] + tol < x1) cand[nc++] = h;
      }
      if (nc == 0) continue;
      for (int32_t i = 0; i < nc; ++i) crossings[cand[i]] = 0;
      const int64_t edges = o.last - o.first + 1;
      if (static_cast<int64_t>(nc) * edges <= 4096) {
        for (int32_t i = 0; i < nc; ++i)
          for (int32_t j = o.first; j <= o.last; ++j)
            crossings[cand[i]] += RayCrossesEdge(X[j - 1], Y[j - 1], X[j], Y[j], px[cand[i]], py[cand[i]], tol, tol);
      } else {
        // Sweep upward through the points, keeping the edges whose height band contains them.
        int32_t* byLow = Room(w.edgeOrder, static_cast<size_t>(edges) + 1);
        int32_t* active = Room(w.active, static_cast<size_t>(edges) + 1);
        auto low = [&](int32_t j) { return std::min(Y[j - 1], Y[j]); };
        auto high = [&](int32_t j) { return std::max(Y[j - 1], Y[j]); };
        int32_t ne = 0;
        for (int32_t j = o.first; j <= o.last; ++j)
          if (Y[j - 1] != Y[j]) byLow[ne++] = j;
        std::sort(byLow, byLow + ne, [&](int32_t a, int32_t b) { return low(a) < low(b); });
        std::sort(cand, cand + nc, [&](int32_t a, int32_t b) { return py[a] < py[b]; });
        int32_t na = 0, next = 0;
        for (int32_t i = 0; i < nc; ++i) {
          const int32_t h = cand[i];
          while (next < ne && low(byLow[next]) <= py[h]) active[na++] = byLow[next++];
          int32_t stay = 0;
          for (int32_t k = 0; k < na; ++k) {
            const int32_t j = active[k];
            if (!(py[h] < high(j))) continue;  // below this point for good
            active[stay++] = j;
            crossings[h] += RayCrossesEdge(X[j - 1], Y[j - 1], X[j], Y[j], px[h], py[h], tol, tol);
          }
          na = stay;
        }
      }
      for (int32_t i = 0; i < nc; ++i)
        if (crossings[cand[i]] % 2 == 1) owner[cand[i]] = p;
    }
  }
  // Outer contours in placing order, each followed by its holes in table order.
  int32_t* first = Room(w.ownerFirst, static_cast<size_t>(no) + 2);
  std::fill(first, first + no + 2, 0);
  for (int32_t row = 1; row <= rows; ++row)
    if (attr3[base + row] <= 0 && owner[row] >= 0) ++first[owner[row] + 2];
  for (int32_t p = 0; p < no; ++p) first[p + 2] += first[p + 1];
  int32_t* byOwner = Room(w.byOwner, static_cast<size_t>(rows) + 1);
  for (int32_t row = 1; row <= rows; ++row)
    if (attr3[base + row] <= 0 && owner[row] >= 0) byOwner[first[owner[row] + 1]++] = row;
  for (int32_t p = 0; p < no; ++p) {
    place(outers[p], false);
    for (int32_t i = first[p]; i < first[p + 1]; ++i) place(byOwner[i], true);
  }
  return entries;
}

// Copies the placed contours from the work zone to dest onward.
void WriteContours(const PolygonCall& call, int32_t placed, int32_t dest) {
  const int32_t* order = Scratch().order.data();
  int32_t d = dest;
  for (int32_t p = 0; p < placed; ++p) {
    const bool hole = order[p] < 0;
    const Contour c = TableRow(call, hole ? -order[p] : order[p]);
    for (int32_t i = c.first - 1; i <= c.last + 1; ++i, ++d) {
      const bool separator = i == c.first - 1 || i == c.last + 1;
      PointBuffer.X[d] = PointBuffer.X[i];
      PointBuffer.Y[d] = PointBuffer.Y[i];
      EdgeList.State[d] = separator ? -3 : 1;
      EdgeList.Flags[d] = (hole ? 1 : 0) + (i == c.last ? 10 : 0);
    }
  }
}

}  // namespace polygon_walk_detail

int32_t AssemblePolygonResult(PolygonCall& call) {
  using namespace polygon_walk_detail;
  if (call.contours == 0) return 0;
  const int32_t dest = call.resultFirst - 1;
  int32_t placed = 0;
  const int32_t total = PlaceContours(call, placed);
  if (placed == 0) return call.resultFirst - 2;
  const int64_t end = static_cast<int64_t>(dest) + total - 1;
  // The result must fit the PointBuffer and must not overwrite the work zone it is copied from.
  if (dest < 0 || end > PointBufferLast() || (dest <= call.workHigh && end >= call.workStart)) {
    call.failed = true;
    return -1;
  }
  WriteContours(call, placed, dest);
  return static_cast<int32_t>(end);
}

}  // namespace vovida
