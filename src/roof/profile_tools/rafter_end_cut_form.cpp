#include "roof/profile_tools/rafter_end_cut_form.h"

#include "model/edit_steps.h"
#include "model/project_file.h"
#include "roof/profile_tools/profile_redraw.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/roof_tools.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"

namespace vovida {

bool ProfileSketchEndCutClick(float x, float y) {
  if (RafterShape != 0 && RafterShape != 1 && RafterShape != 5) return false;
  const float left = ProfileSide == -1 ? 2900.0f : 100.0f;
  if (!(x > left && x < left + 350)) return false;
  const bool rafter = ProfileTool == 1 && SelectedIndex > 14 && y > 1900 && y < 2250;
  const bool dormerFront = ProfileTool == 10 && SelectedIndex > 12 && y > 1100 && y < 1450;
  if (!rafter && !dormerFront) return false;
  ShowForm12();
  return true;
}

void ShowForm12() { Form12Openings.push_back({ProfileTool, SelectedIndex, ProfileSide}); }

void Form12Ok(int32_t option, float value, float length, float angle1, float angle2) {
  if (option < 1 || option > 7) return;
  RafterEndCutKind = option - 1;
  RafterEndCutValue = value;
  RafterEndCutLength = length;
  RafterEndCutAngle1 = angle1;
  RafterEndCutAngle2 = angle2;
  ProfileToolParams[35] = 1;
  SelectedIndex = 0;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  ClearProfileSketch();
  DrawProfileToolSketch(1);
  int32_t none = 0;
  atools1(0, 0, none, 0, 0, 0);
}

}  // namespace vovida
