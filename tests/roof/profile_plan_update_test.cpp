// A changed profile carried into the floor plan: the roof face's eaves edge follows the rafter's
// moved eaves end, and nothing follows while the settings keep the plan's 3D elements fixed.
#include "roof/profile_support/profile_plan_update.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "roof/profile_mark_records.h"
#include "roof/profile_marks.h"
#include "roof/profile_support/profile_update.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "roof/profile_tools/profile_member_build.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfilePlanUpdateTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    plan_->Overhang(1, 0.3);
    plan_->Overhang(3, 0.3);
    plan_->Overhang(4, 0.3);
    CurrentOverlay = 2;
    UpdateProfileMarks(3, 0, 0);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  void Rafter(float eaves) { test::BuildSceneRafter(mark_, eaves); }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0;
};

// The rafter's eaves moves 0.2 outwards: the face's eaves edge (y 8.6) follows to 8.8 and the two
// gable edges meet it again; with the switch off the plan stays as it was.
TEST_F(ProfilePlanUpdateTest, EavesEdgeFollowsTheRafter) {
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on);
    SettingsMatrix(8, 11) = on ? 1.0f : 0.0f;
    CurrentOverlay = static_cast<int32_t>(ElementTable.Z1[mark_]);
    OpCode = 11;
    OpArg1 = static_cast<float>(mark_);
    OpArg2 = 0;
    RoofProfileUpdateOps();
    Rafter(-0.8f);
    const float eaves = on ? 8.8f : 8.6f;
    int at = 0;
    for (const auto& r : test::RoofPlan::ModelFaces()) {
      EXPECT_EQ(r.owner, mark_);
      if (r.kind == 6) {
        EXPECT_NEAR(r.y1, eaves, 1e-4);
      }
      for (float y : {r.y1, r.y2}) at += std::fabs(y - eaves) < 1e-4f ? 1 : 0;
    }
    EXPECT_EQ(at, 4);  // the eaves edge and one end of each gable edge
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

}  // namespace
}  // namespace vovida
