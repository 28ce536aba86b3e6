// The menu window `frmMenü`: the mode menu panel beside the drawing windows. In the floor plan it
// carries the drawn floor-plan tool menu in `Picture1`; its buttons and lists serve the roof
// profile, dormer, wall and plan-sheet modes; `picTooltip` shows the tool tip of a menu item.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class frmMenü : public platform::Form {
 public:
  frmMenü();

  platform::PictureBox Picture1{this, "Picture1"};
  platform::PictureBox gaubebild{this, "gaubebild"};
  platform::PictureBox picTooltip{this, "picTooltip"};
  platform::ControlArray<platform::CommandButton> Command7{this, "Command7"};
  platform::CommandButton Command1{this, "Command1"};
  platform::CommandButton Command2{this, "Command2"};
  platform::ControlArray<platform::CommandButton> Command3{this, "Command3"};
  platform::CommandButton Command4{this, "Command4"};
  platform::CommandButton Command5{this, "Command5"};
  platform::CommandButton Command6{this, "Command6"};
  platform::CommandButton Command8{this, "Command8"};
  platform::CommandButton Command9{this, "Command9"};
  platform::CommandButton Command10{this, "Command10"};
  platform::CommandButton Command11{this, "Command11"};
  platform::CommandButton cmdSparren{this, "cmdSparren"};
  platform::CommandButton cmdP8{this, "cmdP8"};
  platform::CommandButton cmdListe{this, "cmdListe"};
  platform::CommandButton cmdA{this, "cmdA"};
  platform::CommandButton cmdUm_sparren{this, "cmdUm_sparren"};
  platform::CommandButton cmdTurbo{this, "cmdTurbo"};
  platform::CommandButton Befehl4{this, "Befehl4"};
  platform::CommandButton Befehl31{this, "Befehl31"};
  platform::CommandButton Befehl32{this, "Befehl32"};
  platform::ControlArray<platform::ComboBox> Combo2{this, "Combo2"};
  platform::ComboBox Combo1{this, "Combo1"};
  platform::TextBox Text1{this, "Text1"};
  platform::Label Label1{this, "Label1"};
  platform::Label Label2{this, "Label2"};
  platform::Label Label3{this, "Label3"};
  platform::Label Label4{this, "Label4"};
  platform::Label Label5{this, "Label5"};
  platform::ControlArray<platform::Label> Label6{this, "Label6"};
  platform::Label Label8{this, "Label8"};
  platform::Frame Frame1{this, "Frame1"};
  platform::Frame Frame2{this, "Frame2"};
  platform::ControlArray<platform::CheckBox> Check1{&Frame1, "Check1"};

  void Form_Load() override;
};

}  // namespace forms

inline platform::FormRef<forms::frmMenü> frmMenü;

}  // namespace vovida
