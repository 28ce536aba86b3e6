#include "shell/menu_painters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/trig.h"
#include "base/vb_math.h"
#include "model/ui_text.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"

namespace vovida {
namespace menu_painters {

using platform::QBColor;

int16_t Round16(double v) { return static_cast<int16_t>(VbRound(v)); }

// The corners of an item as drawn (for the profile menu the table gives the drawn places).
struct Corners {
  double x[4], y[4];
};

Corners DrawnCorners(const MenuItem& it) {
  Corners k{};
  switch (it.Shape) {
    case MenuShape::Box:
      k.x[0] = it.C[0], k.y[0] = it.C[1], k.x[1] = it.C[2], k.y[1] = it.C[3];
      break;
    case MenuShape::Line:
      k.x[0] = it.C[0], k.y[0] = it.C[1], k.x[1] = it.C[2], k.y[1] = it.C[3];
      break;
    case MenuShape::Section: k.x[0] = it.C[0], k.y[0] = it.C[1]; break;
    case MenuShape::Quad:
      for (int i = 0; i < 4; ++i) k.x[i] = it.C[2 * i], k.y[i] = it.C[2 * i + 1];
      break;
  }
  return k;
}

void Outline(platform::Canvas& c, const MenuItem& it, double dx, double dy, platform::Color col) {
  const Corners k = DrawnCorners(it);
  switch (it.Shape) {
    case MenuShape::Line:
      c.Line(static_cast<float>(k.x[0] + dx), static_cast<float>(k.y[0] + dy), static_cast<float>(k.x[1] + dx),
             static_cast<float>(k.y[1] + dy), col);
      break;
    case MenuShape::Box:
      c.Line(static_cast<float>(k.x[0] + dx), static_cast<float>(k.y[0] + dy), static_cast<float>(k.x[1] + dx),
             static_cast<float>(k.y[1] + dy), col, platform::LineBox::Box);
      break;
    case MenuShape::Section: {
      const float x = static_cast<float>(k.x[0] + dx), y = static_cast<float>(k.y[0] + dy);
      c.Circle(x, y, 80, col);
      c.Line(x, y - 100, x, y - 250, col);
      c.Line(x - 50, y - 200, x, y - 250, col);
      c.Line(x, y - 250, x + 50, y - 200, col);
      break;
    }
    case MenuShape::Quad:
      for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        c.Line(static_cast<float>(k.x[i] + dx), static_cast<float>(k.y[i] + dy), static_cast<float>(k.x[j] + dx),
               static_cast<float>(k.y[j] + dy), col);
      }
      break;
  }
}

void Highlight(platform::Canvas& c, const MenuItem& it, int frameColour) {
  c.SetDrawWidth(3);
  Outline(c, it, 0, 0, QBColor(frameColour));
  c.SetDrawWidth(1);
  Outline(c, it, 0, 0, QBColor(13));
}

bool Hit(MenuKind kind, const MenuItem& it, int16_t X, int16_t Y) {
  const int16_t* p = it.C;
  switch (it.Shape) {
    case MenuShape::Line: {
      const double x1 = std::min(p[0], p[2]), x2 = std::max(p[0], p[2]);
      const bool in = x1 - 80 < X && X < x2 + 80 && std::min(p[1], p[3]) - 80 < Y && Y < std::max(p[1], p[3]) + 80;
      if (!in) return false;
      if (kind == MenuKind::FloorPlan && it.State == 15) return std::abs(p[0] + p[1] - X - Y) <= 80;
      return true;
    }
    case MenuShape::Section: return PointDistance(p[0], p[1], X, Y) < 100;
    case MenuShape::Box: {
      const int m = kind == MenuKind::Profile ? 20 : 50;
      return std::min(p[0], p[2]) - m < X && X < std::max(p[0], p[2]) + m && std::min(p[1], p[3]) - m < Y &&
             Y < std::max(p[1], p[3]) + m;
    }
    case MenuShape::Quad: {
      const double x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3], x3 = p[4], y3 = p[5], y4 = p[7];
      if (kind == MenuKind::FloorPlan && it.State == 5) {
        return x1 - 20 < X && X < x2 + 20 && y3 + 20 < Y && Y < y1 - 20 && (Y > y1 - (X - x1) || y2 == y1) &&
               (Y < y3 - (X - x3) || y4 == y3);
      }
      const double ylo = kind == MenuKind::Wall ? y2 : y1;
      const double yhi = kind == MenuKind::Wall ? y4 : y3;
      // The profile menu's items are mirrored: its first corner is the right one.
      const double xlo = std::min(x1, x2), xhi = std::max(x1, x2);
      return xlo - 20 < X && X < xhi + 20 && ylo - 20 < Y && Y < yhi + 20 && (Y > y1 - (X - x1) / 2 || y2 == y1) &&
             (Y < y3 - (X - x3) / 2 || y4 == y3);
    }
  }
  return false;
}

void SetHoverOutline(MenuKind kind, const MenuItem& it) {
  auto& o = MenuPanel.MenuHoverOutline;
  const int16_t* p = it.C;
  auto set = [&](int i, double x, double y) { o[i] = {Round16(x), Round16(y)}; };
  switch (it.Shape) {
    case MenuShape::Line:
      if (kind == MenuKind::Wall) {
        set(1, p[2], p[3]);
        set(2, p[2], p[3]);
        set(3, p[0], p[1]);
        set(4, p[2], p[3]);
      } else {
        const double a = SegmentAngle(p[0], p[1], p[2], p[3]);
        const double s = SinDeg(a), c = CosDeg(a);
        const double x1 = p[0], y1 = p[1], x2 = p[2], y2 = p[3];
        if (std::fabs(a) < 1) {
          set(1, x2 - 20 * s, y2 - 20 * c);
          set(2, x1 - 20 * s, y1 - 20 * c);
          set(3, x1 + 20 * s, y1 + 20 * c);
          set(4, x2 + 20 * s, y2 + 20 * c);
        } else if (std::fabs(a + 90) < 1) {
          set(1, x1 - 20 * s, y1 - 20 * c);
          set(2, x1 + 20 * s, y1 + 20 * c);
          set(3, x2 + 20 * s, y2 + 20 * c);
          set(4, x2 - 20 * s, y2 - 20 * c);
        } else {
          set(1, x2 + 20 * s, y2 + 20 * c);
          set(2, x2 - 20 * s, y2 - 20 * c);
          set(3, x1 - 20 * s, y1 - 20 * c);
          set(4, x1 + 20 * s, y1 + 20 * c);
        }
      }
      break;
    case MenuShape::Section: set(1, p[0], p[1]); break;
    case MenuShape::Box:
      if (kind == MenuKind::Profile) {
        // Unmirrored parameters: a = 1200 - right, c = 1200 - left.
        const double a = 1200.0 - std::max(p[0], p[2]), c = 1200.0 - std::min(p[0], p[2]);
        set(1, c, p[3]);
        set(2, c, p[1]);
        set(3, a, p[1]);
        set(4, a, p[3]);
      } else {
        set(1, p[0], p[3]);
        set(2, p[0], p[1]);
        set(3, p[2], p[1]);
        set(4, p[2], p[3]);
      }
      break;
    case MenuShape::Quad:
      if (kind == MenuKind::Profile) {
        for (int i = 0; i < 4; ++i) set(i + 1, 1200.0 - p[2 * i], p[2 * i + 1]);
      } else {
        set(1, p[6], p[7]);
        set(2, p[0], p[1]);
        set(3, p[2], p[3]);
        set(4, p[4], p[5]);
      }
      break;
  }
}

platform::Color PlainColour(MenuKind kind, const MenuItem& it) {
  switch (kind) {
    case MenuKind::FloorPlan:
      switch (it.Shape) {
        case MenuShape::Line:
          if (it.State == 2 || it.State == 3 || it.State == 6 || it.State == 15) return QBColor(6);
          return it.State == 9 ? QBColor(8) : QBColor(0);
        case MenuShape::Section: return QBColor(0);
        case MenuShape::Box: return it.State == 24 || it.State < 16 ? QBColor(0) : QBColor(3);
        case MenuShape::Quad: return it.State == 5 || it.State == 10 || it.State == 11 ? QBColor(3) : QBColor(0);
      }
      break;
    case MenuKind::Wall:
      if (it.Shape == MenuShape::Line) return QBColor(1);
      if (it.Shape == MenuShape::Box) return it.State == 1 ? QBColor(3) : QBColor(0);
      return QBColor(3);
    case MenuKind::Profile: return QBColor(3);
  }
  return QBColor(0);
}

}  // namespace menu_painters

using namespace menu_painters;

int32_t& MenuToolVariable(MenuKind kind) {
  switch (kind) {
    case MenuKind::FloorPlan: return RoofPlanTool;
    case MenuKind::Wall: return WallToolState;
    default: return ProfileTool;
  }
}

void PaintMenuItem(platform::Canvas& c, MenuKind kind, const MenuItem& item, int16_t mode) {
  int32_t& tool = MenuToolVariable(kind);
  switch (mode) {
    case MenuClickTest:
      if (Hit(kind, item, MenuPanel.MenuPointerX, MenuPanel.MenuPointerY)) {
        tool = item.State;
        forms::Form1& panel = Form1.Get();
        panel.SetCaption("     " + UiText[item.Text]);
        if (kind == MenuKind::Profile) panel.Bild8.SetVisible(true);
      }
      return;
    case MenuHoverTest: {
      const int16_t x = kind == MenuKind::Profile ? MenuPanel.ProfileMenuPointerX : MenuPanel.MenuPointerX;
      const int16_t y = kind == MenuKind::Profile ? MenuPanel.ProfileMenuPointerY : MenuPanel.MenuPointerY;
      if (Hit(kind, item, x, y)) {
        MenuPanel.MenuHoverItem = item.State;
        SetHoverOutline(kind, item);
      }
      return;
    }
    case MenuGreyLight:
    case MenuGreyDark: {
      const int k = mode == MenuGreyLight ? 0 : 20;
      const double shift = kind == MenuKind::FloorPlan ? 15 : -15;
      Outline(c, item, shift, shift, platform::Rgb(240 - k, 240 - k, 240 - k));
      Outline(c, item, 0, 0, platform::Rgb(200 - k, 200 - k, 200 - k));
      return;
    }
    default: break;
  }
  // Painting (1, and the highlight modes 3 and 5 of the profile and wall menus).
  const bool active = item.State == tool;
  const int frame = kind == MenuKind::FloorPlan ? 0 : 8;
  bool highlight = false;
  if (kind == MenuKind::FloorPlan) highlight = mode == MenuPaint && active;
  if (kind == MenuKind::Wall) {
    highlight = active && ((item.Shape == MenuShape::Line && mode == MenuPaint) ||
                           (item.Shape != MenuShape::Line && mode == MenuPaintWallHighlight));
  }
  if (kind == MenuKind::Profile) highlight = active && mode == MenuPaintProfileHighlight;
  if (highlight) {
    Highlight(c, item, frame);
    return;
  }
  Outline(c, item, 0, 0, PlainColour(kind, item));
  if (kind == MenuKind::FloorPlan && item.Shape == MenuShape::Box && item.State >= 21 && item.State <= 23) {
    const int16_t* p = item.C;
    c.Line(p[0], p[1], p[2], p[3], QBColor(3));
    c.Line(p[0], p[3], p[2], p[1], QBColor(3));
  }
}

}  // namespace vovida
