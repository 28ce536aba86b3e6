#include "roof/profile_mark_tool.h"

#include "model/element_table.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "model/upcalls.h"
#include "platform/controls.h"
#include "roof/roof_plan_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/project_state.h"
#include "state/roof_plan_state.h"

namespace vovida {

namespace profile_mark_tool {

constexpr int32_t MarkKind = 231;

// The live profile marks of overlay 1.
int32_t CountLiveMarks() {
  const auto& t = ElementTable;
  int32_t n = 0;
  WalkChain(OverlayTable.LineChainLast[1], OverlayTable.LineChainFirst[1], [&](int32_t r) {
    if (t.Kind[r] == MarkKind && t.State[r] > 0) ++n;
    return true;
  });
  return n;
}

void Start() {
  ProfileMarkToolStarted = 1;
  ToolPanelState = 0;
  for (const char* n : {"Bezeichnung27", "Picture1"})
    if (platform::Control* c = RoofPanel<platform::Control>(n)) c->SetVisible(false);
  WindowMode = 10;
  const bool active = ElementTable.IsRef(CurrentRefRecord) && ElementTable.Kind[CurrentRefRecord] == MarkKind;
  const int32_t marks = active ? 1 : CountLiveMarks();
  for (int i = 1; i <= 7; ++i) ShowRoofPlanOption(i, active || (i != 2 && i != 5 && (i == 1 || i == 4 || marks > 0)));
  SelectRoofPlanOption(1);
  if (platform::Control* b = RoofPanel<platform::Control>("Befehl25")) b->SetVisible(false);
  ActiveInputIndex = 3;
  ClickLock = 1;
  up::ShowHint(UiText[3124], "", "", 0);
  if (platform::Form* f = up::RoofPlanPanelForm()) f->SetCaption(UiText[2339]);
}

}  // namespace profile_mark_tool

void xtoolgrnr7(int32_t& event, int32_t& input, int32_t& a, int32_t& b) {
  using namespace profile_mark_tool;
  (void)input, (void)a, (void)b;
  if (event == 1) Start();
}

}  // namespace vovida
