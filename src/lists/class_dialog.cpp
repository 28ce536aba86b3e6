#include "lists/class_dialog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/number_text.h"
#include "base/param_block.h"
#include "base/text.h"
#include "component/solid_registration.h"
#include "drawing/redraw.h"
#include "geometry/point_buffer.h"
#include "drawing/view_redraw.h"
#include "lists/cutting_classes.h"
#include "lists/lists_state.h"
#include "lists/planing.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/settings_loader.h"
#include "model/settings_matrix.h"
#include "model/text_records.h"
#include "model/ui_text.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/master_data.h"
#include "state/segment_buffers.h"
#include "state/view_state.h"
#include "state/work_registers.h"

namespace vovida {

namespace class_dialog {

const std::string& T(int n) { return UiText[static_cast<size_t>(n)]; }

// The name entry of option row r in the dialog's mode.
std::string& NameOf(bool packages, int r) {
  return UiText[static_cast<size_t>(packages ? PackageNameTextBase + 1 + r : ClassNameTexts[static_cast<size_t>(r)])];
}

// The label of a class in the planing frame's caption (a table of its own).
std::string PlaningLabel(int32_t cls) {
  static const int texts[15] = {1091, 1731, 989, 1735, 1736, 803, 993, 1737, 1738, 804, 997, 2474, 2475, 805, 0};
  if (cls == 15) return " ?";
  if (cls == 16) return T(1001);
  if (cls < 1 || cls > 14) return std::string();
  return T(texts[cls - 1]);
}

// Member kinds of the assignment buttons (35.152): kinds, further condition, element path.
bool ButtonTakes(int b, int32_t h, bool packages) {
  const auto& t = ElementTable;
  const size_t i = static_cast<size_t>(h);
  const int32_t k = t.Kind[i];
  switch (b) {
    case 0: return (k >= 10 && k <= 100 && k % 10 == 0) || (k >= 150 && k <= 153);
    case 1: return k == 10;
    case 2: return k == 40;
    case 3: return k == 20;
    case 4: return k == 50;
    case 5: return k == 30;
    case 6: return k == 70 && t.Owner[i - 2] != 70;
    case 7: return k == 60;
    case 8: return (k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 70) && t.Owner[i + 3] == 100;
    case 9: return k == 70 && t.Owner[i - 2] == 70;
    case 10: return k == 150;
    case 11: return k == 151;
    case 12: return k == 90;
    case 13: return k == 170 || k == 171;
    default: return false;
  }
}

bool ElementPath(int b) { return b == 0 || b == 6 || b == 7 || b == 9 || b == 12 || b == 13; }

// Redraws the current overlay over the view the active drawing window shows.
void RedrawPresentView() {
  const float w = 8000, hgt = 6000;  // the plain drawing window's size when no window is open
  const float halfW = (w - 800) / 2 / std::max(ViewScale, 1e-6f), halfH = (hgt - ToolbarHeight - 800) / 2 / std::max(ViewScale, 1e-6f);
  Redraw(ViewOriginX - halfW, ViewOriginY - halfH, ViewOriginX + halfW, ViewOriginY + halfH, CurrentOverlay);
}

// Walks the member chain of an overlay from its newest row, at most Capacity rows.
template <class F>
void WalkMembers(int32_t overlay, F&& f) {
  const auto& t = ElementTable;
  if (!OverlayTableColumns::IsOverlay(overlay)) return;
  int32_t r = OverlayTable.MemberChainHead[static_cast<size_t>(overlay)];
  const int32_t tail = OverlayTable.MemberChainTail[static_cast<size_t>(overlay)];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    f(r);
    if (r == tail) break;
    r = t.Link[static_cast<size_t>(r)];
  }
}

bool MemberHead(int32_t h) {
  const auto& t = ElementTable;
  return h > 6 && t.IsRef(static_cast<int64_t>(h) + 3) && t.Kind[static_cast<size_t>(h) + 1] == -1;
}

}  // namespace class_dialog

using namespace class_dialog;

namespace forms {

frmSortier::frmSortier() : Form("frmSortier") {
  SetBorderStyle(4);
  Move(0, 0, 6700, 7005);
  for (int16_t r = 0; r <= 15; ++r) {
    Option1.Add(r).Move(120, 120 + 330 * r, 300, 270);
    Text2.Add(r).Move(450, 120 + 330 * r, 2300, 285);
  }
  Frame2.Move(2900, 60, 3650, 3600);
  for (int16_t b = 0; b <= 13; ++b) Command1.Add(b).Move(120 + 1750 * (b % 2), 240 + 330 * (b / 2), 1650, 300);
  optSicht.Move(120, 2640, 1650, 270);
  optAlle.Move(1870, 2640, 1650, 270);
  Check3.Move(120, 3000, 3300, 270);
  Frame1.Move(2900, 3720, 3650, 1100);
  Option2.Move(120, 240, 3300, 255);
  Option19.Move(120, 510, 3300, 255);
  Option18.Move(120, 780, 3300, 255);
  cmdhobelnn.Move(2900, 4920, 1700, 330);
  Check4.Move(4700, 4950, 1800, 270);
  Frame4.Move(2900, 5350, 3650, 650);
  Check2.Move(120, 260, 3300, 270);
  Frame3.Move(300, 300, 6000, 3400);
  Frame3.SetVisible(false);
  for (int16_t k = 0; k <= 3; ++k) Check1.Add(k);
  Check1[0].Move(1900, 300, 270, 270);
  Check1[1].Move(2500, 900, 270, 270);
  Check1[2].Move(1900, 1600, 270, 270);
  Check1[3].Move(1350, 900, 270, 270);
  Shape1.Move(1850, 650, 345, 585);
  Line3.Move(1850, 650, 345, 0);
  Line2.Move(2195, 650, 0, 585);
  Line1.Move(1850, 1235, 345, 0);
  Line4.Move(1850, 650, 0, 585);
  for (platform::LineControl* l : {&Line1, &Line2, &Line3, &Line4}) l->SetVisible(false);
  Label1.Move(3000, 300, 2000, 270);
  Text1.Move(3000, 600, 1000, 285);
  cmdAkm.Move(3000, 1000, 2800, 330);
  cmdLinie.Move(3000, 1400, 2800, 330);
  cmdNicht.Move(3000, 1800, 2800, 330);
  cmdGanz.Move(3000, 2200, 2800, 330);
  Command2.Move(5500, 120, 350, 300);
  Command2.SetCaption("X");
  Picture1.Move(120, 6950, 6400, 1900);
  Picture1.SetVisible(false);
  Label2.Move(120, 60, 6000, 270);
  Label3.Move(120, 360, 6000, 540);
  Command4.Move(120, 1000, 3000, 330);
  Command5.Move(3200, 1000, 3000, 330);
  Command3.Move(5900, 60, 350, 300);
  Command3.SetCaption("X");

  Option1.Bind([this](platform::OptionButton& o, int16_t i) { o.OnClick = [this, i] { Option1_Click(i); }; });
  Text2.Bind([this](platform::TextBox& b, int16_t i) {
    b.OnChange = [this, i] { Text2_Change(i); };
    b.OnClick = [this, i] { Text2_Click(i); };
    b.OnGotFocus = [this, i] { Text2_GotFocus(i); };
    b.OnLostFocus = [this, i] { Text2_LostFocus(i); };
  });
  Command1.Bind([this](platform::CommandButton& c, int16_t i) { c.OnClick = [this, i] { Command1_Click(i); }; });
  Check1.Bind([this](platform::CheckBox& c, int16_t i) { c.OnClick = [this, i] { Check1_Click(i); }; });
  Command3.OnClick = [this] { Command3_Click(); };
  Command4.OnClick = [this] { Command4_Click(); };
  Command5.OnClick = [this] { Command5_Click(); };
  Check2.OnClick = [this] { Check2_Click(); };
  Check4.OnClick = [this] { Check4_Click(); };
  cmdhobelnn.OnClick = [this] { cmdhobelnn_Click(); };
  cmdGanz.OnClick = [this] { cmdGanz_Click(); };
  cmdNicht.OnClick = [this] { cmdNicht_Click(); };
  cmdAkm.OnClick = [this] { cmdAkm_Click(); };
  cmdLinie.OnClick = [this] { cmdLinie_Click(); };
  Command2.OnClick = [this] { Command2_Click(); };
  optAlle.SetValue(true);
}

bool frmSortier::PackageMode() const { return Caption() == T(1740); }

void frmSortier::Form_Load() {
  SetCaption(T(1697));
  Frame2.SetCaption(T(1706));
  const int buttons[14] = {1723, 1722, 1721, 1720, 1208, 211, 1717, 1716, 1715, 1712, 1711, 1710, 1709, 1708};
  for (int16_t b = 0; b <= 13; ++b) Command1[b].SetCaption(T(buttons[b]));
  optSicht.SetCaption(T(1713));
  optAlle.SetCaption(T(1714));
  Check3.SetCaption(T(1707));
  Frame1.SetCaption(T(1724));
  Option2.SetCaption(T(1725));
  Option19.SetCaption(T(1726));
  Option18.SetCaption(T(1727));
  Frame3.SetCaption(T(1698));
  cmdAkm.SetCaption(T(1699));
  cmdLinie.SetCaption(T(1700));
  cmdNicht.SetCaption(T(1701));
  cmdGanz.SetCaption(T(1702));
  Label1.SetCaption(T(1703));
  cmdhobelnn.SetCaption(T(1704));
  Frame4.SetCaption(T(1733));
  Check2.SetCaption(T(4831));
  Check4.SetCaption(T(1211));
  Command4.SetCaption(T(4593));
  Command5.SetCaption(T(4594));
  Label2.SetCaption(T(4595));
  Label3.SetCaption(T(4596));

  const bool packages = PathBuffer != T(1697);
  for (int16_t r = 0; r <= 15; ++r) {
    const std::string name = packages ? T(PackageNameTextBase + 1 + r) : NameOf(false, r);
    Option1[r].SetCaption(name);
    Text2[r].SetEnabled(false);
    Text2[r].SetText(name);
    Text2[r].SetEnabled(true);
  }
  Frame3.SetVisible(false);
  WorkLong15 = 4711;
  Check2.SetValue(WallRailsInTimberList == 1 ? 1 : 0);
  if (WallRailsInTimberList != 1) WorkLong15 = 0;
  Command1[13].SetEnabled(WallRailsInTimberList == 1);
  WorkLong13 = 0;
}

void frmSortier::Form_Activate() {
  SetKeyPreview(true);
  ActivationDone = 0;
  if (WorkLong5 == 0) {
    const bool packages = PackageMode();
    PackageInUse.fill(0);
    const auto& t = ElementTable;
    WalkMembers(2, [&](int32_t h) {
      const size_t i = static_cast<size_t>(h);
      const int32_t k = t.Kind[i];
      const bool kind = (k >= 10 && k <= 100 && k % 10 == 0) || (k >= 150 && k <= 153) || k == 170 || k == 171;
      if (!kind || !MemberHead(h) || !IsLiveState(t.State[i])) return;
      if (!packages) {
        const int32_t c = MemberCuttingClass(h);
        if (c >= 0 && c <= 16) PackageInUse[static_cast<size_t>(c)] = 1;
      } else if (HasPackageRow(h) && (!IsElementMember(h) || WallRailsInTimberList == 1)) {
        const int32_t p = MemberPackage(h);
        if (p >= 0 && p <= 16) PackageInUse[static_cast<size_t>(p)] = 1;
      }
    });
    for (int32_t n = 16; n >= 1; --n)
      if (PackageInUse[static_cast<size_t>(n)] == 1) CurrentCuttingClass = n;
    // A current class outside the rows (all classes, -1) would be written onto members by the
    // buttons; the dialog settles on the rest class that its selected row shows.
    if (CurrentCuttingClass < 0 || CurrentCuttingClass > 16) CurrentCuttingClass = 0;
    RefreshCuttingClassDialog();
    const int16_t row = CurrentCuttingClass <= 0 || CurrentCuttingClass == 16 ? 15 : static_cast<int16_t>(CurrentCuttingClass - 1);
    Option1[row].SetValue(true);
    Option1[row].SetFocus();
  }
  ActivationDone = 1;
}

void frmSortier::Option1_Click(int16_t Index) {
  if (ActivationDone == 0) return;
  const int32_t old = CurrentCuttingClass;
  CurrentCuttingClass = Index == 15 ? 0 : Index + 1;
  if (CurrentCuttingClass != old) {
    auto& t = ElementTable;
    WalkMembers(2, [&](int32_t r) {
      const size_t i = static_cast<size_t>(r);
      if (!IsLiveState(t.State[i]) || t.Kind[i] != 118) return;
      const int32_t o = t.Owner[i];
      if (o <= 2 || o >= t.Capacity || t.Kind[static_cast<size_t>(o) - 1] != 272 || t.Kind[static_cast<size_t>(o) - 2] != 272 ||
          t.Param[static_cast<size_t>(o) - 2] != 220)
        return;
      t.State[i] = t.Owner[static_cast<size_t>(o) - 2] == CurrentCuttingClass ? 1 : -1;
    });
    RedrawPresentView();
  }
  RefreshCuttingClassDialog();
  if (!PackageMode()) Frame3.SetCaption(PlaningLabel(CurrentCuttingClass) + T(2811));
}

void frmSortier::Text2_Change(int16_t Index) {
  if (!Text2[Index].Enabled()) return;
  Picture1.SetVisible(true);
  SetHeight(9285);
  const bool packages = PackageMode();
  const std::string text = Text2[Index].Text();
  NameOf(packages, Index) = text;
  if (text.empty()) return;
  const std::string cut = TextLeft(text, std::min<size_t>(TextLen(text), 18));
  const float mark = packages ? 47116.0f : 47113.0f;
  auto& t = ElementTable;
  int32_t r = OverlayTable.LineChainLast[1];
  for (int64_t steps = 0; t.IsRef(r) && steps <= t.Capacity; ++steps) {
    const size_t i = static_cast<size_t>(r);
    if (IsLiveState(t.State[i]) && t.Kind[i] == 252 && t.Y1[i] == mark && t.Code[i] / 1000 == Index) {
      RewriteTextRecord(r, cut);
      return;
    }
    if (r == OverlayTable.LineChainFirst[1]) break;
    r = t.Link[i];
  }
  const int32_t overlay = CurrentOverlay;
  CurrentOverlay = 1;
  AddTextRecord(cut, 0, 0, 0, 0, 0);
  t.Y1[static_cast<size_t>(t.Count)] = mark;
  t.Code[static_cast<size_t>(t.Count)] = Index * 1000;
  CurrentOverlay = overlay;
}

void frmSortier::Text2_Click(int16_t Index) { Option1[Index].SetValue(true); }
void frmSortier::Text2_GotFocus(int16_t) { WorkLong13 = 4711; }
void frmSortier::Text2_LostFocus(int16_t) { WorkLong13 = 0; }

void frmSortier::Command3_Click() {
  Picture1.SetVisible(false);
  SetHeight(7005);
}

void frmSortier::Command4_Click() {
  const bool packages = PackageMode();
  std::string text;
  for (int r = 0; r <= 15; ++r) text += NameOf(packages, r) + "\r\n";
  const std::string path = MasterDataFolder + (packages ? "\\PaketNamen.txt" : "\\Schnitkl.txt");
  const int error = platform::WriteFileReplacing(path, EncodeCodePage(text, CodePage::Windows1252));
  if (error != platform::FileOk)
    platform::MsgBox(T(platform::FileErrorUiText(error)) + "\n" + path, platform::MbOk | platform::MbWarning, T(4595));
}

void frmSortier::Command5_Click() {
  platform::RemoveFile(MasterDataFolder + (PackageMode() ? "\\PaketNamen.txt" : "\\Schnitkl.txt"));
  platform::MsgBox(T(4598), platform::MbOk | platform::MbWarning, T(4599));
}

void frmSortier::Check2_Click() {
  WallRailsInTimberList = Check2.Value() == 1 ? 1 : 0;
  Command1[13].SetEnabled(WallRailsInTimberList == 1 || PackageMode());
  if (WorkLong15 == 4711) {
    WorkLong15 = 0;
    return;
  }
  RedrawView(1);
  RefreshCuttingClassDialog();
}

void frmSortier::Check4_Click() { RefreshCuttingClassDialog(); }

void frmSortier::Form_KeyUp(int16_t& KeyCode, int16_t Shift) {
  // While a name box has the focus the letters of names stay in it.
  static const int16_t kept[] = {65, 69, 71, 72, 75, 76, 79, 80, 82, 83, 84, 85, 87, 186};
  if (WorkLong13 == 4711 && std::find(std::begin(kept), std::end(kept), KeyCode) != std::end(kept)) return;
}

void frmSortier::Form_Unload(int16_t& Cancel) {
  HighlightCount = 0;
  WindowMode = 0;
  RedrawView(1);
  if (SortDialogShown) {
    SortDialogTop = Top();
    SortDialogLeft = Left();
    SortDialogShown = 0;
  }
}

// ---- assignment by member kind ----------------------------------------------------------------

void frmSortier::Command1_Click(int16_t Index) {
  if (CurrentOverlay != 2) {
    platform::MsgBox(T(1739), platform::MbOk | platform::MbWarning, T(1697));
    return;
  }
  SavedCount = ElementTable.Count - 1;
  const bool packages = PackageMode();
  const bool all = optAlle.Value();
  const bool in3d = SettingStrings[175] == "1";
  auto& t = ElementTable;
  WalkMembers(2, [&](int32_t h) {
    const size_t i = static_cast<size_t>(h);
    if (!MemberHead(h) || (!all && t.State[i] <= 0) || !ButtonTakes(Index, h, packages)) return;
    const int32_t w = ElementEntryRow(h);
    if (!packages) {
      if (w != 0) {
        if (!ElementPath(Index) || Check3.Value() != 1) return;
        UndoSaveRecord(w + 3);
        t.Z1[static_cast<size_t>(w) + 3] = static_cast<float>(CurrentCuttingClass);
      } else {
        UndoSaveRecord(h + 2);
        t.Owner[i + 2] = CurrentCuttingClass;
      }
      if (SettingsMatrix(11, 30) > 0 && IsLiveState(t.State[i]) && in3d) {
        OpCode = 7;
        OpArg1 = static_cast<float>(h);
        RegisterElementsWithComponent();
      }
    } else {
      if (!HasPackageRow(h)) return;
      if (w != 0 && (!ElementPath(Index) || WallRailsInTimberList != 1)) return;
      UndoSaveRecord(h - 5);
      t.SubCode[i - 5] = -CurrentCuttingClass;
    }
  });
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RefreshCuttingClassDialog();
  if (in3d) RedrawPresentView();
}

// ---- the planing frame -------------------------------------------------------------------------

void frmSortier::cmdhobelnn_Click() {
  if (!PackageMode()) {
    Frame3.SetCaption(PlaningLabel(CurrentCuttingClass) + T(2811));
    Frame3.SetVisible(true);
    return;
  }
  // Package mode: every member's cutting class becomes its package.
  if (platform::MsgBox(T(4597), platform::MbOkCancel | platform::MbWarning, T(1740)) != platform::MbResultOk) return;
  auto& t = ElementTable;
  const bool all = optAlle.Value();
  WalkMembers(CurrentOverlay, [&](int32_t r) {
    const size_t i = static_cast<size_t>(r);
    const int32_t k = t.Kind[i];
    // Middle purlins (kind 50) take part like the other purlins.
    const bool kind = k == 10 || k == 20 || k == 30 || k == 40 || k == 50 || k == 60 || k == 70 || k == 90 ||
                      (k >= 150 && k <= 153);
    if (!kind || !MemberHead(r) || (!all && t.State[i] <= 0) || !HasPackageRow(r)) return;
    float c = 0;
    if (const int32_t w = ElementEntryRow(r)) {
      if (Check3.Value() != 1) return;
      c = t.Z1[static_cast<size_t>(w) + 3];
    } else {
      c = static_cast<float>(t.Owner[i + 2]);
    }
    UndoSaveRecord(r - 5);
    t.SubCode[i - 5] = -static_cast<int32_t>(std::nearbyint(c));
  });
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RefreshCuttingClassDialog();
}

void frmSortier::cmdGanz_Click() {
  SavedCount = ElementTable.Count - 1;
  PlaningAndPackagingOps(1);
}

void frmSortier::cmdNicht_Click() {
  SavedCount = ElementTable.Count - 1;
  PlaningAndPackagingOps(2);
}

void frmSortier::cmdAkm_Click() { PlaningAndPackagingOps(3); }

void frmSortier::cmdLinie_Click() {
  PlaningOutlineActive = 1;
  PointBuffer.Count = 0;
  HighlightCount = 0;
  RedrawView(1);
}

void frmSortier::Command2_Click() { Frame3.SetVisible(false); }

void frmSortier::Check1_Click(int16_t Index) {
  platform::LineControl* lines[4] = {&Line3, &Line2, &Line1, &Line4};
  lines[Index]->SetVisible(Check1[Index].Value() == 1);
}

}  // namespace forms

void ShowClassDialog(bool packages) {
  PlaningOutlineActive = 0;
  forms::frmSortier& d = *frmSortier;
  if (packages) {
    d.SetCaption(UiText[1740]);
    d.Frame4.SetVisible(false);
    d.SetHeight(6430);
    for (int16_t r = 0; r <= 15; ++r) d.Option1[r].SetCaption("");
    d.Command1[13].SetEnabled(true);
    d.cmdhobelnn.SetCaption(UiText[1899]);
  }
  if (!SortDialogShown) {
    d.SetTop(SortDialogTop);
    d.SetLeft(SortDialogLeft);
    d.Show();
    SortDialogShown = 1;
  } else {
    d.Show();
  }
  d.Option19.SetValue(true);
}

}  // namespace vovida
