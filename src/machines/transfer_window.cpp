#include "machines/transfer_window.h"

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "geometry/upcalls.h"
#include "machines/machine_transfer_state.h"
#include "machines/writers/btl_part_writer.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "state/command_state.h"
#include "state/cutting_class.h"
#include "state/interaction_registers.h"
#include "state/machine_transfer_options.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace transfer_window_detail {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

int32_t MachineType() { return static_cast<int32_t>(SettingsMatrix(5, 26)); }

bool KnownMachineType(int32_t type) { return (type >= 1 && type <= 8) || type == 10; }

// Option index of each Check1 box and whether the box is stored inverted (0 = ticked).
struct BoxOption {
  int16_t index;
  bool inverted;
};
constexpr BoxOption Check1Options[23] = {
    {8, false},  {9, true},   {10, false}, {6, true},   {7, false},  {6, true},   {7, false},  {1, true},
    {2, true},   {3, true},   {4, true},   {5, true},   {13, true},  {14, true},  {19, false}, {24, false},
    {25, false}, {26, false}, {27, false}, {28, false}, {29, false}, {30, false}, {31, false},
};

// The caption text of each Check1 box at load (0: keeps its design caption).
constexpr int Check1Texts[23] = {1561, 1560, 1559, 1557, 1556, 1554, 1553, 1552, 1551, 1550, 1549, 1548,
                                 4556, 4557, 4558, 0,    4878, 4879, 4880, 4881, 4882, 0,    0};

// The sixteen cutting-class names in class order.
constexpr int ClassNameTexts[16] = {1732, 1731, 989, 990, 991, 992, 993, 994, 995, 996, 997, 1730, 1729, 1728, 3640, 1705};

std::string Whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// The wall number of overlay o: Z1 of the row eleven rows after the overlay's member-chain tail.
int32_t WallNumberOf(int32_t o) {
  const auto& t = ElementTable;
  if (o < 0 || o >= static_cast<int32_t>(OverlayTable.MemberChainTail.size())) return 0;
  const int32_t r = OverlayTable.MemberChainTail[o] + 11;
  return t.IsRef(r) ? static_cast<int32_t>(std::floor(t.Z1[r])) : 0;
}

// A member kind listed by the package list of the main-menu opener.
bool PackageListKind(int32_t k) {
  if (k == 170 || k == 171) return WallRailsInTimberList == 1;
  return (k >= 10 && k <= 100 && k % 10 == 0) || (k >= 150 && k <= 153);
}

}  // namespace transfer_window_detail

namespace forms {

using namespace transfer_window_detail;

frmMasch::frmMasch() : Form("frmMasch") {
  SetBorderStyle(4);
  Move(500, 500, 4800, 9115);
  Label1.Move(120, 60, 1400, 255);
  Label2.Move(1600, 60, 2900, 255);
  Label4.Move(120, 360, 1400, 255);
  Text1.Add(0).Move(1600, 330, 2900, 285);
  Combo2.SetStyle(2);
  Combo2.Move(120, 690, 2300, 315);
  Combo2.SetVisible(false);
  Check2.Move(2600, 720, 1900, 255);
  Command1.Move(3300, 1080, 1200, 375);
  Command1.SetVisible(false);

  Frame1.Move(120, 1080, 4450, 2250);
  for (int16_t i : {0, 1, 2, 12, 13, 14}) Check1.Add(i).SetContainer(&Frame1);
  int16_t y = 240;
  for (int16_t i : {0, 1, 2, 12, 13, 14}) Check1[i].Move(120, y, 4200, 255), y += 285;
  Label5.Move(120, 1980, 2400, 255);
  Text1.Add(1).SetContainer(&Frame1);
  Text1[1].Move(2550, 1950, 700, 285);
  Label6.Move(3300, 1980, 1100, 255);

  Frame2.Move(120, 3390, 4450, 1500);
  for (int16_t i : {3, 4, 15, 16, 17, 18, 19, 20, 21, 22}) Check1.Add(i).SetContainer(&Frame2);
  Check1[3].Move(120, 240, 2000, 255);
  Check1[4].Move(2200, 240, 2000, 255);
  Check1[15].Move(120, 525, 4200, 255);
  Label12.Move(120, 810, 500, 255);
  for (int16_t i = 16; i <= 20; ++i) Check1[i].Move(650 + 750 * (i - 16), 810, 740, 255);
  Label13.Move(120, 1095, 500, 255);
  Check1[21].Move(650, 1095, 1800, 255);
  Check1[22].Move(2500, 1095, 1800, 255);
  Frame3.Move(120, 3390, 4450, 1500);
  Frame3.SetVisible(false);
  for (int16_t i = 5; i <= 11; ++i) {
    Check1.Add(i).SetContainer(&Frame3);
    Check1[i].Move(120 + 2150 * ((i - 5) % 2), 240 + 285 * ((i - 5) / 2), 2100, 255);
  }

  Frame4.Move(120, 4950, 4450, 2800);
  const int16_t optionY[6] = {240, 525, 810, 1095, 1380, 1665};
  for (int16_t i = 0; i <= 5; ++i) Option1.Add(i).Move(120, optionY[i], 2500, 255);
  Combo1.SetStyle(2);
  Combo1.Move(2650, 495, 1700, 315);
  Combo3.SetStyle(2);
  Combo3.Move(2650, 1950, 1700, 315);
  Check4.Move(120, 1950, 2500, 255);
  Check4.SetVisible(false);
  for (int16_t i = 0; i <= 6; ++i) Check5.Add(i).Move(2650, 780 + 255 * (i % 4), 1700, 255);
  Check5[5].SetCaption("Ohne Skl.");
  Check5[6].SetCaption("Platten");
  Check7.Move(120, 2235, 2500, 255);
  Command2.Move(3300, 2340, 1050, 375);
  Command3.Move(120, 2520, 2500, 255);
  Command3.SetCaption("Varnonen Positionsnummern");
  Command3.SetVisible(false);

  Frame5.Move(120, 7800, 4450, 1000);
  Check3.Move(120, 240, 2100, 255);
  Check6.Move(2250, 240, 2100, 255);
  Label10.Move(120, 540, 2100, 255);
  Label11.Move(2250, 540, 900, 255);
  Text2.Move(3150, 510, 600, 285);
  Command4.Add(0).Move(3800, 510, 270, 285);
  Command4.Add(1).Move(4080, 510, 270, 285);
  Command4[0].SetCaption("+");
  Command4[1].SetCaption("-");

  Picture1.Move(600, 1500, 3600, 1400);
  Picture1.SetVisible(false);
  Label7.Move(120, 120, 3300, 255);
  Label8.Move(120, 450, 3300, 255);
  Label9.Move(120, 780, 3300, 255);
  Picture4.Move(300, 1500, 4200, 2400);
  Picture4.SetVisible(false);
  Label14.Move(120, 120, 3300, 255);
  RichTextBox1.SetMultiLine(true);
  RichTextBox1.SetLocked(true);
  RichTextBox1.Move(120, 450, 3900, 1800);
  Command11.Move(3700, 60, 350, 300);
  Command11.SetCaption("X");

  Check1.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check1_Click(i); }; });
  Check5.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check5_Click(i); }; });
  Option1.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option1_Click(i); }; });
  Text1.Bind([this](platform::TextBox& b, int16_t i) { b.OnChange = [this, i] { Text1_Change(i); }; });
  Command4.Bind([this](platform::CommandButton& c, int16_t i) { c.OnClick = [this, i] { Command4_Click(i); }; });
  Check2.OnClick = [this] { Check2_Click(); };
  Check3.OnClick = [this] { Check3_Click(); };
  Check4.OnClick = [this] { Check4_Click(); };
  Check6.OnClick = [this] { Check6_Click(); };
  Check7.OnClick = [this] { Check7_Click(); };
  Combo1.OnClick = [this] { Combo1_Click(); };
  Combo1.OnKeyPress = [](int16_t& key) { key = 0; };  // the package list cannot be typed into
  Combo2.OnClick = [this] { Combo2_Click(); };
  Combo3.OnClick = [this] { Combo3_Click(); };
  Text2.OnChange = [this] { Text2_Change(); };
  Command1.OnClick = [this] { Command1_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  Command3.OnClick = [this] { Command3_Click(); };
  Command11.OnClick = [this] { Command11_Click(); };
}

void frmMasch::Form_Load() {
  if (DialogOpenFlag != 0) return;
  Loading = true;
  auto& o = MachineTransferOptions;
  up::ApplyWindowColourScheme(*this);
  Label1.SetCaption(T(1568));
  Label2.SetCaption(T(1567));
  Label4.SetCaption(T(1565));
  Check2.SetCaption(T(1546));
  Command1.SetCaption(T(1564));
  Label7.SetCaption(T(1545));
  Label8.SetCaption(T(1544));
  Label9.SetCaption(T(4570));
  Label14.SetCaption(T(5001));
  Frame1.SetCaption(T(1558));
  Label5.SetCaption(T(1563));
  Label6.SetCaption(T(1562));
  Frame2.SetCaption(T(1555));
  Frame3.SetCaption(T(1547));
  for (int16_t i = 0; i <= 22; ++i)
    if (Check1Texts[i] != 0) Check1[i].SetCaption(T(Check1Texts[i]));
  Label12.SetCaption(T(4883));
  Label13.SetCaption(T(4883));
  Check1[21].SetCaption("Nur 'Rest'");
  Check1[22].SetCaption("Ohne 'Rest'");
  Frame4.SetCaption(T(4568));
  const int optionTexts[6] = {4573, 4574, 4575, 4576, 5277, 5278};
  for (int16_t i = 0; i <= 5; ++i) Option1[i].SetCaption(T(optionTexts[i]));
  Check4.SetCaption(T(4559));
  for (int16_t i = 0; i <= 4; ++i) Check5[i].SetCaption(T(4560 + i));
  Check7.SetCaption(T(4566));
  Command2.SetCaption(T(4567));
  Frame5.SetCaption(T(4569));
  Check3.SetCaption(T(4558));
  Check6.SetCaption(T(4565));
  Label10.SetCaption(T(4571));
  Label11.SetCaption(T(4572));

  // 3, 4: the shared flags and the numbering box.
  Check3.SetValue(TakePositionNumbers == 1 ? 1 : 0);
  Check6.SetValue(WallRailsInTimberList == 1 ? 1 : 0);
  Check4.SetValue(o[15] == 0 ? 1 : 0);
  Command3.SetVisible(SettingsMatrix(6, 26) == 2);

  // 5, 6: the head-line prefix (the first project text) and a fresh start.
  ReadProjectClientText(true);
  const std::string prefix = PathBuffer.substr(0, 8);
  Text1[0].SetText("");
  CancelFlag = 0;
  Check4.SetVisible(false);
  Combo2.SetVisible(false);

  // 7: the machine.
  const int32_t type = MachineType();
  auto fillCombo2 = [&](const std::string& path, const char* open, const char* save) {
    if (path.empty()) return;
    Combo2.Clear();
    Combo2.AddItem(open);
    Combo2.AddItem(save);
    Combo2.AddItem("----");
    Combo2.SetListIndex(o[23]);
    Combo2.SetVisible(true);
  };
  Check1[15].SetVisible(false);
  Check1[21].SetVisible(false);
  Check1[22].SetVisible(false);
  switch (type) {
    case 1:
      Label2.SetCaption("K1,K2");
      Frame3.SetVisible(false);
      if (SettingStrings[36] == "1") Check1[15].SetVisible(true), Check1[15].SetCaption("Ohne Auer");
      fillCombo2(SettingStrings[22], "In K2 öffnen", "Speichen + K2");
      break;
    case 2:
    case 3:
    case 5:
      Label2.SetCaption(type == 2 ? "P8" : type == 3 ? "P10" : "Burmek");
      Frame3.SetVisible(true);
      break;
    case 4:
      Label2.SetCaption("Schmidler");
      Frame3.SetVisible(false);
      break;
    case 6:
      Label2.SetCaption("Auer");
      Frame3.SetVisible(false);
      Check1[15].SetVisible(true), Check1[15].SetCaption("Alles an Auer");
      if (SettingStrings[74] == "1") Check1[21].SetVisible(true), Check1[22].SetVisible(true);
      break;
    case 7:
      Label2.SetCaption("Btl");
      Frame3.SetVisible(false);
      Check1[15].SetVisible(true), Check1[15].SetCaption("Alles an Btl");
      fillCombo2(SettingStrings[98], "In BTL öffnen", "Speichen + BTL");
      break;
    case 8:
      Label2.SetCaption("Cambium");
      Frame3.SetVisible(false);
      if (SettingStrings[36] == "1") Check1[15].SetVisible(true), Check1[15].SetCaption("Ohne Auer");
      fillCombo2(SettingStrings[83], "In Camb. öffnen", "Speichen + Camb.");
      break;
    default:
      break;
  }
  Frame2.SetVisible(!Frame3.Visible());
  if (type >= 2 && type <= 5) Check4.SetVisible(true);
  if (type == 7) Check4.SetVisible(true);
  if (type >= 1 && type <= 8) {
    if (PlanMode == 20)
      Text1[0].SetText(prefix + T(2662) + std::to_string(WallNumberOf(CurrentOverlay)));
    else
      Text1[0].SetText(prefix + T(2663) + std::to_string(CurrentCuttingClass));
  }

  // 8, 9: the sketch and the boxes from the options (each change runs its handler).
  Text1[1].SetText("0");
  Check2.SetValue(1);
  if (PlanMode == 20 && SettingsMatrix(1, 26) < 1) Check2.SetValue(0);
  auto box = [&](platform::CheckBox& c, bool ticked) { c.SetValue(ticked ? 1 : 0); };
  for (int16_t i = 0; i <= 22; ++i) {
    const BoxOption& b = Check1Options[i];
    box(Check1[i], b.inverted ? o[b.index] != 1 : o[b.index] == 1);
  }
  box(Check5[0], o[16] == 1);
  box(Check5[1], o[17] == 1);
  box(Check5[2], o[18] == 1);
  box(Check7, o[20] == 1);
  box(Check5[3], o[21] == 1);
  box(Check5[4], o[22] == 1);
  box(Check5[5], o[32] == 1);
  box(Check5[6], o[34] == 1);

  // 10, 11: boxes by machine and settings.
  if (type != 1 && type != 8) {
    Check5[2].SetVisible(false);
    Check4.SetVisible(true);
  }
  const bool boards = SettingStrings[117] == "1" || SettingStrings[171] == "1";
  Check5[6].SetVisible(boards);
  Option1[4].SetVisible(boards);
  Option1[5].SetVisible(boards);

  // 12 to 14: the ridge cut-back, the sketch and the selection.
  Text1[1].SetText(SingleText(RidgeCutBackValue));
  box(Check2, o[11] == 1);
  if (o[12] == 0) o[12] = 1;
  if (PlanMode == 101 && o[12] > 2) o[12] = 2;
  for (int16_t i = 0; i <= 5; ++i) Option1[i].SetEnabled(false);
  if (o[12] >= 1 && o[12] <= 6) Option1[static_cast<int16_t>(o[12] - 1)].SetValue(true);
  for (int16_t i = 0; i <= 5; ++i) Option1[i].SetEnabled(true);

  // 15, 16: the main-menu opener lists the packages and titles the head line by the selection.
  if (HelpContext == 117) {
    Check2.SetVisible(o[12] < 3);
    FillPackageList();
    const std::string line = SelectionHeadLine(o[12]);
    if (!line.empty() || o[12] == 2) Text1[0].SetText(line);
  } else {
    Check2.SetVisible(true);
  }
  ShowKeepNumbersBox();

  // 17 to 19: the finder, the cutting classes and the board processing plan.
  Text2.SetText(std::to_string(ShownPositionNumber));
  Text2_Change();  // a load always runs the finder once, also when the text is unchanged
  Combo3.Clear();
  for (int n : ClassNameTexts) Combo3.AddItem(T(n));
  Combo3.SetListIndex(o[33]);
  if (PlanMode == 101) {
    Label2.SetCaption("PBA Plan");
    Combo2.SetVisible(false);
    for (int16_t i = 2; i <= 5; ++i) Option1[i].SetEnabled(false);
  }
  Loading = false;
}

void frmMasch::Form_Deactivate() {
  if (!KeepOpen) Unload();
}

std::string frmMasch::SelectionHeadLine(int32_t selection) {
  switch (selection) {
    case 1: return T(4573);
    case 2: return Combo1.Text();
    case 3: return T(4575);
    case 4: return T(4579) + MachineStoreyName(CurrentStorey);
    default: return std::string();
  }
}

void frmMasch::ShowKeepNumbersBox() {
  const int32_t s = MachineTransferOptions[12];
  Check1[14].SetVisible((s != 3 && s != 4) || Caption() == T(1543));
}

void frmMasch::FillPackageList() {
  PackageInUse.fill(0);
  const auto& t = ElementTable;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.Kind[r] <= 0 || !t.IsRow(r + 1) || t.Kind[r + 1] != -1 || t.State[r] < -2) return true;
    if (!PackageListKind(t.Kind[r])) return true;
    if (r - 5 >= 1 && t.Kind[r - 5] == 272) {
      const int32_t p = -t.SubCode[r - 5];
      PackageInUse[static_cast<size_t>(p >= 1 && p <= 16 ? p : 16)] = 1;
    }
    return true;
  });
  Combo1.Clear();
  for (int n = 1; n <= 16; ++n) {
    if (PackageInUse[static_cast<size_t>(n)] != 1) continue;
    Combo1.AddItem(T(5220 + n));
    Combo1.SetItemData(Combo1.NewIndex(), n);
  }
}

void frmMasch::Check1_Click(int16_t Index) {
  if (Index < 0 || Index > 22) return;
  const BoxOption& b = Check1Options[Index];
  const bool ticked = Check1[Index].Value() == 1;
  MachineTransferOptions[static_cast<size_t>(b.index)] = static_cast<int16_t>(b.inverted ? !ticked : ticked);
}

void frmMasch::Check2_Click() { MachineTransferOptions[11] = Check2.Value() == 1 ? 1 : 0; }
void frmMasch::Check3_Click() { TakePositionNumbers = Check3.Value() == 1 ? 1 : 0; }
void frmMasch::Check4_Click() { MachineTransferOptions[15] = Check4.Value() == 1 ? 0 : 1; }
void frmMasch::Check6_Click() { WallRailsInTimberList = Check6.Value() == 1 ? 1 : 0; }
void frmMasch::Check7_Click() { MachineTransferOptions[20] = Check7.Value() == 1 ? 1 : 0; }

void frmMasch::Check5_Click(int16_t Index) {
  auto& o = MachineTransferOptions;
  const int16_t on = Check5[Index].Value() == 1 ? 1 : 0;
  switch (Index) {
    case 0:
      if (on) Check5[1].SetValue(0), o[17] = 0;
      o[16] = on;
      break;
    case 1:
      if (on) Check5[0].SetValue(0), o[16] = 0;
      o[17] = on;
      break;
    case 2: {
      o[18] = on;
      const int32_t type = MachineType();
      if (on) Check4.SetVisible(true);
      else if (type == 1 || type == 8) Check4.SetVisible(false);
      break;
    }
    case 3: o[21] = on; break;
    case 4: o[22] = on; break;
    case 5: o[32] = on; break;
    case 6: o[34] = on; break;
    default: break;
  }
}

void frmMasch::Combo1_Click() {
  Text1[0].SetText(Combo1.Text());
  Option1[1].SetValue(true);
  MachineTransferOptions[12] = 2;
}

void frmMasch::Combo2_Click() { MachineTransferOptions[23] = static_cast<int16_t>(Combo2.ListIndex()); }
void frmMasch::Combo3_Click() { MachineTransferOptions[33] = static_cast<int16_t>(Combo3.ListIndex()); }

void frmMasch::Option1_Click(int16_t Index) {
  if (!Option1[Index].Enabled()) return;
  auto& o = MachineTransferOptions;
  o[12] = static_cast<int16_t>(Index + 1);
  Check2.SetVisible(o[12] < 3);
  if (o[12] <= 4) Text1[0].SetText(SelectionHeadLine(o[12]));
  else Text1[0].SetText(o[12] == 5 ? "Alle Decken" : "Alle Dachelemente");
  ShowKeepNumbersBox();
}

// The ridge cut-back is remembered as the box holds it after each change (the number typed so far,
// leading blanks and a decimal comma allowed).
void frmMasch::Text1_Change(int16_t Index) {
  if (Index != 1 || Loading) return;
  std::string text = Text1[1].Text();
  RidgeCutBackValue = static_cast<float>(ReadLeadingNumber(NormalizeNumberText(text)));
}

void frmMasch::Text2_Change() {
  KeepOpen = true;
  const double n = ReadLeadingNumber(Text2.Text());
  OpCode = 3;
  OpArg1 = static_cast<float>(n);
  up::CommandUtilityOps();
}

void frmMasch::Command4_Click(int16_t Index) {
  const long long n = std::llround(std::floor(ReadLeadingNumber(Text2.Text())));
  if (Index == 0) Text2.SetText(std::to_string(n + 1));
  else Text2.SetText(std::to_string(n - 1 < 1 ? 1 : n - 1));
}

void frmMasch::Command11_Click() { Picture4.SetVisible(false); }

}  // namespace forms

std::string MachineStoreyName(int32_t storey) {
  using transfer_window_detail::T;
  if (storey == 0) return T(2117);
  if (storey == UpperStoreyCount) return T(847);
  switch (storey) {
    case 1: return T(1626);
    case 2: return T(2668);
    case 3: return T(2669);
    case 4: return T(2670);
    case 5: return T(2671);
    default: return std::string();
  }
}

void OpenMachineTransferWindow(MachineWindowOpener opener) {
  using namespace transfer_window_detail;
  if (!KnownMachineType(MachineType())) {
    platform::MsgBox(T(802), platform::MbWarning, T(3167));
    return;
  }
  if (forms::frmMasch* open = frmMasch.IfLoaded()) open->Unload();
  switch (opener) {
    case MachineWindowOpener::MainMenu: {
      HelpContext = 117;
      forms::frmMasch& w = *frmMasch;
      w.Move(500, 500, 4800, 9115);
      w.Frame4.SetVisible(true);
      w.Command1.SetVisible(false);
      w.SetCaption(T(3167));
      w.Show();
      w.ShowKeepNumbersBox();
      w.Check1[11].SetVisible(true);
      break;
    }
    case MachineWindowOpener::ListWindow: {
      HelpContext = 0;
      forms::frmMasch& w = *frmMasch;
      w.Move(2000, 2000, 4800, 5500);
      w.Frame4.SetVisible(false);
      w.SetCaption(T(1543));
      w.Form_Load();  // the list window's opener runs the load a second time
      w.Command1.SetVisible(true);
      w.Show();
      HelpContext = 144;
      break;
    }
    case MachineWindowOpener::QuickMenu: {
      HelpContext = 0;
      forms::frmMasch& w = *frmMasch;
      w.Move(2000, 2000, 4800, 5455);
      w.Frame4.SetVisible(false);
      w.SetCaption(T(1633));
      w.Command1.SetVisible(true);
      w.Show();
      HelpContext = 85;
      break;
    }
  }
}

int StartMachineProgram(int32_t limit) {
  using namespace transfer_window_detail;
  const int32_t type = MachineType();
  std::string folder, program;
  if (type == 1 && !SettingStrings[22].empty()) folder = SettingStrings[22], program = "K2.exe";
  else if (type == 8 && !SettingStrings[83].empty()) folder = SettingStrings[83], program = "Cambium.exe";
  else if (type == 7 && !SettingStrings[98].empty()) folder = SettingStrings[98], program = "BtlViewer.exe";
  if (program.empty() || MachineTransferOptions[23] > limit) return 0;
  // The written file goes to the program as one argument of its own, never through a shell, so a
  // blank or a quote in the path cannot change what is started.
  const char last = folder.back();
  const std::string path = folder + (last == '/' || last == '\\' ? "" : "/") + program;
  const int pid = platform::StartProgram(path, {MachineFilePath});
  ShelledProcessId = pid;
  return pid;
}

}  // namespace vovida
