#include "shell/tool_panel.h"

#include "platform/color.h"
#include "state/master_data.h"

namespace vovida {

void ApplyColourScheme(platform::Form& form) {
  const platform::Color c =
      ColourScheme == 0 ? platform::ColorButtonFace : platform::Rgb(SchemeRed, SchemeGreen, SchemeBlue);
  form.SetBackColor(c);
  for (platform::Control* control : form.Controls()) {
    switch (control->Kind()) {
      case platform::ControlKind::Label:
      case platform::ControlKind::CommandButton:
      case platform::ControlKind::CheckBox:
      case platform::ControlKind::OptionButton:
      case platform::ControlKind::Frame: control->SetBackColor(c); break;
      default: break;
    }
  }
}

namespace forms {

Form1::Form1() : Form("Form1", platform::FormKind::MdiChild) {
  SetBorderStyle(4);
  SetCaption("- Korvane -");
  Move(0, 3765, 3800, 4200);
  Bezeichnung29.Move(60, 30, 3600, 255);
  Bezeichnung29.SetFontBold(true);
  Bild5.Move(0, 300, 3800, 3500);
  Bild5.SetBorderStyle(0);
  Bild5.SetVisible(false);
  stab_bild.Move(60, 60, 3600, 2400);
  stab_bild.SetVisible(false);
  Bz4.Add(0).Move(60, 2500, 3600, 255);
  Text1.Add(0).Move(60, 2800, 1500, 300);
  lblMenu1.Move(60, 3150, 1700, 255);
  lblMenu2.Move(1860, 3150, 1700, 255);
  lblMenu1.SetVisible(false);
  lblMenu2.SetVisible(false);
  lblFarbe.Move(3300, 2800, 300, 300);
  lblFarbe.SetVisible(false);
  for (platform::PictureBox* p : {&Bild4, &Bild6, &Bild8, &Bild10, &Bild12, &Picture1, &Picture2, &Picture3}) {
    p->Move(0, 300, 3800, 3500);
    p->SetBorderStyle(0);
    p->SetVisible(false);
  }
  ToolTimer.SetInterval(1500);
  ToolTimer.SetEnabled(false);
}

void Form1::Form_Load() {
  ApplyColourScheme(*this);
  const platform::Color c = BackColor();
  for (platform::PictureBox* p : {&Bild4, &Bild5, &Bild6, &Bild8, &Bild10, &Bild12, &Picture1, &Picture2, &Picture3, &stab_bild})
    p->SetBackColor(c);
}

}  // namespace forms
}  // namespace vovida
