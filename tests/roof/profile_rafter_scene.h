// A small roof for the profile-editor tests: a 10 x 8 outline (or `width` x 8), a profile mark on
// the second wall line and the profile's rafter at 30 degrees (0.2 deep, boarding 0.024, eaves end
// at x -0.6 from the wall's outer face, ridge end at 4).
#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "geometry/quad_rows.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/eaves_tool.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"

namespace vovida::test {

// The inputs of the scene's rafter of mark m: from a sill at (0.10, 2.00) at `pitch` degrees,
// 0.2 deep, eaves end at profile x `eaves`, ridge end at 4.
inline ProfileMemberInput SceneRafterInput(int32_t m, float pitch = 30, float eaves = -0.6f) {
  ProfileMemberInput in;
  in.Tool = 1;
  in.Mark = m;
  in.Options = {1, 8, 9, 11, 5, 5};
  auto& p = in.Params;
  p[1] = 0, p[2] = 0.2f, p[3] = 2.0f, p[4] = 0.10f, p[5] = 0.15f, p[6] = 0.12f, p[7] = 0.10f, p[8] = pitch;
  p[14] = 0.024f, p[15] = 0, p[18] = eaves, p[19] = 4, p[21] = 0.3f, p[22] = 0.3f;
  return in;
}

// Builds (or rebuilds) the rafter of mark m with its eaves end at profile x `eaves`; its head row.
inline int32_t BuildSceneRafter(int32_t m, float eaves = -0.6f) {
  return BuildProfileMember(SceneRafterInput(m, 30, eaves));
}

// The inputs of a middle purlin of mark m: 0.14 x 0.20, 0.05 of rafter left above its notch, at 2.0.
inline ProfileMemberInput SceneMiddlePurlinInput(int32_t m) {
  ProfileMemberInput in;
  in.Tool = 5;
  in.Mark = m;
  in.Options = {5, 1, 0, 0, 0, 0};
  in.Params[0] = 0.14f, in.Params[1] = 0.20f, in.Params[2] = 0.05f, in.Params[6] = 2.0f;
  return in;
}

struct ProfileRafterScene {
  std::unique_ptr<RoofPlan> plan;
  int32_t mark = 0, rafter = 0;
};

// The outline (`width` x 8) and the mark alone. Call after ResetProgramState.
inline ProfileRafterScene BuildProfileMarkScene(double width = 10) {
  ProfileRafterScene s;
  WriteProjectStartRows();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentOverlay = 2;
  s.plan = std::make_unique<RoofPlan>(std::vector<std::pair<double, double>>{{0, 0}, {0, 8}, {width, 8}, {width, 0}});
  OpCode = static_cast<float>(s.plan->Wall(2));
  int16_t six = 6;
  schnittmarke(six);
  s.mark = CurrentRefRecord;
  return s;
}

// The mark and its rafter with the edit step still open (NotchDepth 1000, the standard depth).
inline ProfileRafterScene BuildOpenProfileRafterScene(double width = 10) {
  ProfileRafterScene s = BuildProfileMarkScene(width);
  NotchDepth = 1000;
  s.rafter = BuildSceneRafter(s.mark);
  return s;
}

// With the rafter; the edit step is closed afterwards.
inline ProfileRafterScene BuildProfileRafterScene() {
  ProfileRafterScene s = BuildOpenProfileRafterScene();
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  return s;
}

// The rafter of the other roof side of a `width` x 8 scene, mirrored about x = width from the
// rafter line l (meeting it at the ridge x = width / 2): a second mark of the profile overlay and a
// rafter outline (kind 145, code 2003, Param 10) it owns. With `ownProfile` the mark gets its own
// base rows (three rows at mark + 1..3 with base x `width`) and the rafter is written with the
// mark as its reference row.
struct OppositeRafter {
  int32_t mark = 0, rafter = 0;
};
inline OppositeRafter AddOppositeRafter(const RafterLine& l, float width, bool ownProfile) {
  OppositeRafter o;
  const int32_t overlay = CurrentOverlay;
  AppendRecord(0, 0, width, -4, 0, 0, 180, 11, 231, 1);
  o.mark = ElementTable.Count;
  ElementTable.Z1[o.mark] = static_cast<float>(overlay);
  if (ownProfile)
    for (int i = 0; i < 3; ++i) AppendRecord(0, 0, width, 0, width, 1, 0, 0, 200, 1);
  const double xe = l.EavesX, c1x = xe + 0.2 * SinDeg(30), c1h = l.Top(xe) - 0.2 * CosDeg(30);
  const double ridge = width / 2;
  auto px = [width](double xi) { return width - xi; };
  const int32_t savedRef = CurrentRefRecord;
  if (ownProfile) CurrentRefRecord = o.mark;
  PointInSegmentAxes(px(ridge), -l.Top(ridge), px(xe), -l.Top(xe), px(c1x), -c1h, px(ridge), -l.Bottom(ridge), 145, 2003,
                     0);
  CurrentRefRecord = savedRef;
  o.rafter = ElementTable.Count - 3;
  ElementTable.Param[o.rafter] = 10;
  ElementTable.Owner[o.mark] = o.rafter;
  return o;
}

// A plain eaves driven on mark m's rafter as the drivers do it: the first call with the eaves
// reference `eavesX` (plan x) and the floor-plan line, then the overhang (option 1) or the eaves
// height (option 2) and the build; the head row of the first eaves piece.
inline int32_t DriveScenePlainEaves(int32_t m, int32_t rafter, float value, float eavesX, int32_t planLine,
                                    int32_t option = 1, bool quiet = true) {
  ProfileTool = 16;
  SelectedIndex = -1;
  WallFlag = 0;
  CurrentRefRecord = m;
  CurrentOwnerRecord = rafter;
  CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[m]);
  SetToolFlag(ToolFlagsA, 0, 16, option);
  for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
  WorkLong17 = quiet ? 4712 : 0;
  ToolBatchRun = 1;
  int32_t ev = 0, inp = 0;
  float a = eavesX, b = static_cast<float>(planLine);
  EditRoofProfileEaves(ev, inp, a, b);
  ProfileToolParams[4] = value;
  ProfileToolParams[10] = 1000;
  WorkLong6 = 0;
  SelectedIndex = 4;
  EditRoofProfileEaves(ev, inp, a, b);
  WorkLong17 = 0;
  ToolBatchRun = 0;
  return static_cast<int32_t>(std::lround(OpArg4));
}

// A tile division of mark m's profile as the tile tool leaves it: its two parameter rows, a
// dimension, the division record (kind 222: eaves batten 0.35 + overhang 0.05 from x -0.6, spacing
// 0.33, five spaces) and the division's first section; the section's head row.
inline int32_t AddSceneTileDivision(int32_t m) {
  auto& t = ElementTable;
  CurrentRefRecord = m;
  CurrentOverlay = static_cast<int32_t>(t.Z1[m]);
  ProfileTool = 14;
  for (int i = 0; i <= 32; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = 1000;
  auto& p = ProfileToolParams;
  p[0] = 0.1f, p[1] = 0.35f, p[2] = 0.33f, p[5] = 0.024f, p[6] = 0.03f, p[7] = 0.05f, p[8] = 0.05f, p[9] = 0.02f;
  p[10] = 0.04f, p[11] = 0, p[12] = 0, p[13] = 0;
  int32_t zero = 0, three = 3;
  ToolParamRecordStoreOps(zero, three);
  AppendRecord(0.1f, 0, 0, 0, 1, 1, 0, 8, 226, 1);
  AppendRecord(5, 0.33f, -0.6f, 1.77f, 0.1f, 1, 30, 8, 222, 1);
  AppendRecord(1, 0, -0.6f, 1.77f, 0, 300, 30, 8, 213, 1);
  PointInSegmentAxes(-0.6, -1.87, 4, -4.5, 4, -4.55, -0.6, -1.92, 145, 0, 0);
  const int32_t division = t.Count - 3;
  t.Owner[division] = m;
  t.Param[division] = 0;
  t.Param[division + 1] = 140;
  t.Owner[division + 1] = division - 2;
  return division;
}

}  // namespace vovida::test
