// The angle dialog `Form3` (" Winkel "): sets the working angle ToolAngle of the line, measuring and
// polyline commands, typed as an angle, as its negative or relative to the current one, set to 45
// or 0 degrees, or taken from a line clicked in a drawing window.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class Form3 : public platform::Form {
 public:
  Form3();

  platform::TextBox Text1{this, "Text1"};
  platform::OptionButton Option1{this, "Option1"}, Option2{this, "Option2"}, Option3{this, "Option3"};
  platform::CommandButton Befehl5{this, "Befehl5"}, Befehl3{this, "Befehl3"};
  platform::Label Label1{this, "Label1"}, Bezeichnung9{this, "Bezeichnung9"}, Bezeichnung10{this, "Bezeichnung10"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int16_t& Cancel) override;
  void Form_Paint() override;
  void Form_KeyUp(int16_t& KeyCode, int16_t Shift) override;
  void Text1_KeyPress(int16_t& KeyAscii);
  void Befehl5_Click();
  void Befehl3_Click();

  // 1 while a typed value is being taken.
  int32_t Mode = 0;
  // Applies the angle (typed in mode 1), closes the window and hands the angle to the command.
  void Apply();
};

}  // namespace forms

inline platform::FormRef<forms::Form3> Form3;

// Opens the angle dialog (the angle command, F2 and W): the next click in a drawing window may
// take a line's angle instead.
void OpenAngleDialog();

}  // namespace vovida
