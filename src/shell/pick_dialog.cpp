#include "shell/pick_dialog.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/hover_marker.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "shell/main_window.h"
#include "shell/shortcuts.h"
#include "shell/tool_panel.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {
namespace pick_dialog {

using platform::QBColor;

std::string HeightText(double v) { return FormatPattern(v, 2, false); }

void HighlightRow(forms::frmAnklick& f) {
  for (int16_t i = 0; i <= 9; ++i) {
    for (platform::Label* l : {&f.Label1[i], &f.Label2[i], &f.Label3[i]}) {
      const bool high = i + 1 == Picking.PickCandidateHighlight;
      l->SetBackColor(high ? QBColor(1) : QBColor(15));
      l->SetForeColor(high ? QBColor(15) : QBColor(0));
    }
  }
  RecordHandOver("MemberPickOps", WindowMode, 10, Picking.PickCandidates[Picking.PickCandidateHighlight].Row);
}

}  // namespace pick_dialog

using namespace pick_dialog;

bool PickQueryOn() {
  forms::MDIForm1* m = MDIForm1.IfLoaded();
  return m && m->Label2.ForeColor() == QBColor(15);
}

void SetPickQuery(bool on) {
  forms::MDIForm1* m = MDIForm1.IfLoaded();
  if (!m) return;
  m->Label2.SetForeColor(on ? QBColor(15) : QBColor(0));
  m->Label2.SetBackColor(on ? QBColor(3) : QBColor(7));
  if (!on) {
    if (forms::frmAnklick* f = vovida::frmAnklick.IfLoaded()) f->Unload();
  }
}

void TogglePickQuery() { SetPickQuery(!PickQueryOn()); }

void ShowPickCandidates() {
  if (forms::frmAnklick* f = vovida::frmAnklick.IfLoaded()) f->Unload();
  forms::frmAnklick& f = vovida::frmAnklick.Get();
  f.Move(0, 0, 3765, 5580);
  f.Show();
}

void CandidateDescription(int32_t R, std::string& text, int32_t& shownRow) {
  const auto& t = ElementTable;
  text.clear();
  shownRow = R;
  if (!t.IsRef(R)) return;
  int32_t H = 0;
  const int32_t k = t.Kind[R];
  if (k < 0 && t.IsRef(R + k)) H = R + k;
  if (t.IsRow(R + 1) && t.Kind[R + 1] == -1) H = R;
  if (R > 3)
    for (int32_t q : {R, R - 1, R - 2, R - 3})
      if (t.IsRow(q + 1) && t.Kind[q] == 145 && t.Kind[q + 1] == 146) H = q;
  if (H == 0) {
    text = UiText[1206];
    if (PlanMode == 1) {
      if (k == 2) text = UiText[1239];
      else if (k >= 5 && k <= 8) text = UiText[1240];
      else if (k == 118) text = UiText[1241];
      else if (k == 140 && t.SubCode[R] == 11) {
        const int32_t o = t.Owner[R];
        if (o >= 1 && o <= t.Capacity - 1 && t.Kind[o] == 275) {
          static const int byParam[] = {0, 398, 1242, 1242, 1243, 1243, 1244, 1244, 1245, 1245, 1246, 1246, 1247, 1248, 1249, 1249};
          const int32_t p = t.Param[o - 1];
          if (p >= 1 && p <= 15) text = UiText[byParam[p]];
        }
      }
    }
    return;
  }
  shownRow = H;
  if (PlanMode == 1) {
    static const std::pair<int, int> names[] = {{10, 149}, {20, 1250}, {30, 211}, {40, 151}, {50, 1251}, {90, 203},
                                                {120, 514}, {145, 657}, {170, 146}, {171, 146}, {185, 132}, {187, 133}};
    const int32_t kh = t.Kind[H];
    for (auto [kind, n] : names)
      if (kh == kind) text = UiText[n];
    if (kh == 60) {
      if (t.SubCode[H] == 1) text = UiText[147];
      else if (t.SubCode[H] == 8) text = UiText[148];
      else text = std::fabs(t.X1[H] - t.X2[H]) < 0.001 && std::fabs(t.Y1[H] - t.Y2[H]) < 0.001 ? UiText[136] : UiText[29];
    }
    if (kh == 70) text = t.IsRow(H - 2) && t.Owner[H - 2] == 70 ? UiText[145] : UiText[144];
    text += ' ';
    text += HeightText(std::max(t.Z1[R], t.Z2[R]));
  } else if (PlanMode == 20) {
    if (t.Kind[H] == 145) {
      switch (t.Param[H]) {
        case 170: text = UiText[146]; break;
        case 70: {
          const int32_t o = t.IsRow(H + 1) ? t.Owner[H + 1] : 0;
          text = t.IsRow(o - 2) && o > 2 && t.Owner[o - 2] == 70 ? UiText[145] : UiText[144];
          break;
        }
        case 90: text = UiText[203]; break;
        case 60: text = std::fabs(t.Angle[H] - 90) < 0.001 ? UiText[136] : UiText[29]; break;
        default: break;
      }
    }
    double z = 0;
    if (t.IsRow(WorkLong24 - 2) && t.IsRow(H + 2)) z = -t.Z1[WorkLong24 - 2] - t.Z2[H + 2];
    text += ' ';
    text += HeightText(z);
  }
}

namespace forms {

frmAnklick::frmAnklick() : Form("frmAnklick") {
  SetBorderStyle(4);
  SetCaption("? Anklick ");
  Move(0, 0, 3765, 5580);
  Frame1.Move(60, 3200, 3500, 800);
  Frame2.Move(60, 4050, 3500, 800);
  const float checkTop[] = {3450, 4300, 2900, 2650};
  for (int16_t i = 0; i <= 3; ++i) Check1.Add(i).Move(120, checkTop[i], 2000, 225);
  Text1.Add(0).Move(2300, 3420, 600, 285);
  Text1.Add(1).Move(2300, 4270, 600, 285);
  Text1[0].SetText("2");
  Command2.Add(0).Move(3000, 3420, 450, 285);
  Command2.Add(1).Move(3000, 4270, 450, 285);
  Command2[0].SetCaption("1*");
  Command2[1].SetCaption("1*");
  Command3.Move(2500, 4950, 1000, 330);
  Command3.SetCaption("OK");
  Label6.Move(420, 60, 1900, 225);
  Label4.Move(2350, 60, 500, 225);
  Label5.Move(2900, 60, 500, 225);
  Label7.Move(2000, 3450, 250, 225);
  Label7.SetCaption("1/");
  Command1.Add(0).Move(60, 300, 300, 255);
  Label1.Add(0).Move(420, 300, 1900, 255);
  Label2.Add(0).Move(2350, 300, 500, 255);
  Label3.Add(0).Move(2900, 300, 500, 255);
  Label8.Add(0).Move(3420, 300, 200, 255);
  Line1.Add(0).SetPoints(3420, 430, 3620, 430);
  Check1.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check1_Click(i); }; });
  Text1.Bind([this](platform::TextBox& t, int16_t i) {
    t.OnChange = [this, i] { Text1_Change(i); };
    t.OnGotFocus = [&t] {
      t.SetSelStart(0);
      t.SetSelLength(static_cast<int32_t>(t.Text().size()));
    };
  });
  Command2.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Command2_Click(i); }; });
  Command3.OnClick = [this] { Command3_Click(); };
  auto hover = [this](int16_t i) { return [this, i](int16_t, int16_t, float, float) { RowHover(i); }; };
  Command1.Bind([this, hover](platform::CommandButton& b, int16_t i) {
    b.OnClick = [this, i] { Command1_Click(i); };
    b.OnMouseMove = hover(i);
  });
  Label1.Bind([this, hover](platform::Label& l, int16_t i) {
    l.OnClick = [this, i] { Command1_Click(i); };
    l.OnMouseMove = hover(i);
  });
  Label2.Bind([hover](platform::Label& l, int16_t i) { l.OnMouseMove = hover(i); });
  Label3.Bind([hover](platform::Label& l, int16_t i) { l.OnMouseMove = hover(i); });
  Label8.Bind([hover](platform::Label& l, int16_t i) { l.OnMouseMove = hover(i); });
}

void frmAnklick::Form_Load() {
  if (DialogOpenFlag != 0) return;
  ApplyColourScheme(*this);
  SetCaption(UiText[1233]);
  Check1[3].SetCaption(UiText[1234]);
  Check1[2].SetCaption(UiText[1235]);
  Label6.SetCaption(UiText[1236]);
  Label5.SetCaption(UiText[1237]);
  Label4.SetCaption(UiText[1238]);
  Frame2.SetCaption(UiText[2583]);
  Frame1.SetCaption(UiText[2584]);
  const float step = Command1[0].Height() - 15;
  for (int16_t i = 1; i <= 9; ++i) {
    for (auto* arr : {&Label1, &Label2, &Label3, &Label8}) {
      platform::Label& l = arr->Load(i);
      l.SetTop((*arr)[0].Top() + step * i);
      l.SetVisible(true);
    }
    platform::CommandButton& b = Command1.Load(i);
    b.SetTop(Command1[0].Top() + step * i);
    b.SetVisible(true);
    platform::LineControl& line = Line1.Load(i);
    line.SetPoints(Line1[0].X1(), Line1[0].Y1() + step * i, Line1[0].X2(), Line1[0].Y2() + step * i);
    line.SetVisible(true);
  }
  Picking.PickCandidateHighlight = 0;
  Loading = true;
  Check1[0].SetValue(Picking.PickDivisionPoints == 1 ? 1 : 0);
  Check1[1].SetValue(Picking.PickEndDistanceOn == 1 ? 1 : 0);
  Check1[2].SetValue(Picking.PickActiveFaceFirst == 1 ? 1 : 0);
  Check1[3].SetValue(Picking.PickActiveLayerFirst == 1 ? 1 : 0);
  Loading = false;
  if (Picking.PickDivisionCount < 1) Picking.PickDivisionCount = 2;
  Text1[0].SetText(std::to_string(Picking.PickDivisionCount));
  Text1[1].SetText(Picking.PickEndDistance);
  if (Picking.PickCandidateCount <= 0) return;
  Picking.PickCandidateHighlight = 1;
  HighlightRow(*this);
  const auto& t = ElementTable;
  for (int32_t i = 1; i <= Picking.PickCandidateCount && i <= 10; ++i) {
    const int16_t row = static_cast<int16_t>(i - 1);
    std::string text;
    int32_t shown = 0;
    CandidateDescription(Picking.PickCandidates[i].Row, text, shown);
    Label1[row].SetCaption(text);
    if (t.IsRef(shown)) {
      Label3[row].SetCaption(std::to_string(static_cast<long long>(VbFix(t.Code[shown] / 1000.0)) + 1));
      const int32_t sub = t.SubCode[shown];
      // A sub-code outside the palette shows no colour (the line takes the window's colour).
      Line1[row].SetBorderColor(sub >= 0 && sub <= 15 ? QBColor(sub) : BackColor());
      const int32_t o = t.Owner[shown];
      if (o > 0 && t.IsRef(o) && t.Kind[o] == 231) Label2[row].SetCaption(std::to_string(t.Param[o]));
    }
  }
}

void frmAnklick::Form_Activate() {
  if (Command3.Visible()) Command3.SetFocus();
}

void frmAnklick::Form_KeyUp(int16_t& KeyCode, int16_t Shift) { k_pre(KeyCode, Shift); }

void frmAnklick::Check1_Click(int16_t index) {
  if (Loading) return;
  const int16_t v = Check1[index].Value() == 1 ? 1 : 0;
  switch (index) {
    case 0: Picking.PickDivisionPoints = v; break;
    case 1: Picking.PickEndDistanceOn = v; break;
    case 2: Picking.PickActiveFaceFirst = v; break;
    case 3: Picking.PickActiveLayerFirst = v; break;
    default: break;
  }
}

void frmAnklick::Text1_Change(int16_t index) {
  if (Loading) return;
  if (index == 0) {
    const double v = ReadLeadingNumber(TextLTrim(Text1[0].Text()));
    const int32_t n = VbRoundInt32(v);
    Picking.PickDivisionCount = static_cast<int16_t>(n <= 0 ? 2 : std::min(n, 32767));
  } else {
    const double v = ReadLeadingNumber(NormalizeNumberText(std::string_view(Text1[1].Text())));
    Picking.PickEndDistance = TextLTrim(StrText(v));
  }
}

void frmAnklick::Command2_Click(int16_t index) {
  if (index == 0) Picking.PickDivisionPointOnce = 1;
  else Picking.PickEndDistanceOnce = 1;
  Unload();
}

void frmAnklick::Command3_Click() {
  if (Picking.PickCandidateHighlight > 0) Command1_Click(static_cast<int16_t>(Picking.PickCandidateHighlight - 1));
  if (IsLoaded()) Unload();
}

void frmAnklick::RowHover(int16_t index) {
  if (index + 1 == Picking.PickCandidateHighlight || index >= Picking.PickCandidateCount) return;
  Picking.PickCandidateHighlight = index + 1;
  HighlightRow(*this);
}

void frmAnklick::Command1_Click(int16_t index) {
  if (!(index < Picking.PickCandidateCount)) return;
  const int32_t R = Picking.PickCandidates[index + 1].Row;
  if (R <= 0) return;
  SetPickQuery(false);
  const auto& ctx = Picking.PickContext;
  PickPriority = ctx.Priority;
  const auto& t = ElementTable;
  int32_t head = ElementHead(R);
  if (head <= 0) head = R;
  WorkLong18 = head;
  if (t.IsRef(head)) {
    const int32_t o = t.Owner[head];
    if ((t.Kind[head] == 170 || (t.Kind[head] == 171 && PickPriority == 1)) && t.IsRow(o + 2) && o + 2 > 0 &&
        t.State[o + 2] > 0)
      WorkLong18 = o + 2;
  }
  ToolHandOver h;
  h.Mode = WindowMode;
  h.Event = 10;
  h.Record = R;
  h.Priority = PickPriority;
  h.PX = h.FX = h.F2X = ctx.X;
  h.PY = h.FY = h.F2Y = ctx.Y;
  h.X = ctx.ScreenX;
  h.Y = ctx.ScreenY;
  const float clickX = (ctx.ScreenX - ScreenRefX) / ViewScale + ViewOriginX;
  const float clickY = (ctx.ScreenY - ScreenRefY) / ViewScale + ViewOriginY;
  h.CX = clickX;
  h.CY = clickY;
  // The click point where the table asks for it.
  const bool line = PickPriority == 2;
  if ((WindowMode == 2 && ToolStep > 2) || WindowMode == 40 || (line && (WindowMode == 3 || WindowMode == 21 ||
                                                                           WindowMode == 29 || WindowMode == 34))) {
    h.FX = h.F2X = h.PX = clickX;
    h.FY = h.F2Y = h.PY = clickY;
  }
  if (PickPriority > 0) {
    Picking.PickDivisionPointOnce = 0;
    Picking.PickEndDistanceOnce = 0;
    if (ActiveWindowIndex == 6) {
      DrawingWindowCommandOps(10, R, PickPriority, ctx.X, ctx.Y);
    } else {
      DispatchToWindowMode(ToolPhase::Click, h);
    }
  } else if (WindowMode == 21) {
    DispatchToWindowMode(ToolPhase::Click, h);
  }
  Unload();
}

}  // namespace forms
}  // namespace vovida
