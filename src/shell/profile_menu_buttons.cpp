// The profile buttons of the menu window: each sets the profile-menu tool state and hands an event
// to the profile menu; "Neues Haus" opens the new-house wizard, "Ausführen" the member execution
// window.
#include "shell/profile_menu_buttons.h"

#include "geometry/point_buffer.h"
#include "model/ui_text.h"
#include "roof/roof_tools.h"
#include "shell/command_ui.h"
#include "shell/menu_window.h"
#include "shell/new_house_wizard.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/selection.h"

namespace vovida {

namespace profile_menu_buttons {

void Start(int32_t tool, int32_t event) {
  ProfileTool = tool;
  int32_t priority = 0;
  atools1(event, 0, priority, 0, 0, 0);
}

void Execute() {
  ReturnToFloorPlan(0);
  ResetCommand();
  HideToolPanel();
  WindowMode = 41;
  if (RecordList.C.size() < 2) RecordList.C.resize(2, 0);
  RecordList.C[1] = 0;
  HelpContext = 79;
  RecordList.Count = 0;
  PointBuffer.Count = 200;
  ShowHint("", UiText[252], UiText[3242], 0);
  // The member execution window belongs to the member edit tools; it is asked for by name.
  MenuWindowRequests.push_back("frmAusführen");
}

}  // namespace profile_menu_buttons

void WireProfileMenuButtons(forms::frmMenü& m) {
  using namespace profile_menu_buttons;
  m.cmdSparren.OnClick = [] { Start(1, 15); };
  m.Befehl4.OnClick = [] {
    Start(14, 15);
    if (forms::Form1* panel = Form1.IfLoaded(); panel && panel->Text1.Exists(1) && panel->Text1[1].ShownWithContainers() &&
                                                panel->Visible())
      panel->Text1[1].SetFocus();
  };
  m.Befehl31.OnClick = [&m] {
    if (m.Befehl31.Caption() == UiText[3746]) {
      OpenNewHouseWizard();
      return;
    }
    if (CurrentOwnerRecord > 0) Start(16, 31);
  };
  m.Befehl32.OnClick = [] {
    if (CurrentOwnerRecord > 0) Start(20, 37);
  };
  m.Command1.OnClick = [] {
    if (CurrentOwnerRecord <= 0) return;
    ProfileTool = 23;
    WindowMode = 5;
    int32_t priority = 0;
    atools1(131, 0, priority, 0, 0, 0);
  };
  m.cmdA.OnClick = [] { Execute(); };
}

}  // namespace vovida
