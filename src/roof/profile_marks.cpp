#include "roof/profile_marks.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "drawing/overlay_upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/settings_matrix.h"
#include "model/zone_rows.h"
#include "roof/profile_mark_geometry.h"
#include "roof/roof_face_measure.h"
#include "roof/roof_outline.h"
#include "state/roof_plan_state.h"

namespace vovida {
namespace profile_marks {

constexpr int32_t FlagCount = 200;

int32_t RowOf(float v) { return static_cast<int32_t>(std::lround(v)); }

template <class Fn>
void WalkMarks(Fn&& fn) {
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    fn(r);
    return true;
  });
}
template <class Fn>
void WalkPlanMembers(Fn&& fn) {
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    fn(r);
    return true;
  });
}

void SetFlag(int32_t number, int32_t value) {
  if (number >= 1 && number < FlagCount) ProfileDirty[number] = value;
}

// Row o forms a linked pair with row o - 1 whose first row refers to a live mark: that mark.
int32_t LinkedPairTarget(int32_t o) {
  const auto& t = ElementTable;
  if (o <= 3 || !IsLiveState(t.State[o]) || t.Kind[o] != 231 || t.Kind[o - 1] != 231) return 0;
  const int32_t r = RowOf(t.Z1[o - 1]);
  return t.IsRef(r) && t.Kind[r] == 231 && IsLiveState(t.State[r]) ? r : 0;
}

void ClearLinkedPairs(bool pairOwnNumber) {
  const auto& t = ElementTable;
  WalkMarks([&](int32_t o) {
    const int32_t r = LinkedPairTarget(o);
    if (r == 0) return;
    if (pairOwnNumber) SetFlag(t.Param[o], 0);
    const int32_t number = t.Param[r];
    if (number >= 1 && number < FlagCount && ProfileDirty[number] == 1) ProfileDirty[number] = 0;
  });
}

bool OwnsModelFace(int32_t mark) {
  bool found = false;
  WalkPlanMembers([&](int32_t r) {
    const auto& t = ElementTable;
    if (IsLiveState(t.State[r]) && t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.Owner[r] == mark) found = true;
  });
  return found;
}

}  // namespace profile_marks

void UpdateProfileMarks(int32_t mode, int32_t, int32_t) {
  using namespace profile_marks;
  auto& t = ElementTable;
  if (CurrentOverlay >= 3) return;
  if (AutoRoofLayoutSwitch == 1) {
    OpCode = 1;
    OpArg1 = static_cast<float>(mode);
    UpdateProfileMarksWorker();
  } else {
    const bool onlyCurrent = mode == 4 || mode == 5;
    if (mode == 4) mode = 3;
    if (mode == 5) mode = 1;
    if (mode == 1 || mode == 3) {
      std::fill(ProfileDirty.begin() + 1, ProfileDirty.begin() + FlagCount + 1, 0);
      if (onlyCurrent) {
        if (t.IsRef(CurrentRefRecord)) SetFlag(t.Param[CurrentRefRecord], 1);
        ClearLinkedPairs(true);
      } else {
        WalkMarks([&](int32_t o) {
          if (o > 3 && IsLiveState(t.State[o]) && t.Kind[o] == 231 && t.Kind[o - 1] != 231) SetFlag(t.Param[o], 1);
        });
        ClearLinkedPairs(false);
        WalkPlanMembers([&](int32_t r) {
          if (!IsLiveState(t.State[r]) || t.Kind[r] < 5 || t.Kind[r] > 8) return;
          const int32_t mark = t.Owner[r];
          if (t.IsRef(mark)) SetFlag(t.Param[mark], 0);
        });
      }
      // Every shown mark waits for its polygon; the oldest one's wall line starts the walk.
      int32_t startLine = 0;
      bool anyShown = false;
      WalkMarks([&](int32_t o) {
        if (t.State[o] > 0 && t.Kind[o] == 231) {
          t.State[o] = PendingMarkState;
          startLine = RowOf(t.Z2[o]);
          anyShown = true;
        }
      });
      if (!anyShown || startLine == 0) return;
      for (int polygons = 0; polygons < 100 && startLine != 0; ++polygons) {
        float angle = 0;
        FaceCount = 0;
        if (t.IsRef(startLine)) WalkConnectedLines(startLine, angle);
        if (FaceCount > 0 && static_cast<int32_t>(SurfaceIndex.size()) > FaceCount) {
          for (int32_t k = 1; k <= FaceCount; ++k) {
            const int32_t mark = t.Owner[SurfaceIndex[k]];
            if (t.IsRef(mark) && t.Kind[mark] == 231 && t.State[mark] == PendingMarkState) t.State[mark] = 1;
          }
          LayOutWallPolygon(mode);
        }
        startLine = 0;
        WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t o) {
          if (t.State[o] != PendingMarkState || t.Kind[o] != 231) return true;
          t.State[o] = 1;
          startLine = RowOf(t.Z2[o]);
          return false;
        });
      }
      // Linked pairs and round-rafter profiles.
      WalkMarks([&](int32_t o) {
        if (o <= 3 || !IsLiveState(t.State[o]) || t.Kind[o] != 231) return;
        if (t.Kind[o - 1] == 231) {
          if (!OwnsModelFace(o)) {
            int32_t row = o, pairMode = 2;
            float h = static_cast<float>(mode), x = 0, y = 0;
            ProfileMarkGeometryOps(row, h, x, y, pairMode);
          }
          return;
        }
        const int32_t w = t.Owner[o];
        if (w > 0 && t.IsRef(w + 2) && t.Param[w + 1] == 4114 && t.Z1[w + 2] > w && t.Param[o] >= 1 &&
            t.Param[o] < FlagCount && ProfileDirty[t.Param[o]] == 1) {
          OpCode = 12;
          OpArg1 = static_cast<float>(o);
          OpArg2 = static_cast<float>(mode);
          up::RoofFaceOps();
        }
      });
      if (mode == 3) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
      else UpperZoneRowOps(0, 0, 0, 0, 0, 0, 0, 1000);
    }
  }
  if (SettingsMatrix(8, 4) < 1) {
    OpCode = 2;
    RoofFaceMeasureOps();
  }
}

void UpdateProfileMarksWorker() { ++AutoLayoutRequests; }

void ResetProfileMarksState() { AutoLayoutRequests = 0; }

}  // namespace vovida
