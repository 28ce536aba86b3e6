// Member change: a member written back from its own stored values keeps its rows, a change moves
// the member's rows and labels, undo restores the state before the change, and the failures.
#include "geometry/change_member.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "base/param_block.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"
#include "support/reference_scene.h"

namespace vovida {
namespace {

using Snapshot = test::RowSnapshot;
using test::BitIdentical;
Snapshot Take(int32_t first, int32_t last) { return test::TakeRows(first, last); }
void Report(const Snapshot& a, const Snapshot& b) { test::ReportRowDifferences(a, b); }

CreateMemberArgs AllKept() {
  CreateMemberArgs a;
  for (float* v : {&a.X1, &a.Y1, &a.Z1, &a.X2, &a.Y2, &a.Z2, &a.Width, &a.Height, &a.X3, &a.Y3, &a.X4, &a.Y4, &a.X5,
                   &a.Y5, &a.X6, &a.Y6, &a.X7, &a.Y7, &a.X8, &a.Y8})
    *v = 1000;
  a.Category = a.CodeValue = a.Layer = a.Storey = a.RefRow = 1000;
  a.Result = 0;
  return a;
}

class ChangeMemberTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
};

TEST_F(ChangeMemberTest, EveryValueKeptLeavesTheGeometryRowsBitIdentical) {
  const struct {
    const char* what;
    CreateMemberArgs args;
  } cases[] = {{"purlin", test::ReferencePurlinArgs()}, {"rafter", test::ReferenceRafterArgs()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t n = test::CreateReference(c.args);
    ASSERT_GT(n, 10);
    const Snapshot before = Take(n, n + 7);
    const float length = ElementTable.Z1[n - 3];
    const int32_t offset = ElementTable.Param[n - 4];
    const int32_t count = ElementTable.Count;
    // The calling pattern: read the member (its cuts and outline windows), then write it back.
    MemberFrameArgs f;
    f.Row = n;
    GetMemberFrame(f);
    CreateMemberArgs a = AllKept();
    ChangeMember(n, a);
    EXPECT_EQ(ElementTable.Count, count);
    EXPECT_EQ(a.Result, n);
    EXPECT_TRUE(BitIdentical(Take(n, n + 7), before));
    Report(Take(n, n + 7), before);
    // The arguments come back holding the stored values.
    EXPECT_EQ(a.X1, c.args.X1);
    EXPECT_EQ(a.Z2, c.args.Z2);
    EXPECT_EQ(a.Category, c.args.Category);
    EXPECT_FLOAT_EQ(a.Width, c.args.Width);
    EXPECT_EQ(ElementTable.Z1[n - 3], length);
    EXPECT_EQ(ElementTable.Param[n - 4], offset);
  }
}

TEST_F(ChangeMemberTest, ReferenceRafterLengthAndStartOffset) {
  const int32_t n = test::CreateReference(test::ReferenceRafterArgs());
  // The bottom corners reach 0.2 before the top's start: length 3 sqrt 2 + 0.2.
  EXPECT_NEAR(ElementTable.Z1[n - 3], 3 * std::sqrt(2.0) + 0.2, 2e-5);
  EXPECT_EQ(ElementTable.Param[n - 4], -2000);
  CreateMemberArgs a = AllKept();
  ChangeMember(n, a);
  EXPECT_NEAR(ElementTable.Z1[n - 3], 4.44264, 2e-5);
  EXPECT_EQ(ElementTable.Param[n - 4], -2000);
}

TEST_F(ChangeMemberTest, ChangeIsUndoneExactly) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const Snapshot before = Take(1, count);
  CreateMemberArgs a = AllKept();
  a.Z1 = 3.2f;
  a.Z2 = 3.2f;
  a.Height = 0.2f;
  ChangeMember(n, a);
  EXPECT_NEAR(ElementTable.Z1[n], 3.2, 1e-6);
  EXPECT_NEAR(ElementTable.Z2[n - 2], 0.2, 1e-6);
  // The lower edge follows the new height.
  EXPECT_NEAR(ElementTable.Z1[n + 4], 3.0, 1e-6);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_TRUE(BitIdentical(Take(1, count), before));
}

TEST_F(ChangeMemberTest, MovingTheStartShortensTheMember) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  CreateMemberArgs a = AllKept();
  a.X1 = 1, a.X4 = 1, a.X5 = 1, a.X8 = 1;
  ChangeMember(n, a);
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A0X, 1, 1e-6);
  EXPECT_NEAR(f.B0X, 1, 1e-6);
  EXPECT_NEAR(ElementTable.Z1[n - 3], 5, 1e-5);
  EXPECT_NEAR(f.C0X, 1, 1e-6);
}

TEST_F(ChangeMemberTest, FailuresAndTheKeptRegisters) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  OpPoint2Y = 7, OpArg5 = 9;
  WorkLong19 = WorkLong21 = 1;
  CreateMemberArgs a = AllKept();
  ChangeMember(n - 3, a);  // a label row, no member head
  EXPECT_EQ(a.Result, ElementTable.Capacity - 10);
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
  EXPECT_EQ(OpPoint2Y, 7);
  EXPECT_EQ(OpArg5, 9);

  // A post whose two heights are equal is no member.
  CreateMemberArgs post;
  post.X1 = 1, post.Y1 = 1, post.Z1 = 0, post.X2 = 1, post.Y2 = 1, post.Z2 = 2.5f;
  post.Category = 60, post.CodeValue = 2, post.Width = 0.12f, post.Height = 0.12f;
  post.X3 = 1, post.Y3 = 0.88f, post.X4 = 1, post.Y4 = 0.88f;
  post.X5 = 1.12f, post.Y5 = 1, post.X6 = 1.12f, post.Y6 = 1;
  post.X7 = 1.12f, post.Y7 = 0.88f, post.X8 = 1.12f, post.Y8 = 0.88f;
  const int32_t p = test::CreateReference(post);
  ASSERT_GT(p, 10);
  CreateMemberArgs b = AllKept();
  b.Z2 = 0;
  WorkLong21 = 1;
  ChangeMember(p, b);
  EXPECT_EQ(b.Result, ElementTable.Capacity - 3);
  EXPECT_EQ(WorkLong21, 1);
}

}  // namespace
}  // namespace vovida
