// The wrappers through which the program reaches its modelling component: creation, the row count
// of its model mirror and the two undo histories.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vovida {

// True once the component object exists.
inline bool KorVovidaObject = false;
// The component's count of model rows (its mirror of the table).
inline int32_t KorVovidaRecordCount = 0;
// Requests made of the component that it has nothing to do for yet, in order.
inline std::vector<std::string> KorVovidaRequests;

// Creates the component object when none exists yet; true when it exists afterwards.
bool EnsureKorVovida();
// IKorVovida.GetRecordCount: the component's count of model rows.
int32_t KorVovidaGetRecordCount();

// Hands the pending changes to the normal history as one step (nothing in overlay 170 or while the
// active window's type sub-code lies between 169 and 170).
void UndoPushChanges();
// The same for overlay 170's history, in any overlay.
void UndoPushChangesOverlay170();
// Step back / forward in the normal history and in overlay 170's. OpFlag1 = -1 on entry restores
// even a step made in another view; on return OpFlag1 = -1 when a step was restored.
void UndoFetchStepBack();
void UndoFetchStepBackOverlay170();
void UndoFetchStep();
void UndoFetchStepOverlay170();
// OpArg1 = the number of steps the history holds.
void GetUndoStepCount();
void GetUndoStepCountOverlay170();
// OpCode 2 clears the normal history, 4 overlay 170's; 1 and 3 have no effect.
void UndoHistoryOps();

void ResetKorVovidaBridgeState();

}  // namespace vovida
