// The label walk of the plan pass and its painters: labels of walls, rooms, ceilings and roof
// faces (249), wall markers (283), position numbers (255), profile value marks (220, 221), level
// marks (278), angle dimensions (257), owner markers (280) and the picture-part handles of plan
// sheets (277).
#include "drawing/label_pass.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "drawing/dimension_text.h"
#include "drawing/plan_painters.h"
#include "drawing/plot_arc.h"
#include "drawing/plot_output.h"
#include "drawing/plot_text.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/canvas.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/roof_plan_state.h"
#include "state/text_hits.h"
#include "state/tool_values.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace label_pass_detail {

bool IsKind(int64_t r, int32_t kind) { return ElementTable.IsRef(r) && ElementTable.Kind[r] == kind; }

struct Units {
  double U = 0;   // text unit in model metres
  double F5 = 1;  // printer factor of the position circles
  double out = 0; // one output unit in model metres
};
Units PassUnits;

// Plot points (y down) and frames of an angle.
struct PP {
  double x, y;
};
PP InFrame(PP o, double phi, double p, double q) {
  return {o.x + p * CosDeg(phi) - q * SinDeg(phi), o.y - p * SinDeg(phi) - q * CosDeg(phi)};
}
PlotSegment S(PP a, PP b) {
  return {static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y)};
}
void Number(PP p, double angle, float value, int32_t mode, int32_t colour) {
  PlotDimensionText(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(angle), value, mode, colour);
}
void Text(PP p, float height, int32_t bold, const std::string& text) {
  PlotText(static_cast<float>(p.x), static_cast<float>(p.y), 0, height, 0, bold, 0, 0, text, 0);
}
void Circle(PP c, double r, int32_t outline, int32_t fill, float start, float end, int32_t mode) {
  PlotArcValues(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(r), outline, fill, start, end, mode);
}

std::string StoreyName(double z2) {
  const int32_t s = static_cast<int32_t>(VbRound(z2));
  switch (s) {
    case 0: return UiText[2064];
    case 1: return UiText[2065];
    case 2: return UiText[2907];
    case 3: return UpperStoreyCount == 3 ? UiText[2066] : UiText[2908];
    case 4: return UpperStoreyCount == 4 ? UiText[2066] : UiText[2909];
    case 5: return UpperStoreyCount == 5 ? UiText[2066] : UiText[2910];
    case 6: return UiText[2066];
    case 9: return "Kg  ";
    default: return "";
  }
}

// The ordinary text form of a number: whole numbers without decimals, fractions with the
// decimal separator of the user's locale (here a comma, as the German plan texts write it).
std::string NumberText(double v) {
  if (v == std::trunc(v)) return std::to_string(static_cast<long long>(v));
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  std::string s = buf;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string WholeText(double v) { return std::to_string(static_cast<long long>(v)); }

void Label249(int32_t r) {
  const auto& e = ElementTable;
  if (PrintMode == 5) return;
  FullColourFlag = 1;
  TextAnchor = 0;
  const PP P{e.X1[r] + e.X2[r], -e.Y1[r] - e.Y2[r]};
  const std::string N = StoreyName(e.Z2[r]);
  const float saved = RoofValueC;
  const double z1 = e.Z1[r];
  const int32_t W = static_cast<int32_t>(VbRound(z1)) % 1000;
  const std::string w12 = std::to_string(W / 10) + "." + std::to_string(W % 10);
  double T = e.Param[r];
  if (T > 100) T /= 100;
  const std::string thickness = UiText[2152] + NumberText(T) + UiText[3370];
  const bool prev = IsKind(r - 1, e.Kind[r - 1]) && r > 1;
  const double prevZ1 = prev ? e.Z1[r - 1] : 0, prevX2 = prev ? e.X2[r - 1] : 0;
  auto at = [&](double off) { return PP{P.x, P.y + off}; };
  std::string wallType = N;
  if (VbRound(prevZ1) == 0) wallType = UiText[2150];
  if (VbRound(prevZ1) == 1) wallType = UiText[2151];
  if (PlanMode == 40 && z1 > 999) {
    TextFontIndex = 3;
    Text(at(0), 14, 1, N + "RM. " + WholeText(std::trunc(z1 / 1000)));
    Text(at(0.4), 14, 1, (W > 19 ? UiText[4650] : UiText[3566]) + w12);
    Text(at(0.6), 10, 0, thickness);
  } else if (PlanMode == 40) {
    std::string name = UiText[4650];
    const int32_t ct = static_cast<int32_t>(prevX2);
    if (ct >= 1 && ct <= 4 && prevX2 == ct) name = UiText[4650 + ct];
    Text(at(0.4), 14, 1, name + WholeText(VbRound(z1)));
    Text(at(0.6), 10, 0, thickness);
  } else if (PlanMode == 50) {
    Text(at(0.4), 14, 1, UiText[4655] + WholeText(VbRound(z1)) + " (Fl." + WholeText(VbRound(prevZ1)) + ")");
    Text(at(0.6), 10, 0, thickness);
  } else if (z1 > 999) {
    TextFontIndex = 3;
    Text(at(0), 14, 1, N + "RM. " + WholeText(std::trunc(z1 / 1000)));
    Text(at(0.35), 14, 1, UiText[1002] + w12);
    Text(at(0.58), 10, 0, wallType);
    Text(at(0.81), 10, 0, thickness);
  } else {
    std::string line2 = wallType;
    static const int materials[6] = {0, 4208, 4209, 4210, 1095, 4211};
    const int32_t m = static_cast<int32_t>(prevX2);
    if (prevX2 > 0 && m >= 1 && m <= 5 && prevX2 == m) line2 += " " + UiText[materials[m]];
    Text(at(0.4), 14, 1, N + WholeText(VbRound(z1)));
    Text(at(0.6), 10, 0, line2);
    Text(at(0.78), 10, 0, thickness);
  }
  RoofValueC = saved;
  if (ClipMinX < P.x && P.x < ClipMaxX && ClipMinY < P.y && P.y < ClipMaxY && PrintMode < 4 && TextItemCounter < TextHitLimit)
    AddTextHit(r, static_cast<float>(ScreenRefX - ViewScale * (ViewOriginX - P.x) + 500),
               static_cast<float>(ScreenRefY - ViewScale * (ViewOriginY - P.y) + 500));
}

void WallMarker283(int32_t r) {
  const auto& e = ElementTable;
  if (!IsKind(r + 1, 232) || PrintMode == 5 || ClickMode != 0 || PlanMode == 100 || PlotScale == 0) return;
  FullColourFlag = 1;
  const double o = 1 / PlotScale;
  const double A = e.Angle[r];
  const PP H{e.X1[r] + e.X2[r] * o, -e.Y1[r] + e.Y2[r] * o};
  Circle(H, 70 * o, 5, 7, 0, 6.283f, 3);
  Circle(H, 65 * o, 0, 7, 4.5f, 0.5f, 1);
  Circle(H, 60 * o, 15, 7, 1, 4, 1);
  if (e.Angle[r + 1] == 0) {
    const PP tip = InFrame(H, A, 220 * o, 0), b1 = InFrame(H, A, 90 * o, -70 * o), b2 = InFrame(H, A, 90 * o, 70 * o);
    PlotLine({S(tip, b1), S(b1, b2), S(b2, tip)}, 13);
  }
  const double B = A - e.Z2[r];
  for (double phi : {B, B + 180}) {
    const PP tip = InFrame(H, phi, 500 * o, 0), c1 = InFrame(H, phi, 370 * o, -30 * o), c2 = InFrame(H, phi, 370 * o, 30 * o);
    PlotLine({S(tip, c1), S(c1, c2), S(c2, tip), S(InFrame(H, phi, 370 * o, 0), InFrame(H, phi, 80 * o, 0))}, 5);
  }
  const double z1 = e.Z1[r + 1];
  const double n = VbRound(z1);
  const double U = PassUnits.U;
  if (n > 999) {
    const int32_t W = static_cast<int32_t>(VbRound(z1)) % 1000;
    TextFontIndex = 3;
    const float saved = RoofValueC;
    PlotText(static_cast<float>(H.x - 300 * U * CosDeg(A) - 250 * U), static_cast<float>(H.y + 130 * U), 0, 10, 0, 1, 0, 0,
             std::to_string(W / 10) + "." + std::to_string(W % 10), 0);
    RoofValueC = saved;
  } else {
    const PP M{e.X1[r] - 200 * CosDeg(A) * o, -e.Y1[r] + 200 * SinDeg(A) * o};
    const double R = n > 99 ? 180 : n > 9 ? 130 : 100, d = n > 99 ? -280 : n > 9 ? -210 : -140;
    Circle(M, R * o, 0, 0, 0, 6.28f, 1);
    WorkLong14 = 4711;
    const double offs[5][2] = {{108, 77}, {92, 93}, {92, 77}, {108, 93}, {100, 85}};
    for (int i = 0; i < 5; ++i)
      Number({M.x + (offs[i][0] + d) * o, M.y + offs[i][1] * o}, 0, static_cast<float>(n), -15, i < 4 ? 100 : 5);
    WorkLong14 = 0;
  }
}

void Position255(int32_t r) {
  const auto& e = ElementTable;
  FullColourFlag = 1;
  double c = e.Z1[r];
  if (r > 4 && IsKind(r + 5, -1) && IsKind(r + 1, 248) && IsKind(r + 2, 247) && e.Z1[r] > 9999)
    c = std::fmod(static_cast<double>(e.Z1[r]), 10000.0);
  if (c == 0) return;
  const double U = PassUnits.U, A = e.Angle[r];
  const PP M{e.X1[r] + e.X2[r] / 2000.0 + 100 * U * CosDeg(A), -e.Y1[r] - e.Y2[r] / 2000.0 - 100 * U * SinDeg(A)};
  const double z1 = e.Z1[r];
  const double w = z1 > 1000 ? std::fmod(z1, 1000.0) : z1;
  const double R = w < 10 ? 110 : w < 100 ? 140 : 200, d = w < 10 ? 50 : w < 100 ? 110 : 150;
  double unit = PlotScale != 0 ? PlotTextScale / PlotScale : 0;
  if (PrintMode == 5) unit *= PassUnits.F5;
  if (e.Z2[r] == 1122) Circle(M, (R + 30) * unit, 0, 100, 0, 6.28f, 1);
  Circle(M, R * unit, 0, 100, 0, 6.28f, 3);
  const int32_t col = e.SubCode[r];
  if (z1 > 1000 && PlanMode != 20 && PlanMode != 40 && PlanMode != 50)
    Number(InFrame(M, A, -d * U, 130 * U), A, static_cast<float>(std::trunc(z1 / 1000)), -15, col);
  const double pos = z1 > 1000 ? z1 - 1000 * std::trunc(z1 / 1000) : z1;
  Number(InFrame(M, A, -d * U, -80 * U), A, static_cast<float>(VbRound(pos)), -15, col);
  if (PrintMode == 2 && TextItemCounter < TextHitLimit)
    AddTextHit(TextHitRecord, static_cast<float>(ScreenRefX - ViewScale * (ViewOriginX - M.x)),
               static_cast<float>(ScreenRefY - ViewScale * (ViewOriginY - M.y)));
}

void ValueMark(int32_t r, bool k220) {
  const auto& e = ElementTable;
  if (PlotScale == 0) return;
  const double o = 1 / PlotScale, U = PassUnits.U, A = e.Angle[r];
  const int32_t col = e.SubCode[r];
  const PP O{e.X1[r] + e.Y2[r] / 2000.0, -e.Y1[r] - e.X2[r] / 2000.0 + (k220 ? 0.3 : 0.14)};
  auto F = [&](double p, double q) { return InFrame(O, A, p * o, q * o); };
  PlotLine({S(F(0, 0), F(350, 0)), S(F(0, -150), F(350, -150))}, col);
  const PP K = k220 ? F(100, -100) : F(200, -100);
  PlotLine({S(K, {K.x + (k220 ? 150 : -150) * U, K.y}), S(K, {K.x, K.y + 150 * U})}, col);
  auto bar = [&](double p, double q) {
    PlotLine({S(F(p, q), F(p, 0)), S(F(p - 50, q), F(p + 50, q)), S(F(p - 50, 0), F(p + 50, 0))}, col);
  };
  if (k220) {
    bar(450, -100);
    bar(-100, -150);
  } else {
    bar(-100, -100);
    bar(450, -150);
  }
  const float left = k220 ? e.Z1[r] : e.Z2[r], right = k220 ? e.Z2[r] : e.Z1[r];
  if (std::fabs(left) < 100) {
    TextAnchor = 3;
    const PP p = F(-200, 0);
    Number({p.x - 40 * U, p.y + 130 * U}, 0, left, -1, col);
  }
  if (std::fabs(right) < 100) {
    TextAnchor = k220 ? 0 : 2;
    const PP p = k220 ? F(600, 0) : F(500, 0);
    Number({p.x, p.y + (k220 ? 130 : -13) * U}, 0, right, -2, col);
  }
}

void Level278(int32_t r) {
  const auto& e = ElementTable;
  FullColourFlag = 1;
  const double U = PassUnits.U;
  const int32_t col = e.SubCode[r];
  const PP O{e.X1[r] + (e.X2[r] + e.Owner[r]) / 2000.0, -e.Y1[r]};
  TextAnchor = 7;
  Number({O.x, O.y + 130 * U}, 0, e.Z1[r], 0, col);
  const PP b1{O.x - 100 * U, O.y + 80 * U}, b2{O.x + 100 * U, O.y + 80 * U};
  PlotLine({S({O.x - 70 * U, O.y}, {e.X1[r], O.y}), S(O, b1), S(b1, b2), S(b2, O)}, col);
}

void Angle257(int32_t r) {
  const auto& e = ElementTable;
  const double U = PassUnits.U;
  const int32_t col = e.SubCode[r];
  const double z1 = e.Z1[r], z2 = e.Z2[r];
  const PP O{e.X1[r] + e.X2[r] / 2000.0, -e.Y1[r] + e.Y2[r] / 2000.0};
  PlotLine({S(O, {O.x + 500 * U * CosDeg(z1), O.y - 500 * U * SinDeg(z1)}),
            S(O, {O.x + 500 * U * CosDeg(z2), O.y - 500 * U * SinDeg(z2)})},
           col);
  const double lo = std::min(z1, z2), hi = std::max(z1, z2);
  double m = (z1 + z2) / 2;
  if (hi - lo > 180) m += 180;
  if (m > 180.0001) m -= 360;
  double w = hi - lo;
  if (w > 180.0001) w = 360 - w;
  double v = 550 * U, g = 60 * U, t = m;
  if (t > 90.0001) {
    t -= 180;
    v += U * e.Param[r];
    g = -60 * U;
  }
  if (t < -89.999) {
    t += 180;
    v += U * e.Param[r];
    g = -60 * U;
  }
  double s = 0.01744 * lo, en = 0.01744 * hi;
  if (s < 0) s += 6.28;
  if (en < 0) en += 6.28;
  if (s > en) std::swap(s, en);
  if (en - s > 3.14) std::swap(s, en);
  Circle(O, 420 * U, 8, 8, static_cast<float>(s), static_cast<float>(en), 1);
  Number({O.x + v * CosDeg(m) + g * SinDeg(m), O.y - v * SinDeg(m) + g * CosDeg(m)}, t, static_cast<float>(w), 1, col);
}

void Owner280(int32_t r) {
  const auto& e = ElementTable;
  if (PrintMode == 3 || PrintMode == 5 || PlotScale == 0) return;
  FullColourFlag = 1;
  const double o = 1 / PlotScale, A = e.Angle[r];
  const PP O{e.X1[r], -e.Y1[r]};
  Circle(O, 90 * o, 8, 100, 0, 6.28f, 1);
  const PP tip = InFrame(O, A, 260 * o, 0), b1 = InFrame(O, A, 130 * o, -70 * o), b2 = InFrame(O, A, 130 * o, 70 * o);
  PlotLine({S(tip, b1), S(b1, b2), S(b2, tip)}, 8);
  WorkLong14 = 4711;
  Number({O.x - (e.Z1[r] < 10 ? 40 : 80) * o, O.y + 60 * o}, 0, static_cast<float>(e.Z1[r] / 100.0), -15, 8);
  WorkLong14 = 0;
  const int32_t ow = e.Owner[r];
  if (!e.IsRef(ow)) return;
  const double phi = SegmentAngle(e.X1[r], -e.Y1[r], e.X1[ow], -e.Y1[ow]);
  auto F = [&](double p, double q) { return InFrame(O, phi, p * o, q * o); };
  PlotLine({S(F(190, 0), F(300, 0)), S(F(190, 40), F(190, -40)), S(F(190, -40), F(100, 0)), S(F(100, 0), F(190, 40))}, 8);
}

void DoubleArrow(PP at, double phi, int32_t) {
  const double o = 1 / PlotScale;
  for (double a : {phi, phi + 180}) {
    auto F = [&](double p, double q) { return InFrame(at, a, p * o, q * o); };
    PlotLine({S(F(260, 0), F(130, 50)), S(F(130, 50), F(130, -50)), S(F(130, -50), F(260, 0)), S(F(130, 0), F(80, 0))}, 8);
  }
}

void Handles277(int32_t r) {
  const auto& e = ElementTable;
  if (!(PrintMode < 4 && PlanMode == 100 && PlanSheetChangeMode) || PlotScale == 0) return;
  FullColourFlag = 1;
  const double o = 1 / PlotScale;
  const PP Z{e.X1[r], -e.Y1[r]};
  int32_t k = r == WorkLong4 ? 13 : 1;
  const int32_t tail = CurrentOverlay >= 1 && CurrentOverlay <= OverlayTableColumns::Size &&
                               static_cast<int64_t>(OverlayTable.MemberChainTail.size()) > CurrentOverlay
                           ? OverlayTable.MemberChainTail[CurrentOverlay]
                           : -100;
  auto disc = [&](PP p, double radius, int32_t outline) { Circle(p, radius * o, outline, 100, 0, 6.28f, 3); };
  if (r == tail + 7) {
    const double hx = e.X2[r] / 12, hy = e.Y2[r] / 12;
    PlotLine({S({Z.x, Z.y - hy}, {Z.x, Z.y + hy}), S({Z.x - hx, Z.y}, {Z.x + hx, Z.y})}, k);
    disc(Z, 80, k);
    DoubleArrow(Z, 45, k);
    DoubleArrow(Z, -45, k);
    return;
  }
  if (r == tail + 8) {
    const double x1 = e.IsRef(r - 1) ? e.X1[r - 1] : Z.x, y1 = e.IsRef(r - 1) ? -e.Y1[r - 1] : Z.y;
    const double hx = 13.0 / 12 * e.X2[r], hy = 13.0 / 12 * e.Y2[r];
    PlotLine({S({Z.x, y1 - hy}, {Z.x, y1 + hy}), S({x1 - hx, Z.y}, {x1 + hx, Z.y})}, 12);
    disc(Z, 70, 12);
    return;
  }
  const double hx = e.X2[r], hy = e.Y2[r];
  PlotLine({S({Z.x, Z.y - hy}, {Z.x, Z.y + hy}), S({Z.x - hx, Z.y}, {Z.x + hx, Z.y})}, k);
  const int32_t frameColour = e.IsRef(r - 4) && e.Param[r - 4] == 1 ? 0 : k;
  const PP a{Z.x - hx, Z.y - hy}, b{Z.x + hx, Z.y - hy}, c{Z.x + hx, Z.y + hy}, d{Z.x - hx, Z.y + hy};
  PlotLine({S(a, b), S(b, c), S(c, d), S(d, a)}, frameColour);
  const double pts[9][2] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}, {0, 0}, {0, -hy}, {0, hy}, {-hx, 0}, {hx, 0}};
  for (const auto& p : pts) disc({Z.x + p[0], Z.y + p[1]}, 80, k);
  DoubleArrow({Z.x - hx, Z.y + hy}, 45, k);
  DoubleArrow({Z.x + hx, Z.y - hy}, 45, k);
  DoubleArrow({Z.x + hx, Z.y + hy}, -45, k);
  DoubleArrow({Z.x - hx, Z.y - hy}, -45, k);
  DoubleArrow({Z.x, Z.y + hy}, 90, k);
  DoubleArrow({Z.x, Z.y - hy}, 90, k);
  DoubleArrow({Z.x - hx, Z.y}, 0, k);
  DoubleArrow({Z.x + hx, Z.y}, 0, k);
}

void SetUp() {
  Units u;
  u.U = PlotScale != 0 ? PlotTextScale / PlotScale : 0;
  if (PrintMode == 5 && PrintScaleDivisor != 0) {
    const double F = 4.8 / (PrintScaleDivisor / 11823.0);
    // The circles of position numbers take the printer factor on the device-context path only;
    // the printer object draws them without it.
    if (SettingsMatrix(10, 2) > 0) {
      u.F5 = PrintScaleDivisor / 56700.0;
      u.U /= F;
    }
  }
  PassUnits = u;
  platform::Canvas* c = PrintMode == 5 ? PlotPrinterTarget() : PlotWindowTarget();
  if (c) c->SetTextAlign(platform::AlignLeft | platform::AlignBottom);
}

}  // namespace label_pass_detail

bool PaintLabelRecord(int32_t r) {
  using namespace label_pass_detail;
  switch (ElementTable.Kind[r]) {
    case 249: Label249(r); return true;
    case 283: WallMarker283(r); return true;
    case 255: Position255(r); return true;
    case 220: ValueMark(r, true); return true;
    case 221: ValueMark(r, false); return true;
    case 278: Level278(r); return true;
    case 257: Angle257(r); return true;
    case 280: Owner280(r); return true;
    case 277: Handles277(r); return true;
    default: return false;
  }
}

void SetUpLabelUnits() { label_pass_detail::SetUp(); }

void DrawLabelRecords() {
  using namespace label_pass_detail;
  const auto& t = ElementTable;
  SetUp();
  FullColourFlag = 0;
  const bool layerFilter = LayerViewMode == 1 && CurrentOverlay == 2 && PlanMode == 1;
  WalkDrawingChain(false, false, [&](int32_t r) {
    if (layerFilter) {
      const int32_t ref = t.Ref[r];
      if (!(ref >= 1 && t.IsRow(ref) && t.Kind[ref] == 252 && ref == FillIndex && (t.Y1[ref] == 47121 || t.Y1[ref] == 47122)))
        return;
    }
    if (!(t.State[r] > 0 && t.Kind[r] > 199)) return;
    TextAnchor = 0;
    FullColourFlag = 0;
    CurrentPlotRecord = TextHitRecord = r;
    PaintLabelRecord(r);
  });
}

}  // namespace vovida
