// A profile member's end moved by the trim: the end's side row is shown again and the roof profile's
// eaves or ridge detail is told, by the member's category and the sign of its angle; a move along one
// axis only tells neither.
#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/base_lines.h"
#include "geometry/trim_services.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class ProfileEndTrimTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 3;
    for (int i = 0; i < 5; ++i) EditStepOps(i, 0, i + 1, 0, 1, i == 1 ? 145 : 146, 0, 0);
    p = ElementTable.Count - 3;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  void Move(int32_t op, int32_t category, float angle, float ax, float ay, float bx, float by) {
    auto& t = ElementTable;
    t.Param[p] = static_cast<float>(category);
    t.Angle[p] = angle;
    t.State[p + 1] = t.State[p + 3] = -3;
    ProfileTrimCalls.clear();
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(p), OpArg2 = ax, OpArg3 = ay, OpArg4 = bx, OpArg5 = by;
    TrimLinesToPlane();
  }
  int32_t p = 0;
};

TEST_F(ProfileEndTrimTest, EavesOrRidgeFollowTheMovedEnd) {
  const auto& t = ElementTable;
  SegmentList.X1[5] = 7.5f;
  Move(3, 10, 30, 0, 0, -0.2f, -0.1f);  // a rising rafter's start end is its eaves end
  ASSERT_EQ(ProfileTrimCalls.size(), 1u);
  EXPECT_EQ(ProfileTrimCalls[0].Kind, 1);
  EXPECT_FLOAT_EQ(ProfileTrimCalls[0].A, 0.2f);
  EXPECT_FLOAT_EQ(ProfileTrimCalls[0].B, -0.1f);
  EXPECT_EQ(t.State[p + 3], 1);
  EXPECT_FLOAT_EQ(SegmentList.X1[5], 7.5f) << "the segment list is kept across the profile's call";

  Move(3, 10, -30, 5, 4.2f, 5.1f, 4.0f);  // a falling rafter's start end is its ridge end
  ASSERT_EQ(ProfileTrimCalls.size(), 1u);
  EXPECT_EQ(ProfileTrimCalls[0].Kind, 2);
  EXPECT_FLOAT_EQ(t.X1[p - 1], 5.1f);

  Move(3, 10, 30, 0, 0, -0.2f, 0);  // along one axis only
  EXPECT_TRUE(ProfileTrimCalls.empty());
  EXPECT_EQ(t.State[p + 3], 1);

  const struct {
    int32_t op, category;
    float angle;
    bool eaves;
  } cases[] = {{3, 13, 30, true}, {4, 13, 30, false}, {3, 15, 30, false}, {4, 15, 30, true},
               {3, 15, -30, true}, {4, 13, -30, true}, {3, 20, 30, false}};
  for (const auto& c : cases) {
    Move(c.op, c.category, c.angle, 0, 0, 0.3f, 0.2f);
    EXPECT_EQ(ProfileTrimCalls.size(), c.eaves ? 1u : 0u) << c.op << " " << c.category << " " << c.angle;
    EXPECT_EQ(t.State[c.op == 3 ? p + 3 : p + 1], 1);
  }
}

}  // namespace
}  // namespace vovida
