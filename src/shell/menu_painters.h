// The painters of the drawn tool menus of the menu window: the items of the floor-plan, wall and
// roof-profile menus, each painted, greyed, click-tested or hover-tested by the mode it is called
// with (MenuItemModes), in menu coordinates (the window's scale origin moved to -500, 100).
#pragma once
#include <cstdint>

namespace vovida::platform {
class Canvas;
}

namespace vovida {

enum class MenuShape : int8_t { Line, Section, Box, Quad };
enum class MenuKind : int8_t { FloorPlan, Wall, Profile };

// One item of a drawn menu: its shape, its corners (menu coordinates, drawn positions), the UI text
// that captions the tool panel and the state number it selects.
struct MenuItem {
  MenuShape Shape;
  int16_t C[8];
  int Text;
  int State;
};

// Paints or tests one item in the given mode on the menu window's canvas; a click hit sets the
// menu's tool variable and the tool panel's caption, a hover hit the hover record.
void PaintMenuItem(platform::Canvas& c, MenuKind kind, const MenuItem& item, int16_t mode);

// The tool variable a menu's click test sets (RoofPlanTool, WallToolState, ProfileTool).
int32_t& MenuToolVariable(MenuKind kind);

}  // namespace vovida
