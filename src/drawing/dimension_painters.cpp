// Painters of the plan pass for dimension records and level marks: the plain dimension line with
// end ticks (kind 276), the dimension line with arrows or ticks and its number (226, 243), the
// level marks (227, 228, 244, 245) and the stroke of fixed output size (241).
#include <cmath>

#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dimension_text.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_arc.h"
#include "drawing/plot_output.h"
#include "model/element_table.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/plot_context.h"
#include "state/text_hits.h"
#include "state/view_state.h"

namespace vovida {

namespace dimension_painters_detail {

struct Frame {
  PlanPoint P1, P2, t, n;
  double A = 0, u = 0;
  int32_t colour = 0;
};

Frame FrameOf(int32_t row) {
  const auto& e = ElementTable;
  Frame f;
  f.P1 = {e.X1[row], e.Y1[row]};
  f.P2 = {e.X2[row], e.Y2[row]};
  f.A = e.Angle[row];
  f.u = PlanPass.u;
  const double c = CosDeg(f.A), s = SinDeg(f.A);
  f.t = {c * f.u, s * f.u};
  f.n = {s * f.u, -c * f.u};
  f.colour = e.SubCode[row];
  return f;
}

void Number(PlanPoint p, double angle, float value, int32_t colour, int32_t mode = 0) {
  PlotDimensionText(static_cast<float>(p.x), static_cast<float>(-p.y), static_cast<float>(angle), value, mode, colour);
}

void Kind276(int32_t row) {
  const Frame f = FrameOf(row);
  TextAnchor = 0;
  FullColourFlag = 0;
  PlotLine({Seg(f.P1, f.P2), Seg(f.P1 + f.n * 90, f.P1 - f.n * 90), Seg(f.P2 + f.n * 90, f.P2 - f.n * 90)},
           ContrastColourNumber);
}

// Arrow or slash ends of a dimension line between P1 and P2.
void DimensionEnds(const Frame& f, PlanPoint P1, PlanPoint P2) {
  const double L = std::hypot(P2.x - P1.x, P2.y - P1.y);
  const double u = f.u;
  if (L > 310 * u || (L > 150 * u && L <= 310 * u)) {
    const double a = L > 310 * u ? 150 : 75;
    PlotLine({Seg(P1 + f.t * a, P2 - f.t * a)}, f.colour);
    for (int side = 0; side < 2; ++side) {
      const PlanPoint P = side == 0 ? P1 : P2;
      const PlanPoint t = side == 0 ? f.t : f.t * -1;
      PlotLine({Seg(P + f.n * 90, P - f.n * 90), Seg(P, P + t * a + f.n * 30),
                Seg(P + t * a + f.n * 30, P + t * a - f.n * 30), Seg(P + t * a - f.n * 30, P)},
               f.colour);
    }
  } else {
    PlotLine({Seg(P1, P2)}, f.colour);
    for (const PlanPoint P : {P1, P2})
      PlotLine({Seg(P + f.n * 90, P - f.n * 90), Seg(P + f.n * 60 - f.t * 50, P - f.n * 60 + f.t * 50)}, f.colour);
  }
}

void GripMarker(PlanPoint G) {
  if (!((PrintMode == 1 || PrintMode == 2) && WindowMode == 4 && ClickMode == 0)) return;
  const double wx = ScreenRefX - (ViewOriginX - G.x) * ViewScale;
  const double wy = ScreenRefY - (ViewOriginY + G.y) * ViewScale;
  // Drawn only near the window (the bound of the grip circle).
  if (!(std::fabs(wx) < 1000 && std::fabs(wy) < 1000)) return;
  if (platform::Canvas* w = PlotWindowTarget()) w->Circle(static_cast<float>(wx), static_cast<float>(wy), 25, StandardColour(4));
}

void Kind226(int32_t row, bool kind243) {
  const auto& e = ElementTable;
  Frame f = FrameOf(row);
  const int32_t owner = e.Owner[row];
  const double c = VbRound(owner / 1000.0);
  const double r = owner - 1000 * c;
  const double A = f.A;
  const double cs = CosDeg(A), sn = SinDeg(A);
  const PlanPoint nUnit{sn, -cs};
  const PlanPoint tUnit{cs, sn};
  const int32_t param = e.Param[row];
  const bool freeLine = param == row && e.Z1[row] == 0;
  const int32_t hitsBefore = TextItemCounter;
  PlanPoint P1 = f.P1, P2 = f.P2;
  PlanPoint mid = (P1 + P2) * 0.5;
  PlanPoint T;
  bool lone = true;
  if (param > 3 && param < e.Capacity && e.Kind[param] != 226) {
    lone = false;
    P1 = P1 - nUnit * (c / 40);
    P2 = P2 - nUnit * (c / 40);
    T = mid + (kind243 ? f.n * 240 : f.n * -100);
  } else {
    T = (kind243 ? mid + f.n * 240 : mid - f.n * 100) - nUnit * (c / 40);
    const PlanPoint hp = freeLine ? P2 : P1;
    AddPlanHit(row, hp.x, -hp.y, true);
  }
  if (freeLine)
    PlotLine({Seg(P1, P2)}, f.colour);
  else
    DimensionEnds(f, P1, P2);
  GripMarker((param == row ? f.P1 : f.P2) + nUnit * e.Z2[row]);
  if (freeLine) {
    const PlanPoint h = T + f.n * 90;
    AddPlanHit(row, h.x, -h.y, true);
  } else {
    TextAnchor = 6;
    Number(T + tUnit * (0.003 * r), A, e.Z1[row], f.colour);
  }
  if (lone && TextItemCounter == hitsBefore + 2) {
    const int32_t k = TextItemCounter;
    if (std::fabs(TextHitList.X[k] - TextHitList.X[k - 1]) < 2 && std::fabs(TextHitList.Y[k] - TextHitList.Y[k - 1]) < 2)
      TextHitList.X[k] += 5;
  }
}

void Kind227(int32_t row, bool up) {
  const auto& e = ElementTable;
  const Frame f = FrameOf(row);
  const double A = f.A;
  const PlanPoint nUnit{SinDeg(A), -CosDeg(A)};
  const double k = (e.Owner[row] / 2000.0) * (PlanPass.M / 50.0);
  const PlanPoint P = f.P1 - nUnit * k;
  PlotLine({Seg(k > 0 ? P - f.n * 100 : P + f.n * 100, f.P1)}, f.colour);
  const PlanPoint t = up ? f.t * -1 : f.t;
  PlotLine({Seg(P + t * 150, P + t * 100), Seg(P, P + t * 100 - f.n * 40), Seg(P + t * 100 - f.n * 40, P + t * 100 + f.n * 40),
            Seg(P + t * 100 + f.n * 40, P)},
           f.colour);
  if (up) {
    TextAnchor = 4;
    Number(P - f.t * 170, A, e.Z1[row], f.colour);
  } else {
    TextAnchor = 1;
    Number(P + f.t * 170, A, e.Z1[row], f.colour);
  }
}

void Kind244(int32_t row, bool first) {
  const auto& e = ElementTable;
  const Frame f = FrameOf(row);
  const double A = f.A;
  const PlanPoint tUnit{CosDeg(A), SinDeg(A)}, nUnit{SinDeg(A), -CosDeg(A)};
  const double k = ((e.Owner[row] + 200) / 2000.0) * (PlanPass.M / 50.0);
  const double s = (e.Z2[row] / 2000.0) * (PlanPass.M / 50.0);
  const PlanPoint B = first ? f.P1 + tUnit * k : f.P1 - tUnit * k;
  const double sign = e.Z2[row] > 0 ? 1 : -1;
  const PlanPoint n120 = f.n * (120 * sign);
  const PlanPoint stemEnd = e.Z2[row] > 0 ? B + nUnit * (50 * f.u + s) : B + nUnit * (s - 50 * f.u);
  PlotLine({Seg(B + n120, stemEnd), Seg(B + n120 - f.t * 40, B), Seg(B, B + n120 + f.t * 40),
            Seg(B + n120 + f.t * 40, B + n120 - f.t * 40)},
           f.colour);
  if (first) {
    TextAnchor = 1;
    Number(B + f.t * 60 + nUnit * s, A, e.Z1[row], f.colour);
  } else {
    TextAnchor = 4;
    Number(B - f.t * 60 + nUnit * s, A, e.Z1[row], f.colour);
  }
}

void Kind241(int32_t row) {
  if (PlanMode == 100 || PlotScale == 0) return;
  const auto& e = ElementTable;
  const Frame f = FrameOf(row);
  const double z2 = e.Z2[row];
  const PlanPoint S = f.P1 + PlanPoint{-SinDeg(z2), CosDeg(z2)} * (e.Y2[row] / PlotScale);
  const PlanPoint E = S + PlanPoint{-SinDeg(f.A), CosDeg(f.A)} * (e.Z1[row] / PlotScale);
  PlotLine({Seg(S, E)}, f.colour);
}

}  // namespace dimension_painters_detail

bool PaintDimensionRecord(int32_t row, bool firstWalk) {
  using namespace dimension_painters_detail;
  const int32_t kind = ElementTable.Kind[row];
  if (firstWalk) {
    if (kind == 276) Kind276(row);
    return kind == 276;
  }
  switch (kind) {
    case 226: Kind226(row, false); return true;
    case 243: Kind226(row, true); return true;
    case 227: Kind227(row, true); return true;
    case 228: Kind227(row, false); return true;
    case 244: Kind244(row, true); return true;
    case 245: Kind244(row, false); return true;
    case 241: Kind241(row); return true;
    case 276: return true;
    default: return false;
  }
}

}  // namespace vovida
