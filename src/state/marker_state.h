// Registers that the markers, cursor symbols and direction aids over the plan read and write: the
// snap point's height and 3D origin, the input directions of free clicking, the clicked path of
// the measuring tools, the field-division points and the suppression switch of the aids.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "state/interaction_registers.h"
#include "state/plan_render_state.h"
#include "state/processing_panel_state.h"

namespace vovida {

// Height of the snap point when it was picked in a 3D view (WorkLong20 1 or more).
inline float SnapZ = 0;
// 1 while free clicking ("frei(f)") is on; it indexes DimensionValues.
inline int32_t FreeClickOn = 0;
// The input directions DimensionValues (cell 0 while free clicking is off, cell 1 while it is on)
// are in state/interaction_registers.h.
// ViewDirectionAngle (the viewing direction of the 3D views, which the perspective placement of
// the snap point overwrites) is in state/processing_panel_state.h.
// The clicked path of the measuring, area and plate tools (model units, points 1 to
// PathPointCount, state/interaction_registers.h; entry 0 unused). PostChimneyInputActive is there
// too.
inline std::vector<float> PathX, PathY;
// 1: the direction aids draw nothing (the rafter division's copy step).
inline int32_t DirectionAidsSuppressed = 0;
// Set to 2 by the aids of a chosen point direction.
inline int32_t PickClickState = 0;
// Reference points of the field division (point 2 at (0, 0) = none). In the field and board
// division the first division point is PrintOffsetX/Y (state/plan_render_state.h; -2000 in
// PrintOffsetX = none), which the print layout uses as the sheet centre.
inline float DivisionPoint1X = 0, DivisionPoint1Y = 0, DivisionPoint2X = 0, DivisionPoint2Y = 0;
inline float DivisionPoint3X = 0, DivisionPoint3Y = 0;
// The field-division dialog's box "Achsmass bekannt".
inline bool DivisionCentreDistanceKnown = false;
// The tool panel's " Masskette" label shows its text in QB colour 15 (the dimension chain chosen).
inline bool DimensionChainChosen = false;

inline void ResetMarkerState() {
  SnapZ = 0;
  FreeClickOn = 0;
  PathX.assign(1, 0.0f);
  PathY.assign(1, 0.0f);
  DirectionAidsSuppressed = 0;
  PickClickState = 0;
  DivisionPoint1X = DivisionPoint1Y = DivisionPoint2X = DivisionPoint2Y = 0;
  DivisionPoint3X = DivisionPoint3Y = 0;
  DivisionCentreDistanceKnown = false;
  DimensionChainChosen = false;
}

}  // namespace vovida
