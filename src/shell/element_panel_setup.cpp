// The set-up of the element input panel stab_bild (Form1::stab_pic): the frame every tool shares,
// the prompts for values still missing, the height taken from a clicked member ("Höhe Ok" /
// "Höhe Uk") and the highlight of the focused field's dimension. The sketches and fields of each
// tool are in element_panel_kinds.cpp.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "editing/line_tool.h"
#include "geometry/member_profile.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/ui_text.h"
#include "platform/input_box.h"
#include "platform/message_box.h"
#include "shell/element_panel_internal.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/project_state.h"
#include "state/wall_tool_state.h"
#include "state/work_registers.h"
#include "walls/opening_panels.h"

namespace vovida {
namespace element_panel {

platform::Color Palette(int n) { return platform::QBColor(n); }

void Line(forms::Form1& f, float x1, float y1, float x2, float y2, platform::Color c) {
  f.stab_bild.Line(x1, y1, x2, y2, c);
}
void LineOn(forms::Form1& f, float x, float y, platform::Color c) { f.stab_bild.LineTo(x, y, c); }
void Box(forms::Form1& f, float x1, float y1, float x2, float y2, platform::Color c) {
  f.stab_bild.Line(x1, y1, x2, y2, c, platform::LineBox::Box);
}
void Text(forms::Form1& f, float x, float y, const std::string& text) {
  f.stab_bild.SetCurrentX(x);
  f.stab_bild.SetCurrentY(y);
  f.stab_bild.Print(text);
}
void SolidFill(forms::Form1& f, platform::Color fill) {
  f.stab_bild.SetFillStyle(platform::FillStyle::Solid);
  f.stab_bild.SetFillColor(fill);
}
void NoFill(forms::Form1& f) { f.stab_bild.SetFillStyle(platform::FillStyle::Transparent); }

void Field(forms::Form1& f, int n, float x1, float y1, float x2, float y2, float left, float top, int phase) {
  f.stm_eingabe(static_cast<int16_t>(n), x1, y1, x2, y2, left, top, static_cast<int16_t>(phase));
}

bool MissingHeight(float v) { return std::fabs(v) < 0.001f; }

void AskValue(float& cell, const std::string& prompt, const std::string& title) {
  InputBoxOptions o;
  o.CaptionCancel = UiText[911];
  const std::string answer = InputBoxEx("\r\r\r" + prompt, title, "", o);
  if (answer.empty()) {
    cell = 0;
    return;
  }
  if (FeetInchDisplay()) {
    cell = static_cast<float>(ParseUserNumber(std::string_view(answer)));
    return;
  }
  cell = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(std::string_view(answer))) * UnitFactor);
}

void FocusInputBox(forms::Form1& f) {
  const auto i = static_cast<int16_t>(ActiveInputIndex);
  if (f.Text1.Exists(i) && f.Text1[i].Visible()) f.Text1[i].SetFocus();
}

void FocusCommandPicture(forms::Form1& f) {
  if (f.befehl2.Visible()) f.befehl2.SetFocus();
}

void HideFields(forms::Form1& f) {
  for (int16_t i = 0; i <= 10; ++i)
    if (f.txtStab.Exists(i)) f.txtStab[i].SetVisible(false);
}

void HideMemberButtons(forms::Form1& f) {
  f.cmdStab_ok.SetVisible(false);
  f.cmdStab_uk.SetVisible(false);
  f.cmdStab_Alle.SetVisible(false);
  f.Combo6.SetVisible(false);
}

void SetLineChainBox(forms::Form1& f, bool on) {
  WorkLong15 = 1147;
  f.chkLinienzug.SetValue(on ? 1 : 0);
  WorkLong15 = 0;
}

}  // namespace element_panel

namespace element_panel_setup {

using namespace element_panel;

constexpr int32_t WallTool = 22, MemberInput = 123, NewElement = 121, ProfileMemberInput = 124, GeneralElement = 126;

// Steps 1 and 3 of every set-up and the tool's branch in between.
void SetUp(forms::Form1& f) {
  platform::PictureBox& p = f.stab_bild;
  p.Move(p.Left(), p.Top(), p.Width(), 1455);
  p.SetAutoRedraw(true);
  p.Cls();
  p.SetDrawWidth(1);
  p.SetDrawStyle(platform::DashStyle::Solid);
  for (platform::CheckBox* c : {&f.Check9, &f.Check10, &f.Check11, &f.Check3}) c->SetVisible(false);
  f.Combo2.SetVisible(false);
  f.txtStab[0].SetEnabled(true);
  f.txtStab[1].SetEnabled(true);

  bool preview = true;
  switch (CurrentTool) {
    case 29: SetUpSockets(f); break;
    case 23: SetUpDoorOrWindow(true); break;
    case 24: SetUpDoorOrWindow(false); break;
    case 26: SetUpRecess(f); break;
    case WallTool: SetUpTimberFrameWall(f); break;
    case MemberInput: SetUpMember(f); break;
    case NewElement:
      OpCode = 1;
      ShowNewElementPanel();
      break;
    case ProfileMemberInput: preview = SetUpProfileMember(f); break;
    case GeneralElement: SetUpGeneralElement(f); break;
    default: break;
  }

  // What was drawn stays as the panel's background; the highlight is drawn over it.
  p.SetAutoRedraw(false);
  if (!preview) return;
  if (CurrentTool == NewElement && (MemberViewSide == 15 || MemberViewSide == 16 || MemberViewSide == 17)) return;
  if (CurrentTool == MemberInput && MemberProfileTool == 18) {
    if (f.Picture4.Exists(3)) f.Picture4[3].SetVisible(false);
    return;
  }
  OpCode = 1;
  ReadProfileFromPolyline();
  if (ProfilePreviewPending && f.Picture4.Exists(3)) {
    ShowProfilePreview(ProfilePreview, f.Picture4[3], f.txtStab[0], f.txtStab[1]);
    ProfilePreviewPending = false;
  }
}

// Operation 11: the top height of the member being entered from the member just clicked.
void TakeClickedHeight(forms::Form1& f) {
  const auto& t = ElementTable;
  const int32_t r = WorkLong18;
  const bool member = r != 0 && t.IsRow(r) && t.IsRow(int64_t{r} + 4) && t.Kind[r + 1] == -1 && t.Kind[r] != 145;
  if (!member) {
    platform::MsgBox(UiText[252], platform::MbOk | platform::MbWarning, UiText[WorkLong10 == 4712 ? 3051 : 3052]);
    return;
  }
  const float h = WorkLong10 == 4712 ? std::max(t.Z1[r], t.Z2[r]) : std::min(t.Z1[r + 4], t.Z2[r + 4]);
  if (MemberProfileTool >= 0 && MemberProfileTool <= MemberProfileTableCells::MaxKind)
    MemberProfileTable(3, MemberProfileTool) = h;
  WindowMode = 2;
  ToolStep = 1;
  CurrentTool = MemberInput;
  HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1);
  SetUp(f);
}

// Any other operation: the marker of field n drawn over the kept picture.
void Highlight(forms::Form1& f, int n) {
  f.stab_bild.Cls();
  int key = MemberViewSide;
  switch (CurrentTool) {
    case 123: case 126: case 23: case 24: case 26: case 29: key = MemberProfileTool; break;
    case 124: key = ElementInputKind; break;
    case 22: key = 100; break;
    default: break;
  }
  if (n < -8) n += 20;
  Marker m;
  if (!HighlightMarker(key, n, m)) return;
  Field(f, n, m.X1, m.Y1, m.X2, m.Y2, 0, 0, m.Phase);
}

}  // namespace element_panel_setup

namespace forms {

void Form1::stab_pic(int16_t op) {
  using namespace element_panel_setup;
  if (op == 10) SetUp(*this);
  else if (op == 11) TakeClickedHeight(*this);
  else Highlight(*this, op);
}

}  // namespace forms
}  // namespace vovida
