#include "roof/profile_tools/profile_panel_boxes.h"

#include <string>

#include "model/edit_steps.h"
#include "model/ui_text.h"
#include "platform/controls.h"
#include "roof/profile_tools/eaves_tool.h"
#include "roof/profile_tools/profile_layer_tool.h"
#include "roof/profile_tools/profile_params.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/tie_tool.h"
#include "roof/roof_tools.h"
#include "roof/upcalls.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_panel_boxes {

bool Ticked(const platform::CheckBox* b) { return b && b->Value() == 1; }
bool Usable(const platform::CheckBox* b) { return b && b->Enabled(); }

void StepBack() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001); }

// The sketch cleared and drawn again.
void FreshSketch() {
  if (platform::PictureBox* p = up::ProfilePanel().Bild8) {
    const bool keep = p->AutoRedraw();
    p->SetAutoRedraw(true);
    p->Cls();
    p->SetAutoRedraw(keep);
  }
  DrawProfileToolSketch(1);
}

// The layer stack's flags of the current layer from its five boxes, then the tool from its start.
void RestartLayers() {
  const ProfilePanelControls panel = up::ProfilePanel();
  StepBack();
  SelectedIndex = -1;
  FreshSketch();
  const int flags = (Ticked(panel.chkBlatt) ? 0 : 16) + (Ticked(panel.chkWechsel_l) ? 0 : 8) +
                    (Ticked(panel.chkWechsel_r) ? 0 : 4) + (Ticked(panel.chkSenk) ? 2 : 0) + (Ticked(panel.chkWaag) ? 1 : 0);
  SetToolFlag(ToolFlagsA, 2, 21 + CurrentProfileLayer, flags);
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  EditRoofProfileLayers(ev, inp, a, b);
}

}  // namespace profile_panel_boxes

void ProfileHalfLapBoxClick() {
  using namespace profile_panel_boxes;
  const ProfilePanelControls panel = up::ProfilePanel();
  platform::CheckBox* box = panel.chkBlatt;
  if (!Usable(box)) return;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  switch (ProfileTool) {
    case 4:
      SetToolFlag(ToolFlagsA, 4, 4, Ticked(box) ? 1 : 0);
      if (box->Caption() != UiText[398]) return;
      if (SelectedIndex > 3) SelectedIndex = 3;
      if (WallFlag == 0) StepBack();
      xtoolnr4(ev, inp, a, b);
      return;
    case 16:
      WorkLong6 = Ticked(box) ? 1 : 0;
      for (platform::CheckBox* other : {panel.chkWechsel_l, panel.chkWechsel_r})
        if (other) other->SetVisible(WorkLong6 == 1);
      StepBack();
      FreshSketch();
      SelectedIndex = 1;
      ev = 4711;
      EditRoofProfileEaves(ev, inp, a, b);
      return;
    case 25: RestartLayers(); return;
    default: return;
  }
}

void ProfileChangeBoxClick(bool left) {
  using namespace profile_panel_boxes;
  const ProfilePanelControls panel = up::ProfilePanel();
  platform::CheckBox* box = left ? panel.chkWechsel_l : panel.chkWechsel_r;
  if (!Usable(box)) return;
  switch (ProfileTool) {
    case 25: RestartLayers(); return;
    case 11: case 14: case 16: case 20: case 21: {
      SetProfileDefault(left ? 13 : 12, ProfileTool, Ticked(box) ? 1.0f : 0.0f);
      int32_t priority = 0;
      atools1(13, 0, priority, 0, 0);
      return;
    }
    default:
      // The chimney trimmer of the profile runs again from here once it is built.
      SelectedIndex = 0;
      StepBack();
      return;
  }
}

}  // namespace vovida
