#include "component/view_restore.h"

#include "model/element_table.h"
#include "base/param_block.h"
#include "model/record_chains.h"
#include "base/vb_math.h"
#include "state/command_state.h"

namespace vovida {

int32_t FindViewSourceRow(int32_t overlay) {
  const auto& t = ElementTable;
  const auto& o = OverlayTable;
  auto followedBy = [&](int32_t n, int32_t kind) { return t.IsRef(int64_t{n} + 1) && t.Kind[n + 1] == kind; };
  int32_t found = 0;
  WalkChain(o.LineChainLast[1], o.LineChainFirst[1], [&](int32_t n) {
    const bool wall =
        t.Kind[n] == ElementKind::WallHead2 && followedBy(n, ElementKind::WallHead) && IsLiveState(t.State[n]);
    const bool profileMark = t.Kind[n] == ElementKind::ProfileMark && IsLiveState(t.State[n]);
    const bool ceiling = t.Kind[n] == ElementKind::CeilingElement && followedBy(n, ElementKind::WallHead);
    if ((wall || profileMark || ceiling) && t.Z1[n] == static_cast<float>(overlay)) {
      found = n;
      return false;
    }
    return true;
  });
  return found;
}

void RestoreViewAfterUndo() {
  ViewRestoreRequest r;
  r.PlanModeDiffers = OpFlag1 != 0;
  r.OverlayDiffers = OpFlag2 != 0;
  r.StoreyDiffers = OpFlag3 != 0;
  r.FormerPlanMode = VbRoundInt32(OpArg2);
  r.PlanMode = PlanMode;
  r.Overlay = CurrentOverlay;
  r.Storey = CurrentStorey;
  if (!r.PlanModeDiffers && !r.OverlayDiffers) {
    if (!r.StoreyDiffers) return;
    r.StoreyFilterOnly = true;
    ViewRestoreRequests.push_back(r);
    return;
  }
  if (PlanMode == 10 || PlanMode == 20 || PlanMode == 30 || PlanMode == 40 || PlanMode == 50)
    r.SourceRow = FindViewSourceRow(CurrentOverlay);
  ViewRestoreRequests.push_back(r);
}

void ResetViewRestoreState() { ViewRestoreRequests.clear(); }

}  // namespace vovida
