// The processing panels' state that the processing model reads: the processing kind chosen in the
// palette and the panel check boxes, and the member view's steel-part entry.
#pragma once
#include <cstdint>
#include <string>

namespace vovida {

// The processing kind chosen in the panels' palette (1 " Zapfen" to 31).
inline int32_t ProcessingEditMode = 0;
// The steel connector or processing name chosen in the panels, and the execution option chosen
// (compared with UI texts such as "Beide Enden").
inline std::string SelectedProcessingName, ProcessingExecutionText;
// The panel boxes "Mittig", "links", "rechts" and "unten" (1 ticked).
inline int32_t ProcessingCentred = 0, LeftSideChecked = 0, RightSideChecked = 0, LowerSideChecked = 0;
// Above 0 while the member view's steel-part entry is open.
inline int32_t SteelPartEntryMode = 0;
// -1 while the processing editor runs on the element mode (its clicks go to the editor first).
inline int32_t ProcessingEditorActive = 0;
// Set to 1 when a processing in the element view moved (the view is built again).
inline int32_t ElementGeometryChanged = 0;
// The plan direction from the eye of the 3D view of the model to the centre of the floor plan's view
// rectangle, set while a processing is drawn into that view.
inline float ViewDirectionAngle = 0;

inline void ResetProcessingPanelState() {
  ProcessingEditMode = 0;
  SelectedProcessingName.clear();
  ProcessingExecutionText.clear();
  ProcessingCentred = LeftSideChecked = RightSideChecked = LowerSideChecked = 0;
  SteelPartEntryMode = 0;
  ProcessingEditorActive = 0;
  ElementGeometryChanged = 0;
  ViewDirectionAngle = 0;
}

}  // namespace vovida
