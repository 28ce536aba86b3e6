#include "editing/current_wall_record.h"

#include <algorithm>
#include <cstdint>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace current_wall_record {

template <class Fn>
void WalkCurrentMembers(Fn&& fn) {
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov) || OverlayTable.MemberChainHead[ov] == 0) return;
  WalkChain(OverlayTable.MemberChainHead[ov], OverlayTable.MemberChainTail[ov], fn);
}

bool Live(int32_t r) { return IsLiveState(ElementTable.State[r]); }

bool HasKind(int32_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

void MarkOccupiedLayers() {
  const auto& t = ElementTable;
  const int32_t ov = CurrentOverlay;
  if (!OverlayTableColumns::IsOverlay(ov) || OverlayTable.MemberChainHead[ov] == 0) return;
  const int32_t owner = CurrentRefRecord;
  bool lower = false;
  WalkCurrentMembers([&](int32_t r) {
    lower = Live(r) && t.Kind[r] == 140 && t.Owner[r] == owner;
    return !lower;
  });
  if (!lower) {
    WalkCurrentMembers([&](int32_t r) {
      if (!Live(r) || t.Kind[r] != 145 || !HasKind(r + 1, 146) || t.Owner[r] != owner) return true;
      if (t.Param[r] != 0 || t.Param[r + 1] != 140) return true;
      const int32_t o = t.Owner[r + 1];
      lower = o > 0 && t.IsRef(static_cast<int64_t>(o) + 1) &&
              ((t.Kind[o] == 222 && t.Kind[o + 1] == 224) || (t.Kind[o] == 223 && t.Kind[o + 1] == 225));
      return !lower;
    });
  }
  if (lower) ProfileLayerOccupied[0] = ProfileLayerOccupied[1] = ProfileLayerOccupied[2] = true;
  WalkCurrentMembers([&](int32_t r) {
    if (r < 7 || !Live(r) || t.Kind[r] != 145 || t.Owner[r] != owner || t.Z1[r] != 7145) return true;
    if (!HasKind(r + 1, 146) || !HasKind(r + 2, 147) || !HasKind(r + 3, 148)) return true;
    if (t.Kind[r - 6] != 256 || t.Ref[r - 6] != 1771) return true;
    const int32_t k = t.Ref[r - 4] / 100 - 1;
    if (k > 2 && k < 14) ProfileLayerOccupied[static_cast<size_t>(k)] = true;
    return true;
  });
}

void ChooseFreeLayer() {
  if (CurrentProfileLayer < 1 || CurrentProfileLayer > 14) return;
  ProfileLayerOccupied.fill(false);
  OpCode = 1;
  MarkOccupiedLayers();
  if (!ProfileLayerOccupied[static_cast<size_t>(CurrentProfileLayer - 1)]) return;
  for (const int k : {7, 6, 5, 4, 3, 9, 10, 11, 12, 13, 8}) {
    if (!ProfileLayerOccupied[static_cast<size_t>(k)]) {
      CurrentProfileLayer = k + 1;
      return;
    }
  }
}

void StandingMemberExtent() {
  const auto& t = ElementTable;
  OpArg1 = 0;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  WalkCurrentMembers([&](int32_t r) {
    if (t.State[r] != 1 || t.Kind[r] != 145 || !HasKind(r + 1, 146) || !t.IsRef(r + 2)) return true;
    const int32_t p = t.Param[r];
    if (p != 60 && p != 70 && p != 90 && p != 170 && p != 172) return true;
    const float lx = std::min(t.X1[r], t.X1[r + 2]), hx = std::max(t.X2[r], t.X2[r + 2]);
    const float ly = std::min({t.Y1[r], t.Y2[r], t.Y1[r + 2], t.Y2[r + 2]});
    const float hy = std::max({t.Y1[r], t.Y2[r], t.Y1[r + 2], t.Y2[r + 2]});
    if (OpArg1 == 0) {
      x1 = lx, x2 = hx, y1 = ly, y2 = hy;
    } else {
      x1 = std::min(x1, lx), x2 = std::max(x2, hx), y1 = std::min(y1, ly), y2 = std::max(y2, hy);
    }
    OpArg1 = 1;
    return true;
  });
  OpPoint1X = x1, OpPoint1Y = y1, OpPoint2X = x2, OpPoint2Y = y2;
}

}  // namespace current_wall_record

void CurrentWallRecordOps() {
  using namespace current_wall_record;
  switch (VbRoundInt32(VbFix(OpCode))) {
    case 1: MarkOccupiedLayers(); break;
    case 2: ChooseFreeLayer(); break;
    case 3: StandingMemberExtent(); break;
    default: break;
  }
}

}  // namespace vovida
