// The menu window `frmMenü`: the small floating window beside the drawing windows whose content
// follows the view. In the floor plan, the roof profile and the element views it carries a tool
// menu drawn by code (a pictogram whose parts are the items that choose a tool), with a hover
// highlight and tool tips; in the other views buttons, lists and check boxes for their modes.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {

// The modes of the drawn menus' painters.
enum MenuItemModes : int16_t {
  MenuPaint = 1,
  MenuClickTest = 2,
  MenuPaintProfileHighlight = 3,
  MenuPaintWallHighlight = 5,
  MenuHoverTest = 6,
  MenuGreyLight = 9,
  MenuGreyDark = 10,
};

struct MenuPoint {
  int16_t X = 0, Y = 0;
};

// The state of the menu window between events.
struct MenuPanelStateRecord {
  // The remembered position; commands that show the window place it there while MenuPanelShown is 0.
  int32_t MenuPanelShown = 0;
  int32_t MenuPanelTop = 0, MenuPanelLeft = 0;
  // The pointer in menu coordinates (client twips - 500 in x, + 100 in y).
  int16_t MenuPointerX = 0, MenuPointerY = 0;
  int16_t ProfileMenuPointerX = 0, ProfileMenuPointerY = 0;
  // The item a hover test found and its outline P1 to P4 (menu coordinates).
  int32_t MenuHoverItem = 0;
  std::array<MenuPoint, 5> MenuHoverOutline{};
  // The item highlighted last (its number, and P1's x and y where the menu compares them).
  int32_t MenuHoverMemoryItem = 0;
  int16_t MenuHoverMemoryX = 0, MenuHoverMemoryY = 0;
  // The tool tip the tool panel's timer shows: the item's code, -1 none.
  int32_t TooltipCode = -1;
  // The roof-layer view of the floor plan is on.
  int32_t RoofLayerViewActive = 0;
  // The symbol-menu line kind chosen in Combo1 (1 "Linie").
  int32_t SymbolLineKind = 1;
  // The last mode and profile tool the roof-profile menu was painted with.
  int32_t ProfileMenuLastMode = 0, ProfileMenuLastTool = -1;
};

inline MenuPanelStateRecord MenuPanel;

namespace forms {

class frmMenü : public platform::Form {
 public:
  frmMenü();

  platform::PictureBox Picture1{this, "Picture1"};
  platform::Frame Frame2{&Picture1, "Frame2"};
  platform::ControlArray<platform::Label> Label7{&Frame2, "Label7"};
  platform::Label Label8{&Picture1, "Label8"};
  platform::ControlArray<platform::Label> Label6{&Picture1, "Label6"};
  platform::Label Label5{this, "Label5"};
  platform::PictureBox gaubebild{this, "gaubebild"};
  platform::ControlArray<platform::CheckBox> Check1{&gaubebild, "Check1"};
  platform::ControlArray<platform::CommandButton> Command7{&gaubebild, "Command7"};
  platform::Label Label4{&gaubebild, "Label4"};
  platform::Frame Frame1{this, "Frame1"};
  platform::ControlArray<platform::ComboBox> Combo2{&Frame1, "Combo2"};
  platform::CommandButton Command2{&Frame1, "Command2"};
  platform::CommandButton Command4{&Frame1, "Command4"};
  platform::CommandButton Command6{&Frame1, "Command6"};
  platform::TextBox Text2{&Frame1, "Text2"};
  platform::Label Label2{&Frame1, "Label2"};
  platform::TextBox Text1{this, "Text1"};
  platform::Label Label1{this, "Label1"};
  platform::ControlArray<platform::CommandButton> Command3{this, "Command3"};
  platform::Label Label3{this, "Label3"};
  platform::CommandButton Command5{this, "Command5"};
  platform::CommandButton Command8{this, "Command8"}, Command9{this, "Command9"}, Command10{this, "Command10"},
      Command11{this, "Command11"}, Command12{this, "Command12"};
  platform::CommandButton cmdListe{this, "cmdListe"}, cmdP8{this, "cmdP8"};
  platform::PictureBox cmdTurbo{this, "cmdTurbo"};
  platform::CommandButton Befehl31{this, "Befehl31"}, Befehl4{this, "Befehl4"}, Befehl32{this, "Befehl32"},
      Command1{this, "Command1"}, cmdSparren{this, "cmdSparren"}, cmdA{this, "cmdA"};
  platform::CommandButton cmdUm_sparren{this, "cmdUm_sparren"};
  platform::ComboBox Combo1{this, "Combo1"};
  platform::PictureBox picTooltip{this, "picTooltip"};
  platform::Label lblTooltip{&picTooltip, "lblTooltip"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_KeyDown(int16_t& KeyCode, int16_t Shift) override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
  void Form_MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;

  // Lays the window out for the current view and paints its drawn menu.
  void menü_bild();
  // The roof-profile menu: 1 paint, 2 click test, 3 paint with the highlight.
  void xtools(int32_t mode);
  // "Einzelvermaßung": the single dimensioning of the element in the wall view (element_dimensioning.h).
  void Command11_Click();
};

}  // namespace forms

inline platform::FormRef<forms::frmMenü> frmMenü;

// Shows the menu window, placing it at its remembered position the first time.
void ShowMenuPanel(forms::frmMenü& menu);
// The floor-plan menu: 1 paint with the active tool's highlight, 2 click test, 6 hover test.
void DrawFloorPlanMenu(int32_t mode);
// The wall menu of the element views: 1 paint, 5 paint with the highlight, 2 click test, 6 hover.
void DrawWallMenu(int32_t mode);
// The menu window's tool tip is withdrawn and the tool panel's tool-tip timer stopped.
void WithdrawMenuToolTip();

void ResetMenuWindowState();

}  // namespace vovida
