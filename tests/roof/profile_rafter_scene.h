// A small roof for the profile-editor tests: a 10 x 8 outline, a profile mark on the second wall
// line and the profile's rafter at 30 degrees (0.2 deep, boarding 0.024, eaves end at x -0.6 from
// the wall's outer face, ridge end at 4).
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof_plan_builder.h"
#include "state/main_window_state.h"

namespace vovida::test {

// Builds (or rebuilds) the rafter of mark m with its eaves end at profile x `eaves`; its head row.
inline int32_t BuildSceneRafter(int32_t m, float eaves = -0.6f) {
  ProfileMemberInput in;
  in.Tool = 1;
  in.Mark = m;
  in.Options = {1, 8, 9, 11, 5, 5};
  auto& p = in.Params;
  p[1] = 0, p[2] = 0.2f, p[3] = 2.0f, p[4] = 0.10f, p[5] = 0.15f, p[6] = 0.12f, p[7] = 0.10f, p[8] = 30;
  p[14] = 0.024f, p[15] = 0, p[18] = eaves, p[19] = 4, p[21] = 0.3f, p[22] = 0.3f;
  return BuildProfileMember(in);
}

struct ProfileRafterScene {
  std::unique_ptr<RoofPlan> plan;
  int32_t mark = 0, rafter = 0;
};

// The outline and the mark alone. Call after ResetProgramState.
inline ProfileRafterScene BuildProfileMarkScene() {
  ProfileRafterScene s;
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOverlay = 2;
  s.plan = std::make_unique<RoofPlan>(std::vector<std::pair<double, double>>{{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  OpCode = static_cast<float>(s.plan->Wall(2));
  int16_t six = 6;
  schnittmarke(six);
  s.mark = CurrentRefRecord;
  return s;
}

// With the rafter; the edit step is closed afterwards.
inline ProfileRafterScene BuildProfileRafterScene() {
  ProfileRafterScene s = BuildProfileMarkScene();
  NotchDepth = 1000;
  s.rafter = BuildSceneRafter(s.mark);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  return s;
}

}  // namespace vovida::test
