#include "shell/angle_dialog.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/hover_marker.h"
#include "editing/line_tool.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/menu_window.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "drawing/drawing_window.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"

namespace vovida {
namespace angle_dialog {

std::string Rounded(double v, int decimals) {
  const double f = std::pow(10.0, decimals);
  return NumberText(VbRound(v * f) / f);
}

}  // namespace angle_dialog

using namespace angle_dialog;

void OpenAngleDialog() {
  PickPointPurpose = 1;
  if (WorkViewMode == 2) RecordHandOver("WorkViewStateOps", WindowMode, 4);
  forms::Form3& f = vovida::Form3.Get();
  f.SetWidth(3800);
  f.Show();
  HelpContext = 128;
}

namespace forms {

Form3::Form3() : Form("Form3") {
  SetBorderStyle(4);
  SetCaption(" Winkel ");
  Move(0, 3765, 3800, 3200);
  Text1.Move(1500, 2300, 1000, 300);
  Option1.Move(100, 100, 300, 300);
  Option2.Move(100, 700, 300, 300);
  Option3.Move(100, 1200, 300, 300);
  Befehl5.Move(2600, 100, 1100, 350);
  Befehl5.SetCaption(" Winkel=45");
  Befehl3.Move(2600, 500, 1100, 350);
  Befehl3.SetCaption(" Winkel=0 ");
  Label1.Move(100, 2350, 1400, 255);
  Bezeichnung9.Move(2600, 1000, 1100, 255);
  Bezeichnung10.Move(2600, 1300, 1100, 255);
  Option1.SetValue(true);
  Text1.OnKeyPress = [this](int16_t& k) { Text1_KeyPress(k); };
  Befehl5.OnClick = [this] { Befehl5_Click(); };
  Befehl3.OnClick = [this] { Befehl3_Click(); };
  for (platform::OptionButton* o : {&Option1, &Option2, &Option3})
    o->OnClick = [this] {
      if (Text1.Visible()) Text1.SetFocus();
    };
}

void Form3::Form_Load() {
  if (DialogOpenFlag != 0) return;
  ApplyColourScheme(*this);
  Label1.SetCaption(UiText[4273]);
  SetCaption(UiText[2552]);
  Befehl5.SetCaption(UiText[2553]);
  Befehl3.SetCaption(UiText[2554]);
  Bezeichnung9.SetCaption(Rounded(ToolAngle, 2));
  Bezeichnung10.SetCaption(UiText[1077] + Rounded(ToolAngle, 4));
  forms::frmMenü* menu = vovida::frmMenü.IfLoaded();
  Move(0, menu ? menu->Height() : 0, Width(), Height());
  Text1.SetText("");
  SetKeyPreview(true);
  Mode = 0;
  ShowHint("", UiText[119], "", 0);
}

void Form3::Form_Activate() {
  if (Text1.Visible()) Text1.SetFocus();
}

void Form3::Form_Unload(int16_t& Cancel) {
  if (WorkViewMode == 2) RecordHandOver("WorkViewStateOps", WindowMode, 4);
  PickPointPurpose = 0;
}

void Form3::Form_Paint() {
  // The three sketches of the ways to read a typed value: the angle, its negative, relative.
  const float tops[] = {200, -600, -1100};
  for (int i = 0; i < 3; ++i) {
    SetScaleLeft(-300);
    SetScaleTop(tops[i]);
    const platform::Color black = platform::QBColor(0);
    if (i == 0) {
      Line(500, 820, 1450, 820, black);
      Line(500, 820, 1400, 470, black);
      Circle(500, 820, 850, black, 0.0, 0.4);
    } else if (i == 1) {
      Line(500, 820, 1450, 820, black);
      Line(1450, 820, 550, 470, black);
      Circle(1450, 820, 850, black, 2.7415926, 3.1415927);
    } else {
      Line(500, 1120, 1450, 1120, black);
      Line(500, 1120, 1400, 770, black);
      Circle(500, 1120, 850, black, 0.0, 0.7);
    }
  }
  SetScaleLeft(0);
  SetScaleTop(0);
}

void Form3::Form_KeyUp(int16_t& KeyCode, int16_t Shift) { k_pre(KeyCode, Shift); }

void Form3::Text1_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 8) return;
  if (KeyAscii == 13) {
    KeyAscii = 0;
    Mode = 1;
    Apply();
    return;
  }
  if (!(KeyAscii >= '0' && KeyAscii <= '9')) {
    if (KeyAscii == ',') KeyAscii = 46;
    else if (KeyAscii != '-' && KeyAscii != '.') {
      KeyAscii = 0;
      return;
    }
  }
  if (Text1.SelStart() >= 8) KeyAscii = 0;
}

void Form3::Befehl5_Click() {
  ToolAngle = 45;
  Mode = 0;
  Apply();
}

void Form3::Befehl3_Click() {
  ToolAngle = 0;
  Mode = 0;
  Apply();
}

void Form3::Apply() {
  if (Mode == 1) {
    std::string text = Text1.Text();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    const double v = ReadLeadingNumber(NormalizeNumberText(std::string_view(TextLeft(TextLTrim(text), 8))));
    double a = 0;
    if (Option1.Value()) a = v;
    else if (Option2.Value()) a = -v;
    else if (Option3.Value()) a = ToolAngle + v;
    if (a > 180) {
      platform::MsgBox(UiText[1075], platform::MbWarning, UiText[643]);
      Text1.SetText("");
      return;
    }
    if (a < -180) {
      platform::MsgBox(UiText[1076], platform::MbWarning, UiText[643]);
      Text1.SetText("");
      return;
    }
    if (WindowMode == 2 && ToolStep == 2 && CurrentTool == 229) {
      if (std::fabs(a + 180) < 0.0001 || std::fabs(a - 180) < 0.0001) a = 180;
    } else {
      if (a > 90) a -= 180;
      else if (std::fabs(a + 90) < 0.0001) a = 90;
      else if (a < -90) a += 180;
    }
    ToolAngle = static_cast<float>(a);
  }
  const int32_t mode = WindowMode;
  Unload();
  PickPointPurpose = 0;
  switch (mode) {
    case 2:
      RecordHandOver("HandleLineTool", 2, 20);
      HandleLineTool(20, 0, 0, 0, 0, PickPriority, 0);
      break;
    case 4:
      if (forms::Form1* p = vovida::Form1.IfLoaded()) {
        const platform::Color white = platform::QBColor(15);
        if (p->lblMenu6.ForeColor() == white || p->lblMenu4.ForeColor() == white) RecordHandOver("amess", 4, 32);
      }
      break;
    case 150: RecordHandOver("SetWinkel", 150, 0); break;
    case 52: RecordHandOver("RedrawView", 52, 1); break;
    default: break;
  }
  Mode = 0;
}

}  // namespace forms
}  // namespace vovida
