// The element input panel stab_bild of the tool panel: its field routine, the handlers of its fields,
// lists, buttons and options, the memory panel of the opening tools and the library icons. Every
// value lives in the stores the tools build from (the wall build-up, MemberProfileTable, the flags of
// element_input_registers.h), so a panel set up again shows what was typed.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "component/work_view.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "drawing/view_redraw.h"
#include "editing/line_tool.h"
#include "geometry/wall_element_record.h"
#include "model/current_element.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "shell/tool_panel.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/corner_definition.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/master_data.h"
#include "state/picture_registers.h"
#include "state/project_state.h"
#include "state/wall_tool_state.h"
#include "state/work_registers.h"
#include "walls/build_up_dialog.h"
#include "walls/edit_openings.h"
#include "walls/wall_creation.h"

namespace vovida {
namespace element_input_panel {

using platform::QBColor;

constexpr int32_t WallTool = 22, MemberInput = 123, ProfileMemberInput = 124, GeneralElement = 126;
// Construction kind 6 of the wall tool: the glulam lay-up.
constexpr float GlulamLayUp = 6;

bool Checked(const platform::CheckBox& c) { return c.Value() == 1; }

bool GlulamWall() { return CurrentTool == WallTool && WallDefinition[11] == GlulamLayUp; }

// The glulam lay-up stack: LayUpCount elements of ProfileWidth, one above the other at the spacing
// LayUpThickness, from the first free height above the walls of the floor plan (each wall's highest
// corner less its own width, plus one spacing), closed by a short member row of kind 8 at the height
// the next layer would take.
void StackGlulamLayUp() {
  if (LayUpCount < 1) return;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const auto& t = ElementTable;
  const double spacing = LayUpThickness, w = ProfileWidth;
  double h = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] == ElementKind::WallHead2 && r + 1 <= t.Count && t.Kind[r + 1] == ElementKind::WallHead &&
        IsLiveState(t.State[r])) {
      WallElementRecord rec;
      rec.Row = r + 2;
      if (ReadWallElementRecord(rec))
        for (double y : {rec.Ay, rec.By, rec.Cy, rec.Dy}) h = std::max(h, y + spacing - rec.Width);
    }
    return true;
  });
  for (int32_t k = 1; k <= LayUpCount; ++k) {
    OpFlag1 = 0, OpFlag2 = -1, OpArg19 = 0;
    CreateWallElement(0, 0, h + w, 1, h + w, 1, h, 0, h, 0, 0);
    h += spacing;
  }
  EditStepOps(0, h, 0.005, h, 0, 8, 0, 0);
  const int32_t o = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(o))
    Redraw(OverlayTable.ViewX1[static_cast<size_t>(o)], OverlayTable.ViewY1[static_cast<size_t>(o)],
           OverlayTable.ViewX2[static_cast<size_t>(o)], OverlayTable.ViewY2[static_cast<size_t>(o)], o);
}

// The column of MemberProfileTable that the running tool's fields edit.
int32_t StoreColumn() {
  switch (CurrentTool) {
    case 23: case 24: case 26: case 29: case MemberInput: case GeneralElement: return MemberProfileTool;
    case ProfileMemberInput: return ElementInputKind;
    default: return MemberViewSide;
  }
}

// A cell of MemberProfileTable, or nullptr outside the table.
float* ProfileCell(int row, int column) {
  if (row < 1 || row > MemberProfileTableCells::MaxRow || column < 0 || column > MemberProfileTableCells::MaxKind)
    return nullptr;
  return &MemberProfileTable(row, column);
}

// A length in the display unit: feet and inches, or the value in units rounded to `steps` per unit
// (a half to the even neighbour).
std::string LengthText(double v, double steps) {
  if (FeetInchDisplay()) return FormatFeetInch(v);
  return NumberText(VbRound(steps * v / UnitFactor) / steps);
}

// A typed length in metres; an empty text is 0.
double ReadLength(const std::string& text) {
  if (text.empty()) return 0;
  if (FeetInchDisplay()) return ParseUserNumber(std::string_view(text));
  return ReadLeadingNumber(NormalizeNumberText(std::string_view(text))) * UnitFactor;
}

double ReadPlain(const std::string& text) { return ReadLeadingNumber(NormalizeNumberText(std::string_view(text))); }

std::string LeftTrimmed(const std::string& s) {
  const size_t p = s.find_first_not_of(' ');
  return p == std::string::npos ? std::string() : s.substr(p);
}

// The construction kinds of the wall tool as its list offers them.
constexpr struct {
  int text;
  float kind;
} ConstructionKinds[] = {{4207, 0}, {4208, 1}, {4209, 2}, {4210, 3}, {3885, 4}, {4211, 5}};

// The socket options "Dose", "bis oben" and "senkr." as one sum.
float SocketOptions(const forms::Form1& f) {
  return 4.0f * Checked(f.Check9) + 2.0f * Checked(f.Check10) + 1.0f * Checked(f.Check11);
}

// Per opening tool: 0 door, 1 window, 2 recess, -1 another tool.
int OpeningTool() { return CurrentTool == 23 ? 0 : CurrentTool == 24 ? 1 : CurrentTool == 26 ? 2 : -1; }

std::array<std::string, 4>* MemoryOf(int tool) {
  switch (tool) {
    case 0: return &DoorInputMemory;
    case 1: return &WindowInputMemory;
    case 2: return &RecessInputMemory;
    default: return nullptr;
  }
}

void MarkSelected(platform::Label& l, bool selected, platform::Color panelBack) {
  l.SetBackColor(selected ? QBColor(3) : panelBack);
  l.SetForeColor(selected ? QBColor(15) : QBColor(0));
}
void MarkSelected(platform::ComboBox& c, bool selected, platform::Color panelBack) {
  c.SetBackColor(selected ? QBColor(3) : panelBack);
  c.SetForeColor(selected ? QBColor(15) : QBColor(0));
}

// A memory text taken into input box 0 as if it had been typed, then Enter for the line tool.
void TakeMemoryText(forms::Form1& f, const std::string& text) {
  if (WindowMode != 2 || OpeningTool() < 0 || ActiveInputIndex != 0 || text.empty()) return;
  f.Text1[0].SetText(text);
  NumericEntryState = 1;
  DimensionValueSlot = 1;
  HandleLineTool(4, 0, 0, 0, 13, PickPriority);
}

void CopySlotsIntoMemory(forms::Form1& f, int tool) {
  std::array<std::string, 4>* memory = MemoryOf(tool);
  if (!memory) return;
  for (int16_t j = 0; j <= 3; ++j) (*memory)[j] = f.lblMemory[j].Caption();
  InputMemoryListIndex[tool] = f.Combo5.ListIndex();
}

// The plan member input starts again for the kind chosen.
void RestartPlanInput() {
  WindowMode = 2;
  HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1);
}

// The mode menu panel's bottom edge, the place for windows shown below it (0 without the panel).
float BelowMenuPanel() {
  const forms::frmMenü* m = frmMenü.IfLoaded();
  return m ? m->Top() + m->Height() : 0;
}

float MainWindowHeight() {
  const forms::MDIForm1* m = MDIForm1.IfLoaded();
  return m ? m->Height() : 0;
}

}  // namespace element_input_panel

using namespace element_input_panel;

namespace forms {

void Form1::stm_eingabe(int16_t Nr, float ma_w1, float ma_h1, float ma_w2, float ma_h2, float ma_w3, float ma_h3,
                        int16_t nr2) {
  if (Nr < 1 || Nr > 11) return;
  platform::TextBox& field = txtStab[static_cast<int16_t>(Nr - 1)];
  const platform::Color grey = QBColor(8), red = QBColor(12);
  auto place = [&](double steps) {
    field.Move(ma_w3, ma_h3, field.Width(), field.Height());
    if (CurrentTool == WallTool) {
      if (GlulamWall()) {
        if (Nr == 1) field.SetText(LengthText(ProfileWidth, 1000));
        else if (Nr == 2) field.SetText(NumberText(LayUpNumber));
        else if (Nr == 3) field.SetText(LengthText(LayUpThickness, 1000));
        else if (Nr == 4) field.SetText(NumberText(LayUpCount));
      } else if (Nr == 1) {
        field.SetText(LengthText(ProfileWidth, 1000));
      } else if (Nr == 2) {
        field.SetText(NumberText(WallValue));
      } else {
        field.SetText(NumberText(WallDefinition[static_cast<size_t>(Nr - 2)]));
      }
    } else if (float* cell = ProfileCell(Nr, StoreColumn())) {
      field.SetText(LengthText(*cell, steps));
    }
  };
  auto levelMark = [&](platform::Color c, int16_t triangleWidth) {
    const float x = ma_w1, y = ma_h1;
    stab_bild.SetDrawWidth(1);
    stab_bild.Line(x, y, x + 400, y, c);
    stab_bild.SetDrawWidth(triangleWidth);
    stab_bild.Line(x + 300, y, x + 200, y - 100, c);
    stab_bild.Line(x + 200, y - 100, x + 400, y - 100, c);
    stab_bild.Line(x + 400, y - 100, x + 300, y, c);
    stab_bild.SetDrawWidth(1);
  };
  switch (nr2) {
    case 1: {
      const bool fine = CurrentTool == 121 && (MemberViewSide == 15 || MemberViewSide == 16 || MemberViewSide == 17);
      place(fine ? 10000 : 1000);
      const bool narrow = CurrentTool == 29 && MemberProfileTool == 43 && (Nr == 2 || Nr == 4);
      field.Move(field.Left(), field.Top(), narrow ? 200 : 500, field.Height());
      field.SetVisible(true);
      stab_bild.SetDrawWidth(1);
      stab_bild.Circle(ma_w1, ma_h1, 30, grey);
      stab_bild.Circle(ma_w2, ma_h2, 30, grey);
      stab_bild.Line(ma_w1, ma_h1, ma_w2, ma_h2, grey);
      break;
    }
    case 2:
      stab_bild.SetDrawWidth(2);
      stab_bild.Line(ma_w1, ma_h1, ma_w2, ma_h2, red);
      stab_bild.SetDrawWidth(1);
      stab_bild.Circle(ma_w1, ma_h1, 30, red);
      stab_bild.Circle(ma_w2, ma_h2, 30, red);
      break;
    case 3:
      place(1000);
      field.SetVisible(true);
      levelMark(grey, 1);
      break;
    case 4: levelMark(red, 2); break;
    default: break;
  }
}

// The general element tool comes with its own panel; until then each request is recorded for it.
void Form1::xtoolnr24(int32_t event) { CommandStateRequests.push_back("xtoolnr24 " + std::to_string(event)); }

void Form1::txtStab_Change(int16_t Index) {
  if (Index < 0 || Index > 10) return;
  const std::string text = LeftTrimmed(txtStab[Index].Text());
  if (CurrentTool == WallTool) {
    if (GlulamWall()) {
      switch (Index) {
        case 0: ProfileWidth = static_cast<float>(ReadLength(text)); break;
        case 1: LayUpNumber = VbRoundInt32(ReadPlain(text)); break;
        case 2: LayUpThickness = static_cast<float>(std::clamp(ReadLength(text), 0.2, 20.0)); break;
        case 3: LayUpCount = std::clamp(VbRoundInt32(ReadPlain(text)), 0, 200); break;
        default: break;
      }
    } else if (Index == 0) {
      ProfileWidth = static_cast<float>(ReadLength(text));
    } else if (Index == 1) {
      WallValue = static_cast<float>(ReadPlain(text));
    } else {
      WallDefinition[static_cast<size_t>(Index - 1)] = static_cast<float>(ReadPlain(text));
    }
  } else if (float* cell = ProfileCell(Index + 1, StoreColumn())) {
    *cell = static_cast<float>(ReadLength(text));
    if (CurrentTool == MemberInput && WorkViewMode == 2) {
      OpCode = 6;
      WorkViewStateOps();
    }
  }
  if (CurrentTool == GeneralElement && MemberProfileTool <= 32 && Index == 2) {
    RedrawView(1);
    xtoolnr24(301);
  }
}

void Form1::txtStab_GotFocus(int16_t Index) {
  if (Index < 0 || Index > 10) return;
  platform::TextBox& field = txtStab[Index];
  field.SetSelStart(0);
  field.SetSelLength(static_cast<int32_t>(TextLen(field.Text())));
  if (WallDefinition[11] == GlulamLayUp) return;
  // Fields 10 and 11 are asked for as -10 and -9: the numbers 10 and 11 select operations of the set-up.
  const int16_t n = CurrentTool == WallTool && (Index == 9 || Index == 10) ? static_cast<int16_t>(Index - 20 + 1)
                                                                            : static_cast<int16_t>(Index + 1);
  stab_pic(n);
}

void Form1::txtStab_LostFocus(int16_t Index) {
  if (CurrentTool != WallTool || WallDefinition[11] == GlulamLayUp) return;
  const std::string& title = UiText[657];
  auto warn = [&](int text) { platform::MsgBox(UiText[text], platform::MbOk | platform::MbWarning, title); };
  if (ProfileWidth > 0.99f) warn(644);
  if (ProfileWidth < 0.01f) warn(645);
  if (WallValue > 20) warn(646);
  if (WallValue < 0.05f && std::fabs(WallValue) > 0.001f) warn(647);
  for (size_t k = 1; k <= 9; ++k) {
    const float v = WallDefinition[k];
    if (v > 20) warn(648);
    if (v < 0.05f && std::fabs(v) > 0.001f) warn(649);
  }
}

void Form1::txtStab_KeyPress(int16_t Index, int16_t& KeyAscii) {
  const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
  if (KeyAscii == 8 || digit || KeyAscii == ',' || KeyAscii == '.' || (KeyAscii == '-' && Index == 2)) return;
  KeyAscii = 0;
}

void Form1::cmbStab_Click() {
  if (WindowMode == 2 && CurrentTool == WallTool) {
    const std::string text = cmbStab.Text();
    for (const auto& k : ConstructionKinds)
      if (text == UiText[k.text]) WallDefinition[11] = k.kind;
    if (Text1.Exists(static_cast<int16_t>(ActiveInputIndex))) {
      platform::TextBox& box = Text1[static_cast<int16_t>(ActiveInputIndex)];
      if (box.Visible()) box.SetFocus();
    }
    return;
  }
  if (WindowMode == 6) return;
  if (WindowMode == 0) {
    if (CurrentTool == GeneralElement) {
      ToolStep = 2;
    } else {
      ToolStep = 1;
      CurrentTool = MemberInput;
    }
    RestartPlanInput();
  }
  if (WorkViewMode == 2) {
    ToolStep = 1;
    CurrentTool = MemberInput;
    RestartPlanInput();
    return;
  }
  stab_pic(10);
  const bool track = MemberProfileTool <= 3 && CurrentTool == MemberInput && !(CurrentOverlay == 170 && InsertMode == 10);
  TrackMouseMove = track ? 1 : 0;
  ChimneyType = track ? 23 : 0;
  RedrawView(1);
}

void Form1::cmbStab_GotFocus() { WorkLong15 = 4711; }
void Form1::cmbStab_LostFocus() { WorkLong15 = 0; }

void Form1::cmbStab_KeyPress(int16_t& KeyAscii) {
  if (WindowMode != 6) KeyAscii = 0;
}

void Form1::cmdStab_ok_Click() {
  if (SettingStrings[172] == "2") {
    element_input_panel::StackGlulamLayUp();
    return;
  }
  if (cmdStab_ok.Caption() == UiText[1662]) {
    // The profile table window comes with the materials area; it is asked for with its place.
    MenuWindowRequests.push_back("Form20 " + UiText[4220] + " " + NumberText(Top() + 1000) + " " +
                                 NumberText(Left() + 2300) + " profile.ss");
    return;
  }
  if (CurrentTool == WallTool) {
    forms::Form15& f = vovida::Form15.Get();
    f.Move(0, 0, 13500, 8200);
    f.SetCaption(UiText[399]);
    f.fpSpread2.Move(4600, 360, f.fpSpread2.Width(), f.fpSpread2.Height());
    f.Label1.SetVisible(true);
    f.Show();
    ShowHint(UiText[3083], UiText[3084], "", 0);
    return;
  }
  ShowHint(UiText[3085], UiText[3086], "", 0);
  WindowMode = 0;
  RedrawView(1);
  WorkLong10 = 4712;
}

void Form1::cmdStab_uk_Click() {
  if (CurrentTool == WallTool) {
    // The corner definition window comes with the wall element tools.
    MenuWindowRequests.push_back("frmEck 800 800 12010 8910");
    return;
  }
  ShowHint(UiText[3085], UiText[3418], "", 0);
  WindowMode = 0;
  RedrawView(1);
  WorkLong10 = 4713;
}

void Form1::cmdStab_Alle_Click() {
  // The all-walls window comes with the wall catalogue; it is asked for below the tool panel.
  MenuWindowRequests.push_back("frmAlleWaende 0 " + NumberText(Top() + Height()) + " 3800");
}

void Form1::Check3_Click() {
  const std::string& caption = Check3.Caption();
  const float value = Checked(Check3) ? 1.0f : 0.0f;
  if (caption == "Feder") {
    MemberProfileTable(5, 10) = value;
    stab_pic(10);
  } else if (caption == "Belag") {
    MemberProfileTable(5, CurrentTool == MemberInput ? 13 : 17) = value;
    stab_pic(10);
  } else if (caption == UiText[4216] && CornerDefinition(82, 1) > 0) {
    Check3.Move(0, 0, Check3.Width(), Check3.Height());
    Check3.SetVisible(true);
    CornerDefinition(82, 1) = Checked(Check3) ? 1.0f : 2.0f;
  } else {
    if (WorkLong15 == 1147) {
      WorkLong15 = 0;
      return;
    }
    HeightsKnownFlag = Checked(Check3) ? 1 : 0;
    OpArg19 = 0;
    float a = 0, b = 0, c = 0, d = 0, code = 132;
    EditOpenings(a, b, c, d, code);
  }
}

void Form1::Check9_Click() {
  if (Check9.Caption() == "Unten") {
    MemberProfileTable(7, 10) = Checked(Check9) ? 1.0f : 0.0f;
    stab_pic(10);
  } else if (Caption() == UiText[2233]) {
    RoomAreaOptions[0] = Checked(Check9) ? 1 : 0;
  } else {
    MemberProfileTable(5, 43) = SocketOptions(*this);
  }
}

void Form1::Check10_Click() { MemberProfileTable(5, 43) = SocketOptions(*this); }
void Form1::Check11_Click() { MemberProfileTable(5, 43) = SocketOptions(*this); }

void Form1::chkLinienzug_Click() {
  if (!chkLinienzug.Enabled()) return;
  const bool checked = Checked(chkLinienzug);
  if (Caption() == UiText[2233]) {
    RoomAreaOptions[1] = checked ? 1 : 0;
    return;
  }
  if (CurrentTool == WallTool) {
    OpCode = 9;
    CurrentElementOps();
    return;
  }
  if (CurrentTool == 23 || CurrentTool == 24 || CurrentTool == 26 || CurrentTool == 29) {
    if (WorkLong15 == 1147) {
      WorkLong15 = 0;
      return;
    }
    AbsoluteHeightFlag = checked ? 1 : 0;
  } else if (!checked) {
    ToolStep = 1;
    RestartPlanInput();
  }
  stab_pic(10);
}

void Form1::Combo6_Click() {
  if (!Combo6.Enabled()) return;
  const std::string text = Combo6.Text();
  MemberProfileTable(5, 17) = text == "Belag" ? 1.0f : text == "BSH" ? 2.0f : 0.0f;
  stab_pic(10);
}

void Form1::lblMemory_Click(int16_t Index) {
  if (Index < 0 || Index > 3) return;
  const int tool = OpeningTool();
  for (int16_t j = 0; j <= 3; ++j) MarkSelected(lblMemory[j], j == Index, BackColor());
  MarkSelected(Combo5, false, BackColor());
  // The selection is kept first, so that the hint below follows this click.
  if (tool >= 0) InputMemorySelection[tool] = Index;
  Label6.SetVisible(MemoryLabel6Visible());
  TakeMemoryText(*this, lblMemory[Index].Caption());
}

void Form1::cmdMemorySp1_Click(int16_t Index) {
  if (Index < 0 || Index > 3) return;
  const std::string text = Text1[0].Text();
  if (text.empty()) return;
  lblMemory[Index].SetCaption(text);
  CopySlotsIntoMemory(*this, OpeningTool());
}

void Form1::Combo5_Click() {
  if (!Combo5.Enabled()) return;
  const int tool = OpeningTool();
  MarkSelected(Combo5, true, BackColor());
  for (int16_t j = 0; j <= 3; ++j) MarkSelected(lblMemory[j], false, BackColor());
  if (tool >= 0) {
    CopySlotsIntoMemory(*this, tool);
    InputMemorySelection[tool] = 4;
  }
  Label6.SetVisible(MemoryLabel6Visible());
  TakeMemoryText(*this, Combo5.Text());
}

void Form1::Picture4_Click(int16_t Index) {
  if (Index < 0 || Index > 4) return;
  LibraryPickFromPanel = 1;
  OpCode = 2;
  // The library window of the tool panel comes with the symbol library; it is asked for (again) with
  // its mode and place.
  const float top = MainWindowHeight() > BelowMenuPanel() + 8025 ? BelowMenuPanel() : 0;
  MenuWindowRequests.push_back("frmBiblio 2 0 " + NumberText(top) + " 4000 8025");
}

void Form1::BindElementInputPanel() {
  txtStab.Bind([this](platform::TextBox& t, int16_t i) {
    t.OnChange = [this, i] { txtStab_Change(i); };
    t.OnGotFocus = [this, i] { txtStab_GotFocus(i); };
    t.OnLostFocus = [this, i] { txtStab_LostFocus(i); };
    t.OnKeyPress = [this, i](int16_t& k) { txtStab_KeyPress(i, k); };
  });
  cmbStab.OnClick = [this] { cmbStab_Click(); };
  cmbStab.OnGotFocus = [this] { cmbStab_GotFocus(); };
  cmbStab.OnLostFocus = [this] { cmbStab_LostFocus(); };
  cmbStab.OnKeyPress = [this](int16_t& k) { cmbStab_KeyPress(k); };
  cmdStab_ok.OnClick = [this] { cmdStab_ok_Click(); };
  cmdStab_uk.OnClick = [this] { cmdStab_uk_Click(); };
  cmdStab_Alle.OnClick = [this] { cmdStab_Alle_Click(); };
  Check3.OnClick = [this] { Check3_Click(); };
  Check9.OnClick = [this] { Check9_Click(); };
  Check10.OnClick = [this] { Check10_Click(); };
  Check11.OnClick = [this] { Check11_Click(); };
  chkLinienzug.OnClick = [this] { chkLinienzug_Click(); };
  Combo6.OnClick = [this] { Combo6_Click(); };
  lblMemory.Bind([this](platform::Label& l, int16_t i) { l.OnClick = [this, i] { lblMemory_Click(i); }; });
  cmdMemorySp1.Bind(
      [this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { cmdMemorySp1_Click(i); }; });
  Combo5.OnClick = [this] { Combo5_Click(); };
  Picture4.Bind([this](platform::PictureBox& p, int16_t i) { p.OnClick = [this, i] { Picture4_Click(i); }; });
}

}  // namespace forms

}  // namespace vovida
