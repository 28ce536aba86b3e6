// The sheet frame of the print preview on the drawing window: grey shading outside the sheet, a
// drop shadow, the paper edge, the frame lines and the information block.
#include "drawing/preview_frame.h"

#include <algorithm>
#include <cmath>

#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/plot_output.h"
#include "drawing/upcalls.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "platform/canvas.h"
#include "state/drawing_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace preview_frame_detail {

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

// The info block's extra height in twips.
double ExtraHeight() {
  const auto& t = ElementTable;
  const int32_t o = CurrentOverlay;
  if (o <= 2 || o > OverlayTableColumns::Size || static_cast<int64_t>(OverlayTable.MemberChainHead.size()) <= o) return 0;
  int32_t r = OverlayTable.MemberChainHead[o];
  const int32_t tail = OverlayTable.MemberChainTail[o];
  bool jumped = false;
  for (int64_t steps = 0; steps <= t.Capacity && t.IsRef(r); ++steps) {
    if (t.State[r] >= -2 && (t.Owner[r] == 11147 || t.Owner[r] == 11148))
      return IsKind(tail + 11, 249) ? 2500 : 2000;
    if (r == tail || t.Link[r] == r) {
      if (jumped || t.UpperZoneEnd == 0) break;
      jumped = true;
      r = t.UpperZoneEnd;
      continue;
    }
    r = t.Link[r];
  }
  return 0;
}

void InfoTexts() {
  const auto& t = ElementTable;
  WorkLong6 = WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = 0;
  PathBuffer.clear();
  GridText.clear();
  DecodedTitle.clear();
  DecodedText.clear();
  if (static_cast<int64_t>(OverlayTable.LineChainLast.size()) <= 1 || OverlayTable.LineChainLast[1] <= 0) return;
  int32_t r = OverlayTable.LineChainLast[1];
  const int32_t first = OverlayTable.LineChainFirst[1];
  for (int64_t steps = 0; steps <= t.Capacity && t.IsRef(r); ++steps) {
    if (t.Kind[r] == 252 && t.Y1[r] == 0) {
      WorkLong6 = r;
      OutputTextRecord(r, 0, 0, 31);
      if (r > 1) OutputTextRecord(r - 1, 0, 0, 30);
      if (r > 2) OutputTextRecord(r - 2, 0, 0, 29);
      if (r > 3) OutputTextRecord(r - 3, 0, 0, 28);
      break;
    }
    if (r == first || t.Link[r] >= r) break;
    r = t.Link[r];
  }
  WorkLong1 = PathBuffer.empty() ? 0 : 1;
  WorkLong2 = GridText.empty() ? 0 : 1;
  WorkLong3 = DecodedTitle.empty() ? 0 : 1;
  WorkLong4 = DecodedText.empty() ? 0 : 1;
}

}  // namespace preview_frame_detail

void PreviewRectangle(int32_t colour) {
  auto& pb = PointBuffer;
  if (static_cast<int64_t>(pb.X.size()) <= 19995) return;
  const double xa = pb.X[19995], xb = pb.Code[19995], ya = pb.Y[19995], yb = pb.Attr1[19995];
  const double x1 = std::min(xa, xb), x2 = std::max(xa, xb), y1 = std::min(ya, yb), y2 = std::max(ya, yb);
  forms::Zeichnung1* w = ActiveDrawingWindow();
  platform::Canvas* c = PlotWindowCanvas ? PlotWindowCanvas : w;
  if (!c) return;
  double l = ScreenRefX - ViewScale * (ViewOriginX - x1), r = ScreenRefX - ViewScale * (ViewOriginX - x2);
  double top = ScreenRefY - ViewScale * (ViewOriginY - y1), bottom = ScreenRefY - ViewScale * (ViewOriginY - y2);
  const double W = c->ScaleWidth(), H = c->ScaleHeight();
  if (!(l < W - 1 && r > 1 && top < H - 1 && bottom > 1)) return;
  r = std::min(r, W);
  bottom = std::min(bottom, H);
  l = std::max(l, 0.0);
  top = std::max(top, 0.0);
  c->SetFillStyle(platform::FillStyle::Solid);
  c->SetFillColor(platform::QBColor(colour));
  c->Line(static_cast<float>(l), static_cast<float>(top), static_cast<float>(r), static_cast<float>(bottom),
          platform::QBColor(colour), platform::LineBox::BoxFilled);
  c->SetFillStyle(platform::FillStyle::Transparent);
}

void PreviewSheetFrame() {
  using namespace preview_frame_detail;
  double L, R, T, B, m;
  const double ox = PrintOffsetX, oy = PrintOffsetY;
  if (SettingsMatrix(10, 2) > 0 && PrintScaleDivisor != 0 && LegendScale != 0) {
    const bool portrait = PrintPageHeightPx >= PrintPageWidthPx;
    double margins[4] = {0, 0, 0, 0};  // left, right, top, bottom in mm
    up::PrinterMargins(portrait, margins[0], margins[1], margins[2], margins[3]);
    const double D = PrintScaleDivisor / LegendScale;
    for (double& v : margins) v = (v + 1) * PrintScaleDivisor / 1000 / D;
    L = ox - PrintSheetWidth / 2 + margins[0];
    R = ox + PrintSheetWidth / 2 - margins[1];
    T = oy - PrintSheetHeight / 2 + margins[2];
    B = oy + PrintSheetHeight / 2 - margins[3];
    m = (PrintScaleDivisor / 1000) / D;
  } else {
    L = ox - PrintSheetWidth / 2;
    R = ox + PrintSheetWidth / 2;
    T = oy - PrintSheetHeight / 2;
    B = oy + PrintSheetHeight / 2;
    m = DrawingScale != 0 ? 56.7 / (56700 / DrawingScale) : 0;
  }
  auto store = [&] {
    PrintFrameLeft = static_cast<float>(L);
    PrintFrameRight = static_cast<float>(R);
    PrintFrameTop = static_cast<float>(T);
    PrintFrameBottom = static_cast<float>(B);
  };
  store();
  auto rect = [](double x1, double x2, double y1, double y2, int32_t colour) {
    auto& pb = PointBuffer;
    if (static_cast<int64_t>(pb.X.size()) <= 19995) return;
    pb.X[19995] = static_cast<float>(x1);
    pb.Code[19995] = static_cast<float>(x2);
    pb.Y[19995] = static_cast<float>(y1);
    pb.Attr1[19995] = static_cast<float>(y2);
    PreviewRectangle(colour);
  };
  rect(L - 1000, L - 7 * m, oy - 1000, oy + 1000, 7);
  rect(R + 7 * m, R + 1000, oy - 1000, oy + 1000, 7);
  rect(ox - 1000, ox + 1000, T - 1000, T - 7 * m, 7);
  rect(ox - 1000, ox + 1000, B + 7 * m, B + 1000, 7);
  store();
  rect(L - 5 * m, R + 9 * m, B + 7 * m, B + 9 * m, 8);
  rect(R + 7 * m, R + 9 * m, T - 5 * m, B + 9 * m, 8);
  rect(R + 7 * m, R + 7 * m, T - 7 * m, B + 7 * m, 0);
  rect(L - 7 * m, R + 7 * m, B + 7 * m, B + 7 * m, 0);
  rect(L - 7 * m, R + 7 * m, T - 7 * m, T - 7 * m, 8);
  rect(L - 7 * m, L - 7 * m, T - 7 * m, B + 7 * m, 8);
  if (PreviewInfoBlock) {
    const double extra = ExtraHeight();
    InfoTexts();
    const double twips = 700 + 300.0 * (WorkLong1 + WorkLong2 + WorkLong3 + WorkLong4) + extra;
    const double h = twips / 56.7;
    PrintRefY = 2900;
    PrintRefY = static_cast<float>(VbRound(2900 / 56.7));
    rect(R - 51.05 * m, R - 0.05 * m, B - 0.05 * m - h * m, B - 0.05 * m, 15);
    rect(R - 51.1 * m, R - 51 * m, B - 0.1 * m - h * m, B + 0.05 * m, 0);
    rect(R - 51.1 * m, R + 0.05 * m, B - 0.1 * m - h * m, B - h * m, 0);
  }
  rect(R - 0.05 * m, R + 0.05 * m, T - 0.05 * m, B + 0.05 * m, 0);
  rect(L - 0.05 * m, L + 0.05 * m, T - 0.05 * m, B + 0.05 * m, 0);
  rect(L - 0.05 * m, R + 0.05 * m, T - 0.05 * m, T + 0.05 * m, 0);
  rect(L - 0.05 * m, R + 0.05 * m, B - 0.05 * m, B + 0.05 * m, 0);
}

}  // namespace vovida
