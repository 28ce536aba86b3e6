// Second phase of the polygon operations: labels of shared sub-edges, the walk that chains the
// kept sub-edges into closed clockwise contours, and the assembly of the result range.
#include "geometry/polygon_walk.h"

#include <algorithm>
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

// Scratch of the walk, kept between calls only to avoid allocating again: per operand the first
// point slot of every slot's contour, and the slots ordered by the x of their entry point.
struct WalkScratch {
  std::vector<int32_t> contourFirst[2], byEntry[2];
  std::vector<double> entryX[2];
  std::vector<int32_t> order;  // result assembly: contour rows in output order, negative for holes
};
WalkScratch& Scratch() {
  static WalkScratch scratch;
  return scratch;
}
template <class T>
T* Room(std::vector<T>& v, size_t n) {
  if (v.size() < n) v.resize(n);
  return v.data();
}

struct Walker {
  PolygonCall& call;
  OperandSlots slots[2];
  int32_t* contourFirst[2] = {nullptr, nullptr};
  int32_t* byEntry[2] = {nullptr, nullptr};
  double* entryX[2] = {nullptr, nullptr};
  int32_t entries[2] = {0, 0};

  Walker(PolygonCall& c) : call(c), slots{PolygonOperand(0), PolygonOperand(1)} {
    WalkScratch& w = Scratch();
    for (int o = 0; o < 2; ++o) {
      const int32_t n = std::max(Count(o), 0);
      const OperandSlots& s = slots[o];
      contourFirst[o] = Room(w.contourFirst[o], n + 2);
      byEntry[o] = Room(w.byEntry[o], n + 2);
      entryX[o] = Room(w.entryX[o], n + 2);
      // A point slot's contour starts after the nearest separator before it, its opening one.
      int32_t first = 1;
      for (int32_t k = 1; k <= n; ++k) {
        if (s.State(k) == -3) first = k + 1;
        contourFirst[o][k] = first;
      }
      // The slots that can ever continue a walk, by the x of the point a walk enters them at.
      int32_t m = 0;
      for (int32_t k = 1; k <= n; ++k) {
        const int st = s.State(k);
        if ((st == 1 || st == 2) && std::isfinite(EntryX(o, k))) byEntry[o][m++] = k;
      }
      std::sort(byEntry[o], byEntry[o] + m, [&](int32_t a, int32_t b) { return EntryX(o, a) < EntryX(o, b); });
      for (int32_t i = 0; i < m; ++i) entryX[o][i] = EntryX(o, byEntry[o][i]);
      entries[o] = m;
    }
  }

  bool IsForward(int operand, int32_t k) const {
    return LineSlots(operand) || Forward(call.op, operand, slots[operand].State(k));
  }
  double EntryX(int operand, int32_t k) const { return slots[operand].x[IsForward(operand, k) ? k : k + 1]; }

  // The first slot in slot order of the operand that qualifies to continue and whose entry point
  // lies within the tolerance of (x, y); 0 when there is none.
  int32_t Junction(int operand, double x, double y) const {
    const double tol = call.tol;
    const double* ex = entryX[operand];
    const int32_t* ks = byEntry[operand];
    int32_t i = static_cast<int32_t>(std::lower_bound(ex, ex + entries[operand], x - tol - 1e-9) - ex);
    int32_t best = 0;
    for (; i < entries[operand] && ex[i] <= x + tol + 1e-9; ++i) {
      const int32_t j = ks[i];
      if (best != 0 && j > best) continue;
      if (!Qualifies(operand, j)) continue;
      const OperandSlots& t = slots[operand];
      const int32_t entry = IsForward(operand, j) ? j : j + 1;
      if (Near(t.x[entry], t.y[entry], x, y, tol)) best = j;
    }
    return best;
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

// One walk from slot k of the operand; a walk that does not come back to its start leaves no
// contour and its work-zone entries are reused.
bool Walker::Walk(int operand, int32_t k) {
  const int32_t zone = call.workNext;
  OperandSlots* s = &slots[operand];
  bool forward = LineSlots(operand) || Forward(call.op, operand, s->State(k));
  const int32_t startSlot = forward ? k : k + 1;
  const double sx = s->x[startSlot], sy = s->y[startSlot];
  if (!Put(zone, 0, 0, 0, -3) || !Put(zone + 1, sx, sy, s->z[startSlot], 1)) return false;
  int32_t written = zone + 1;
  s->mark[k] = SubEdgeTaken;
  int32_t bf, bl;
  Bounds(operand, k, bf, bl);
  auto next = [&](int32_t c) { return (c == bl && !LineSlots(operand)) ? bf : c + 1; };
  auto prev = [&](int32_t c) { return c == bf ? bl : c - 1; };
  int32_t cur;
  double posX, posY;
  if (forward) {
    cur = next(k);
    posX = s->x[k + 1];
    posY = s->y[k + 1];
  } else {
    posX = s->x[k];
    posY = s->y[k];
    cur = prev(k);
  }
  const int32_t limit = call.nA + call.nB;
  for (int32_t it = 0; it < limit; ++it) {
    if (Qualifies(operand, cur)) {
      if (forward) {
        if (!Put(++written, s->x[cur], s->y[cur], s->z[cur], 1)) return false;
        s->mark[cur] = SubEdgeTaken;
        posX = s->x[cur + 1];
        posY = s->y[cur + 1];
        cur = next(cur);
      } else {
        posX = s->x[cur];
        posY = s->y[cur];
        if (!Put(++written, s->x[cur + 1], s->y[cur + 1], s->z[cur + 1], 1)) return false;
        s->mark[cur] = SubEdgeTaken;
        cur = prev(cur);
      }
      if (Near(posX, posY, sx, sy, WalkCloseTolerance)) return Close(zone + 1, written);
      continue;
    }
    // Junction: the first qualifying sub-edge that starts here, the other operand's first.
    bool found = false;
    for (int pass = 0; pass < 2 && !found; ++pass) {
      const int o = pass == 0 ? 1 - operand : operand;
      const int32_t j = Junction(o, posX, posY);
      if (j == 0) continue;
      operand = o;
      s = &slots[o];
      forward = IsForward(o, j);
      cur = j;
      Bounds(o, j, bf, bl);
      found = true;
    }
    if (!found) break;  // nothing changes in the remaining rounds: the walk is dropped
  }
  call.workNext = zone;
  return true;
}

}  // namespace polygon_walk_detail

bool SubEdgeKept(PolygonOp op, int operand, float mark) {
  return polygon_walk_detail::ContinueMark(op, operand, mark);
}

void LabelSharedSubEdges(PolygonCall& call) {
  using polygon_walk_detail::Near;
  OperandSlots a = PolygonOperand(0), b = PolygonOperand(1);
  const bool keepsSameSide = call.op == PolygonOp::Union;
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
      // Same kind and same direction, or different kinds and opposite directions: both
      // materials lie on the same side of the sub-edge.
      const bool sameSide = (a.State(k) == b.State(j)) == sameDirection;
      if (keepsSameSide)
        a.mark[k] = sameSide ? SharedLabel12 : SharedLabel10;
      else
        a.mark[k] = sameSide ? SharedLabel10 : SharedLabel12;
      break;
    }
  }
}

bool WalkKeptSubEdges(PolygonCall& call) {
  using namespace polygon_walk_detail;
  Walker w(call);
  call.contours = 0;
  call.workNext = call.workStart;
  const bool lineCut = call.op == PolygonOp::LineCut;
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

// True when the midpoint of the contour's first edge lies inside the contour `outer`.
bool InsideContour(const PolygonCall& call, const Contour& c, const Contour& outer) {
  const float* X = PointBuffer.X.data();
  const float* Y = PointBuffer.Y.data();
  const double mx = (static_cast<double>(X[c.first]) + X[c.first + 1]) / 2;
  const double my = (static_cast<double>(Y[c.first]) + Y[c.first + 1]) / 2;
  int32_t crossings = 0;
  for (int32_t j = outer.first; j <= outer.last; ++j)
    if (RayCrossesEdge(X[j - 1], Y[j - 1], X[j], Y[j], mx, my, call.tol, call.tol)) ++crossings;
  return crossings % 2 == 1;
}

// Decides the order of the result: outer contours by falling key, each followed by its holes.
// Fills Scratch().order with the contour rows (holes negative) and returns the entries needed.
int32_t PlaceContours(const PolygonCall& call, int32_t& placed) {
  float* attr2 = PointBuffer.Attr2.data();
  const float* attr3 = PointBuffer.Attr3.data();
  const int32_t base = call.resultFirst;
  int32_t* order = Room(Scratch().order, static_cast<size_t>(call.contours) + 1);
  int32_t entries = 0;
  placed = 0;
  auto place = [&](int32_t row, bool hole) {
    const Contour c = TableRow(call, row);
    attr2[base + row] = 0;
    order[placed++] = hole ? -row : row;
    entries += c.last - c.first + 3;
  };
  for (int32_t row = 1; row <= call.contours; ++row) attr2[base + row] = 1;
  if (call.contours == 1) {
    place(1, false);
    return entries;
  }
  for (int32_t round = 0; round < call.contours; ++round) {
    int32_t best = 0;
    for (int32_t row = 1; row <= call.contours; ++row)
      if (attr2[base + row] == 1 && attr3[base + row] > 0 && (best == 0 || attr3[base + row] > attr3[base + best]))
        best = row;
    if (best == 0) break;
    place(best, false);
    const Contour outer = TableRow(call, best);
    for (int32_t row = 1; row <= call.contours; ++row) {
      // Holes are the contours of key 0 or below; a contour of positive key is an outer contour
      // of its own (an island inside a hole), never a hole.
      if (attr2[base + row] != 1 || attr3[base + row] > 0) continue;
      const Contour hole = TableRow(call, row);
      if (!InsideContour(call, hole, outer)) continue;
      // A hole belongs to the innermost outer contour around it.
      bool inner = false;
      for (int32_t other = 1; other <= call.contours && !inner; ++other)
        inner = attr2[base + other] == 1 && attr3[base + other] > 0 &&
                InsideContour(call, hole, TableRow(call, other));
      if (!inner) place(row, true);
    }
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
