#include "drawing/print_sheet_frames.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/magnifier.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/plan_target.h"
#include "drawing/upcalls.h"
#include "drawing/window_slots.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "state/view_state.h"

namespace vovida {
namespace print_sheet_frames_detail {

struct View {
  double s, ox, oy;
};

// The live view for the window that was active at the start, else the window's remembered one.
View ViewOf(int32_t slot, int32_t liveSlot) {
  if (slot == liveSlot) return {ViewScale, ViewOriginX, ViewOriginY};
  const DrawingWindowSlotRecord& r = DrawingWindowSlots[slot];
  return {r.WindowScale, r.WindowViewOriginX, r.WindowViewOriginY};
}

bool SlotOpen(int32_t w) { return w >= 1 && w <= 6 && WindowOpen[w] > 0; }

struct Box {
  double l, t, r, b;
};

void DrawBox(const PlanTarget& t, const Box& b, platform::Color c) {
  t.Line(b.l, b.t, b.r, b.t, c);
  t.Line(b.r, b.t, b.r, b.b, c);
  t.Line(b.r, b.b, b.l, b.b, c);
  t.Line(b.l, b.b, b.l, b.t, c);
}

// The list block of an element plan: the first column box and, when the lines do not fit on the
// page, the second one (empty when none).
struct ListBlock {
  Box first{}, second{};
  bool hasSecond = false;
};

ListBlock ListBlockBoxes(double R, double T, double ratio, double IH) {
  ListBlock lb;
  const double k2 = PrintScaleDivisor / 56700.0;
  const double fit = k2 != 0 ? VbRound((PrintPageHeightPx + k2 * IH) / (k2 * 200)) - 4 : 0;
  const bool firstLine = SettingsMatrix(6, 26) == 1 && !TextLines.empty() && !TextLines[0].empty();
  int count = 0, v = 201;
  for (int i = firstLine ? 0 : 1; i <= 200; ++i) {
    if (i >= static_cast<int>(TextLines.size()) || TextLines[i].empty()) {
      v = i;
      break;
    }
    ++count;
  }
  double height;
  if (count > fit) {
    lb.second = {R - 6600 * ratio, T, R - 3300 * ratio, T + ratio * 200 * (count - fit)};
    lb.hasSecond = true;
    height = 200 * (fit + 3);
  } else {
    height = 200.0 * (v + 3);
  }
  lb.first = {R - 3300 * ratio, T, R, T + ratio * height};
  return lb;
}

// The printable area of the sheet in one window of the sheet (entry `entry`, slot w).
void DrawSheetInWindow(int entry, int32_t w, int32_t mainSlot, const View& v, double hw, double hh, double IW,
                       double IH) {
  const double s = v.s;
  const float driver = SettingsMatrix(10, 2);
  // Margins in twips of the screen: (m + 1) mm of paper at the print scale 1 : LegendScale. A
  // scale of 0 or below has no paper size to measure them on: no margins then.
  const bool margins = driver > 0 && driver != 3 && LegendScale > 0;
  double mL = 0, mR = 0, mT = 0, mB = 0;
  if (margins) {
    const bool portrait = PrintPageHeightPx >= PrintPageWidthPx;
    up::PrinterMargins(portrait, mL, mR, mT, mB);
    for (double* m : {&mL, &mR, &mT, &mB}) *m = s * (*m + 1) * LegendScale / 1000.0;
  }

  forms::Zeichnung1& mainWindow = DrawingWindow(mainSlot);
  forms::Zeichnung1& window = DrawingWindow(w);
  PlanTarget t;
  if (UseGlDrawing != 0) t = GlWindowTarget();
  const bool gl = static_cast<bool>(t);
  if (!gl) {
    window.Cls();
    t = WindowTarget(w);
  }
  // The OpenGL window lies over the plain window it stands for.
  const double dx = window.Left() - mainWindow.Left(), dy = window.Top() - mainWindow.Top();

  const double cx = hw - s * (v.ox - PrintOffsetX) - dx, cy = hh - s * (v.oy - PrintOffsetY) - dy;
  double L = hw - s * (v.ox - (PrintOffsetX - PrintSheetWidth / 2.0)) - dx;
  double R = hw - s * (v.ox - (PrintOffsetX + PrintSheetWidth / 2.0)) - dx;
  double T = hh - s * (v.oy - (PrintOffsetY - PrintSheetHeight / 2.0)) - dy;
  double B = hh - s * (v.oy - (PrintOffsetY + PrintSheetHeight / 2.0)) - dy;
  if (driver > 0) {
    L += mL;
    R -= mR;
    T += mT;
    B -= mB;
  }
  double ratio;
  if (!gl && driver > 0)
    ratio = LegendScale * s / 57600.0;
  else
    ratio = PrintPageWidthPx != 0 ? s * PrintSheetWidth / PrintPageWidthPx : 0;
  Box info{R - ratio * IW, B + ratio * IH, R, B};

  ListBlock list;
  const bool listBlock = !gl && TextBlockDrawn == 0 && (PlanMode == 20 || PlanMode == 40 || PlanMode == 50);
  if (listBlock) list = ListBlockBoxes(R, T, ratio, IH);

  const double W = t.width, H = t.height - ToolbarHeight;
  L = std::max(L, -300.0);
  T = std::max(T, -300.0);
  R = std::min(R, W + 300);
  B = std::min(B, H + 300);
  if (gl) info = {R - ratio * IW, B + ratio * IH, R, B};
  if (!(L < W + 300 && T < H + 300 && R > -300 && B > -300)) return;

  const platform::Color blue = platform::QBColor(9), red = platform::QBColor(12);
  t.Circle(cx, cy, 70, blue);
  t.SetWidth(2);
  DrawBox(t, {L, T, R, B}, blue);
  if (PreviewInfoBlock) {
    DrawBox(t, info, blue);
    if (listBlock && entry == 1) {
      t.SetStyle(2);
      DrawBox(t, list.first, blue);
      if (list.hasSecond) DrawBox(t, list.second, blue);
      t.SetStyle(0);
    }
  }
  t.SetWidth(1);
  const bool splitVertical = PrintPageLayout == 2 || PrintPageLayout == 4 || PrintPageLayout == 5;
  const bool splitHorizontal = PrintPageLayout == 3 || PrintPageLayout == 4 || PrintPageLayout == 5;
  t.Line(cx, T, cx, cy - 70, splitVertical ? red : blue);
  t.Line(cx, B, cx, cy + 70, splitVertical ? red : blue);
  t.Line(L, cy, cx - 70, cy, splitHorizontal ? red : blue);
  t.Line(R, cy, cx + 70, cy, splitHorizontal ? red : blue);
}

// Where another window of a composed sheet lies on it, and its member rows there.
void DrawComposedWindow(int entry, int32_t w, int32_t mainSlot, int32_t startSlot, const View& v, double hw,
                        double hh) {
  forms::Zeichnung1& mainWindow = DrawingWindow(mainSlot);
  forms::Zeichnung1& window = DrawingWindow(w);
  const double dx = window.Left() - mainWindow.Left() - 30, dy = window.Top() - mainWindow.Top();
  const Box place{dx, dy, dx + window.Width() - 80, dy + window.Height() - ToolbarHeight};
  const double s = v.s;
  const Box sheet{hw - s * (v.ox - (PrintOffsetX - PrintSheetWidth / 2.0)),
                  hh - s * (v.oy - (PrintOffsetY - PrintSheetHeight / 2.0)),
                  hw - s * (v.ox - (PrintOffsetX + PrintSheetWidth / 2.0)),
                  hh - s * (v.oy - (PrintOffsetY + PrintSheetHeight / 2.0))};
  const Box O{std::max(place.l, sheet.l), std::max(place.t, sheet.t), std::min(place.r, sheet.r),
              std::min(place.b, sheet.b)};
  const PlanTarget t = WindowTarget(mainSlot);
  if (O.r - O.l > 20 && O.b - O.t > 20 && PrintSheetWindowFrame[entry] == 1) {
    mainWindow.SetFillStyle(platform::FillStyle::Solid);
    mainWindow.SetFillColor(platform::QBColor(7));
    t.SetWidth(2);
    mainWindow.Line(static_cast<float>(O.l), static_cast<float>(O.t), static_cast<float>(O.r),
                    static_cast<float>(O.b), platform::QBColor(1), platform::LineBox::Box);
    t.SetWidth(1);
    mainWindow.SetFillStyle(platform::FillStyle::Transparent);
  }
  if (!(O.r > O.l && O.b > O.t)) return;

  const double cwx = dx + window.Width() / 2.0, cwy = dy + (window.Height() - ToolbarHeight) / 2.0;
  const View wv = ViewOf(w, startSlot);
  if (!(wv.s > 0)) return;
  ElementTable.UpperZoneEnd = 0;
  up::SwitchWindowContext(w);
  const double xlo = wv.ox + (O.l - cwx) / wv.s, xhi = wv.ox + (O.r - cwx) / wv.s;
  const double ylo = wv.oy + (O.t - cwy) / wv.s, yhi = wv.oy + (O.b - cwy) / wv.s;

  // The member chain from its newest row to its oldest, then drawn oldest first. The visited rows
  // are kept here, not in the table's mark column, which holds the user's marks.
  const auto& e = ElementTable;
  std::vector<int32_t> visited;
  int32_t r = OverlayTable.MemberChainHead[CurrentOverlay];
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  while (e.IsRef(r) && static_cast<int64_t>(visited.size()) < e.Capacity) {
    visited.push_back(r);
    if (r == tail || e.Link[r] == r) break;
    r = e.Link[r];
  }
  for (auto it = visited.rbegin(); it != visited.rend(); ++it) {
    const int32_t row = *it;
    if (e.State[row] < 1) continue;
    double xs, ys, xe, ye;
    if (!ClipRowToBox(row, xlo, xhi, ylo, yhi, xs, ys, xe, ye)) continue;
    const int style = static_cast<int>(VbRound(e.Ref[row] / 10.0));
    const int width = e.Ref[row] - 10 * style;
    t.SetStyle(style);
    t.SetWidth(width < 1 ? 1 : width);
    t.Line(cwx - wv.s * (wv.ox - xs), cwy - wv.s * (wv.oy - ys), cwx - wv.s * (wv.ox - xe),
           cwy - wv.s * (wv.oy - ye), platform::QBColor(1));
  }
  t.SetWidth(1);
  t.SetStyle(0);
}

}  // namespace print_sheet_frames_detail

void DrawPrintSheetFrames() {
  using namespace print_sheet_frames_detail;
  const int32_t start = ActiveWindowIndex;
  const int32_t mainSlot = PrintSheetWindows[1];
  if (!SlotOpen(mainSlot)) return;
  const View v = ViewOf(mainSlot, start);
  if (start != mainSlot) up::SwitchWindowContext(mainSlot);
  forms::Zeichnung1& mainWindow = DrawingWindow(mainSlot);
  const double hw = mainWindow.Width() / 2.0, hh = (mainWindow.Height() - ToolbarHeight) / 2.0;
  const int n = PrintPageLayout == 0 ? 5 : 1;

  OpCode = 6;
  up::DrawingTitleOps();
  PrintRefY = static_cast<float>(VbRound(OpArg1));
  const double IW = PrintRefY, IH = OpArg2;

  for (int i = 1; i <= n; ++i) {
    const int32_t w = PrintSheetWindows[i];
    if (!SlotOpen(w)) continue;
    ActiveWindowIndex = w;
    DrawSheetInWindow(i, w, mainSlot, v, hw, hh, IW, IH);
  }
  if (PrintPageLayout == 0)
    for (int i = 2; i <= 5; ++i) {
      const int32_t w = PrintSheetWindows[i];
      if (SlotOpen(w)) DrawComposedWindow(i, w, mainSlot, start, v, hw, hh);
    }
  if (ActiveWindowIndex != start) {
    ActiveWindowIndex = start;
    up::SwitchWindowContext(start);
  }
}

}  // namespace vovida
