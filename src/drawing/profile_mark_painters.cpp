// Painters of the plan pass for the annotation records of the roof-profile and roof-plan tools:
// the horizontal profile dimension (201), height marks (202, 203, 206 to 208), pitch angles with
// their arc (209, 210), two values with a slash (211, 212), arrows with a leader (213 to 216),
// perpendicular lengths (218, 219) and the dimensions of batten and tile rows (222 to 225).
#include <algorithm>
#include <cmath>
#include <string>

#include "base/trig.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_arc.h"
#include "drawing/plot_text.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/tool_values.h"

namespace vovida {

namespace profile_mark_painters_detail {

const PlanPoint X{1, 0}, Y{0, 1};

// Ends as for a dimension line: arrows of 150 or 75, or ticks and half slashes.
void HorizontalDimension(double y0, double xa, double xb, int32_t colour, double u) {
  const double L = xb - xa;
  const PlanPoint A{xa, y0}, B{xb, y0};
  const PlanPoint t = X * u, n = Y * -u;
  if (L > 150 * u) {
    const double a = L > 310 * u ? 150 : 75;
    PlotLine({Seg(A + t * a, B - t * a)}, colour);
    for (int side = 0; side < 2; ++side) {
      const PlanPoint P = side == 0 ? A : B;
      const PlanPoint d = side == 0 ? t : t * -1;
      PlotLine({Seg(P + n * 90, P - n * 90), Seg(P, P + d * a + n * 30), Seg(P + d * a + n * 30, P + d * a - n * 30),
                Seg(P + d * a - n * 30, P)},
               colour);
    }
  } else {
    PlotLine({Seg(A, B)}, colour);
    for (const PlanPoint P : {A, B})
      PlotLine({Seg(P + n * 90, P - n * 90), Seg(P, P - X * (50 * u) - Y * (60 * u))}, colour);
  }
}

void ArrowMark(int32_t row, const RecordFrame& f) {
  const auto& e = ElementTable;
  const int32_t kind = e.Kind[row];
  const double s = kind == 213 || kind == 216 ? 1 : -1;
  const PlanPoint Q = f.P1 - f.n * (e.Y2[row] / 2000.0 + 0.2);
  const PlanPoint t = f.tu * s, n = f.nu;
  PlotLine({Seg(f.P1, Q - n * 150)}, f.colour);
  PlotLine({Seg(Q + t * 150, Q + t * 250), Seg(Q + t * 150 - n * 30, Q + t * 150 + n * 30), Seg(Q + t * 150 + n * 30, Q),
            Seg(Q, Q + t * 150 - n * 30)},
           f.colour);
  PlanPoint T;
  switch (kind) {
    case 213: TextAnchor = 0; T = Q + f.tu * 100 - f.nu * 90; break;
    case 214: TextAnchor = 3; T = Q - f.tu * 40 - f.nu * 90; break;
    case 215: TextAnchor = 3; T = Q + f.tu * 10 - f.nu * 30; break;
    default: TextAnchor = 0; T = Q + f.tu * 60 - f.nu * 90; break;
  }
  PlanNumber(T, f.A, e.Z1[row], 0, f.colour);
}

void RowLabel(PlanPoint at, double angle, int32_t count) {
  TextFontIndex = 3;
  const float saved = RoofValueC;
  PlotText(static_cast<float>(at.x), static_cast<float>(-at.y), static_cast<float>(angle), 8, 0, 0, 0, 0,
           std::to_string(count) + UiText[2939], 0);
  RoofValueC = saved;
}

}  // namespace profile_mark_painters_detail

bool PaintProfileMarkRecord(int32_t row) {
  using namespace profile_mark_painters_detail;
  const auto& e = ElementTable;
  const int32_t kind = e.Kind[row];
  const RecordFrame f = FrameOfRecord(row);
  const double u = f.u;
  const int32_t col = f.colour;
  switch (kind) {
    case 201: {
      FullColourFlag = 1;
      const double y0 = e.Y1[row] + e.Angle[row] / 2000.0 - 0.16 * e.Y2[row];
      const double xa = std::min(e.X2[row], e.Z2[row]), xb = std::max(e.X2[row], e.Z2[row]);
      HorizontalDimension(y0, xa, xb, col, u);
      TextAnchor = 6;
      PlanNumber({e.X1[row] + e.Owner[row] / 2000.0, y0 + 70 * u}, 0, std::fabs(e.Z1[row]), 0, col);
      return true;
    }
    case 202:
    case 203: {
      const double s = kind == 202 ? 1 : -1;
      const PlanPoint B{e.X1[row], e.Y1[row] - (450 + e.Y2[row]) / 2000.0};
      const PlanPoint x = X * u, y = Y * u;
      PlotLine({Seg(B - y * 70, B + y * 70), Seg(B, B + x * (s * 100) - y * 30), Seg(B + x * (s * 100) - y * 30, B + x * (s * 100) + y * 30),
                Seg(B + x * (s * 100) + y * 30, B)},
               col);
      PlotLine({Seg(B + x * (s * 100), B + x * (s * 180))}, col);
      if (kind == 202) {
        TextAnchor = 1;
        PlanNumber(B + X * ((200 + e.Param[row]) * u), 0, e.Z1[row], 0, col);
      } else {
        TextAnchor = 4;
        PlanNumber(B - x * 200, 0, e.Z1[row], 0, col);
      }
      return true;
    }
    case 206:
    case 207:
    case 208: {
      FullColourFlag = 1;
      const PlanPoint B{e.X1[row] + e.X2[row] / 2000.0 + e.Owner[row] / 2000.0, e.Y1[row]};
      const PlanPoint x = X * u, y = Y * u;
      TextAnchor = 6;
      PlanNumber(B + y * 130, 0, e.Z1[row], 0, col);
      PlotSegment first = kind == 206 ? Seg(f.P1, B + x * 70) : kind == 207 ? Seg(B - x * 70, f.P1) : Seg(B - x * 120, B + x * 120);
      PlotLine({first, Seg(B, B - x * 100 + y * 80), Seg(B - x * 100 + y * 80, B + x * 100 + y * 80), Seg(B + x * 100 + y * 80, B)}, col);
      return true;
    }
    case 209:
    case 210: {
      const double A = e.Angle[row];
      const PlanPoint B{e.X1[row] + e.X2[row] / 2000.0, e.Y1[row] + e.Owner[row] / 2000.0};
      if (std::fabs(A) > 0.001) {
        float start, end;
        if (kind == 209) {
          start = A > 0 ? 0.0f : static_cast<float>(6.28 + A * 3.14 / 180);
          end = A > 0 ? static_cast<float>(A * 3.14 / 180) : 6.28f;
        } else {
          start = A > 0 ? static_cast<float>((180 - A) * 3.14 / 180) : 3.2f;
          end = A > 0 ? 3.2f : static_cast<float>((180 - A) * 3.14 / 180);
        }
        PlotArc(static_cast<float>(B.x), static_cast<float>(-B.y), static_cast<float>(220 * u), col, 0, start, end, 1);
      }
      if (kind == 209) {
        PlotLine({Seg(B, B + X * (300 * u)), Seg(B, B + f.tu * 300)}, col);
        TextAnchor = A > 0 ? 0 : 2;
        PlanNumber(B + X * (350 * u), 0, std::fabs(e.Z1[row]), 1, col);
      } else {
        PlotLine({Seg(B, B - X * (300 * u)), Seg(B, B + PlanPoint{-CosDeg(A), SinDeg(A)} * (300 * u))}, col);
        TextAnchor = A > 0 ? 3 : 5;
        PlanNumber(A > 0 ? B - X * (350 * u) : B - X * (450 * u), 0, std::fabs(e.Z1[row]), 1, col);
      }
      return true;
    }
    case 211:
    case 212: {
      const double y = e.Y1[row] - 0.075 + e.Y2[row] / 2000.0;
      const double bx = kind == 211 ? e.X1[row] + e.X2[row] / 2000.0 + e.Param[row] / 2000.0 + 0.075
                                    : e.X1[row] + e.X2[row] / 2000.0 - e.Owner[row] / 1000.0 + 0.04;
      const PlanPoint B{bx, y};
      TextAnchor = 4;
      PlanNumber(B - X * (50 * u), 0, e.Z1[row], -1, col);
      TextAnchor = 1;
      PlanNumber(B + X * (70 * u), 0, e.Z2[row], -2, col);
      PlotLine({Seg(B - X * (40 * u) - Y * (110 * u), B + X * (40 * u) + Y * (110 * u))}, col);
      return true;
    }
    case 213:
    case 214:
    case 215:
    case 216:
      ArrowMark(row, f);
      return true;
    case 218:
    case 219: {
      const double z1 = e.Z1[row];
      const PlanPoint Pt = f.P1 + f.t * (e.X2[row] / 2000.0);
      // Both kinds lay the line along the record's normal (kind 218 as kind 219).
      const PlanPoint S = Pt - f.n * z1;
      const PlanPoint E = S + f.n * z1;
      PlotLine({Seg(S, E), Seg(S - f.tu * 50, S + f.tu * 50), Seg(E - f.tu * 50, E + f.tu * 50)}, col);
      PlanPoint T = (S + E) * 0.5 + f.tu * 30 + f.nu * 30;
      if (kind == 218) T = T - X * ((30 + e.Param[row]) * u);
      PlanNumber(T, 0, z1, 0, col);
      return true;
    }
    case 222:
    case 223: {
      const double s = kind == 222 ? 1 : -1;
      const double N = std::trunc(e.Z1[row]);
      const double w = e.Z1[row] - N;
      const double z2 = e.Z2[row];
      const PlanPoint Pp = f.P1 + f.t * (s * w);
      const double c = e.Owner[row] / 2000.0 + 0.2;
      const PlanPoint Q = Pp - f.n * c, Q1 = f.P1 - f.n * c;
      const PlanPoint R = Pp - f.n * (e.X2[row] * PlotTextScale);
      const double a = u * (50 * u + 0.03 * PlotScale);
      PlotLine({Seg(R - f.n * a, R - f.n * (a + 100 * u)), Seg(R + f.t * (s * z2) - f.n * a, R + f.t * (s * z2) - f.n * (a + 100 * u))}, 6);
      PlotLine({Seg(Q - f.nu * 60, Q + f.nu * 60), Seg(Q + f.t * (s * z2) + f.nu * 60, Q + f.t * (s * z2) - f.nu * 60)}, col);
      PlotLine({Seg(Q1 + f.nu * 60, Q1 - f.nu * 60), Seg(Q + f.t * (s * z2), Q1)}, col);
      if (kind == 222) {
        PlanNumber(Q1 + f.t * ((2.0 / 3) * w) - f.tu * (e.Param[row] - 50) - f.nu * 60, f.A, static_cast<float>(w), -1, col);
        PlanNumber(Q + f.t * (z2 / 3) - f.nu * 60, f.A, static_cast<float>(z2), -2, col);
        TextAnchor = 0;
      } else {
        PlanNumber(Q - f.t * (z2 / 3) - f.tu * e.Param[row] - f.nu * 60, f.A, static_cast<float>(z2), -1, col);
        PlanNumber(Q1 - f.t * ((2.0 / 3) * w) - f.nu * 60, f.A, static_cast<float>(w), -2, col);
        TextAnchor = 3;
      }
      RowLabel(Q1 - f.nu * 300, f.A, static_cast<int32_t>(N));
      return true;
    }
    case 224:
    case 225: {
      const double s = kind == 224 ? -1 : 1;
      const double z1 = e.Z1[row], z2 = e.Z2[row];
      const PlanPoint P0 = f.P1 + f.t * (e.X2[row] * TanDeg(f.A));
      const double c = e.Owner[row] / 2000.0 + 0.2;
      const PlanPoint Q = P0 - f.n * c;
      const PlanPoint R = P0 - f.n * (e.X2[row] * PlotTextScale);
      const double a = kind == 224 ? u * (50 * u + 0.03 * PlotScale) : u * (50 * PlotTextScale + 0.03 * PlotScale);
      auto tick = [&](PlanPoint at) { return Seg(at - f.n * a, at - f.n * (a + 100 * u)); };
      PlotLine({tick(R + f.t * (s * z1)), tick(R)}, 6);
      PlotLine({Seg(Q + f.t * (s * z1) - f.nu * 60, Q + f.t * (s * z1) + f.nu * 60), Seg(Q + f.nu * 60, Q - f.nu * 60)}, col);
      const PlanPoint shift = kind == 225 ? f.tu * -static_cast<double>(e.Param[row]) : PlanPoint{};
      if (z2 > 0) {

        PlanNumber(Q + f.t * (s * (z1 + z2 / 3)) - f.nu * 60 - (kind == 224 ? f.tu * e.Param[row] : PlanPoint{}), f.A,
                   static_cast<float>(z2), -1, col);
        PlotLine({tick(R + f.t * (s * (z1 + z2))),
                  Seg(Q + f.t * (s * (z1 + z2)) + f.nu * 60, Q + f.t * (s * (z1 + z2)) - f.nu * 60),
                  Seg(Q + f.t * (s * (z1 + z2)), Q)},
                 col);
        PlanNumber(Q + f.t * (s * (2.0 / 3) * z1) - f.nu * 60 + shift, f.A, static_cast<float>(z1), -2, col);
      } else {
        PlotLine({Seg(Q + f.t * (s * z1), Q)}, col);
        PlanNumber(Q + f.t * (s * (2.0 / 3) * z1) - f.nu * 60 + shift, f.A, static_cast<float>(z1), 0, col);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vovida
