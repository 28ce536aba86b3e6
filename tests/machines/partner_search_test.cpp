// The partner search of the joint tools on small floor plans: which member a processing applied at
// a point meets, for steel connectors, members in line, end faces, long faces, laps and the
// birdsmouth of a rafter over a purlin; and the contact test of two members it relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_processing_ops.h"
#include "geometry/processing_parameter_logic.h"
#include "machines/machine_processing_build.h"
#include "machines/single_processing_ops.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "state/command_state.h"
#include "state/joint_tool_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class PartnerSearchTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
  }
  // A member with reference edge (x1, y1, z1) to (x2, y2, z2), width 0.1 and height 0.2.
  static int32_t Member(double x1, double y1, double z1, double x2, double y2, double z2, int32_t category = 70) {
    test::MemberSpec s;
    s.x1 = x1, s.y1 = y1, s.z1 = z1, s.x2 = x2, s.y2 = y2, s.z2 = z2, s.category = category;
    return test::BuildMember(s);
  }
  // The newest member of the floor plan: the first call's start row.
  static int32_t Newest() { return OverlayTable.MemberChainHead[2]; }

  // One call of the search for member m at P along d after row `after`; returns OpArg12.
  static int32_t Search(int32_t kind, int32_t m, int32_t after, double px, double py, double pz, double dx, double dy,
                        double dz) {
    ProcessingEditMode = kind;
    OpCode = static_cast<float>(px), OpArg1 = static_cast<float>(py), OpArg2 = static_cast<float>(pz);
    OpArg3 = static_cast<float>(dx), OpArg4 = static_cast<float>(dy), OpArg5 = static_cast<float>(dz);
    OpArg11 = static_cast<float>(m), OpArg12 = static_cast<float>(after);
    OpArg9 = 1;
    BuildMachineProcessingList();
    return static_cast<int32_t>(OpArg12);
  }
};

// Two members touch when their axes, widened by their section diagonals, meet.
TEST_F(PartnerSearchTest, ContactTestOfTwoMembers) {
  const int32_t a = Member(0, 0, 3, 4, 0, 3);
  struct Case {
    const char* name;
    double x1, y1, z1, x2, y2, z2;
    float touch;
  };
  const Case cases[] = {
      {"crossing above", 2, -1, 3.2, 2, 1, 3.2, 1},   {"crossing far above", 2, -1, 3.5, 2, 1, 3.5, 0},
      {"in line, butting", 4, 0, 3, 8, 0, 3, 1},      {"in line, apart", 4.5, 0, 3, 8, 0, 3, 0},
      {"parallel beside", 0, 0.3, 3, 4, 0.3, 3, 1},   {"parallel away", 0, 0.6, 3, 4, 0.6, 3, 0},
      {"across, beyond its end", 5, -1, 3, 5, 1, 3, 0}, {"degenerate axis", 2, 2, 3, 2, 2, 3, 0},
  };
  for (const Case& c : cases) {
    const int32_t b = Member(c.x1, c.y1, c.z1, c.x2, c.y2, c.z2);
    OpCode = 10, OpArg1 = static_cast<float>(a), OpArg2 = static_cast<float>(b), OpArg3 = 7;
    SingleProcessingOps();
    EXPECT_EQ(OpArg3, c.touch) << c.name;
    OpCode = 10, OpArg1 = static_cast<float>(b), OpArg2 = static_cast<float>(a);
    SingleProcessingOps();
    EXPECT_EQ(OpArg3, c.touch) << c.name << " (turned round)";
  }
  OpCode = 11, OpArg3 = 7;
  SingleProcessingOps();
  EXPECT_EQ(OpArg3, 7);  // other operations do nothing
}

// Connectors that need no partner are applied once; kinds without a partner answer 1 at once. The
// option flags of the connectors come from the processing logic.
TEST_F(PartnerSearchTest, ConnectorsAndKindsWithoutPartner) {
  const int32_t m = Member(0, 0, 3, 4, 0, 3);
  Member(4, 0, 3, 8, 0, 3);
  SelectedProcessingName = UiText[4083];  // "Stützenfuss"
  EXPECT_EQ(Search(26, m, Newest(), 1, 2, 3, 0, 0, 1), 1);
  EXPECT_EQ(OpArg11, m);
  EXPECT_EQ(OpCode, 1);  // the early answer leaves the point registers as they came
  EXPECT_EQ(Search(26, m, 1, 1, 2, 3, 0, 0, 1), 0);

  // "Integralverbinder" is applied once only when its switch (7, 26) is on.
  SelectedProcessingName = UiText[4093];
  ProcessingParams(7, 26) = 1;
  EXPECT_EQ(Search(26, m, Newest(), 1, 2, 3, 0, 0, 1), 1);
  ProcessingParams(7, 26) = 0;
  EXPECT_EQ(Search(26, m, Newest(), 1, 2, 3, 0, 0, 1), 0);  // searched on the long faces: none there

  for (int32_t kind : {12, 16, 23}) EXPECT_EQ(Search(kind, m, 1, 1, 2, 3, 0, 0, 1), 1) << kind;

  struct Flags {
    int text;
    const char* option;
    float f[4];
  };
  const Flags flags[] = {{4083, "", {0, 1, 1, 0}}, {4091, "", {1, 0, 1, 0}},    {4093, "", {1, 1, 1, 0}},
                         {4087, "", {0, 0, 1, 0}}, {4088, "", {1, 0, 0, 1}},    {4088, "An Oberkante Element", {0, 0, 0, 0}},
                         {4089, "", {0, 0, 1, 0}}, {4090, "", {0, 0, 0, 0}}};
  for (const Flags& k : flags) {
    SelectedProcessingName = UiText[static_cast<size_t>(k.text)];
    ProcessingExecutionText = k.option;
    OpCode = 20, OpArg1 = OpArg2 = OpArg3 = OpArg4 = 9;
    ProcessingParameterLogic();
    EXPECT_EQ(OpArg1, k.f[0]) << k.text;
    EXPECT_EQ(OpArg2, k.f[1]) << k.text;
    EXPECT_EQ(OpArg3, k.f[2]) << k.text;
    EXPECT_EQ(OpArg4, k.f[3]) << k.text;
  }
}

// A member in line at the joint, and a member whose start face the processed member butts against.
TEST_F(PartnerSearchTest, MembersInLineAndEndFaces) {
  const int32_t m = Member(0, 0, 3, 4, 0, 3);
  const int32_t c = Member(4, 0, 3, 8, 0, 3);
  Member(0, 0.5, 3, 4, 0.5, 3);  // parallel beside: never the partner
  const int32_t newest = Member(20, 20, 3, 24, 20, 3);
  // In line ("Gerberverbinder" searches like kind 6): P inside c's section near its start.
  EXPECT_EQ(Search(6, m, newest, 4.02, -0.05, 2.9, 1, 0, 0), c);
  EXPECT_EQ(JointPartnerEnd, 0);
  EXPECT_EQ(JointPartnerFace, 0);
  SelectedProcessingName = UiText[4089];
  EXPECT_EQ(Search(26, m, newest, 4.02, -0.05, 2.9, 1, 0, 0), c);
  EXPECT_EQ(Search(6, m, newest, 4.02, -0.005, 2.9, 1, 0, 0), 0);  // on the edge of c's section
  // Processing c at its start finds m, whose far end lies there.
  EXPECT_EQ(Search(5, c, newest, 3.98, -0.05, 2.9, -1, 0, 0), m);
  EXPECT_EQ(JointPartnerEnd, 1);
  EXPECT_EQ(JointPartnerFace, 1);

  // End face: d points into c's square start face through its centre.
  WorkLong19 = 5, WorkLong21 = 6, CutPoint.X1 = 1.5f;
  EXPECT_EQ(Search(17, m, newest, 4, -0.05, 2.9, 1, 0, 0), c);
  EXPECT_EQ(JointPartnerEnd, 0);
  // The registers of the point and the frame come back as they were.
  EXPECT_FLOAT_EQ(OpCode, 4);
  EXPECT_FLOAT_EQ(OpArg1, -0.05f);
  EXPECT_FLOAT_EQ(OpArg2, 2.9f);
  EXPECT_EQ(WorkLong19, 5);
  EXPECT_EQ(WorkLong21, 6);
  EXPECT_FLOAT_EQ(CutPoint.X1, 1.5f);
  EXPECT_EQ(OpArg11, m);
  EXPECT_EQ(OpArg13, newest);
  // Pointing away from the face, or off its plane: none.
  EXPECT_EQ(Search(17, m, newest, 4, -0.05, 2.9, -1, 0, 0), 0);
  EXPECT_EQ(Search(18, m, newest, 3.9, -0.05, 2.9, 1, 0, 0), 0);
  // The row to continue after is never the answer again.
  EXPECT_EQ(Search(17, m, c, 4, -0.05, 2.9, 1, 0, 0), 0);
}

// A member butting against the side face of another: the face it meets, the face edges for kind 1,
// and the kinds that leave out members square to the processed one.
TEST_F(PartnerSearchTest, LongFaceContact) {
  const int32_t c = Member(0, 0, 3, 4, 0, 3);         // V = +y, U = +z: box y -0.1..0, z 2.8..3
  const int32_t m = Member(2.05, 2, 3, 2.05, 0, 3);   // ends on c's face y = 0
  const int32_t newest = Member(20, 20, 3, 24, 20, 3);
  ProcessingParams(7, 1) = 1;
  EXPECT_EQ(Search(1, m, newest, 2, 0, 2.9, 0, 1, 0), c);
  EXPECT_EQ(JointPartnerFace, 3);
  EXPECT_FLOAT_EQ(OpPoint9X, 0);  // the face's start edge at x 0, end edge at x 4
  EXPECT_FLOAT_EQ(OpPoint10X, 4);
  EXPECT_EQ(WorkLong9, 1);
  EXPECT_EQ(WorkLong10, 1);
  // The top face with d up; a point beyond the member's end (past the 0.03 margin); a wrong normal.
  EXPECT_EQ(Search(1, m, newest, 2, -0.05, 3, 0, 0, 1), c);
  EXPECT_EQ(JointPartnerFace, 1);
  EXPECT_EQ(Search(1, m, newest, 4.05, 0, 2.9, 0, 1, 0), 0);
  EXPECT_EQ(Search(1, m, newest, 2, 0, 2.9, 1, 0, 0), 0);
  // Kind 9 leaves out a partner square to the processed member; kind 30 too, kind 8 does not.
  EXPECT_EQ(Search(9, m, newest, 2, 0, 2.9, 0, 1, 0), 0);
  EXPECT_EQ(Search(30, m, newest, 2, 0, 2.9, 0, 1, 0), 0);
  EXPECT_EQ(Search(8, m, newest, 2, 0, 2.9, 0, 1, 0), c);
  // Kind 8 reaches 0.07 beyond the face's width.
  EXPECT_EQ(Search(8, m, newest, 2, 0, 3.06, 0, 1, 0), c);
  EXPECT_EQ(Search(1, m, newest, 2, 0, 3.06, 0, 1, 0), 0);
}

// Laps: every member in contact is examined; the partner is the last match of the walk, the joint
// registers those of the longest overlap; a member m passes through entirely ends the search when
// it is met first, is passed over after a match, and is refused by kind 21.
TEST_F(PartnerSearchTest, LapTakesTheLastMatchAndTheRegistersOfTheLongestOverlap) {
  struct Case {
    const char* name;
    int crossing;  // 0 none, 1 a member m passes through met first, 2 met last
    int32_t kind;
  };
  const Case cases[] = {{"T-laps", 0, 2}, {"crossing first", 1, 2}, {"crossing last", 2, 2}, {"kind 21", 1, 21}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ResetProgramState();
    SetUp();
    int32_t cross = 0;
    if (k.crossing == 2) cross = Member(1.95, -1, 3, 1.95, 1, 3);
    const int32_t m = Member(0, 0, 3, 4, 0, 3);
    // m ends at x 4 inside both: c flush with m's end face, 0.05 of its height over m's top;
    // c2 the other way round, flush on top.
    const int32_t c = Member(3.9, -1, 3.05, 3.9, 1, 3.05);
    const int32_t c2 = Member(4.02, 1.5, 3, 4.02, -0.5, 3);
    if (k.crossing == 1) cross = Member(1.95, -1, 3, 1.95, 1, 3);
    const int32_t newest = Member(20, 20, 3, 24, 20, 3);
    const int32_t found = Search(k.kind, m, newest, 3.95, -0.05, 3, 0, 0, -1);
    if (k.crossing == 1 && k.kind == 2) {
      EXPECT_EQ(found, cross);
      EXPECT_EQ(JointMemberCrosses, 1);
      continue;
    }
    EXPECT_EQ(found, c);
    EXPECT_EQ(JointMemberCrosses, 0);
    EXPECT_EQ(JointPartnerEnd, 1);  // c2's: the joint lies in the half of c2 nearer its far end
    EXPECT_EQ(JointPartnerFace, 1);
    EXPECT_EQ(JointFace, 0);
    EXPECT_EQ(OpArg13, 0);  // the working register starts cleared
    (void)c2;
  }
}

// The lap options: "r" (6, 2) names the other face, (8, 2) refuses partners m does not pass through.
TEST_F(PartnerSearchTest, LapOptions) {
  const int32_t m = Member(0, 0, 3, 4, 0, 3);
  const int32_t c = Member(3.9, -1, 3.05, 3.9, 1, 3.05);
  const int32_t newest = Member(20, 20, 3, 24, 20, 3);
  EXPECT_EQ(Search(2, m, newest, 3.95, -0.05, 3, 0, 0, -1), c);
  EXPECT_EQ(JointPartnerEnd, 0);
  EXPECT_EQ(Search(2, m, c, 3.95, -0.05, 3, 0, 0, -1), 0);  // nothing after c
  ProcessingParams(6, 2) = 1;
  EXPECT_EQ(Search(2, m, newest, 3.95, -0.05, 3, 0, 0, -1), c);
  EXPECT_EQ(JointPartnerFace, 2);
  ProcessingParams(8, 2) = 1;
  EXPECT_EQ(Search(2, m, newest, 3.95, -0.05, 3, 0, 0, -1), 0);
}

// A rafter over a purlin square to it: the search makes the birdsmouth of the rafter itself and
// ends with 0.
TEST_F(PartnerSearchTest, RafterOverAPurlinMakesTheBirdsmouth) {
  const int32_t purlin = Member(0, 0, 3, 4, 0, 3, 20);
  // The rafter's lower edge runs at z = 2.95 + 0.5 y: 0.05 into the purlin at y 0, 0.1 at y -0.1.
  const double drop = 0.2 / std::sqrt(1.25);  // the height g along U = (0, -0.447, 0.894)
  const double z0 = 2.95 + 0.5 * (-2 + 0.5 * drop) + drop;
  const int32_t rafter = Member(1, -2, z0, 1, 2, z0 + 2, 10);
  const int32_t newest = Member(20, 20, 3, 24, 20, 3);
  JointMemberEnd = 0;
  EXPECT_EQ(Search(19, purlin, newest, 1, -0.05, 3, 0, 0, 1), 0);
  ASSERT_EQ(MemberProcessingOpsCalls.size(), 1u);
  EXPECT_EQ(MemberProcessingOpsCalls[0].Op, 19);
  EXPECT_NEAR(ProcessingParams(4, 19), 180 - (180 - std::atan2(2.0, 4.0) * 180 / M_PI), 1e-3);
  EXPECT_NEAR(ProcessingParams(5, 19), 0.1, 1e-4);
  EXPECT_EQ(OpArg13, rafter);
  EXPECT_FLOAT_EQ(OpCode, 1);  // the point registers restored
  // With the joint at the purlin's far end the rafter's start is not nearer: no birdsmouth.
  JointMemberEnd = 1;
  Search(19, purlin, newest, 1, -0.05, 3, 0, 0, 1);
  EXPECT_EQ(MemberProcessingOpsCalls.size(), 1u);
}

}  // namespace
}  // namespace vovida
