#include "editing/face_ops.h"

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "editing/face_cut_parts.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_list_order.h"
#include "geometry/point_buffer.h"
#include "model/change_record.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/master_data.h"

namespace vovida {

namespace face_ops {

void SetPolylineCursor(int32_t n) { PointCursor1 = static_cast<decltype(PointCursor1)>(n); }
int32_t PolylineCursor() { return PointCursor1; }

bool IsRoofFaceKind(int32_t k) { return k >= 5 && k <= 8; }

// A board object's row: the two rows before it of kind 272, the second one before with Param 30 or 20.
bool IsBoardRow(int32_t r) {
  const auto& t = ElementTable;
  if (r < 3 || !t.IsRef(r)) return false;
  return t.Kind[r - 1] == 272 && t.Kind[r - 2] == 272 && (t.Param[r - 2] == 30 || t.Param[r - 2] == 20);
}

bool PointOnEdge(double px, double py, double ax, double ay, double bx, double by) {
  constexpr double box = 0.0001;
  if (px < std::min(ax, bx) - box || px > std::max(ax, bx) + box) return false;
  if (py < std::min(ay, by) - box || py > std::max(ay, by) + box) return false;
  const double len = std::hypot(bx - ax, by - ay);
  if (len < 0.0001) return true;
  return std::fabs((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / len < 0.0005;
}

// Operation 4.
void PointOnOutline() {
  const auto& f = FaceCut;
  OpArg7 = 0;
  for (int32_t k = 2; k <= f.OutlineCount + 1; ++k) {
    if (PointOnEdge(OpArg5, OpArg6, f.OutlineX[k - 1], f.OutlineY[k - 1], f.OutlineX[k], f.OutlineY[k])) {
      OpArg7 = 1;
      return;
    }
  }
}

// Operation 5.
void PointOnOneEdge() {
  const auto& f = FaceCut;
  const int32_t k = VbRoundInt32(OpArg8);
  OpArg7 = 0;
  if (k < 2 || k > f.OutlineCount + 1) return;
  if (PointOnEdge(OpArg5, OpArg6, f.OutlineX[k - 1], f.OutlineY[k - 1], f.OutlineX[k], f.OutlineY[k])) OpArg7 = 1;
}

// Operation 7.
void DeleteFaceRowAlong() {
  auto& t = ElementTable;
  const double x1 = OpCode, y1 = OpArg1, x2 = OpArg2, y2 = OpArg3;
  auto same = [](double a, double b) { return std::fabs(a - b) <= 0.0001; };
  for (size_t i = 1; i < FaceCut.Rows.size(); ++i) {
    const int32_t e = FaceCut.Rows[i];
    if (!t.IsRef(e)) continue;
    const bool forward = same(t.X1[e], x1) && same(t.Y1[e], y1) && same(t.X2[e], x2) && same(t.Y2[e], y2);
    const bool backward = same(t.X1[e], x2) && same(t.Y1[e], y2) && same(t.X2[e], x1) && same(t.Y2[e], y1);
    if (!forward && !backward) continue;
    UndoSaveRecord(e);
    t.State[e] = StateDeleted;
  }
}

// Operation 13.
void FaceBoxIntoHead() {
  auto& t = ElementTable;
  const int32_t h = VbRoundInt32(OpCode);
  if (h == 0 || h < 4 || !t.IsRef(h)) return;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov)) return;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  WalkChain(OverlayTable.MemberChainHead[ov], OverlayTable.MemberChainTail[ov], [&](int32_t r) {
    if (IsLiveState(t.State[r]) && t.Owner[r] == t.Owner[h] && t.Kind[r] == t.Kind[h] &&
        PointDistance(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]) > 0.0001) {
      for (const auto& [x, y] : {std::pair<double, double>{t.X1[r], t.Y1[r]}, {t.X2[r], t.Y2[r]}}) {
        if (!any) minX = maxX = x, minY = maxY = y, any = true;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
    return true;
  });
  if (!any) return;
  UndoSaveRecord(h - 3);
  UndoSaveRecord(h - 2);
  t.X1[h - 3] = static_cast<float>((minX + maxX) / 2);
  t.Y1[h - 3] = static_cast<float>(-(minY + maxY) / 2);
  t.Z1[h - 2] = static_cast<float>(maxX - minX);
  t.Z2[h - 2] = static_cast<float>(maxY - minY);
}

// Operation 14.
void MomentSum() {
  const double p = OpCode;
  double sum = 0;
  const int32_t n = std::min(PointBuffer.Count, PointBufferLast());
  for (int32_t b = 1; b <= n; ++b) {
    const double x = PointBuffer.X[b];
    if (x > OpArg1 && x < OpArg2) sum += PointBuffer.Y[b] * (p - x);
  }
  OpCode = static_cast<float>(sum);
}

// ---- operation 10: the outline clean-up ------------------------------------------------------------

struct FaceKey {
  int32_t k[4] = {0, 0, 0, 0};
  int32_t owner = 0;
  bool Takes(int32_t kind) const { return kind != 0 && (kind == k[0] || kind == k[1] || kind == k[2] || kind == k[3]); }
};

FaceKey CleanUpKey(int32_t q) {
  const auto& t = ElementTable;
  FaceKey key;
  const int32_t kind = t.Kind[q];
  if (IsRoofFaceKind(kind)) {
    key = {{5, 6, 7, 8}, t.Owner[q]};
  } else if (kind == 118 || kind == 119) {
    key = {{kind, 0, 0, 0}, t.Owner[q]};
  } else {
    key = {{kind, 0, 0, 0}, 0};
  }
  return key;
}

// The rows of the face in chain order; too short rows are deleted on the way.
std::vector<int32_t> CollectCleanUpRows(const FaceKey& key) {
  auto& t = ElementTable;
  std::vector<int32_t> rows;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov) || OverlayTable.MemberChainTail[ov] == 0) return rows;
  WalkChain(OverlayTable.MemberChainHead[ov], OverlayTable.MemberChainTail[ov], [&](int32_t r) {
    const int32_t s = t.State[r];
    if (s < -2 || s == -1 || t.Owner[r] != key.owner || !key.Takes(t.Kind[r])) return true;
    if (PointDistance(t.X1[r], t.Y1[r], t.X2[r], t.Y2[r]) < 0.001) {
      const bool boardHead = r > 3 && t.Kind[r - 1] == 272 && t.Kind[r - 2] == 272 && t.Kind[r - 3] == 255;
      if (!boardHead) {
        t.State[r] = StateDeleted;
        return true;
      }
    }
    if (t.Ref[r] != 21) rows.push_back(r);
    return true;
  });
  return rows;
}

struct Line {
  double x1, y1, x2, y2, ux, uy;
  // Distance of a point from the line across its direction, and its position along it.
  double Across(double x, double y) const { return std::fabs((x - x1) * uy - (y - y1) * ux); }
  double Along(double x, double y) const { return (x - x1) * ux + (y - y1) * uy; }
};

Line RowLine(int32_t r) {
  const auto& t = ElementTable;
  Line l{t.X1[r], t.Y1[r], t.X2[r], t.Y2[r], 0, 0};
  const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
  if (len > 0) l.ux = (l.x2 - l.x1) / len, l.uy = (l.y2 - l.y1) / len;
  return l;
}

bool SameAngle(int32_t a, int32_t b) { return std::fabs(ElementTable.Angle[a] - ElementTable.Angle[b]) < 0.01; }

void DeleteRow(int32_t r, int32_t kept, int32_t& named) {
  UndoSaveRecord(r);
  ElementTable.State[r] = StateDeleted;
  if (named == r) named = kept;
}

// Moves the ends of row r to (x1, y1, z1) - (x2, y2, z2), as ChangeRecordLine stores them.
void SetRowEnds(int32_t r, double x1, double y1, double z1, double x2, double y2, double z2) {
  auto& t = ElementTable;
  UndoSaveRecord(r);
  MemberLengthA = static_cast<float>(z1);
  MemberLengthB = static_cast<float>(z2);
  float kind = 1000, ex = static_cast<float>(x2), ey = static_cast<float>(y2);
  ChangeRecordLine(r, static_cast<float>(x1), static_cast<float>(y1), ex, ey, 1000, kind, -100);
  // Rows outside the floor plan's heighted kinds keep the heights as given.
  if (!(CurrentOverlay == 2 && t.Kind[r] >= 6 && t.Kind[r] <= 19)) {
    const bool swapped = std::fabs(t.X1[r] - static_cast<float>(x1)) > 1e-6f || std::fabs(t.Y1[r] - static_cast<float>(y1)) > 1e-6f;
    t.Z1[r] = static_cast<float>(swapped ? z2 : z1);
    t.Z2[r] = static_cast<float>(swapped ? z1 : z2);
  }
  MemberLengthA = MemberLengthB = 0;
}

void MergeOverlaps(const std::vector<int32_t>& rows, int32_t& named) {
  const auto& t = ElementTable;
  constexpr double eps = 0.001;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t w = rows[i];
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const int32_t x = rows[j];
      if (!IsLiveState(t.State[w])) break;
      if (!IsLiveState(t.State[x]) || !SameAngle(w, x)) continue;
      const Line lw = RowLine(w);
      if (lw.Across(t.X1[x], t.Y1[x]) >= eps) continue;
      const double a1 = 0, a2 = lw.Along(lw.x2, lw.y2);
      double b1 = lw.Along(t.X1[x], t.Y1[x]), b2 = lw.Along(t.X2[x], t.Y2[x]);
      if (b1 > b2) std::swap(b1, b2);
      if (!(a1 < b2 - eps && a2 > b1 + eps)) continue;
      if (a1 < b1 + eps && a2 > b2 - eps) {
        const bool boardKeepsX = t.Kind[x] == 118 && IsBoardRow(x) && std::fabs(a1 - b1) < eps && std::fabs(a2 - b2) < eps;
        if (boardKeepsX) {
          DeleteRow(w, x, named);
          break;
        }
        DeleteRow(x, w, named);
      } else if (b1 < a1 + eps && b2 > a2 - eps) {
        DeleteRow(w, x, named);
        break;
      } else {
        // Partial overlap: W stretched over both, X goes.
        struct End { double s, x, y; };
        End ends[4] = {{a1, lw.x1, lw.y1}, {a2, lw.x2, lw.y2},
                       {lw.Along(t.X1[x], t.Y1[x]), t.X1[x], t.Y1[x]}, {lw.Along(t.X2[x], t.Y2[x]), t.X2[x], t.Y2[x]}};
        End lo = ends[0], hi = ends[0];
        for (const End& e : ends) {
          if (e.s < lo.s) lo = e;
          if (e.s > hi.s) hi = e;
        }
        const double z1 = t.Z1[w], z2 = t.Z2[w];
        DeleteRow(x, w, named);
        SetRowEnds(w, lo.x, lo.y, z1, hi.x, hi.y, z2);
      }
    }
  }
}

bool SlopesAgree(int32_t w, int32_t x) {
  const auto& t = ElementTable;
  if (!IsRoofFaceKind(t.Kind[w]) || !IsRoofFaceKind(t.Kind[x])) return true;
  auto dir = [&](int32_t r, double d[3]) {
    d[0] = t.X2[r] - t.X1[r], d[1] = t.Y2[r] - t.Y1[r], d[2] = t.Z2[r] - t.Z1[r];
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  };
  double dw[3], dx[3];
  const double lw = dir(w, dw), lx = dir(x, dx);
  if (!(lw > 0.00001 && lx > 0.00001)) return true;
  bool same = true, opposite = true;
  for (int c = 0; c < 3; ++c) {
    if (std::fabs(dw[c] / lw - dx[c] / lx) > 0.001) same = false;
    if (std::fabs(dw[c] / lw + dx[c] / lx) > 0.001) opposite = false;
  }
  return same || opposite;
}

void JoinEndToEnd(const std::vector<int32_t>& rows, int32_t& named) {
  const auto& t = ElementTable;
  constexpr double eps = 0.0002;
  auto samePoint = [&](double ax, double ay, double az, double bx, double by, double bz) {
    return std::fabs(ax - bx) <= eps && std::fabs(ay - by) <= eps && std::fabs(az - bz) <= eps;
  };
  for (size_t i = 0; i < rows.size(); ++i) {
    const int32_t w = rows[i];
    for (size_t j = i + 1; j < rows.size(); ++j) {
      const int32_t x = rows[j];
      if (!IsLiveState(t.State[w])) break;
      if (!IsLiveState(t.State[x]) || !SameAngle(w, x) || !SlopesAgree(w, x)) continue;
      const Line lw = RowLine(w);
      if (lw.Across(t.X1[x], t.Y1[x]) >= eps) continue;
      const double wx1 = t.X1[w], wy1 = t.Y1[w], wz1 = t.Z1[w], wx2 = t.X2[w], wy2 = t.Y2[w], wz2 = t.Z2[w];
      const double xx1 = t.X1[x], xy1 = t.Y1[x], xz1 = t.Z1[x], xx2 = t.X2[x], xy2 = t.Y2[x], xz2 = t.Z2[x];
      // Opposite sides of the shared point p: one of the two far ends lies beyond p along W by more
      // than the tolerance and the other does not.
      auto opposite = [&](double px, double py, double fwx, double fwy, double fxx, double fxy) {
        const double sw = lw.Along(fwx, fwy) - lw.Along(px, py), sx = lw.Along(fxx, fxy) - lw.Along(px, py);
        return (sw > eps) != (sx > eps);
      };
      if (samePoint(wx1, wy1, wz1, xx2, xy2, xz2) && opposite(wx1, wy1, wx2, wy2, xx1, xy1)) {
        if (IsBoardRow(x)) {
          DeleteRow(w, x, named);
          SetRowEnds(x, xx1, xy1, xz1, wx2, wy2, wz2);
          break;
        }
        DeleteRow(x, w, named);
        SetRowEnds(w, xx1, xy1, xz1, wx2, wy2, wz2);
      } else if (samePoint(wx2, wy2, wz2, xx1, xy1, xz1) && opposite(wx2, wy2, wx1, wy1, xx2, xy2)) {
        if (IsBoardRow(x)) {
          DeleteRow(w, x, named);
          SetRowEnds(x, wx1, wy1, wz1, xx2, xy2, xz2);
          break;
        }
        DeleteRow(x, w, named);
        SetRowEnds(w, wx1, wy1, wz1, xx2, xy2, xz2);
      }
    }
  }
}

}  // namespace face_ops

using namespace face_ops;

void CleanUpFaceOutline() {
  const auto& t = ElementTable;
  const int32_t q = VbRoundInt32(OpCode);
  OpArg1 = OpCode;
  if (q == 0 || !t.IsRef(q)) return;
  const FaceKey key = CleanUpKey(q);
  int32_t named = q;
  MergeOverlaps(CollectCleanUpRows(key), named);
  JoinEndToEnd(CollectCleanUpRows(key), named);
  OpArg1 = static_cast<float>(named);
}

void RebuildRoofFaceOutlines() {
  auto& t = ElementTable;
  const auto& o = OverlayTable;
  auto keepsOwner = [&](int32_t r) {
    const int32_t m = t.Owner[r];
    return m > 0 && t.IsRef(m) && IsLiveState(t.State[m]) && t.Kind[m] == 231 && t.Param[m] > 0 && t.Param[m] < 500 &&
           t.Z1[m] > 2 && t.Z1[m] < 500;
  };
  auto check = [&](int32_t r) {
    if (IsLiveState(t.State[r]) && IsRoofFaceKind(t.Kind[r]) && !keepsOwner(r)) t.State[r] = StateDeleted;
    return true;
  };
  if (o.MemberChainTail[2] != 0) WalkChain(o.MemberChainHead[2], o.MemberChainTail[2], check);
  if (t.UpperZoneEnd != 0) WalkChain(t.UpperZoneEnd, 0, check);

  if (o.LineChainLast[1] == 0) return;
  std::vector<int32_t> marks;
  WalkChain(o.LineChainLast[1], o.LineChainFirst[1], [&](int32_t r) {
    if (IsLiveState(t.State[r]) && t.Kind[r] == 231) marks.push_back(r);
    return true;
  });
  const int32_t overlay = CurrentOverlay;
  CurrentOverlay = 2;
  for (const int32_t m : marks) {
    int32_t found = 0;
    if (o.MemberChainTail[2] != 0)
      WalkChain(o.MemberChainHead[2], o.MemberChainTail[2], [&](int32_t r) {
        if (IsLiveState(t.State[r]) && t.Owner[r] == m && IsRoofFaceKind(t.Kind[r])) found = r;
        return found == 0;
      });
    if (found == 0) continue;
    OpCode = static_cast<float>(found);
    CleanUpFaceOutline();
  }
  CurrentOverlay = overlay;
}

void FaceOps(int32_t op) {
  switch (op) {
    case 1: StartFaceCut(); break;
    case 2: PickFaceToCut(); break;
    case 3: TakeCutSegment(); break;
    case 4: PointOnOutline(); break;
    case 5: PointOnOneEdge(); break;
    case 6: ApplyFaceCut(); break;
    case 7: DeleteFaceRowAlong(); break;
    case 8: CollectBoardEdges(); break;
    case 9: IntersectEdgeLists(); break;
    case 10: CleanUpFaceOutline(); break;
    case 11: RebuildRoofFaceOutlines(); break;
    case 13: FaceBoxIntoHead(); break;
    case 14: MomentSum(); break;
    case 15: NextBoardJoint(); break;
    case 16: AddFullHeightGaps(); break;
    case MergeNarrowStrips: CombinePlatePieces(MergeNarrowStrips); break;
    case 18: FreeLayoutStretches(); break;
    case 22: LookUpSectionDesignation(); break;
    case MergeSmallPieces: CombinePlatePieces(MergeSmallPieces); break;
    case 24: OrderMemberHeadList(VbRoundInt32(OpArg1)); break;
    default: break;
  }
}

void ResetFaceOpsState() {
  FaceCut = FaceCutStore{};
  FaceCutPanel = FaceCutPanelState{};
}

}  // namespace vovida
