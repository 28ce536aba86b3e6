// What the last redraw left for the drawing windows: the view before a zoom (for the zoom back), the
// extent of the drawing, and the scales of the print sheet.
#pragma once

namespace vovida {

// The previous view, kept by the redraw when a zoom left the full view (SavedViewScale is
// state/main_window_state.h).
inline float SavedViewOriginX = 0, SavedViewOriginY = 0;
// The extent rectangle of the drawing computed by the last redraw.
inline float DrawingExtentX1 = 0, DrawingExtentY1 = 0, DrawingExtentX2 = 0, DrawingExtentY2 = 0;
// The drawing's and the legend's scale (1 : n) of the print sheet.
inline float DrawingScale = 100, LegendScale = 100;

inline void ResetRedrawStateValues() {
  SavedViewOriginX = SavedViewOriginY = 0;
  DrawingExtentX1 = DrawingExtentY1 = DrawingExtentX2 = DrawingExtentY2 = 0;
  DrawingScale = LegendScale = 100;
}

}  // namespace vovida
