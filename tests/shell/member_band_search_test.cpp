#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "shell/name_list_ops.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

// The floor plan's members around a cutting member along x from (0, 0) to (4, 0), band height 0 to
// 3, side band along y.
class MemberBandSearchTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ElementTable.Count = 2000;
    MemberFrame.VX = 0, MemberFrame.VY = 1;
    OpArg2 = 14;
    OpArg3 = 3, OpArg4 = 0, OpArg5 = 0;
    OpArg6 = 1, OpArg7 = 0;
    OpPoint6X = 0, OpPoint6Y = 0, OpPoint7X = 4, OpPoint7Y = 0;
  }
  // A sloped rafter (kind 10) from (x, y, z) rising 1 m over 2 m along x, section 0.08 x 0.2.
  static int32_t Member(int32_t m, float x, float y, float z) {
    auto& t = ElementTable;
    t.Kind[m] = 10, t.Kind[m + 1] = -1, t.State[m] = 1;
    t.X1[m] = x, t.Y1[m] = y, t.Z1[m] = z;
    t.X2[m] = x + 2, t.Y2[m] = y, t.Z2[m] = z + 1;
    t.Z1[m - 2] = 0.08f, t.Z2[m - 2] = 0.2f;
    return m;
  }
  static void Chain(std::initializer_list<int32_t> rows) {
    int32_t previous = 0;
    for (int32_t r : rows) {
      if (previous) ElementTable.Link[previous] = r;
      else OverlayTable.MemberChainHead[2] = r;
      previous = r;
    }
    OverlayTable.MemberChainTail[2] = previous;
  }
  static int32_t Find() {
    OpCode = 2;
    NameListOps();
    return static_cast<int32_t>(OpArg1);
  }
};

TEST_F(MemberBandSearchTest, MembersNearTheBandAreListed) {
  ElementTable.Mark[1] = 77;
  EXPECT_EQ(Find(), 0);  // an empty floor plan
  EXPECT_EQ(ElementTable.Mark[1], 77);

  const int32_t inside = Member(100, 1, 0.05f, 1);
  const int32_t above = Member(120, 1, 0, 3.5f);
  const int32_t beside = Member(140, 1, -0.5f, 1);
  const int32_t behind = Member(160, 6, 0, 1);
  auto& t = ElementTable;
  // Far away, but with processing rows and already cut: listed without a test.
  const int32_t cut = Member(180, 50, 50, 1);
  t.Kind[cut - 6] = 271;
  t.Owner[cut + 7] = cut + 20;
  Chain({inside, above, beside, behind, cut});
  ASSERT_EQ(Find(), 2);
  EXPECT_EQ(t.Mark[1], inside);
  EXPECT_EQ(t.Mark[2], cut);

  // The side band grows by OpArg5 on its far side.
  OpArg5 = 0.5f;
  EXPECT_EQ(Find(), 3);
  OpArg5 = 0;
  EXPECT_EQ(Find(), 2);
  // The second test point lies the member's length part along its axis: reaching into the band
  // with it is enough.
  t.Y2[beside] = 0;
  t.Z1[beside - 3] = 2.2f;
  EXPECT_EQ(Find(), 3);
}

// A level member is only tested in mode 14, or with wider thresholds (its row m - 3).
TEST_F(MemberBandSearchTest, LevelMembersByMode) {
  auto& t = ElementTable;
  const int32_t beam = Member(100, 1, 0, 1);
  t.Kind[beam] = 50;
  t.Z2[beam] = 1;
  Chain({beam});
  EXPECT_EQ(Find(), 1);
  OpArg2 = 13;
  EXPECT_EQ(Find(), 0);
  t.Z2[beam - 3] = 0.05f;
  EXPECT_EQ(Find(), 1);
}

}  // namespace
}  // namespace vovida
