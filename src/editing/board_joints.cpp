// The joint positions of a board and batten layout (face operations 15, 16 and 18): where the next
// joint of a board row may lie around the openings of the face, the full-height gaps that members
// leave, and the free stretches of a layout range between wall elements. Positions are metres along
// the layout axis; only PointBuffer, EdgeList and the registers change, never the element table.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "editing/face_cut_parts.h"
#include "geometry/base_lines.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "state/board_layout_settings.h"
#include "state/command_state.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/work_registers.h"

namespace vovida {

namespace board_joints {

constexpr double Tol = 0.0001;
constexpr int32_t OpeningFirst = 17001;  // the opening list of operation 15
constexpr int32_t CutHeights = 17100;    // cut heights (X) and their flags (Y) of operation 15
constexpr int32_t StretchFirst = 3001;   // the free stretches of operation 18

struct Opening {
  double start, end, lower, upper;
  int32_t cls;
  double Width() const { return end - start; }
};

Opening OpeningAt(int32_t i) {
  const auto& b = PointBuffer;
  return {b.X[i], b.Code[i], b.Y[i], b.Attr1[i], EdgeList.Index[i]};
}

bool InPointBuffer(int32_t i) { return i >= 1 && i <= PointBufferLast(); }

// The state of one call of operation 15.
struct JointCall {
  double A, P, R, w, half9, half11, minGap, U, minPiece, BW, LL;
  int32_t rule0, rule1;
  bool fromLower, halfStart, mode2;

  double HalfJoint() const { return half9 + P + R / 2 - half11; }
  bool Overlaps(const Opening& o) const { return o.start < A - Tol && o.end > P + Tol; }
  double CutHeight(const Opening& o) const { return fromLower ? o.lower + w : o.upper - w; }

  void OneCut(const Opening& o) const {
    OpArg7 = 1;
    PointBuffer.X[CutHeights] = static_cast<float>(CutHeight(o));
  }
  // The cut heights of an opening of class 1.
  void Heights(const Opening& o) const {
    auto& x = PointBuffer.X;
    if (o.lower > w + BW + 0.001) {
      if (mode2) return;
      OpArg7 = 3;
      x[CutHeights] = static_cast<float>(BW - w);
      x[CutHeights + 1] = static_cast<float>(o.lower + w);
      x[CutHeights + 2] = static_cast<float>(o.upper - w);
      if (minGap > x[CutHeights + 1] - x[CutHeights]) x[CutHeights] = static_cast<float>(BW / 2 - half11);
    } else if (!mode2) {
      OpArg7 = 2;
      x[CutHeights] = static_cast<float>(o.lower + w);
      x[CutHeights + 1] = static_cast<float>(o.upper - w);
    }
  }
  void JointAtEdge(double at) {
    A = at;
    if (halfStart) WorkLong9 = 1;
  }

  // Rules 2 to 5 for an opening that overlaps the board; true ends the scan.
  bool ByRule(const Opening& o, int32_t rule) {
    const bool cls1 = o.cls == 1;
    const bool pBefore = P < o.start - Tol;
    switch (rule) {
      case 2:
        if (!pBefore && P + R / 2 < o.end - Tol && A >= o.end - Tol) {
          A -= R / 2;
          return cls1;
        }
        return false;
      case 3:
        if (A >= o.end - Tol) {
          JointAtEdge(o.end);
          return cls1;
        }
        return false;
      case 4: return RuleFour(o, cls1, pBefore);
      case 5: return RuleFive(o, cls1, pBefore);
      default: return false;
    }
  }

  bool RuleFour(const Opening& o, bool cls1, bool pBefore) {
    if (!cls1) PointBuffer.Y[CutHeights] = PointBuffer.Y[CutHeights + 1] = 0;
    if (pBefore) {
      if (A > o.start + Tol) {
        JointAtEdge(o.start);
        return cls1;
      }
      return false;
    }
    if (A >= o.end - Tol) {
      JointAtEdge(o.end);
      if (cls1) Heights(o);
      return cls1;
    }
    if (A - o.start < minPiece) {
      if (!cls1) {
        A = o.end;
        OneCut(o);
        return false;
      }
      if (o.end - P < minPiece) {
        A = o.end;
        Heights(o);
      }
      return true;
    }
    if (mode2) {
      A = o.end;
      return cls1;
    }
    return false;
  }

  bool RuleFive(const Opening& o, bool cls1, bool pBefore) {
    const double E = P < Tol ? std::min(P + LL - half9, U) : std::min(P + LL, U);
    auto& flag = PointBuffer.Y;
    auto nearEdges = [&] { return o.end > A - BW && o.start < P + BW; };
    if (pBefore && P + LL > o.end + Tol) {
      if (!cls1) {
        if (P + LL - o.end > 0.05) {
          A = E;
          OneCut(o);
          flag[CutHeights] = nearEdges() ? 0.0f : 1.0f;
          flag[CutHeights + 1] = 1;
        }
      } else {
        A = E;
        flag[CutHeights] = 1;
        flag[CutHeights + 1] = nearEdges() ? 0.0f : 1.0f;
        Heights(o);
      }
      return true;
    }
    auto likeStartBeforeP = [&] {
      if (P + LL - o.end > 0.05) {
        A = E;
        if (cls1) Heights(o);
        else OneCut(o);
      }
      return true;
    };
    if (o.start < P - Tol) return likeStartBeforeP();
    const double mid = P + R / 2;
    if (o.start - mid > 0.05 && mid + LL - o.end > 0.05) {
      A = P + BW / 2 - half11;
      return true;
    }
    return likeStartBeforeP();
  }
};

}  // namespace board_joints

using namespace board_joints;

// Operation 15: the next joint of a board row.
void NextBoardJoint() {
  const int32_t last = std::min(VbRoundInt32(OpArg4), PointBufferLast());
  const int32_t cov = ActiveCovering;
  JointCall c{};
  c.A = OpArg1, c.P = OpArg2, c.R = OpArg3;
  c.rule0 = VbRoundInt32(OpArg5), c.rule1 = VbRoundInt32(OpArg6);
  c.w = OpArg8, c.half9 = OpArg9, c.half11 = OpArg11, c.minGap = OpArg10, c.U = OpArg12, c.minPiece = OpArg13;
  c.fromLower = VbRoundInt32(OpArg14) == 1;
  c.halfStart = BoardLayoutHalfBoardStart == 1;
  c.mode2 = SettingsMatrix(6, 26) == 2;
  c.BW = BoardLayoutSettings(1, cov);
  c.LL = BoardLayoutSettings(13, cov) != 0 ? BoardLayoutSettings(13, cov) : BoardLayoutSettings(6, cov);
  std::vector<Opening> openings;
  for (int32_t i = OpeningFirst; i <= last; ++i) openings.push_back(OpeningAt(i));

  // Full-height gaps first: the next one ends the row, and a board starting in one moves behind it.
  for (const Opening& o : openings) {
    if (o.cls != 2) continue;
    if (o.start > c.P + Tol && o.start < c.U - Tol) c.U = o.start;
    if (o.Width() > 0.01 && c.Overlaps(o) && c.P > o.start - Tol && c.P < o.end - Tol && c.A > o.start + Tol) {
      c.P = o.end;
      c.A = c.halfStart ? c.HalfJoint() : c.P + c.R;
    }
  }
  // The half board after a joint at an opening edge, or before an opening that comes too soon.
  if (WorkLong9 == 1 && std::fabs(c.A - c.P - c.R) <= Tol) {
    c.A = c.HalfJoint();
    WorkLong9 = 0;
  } else if (c.minGap > 0.0005) {
    for (const Opening& o : openings) {
      if (o.cls < 0 || o.cls > 2 || o.Width() <= 0.01) continue;
      if (!(o.start > c.A + Tol && o.start - c.A < c.minGap && o.end > c.P + Tol)) continue;
      if (o.start - c.P > c.R + Tol) c.A = c.mode2 ? o.start : c.HalfJoint();
    }
  }
  if (c.A > c.U + 0.001) c.A = c.U;

  for (const Opening& o : openings) {
    if (!c.Overlaps(o)) continue;
    if (o.cls == 2) {
      if (o.Width() > 0.01 && c.P < o.start - Tol && c.A > o.start + Tol) c.A = o.start;
    } else if (o.cls == 0 || o.cls == 1) {
      if (c.ByRule(o, o.cls == 0 ? c.rule0 : c.rule1)) break;
    }
  }
  OpArg1 = static_cast<float>(c.A);
  OpArg2 = static_cast<float>(c.P);
}

// Operation 16: the full-height gaps that members leave, appended after entry OpArg1.
void AddFullHeightGaps() {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  int32_t n = VbRoundInt32(OpArg1);
  auto addGap = [&](double from, double to) {
    if (!InPointBuffer(n + 1)) return;
    ++n;
    auto& b = PointBuffer;
    b.Attr3[n] = static_cast<float>(std::min(from, to));
    b.Attr2[n] = static_cast<float>(std::max(from, to));
    b.Attr4[n] = b.Attr5[n] = 0;
    EdgeList.Index[n] = 2;
  };
  if (ActiveCovering == 10) {
    const double lower = OpArg2, upper = OpArg3, cs = OpArg4, sn = OpArg5;
    const double ox = PointBuffer.X[1], oy = PointBuffer.Y[1];
    const int32_t ov = CurrentOverlay;
    if (!OverlayTableColumns::IsOverlay(ov) || o.MemberChainTail[ov] == 0) {
      OpArg1 = static_cast<float>(n);
      return;
    }
    WalkChain(o.MemberChainHead[ov], o.MemberChainTail[ov], [&](int32_t h) {
      if (!IsLiveState(t.State[h]) || t.Kind[h] != 145 || !t.IsRef(h + 2) || t.Kind[h + 1] != 146 || t.Param[h + 1] != 170)
        return true;
      if (std::fabs(t.X1[h] - t.X2[h]) > Tol || std::fabs(t.X1[h] - t.X1[h + 2]) <= 0.075) return true;
      const double e1 = cs * (oy - t.Y1[h]) - sn * (ox - t.X1[h]);
      const double e2 = cs * (oy - t.Y2[h]) - sn * (ox - t.X2[h]);
      if (e1 < lower + 1.65 && e2 > upper - 1.8 && std::fabs(e1 - e2) > (upper - lower) / 2) addGap(t.X1[h], t.X1[h + 2]);
      return true;
    });
  } else {
    // The wall element of the current view, and the members of its covering in the floor plan.
    int32_t wall = 0;
    if (o.LineChainLast[1] != 0)
      WalkChain(o.LineChainLast[1], o.LineChainFirst[1], [&](int32_t r) {
        if (IsLiveState(t.State[r]) && t.Kind[r] == 246 && t.IsRef(r + 1) && t.Kind[r + 1] == 232 &&
            VbRoundInt32(t.Z1[r]) == CurrentOverlay)
          wall = r;
        return wall == 0;
      });
    if (wall != 0 && o.MemberChainTail[2] != 0) {
      auto along = [](double x, double y) { return (SectionOriginX - x) * SectionDirY - (SectionOriginY - y) * SectionDirX; };
      WalkChain(o.MemberChainHead[2], o.MemberChainTail[2], [&](int32_t r) {
        if (IsLiveState(t.State[r]) && t.Kind[r] == 1 && t.Param[r] == 371 && t.SubCode[r] == 7 && t.Owner[r] == wall + 2 &&
            VbRoundInt32(t.Z1[r]) == ActiveCovering)
          addGap(along(t.X1[r], t.Y1[r]), along(t.X2[r], t.Y2[r]));
        return true;
      });
    }
  }
  OpArg1 = static_cast<float>(n);
}

// Operation 18: the free stretches of the range OpCode..OpArg1 between the wall elements that stand
// upright in the view, from entry 3001 on (Y to Z); OpCode = the last entry.
void FreeLayoutStretches() {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  struct Stretch {
    double from, to;
    bool blocked;
  };
  std::vector<Stretch> blocked;
  const int32_t ov = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(ov) && o.MemberChainTail[ov] != 0) {
    const int32_t ref = o.MemberChainTail[ov] + 11;
    const double h = t.IsRef(ref) ? t.Param[ref] / 10000.0 : 0.0;
    WalkChain(o.MemberChainHead[ov], o.MemberChainTail[ov], [&](int32_t e) {
      if (!IsLiveState(t.State[e]) || t.Kind[e] != 145 || !t.IsRef(e + 3) || t.Kind[e + 1] != 146 || t.Param[e + 1] != 170)
        return true;
      float ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0, thickness = 0;
      int32_t kind = 0, code = 0;
      ReadElementBaseLines(e, ax, ay, bx, by, cx, cy, dx, dy, kind, thickness, code);
      if (std::fabs(ax - bx) > 0.001) return true;
      const double z1 = t.Z2[e + 1], z2 = t.Z2[e + 2];
      if (std::fabs(z1) > Tol || !(std::fabs(z2) <= Tol || std::fabs(z2 + h) <= 0.001)) return true;
      blocked.push_back({std::min<double>(ax, cx), std::max<double>(ax, cx), true});
      return true;
    });
  }
  std::stable_sort(blocked.begin(), blocked.end(), [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
  for (size_t i = 0; i + 1 < blocked.size(); ++i) {
    if (blocked[i].to + 0.001 > blocked[i + 1].from) {
      blocked[i + 1].from = std::min(blocked[i].from, blocked[i + 1].from);
      blocked[i + 1].to = std::max(blocked[i].to, blocked[i + 1].to);
      blocked[i].blocked = false;
    }
  }
  std::vector<Stretch> free{{OpCode, OpArg1, false}};
  for (const Stretch& s : blocked) {
    if (!s.blocked) continue;
    Stretch& f = free.back();
    if (std::min(f.to, s.to) - std::max(f.from, s.from) <= 0.001) continue;
    if (s.from > f.from + 0.001 && s.to < f.to - 0.001) {
      const double end = f.to;
      f.to = s.from;
      free.push_back({s.to, end, false});
    } else if (s.from > f.from + 0.001) {
      f.to = s.from;
    } else if (s.to < f.to - 0.001) {
      f.from = s.to;
    }
  }
  int32_t e = StretchFirst - 1;
  for (const Stretch& f : free) {
    if (!InPointBuffer(e + 1)) break;
    ++e;
    PointBuffer.Y[e] = static_cast<float>(f.from);
    PointBuffer.Z[e] = static_cast<float>(f.to);
  }
  OpCode = static_cast<float>(e);
}

}  // namespace vovida
