// The new-house wizard window `frmNeuesHaus`, its handlers, the page set-up (controls, starting
// values, ticks and options of the page shown) and the tab strip of the pages, and the opener of
// the menu window.
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "base/vb_math.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "model/length_text.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/message_box.h"
#include "shell/command_ui.h"
#include "shell/new_house_internal.h"
#include "shell/new_house_wizard.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/master_data.h"
#include "state/new_house_state.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

namespace new_house_window {
void Place(forms::frmNeuesHaus& w);
}  // namespace new_house_window

namespace forms {

void TabStrip::SetTab(int16_t t) {
  if (t < 0 || t >= Tabs()) throw platform::VbError(380, "Invalid property value");
  if (t == tab_) return;
  tab_ = t;
  if (OnClick && Live()) OnClick();
}
void TabStrip::SetTabs(int16_t n) {
  if (n < 1) n = 1;
  captions_.resize(static_cast<size_t>(n));
  if (tab_ >= n) tab_ = static_cast<int16_t>(n - 1);
}
std::string TabStrip::TabCaption(int16_t t) const {
  return t >= 0 && t < Tabs() ? captions_[static_cast<size_t>(t)] : std::string();
}
void TabStrip::SetTabCaption(int16_t t, std::string c) {
  if (t >= 0 && t < Tabs()) captions_[static_cast<size_t>(t)] = std::move(c);
}

frmNeuesHaus::frmNeuesHaus() : platform::Form("frmNeuesHaus") {
  Move(1000, 1000, 9800, 7600);
  for (int16_t i = 0; i <= 4; ++i) Check2.Add(i).Move(150 + 1500 * i, 6900, 1450, 255);
  Picture1.Move(120, 5500, 3400, 1100);
  Command1.Move(2300, 600, 1000, 330);
  Text1.Add(0);
  Text1[0].SetContainer(&Picture1);
  Text1[0].Move(120, 600, 1500, 330);
  Label1.Move(120, 100, 3200, 255);
  Label2.Move(1700, 650, 600, 255);
  Command3.Move(3700, 6900, 1500, 330);
  Frame5.Move(5300, 500, 4300, 4800);
  Picture2.Move(100, 250, 4100, 3600);
  Command2.Move(2900, 4000, 1200, 400);
  Text1.Add(1);
  Text1[1].SetContainer(&Frame5);
  Text1[1].Move(1100, 4050, 800, 300);
  Label3.Move(100, 4080, 900, 255);
  Label4.Move(1950, 4080, 200, 255);
  Frame1.Move(100, 500, 5100, 4900);
  Picture3.Add(0).Move(100, 300, 4900, 3600);
  Picture3.Add(1).Move(100, 300, 4900, 3600);
  Picture3[1].SetVisible(false);
  for (int16_t i : {0, 1, 2, 3, 6, 7}) Check1.Add(i).Move(0, 0, 1500, 255);
  for (int16_t i = 0; i <= 3; ++i) Option2.Add(i).Move(60, 330 + 240 * i, 1500, 255);
  Picture4.Move(3100, 3900, 1900, 300);
  for (int16_t i = 0; i <= 2; ++i) Option3.Add(i).Move(450 * i, 0, 450, 255);
  for (int16_t i = 0; i <= 2; ++i) Command4.Add(i).Move(100 + 1900 * i, 230, 1800, 270);
  Combo1.Move(2000, 50, 2000, 315);
  SSTab1.Move(100, 0, 5100, 480);
  SSTab2.Move(100, 500, 5100, 4900);
  SSTab3.Move(100, 300, 4900, 300);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);

  SSTab1.OnClick = [this] { SSTab1_Click(); };
  SSTab2.OnClick = [this] { SSTab2_Click(); };
  SSTab3.OnClick = [this] { SSTab3_Click(); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  Text1.Bind([this](platform::TextBox& t, int16_t i) {
    t.OnChange = [this, i] { Text1_Change(i); };
    t.OnKeyPress = [this, i](int16_t& key) { Text1_KeyPress(i, key); };
    t.OnGotFocus = [&t, i] {
      if (i == 1) {
        t.SetSelStart(0);
        t.SetSelLength(static_cast<int32_t>(t.Text().size()));
      }
    };
  });
  Text2.Bind([this](platform::TextBox& t, int16_t i) { t.OnClick = [this, i] { Text2_Click(i); }; });
  Check1.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check1_Click(i); }; });
  Check2.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check2_Click(i); }; });
  Option2.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option2_Click(i); }; });
  Option3.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option3_Click(i); }; });
  Command4.Bind([this](platform::CommandButton& b, int16_t i) { b.OnClick = [this, i] { Command4_Click(i); }; });
}

void frmNeuesHaus::SetTickQuietly(platform::CheckBox& c, bool ticked) {
  const bool was = c.Enabled();
  c.SetEnabled(false);
  c.SetValue(static_cast<int16_t>(ticked ? 1 : 0));
  c.SetEnabled(was);
}
void frmNeuesHaus::SetOptionQuietly(platform::ControlArray<platform::OptionButton>& group, int16_t i) {
  if (!group.Exists(i)) return;
  group.ForEach([](platform::OptionButton& o, int16_t) { o.SetEnabled(false); });
  group[i].SetValue(true);
  group.ForEach([](platform::OptionButton& o, int16_t) { o.SetEnabled(true); });
}
void frmNeuesHaus::SetTabQuietly(TabStrip& strip, int16_t t) {
  if (t < 0 || t >= strip.Tabs()) return;
  const bool was = strip.Enabled();
  strip.SetEnabled(false);
  strip.SetTab(t);
  strip.SetEnabled(was);
}

void frmNeuesHaus::Form_Load() {
  if (DialogOpenFlag != 0) return;
  SetCaption(UiText[3746]);
  const int checks[5] = {3756, 3757, 3758, 3759, 3760};
  for (int16_t i = 0; i <= 4; ++i) Check2[i].SetCaption(UiText[checks[i]]);
  Command1.SetCaption(UiText[3749]);
  Command3.SetCaption(UiText[3751]);
  Frame5.SetCaption(UiText[3754]);
  Command2.SetCaption(UiText[3750]);
  Label3.SetCaption(UiText[3755]);
  Label4.SetCaption("°");
  const std::pair<int16_t, int> ticks[] = {{0, 3761}, {1, 3762}, {2, 3763}, {3, 3764}, {6, 3765}, {7, 3766}};
  for (auto [i, text] : ticks) Check1[i].SetCaption(UiText[text]);
  Option2[0].SetCaption(UiText[3771]);
  Option2[1].SetCaption(UiText[3772]);
  Option2[2].SetCaption(UiText[3773]);
  Option2[3].SetCaption("Uk-Innen");
  for (int16_t i = 0; i <= 2; ++i) Option3[i].SetCaption(UiText[3774 + i]);
  Command4[0].SetCaption(UiText[3752]);
  Command4[1].SetCaption(UiText[3753]);
  Command4[2].SetCaption("...");
  for (int16_t i = 0; i <= 2; ++i) SSTab1.SetTabCaption(i, UiText[3767 + i]);
  SSTab2.SetTabCaption(0, UiText[3770]);
  NewHouseMirror = 1;
  OpCode = 2;
  SetupNewHouseWizardPage();
  Text1[1].SetText(NumberText(NewHouseInputs[2][FinishPage]));
}

void frmNeuesHaus::SSTab1_Click() {
  if (!SSTab1.Enabled()) return;
  NewHouseShape = static_cast<int16_t>(SSTab1.Tab() + 1);
  NewHousePage = 0;
  for (int c = 1; c <= 14; ++c) NewHouseInputs[60][static_cast<size_t>(c)] = 0;
  OpCode = 2;
  SetupNewHouseWizardPage();
  if (SSTab2.Tab() != 0) {
    SSTab2.SetTab(0);
  } else {
    OpCode = 10;
    NewHouseWizardOps();
    OpCode = 2;
    SetupNewHouseWizardPage();
  }
}

void frmNeuesHaus::SSTab2_Click() {
  if (!SSTab2.Enabled()) return;
  const int16_t t = SSTab2.Tab();
  if (t == 0) {
    NewHousePage = 0;
  } else {
    OpCode = 3;
    OpArg1 = static_cast<float>(t + 1);
    SetupNewHouseWizardPage();
    NewHousePage = static_cast<int16_t>(std::lround(OpArg2));
  }
  OpCode = 10;
  NewHouseWizardOps();
}

void frmNeuesHaus::SSTab3_Click() {
  if (!SSTab3.Enabled()) return;
  NewHouseInputs[50][NewHousePage == WallPage ? WallPage : CeilingPage] = SSTab3.Tab();
  OpCode = 10;
  NewHouseWizardOps();
}

void frmNeuesHaus::Text2_Click(int16_t i) {
  SelectedIndex = i;
  NewHouseValues[static_cast<size_t>(i)] = 1001;
  Text2[i].SetText("");
  NewHouseInputs[60][static_cast<size_t>(NewHousePageColumn())] = 0;
  OpCode = 11;
  NewHouseWizardOps();
}

void frmNeuesHaus::Command1_Click() {
  OpArg2 = 1;
  OpCode = 9;
  NewHouseWizardOps();
}

void frmNeuesHaus::Text1_Change(int16_t i) {
  if (i == 0) {
    const bool empty = Text1[0].Text().empty();
    Command1.SetVisible(empty);
    Label2.SetVisible(empty);
    return;
  }
  double a = ReadLeadingNumber(NormalizeNumberText(TextTrim(Text1[1].Text())));
  if (a > 360) a -= 360;
  if (a < -360) a += 360;
  NewHouseInputs[2][FinishPage] = static_cast<float>(a);
}

void frmNeuesHaus::Text1_KeyPress(int16_t i, int16_t& key) {
  if (i == 1) {
    if (key == 13) {
      OpCode = 5;
      NewHouseWizardOps();
    }
    return;
  }
  platform::TextBox& box = Text1[0];
  if (key == 8) return;
  if (key == 13) {
    key = 0;
    if (NumericEntryState == 0) {
      OpArg2 = 1;
      OpCode = 9;
      NewHouseWizardOps();
      return;
    }
    if (FeetInchDisplay() && PlainNumberEntry == 0) {
      std::string text = box.Text();
      int bad = 0;
      const double v = ParseUserNumber(text, bad);
      if (bad != 0) {
        key = 13;
        return;
      }
      InputValue = static_cast<float>(v);
    } else {
      const std::string text = TextLeft(box.Text(), 8);
      double v = ReadLeadingNumber(text);
      if (PlainNumberEntry == 0) v *= UnitFactor;
      InputValue = static_cast<float>(v);
    }
    InputValue = static_cast<float>(VbRound(static_cast<double>(InputValue) * 10000) / 10000);
    box.SetText(NumberText(InputValue / UnitFactor));
    NumericEntryState = 0;
    OpArg2 = 2;
    OpCode = 9;
    NewHouseWizardOps();
    return;
  }
  if (key == ',' || key == '.') key = '.';
  const bool digit = (key >= '0' && key <= '9') || key == '-' || key == '.';
  const int32_t limit = FeetInchDisplay() && PlainNumberEntry == 0 ? 11 : 8;
  if (!digit || box.SelStart() >= limit) {
    key = 0;
    return;
  }
  NumericEntryState = 1;
}

void frmNeuesHaus::Option2_Click(int16_t i) {
  if (!Option2[i].Enabled()) return;
  NewHouseInputs[58][static_cast<size_t>(NewHousePage)] = i;
  NewHouseInputs[60][static_cast<size_t>(NewHousePage)] = 0;
  OpCode = 5;
  NewHouseWizardOps();
}

void frmNeuesHaus::Option3_Click(int16_t i) {
  if (!Option3[i].Enabled()) return;
  const size_t col = static_cast<size_t>(NewHousePage);
  NewHouseInputs[59][col] = i;
  NewHouseInputs[60][col] = 0;
  NewHouseInputs[16][col] = 1000;
  NewHouseValues[16] = 1000;
  OpCode = 5;
  NewHouseWizardOps();
}

void frmNeuesHaus::Check1_Click(int16_t i) {
  if (!Check1[i].Enabled()) return;
  const bool ticked = Check1[i].Value() == 1;
  if (i == 1 && NewHousePage == WallPage) {
    const size_t s = static_cast<size_t>(NewHouseInputs[50][WallPage]);
    const int32_t k = WallKindOfText(Combo1.Text());
    if (k >= 0) NewHouseInputs[53 + s][WallPage] = static_cast<float>(k + (ticked ? 10 : 0));
  } else if ((i == 0 || i == 1) && NewHousePage == CeilingPage) {
    const size_t s = static_cast<size_t>(NewHouseInputs[50][CeilingPage]);
    const int32_t k = CeilingKindOfText(Combo1.Text());
    if (k >= 0) {
      NewHouseInputs[53 + s][CeilingPage] =
          static_cast<float>(k + (Check1[0].Value() == 1 ? 10 : 0) + (Check1[1].Value() == 1 ? 100 : 0));
      if (k == 0 || k == 2) Check1[0].SetVisible(true);
    }
  } else {
    const size_t col = static_cast<size_t>(NewHousePageColumn());
    if (NewHouseShape == LShapedHouse && NewHousePage < 5) {
      if (i == 2 && ticked) {
        SetTickQuietly(Check1[0], false);
        NewHouseInputs[50][LShapedHouse] = 0;
      }
      if (i == 0 && ticked) {
        SetTickQuietly(Check1[2], false);
        NewHouseInputs[52][LShapedHouse] = 0;
      }
    }
    if (i == 2 && NewHousePage == CeilingPage && NewHouseInputs[0][CeilingPage] > 0.01f) {
      auto& in = NewHouseInputs;
      if (ticked) {
        std::array<float, 7> kept{};
        for (int f = 0; f < 7; ++f) kept[static_cast<size_t>(f)] = in[43 + f][CeilingPage];
        for (int f = 42; f >= 1; --f) in[static_cast<size_t>(f + 7)][CeilingPage] = in[static_cast<size_t>(f)][CeilingPage];
        for (int f = 0; f < 7; ++f) in[static_cast<size_t>(1 + f)][CeilingPage] = kept[static_cast<size_t>(f)];
        const float old58 = in[58][CeilingPage];
        for (int r = 57; r >= 53; --r) in[static_cast<size_t>(r + 1)][CeilingPage] = in[static_cast<size_t>(r)][CeilingPage];
        in[53][CeilingPage] = old58;
      } else {
        std::array<float, 7> kept{};
        for (int f = 0; f < 7; ++f) kept[static_cast<size_t>(f)] = in[static_cast<size_t>(1 + f)][CeilingPage];
        for (int f = 8; f <= 49; ++f) in[static_cast<size_t>(f - 7)][CeilingPage] = in[static_cast<size_t>(f)][CeilingPage];
        for (int f = 0; f < 7; ++f) in[static_cast<size_t>(43 + f)][CeilingPage] = kept[static_cast<size_t>(f)];
        const float old53 = in[53][CeilingPage];
        for (int r = 54; r <= 58; ++r) in[static_cast<size_t>(r - 1)][CeilingPage] = in[static_cast<size_t>(r)][CeilingPage];
        in[58][CeilingPage] = old53;
      }
      OpCode = 8;
      NewHouseWizardOps();
      for (size_t k = 0; k <= 50; ++k)
        if (in[k][CeilingPage] < 999) NewHouseValues[k] = in[k][CeilingPage];
    }
    NewHouseInputs[50 + static_cast<size_t>(i)][col] = ticked ? 1.0f : 0.0f;
    NewHouseInputs[60][col] = 0;
  }
  OpCode = 5;
  NewHouseWizardOps();
}

void frmNeuesHaus::Combo1_Click() {
  if (!Combo1.Enabled()) return;
  if (NewHousePage == WallPage) {
    const size_t s = static_cast<size_t>(NewHouseInputs[50][WallPage]);
    const int32_t k = WallKindOfText(Combo1.Text());
    if (k >= 0) NewHouseInputs[53 + s][WallPage] = static_cast<float>(k + (Check1[1].Value() == 1 ? 10 : 0));
    ShowWizardWallPage();
  } else if (NewHousePage == CeilingPage) {
    Check1[0].SetVisible(false);
    const size_t s = static_cast<size_t>(NewHouseInputs[50][CeilingPage]);
    const int32_t k = CeilingKindOfText(Combo1.Text());
    if (k >= 0) {
      NewHouseInputs[53 + s][CeilingPage] =
          static_cast<float>(k + (Check1[0].Value() == 1 ? 10 : 0) + (Check1[1].Value() == 1 ? 100 : 0));
      if (k == 0 || k == 2) Check1[0].SetVisible(true);
    }
    ShowWizardStoreyPage();
  }
}

void frmNeuesHaus::Check2_Click(int16_t i) {
  if (!Check2[i].Enabled()) return;
  const int16_t wasWallLines = NewHouseFromWallLines;
  if (Check2[4].Value() == 1) {
    NewHouseFromWallLines = 1;
    Check2[0].SetEnabled(false);
    SSTab1.SetVisible(false);
    if (NewHouseInputs[58][FinishPage] == 1) NewHouseInputs[58][FinishPage] = 3;
  } else {
    NewHouseFromWallLines = 0;
    Check2[0].SetEnabled(true);
    SSTab1.SetVisible(true);
  }
  if (NewHouseFromWallLines == 0 && Check2[0].Value() == 0) SetTickQuietly(Check2[1], false);
  if (Check2[2].Value() == 0) SetTickQuietly(Check2[3], false);
  Check2[3].SetVisible(Check2[2].Value() == 1);
  NewHouseBuildParts = static_cast<int16_t>(8 * (Check2[0].Value() == 1) + 4 * (Check2[1].Value() == 1) +
                                            2 * (Check2[2].Value() == 1) + (Check2[3].Value() == 1));
  NewHousePage = 0;
  SetTabQuietly(SSTab2, 0);
  OpCode = 2;
  SetupNewHouseWizardPage();
  if (NewHouseFromWallLines == 1 || wasWallLines == 1) {
    OpCode = 3;
    OpArg1 = 1;
    SetupNewHouseWizardPage();
    NewHousePage = static_cast<int16_t>(std::lround(OpArg2));
    OpCode = 10;
    NewHouseWizardOps();
  }
  if (Text1[0].ShownWithContainers() && Visible()) Text1[0].SetFocus();
}

void frmNeuesHaus::Command3_Click() {
  for (size_t c = 1; c <= 14; ++c)
    for (size_t r = 0; r <= 60; ++r) NewHouseInputs[r][c] = 0;
  NewHousePage = 0;
  if (NewHouseFromWallLines == 1) {
    OpCode = 3;
    OpArg1 = 1;
    SetupNewHouseWizardPage();
    NewHousePage = static_cast<int16_t>(std::lround(OpArg2));
    OpCode = 10;
    NewHouseWizardOps();
  } else {
    OpCode = 10;
    NewHouseWizardOps();
    OpCode = 2;
    SetupNewHouseWizardPage();
  }
}

void frmNeuesHaus::Command4_Click(int16_t i) {
  if (i == 2) return;
  NewHouseInputs[1][FinishPage] += i == 0 ? 1.0f : -1.0f;
  OpCode = 13;
  NewHouseWizardOps();
}

void frmNeuesHaus::Command2_Click() {
  if (Command2.Caption() == UiText[3750]) {
    if (NewHousePage == WallPage || NewHousePage == CeilingPage) {
      int n = static_cast<int>(std::lround(NewHouseInputs[0][CeilingPage]));
      if (NewHouseInputs[52][CeilingPage] != 1) n -= 1;
      for (int s = 0; s <= n; ++s) {
        const auto& in = NewHouseInputs;
        const bool missing = NewHousePage == WallPage
                                 ? in[static_cast<size_t>(7 * s + 1)][WallPage] >= 999
                                 : in[static_cast<size_t>(7 * s + 1)][CeilingPage] >= 999 ||
                                       in[static_cast<size_t>(7 * s + 2)][CeilingPage] >= 999 ||
                                       in[static_cast<size_t>(7 * s + 6)][CeilingPage] >= 999;
        if (missing && s < SSTab3.Tabs()) {
          SSTab3.SetTab(static_cast<int16_t>(s));
          return;
        }
      }
    }
    if (SSTab2.Tab() < SSTab2.Tabs() - 1) SSTab2.SetTab(static_cast<int16_t>(SSTab2.Tab() + 1));
    return;
  }
  new_house_window::Place(*this);
}

}  // namespace forms

namespace new_house_window {

// The insertion choices of "OK" on the finish page.
void Place(forms::frmNeuesHaus& w) {
  const int choice = static_cast<int>(std::lround(NewHouseInputs[58][FinishPage]));
  const bool inPlan = NewHouseFromWallLines == 1 ? choice == 2 : choice == 1 || choice == 2;
  if (inPlan) {
    if (CurrentOverlay != 2) {
      platform::MsgBox(UiText[1896], platform::MbOk | platform::MbWarning, UiText[3746]);
      return;
    }
    w.Unload();
    ReturnToFloorPlan(0);
    WindowMode = 0;
    ResetCommand();
    if (NewHouseFromWallLines == 0 && choice == 1) {
      // Free insertion: the plan line tool gives the point (operation 18), the pointer moves the
      // outline (operation 301).
      ToolAngle = 0;
      DimensionValues[0] = DimensionValues[1] = 0;
      WindowMode = 2;
      ToolStep = 2;
      CurrentTool = 230;
      ShowHint("", UiText[118], "", 0);
      return;
    }
    forms::Form1& panel = *Form1;
    panel.Show();
    panel.SetCaption("Neue Haus");
    const bool line = NewHouseFromWallLines == 1;
    WindowMode = line ? 54 : 53;
    ShowHint("", line ? "Ak Mauerlinie anklicken" : "Ablagepunkt anklicken", "", 0);
    return;
  }
  OpCode = 16;
  NewHouseWizardOps();
  if (forms::frmNeuesHaus* open = frmNeuesHaus.IfLoaded()) open->Unload();
}

}  // namespace new_house_window

int32_t CeilingKindOfText(const std::string& text) {
  for (int k = 0; k <= 4; ++k)
    if (text == UiText[3875 + k]) return k;
  return -1;
}
int32_t WallKindOfText(const std::string& text) {
  for (int k = 0; k <= 4; ++k)
    if (text == UiText[3881 + k]) return k;
  if (text == UiText[3878]) return 5;
  return -1;
}

void OpenNewHouseWizard() {
  if (forms::frmNeuesHaus* open = frmNeuesHaus.IfLoaded()) open->Unload();
  PointBuffer.X[90301] = -1000;
  PointBuffer.Y[90301] = -1000;
  forms::frmNeuesHaus& w = *frmNeuesHaus;
  if (NewHouseShape == 0) NewHouseShape = 1;
  if (NewHouseShape == w.SSTab1.Tab() + 1) {
    NewHousePage = 0;
    for (size_t c = 1; c <= 14; ++c) NewHouseInputs[60][c] = 0;
  } else {
    w.SSTab1.SetTab(static_cast<int16_t>(NewHouseShape - 1));
  }
  w.Move(1000, 1000, w.Width(), w.Height());
  w.Show();
  if (NewHouseFromWallLines == 1) {
    OpCode = 1;
    SetupNewHouseWizardPage();
    OpCode = 3;
    OpArg1 = 1;
    SetupNewHouseWizardPage();
    NewHousePage = static_cast<int16_t>(std::lround(OpArg2));
  }
  OpCode = 10;
  NewHouseWizardOps();
}

}  // namespace vovida
