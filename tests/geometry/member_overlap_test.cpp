#include "geometry/member_overlap.h"

#include <gtest/gtest.h>

#include "state/segment_buffers.h"
#include "geometry/create_member.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class MemberOverlapTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }

  // A horizontal beam 0.12 wide, 0.16 high, its reference edge from (x1, y) to (x2, y) at the
  // height 3 and its second edge to the right of it.
  static CreateMemberArgs Beam(float x1, float x2, float y) {
    const float s = x2 > x1 ? -0.12f : 0.12f;  // the right-hand side
    CreateMemberArgs a;
    a.X1 = x1, a.Y1 = y, a.Z1 = 3, a.X2 = x2, a.Y2 = y, a.Z2 = 3;
    a.Category = 70, a.CodeValue = 2, a.Width = 0.12f, a.Height = 0.16f;
    a.X3 = x2, a.Y3 = y + s, a.X4 = x1, a.Y4 = y + s;
    a.X5 = x1, a.Y5 = y, a.X6 = x2, a.Y6 = y;
    a.X7 = x2, a.Y7 = y + s, a.X8 = x1, a.Y8 = y + s;
    return a;
  }
};

TEST_F(MemberOverlapTest, ParallelMembersOverlapping) {
  struct Case {
    const char* what;
    CreateMemberArgs second;
    bool marked;
  };
  // The first beam covers y from -0.12 to 0 and x from 0 to 6.
  const Case cases[] = {
      {"5 mm across, 2 cm along", Beam(5.98f, 10, -0.115f), true},
      {"1 mm across", Beam(5.98f, 10, -0.119f), false},
      {"5 mm across, 5 mm along", Beam(5.995f, 10, -0.115f), false},
      {"running the other way", Beam(10, 5.98f, -0.235f), true},
      {"another height", [] {
         CreateMemberArgs a = Beam(5.98f, 10, -0.115f);
         a.Z1 = a.Z2 = 3.5f;
         return a;
       }(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    CreateMemberArgs first = Beam(0, 6, 0);
    CreateMember(first);
    EXPECT_EQ(HighlightCount, 0);
    CreateMemberArgs second = c.second;
    CreateMember(second);
    ASSERT_LT(second.Result, ElementTable.Capacity - 10);
    if (!c.marked) {
      EXPECT_EQ(HighlightCount, 0);
      EXPECT_EQ(HighlightDrawRequests, 0);
      continue;
    }
    ASSERT_EQ(HighlightCount, 4);
    EXPECT_EQ(HighlightDrawRequests, 1);
    float minX = 100, maxX = -100, minY = 100, maxY = -100;
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(HighlightBuffer.Style[s], OverlapMarkStyle);
      for (float x : {HighlightBuffer.X1[s], HighlightBuffer.X2[s]}) minX = std::min(minX, x), maxX = std::max(maxX, x);
      for (float y : {HighlightBuffer.Y1[s], HighlightBuffer.Y2[s]}) minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    // The overlap rectangle: x from 5.98 to 6, y from -0.12 to -0.115.
    EXPECT_NEAR(minX, 5.98, 1e-5);
    EXPECT_NEAR(maxX, 6, 1e-5);
    EXPECT_NEAR(minY, -0.12, 1e-5);
    EXPECT_NEAR(maxY, -0.115, 1e-5);
  }
}

TEST_F(MemberOverlapTest, MarksOnlyInTheFloorPlanView) {
  CreateMemberArgs first = Beam(0, 6, 0);
  CreateMember(first);
  PlanMode = 20;
  CreateMemberArgs second = Beam(5.98f, 10, -0.115f);
  CreateMember(second);
  EXPECT_EQ(HighlightCount, 0);
  EXPECT_EQ(HighlightDrawRequests, 0);
}

TEST_F(MemberOverlapTest, MarksFollowTheLeadingRunOfOverlapSlots) {
  CreateMemberArgs first = Beam(0, 6, 0);
  CreateMember(first);
  CreateMemberArgs second = Beam(5.98f, 10, -0.115f);
  CreateMember(second);
  CreateMemberArgs third = Beam(-4, 0.02f, -0.115f);
  CreateMember(third);
  EXPECT_EQ(HighlightCount, 8);
  EXPECT_NEAR(std::min(HighlightBuffer.X1[5], HighlightBuffer.X2[5]), 0, 1e-5);
}

TEST_F(MemberOverlapTest, WindowAndDoorDuplicates) {
  // A window member standing upright at (1, 1), 0.5 wide and 1.2 high; a second one whose width
  // differs by 0.005 and whose corners lie within 0.05 is the same window.
  auto window = [](float width, float dx) {
    CreateMemberArgs a;
    a.X1 = 1 + dx, a.Y1 = 1, a.Z1 = 0.9f, a.X2 = 1 + dx, a.Y2 = 1, a.Z2 = 2.1f;
    a.Category = 185, a.CodeValue = 7, a.Width = width, a.Height = 1.2f;
    a.X3 = a.X4 = 1 + dx - width, a.Y3 = a.Y4 = 1;
    a.X5 = a.X6 = 1 + dx, a.Y5 = a.Y6 = 0.8f;
    a.X7 = a.X8 = 1 + dx - width, a.Y7 = a.Y8 = 0.8f;
    return a;
  };
  CreateMemberArgs a = window(0.5f, 0);
  CreateMember(a);
  ASSERT_LT(a.Result, ElementTable.Capacity - 10);
  const int32_t count = ElementTable.Count;
  CreateMemberArgs b = window(0.505f, 0.04f);
  CreateMember(b);
  EXPECT_EQ(b.Result, ElementTable.Capacity - 10);
  EXPECT_EQ(ElementTable.Count, count);
  // Hidden: refused with the window warning.
  ElementTable.State[a.Result] = -1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Fenster(Tür) schon vorhanden");
  CreateMemberArgs c = window(0.5f, 0);
  CreateMember(c);
  EXPECT_EQ(c.Result, ElementTable.Capacity - 10);
  // 0.1 apart: another window.
  CreateMemberArgs d = window(0.5f, 0.1f);
  CreateMember(d);
  EXPECT_EQ(d.Result, count + 10);
}

}  // namespace
}  // namespace vovida
