#include "roof/profile_tools/profile_menu_picks.h"

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "geometry/annotation_follow.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "roof/profile_support/profile_notch_marks.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/rafter_moving.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_menu_picks {

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }

// The profile mark that owns the row after rafter head h, or 0.
int32_t MarkOfRafter(int32_t h) {
  const auto& t = ElementTable;
  if (!IsRow(int64_t{h} + 1)) return 0;
  const int32_t m = t.Owner[h + 1];
  return IsRow(m) && t.Kind[m] == ElementKind::ProfileMark ? m : 0;
}

bool IsRafterHead(int32_t n, bool withKink) {
  const auto& t = ElementTable;
  if (!IsRow(n)) return false;
  if (t.Kind[n] == 10) return true;
  return t.Kind[n] == 145 && (t.Param[n] == 10 || (withKink && t.Param[n] == 11));
}

void Warn(int text, int title) {
  platform::MsgBox(UiText[static_cast<std::size_t>(text)], platform::MbWarning, UiText[static_cast<std::size_t>(title)]);
}

void ShowPanel(bool shown) {
  const ProfilePanelControls p = up::ProfilePanel();
  if (p.Bild8) p.Bild8->SetVisible(shown);
  if (!shown && p.Window) p.Window->SetVisible(false);
}

void ClearSketch() { ClearProfileSketch(); }

// The active profile follows the mark of the active rafter.
void TakeMark(int32_t m) {
  const auto& t = ElementTable;
  if (!IsRow(m)) return;
  CurrentRefRecord = m;
  CurrentHeightCode = static_cast<int32_t>(t.Z1[m]);
  CurrentParam = t.Param[m];
}

void StartToolAgain() {
  int32_t none = 0;
  atools1(15, 0, none, 0, 0, 0);
}

// The row's direction differs from the active rafter's by less than 0.01 degrees.
bool ParallelToActive(int32_t r) {
  const auto& t = ElementTable;
  return IsRow(CurrentOwnerRecord) && std::fabs(t.Angle[r] - t.Angle[CurrentOwnerRecord]) < 0.01f;
}

bool SecondRafterPick(int32_t& event, int32_t& record) {
  const auto& t = ElementTable;
  const int32_t picked = record, head = WorkLong18;
  const bool headIsRafter = IsRow(head) && t.Param[head] == 10;
  if (!((IsRow(picked) && t.Kind[picked] >= 10 && t.Kind[picked] <= 19) || headIsRafter)) {
    Warn(218, 395);
    return false;
  }
  int32_t h = 0;
  if (headIsRafter) {
    h = head;
  } else {
    for (int32_t n = picked; n >= picked - 6 && IsRow(n); --n) {
      if (t.Kind[n] == 10 || (t.Kind[n] == 145 && (t.Param[n] == 10 || t.Param[n] == 11))) {
        h = n;
        break;
      }
      if (t.Kind[n] > 199) return false;
    }
    if (h == 0) {
      Warn(218, 395);
      return false;
    }
  }
  if (t.Param[h] == 11) h = IsRow(h - 4) && t.Kind[h - 4] == 145 ? h - 4 : h - 5;
  if (h == CurrentOwnerRecord) {
    Warn(216, 3033);
    return false;
  }
  if (ParallelToActive(h)) {
    Warn(217, 2217);
    return false;
  }
  record = h;
  event = 110;
  up::ShowHint("", "", "", 0);
  return true;
}

bool LinePick(int32_t& event, int32_t record, int32_t hitKind, int pointText, int sameTitle, int32_t next) {
  if (hitKind == 1 || !IsRow(record)) {
    Warn(pointText, pointText == 219 ? 395 : 3035);
    return false;
  }
  if (ParallelToActive(record)) {
    Warn(217, sameTitle);
    return false;
  }
  event = next;
  up::ShowHint("", "", "", 0);
  return true;
}

}  // namespace profile_menu_picks

std::vector<int32_t> ProfileRafterHeads() {
  using namespace profile_menu_picks;
  const auto& t = ElementTable;
  std::vector<int32_t> found;
  if (!OverlayTableColumns::IsOverlay(CurrentOverlay)) return found;
  const auto o = static_cast<std::size_t>(CurrentOverlay);
  WalkChain(OverlayTable.MemberChainHead[o], OverlayTable.MemberChainTail[o], [&](int32_t r) {
    if (t.State[r] > 0 && IsRafterHead(r, false) && MarkOfRafter(r) != 0) found.push_back(r);
    return true;
  });
  for (std::size_t i = 0; i < found.size() && i < 49; ++i) FoundRecords[i + 1] = found[i];
  return found;
}

void SwitchActiveRafter() {
  using namespace profile_menu_picks;
  HelpContext = 77;
  const std::vector<int32_t> rafters = ProfileRafterHeads();
  if (rafters.empty()) return;
  if (rafters.size() <= 2) {
    const int32_t next = rafters.size() == 2 && CurrentOwnerRecord == rafters[0] ? rafters[1] : rafters[0];
    CurrentOwnerRecord = next;
    if (IsRow(next - 1)) TakeMark(static_cast<int32_t>(std::lround(ElementTable.Z2[next - 1])));
    if (ProfileTool == 1 || ProfileTool == 3 || ProfileTool == 16 || ProfileTool == 20) {
      ProfileTool = 0;
      ShowPanel(false);
    } else {
      StartToolAgain();
    }
    RedrawProfileInPlace();
    return;
  }
  ProfileMenuPickState = 9;
  ShowPanel(false);
  up::ShowHint(UiText[168], "", "", 0);
  ProfileTool = 0;
}

void ChooseActiveRafterClick(int32_t picked) {
  using namespace profile_menu_picks;
  const auto& t = ElementTable;
  const int32_t head = WorkLong18;
  const bool headPicked = IsRow(head) && head > 0 && t.Kind[head] == 145;
  if (!((IsRow(picked) && t.Kind[picked] >= 10 && t.Kind[picked] <= 19) || headPicked)) {
    Warn(168, 3043);
    return;
  }
  int32_t h = 0;
  if (!headPicked) {
    for (int32_t n = picked; n >= picked - 6 && IsRow(n); --n) {
      if (IsRafterHead(n, true) && MarkOfRafter(n) != 0) {
        h = n;
        break;
      }
      if (t.Kind[n] > 19 || t.Kind[n] < 10) return;
    }
  } else if (t.Param[head] >= 10 && t.Param[head] <= 15 && MarkOfRafter(head) != 0) {
    h = head;
  }
  if (h == 0) {
    Warn(168, 3043);
    return;
  }
  const int32_t m = MarkOfRafter(h);
  CurrentOwnerRecord = t.Owner[m];
  TakeMark(m);
  const ProfilePanelControls p = up::ProfilePanel();
  if (p.Bild8 && p.Bild8->Visible()) StartToolAgain();
  else ProfileTool = 0;
  RedrawProfileInPlace();
  ProfileMenuPickState = 1;
}

bool TakeRidgePick(int32_t& event, int32_t& record, int32_t hitKind) {
  using namespace profile_menu_picks;
  switch (RidgePickMode) {
    case 13: return SecondRafterPick(event, record);
    case 11: return LinePick(event, record, hitKind, 219, 3034, 111);
    case 12: return LinePick(event, record, hitKind, 220, 3035, 112);
    default: return true;
  }
}

void ArmRidgePick(int32_t event) {
  switch (event) {
    case 11:
      up::ShowHint(UiText[3037], "", "", 0);
      RidgePickMode = 11;
      break;
    case 10:
      up::ShowHint(UiText[3038], "", "", 0);
      RidgePickMode = 12;
      break;
    case 12:
      up::ShowHint(UiText[2997], "", "", 0);
      RidgePickMode = 13;
      break;
    default: break;
  }
}

void DeleteProfileRafter() {
  using namespace profile_menu_picks;
  auto& t = ElementTable;
  const int32_t m = CurrentRefRecord;
  if (!IsRow(int64_t{m} + 54) || t.Kind[m] != ElementKind::ProfileMark) return;
  for (int32_t r = m + 4; r <= m + 54; ++r) {
    UndoSaveRecord(r);
    t.State[r] = StateDeleted;
  }
  const int32_t h = m + 51;
  for (int32_t link : {h + 2, h + 3}) {
    UndoSaveRecord(link);
    int32_t row = t.Param[link];
    t.Param[link] = 0;
    for (int steps = 0; steps < 8 && row > 0 && IsRow(row) && t.Kind[row] + row == h; ++steps) {
      EditRangeFirst = row;
      EditRangeLast = h;
      UndoSaveRecord(row);
      t.State[row] = StateDeleted;
      const int32_t next = t.Param[row];
      t.Param[row] = 0;
      row = next;
    }
  }
  OpCode = 4;
  OpArg1 = static_cast<float>(h);
  ProfileEditRefreshOps();
  Sp_versch(0, 0, h, 2);
  UndoSaveRecord(m);
  CurrentOwnerRecord = 0;
  t.Owner[m] = 0;
  const int32_t wall = static_cast<int32_t>(std::lround(t.Z2[m]));
  if (IsRow(wall) && wall > 0) {
    UndoSaveRecord(wall);
    t.Z2[wall] = 0;
  }
  HighlightCurrentElement();
  WallFlag = 0;
  ProfileTool = 0;
  ShowPanel(false);
  RedrawProfileInPlace();
}

void TurnProfileRafterSide() {
  using namespace profile_menu_picks;
  auto& t = ElementTable;
  const int32_t m = CurrentRefRecord;
  ClearSketch();
  SelectedIndex = 2;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  if (!IsRow(int64_t{m} + 3) || t.Kind[m] != ElementKind::ProfileMark) return;
  ProfileSide = -ProfileSide;
  const float d = ProfileSide == -1 ? -0.2f : 0.2f;
  UndoSaveRecord(m + 2);
  t.X1[m + 2] += d;
  t.X2[m + 2] += d;
  const int32_t o = CurrentOverlay;
  if (OverlayTableColumns::IsOverlay(o))
    Redraw(OverlayTable.ViewX1[o], OverlayTable.ViewY1[o], OverlayTable.ViewX2[o], OverlayTable.ViewY2[o], o);
  UndoSaveRecord(m);
  float angle = t.Angle[m] + 180;
  // Kept within -180 to 180, as a new profile mark is turned.
  if (angle > 180.00001f) angle -= 360;
  t.Angle[m] = angle;
  DrawProfileToolSketch(1);
}

void FrankfurtTilePreset() {
  using namespace profile_menu_picks;
  const auto& t = ElementTable;
  const double a = IsRow(CurrentOwnerRecord) ? std::fabs(t.Angle[CurrentOwnerRecord]) : 0;
  const double b = a < 20 ? 0.32 : a <= 40 ? 0.32 + (a - 20) * 0.02 / 20 : 0.34;
  ProfileToolParams[1] = 0.32f;
  ProfileToolParams[2] = ProfileToolParams[3] = static_cast<float>(b);
  ProfileToolParams[4] = 0.04f;
  ProfileToolParams[20] = 500;
  if (DormerMode > 0)
    for (int i = 1; i <= 4; ++i) SavedToolParams(i, CancelFlag) = ProfileToolParams[static_cast<std::size_t>(i)];
}

void RestartToolForOption() {
  using namespace profile_menu_picks;
  if (ProfileTool == 11) {
    const int32_t o = ProfileToolOptions[0];
    if (o == 1 || o == 3) {
      const bool wide = ProfileToolDefaults(8, 11) == 1;
      ToolOptionLabelX[0] = wide ? -550 : -450, ToolOptionLabelY[0] = wide ? 1725 : 1675;
    } else if (o == 2 || o == 4) {
      const bool wide = ProfileToolDefaults(7, 11) == 1;
      ToolOptionLabelX[0] = wide ? 1150 : 550, ToolOptionLabelY[0] = wide ? 875 : 1175;
    }
  } else if (ProfileTool != 14 && ProfileTool != 16 && ProfileTool != 20 && ProfileTool != 21) {
    return;
  }
  SelectedIndex = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  ClearSketch();
  DrawProfileToolSketch(1);
}

void RafterUndersideToWallEdge() {
  using namespace profile_menu_picks;
  const auto& t = ElementTable;
  const int32_t h = CurrentOwnerRecord;
  if (!IsRow(int64_t{h} + 2)) return;
  const int32_t r = h + 2;
  if (ProfileSide == 1) {
    RafterRefX = t.X1[r] - ProfileBaseX, RafterRefY = t.Y1[r], ProfilePitch = t.Angle[h];
  } else {
    RafterRefX = ProfileBaseX - t.X2[r], RafterRefY = t.Y2[r], ProfilePitch = -t.Angle[h];
    RafterStartX = ProfileBaseX - t.X1[h], RafterStartY = t.Y1[h];
  }
  auto P = [](int i) -> float& { return ProfileToolParams[static_cast<std::size_t>(i)]; };
  const double tanP = TanDeg(ProfilePitch);
  if (std::fabs(tanP) < 1e-9) return;
  double top = P(1);
  if (P(3) < 999 && P(7) < 999) top = std::max<double>(P(1), P(3) - P(7));
  const double v = P(4) + (-RafterRefY - tanP * RafterRefX - top) / tanP;
  P(4) = static_cast<float>(v);
  ProfileToolDefaults(4, 1) = static_cast<float>(v);
  SelectedIndex = 0;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr1(ev, inp, a, b);
}

void LayerCutBoxClicked(bool level) {
  using namespace profile_menu_picks;
  static bool busy = false;
  const ProfilePanelControls p = up::ProfilePanel();
  platform::CheckBox* self = level ? p.chkWaag : p.chkSenk;
  platform::CheckBox* other = level ? p.chkSenk : p.chkWaag;
  if (busy || ProfileTool != 25 || !self || !self->Enabled()) return;
  auto checked = [](platform::CheckBox* c) { return c && c->Value() == 1; };
  if (checked(self) && checked(other)) {
    busy = true;
    other->SetValue(0);
    busy = false;
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  SelectedIndex = -1;
  ClearSketch();
  DrawProfileToolSketch(1);
  const int32_t word = (checked(p.chkBlatt) ? 0 : 16) + (checked(p.chkWechsel_l) ? 0 : 8) +
                       (checked(p.chkWechsel_r) ? 0 : 4) + (checked(p.chkSenk) ? 2 : 0) + (checked(p.chkWaag) ? 1 : 0);
  SetToolFlag(ToolFlagsA, 2, 21 + CurrentProfileLayer, word);
  if (ProfileToolProc layers = ProfileToolProcedure(25)) {
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    layers(ev, inp, a, b);
  }
}

int32_t ProfileToolHelpContext(int32_t tool) {
  switch (tool) {
    case 1: return 65;
    case 2: return 66;
    case 3: return 68;
    case 4: return 69;
    case 5: return 67;
    case 6: return 70;
    case 7: case 8: return 4;
    case 9: return 71;
    case 11: return 73;
    case 13: return 72;
    case 14: return 78;
    case 16: case 25: case 26: return 82;
    case 19: return 83;
    case 20: return 81;
    case 21: return 74;
    case 23: return 76;
    case 24: return 75;
    default: return 0;
  }
}

}  // namespace vovida
