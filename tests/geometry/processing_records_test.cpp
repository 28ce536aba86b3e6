// Processing blocks: creating them from the registers, hanging them on their member's chain,
// deleting and moving them with their partners, drawing their bodies, their floor-plan outline rows
// and the joint rule between member kinds.
#include "geometry/processing_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_processings.h"
#include "geometry/processing_between_members.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/segment_buffers.h"
#include "support/fixture.h"
#include "support/reference_scene.h"

namespace vovida {
namespace {

class ProcessingRecordsTest : public test::ProgramTest {
 protected:
  int32_t purlin = 0, rafter = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    purlin = test::CreateReference(test::ReferencePurlinArgs());
    rafter = test::CreateReference(test::ReferenceRafterArgs());
  }
  // A box processing of the given code at the origin, axes x and y, sizes (0.1, 0.05, 0.02).
  // The purlin's processing chain: a processing, a profile row (kind 266), another processing.
  struct Chain {
    int32_t a, profile, b;
  };
  Chain PurlinChain() const {
    const int32_t a = Create(16, 2, 0, purlin);
    LinkProcessingToMember(purlin, a);
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 266, 1);
    const int32_t profile = ElementTable.Count;
    LinkProcessingToMember(purlin, profile);
    const int32_t b = Create(16, 2, 0, purlin);
    LinkProcessingToMember(purlin, b);
    return {a, profile, b};
  }
  static int32_t Create(int code, int rows, int contours, int32_t member, float ox = 2, float oy = 0, float oz = 3) {
    OpCode = 1;
    OpArg1 = static_cast<float>(code);
    OpArg2 = static_cast<float>(rows);
    OpArg3 = static_cast<float>(contours);
    OpArg4 = 0;
    OpArg5 = 0;
    OpArg6 = 0;
    OpArg11 = static_cast<float>(member);
    OpPoint1X = ox, OpPoint1Y = oy, OpPoint1Z = oz;
    OpPoint2X = 1, OpPoint2Y = 0, OpPoint2Z = 0;
    OpPoint3X = 0, OpPoint3Y = 1, OpPoint3Z = 0;
    OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
    OpPoint5X = 0.1f, OpPoint5Y = 0.05f, OpPoint5Z = 0.02f;
    OpPoint6X = OpPoint6Y = OpPoint6Z = 0;
    ProcessingRecordOps();
    return ElementTable.Count;
  }
};

TEST_F(ProcessingRecordsTest, BlocksHaveTheirRowsByRowCount) {
  const struct {
    int rows, contours;
    int32_t appended;
  } cases[] = {{2, 0, 3}, {4, 0, 5}, {5, 8, 6}, {6, 12, 7}};
  auto& t = ElementTable;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    const int32_t before = t.Count;
    OpOutline1X = 0.5f, OpOutline4Y = 0.25f;
    const int32_t d = Create(16, c.rows, c.contours, purlin);
    EXPECT_EQ(d - before, c.appended);
    EXPECT_EQ(t.Kind[d], 275);
    EXPECT_EQ(t.State[d], 1);
    EXPECT_EQ(t.Param[d - 1], 16);
    EXPECT_EQ(t.Owner[d - 1], c.rows);
    EXPECT_FLOAT_EQ(t.Y1[d], 0);  // the origin's y stored negated
    for (int32_t r = before + 1; r < d; ++r) EXPECT_EQ(t.State[r], StateDeleted);
    if (c.rows >= 3) {
      EXPECT_EQ(t.Param[d - 3], c.contours);
      EXPECT_FLOAT_EQ(t.X1[d - 3], c.contours > 0 ? 0.5f : 0.0f);
      EXPECT_EQ(t.Owner[d - 3], c.contours > 0 ? 2500 : 0);
    }
  }
}

TEST_F(ProcessingRecordsTest, LinkingKeepsTheChainAndCutsTrailingDeletedRows) {
  auto& t = ElementTable;
  const int32_t a = Create(16, 2, 0, purlin);
  LinkProcessingToMember(purlin, a);
  EXPECT_EQ(t.Owner[purlin + 6], a);
  EXPECT_EQ(t.Ref[a], purlin);
  const int32_t b = Create(16, 2, 0, purlin);
  LinkProcessingToMember(purlin, b);
  EXPECT_EQ(t.Ref[a], b);
  t.State[b] = StateDeleted;
  const int32_t p = Create(16, 2, 0, purlin);
  LinkProcessingToMember(purlin, p);
  EXPECT_EQ(t.Ref[a], p);  // the deleted row after the last live one is cut out
  EXPECT_EQ(t.Ref[p], purlin);
  // The Code takes the member's Code with the processing row's own last digit.
  t.Code[purlin] = 3125;
  t.Code[b] = 2201;
  t.State[b] = 1;
  t.Ref[p] = b;
  t.Ref[b] = purlin;
  const int32_t q = Create(16, 2, 0, purlin);
  t.Code[q] = 2201;
  LinkProcessingToMember(purlin, q);
  EXPECT_EQ(t.Ref[b], q);
  EXPECT_EQ(t.Code[q], 3121);
}

TEST_F(ProcessingRecordsTest, DeletingAPairDeletesItsPartner) {
  auto& t = ElementTable;
  const struct {
    const char* what;
    float partnerShift;
    bool partnerGoes;
  } cases[] = {{"same origin", 0, true}, {"origin 0.002 off", 0.002f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t d = Create(2, 5, 0, purlin);
    LinkProcessingToMember(purlin, d);
    const int32_t p = Create(3, 5, 0, rafter, 2 + c.partnerShift);
    ASSERT_EQ(p, d + 6);
    LinkProcessingToMember(rafter, p);
    OpCode = 4;
    OpArg1 = static_cast<float>(d);
    OpArg2 = 1;
    ProcessingRecordOps();
    EXPECT_EQ(t.State[d], StateDeleted);
    EXPECT_EQ(t.State[p] == StateDeleted, c.partnerGoes);
  }
  // Steel connector parts go only as a group.
  const int32_t s = Create(20, 2, 0, purlin);
  t.Owner[s - 2] = SteelGroupMarker;
  OpCode = 4;
  OpArg1 = static_cast<float>(s);
  ProcessingRecordOps();
  EXPECT_EQ(t.State[s], 1);
}

TEST_F(ProcessingRecordsTest, MovingTheFirstOfAPairMovesBoth) {
  auto& t = ElementTable;
  const int32_t d = Create(2, 5, 0, purlin);
  const int32_t p = Create(3, 5, 0, rafter);
  OpCode = 6;
  OpArg1 = static_cast<float>(p);
  OpArg9 = 0.5f, OpArg10 = 0, OpArg11 = 0;
  ProcessingRecordOps();
  EXPECT_FLOAT_EQ(t.X1[p], 2);  // the second of a pair moves only with its first
  OpArg1 = static_cast<float>(d);
  ProcessingRecordOps();
  EXPECT_FLOAT_EQ(t.X1[d], 2.5f);
  EXPECT_FLOAT_EQ(t.X1[p], 2.5f);
}

TEST_F(ProcessingRecordsTest, DeletingAllOfAMember) {
  auto& t = ElementTable;
  const auto [a, profile, b] = PurlinChain();
  OpCode = 8;
  OpArg1 = static_cast<float>(purlin);
  ProcessingRecordOps();
  EXPECT_EQ(t.State[a], StateDeleted);
  EXPECT_EQ(t.State[profile], StateDeleted);
  EXPECT_EQ(t.State[b], StateDeleted);
}

// Deleting a member's processings between members: the kind-275 rows of its chain go, a row of
// another processing kind stays live; only the first 50 links are followed; undo brings them back.
TEST_F(ProcessingRecordsTest, ProcessingsBetweenMembersGoWithTheirMember) {
  auto& t = ElementTable;
  const auto [a, profile, b] = PurlinChain();
  OpCode = 4;
  OpArg1 = static_cast<float>(purlin);
  AddProcessingBetweenMembers();
  EXPECT_EQ(t.State[a], StateDeleted);
  EXPECT_EQ(t.State[profile], 1);
  EXPECT_EQ(t.State[b], StateDeleted);
  EXPECT_EQ(t.Ref[a], profile) << "the chain links stay";

  std::vector<int32_t> rows;
  for (int k = 0; k < 52; ++k) {
    rows.push_back(Create(16, 2, 0, rafter));
    LinkProcessingToMember(rafter, rows.back());
  }
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  OpCode = 4;
  OpArg1 = static_cast<float>(rafter);
  AddProcessingBetweenMembers();
  for (int k = 0; k < 52; ++k) EXPECT_EQ(t.State[rows[k]] == StateDeleted, k < 50) << k;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  for (int k = 0; k < 52; ++k) EXPECT_EQ(t.State[rows[k]], 1) << "undone " << k;
}

TEST_F(ProcessingRecordsTest, BodiesDrawnAsPolylines) {
  HighlightCount = 0;
  OpArg9 = 12;
  const int32_t d = Create(16, 2, 0, purlin);
  OpCode = 3;
  OpArg1 = static_cast<float>(d);
  ProcessingRecordOps();
  EXPECT_EQ(PointBuffer.Count, 20);  // four closed polylines of five points
  EXPECT_EQ(HighlightCount, 16);
  // A contour count of 250 draws nothing.
  ElementTable.Param[d - 3] = 250;
  const int32_t r = Create(16, 3, 250, purlin);
  OpCode = 3;
  OpArg1 = static_cast<float>(r);
  ProcessingRecordOps();
  EXPECT_EQ(PointBuffer.Count, 0);
}

TEST_F(ProcessingRecordsTest, FloorPlanOutlines) {
  auto& t = ElementTable;
  struct Case {
    const char* what;
    int code, rows, contours;
    float depth;
    int32_t rowsExpected;
  };
  const Case cases[] = {
      {"box", 16, 2, 0, 0.02f, 12},
      {"flat box", 16, 2, 0, 0, 4},
      {"prism over four points", 18, 3, 4, 0.02f, 12},
      {"vertical drilling", 1, 2, 0, 0.02f, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    t.UpperZoneEnd = t.UpperZoneEnd2 = 0;
    OpOutline1X = 0, OpOutline1Y = 0, OpOutline2X = 0.1f, OpOutline2Y = 0;
    OpOutline3X = 0.1f, OpOutline3Y = 0.05f, OpOutline4X = 0, OpOutline4Y = 0.05f;
    const int32_t d = Create(c.code, c.rows, c.contours, purlin);
    LinkProcessingToMember(purlin, d);
    t.Z1[d - 2] = c.depth;
    if (c.code != 1) {
      // A tilted second axis, so that no edge stands upright in the plan.
      t.X1[d - 1] = 0, t.Y1[d - 1] = 0.6f, t.Z1[d - 1] = 0.8f;
    }
    int32_t before = 0;
    for (int32_t r = t.Capacity - 100000; r <= t.Capacity; ++r)
      if (t.Kind[r] == 140 && t.Owner[r] == d) ++before;
    OpCode = 2;
    OpArg2 = 0;
    RefreshMemberProcessings();
    int32_t rows = 0;
    for (int32_t r = t.Capacity - 100000; r <= t.Capacity; ++r)
      if (t.Kind[r] == 140 && t.Owner[r] == d && t.State[r] >= -2) ++rows;
    EXPECT_EQ(rows - before, c.rowsExpected);
  }
}

TEST_F(ProcessingRecordsTest, JointRuleBetweenMemberKinds) {
  const struct {
    int32_t a, b;
    float expected;
  } cases[] = {{purlin, rafter, 1}, {rafter, purlin, 0}};
  for (const auto& c : cases) {
    OpCode = 1;
    OpArg1 = static_cast<float>(c.a);
    OpArg2 = static_cast<float>(c.b);
    RefreshMemberProcessings();
    EXPECT_EQ(OpArg4, c.expected);
  }
  OpCode = 7;
  OpArg1 = static_cast<float>(purlin);
  OpArg2 = 5;
  RefreshMemberProcessings();
  EXPECT_EQ(OpArg3, 10);
  EXPECT_EQ(OpArg4, 0);
  OpArg2 = 1;
  RefreshMemberProcessings();
  EXPECT_NEAR(OpArg3, 0, 1e-5);
  EXPECT_NEAR(OpArg4, 6, 1e-5);
}

}  // namespace
}  // namespace vovida
