// Twisted roof faces between a profile mark and the twisted-face mark made from it: finding the pair,
// the height of a parallel and of a fanned face (checked by hand against the two profiles), the face
// lines and the hatch of each kind, the purlins across the face, the rafter tool's aim, and pairs
// whose marks point about 180 degrees apart.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/profile_mark_geometry.h"
#include "roof/rafter_division.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::RoofPlan;

class TwistedFaceTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 2;
  }
  // The source mark Q on wall 2 (plan point (5, 8), direction 90, into the house) with a 45 degree
  // profile, and the twisted-face mark P at (px, 8) with direction pa and a 30 degree profile; both
  // profiles run from the eaves at profile distance -0.5 (height 2.5) to the ridge at 4.
  struct Pair {
    int32_t Q = 0, P = 0;
  };
  Pair MakePair(double px, double pa) {
    RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    const int32_t profileQ = plan.Profile(-0.5, 2.5, 4, 45);
    const int32_t profileP = plan.Profile(-0.5, 2.5, 4, 30);
    Pair p;
    p.Q = plan.Mark(2, 90, profileQ);
    CurrentOverlay = 1;
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 231, 1);
    auto& t = ElementTable;
    const int32_t hidden = t.Count;
    t.Z1[hidden] = static_cast<float>(p.Q);
    t.State[hidden] = StateDeleted;
    CurrentOverlay = 2;
    p.P = plan.Mark(4, pa, profileP);
    EXPECT_EQ(p.P, hidden + 1);
    t.X1[p.P] = static_cast<float>(px), t.Y1[p.P] = -8;
    t.Owner[plan.Wall(4)] = 0;
    CurrentOverlay = 2;
    return p;
  }
  // The height of the face at (x, y); its status in `status`.
  float Height(int32_t p, double x, double y) {
    int32_t o = p;
    float h = -99, xx = static_cast<float>(x), yy = static_cast<float>(y);
    status = 3;
    ProfileMarkGeometryOps(o, h, xx, yy, status);
    return h;
  }
  int32_t status = 0;
  static int CountRows(int32_t kind, int32_t owner, bool withHeights = false) {
    int n = 0;
    const auto& t = ElementTable;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      if (t.Kind[r] == kind && t.Owner[r] == owner && t.State[r] > 0 && (!withHeights || (t.Z1[r] != 0 && t.Z2[r] != 0)))
        ++n;
      return true;
    });
    return n;
  }
  // Heights of the two profiles at profile distance d.
  static double H45(double d) { return 2.5 + (d + 0.5); }
  static double H30(double d) { return 2.5 + (d + 0.5) * std::tan(M_PI / 6); }
};

TEST_F(TwistedFaceTest, TheTwistedMarkOfASourceMarkIsFound) {
  const Pair p = MakePair(9, 90);
  int32_t o = p.Q, mode = 1;
  float h = 0, x = 0, y = 0;
  ProfileMarkGeometryOps(o, h, x, y, mode);
  EXPECT_EQ(o, p.P);
  EXPECT_EQ(mode, 1);
  o = p.P, mode = 1;  // a mark with no twisted mark of its own stays
  ProfileMarkGeometryOps(o, h, x, y, mode);
  EXPECT_EQ(o, p.P);
  EXPECT_EQ(mode, 1);
  ElementTable.Owner[p.Q] = 0;
  o = p.Q, mode = 1;
  ProfileMarkGeometryOps(o, h, x, y, mode);
  EXPECT_EQ(mode, 0) << "a mark without a profile is refused";
}

TEST_F(TwistedFaceTest, ParallelFaceHeightBlendsTheTwoProfilesAcrossTheGap) {
  const Pair p = MakePair(9, 90);
  // On P's side the 30 degree profile, on Q's the 45 degree one, halfway the mean.
  EXPECT_NEAR(Height(p.P, 9, 6), H30(2), 1e-4);
  EXPECT_EQ(status, 0);
  EXPECT_NEAR(Height(p.P, 5, 6), H45(2), 1e-4);
  EXPECT_NEAR(Height(p.P, 7, 6), (H30(2) + H45(2)) / 2, 1e-4);
  EXPECT_NEAR(Height(p.P, 7, 8.5), 2.5, 1e-4) << "the eaves";
  EXPECT_NEAR(Height(p.P, 8, 4), 0.75 * H30(4) + 0.25 * H45(4), 1e-4) << "the ridge";
  // Angles 0.009 apart still count as parallel.
  ElementTable.Angle[p.P] = 90.009f;
  EXPECT_NEAR(Height(p.P, 7, 6), (H30(2) + H45(2)) / 2, 1e-3);
  EXPECT_EQ(status, 0);
}

TEST_F(TwistedFaceTest, ParallelFaceGetsFourBorderLinesAndItsHatch) {
  const Pair p = MakePair(9, 90);
  int32_t o = p.P, mode = 2;
  float caller = 3, x = 0, y = 0;
  ProfileMarkGeometryOps(o, caller, x, y, mode);
  EXPECT_EQ(CountRows(6, p.P), 4);
  EXPECT_EQ(CountRows(6, p.P, true), 0) << "border lines of a parallel face carry no heights";
  // 4 m across in strips of 0.2: 20 strips, the scans at both borders cross nothing.
  EXPECT_EQ(CountRows(77, p.P), 19);
  EXPECT_NEAR(RoofWidth, 0.2, 1e-6);
}

TEST_F(TwistedFaceTest, FannedFaceFollowsTheRaysThroughTheFanPoint) {
  // P at (5, 8) along 90, Q turned to 100 at (9, 8): the fan point lies at (5, -14.686) ahead of both.
  const Pair p = MakePair(5, 90);
  auto& t = ElementTable;
  t.X1[p.Q] = 9, t.Angle[p.Q] = 100;
  EXPECT_NEAR(Height(p.P, 5, 6), H30(2), 1e-4) << "on P's own ray its profile";
  EXPECT_EQ(status, 3);
  const double rQ = 22.686 / std::cos(10 * M_PI / 180);
  const double qx = 5 + std::sin(10 * M_PI / 180) * (rQ - 2), qy = -14.686 + std::cos(10 * M_PI / 180) * (rQ - 2);
  EXPECT_NEAR(Height(p.P, qx, qy), H45(2), 2e-3) << "on Q's ray its profile";

  int32_t o = p.P;
  float caller = 3, x = 0, y = 0;
  int32_t mode = 2;
  ProfileMarkGeometryOps(o, caller, x, y, mode);
  // 10 degrees in steps under which 0.2 m is seen at the farther mark: 20 steps.
  const int n = CountRows(6, p.P);
  EXPECT_EQ(n, 1 + 20 + 2 * 20);
  EXPECT_EQ(CountRows(6, p.P, true), n) << "every line of a fanned face carries its heights";
}

TEST_F(TwistedFaceTest, MarksPointingApartHaveNoFanAndNoHeight) {
  const Pair p = MakePair(5, -90);
  const float h = Height(p.P, 5, 6);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(h, -99) << "the height is left as it was";
  const int32_t before = ElementTable.Count;
  int32_t o = p.P;
  float caller = 3, x = 0, y = 0;
  int32_t mode = 2;
  ProfileMarkGeometryOps(o, caller, x, y, mode);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(ElementTable.Count, before);
}

TEST_F(TwistedFaceTest, PurlinsRunAcrossAParallelFaceAndInPiecesAcrossAFan) {
  Pair p = MakePair(9, 90);
  // A ridge purlin 0.12 wide, 0.16 high at profile distance 3.8 to 3.92 in both profiles.
  const auto purlin = [](int32_t mark, double top) {
    return RoofPlan::Element(mark, 20, {3.8, -top}, {3.92, -top}, {3.92, -(top - 0.16)}, {3.8, -(top - 0.16)});
  };
  FoundRecords[1] = purlin(p.P, 5);
  purlin(p.Q, 6.9);
  CurrentRefRecord = p.P;
  CurrentOverlay = 2;
  int32_t count = 1, mode = 6;
  float h = 0, x = 0, y = 0;
  ProfileMarkGeometryOps(count, h, x, y, mode);
  std::vector<int32_t> heads;
  const auto& t = ElementTable;
  WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
    if (t.Kind[r] == 20 && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && t.State[r] > 0) heads.push_back(r);
    return true;
  });
  ASSERT_EQ(heads.size(), 1u);
  MemberFrameArgs f;
  f.Row = heads[0];
  GetMemberFrame(f);
  EXPECT_NEAR(std::fabs(f.A1X - f.A0X), 4, 1e-3) << "from P's profile to Q's";
}

TEST_F(TwistedFaceTest, RafterToolAimsAtTheFanPointHalfARafterAside) {
  const Pair p = MakePair(5, 90);
  ElementTable.X1[p.Q] = 9, ElementTable.Angle[p.Q] = 100;
  CurrentRefRecord = p.P;
  SnapX = 5, SnapY = 8;
  ToolSide = 1;
  PickedHeight = 0.1f;
  BandDistanceOn = false;
  float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
  int32_t o = 0, mode = 7;
  (void)a3, (void)a4;
  ProfileMarkGeometryOps(o, a1, a2, a3, mode);
  // Aimed from (4.95, 8) at (5, -14.686).
  const double expected = std::atan2(22.686, 0.05) * 180 / M_PI;
  EXPECT_NEAR(ToolAngle, expected, 1e-3);
  EXPECT_NEAR(DimensionValues[1], expected, 1e-3);
  EXPECT_NEAR(DimensionValues[0], expected + 90, 1e-3);
  // A parallel pair leaves the tool alone.
  ElementTable.Angle[p.Q] = 90;
  ToolAngle = 12;
  mode = 7;
  ProfileMarkGeometryOps(o, a1, a2, a3, mode);
  EXPECT_EQ(ToolAngle, 12);
}

// One rafter on a parallel twisted face: the rafter division hands the point to the face; clicked at
// mark P the rafter starts on P's 30 degree profile at the eaves (0.5 outside); towards the ridge
// its other side (0.1 towards Q, a fortieth of the 4 m gap) lies higher, and the rafter's top is
// raised to it there (the twist is taken off by its top cut). Its section is the larger profile
// rafter depth in whole centimetres.
TEST_F(TwistedFaceTest, RafterOnAParallelFaceTakesTheProfileAtItsSide) {
  const Pair p = MakePair(9, 90);
  CurrentRefRecord = p.P;
  PickedHeight = 0.1f;
  const int32_t before = ElementTable.Count;
  float x = 9, y = 7, third = 0, fourth = 0;
  DivideRafters(x, y, third, fourth, 21);
  int32_t head = 0;
  for (int32_t r = ElementTable.Count; r > before; --r)
    if (ElementTable.Kind[r] == 10 && ElementTable.Kind[r + 1] == -1) head = r;
  ASSERT_GT(head, 0);
  MemberFrameArgs f;
  f.Row = head;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A0X, 9, 1e-4);
  EXPECT_NEAR(f.A0Y, 8.5, 1e-4);
  EXPECT_NEAR(f.A0Z, 2.5, 1e-4);
  EXPECT_NEAR(f.A1Y, 4, 1e-4);
  EXPECT_NEAR(f.A1Z, 0.975 * H30(4) + 0.025 * H45(4), 1e-3);
  EXPECT_NEAR(f.Height, 0.2, 1e-5);
  EXPECT_NEAR(f.Width, 0.1, 1e-5);
}

}  // namespace
}  // namespace vovida
