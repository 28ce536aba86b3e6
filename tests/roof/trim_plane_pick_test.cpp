// The trim tool's picks in a 3D view, scripted: three points of a plane (" Bis Ebene"), two points of
// a vertical plane (" Senkrecht "), one point of a level plane (" Bis Höhe") each cut the marked
// member's end; a point picked twice, a third point on the line of the first two, a line with ends
// at different heights and a plane parallel to the member are refused with their messages.
#include "roof/trim_plane_pick.h"

#include <gtest/gtest.h>

#include "base/param_block.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/trim_services.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/selection.h"
#include "state/trim_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

namespace hl = platform::headless;

class TrimPlanePickTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    test::MemberSpec s;
    s.x1 = 0, s.y1 = 0, s.z1 = 0, s.x2 = 4, s.y2 = 0, s.z2 = 0;
    head_ = test::BuildMember(s);
    RecordList.Count = 0;
    NextRecordListSlot();
    RecordList.C[1] = head_;
    WorkLong7 = 2;
    WorkLong20 = 5;  // the trim works in a 3D view
    PointCursor1 = 40000;
  }
  static void Point(float x, float y, float z) {
    OpArg4 = 1, OpArg2 = x, OpArg3 = y, OpArg1 = z, OpArg5 = 0, OpArg6 = 0;
    OpCode = 13;
    TrimLinesToPlane();
  }
  static void Line(float x1, float y1, float z1, float x2, float y2, float z2) {
    auto& t = ElementTable;
    const int32_t s = t.Capacity - 2;
    t.X1[s] = x1, t.Y1[s] = y1, t.Z1[s] = z1, t.X2[s] = x2, t.Y2[s] = y2, t.Z2[s] = z2;
    OpArg4 = 2, OpArg1 = z1, OpArg2 = OpArg3 = OpArg5 = OpArg6 = 0;
    OpCode = 13;
    TrimLinesToPlane();
  }
  float EndX() const {
    MemberFrameArgs f;
    f.Row = head_;
    GetMemberFrame(f);
    return f.A1X;
  }
  int32_t head_ = 0;
};

TEST_F(TrimPlanePickTest, EachPlaneOptionCutsTheMemberOnceItsPlaneIsComplete) {
  TrimTargetText = UiText[4672];
  Point(3, 0, 0);
  Point(3, 1, 0);
  EXPECT_EQ(PointCursor1, 40002);
  EXPECT_NEAR(EndX(), 4, 1e-4);
  Point(3, 0, 1);
  EXPECT_NEAR(EndX(), 3, 1e-4);
  EXPECT_EQ(PointCursor1, 40000);
  EXPECT_EQ(RememberedTrimChoice, UiText[4672]);
  EXPECT_EQ(TrimPanelReset, 1);

  // A vertical plane from two points in plan.
  TrimTargetText = UiText[2320];
  WorkLong20 = 5;
  Point(2.5f, 0, 0);
  Point(2.5f, 1, 0.3f);
  EXPECT_NEAR(EndX(), 2.5, 1e-4);

  // A level plane through one point cuts nothing of a level member: it runs parallel and is refused.
  TrimTargetText = UiText[2322];
  WorkLong20 = 5;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4684]);
  Point(1, 0, 0.5f);
  EXPECT_EQ(PointCursor1, 40000);
  EXPECT_NEAR(EndX(), 2.5, 1e-4);
}

TEST_F(TrimPlanePickTest, RefusedPicksKeepTheSlots) {
  TrimTargetText = UiText[4672];
  Point(3, 0, 0);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4675]);
  Point(3, 0, 0);  // the same point again
  EXPECT_EQ(PointCursor1, 40001);
  Point(3, 1, 0);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4673]);
  Point(3, 2, 0);  // on the line of the first two
  EXPECT_EQ(PointCursor1, 40002);
  EXPECT_NEAR(EndX(), 4, 1e-4);

  PointCursor1 = 40000;
  TrimTargetText = UiText[2322];
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4683]);
  Line(0, 0, 0, 1, 0, 0.5f);  // ends at different heights
  EXPECT_EQ(PointCursor1, 40000);

  TrimTargetText = UiText[2320];
  Point(3, 0, 0);
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4679]);
  Point(3, 0, 2);  // straight above the first point
  EXPECT_EQ(PointCursor1, 40001);
}

}  // namespace
}  // namespace vovida
