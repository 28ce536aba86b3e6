#include "shell/menu_window.h"
#include "shell/profile_menu_buttons.h"

#include <cmath>
#include <string>

#include "base/vb_math.h"
#include "drawing/gl_drawing_window.h"
#include "machines/transfer_window.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "roof/roof_tools.h"
#include "shell/menu_layouts.h"
#include "shell/menu_painters.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/picture_registers.h"
#include "state/work_registers.h"
#include "shell/pick_dialog.h"
#include "shell/quick_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "walls/wall_tools.h"

namespace vovida {
namespace menu_window {

using platform::QBColor;
using platform::Rgb;
using S = MenuShape;

// ---- the floor-plan menu ------------------------------------------------------------------------
// Items in paint order (the click order: the last hit wins); A: rows exist, R: and a current roof.
enum class Shown : int8_t { Always, Rows, RowsWithRoof, RowsWithRoofAndRoofItem, RowsWithRoofRef };
struct PlanItem {
  MenuItem Item;
  Shown When;
};
const PlanItem PlanItems[] = {
    {{S::Line, {500, 1500, 2000, 1500}, 2095, 1}, Shown::Always},
    {{S::Box, {1750, 750, 1950, 950}, 514, 4}, Shown::Rows},
    {{S::Box, {1970, 1810, 2100, 2200}, 1642, 25}, Shown::Rows},
    {{S::Quad, {670, 1330, 2150, 1330, 2150, 1450, 550, 1450}, 1513, 11}, Shown::RowsWithRoofRef},
    {{S::Section, {1250, 1500}, 1615, 7}, Shown::Rows},
    {{S::Box, {200, 1920, 1800, 2040}, 539, 12}, Shown::Rows},
    {{S::Box, {600, 1920, 900, 2040}, 132, 13}, Shown::Rows},
    {{S::Box, {1000, 1920, 1300, 2040}, 133, 14}, Shown::Rows},
    {{S::Box, {1630, 1770, 1830, 2070}, 3422, 26}, Shown::Rows},
    {{S::Box, {300, 1920, 500, 2040}, 3741, 28}, Shown::Rows},
    {{S::Box, {470, 2060, 630, 2200}, 3742, 29}, Shown::Rows},
    {{S::Quad, {880, 1120, 1000, 1000, 1000, 1700, 880, 1700}, 149, 10}, Shown::RowsWithRoof},
    {{S::Box, {1400, 650, 1550, 800}, 28, 23}, Shown::RowsWithRoof},
    {{S::Line, {300, 1700, 2200, 1700}, 394, 2}, Shown::RowsWithRoof},
    {{S::Line, {2200, 600, 2200, 1700}, 1638, 3}, Shown::RowsWithRoof},
    {{S::Line, {1090, 810, 1290, 600}, 1639, 15}, Shown::RowsWithRoof},
    {{S::Line, {1290, 600, 2200, 600}, 1640, 6}, Shown::RowsWithRoof},
    {{S::Quad, {170, 1700, 1000, 870, 1000, 1010, 300, 1700}, 1641, 5}, Shown::RowsWithRoof},
    {{S::Box, {1000, 600, 1100, 1200}, 151, 16}, Shown::RowsWithRoof},
    {{S::Box, {1550, 600, 1680, 1330}, 144, 17}, Shown::RowsWithRoof},
    {{S::Box, {1680, 1000, 2000, 1130}, 615, 18}, Shown::RowsWithRoof},
    {{S::Box, {250, 870, 470, 1200}, 233, 22}, Shown::RowsWithRoof},
    {{S::Box, {1200, 800, 1350, 1050}, 614, 24}, Shown::RowsWithRoof},
    {{S::Box, {2015, 1420, 2215, 1720}, 661, 27}, Shown::RowsWithRoofAndRoofItem},
};

const PlanItem* PlanItemOfState(int state) {
  for (const PlanItem& p : PlanItems)
    if (p.Item.State == state) return &p;
  return nullptr;
}

void Box(platform::Canvas& c, float x1, float y1, float x2, float y2, platform::Color col) {
  c.Line(x1, y1, x2, y2, col, platform::LineBox::Box);
}

void SolidFill(platform::Canvas& c, platform::Color col) {
  c.SetFillColor(col);
  c.SetFillStyle(platform::FillStyle::Solid);
}
void NoFill(platform::Canvas& c) { c.SetFillStyle(platform::FillStyle::Transparent); }

void ThickLines(platform::Canvas& c, std::initializer_list<std::array<float, 4>> lines, platform::Color col) {
  c.SetDrawWidth(2);
  for (const auto& l : lines) c.Line(l[0], l[1], l[2], l[3], col);
  c.SetDrawWidth(1);
}

void PrintAt(platform::Canvas& c, float x, float y, const std::string& t) {
  c.SetCurrentX(x);
  c.SetCurrentY(y);
  c.Print(t, false);
}

// Pictograms drawn before (before = true) or after the item with the given state.
void PlanPictogram(platform::Canvas& c, int state, bool before) {
  const platform::Color grey = Rgb(190, 190, 190);
  switch (state) {
    case 4:
      if (!before) c.Circle(1850, 850, 60, QBColor(8));
      break;
    case 11:
      if (before)
        ThickLines(c, {{650, 1350, 2150, 1350}, {650, 1370, 2150, 1370}, {620, 1400, 2150, 1400}, {600, 1430, 2150, 1430},
                       {620, 1450, 2150, 1450}},
                   grey);
      break;
    case 13:
      if (!before) {
        c.Line(600, 2040, 600, 2340, QBColor(8));
        c.Circle(600, 2040, 300, QBColor(8), 4.7, 6.28);
      }
      break;
    case 14:
      if (!before) c.Line(1000, 1980, 1300, 1980, QBColor(8));
      break;
    case 26:
      if (!before) {
        SolidFill(c, grey);
        Box(c, 1630, 1770, 1830, 2070, QBColor(7));
        c.Line(1600, 2070, 1830, 2070, QBColor(0));
        c.Line(1830, 1740, 1830, 2070, QBColor(0));
        for (const auto& l : {std::array<float, 4>{1630, 1770, 1830, 1980}, {1730, 1770, 1830, 1880},
                              {1630, 1870, 1830, 2080}, {1630, 1970, 1730, 2070}, {1000, 1980, 1300, 1980}})
          c.Line(l[0], l[1], l[2], l[3], QBColor(8));
      }
      break;
    case 28:
      if (!before) {
        Box(c, 300, 1920, 500, 2040, QBColor(0));
        c.Line(300, 1920, 500, 2040, QBColor(8));
        c.Line(500, 1920, 300, 2040, QBColor(8));
      }
      break;
    case 29:
      if (!before) {
        NoFill(c);
        Box(c, 470, 2060, 630, 2200, c.GetSurface().Width() > 0 ? QBColor(7) : QBColor(7));
        c.Line(550, 2040, 550, 2130, QBColor(13));
        c.Line(490, 2130, 610, 2130, QBColor(13));
        c.Circle(540, 2200, 50, QBColor(13), 0, 3.3);
      }
      break;
    case 10:
      if (!before) {
        ThickLines(c, {{900, 1100, 900, 1700}, {930, 1060, 930, 1700}, {960, 1030, 960, 1700}, {980, 1010, 980, 1700}}, grey);
        SolidFill(c, grey);
        Box(c, 1400, 650, 1550, 800, QBColor(3));
        NoFill(c);
      }
      break;
    case 6:
      if (!before)
        ThickLines(c, {{200, 1700, 990, 900}, {200, 1700, 990, 930}, {230, 1700, 990, 960}, {260, 1700, 990, 990}}, grey);
      break;
    case 16:
      if (before) {
        SolidFill(c, grey);
        Box(c, 1000, 600, 1100, 1200, QBColor(3));
        NoFill(c);
      } else {
        c.Line(1000, 1100, 1100, 1100, QBColor(3));
        c.Line(1000, 1100, 1100, 1200, QBColor(3));
        c.Line(1100, 1100, 1000, 1200, QBColor(3));
      }
      break;
    case 17:
      if (before) {
        SolidFill(c, grey);
        Box(c, 1550, 600, 1680, 1330, QBColor(3));
        NoFill(c);
      } else {
        c.Line(1670, 1015, 2000, 1015, grey);
        c.Line(1670, 1030, 2000, 1030, grey);
      }
      break;
    case 18:
      if (before) {
        SolidFill(c, grey);
        Box(c, 1680, 1000, 2000, 1130, QBColor(0));
        NoFill(c);
      } else {
        c.Line(1670, 1050, 2000, 1050, QBColor(3));
        c.SetDrawStyle(platform::DashStyle::Dot);
        c.Line(1670, 1060, 2000, 1060, grey);
        c.SetDrawStyle(platform::DashStyle::Solid);
      }
      break;
    case 22:
      if (!before) {
        c.Line(280, 870, 440, 870, QBColor(7));
        const float pts[][2] = {{440, 870}, {440, 1170}, {420, 1170}, {420, 1200}, {300, 1200}, {300, 1170}, {280, 1170}, {280, 870}};
        for (int i = 0; i + 1 < 8; ++i) c.Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], QBColor(3));
        c.Line(290, 1200, 410, 1200, QBColor(7));
        c.Line(350, 750, 350, 1300, QBColor(6));
        const float roof[][2] = {{350, 750}, {500, 900}, {500, 1300}, {200, 1300}, {200, 900}, {350, 750}};
        for (int i = 0; i + 1 < 6; ++i) c.Line(roof[i][0], roof[i][1], roof[i + 1][0], roof[i + 1][1], QBColor(6));
      }
      break;
    case 24:
      if (before) {
        c.Line(1200, 790, 1350, 790, QBColor(8));
        const float pts[][2] = {{1220, 820}, {1340, 820}, {1340, 1040}, {1210, 1040}, {1220, 820}};
        for (int i = 0; i + 1 < 5; ++i) c.Line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], QBColor(8));
      } else {
        c.Line(1330, 870, 1320, 1030, QBColor(15));
        SolidFill(c, grey);
        Box(c, 1970, 1810, 2100, 2200, QBColor(3));
        NoFill(c);
      }
      break;
    case 27:
      if (!before) {
        SolidFill(c, grey);
        Box(c, 2015, 1420, 2215, 1720, QBColor(7));
        c.Line(2015, 1720, 2215, 1720, QBColor(6));
        c.Line(2215, 1420, 2215, 1720, QBColor(6));
        for (const auto& l : {std::array<float, 4>{2015, 1430, 2215, 1630}, {2115, 1440, 2215, 1530},
                              {2015, 1530, 2215, 1730}, {2015, 1630, 2105, 1720}})
          c.Line(l[0], l[1], l[2], l[3], QBColor(8));
      }
      break;
    default: break;
  }
}

bool PlanItemShown(Shown w) {
  const bool rows = ElementTable.Count != 0;
  switch (w) {
    case Shown::Always: return true;
    case Shown::Rows: return rows;
    case Shown::RowsWithRoof: return rows && CurrentRefRecord != 0;
    case Shown::RowsWithRoofRef: return rows && CurrentRefRecord > 0;
    case Shown::RowsWithRoofAndRoofItem: return rows && CurrentRefRecord != 0 && SettingsMatrix(11, 10) > 0;
  }
  return false;
}

// The menu coordinates on the window: the scale origin at (-500, 100).
void MenuCoordinates(platform::Canvas& c) {
  c.SetScaleLeft(-500);
  c.SetScaleTop(100);
}
void PlainCoordinates(platform::Canvas& c) {
  c.SetScaleLeft(0);
  c.SetScaleTop(0);
}

// ---- the wall menu ------------------------------------------------------------------------------
const MenuItem WallItem1{S::Box, {300, 1500, 2100, 1600}, 1643, 1};
const MenuItem WallItem2{S::Quad, {300, 1200, 400, 1150, 400, 1500, 300, 1500}, 1643, 1};
const MenuItem WallItem3{S::Quad, {2000, 350, 2100, 300, 2100, 1500, 2000, 1500}, 1643, 1};
const MenuItem WallItem4{S::Quad, {300, 1100, 2100, 200, 2100, 300, 300, 1200}, 1643, 1};
const MenuItem WallItem5{S::Box, {1000, 950, 1100, 1400}, 1642, 9};
const MenuItem WallItem6{S::Line, {210, 1300, 210, 1050}, 1645, 5};
const MenuItem WallItem7{S::Line, {210, 1050, 400, 930}, 1645, 5};
const MenuItem WallItem8{S::Quad, {800, 950, 900, 900, 900, 1500, 800, 1500}, 1644, 2};
const MenuItem WallItem9{S::Box, {1230, 1230, 1410, 1430}, 3741, 12};
const MenuItem WallItem10{S::Quad, {1500, 500, 2100, 500, 2100, 600, 1300, 600}, 31, 7};
const MenuItem WallItem11{S::Quad, {800, 950, 900, 900, 900, 1500, 800, 1500}, 1644, 2};
const MenuItem WallItem12{S::Box, {1600, 800, 1900, 1500}, 132, 3};
const MenuItem WallItem13{S::Box, {1200, 800, 1450, 1150}, 133, 4};
const MenuItem WallItem14{S::Box, {700, 420, 950, 450}, 1646, 6};
const MenuItem WallItem15{S::Box, {800, 390, 1050, 420}, 1646, 6};
const MenuItem WallItem16{S::Box, {900, 420, 1150, 450}, 1646, 6};
const MenuItem WallItem17{S::Quad, {200, 450, 500, 300, 500, 700, 200, 700}, 1647, 8};
const MenuItem WallItem18{S::Quad, {550, 970, 650, 920, 650, 1600, 550, 1600}, 1648, 10};
const MenuItem WallItem19{S::Box, {1230, 1230, 1410, 1430}, 3741, 12};
const MenuItem WallItem20{S::Box, {900, 570, 1050, 750}, 1649, 11};
const MenuItem WallItem20Open{S::Box, {900, 570, 1050, 770}, 1649, 11};
const MenuItem WallItem21{S::Box, {1430, 1230, 1580, 1480}, 3742, 13};
const MenuItem WallItem22{S::Box, {680, 1300, 770, 1600}, 3743, 14};

// The element's outline and the overhang test value of the wall menu.
void ElementOutlineTest(bool& hasOutline, int32_t& v, bool above3) {
  hasOutline = false;
  v = 0;
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay) || OverlayTable.MemberChainHead.empty()) return;
  int32_t r = OverlayTable.MemberChainHead[CurrentOverlay];
  const int32_t tail = OverlayTable.MemberChainTail[CurrentOverlay];
  for (int64_t steps = 0; steps < t.Capacity && t.IsRef(r) && r >= 4; ++steps) {
    if (above3 && r <= 3) break;
    if (t.Kind[r] == 117) {
      const int32_t o = t.Owner[r];
      v = o;
      if (o > 0 && t.IsRow(o) && t.Kind[o] == 279 && t.IsRow(o - 1) && t.Param[o - 1] == 50) v = 1;
    }
    if (t.State[r] >= -2 && t.Kind[r] == 148 && (t.Z1[r] == 148 || (t.IsRow(r - 3) && t.Z1[r - 3] == 158))) {
      hasOutline = true;
      return;
    }
    const int32_t next = t.Link[r];
    if (r == tail || next == r) break;
    r = next;
  }
}

// ---- the roof-profile menu (drawn coordinates; the painters mirror the parameters) ----------------
const MenuItem ProfileItems[] = {
    {S::Quad, {2200, 300, 200, 1300, 265, 1410, 2200, 450}, 149, 1},
    {S::Box, {2130, 650, 2270, 1490}, 28, 6},
    {S::Box, {570, 1360, 2130, 1490}, 144, 7},
    {S::Box, {1230, 1090, 1370, 1360}, 28, 6},
    {S::Quad, {2130, 930, 1270, 1360, 1570, 1360, 2130, 1080}, 203, 9},
    {S::Box, {2000, 1150, 2130, 1360}, 152, 23},
    {S::Box, {1010, 1090, 1130, 1300}, 152, 24},
    {S::Box, {2100, 250, 2270, 420}, 395, 22},
    {S::Box, {2130, 460, 2270, 650}, 209, 2},
    {S::Box, {430, 1300, 570, 1490}, 211, 3},
    {S::Box, {1230, 900, 1370, 1090}, 210, 5},
    {S::Quad, {2250, 790, 1250, 790, 1050, 900, 2250, 900}, 151, 4},
    {S::Quad, {1425, 540, 825, 840, 880, 950, 1480, 650}, 614, 11},
    {S::Quad, {1650, 575, 1550, 625, 1625, 735, 1725, 685}, 615, 13},
    {S::Quad, {2075, 215, 1425, 540, 1480, 650, 2080, 350}, 3691, 25},
};

bool SecondaryProfile() {
  const auto& t = ElementTable;
  const int32_t o = CurrentOwnerRecord;
  return t.IsRow(o + 2) && o > 0 && t.Param[o + 1] == 4114 && t.Z1[o + 2] > o;
}

void ProfilePictogram(platform::Canvas& c, int order, bool before) {
  const platform::Color grey = Rgb(190, 190, 190);
  switch (order) {
    case 1:
      if (before) {
        c.Line(850, 1550, 750, 1450, QBColor(3));
        c.Line(750, 1450, 950, 1450, QBColor(3));
        c.Line(950, 1450, 850, 1550, QBColor(3));
        c.Line(900, 1550, 430, 1550, QBColor(8));
        c.Line(430, 1550, 430, 1850, QBColor(8));
        ThickLines(c, {{220, 1320, 2180, 320}, {220, 1350, 2180, 350}, {220, 1370, 2180, 370}, {220, 1400, 2180, 400},
                       {220, 1420, 2180, 420}},
                   grey);
      }
      break;
    case 2:
      if (before) {
        SolidFill(c, grey);
        Box(c, 2270, 650, 2130, 1490, QBColor(3));
      }
      break;
    case 3:
      if (before) Box(c, 2130, 1360, 570, 1490, QBColor(3));
      break;
    case 4:
      if (before) Box(c, 1370, 1090, 1230, 1360, QBColor(3));
      else
        ThickLines(c, {{1290, 1360, 2130, 950}, {1340, 1360, 2130, 980}, {1380, 1360, 2130, 1000}, {1420, 1360, 2130, 1030},
                       {1460, 1360, 2130, 1050}},
                   grey);
      break;
    case 6:
      if (before) {
        Box(c, 2000, 1150, 2130, 1360, QBColor(3));
        Box(c, 1130, 1090, 1010, 1300, QBColor(3));
      } else {
        c.Line(2000, 1150, 2130, 1360, QBColor(3));
        c.Line(2000, 1360, 2130, 1150, QBColor(3));
        Box(c, 2020, 1180, 2110, 1300, grey);
        NoFill(c);
      }
      break;
    case 7:
      if (!before) {
        PrintAt(c, 1020, 1100, "?");
        PrintAt(c, 2020, 1150, "?");
      }
      break;
    case 8:
      if (!before) {
        Box(c, 2270, 250, 2100, 420, QBColor(8));
        c.Line(2270, 250, 2100, 250, QBColor(15));
        c.Line(2100, 250, 2100, 420, QBColor(15));
      }
      break;
    case 9:
      if (before) {
        SolidFill(c, Rgb(180, 180, 180));
        Box(c, 2270, 460, 2130, 650, QBColor(3));
      } else {
        c.Line(2270, 650, 2130, 460, QBColor(3));
        c.Line(2270, 460, 2130, 650, QBColor(3));
      }
      break;
    case 10:
      if (before) Box(c, 570, 1300, 430, 1490, QBColor(3));
      else {
        c.Line(570, 1300, 430, 1490, QBColor(3));
        c.Line(570, 1490, 430, 1300, QBColor(3));
      }
      break;
    case 11:
      if (before) Box(c, 1370, 900, 1230, 1090, QBColor(3));
      else {
        c.Line(1230, 900, 1370, 1090, QBColor(3));
        c.Line(1230, 1090, 1370, 900, QBColor(3));
      }
      break;
    case 12:
      if (before) {
        SolidFill(c, grey);
        Box(c, 2250, 790, 1250, 900, grey);
      } else {
        NoFill(c);
      }
      break;
    case 13:
      if (!before) {
        ThickLines(c, {{845, 860, 1415, 560}, {845, 890, 1415, 590}, {845, 910, 1415, 610}, {845, 940, 1415, 640},
                       {845, 960, 1415, 660}},
                   grey);
        const float q[][2] = {{1425, 540}, {825, 840}, {880, 950}, {1480, 650}, {1425, 540}};
        for (int i = 0; i + 1 < 5; ++i) c.Line(q[i][0], q[i][1], q[i + 1][0], q[i + 1][1]);
        ThickLines(c, {{1580, 625, 1640, 715}, {1600, 605, 1670, 695}, {1630, 585, 1700, 675}}, Rgb(180, 180, 180));
      }
      break;
    case 14:
      if (!before) {
        c.Line(1650, 575, 1625, 735, QBColor(3));
        c.Line(1550, 625, 1725, 685, QBColor(3));
      }
      break;
    case 15:
      if (!before) {
        c.Line(2075, 215, 1425, 540, QBColor(6));
        c.Line(2075, 277, 1450, 590, QBColor(6));
        c.Line(2075, 345, 1475, 640, QBColor(6));
      }
      break;
    default: break;
  }
}

void ProfileItem(platform::Canvas& c, int order, int16_t mode) {
  ProfilePictogram(c, order, true);
  PaintMenuItem(c, MenuKind::Profile, ProfileItems[order - 1], mode);
  ProfilePictogram(c, order, false);
}

// The tool-tip code of a hovered item of the current view's menu.
int32_t ToolTipCodeOf(int32_t item) {
  if (PlanMode == 1) return item + 60;
  if (PlanMode == 10) return item + 20;
  return item + 40;
}

}  // namespace menu_window

using namespace menu_window;

void ShowMenuPanel(forms::frmMenü& menu) {
  if (MenuPanel.MenuPanelShown == 0)
    menu.Move(static_cast<float>(MenuPanel.MenuPanelLeft), static_cast<float>(MenuPanel.MenuPanelTop), menu.Width(), menu.Height());
  menu.Show();
  MenuPanel.MenuPanelShown = 1;
}

void WithdrawMenuToolTip() {
  if (forms::frmMenü* m = vovida::frmMenü.IfLoaded()) m->picTooltip.SetVisible(false);
  if (forms::Form1* p = vovida::Form1.IfLoaded()) p->ToolTimer.SetEnabled(false);
  MenuPanel.TooltipCode = -1;
}

void DrawFloorPlanMenu(int32_t mode) {
  CommandStateRequests.push_back("DrawFloorPlanMenu " + std::to_string(mode));
  forms::frmMenü& m = vovida::frmMenü.Get();
  m.SetCaption(UiText[175]);
  MenuCoordinates(m);
  int16_t itemMode = static_cast<int16_t>(mode);
  if (mode == MenuPaint) {
    m.SetAutoRedraw(true);
    m.Cls();
    m.Line(500, 1250, 500, 1500, Rgb(170, 170, 170));
    m.Line(650, 1250, 650, 1350, QBColor(8));
    ToolMenuPaintState = RoofPlanTool < 1 ? 200 : 205;
    const int16_t grey = ToolMenuPaintState == 200 ? MenuGreyDark : MenuGreyLight;
    if (CurrentRefRecord == 0) {
      const MenuItem greyed[] = {
          {S::Box, {500, 1920, 1800, 2040}, 539, 12},
          PlanItemOfState(11)->Item,
          PlanItemOfState(10)->Item,
          PlanItemOfState(23)->Item,
          PlanItemOfState(2)->Item,
          PlanItemOfState(3)->Item,
          PlanItemOfState(15)->Item,
          PlanItemOfState(6)->Item,
          {S::Quad, {170, 1700, 990, 900, 1100, 900, 300, 1700}, 1641, 5},
          PlanItemOfState(25)->Item,
      };
      for (const MenuItem& g : greyed) PaintMenuItem(m, MenuKind::FloorPlan, g, grey);
    }
    if (ElementTable.Count == 0) {
      PaintMenuItem(m, MenuKind::FloorPlan, {S::Box, {1800, 900, 1950, 1050}, 514, 4}, grey);
      PaintMenuItem(m, MenuKind::FloorPlan, {S::Section, {1250, 1500}, 1615, 7}, grey);
    }
    itemMode = MenuPaint;
  }
  SolidFill(m, Rgb(190, 190, 190));
  NoFill(m);
  m.SetFillColor(Rgb(190, 190, 190));
  PaintMenuItem(m, MenuKind::FloorPlan, PlanItems[0].Item, itemMode);
  m.Line(2000, 600, 2000, 1500, Rgb(170, 170, 170));
  if (ElementTable.Count != 0) {
    for (std::size_t i = 1; i < std::size(PlanItems); ++i) {
      const PlanItem& p = PlanItems[i];
      if (!PlanItemShown(p.When)) continue;
      PlanPictogram(m, p.Item.State, true);
      PaintMenuItem(m, MenuKind::FloorPlan, p.Item, itemMode);
      PlanPictogram(m, p.Item.State, false);
    }
    PrintAt(m, 1990, 1810, "?");
    if (mode == MenuClickTest && (CurrentRefRecord != 0 || RoofPlanTool != 0)) WindowMode = 10;
  }
  NoFill(m);
  m.SetAutoRedraw(false);
  PlainCoordinates(m);
}

void DrawWallMenu(int32_t mode) {
  forms::frmMenü& m = vovida::frmMenü.Get();
  MenuCoordinates(m);
  m.SetCaption(UiText[177]);
  if (mode == MenuPaint || mode == MenuPaintWallHighlight) {
    if (mode == MenuPaintWallHighlight) ToolMenuPaintState = 205;
    m.SetAutoRedraw(true);
    m.Cls();
  }
  bool outline = false;
  int32_t v = 0;
  ElementOutlineTest(outline, v, false);
  int16_t md = static_cast<int16_t>(mode);
  const platform::Color grey = Rgb(190, 190, 190);
  auto item = [&](const MenuItem& it) { PaintMenuItem(m, MenuKind::Wall, it, md); };
  SolidFill(m, grey);
  Box(m, 300, 1500, 2100, 1600, grey);
  item(WallItem1);
  Box(m, 300, 1150, 400, 1500, grey);
  item(WallItem2);
  Box(m, 2000, 300, 2100, 1500, grey);
  item(WallItem3);
  ThickLines(m, {{310, 1120, 2080, 220}, {310, 1150, 2080, 250}, {310, 1170, 2080, 270}, {310, 1200, 2080, 300}}, grey);
  item(WallItem4);
  NoFill(m);
  item(WallItem5);
  Box(m, 1000, 950, 1100, 1400, grey);
  const float q[][2] = {{1000, 950}, {1000, 1400}, {1100, 1400}, {1100, 950}, {1000, 950}};
  for (int i = 0; i + 1 < 5; ++i) m.Line(q[i][0], q[i][1], q[i + 1][0], q[i + 1][1], QBColor(3));
  PrintAt(m, 1000, 1100, "?");
  forms::frmMenü* menu = &m;
  if (PlanMode == 40 || PlanMode == 50) {
    if (PlanMode == 40 && !outline) md = MenuGreyDark;
    item(WallItem6);
    item(WallItem7);
    item(WallItem8);
    item(WallItem9);
  } else if (!outline) {
    if (v == 1 && ElementTypeOne == 0) {
      item(WallItem6);
      item(WallItem7);
    }
    md = MenuGreyDark;
    if (ElementTypeOne == 0) {
      item(WallItem10);
      item(WallItem11);
    }
    item(WallItem12);
    item(WallItem13);
    if (ElementTypeOne == 0) {
      if (v == 0) {
        item(WallItem6);
        item(WallItem7);
      }
      for (const MenuItem* w : {&WallItem14, &WallItem15, &WallItem16, &WallItem17, &WallItem18, &WallItem19}) item(*w);
    }
    item(WallItem20Open);
    item(WallItem21);
    item(WallItem22);
    menu->cmdListe.SetVisible(false);
  } else {
    SolidFill(m, grey);
    if (ElementTypeOne == 0) {
      Box(m, 1500, 500, 2100, 600, grey);
      item(WallItem10);
      m.Line(1400, 550, 2100, 550, QBColor(11));
      Box(m, 800, 900, 900, 1500, grey);
      item(WallItem11);
    }
    Box(m, 1600, 800, 1900, 1500, grey);
    item(WallItem12);
    Box(m, 1200, 800, 1450, 1150, grey);
    item(WallItem13);
    if (ElementTypeOne == 0) {
      item(WallItem6);
      item(WallItem7);
    }
    menu->cmdListe.SetVisible(true);
    if (ElementTypeOne == 0) {
      Box(m, 700, 420, 950, 450, grey);
      item(WallItem14);
      Box(m, 800, 390, 1050, 420, grey);
      item(WallItem15);
      Box(m, 900, 420, 1150, 450, grey);
      item(WallItem16);
      Box(m, 200, 450, 500, 700, grey);
      ThickLines(m, {{210, 470, 480, 320}, {210, 500, 480, 350}, {210, 520, 480, 370}, {210, 550, 480, 400},
                     {210, 580, 480, 430}, {210, 610, 480, 460}, {210, 640, 480, 490}},
                 grey);
      item(WallItem17);
      Box(m, 550, 1000, 650, 1600, grey);
      item(WallItem18);
      m.Line(590, 950, 590, 1600, QBColor(11));
      item(WallItem19);
    }
    item(WallItem20);
    Box(m, 900, 770, 1050, 570, QBColor(7));
    m.Circle(975, 630, 70, QBColor(0), 0.3, 5);
    m.Circle(985, 650, 70, QBColor(0), 0.3, 5);
    m.Line(985, 730, 985, 920);
    m.Line(885, 810, 1085, 720, QBColor(3));
    m.Line(985, 850, 985, 760, QBColor(7));
    m.Line(965, 850, 1005, 850);
    item(WallItem21);
    Box(m, 1430, 1230, 1580, 1480, m.BackColor());
    m.Line(1500, 1380, 1500, 1480, QBColor(13));
    m.Line(1450, 1380, 1570, 1380, QBColor(13));
    m.Circle(1500, 1310, 50, QBColor(13), 3.5, 6.2);
    item(WallItem22);
    Box(m, 680, 1300, 770, 1600, m.BackColor());
    Box(m, 700, 1300, 750, 1600, QBColor(13));
  }
  NoFill(m);
  m.SetAutoRedraw(false);
  PlainCoordinates(m);
}

namespace forms {

frmMenü::frmMenü() : Form("frmMenü", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("GrundrissMenü");
  Move(0, 0, 3800, 3765);
  SetKeyPreview(true);
  Picture1.Move(140, 500, 3500, 2900);
  Picture1.SetBorderStyle(0);
  Frame2.Move(2300, 100, 1150, 1800);
  for (int16_t i = 0; i <= 6; ++i) Label7.Add(i).Move(60, 220 + 225.0f * i, 1000, 210);
  Label8.Move(60, 2500, 3300, 255);
  const char* layers[] = {"Dachziegel", "Dachlatten", "Konterlatten", " 5.Schicht", " 4.Schicht", " 3.Schicht", " 2.Schicht ",
                          " 1.Schicht", " Sparren", " 1.Schicht", " 2.Schicht", " 3.Schicht", " 4.Schicht", " 5.Schicht"};
  for (int16_t i = 0; i <= 13; ++i) {
    platform::Label& l = Label6.Add(i);
    l.SetCaption(layers[i]);
    l.Move(60, 100 + 170.0f * i, 2100, 170);
  }
  Label5.Move(2500, 120, 1100, 255);
  gaubebild.Move(200, 200, 3400, 3300);
  const char* checks[] = {"Riegel oben", "Sparren links", "Sparren rechts", "Blatt", "Firstpfette", "Zange",
                          "Dachziegel", "Gaubenseite", "Säule"};
  for (int16_t i = 0; i <= 8; ++i) {
    platform::CheckBox& c = Check1.Add(i);
    c.SetCaption(checks[i]);
    c.Move(100, 1600 + 200.0f * i, 2000, 200);
  }
  const char* command7[] = {"Anfang", "<- Zurück", "Weiter ->", "Ende", "Grundriss", "Gaube speichern"};
  for (int16_t i = 0; i <= 5; ++i) Command7.Add(i).SetCaption(command7[i]);
  for (int16_t i = 0; i <= 5; ++i) Command7[i].Move(100 + 1100.0f * (i % 3), 200 + 400.0f * (i / 3), 1050, 330);
  Label4.Move(100, 1100, 3000, 255);
  Label4.SetCaption(" Schleppgaube");
  Frame1.Move(260, 600, 3300, 1700);
  Frame1.SetCaption("Hinzufügen");
  const char* combos[] = {"Grundriss EG", "Profil 1", "Wand 1", "Ansicht 1"};
  for (int16_t i = 0; i <= 3; ++i) {
    platform::ComboBox& c = Combo2.Add(i);
    c.SetText(combos[i]);
    c.Move(100, 250 + 330.0f * i, 1800, 300);
  }
  Command2.Move(2000, 250, 1200, 330);
  Command2.SetCaption("Neues Bild");
  Command4.Move(2000, 600, 1200, 330);
  Command4.SetCaption("Nächste(n)");
  Command6.Move(2000, 950, 1200, 330);
  Command6.SetCaption("Zurück");
  Text2.Move(2600, 1300, 600, 300);
  Text2.SetText("25");
  Label2.Move(2000, 1330, 550, 255);
  Label2.SetCaption("M=1/");
  Text1.Move(900, 150, 2600, 300);
  Label1.Move(200, 180, 700, 255);
  Label1.SetCaption("Name:");
  Command3.Add(2).SetCaption("Legende");
  Command3[2].Move(260, 2400, 1500, 330);
  Command3.Add(4).SetCaption("Drucken");
  Command3[4].Move(1900, 2400, 1500, 330);
  Label3.Move(260, 2800, 1500, 255);
  Label3.SetCaption("  Ändern");
  Command5.Move(1900, 2800, 1500, 330);
  Command5.SetCaption("Löschen");
  const struct {
    platform::CommandButton* b;
    const char* caption;
    float left, top, width;
  } buttons[] = {{&Command8, "Oben", 200, 2450, 1000},
                 {&Command9, "Unten zeigen", 1250, 2450, 1200},
                 {&Command10, "Tür(Fenster) ändern", 200, 2850, 2000},
                 {&Command11, "Einzelvermaßung", 200, 3250, 2000},
                 {&Command12, "Als Plan speichern", 200, 700, 2000},
                 {&cmdListe, "Liste", 2500, 2450, 1000},
                 {&cmdP8, "P8", 2500, 2850, 1000},
                 {&Befehl31, "Traufsprung", 200, 2550, 1500},
                 {&Befehl4, "Ziegel", 1800, 2550, 1500},
                 {&Befehl32, "Pultsprung", 200, 2950, 1500},
                 {&Command1, "Aendern", 1800, 2950, 1500},
                 {&cmdSparren, "Neuer Sparren", 200, 3350, 1500},
                 {&cmdA, "Ausführen", 1800, 3350, 1500},
                 {&cmdUm_sparren, "Sparren", 200, 300, 885}};
  for (const auto& b : buttons) {
    b.b->SetCaption(b.caption);
    b.b->Move(b.left, b.top, b.width, 330);
  }
  Command11.OnClick = [this] { Command11_Click(); };
  // The machine button of the element views: the machine transfer of the wall shown.
  cmdP8.OnClick = [] { OpenMachineTransferWindow(MachineWindowOpener::QuickMenu); };
  cmdTurbo.Move(2500, 3250, 585, 330);
  cmdTurbo.OnClick = [this] { QuickBuilderPress(*this); };
  cmdTurbo.OnKeyDown = [this](int16_t&, int16_t) { QuickBuilderPress(*this); };
  Combo1.Move(200, 700, 2000, 300);
  picTooltip.Move(100, 100, 2400, 265);
  picTooltip.SetBorderStyle(1);
  lblTooltip.Move(40, 20, 2300, 225);
  lblTooltip.OnMouseMove = [](int16_t, int16_t, float, float) { WithdrawMenuToolTip(); };
  WireProfileMenuButtons(*this);
  for (platform::Control* c : Controls()) {
    if (c == this || c->Container() != this) continue;
    c->SetVisible(false);
  }
}

void frmMenü::Form_Load() {
  gaubebild.Move(200, 200, gaubebild.Width(), gaubebild.Height());
  Frame1.SetLeft(260);
  Picture1.Move(140, 500, Picture1.Width(), Picture1.Height());
  if (DialogOpenFlag != 0) return;
  ApplyColourScheme(*this);
  gaubebild.SetBackColor(BackColor());
  Picture1.SetBackColor(BackColor());
  picTooltip.SetBackColor(Rgb(255, 255, 225));
  lblTooltip.SetBackColor(Rgb(255, 255, 225));
  const struct {
    platform::Control* c;
    int n;
  } texts[] = {{&Command12, 5244}, {&Frame2, 3695}, {&Label8, 3719}, {&Label5, 3691}, {&Command11, 3689},
               {&Command10, 3688}, {&Command9, 3687}, {&Command8, 3686}, {&Label4, 3690}, {&Command5, 1591},
               {&Frame1, 3694}, {&Command6, 1593}, {&Command4, 1594}, {&Command2, 1599}, {&Label2, 1600},
               {&Command3[2], 1601}, {&Command3[4], 1602}, {&Label1, 1612}, {&cmdA, 3692}, {&cmdUm_sparren, 3693},
               {&cmdP8, 1606}, {&Befehl31, 4822}, {&Command1, 1609}, {&Befehl4, 1610}, {&cmdListe, 1611},
               {&Befehl32, 4821}, {&cmdSparren, 1605}, {&Label3, 2664}};
  for (const auto& t : texts) {
    if (UiText[t.n].empty()) continue;
    switch (t.c->Kind()) {
      case platform::ControlKind::Label: static_cast<platform::Label*>(t.c)->SetCaption(UiText[t.n]); break;
      case platform::ControlKind::CommandButton: static_cast<platform::CommandButton*>(t.c)->SetCaption(UiText[t.n]); break;
      case platform::ControlKind::Frame: static_cast<platform::Frame*>(t.c)->SetCaption(UiText[t.n]); break;
      default: break;
    }
  }
  for (int16_t i = 0; i <= 8; ++i)
    if (!UiText[3696 + i].empty()) Check1[i].SetCaption(UiText[3696 + i]);
  const int command7[] = {1590, 1589, 1588, 1587, 198, 1585};
  for (int16_t i = 0; i <= 5; ++i)
    if (!UiText[command7[i]].empty()) Command7[i].SetCaption(UiText[command7[i]]);
  for (int16_t i = 0; i <= 13; ++i)
    if (!UiText[3705 + i].empty()) Label6[i].SetCaption(UiText[3705 + i]);
  const int combos[] = {1598, 1597, 1596, 1595};
  for (int16_t i = 0; i <= 3; ++i)
    if (!UiText[combos[i]].empty()) Combo2[i].SetText(UiText[combos[i]]);
  if (!UiText[1584].empty()) SetCaption(UiText[1584]);
}

void frmMenü::Form_Activate() { menü_bild(); }

void frmMenü::Form_Unload(int16_t& Cancel) {
  if (MenuPanel.MenuPanelShown == 1) {
    MenuPanel.MenuPanelTop = VbRoundInt32(Top());
    MenuPanel.MenuPanelLeft = VbRoundInt32(Left());
    MenuPanel.MenuPanelShown = 0;
  }
}

void frmMenü::Form_KeyDown(int16_t& KeyCode, int16_t Shift) {
  GlKeyDown(KeyCode);
  if (KeyCode == 17 && CurrentOverlay == 2) ExtraStoreyMark = -1;
}

void frmMenü::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  GlKeyUp(KeyCode);
  k_pre(KeyCode, Shift);
}

void frmMenü::Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
  if (CurrentOverlay == 170) return;
  auto& mp = MenuPanel;
  const auto& t = ElementTable;
  MenuKind kind = MenuKind::FloorPlan;
  auto test = [&](const MenuItem& it) { PaintMenuItem(*this, kind, it, MenuHoverTest); };
  if (PlanMode == 1) {
    mp.MenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
    mp.MenuPointerX = static_cast<int16_t>(VbRound(X - 500));
    mp.MenuHoverItem = 0;
    for (int s : {1, 12, 13, 14, 26, 28, 29, 25, 4, 7}) test(PlanItemOfState(s)->Item);
    if (t.Count > 3 && CurrentRefRecord > 0) {
      for (int s : {11, 10, 23, 2, 3, 15, 6}) test(PlanItemOfState(s)->Item);
      test({S::Quad, {170, 1700, 1000, 770, 1000, 910, 300, 1700}, 1641, 5});
      for (int s : {16, 17, 18, 22, 24}) test(PlanItemOfState(s)->Item);
      if (SettingsMatrix(11, 10) > 0) test(PlanItemOfState(27)->Item);
    }
  } else if (PlanMode == 10) {
    kind = MenuKind::Profile;
    mp.ProfileMenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
    mp.ProfileMenuPointerX = static_cast<int16_t>(VbRound(X - 500));
    mp.MenuHoverItem = 0;
    for (int order : {1, 2, 3, 4, 5, 6, 7}) test(ProfileItems[order - 1]);
    if (CurrentOwnerRecord > 0) {
      if (!SecondaryProfile()) test(ProfileItems[7]);
      for (int order : {9, 10, 11, 12, 13, 14, 15}) test(ProfileItems[order - 1]);
    }
  } else if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    kind = MenuKind::Wall;
    mp.MenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
    mp.MenuPointerX = static_cast<int16_t>(VbRound(X - 500));
    mp.MenuHoverItem = 0;
    bool outline = false;
    int32_t v = 0;
    ElementOutlineTest(outline, v, PlanMode == 20);
    for (const MenuItem* w : {&WallItem1, &WallItem2, &WallItem3, &WallItem4, &WallItem5}) test(*w);
    if (outline) {
      if (PlanMode == 20) {
        if (ElementTypeOne == 0) {
          test(WallItem10);
          test(WallItem11);
        }
        test(WallItem12);
        test(WallItem13);
        if (ElementTypeOne == 0) {
          for (const MenuItem* w : {&WallItem6, &WallItem7, &WallItem14, &WallItem15, &WallItem16, &WallItem17,
                                    &WallItem18, &WallItem19})
            test(*w);
        }
        test(WallItem20);
        test(WallItem21);
        test(WallItem22);
      } else {
        test(WallItem8);
        test(WallItem9);
      }
    }
  } else {
    PlainCoordinates(*this);
    return;
  }
  const int32_t item = mp.MenuHoverItem;
  if (item != 0) {
    const MenuPoint p1 = mp.MenuHoverOutline[1];
    bool changed = item != mp.MenuHoverMemoryItem;
    if (kind == MenuKind::FloorPlan) changed = changed || p1.X != mp.MenuHoverMemoryX;
    if (kind == MenuKind::Wall) changed = changed || p1.X != mp.MenuHoverMemoryX || p1.Y != mp.MenuHoverMemoryY;
    if (changed) {
      MenuCoordinates(*this);
      SetAutoRedraw(false);
      Cls();
      const bool mirrored = kind == MenuKind::Profile;
      auto px = [&](int i) { return static_cast<float>(mirrored ? 1200 - mp.MenuHoverOutline[i].X : mp.MenuHoverOutline[i].X); };
      auto py = [&](int i) { return static_cast<float>(mp.MenuHoverOutline[i].Y); };
      if (kind == MenuKind::FloorPlan && item == 7) {
        const float cx = px(1), cy = py(1);
        const platform::Color light = ToolMenuPaintState == 200 ? Rgb(200, 200, 200) : Rgb(220, 220, 220);
        SetDrawWidth(5);
        Circle(cx, cy, 80, light);
        Line(cx, cy - 100, cx, cy - 250, light);
        Line(cx - 50, cy - 200, cx, cy - 250, light);
        Line(cx, cy - 250, cx + 50, cy - 200, Rgb(200, 200, 200));
        SetDrawWidth(2);
        Circle(cx, cy, 80, QBColor(8));
        Line(cx, cy - 100, cx, cy - 250, QBColor(8));
        Line(cx - 50, cy - 200, cx, cy - 250, QBColor(8));
        Line(cx, cy - 250, cx + 50, cy - 200, QBColor(8));
        SetDrawWidth(1);
        Circle(cx, cy, 80, QBColor(15), 1, 0.5);
        Line(cx - 50, cy - 200, cx, cy - 250, QBColor(15));
        Line(cx, cy - 100, cx, cy - 250, QBColor(8));
      } else {
        Line(px(1), py(1), px(2), py(2), Rgb(230, 230, 230));
        Line(px(2), py(2), px(3), py(3), Rgb(230, 230, 230));
        Line(px(3), py(3), px(4), py(4), Rgb(60, 60, 60));
        Line(px(4), py(4), px(1), py(1), Rgb(60, 60, 60));
      }
      mp.MenuHoverMemoryItem = item;
      mp.MenuHoverMemoryX = p1.X;
      mp.MenuHoverMemoryY = p1.Y;
      const int32_t code = ToolTipCodeOf(item);
      if (mp.TooltipCode != code) {
        forms::Form1& panel = vovida::Form1.Get();
        panel.ToolTimer.SetInterval(picTooltip.Visible() ? 500 : 1000);
        int32_t shown = code;
        if (kind == MenuKind::Profile) shown = code == 43 ? 39 : code == 44 ? 40 : code == 45 ? 34 : code;
        mp.TooltipCode = shown;
        panel.ToolTimer.SetEnabled(true);
      }
    }
  } else {
    mp.MenuHoverMemoryItem = 0;
    picTooltip.SetVisible(false);
    if (forms::Form1* panel = vovida::Form1.IfLoaded()) panel->ToolTimer.SetEnabled(false);
    mp.TooltipCode = -1;
  }
  PlainCoordinates(*this);
}

void frmMenü::Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
  if (CurrentOverlay == 170) return;
  auto& mp = MenuPanel;
  if (PlanMode == 1) {
    const int32_t kept = RoofPlanTool;
    RoofPlanTool = 0;
    mp.MenuPointerX = static_cast<int16_t>(VbRound(X - 500));
    mp.MenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
    DrawFloorPlanMenu(MenuClickTest);
    if (RoofPlanTool != 0) {
      int32_t pri = 0;
      agrtools1(1, 0, pri, X, Y);
    } else {
      RoofPlanTool = kept;
      DrawFloorPlanMenu(MenuPaint);
    }
  } else if (PlanMode == 10) {
    mp.MenuPointerX = static_cast<int16_t>(VbRound(X - 500));
    mp.MenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
    int32_t pri = 0;
    if (WindowMode != 5) {
      WindowMode = 5;
      atools1(0, 0, pri, X, Y, 1);
    }
    const bool inStack = 260 < mp.MenuPointerX && mp.MenuPointerX <= 1024 && 280 < mp.MenuPointerY && mp.MenuPointerY < 535;
    if (inStack) {
      if (WindowMode == 5) atools1(25, 0, pri, X, Y);
    } else {
      atools1(1, 0, pri, X, Y);
    }
  } else if (PlanMode == 20 || PlanMode == 40 || PlanMode == 50) {
    int32_t pri = 0;
    if (WindowMode != 20) {
      mp.MenuPointerX = static_cast<int16_t>(VbRound(X - 500));
      mp.MenuPointerY = static_cast<int16_t>(VbRound(Y + 100));
      WindowMode = 20;
      WallToolState = 0;
      arwtools1(1, 0, pri, X, Y, 1);
      DrawWallMenu(MenuClickTest);
    }
    if (WindowMode == 20) arwtools1(1, 0, pri, X, Y);
  }
}

void frmMenü::xtools(int32_t mode) {
  auto& mp = MenuPanel;
  forms::Form1* panel = vovida::Form1.IfLoaded();
  if (panel && panel->Bild8.Visible() && mode == mp.ProfileMenuLastMode && ProfileTool == mp.ProfileMenuLastTool) return;
  MenuCoordinates(*this);
  mp.ProfileMenuLastMode = mode;
  mp.ProfileMenuLastTool = ProfileTool;
  SetCaption(UiText[176]);
  int16_t m = static_cast<int16_t>(mode);
  if (m == MenuPaintProfileHighlight && ProfileTool == 0) m = MenuPaint;
  if (m == MenuPaint || m == MenuPaintProfileHighlight) {
    SetAutoRedraw(true);
    Cls();
  }
  if (m == MenuPaintProfileHighlight) {
    if (ProfileTool != 23) ToolMenuPaintState = 205;
    platform::CommandButton* framed = ProfileTool == 14   ? &Befehl4
                                      : ProfileTool == 16 ? &Befehl31
                                      : ProfileTool == 19 ? &Command1
                                      : ProfileTool == 20 ? &Befehl32
                                                          : nullptr;
    if (framed) {
      PlainCoordinates(*this);
      const float l = framed->Left(), t = framed->Top(), w = framed->Width(), h = framed->Height();
      SetDrawWidth(3);
      Line(l - 30, t - 30, l + w + 10, t + h + 10, QBColor(8), platform::LineBox::Box);
      SetDrawWidth(1);
      Line(l - 30, t - 30, l + w + 10, t + h + 10, QBColor(13), platform::LineBox::Box);
      MenuCoordinates(*this);
    }
  }
  const int16_t grey = ToolMenuPaintState == 200 ? MenuGreyDark : MenuGreyLight;
  if (CurrentOwnerRecord == 0 && (m == MenuPaint || m == MenuPaintProfileHighlight)) {
    if (m == MenuPaint) {
      SolidFill(*this, Rgb(190, 190, 190));
      Box(*this, 2270, 460, 2130, 650, QBColor(3));
      NoFill(*this);
    }
    for (int order = 9; order <= 15; ++order) PaintMenuItem(*this, MenuKind::Profile, ProfileItems[order - 1], grey);
  }
  for (int order = 1; order <= 7; ++order) ProfileItem(*this, order, m);
  const bool secondary = SecondaryProfile();
  if (CurrentOwnerRecord < 1) {
    for (platform::CommandButton* b : {&Befehl4, &Befehl31, &Befehl32, &Command1}) b->SetEnabled(false);
  } else {
    for (platform::CommandButton* b : {&Command1, &Befehl32, &Befehl31, &Befehl4, &cmdSparren}) b->SetEnabled(true);
    if (secondary) {
      Befehl4.SetEnabled(false);
      Befehl32.SetEnabled(false);
    }
  }
  if (CurrentOwnerRecord != 0) {
    for (int order = secondary ? 9 : 8; order <= 15; ++order) ProfileItem(*this, order, m);
    SetAutoRedraw(false);
    NoFill(*this);
    SetDrawWidth(1);
  }
  if (m == MenuClickTest) xtools(MenuPaintProfileHighlight);
  PlainCoordinates(*this);
  if (CurrentOwnerRecord == 0) SetAutoRedraw(false);
}

void frmMenü::menü_bild() {
  if (WindowMode == 5 && PlanMode == 10 && ProfileTool == 16 && WorkLong15 != 9991) return;
  if (PlanMode == 100) {
    if (WorkLong15 != 4731) return;
    WorkLong15 = 0;
  }
  SetWidth(3800);
  Picture1.SetVisible(false);
  Label5.SetVisible(false);
  Command12.SetVisible(false);
  if (DormerMode >= 1 && (CurrentOverlay == 169 || CurrentOverlay == 170)) {
    MenuDormerLayout(*this);
    return;
  }
  for (platform::Control* c : std::initializer_list<platform::Control*>{&gaubebild, &Combo1, &Text1, &Command3[2],
                                                                        &Command3[4], &Label1, &Frame1, &Label3})
    c->SetVisible(false);
  if (CurrentOverlay == 170 && InsertMode != 19) {
    MenuMemberViewLayout(*this);
    return;
  }
  auto show = [](std::initializer_list<platform::Control*> cs, bool v) {
    for (platform::Control* c : cs) c->SetVisible(v);
  };
  switch (PlanMode) {
    case 1:
      if (CurrentRoofLayerRow == 0) CurrentRoofLayerRow = 1;
      if (MenuPanel.RoofLayerViewActive == 0) {
        SetCaption(UiText[175]);
        SetHeight(3765);
        Label5.SetBackColor(QBColor(7));
        Label5.SetForeColor(QBColor(0));
        show({&Label5, &Befehl31}, true);
        Befehl31.SetCaption(UiText[3746]);
        show({&cmdUm_sparren, &Picture1, &Command8, &Command9, &Command10, &Command11, &Command5, &cmdListe, &cmdP8,
              &cmdTurbo, &Befehl4, &Befehl32, &cmdA, &cmdSparren, &Command1},
             false);
        DrawFloorPlanMenu(1);
      } else {
        show({&Label5, &Picture1}, true);
        show({&cmdUm_sparren, &Frame2}, false);
        MenuLayerList(*this);
      }
      break;
    case 4:
      SetCaption("3D");
      SetHeight(1400);
      Cls();
      cmdUm_sparren.SetWidth(2000);
      cmdUm_sparren.SetCaption(UiText[152]);
      cmdUm_sparren.SetVisible(true);
      break;
    case 10:
      SetCaption(UiText[176]);
      SetHeight(3765);
      Befehl31.SetCaption("Traufsprung");
      show({&Befehl31, &Befehl4, &Befehl32, &Command1, &cmdSparren, &cmdA}, true);
      show({&cmdUm_sparren, &Command5, &Command8, &Command9, &Command10, &Command11, &cmdListe, &cmdP8, &cmdTurbo}, false);
      xtools(1);
      if (DormerMode == 0 && OverlayTableColumns::IsOverlay(CurrentOverlay)) {
        const int32_t r = OverlayTable.MemberChainTail[CurrentOverlay] - 2;
        if (ElementTable.IsRef(r) && ElementTable.Kind[r] >= 101 && ElementTable.Kind[r] <= 106) Command1.SetVisible(false);
      }
      break;
    case 20:
    case 40:
    case 50: {
      SetCaption(PlanMode == 20 ? UiText[177] : PlanMode == 40 ? UiText[3747] : UiText[3748]);
      SetHeight(3765);
      show({&Command8, &Command9, &Command10, &cmdListe}, true);
      MenuPaintTurbo(*this);
      int32_t typeCode = 0;
      if (OverlayTableColumns::IsOverlay(CurrentOverlay)) {
        const int32_t r = OverlayTable.MemberChainTail[CurrentOverlay] + 10;
        if (ElementTable.IsRow(r)) typeCode = VbRoundInt32(ElementTable.X2[r]);
      }
      Command11.SetVisible(ElementTypeOne == 1 || typeCode == 2);
      MenuMachineButton(*this);
      show({&cmdUm_sparren, &Command5, &Befehl31, &Befehl4, &cmdA, &Befehl32, &cmdSparren, &Command1}, false);
      break;
    }
    case 100:
      SetHeight(3765);
      show({&Text1, &Command3[4], &Label1, &Frame1, &Command5, &Command3[2], &Label3}, true);
      Command3[2].SetEnabled(true);
      show({&cmdUm_sparren, &Command1, &cmdTurbo, &Command8, &Command9, &Command10, &Command11, &Befehl31}, false);
      MenuPrintLayoutLists(*this);
      break;
    default: break;
  }
}

}  // namespace forms

void ResetMenuWindowState() { MenuPanel = MenuPanelStateRecord{}; }

}  // namespace vovida
