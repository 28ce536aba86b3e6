#include "roof/profile_tools/profile_menu.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <string>

#include "base/param_block.h"
#include "drawing/direction_aids.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/view_redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/message_box.h"
#include "roof/profile_support/profile_member_ops.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/beam_tool.h"
#include "roof/profile_tools/brace_tool.h"
#include "roof/profile_tools/eaves_step_tool.h"
#include "roof/profile_tools/eaves_tool.h"
#include "roof/profile_tools/member_lookup.h"
#include "roof/profile_tools/profile_menu_handover.h"
#include "roof/profile_tools/profile_menu_picks.h"
#include "roof/profile_tools/profile_mirror.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/opening_trimmer_tool.h"
#include "roof/profile_tools/post_tool.h"
#include "roof/profile_tools/purlin_tool.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/profile_tools/rail_wall_tool.h"
#include "roof/profile_tools/tie_tool.h"
#include "roof/profile_tools/tile_division_tool.h"
#include "roof/profile_tools/trimmer_tools.h"
#include "roof/profile_tools/ridge_batten_tools.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_plan_panel.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/command_state.h"
#include "state/dormer_state.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/plot_context.h"
#include "state/profile_tool_state.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"
#include "state/roof_tool_presets.h"
#include "state/segment_buffers.h"
#include "state/tool_values.h"
#include "state/wall_tool_state.h"
#include "state/element_input_registers.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_menu {

void ClearSketch() { ClearProfileSketch(); }

void ShowPanel(bool shown) {
  if (platform::PictureBox* p = up::ProfilePanel().Bild8) p->SetVisible(shown);
}

// Closing the tool: no tool, the profile page hidden.
void CloseTool() {
  ProfileTool = 0;
  ShowPanel(false);
}

// Entering the profile menu; false when the call ends here: a new project whose data were never
// entered, with no rafter yet, first gets the project data dialog, whose closing enters the menu
// again. On a profile with members but no active rafter the rafter tool starts (the event becomes
// 15). Events from the roof plan (40 and above) leave the view as it is and put the plan's pages away.
bool EnterMenu(int32_t& event) {
  const ProfilePanelControls panel = up::ProfilePanel();
  up::ResetCommand();
  if (panel.Bild5) panel.Bild5->SetVisible(false);
  for (platform::CommandButton* b : {panel.Befehl29, panel.Befehl30})
    if (b) b->SetVisible(false);
  WindowMode = 5;
  const bool fromProfile = event < 40;
  if (fromProfile) RedrawView(1);
  FirstPointMarked = 0;
  ClickLock = 1;
  if (panel.Bild8) panel.Bild8->SetWidth(3795);
  ActiveInputIndex = 1;
  if (fromProfile) {
    const bool members = OverlayTableColumns::IsOverlay(CurrentOverlay) &&
                         OverlayTable.MemberChainTail[static_cast<std::size_t>(CurrentOverlay)] > 0;
    if (members) {
      if (CurrentOwnerRecord == 0 && ProfileTool != 1) {
        ProfileTool = 1;
        event = 15;
      }
      if (ProfileTool != 1) HighlightCurrentElement();
    }
    if (ConcreteTopHeight == 1000 && ProjectDataDialogState == 0 && CurrentOwnerRecord == 0) {
      WorkLong9 = UpperStoreyCount;
      up::ShowProjectDataDialog();
      return false;
    }
    ShowPanel(ProfileTool != 0);
  } else {
    if (platform::PictureBox* p = RoofPanel<platform::PictureBox>("Bild10")) p->SetVisible(false);
    if (panel.Bild6) panel.Bild6->SetVisible(false);
    up::ShowModeMenu(false);
  }
  up::ShowModeMenu(true);
  up::RepaintProfileMenu(1);
  if (panel.Text1_1 && panel.Text1_1->Visible()) panel.Text1_1->SetFocus();
  ProfileMenuPickState = 1;
  return true;
}

// "Löschen" while the menu takes clicks for the tool. A member being changed is deleted: the edit
// of it is closed, then its outline and the drawing rows between its parameter rows and its head
// are taken out of view in a step of their own.
void Delete() {
  if (ProfileTool == 1) {
    DeleteProfileRafter();
    return;
  }
  if (WallFlag == 1) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    const int32_t h = WallLoopIndex;
    if (ElementTable.IsRef(h) && ElementTable.Kind[h] == ElementKind::MemberHead) {
      int32_t first = h;
      for (int32_t n = h - 1; n >= h - 10 && ElementTable.IsRef(n) && ElementTable.Kind[n] != 256; --n) first = n;
      int32_t last = h;
      while (last < h + 3 && ElementTable.IsRef(last + 1) && ElementTable.Kind[last + 1] == 145 + (last + 1 - h)) ++last;
      for (int32_t n = first; n <= last; ++n) {
        UndoSaveRecord(n);
        ElementTable.State[n] = StateDeleted;
      }
      EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    }
    WallFlag = 0;
    CloseTool();
    RedrawProfileInPlace();
    return;
  }
  WallFlag = 0;
  if (ProfileTool == 19) return;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  RedrawProfileInPlace();
  CloseTool();
}

bool IsRow(int64_t n) { return ElementTable.IsRef(n); }
bool ValidMark(int32_t m) { return IsRow(m) && ElementTable.Kind[m] == ElementKind::ProfileMark; }

// The rafter needs a mark without a rafter: the current one when it is of this profile and free,
// else the newest free mark of the profile. With none and a rafter active, a menu click on the tool
// waits for the outer wall line of a further mark (false: the call ends).
bool TakeFreeMark(int32_t event) {
  const auto& t = ElementTable;
  const int32_t m = CurrentRefRecord;
  if (ValidMark(m) && static_cast<int32_t>(t.Z1[m]) == CurrentOverlay && t.Owner[m] == 0) return true;
  int32_t found = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] == ElementKind::ProfileMark && t.State[r] >= -2 && static_cast<int32_t>(t.Z1[r]) == CurrentOverlay &&
        t.Owner[r] == 0) {
      found = r;
      return false;
    }
    return true;
  });
  if (found != 0) {
    CurrentRefRecord = found;
    CurrentOwnerRecord = 0;
    CurrentParam = t.Param[found];
    TakeProfileSideOfMark(found);
    return true;
  }
  if (event != 1 || CurrentOwnerRecord == 0) return true;
  HelpContext = 2;
  HighlightCount = 0;
  ToolPanelState = 1;
  up::ShowHint(UiText[3030], "", "", 0);
  ClickLock = 1;
  ProfileMenuPickState = 12;
  ClearSketch();
  UseGlDrawing = 0;
  return false;
}

// What single tools need at their start: the trimmers' counter, the pending pick of the ridge
// over two rafters, the opening trimmer's offer label, the tile division's members of the profile
// and the layer stack's kind list.
void PrepareToolStart(int32_t& event) {
  switch (ProfileTool) {
    case 13: WorkLong3 = 10; break;
    case 22:
      event = 11;
      RidgePickMode = 12;
      break;
    case 11:
      if (platform::Label* l = up::ProfilePanel().Bezeichnung13) l->SetCaption(UiText[213]);
      break;
    case 14:
      OpCode = 1;
      OpArg1 = static_cast<float>(CurrentRefRecord);
      OpArg2 = 1;
      RoofProfileMemberOps();
      break;
    case 25:
      if (CurrentProfileLayer == 0) CurrentProfileLayer = 8;
      // A layer the rafter already has gives way to a free one.
      OpCode = 2;
      up::CurrentWallRecordOps();
      FillProfileLayerKinds();
      break;
    default: break;
  }
}

void FillCombo(platform::ComboBox* combo, std::initializer_list<int> texts) {
  if (!combo) return;
  combo->Clear();
  for (int text : texts) combo->AddItem(UiText[static_cast<std::size_t>(text)]);
}

// Member input by line (tool 24): the member kind chosen in cmbStab (by ElementInputKind), then the
// line tool draws the member in the profile.
void StartMemberInputByLine() {
  const ProfilePanelControls panel = up::ProfilePanel();
  up::ResetCommand();
  if (platform::CheckBox* c = panel.chkLinienzug) {
    c->SetTop(1250);
    c->SetCaption(UiText[204]);
    c->SetValue(0);
    c->SetVisible(true);
  }
  HelpContext = 75;
  FillCombo(panel.cmbStab, {149, 207, 208, 203, 151, 144, 28, 147, 148});
  int text = 203;
  switch (ElementInputKind) {
    case 20: text = 149; break;
    case 21: text = 207; break;
    case 22: text = 208; break;
    case 24: text = 151; break;
    case 25: text = 144; break;
    case 26: text = 28; break;
    case 35: text = 147; break;
    case 36: text = 148; break;
    default: break;
  }
  // A brace (kind 0 or 23, or any kind the list does not name) is drawn 0.12 wide in its view.
  if (text == 203 && (ElementInputKind == 0 || ElementInputKind == 23)) {
    MemberViewSide = 23;
    MemberProfileTable(1, 23) = 0.12f;
  }
  if (panel.cmbStab) panel.cmbStab->SetText(UiText[static_cast<std::size_t>(text)]);
  WindowMode = 2;
  ToolStep = 1;
  CurrentTool = 124;
  up::HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1, 0, 0);
  if (panel.Bezeichnung29) panel.Bezeichnung29->SetVisible(false);
}

// Purlin-kind member input (tool 23): ridge or middle purlin, sill, beam, girder, steel or concrete
// part chosen in cmbStab (by MemberProfileTool). The kinds of the profile (MemberProfileTool above
// 19) are drawn with the line tool at once; the others open the element input panel first.
void StartPurlinKindInput() {
  const ProfilePanelControls panel = up::ProfilePanel();
  up::ResetCommand();
  ToolAngle = 0;
  if (panel.chkLinienzug) panel.chkLinienzug->SetVisible(false);
  HelpContext = 76;
  FillCombo(panel.cmbStab, {209, 210, 211, 144, 145, 147, 148});
  if (panel.txtStab)
    for (int16_t i = 0; i <= 10; ++i)
      if (platform::TextBox* box = panel.txtStab(i)) box->SetVisible(false);
  static constexpr int kTexts[] = {209, 210, 211, 144, 145, 147, 148};
  const int text = MemberProfileTool >= 27 && MemberProfileTool <= 33 ? kTexts[MemberProfileTool - 27] : 212;
  if (panel.cmbStab) panel.cmbStab->SetText(UiText[static_cast<std::size_t>(text)]);
  if (MemberProfileTool > 19) {
    WindowMode = 2;
    ToolStep = 2;
    CurrentTool = 126;
    up::HandleLineTool(2, 0, 0, 0, 0, PickPriority, 1, 0, 0);
    return;
  }
  if (panel.Bild5) panel.Bild5->SetVisible(true);
  if (panel.Window) panel.Window->SetVisible(true);
  CurrentTool = 126;
  up::ShowHint(UiText[2992], "", "", 0);
  WindowMode = 0;
  RedrawView(1);
  for (platform::CommandButton* b : {panel.cmdStab_ok, panel.cmdStab_uk, panel.cmdStab_Alle})
    if (b) b->SetVisible(false);
  if (panel.txtStab)
    for (int16_t i = 0; i <= 2; ++i)
      if (platform::TextBox* box = panel.txtStab(i)) box->SetVisible(false);
  if (platform::PictureBox* pic = panel.stab_bild) {
    pic->SetHeight(3000);
    pic->Cls();
    pic->SetVisible(true);
  }
  if (panel.cmbStab) panel.cmbStab->SetVisible(true);
}

// The start of the tool in ProfileTool (events 15 and 1); false when the call ends here.
bool StartTool(int32_t& event) {
  up::ReturnToFloorPlan(0);
  WindowMode = 5;
  if (event == 1) {
    xtoolnr0(0);
  } else {
    if (ProfileTool == 1) event = 1;
    xtoolnr0(2);
  }
  if (ProfileTool == 24) {
    StartMemberInputByLine();
    return false;
  }
  if (ProfileTool == 23) {
    StartPurlinKindInput();
    return false;
  }
  HighlightCurrentElement();
  if (ProfileTool == 0) {
    ShowPanel(false);
    return false;
  }
  ShowPanel(true);
  RidgePickMode = 0;
  ProfileMenuPickState = 1;
  if (platform::PictureBox* p = up::ProfilePanel().Bild8) p->SetWidth(3795);
  up::ShowHint(UiText[3027], "", "", 0);
  if (ProfileTool == 1 && !TakeFreeMark(event)) return false;
  PrepareToolStart(event);
  ClearSketch();
  DrawProfileToolSketch(1);
  return true;
}

// The value of a pick in the drawing window for the awaited parameter (event 7); false ends the call.
bool PickValue(int32_t row, int32_t hitKind, float x, float y, int32_t& inp) {
  if (ToolInputState == -1) return false;
  if (hitKind == 1) {
    inp = 3;
    InputValue = x;
    if (ToolInputState == 1) {
      InputValue = y;
      ProfileToolParams[25] = x;
    }
    ShowPanel(true);
  } else if (hitKind == 2 && ElementTable.IsRef(row)) {
    const float angle = ElementTable.Angle[row];
    if (ToolInputState == 1 && std::fabs(angle) < 0.0001f) {
      inp = 3;
      InputValue = ElementTable.Y1[row];
    } else if (ToolInputState != 1 && std::fabs(angle - 90) < 0.0001f) {
      inp = 3;
      InputValue = ElementTable.X1[row];
    }
    if (inp == 3) ShowPanel(true);
  }
  return true;
}

// A parameter label clicked: the parameter is asked again and the member built last taken back.
void Reopen(int32_t param) {
  if (ProfileTool == 1 && SelectedIndex > 14) {
    SelectedIndex = 0;
    DrawProfileToolSketch(1);
  }
  ProfileToolParams[35] = 1;
  if (param >= 0 && param < ProfileParamSlots) ProfileToolParams[static_cast<std::size_t>(param)] = 1001;
  SelectedIndex = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  if (DormerMode > 0) SavedToolParams(param, CancelFlag) = 1000;
  RedrawProfileInPlace();
  if (ProfileTool == 2 && param == 1) ProfileToolParams[5] = 0;
  if (ProfileTool == 14 && param == 2) ProfileToolParams[20] = 501;
}

// Prepares the event for the tool; false when the call ends without calling the tool. `toolA` is
// the first argument the tool receives.
bool Prepare(int32_t& event, int32_t& a, int32_t b, float x, float y, int32_t& inp, float& toolA) {
  switch (event) {
    case 2: inp = 1; break;
    case 3: Reopen(a); break;
    case 4: {
      auto key = static_cast<int16_t>(a);
      float value = 0;
      int32_t result = 0;
      up::LengthEntryKey(key, value, result, 179, 200);
      if (result == 1) {
        inp = 1;
      } else if (result == 2) {
        inp = 2;
        InputValue = value;
      } else {
        return false;
      }
      break;
    }
    case 5:
      if (ProfileTool == 1) {
        TurnProfileRafterSide();
        int32_t ev = 5, none = 0;
        float fa = 0, fb = 0;
        xtoolnr1(ev, none, fa, fb);
      } else {
        ClearSketch();
        SavedSketchSide = -SavedSketchSide;
        DrawProfileToolSketch(1);
      }
      break;
    case 6: {
      platform::PictureBox* p = up::ProfilePanel().Bild8;
      if (p) {
        p->SetAutoRedraw(false);
        p->Cls();
        p->SetAutoRedraw(true);
      }
      DrawProfileToolSketch(3);
      break;
    }
    case 7:
      if (RidgePickMode != 0) {
        const bool taken = TakeRidgePick(event, a, b);
        toolA = static_cast<float>(a);
        return taken;
      }
      if (SelectedIndex > 0 && !PickValue(a, b, x, y, inp)) return false;
      break;
    case 13: RestartToolForOption(); break;
    case 14: SwitchToolByOfferLabel(event, toolA); break;
    case 17: FrankfurtTilePreset(); break;
    case 18: SelectedIndex = ProfileTool == 20 ? 7 : ProfileTool == 21 ? 10 : 13; break;
    case 19: SelectedIndex = ProfileTool == 20 ? 8 : ProfileTool == 21 ? 11 : 14; break;
    case 20: SelectedIndex = ProfileTool == 20 || ProfileTool == 21 ? 13 : 15; break;
    case 24:
      if (ClickLock == 1) {
        if (ToolInputState == -1) return false;
        inp = 4;
      }
      break;
    case 29: PickHeightFromOtherProfile(); return false;
    case 30: PickWidthFromFloorPlan(); return false;
    case 36:
      InputValue = x;
      inp = 6;
      toolA = x;
      break;
    default: break;
  }
  return true;
}

// "Aendern": the next click in the drawing window chooses the member to change.
void ArmChange() {
  ProfileMenuPickState = 11;
  up::ResetCommand();
  ProfileTool = 19;
  xtoolnr0(2);
  up::ShowHint(UiText[252], "", "", 0);
}


// The layer marker of a head row: 7145, 7146 or 7147 (the first, second and third group of a layer
// or sill), else 0.
int32_t LayerMarker(int32_t r) {
  if (!IsRow(r)) return 0;
  const float z = ElementTable.Z1[r];
  return z == 7145 || z == 7146 || z == 7147 ? static_cast<int32_t>(z) : 0;
}

// Inside the row block of profile mark m (the rows the mark's rafter fills in place).
bool InsideRafterBlock(int32_t row, int32_t m) { return ValidMark(m) && row > m && row < m + 55; }

// The changed member's row a traced from the click (steps of the pick): false when the click ends
// here (a refused rafter); WallFlag tells whether a changeable member was found.
bool TraceChangedMember(int32_t picked, int32_t& a) {
  const auto& t = ElementTable;
  WallFlag = 0;
  a = picked;
  int32_t head = WorkLong18;
  const bool isHead = head > 0 && IsRow(head) && t.Kind[head] == ElementKind::MemberHead;
  // A layer's drawing row names the layer's head.
  if (!isHead && IsRow(picked) && t.Kind[picked] == 113) {
    const int32_t named = t.Param[picked];
    if (IsRow(named) && t.Kind[named] == ElementKind::MemberHead && LayerMarker(named) != 0) head = named;
  }
  if (head <= 0 || !IsRow(head) || t.Kind[head] != ElementKind::MemberHead) {
    bool stopped = false;
    for (int32_t n = picked; n > picked - 6 && IsRow(n); --n) {
      const int32_t k = t.Kind[n];
      if ((k >= 140 && k <= 178) || k == 131 || k == 121 || k % 10 == 0) {
        if (k == 131 || k == 121 || k % 10 == 0) WallFlag = 1;
        a = n;
        stopped = true;
        break;
      }
      if (k < 10 || k > 199) {
        a = n;
        stopped = true;
        break;
      }
    }
    if (!stopped) a = picked - 6;
    return true;
  }
  a = head;
  switch (t.Param[a]) {
    case 0:
    case 16:
      if (IsRow(int64_t{a} + 1) && t.Param[a + 1] == 140) {
        WallFlag = 1;
        a = t.Owner[a + 1] + 2;
      } else if (const int32_t marker = LayerMarker(a)) {
        WallFlag = 1;
        a -= marker == 7146 ? 4 : marker == 7147 ? 8 : 0;
      }
      break;
    case 13:
    case 15:
      WallFlag = 1;
      a -= 4;
      break;
    case 10:
      // Rafters drawn before their inputs were kept cannot be reopened.
      if (!IsRow(int64_t{CurrentRefRecord} + 4) || t.Kind[CurrentRefRecord + 4] != ToolParamKind) {
        platform::MsgBox(UiText[228], platform::MbWarning, UiText[3044]);
        return false;
      }
      WallFlag = 1;
      break;
    case 30:
      WallFlag = 1;
      if (LayerMarker(a) == 7146 && LayerMarker(a + 4) == 7147) a -= 4;
      if (LayerMarker(a) == 7147 && LayerMarker(a - 4) == 7146) a -= 8;
      break;
    case 20: case 40: case 50: case 60: case 70: case 90: case 110: case 130: case 12: case 14:
      WallFlag = 1;
      break;
    default: break;
  }
  return true;
}

// The profile mark of the changed member at row a (0 when none is found).
int32_t MarkOfChangedMember(int32_t a) {
  const auto& t = ElementTable;
  if (!IsRow(a) || !IsRow(int64_t{a} + 1)) return 0;
  if ((t.Kind[a] == ElementKind::MemberHead && LayerMarker(a) == 7145) || (t.Param[a] == 0 && t.Param[a + 1] == 140))
    return t.Owner[a];
  if (t.Param[a] == 40) {
    // A tie between two profiles belongs to the one whose rafter slopes to the current side.
    const int32_t other = t.Param[a + 1];
    if (ValidMark(other) && IsLiveState(t.State[other]) && IsRow(t.Owner[other])) {
      const float angle = t.Angle[t.Owner[other]];
      if ((ProfileSide == 1 && angle > 0) || (ProfileSide == -1 && angle < 0)) return other;
    }
    return t.Owner[a];
  }
  return t.Owner[a + 1];
}

// The tool of the changed member at row a and the row its inputs are loaded from (mode 2 a four-row
// set, 3 a two-row set); tool 0 for a row of no known kind. Trimmers reached through another row
// move a to their own head.
void ToolOfChangedMember(int32_t& a, int32_t& tool, int32_t& paramRow, int32_t& mode) {
  const auto& t = ElementTable;
  const int32_t mark = CurrentRefRecord;
  tool = 0, paramRow = 0, mode = 3;
  auto rafter = [&] { tool = 1, paramRow = mark + 4, mode = 2; };
  auto trimmerHead = [&] {
    if (IsRow(a) && t.Z2[a] != 0 && IsRow(static_cast<int64_t>(t.Z2[a]))) a = static_cast<int32_t>(t.Z2[a]);
    WallLoopIndex = a;
  };
  if (!IsRow(a)) return;
  if (t.Kind[a] == 131) {
    WallLoopIndex = a;
    tool = 13, paramRow = a - 6;
    return;
  }
  if (t.Kind[a] == 121) {
    trimmerHead();
    tool = 12, paramRow = a - 3;
    return;
  }
  if (t.Kind[a] != ElementKind::MemberHead) return;
  const bool inside = InsideRafterBlock(a, mark);
  switch (t.Param[a]) {
    case 0:
    case 16:
      if (LayerMarker(a) != 0) tool = 25, paramRow = a - 6, mode = 2;
      else if (t.Param[a] == 0) tool = IsRow(a - 1) && (t.Kind[a - 1] == 222 || t.Kind[a - 1] == 223) ? 16 : 14, paramRow = a - 5;
      else tool = 19;  // no tool of its own: the menu shows its rows
      break;
    case 10: rafter(); break;
    case 20:
      if (inside) rafter();
      else tool = 2, paramRow = a - 7;
      break;
    case 30:
      if (inside) rafter();
      else tool = 3, paramRow = IsRow(a - 8) && t.Kind[a - 8] == ToolParamKind && t.Ref[a - 8] == TwoRowSetRef ? a - 8 : a - 7;
      break;
    case 40: tool = 4, paramRow = IsRow(int64_t{a} + 1) && t.Param[a + 1] == mark ? a - 21 : a - 23; break;
    case 50:
      if (inside) rafter();
      else tool = 5, paramRow = a - 7;
      break;
    case 60: tool = 6, paramRow = a - 4; break;
    case 70: tool = 7, paramRow = a - 5; break;
    case 90: tool = 9, paramRow = a - 7; break;
    case 12: tool = 16, paramRow = a - 8; break;
    case 14: tool = IsRow(a - 1) && t.Z2[a - 1] > 0 ? 20 : 21, paramRow = a - 7; break;
    case 130: {
      const int32_t next = IsRow(int64_t{a} + 1) ? t.Param[a + 1] : 0;
      if (next == 110) {
        trimmerHead();
        tool = 11, paramRow = a - 4;
        ReadOpeningTrimmerInputs(a);
      } else if (next == 120) {
        trimmerHead();
        tool = 12, paramRow = a - 3;
      } else if (next == 130) {
        WallLoopIndex = a;
        tool = 13, paramRow = a - 6;
      }
      break;
    }
    default: break;
  }
}

// The click on the member to change: its head, its tool and its stored parameters; then the tool runs
// once on them and waits for the user's changes.
void ChangeClick(int32_t picked) {
  int32_t a = picked;
  if (!TraceChangedMember(picked, a)) return;
  if (!IsRow(a) || !IsRow(static_cast<int64_t>(a) + 1)) return;
  const int32_t markRow = MarkOfChangedMember(a);
  if (ValidMark(markRow)) {
    CurrentRefRecord = markRow;
    CurrentOwnerRecord = ElementTable.Owner[markRow];
    CurrentHeightCode = static_cast<int32_t>(ElementTable.Z1[markRow]);
  }
  if (WallFlag == 0) return;
  // Every member of the profile keeps its old outline while one is changed, so that the tools find
  // the member's copies in the floor plan (not only for the rafter's own supports).
  if (ValidMark(CurrentRefRecord)) {
    OpCode = 11;
    OpArg1 = static_cast<float>(CurrentRefRecord);
    OpArg2 = 1;
    RoofProfileUpdateOps();
  }
  xtoolnr0(1);
  WallFlag = 1;
  WindowMode = 5;
  ActiveInputIndex = 1;
  SelectedIndex = -1;
  WallLoopIndex = a;
  int32_t tool = 0, paramRow = 0, mode = 3;
  ToolOfChangedMember(a, tool, paramRow, mode);
  if (tool == 0) {
    platform::MsgBox(UiText[230], platform::MbWarning, UiText[3045]);
    WallFlag = 0;
    return;
  }
  ProfileTool = tool;
  OpCode = 0;
  // The brace keeps no parameter rows: its load finds none.
  if (tool == 9) OpCode = 1;
  else if (tool != 19) ToolParamRecordLoadOps(paramRow, mode);
  if (OpCode == 1) {
    platform::MsgBox(UiText[229], platform::MbWarning, UiText[3045]);
    ProfileTool = 19;
    WallFlag = 0;
    return;
  }
  // The tool opens with the member's stored choices.
  for (int k = 0; k <= 3; ++k) ProfileToolOptions[static_cast<std::size_t>(k)] = ToolFlag(ToolFlagsA, k, tool);
  if (tool == 25 && !PrepareProfileLayerRebuild(a)) {
    platform::MsgBox(UiText[229], platform::MbWarning, UiText[3045]);
    ProfileTool = 19;
    WallFlag = 0;
    return;
  }
  WallLoopIndex = a;
  ShowPanel(true);
  // The profile's stored members are run again for every member but the rafter.
  if (tool != 1) {
    OpCode = 1;
    OpArg1 = static_cast<float>(CurrentRefRecord);
    OpArg2 = 1;
    RoofProfileMemberOps();
  }
  ProfileMenuPickState = 1;
  SkipProfileUpdateFlag = 1;
  // The member tools are prepared on the member's row and run once on its inputs; the user's
  // changes follow as usual.
  const bool memberTool = (tool >= 1 && tool <= 7) || (tool >= 11 && tool <= 14) || tool == 16 || tool == 20 ||
                          tool == 21 || tool == 25;
  if (memberTool) {
    int32_t row = a, store = 5;
    ToolParamRecordStoreOps(row, store);
    if (ProfileToolProcedure(tool)) {
      if (const int32_t help = ProfileToolHelpContext(tool)) HelpContext = help;
      return;
    }
  }
  ClearSketch();
  DrawProfileToolSketch(1);
  int32_t none = 0;
  atools1(200, 0, none, 0, 0, 0);
}

// "Traufsprung" (event 31, the eaves tool) and "Pultsprung" (event 37, the eaves step, captioned
// "Pultversatz"): the tool waits for the pick of the wall line's outer face, which comes back as
// event 36 with its x.
void EnterEaves(int32_t event) {
  const bool step = event == 37;
  ProfileMenuPickState = 1;
  ProfileTool = step ? 20 : 16;
  xtoolnr0(3);
  ClearSketch();
  ShowPanel(true);
  DrawProfileToolSketch(1);
  HighlightCount = 0;
  OpArg2 = 0;
  DrawingWindowCommandOps(1);
  if (platform::Form* w = up::ProfilePanel().Window) w->SetCaption(UiText[step ? 3031 : 214]);
  up::ShowHint(UiText[3030], "", "", 0);
  WindowMode = 5;
  ActiveInputIndex = 1;
  // The arrow at the mark shows the profile's direction on the wall line to pick.
  if (ValidMark(CurrentRefRecord)) {
    PickedX = ElementTable.X1[CurrentRefRecord];
    PickedY = -ElementTable.Y1[CurrentRefRecord];
    DrawDirectionMarker(14, ElementTable.Angle[CurrentRefRecord]);
  }
  FocusDrawingWindow(1);
  HelpContext = step ? 3 : 82;
}

void Handle(int32_t event, int32_t record, int32_t priority, float x, float y, int32_t entry) {
  if (event == 711) {
    RidgePickMode = 0;
    return;
  }
  if (entry == 1 && !EnterMenu(event)) return;
  if (event == 82) {
    ProfileMenuPickState = 1;
    return;
  }
  if (event == 81) {
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
    CloseTool();
    RedrawProfileInPlace();
  } else if (event == 8 && ProfileMenuPickState == 1) {
    Delete();
  } else {
    if ((event == 15 || event == 1) && !StartTool(event)) return;
    if (event == 31 || event == 37) {
      EnterEaves(event);
      return;
    }
    if (event == 131) {
      ArmChange();
      return;
    }
    if (event == 25) SwitchActiveRafter();
    if (ProfileMenuPickState == 11 && event == 7) {
      ChangeClick(record);
    } else if (ProfileMenuPickState == 9 && event == 7) {
      ChooseActiveRafterClick(record);
    } else if (ProfileMenuPickState == 1) {
      int32_t inp = 0;
      float a = static_cast<float>(record);
      if (!Prepare(event, record, priority, x, y, inp, a)) return;
      if (ProfileToolProc tool = ProfileToolProcedure(ProfileTool)) {
        int32_t ev = event;
        float b = static_cast<float>(priority);
        // A value handed back from a pick in another view: the value, and the picked row.
        if (event == 36) b = static_cast<float>(record);
        const int32_t tool_ = ProfileTool;
        tool(ev, inp, a, b);
        if (const int32_t help = ProfileToolHelpContext(tool_)) HelpContext = help;
        ArmRidgePick(ev);
      }
    }
  }
  ProfileToolParams[35] = 0;
}

void ShowError() {
  std::string text;
  for (int n : {97, 2999, 3000, 3001, 3002}) text += UiText[static_cast<std::size_t>(n)] + "\r";
  text += UiText[3003];
  platform::MsgBox(text, platform::MbOk, UiText[2976]);
  WindowMode = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  RedrawProfileInPlace();
  up::ResetCommand();
}

}  // namespace profile_menu

ProfileToolProc ProfileToolProcedure(int32_t tool) {
  switch (tool) {
    case 1: return xtoolnr1;
    case 2: return xtoolnr2;
    case 3: return xtoolnr3;
    case 4: return xtoolnr4;
    case 5: return xtoolnr5;
    case 6: return xtoolnr6;
    case 7: return xtoolnr7;
    case 9: return xtoolnr9;
    case 11: return xtoolnr11;
    case 12: return EditRoofProfileChimneyTrimmer;
    case 13: return xtoolnr13;
    case 14: return xtoolnr14;
    case 16: return EditRoofProfileEaves;
    case 25: return EditRoofProfileLayers;
    case 17: return xtoolnr17;
    case 18: return xtoolnr18;
    case 20: return xtoolnr20;
    case 21: return xtoolnr21;
    case 22: return xtoolnr22;
    case 26: return ShowProfileCombo;
    default: return nullptr;
  }
}

void HideProfileEntryLine(const ProfilePanelControls& panel) {
  if (panel.Text1_1) panel.Text1_1->SetVisible(false);
  for (platform::Label* l : {panel.Bezeichnung7, panel.toolb2})
    if (l) l->SetVisible(false);
  if (panel.beftool0) panel.beftool0->SetVisible(false);
}

void atools1(int32_t event, int32_t record, int32_t& priority, float x, float y, int32_t input) {
  try {
    profile_menu::Handle(event, record, priority, x, y, input);
  } catch (const std::exception&) {
    profile_menu::ShowError();
  }
}

void xtoolnr0(int32_t nr) {
  RidgePickMode = 0;
  for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
  CurrentOptionSlot = 0;
  SketchClickToTool = 0;
  const ProfilePanelControls panel = up::ProfilePanel();
  for (platform::Label* l : {panel.Bezeichnung14, panel.Bezeichnung35, panel.Bezeichnung10})
    if (l) l->SetVisible(false);
  if (panel.Bild8) panel.Bild8->SetWidth(3795);
  WidthPickFactor = 1;
  // A pick still waiting in the work window is given up.
  if (ActiveWindowIndex == 6) {
    OpArg2 = 0;
    DrawingWindowCommandOps(3);
  }
  if (panel.Command10) {
    panel.Command10->SetCaption(UiText[2212]);
    panel.Command10->SetLeft(1270);
    panel.Command10->SetTop(555);
    panel.Command10->SetVisible(false);
  }
  if (panel.Bezeichnung33) panel.Bezeichnung33->SetVisible(false);
  // Kept over a rebuild (4): the entry line goes.
  if (nr == 4) HideProfileEntryLine(panel);
  SelectedIndex = -1;
  ProfileToolOptions[0] = ProfileToolOptions[1] = 0;
  ClickLock = 0;
  ToolOptionCaption1[0].clear();
  if (nr < 4 && OverlayTableColumns::IsOverlay(CurrentOverlay) &&
      OverlayTable.MemberChainTail[static_cast<std::size_t>(CurrentOverlay)] != ElementTable.Count)
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  if (CurrentOverlay == 2) {
    schnitt1(-1);
  } else if (nr < 3) {
    int32_t last = 0, category = 0;
    Bauteil_such(10, last, category, RidgeRafterCount);
    const int32_t mark = CurrentRefRecord;
    if (mark > 0 && mark < ElementTable.Count && ElementTable.IsRef(mark + 3)) {
      if (ElementTable.X1[mark + 2] != ElementTable.X1[mark + 3]) {
        ProfileSide = -1;
        ProfileBaseX = ElementTable.X2[mark + 3];
      } else {
        ProfileSide = 1;
        ProfileBaseX = ElementTable.X1[mark + 3];
      }
    }
    if (ProfileTool > 1) HighlightCurrentElement();
  }
  SavedSketchSide = ProfileSide;
  SectionMode = 0;
  ClickMode = 0;
  WallFlag = 0;
}

}  // namespace vovida
