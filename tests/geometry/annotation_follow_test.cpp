// Annotations that follow a member: deleting the member deletes the dimensions and marks that stand
// on its outline, moving it moves them; annotations elsewhere, and updates that are switched off,
// leave the rows as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/annotation_follow.h"
#include "model/element_table.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

struct Rows {
  std::vector<float> x1, y1, x2, y2, z1;
  std::vector<int32_t> state, kind;
};

class AnnotationFollowTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    test::MemberSpec s;
    // Away from the zero point of the start rows, which would hold a corner at the origin.
    s.x1 = 1, s.y1 = 1, s.x2 = 6, s.y2 = 1;
    member = test::BuildMember(s);
    // The member's first outline point in the drawing frame (plan y turned over).
    vx = ElementTable.X1[member];
    vy = -ElementTable.Y1[member];
    EditRangeFirst = member;
  }
  static int32_t Row(int32_t kind, float z1, float z2, float x1, float y1, float x2, float y2, float angle) {
    AppendRecord(z1, z2, x1, y1, x2, y2, angle, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }
  static Rows Snapshot() {
    const auto& t = ElementTable;
    Rows r;
    for (int32_t i = 0; i <= t.Count; ++i) {
      r.x1.push_back(t.X1[i]), r.y1.push_back(t.Y1[i]), r.x2.push_back(t.X2[i]), r.y2.push_back(t.Y2[i]);
      r.z1.push_back(t.Z1[i]), r.state.push_back(t.State[i]), r.kind.push_back(t.Kind[i]);
    }
    return r;
  }
  static bool Same(const Rows& a, const Rows& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.z1 == b.z1 && a.state == b.state &&
           a.kind == b.kind;
  }
  static bool Deleted(int32_t r) { return ElementTable.State[r] == StateDeleted; }
  int32_t member = 0;
  float vx = 0, vy = 0;
};

TEST_F(AnnotationFollowTest, DeletingTheMemberDeletesWhatStandsOnItsOutline) {
  // A dimension from the member's corner down the drawing, a level mark on its edge with the
  // height mark that belongs to it, and a level mark and a dimension away from the member.
  const int32_t dim = Row(226, 2, 0, vx, vy, vx, vy + 2, 90);
  const int32_t level = Row(229, 0, 0, vx + 2.5f, vy, 0, 0, 0);
  const int32_t height = Row(227, 1, static_cast<float>(level), 3, 4, 0, 0, 0);
  const int32_t farLevel = Row(229, 0, 0, vx + 2.5f, vy + 3, 0, 0, 0);
  const int32_t farDim = Row(226, 2, 0, 8, 8, 10, 8, 0);
  int32_t row = member;
  UpdateAttachedAnnotations(row, 0, 0, 0);
  EXPECT_TRUE(Deleted(dim));
  EXPECT_TRUE(Deleted(level));
  EXPECT_TRUE(Deleted(height));
  EXPECT_FALSE(Deleted(farLevel));
  EXPECT_FALSE(Deleted(farDim));
  EXPECT_EQ(row, member);
}

TEST_F(AnnotationFollowTest, MovingTheMemberMovesWhatStandsOnItsOutline) {
  // A mark at the corner follows whole; a dimension from the corner to a free point keeps its free
  // end along the dimension line and stretches by the move (3 m long, moved 0.5 m along it).
  const int32_t mark = Row(208, 0, 0, vx, vy, 0, 0, 0);
  const int32_t dim = Row(226, 3, 0, vx - 3, vy, vx, vy, 0);
  const int32_t farMark = Row(208, 0, 0, vx + 2, vy + 4, 0, 0, 0);
  int32_t row = member;
  UpdateAttachedAnnotations(row, 1, 0.5, 0.2);
  const auto& t = ElementTable;
  EXPECT_FLOAT_EQ(t.X1[mark], vx + 0.5f);
  EXPECT_FLOAT_EQ(t.Y1[mark], vy + 0.2f);
  EXPECT_FLOAT_EQ(t.Z1[mark], t.Y1[mark]);
  // The measured points lie Z2 below the dimension line (angle 0).
  EXPECT_NEAR(t.X1[dim], vx - 3, 1e-6);
  EXPECT_NEAR(t.Y1[dim] - t.Z2[dim], vy + 0.2, 1e-6);
  EXPECT_NEAR(t.X2[dim], vx + 0.5, 1e-6);
  EXPECT_NEAR(t.Y2[dim] - t.Z2[dim], vy + 0.2, 1e-6);
  EXPECT_NEAR(t.Z1[dim], 3.5, 1e-6);
  EXPECT_NEAR(t.Angle[dim], 0, 1e-6);
  EXPECT_FLOAT_EQ(t.X1[farMark], vx + 2);
  EXPECT_FLOAT_EQ(t.Y1[farMark], vy + 4);
}

TEST_F(AnnotationFollowTest, SwitchedOffOrUnknownUpdatesChangeNothing) {
  Row(226, 2, 0, vx, vy, vx, vy + 2, 90);
  Row(208, 0, 0, vx, vy, 0, 0, 0);
  struct Case {
    int32_t mode;
    int32_t suspend;
  };
  for (const Case c : {Case{4711, 0}, Case{2, 0}, Case{0, -1}, Case{1, -1}}) {
    const Rows before = Snapshot();
    SuspendAnnotationUpdate = c.suspend;
    int32_t row = member;
    UpdateAttachedAnnotations(row, c.mode, 0.5, 0.5);
    EXPECT_TRUE(Same(before, Snapshot())) << "mode " << c.mode << " suspend " << c.suspend;
    SuspendAnnotationUpdate = 0;
  }
}

TEST_F(AnnotationFollowTest, InABatchRowsChangedOrAppendedBeforeTheRecordEndsAreMetAtTheirNewPlace) {
  // The mark on the member's corner moves 3 m across and along (into another cell of the batch's lookup) onto the
  // corner of a second member, and a mark is appended at that corner; the second member's update
  // before the record ends moves both again, in a batch as without one.
  struct Outcome {
    Rows rows;
    int32_t mark = 0, appended = 0;
  };
  auto run = [&](bool batched) {
    SetUp();
    test::MemberSpec s;
    s.x1 = 4, s.y1 = -2, s.x2 = 4, s.y2 = -5;
    const int32_t second = test::BuildMember(s);
    Outcome o;
    o.mark = Row(208, 0, 0, vx, vy, 0, 0, 0);
    AnnotationBatchOff = !batched;
    {
      AnnotationBatch batch;
      int32_t row = member;
      UpdateAttachedAnnotations(row, 1, 3, 3);
      o.appended = Row(208, 0, 0, vx + 3, vy + 3, 0, 0, 0);
      EditRangeFirst = second;
      row = second;
      UpdateAttachedAnnotations(row, 1, 0.5, 0.25);
    }
    AnnotationBatchOff = false;
    o.rows = Snapshot();
    return o;
  };
  const Outcome walked = run(false), batched = run(true);
  EXPECT_TRUE(Same(walked.rows, batched.rows));
  const auto& t = ElementTable;
  for (int32_t r : {batched.mark, batched.appended}) {
    EXPECT_FLOAT_EQ(t.X1[r], vx + 3.5f);
    EXPECT_FLOAT_EQ(t.Y1[r], vy + 3.25f);
  }
}

}  // namespace
}  // namespace vovida
