#include "component/work_view.h"

#include "base/param_block.h"
#include "base/vb_math.h"
#include "component/korvovida_bridge.h"
#include "component/korvovida_object.h"
#include "korvovida/korvovida.h"

namespace vovida {

// The work view's pick comes with the 3D work window; until then the value is not taken.
void PickInWorkView() {}

void WorkViewStateOps() { WorkViewStateRequests.push_back({VbRoundInt32(OpCode), OpArg2, OpArg3}); }

void LoadWorkViewModel(int32_t count, const std::vector<int32_t>* marks) {
  const int32_t filtered = marks ? 1 : 0;
  WorkViewHandOvers.push_back("LoadWorkViewModel " + std::to_string(count) + " " + std::to_string(filtered));
  if (!EnsureKorVovida()) return;
  korvovida::LoadWorkViewModelCall call{count, filtered, marks};
  KorVovida().LoadWorkViewModel(call);
}

void SetWorkViewProjection(platform::Canvas* target, bool orthogonal) {
  WorkViewHandOvers.push_back(std::string("SetWorkViewProjection -1 ") + (orthogonal ? "-1" : "0"));
  if (!EnsureKorVovida()) return;
  korvovida::SetWorkViewProjectionCall call{-1, target, orthogonal ? -1 : 0};
  KorVovida().SetWorkViewProjection(call);
}

// The overlay colours and the pick mode belong to the work view's own hand-over, which comes with
// the 3D work window; until then they are only recorded.
void SyncOverlaysWithComponent() { WorkViewHandOvers.push_back("SyncOverlays"); }
void SetWorkViewPickMode() { WorkViewHandOvers.push_back("PickMode"); }

void RebuildWorkViewModel() {
  WorkViewHandOvers.push_back("RebuildModel");
  if (!EnsureKorVovida()) return;
  korvovida::RebuildModelCall call{-1, -1, -1};
  KorVovida().RebuildModel(call);
}

void SetWorkViewFrame(const std::array<korvovida::ExchangePointRecord, 4>& corners) {
  WorkViewHandOvers.push_back("SetWorkViewFrame");
  WorkViewFramePoints.assign(corners.begin(), corners.end());
  if (!EnsureKorVovida()) return;
  std::vector<korvovida::ExchangePointRecord> points;
  korvovida::NewPointArrayCall array{4, &points};
  KorVovida().NewPointArray(array);
  points.assign(corners.begin(), corners.end());
  korvovida::SetWorkViewFrameCall call{&points};
  KorVovida().SetWorkViewFrame(call);
}

void ResetWorkViewState() {
  WorkViewStateRequests.clear();
  WorkViewHandOvers.clear();
  WorkViewFramePoints.clear();
}

}  // namespace vovida
