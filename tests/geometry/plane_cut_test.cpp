// The plane cut of a member end: a member along x cut by the plane x = 3 at either end, the trim
// distance beyond or short of the plane (the slots then hold the moved plane), a sloping plane that
// cuts each edge at its own station, and the labels put back to the member's centre.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_services.h"
#include "model/element_table.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

class PlaneCutTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    RecordList.Count = 0;
    NextRecordListSlot();
    NewMember();
  }
  // A member along x from (0, 0) to (4, 0), the marked one.
  void NewMember() {
    test::MemberSpec s;
    s.x1 = 0, s.y1 = 0, s.z1 = 0, s.x2 = 4, s.y2 = 0, s.z2 = 0;
    head_ = test::BuildMember(s);
    RecordList.C[1] = head_;
  }
  static void Plane(const float p[3][3]) {
    for (int i = 0; i < 3; ++i)
      PointBuffer.X[40001 + i] = p[i][0], PointBuffer.Y[40001 + i] = p[i][1], PointBuffer.Z[40001 + i] = p[i][2];
  }
  MemberFrameArgs Cut(int32_t selector, float distance) {
    const float x3[3][3] = {{3, 0, 0}, {3, 1, 0}, {3, 0, 1}};
    Plane(x3);
    WorkLong7 = selector;
    ColourValue = distance;
    OpCode = 1;
    TrimLinesToPlane();
    MemberFrameArgs f;
    f.Row = head_;
    GetMemberFrame(f);
    return f;
  }
  int32_t head_ = 0;
};

TEST_F(PlaneCutTest, EitherEndMovesOntoThePlaneOrByTheDistance) {
  struct Case {
    int32_t selector;
    float distance;
    bool start;
    float x;
  };
  // Selectors 0, 2 and -1 all cut the end end, 1 the start end; a distance above 0.001 moves the
  // plane beyond the end (positive) or into the member (negative).
  const Case cases[] = {{2, 0, false, 3},     {0, 0, false, 3},  {-1, 0, false, 3},      {2, 0.1f, false, 3.1f},
                        {2, -0.1f, false, 2.9f}, {2, 0.001f, false, 3}, {1, 0, true, 3}};
  for (const Case& c : cases) {
    NewMember();
    SCOPED_TRACE(testing::Message() << c.selector << " " << c.distance);
    const MemberFrameArgs f = Cut(c.selector, c.distance);
    EXPECT_EQ(TrimmedEndFlag, c.start ? 0 : 1);
    EXPECT_EQ(OpCode, 0);
    const float axis = c.start ? f.A0X : f.A1X, width = c.start ? f.B0X : f.B1X;
    const float top = c.start ? f.C0X : f.C1X, other = c.start ? f.D0X : f.D1X;
    for (float x : {axis, width, top, other}) EXPECT_NEAR(x, c.x, 1e-4);
    EXPECT_NEAR(PointBuffer.X[40001], c.x, 1e-4);  // the plane actually used
  }
}

TEST_F(PlaneCutTest, ASlopingPlaneCutsEachEdgeAtItsOwnStation) {
  // The plane through x = 3 at y 0 and x = 3.5 at y 1 (vertical): the far edge (y -0.1 or 0.1) is
  // cut 0.05 away from the axis edge.
  const float slope[3][3] = {{3, 0, 0}, {3.5f, 1, 0}, {3, 0, 1}};
  Plane(slope);
  WorkLong7 = 2;
  ColourValue = 0;
  OpCode = 1;
  TrimLinesToPlane();
  MemberFrameArgs f;
  f.Row = head_;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A1X, 3, 1e-4);
  EXPECT_NEAR(f.B1X, 3 + 0.5f * f.B1Y, 1e-4);
  EXPECT_GT(std::fabs(f.B1X - f.A1X), 0.04);
}

TEST_F(PlaneCutTest, LabelsGoBackToTheCentreKeepingTheirStates) {
  auto& t = ElementTable;
  for (float length : {1.8f, 1.81f}) {
    t.Z1[head_ - 3] = length;
    t.State[head_ - 4] = StateDeleted;
    OpCode = 7;
    OpArg1 = static_cast<float>(head_);
    TrimLinesToPlane();
    MemberFrameArgs f;
    f.Row = head_;
    GetMemberFrame(f);
    const double cx = (f.A0X + f.A1X + f.B0X + f.B1X) / 4;
    EXPECT_NEAR(t.X1[head_ - 3], cx, 1e-4);
    EXPECT_NEAR(t.X1[head_ - 4], length > 1.8f ? (f.A0X + f.B0X) / 2 + 0.1 * (f.A1X - f.A0X) : cx, 1e-4);
    EXPECT_EQ(t.Kind[head_ - 4], 255);
    EXPECT_EQ(t.State[head_ - 4], StateDeleted);
  }
}

}  // namespace
}  // namespace vovida
