#include "geometry/annotation_follow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "base/trig.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/member_index.h"
#include "model/record_chains.h"
#include "state/command_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace annotation_follow_detail {

constexpr double G = 0.0001;

struct P2 {
  double x = 0, y = 0;
};
P2 operator+(P2 a, P2 b) { return {a.x + b.x, a.y + b.y}; }
P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
P2 operator*(double s, P2 a) { return {s * a.x, s * a.y}; }
double Dot(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }
double Dist(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The outline of the edited element (plan frame) and the element rows of the on-segment test.
struct Outline {
  P2 pts[9];
  int32_t e = 0;      // points 1..e
  int32_t first = 0;  // rows first..first + f
  int32_t f = -1;
};

bool Live(int32_t r) { return IsLiveState(ElementTable.State[r]); }
double A(int32_t r) { return ElementTable.Angle[r]; }

// The on-segment test of a plan point against row k.
bool InBox(P2 q, int32_t k) {
  const auto& t = ElementTable;
  return t.X1[k] - G < q.x && q.x < t.X2[k] + G && std::min(t.Y1[k], t.Y2[k]) - G < q.y &&
         q.y < std::max(t.Y1[k], t.Y2[k]) + G;
}
double Perpendicular(P2 q, int32_t k) {
  const auto& t = ElementTable;
  return std::fabs((q.y - t.Y1[k]) * CosDeg(A(k)) + (q.x - t.X1[k]) * SinDeg(A(k)));
}
bool OnSegment(P2 q, int32_t k, double tol = 0.001) { return InBox(q, k) && Perpendicular(q, k) < tol; }
bool AtRightAngles(double a, double b, double tol) {
  const double d = a - b;
  return std::fabs(d - 90) < tol || std::fabs(d + 90) < tol || std::fabs(d - 270) < tol || std::fabs(d + 270) < tol;
}

bool Vertex(const Outline& o, P2 q) {
  for (int32_t j = 1; j <= o.e; ++j)
    if (std::fabs(q.x - o.pts[j].x) < G && std::fabs(q.y - o.pts[j].y) < G) return true;
  return false;
}

// ---- Dimension rows (drawing frame) ----------------------------------------------------------

P2 End1(int32_t r) { return {ElementTable.X1[r], ElementTable.Y1[r]}; }
P2 End2(int32_t r) { return {ElementTable.X2[r], ElementTable.Y2[r]}; }
void SetEnd1(int32_t r, P2 p) { ElementTable.X1[r] = static_cast<float>(p.x), ElementTable.Y1[r] = static_cast<float>(p.y); }
void SetEnd2(int32_t r, P2 p) { ElementTable.X2[r] = static_cast<float>(p.x), ElementTable.Y2[r] = static_cast<float>(p.y); }
P2 Measured(int32_t r, P2 end) {
  const double z2 = ElementTable.Z2[r];
  return {end.x + z2 * SinDeg(A(r)), end.y - z2 * CosDeg(A(r))};
}
double Offset(int32_t r, P2 q, P2 end) { return (q.x - end.x) * SinDeg(A(r)) + (end.y - q.y) * CosDeg(A(r)); }
P2 Dir(int32_t r) { return {CosDeg(A(r)), SinDeg(A(r))}; }
void SetLength(int32_t r) { ElementTable.Z1[r] = static_cast<float>(Dist(End1(r), End2(r))); }
void Delete(int32_t r) {
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
  ElementTable.Kind[r] = 0;
}
void DropWhenShort(int32_t r) {
  if (Dist(End1(r), End2(r)) < 0.0005) Delete(r);
}

bool IsChainHead(int32_t r) { return ElementTable.Param[r] == r && ElementTable.Kind[r] == 226; }
int32_t ChainOf(int32_t r) {
  const int32_t h = ElementTable.Param[r];
  return h > 0 && h != r && ElementTable.IsRef(h) && ElementTable.Kind[h] == 226 ? h : 0;
}

template <class Fn>
int32_t FindInDrawingChain(Fn&& fn) {
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[CurrentOverlay], OverlayTable.LineChainFirst[CurrentOverlay], [&](int32_t k) {
    if (fn(k)) {
      found = k;
      return false;
    }
    return true;
  });
  return found;
}

int32_t FirstPiece(int32_t h) {
  const auto& t = ElementTable;
  const P2 start = End1(h);
  return FindInDrawingChain([&](int32_t k) {
    return k > h && t.Kind[k] == 226 && Live(k) && t.Param[k] == h &&
           std::fabs(t.X1[k] - start.x) < G && std::fabs(t.Y1[k] - start.y) < G;
  });
}
int32_t NextPiece(int32_t h, int32_t r) {
  const auto& t = ElementTable;
  const P2 u = Dir(h), o = End1(h);
  const double tr = Dot(End2(r) - o, u);
  return FindInDrawingChain([&](int32_t k) {
    return k > h && k != r && t.Kind[k] == 226 && Live(k) && t.Param[k] == h && t.Param[k] != k &&
           std::fabs(Dot(End1(k) - o, u) - tr) < G;
  });
}

void Rebuild(int32_t r, P2 m1, P2 m2) {
  auto& t = ElementTable;
  double a = SegmentAngle(m1.x, -m1.y, m2.x, -m2.y);
  if (a > 90.0001) a -= 180;
  if (a < -89.99999) a += 180;
  t.Angle[r] = static_cast<float>(a);
  const double z2 = t.Z2[r];
  SetEnd1(r, {m1.x - z2 * SinDeg(a), m1.y + z2 * CosDeg(a)});
  SetEnd2(r, {m2.x - z2 * SinDeg(a), m2.y + z2 * CosDeg(a)});
  SetLength(r);
}

void DeleteDimension(int32_t r) {
  auto& t = ElementTable;
  if (IsChainHead(r)) {
    const int32_t h = r, f = FirstPiece(h);
    if (f == 0) return;  // no piece starts at the head: the chain stays as it is
    const P2 u = Dir(h);
    const double s1 = Dot(End1(f) - End1(h), u), s2 = Dot(End2(f) - End2(h), u);
    UndoSaveRecord(h);
    UndoSaveRecord(f);
    if (s1 < G && s2 > -G) {
      t.State[h] = StateDeleted;
      t.State[f] = StateDeleted;
    } else {
      SetEnd1(h, End2(f));
      t.Z2[h] = t.Z2[f];
      t.State[f] = StateDeleted;
    }
    return;
  }
  const int32_t h = ChainOf(r);
  if (h == 0) {
    Delete(r);
    return;
  }
  const P2 u = Dir(h);
  const double s1 = Dot(End1(r) - End1(h), u), s2 = Dot(End2(r) - End2(h), u);
  if (s1 < G && s2 > -G) {
    UndoSaveRecord(h);
    UndoSaveRecord(r);
    t.State[h] = StateDeleted;
    t.State[r] = StateDeleted;
    return;
  }
  if (s2 > -G) {
    UndoSaveRecord(h);
    SetEnd2(h, End1(r));
  } else if (const int32_t n = NextPiece(h, r); n != 0) {
    UndoSaveRecord(n);
    SetEnd1(n, End1(r));
    SetLength(n);
  }
  Delete(r);
}

void ReverseChainPair(int32_t h, int32_t f) {
  auto& t = ElementTable;
  std::swap(t.Z2[f], t.Z2[h]);
  const P2 h1 = End1(h), h2 = End2(h), f1 = End1(f), f2 = End2(f);
  SetEnd1(h, h2), SetEnd2(h, h1);
  SetEnd1(f, f2), SetEnd2(f, f1);
}

void MoveDimension(int32_t r, const Outline& o, P2 qd, P2 d) {
  auto& t = ElementTable;
  const P2 qn = qd + d;
  if (IsChainHead(r)) {
    const int32_t h = r, f = FirstPiece(h);
    if (f == 0) return;
    const P2 u = Dir(h);
    const double s = Dot(d, u);
    const double s1 = Dot(End1(f) - End1(h), u), s2 = Dot(End2(f) - End2(h), u);
    UndoSaveRecord(h);
    UndoSaveRecord(f);
    if (s1 < G && s2 > -G) {
      const double len = Dist(End1(f), End2(f));
      t.Z2[h] = static_cast<float>(Offset(h, qn, End2(f)));
      SetEnd1(f, End1(f) + s * u);
      SetEnd2(f, End2(h));
      SetEnd1(h, End1(f));
      SetLength(f);
      if (s >= len) ReverseChainPair(h, f);
    } else {
      SetEnd1(h, End2(f));
      t.Z2[h] = t.Z2[f];
      t.Z2[f] = static_cast<float>(Offset(f, qn, End2(f)));
      SetEnd1(f, End1(f) + s * u);
    }
    return;
  }
  if (const int32_t h = ChainOf(r); h != 0) {
    const P2 u = Dir(h);
    const double s = Dot(d, u);
    const double s1 = Dot(End1(r) - End1(h), u), s2 = Dot(End2(r) - End2(h), u);
    UndoSaveRecord(h);
    UndoSaveRecord(r);
    if (s1 < G && s2 > -G) {
      t.Z2[r] = static_cast<float>(Offset(r, qn, End2(r)));
      SetEnd2(r, End2(r) + s * u);
      SetEnd2(h, End2(r));
      const double len = Dist(End1(r), End2(r));
      SetLength(r);
      if (s < -len) ReverseChainPair(h, r);
      return;
    }
    if (s2 > -G) {
      SetEnd2(h, End1(r));
    } else if (const int32_t n = NextPiece(h, r); n != 0) {
      UndoSaveRecord(n);
      SetEnd1(n, End1(r));
      SetLength(n);
    }
    t.Z2[r] = static_cast<float>(Offset(r, qn, End2(r)));
    SetEnd1(r, End2(r) + s * u);
    SetEnd2(r, End1(h));
    const double tp = Dot(End1(r) - End1(h), u);
    if (tp < G) {
      SetEnd1(h, End1(r));
      std::swap(t.Z2[h], t.Z2[r]);
      SetLength(r);
      DropWhenShort(r);
      return;
    }
    if (Dot(End1(r) - End2(h), u) > -G) {
      const P2 a = End1(r), b = End2(h);
      SetEnd1(r, b);
      SetEnd2(h, a);
      SetEnd2(r, End2(h));
      SetLength(r);
      DropWhenShort(r);
      return;
    }
    const int32_t k = FindInDrawingChain([&](int32_t c) {
      return c > h && c != r && t.Kind[c] == 226 && Live(c) && t.Param[c] == h &&
             Dot(End1(c) - End1(h), u) - G < tp && tp < Dot(End2(c) - End1(h), u) + G;
    });
    if (k == 0) return;
    UndoSaveRecord(k);
    SetEnd2(r, End2(k));
    SetEnd2(k, End1(r));
    std::swap(t.Z2[k], t.Z2[r]);
    SetLength(r);
    SetLength(k);
    DropWhenShort(r);
    DropWhenShort(k);
    return;
  }
  // A single dimension, or one whose Param names a row that is no dimension.
  UndoSaveRecord(r);
  P2 m1 = Measured(r, End1(r)), m2 = Measured(r, End2(r));
  if (t.Param[r] >= 1) {
    (WorkLong6 == 1 ? m1 : m2) = (WorkLong6 == 1 ? m1 : m2) + d;
    Rebuild(r, m1, m2);
    return;
  }
  P2& mw = WorkLong6 == 1 ? m1 : m2;
  P2& mo = WorkLong6 == 1 ? m2 : m1;
  const P2 u = Dir(r);
  const double s = Dot(d, u);
  const P2 moPlan{mo.x, -mo.y};
  bool held = Vertex(o, moPlan);
  for (int32_t k = o.first; !held && k <= o.first + o.f; ++k)
    held = t.IsRef(k) && OnSegment(moPlan, k) && AtRightAngles(A(k), A(r), 0.01);
  if (held && ToolStep == 5) {
    SetEnd1(r, End1(r) + d);
    SetEnd2(r, End2(r) + d);
    return;
  }
  const bool vertexMoved = Vertex(o, {mw.x, -mw.y});
  bool otherAtEnd = false;
  auto atEnd = [&](int32_t k) {
    if (!Live(k) || t.Kind[k] >= 200) return true;
    if ((std::fabs(t.Y1[k] - moPlan.y) < G || std::fabs(t.Y2[k] - moPlan.y) < G) &&
        (std::fabs(t.X1[k] - moPlan.x) < G || std::fabs(t.X2[k] - moPlan.x) < G)) {
      otherAtEnd = true;
      return false;
    }
    return true;
  };
  WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay], atEnd);
  if (!otherAtEnd && t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, atEnd);
  if (vertexMoved && otherAtEnd) {
    mw = mw + d;
  } else if (vertexMoved) {
    mw = mw + d;
    mo = mo + (d - s * u);
  } else {
    mw = mw + s * u;
  }
  Rebuild(r, m1, m2);
}

// ---- The row update -----------------------------------------------------------------------------

bool Anchored(int32_t r, int32_t elementRow, int32_t span, double x, double y, int check, double dx, double dy) {
  const auto& t = ElementTable;
  const P2 p{t.X1[r], -static_cast<double>(t.Y1[r])};
  auto other = [&](int32_t k) { return k < elementRow || k > elementRow + span; };
  auto endAt = [&](int32_t k, P2 q) {
    return (std::fabs(t.Y1[k] - q.y) < G || std::fabs(t.Y2[k] - q.y) < G) &&
           (std::fabs(t.X1[k] - q.x) < G || std::fabs(t.X2[k] - q.x) < G);
  };
  bool anchored = false;
  if (check == 2) return false;
  if (check == 3 && PlanMode == 20 && t.Kind[r] == 229 && A(r) != 0 && A(r) != 90 && A(r) != -90) {
    anchored = true;
    WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay],
              [&](int32_t k) {
                if (!Live(k) || t.Kind[k] != 147) return true;
                const bool at1 = std::fabs(t.Y1[k] + y + dy) < G && std::fabs(t.X1[k] - x - dx) < G;
                const bool at2 = std::fabs(t.Y2[k] + y + dy) < G && std::fabs(t.X2[k] - x - dx) < G;
                if ((at1 || at2) && std::fabs(A(r) - A(k)) < G) {
                  anchored = false;
                  return false;
                }
                return true;
              });
    return anchored;
  }
  const P2 q = check == 4 ? P2{x, y} : p;
  WalkChain(OverlayTable.MemberChainHead[CurrentOverlay], OverlayTable.MemberChainTail[CurrentOverlay],
            [&](int32_t k) {
              if (!Live(k) || !other(k)) return true;
              if (endAt(k, q)) {
                anchored = true;
              } else if (check == 1) {
                anchored = std::fabs(t.Y1[k] - t.Y2[k]) < G &&
                           (std::fabs(t.Y1[k] - q.y) < G || std::fabs(t.Y2[k] - q.y) < G) && t.X1[k] - G < q.x &&
                           q.x < t.X2[k] + G;
              } else {
                anchored = InBox(q, k) && Perpendicular(q, k) < G && AtRightAngles(A(r), A(k), 0.001);
              }
              return !anchored;
            });
  return anchored;
}

void UpdateRow(int32_t r, int32_t& elementRow, double x, double y, int check, int action, double dx, double dy,
               const Outline& o) {
  auto& t = ElementTable;
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  if ((PlanMode == 20 || PlanMode == 40 || PlanMode == 50) && t.Kind[r] == 226 && check == 4 && action == 2 &&
      r > tail + 54 && r < tail + 76)
    return;
  const int32_t span = (t.IsRow(static_cast<int64_t>(elementRow) + 1) && t.Kind[elementRow + 1] == -1) ? 7
                       : t.Kind[elementRow] == 145                                                      ? 3
                                                                                                        : 0;
  if (elementRow > t.Capacity - 2) elementRow = EditRangeLast;
  if ((r < EditRangeFirst || r > elementRow) && Anchored(r, elementRow, span, x, y, check, dx, dy)) {
    const int32_t digit = t.Code[r] - (t.Code[r] / 10) * 10;
    if (!(r == EditRangeLast - 1 && digit != 3)) return;
  }
  const P2 d{dx, dy};
  const int32_t kind = t.Kind[r];
  if (action == 1) {
    if (kind == 229) {
      WalkChain(OverlayTable.LineChainLast[CurrentOverlay], OverlayTable.LineChainFirst[CurrentOverlay],
                [&](int32_t k) {
                  if (Live(k) && (t.Kind[k] == 227 || t.Kind[k] == 228) && t.Z2[k] == static_cast<float>(r)) Delete(k);
                  return true;
                });
      Delete(r);
    } else if (kind == 226) {
      DeleteDimension(r);
    } else {
      Delete(r);
    }
    return;
  }
  switch (kind) {
    case 229: {
      UndoSaveRecord(r);
      SetEnd1(r, End1(r) + d);
      bool alone = true;
      WalkChain(OverlayTable.LineChainLast[CurrentOverlay], OverlayTable.LineChainFirst[CurrentOverlay],
                [&](int32_t k) {
                  if (k != r && Live(k) && t.Kind[k] == 229 && t.IsRef(k - 1) && t.Kind[k - 1] == 257 &&
                      std::fabs(A(k) - A(r)) < G)
                    alone = false;
                  return alone;
                });
      WalkChain(OverlayTable.LineChainLast[CurrentOverlay], OverlayTable.LineChainFirst[CurrentOverlay],
                [&](int32_t k) {
                  if (!Live(k) || (t.Kind[k] != 227 && t.Kind[k] != 228)) return true;
                  if (t.Z2[k] == static_cast<float>(r) || (alone && std::fabs(A(k) - A(r)) < G)) {
                    UndoSaveRecord(k);
                    t.Z1[k] = static_cast<float>(
                        std::fabs((t.X1[k] - t.X1[r]) * CosDeg(A(r)) + (t.Y1[k] - t.Y1[r]) * SinDeg(A(r))));
                  }
                  return true;
                });
      break;
    }
    case 227:
    case 228: {
      const double oz = t.Z2[r];
      UndoSaveRecord(r);
      SetEnd1(r, End1(r) + d);
      const auto orow = static_cast<int64_t>(oz);
      if (oz > 2 && t.IsRef(orow) && t.Kind[orow] == 229) {
        const auto og = static_cast<int32_t>(orow);
        t.Z1[r] = static_cast<float>(
            std::fabs((t.X1[r] - t.X1[og]) * CosDeg(A(og)) + (t.Y1[r] - t.Y1[og]) * SinDeg(A(og))));
      } else {
        const double s = dx * CosDeg(A(r)) + dy * SinDeg(A(r));
        t.Z1[r] = static_cast<float>(t.Z1[r] + (kind == 227 ? s : -s));
      }
      break;
    }
    case 208:
      UndoSaveRecord(r);
      SetEnd1(r, End1(r) + d);
      t.Z1[r] = t.Y1[r];
      break;
    case 226:
      MoveDimension(r, o, {x, -y}, d);
      break;
    default:
      break;
  }
}

// ---- The lookup of a batch ----------------------------------------------------------------------

constexpr double kCell = 2.0;        // metres
constexpr int64_t kMostCells = 256;  // a larger outline walks the chain
constexpr int64_t kBase = int64_t{1} << 40;

bool Annotation(int32_t r) {
  const int32_t k = ElementTable.Kind[r];
  return Live(r) && (k == 208 || k == 226 || k == 227 || k == 228 || k == 229 || k == 257);
}

// The points of annotation row r that the update tests against the outline (plan frame).
int PointsOf(int32_t r, P2 (&q)[2]) {
  const auto& t = ElementTable;
  if (t.Kind[r] != 226) {
    q[0] = {t.X1[r], -static_cast<double>(t.Y1[r])};
    return 1;
  }
  const P2 m1 = Measured(r, End1(r)), m2 = Measured(r, End2(r));
  q[0] = {m1.x, -m1.y}, q[1] = {m2.x, -m2.y};
  return 2;
}

bool Usable(double v) { return std::isfinite(v) && std::fabs(v) < 1e15; }
int64_t CellOf(double v) { return static_cast<int64_t>(std::floor(v / kCell)); }
int64_t CellKey(int64_t cx, int64_t cy) { return static_cast<int64_t>((static_cast<uint64_t>(cx) << 32) ^ static_cast<uint32_t>(cy)); }

template <class T>
void Fit(std::vector<T>& v, int64_t row) {
  if (static_cast<int64_t>(v.size()) <= row) v.resize(static_cast<size_t>(std::max<int64_t>(row + 1, 2 * static_cast<int64_t>(v.size()))));
}

// The rows of the current overlay's drawing chain in the order of the walk (ranks rising along it),
// the live annotations among them in a grid of square cells by their points, and the rows that
// may have changed since they were read (saved for undo or appended, until the command reports
// them written). The walk of the upper zone is not held: it is walked at every update.
struct Lookup {
  int32_t depth = 0;
  bool valid = false;
  int32_t overlay = 0, last = 0, first = 0, planFirst = 0, capacity = 0;
  std::vector<int32_t> walked, front;  // ranks kBase + i and kBase - 1 - i
  std::vector<int64_t> rank;           // per row: its first rank, 0 when the walk does not meet it
  std::vector<int32_t> linkAt;         // per row met: its Link when it was met
  std::unordered_map<int32_t, std::vector<int64_t>> again;  // further ranks of rows met again
  std::unordered_map<int64_t, std::vector<int32_t>> cells;
  struct Keys {
    int64_t key[2];
    uint8_t n = 0;
  };
  std::vector<Keys> keys;  // per row: the cells that hold it
  std::vector<int32_t> dirty;
  std::vector<uint8_t> isDirty;
  std::vector<int32_t> log;  // rows announced by their undo save, 0 for a wholesale change
  std::vector<int32_t> stamp;
  int32_t query = 0;
};
Lookup& TheLookup() {
  static Lookup lookup;
  return lookup;
}

int32_t RowAt(const Lookup& lk, int64_t rank) {
  return rank >= kBase ? lk.walked[static_cast<size_t>(rank - kBase)] : lk.front[static_cast<size_t>(kBase - 1 - rank)];
}

void Unread(Lookup& lk, int32_t r) {
  if (r >= static_cast<int32_t>(lk.keys.size())) return;
  auto& k = lk.keys[r];
  for (uint8_t i = 0; i < k.n; ++i) {
    auto it = lk.cells.find(k.key[i]);
    if (it == lk.cells.end()) continue;
    auto& v = it->second;
    auto at = std::find(v.begin(), v.end(), r);
    if (at != v.end()) *at = v.back(), v.pop_back();
  }
  k.n = 0;
}

void Read(Lookup& lk, int32_t r) {
  Unread(lk, r);
  if (!Annotation(r)) return;
  P2 q[2];
  const int n = PointsOf(r, q);
  Fit(lk.keys, r);
  auto& k = lk.keys[r];
  for (int i = 0; i < n; ++i) {
    // A point that is no number, or far out, meets no outline the lookup is asked about.
    if (!Usable(q[i].x) || !Usable(q[i].y)) continue;
    const int64_t key = CellKey(CellOf(q[i].x), CellOf(q[i].y));
    if (k.n == 1 && k.key[0] == key) continue;
    k.key[k.n++] = key;
    lk.cells[key].push_back(r);
  }
}

void MarkDirty(Lookup& lk, int32_t r) {
  if (r < 1) return;
  Fit(lk.isDirty, r);
  if (lk.isDirty[r]) return;
  lk.isDirty[r] = 1;
  lk.dirty.push_back(r);
}

void Meet(Lookup& lk, int32_t r, int64_t rank) {
  Fit(lk.rank, r);
  if (lk.rank[r] != 0) {
    lk.again[r].push_back(rank);
    return;
  }
  lk.rank[r] = rank;
  Fit(lk.linkAt, r);
  lk.linkAt[r] = ElementTable.Link[r];
  Read(lk, r);
}

void Clear(Lookup& lk) {
  for (auto* rows : {&lk.walked, &lk.front})
    for (int32_t r : *rows) {
      lk.rank[r] = 0;
      if (r < static_cast<int32_t>(lk.keys.size())) lk.keys[r].n = 0;
    }
  lk.walked.clear(), lk.front.clear();
  lk.again.clear();
  lk.cells.clear();
  lk.valid = false;
}

// The walk of UpdateAttachedAnnotations over the current overlay's drawing chain, read whole.
void Rebuild(Lookup& lk) {
  const auto& t = ElementTable;
  Clear(lk);
  lk.overlay = CurrentOverlay;
  lk.last = OverlayTable.LineChainLast[lk.overlay];
  lk.first = OverlayTable.LineChainFirst[lk.overlay];
  lk.planFirst = OverlayTable.LineChainFirst[2];
  lk.capacity = t.Capacity;
  int32_t r = lk.last;
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
    const int32_t next = t.Link[r];
    Meet(lk, r, kBase + static_cast<int64_t>(lk.walked.size()));
    lk.walked.push_back(r);
    if (r == lk.first || r == lk.planFirst || next == r) break;
    r = next;
  }
  lk.valid = true;
}

// Rows put in front of the chain since it was read: walked from the chain's newest row down to the
// newest row read before; anything else reads the chain again.
void TakeNewRows(Lookup& lk) {
  const auto& t = ElementTable;
  const int32_t now = OverlayTable.LineChainLast[lk.overlay];
  if (lk.last == 0 || lk.walked.empty()) return Rebuild(lk);
  std::vector<int32_t> fresh;
  bool met = false;
  int32_t r = now;
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
    if (r == lk.last) {
      met = true;
      break;
    }
    if (r < static_cast<int32_t>(lk.rank.size()) && lk.rank[r] != 0) break;
    fresh.push_back(r);
    const int32_t next = t.Link[r];
    if (r == lk.first || r == lk.planFirst || next == r) break;
    r = next;
  }
  if (!met) return Rebuild(lk);
  for (size_t i = fresh.size(); i-- > 0;) {
    const int32_t f = fresh[i];
    if (f < static_cast<int32_t>(lk.rank.size()) && lk.rank[f] != 0) return Rebuild(lk);  // met twice
    Meet(lk, f, kBase - 1 - static_cast<int64_t>(lk.front.size()));
    lk.front.push_back(f);
    // A new row may still be filled in without an undo save.
    MarkDirty(lk, f);
  }
  lk.last = now;
}

void TakeLog(Lookup& lk) {
  for (int32_t n : lk.log) {
    if (n == 0) lk.valid = false;
    else MarkDirty(lk, n);
  }
  lk.log.clear();
}

// Brings the lookup up to the table; false when the update is to walk the chain.
bool Follow(Lookup& lk) {
  if (lk.depth == 0 || AnnotationBatchOff) return false;
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  TakeLog(lk);
  if (!lk.valid || lk.overlay != CurrentOverlay || lk.first != o.LineChainFirst[CurrentOverlay] ||
      lk.planFirst != o.LineChainFirst[2] || lk.capacity != t.Capacity)
    Rebuild(lk);
  else if (o.LineChainLast[CurrentOverlay] != lk.last)
    TakeNewRows(lk);
  for (int32_t r : lk.dirty)
    if (r < static_cast<int32_t>(lk.rank.size()) && lk.rank[r] != 0 && t.Link[r] != lk.linkAt[r]) {
      Rebuild(lk);  // the chain was relinked
      break;
    }
  return true;
}

void RowsWritten(Lookup& lk) {
  if (lk.depth == 0 || AnnotationBatchOff) return;
  TakeLog(lk);
  const auto& t = ElementTable;
  for (int32_t r : lk.dirty) {
    lk.isDirty[r] = 0;
    if (!lk.valid || r >= static_cast<int32_t>(lk.rank.size()) || lk.rank[r] == 0) continue;
    if (t.Link[r] != lk.linkAt[r]) lk.valid = false;
    else Read(lk, r);
  }
  lk.dirty.clear();
}

// The walk of the drawing chain through the lookup: handle(r) for every row that may stand on the
// outline, in the walk's order, with every row changed on the way and met later in the walk.
template <class Handle>
bool LookupWalk(const Outline& o, Handle handle) {
  auto& lk = TheLookup();
  if (!Follow(lk)) return false;
  const auto& t = ElementTable;
  // The box of the outline's points and segment rows, with the tolerances of the tests.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  auto take = [&](double x, double y) {
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  };
  for (int32_t j = 1; j <= o.e; ++j) take(o.pts[j].x, o.pts[j].y);
  for (int32_t k = o.first; k <= o.first + o.f; ++k)
    if (t.IsRef(k)) take(t.X1[k], t.Y1[k]), take(t.X2[k], t.Y2[k]);
  x0 -= 2 * G, y0 -= 2 * G, x1 += 2 * G, y1 += 2 * G;
  if (!(x0 <= x1 && y0 <= y1) || !Usable(x0) || !Usable(y0) || !Usable(x1) || !Usable(y1)) return false;
  const int64_t cx0 = CellOf(x0), cx1 = CellOf(x1), cy0 = CellOf(y0), cy1 = CellOf(y1);
  if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMostCells) return false;

  if (++lk.query == INT32_MAX) {
    lk.query = 1;
    std::fill(lk.stamp.begin(), lk.stamp.end(), 0);
  }
  std::vector<int64_t> heap;
  auto candidate = [&](int32_t r, int64_t after) {
    if (r >= static_cast<int32_t>(lk.rank.size()) || lk.rank[r] == 0) return;
    Fit(lk.stamp, r);
    if (lk.stamp[r] == lk.query) return;
    lk.stamp[r] = lk.query;
    auto push = [&](int64_t rank) {
      if (rank <= after) return;
      heap.push_back(rank);
      std::push_heap(heap.begin(), heap.end(), std::greater<>());
    };
    push(lk.rank[r]);
    if (auto it = lk.again.find(r); it != lk.again.end())
      for (int64_t rank : it->second) push(rank);
  };
  for (int64_t cx = cx0; cx <= cx1; ++cx)
    for (int64_t cy = cy0; cy <= cy1; ++cy)
      if (auto it = lk.cells.find(CellKey(cx, cy)); it != lk.cells.end())
        for (int32_t r : it->second) candidate(r, INT64_MIN);
  for (int32_t r : lk.dirty) candidate(r, INT64_MIN);
  int64_t done = INT64_MIN;
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), std::greater<>());
    const int64_t rank = heap.back();
    heap.pop_back();
    if (rank <= done) continue;
    done = rank;
    handle(RowAt(lk, rank));
    // Rows the update changed: met later in the walk, they are tested with their new values.
    for (size_t i = 0; i < lk.log.size(); ++i) {
      const int32_t n = lk.log[i];
      if (n == 0) {
        lk.valid = false;
        continue;
      }
      MarkDirty(lk, n);
      candidate(n, done);
    }
    lk.log.clear();
  }
  return true;
}

}  // namespace annotation_follow_detail

AnnotationBatch::AnnotationBatch() {
  using namespace annotation_follow_detail;
  auto& lk = TheLookup();
  if (lk.depth++ > 0) return;
  lk.valid = false;
  lk.log.clear();
  ChangingRowLog = &lk.log;
  // Rows the running step saved before: they may not hold their values yet.
  for (int32_t i = 1; i <= UndoChangeCount; ++i)
    if (UndoChangeList[i] > 0) MarkDirty(lk, UndoChangeList[i]);
}

AnnotationBatch::~AnnotationBatch() {
  using namespace annotation_follow_detail;
  auto& lk = TheLookup();
  if (--lk.depth > 0) return;
  if (ChangingRowLog == &lk.log) ChangingRowLog = nullptr;
  Clear(lk);
  for (int32_t r : lk.dirty) lk.isDirty[r] = 0;
  lk.dirty.clear();
  lk.log.clear();
}

void AnnotationBatch::RowsWritten() {
  using namespace annotation_follow_detail;
  if (AnnotationBatchOff) return;
  annotation_follow_detail::RowsWritten(TheLookup());
  MemberIndexRowsWritten();
}

void UpdateAttachedAnnotations(int32_t& row, int32_t mode, double dx, double dy) {
  using namespace annotation_follow_detail;
  auto& t = ElementTable;
  if (SuspendAnnotationUpdate != 0 || mode == 4711 || (mode != 0 && mode != 1)) return;
  if (!t.IsRef(row) || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const int32_t r0 = row;
  if (t.Kind[r0] > 200) return;
  Outline o;
  o.first = r0;
  auto add = [&](double x, double y) {
    o.pts[++o.e] = {x, y};
    OutlineBuffer.X[o.e] = static_cast<float>(x);
    OutlineBuffer.Y[o.e] = static_cast<float>(y);
  };
  if (t.IsRow(static_cast<int64_t>(r0) + 7) && t.Kind[r0 + 1] == -1) {
    for (int32_t k : {r0, r0 + 2, r0 + 4, r0 + 6}) add(t.X1[k], t.Y1[k]), add(t.X2[k], t.Y2[k]);
    o.f = 7;
  } else if (t.Kind[r0] == 145 && t.IsRow(static_cast<int64_t>(r0) + 2)) {
    for (int32_t k : {r0, r0 + 2}) add(t.X1[k], t.Y1[k]), add(t.X2[k], t.Y2[k]);
    o.f = 3;
  } else if (std::fabs(t.X1[r0] - t.X2[r0]) < G && std::fabs(t.Y1[r0] - t.Y2[r0]) < G) {
    add(t.X1[r0], t.Y1[r0]);
    o.f = -1;
  } else {
    add(t.X1[r0], t.Y1[r0]), add(t.X2[r0], t.Y2[r0]);
    o.f = 0;
  }
  const int action = mode == 0 ? 1 : 2;
  int32_t elementRow = row;
  auto segmentRows = [&](auto&& test) {
    for (int32_t k = o.first; k <= o.first + o.f; ++k)
      if (t.IsRef(k) && test(k)) return true;
    return false;
  };
  auto handle = [&](int32_t r) {
    if (!Live(r)) return;
    const int32_t kind = t.Kind[r];
    if (kind == 208 || kind == 227 || kind == 228 || kind == 229 || kind == 257) {
      const P2 q{t.X1[r], -static_cast<double>(t.Y1[r])};
      const int check = kind == 208 ? 1 : kind == 257 ? 2 : 3;
      if (Vertex(o, q) || segmentRows([&](int32_t k) { return OnSegment(q, k); }))
        UpdateRow(r, elementRow, t.X1[r], t.Y1[r], check, action, dx, dy, o);
      return;
    }
    if (kind != 226) return;
    const P2 m1 = Measured(r, End1(r)), m2 = Measured(r, End2(r));
    const P2 q1{m1.x, -m1.y}, q2{m2.x, -m2.y};
    auto apply = [&](P2 q, int which) {
      WorkLong6 = which;
      UpdateRow(r, elementRow, q.x, q.y, 4, action, dx, dy, o);
    };
    if (IsChainHead(r)) {
      if (Vertex(o, q1)) return apply(q1, 1);
      for (int32_t k = o.first; k <= o.first + o.f; ++k) {
        if (!t.IsRef(k)) continue;
        if (OnSegment(q1, k)) return apply(q1, 1);
        if (mode == 1 && !InBox(q1, k) && OnSegment(q2, k)) return apply(q2, 2);
      }
    } else if (ChainOf(r) != 0) {
      if (Vertex(o, q2) || segmentRows([&](int32_t k) { return OnSegment(q2, k); })) apply(q2, 2);
    } else if (Vertex(o, q1)) {
      apply(q1, 1);
    } else if (Vertex(o, q2)) {
      apply(q2, 2);
    } else if (segmentRows([&](int32_t k) { return OnSegment(q1, k); })) {
      apply(q1, 1);
    } else if (segmentRows([&](int32_t k) { return OnSegment(q2, k); })) {
      apply(q2, 2);
    }
  };
  // The overlay's drawing chain, then once the drawing rows of the upper zone.
  const int32_t first = OverlayTable.LineChainFirst[CurrentOverlay], planFirst = OverlayTable.LineChainFirst[2];
  auto walk = [&](int32_t start) {
    int32_t r = start;
    for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r); ++steps) {
      const int32_t next = t.Link[r];
      handle(r);
      if (r == first || r == planFirst || next == r) return;
      r = next;
    }
  };
  if (!LookupWalk(o, handle)) walk(OverlayTable.LineChainLast[CurrentOverlay]);
  if (t.UpperZoneEnd2 != 0) walk(t.UpperZoneEnd2);
  row = elementRow;
}

void ResetAnnotationFollowState() {
  EditRangeFirst = EditRangeLast = 0;
  SuspendAnnotationUpdate = 0;
  AnnotationBatchOff = false;
}

}  // namespace vovida
