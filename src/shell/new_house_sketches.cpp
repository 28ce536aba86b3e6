// The fixed sketches of the wizard pages, drawn into the page's sketch picture before the value
// boxes are laid over it: the footprint of each house shape with the parts that are switched on or
// have a value, the cross-section of a roof part and the piece of roof plan of the rafter page. Not
// to scale; every line goes through the step machine's sketch line.
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "state/new_house_state.h"

namespace vovida {

namespace new_house_sketches {

using Pt = std::pair<float, float>;

void Line(Pt a, Pt b, int style) {
  OpArg1 = 0;
  OpArg2 = static_cast<float>(style);
  OpPoint1X = a.first, OpPoint1Y = a.second;
  OpPoint2X = b.first, OpPoint2Y = b.second;
  OpCode = 2;
  NewHouseWizardOps();
}
void Path(std::initializer_list<Pt> points, int style) {
  const Pt* prev = nullptr;
  for (const Pt& p : points) {
    if (prev) Line(*prev, p, style);
    prev = &p;
  }
}
void PathV(const std::vector<Pt>& points, int style) {
  for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], style);
}
void Box(float x1, float x2, float y1, float y2, int style) {
  Path({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}, style);
}

bool NonZero(int field) { return std::fabs(NewHouseInputs[static_cast<size_t>(field)][static_cast<size_t>(NewHouseShape)]) > 0.0001f; }
bool Ticked(int i) {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  if (w && w->Check1.Exists(static_cast<int16_t>(i))) return w->Check1[static_cast<int16_t>(i)].Value() == 1;
  return NewHouseInputs[static_cast<size_t>(50 + i)][static_cast<size_t>(NewHousePageColumn())] == 1;
}

// A rectangle x0..x1, y0..y1 walked clockwise from its top-left corner, each corner cut back along
// its box (w by h) when its flag is set, the top and bottom sides going around an annex box
// (ax0..ax1, reaching ay up or by down) when those flags are set.
struct Outline {
  float x0, x1, y0, y1, w, h, ax0, ax1, topReach, bottomReach;
};
std::vector<Pt> Walk(const Outline& o, bool tl, bool tr, bool br, bool bl, bool top, bool bottom) {
  std::vector<Pt> p;
  if (tl) p.insert(p.end(), {{o.x0, o.y0 + o.h}, {o.x0 + o.w, o.y0 + o.h}, {o.x0 + o.w, o.y0}});
  else p.push_back({o.x0, o.y0});
  if (top) p.insert(p.end(), {{o.ax0, o.y0}, {o.ax0, o.topReach}, {o.ax1, o.topReach}, {o.ax1, o.y0}});
  if (tr) p.insert(p.end(), {{o.x1 - o.w, o.y0}, {o.x1 - o.w, o.y0 + o.h}, {o.x1, o.y0 + o.h}});
  else p.push_back({o.x1, o.y0});
  if (br) p.insert(p.end(), {{o.x1, o.y1 - o.h}, {o.x1 - o.w, o.y1 - o.h}, {o.x1 - o.w, o.y1}});
  else p.push_back({o.x1, o.y1});
  if (bottom) p.insert(p.end(), {{o.ax1, o.y1}, {o.ax1, o.bottomReach}, {o.ax0, o.bottomReach}, {o.ax0, o.y1}});
  if (bl) p.insert(p.end(), {{o.x0 + o.w, o.y1}, {o.x0 + o.w, o.y1 - o.h}, {o.x0, o.y1 - o.h}});
  else p.push_back({o.x0, o.y1});
  p.push_back(p.front());
  return p;
}

void RedText(int text, float x, float y) {
  forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
  if (!w) return;
  platform::PictureBox& p = w->Picture3[0];
  p.SetForeColor(platform::Rgb(255, 0, 0));
  p.SetCurrentX(x);
  p.SetCurrentY(y);
  p.Print(UiText[static_cast<size_t>(text)]);
  p.SetForeColor(platform::QBColor(0));
}

void StraightHouseSketch() {
  Box(-1200, 1000, 1000, 2300, 208);
  Path({{-450, 1000}, {-450, 700}, {250, 700}, {250, 1000}}, 208);
  Path({{-450, 2300}, {-450, 2600}, {250, 2600}, {250, 2300}}, 208);
  Box(-1200, -800, 1000, 1200, 208);
  Box(600, 1000, 1000, 1200, 208);
  Box(-1200, -800, 2100, 2300, 208);
  Box(600, 1000, 2100, 2300, 208);
  const bool tl = NonZero(6), tr = NonZero(4), bl = NonZero(8), br = NonZero(10), top = NonZero(12), bottom = NonZero(15);
  PathV(Walk({-1200, 1000, 1000, 2300, 400, 200, -450, 250, 700, 2600}, tl, tr, br, bl, top, bottom), 0);
  PathV(Walk({-1300, 1100, 900, 2400, 400, 200, -550, 350, 600, 2700}, tl, tr, br, bl, top, bottom), 6);
  const bool mono = Ticked(0);
  if (top && Ticked(2) && !mono) {
    Line({-100, 600}, {-100, 1350}, 6);
    Line({-550, 900}, {-100, 1350}, 6);
    Line({350, 900}, {-100, 1350}, 6);
  }
  if (bottom && Ticked(6)) {
    Line({-100, 2700}, {-100, 1950}, 6);
    Line({-550, 2400}, {-100, 1950}, 6);
    Line({350, 2400}, {-100, 1950}, 6);
  }
  if (mono) {
    RedText(3848, 2000, 2080);
    return;
  }
  Line({-900, 1650}, {700, 1650}, 6);
  if (Ticked(1)) {
    Line({700, 1650}, {1100, 1350}, 6);
    Line({700, 1650}, {1100, 1950}, 6);
  } else {
    Line({700, 1650}, {1100, 1650}, 6);
  }
  if (Ticked(7)) {
    Line({-900, 1650}, {-1300, 1350}, 6);
    Line({-900, 1650}, {-1300, 1950}, 6);
  } else {
    Line({-900, 1650}, {-1300, 1650}, 6);
  }
}

void LShapedHouseSketch() {
  PathV({{-1000, 2800}, {1000, 2800}, {1000, 1500}, {300, 1500}, {300, 800}, {-1000, 800}, {-1000, 2800}}, 208);
  Box(600, 1000, 2600, 2800, 208);
  Box(600, 1000, 1500, 1700, 208);
  Box(-1000, -800, 800, 1200, 208);
  Box(100, 300, 800, 1200, 208);
  auto outline = [](float g, int style) {
    // The L through its six corners, grown by g, with the four corners cut along their boxes.
    std::vector<Pt> p;
    const float x0 = -1000 - g, x1 = 1000 + g, y1 = 2800 + g, yi = 1500 - g, xi = 300 + g, y0 = 800 - g;
    p.push_back({x0, y1});
    if (NonZero(13)) p.insert(p.end(), {{x1 - 400, y1}, {x1 - 400, y1 - 200}, {x1, y1 - 200}});
    else p.push_back({x1, y1});
    if (NonZero(7)) p.insert(p.end(), {{x1, yi + 200}, {x1 - 400, yi + 200}, {x1 - 400, yi}});
    else p.push_back({x1, yi});
    p.push_back({xi, yi});
    if (NonZero(9)) p.insert(p.end(), {{xi, y0 + 400}, {xi - 200, y0 + 400}, {xi - 200, y0}});
    else p.push_back({xi, y0});
    if (NonZero(11)) p.insert(p.end(), {{x0 + 200, y0}, {x0 + 200, y0 + 400}, {x0, y0 + 400}});
    else p.push_back({x0, y0});
    p.push_back({x0, y1});
    PathV(p, style);
  };
  outline(0, 0);
  outline(100, 6);
  Line({-1100, 2900}, {400, 1400}, 6);
  if (Ticked(0) || Ticked(2)) return;
  Line({-350, 2150}, {700, 2150}, 6);
  Line({-350, 2150}, {-350, 1100}, 6);
  if (Ticked(1)) {
    Line({700, 2150}, {1100, 2550}, 6);
    Line({700, 2150}, {1100, 1750}, 6);
  } else {
    Line({700, 2150}, {1100, 2150}, 6);
  }
  if (Ticked(7)) {
    Line({-350, 1100}, {50, 700}, 6);
    Line({-350, 1100}, {-750, 700}, 6);
  } else {
    Line({-350, 1100}, {-350, 700}, 6);
  }
}

void GarageHouseSketch() {
  const bool right = Ticked(1), left = Ticked(7);
  Box(-1200, 1000, 1000, 2300, 208);
  Path({{-450, 2300}, {-450, 2600}, {250, 2600}, {250, 2300}}, 208);
  Box(-1200, -800, 2100, 2300, 208);
  Box(600, 1000, 2100, 2300, 208);
  if (!left) Box(-1200, -800, 1000, 1200, 208);
  if (!right) Box(600, 1000, 1000, 1200, 208);
  // Bottom side and bottom corners as for the straight house.
  const bool bl = NonZero(12), br = NonZero(14), annex = NonZero(16);
  for (auto [g, style] : {std::pair<float, int>{0, 0}, {100, 6}}) {
    std::vector<Pt> p;
    const float x0 = -1200 - g, x1 = 1000 + g, y1 = 2300 + g;
    p.push_back({x1, 1200 + g});
    if (br) p.insert(p.end(), {{x1, y1 - 200}, {x1 - 400, y1 - 200}, {x1 - 400, y1}});
    else p.push_back({x1, y1});
    if (annex) p.insert(p.end(), {{250 + g, y1}, {250 + g, 2600 + g}, {-450 - g, 2600 + g}, {-450 - g, y1}});
    if (bl) p.insert(p.end(), {{x0 + 400, y1}, {x0 + 400, y1 - 200}, {x0, y1 - 200}});
    else p.push_back({x0, y1});
    p.push_back({x0, 1200 + g});
    PathV(p, style);
  }
  Line({600, 1000}, {-800, 1000}, 0);
  Line({-700, 900}, {500, 900}, 6);
  if (right) {
    Path({{1000, 1200}, {1500, 1200}, {1500, 700}, {600, 700}, {600, 1000}}, 0);
    Path({{1100, 1300}, {1600, 1300}, {1600, 600}, {500, 600}, {500, 900}}, 6);
    Line({1600, 950}, {1100, 950}, 6);
    Line({1100, 950}, {1100, 1350}, 6);
  } else {
    if (NonZero(4)) Path({{1000, 1200}, {600, 1200}, {600, 1000}}, 0);
    else Path({{1000, 1200}, {1000, 1000}, {600, 1000}}, 0);
    Line({1100, 1100}, {1100, 1300}, 6);
    if (NonZero(4)) Path({{1100, 1100}, {700, 1100}, {700, 900}}, 6);
    else Path({{1100, 1100}, {1100, 900}, {700, 900}}, 6);
    Line({700, 900}, {480, 900}, 6);
  }
  if (left) {
    Path({{-1200, 1200}, {-1700, 1200}, {-1700, 700}, {-800, 700}, {-800, 1000}}, 0);
    Path({{-1300, 1300}, {-1800, 1300}, {-1800, 600}, {-700, 600}, {-700, 900}}, 6);
    Line({-1800, 950}, {-1300, 950}, 6);
    Line({-1300, 950}, {-1300, 1350}, 6);
  } else {
    if (NonZero(8)) Path({{-1200, 1200}, {-800, 1200}, {-800, 1000}}, 0);
    else Path({{-1200, 1200}, {-1200, 1000}, {-800, 1000}}, 0);
    Line({-900, 900}, {-700, 900}, 6);
    if (NonZero(8)) Path({{-1300, 1100}, {-900, 1100}, {-900, 900}}, 6);
    else Path({{-1300, 1100}, {-1300, 900}, {-900, 900}}, 6);
  }
  if (annex && Ticked(6)) {
    Line({-100, 2700}, {-100, 1950}, 6);
    Line({-550, 2400}, {-100, 1950}, 6);
    Line({350, 2400}, {-100, 1950}, 6);
  }
  Line({-1300, 1650}, {1100, 1650}, 6);
}

void RoofProfileSketch(int page) {
  Path({{1300, 300}, {-1300, 1600}}, 3);
  Path({{1300, 300}, {1300, 500}, {-1080, 1685}, {-1230, 1685}, {-1300, 1600}}, 3);
  Line({-800, 1500}, {-800, 2200}, 0);
  Line({-800, 2000}, {-600, 2000}, 0);
  Line({-850, 2000}, {-850, 1280}, 8);
  Line({-550, 2000}, {-550, 1120}, 8);
  Line({-1300, 1520}, {1300, 220}, 8);
  Line({-550, 1480}, {1300, 550}, 8);
  if (Ticked(0)) Box(-750, -600, 1470, 1670, 3);
  else Path({{-750, 1670}, {-750, 1470}, {-600, 1470}}, 8);
  if (Ticked(1)) Box(250, 400, 970, 1170, 3);
  const bool hipNoRidge = (page == 7 || page == 8) && NewHouseShape != HouseWithGarage;
  if (Ticked(2) && page != 6 && !hipNoRidge) Box(1225, 1375, 490, 690, 3);
  if (Ticked(6) && (page == 5 || page == 9 || page == 10)) {
    forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded();
    int pos = 0;
    if (w) w->Option3.ForEach([&](platform::OptionButton& o, int16_t i) {
      if (o.Value()) pos = i;
    });
    if (!Ticked(1) || pos == 0) {
      Line({20, 970}, {1300, 970}, 3), Line({250, 860}, {1300, 860}, 3);
      Line({1300, 860}, {1300, 970}, 3), Line({250, 860}, {20, 970}, 3);
    } else if (pos == 2) {
      Line({-600, 1280}, {1300, 1280}, 3), Line({-370, 1170}, {1300, 1170}, 3);
      Line({1300, 1170}, {1300, 1280}, 3), Line({-370, 1170}, {-600, 1280}, 3);
    } else {
      Line({400, 1170}, {1300, 1170}, 3), Line({400, 1060}, {1300, 1060}, 3), Line({1300, 1060}, {1300, 1170}, 3);
    }
  }
  if (forms::frmNeuesHaus* w = frmNeuesHaus.IfLoaded()) {
    int ref = 3;
    w->Option2.ForEach([&](platform::OptionButton& o, int16_t i) {
      if (o.Value()) ref = i;
    });
    const float at[4][2] = {{1630, 1470}, {1530, 1270}, {1830, 1140}, {1830, 1470}};
    w->Picture3[0].Circle(at[ref][0], at[ref][1], 30, platform::Rgb(255, 0, 0));
  }
  const bool mono = (NewHouseShape == StraightHouse && NewHouseInputs[50][1] == 1) ||
                    (NewHouseShape == LShapedHouse && (NewHouseInputs[50][2] == 1 || NewHouseInputs[52][2] == 1));
  if (mono) Line({1400, 200}, {1400, 700}, 0);
}

void RafterSketch() {
  for (float x : {-1150.0f, -1050.0f, -750.0f, -650.0f, -350.0f, -250.0f}) Line({x, 400}, {x, 1300}, 3);
  for (float x : {450.0f, 550.0f, 850.0f, 950.0f, 1250.0f, 1350.0f}) Line({x, 400}, {x, 1800}, 3);
  Path({{-1250, 400}, {-1250, 1300}, {350, 1300}, {350, 1800}, {1550, 1800}}, 6);
  Line({-570, 400}, {-570, 1000}, 0);
  Line({-570, 1000}, {-350, 1000}, 0);
  Line({-250, 1000}, {450, 1000}, 0);
  Line({550, 1000}, {850, 1000}, 0);
  Line({950, 1000}, {1050, 1000}, 0);
  Path({{1050, 1000}, {1050, 1500}, {1250, 1500}}, 0);
  Line({1350, 1500}, {1500, 1500}, 0);
}

}  // namespace new_house_sketches

void DrawNewHousePageSketch() {
  using namespace new_house_sketches;
  const int col = NewHousePageColumn();
  switch (col) {
    case 1: StraightHouseSketch(); break;
    case 2: LShapedHouseSketch(); break;
    case 3: GarageHouseSketch(); break;
    case 5: case 6: case 7: case 8: case 9: case 10:
      RoofProfileSketch(col);
      DrawFootprintPreview();
      break;
    case 11: RafterSketch(); break;
    default: break;
  }
}

}  // namespace vovida
