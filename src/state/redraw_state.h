// State of the plan redraw that commands and windows read and set: the switches that steer a
// redraw, the view values it derives (fit zoom, zoom ratio, drawn and print rectangles, the saved
// view), the OpenGL list bookkeeping, the visible rectangle of the fills, the fill switches and the
// hover marker state it clears. UseGlDrawing, CurrentHeightCode, ToolPanelState and
// RoofLayerVisible are in state/project_state.h; RedrawInProgress (busy while drawing),
// ZoomedFillMode, ChimneyType and DimensionValues in state/interaction_registers.h. The redraw itself is drawing/redraw.h.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/interaction_registers.h"
#include "state/project_state.h"

namespace vovida {

// 1: Redraw returns at once (bulk operations set it around their many inner redraws).
inline int32_t RedrawSuppressed = 0;

// The zoom against the reference overlay's remembered view (FitZoom, FitCentreX/Y and the
// ViewEdge values are in model/edit_steps.h, which sets them too).
inline float ZoomRatio = 1;
inline float DrawnScale = 0;
// The ordered rectangle of the last redraw (after the upper-zone widening).
inline float DrawnRectX1 = 0, DrawnRectY1 = 0, DrawnRectX2 = 0, DrawnRectY2 = 0;
// The same rectangle for printing; kept while the print layout (WindowMode 25) runs.
inline float PrintAreaX1 = 0, PrintAreaY1 = 0, PrintAreaX2 = 0, PrintAreaY2 = 0;
// The floor plan's ordered rectangle before the widening (PlanMode 1), for the 3D view commands.
inline float PlanViewX1 = 0, PlanViewY1 = 0, PlanViewX2 = 0, PlanViewY2 = 0;
// The view before the first zoom away from the overlay's remembered view (SavedViewScale 0 =
// none; SavedViewScale itself is in main_window_state.h).
inline float SavedViewOriginX = 0, SavedViewOriginY = 0;
// The extent rectangle of the drawing computed by the last redraw.
inline float DrawingExtentX1 = 0, DrawingExtentY1 = 0, DrawingExtentX2 = 0, DrawingExtentY2 = 0;
// The drawing's and the legend's scale (1 : n) of the print sheet.
inline float DrawingScale = 100, LegendScale = 100;
// The print dialog's page layout (its option group): 0 up to five drawing windows composed on one
// sheet, 1 one page; 2, 4 and 5 two pages side by side, 3, 4 and 5 two pages one above the other.
inline int32_t PrintPageLayout = 1;

// OpenGL display lists: the overlay and zoom they were compiled for (-1 = never compiled).
inline int32_t GlListOverlay = -1;
inline float GlListScale = 0;

// The hover marker of the mouse move, erased by every redraw.
inline int32_t SnapMarkerKind = 0, SnapMarkerRecord = 0, SnapMarkerShown = 0;
inline float SnapMarkerX = 0, SnapMarkerY = 0;
inline int32_t HoverLabelShown = 0;
inline int32_t XorMarkShown = 0;
// The rotated underlay: anchor on screen (twips), base y of the underlay overlay, angle.
inline float UnderlayCentreX = 0, UnderlayCentreY = 0, UnderlayBaseY = 0, UnderlayAngle = 0;

// Visible rectangle of the last fill as window edges in twips (the rectangle in view coordinates,
// ClipMinX to ClipMaxY, and ClickMode and PrintMode are in state/plot_context.h).
inline float ClipLeft = 0, ClipRight = 0, ClipTop = 0, ClipBottom = 0;
// The shown rows of the overlay in walk order, as the region pass of the fill met them
// (entries 0 to FillRowCount - 1). Read by the fill's later passes and by the plan editing.
inline std::vector<int32_t> FillRowList;
inline int32_t FillRowCount = 0;

// Filled drawing per window slot (1 to 5) and view class: 1 while a 3D pick is active, 2 the
// floor plan, 3 every other overlay.
inline std::array<std::array<int16_t, 4>, 7> WindowFillSwitch{};
// The colour dialog's roof-layer frame: layers drawn at all, and only the visible ones (else all).
inline bool RoofLayersDrawn = false;
inline bool RoofLayersOnlyVisible = true;

// The brush (a colour) the boards of the plain fill are filled with.
inline uint32_t BoardFillBrush = 0;

inline void ResetRedrawStateValues() {
  BoardFillBrush = 0;
  RedrawSuppressed = 0;
  ZoomRatio = 1;
  DrawnScale = 0;
  DrawnRectX1 = DrawnRectY1 = DrawnRectX2 = DrawnRectY2 = 0;
  PrintAreaX1 = PrintAreaY1 = PrintAreaX2 = PrintAreaY2 = 0;
  PlanViewX1 = PlanViewY1 = PlanViewX2 = PlanViewY2 = 0;
  SavedViewOriginX = SavedViewOriginY = 0;
  DrawingExtentX1 = DrawingExtentY1 = DrawingExtentX2 = DrawingExtentY2 = 0;
  DrawingScale = LegendScale = 100;
  PrintPageLayout = 1;
  GlListOverlay = -1;
  GlListScale = 0;
  SnapMarkerKind = SnapMarkerRecord = SnapMarkerShown = 0;
  SnapMarkerX = SnapMarkerY = 0;
  HoverLabelShown = XorMarkShown = 0;
  UnderlayCentreX = UnderlayCentreY = UnderlayBaseY = UnderlayAngle = 0;
  ClipLeft = ClipRight = ClipTop = ClipBottom = 0;
  FillRowList.clear();
  FillRowCount = 0;
  for (auto& w : WindowFillSwitch) w = {0, 0, 1, 1};
  RoofLayersDrawn = false;
  RoofLayersOnlyVisible = true;
}

}  // namespace vovida
