#include "geometry/annotation_follow.h"

#include <cmath>

#include "base/trig.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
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

}  // namespace annotation_follow_detail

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
  walk(OverlayTable.LineChainLast[CurrentOverlay]);
  if (t.UpperZoneEnd2 != 0) walk(t.UpperZoneEnd2);
  row = elementRow;
}

void ResetAnnotationFollowState() {
  EditRangeFirst = EditRangeLast = 0;
  SuspendAnnotationUpdate = 0;
}

}  // namespace vovida
