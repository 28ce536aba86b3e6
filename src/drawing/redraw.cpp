#include "drawing/redraw.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/fill_indicator.h"
#include "drawing/buffer_drawing.h"
#include "drawing/chain_walk.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_window.h"
#include "drawing/gl_window.h"
#include "drawing/plan_fill.h"
#include "drawing/plan_pass.h"
#include "drawing/view_redraw.h"
#include "drawing/plan_target.h"
#include "drawing/point_markers.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/upcalls.h"
#include "drawing/zoomed_fill.h"
#include "model/chain_check.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/number_width.h"
#include "model/project_file.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "state/command_state.h"
#include "state/detail_frame.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/picture_registers.h"
#include "state/segment_buffers.h"
#include "state/selection.h"

namespace vovida {
namespace redraw_detail {

constexpr int16_t HourglassPointer = 11, CrosshairPointer = 2, DefaultPointer = 0;

void SetPointers(int16_t windowPointer, int16_t panelPointer) {
  up::SetToolPanelPointer(panelPointer);
  if (forms::Zeichnung1* w = ActiveDrawingWindow()) w->SetMousePointer(windowPointer);
  if (platform::Control* gl = dynamic_cast<platform::Control*>(GlDrawingCanvas)) gl->SetMousePointer(windowPointer);
}

// The fit zoom of a rectangle's extents in the window, without the cap.
double FitScale(double w, double h, double dx, double dy) {
  return std::min((w - 800) / std::max(std::fabs(dx), 0.01), (h - ToolbarHeight - 800) / std::max(std::fabs(dy), 0.01));
}

bool SameRect(int32_t o, double x1, double y1, double x2, double y2) {
  if (!OverlayTableColumns::IsOverlay(o)) return false;
  const auto& v = OverlayTable;
  return std::fabs(v.ViewX1[o] - x1) < 0.0001 && std::fabs(v.ViewX2[o] - x2) < 0.0001 &&
         std::fabs(v.ViewY2[o] - y2) < 0.0001 && std::fabs(v.ViewY1[o] - y1) < 0.0001;
}

void RememberRequest(float x1, float y1, float x2, float y2, int32_t overlay, bool clear) {
  if (RedrawRequests.size() >= 64) RedrawRequests.erase(RedrawRequests.begin());
  RedrawRequests.push_back({x1, y1, x2, y2, overlay, clear});
}

// Brings the OpenGL display lists up to date (nothing is rendered here).
void KeepGlListsUpToDate() {
  GlClearHeldKeys();
  if (CurrentOverlay == 2) {
    const double w = GlWindowTarget() ? GlWindowTarget().width : PlainWindowTarget().width;
    const double h = GlWindowTarget() ? GlWindowTarget().height : PlainWindowTarget().height;
    const auto& v = OverlayTable;
    const double fit = FitScale(w, h, v.ViewX2[2] - v.ViewX1[2], v.ViewY1[2] - v.ViewY2[2]);
    FitZoom = static_cast<float>(fit);
    const bool atFit = std::fabs(ViewScale / fit - 1) < 0.03;
    if (atFit && std::fabs(TextScale - fit) < 0.03) return;
    if (atFit) TextScale = static_cast<float>(fit);
  }
  if (GlListOverlay != CurrentOverlay || UndoChangeCount > 0 || ElementTable.Count != DrawnCount) {
    PrintMode = 10;
    GlZeichnungDrawWorld(1);
    GlZeichnungDrawWorld(2);
    GlListOverlay = CurrentOverlay;
    DrawnCount = ElementTable.Count;
    GlListScale = ViewScale;
  } else if (GlListScale != ViewScale) {
    PrintMode = 10;
    GlZeichnungDrawWorld(2);
    GlListScale = ViewScale;
  }
}

}  // namespace redraw_detail

using namespace redraw_detail;

void Redraw(float x1, float y1, float x2, float y2, int32_t overlay) {
  RememberRequest(x1, y1, x2, y2, overlay, false);
  if (RedrawSuppressed == 1) return;
  HighlightOn = 1;
  SnapMarkerKind = 0;
  SnapMarkerX = SnapMarkerY = 0;
  SnapMarkerRecord = 0;
  SnapMarkerShown = 0;

  forms::Zeichnung1& window = DrawingWindow(ActiveWindowIndex);
  if (window.WindowState() == 1) window.SetWindowState(0);
  double w = window.Width(), h = window.Height();

  double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  if (PlanMode == 1) {
    PlanViewX1 = static_cast<float>(xmin);
    PlanViewY1 = static_cast<float>(ymin);
    PlanViewX2 = static_cast<float>(xmax);
    PlanViewY2 = static_cast<float>(ymax);
  }
  // The upper zone (an element under construction) widens the whole view to take it in. An
  // argument above 500 names no overlay of its own, so the test does not apply then.
  if (ElementTable.UpperZoneEnd > 0 && overlay <= OverlayTableColumns::Size && SameRect(overlay, xmin, ymin, xmax, ymax)) {
    if (UpperZoneMinX > xmin - 200) xmin = std::min<double>(xmin, UpperZoneMinX);
    if (UpperZoneMaxX < xmax + 200) xmax = std::max<double>(xmax, UpperZoneMaxX);
    if (UpperZoneMinY > ymin - 200) ymin = std::min<double>(ymin, UpperZoneMinY);
    if (UpperZoneMaxY < ymax + 200) ymax = std::max<double>(ymax, UpperZoneMaxY);
  }
  DrawnRectX1 = ViewEdgeX = static_cast<float>(xmin);
  DrawnRectY1 = ViewEdgeY = static_cast<float>(ymin);
  DrawnRectX2 = ViewEdgeX2 = static_cast<float>(xmax);
  DrawnRectY2 = ViewEdgeY2 = static_cast<float>(ymax);
  if (WindowMode != 25) {
    PrintAreaX1 = DrawnRectX1;
    PrintAreaY1 = DrawnRectY1;
    PrintAreaX2 = DrawnRectX2;
    PrintAreaY2 = DrawnRectY2;
  }

  RedrawInProgress = 1;
  SetPointers(HourglassPointer, HourglassPointer);

  double scale = FitScale(w, h, xmax - xmin, ymin - ymax);
  if (scale > 200000) scale = 200000;
  ViewScale = static_cast<float>(scale);
  if (UseGlDrawing == 0) {
    window.SetAutoRedraw(true);
    window.Cls();
  }
  ViewOriginX = static_cast<float>((xmin + xmax) / 2);
  ViewOriginY = static_cast<float>((ymin + ymax) / 2);
  if (PlanMode == 1 && CurrentOverlay == 2) {
    FloorPlanScale = ViewScale;
    FloorPlanOriginX = ViewOriginX;
    FloorPlanOriginY = ViewOriginY;
  }
  ScreenRefX = static_cast<float>(VbRound(w / 2));
  ScreenRefY = static_cast<float>(VbRound((h - ToolbarHeight) / 2));

  bool underlay = false;
  if (overlay > 500) {
    const int32_t u = CurrentHeightCode;
    if (OverlayTableColumns::IsOverlay(u)) {
      const int32_t tail = OverlayTable.MemberChainTail[u];
      if (RowsExist(tail - 2, 3)) {
        const auto& e = ElementTable;
        const int32_t a = static_cast<int32_t>(VbRound(e.Z2[tail - 2]));
        UnderlayAngle = e.Angle[tail - 2];
        UnderlayBaseY = e.Y2[tail + 1];
        if (RowsExist(a)) {
          UnderlayCentreX = static_cast<float>(ScreenRefX - (ViewOriginX - (e.X1[a] + e.X2[a]) / 2.0) * ViewScale);
          UnderlayCentreY = static_cast<float>(ScreenRefY - (ViewOriginY - (e.Y1[a] + e.Y2[a]) / 2.0) * ViewScale);
        }
      }
    }
    if (ZoomRatio < 10 && UseGlDrawing == 0) DrawRotatedUnderlay();
    ToolPanelState = 1;
    underlay = true;
    overlay -= 500;
  }

  const int32_t r = OverlayTableColumns::IsOverlay(overlay) ? overlay : CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(r)) {
    const auto& v = OverlayTable;
    FitZoom = static_cast<float>(FitScale(w, h, v.ViewX2[r] - v.ViewX1[r], v.ViewY1[r] - v.ViewY2[r]));
    FitCentreX = (v.ViewX1[r] + v.ViewX2[r]) / 2;
    FitCentreY = (v.ViewY1[r] + v.ViewY2[r]) / 2;
  }
  ZoomRatio = FitZoom != 0 ? ViewScale / FitZoom : 1;
  DrawnScale = ViewScale;

  if (UseGlDrawing != 0) KeepGlListsUpToDate();
  if (UseGlDrawing > 1) UseGlDrawing = 1;

  if (ClickMode > 0 && UseGlDrawing == 0) {
    window.SetFillStyle(platform::FillStyle::Solid);
    window.SetFillColor(platform::QBColor(15));
    window.Line(0, 0, static_cast<float>(w), static_cast<float>(h), platform::QBColor(15), platform::LineBox::Box);
    window.SetFillStyle(platform::FillStyle::Transparent);
    double value = 15;
    MeasureNumberText(0, value, 302);
  }

  if (CurrentOverlay > 1) {
    if (std::fabs(ZoomRatio - 1) < 0.2 && HiddenRecordCount > 0) {
      for (int32_t i = 1; i <= HiddenRecordCount && i < static_cast<int32_t>(HiddenRecordList.size()); ++i) {
        const int32_t row = HiddenRecordList[i];
        if (RowsExist(row) && ElementTable.State[row] >= -2) ElementTable.State[row] = 1;
      }
      HiddenRecordCount = 0;
    }
    if (ZoomRatio < 5 && ClickMode == 0) {
      FillPlanRegions();
      ZoomedFillMode = 0;
    } else {
      FillPlanRegionsZoomed();
      ZoomedFillMode = 1;
    }
    HoverLabelShown = 0;
  }
  if (WindowMode == 34) XorMarkShown = 0;

  if (SameRect(r, x1, y1, x2, y2)) {
    SavedViewScale = 0;
  } else if (SavedViewScale == 0) {
    SavedViewScale = ViewScale;
    SavedViewOriginX = ViewOriginX;
    SavedViewOriginY = ViewOriginY;
  }

  if (CurrentOverlay == 2 && (WindowMode == 10 || WindowMode == 5) && ChimneyType > 0 && RowsExist(CurrentRefRecord)) {
    PickedX = ElementTable.X1[CurrentRefRecord];
    PickedY = -ElementTable.Y1[CurrentRefRecord];
    window.SetAutoRedraw(false);
    DrawDirectionMarker(14, ElementTable.Angle[CurrentRefRecord]);
    window.SetAutoRedraw(true);
  }

  if (UseGlDrawing == 0) {
    PrintMode = ((ClickMode > 0 || ZoomRatio > 1.001 || ViewScale > 2000) && ActiveWindowIndex < 6) ? 1 : 2;
    OpArg9 = 0;
    DrawPlan();
    if (CurrentOverlay == 2 && !underlay) {
      CurrentOverlay = 1;
      PrintMode = 1;
      OpArg9 = 0;
      DrawPlan();
      CurrentOverlay = 2;
    }
    PrinterFont font;
    PlaceDetailFrame(0, 0, font, 10);
    window.SetAutoRedraw(false);
    RedrawInProgress = 0;
    if ((CurrentOverlay == 170 && InsertMode == 19) || ActiveWindowIndex < 6) {
      RedrawView(1);
    }
    DrawPlainFillIndicator();
  }

  OpArg1 = 0;
  CheckDrawingChains();
  if (OpArg1 == 1) ModelFaulty = true;

  if (ClickMode > 0 && UseGlDrawing == 0) {
    double value = 15;
    MeasureNumberText(0, value, 302);
  }
  SetPointers(CrosshairPointer, DefaultPointer);
  HighlightOn = 0;
  if (WindowMode == 43) up::RedrawHatchPreview();
}

void ClearActiveWindow() {
  RememberRequest(0, 0, 0, 0, 0, true);
  forms::Zeichnung1& w = DrawingWindow(ActiveWindowIndex);
  w.SetAutoRedraw(true);
  w.Cls();
}

void VisibleModelArea(float& x1, float& y1, float& x2, float& y2) {
  // A view scale of 0 or below (no view yet) counts as 1 rather than dividing by it.
  const double s = ViewScale > 0 ? ViewScale : 1.0;
  forms::Zeichnung1* w = ActiveDrawingWindow();
  const double width = w ? w->Width() : ActiveWindowWidth, height = w ? w->Height() : ActiveWindowHeight;
  const double halfW = (width - 800) / 2.0 / s;
  const double halfH = (height - ToolbarHeight - 800) / 2.0 / s;
  x1 = static_cast<float>(ViewOriginX - halfW);
  x2 = static_cast<float>(ViewOriginX + halfW);
  y1 = static_cast<float>(ViewOriginY - halfH);
  y2 = static_cast<float>(ViewOriginY + halfH);
}

void DrawRotatedUnderlay() {
  const PlanTarget t = PlainWindowTarget();
  t.SetStyle(2);
  const double s = SinDeg(UnderlayAngle), c = CosDeg(UnderlayAngle);
  const double k = (UnderlayAngle > 90 || UnderlayAngle < -90) ? -1 : 1;
  if (CurrentOverlay > 1) {
    const auto& e = ElementTable;
    auto image = [&](double x, double y, double& sx, double& sy) {
      const double u = x * ViewScale, v = (y - UnderlayBaseY) * k * ViewScale;
      sx = UnderlayCentreX + u * c + v * s;
      sy = UnderlayCentreY + v * c - u * s;
    };
    WalkMemberRows(CurrentHeightCode, WalkChainOnly, [&](int32_t row) {
      if (e.State[row] > 0 && e.Kind[row] != 116 && e.Kind[row] != 141) {
        double ax, ay, bx, by;
        image(e.X1[row], e.Y1[row], ax, ay);
        image(e.X2[row], e.Y2[row], bx, by);
        t.Line(ax, ay, bx, by, platform::QBColor(8));
      }
      return true;
    });
  }
  t.SetStyle(0);
}

void HighlightCurrentElement() {
  if (CurrentOverlay == 2) return;
  const auto& e = ElementTable;
  const int32_t R = CurrentRefRecord, O = CurrentOwnerRecord;
  if (!RowsExist(R, 3)) return;
  if (O == 0) {
    const float keepX = SnapX, keepY = SnapY;
    SnapY = e.Y2[R + 2];
    int16_t style = 5;
    if (e.X1[R + 2] != e.X1[R + 3]) {
      ProfileSide = -1;
      ProfileBaseX = e.X2[R + 3];
      style = 6;
    } else {
      ProfileSide = 1;
      ProfileBaseX = e.X1[R + 3];
    }
    SnapX = ProfileBaseX;
    float none = 0;
    DrawPointMarker(style, none);
    SnapX = keepX;
    SnapY = keepY;
    HighlightCount = 0;
    return;
  }
  if (!RowsExist(O, 2) || !OverlayTableColumns::IsOverlay(CurrentOverlay)) return;
  const int32_t T = OverlayTable.MemberChainTail[CurrentOverlay];
  if (RowsExist(T + 1) && e.Z2[T + 1] > 0 && e.Z2[T + 1] < 5) return;
  if (std::fabs(e.X1[R + 2] - e.X1[R + 3]) < 0.001) {
    ProfileSide = 1;
    ProfileBaseX = e.X1[R + 3];
  } else {
    ProfileSide = -1;
    ProfileBaseX = e.X2[R + 3];
  }
  int rafters = 0;
  WalkMemberRows(CurrentOverlay, WalkChainOnly, [&](int32_t row) {
    if (e.State[row] > 0 && (e.Kind[row] == 10 || (e.Kind[row] == 145 && e.Param[row] == 10))) ++rafters;
    return rafters <= 1;
  });
  if (CurrentOverlay > 2 && rafters == 2) {
    const int32_t face = static_cast<int32_t>(e.Z1[O + 2]);
    if (e.Param[O + 1] == 4114 && e.Z1[O + 2] > O && RowsExist(face)) {
      OpCode = 4;
      OpArg1 = static_cast<float>(face);
      up::RoofFaceOps();
      HighlightCount = 0;
      const int32_t n = static_cast<int32_t>(OpArg2);
      for (int32_t k = 1; k < n && k + 1 <= PointBufferLast(); ++k) {
        ++HighlightCount;
        AddHighlightSegment(HighlightCount, PointBuffer.X[k], PointBuffer.Y[k], PointBuffer.X[k + 1],
                            PointBuffer.Y[k + 1], HighlightCount, 12);
      }
    } else {
      HighlightCount = 1;
      AddHighlightSegment(1, e.X1[O], e.Y1[O], e.X2[O], e.Y2[O], 1, 12);
    }
    if (UseGlDrawing != 0) {
      GlZeichnungDisplay();
    } else {
      forms::Zeichnung1& w = DrawingWindow(ActiveWindowIndex);
      w.SetAutoRedraw(false);
      w.Cls();
      DrawHighlightSegments();
    }
  }
  if (CurrentOverlay < 3 || CurrentTool == 126) return;
  DrawingWindow(ActiveWindowIndex).SetAutoRedraw(false);
  SnapX = ProfileBaseX;
  SnapY = e.Y1[R + 2];
  float none = 0;
  DrawPointMarker(e.X1[R + 2] != e.X1[R + 3] ? 6 : 5, none);
}

void ResetRedrawState() {
  ResetViewState();
  ResetRedrawStateValues();
  RedrawRequests.clear();
  ProfileBaseX = 0;
}

}  // namespace vovida
