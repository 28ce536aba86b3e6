// Fitting a member end in the element view: a rail's outline row in the view follows its changed
// start or end, for a member running along the outline and against it, in the view of the current
// section and in the view of a wall; outside the element view, or for an outline row that does not
// name the member, nothing changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "base/param_block.h"
#include "geometry/base_lines.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/processing_records.h"
#include "geometry/quad_rows.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "state/view_definitions.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/reference_scene.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class MemberEndFitTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    PlanMode = 20;
    SectionOriginX = SectionOriginY = SectionOriginZ = 0;
    SectionDirX = 0, SectionDirY = -1, SectionDirZ = 0;  // looking along -y: the view's x is the model's x
    SegmentList.X1[3] = SegmentListEnd;
    SegmentList.X1[13] = SegmentListEnd;
  }

  // A rail 0.1 wide and 0.2 high at height 2 from x = from to x = to (y = 0), and its outline row in
  // the view, the old extent from x = 0 to 6 (shifted by dx), 1.8 to 2 high.
  void Build(double from, double to, double dx = 0) {
    test::MemberSpec s;
    s.x1 = from, s.x2 = to, s.z1 = s.z2 = 2;
    s.width = 0.1, s.height = 0.2;
    m_ = test::BuildMember(s);
    CurrentOverlay = 3;
    AppendQuadRows(dx, 2, 6 + dx, 2, 6 + dx, 1.8, dx, 1.8, 145, 3, 0);
    r_ = ElementTable.Count - 3;
    ElementTable.Owner[m_ + 2] = r_;
    ElementTable.Owner[r_ + 1] = m_;
    MemberFrameArgs f;
    f.Row = m_;
    GetMemberFrame(f);  // the callers have just read the member
  }

  // The extent in x of the outline rows.
  std::pair<float, float> Extent() const {
    const auto& t = ElementTable;
    float lo = 1e9f, hi = -1e9f;
    for (int32_t r = r_; r <= r_ + 3; ++r) lo = std::min({lo, t.X1[r], t.X2[r]}), hi = std::max({hi, t.X1[r], t.X2[r]});
    return {lo, hi};
  }

  void Fit(bool start) {
    OpCode = 7;
    OpArg1 = static_cast<float>(m_);
    OpArg2 = start ? 0.0f : 1.0f;
    ProcessingRecordOps();
  }

  int32_t m_ = 0, r_ = 0;
};

TEST_F(MemberEndFitTest, TheOutlineFollowsTheChangedEndOfTheMember) {
  struct Case {
    const char* what;
    double from, to;
    bool start;
    float lo, hi;
  };
  const Case cases[] = {
      {"start of a rail along the outline", 1, 5, true, 1, 6},
      {"end of a rail along the outline", 1, 5, false, 0, 5},
      {"start of a rail against the outline", 5, 1, true, 0, 5},
      {"end of a rail against the outline", 5, 1, false, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.from, c.to);
    Fit(c.start);
    const auto [lo, hi] = Extent();
    EXPECT_NEAR(lo, c.lo, 1e-5);
    EXPECT_NEAR(hi, c.hi, 1e-5);
    // The heights of the outline stay those of the rail's visible end edge.
    ElementBaseLines b;
    ASSERT_TRUE(base_lines_detail::ReadElementBaseLines(r_, b));
    for (float y : {b.Ay, b.By, b.Cy, b.Dy}) EXPECT_TRUE(std::abs(y - 2) < 1e-5 || std::abs(y - 1.8f) < 1e-5) << y;
  }
}

// In the view of a wall the origin is the second point of the wall's far line and the direction
// comes from the wall's angle.
TEST_F(MemberEndFitTest, TheWallsViewTakesItsOriginFromTheFarLine) {
  auto& t = ElementTable;
  const int32_t w = t.Count + 1;
  t.Count += 6;
  t.Kind[w] = ElementKind::WallHead2, t.Kind[w + 1] = ElementKind::WallHead, t.Kind[w + 3] = -1;
  t.Angle[w] = t.Angle[w + 1] = 0;  // direction (0, -1, 0)
  t.X1[w + 4] = 7, t.Y1[w + 4] = 0.2f, t.X2[w + 4] = -1, t.Y2[w + 4] = 0.2f;  // origin (-1, 0.2, 0)
  SectionDirX = 1, SectionDirY = 0;  // not read for a wall
  Build(1, 5, 1);
  t.Owner[m_] = w;
  Fit(true);
  const auto [lo, hi] = Extent();
  EXPECT_NEAR(lo, 2, 1e-5);
  EXPECT_NEAR(hi, 7, 1e-5);
}

TEST_F(MemberEndFitTest, NothingChangesOutsideTheElementViewOrForAnotherMembersOutline) {
  Build(1, 5);
  const test::RowSnapshot before = test::TakeRows(r_, r_ + 3);
  PlanMode = 1;
  Fit(true);
  EXPECT_TRUE(test::BitIdentical(before, test::TakeRows(r_, r_ + 3)));
  PlanMode = 20;
  ElementTable.Owner[r_ + 1] = m_ + 100;
  const test::RowSnapshot other = test::TakeRows(r_, r_ + 3);
  Fit(true);
  EXPECT_TRUE(test::BitIdentical(other, test::TakeRows(r_, r_ + 3)));
}

// Deleting a lap that had shortened its member gives the length back and fits the member's outline
// in the element view to the start it gets back.
TEST_F(MemberEndFitTest, DeletingALapThatShortenedTheMemberFitsItsOutlineAgain) {
  auto& t = ElementTable;
  PlanMode = 1;
  const int32_t purlin = test::CreateReference(test::ReferencePurlinArgs());  // (0, 0, 3) to (6, 0, 3), 0.12 x 0.16
  // The end-shift row below the block: the start end moves by 0.5 along the lap's axis when the lap
  // goes.
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
  const int32_t shift = t.Count;
  t.State[shift] = StateDeleted, t.Param[shift] = EndShiftMarker;
  t.X1[shift] = t.Y1[shift] = t.Z1[shift] = t.X2[shift] = 0.5f;
  OpCode = 1;
  OpArg1 = 14, OpArg2 = 2, OpArg3 = 0, OpArg4 = OpArg5 = OpArg6 = 0;
  OpArg11 = static_cast<float>(purlin);
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 3;
  OpPoint2X = 1, OpPoint2Y = 0, OpPoint2Z = 0;
  OpPoint3X = 0, OpPoint3Y = 1, OpPoint3Z = 0;
  OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
  OpPoint5X = 0.1f, OpPoint5Y = 0.05f, OpPoint5Z = 0.02f;
  OpPoint6X = OpPoint6Y = OpPoint6Z = 0;
  ProcessingRecordOps();
  const int32_t d = t.Count;
  ASSERT_EQ(t.Kind[d], ProcessingBlockKind);
  ASSERT_EQ(shift, d - 3);
  m_ = purlin;
  CurrentOverlay = 3;
  AppendQuadRows(0, 3, 6, 3, 6, 2.84, 0, 2.84, 145, 3, 0);
  r_ = t.Count - 3;
  t.Owner[m_ + 2] = r_;
  t.Owner[r_ + 1] = m_;
  PlanMode = 20;
  OpCode = 4;
  OpArg1 = static_cast<float>(d);
  OpArg2 = 0;
  ProcessingRecordOps();
  MemberFrameArgs f;
  f.Row = m_;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A0X, 0.5, 1e-5);  // the start moved by the shift along the lap's axis
  const auto [lo, hi] = Extent();
  EXPECT_NEAR(lo, 0.5, 1e-5);
  EXPECT_NEAR(hi, 6, 1e-5);
}

}  // namespace
}  // namespace vovida
