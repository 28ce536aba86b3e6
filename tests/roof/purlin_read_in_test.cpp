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

class PurlinReadInTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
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
  RoofPlan::Element(m, 20, {3.78, -6.0}, {3.78, -6.2}, {3.90, -6.2}, {3.90, -6.0});
  RoofPlan::Element(m, 30, {0.0, -2.7}, {0.0, -2.84}, {0.14, -2.84}, {0.14, -2.7});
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

// Hip roof: a middle purlin 0.12 wide at 1.94 from each wall. At a shared hip the end is squared at
// the near-face crossing (the hip at 45 degrees meets the near face 1.94 + 0.5 - 0.5 from the wall
// corner), so the long faces' purlins run from x 1.94 to 8.06 and the hip faces' from y 1.94 to 6.06,
// meeting the neighbour's purlin in the hip corner.
TEST_F(PurlinReadInTest, HipRoofPurlinsEndSquareAtTheSharedHips) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t marks[4] = {plan.Mark(2, 90, profile), plan.Mark(4, -90, profile), plan.Mark(1, 0, profile),
                            plan.Mark(3, 180, profile)};
  UpdateProfileMarks(3, 0, 0);
  UpperStoreyCount = 2;
  for (int32_t m : marks) RoofPlan::Element(m, 50, {1.94, -4.54}, {1.94, -4.74}, {2.06, -4.74}, {2.06, -4.54});
  int32_t event = 3, input = 0;
  float a = 0, b = 0;
  xtoolgrnr11(event, input, a, b);
  const auto purlins = Members(50);
  ASSERT_EQ(purlins.size(), 4u);
  const auto& t = ElementTable;
  for (int32_t h : purlins) {
    SCOPED_TRACE(h);
    const bool longFace = t.Owner[h] == marks[0] || t.Owner[h] == marks[1];
    const double s1 = longFace ? t.X1[h] : t.Y1[h], s2 = longFace ? t.X2[h] : t.Y2[h];
    const double lo = longFace ? 1.94 : 1.94, hi = longFace ? 8.06 : 6.06;
    EXPECT_NEAR(std::min(s1, s2), lo, 1e-3);
    EXPECT_NEAR(std::max(s1, s2), hi, 1e-3);
    const double across = longFace ? t.Y1[h] : t.X1[h];
    const double expected = t.Owner[h] == marks[0] ? 6.06 : t.Owner[h] == marks[1] ? 1.94
                            : t.Owner[h] == marks[2] ? 1.94 : 8.06;
    EXPECT_NEAR(across, expected, 1e-3);
  }
}

// A sill under an eaves of two collinear wall lines: one piece per line, merged into one member.
TEST_F(PurlinReadInTest, SillUnderTwoCollinearWallLinesBecomesOneMember) {
  RoofPlan plan({{0, 0}, {0, 8}, {4, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  ElementTable.Owner[plan.Wall(3)] = m;
  ElementTable.Z2[plan.Wall(3)] = static_cast<float>(profile);
  plan.Mark(5, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(4, 0.3);
  UpdateProfileMarks(3, 0, 0);
  UpperStoreyCount = 2;
  RoofPlan::Element(m, 30, {0.0, -2.7}, {0.0, -2.84}, {0.14, -2.84}, {0.14, -2.7});
  ReadInPurlins(m);
  const auto sills = Members(30);
  ASSERT_EQ(sills.size(), 1u);
  const auto& t = ElementTable;
  EXPECT_NEAR(std::min(t.X1[sills[0]], t.X2[sills[0]]), -0.3, 1e-3);
  EXPECT_NEAR(std::max(t.X1[sills[0]], t.X2[sills[0]]), 10.3, 1e-3);
}

// A profile with more elements than the found list holds (169): every one of them is read in.
TEST_F(PurlinReadInTest, EveryElementIsReadInBeyondTheFoundList) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  UpdateProfileMarks(3, 0, 0);
  UpperStoreyCount = 2;
  constexpr int kElements = 171;
  for (int i = 0; i < kElements; ++i) {
    const double x = 0.2 + 0.02 * i;
    RoofPlan::Element(m, 20, {x, -3.0}, {x, -3.1}, {x + 0.01, -3.1}, {x + 0.01, -3.0});
  }
  ReadInPurlins(m);
  EXPECT_EQ(PurlinElementsFound.size(), static_cast<size_t>(kElements));
  EXPECT_EQ(FoundRecordCount, 169);
  EXPECT_EQ(Members(20).size(), static_cast<size_t>(kElements));
}

// Reading in every mark of a plan without marks opens the step and changes nothing; a mark with no
// readable element creates nothing.
TEST_F(PurlinReadInTest, NothingToReadInChangesNothing) {
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t count = ElementTable.Count;
  int32_t event = 3, input = 0;
  float a = 0, b = 0;
  xtoolgrnr11(event, input, a, b);
  EXPECT_EQ(ElementTable.Count, count);
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m = plan.Mark(2, 90, profile);
  const int32_t before = ElementTable.Count;
  ReadInPurlins(m);
  EXPECT_EQ(ElementTable.Count, before);
  EXPECT_TRUE(PurlinMembersCreated.empty());
}

}  // namespace
}  // namespace vovida
