#include "roof/profile_tools/profile_member_build.h"

#include <cmath>

#include "drawing/redraw.h"
#include "model/element_table.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_menu.h"
#include "roof/roof_tools.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida {

namespace profile_member_build {

// The category a tool writes into its member's first outline row.
int32_t Category(int32_t tool) {
  switch (tool) {
    case 2: return 20;
    case 3: return 30;
    case 4: return 40;
    case 5: return 50;
    case 6: case 17: return 60;
    case 7: return 70;
    case 9: return 90;
    default: return 0;
  }
}

}  // namespace profile_member_build

int32_t BuildProfileMember(const ProfileMemberInput& in) {
  using namespace profile_member_build;
  auto& t = ElementTable;
  const int32_t m = in.Mark;
  if (!t.IsRef(m) || !t.IsRef(m + ProfileRowBlock) || t.Kind[m] != 231) return 0;
  const ProfileToolProc tool = ProfileToolProcedure(in.Tool);
  if (!tool) return 0;
  CurrentRefRecord = m;
  // The member tools work on the profile's rafter.
  if (in.Tool != 1) CurrentOwnerRecord = t.Owner[m];
  CurrentOverlay = static_cast<int32_t>(std::lround(t.Z1[m]));
  if (in.Side == 0) {
    ProfileSide = t.X1[m + 2] != t.X1[m + 3] ? -1 : 1;
  } else {
    ProfileSide = in.Side;
  }
  ProfileBaseX = ProfileSide == 1 ? t.X1[m + 3] : t.X2[m + 3];
  SavedSketchSide = ProfileSide;
  for (int s = 0; s < 6; ++s) {
    const int32_t v = in.Options[static_cast<std::size_t>(s)];
    if (v == 0) continue;
    SetToolFlag(ToolFlagsA, s, in.Tool, v);
    ProfileToolOptions[static_cast<std::size_t>(s)] = v;
  }
  ProfileTool = in.Tool;
  TieHeadRecord = 0;
  SelectedIndex = -1;
  WallFlag = 0;
  ProfileToolParams = in.Params;
  // The member tools take their option slots as given (the saved per-tool state), as when a
  // profile is copied; the rafter tool always does.
  const int32_t keep = WorkLong17, keepReplay = ProfileReplayFlag;
  WorkLong17 = 4712;
  if (in.Tool != 1) ProfileReplayFlag = 1;
  const int32_t before = t.Count;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  tool(ev, inp, a, b);
  WorkLong17 = keep;
  ProfileReplayFlag = keepReplay;
  if (in.Tool == 1) return SelectedIndex == 20 ? m + ProfileRafterOffset : 0;
  if (in.Tool == 4) return SelectedIndex == 14 ? TieHeadRecord : 0;
  if (in.Tool == 9 && SelectedIndex != 12) return 0;
  if (in.Tool == 18) {
    for (int32_t r = before + 1; r <= t.Count; ++r)
      if (t.Kind[r] == 180) return r;
    return 0;
  }
  const int32_t category = Category(in.Tool);
  for (int32_t r = before + 1; r <= t.Count; ++r)
    if (t.Kind[r] == 145 && t.Param[r] == category) return r;
  return 0;
}

}  // namespace vovida
