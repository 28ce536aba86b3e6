// A straight house 20 x 12 m with a hip at each end, built from finished wizard pages ("OK" at the
// origin): the hip rafters where the main faces meet the hip faces, and the rafters of every face
// ending on them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "shell/new_house_wizard.h"
#include "state/command_state.h"
#include "state/new_house_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class RoadHipHouse : public test::ProgramTest {
 protected:
  void SetUp() override {
    test::ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }
  static void RoofPage(int page) {
    auto& in = NewHouseInputs;
    const float values[17] = {0.2f, 0.025f, 2.84f, 0.1f, 0.175f, 35, 1000, 0.14f, 0.14f,
                              1000, 1000,   1000,  0,    0.14f, 0.2f, 1000, 1000};
    for (int f = 0; f < 17; ++f) in[static_cast<size_t>(f)][static_cast<size_t>(page)] = values[f];
    in[50][static_cast<size_t>(page)] = 1;
    in[52][static_cast<size_t>(page)] = page == 5 ? 1 : 0;
    in[60][static_cast<size_t>(page)] = 1;
  }
  // The finished pages of a straight house of 20 x 12 m with hips at both ends, rafters only; or
  // without hips and with a recess of 1 x 2 m at the bottom-right corner (an eaves step).
  static void Build(bool hips = true) {
    auto& in = NewHouseInputs;
    NewHouseShape = StraightHouse;
    NewHouseBuildParts = 12;
    in[0][1] = 12, in[1][1] = 20, in[2][1] = in[3][1] = 90;
    for (int f = 18; f <= 33; ++f) in[static_cast<size_t>(f)][1] = 0.5f;
    if (hips) in[51][1] = in[57][1] = 1;
    else in[10][1] = 1, in[11][1] = 2;
    in[60][1] = 1;
    for (int page : {5, 6, 7, 8}) RoofPage(page);
    const float rafter[15] = {0.1f, 0.14f, 0, 0.14f, 0, 0, 0.365f, 0.12f, 0, 0.365f, 0.12f, 0, 0.365f, 0.75f, 0.9f};
    for (int f = 0; f < 15; ++f) in[static_cast<size_t>(f)][11] = rafter[f];
    in[50][11] = in[52][11] = in[57][11] = 1;
    in[60][11] = 1;
    in[58][14] = 3;
    NewHousePage = FinishPage;
    OpCode = 1;
    SetupNewHouseWizardPage();
    OpCode = 16;
    NewHouseWizardOps();
  }
  static std::vector<int32_t> Members(int32_t kind) {
    std::vector<int32_t> out;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t h) {
      if (t.Kind[h] == kind && t.IsRef(h + 1) && t.Kind[h + 1] == -1 && IsLiveState(t.State[h])) out.push_back(h);
      return true;
    });
    return out;
  }
};

TEST_F(RoadHipHouse, EveryHipLineGetsAHipRafterAndTheRaftersEndOnIt) {
  Build();
  const auto& t = ElementTable;
  // Four hip lines, one hip rafter each; no valleys and no oblique verges on a hip roof.
  const std::vector<int32_t> hips = Members(150);
  ASSERT_EQ(hips.size(), 4u);
  EXPECT_TRUE(Members(151).empty());
  EXPECT_TRUE(Members(152).empty());
  // Each runs in the plan from an eaves corner of the overhang outline towards the middle line of
  // the house, rising.
  for (int32_t h : hips) {
    const double dx = std::fabs(t.X2[h] - t.X1[h]), dy = std::fabs(t.Y2[h] - t.Y1[h]);
    EXPECT_GT(dx, 1) << "hip " << h;
    EXPECT_GT(dy, 1) << "hip " << h;
    EXPECT_NE(t.Z1[h], t.Z2[h]) << "hip " << h;
  }
  // Rafters on all four faces; the rafters at a hip end on it, so they are shorter than the
  // common rafters of their face.
  const std::vector<int32_t> rafters = Members(10);
  ASSERT_FALSE(rafters.empty());
  double shortest = 1e9, longest = 0;
  for (int32_t h : rafters) {
    const double l = std::hypot(t.X2[h] - t.X1[h], t.Y2[h] - t.Y1[h]);
    shortest = std::min(shortest, l), longest = std::max(longest, l);
  }
  EXPECT_LT(shortest, longest - 1);
}

// The recess steps the eaves of the bottom side: the short wall line of the step is tied to the
// bottom side's mark, the step is marked on it, and the profile's eaves tool builds the step's
// eaves and links the line to it.
TEST_F(RoadHipHouse, ACornerRecessStepsTheEavesThroughTheProfilesEavesTool) {
  Build(false);
  const auto& t = ElementTable;
  ASSERT_EQ(NewHouseEavesStepRequests.size(), 1u);
  const NewHouseEavesStep& step = NewHouseEavesStepRequests[0];
  const int32_t line = step.Line, mark = step.Mark;
  ASSERT_TRUE(t.IsRef(line));
  EXPECT_EQ(t.Kind[line], 2);
  EXPECT_EQ(t.Owner[line], mark) << "the step's line belongs to the bottom side's mark";
  // The eaves tool linked the line to the eaves it built in the profile, past the mark's base rows.
  EXPECT_GT(std::lround(t.Z2[line]), mark + 54);
  int steps = 0;
  WalkChain(OverlayTable.LineChainLast[2], OverlayTable.LineChainFirst[2], [&](int32_t r) {
    if (t.Kind[r] == 280 && IsLiveState(t.State[r]) && t.Owner[r] == mark && t.Param[r] == 1) ++steps;
    return true;
  });
  EXPECT_EQ(steps, 1) << "the eaves step marked in the floor plan";
  EXPECT_EQ(CurrentOverlay, 2);
}

}  // namespace
}  // namespace vovida
