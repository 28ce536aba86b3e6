#include "roof/roof_plan_panel.h"

#include <cmath>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/vb_math.h"
#include "drawing/view_redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/color.h"
#include "platform/controls.h"
#include "roof/roof_tools.h"
#include "roof/run_roof_layout.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/plot_context.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/segment_buffers.h"
#include "state/work_registers.h"

namespace vovida {

namespace roof_plan_panel {

using platform::CommandButton;
using platform::Label;
using platform::PictureBox;

void Show(const char* name, bool shown, int16_t index = -1) {
  if (platform::Control* c = RoofPanel<platform::Control>(name, index)) c->SetVisible(shown);
}

void Caption(const char* name, const std::string& text) {
  if (Label* l = RoofPanel<Label>(name)) l->SetCaption(text);
  else if (CommandButton* b = RoofPanel<CommandButton>(name)) b->SetCaption(text);
}

// The value of an input as its label shows it.
std::string ValueText(float v) { return StrText(RoundToDisplayUnitFine(v / UnitFactor)); }

// Whether the floor plan's member chain holds a live roof-face row (kinds 5 to 8).
bool PlanHasRoofFaces() {
  const auto& t = ElementTable;
  bool found = false;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    found = t.Kind[r] >= 5 && t.Kind[r] <= 8 && t.State[r] > 0;
    return !found;
  });
  return found;
}

void ShowPanelWindow(float width) {
  platform::Form* f = up::RoofPlanPanelForm();
  if (!f) return;
  if (PictureBox* b10 = RoofPanel<PictureBox>("Bild10")) f->SetHeight(b10->Top() + b10->Height() + 450);
  f->SetWidth(width);
  if (ToolPanelPlaced == 0 && (ToolPanelTop != 0 || ToolPanelLeft != 0)) {
    f->SetTop(static_cast<float>(ToolPanelTop));
    f->SetLeft(static_cast<float>(ToolPanelLeft));
    ToolPanelPlaced = 1;
  }
  f->Show();
}

void SetPanelCaption(const std::string& text) {
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(text);
}

void PagesFor(bool b5, bool b6, bool b10) {
  Show("Bild5", b5);
  Show("Bild6", b6);
  Show("Bild10", b10);
}

// The common part of the roof layout tools 3, 6 and 15.
void SetUpLayout() {
  CurrentTool = 0;
  Show("Befehl45", true);
  CommandButton* b25 = RoofPanel<CommandButton>("Befehl25");
  if (b25) {
    b25->SetVisible(true);
    b25->SetCaption(UiText[138]);
    b25->SetWidth(1500);
    b25->SetEnabled(PlanHasRoofFaces());
  }
  Show("Command9", true);
  if (platform::CheckBox* c5 = RoofPanel<platform::CheckBox>("Check5")) {
    c5->SetVisible(true);
    c5->SetValue(static_cast<int16_t>(AutoRoofLayoutSwitch != 0 ? 1 : 0));
  }
  PickFilter[1] = 2, PickFilter[2] = 5;
  if (CommandButton* b = RoofPanel<CommandButton>("Befehl45")) b->SetCaption(UiText[139]), b->SetWidth(1240);
  if (CommandButton* b = RoofPanel<CommandButton>("Befehl43")) {
    b->SetWidth(1240);
    b->SetTop(2450);
    b->SetVisible(true);
    b->SetCaption(UiText[141]);
  }
  SetPanelCaption(UiText[140]);
  ActiveInputIndex = 2;
  PagesFor(false, true, false);
  Show("lblGrmenü1", false);
  ShowRoofPlanOption(2, true, UiText[2246]);
  ShowRoofPlanOption(3, true, UiText[2247]);
  SelectRoofPlanOption(0);
  Show("Bezeichnung27", false);
  ChimneyType = 1;
  if (CommandButton* b = RoofPanel<CommandButton>("Command1")) {
    b->SetCaption(UiText[44]);
    b->SetHeight(300);
    b->SetVisible(true);
  }
  Show("Command8", true);
  if (RoofPlanTool == 6) RoofPlanTool = 3;
  RedrawView(1);
}

}  // namespace roof_plan_panel

const char* RoofPlanOptionName(int n) {
  static const char* const names[] = {"",           "lblGrmenü1", "lblGrMenü2", "lblGrMenü3",
                                      "lblGrMeü4",  "lblGrMenü5", "lblGrMenü6", "lblGrMenü7"};
  return n >= 1 && n <= 7 ? names[n] : "";
}

void SelectRoofPlanOption(int n) {
  for (int i = 1; i <= 7; ++i) {
    platform::Label* l = RoofPanel<platform::Label>(RoofPlanOptionName(i));
    if (!l) continue;
    l->SetForeColor(platform::QBColor(i == n ? 15 : 0));
    l->SetBackColor(platform::QBColor(i == n ? 3 : 7));
  }
}

int RoofPlanOptionChosen() {
  for (int i = 1; i <= 7; ++i) {
    const platform::Label* l = RoofPanel<platform::Label>(RoofPlanOptionName(i));
    if (l && l->ForeColor() == platform::QBColor(15)) return i;
  }
  return 0;
}

void ShowRoofPlanOption(int n, bool shown, const std::string& caption) {
  platform::Label* l = RoofPanel<platform::Label>(RoofPlanOptionName(n));
  if (!l) return;
  if (!caption.empty()) l->SetCaption(caption);
  l->SetVisible(shown);
}

std::string RoofPlanWidthText(float width) {
  if (FeetInchDisplay()) return FormatFeetInch(width);
  return StrText(VbRound(width / UnitFactor * 1000.0) / 1000.0);
}

// The panel reset: every page element of the roof-plan tools hidden, the inputs emptied, the work
// registers cleared; mode 0 closes the open edit step, -1001 leaves it open.
void xtoolgrnr0(int32_t mode) {
  using namespace roof_plan_panel;
  for (const char* n : {"Bezeichnung27", "Bezeichnung39", "Bezeichnung40", "Bezeichnung41", "Check1", "Check2", "cmdOrt",
                        "lblWeite", "lblWeite2", "lblZ_anz", "Picture1", "cmdMess", "Bezeichnung45", "Frame2", "cmdBrett"})
    Show(n, false);
  Show("Text1", false, 3);
  for (platform::Form* f : platform::LoadedForms())
    if (f->Name() == "frmPlatte") f->Unload();
  PlanInputStep = -1;
  if (PictureBox* b6 = RoofPanel<PictureBox>("Bild6")) b6->Cls();
  if (CommandButton* o2 = RoofPanel<CommandButton>("cmdOrt2")) {
    o2->SetCaption(UiText[52]);
    o2->SetTop(2640), o2->SetLeft(90), o2->SetWidth(2385);
  }
  if (PictureBox* b10 = RoofPanel<PictureBox>("Bild10")) b10->SetHeight(4510);
  const struct {
    const char* name;
    int16_t index;
    float top;
  } tops[] = {{"grtoolb2", -1, 3370}, {"cmdOrt", -1, 4015},  {"Bezeichnung3", -1, 3655}, {"Befehl20", -1, 3655},
              {"Befehl38", -1, 4015}, {"Text1", 2, 3670}};
  for (const auto& t : tops)
    if (platform::Control* c = RoofPanel<platform::Control>(t.name, t.index)) c->SetTop(t.top);
  SectionMode = 0;
  ClickMode = 0;
  for (int16_t i = 0; i <= 10; ++i) Show("Check8", false, i);
  if (CommandButton* b25 = RoofPanel<CommandButton>("Befehl25")) b25->SetVisible(false), b25->SetEnabled(true);
  for (const char* n : {"Befehl33", "Befehl43", "Befehl44", "Befehl45", "Command3", "Command4"}) Show(n, false);
  for (int16_t i = 0; i <= 10; ++i) {
    Show("grtoolb1", false, i);
    PlanToolParams[static_cast<size_t>(i)] = 1000;
  }
  for (const char* n : {"lblGrMenü2", "lblGrmenü1", "lblGrMenü3"}) Show(n, true);
  HighlightCount = 0;
  WorkLong1 = WorkLong2 = WorkLong3 = WorkLong4 = WorkLong5 = WorkLong6 = WorkLong7 = WorkLong8 = 0;
  WorkLong9 = WorkLong10 = WorkLong11 = WorkLong12 = WorkLong13 = WorkLong14 = WorkLong15 = 0;
  if (mode != -1001) EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
}

void xtoolgrin(float labelLeft, float labelTop, float labelOffset, const std::string& prompt, int32_t index,
               int32_t& step, int32_t& state, float x1, float y1, float x2, float y2, float valueX, float valueY) {
  using namespace roof_plan_panel;
  if (step != index || index < 0 || index > 10) return;
  const size_t i = static_cast<size_t>(index);
  const int tool = RoofPlanTool >= 0 && RoofPlanTool <= RoofLayerParamTable::MaxTool ? RoofPlanTool : 0;
  PictureBox* b10 = RoofPanel<PictureBox>("Bild10");
  Label* value = RoofPanel<Label>("grtoolb1", static_cast<int16_t>(index));
  const auto sketch = [&](int colour, int width) {
    if (!b10) return;
    const bool keep = b10->AutoRedraw();
    b10->SetAutoRedraw(true);
    b10->SetDrawWidth(static_cast<int16_t>(width));
    b10->Line(x1, y1, x2, y2, platform::QBColor(colour));
    b10->Circle(x1, y1, 40, platform::QBColor(colour));
    b10->Circle(x2, y2, 40, platform::QBColor(colour));
    b10->SetDrawWidth(1);
    b10->SetAutoRedraw(keep);
  };
  const auto place = [&] {
    if (!value) return;
    if (labelTop == 0) {
      value->SetTop(valueY);
      value->SetLeft(RoofPlanTool > 30 ? valueX - value->Width() / 2 : valueX);
    } else {
      value->SetLeft(labelLeft == 3001 ? 1700 : labelLeft + labelOffset);
      value->SetTop(labelTop);
    }
    value->SetVisible(true);
  };
  const auto show = [&](float v) {
    if (value) value->SetCaption(VbRound(RoundToDisplayUnitFine(v / UnitFactor)) == 999 || v >= 999 ? "  " : ValueText(v));
    if (v < 999) RoofLayerParams(index, tool) = v;
  };
  const float present = PlanToolParams[i];
  if (present < 1000) {
    Show("cmdMess", false);
    ++step;
    if (RoofPlanTool < 1) return;
    show(present);
    place();
    state = 0;
    sketch(8, 1);
    return;
  }
  if (state <= 0) {
    platform::TextBox* box = RoofPanel<platform::TextBox>("Text1", 2);
    if (box) {
      box->SetText("");
      box->SetFocus();
    }
    MeasureTarget = 2;
    if (platform::Control* m = RoofPanel<platform::Control>("cmdMess"); m && box) {
      m->SetLeft(box->Left() + box->Width() + 20);
      m->SetTop(box->Top());
      m->SetVisible(true);
    }
    Caption("Bezeichnung3", " " + ValueText(RoofLayerParams(index, tool)));
    if (labelLeft < 3000 && b10) b10->Cls();
    sketch(4, 2);
    Caption("grtoolb2", prompt);
    Show("Bezeichnung3", true);
    Show("Befehl20", true);
    return;
  }
  Show("cmdMess", false);
  if (labelLeft > 0) {
    if (Label* l = RoofPanel<Label>("toolb", static_cast<int16_t>(index))) {
      l->SetCaption(prompt);
      l->SetLeft(labelLeft), l->SetTop(labelTop);
    }
  }
  if (state == 1) InputValue = RoofLayerParams(index, tool);
  show(InputValue);
  place();
  ++step;
  state = 0;
  PlanToolParams[i] = InputValue;
  sketch(8, 1);
}

void SetUpRoofPlanTool() {
  using namespace roof_plan_panel;
  switch (RoofPlanTool) {
    case 2:
      ActiveInputIndex = 2;
      PagesFor(false, false, true);
      HelpContext = 56;
      ShowPanelWindow(3800);
      Caption("Bezeichnung45", UiText[2249]);
      if (CommandButton* b = RoofPanel<CommandButton>("cmdOrt")) b->SetCaption(UiText[53]), b->SetWidth(2085);
      break;
    case 3:
    case 6:
      SetUpLayout();
      Caption("Bezeichnung27", UiText[2248] + StrText(VbRound(CanopyWidth * 1000.0) / 1000.0));
      Show("Bezeichnung27", true);
      HelpContext = 54;
      SelectRoofPlanOption(2);
      up::ShowHint(UiText[2987], "", "", 0);
      break;
    case 15:
      SetUpLayout();
      Show("Bezeichnung25", false);
      HelpContext = 49;
      SelectRoofPlanOption(3);
      CurrentTool = 18;
      up::ShowHint(UiText[2988], "", "", 0);
      ToolPanelState = 1;
      ChimneyType = 1;
      RedrawView(1);
      RoofPlanPickStage = 2;
      break;
    case 5:
      ActiveInputIndex = 2;
      PagesFor(false, false, false);
      PickFilter[1] = 2, PickFilter[2] = 5, PickFilter[3] = 6, PickFilter[4] = 7, PickFilter[5] = 8;
      up::ShowHint(UiText[2989], "", "", 0);
      HelpContext = 49;
      RoofPlanPickStage = 3;
      break;
    case 7:
      ActiveInputIndex = 2;
      if (CommandButton* b = RoofPanel<CommandButton>("Befehl25")) b->SetCaption(UiText[2199]), b->SetTop(1910);
      ShowRoofPlanOption(1, true, UiText[2204]);
      ShowRoofPlanOption(2, true, UiText[2203]);
      ShowRoofPlanOption(3, true, UiText[2244]);
      ShowRoofPlanOption(4, true, UiText[2243]);
      ShowRoofPlanOption(5, true, UiText[2200]);
      ShowRoofPlanOption(6, true, UiText[3638]);
      ShowRoofPlanOption(7, true, UiText[3637]);
      Show("cmdDoppelSparren", true);
      CurrentTool = 7;
      HelpContext = 44;
      Show("Bezeichnung29", false);
      PagesFor(false, true, false);
      break;
    case 11:
      ActiveInputIndex = 2;
      HelpContext = 46;
      Caption("Befehl33", UiText[2198]);
      Caption("Befehl43", UiText[2197]);
      Caption("Befehl44", UiText[2196]);
      Caption("Befehl45", UiText[2195]);
      for (const char* n : {"Befehl33", "Befehl43", "Befehl44", "Befehl45"}) Show(n, true);
      CurrentTool = 19;
      PagesFor(false, true, false);
      ChimneyType = 1;
      TrackMouseMove = 1;
      RedrawView(1);
      break;
    case 19: {
      WorkLong10 = -30001;
      SetPanelCaption(UiText[2250]);
      ActiveInputIndex = 2;
      PagesFor(false, true, false);
      up::ShowHint(UiText[2990], "", "", 0);
      for (const char* n : {"lblGrMenü2", "lblGrmenü1", "lblGrMenü3"}) Show(n, false);
      Caption("Befehl25", UiText[2252]);
      Show("Befehl25", true);
      Caption("Befehl43", UiText[2191]);
      Show("Befehl43", true);
      if (CommandButton* b = RoofPanel<CommandButton>("Befehl45")) {
        b->SetWidth(1240);
        b->SetCaption(UiText[3428]);
        b->SetVisible(true);
      }
      Caption("Bezeichnung27", UiText[163] + RoofPlanWidthText(BoardWidth));
      Show("Bezeichnung27", true);
      CurrentTool = 126;
      if (CommandButton* b = RoofPanel<CommandButton>("Command1")) {
        b->SetCaption(UiText[3429]);
        b->SetHeight(305);
        b->SetVisible(true);
      }
      auto& t = ElementTable;
      WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
        if (t.Kind[r] == 195 && t.State[r] > 0) t.State[r] = 1;
        return true;
      });
      RedrawView(1);
      RoofPlanPickStage = 4;
      break;
    }
    default: break;
  }
}

void RoofPlanLayerOptionBits(int16_t index) {
  platform::CheckBox* clicked = RoofPanel<platform::CheckBox>("Check8", index);
  if (!clicked || !clicked->Enabled()) return;
  const int tool = RoofPlanTool >= 0 && RoofPlanTool <= RoofLayerParamTable::MaxTool ? RoofPlanTool : 0;
  float bits = 0;
  for (int16_t i = 0; i < 7; ++i) {
    platform::CheckBox* c = RoofPanel<platform::CheckBox>("Check8", i);
    if (!c || !c->Visible()) break;
    const bool checked = c->Value() == 1;
    if (tool == 37 ? checked : !checked) bits += static_cast<float>(1 << i);
  }
  RoofLayerParams(16, tool) = bits;
}

}  // namespace vovida
