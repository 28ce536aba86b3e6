// A straight house 20 x 12 m with a hip at each end, built from finished wizard pages ("OK" at the
// origin): the hip rafters where the main faces meet the hip faces, and the rafters of every face
// ending on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/kernel_registers.h"
#include "geometry/point_buffer.h"
#include "editing/delete_marked.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/rafter_division.h"
#include "shell/new_house_wizard.h"
#include "state/command_state.h"
#include "state/new_house_state.h"
#include "state/roof_plan_state.h"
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
  enum Shape { Hips, Recess, ObliqueEnd };
  // The finished pages of a straight house of 20 x 12 m, rafters only: with hips at both ends; or
  // without hips and with a recess of 1 x 2 m at the bottom-right corner (an eaves step); or a gable
  // house whose right end wall stands at 75 degrees (an oblique verge on each face there).
  static void Build(Shape shape = Hips) {
    auto& in = NewHouseInputs;
    NewHouseShape = StraightHouse;
    NewHouseBuildParts = 12;
    in[0][1] = 12, in[1][1] = 20, in[2][1] = in[3][1] = 90;
    for (int f = 18; f <= 33; ++f) in[static_cast<size_t>(f)][1] = 0.5f;
    if (shape == Hips) in[51][1] = in[57][1] = 1;
    if (shape == Recess) in[10][1] = 1, in[11][1] = 2;
    if (shape == ObliqueEnd) in[2][1] = 75;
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
  // The hip tool's "Alle" after a member of the face of `mark` was made: the marks over the outline
  // of the mark's wall line (11), the members already there (13), then the member repeated (14 or
  // 15) with the model's bevels and length.
  static void RepeatOnEqualLines(int32_t mark, int op, float bevelA, float bevelB, float length) {
    const auto& t = ElementTable;
    ASSERT_TRUE(t.IsRef(mark));
    const int32_t wall = static_cast<int32_t>(std::lround(t.Z2[mark]));
    ASSERT_TRUE(t.IsRef(wall));
    ASSERT_EQ(t.Kind[wall], 2);
    OpCode = 11;
    OpArg1 = static_cast<float>(wall);
    NewHouseStoreyOps();
    const float listEnd = OpArg2;
    ASSERT_GT(listEnd, 18000);
    OpCode = 13;
    NewHouseStoreyOps();
    OpCode = static_cast<float>(op);
    OpArg1 = listEnd, OpArg3 = bevelA, OpArg4 = bevelB, OpArg5 = length;
    NewHouseStoreyOps();
  }
  static void Delete(int32_t head) { DeleteMemberBlock(head, head - 10, head + 7); }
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

// The field division of a face counts the foot of each hip rafter as taken: the rafters of the main
// face stand evenly from the hip's side at the eaves (the hip 0.14 wide, half of it on the face,
// meeting the eaves at 45 degrees) to the hip at the other end.
TEST_F(RoadHipHouse, TheMainFacesRaftersStandEvenlyFromTheFootOfOneHipToTheOther) {
  Build();
  const auto& t = ElementTable;
  const int32_t hip = Members(150).front();
  for (int32_t mark : {t.Owner[hip - 6], t.Param[hip - 6]}) {
    // The face's extent along its wall line, from its roof-face lines.
    const double a = t.Angle[mark] * M_PI / 180, c = std::cos(a), s = -std::sin(a);
    const double xm = t.X1[mark], ym = -t.Y1[mark];
    const auto position = [&](double x, double y) { return s * (xm - x) - c * (ym - y); };
    double lo = 1e30, hi = -1e30;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (t.Kind[r] >= 5 && t.Kind[r] <= 8 && IsLiveState(t.State[r]) && t.Owner[r] == mark)
        for (double p : {position(t.X1[r], t.Y1[r]), position(t.X2[r], t.Y2[r])}) lo = std::min(lo, p), hi = std::max(hi, p);
      return true;
    });
    CurrentRefRecord = mark;
    OpCode = 10;
    NewHouseRoofOps();
    std::vector<double> p(&PointBuffer.X[80001], &PointBuffer.X[PointCursor3 + 1]);
    std::sort(p.begin(), p.end());
    ASSERT_GE(p.size(), 3u) << "mark " << mark;
    // A rafter (0.1 wide) lies just below its position: every clear gap, also those to the hips'
    // sides at the eaves, is the step less that width.
    const double step = p[1] - p[0], foot = 0.07 * std::sqrt(2.0), gap = step - 0.1;
    for (size_t i = 1; i < p.size(); ++i) EXPECT_NEAR(p[i] - p[i - 1], step, 1e-3) << "mark " << mark;
    EXPECT_NEAR(p.front() - 0.1 - (lo + foot), gap, 2e-3) << "mark " << mark;
    EXPECT_NEAR(hi - foot - p.back(), gap, 2e-3) << "mark " << mark;
  }
}

// Hips at 45 degrees between faces of 35 degrees: the bevel of each side is atan(sin phi) with the
// hip's slope phi = atan(tan 35 cos 45); the hip line runs 6.5 m square in the plan.
const float HipBevel = static_cast<float>(std::atan(std::sin(std::atan(std::tan(35 * M_PI / 180) * std::cos(M_PI / 4)))) * 180 / M_PI);
const float HipLineLength = static_cast<float>(6.5 * std::sqrt(2.0));

TEST_F(RoadHipHouse, TheHipToolsAllRepeatsTheHipOnEqualLinesThatHaveNone) {
  Build();
  const std::vector<int32_t> hips = Members(150);
  ASSERT_EQ(hips.size(), 4u);
  const auto& t = ElementTable;
  // Each member by its reference edge's plan ends (in the order the rows keep them) and rise.
  const auto shape = [&](const std::vector<int32_t>& heads) {
    std::vector<std::vector<long>> out;
    for (int32_t h : heads)
      out.push_back({std::lround(t.X1[h] * 1000), std::lround(t.Y1[h] * 1000), std::lround(t.X2[h] * 1000),
                     std::lround(t.Y2[h] * 1000), std::lround(std::fabs(t.Z2[h] - t.Z1[h]) * 1000)});
    std::sort(out.begin(), out.end());
    return out;
  };
  const auto built = shape(hips);
  for (size_t i = 1; i < hips.size(); ++i) Delete(hips[i]);
  ASSERT_EQ(Members(150).size(), 1u);
  // Operation 13 lists the member still there; 12 lists a mark's own.
  OpCode = 13;
  NewHouseStoreyOps();
  ASSERT_GE(MemberList.size(), 3u);
  EXPECT_EQ(MemberList[1], hips[0]);
  EXPECT_EQ(MemberList[2], 0);
  CurrentRefRecord = t.Owner[hips[0] - 6];
  OpCode = 12;
  NewHouseStoreyOps();
  EXPECT_EQ(MemberList[1], hips[0]);
  CurrentRefRecord = t.Param[hips[0] - 6];
  NewHouseStoreyOps();
  EXPECT_EQ(MemberList[1], hips[0]) << "listed for either of its two faces";
  // With "Winkel" and "Länge" ticked, other bevels or another length build nothing.
  const int32_t mark = t.Owner[hips[0] - 6];
  PlanToolParams[0] = 0.14f, PlanToolParams[1] = 0, PlanToolParams[2] = 0.07f, PlanToolParams[3] = 0.2f;
  HipApplyAllOptions = {-1, -1, -1};
  RepeatOnEqualLines(mark, 14, HipBevel + 1, HipBevel + 1, HipLineLength);
  EXPECT_EQ(Members(150).size(), 1u) << "other bevels";
  RepeatOnEqualLines(mark, 14, HipBevel, HipBevel, HipLineLength - 0.2f);
  EXPECT_EQ(Members(150).size(), 1u) << "another length";
  // The one-face repeat never builds on a line between two faces.
  RepeatOnEqualLines(mark, 15, HipBevel, 0, HipLineLength);
  EXPECT_EQ(Members(150).size() + Members(152).size(), 1u);
  // The matching bevels and length: the three missing hips, none twice.
  RepeatOnEqualLines(mark, 14, HipBevel, HipBevel, HipLineLength + 0.04f);
  const std::vector<int32_t> again = Members(150);
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(shape(again), built) << "the members the wizard built, with the hip tool's sizes";
  RepeatOnEqualLines(mark, 14, 0, 0, 0);
  HipApplyAllOptions = {-1, 0, 0};
  RepeatOnEqualLines(mark, 14, 0, 0, 0);
  EXPECT_EQ(Members(150).size(), 4u) << "every hip line carries its member";
}

TEST_F(RoadHipHouse, TheOneFaceRepeatBuildsTheObliqueVergeRaftersThatAreMissing) {
  Build(ObliqueEnd);
  const auto& t = ElementTable;
  const std::vector<int32_t> verges = Members(152);
  ASSERT_EQ(verges.size(), 2u) << "one oblique verge rafter on each face at the leaning end";
  EXPECT_TRUE(Members(150).empty());
  // The model: the verge rafter kept, its line the row nine before its head.
  const int32_t kept = verges[0], line = t.Owner[kept - 9], mark = t.Owner[kept];
  ASSERT_TRUE(t.IsRef(line));
  const float length = static_cast<float>(std::hypot(t.X2[line] - t.X1[line], t.Y2[line] - t.Y1[line]));
  Delete(verges[1]);
  PlanToolParams[0] = 0.12f, PlanToolParams[1] = 0.1f, PlanToolParams[2] = 0.2f;
  HipApplyAllOptions = {-1, 0, -1};
  RepeatOnEqualLines(mark, 15, 0, 0, length + 3);
  EXPECT_EQ(Members(152).size(), 1u) << "another length";
  RepeatOnEqualLines(mark, 14, 0, 0, length);
  EXPECT_EQ(Members(152).size() + Members(150).size() + Members(151).size(), 1u) << "no two-face member on a verge";
  RepeatOnEqualLines(mark, 15, 0, 0, length);
  const std::vector<int32_t> again = Members(152);
  ASSERT_EQ(again.size(), 2u) << "the missing verge rafter, the kept one not doubled";
  EXPECT_NE(t.Owner[again[0] - 9], t.Owner[again[1] - 9]) << "each on its own line";
  RepeatOnEqualLines(mark, 15, 0, 0, length);
  EXPECT_EQ(Members(152).size(), 2u);
}

// The recess steps the eaves of the bottom side: the short wall line of the step is tied to the
// bottom side's mark, the step is marked on it, and the profile's eaves tool builds the step's
// eaves and links the line to it.
TEST_F(RoadHipHouse, ACornerRecessStepsTheEavesThroughTheProfilesEavesTool) {
  Build(Recess);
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
