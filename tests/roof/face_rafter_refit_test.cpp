// The refit of a roof face's rafters after a profile change: which rafters are handed to the refit
// (all of the mark's, those between two points widened by 0.5, or one), never another mark's, with
// the lists of the face's bounding members prepared once; the plan mode comes back.
#include "roof/profile_support/face_rafter_refit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/param_block.h"
#include "base/trig.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_support/profile_member_ops.h"
#include "roof/profile_support/profile_update.h"
#include "roof/rafter_division.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Point {
  float x, y;
};

class RafterRefitTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileMarkScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    CurrentOverlay = 2;
  }

  // A plan rafter (kind 10, -1, and a third row) whose middle lies at measure s across the mark.
  int32_t Rafter(double s, int32_t owner) {
    const auto& t = ElementTable;
    const double K = SinDeg(t.Angle[mark_]), L = CosDeg(t.Angle[mark_]);
    const auto x = static_cast<float>(t.X1[mark_] - K * s), y = static_cast<float>(-t.Y1[mark_] - L * s);
    EditStepOps(x, y, x + 1, y, 0, 10, 0, 0);
    const int32_t c = ElementTable.Count;
    EditStepOps(x, y, x + 1, y, 0, -1, 0, 0);
    EditStepOps(x, y, x + 1, y, 0, 5, 0, 0);
    ElementTable.Owner[c] = owner;
    return c;
  }
  Point At(double s) const {
    const auto& t = ElementTable;
    return {static_cast<float>(t.X1[mark_] - SinDeg(t.Angle[mark_]) * s),
            static_cast<float>(-t.Y1[mark_] - CosDeg(t.Angle[mark_]) * s)};
  }
  std::vector<int32_t> Run(int32_t mode, int32_t single = 0) {
    RafterRefitCalls.clear();
    OpCode = 10;
    OpArg1 = static_cast<float>(mark_);
    OpArg2 = static_cast<float>(mode);
    OpArg3 = static_cast<float>(single);
    const Point p1 = At(2), p2 = At(1);
    OpPoint1X = p1.x, OpPoint1Y = p1.y, OpPoint2X = p2.x, OpPoint2Y = p2.y;
    CurrentRefRecord = mark_;
    RoofProfileUpdateOps();
    std::vector<int32_t> calls = RafterRefitCalls;
    std::sort(calls.begin(), calls.end());
    return calls;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0;
};

TEST_F(RafterRefitTest, RaftersChosenByMode) {
  const int32_t in06 = Rafter(0.6, mark_), out04 = Rafter(0.4, mark_), in24 = Rafter(2.4, mark_),
                out26 = Rafter(2.6, mark_), other = Rafter(1.5, mark_ + 1);
  PlanMode = 7;
  EXPECT_EQ(Run(1), (std::vector<int32_t>{in06, in24}));
  EXPECT_EQ(Run(0), (std::vector<int32_t>{in06, out04, in24, out26}));
  EXPECT_EQ(Run(2, out26), (std::vector<int32_t>{out26}));
  (void)other;
  EXPECT_EQ(PlanMode, 7);
  EXPECT_EQ(BuildStartRecord2, 0);
}

// A refitted rafter with cut links (the Param of the row seven or eight before it set) is then
// re-cut against its stored cut lines by the profile member operations; the others are not.
TEST_F(RafterRefitTest, RaftersWithCutLinksAreRecut) {
  auto& t = ElementTable;
  const int32_t plain = Rafter(0.6, mark_), end = Rafter(1.5, mark_), start = Rafter(2.4, mark_);
  t.Param[plain - 7] = t.Param[plain - 8] = 0;
  t.Param[end - 7] = 1;
  t.Param[start - 8] = 1;
  RoofProfileMemberRequests.clear();
  EXPECT_EQ(Run(0), (std::vector<int32_t>{plain, end, start}));
  std::vector<int32_t> recut;
  for (const RoofProfileMemberRequest& r : RoofProfileMemberRequests) {
    EXPECT_EQ(r.Op, 3);
    recut.push_back(r.Mark);
  }
  std::sort(recut.begin(), recut.end());
  EXPECT_EQ(recut, (std::vector<int32_t>{end, start}));
  EXPECT_EQ(BuildStartRecord2, 0);
}

}  // namespace
}  // namespace vovida
