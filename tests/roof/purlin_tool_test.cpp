// The ridge purlin, middle purlin and sill tools on a profile with a 30 degree rafter: the rows of
// each member's block, where the position rules put the member, the notch label, the sill's wall,
// and a re-run in place taken back by undo.
#include "roof/profile_tools/purlin_tool.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/tool_param_records.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/rafter_tool.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class PurlinToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileValueC = 0;
  }

  ProfileMemberInput Purlin(int32_t tool, std::array<int32_t, 6> options) const {
    ProfileMemberInput in;
    in.Tool = tool;
    in.Mark = mark_;
    in.Options = options;
    in.Params[0] = 0.14f;
    in.Params[1] = 0.20f;
    in.Params[2] = 0.05f;  // square depth of rafter left above the notch
    return in;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
  RafterLine line_;
};

TEST_F(PurlinToolTest, BlockAndPositionByTheRules) {
  const double c30 = CosDeg(30);
  struct Case {
    const char* what;
    int32_t tool;
    std::array<int32_t, 6> options;
    float p3, p6;
    double outerX;  // expected outer edge
    double top;     // expected top edge (nan: on the notch line at the outer edge)
    int32_t category;
  };
  const double onNotch = std::nan("");
  const Case cases[] = {
      // Defaults: centred under the ridge point, the top from the notch depth.
      {"ridge purlin, distance from the ridge", 2, {5, 10, 0, 0, 0, 0}, 1000, 1000, 4 - 0.07, onNotch, 20},
      {"ridge purlin, centre given", 2, {5, 2, 0, 0, 0, 0}, 1000, 3.5f, 3.5 - 0.07, onNotch, 20},
      {"middle purlin, outer edge given", 5, {5, 1, 0, 0, 0, 0}, 1000, 2.0f, 2.0, onNotch, 50},
      {"middle purlin, inner edge given", 5, {5, 2, 0, 0, 0, 0}, 1000, 2.0f, 2.0 - 0.14, onNotch, 50},
      // Bottom edge at 2.50 given: the top is 2.70, the outer edge as typed.
      {"middle purlin, bottom edge given", 5, {8, 1, 0, 0, 0, 0}, 1.2f, 1000, 1.2, 2.70, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileMemberInput in = Purlin(c.tool, c.options);
    if (c.options[0] == 8) in.Params[2] = 2.5f;
    in.Params[3] = c.p3;
    in.Params[6] = c.p6;
    const int32_t H = BuildProfileMember(in);
    ASSERT_GT(H, 0);
    const auto& t = ElementTable;
    EXPECT_EQ(t.Param[H], c.category);
    EXPECT_EQ(PurlinBlockRecord, H);
    // Parameter rows, then notch, position, notch label, height mark and section label.
    EXPECT_EQ(t.Kind[H - 7], 256);
    EXPECT_EQ(t.Ref[H - 7], 1773);
    const int32_t kinds[5] = {204, 202, 219, 206, 211};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.Kind[H - 5 + i], kinds[i]) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Kind[H + i], 145 + i);
    EXPECT_NEAR(ProfileValueA, c.outerX, 1e-5);
    const double top = std::isnan(c.top) ? line_.Top(c.outerX) - 0.05 / c30 : c.top;
    EXPECT_NEAR(ProfileValueB, top, 1e-5);
    // The outline: from the outer edge 0.14 wide, 0.20 high below the top.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 4; ++i) {
      minX = std::min({minX, t.X1[H + i], t.X2[H + i]}), maxX = std::max({maxX, t.X1[H + i], t.X2[H + i]});
      minY = std::min({minY, t.Y1[H + i], t.Y2[H + i]}), maxY = std::max({maxY, t.Y1[H + i], t.Y2[H + i]});
    }
    EXPECT_NEAR(minX, c.outerX, 1e-5);
    EXPECT_NEAR(maxX, c.outerX + 0.14, 1e-5);
    EXPECT_NEAR(-minY, top, 1e-5);
    EXPECT_NEAR(-maxY, top - 0.2, 1e-5);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// The notch depth: the typed depth with no offsets; the notch label is shown unless the depth left
// is the standard one; a member below the rafter gets an empty notch row.
TEST_F(PurlinToolTest, NotchRowAndLabel) {
  NotchDepth = 0.15f;  // rafter 0.2 deep: the standard notch leaves 0.05
  ProfileMemberInput in = Purlin(5, {5, 1, 0, 0, 0, 0});
  in.Params[6] = 2.0f;
  int32_t H = BuildProfileMember(in);
  ASSERT_GT(H, 0);
  EXPECT_EQ(ElementTable.State[H - 3], StateDeleted);  // standard: no label
  EXPECT_NEAR(ElementTable.Z1[H - 3], 0.05, 1e-6);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);

  in.Params[2] = 0.08f;
  H = BuildProfileMember(in);
  EXPECT_EQ(ElementTable.State[H - 3], StateShown);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);

  // Top edge given 1 m below the rafter: an empty notch row kept by its owner 300.
  in.Options = {6, 1, 0, 0, 0, 0};
  in.Params[2] = static_cast<float>(line_.Top(2.0) - 1.0);
  in.Params[3] = 2.0f;
  H = BuildProfileMember(in);
  ASSERT_GT(H, 0);
  EXPECT_EQ(ElementTable.Kind[H - 5], 200);
  EXPECT_EQ(ElementTable.Owner[H - 5], 300);
  EXPECT_EQ(ElementTable.State[H - 3], StateDeleted);
}

// The sill: set back from the wall face, its wall down to the wall's bottom; a wall bottom not
// below the sill gives a 0.1 stub; a wall width below 0.01 hides the wall.
TEST_F(PurlinToolTest, SillWithItsWall) {
  struct Case {
    const char* what;
    float bottom, width;
    bool full;
    int32_t wallState;
  };
  const Case cases[] = {
      {"full wall", 0.0f, 0.3f, true, StateShown},
      {"stub", 5.0f, 0.3f, false, StateShown},
      {"no width", 0.0f, 0.0f, true, StateDeleted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileMemberInput in = Purlin(3, {5, 1, 0, 0, 0, 0});
    in.Params[7] = 0.5f;  // set back 0.5 from the wall face at 0
    in.Params[8] = c.bottom;
    in.Params[9] = c.width;
    in.Params[19] = 0;
    const int32_t H = BuildProfileMember(in);
    ASSERT_GT(H, 0);
    const auto& t = ElementTable;
    EXPECT_EQ(t.Param[H], 30);
    EXPECT_EQ(t.Kind[H - 8], 256);
    EXPECT_EQ(t.Kind[H - 6], 202);
    EXPECT_NEAR(ProfileValueA, 0.5, 1e-6);
    const double under = ProfileValueB - 0.2;
    for (int i = 4; i <= 7; ++i) {
      EXPECT_EQ(t.Kind[H + i], 110) << i;
      EXPECT_EQ(t.State[H + i], c.wallState) << i;
    }
    // The outer face runs from below the wall's bottom (or 0.1 below the sill) up to the sill.
    const double low = c.full ? c.bottom - 0.1 : under - 0.1;
    EXPECT_NEAR(std::max(-t.Y1[H + 4], -t.Y2[H + 4]), under, 1e-5);
    EXPECT_NEAR(std::min(-t.Y1[H + 4], -t.Y2[H + 4]), low, 1e-5);
    EXPECT_EQ(t.Code[H + 7] % 10, 2);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

// A stored purlin re-run with changed values rewrites its block in place; undo gives back every row.
TEST_F(PurlinToolTest, RerunInPlaceAndUndo) {
  ProfileMemberInput in = Purlin(5, {5, 1, 0, 0, 0, 0});
  in.Params[6] = 2.0f;
  const int32_t H = BuildProfileMember(in);
  ASSERT_GT(H, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const test::RowSnapshot before = test::TakeRowsAnyZeroSign(H - 7, H + 3);

  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  ProfileTool = 5;
  SelectedIndex = -1;
  WallFlag = 1;
  WallLoopIndex = H;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = 0.16f, ProfileToolParams[1] = 0.24f, ProfileToolParams[2] = 0.05f;
  ProfileToolParams[4] = ProfileToolParams[5] = 0, ProfileToolParams[6] = 2.5f;
  WorkLong17 = 4712;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr5(ev, inp, a, b);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_NEAR(ProfileValueA, 2.5, 1e-6);
  EXPECT_NEAR(ElementTable.Z1[H - 1], 0.16, 1e-6);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(before, test::TakeRowsAnyZeroSign(H - 7, H + 3));
}

}  // namespace
}  // namespace vovida
