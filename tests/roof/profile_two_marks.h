// A profile with a second mark across the roof for the profile-menu tests: the scene's mark on
// wall 2 (base 0, side +1) and free marks of the same profile on wall 4 (base 8, side -1).
#pragma once
#include <cstdint>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "profile_rafter_scene.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/profile_mirror.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida::test {

class TwoMarkProfileTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    scene = BuildProfileMarkScene();
    NotchDepth = 1000;
    overlay = static_cast<int32_t>(ElementTable.Z1[scene.mark]);
  }

  // A free mark of the same profile on the opposite wall line (wall 4), with its row block at
  // profile x 8 facing the other way.
  int32_t OppositeMark() {
    auto& t = ElementTable;
    const int32_t line = scene.plan->Wall(4);
    CurrentOverlay = 2;
    float angle = t.Angle[line];
    WalkConnectedLines(line, angle);
    CurrentOverlay = overlay;
    ProfileLineAngle = angle;
    WorkLong23 = line;
    CurrentOwnerRecord = 0;
    t.Owner[line] = 0;  // a further mark on the same line
    int16_t two = 2;
    schnittmarke(two);
    const int32_t m = t.Count;
    ProfileSide = -1;
    AppendProfileRowBlock(m, 0, 8);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    return m;
  }

  int32_t Rafter(int32_t mark, float ridge) {
    ProfileMemberInput in = SceneRafterInput(mark);
    in.Params[19] = ridge;
    const int32_t h = BuildProfileMember(in);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    return h;
  }

  // The profile menu as the rafter tool leaves it after building on `mark`.
  void ActiveRafter(int32_t mark) {
    CurrentOverlay = overlay;
    CurrentRefRecord = mark;
    CurrentOwnerRecord = ElementTable.Owner[mark];
    ProfileTool = 1;
    WindowMode = 5;
    TakeProfileSideOfMark(mark);
  }

  ProfileRafterScene scene;
  int32_t overlay = 0;
};

}  // namespace vovida::test
