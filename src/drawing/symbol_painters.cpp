// Painters of the plan pass for plan symbols: zero marks (229), wave marks (230, 233), wall-record
// numbers (232), height bars (236, 237), angle marks with an arc (238 to 240, 242), the
// wall-position bubble (246), face and layer annotations (247, 248) and the reference point (253).
#include <cmath>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/plan_fonts.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_arc.h"
#include "drawing/plot_text.h"
#include "drawing/upcalls.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/text_hits.h"
#include "state/tool_values.h"
#include "state/work_registers.h"

namespace vovida {

namespace symbol_painters_detail {

const PlanPoint X{1, 0}, Y{0, 1};

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

double R(double deg) { return deg * 3.14 / 180; }

void Arc(PlanPoint B, double radius, int32_t colour, double start, double end) {
  PlotArcValues(static_cast<float>(B.x), static_cast<float>(-B.y), static_cast<float>(radius), colour, 0,
                static_cast<float>(start), static_cast<float>(end), 1);
}

// Output units (twips on the screen) as model metres.
double Out(double v) { return PlotScale != 0 ? v / PlotScale : 0; }

void AngleMark(int32_t row, const RecordFrame& f) {
  const auto& e = ElementTable;
  const int32_t kind = e.Kind[row];
  const double u = f.u, A = e.Angle[row], z2 = e.Z2[row];
  const int32_t col = f.colour;
  const PlanPoint t2{CosDeg(z2), SinDeg(z2)}, m2{-SinDeg(z2), CosDeg(z2)};
  auto dir = [](double deg) { return PlanPoint{CosDeg(deg), SinDeg(deg)}; };
  if (kind == 238 || kind == 242) {
    const PlanPoint B = kind == 238 ? PlanPoint{e.X1[row] + e.X2[row] / 2000.0, e.Y1[row] + e.Owner[row] / 2000.0}
                                    : PlanPoint{e.X1[row] + e.X2[row] * u, e.Y1[row] + e.Owner[row] * u};
    const double len = (kind == 238 ? 300 : 400) * u;
    if (A > 0) {
      if (kind == 242 || std::fabs(z2) > 0.001) PlotLine({Seg(B, B + dir(z2) * len), Seg(B, B + dir(A) * len)}, col);
      if (std::fabs(A) > 0.001 && std::fabs(z2) > 0.001) Arc(B, 220 * u, col, 6.28 + R(z2), R(A));
    } else {
      PlotLine({Seg(B, B + X * len), Seg(B, B + dir(A) * len)}, col);
      if (kind == 238 && std::fabs(A) > 0.001) Arc(B, 220 * u, col, 6.28 + R(A), 6.28);
    }
    // The number of kind 238 below the mark uses text units as the other offsets do.
    const PlanPoint T = kind == 238 ? (A > 0 ? B + X * (350 * u) : B + X * (350 * u) - Y * (120 * u))
                                    : B + X * (450 * u) - Y * (250 * u);
    PlanNumber(T, 0, e.Z1[row], 1, col);
    return;
  }
  const PlanPoint B = f.P1 + (t2 * e.X2[row] + m2 * static_cast<double>(e.Owner[row])) * u;
  const double value = std::fabs(e.Z1[row]);
  if (kind == 239) {
    PlotLine({Seg(B, B + t2 * (300 * u)), Seg(B, B + dir(z2 + A) * (300 * u))}, col);
    if (A > 0)
      Arc(B, 220 * u, col, R(z2), R(z2 + A));
    else if (z2 + A > 0)
      Arc(B, 220 * u, col, R(z2 + A), R(z2));
    else
      Arc(B, 220 * u, col, R(z2 + A) + 6.28, R(z2));
    PlanNumber(A > 0 ? B + (t2 * 350 + m2 * 160) * u : B + (t2 * 350 - m2 * 160) * u, z2, static_cast<float>(value), 1, col);
  } else {
    PlotLine({Seg(B, B - t2 * (300 * u)), Seg(B, B - dir(z2 - A) * (300 * u))}, col);
    if (A > 0)
      Arc(B, 220 * u, col, 3.14 + R(z2 - A), 3.14 + R(z2));
    else
      Arc(B, 220 * u, col, 3.14 + R(z2), 3.14 + R(z2 - A));
    TextAnchor = 3;
    PlanNumber(A > 0 ? B - (t2 * 410 - m2 * 70) * u : B - (t2 * 410 + m2 * 160) * u, z2, static_cast<float>(value), 1, col);
  }
}

void WallBubble(int32_t row, const RecordFrame& f) {
  auto& e = ElementTable;
  if (CurrentOverlay == 1 && LayerViewMode == 1) {
    const int32_t ref = e.Ref[row];
    if (!(ref >= 1 && IsKind(ref, 252) && ref == FillIndex && (e.Y1[ref] == 47121 || e.Y1[ref] == 47122))) return;
  }
  FullColourFlag = 1;
  const PlanPoint B{e.X1[row] + Out(e.X2[row]), e.Y1[row] - Out(e.Y2[row])};
  if (PrintMode != 5 && ClickMode == 0 && PlanMode != 100 && CurrentOverlay == 1) {
    PlotArcValues(static_cast<float>(B.x), static_cast<float>(-B.y), static_cast<float>(Out(70)), 5, 7, 0, 6.283f, 3);
    PlotArcValues(static_cast<float>(B.x), static_cast<float>(-B.y), static_cast<float>(Out(65)), 0, 7, 4.5f, 0.5f, 1);
    PlotArcValues(static_cast<float>(B.x), static_cast<float>(-B.y), static_cast<float>(Out(60)), 15, 7, 1, 4, 1);
  }
  if (!IsKind(row + 1, 232)) return;
  const double k = VbRound(e.Z1[row]);
  if (k <= 2) return;
  const double u = f.u * 1.2;
  const PlanPoint t = f.t * u, n = f.n * u;
  const int32_t kk = static_cast<int32_t>(k);
  double th = 0;
  if (kk >= 1 && kk <= OverlayTableColumns::Size && static_cast<int64_t>(OverlayTable.MemberChainTail.size()) > kk) {
    const int32_t tr = OverlayTable.MemberChainTail[kk] + 11;
    if (e.IsRef(tr)) th = e.Param[tr] / 100.0;
  }
  if (th > 0.99) th /= 100;
  const double h = th / 2;
  const double w = VbRound(e.Z1[row + 1]);
  const double am = w > 999 ? 230 : w > 99 ? 180 : w > 9 ? 150 : 100;
  const double an = w > 999 ? 330 : w > 99 ? 280 : w > 9 ? 210 : 150;
  PlanPoint K = B;
  if (PlanMode != 100 && e.IsRef(row - 3) && e.IsRef(row + 4)) {
    const double q = e.Z1[row - 3] / 2 - 0.35;
    if (q > 0) {
      const double mx = ((e.X1[row + 2] + e.X2[row + 2]) / 2 + (e.X1[row + 4] + e.X2[row + 4]) / 2) / 2;
      const double my = ((e.Y1[row + 2] + e.Y2[row + 2]) / 2 + (e.Y1[row + 4] + e.Y2[row + 4]) / 2) / 2;
      const double A = f.A;
      // The mean of the two midpoints keeps its plan y (the bubble stays beside the wall).
      K = {mx + h * SinDeg(A) + q * CosDeg(A), my - h * CosDeg(A) + q * SinDeg(A)};
    }
  }
  K = K + f.t * (e.SubCode[row] / 2000.0);
  PlotLine({Seg(K, K + t * 90 + n * 130), Seg(K + t * 90 + n * 130, K - t * 90 + n * 130), Seg(K - t * 90 + n * 130, K),
            Seg(K + n * 130, K + n * (350 - am))},
           13);
  const PlanPoint C = K + n * 350;
  const double z1next = e.Z1[row + 1];
  const bool decimal = z1next > 999 && !(IsKind(row + 2, 145) && IsKind(row + 3, -1) && kk >= 1 &&
                                          kk <= OverlayTableColumns::Size &&
                                          e.IsRef(OverlayTable.MemberChainTail[kk] + 10) &&
                                          e.X2[OverlayTable.MemberChainTail[kk] + 10] == 6);
  if (decimal) {
    const int32_t r = static_cast<int32_t>(VbRound(z1next - 1000 * std::trunc(z1next / 1000)));
    const std::string text = std::to_string(r / 10) + "." + std::to_string(r % 10);
    TextFontIndex = 3;
    const float saved = RoofValueC;
    const PlanPoint at = C - X * (70 * u) - Y * (80 * u);
    PlotText(static_cast<float>(at.x), static_cast<float>(-at.y), 0, 10, 0, 1, 0, 0, text, 0);
    RoofValueC = saved;
  } else {
    const PlanPoint base = C - X * (an * u);
    const double offs[4][2] = {{108, -67}, {92, -83}, {92, -67}, {108, -83}};
    for (const auto& o : offs) PlanNumber(base + X * (o[0] * u) + Y * (-o[1] * u), 0, static_cast<float>(w), -15, 100);
    PlanNumber(base + X * (100 * u) + Y * (75 * u), 0, static_cast<float>(w), -15, 5);
  }
  PlotArcValues(static_cast<float>(C.x), static_cast<float>(-C.y + 0.1 * u), static_cast<float>(am * u), 0, 0, 0, 6.28f, 1);
  const PlanPoint hp = K + n * 90;
  if (PrintMode < 4 && TextItemCounter < TextHitLimit) AddPlanHit(row, hp.x, -hp.y, false);
}

void FaceAnnotation(int32_t row, const RecordFrame& f) {
  auto& e = ElementTable;
  const double u = f.u;
  const PlanPoint B = PlanPoint{e.X1[row] + e.X2[row] / 2000.0, e.Y1[row] + e.Y2[row] / 2000.0} + f.t * 0.15;
  double v = 0;
  if (PlanMode == 20 && SettingsMatrix(6, 26) == 1 && IsKind(row - 1, 248)) {
    OpCode = 22;
    OpArg1 = e.Z1[row];
    OpArg2 = e.Z2[row];
    OpArg4 = static_cast<float>(e.SubCode[row - 1]);
    up::FaceOps(22);
    v = OpArg3;
  }
  const double p = e.Param[row];
  PlotLine({Seg(B + f.t * ((p + 60) * u) + f.nu * 120, B + f.t * ((p + 120) * u) - f.nu * 120)}, f.colour);
  if (v == 0) {
    if (PlanMode == 1 && (IsKind(row + 2, 185) || IsKind(row + 2, 187)) && IsKind(row + 3, -1) && IsKind(row - 1, 248)) {
      PlanNumber(B - f.tu * 30 + f.nu * 60, f.A, e.Z2[row], -1, f.colour);
      PlanNumber(B + f.t * ((p + 180) * u) + f.nu * 60, f.A, e.Z1[row - 1], -2, f.colour);
    } else {
      PlanNumber(B + f.tu * 60 + f.nu * 60, f.A, e.Z1[row], -1, f.colour);
      PlanNumber(B + f.t * ((p + 180) * u) + f.nu * 60, f.A, e.Z2[row], -2, f.colour);
    }
  } else {
    PlanNumber(B + f.t * ((p + 180) * u) + f.nu * 60, f.A, static_cast<float>(v), -15, f.colour);
  }
}

}  // namespace symbol_painters_detail

bool PaintPlanSymbolRecord(int32_t row) {
  using namespace symbol_painters_detail;
  auto& e = ElementTable;
  const int32_t kind = e.Kind[row];
  const RecordFrame f = FrameOfRecord(row);
  const double u = f.u;
  const int32_t col = f.colour;
  switch (kind) {
    case 229:
      PlotLine({Seg(f.P1 - f.nu * 250, f.P1)}, col);
      PlanNumber(f.P1 + f.tu * 30 - f.nu * 180, f.A, 0, 0, col);
      return true;
    case 230:
    case 233: {
      const PlanPoint B = f.P1 + X * ((e.X2[row] + e.Param[row] / 2.0) * u) + Y * (e.Y2[row] * u);
      const PlanPoint x = X * u, y = Y * u;
      PlotLine({Seg(B, B + y * 45), Seg(B + y * 45, B + x * 30 + y * 60), Seg(B + x * 30 + y * 60, B + x * 45 + y * 45),
                Seg(B + x * 45 + y * 45, B + x * 45)},
               col);
      PlotLine({Seg(B + x * 45 + y * 45, B + x * 75 + y * 60), Seg(B + x * 75 + y * 60, B + x * 90 + y * 45),
                Seg(B + x * 90 + y * 45, B + x * 90)},
               col);
      PlanNumber(B - x * e.Param[row], f.A, e.Z1[row], -4, col);
      if (kind == 230) {
        PlanNumber(B + x * 150 + y * 80, f.A, 0.02f, -2, col);
        if (std::fabs(e.Z2[row]) > 0.01) PlanNumber(B - x * e.Param[row] - y * 250, f.A, e.Z2[row], 1, col);
      }
      return true;
    }
    case 232: {
      if (IsKind(row - 1, 246)) return true;
      const PlanPoint B{e.X1[row] + Out(e.X2[row]), e.Y1[row] + Out(e.Y2[row])};
      WorkLong14 = 4711;
      // Offsets in output units, as the record's other offsets.
      PlanNumber(B - X * Out(e.Param[row] / 2.0) - Y * Out(60), 0, e.Z1[row], 0, col);
      WorkLong14 = 0;
      return true;
    }
    case 236:
    case 237: {
      const double x0 = e.X1[row] + e.X2[row] / 2000.0;
      const PlanPoint lo{x0, e.Y1[row]}, hi{x0, e.Y2[row]};
      const PlanPoint x = X * u, d = (X + Y) * (50 * u);
      PlotLine({Seg(lo, hi), Seg(lo - d, lo + d), Seg(hi - d, hi + d), Seg(lo - x * 50, lo + x * 50)}, col);
      PlotLine({Seg(hi - x * 50, hi + x * 50)}, col);
      const double ym = (e.Y1[row] + e.Y2[row]) / 2;
      const PlanPoint T = kind == 236 ? PlanPoint{x0 + 75 * u, ym - 60 * u} : PlanPoint{x0 - (e.Param[row] + 75) * u, ym - 60 * u};
      PlanNumber(T, 0, e.Z1[row], 0, col);
      return true;
    }
    case 238:
    case 239:
    case 240:
    case 242:
      AngleMark(row, f);
      return true;
    case 246:
      WallBubble(row, f);
      return true;
    case 247:
      FaceAnnotation(row, f);
      return true;
    case 248: {
      const PlanPoint B{e.X1[row] + e.X2[row] / 2000.0, e.Y1[row] + e.Y2[row] / 2000.0};
      PlanNumber(B - f.t * ((e.Param[row] + 100) * u) + f.nu * 60, f.A, e.Z1[row], 0, col);
      return true;
    }
    case 253: {
      FullColourFlag = 1;
      WorkLong14 = 4711;
      if (row == 1) {
        PlanNumber(f.P1 + X * Out(-30) + Y * Out(-60), 0, 0, 0, col);
      } else {
        PlanNumber(f.P1 - f.t * Out(50) + f.n * Out(60), f.A, 0, 0, col);
        WorkLong14 = 0;
        const int32_t ref = e.Ref[row];
        if (ref > 0 && e.IsRef(ref)) {
          WorkLong14 = 4711;
          PlanNumber(f.P1 + f.t * Out(100) + f.n * Out(60), f.A, static_cast<float>(e.Param[ref]), -15, 0);
        }
        if (WindowMode == 3 && (PrintMode == 1 || PrintMode == 2) && TextItemCounter < TextHitLimit)
          AddPlanHit(TextHitRecord, f.P1.x, -f.P1.y, false);
      }
      WorkLong14 = 0;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vovida
