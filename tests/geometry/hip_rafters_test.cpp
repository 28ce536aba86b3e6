// Hip, valley and gable rafters between roof faces: a hip between two faces of 45 degrees meeting
// on the diagonal, its cuts, closed body and bevel labels; a valley's drop; a gable rafter along a
// face edge; the workshop detail.
#include "geometry/hip_rafters.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_solid.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "roof/rafter_division.h"
#include "state/command_state.h"
#include "state/roof_plan_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

class HipRaftersTest : public test::ProgramTest {
 protected:
  int32_t face1 = 0, face2 = 0, hip1 = 0, hip2 = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    // Face 1 (x <= y) rises towards +x, face 2 (y <= x) towards +y, both at 45 degrees from
    // eaves at height 0; they meet on the diagonal from (0, 0) to (5, 5).
    face1 = Face(0);
    face2 = Face(-90);
    hip1 = Edge(face1, 0, 0, 5, 5);
    hip2 = Edge(face2, 0, 0, 5, 5);
    Edge(face1, 0, 0, 0, 10);  // eaves of face 1
    Edge(face2, 0, 0, 10, 0);  // eaves of face 2
    Edge(face1, 0, 5, 5, 5);   // ridge ends
    Edge(face2, 5, 0, 5, 5);
  }
  // A roof face head whose profile record carries the pitch; rows head .. head + 3.
  static int32_t Face(float angle) {
    auto& t = ElementTable;
    AppendRecord(0, 0, 0, 0, 0, 0, 45, 0, 201, 1);
    const int32_t profile = t.Count;
    for (int i = 0; i < 4; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 201, 1);
    const int32_t head = t.Count - 3;
    t.Angle[head] = angle;
    t.Owner[head] = profile;
    t.Angle[profile] = 45;
    return head;
  }
  static int32_t Edge(int32_t face, float x1, float y1, float x2, float y2) {
    CurrentRefRecord = face;
    EditStepOps(x1, y1, x2, y2, 0, 5, 0, 0);
    CurrentRefRecord = 0;
    auto& t = ElementTable;
    t.Owner[t.Count] = face;
    t.State[t.Count] = 1;
    return t.Count;
  }
  void Registers() {
    OpCode = 4;
    OpArg1 = 45, OpArg2 = 45;
    OpArg3 = 0, OpArg4 = 0, OpArg5 = 5, OpArg6 = 5;
    OpArg7 = -90, OpArg8 = 0;
    OpArg9 = 30, OpArg10 = 45;
    OpArg11 = 1;
    WorkLong2 = hip1, WorkLong3 = hip2;
    WorkLong16 = 0;
    PlanToolParams[0] = 0.12f, PlanToolParams[2] = 0.06f, PlanToolParams[3] = 0.2f;
  }
  static int32_t NewHead() {
    const auto& t = ElementTable;
    for (int32_t r = t.Count; r > 10; --r)
      if (IsMemberHead(r) && t.Kind[r] >= 150 && t.Kind[r] <= 152) return r;
    return 0;
  }
  static double Volume(int32_t n) {
    MemberFrameArgs f;
    f.Row = n;
    GetMemberFrame(f);
    PointCursor4 = 40000;
    OpCode = 1;
    OpArg1 = static_cast<float>(n);
    BuildMemberSolid();
    const auto r = test::CheckSolidA();
    EXPECT_TRUE(r.oriented) << r.problem;
    EXPECT_LT(r.closure, 1e-4);
    return r.volume;
  }
};

TEST_F(HipRaftersTest, HipBetweenTwoFaces) {
  Registers();
  WorkLong5 = 0;
  CutBevelOps();
  const int32_t n = NewHead();
  ASSERT_GT(n, 0);
  auto& t = ElementTable;
  EXPECT_EQ(t.Kind[n], 150);
  EXPECT_EQ(t.Kind[n - 6], MemberAxisKind);
  EXPECT_EQ(t.Owner[n - 6], face1);
  EXPECT_EQ(t.Param[n - 6], face2);
  // The axis runs up the hip at 35.26 degrees: along (1, 1, sqrt 2 / 2) normalised.
  const double len = std::sqrt(2.5);
  EXPECT_NEAR(t.X2[n - 6] / std::hypot(t.X2[n - 6], t.Y2[n - 6]), std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(t.Z2[n - 6] / std::hypot(t.X2[n - 6], t.Y2[n - 6]), 1 / std::sqrt(2.0), 1e-4);
  (void)len;
  // The hidden parameter row in overlay 1 and the re-division requests.
  EXPECT_EQ(FoundRecordCount, 0);
  EXPECT_EQ(RafterDivisionRequests.size(), 2u);
  // Foot, ridge end and the two top planes.
  int32_t tail = 0;
  CollectMemberParts(n, 10, 0, tail);
  EXPECT_GE(PartListCount, 5);
  EXPECT_GT(Volume(n), 0.0);
}

TEST_F(HipRaftersTest, ValleyDropsByTheSmallerSlope) {
  Registers();
  WorkLong5 = -1;
  CutBevelOps();
  const int32_t n = NewHead();
  ASSERT_GT(n, 0);
  EXPECT_EQ(ElementTable.Kind[n], 151);
  // The reference edge lies below the hip edge's height by 0.06 tan 30 / cos sigma.
  // The reference edge's line where it crosses x = 0 (above C1, 0.06 along the hip from its foot):
  // the hip's height there less the drop 0.06 tan 30 / cos sigma.
  const auto& t = ElementTable;
  const double lambda = -t.X1[n - 6] / t.X2[n - 6];
  const double z = t.Z1[n - 6] + lambda * t.Z2[n - 6];
  const double sigma = std::atan(5 / std::sqrt(50.0));
  EXPECT_NEAR(z, 0.06 * std::tan(sigma) - 0.06 * std::tan(M_PI / 6) / std::cos(sigma), 2e-4);
}

TEST_F(HipRaftersTest, BevelLabels) {
  ShowCheekBevel = ShowPlumbBevel = ShowBaseAngle = ShowMiddleAngle = 1;
  EXPECT_EQ(BevelLabelText(45, 45, false), "Senkel:45.00° Backe:54.74° Grund:45.00° M.wnkl:30.00°");
  EXPECT_EQ(BevelLabelText(135, 45, false).find("Grund:45.00°") != std::string::npos, true);
  ShowCheekBevel = ShowBaseAngle = ShowMiddleAngle = 0;
  EXPECT_EQ(BevelLabelText(30, 0, false), "Senkel:.00° ");
  ShowPlumbBevel = 0, ShowCheekBevel = 1;
  EXPECT_EQ(BevelLabelText(45, 45, true), UiText[462] + "54.74° ");

  // The texts beside a new hip, when a label box is ticked (the plumb box alone counts too).
  ShowCheekBevel = 0, ShowPlumbBevel = 1;
  Registers();
  WorkLong5 = 0;
  CutBevelOps();
  const int32_t n = NewHead();
  ASSERT_GT(n, 0);
  const auto& t = ElementTable;
  EXPECT_EQ(t.Kind[t.Param[n - 5]], 259);
  EXPECT_EQ(t.Kind[t.Owner[n - 5]], 259);
}

TEST_F(HipRaftersTest, GableRafterWithoutNeighboursEndsAlongPsi) {
  auto& t = ElementTable;
  // A lone verge edge of face 1 from (0, 20) to (6, 20).
  const int32_t verge = Edge(face1, 0, 20, 6, 20);
  OpCode = 5;
  OpArg1 = 0;
  OpArg3 = 0, OpArg4 = 20, OpArg5 = 6, OpArg6 = 20;
  OpArg7 = 90;  // end lines across the edge
  OpArg9 = 0;
  OpArg11 = 0;
  WorkLong2 = verge, WorkLong5 = 0, WorkLong7 = 1;
  PlanToolParams[0] = 0.02f, PlanToolParams[1] = 0.1f, PlanToolParams[2] = 0.2f;
  CutBevelOps();
  const int32_t n = NewHead();
  ASSERT_GT(n, 0);
  EXPECT_EQ(t.Kind[n], 152);
  EXPECT_EQ(t.Owner[n], face1);
  EXPECT_EQ(t.Owner[n - 6], face1);
  EXPECT_EQ(t.Param[n - 9], 41);
  EXPECT_EQ(t.Owner[n - 9], verge);
  MemberFrameArgs f;
  f.Row = n;
  f.Status = EndFaceMode;
  GetMemberFrame(f);
  // The ends run along psi through P0 and P1 (x = 0 and x = 6).
  EXPECT_NEAR(std::min(f.A0X, f.A1X), 0, 1e-4);
  EXPECT_NEAR(std::max(f.A0X, f.A1X), 6, 1e-4);
  EXPECT_GT(Volume(n), 0.0);
}

TEST_F(HipRaftersTest, WorkshopDetailOfAHip) {
  Registers();
  WorkLong5 = 0;
  CutBevelOps();
  const int32_t n = NewHead();
  ASSERT_GT(n, 0);
  const int32_t before = ElementTable.Count;
  OpCode = 1;
  OpArg1 = static_cast<float>(n);
  OpArg2 = 0, OpArg3 = 0, OpArg4 = 0, OpArg5 = 0.1f, OpArg6 = 0.1f, OpArg7 = 0.05f;
  CutBevelOps();
  EXPECT_GT(ElementTable.Count, before + 10);  // the top face's outline, labels and unfolded faces
  EXPECT_EQ(ProfileDirty[1], 1);
  // Operation 3: the upward faces of its body.
  const int32_t rows = ElementTable.Count;
  OpCode = 3;
  OpArg1 = static_cast<float>(n);
  OpArg2 = 0, OpArg3 = 1, OpArg4 = 0, OpArg5 = 0, OpArg6 = 0, OpArg7 = 0;
  CutBevelOps();
  EXPECT_GT(ElementTable.Count, rows);
}

}  // namespace
}  // namespace vovida
