// The rail-wall tool under a middle purlin (body and rail by the reference face, a second run
// replacing the first) and the wall-opening trimmer in the rafter (its outline filling the rafter's
// depth, its dimension rows, and two cuts leaving it between two horizontal lines).
#include "roof/profile_tools/opening_trimmer_tool.h"
#include "roof/profile_tools/rail_wall_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Box {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};
Box Outline(int32_t head) {
  Box b;
  const auto& t = ElementTable;
  for (int32_t r = head; r < head + 4; ++r) {
    b.minX = std::min({b.minX, t.X1[r], t.X2[r]}), b.maxX = std::max({b.maxX, t.X1[r], t.X2[r]});
    b.minY = std::min({b.minY, t.Y1[r], t.Y2[r]}), b.maxY = std::max({b.maxY, t.Y1[r], t.Y2[r]});
  }
  return b;
}

class RailWallTrimmerTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    base_ = ProfileBaseX;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  int32_t MiddlePurlin() { return BuildProfileMember(test::SceneMiddlePurlinInput(mark_)); }

  int32_t RailWall(int32_t option, float distance) {
    ProfileMemberInput in;
    in.Tool = 17;
    in.Mark = mark_;
    in.Options = {option, 0, 0, 0, 0, 0};
    auto& p = in.Params;
    p[0] = 0.12f, p[1] = distance, p[2] = 2.4f, p[3] = 0.5f, p[4] = 0.1f, p[5] = 0.02f;
    return BuildProfileMember(in);
  }

  int32_t Trimmer(int32_t option, float distance) {
    ProfileMemberInput in;
    in.Tool = 18;
    in.Mark = mark_;
    in.Options = {option, 4, 0, 0, 0, 0};
    in.Params[0] = 0.1f, in.Params[1] = distance;
    return BuildProfileMember(in);
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
  float base_ = 0;
  RafterLine line_;
};

TEST_F(RailWallTrimmerTest, RailWallBodyAndRail) {
  const int32_t P = MiddlePurlin();
  ASSERT_GT(P, 0);
  struct Case {
    int32_t option;
    float distance, outer;  // outer face from the outer wall edge
  } cases[] = {{1, 0.5f, 0.38f}, {2, 0.5f, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    const int32_t body = RailWall(c.option, c.distance);
    ASSERT_GT(body, 0);
    const auto& t = ElementTable;
    const int32_t rail = body + 4;
    EXPECT_EQ(t.Param[body], 60);
    EXPECT_EQ(t.Param[rail], 60);
    // The body from the rail's top (bearing 0.5 + air 0.02) to 2.4, the rail 0.1 high on it.
    const Box b = Outline(body), r = Outline(rail);
    EXPECT_NEAR(b.minX, base_ + c.outer, 1e-5);
    EXPECT_NEAR(b.maxX, base_ + c.outer + 0.12, 1e-5);
    EXPECT_NEAR(-b.maxY, 0.52, 1e-5);
    EXPECT_NEAR(-b.minY, 2.4, 1e-5);
    EXPECT_NEAR(-r.maxY, 0.52, 1e-5);
    EXPECT_NEAR(-r.minY, 0.62, 1e-5);
    EXPECT_EQ(t.Code[P + 3] % 10, 1);
  }
  // The second run replaced the first: one live body and rail pair of the rail wall.
  int live = 0;
  for (int32_t n = P + 4; n <= ElementTable.Count; ++n)
    if (ElementTable.Kind[n] == 145 && ElementTable.Param[n] == 60 && IsLiveState(ElementTable.State[n])) ++live;
  EXPECT_EQ(live, 2);
}

TEST_F(RailWallTrimmerTest, TrimmerFillsTheRafterAndIsCut) {
  // Distance 0.8 to the wall side face with the width added: the trimmer spans 0.9 to 1.0.
  const int32_t m = Trimmer(2, 0.8f);
  ASSERT_GT(m, 0);
  const auto& t = ElementTable;
  const int32_t kinds[7] = {204, 202, 211, 180, 181, 182, 183};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.Kind[m - 3 + i], kinds[i]) << i;
  const Box b = Outline(m);
  EXPECT_NEAR(b.minX, base_ + 0.9, 1e-5);
  EXPECT_NEAR(b.maxX, base_ + 1.0, 1e-5);
  // The top edge on the rafter's top line, the lower edge the rafter's vertical depth below it.
  const double depth = 0.2 / CosDeg(30);
  EXPECT_NEAR(-std::min(t.Y1[m], t.Y2[m]), line_.Top(1.0), 1e-4);
  EXPECT_NEAR(-std::max(t.Y1[m], t.Y2[m]), line_.Top(0.9), 1e-4);
  EXPECT_NEAR(-std::max(t.Y1[m + 2], t.Y2[m + 2]), line_.Top(0.9) - depth, 1e-4);
  EXPECT_NEAR(t.Z1[m - 1], 0.1f, 1e-6);
  EXPECT_NEAR(t.Z2[m - 1], depth + TanDeg(30) * 0.1, 1e-4);

  // Cut the lower end, then the upper end: two horizontal lines, the width dimension the extent.
  const float low = static_cast<float>(line_.Top(0.9) - depth + 0.05), high = static_cast<float>(line_.Top(0.9) - 0.02);
  for (auto [option, height] : {std::pair{3, low}, std::pair{4, high}}) {
    ProfileToolOptions[1] = option;
    ProfileToolParams[3] = height;
    SelectedIndex = 3;
    int32_t ev = 0, inp = 0;
    float a = 0, bb = 0;
    xtoolnr18(ev, inp, a, bb);
    EXPECT_EQ(SelectedIndex, 3);
    EXPECT_EQ(ProfileToolParams[3], 1000);
  }
  EXPECT_NEAR(t.Y1[m + 2], -low, 1e-5);
  EXPECT_NEAR(t.Y2[m + 2], -low, 1e-5);
  EXPECT_NEAR(t.Y1[m], -high, 1e-5);
  EXPECT_NEAR(t.Y2[m], -high, 1e-5);
  for (int32_t side : {m + 1, m + 3}) {
    EXPECT_NEAR(std::max(t.Y1[side], t.Y2[side]), -low, 1e-5) << side;
    EXPECT_NEAR(std::min(t.Y1[side], t.Y2[side]), -high, 1e-5) << side;
  }
  EXPECT_NEAR(t.Z2[m - 1], high - low, 1e-5);
}

}  // namespace
}  // namespace vovida
