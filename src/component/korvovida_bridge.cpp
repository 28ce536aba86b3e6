#include "component/korvovida_bridge.h"

#include <algorithm>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/param_block.h"
#include "shell/command_state.h"

namespace vovida {

namespace korvovida_bridge_detail {

int32_t StepCount(bool overlay170) {
  return static_cast<int32_t>(std::count_if(ClosedUndoSteps.begin(), ClosedUndoSteps.end(),
                                            [&](const UndoStep& s) { return s.Overlay170 == overlay170; }));
}

void Push(UndoHeader& header, bool overlay170) {
  if (!UndoStepPending(header)) return;
  ClosedUndoSteps.push_back(BuildUndoStep(header, overlay170));
  UndoChangeCount = 0;
}

// The history takes its steps back in a later stage; until then a fetch finds no step.
void FetchNothing(const char* request) {
  KorVovidaRequests.push_back(request);
  UndoChangeCount = 0;
}

}  // namespace korvovida_bridge_detail

bool EnsureKorVovida() {
  KorVovidaObject = true;
  return KorVovidaObject;
}

int32_t KorVovidaGetRecordCount() { return KorVovidaRecordCount; }

void UndoPushChanges() {
  if (CurrentOverlay == 170) return;
  if (WindowTypeSubCode >= 169 && WindowTypeSubCode <= 170) return;
  korvovida_bridge_detail::Push(UndoHeaderNormal, false);
}

void UndoPushChangesOverlay170() { korvovida_bridge_detail::Push(UndoHeader170, true); }

void UndoFetchStepBack() { korvovida_bridge_detail::FetchNothing("UndoFetchStepBack"); }
void UndoFetchStepBackOverlay170() { korvovida_bridge_detail::FetchNothing("UndoFetchStepBackOverlay170"); }
void UndoFetchStep() { korvovida_bridge_detail::FetchNothing("UndoFetchStep"); }
void UndoFetchStepOverlay170() { korvovida_bridge_detail::FetchNothing("UndoFetchStepOverlay170"); }

void GetUndoStepCount() { OpArg1 = static_cast<float>(korvovida_bridge_detail::StepCount(false)); }
void GetUndoStepCountOverlay170() { OpArg1 = static_cast<float>(korvovida_bridge_detail::StepCount(true)); }

void UndoHistoryOps() {
  const int code = static_cast<int>(OpCode);
  if (code == 2 || code == 4) {
    const bool overlay170 = code == 4;
    std::erase_if(ClosedUndoSteps, [&](const UndoStep& s) { return s.Overlay170 == overlay170; });
    (overlay170 ? UndoHeader170 : UndoHeaderNormal).RowCount = 0;
  }
}

void ResetKorVovidaBridgeState() {
  KorVovidaObject = false;
  KorVovidaRecordCount = 0;
  KorVovidaRequests.clear();
}

}  // namespace vovida
