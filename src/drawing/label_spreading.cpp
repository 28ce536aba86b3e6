#include "drawing/label_spreading.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dimension_text.h"
#include "drawing/label_pass.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_output.h"
#include "drawing/symbol_pass.h"
#include "drawing/view_redraw.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "state/drawing_window_state.h"
#include "state/plot_context.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace label_spreading_detail {

bool Numbered(int32_t kind) {
  switch (kind) {
    case 204: case 205: case 231: case 234: case 235: case 250: case 251: case 273: case 274:
    case 220: case 221: case 255: case 257:
      return true;
    default:
      return (kind >= 201 && kind <= 248) || kind == 253;
  }
}

void PaintNumbers(int32_t row) {
  const int32_t kind = ElementTable.Kind[row];
  if (!Numbered(kind)) return;
  if (PaintDimensionRecord(row, false)) return;
  if (PaintProfileMarkRecord(row)) return;
  if (PaintPlanSymbolRecord(row)) return;
  if (PaintSymbolRecord(row)) return;
  PaintLabelRecord(row);
}

struct Box {
  double x = 0, y = 0, c = 1, s = 0, l = 0, h = 0;  // h negative
};

Box ReadBox(int32_t k) {
  const auto& w = PolygonWork;
  return {w.AX[k], w.AY[k], w.AZ[k], w.BZ[k], w.AMark[k], w.BMark[k]};
}
void WriteBox(int32_t k, const Box& b) {
  auto& w = PolygonWork;
  w.AX[k] = static_cast<float>(b.x);
  w.AY[k] = static_cast<float>(b.y);
  w.AZ[k] = static_cast<float>(b.c);
  w.BZ[k] = static_cast<float>(b.s);
  w.AMark[k] = static_cast<float>(b.l);
  w.BMark[k] = static_cast<float>(b.h);
}

// Box frame: u along (c, -s) in layout coordinates, v across (-s, -c).
void Corners(const Box& b, double (&cx)[4], double (&cy)[4]) {
  const double hh = std::fabs(b.h);
  const double us[4] = {-b.l, b.l, b.l, -b.l}, vs[4] = {-hh, -hh, hh, hh};
  for (int i = 0; i < 4; ++i) {
    cx[i] = b.x + us[i] * b.c + vs[i] * -b.s;
    cy[i] = b.y + us[i] * -b.s + vs[i] * -b.c;
  }
}

bool OverlapOnAxes(const Box& a, const Box& other) {
  double cx[4], cy[4];
  Corners(other, cx, cy);
  const double hh = std::fabs(a.h);
  bool uLow = false, uHigh = false, vLow = false, vHigh = false;
  for (int i = 0; i < 4; ++i) {
    const double dx = cx[i] - a.x, dy = cy[i] - a.y;
    const double u = dx * a.c + dy * -a.s;
    const double v = dx * -a.s + dy * -a.c;
    if (u < a.l) uLow = true;
    if (u > -a.l) uHigh = true;
    if (v < hh) vLow = true;
    if (v > -hh) vHigh = true;
  }
  return uLow && uHigh && vLow && vHigh;
}

bool Overlap(const Box& a, const Box& b) {
  if (!OverlapOnAxes(a, b)) return false;
  if (std::fabs(a.s - b.s) > 0.0001 && std::fabs(a.c - b.c) > 0.0001) return OverlapOnAxes(b, a);
  return true;
}

Box Merge(const Box& b1, const Box& b2) {
  const double dx = b2.x - b1.x, dy = b2.y - b1.y;
  const double du = b1.c * dx - b1.s * dy, dv = -b1.s * dx - b1.c * dy;
  const double su = du > 0 ? 1 : -1, sv = dv > 0 ? 1 : -1;
  auto point = [](const Box& b, double u, double v) {
    return std::pair<double, double>{b.x + u * b.c + v * -b.s, b.y + u * -b.s + v * -b.c};
  };
  const auto p1 = point(b1, -su * b1.l, -sv * b1.h);
  const auto p2 = point(b2, su * b2.l, sv * b2.h);
  Box m = b1;
  m.x = (p1.first + p2.first) / 2;
  m.y = (p1.second + p2.second) / 2;
  m.l = (std::fabs(du) + b1.l + b2.l) / 2;
  m.h = -(std::fabs(dv) - b1.h - b2.h) / 2;
  return m;
}

// Measures the row into slots 1499 and 1500; false when it yields no box.
bool Measure(int32_t row, Box& box, int& count) {
  CurrentPlotRecord = row;
  PointCursor4 = 1498;
  PrintMode = 6;
  OpArg9 = 0;
  OpArg10 = static_cast<float>(row);
  PolygonWork.AState[1500] = 0;
  LayoutDimensionTexts();
  if (PointCursor4 == 1498) return false;
  box = ReadBox(1499);
  count = 1;
  if (PolygonWork.AState[1500] > 0) {
    box = Merge(box, ReadBox(1500));
    count = 2;
  }
  return true;
}

void Move(int32_t row, double A, double B, double T) {
  auto& e = ElementTable;
  const int32_t kind = e.Kind[row];
  const double V = ViewScale;
  auto across = [&](auto&& f) {
    if (std::fabs(TextShiftAcross) > 0.001) f();
  };
  auto along = [&](auto&& f) {
    if (std::fabs(TextShiftAlong) > 0.001) f();
  };
  auto ownerAdd = [&](double d) { e.Owner[row] = VbRoundInt32(e.Owner[row] + d); };
  switch (kind) {
    case 201: across([&] { e.Angle[row] += static_cast<float>(A); }); along([&] { ownerAdd(B); }); break;
    case 202: case 203: across([&] { e.Y2[row] -= static_cast<float>(A); }); break;
    case 257: across([&] { e.Y2[row] -= static_cast<float>(A); }); along([&] { e.X2[row] += static_cast<float>(B); }); break;
    case 204: case 205: case 222: case 223: case 224: case 225: case 234: case 235: case 250: case 251:
      across([&] { ownerAdd(A); });
      break;
    case 206: case 207: case 208: case 218: case 219: case 236: case 237:
      along([&] { e.X2[row] += static_cast<float>(B); });
      break;
    case 209: case 210: across([&] { ownerAdd(A); }); along([&] { e.X2[row] += static_cast<float>(B); }); break;
    case 211: case 212: case 247: case 248:
      across([&] { e.Y2[row] += static_cast<float>(A); });
      along([&] { e.X2[row] += static_cast<float>(B); });
      break;
    case 213: case 214: case 215: case 216: across([&] { e.Y2[row] += static_cast<float>(A); }); break;
    case 220: across([&] { e.X2[row] += static_cast<float>(A); }); along([&] { e.Y2[row] += static_cast<float>(B); }); break;
    case 221: along([&] { e.Y2[row] += static_cast<float>(B); }); break;
    case 226: {
      const double k = VbRound(e.Owner[row] / 1000.0);
      const double r = e.Owner[row] - 1000 * k;
      const int32_t p = e.Param[row];
      const bool member = p != row && e.IsRef(p) && e.Kind[p] == 226 && e.IsRef(p + 1) && e.Kind[p + 1] == 226;
      double kk = k, rr = r;
      if (member) {
        across([&] { kk = std::clamp(k + VbRound(T * A * 40 / V), -30.0, 30.0); });
      } else {
        across([&] {
          const double th = e.Angle[row];
          if (e.Z2[row] > -99 && e.Z2[row] < 99) e.Z2[row] += static_cast<float>(T * A / V);
          const float dx = static_cast<float>(T * A * SinDeg(th) / V), dy = static_cast<float>(T * A * CosDeg(th) / V);
          e.X1[row] -= dx;
          e.X2[row] -= dx;
          e.Y1[row] += dy;
          e.Y2[row] += dy;
        });
      }
      along([&] { rr = std::clamp(r + T * B * 2000 / (6 * V), -499.0, 499.0); });
      e.Owner[row] = VbRoundInt32(1000 * kk + rr);
      break;
    }
    case 227: case 228: across([&] { ownerAdd(T * A * 2000 / V); }); break;
    case 244: along([&] { ownerAdd(B); }); break;
    case 245: along([&] { ownerAdd(-B); }); break;
    case 255:
      across([&] { e.Y2[row] += static_cast<float>(T * A * 1000 / V); });
      along([&] { e.X2[row] += static_cast<float>(T * B * 1000 / V); });
      break;
    default:
      break;
  }
}

enum class Freedom { Both, Across, Along };

Freedom FreedomOf(int32_t kind) {
  switch (kind) {
    case 201: case 209: case 210: case 211: case 212: case 220: case 221: case 226: case 247: case 248: case 255: case 257:
      return Freedom::Both;
    case 202: case 203: case 204: case 205: case 213: case 214: case 215: case 216: case 222: case 223: case 224:
    case 225: case 227: case 228: case 234: case 235: case 250: case 251:
      return Freedom::Across;
    default:
      return Freedom::Along;
  }
}

double ReferenceAngle(int32_t row) {
  const int32_t k = ElementTable.Kind[row];
  const bool withAngle = k == 204 || k == 205 || (k >= 213 && k <= 219) || (k >= 222 && k <= 228) || k == 234 ||
                         k == 235 || (k >= 243 && k <= 245) || k == 250 || k == 251;
  return withAngle ? ElementTable.Angle[row] : 0;
}

}  // namespace label_spreading_detail

void SpreadLabelsOfRow(int32_t row);

void LayoutDimensionTexts() {
  using namespace label_spreading_detail;
  if (ViewScale == 0) return;
  PlotScale = ViewScale;
  PlotRefX = ScreenRefX;
  PlotRefY = ScreenRefY;
  PlotOriginX = ViewOriginX;
  PlotOriginY = ViewOriginY;
  PlotScale = LayoutTwipsPerMetre;
  SetUpPlanPassScale();
  SetUpLabelUnits();
  const auto& t = ElementTable;
  WalkDrawingChain(true, false, [&](int32_t row) {
    if (t.State[row] <= 0) return;
    CurrentPlotRecord = TextHitRecord = row;
    TextAnchor = 0;
    FullColourFlag = 0;
    PaintNumbers(row);
  });
}

void SpreadLabels(int32_t row) {
  // A nested pass: the caller's plot context, pass scales and box cursor come back afterwards.
  const PlotContext context = PlotContext::Current();
  const PlanPassValues pass = PlanPass;
  const int32_t cursor = PointCursor4;
  SpreadLabelsOfRow(row);
  context.Restore();
  PlanPass = pass;
  PointCursor4 = cursor;
}

void SpreadLabelsOfRow(int32_t row) {
  using namespace label_spreading_detail;
  auto& e = ElementTable;
  if (!e.IsRef(row) || static_cast<int64_t>(PolygonWork.AX.size()) <= 1500) return;
  const float a1 = OpArg1;
  RedrawView(4);
  const double u = OpArg1;
  OpArg1 = a1;
  if (u <= 0) return;
  LayoutTwipsPerMetre = static_cast<float>(56700 / u);
  const float a9 = OpArg9, a10 = OpArg10;
  Box b1;
  int count = 0;
  if (!Measure(row, b1, count)) {
    OpArg9 = a9;
    OpArg10 = a10;
    return;
  }
  const double f = count == 2 ? 3 : 6;
  PointCursor4 = 0;
  const double r = std::max(b1.l, std::fabs(b1.h));
  PrintMode = 7;
  OpArg9 = 0;
  OpArg10 = 0;
  ClipMinX = static_cast<float>(b1.x - f * r);
  ClipMaxX = static_cast<float>(b1.x + f * r);
  ClipMinY = static_cast<float>(b1.y - f * r);
  ClipMaxY = static_cast<float>(b1.y + f * r);
  PolygonWork.AState[1499] = row;
  LayoutDimensionTexts();
  const int32_t neighbours = PointCursor4;
  const double R0 = std::hypot(b1.l, b1.h);
  const double T = PlotTextScale;
  const double theta = ReferenceAngle(row);
  const Freedom freedom = FreedomOf(e.Kind[row]);
  for (int pass = 0; pass < 10; ++pass) {
    bool found = false;
    for (int32_t k = 1; k <= neighbours; ++k) {
      const Box bk = ReadBox(k);
      const double Rk = std::hypot(bk.l, bk.h);
      if (!(std::hypot(bk.x - b1.x, bk.y - b1.y) < R0 + Rk)) continue;
      if (!Overlap(b1, bk)) continue;
      found = true;
      double px = bk.x, py = bk.y;
      for (int step = 0; step < 20 && Overlap(b1, bk); ++step) {
        double best = 1e300;
        int32_t nearest = 0;
        for (int32_t q = 1; q <= neighbours; ++q) {
          if (q == k) continue;
          const Box bq = ReadBox(q);
          const double d = std::hypot(bq.x - b1.x, bq.y - b1.y);
          if (d < R0 + std::hypot(bq.l, bq.h) && d < best) {
            best = d;
            nearest = q;
          }
        }
        if (nearest) {
          const Box bq = ReadBox(nearest);
          px = (bk.x + bq.x) / 2;
          py = (bk.y + bq.y) / 2;
        }
        // Plan direction (y up) from the repulsion point to the box's centre.
        const double a = SegmentAngle(px, py, b1.x, b1.y);
        double alongStep = 0, acrossStep = 0;
        if (freedom == Freedom::Both) {
          alongStep = 50 * CosDeg(a);
          acrossStep = 50 * SinDeg(a);
        } else {
          double rho = a - theta;
          if (rho > 180.0001) rho -= 360;
          if (rho < -179.9999) rho += 360;
          if (freedom == Freedom::Across)
            acrossStep = rho > 0 ? 50 : -50;
          else
            alongStep = std::fabs(rho) < 90 ? 50 : -50;
        }
        if (T == 0) break;
        TextShiftAcross = static_cast<float>(acrossStep / T);
        TextShiftAlong = static_cast<float>(alongStep / T);
        Move(row, TextShiftAcross, TextShiftAlong, T);
        const int32_t savedCursor = PointCursor4;
        const float c1 = ClipMinX, c2 = ClipMaxX, c3 = ClipMinY, c4 = ClipMaxY;
        Box nb;
        int nc = 0;
        const bool ok = Measure(row, nb, nc);
        PointCursor4 = savedCursor;
        ClipMinX = c1, ClipMaxX = c2, ClipMinY = c3, ClipMaxY = c4;
        if (!ok) break;
        b1 = nb;
      }
    }
    if (!found) break;
  }
  OpArg9 = a9;
  OpArg10 = a10;
}

void ResetLabelSpreadingState() { TextShiftAlong = TextShiftAcross = 0.0f; }

}  // namespace vovida
