// The service operations of the machine processing list: the side code, the overlay reference
// point, the tenon outline of the end-joint generator and the marking record of the single-member
// dimensioning.
#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "machines/machine_processing_build.h"
#include "model/element_table.h"
#include "state/joint_tool_state.h"
#include "state/main_window_state.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class ProcessingServiceTest : public test::ProgramTest {
 protected:
  static void Run(int mode) {
    OpArg9 = static_cast<float>(mode);
    BuildMachineProcessingList();
  }
  // A level beam along x, reference edge at height 3, width 0.1, height 0.2 (U points up).
  static int32_t Beam() {
    test::MemberSpec s;
    s.x1 = 0, s.z1 = 3, s.x2 = 4, s.z2 = 3;
    return test::BuildMember(s);
  }
};

TEST_F(ProcessingServiceTest, SideCodeCountsTheFlagsThatAreOne) {
  const float cases[][5] = {{1, 1, 1, 1, 15}, {2, 1, 0, 1, 10}, {1, 0, 0, 0, 1}, {0, 0, 1, 0, 4}};
  for (const auto& c : cases) {
    OpArg1 = c[0], OpArg2 = c[1], OpArg3 = c[2], OpArg4 = c[3];
    Run(9);
    EXPECT_EQ(OpArg1, c[4]);
  }
}

TEST_F(ProcessingServiceTest, ReferencePointOfAnElementOverlay) {
  auto& t = ElementTable;
  for (int i = 0; i < 20; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
  const int32_t a = t.Count - 12;  // the marker; a - 6 the point row, a + 10 the overlay's flag row
  t.Kind[a] = 148, t.State[a] = 1, t.Z1[a] = 148;
  t.Kind[a - 6] = 252, t.State[a - 6] = -3, t.X1[a - 6] = 1.5f, t.Y1[a - 6] = -2, t.Z1[a - 6] = 0.25f;
  OverlayTable.MemberChainHead[3] = OverlayTable.MemberChainTail[3] = a;
  t.X2[a + 10] = 1;
  OpArg1 = 3;
  Run(7);
  EXPECT_FLOAT_EQ(OpArg2, 1.5f);
  EXPECT_FLOAT_EQ(OpArg3, -2);
  EXPECT_FLOAT_EQ(OpArg4, 0.25f);
  // Not an element overlay, or overlay 2: nothing.
  t.X2[a + 10] = 0;
  OpArg1 = 3;
  Run(7);
  EXPECT_EQ(OpArg2, 0);
  OpArg1 = 2;
  Run(7);
  EXPECT_EQ(OpArg4, 0);
}

TEST_F(ProcessingServiceTest, TenonOutlineOnTheFaceItPointsInto) {
  const int32_t m = Beam();
  ProcessingParams(3, 8) = 0.06f, ProcessingParams(4, 8) = 0.04f;
  auto prepare = [&](int face, float dx, float dy, float dz, float depth) {
    OpArg1 = static_cast<float>(m), OpArg16 = 0;
    OpPoint1X = 0, OpPoint1Y = -0.05f, OpPoint1Z = 2.9f;
    OpPoint3X = dx, OpPoint3Y = dy, OpPoint3Z = dz;
    OpOutline1Y = 0, OpOutline2X = 0.01f, OpOutline3X = 0.01f, OpOutline3Y = depth;
    JointFace = face;
  };
  prepare(3, 0, 0, -1, 0.05f);
  Run(8);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_NEAR(OpPoint1Z, 3.0, 1e-5);  // onto the top face
  const float expected[8][2] = {{-0.02f, 0}, {0.02f, 0}, {0.03f, 0.15f}, {-0.03f, 0.15f},
                                {-0.05f, 0}, {0.05f, 0}, {0.06f, 0.18f}, {-0.06f, 0.18f}};
  const float got[8][2] = {{OpOutline1X, OpOutline1Y}, {OpOutline2X, OpOutline2Y}, {OpOutline3X, OpOutline3Y},
                           {OpOutline4X, OpOutline4Y}, {OpOutline5X, OpOutline5Y}, {OpOutline6X, OpOutline6Y},
                           {OpOutline7X, OpOutline7Y}, {OpOutline8X, OpOutline8Y}};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(got[i][0], expected[i][0], 1e-5) << i;
    EXPECT_NEAR(got[i][1], expected[i][1], 1e-5) << i;
  }
  // Mode 18 gives only the answer.
  prepare(3, 0, 0, -1, 0.05f);
  Run(18);
  EXPECT_EQ(OpArg1, 0);
  EXPECT_FLOAT_EQ(OpPoint1Z, 2.9f);
  EXPECT_FLOAT_EQ(OpOutline1X, -0.02f);  // as mode 8 left it
  // Faces 1 and 2, or a direction along the member: no result.
  prepare(1, 0, 0, -1, 0.05f);
  OpArg1 = 77;
  Run(8);
  EXPECT_EQ(OpArg1, 77);
  prepare(3, 1, 0, 0, 0.05f);
  OpArg1 = 77;
  Run(8);
  EXPECT_EQ(OpArg1, 77);
  // No depth left: too short.
  prepare(4, 0, 1, 0, 0);
  Run(8);
  EXPECT_EQ(OpArg1, 1);
}

TEST_F(ProcessingServiceTest, MarkingRecordIsLinkedToTheMember) {
  const int32_t m = Beam();
  MemberFrameArgs f;
  f.Row = m;
  GetMemberFrame(f);
  const int32_t before = ElementTable.Count;
  OpArg1 = static_cast<float>(m), OpArg2 = 0.05f, OpArg3 = 1.2f;
  OpPoint9X = 0, OpPoint9Y = 0, OpPoint9Z = 1;
  Run(2);
  EXPECT_EQ(OpArg9, 13);
  ASSERT_GT(ElementTable.Count, before);
  const int32_t p = ElementTable.Count;
  EXPECT_EQ(ElementTable.Kind[p], 275);
  EXPECT_EQ(ElementTable.Param[p], 1);
  EXPECT_EQ(ElementTable.Ref[p], m);
  EXPECT_EQ(ElementTable.Param[p - 1], 15);
}

}  // namespace
}  // namespace vovida
