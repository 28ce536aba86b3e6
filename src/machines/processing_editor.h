// Services of the processing editor window (frmMaschinenBearbeitungen) that the plan tools call.
#pragma once
#include <cstdint>
#include <vector>

namespace vovida {

// The editor switches its drawing captions between drawing and moving after FreeClickState. Not
// built yet: each call keeps the state it was asked to show.
void ProcessingEditorSetZeichen();
inline std::vector<int32_t> ProcessingEditorSetZeichenStates;

inline void ResetProcessingEditorState() { ProcessingEditorSetZeichenStates.clear(); }

}  // namespace vovida
