// The birdsmouth converter: contacts found from the members' bodies, their dispatch (crossing
// converter, component, computed notch), the computed notch rows checked against values worked
// out by hand, and the processing-pair test.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/member_faces.h"
#include "machines/birdsmouth.h"
#include "machines/birdsmouth_geometry.h"
#include "machines/linked_processings.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "state/command_state.h"
#include "state/machine_processing_list.h"
#include "state/machine_transfer_options.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

constexpr double Deg = M_PI / 180.0;

class BirdsmouthTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    SettingsMatrix(5, 26) = 1;
    // The part's head row, as the driver writes it before the converters run.
    NextMachineListRow();
    MachineProcessingList.Kind[1] = -801;
    WorkLong25 = 1;
  }

  static int32_t Member(double x1, double y1, double z1, double x2, double y2, double z2, double w, double h,
                        int32_t kind) {
    test::MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2;
    s.width = w, s.height = h, s.category = kind;
    return test::BuildMember(s);
  }

  // A rafter of slope 30 (10 x 20) running up towards -y over x -0.1 to 0, whose bottom face
  // passes 0.05 below the top edge of a level purlin (14 x 14, top at 2.84, y -0.07 to 0.07) at
  // the purlin's eaves side. The purlin runs along x, or turned by `turn` degrees in plan.
  void RafterOnPurlin(double turn = 0, int32_t purlinKind = 30) {
    z0_ = 2.79 - 0.93 * std::tan(30 * Deg) + 0.2 / std::cos(30 * Deg);
    rafter_ = Member(0, 1, z0_, 0, -3, z0_ + 4 * std::tan(30 * Deg), 0.1, 0.2, 10);
    const double c = std::cos(turn * Deg), s = std::sin(turn * Deg);
    purlin_ = Member(-1 * c - 0.07 * s, -1 * s + 0.07 * c, 2.84, 1 * c - 0.07 * s, 1 * s + 0.07 * c, 2.84, 0.14,
                     0.14, purlinKind);
  }

  static void Convert(int32_t member, int32_t only = 0) {
    OpCode = static_cast<float>(member), OpArg9 = 16001, OpArg1 = static_cast<float>(only);
    ConvertBirdsmouths();
  }

  double z0_ = 0;
  int32_t rafter_ = 0, purlin_ = 0;
};

TEST_F(BirdsmouthTest, MemberTouchingNothingGetsNoRow) {
  const int32_t beam = Member(0, 0, 3, 4, 0, 3, 0.1, 0.2, 70);
  Member(0, 3, 3, 4, 3, 3, 0.1, 0.2, 70);
  Convert(beam);
  EXPECT_EQ(MachineProcessingCount, 1);
  EXPECT_TRUE(LinkedProcessingCalls.empty());
}

// A purlin across the rafter in plan runs along the rafter's V axis: the contact is a square
// crossing, handed to the crossing converter's plan method, from either member's side. The rafter
// gets the notch at the purlin's lower corner: depth (2.84 - 2.79) across the rafter, its slope and
// the corner's place along the rafter in the side view. The purlin gets the contact markers at the
// rafter's two faces (0.9 and 1.0 from its start), merged into one row for machine types 1 and 8.
TEST_F(BirdsmouthTest, SquareCrossingGoesToTheCrossingConverter) {
  struct Case {
    int type;
    std::vector<std::pair<double, double>> markers;  // P5, P3 of the purlin's rows
  };
  const Case cases[] = {{1, {{0.9, 0.1}}}, {8, {{0.9, 0.1}}}, {7, {{0.9, 0}, {1.0, 0}}}, {3, {{0.9, 0}, {1.0, 0}}}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.type);
    ResetProgramState();
    SetUp();
    SettingsMatrix(5, 26) = k.type;
    RafterOnPurlin();
    Convert(rafter_);
    ASSERT_EQ(LinkedProcessingCalls.size(), 1u);
    EXPECT_EQ(LinkedProcessingCalls[0].A, rafter_);
    EXPECT_EQ(LinkedProcessingCalls[0].B, purlin_);
    EXPECT_EQ(LinkedProcessingCalls[0].Part, 16001);
    EXPECT_EQ(LinkedProcessingCalls[0].Method, 0);
    const auto& L = MachineProcessingList;
    ASSERT_EQ(MachineProcessingCount, 2);
    EXPECT_EQ(L.P1[2], 2);
    EXPECT_EQ(L.P2[2], 0);
    EXPECT_NEAR(L.P3[2], 0.05 * std::cos(30 * Deg), 1e-5);
    EXPECT_NEAR(L.P4[2], 0.030, 1e-5);
    EXPECT_NEAR(L.P5[2], 0.93 * std::cos(30 * Deg) + (2.84 - z0_) * std::sin(30 * Deg), 1e-5);
    EXPECT_EQ(L.P8[2], 0);
    EXPECT_EQ(L.Kind[2], 16001);
    EXPECT_EQ(L.State[2], 1);
    // The purlin: the rafter's faces inside it; a purlin-rafter pair is a joint of the model.
    LinkedProcessingCalls.clear();
    MachineProcessingCount = 1;
    Convert(purlin_);
    ASSERT_EQ(LinkedProcessingCalls.size(), 1u);
    EXPECT_EQ(LinkedProcessingCalls[0].A, purlin_);
    EXPECT_EQ(LinkedProcessingCalls[0].B, rafter_);
    EXPECT_EQ(LinkedProcessingCalls[0].Method, 0);
    ASSERT_EQ(MachineProcessingCount, 1 + static_cast<int32_t>(k.markers.size()));
    for (size_t i = 0; i < k.markers.size(); ++i) {
      const int32_t r = 2 + static_cast<int32_t>(i);
      EXPECT_EQ(L.P1[r], 6);
      EXPECT_EQ(L.P2[r], 1) << "the rafter lies on the purlin's top face";
      EXPECT_NEAR(L.P5[r], k.markers[i].first, 1e-5);
      EXPECT_NEAR(L.P3[r], k.markers[i].second, 1e-5);
      EXPECT_EQ(L.State[r], 1);
    }
  }
  // Markers switched off ("Markierer" not ticked): none.
  ResetProgramState();
  SetUp();
  MachineTransferOptions[6] = 1;
  RafterOnPurlin();
  Convert(purlin_);
  EXPECT_EQ(MachineProcessingCount, 1);
}

// The contact faces of the square crossing, the notch computed from them: seat on the purlin's
// top, heel on its side, root at the heel's edge on a side face of the rafter. The heel plane runs
// across the rafter, so the notch has no side angle: one row P2 = 0 with the root's depth below the
// bottom face, the slope and the root's place along the rafter, whichever side the root lies on.
TEST_F(BirdsmouthTest, ComputedNotchOfARafterOnAPurlin) {
  RafterOnPurlin();
  Convert(rafter_, purlin_);  // leaves the contact faces in the PointBuffer
  MachineProcessingCount = 1;  // without the crossing converter's row
  int32_t first = 0, last = 0;
  for (int32_t k = 1; k < 20000; ++k) {
    const int32_t marker = static_cast<int32_t>(std::lround(PointBuffer.Attr5[k]));
    if (marker == purlin_ && first == 0) first = k;
    if (first > 0 && marker != 0 && marker != purlin_) break;
    if (first > 0 && (PointBuffer.X[k] != 0 || PointBuffer.Y[k] != 0)) last = k;
  }
  ASSERT_GT(first, 0);
  MemberAxes m, c;
  m.S = {0, 1, z0_};
  m.W = {0, -std::cos(30 * Deg), std::sin(30 * Deg)};
  m.V = {1, 0, 0};
  m.U = {0, std::sin(30 * Deg), std::cos(30 * Deg)};
  m.f = 0.1, m.g = 0.2, m.Kind = 10, m.Row = rafter_;
  c.S = {-1, 0.07, 2.84}, c.E = {1, 0.07, 2.84};
  c.W = {1, 0, 0}, c.V = {0, 1, 0}, c.U = {0, 0, 1};
  c.f = 0.14, c.g = 0.14, c.Kind = 30, c.Row = purlin_;
  BirdsmouthCall call;
  ComputeBirdsmouth(call, m, c, 16001, first, last);
  ASSERT_EQ(MachineProcessingCount, 2);
  const auto& L = MachineProcessingList;
  // Depth of the purlin's edge (y 0.07, z 2.84) above the bottom face, perpendicular to it.
  const double depth = 0.05 * std::cos(30 * Deg);
  // Along the rafter from S to that edge.
  const double along = 0.93 * std::cos(30 * Deg) + (2.84 - z0_) * std::sin(30 * Deg);
  EXPECT_EQ(L.P1[2], 2);
  EXPECT_EQ(L.P2[2], 0);
  EXPECT_NEAR(L.P3[2], depth, 1e-4);
  EXPECT_NEAR(L.P4[2], 0.030, 1e-5);
  EXPECT_NEAR(L.P5[2], along, 1e-4);
  EXPECT_EQ(L.Side[2], 0);
  EXPECT_EQ(L.Flag[2], 7);
  EXPECT_EQ(L.Kind[2], 16001);
  EXPECT_EQ(L.State[2], 1);
  // The purlin's width comes with every row of a notch in the bottom face under a level purlin.
  EXPECT_NEAR(call.PurlinWidth, 0.14, 1e-6);
}

// Machine types 2 and 5 mark the notch only: its depth, the member's slope and its place.
TEST_F(BirdsmouthTest, MarkerRowForMachineTypesTwoAndFive) {
  for (int type : {2, 5}) {
    ResetProgramState();
    SetUp();
    SettingsMatrix(5, 26) = type;
    RafterOnPurlin();
    Convert(rafter_, purlin_);
    MachineProcessingCount = 1;
    int32_t first = 0, last = 0;
    for (int32_t k = 1; k < 20000; ++k) {
      const int32_t marker = static_cast<int32_t>(std::lround(PointBuffer.Attr5[k]));
      if (marker == purlin_ && first == 0) first = k;
      if (first > 0 && (PointBuffer.X[k] != 0 || PointBuffer.Y[k] != 0)) last = k;
    }
    MemberAxes m, c;
    m.S = {0, 1, z0_};
    m.W = {0, -std::cos(30 * Deg), std::sin(30 * Deg)};
    m.V = {1, 0, 0};
    m.U = {0, std::sin(30 * Deg), std::cos(30 * Deg)};
    m.f = 0.1, m.g = 0.2, m.Kind = 10, m.Row = rafter_;
    c.S = {-1, 0.07, 2.84}, c.E = {1, 0.07, 2.84};
    c.W = {1, 0, 0}, c.V = {0, 1, 0}, c.U = {0, 0, 1};
    c.f = 0.14, c.g = 0.14, c.Kind = 30, c.Row = purlin_;
    BirdsmouthCall call;
    ComputeBirdsmouth(call, m, c, 16001, first, last);
    ASSERT_EQ(MachineProcessingCount, 2) << "type " << type;
    const auto& L = MachineProcessingList;
    EXPECT_EQ(L.P2[2], 0);
    EXPECT_NEAR(L.P3[2], 0.05 * std::cos(30 * Deg), 1e-4);
    EXPECT_NEAR(L.P4[2], 0.030, 1e-5) << "the rafter's slope";
    EXPECT_EQ(L.Flag[2], 0);
  }
}

// A purlin turned in plan under the rafter (a hip situation) is no square crossing: the program
// computes the notch. The seat (the purlin's level top) runs square across the rafter, the heel
// (its turned side face) is the one side: one row P2 = 1 with the slope, the heel's angle to the
// rafter axis in plan (90 - turn), and the root at the purlin's top edge where it leaves the rafter's
// side face at x = 0 (y = 0.07 / cos(turn)): its place along the rafter, its depth above the bottom
// face, its place across (the full width 0.1), and the purlin's width. Machine type 7 asks the
// component first, which answers that it failed; the program computes the notch then too.
TEST_F(BirdsmouthTest, SkewPurlinGivesASeatAndHeelNotch) {
  for (int type : {1, 7}) {
    for (double turn : {30.0, 10.0}) {
      SCOPED_TRACE(::testing::Message() << "type " << type << ", turn " << turn);
      ResetProgramState();
      SetUp();
      SettingsMatrix(5, 26) = type;
      RafterOnPurlin(turn);
      Convert(rafter_);
      EXPECT_TRUE(LinkedProcessingCalls.empty());
      ASSERT_EQ(MachineProcessingCount, 2);
      const auto& L = MachineProcessingList;
      const double y = 0.07 / std::cos(turn * Deg);
      const double along = (1 - y) * std::cos(30 * Deg) + (2.84 - z0_) * std::sin(30 * Deg);
      const double depth = (0.05 + (y - 0.07) * std::tan(30 * Deg)) * std::cos(30 * Deg);
      EXPECT_EQ(L.P1[2], 2);
      EXPECT_EQ(L.P2[2], 1);
      EXPECT_NEAR(L.P8[2], 0.1, 1e-5);
      EXPECT_NEAR(L.P11[2], 0.14, 1e-6);
      EXPECT_EQ(L.Flag[2], 7);
      EXPECT_NEAR(L.P6[2], depth, 1e-5);
      if (type == 1) {
        EXPECT_NEAR(L.P3[2], 0.030, 1e-5);
        EXPECT_NEAR(L.P4[2], (90 - turn) / 1000, 1e-5);
        EXPECT_NEAR(L.P5[2], along, 1e-5);
        EXPECT_EQ(L.P9[2], 0);
      } else {
        // Type 7 also gives where the heel edge reaches the rafter's far side face (x = -0.1):
        // its place along the rafter and its depth.
        const double y2 = y - 0.1 * std::tan(turn * Deg);
        EXPECT_NEAR(L.P5[2], (1 - y2) * std::cos(30 * Deg) + (2.84 - z0_) * std::sin(30 * Deg), 1e-5);
        EXPECT_NEAR(L.P9[2], (0.05 + (y2 - 0.07) * std::tan(30 * Deg)) * std::cos(30 * Deg), 1e-5);
      }
    }
  }
}

TEST_F(BirdsmouthTest, ProcessingPairOfTheTwoMembersKeepsTheContactOut) {
  // Member m's processing chain from the Owner of row m + 6: two processing rows of kind 275 six
  // rows apart, preceded by rows with the codes 37 and 38; the second half owned by member n.
  struct Case {
    const char* name;
    int32_t firstCode, secondCode;
    bool otherOwnsSecond;
    bool expected;
  };
  const Case cases[] = {
      {"pair 37 then 38", 37, 38, true, true},
      {"codes the other way round", 38, 37, true, false},
      {"the second half belongs to a third member", 37, 38, false, false},
      {"not a pair of codes", 37, 37, true, false},
  };
  for (const Case& x : cases) {
    ResetProgramState();
    auto& t = ElementTable;
    const int32_t m = Member(0, 0, 3, 4, 0, 3, 0.1, 0.2, 10);
    const int32_t n = Member(0, 2, 3, 4, 2, 3, 0.1, 0.2, 20);
    const int32_t third = Member(0, 4, 3, 4, 4, 3, 0.1, 0.2, 20);
    // Rows base+1 (code row), base+2 (first processing), ..., base+7 (code row), base+8 (second).
    const int32_t base = t.Count;
    t.Count += 8;
    for (int32_t r = base + 1; r <= base + 8; ++r) {
      t.Kind[r] = 300, t.State[r] = 1, t.Param[r] = 0, t.Owner[r] = 0, t.Ref[r] = 0;
    }
    t.Param[base + 1] = x.firstCode, t.Param[base + 7] = x.secondCode;
    t.Kind[base + 2] = t.Kind[base + 8] = 275;
    t.Owner[base + 2] = m;
    t.Owner[base + 8] = x.otherOwnsSecond ? n : third;
    // The chain of m: its first processing row.
    t.Owner[m + 6] = base + 2;
    t.Ref[base + 2] = m;
    OpArg1 = static_cast<float>(m), OpArg2 = static_cast<float>(n);
    EXPECT_EQ(HasJointPairWithMember(), x.expected) << x.name;
    if (x.firstCode == 37 && x.secondCode == 38 && x.otherOwnsSecond) {
      // From the other member's chain, reached at the second half.
      t.Owner[n + 6] = base + 8, t.Ref[base + 8] = n;
      OpArg1 = static_cast<float>(n), OpArg2 = static_cast<float>(m);
      EXPECT_TRUE(HasJointPairWithMember()) << x.name << ", from the other member";
    }
  }
}

// With the plan's largest section diagonal known, the members around each member come from the
// member index: every member's rows are the same as with the walk over the whole chain, also for a
// far purlin nearly in line with a near one.
TEST_F(BirdsmouthTest, MembersAroundFromTheIndexGiveTheSameRows) {
  const double z0 = 2.79 - 0.93 * std::tan(30 * Deg) + 0.2 / std::cos(30 * Deg);
  std::vector<int32_t> members;
  for (int i = 0; i < 6; ++i)
    members.push_back(Member(0.8 * i, 1, z0, 0.8 * i, -3, z0 + 4 * std::tan(30 * Deg), 0.1, 0.2, 10));
  members.push_back(Member(-1, 0.07, 2.84, 5, 0.07, 2.84, 0.14, 0.14, 30));
  members.push_back(Member(20, 0.07, 2.84, 26, 0.0701, 2.84, 0.14, 0.14, 30));  // far, nearly in line
  members.push_back(Member(-1, -2.5, 4.5, 5, -2.5, 4.5, 0.16, 0.2, 20));
  auto rows = [&](double reach) {
    std::vector<std::vector<float>> all;
    for (int32_t m : members) {
      MachineProcessingCount = 1;
      BirdsmouthReach = reach;
      MembersAroundReach = reach;
      Convert(m);
      const auto& L = MachineProcessingList;
      for (int32_t r = 2; r <= MachineProcessingCount; ++r)
        all.push_back({static_cast<float>(m), L.P1[r], L.P2[r], L.P3[r], L.P4[r], L.P5[r], L.P6[r], L.P8[r], L.P9[r],
                       static_cast<float>(L.Side[r]), static_cast<float>(L.Flag[r])});
    }
    BirdsmouthReach = MembersAroundReach = -1;
    return all;
  };
  const auto walked = rows(-1);
  EXPECT_GT(walked.size(), 6u);
  EXPECT_EQ(rows(MemberSectionReach()), walked);
}

}  // namespace
}  // namespace vovida
