#include "geometry/member_parts.h"

#include <cmath>

#include "geometry/member_block.h"
#include "geometry/member_body.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "base/vb_math.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace member_parts_detail {

inline constexpr int32_t WalkLimit = 2000;
// Entry of the OutlineBuffer that holds the face normal of mode 1.
inline constexpr int32_t NormalEntry = 1000;

void EmptyLists(int32_t mode) {
  PartListCount = 0;
  SpareRowCount = 0;
  SpareRowsUsed = 0;
  if (mode == 10) {
    PathRowListEnd = PathListBase;
    PathHintRead = PathHintValues{};
  }
}

void Collect(int32_t h, int32_t mode, int32_t& tail) {
  const auto& t = ElementTable;
  if (h < 0 || !t.IsRow(static_cast<int64_t>(h) + 7) || RowKindAt(static_cast<int64_t>(h) - 6) != 271 ||
      t.Owner[h + 7] <= h + 7 || (mode == 10 && h < 7)) {
    EmptyLists(mode);
    return;
  }
  EmptyLists(mode);
  int32_t r = t.Owner[h + 7];
  for (int32_t steps = 0; steps < WalkLimit; ++steps) {
    if (r < 4 || !BelongsToMember(r, h)) break;
    const int32_t code = t.SubCode[r];
    const bool live = IsLiveState(t.State[r]);
    const bool cut = code == MemberSubRowCode::MemberCut || code == MemberSubRowCode::TwoPlaneCutA ||
                     code == MemberSubRowCode::TwoPlaneCutB;
    if (mode == 10) {
      if (code == MemberSubRowCode::PathPoint) {
        if (live) EdgeList.Flags[++PathRowListEnd] = r;
      } else if (cut) {
        if (live) ElementTable.Mark[++PartListCount] = r;
      } else if (code == MemberSubRowCode::PathHint) {
        if (live && !PathHintRead.Found)
          PathHintRead = {true, t.X1[r], t.Y1[r], t.Z1[r], VbRoundInt32(t.X2[r]), t.Y2[r]};
        ElementTable.Mark[SpareListBase + ++SpareRowCount] = r;
      } else {
        ElementTable.Mark[SpareListBase + ++SpareRowCount] = r;
      }
    } else if (cut) {
      ElementTable.Mark[++PartListCount] = r;
    } else {
      ElementTable.Mark[SpareListBase + ++SpareRowCount] = r;
    }
    tail = r;
    r = t.Owner[r];
  }
}

// The next row for a face: a spare row of the last collection in place, else a new row chained
// after the tail.
int32_t TakeFaceRow(int32_t h, int32_t& tail) {
  auto& t = ElementTable;
  ++SpareRowsUsed;
  if (SpareRowsUsed <= SpareRowCount) return t.Mark[SpareListBase + SpareRowsUsed];
  EnsureSubRowRoom();
  const int32_t r = ++t.Count;
  t.X1[r] = t.Y1[r] = t.Z1[r] = t.X2[r] = t.Y2[r] = t.Z2[r] = t.Angle[r] = 0;
  t.Param[r] = t.SubCode[r] = t.Code[r] = t.Ref[r] = 0;
  if (t.IsRef(tail)) t.Owner[tail] = r;
  t.Link[r] = tail;
  t.Kind[r] = h - r;
  t.Owner[r] = 0;
  tail = r;
  return r;
}

void WriteFace(int32_t h, int32_t& tail) {
  auto& t = ElementTable;
  const auto& o = OutlineBuffer;
  const int32_t n = PointBuffer.Count;
  // The points lie below the normal's entry; a longer polygon is not written.
  if (n < 3 || h < 0 || n >= NormalEntry) return;
  int32_t farthest = 0;
  if (OpArg10 == -1111.0f) {
    farthest = 117;
  } else if (n > 4) {
    double best = -1;
    for (int32_t k = 2; k <= n; ++k) {
      const double dx = o.X[k] - o.X[1], dy = o.Y[k] - o.Y[1], dz = o.Z[k] - o.Z[1];
      const double d = dx * dx + dy * dy + dz * dz;
      if (d > best) best = d, farthest = k;
    }
  }
  auto put1 = [&](int32_t r, int32_t k) { t.X1[r] = o.X[k], t.Y1[r] = o.Y[k], t.Z1[r] = o.Z[k]; };
  auto put2 = [&](int32_t r, int32_t k) { t.X2[r] = o.X[k], t.Y2[r] = o.Y[k], t.Z2[r] = o.Z[k]; };
  int32_t r = TakeFaceRow(h, tail);
  t.SubCode[r] = MemberSubRowCode::FaceFirstRow;
  put1(r, 1);
  put2(r, 2);
  const double nx = o.X[NormalEntry], ny = o.Y[NormalEntry], nz = o.Z[NormalEntry];
  t.Angle[r] = static_cast<float>(nx);
  if (std::fabs(ny) < 1.1) t.Param[r] = static_cast<int32_t>(VbRound(ny * 10000));
  if (std::fabs(nz) < 1.1) t.Ref[r] = static_cast<int32_t>(VbRound(nz * 10000));
  t.Code[r] = farthest;
  // The rows' states from the edge classes in ProfileDirty (faces of a bent member): 1 a plain
  // face, 9 a face without long edges, else class(c) + 2 class(c + 1) - 20 for the row of points c
  // and c + 1 and class(c) for a last row of one point (bit 1: its first edge is a long edge).
  const int32_t first = ProfileDirty[1];
  const int32_t plain = first == 9 ? 9 : first == 10 || first == 11 ? 0 : StateShown;
  auto cls = [](int32_t c) { return c >= 1 && c < static_cast<int32_t>(ProfileDirty.size()) ? ProfileDirty[static_cast<size_t>(c)] : 10; };
  auto state = [&](int32_t c, bool pair) { return plain != 0 ? plain : pair ? cls(c) + 2 * cls(c + 1) - 20 : cls(c); };
  t.State[r] = state(1, true);
  for (int32_t k = 3; k <= n; k += 2) {
    r = TakeFaceRow(h, tail);
    t.SubCode[r] = k == n       ? MemberSubRowCode::FaceLastPoint
                   : k + 1 == n ? MemberSubRowCode::FaceLastPair
                                : MemberSubRowCode::FaceNextRow;
    put1(r, k);
    if (k < n) put2(r, k + 1);
    t.Code[r] = farthest == k ? 1 : farthest == k + 1 ? 2 : 0;
    t.State[r] = state(k, k < n);
  }
}

}  // namespace member_parts_detail

void CollectMemberParts(int32_t head, int32_t mode, int32_t /*x*/, int32_t& tail) {
  if (mode == 10 || mode == 11) {
    member_parts_detail::Collect(head, mode, tail);
  } else if (mode == 1) {
    member_parts_detail::WriteFace(head, tail);
  } else if (mode == 0) {
    RebuildMemberBody(head, tail);
  }
}

void EnsureSubRowRoom() {
  const auto& t = ElementTable;
  if (t.Capacity < static_cast<int64_t>(t.Count) + t.ScratchSize + 100200) {
    OpCode = 30;  // the table-growing operation, as callers of the register block see it
    EnsureAppendRoom();
  }
}

void ResetMemberPartsState() {
  PartListCount = 0;
  SpareRowCount = 0;
  SpareRowsUsed = 0;
  PathRowListEnd = PathListBase;
  PathHintRead = PathHintValues{};
  CutSegmentEnd = CutSegmentListBase;
}

}  // namespace vovida
