// Small windows of the main window: the program information `info2` (with the three firm texts
// printed in list and machine-file headers), the news window `frmNeues` and the one-value input
// window `frmInput` that the circle and arc input opens to ask for a number.
#pragma once
#include <cstdint>

#include "platform/controls.h"
#include "platform/form.h"

namespace vovida {
namespace forms {

class info2 : public platform::Form {
 public:
  info2();
  platform::ControlArray<platform::Label> Label1{this, "Label1"};
  platform::ControlArray<platform::TextBox> Text1{this, "Text1"};
  platform::CommandButton Command1{this, "Command1"};

  void Form_Load() override;
  // Keeps the firm texts and writes them into the recent-file list "Datoffen.txt", then closes.
  void Command1_Click();
};

class frmNeues : public platform::Form {
 public:
  frmNeues();
  platform::Label Label2{this, "Label2"}, Label4{this, "Label4"};
  platform::TextBox Text1{this, "Text1"};
  platform::CommandButton Command1{this, "Command1"};

  void Form_Load() override;
  // Opens the folder that Label4 names in the desktop's folder window.
  void Command1_Click();
};

class frmInput : public platform::Form {
 public:
  frmInput();
  platform::TextBox Text1{this, "Text1"};
  // 0 "OK", 1 "Schliessen".
  platform::ControlArray<platform::CommandButton> Command1{this, "Command1"};

  // The help topic of the command that opened the window.
  int32_t HelpContextID = 0;

  void Form_Load() override;
  void Form_Unload(int16_t& Cancel) override;
  void Command1_Click(int16_t Index);
  void Text1_KeyUp(int16_t& KeyCode, int16_t Shift);
};

}  // namespace forms

inline platform::FormRef<forms::info2> info2;
inline platform::FormRef<forms::frmNeues> frmNeues;
inline platform::FormRef<forms::frmInput> frmInput;

// The news file in the program folder.
inline constexpr const char* NewsFileName = "Neues in Korvane.txt";

}  // namespace vovida
