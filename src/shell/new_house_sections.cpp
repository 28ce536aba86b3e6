// The furniture of the ceiling and wall pages of the new-house wizard (tick boxes, kind list and
// the small schematic in the second sketch picture) and the preview sections of the rafter,
// ceiling and wall pages: a plan of the rafter positions, a section through the ceiling of the
// shown storey and the same section with its outer wall, each as preview segments in the
// PointBuffer (start X, Y, end Code, Attr1, style Attr2; y is minus the height) that the step
// machine scales into the preview picture.
#include <array>
#include <cmath>

#include "base/param_block.h"
#include "base/vb_math.h"
#include "geometry/point_buffer.h"
#include "model/ui_text.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"

namespace vovida {

namespace new_house_sections {

// Preview segments: the first of a section goes into the entry PointBuffer.Count, every further
// one into the next entry.
bool gFirst = true;

void Seg(double x1, double y1, double x2, double y2, int style) {
  if (!gFirst) ++PointBuffer.Count;
  gFirst = false;
  const int32_t i = PointBuffer.Count;
  if (i < 1 || i >= static_cast<int32_t>(PointBuffer.X.size())) return;
  PointBuffer.X[i] = static_cast<float>(x1);
  PointBuffer.Y[i] = static_cast<float>(y1);
  PointBuffer.Code[i] = static_cast<float>(x2);
  PointBuffer.Attr1[i] = static_cast<float>(y2);
  PointBuffer.Attr2[i] = static_cast<float>(style);
}

float In(int field, int page) { return NewHouseInputs[static_cast<size_t>(field)][static_cast<size_t>(page)]; }

// The section symbol of a construction in the rectangle x1..x2, y1..y2 (x1 < x2).
void Symbol(int symbol, double x1, double y1, double x2, double y2) {
  if (x1 > x2 - 0.05) return;
  switch (symbol) {
    case 0:
    case 1: {
      auto crossed = [&](double a, double b) {
        Seg(a, y1, a, y2, 3);
        Seg(b, y1, b, y2, 3);
        Seg(a, y1, b, y2, 3);
        Seg(a, y2, b, y1, 3);
      };
      if (x1 < x2 - 0.15) {
        crossed(x1, x1 + 0.1);
        if (x1 < x2 - 0.45) crossed(x2 - 0.2, x2 - 0.1);
      }
      break;
    }
    case 2:
    case 8: {
      const double n = VbRound((x2 - x1) / (symbol == 2 ? 0.05 : 0.04));
      for (int i = 1; i <= static_cast<int>(n) - 1; ++i) {
        const double x = x1 + i * (x2 - x1) / n;
        Seg(x, y1, x, y2, symbol == 2 ? 3 : 6);
      }
      break;
    }
    case 3:
    case 4:
    case 5: {
      const double h = std::fabs(y1 - y2), span = x2 - x1 + h;
      const double n = VbRound(span / 0.05);
      if (n < 1) break;
      const double step = span / n;
      for (int i = 1; i <= static_cast<int>(n) - 1; ++i) {
        double ax = x1 + i * step - h, ay = y2, bx = x1 + i * step, by = y1;
        // Clipped to the rectangle by sliding the ends along the line.
        if (ax < x1 && h > 0) ay += (x1 - ax) / h * (y1 - y2), ax = x1;
        if (bx > x2 && h > 0) by -= (bx - x2) / h * (y1 - y2), bx = x2;
        const int style = symbol == 5 || (symbol == 3 && i % 2 == 0) ? 200 : 0;
        Seg(ax, ay, bx, by, style);
      }
      break;
    }
    case 6:
      Seg(x1, y2, x2, y2, 3);
      Seg(x1, y2 - 0.06, x2, y2 - 0.06, 3);
      Seg(x1, y2, x2, y2 - 0.06, 3);
      Seg(x1, y2 - 0.06, x2, y2, 3);
      break;
    case 7: {
      const double n = VbRound((y2 - y1) / 0.19);
      for (int i = 1; i <= static_cast<int>(n) - 1; ++i) {
        const double y = y2 - i * (y2 - y1) / n;
        Seg(x1, y, x2, y, 6);
      }
      break;
    }
    default: break;
  }
}

// Operation 1: the plan of the rafter positions of the rafter page.
void RafterPlan() {
  const int c = RafterPage;
  const double r = In(0, c);
  for (auto [x1, y1, x2, y2] : {std::array<double, 4>{0, 0, 0, -1.5}, {0, 0, 3, 0}, {3, 0, 3, 1.5}, {3, 1.5, 4.5, 1.5}})
    Seg(x1, y1, x2, y2, 0);
  for (auto [x1, y1, x2, y2] : {std::array<double, 4>{-1, 0.8, -1, -1.5}, {-1, 0.8, 2, 0.8}, {2, 0.8, 2, 2.3}, {2, 2.3, 4.5, 2.3}})
    Seg(x1, y1, x2, y2, 6);
  auto rafter = [&](double x, double y, double side) {
    Seg(x, y, x, -1.5, 3);
    Seg(x, y, x + side * r, y, 3);
    Seg(x + side * r, y, x + side * r, -1.5, 3);
  };
  auto tick = [&](int f) { return In(f, c) == 1; };
  double p = 0, q = 0.8;
  if (tick(50)) rafter(-1 + In(7, c), 0.8, 1);
  if (tick(51)) rafter(-In(8, c), 0.8, -1), p = -In(8, c), q = 0.8;
  if (tick(52)) rafter(In(9, c), 0.8, 1), p = In(9, c) + r, q = 0.8;
  if (tick(53)) rafter(2 + In(10, c), 2.3, 1), p = 2 + In(10, c) + r, q = 2.3;
  if (tick(56)) rafter(3 - In(11, c), 2.3, -1), p = 3 - In(11, c), q = 2.3;
  if (tick(57)) rafter(3 + In(12, c), 2.3, 1), p = 3 + In(12, c) + r, q = 2.3;
  p += In(13, c);
  rafter(p, q, 1);
  const double z = In(5, c);
  if (!(z > 0.001)) return;
  auto box = [&](double x, double side) {
    Seg(x, -0.1, x, -1.5, 3);
    Seg(x, -0.1, x + side * z, -0.1, 3);
    Seg(x, -0.4, x + side * z, -0.4, 3);
    Seg(x + side * z, -0.1, x + side * z, -1.5, 3);
  };
  switch (static_cast<int>(std::lround(In(58, NewHousePageColumn())))) {
    case 0: box(p, -1), box(p + r, 1); break;
    case 1: box(p + r, 1); break;
    case 2: box(p, -1); break;
    default: box(p + r / 2 - z / 2, 1); break;
  }
}

// The ceiling of storey tab s as the sections read it.
struct Ceiling {
  double f[8] = {};
  double L = 0;
  int kind = 0;
  bool visible = false, basementTab = false;
};

Ceiling CeilingOfTab(int s) {
  Ceiling c;
  for (int k = 1; k <= 7; ++k) c.f[k] = In(7 * s + k, CeilingPage);
  int code = static_cast<int>(std::lround(In(53 + s, CeilingPage)));
  c.L = code > 99 ? c.f[6] : c.f[6] - c.f[2];
  if (code > 99) code -= 100;
  c.visible = code / 10 == 1;
  c.kind = code % 10;
  c.basementTab = s == 0 && In(52, CeilingPage) == 1;
  return c;
}

void CeilingBody(const Ceiling& c, double x0, double e) {
  const double L = c.L, f1 = c.f[1];
  if (c.kind == 0 || c.kind == 1) Symbol(c.kind, x0, -L, e, -L + f1);
  else Symbol(c.kind, c.f[7], -L, e, -L + f1);
}

void Lining(const Ceiling& c, double x, double e) {
  if ((c.kind == 0 || c.kind == 2) && c.visible) return;
  const double y = -c.L + c.f[1] + c.f[3];
  Seg(x, y - c.f[5], e, y - c.f[5], 8);
  Seg(x, y, e, y, 8);
}

void EdgeAndUnderside(const Ceiling& c, double e) {
  const double L = c.L, f1 = c.f[1], f7 = c.f[7];
  Seg(f7, -L, f7, -L + f1, 5);
  if (!(c.kind == 0 && c.visible)) Seg(f7, -L + f1, e, -L + f1, 5);
}

// Operation 3: the section through the ceiling of the shown storey tab.
void CeilingSection() {
  const Ceiling c = CeilingOfTab(static_cast<int>(std::lround(In(50, CeilingPage))));
  const double x0 = 0.24, e = 1.0, L = c.L, f1 = c.f[1], f2 = c.f[2], f4 = c.f[4], f6 = c.f[6];
  Seg(c.f[7], -L, e, -L, 5);
  Seg(x0, -L - f2 + f4, e, -L - f2 + f4, 8);
  Seg(x0, -L - f2, e, -L - f2, 9);
  CeilingBody(c, x0, e);
  Lining(c, x0, e);
  EdgeAndUnderside(c, e);
  Seg(x0, -L - 0.3, x0, -L, 8);
  if (c.basementTab) {
    Seg(0, -L - 0.3, 0, -L + f1, 200);
  } else {
    Seg(0, -L - 0.3, 0, -L + f1 + 0.3, 200);
    Seg(x0, -L + f1 + 0.3, x0, -L + f1, 8);
  }
  Seg(-0.1, -f6, 0, -f6, 0);
  Seg(-0.07, -f6, -0.1, -f6 - 0.03, 0);
  Seg(-0.1, -f6 - 0.03, -0.04, -f6 - 0.03, 0);
  Seg(-0.04, -f6 - 0.03, -0.07, -f6, 0);
}

// Operation 7: the ceiling section of the wall page's storey tab with its outer wall.
void WallSection() {
  const int t = static_cast<int>(std::lround(In(50, WallPage)));
  const Ceiling c = CeilingOfTab(t);
  double g[8] = {};
  for (int k = 1; k <= 7; ++k) g[k] = In(7 * t + k, WallPage);
  int code = static_cast<int>(std::lround(In(53 + t, WallPage)));
  const double a = code > 9 ? -g[6] : -g[6] - g[2];
  const double b = a + g[2], cc = b + g[1], i = cc + g[3];
  const double e = 0.7, L = c.L, f1 = c.f[1], f2 = c.f[2], f4 = c.f[4];
  Seg(c.f[7], -L, e, -L, 5);
  CeilingBody(c, 0.24, e);
  Seg(i, -L - f2 + f4, e, -L - f2 + f4, 8);
  Seg(i, -L - f2, e, -L - f2, 9);
  Lining(c, i, e);
  EdgeAndUnderside(c, e);
  Seg(i, -L - 0.3, i, -L, 8);
  if (c.basementTab) {
    Seg(0, -L - 0.3, 0, -L + f1, 200);
  } else {
    Seg(0, -L - 0.3, 0, -L + f1 + 0.1, 200);
    Seg(i, -L + f1 + 0.1, i, -L + f1, 8);
  }
  if (code > 9) code -= 10;
  const int symbols[6] = {6, 7, 8, 4, 5, 3};
  if (code >= 0 && code <= 5) Symbol(symbols[code], b, -L - 0.7, cc, -L);
  Seg(a + g[4], -L + g[7], a + g[4], -L - 0.7, 3);
  Seg(i - g[5], -L, i - g[5], -L - 0.7, 3);
  Seg(i, -L, i, -L - 0.7, 3);
  Seg(a, -L + g[7], a + g[4], -L + g[7], 3);
  Seg(a, -L + g[7], a, -L - 0.7, 3);
  Seg(b, -L, b, -L - 0.7, 5);
  Seg(cc, -L, cc, -L - 0.7, 5);
}

// ---- the page furniture ---------------------------------------------------------------------

// One line of the page's small schematic in Picture3(1), in twips from the picture's horizontal
// centre and top; style -1 is a dotted black line.
void PageLine(float x1, float y1, float x2, float y2, int style) {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  const bool dotted = style < 0;
  if (dotted && w && w->Picture3.Exists(1)) w->Picture3[1].SetDrawStyle(static_cast<int16_t>(2));
  OpArg1 = 1;
  OpArg2 = static_cast<float>(dotted ? 0 : style);
  OpPoint1X = x1, OpPoint1Y = y1;
  OpPoint2X = x2, OpPoint2Y = y2;
  OpCode = 2;
  NewHouseWizardOps();
  if (dotted && w && w->Picture3.Exists(1)) w->Picture3[1].SetDrawStyle(static_cast<int16_t>(0));
}

void Place(platform::CheckBox& c, int text, float width, float left, float top, bool visible) {
  c.SetCaption(UiText[static_cast<size_t>(text)]);
  c.Move(left, top, width, c.Height());
  c.SetVisible(visible);
}

// The kind list of the page into Combo1, disabled while the page sets it.
void KindList(forms::frmNeuesHaus& w, const int* texts, int count, float top, float left) {
  w.Combo1.Clear();
  for (int k = 0; k < count; ++k) w.Combo1.AddItem(UiText[static_cast<size_t>(texts[k])]);
  w.Combo1.SetEnabled(false);
  w.Combo1.Move(left, top, w.Combo1.Width(), w.Combo1.Height());
}

void CeilingPageFurniture() {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  if (!w) return;
  for (int16_t i : {0, 1, 2, 3, 6, 7})
    if (!w->Check1.Exists(i)) return;
  Place(w->Check1[2], 117, 1500, 2300, 130, true);
  Place(w->Check1[1], 3872, 1000, 3500, 1630, true);
  Place(w->Check1[0], 3873, 1000, 690, 3070, false);
  for (int16_t i : {3, 6, 7}) w->Check1[i].SetVisible(false);
  if (w->Picture3.Exists(0)) {
    platform::PictureBox& p = w->Picture3[0];
    p.SetCurrentX(100), p.SetCurrentY(100);
    p.Print(UiText[3874]);
    p.SetCurrentX(2100), p.SetCurrentY(100);
    p.Print("+");
  }
  w->SSTab3.SetVisible(true);
  if (w->Picture3.Exists(1)) w->Picture3[1].SetVisible(true);
  const int texts[5] = {3875, 3876, 3877, 3878, 3879};
  const int s = static_cast<int>(In(50, CeilingPage));
  int code = static_cast<int>(std::lround(In(53 + s, CeilingPage)));
  KindList(*w, texts, 5, 1770, 570);
  w->SetTickQuietly(w->Check1[1], code > 99);
  if (code > 99) code -= 100;
  w->SetTickQuietly(w->Check1[0], code > 9);
  if (code > 9) code -= 10;
  if (code >= 0 && code <= 4) w->Combo1.SetText(UiText[static_cast<size_t>(texts[code])]);
  if (code == 0 || code == 2) w->Check1[0].SetVisible(true);
  w->Combo1.SetEnabled(true);
  if (!w->Picture3.Exists(1)) return;
  w->Picture3[1].Cls();
  const float lines[10][5] = {{-1500, 800, 1000, 800, 5},   {-1500, 1150, 1000, 1150, 5}, {-1500, 600, 600, 600, 9},
                              {-1500, 700, 600, 700, 8},    {-1500, 1250, 600, 1250, 8},  {-1500, 1330, 600, 1330, 8},
                              {850, 800, 850, 1150, 5},     {1000, 300, 1000, 1650, -1},  {600, 1150, 600, 1650, 8},
                              {600, 800, 600, 500, 8}};
  for (const auto& l : lines) PageLine(l[0], l[1], l[2], l[3], static_cast<int>(l[4]));
}

void WallPageFurniture() {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  if (!w) return;
  for (int16_t i : {0, 1, 2, 3, 6, 7})
    if (!w->Check1.Exists(i)) return;
  Place(w->Check1[2], 3880, 2000, 1300, 130, true);
  Place(w->Check1[1], 3840, 2000, 1000, 3000, true);
  for (int16_t i : {3, 0, 6, 7}) w->Check1[i].SetVisible(false);
  w->SSTab3.SetVisible(true);
  if (w->Picture3.Exists(1)) w->Picture3[1].SetVisible(true);
  const int texts[6] = {3881, 3882, 3883, 3884, 3885, 3878};
  KindList(*w, texts, 6, 1000, 2300);
  const int s = static_cast<int>(In(50, WallPage));
  int code = static_cast<int>(std::lround(In(53 + s, WallPage)));
  w->SetTickQuietly(w->Check1[1], code > 9);
  if (code > 9) code -= 10;
  if (code >= 0 && code <= 5) w->Combo1.SetText(UiText[static_cast<size_t>(texts[code])]);
  w->Combo1.SetEnabled(true);
  if (!w->Picture3.Exists(1)) return;
  w->Picture3[1].Cls();
  const float lines[19][5] = {
      {-1200, 100, 0, 100, 8},       {-1200, 300, 0, 300, 8},       {-1200, 100, -1200, 300, 8},
      {-1200, 1700, 0, 1700, 8},     {-1200, 1900, 0, 1900, 8},     {-1200, 1700, -1200, 1900, 8},
      {-1270, 300, -1270, 1700, 5},  {-950, 300, -950, 1700, 5},    {-1270, 300, -950, 300, 5},
      {-1270, 1700, -950, 1700, 5},  {-1200, 1300, -1200, 2000, -1}, {-1350, 100, -1350, 1800, 3},
      {-1410, 100, -1410, 1800, 3},  {-1410, 100, -1350, 100, 3},   {-1410, 1800, -1350, 1800, 3},
      {-890, 300, -890, 1700, 3},    {-830, 300, -830, 1700, 3},    {-880, 300, -830, 300, 3},
      {-880, 1700, -830, 1700, 3}};
  for (const auto& l : lines) PageLine(l[0], l[1], l[2], l[3], static_cast<int>(l[4]));
}

}  // namespace new_house_sections

void NewHouseSectionOps(int op) {
  using namespace new_house_sections;
  gFirst = true;
  switch (op) {
    case 1: RafterPlan(); break;
    case 2: CeilingPageFurniture(); break;
    case 3: CeilingSection(); break;
    case 4:
      Symbol(static_cast<int>(std::lround(OpArg1)), OpPoint1X, OpPoint1Y, OpPoint2X, OpPoint2Y);
      break;
    case 6: WallPageFurniture(); break;
    case 7: WallSection(); break;
    default: break;
  }
}

}  // namespace vovida
