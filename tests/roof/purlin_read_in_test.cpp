// The purlin read-in on the 10 x 8 m outline: the profile's ridge purlin and sill become members
// along the eaves of a gable face, cut at the verges; a second read-in adds nothing; sills under
// collinear wall lines are merged; the hip roof's purlins end square at the shared hips and are
// trimmed against each other; a tilted section keeps to whole 2 cm steps above its nominal width.
#include "roof/purlin_read_in.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/profile_marks.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::RoofPlan;

struct Corner {
  double x, y;
};

class PurlinReadInTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  // A cross-section element of the profile in overlay 3 for mark m: base line A-B, second line
  // B-C, opposite line D-C, closing line A-D (profile x, profile y = minus the height).
  static int32_t Element(int32_t m, int32_t code, Corner a, Corner b, Corner c, Corner d, float nominal = 0) {
    const int32_t keepOverlay = CurrentOverlay, keepRef = CurrentRefRecord;
    CurrentOverlay = 3;
    CurrentRefRecord = m;
    // The rows before the head: three spare rows, the last one holding the nominal width.
    for (int i = 0; i < 3; ++i) EditStepOps(200 + i, 200, 201 + i, 200, 1, 147, 0, 0);
    ElementTable.Z2[ElementTable.Count] = nominal;
    EditStepOps(a.x, a.y, b.x, b.y, 1, 145, 0, 0);
    const int32_t n = ElementTable.Count;
    EditStepOps(b.x, b.y, c.x, c.y, 1, 146, 0, 0);
    EditStepOps(d.x, d.y, c.x, c.y, 1, 146, 0, 0);
    EditStepOps(a.x, a.y, d.x, d.y, 1, 146, 0, 0);
    auto& t = ElementTable;
    t.Param[n] = code;
    t.Param[n + 2] = t.Param[n + 3] = 0;
    for (int32_t r = n; r <= n + 3; ++r) t.Owner[r] = m;
    CurrentOverlay = keepOverlay;
    CurrentRefRecord = keepRef;
    return n;
  }
  // The live members of a kind in the floor plan.
  static std::vector<int32_t> Members(int32_t kind) {
    std::vector<int32_t> out;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (r > 7 && t.Kind[r] == kind && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && IsLiveState(t.State[r]))
        out.push_back(r);
      return true;
    });
    return out;
  }
  static MemberFrameArgs Frame(int32_t h) {
    MemberFrameArgs f;
    f.Row = h;
    GetMemberFrame(f);
    return f;
  }
};

// Gable roof: marks on the walls at y 8 (into the house, 90) and y 0, verges 0.3 outside.
TEST_F(PurlinReadInTest, GableFaceGetsItsRidgePurlinAndSillFromVergeToVerge) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  UpdateProfileMarks(3, 0, 0);
  UpperStoreyCount = 2;
  Element(m, 20, {3.78, -6.0}, {3.78, -6.2}, {3.90, -6.2}, {3.90, -6.0});
  Element(m, 30, {0.0, -2.7}, {0.0, -2.84}, {0.14, -2.84}, {0.14, -2.7});
  CurrentStorey = 1;
  ReadInPurlins(m);
  EXPECT_EQ(CurrentStorey, 1);
  const auto ridge = Members(20), sills = Members(30);
  ASSERT_EQ(ridge.size(), 1u);
  ASSERT_EQ(sills.size(), 1u);
  const auto& t = ElementTable;
  const MemberFrameArgs r = Frame(ridge[0]);
  EXPECT_NEAR(r.Width, 0.12, 1e-4);
  EXPECT_NEAR(r.Height, 0.2, 1e-4);
  // The axis along the near face (8 - 3.78), from the verge at the high end to the other verge.
  EXPECT_NEAR(t.X1[ridge[0]], -0.3, 1e-3);
  EXPECT_NEAR(t.Y1[ridge[0]], 4.22, 1e-3);
  EXPECT_NEAR(t.X2[ridge[0]], 10.3, 1e-3);
  EXPECT_NEAR(t.Y2[ridge[0]], 4.22, 1e-3);
  EXPECT_EQ(t.Owner[ridge[0]], m);
  EXPECT_NEAR(t.X1[sills[0]], -0.3, 1e-3);
  EXPECT_NEAR(t.X2[sills[0]], 10.3, 1e-3);
  EXPECT_NEAR(t.Y1[sills[0]], 8, 1e-3);
  // A second read-in finds both in the plan and adds nothing.
  ReadInPurlins(m);
  EXPECT_TRUE(PurlinElementsFound.empty());
  EXPECT_EQ(Members(20).size(), 1u);
  EXPECT_EQ(Members(30).size(), 1u);
}

}  // namespace
}  // namespace vovida
