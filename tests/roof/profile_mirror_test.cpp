#include "roof/profile_tools/profile_mirror.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/project_file.h"
#include "model/record_chains.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "platform/input.h"
#include "profile_rafter_scene.h"
#include "profile_two_marks.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "shell/tool_panel.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/profile_tool_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Corner {
  float x, y;
};

// The distinct corners of the outline rows n..n+3, sorted along x (ties by y).
std::vector<Corner> Corners(int32_t n) {
  std::vector<Corner> c;
  auto add = [&](float x, float y) {
    for (const Corner& k : c)
      if (std::fabs(k.x - x) < 1e-4f && std::fabs(k.y - y) < 1e-4f) return;
    c.push_back({x, y});
  };
  for (int32_t r = n; r < n + 4; ++r) {
    add(ElementTable.X1[r], ElementTable.Y1[r]);
    add(ElementTable.X2[r], ElementTable.Y2[r]);
  }
  std::sort(c.begin(), c.end(), [](Corner a, Corner b) { return a.x < b.x - 1e-4f || (a.x < b.x + 1e-4f && a.y < b.y); });
  return c;
}

using ProfileMirrorTest = test::TwoMarkProfileTest;

// The rafter is built again on the free mark across the ridge: its outline is the old one mirrored
// about the middle between the marks, the old rafter is cut there, and undo takes back the new
// rafter first. Each eaves cut comes back from the outline as the same end-cut kind.
TEST_F(ProfileMirrorTest, RafterIsMirroredOntoTheFreeMarkWithItsEndCut) {
  struct Case {
    int32_t kind;
    float value;
    float ridge;  // the old rafter's upper end; beyond the middle (4) it is cut back
  };
  for (const Case c : {Case{0, 0, 4}, Case{1, 0, 4}, Case{2, 0, 4.5f}, Case{5, 75, 4}}) {
    SCOPED_TRACE(c.kind);
    ResetProgramState();
    SetUp();
    RafterEndCutKind = c.kind;
    RafterEndCutValue = c.value;
    const int32_t h = Rafter(scene.mark, c.ridge);
    ASSERT_EQ(h, scene.mark + 51);
    const std::vector<Corner> before = Corners(h);
    const int32_t m2 = OppositeMark();
    ActiveRafter(scene.mark);
    RafterEndCutKind = 3;  // whatever the project holds: the mirror reads the cut from the rafter
    const int32_t rows = ElementTable.Count;
    // The new rafter's profile does not reach the plan while the switch is off: the user is told.
    platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[4696]);

    AdaptProfileMember(true);

    EXPECT_EQ(RafterEndCutKind, c.kind);
    if (c.kind == 5) {
      EXPECT_NEAR(RafterEndCutValue, c.value, 0.001);
    }
    EXPECT_EQ(CurrentRefRecord, m2);
    EXPECT_EQ(ProfileSide, -1);
    EXPECT_EQ(ElementTable.Owner[m2], m2 + 51);
    EXPECT_EQ(ProfileMenuPickState, 1);
    // The old rafter ends at the middle.
    const std::vector<Corner> cut = Corners(h);
    for (const Corner& k : cut) EXPECT_LE(k.x, 4.0001f);
    for (std::size_t i = 0; i < 4; ++i) {
      if (before[i].x <= 4) {
        EXPECT_NEAR(cut[i].x, before[i].x, 1e-4);
        EXPECT_NEAR(cut[i].y, before[i].y, 1e-4);
      }
    }
    // The new one is the cut rafter mirrored about x 4.
    std::vector<Corner> mirrored;
    for (const Corner& k : cut) mirrored.push_back({8 - k.x, k.y});
    std::sort(mirrored.begin(), mirrored.end(),
              [](Corner a, Corner b) { return a.x < b.x - 1e-4f || (a.x < b.x + 1e-4f && a.y < b.y); });
    const std::vector<Corner> built = Corners(m2 + 51);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(built[i].x, mirrored[i].x, 2e-4) << i;
      EXPECT_NEAR(built[i].y, mirrored[i].y, 2e-4) << i;
    }
    // Undo: the new rafter goes first (an interactive rafter build takes at most two steps), the
    // cut of the old one with the step before it.
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    for (int i = 0; i < 2 && ElementTable.Owner[m2] != 0; ++i) EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
    EXPECT_EQ(ElementTable.Owner[m2], 0);
    EXPECT_NEAR(Corners(h)[3].x, cut[3].x, 1e-4);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
    EXPECT_NEAR(Corners(h)[3].x, before[3].x, 1e-4);
    EXPECT_LE(ElementTable.Count, rows);
  }
}

// Without a free mark on the other side the rafter tool starts again (it asks for a wall line);
// nothing is cut or built.
TEST_F(ProfileMirrorTest, RafterWithoutAFreeMarkRestartsTheRafterTool) {
  const int32_t h = Rafter(scene.mark, 4.5f);
  const std::vector<Corner> before = Corners(h);
  ActiveRafter(scene.mark);
  AdaptProfileMember(true);
  EXPECT_EQ(BuildStartRecord3, -1001);
  EXPECT_EQ(ProfileTool, 1);
  const std::vector<Corner> after = Corners(h);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(after[i].x, before[i].x);
}

// A rising rafter takes only a free mark of side -1 further on; a falling one only a mark of side
// +1 further back; of two that qualify the older one.
TEST_F(ProfileMirrorTest, FreeOppositeMarkDependsOnTheSlopeAndTakesTheOlder) {
  const int32_t m2 = OppositeMark();
  const int32_t m3 = OppositeMark();
  ASSERT_NE(m2, m3);
  ElementTable.Owner[scene.mark] = 99;  // the first mark carries a rafter
  EXPECT_EQ(FreeOppositeProfileMark(scene.mark, true), m2);
  EXPECT_EQ(FreeOppositeProfileMark(scene.mark, false), 0);
  EXPECT_EQ(FreeOppositeProfileMark(m3, false), 0);
  ElementTable.Owner[scene.mark] = 0;
  EXPECT_EQ(FreeOppositeProfileMark(m3, false), scene.mark);
  EXPECT_EQ(FreeOppositeProfileMark(m3, true), 0);
}

// The rafter tool offers " Spiegeln" once the rafter is built and the other side has none; the
// button runs the mirror, after which the offer is gone.
TEST_F(ProfileMirrorTest, MirrorButtonIsOfferedAfterTheRafterAndRunsTheMirror) {
  Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  ActiveRafter(scene.mark);
  int32_t row = scene.mark + 4, mode = 2;
  ToolParamRecordLoadOps(row, mode);
  SelectedIndex = -1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[4696]);
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr1(ev, inp, a, b);  // the rafter entered again in the panel
  ASSERT_TRUE(Form1->Command10.Visible());
  EXPECT_EQ(Form1->Command10.Caption(), UiText[2343]);

  platform::headless::ExpectMsgBox(platform::MbResultOk, UiText[4696]);
  platform::input::Click(Form1->Command10);
  EXPECT_EQ(ElementTable.Owner[m2], m2 + 51);
  EXPECT_FALSE(Form1->Command10.Visible());
}

}  // namespace
}  // namespace vovida

namespace vovida {
namespace {

// The middle purlin just built is built again on the opposite rafter's mark at the same height.
TEST_F(ProfileMirrorTest, MiddlePurlinIsBuiltAgainOnTheOppositeRafter) {
  const int32_t h1 = Rafter(scene.mark, 4);
  const int32_t m2 = OppositeMark();
  Rafter(m2, 4);
  ActiveRafter(scene.mark);
  const int32_t p1 = BuildProfileMember(test::SceneMiddlePurlinInput(scene.mark));
  ASSERT_GT(p1, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  ActiveRafter(scene.mark);
  ASSERT_EQ(OppositeRafterMark(h1), m2);
  WorkLong1 = m2;
  ProfileTool = 5;
  ProfileToolParams[0] = 0.14f, ProfileToolParams[1] = 0.20f;
  const int32_t rows = ElementTable.Count;
  AdaptProfileMember(true);
  ASSERT_GT(ElementTable.Count, rows);
  EXPECT_EQ(CurrentRefRecord, m2);
  EXPECT_EQ(ProfileSide, -1);
  const int32_t p2 = PurlinBlockRecord;
  ASSERT_NE(p2, p1);
  // Its section is the first one's mirrored about the middle between the marks (x 4).
  std::vector<Corner> mirrored;
  for (const Corner& k : Corners(p1)) mirrored.push_back({8 - k.x, k.y});
  std::sort(mirrored.begin(), mirrored.end(),
            [](Corner a, Corner b) { return a.x < b.x - 1e-4f || (a.x < b.x + 1e-4f && a.y < b.y); });
  const std::vector<Corner> built = Corners(p2);
  ASSERT_EQ(built.size(), mirrored.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    EXPECT_NEAR(built[i].x, mirrored[i].x, 2e-4) << i;
    EXPECT_NEAR(built[i].y, mirrored[i].y, 2e-4) << i;
  }
}

}  // namespace
}  // namespace vovida
