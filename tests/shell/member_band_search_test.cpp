#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "model/element_table.h"
#include "model/settings_loader.h"
#include "shell/name_list_ops.h"
#include "state/command_state.h"
#include "state/work_registers.h"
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

// Mode 13 in the wall view: a member linked back to another wall through its row m + 2 is only cut
// when penetrations are shown (setting 146 "1") and never when it belongs to the element shown; a
// level member is only cut with that setting or its wider thresholds.
TEST_F(MemberBandSearchTest, WallViewRulesInMode13) {
  auto& t = ElementTable;
  const int32_t rafter = Member(100, 1, 0, 1);  // sloped
  const int32_t beam = Member(130, 1, 0, 1);
  t.Kind[beam] = 50, t.Z2[beam] = 1;             // level
  Chain({rafter, beam});
  OpArg2 = 13;
  PlanMode = 20;
  struct Case {
    const char* setting;
    bool linked;
    int32_t owner;  // owner of both heads; 5 is the element shown
    int32_t expected;
  } cases[] = {
      {"0", false, 0, 1},  // the rafter only
      {"1", false, 0, 2},  // the level beam too
      {"0", true, 0, 0},   // linked back: skipped without the setting
      {"1", true, 0, 2},
      {"1", true, 5, 0},   // the shown element's own members are never cut
  };
  for (const Case& c : cases) {
    SettingStrings[146] = c.setting;
    WorkLong24 = 5;
    for (int32_t m : {rafter, beam}) {
      t.Owner[m] = c.owner;
      t.Owner[m + 2] = c.linked ? 500 : 0;
      t.Owner[501] = c.linked ? m : 0;
    }
    // Row 501 can name one member only: link the rafter to 500 and the beam to 600.
    if (c.linked) t.Owner[beam + 2] = 600, t.Owner[601] = beam, t.Owner[501] = rafter;
    EXPECT_EQ(Find(), c.expected) << c.setting << " linked " << c.linked << " owner " << c.owner;
  }
  // Outside the wall view the setting does not matter: only the sloped member is tested.
  PlanMode = 1;
  SettingStrings[146] = "1";
  t.Owner[rafter] = t.Owner[beam] = 0;
  EXPECT_EQ(Find(), 1);
}

}  // namespace
}  // namespace vovida
