#include "geometry/apply_processing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/member_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

// A member with an axis row along x from the origin, 5 m long, 0.1 wide and 0.2 high: the width
// runs along -y, the height downwards.
class ApplyProcessingTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    head = test::BuildMember({0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, true});
    tail = head + 7;
  }

  // An end cut record behind the chain tail: position t along the axis, angle a across the width
  // (negative: the start end), angle b across the height.
  int32_t Cut(double t, double a, double b, int32_t subCode = MemberSubRowCode::MemberCut, int32_t state = 1) {
    auto& e = ElementTable;
    const int32_t r = ++e.Count;
    e.Kind[r] = head - r;
    e.SubCode[r] = subCode;
    e.State[r] = state;
    e.Owner[r] = 0;
    e.Link[r] = tail;
    e.Owner[tail] = r;
    e.X1[r] = static_cast<float>(t);
    e.X2[r] = static_cast<float>(a);
    e.Y2[r] = static_cast<float>(b);
    tail = r;
    return r;
  }

  int32_t head = 0, tail = 0;
};

struct Expected {
  double x, y, z;
};

void ExpectCorners(const float* const (&p)[4][3], const Expected (&e)[4], const char* what) {
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(*p[k][0], e[k].x, 1e-5) << what << " corner " << k;
    EXPECT_NEAR(*p[k][1], e[k].y, 1e-5) << what << " corner " << k;
    EXPECT_NEAR(*p[k][2], e[k].z, 1e-5) << what << " corner " << k;
  }
}

const float* const kStart[4][3] = {{&OpPoint1X, &OpPoint1Y, &OpPoint1Z},
                                   {&OpPoint2X, &OpPoint2Y, &OpPoint2Z},
                                   {&OpPoint3X, &OpPoint3Y, &OpPoint3Z},
                                   {&OpPoint4X, &OpPoint4Y, &OpPoint4Z}};
const float* const kFar[4][3] = {{&OpPoint5X, &OpPoint5Y, &OpPoint5Z},
                                 {&OpPoint6X, &OpPoint6Y, &OpPoint6Z},
                                 {&OpPoint7X, &OpPoint7Y, &OpPoint7Z},
                                 {&OpPoint8X, &OpPoint8Y, &OpPoint8Z}};

TEST_F(ApplyProcessingTest, EndCutCornersOfBothEndsWithTheSectionSizes) {
  Cut(0, -90, 90);   // square start
  Cut(5, 45, 60);    // the far end bevelled across the width and the height
  WorkLong19 = WorkLong21 = 7;
  ApplyProcessingToMarked(head, 0, 0, 0, 0, 0, 51);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
  EXPECT_FLOAT_EQ(OpArg1, 0.2f);
  EXPECT_FLOAT_EQ(OpArg2, 0.1f);
  // Corners 0, U (down the height), VU and V (across the width).
  ExpectCorners(kStart, {{0, 0, 0}, {0, 0, -0.2}, {0, -0.1, -0.2}, {0, -0.1, 0}}, "start");
  const double dU = 0.2 * std::tan((90 - 60) * M_PI / 180), dV = 0.1 * std::tan((90 - 45) * M_PI / 180);
  ExpectCorners(kFar, {{5, 0, 0}, {5 + dU, 0, -0.2}, {5 + dU + dV, -0.1, -0.2}, {5 + dV, -0.1, 0}}, "far");
}

TEST_F(ApplyProcessingTest, ASecondCutOfOneEndWinsAndIsFlaggedLaterOnesAndDeletedOnesAreIgnored) {
  Cut(0, -90, 90);
  Cut(5, 90, 90);
  Cut(4.8, 90, 90);
  Cut(4.5, 90, 90);                                          // a third cut of the far end: ignored
  Cut(4.2, 90, 90, MemberSubRowCode::MemberCut, -3);         // deleted
  Cut(3.0, 0.0005, 90);                                      // no angle: no end cut
  ApplyProcessingToMarked(head, 0, 0, 0, 0, 0, 51);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 1);
  ExpectCorners(kFar, {{4.8, 0, 0}, {4.8, 0, -0.2}, {4.8, -0.1, -0.2}, {4.8, -0.1, 0}}, "far");
}

TEST_F(ApplyProcessingTest, AnEndWithoutACutKeepsItsRegisters) {
  Cut(5, 90, 90);
  OpPoint1X = 11, OpPoint4Z = 44;
  ApplyProcessingToMarked(head, 0, 0, 0, 0, 0, 51);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(OpPoint1X, 11);
  EXPECT_EQ(OpPoint4Z, 44);
  EXPECT_NEAR(OpPoint5X, 5, 1e-6);
}

TEST_F(ApplyProcessingTest, RebuildBehindAnElementRowReachesOnlyElementMembers) {
  auto& e = ElementTable;
  // A processing row whose chain ends at the member itself: nothing happens.
  const int32_t onMember = ++e.Count;
  e.Kind[onMember] = 260;
  e.Ref[onMember] = head;
  const auto before = test::TakeRows(1, e.Count);
  ApplyProcessingToMarked(onMember, 0, 0, 0, 0, 0, 40);
  EXPECT_TRUE(test::BitIdentical(before, test::TakeRows(1, e.Count)));

  // An element row (kind 145) standing for the member: the member is rewritten in place from its
  // own values, every row saved for undo first.
  const int32_t element = ++e.Count;
  e.Kind[element] = 145;
  const int32_t elementEdge = ++e.Count;
  e.Kind[elementEdge] = 0;
  e.Owner[elementEdge] = head;
  const int32_t processing = ++e.Count;
  e.Kind[processing] = 260;
  e.Ref[processing] = element;
  const int32_t saved = UndoChangeCount;
  CurrentOverlay = 5;
  ApplyProcessingToMarked(processing, 0, 0, 0, 0, 0, 40);
  ASSERT_GT(UndoChangeCount, saved);
  bool blockSaved = false;
  for (int32_t i = saved + 1; i <= UndoChangeCount; ++i)
    blockSaved |= UndoChangeList[i] >= head - 8 && UndoChangeList[i] <= head + 7;
  EXPECT_TRUE(blockSaved);
  EXPECT_NEAR(e.X2[head], 5, 1e-6);
  EXPECT_EQ(CurrentOverlay, 5);
}

TEST_F(ApplyProcessingTest, EditorModesAreKeptAsRequests) {
  ApplyProcessingToMarked(head, 1, 2, 3, 4, 5, 2);
  ASSERT_EQ(ApplyProcessingRequests.size(), 1u);
  EXPECT_EQ(ApplyProcessingRequests[0].row, head);
  EXPECT_EQ(ApplyProcessingRequests[0].mode, 2);
}

}  // namespace
}  // namespace vovida
