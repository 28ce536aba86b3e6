#include "drawing/plan_pass.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/dimension_text.h"
#include "drawing/drawing_window.h"
#include "drawing/label_pass.h"
#include "drawing/plan_fonts.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_output.h"
#include "drawing/symbol_pass.h"
#include "drawing/text_block_drawing.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/text_hits.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace plan_pass_detail {

bool LayerFilterPasses(int32_t row) {
  const auto& t = ElementTable;
  const int32_t ref = t.Ref[row];
  return ref >= 1 && t.IsRow(ref) && t.Kind[ref] == ElementKind::Text && ref == FillIndex &&
         (t.Y1[ref] == 47121 || t.Y1[ref] == 47122);
}

void ListBlock(int32_t row) {
  const auto& t = ElementTable;
  const bool memberView = (PlanMode == 20 || PlanMode == 40 || PlanMode == 50);
  if (PrintMode == 5) {
    if (memberView && CurrentOverlay == 170) {
      up::PrintListRows(row, PlotRefX - (PlotOriginX - t.X1[row]) * PlotScale,
                        PlotRefY - (PlotOriginY + t.Y1[row]) * PlotScale, 25);
    } else if (PlanMode == 1 && CurrentRoofLayerRow > 0) {
      const double q = PrintScaleDivisor / 56700.0;
      up::PrintListRows(row, static_cast<float>(PrintPageWidthPx - 3120 * q), static_cast<float>(-700 * q), 25);
    }
    return;
  }
  platform::Canvas* w = PlotWindowTarget();
  if (memberView) {
    if (CurrentOverlay == 170) {
      up::PrintListRows(row, ScreenRefX - (ViewOriginX - t.X1[row]) * ViewScale,
                        ScreenRefY - (ViewOriginY + t.Y1[row]) * ViewScale, 0);
    } else {
      up::PrintListRows(row, static_cast<float>(ActiveWindowWidth - 2100), -700, 0);
    }
    (void)w;
  } else if (PlanMode == 1 && CurrentRoofLayerRow > 0) {
    up::PrintListRows(row, static_cast<float>(ActiveWindowWidth - 2100), -700, 0);
  }
}

void PaintRow(int32_t row) {
  auto& t = ElementTable;
  switch (t.Kind[row]) {
    case 254:
      ListBlock(row);
      return;
    case ElementKind::TextBlockHead:
      FullColourFlag = 1;
      PlotTextBlock(row, t.X1[row], -t.Y1[row], 0);
      return;
    case 281: {
      const float code = OpCode;
      OpCode = static_cast<float>(row);
      OpArg1 = 0;
      FullColourFlag = 1;
      up::DrawTableObject();
      OpCode = code;
      return;
    }
    default:
      break;
  }
  if (PaintDimensionRecord(row, false)) return;
  if (PaintProfileMarkRecord(row)) return;
  PaintPlanSymbolRecord(row);
}

}  // namespace plan_pass_detail

void SetUpPlanPassScale() {
  double F = 1;
  if (PrintMode == 5 && SettingsMatrix(10, 2) > 0 && PrintScaleDivisor != 0) F = 4.8 * 11823 / PrintScaleDivisor;
  const float a1 = OpArg1, a2 = OpArg2, a3 = OpArg3;
  RedrawView(4);
  const double M = OpArg1;
  OpArg1 = a1;
  OpArg2 = a2;
  OpArg3 = a3;
  const double k = F * PlotScale * M / 62500.0;
  const float s = SettingsMatrix(2, 31);
  if (PrintMode >= 6 && PrintMode <= 8)
    PlotTextScale = static_cast<float>(k);
  else if (s > -0.0002f && s < 1.0001f)
    PlotTextScale = static_cast<float>(s + (1 - s) * k);
  else
    PlotTextScale = static_cast<float>(0.5 + 0.5 * k);
  const float s131 = SettingsMatrix(1, 31);
  if (s131 > 0.29f && s131 < 3.1f) PlotTextScale = static_cast<float>(PlotTextScale * s131 * CustomerTextFactor());
  PlanPass.F = F;
  PlanPass.M = M;
  PlanPass.u = PlotScale != 0 ? PlotTextScale / PlotScale / F : 0;
}

RecordFrame FrameOfRecord(int32_t row) {
  const auto& e = ElementTable;
  RecordFrame f;
  f.P1 = {e.X1[row], e.Y1[row]};
  f.A = e.Angle[row];
  f.u = PlanPass.u;
  const double c = CosDeg(f.A), s = SinDeg(f.A);
  f.t = {c, s};
  f.n = {s, -c};
  f.tu = f.t * f.u;
  f.nu = f.n * f.u;
  f.colour = e.SubCode[row];
  return f;
}

void PlanNumber(PlanPoint p, double angle, float value, int32_t mode, int32_t colour) {
  PlotDimensionText(static_cast<float>(p.x), static_cast<float>(-p.y), static_cast<float>(angle), value, mode, colour);
}

void AddPlanHit(int32_t row, double x, double y, bool clipTest) {
  if (PrintMode >= 4 || TextItemCounter >= TextHitLimit) return;
  if (clipTest && !(ClipMinX < x && x < ClipMaxX && ClipMinY < y && y < ClipMaxY)) return;
  AddTextHit(row, static_cast<float>(ScreenRefX - (ViewOriginX - x) * ViewScale),
             static_cast<float>(ScreenRefY - (ViewOriginY - y) * ViewScale));
}

void DrawPlan() {
  using namespace plan_pass_detail;
  if (ViewScale == 0) return;
  auto& t = ElementTable;
  // Target set-up.
  platform::Canvas* window = nullptr;
  bool autoRedrawSaved = false, restoreAutoRedraw = false;
  if (PrintMode == 5) {
    if (SettingsMatrix(10, 2) <= 0 && !PrinterHandle) {
      platform::PrinterObject& p = platform::Printer();
      if (PrintPageHeightPx < PrintPageWidthPx) {
        p.SetScaleTop(static_cast<float>(PrinterProfileOffsets.LandscapeTop + PrinterProfileOffsets.LandscapeHeightAdjust / 2));
        p.SetScaleLeft(static_cast<float>(-PrinterProfileOffsets.LandscapeLeft + PrinterProfileOffsets.LandscapeWidthAdjust / 2));
      } else {
        p.SetScaleTop(static_cast<float>(-PrinterProfileOffsets.PortraitTop + PrinterProfileOffsets.PortraitHeightAdjust / 2));
        p.SetScaleLeft(static_cast<float>(-PrinterProfileOffsets.PortraitLeft + PrinterProfileOffsets.PortraitWidthAdjust / 2));
      }
      PrintScaleDivisor = 567;
    }
    SelectPrinterPen(StandardColour(0), SettingsMatrix(11, 2) > 0 ? 0 : 1);
  }
  if (PrintMode == 3) {
    window = PlotWindowTarget();
    if (OpArg12 > 0 && window) {
      autoRedrawSaved = window->AutoRedraw();
      restoreAutoRedraw = true;
      window->SetAutoRedraw(true);
    }
    const int32_t start = static_cast<int32_t>(OpArg10);
    if (!t.IsRef(start) || t.State[start] < 1) {
      if (restoreAutoRedraw) window->SetAutoRedraw(autoRedrawSaved);
      return;
    }
  }
  // Scale.
  if (PrintMode != 5) {
    PlotScale = ViewScale;
    PlotRefX = ScreenRefX;
    PlotRefY = ScreenRefY;
    PlotOriginX = ViewOriginX;
    PlotOriginY = ViewOriginY;
    if (PrintMode >= 6 && PrintMode <= 8)
      PlotScale = LayoutTwipsPerMetre;
    else if (ClickMode > 0)
      PlotScale = PreviewPlotScale;
  }
  SetUpPlanPassScale();
  // Pass state.
  if (!(PrintMode == 3 || (PrintMode >= 6 && PrintMode <= 8))) {
    WorkLong14 = 0;
    if (CurrentOverlay >= 2) {
      TextItemCounter = 0;
      HitPairPending = 0;
    }
  }
  if (platform::Canvas* c = PrintMode == 5 ? PlotPrinterTarget() : PlotWindowTarget())
    c->SetTextAlign(platform::AlignLeft | platform::AlignBottom);
  TextFontIndex = 3;
  const bool layerFilter = CurrentOverlay == 2 && PlanMode == 1 && LayerViewMode == 1;
  // First walk: the plain dimension lines of kind 276 under everything else.
  if (PrintMode == 1 || PrintMode == 2 || PrintMode == 5) {
    WalkDrawingChain(true, true, [&](int32_t row) {
      if (t.State[row] > 0 && t.Kind[row] == 276) PaintDimensionRecord(row, true);
    });
  }
  PlaceholderProjectTexts[1] = ProjectClient;
  PlaceholderProjectTexts[2] = ProjectName;
  PlaceholderProjectTexts[3] = ProjectTown;
  PlaceholderProjectTexts[4] = ProjectStreet;
  TextBlockDrawn = 0;
  // Main walk.
  WalkDrawingChain(false, false, [&](int32_t row) {
    if (layerFilter && !LayerFilterPasses(row)) return;
    if (!(t.State[row] > 0 && t.Kind[row] > 199)) return;
    CurrentPlotRecord = row;
    TextAnchor = 0;
    if (std::fabs(t.X1[row]) > 100000 || std::fabs(t.Y1[row]) > 100000) return;
    FullColourFlag = 0;
    TextHitRecord = row;
    PaintRow(row);
  });
  DrawSymbolRecords();
  DrawLabelRecords();
  if (PrintMode == 5) ReleasePrinterPen();
  if (PrintMode == 3) {
    if (WindowMode == 4 && TextItemCounter > 0 && PickedTextHit > 0 && PickedTextHit <= TextHitLimit) {
      TextHitList.X[PickedTextHit] = TextHitList.X[TextItemCounter];
      TextHitList.Y[PickedTextHit] = TextHitList.Y[TextItemCounter];
      TextHitList.Record[PickedTextHit] = TextHitList.Record[TextItemCounter];
      --TextItemCounter;
    }
    if (restoreAutoRedraw) window->SetAutoRedraw(autoRedrawSaved);
  }
}

}  // namespace vovida
