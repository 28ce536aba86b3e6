// Rafters on the roof faces of the 10 x 8 m outline: the extent at a point on a gable face and on
// a hip face (jack rafters end on the hip, each edge at its own distance), the point that misses the
// face, a series laid along the eaves with its rafter count, and the rows one rafter writes.
#include "roof/rafter_division.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/change_member.h"
#include "geometry/member_frame.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/record_chains.h"
#include "roof/profile_marks.h"
#include "roof_plan_builder.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/tool_values.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::RoofPlan;

class RafterDivisionTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    PickedHeight = 0.08f;
  }
  // The roof of the outline; returns the mark of the wall at y 8.
  int32_t Roof(bool hip) {
    RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
    const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
    const int32_t face = plan.Mark(2, 90, profile);
    plan.Mark(4, -90, profile);
    if (hip) {
      plan.Mark(1, 0, profile);
      plan.Mark(3, 180, profile);
    } else {
      plan.Overhang(1, 0.3);
      plan.Overhang(3, 0.3);
    }
    UpdateProfileMarks(3, 0, 0);
    CurrentRefRecord = face;
    CollectFaceNeighbours(face);
    return face;
  }
  static bool Extent(float x, float y) {
    float third = 0, fourth = 0;
    MachValueB = 0;
    DivideRafters(x, y, third, fourth, 20);
    return MachValueB != -10000;
  }
  static int32_t Rafters() {
    int32_t n = 0;
    WalkChain(OverlayTable.MemberChainHead[2], OverlayTable.MemberChainTail[2], [&](int32_t r) {
      const auto& t = ElementTable;
      if (t.Kind[r] == 10 && t.IsRef(r + 1) && t.Kind[r + 1] == -1 && IsLiveState(t.State[r])) ++n;
      return true;
    });
    return n;
  }
};

TEST_F(RafterDivisionTest, GableFaceRafterRunsFromTheEavesToTheRidge) {
  Roof(false);
  ASSERT_GT(FaceCount, 3);
  ASSERT_TRUE(Extent(5, 7.2f));
  EXPECT_NEAR(MachValueB, -0.5, 1e-4);  // 0.5 beyond the wall
  EXPECT_NEAR(RoofValueB, -0.5, 1e-4);
  EXPECT_NEAR(RoofValueC, 4, 1e-4);
  EXPECT_NEAR(RoofValueD, 4, 1e-4);
  EXPECT_NEAR(RoofValueE, 2.5, 1e-4);
  EXPECT_NEAR(RoofValueF, 7, 1e-4);
  EXPECT_NEAR(MachValueA, 0.2, 1e-4);
  // Beyond the verge the rafter misses the face.
  EXPECT_FALSE(Extent(10.5f, 7.2f));
}

TEST_F(RafterDivisionTest, JackRafterEndsOnTheHipEdgeByEdge) {
  Roof(true);
  // The hip from (-0.5, 8.5) to (4, 4): the first edge at x 2 meets it 2 in from the wall, the
  // second edge (0.08 towards x 0) 0.08 earlier.
  ASSERT_TRUE(Extent(2, 7));
  EXPECT_NEAR(RoofValueC, 2, 1e-4);
  EXPECT_NEAR(RoofValueD, 1.92, 1e-4);
  EXPECT_NEAR(MachValueB, -0.5, 1e-4);
  // In the middle the rafter reaches the ridge.
  ASSERT_TRUE(Extent(5, 7));
  EXPECT_NEAR(RoofValueC, 4, 1e-4);
}

TEST_F(RafterDivisionTest, SeriesAlongTheEavesCountsTheRaftersThatMeetTheFace) {
  // Gable face 10.6 m along the eaves (verges at -0.3 and 10.3): rafters every 0.8 m from x 0 to
  // 10.4; the last one's centre (10.36) lies beyond the verge.
  Roof(false);
  const int32_t before = Rafters();
  for (int k = 0; k <= 13; ++k) {
    float x = 0.8f * k, y = 7.5f, third = 0, fourth = 0;
    DivideRafters(x, y, third, fourth, 21);
  }
  EXPECT_EQ(Rafters() - before, 13);
}

TEST_F(RafterDivisionTest, OneRafterWritesItsDimensionLabelsAndMember) {
  Roof(true);
  const int32_t count = ElementTable.Count;
  float x = 2, y = 7, third = 3, fourth = 0;
  DivideRafters(x, y, third, fourth, 21);
  EXPECT_EQ(third, 3);  // the slot count comes back
  int32_t head = 0;
  for (int32_t r = ElementTable.Count; r > count; --r)
    if (ElementTable.Kind[r] == 10 && ElementTable.Kind[r + 1] == -1) head = r;
  ASSERT_GT(head, count);
  const auto& t = ElementTable;
  // Twelve rows before the head: the dimension row, hidden because both lower corners lie at the
  // profile rafter's first end.
  EXPECT_EQ(t.Kind[head - 12], 226);
  EXPECT_EQ(t.Ref[head - 12], head);
  EXPECT_EQ(t.State[head - 12], StateDeleted);
  // The upper ends differ: an upper label with the slope length to the farther corner; the lower
  // label is a hidden placeholder.
  EXPECT_EQ(t.Kind[head - 11], 227);
  EXPECT_GT(t.State[head - 11], 0);
  EXPECT_NEAR(t.Z1[head - 11], (2 + 0.5) / std::cos(M_PI / 4), 1e-3);
  EXPECT_EQ(t.State[head - 10], StateDeleted);
  EXPECT_EQ(t.Param[head - 9], 1);
  MemberFrameArgs f;
  f.Row = head;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A0X, 2, 1e-4);
  EXPECT_NEAR(f.A0Y, 8.5, 1e-4);
  EXPECT_NEAR(f.A0Z, 2.5, 1e-4);
  EXPECT_NEAR(f.A1Y, 6, 1e-4);
  EXPECT_NEAR(f.A1Z, 5, 1e-4);
  EXPECT_NEAR(f.Height, 0.2, 1e-4);
}

// The rafter in the middle of the gable face (x 5), its member read back.
MemberFrameArgs MiddleRafter(int32_t face, float third) {
  CurrentRefRecord = face;
  CollectFaceNeighbours(face);
  const int32_t count = ElementTable.Count;
  float x = 5, y = 7, fourth = 0;
  DivideRafters(x, y, third, fourth, 21);
  MemberFrameArgs f;
  for (int32_t r = ElementTable.Count; r > count; --r)
    if (ElementTable.Kind[r] == 10 && ElementTable.Kind[r + 1] == -1) f.Row = r;
  if (f.Row > 0) GetMemberFrame(f);
  return f;
}

// The upper end of a rafter that reaches the ridge lies where the profile's rafter ends: here 0.1
// short of the face line's ridge end, at the rafter's own height.
TEST_F(RafterDivisionTest, UpperEndLiesOnTheProfileRaftersEnd) {
  const int32_t face = Roof(false);
  auto& t = ElementTable;
  const int32_t R = t.Owner[face];
  t.X2[R] = 3.9f, t.Y2[R] = -6.9f;
  t.X2[R + 1] = 3.9f, t.Y2[R + 1] = -6.9f;
  const MemberFrameArgs f = MiddleRafter(face, static_cast<float>(CollectedCountA));
  ASSERT_GT(f.Row, 0);
  EXPECT_NEAR(f.A1Y, 8 - 3.9, 1e-4);
  EXPECT_NEAR(f.A1Z, 6.9, 1e-4);
  EXPECT_NEAR(f.A0Y, 8.5, 1e-4);
}

// A rafter whose lower end meets an eaves member of the profile starts on that member's base line
// (0.4 outside the wall at height 2.6); one that meets a stepped eaves line is still built, cut at
// the far end of the step.
TEST_F(RafterDivisionTest, LowerEndOnAnEavesMemberOrAStepOfTheEaves) {
  const int32_t face = Roof(false);
  auto& t = ElementTable;
  CurrentOverlay = 3;
  CurrentRefRecord = face;
  EditStepOps(-0.5, -2.5, -0.2, -2.8, 1, 145, 0, 0);
  const int32_t m = t.Count;
  t.Param[m] = 12;
  for (int i = 0; i < 3; ++i) EditStepOps(300 + i, 300, 301 + i, 300, 1, 1, 0, 0);
  EditStepOps(-0.4, -2.6, -0.1, -2.9, 1, 1, 0, 0);   // m + 4: base line A -> B
  EditStepOps(-0.1, -2.9, -0.05, -2.85, 1, 1, 0, 0);  // m + 5: joined at B
  EditStepOps(-0.35, -2.55, -0.05, -2.85, 1, 1, 0, 0);  // m + 6: opposite line D -> C
  EditStepOps(400, 400, 401, 400, 1, 1, 0, 0);
  CurrentOverlay = 2;
  CollectFaceNeighbours(face);
  ASSERT_EQ(CollectedCountA, 1);
  MemberFrameArgs f = MiddleRafter(face, 1);
  ASSERT_GT(f.Row, 0);
  EXPECT_NEAR(f.A0Y, 8.4, 1e-4);
  EXPECT_NEAR(f.A0Z, 2.6, 1e-4);
  EXPECT_EQ(WorkLong19, 0);  // no further outline point: no extra lower cut
  // The same face with a stepped eaves: a step (kind 16) and the eaves line (kind 17) below it.
  t.State[m] = StateDeleted;
  CurrentOverlay = 3;
  EditStepOps(-0.8, -2.2, -0.5, -2.2, 1, 16, 0, 0);
  EditStepOps(-0.5, -2.2, -0.5, -2.5, 1, 17, 0, 0);
  CurrentOverlay = 2;
  CurrentRefRecord = face;
  const int32_t before = Rafters();
  f = MiddleRafter(face, 1);
  ASSERT_GT(f.Row, 0);
  EXPECT_EQ(Rafters(), before + 1);
  EXPECT_NEAR(f.A0Y, 8.5, 1e-4);  // the axis keeps the extent's lower end
  // Read back, the member carries the two-plane lower end through the step's joint.
  EXPECT_EQ(WorkLong19, 1);
  EXPECT_NEAR(SegA.Z, 2.2, 1e-4);
}

// Refit: a fitted rafter follows a shift along the eaves and stays on its face; a rafter edited by
// hand is left alone and reported (4711); a rafter with a height offset is not refitted at all.
TEST_F(RafterDivisionTest, RefitFollowsTheFaceAndLeavesEditedRaftersAlone) {
  const int32_t face = Roof(true);
  MemberFrameArgs f = MiddleRafter(face, static_cast<float>(CollectedCountA));
  ASSERT_GT(f.Row, 0);
  const int32_t h = f.Row;
  auto refit = [&](float dx, float dy) {
    float x = dx, y = dy, third = static_cast<float>(h), fourth = 0;
    DivideRafters(x, y, third, fourth, 22);
    return fourth;
  };
  auto frame = [&] {
    MemberFrameArgs r;
    r.Row = h;
    GetMemberFrame(r);
    return r;
  };
  // In place: nothing moves.
  EXPECT_EQ(refit(0, 0), 0);
  MemberFrameArgs g = frame();
  EXPECT_NEAR(g.A0X, f.A0X, 1e-4);
  EXPECT_NEAR(g.A1Y, f.A1Y, 1e-4);
  // Shifted by 3.5 towards the hip at x 0: the foot moves along the eaves to x 1.5 and the rafter
  // now ends on the hip (1.5 in from the wall at y 8), its second edge 0.08 earlier.
  EXPECT_EQ(refit(-3.5f, 0), 0);
  g = frame();
  EXPECT_NEAR(g.A0X, 1.5, 1e-4);
  EXPECT_NEAR(g.A0Y, 8.5, 1e-4);
  EXPECT_NEAR(g.A1Y, 8 - 1.5, 1e-4);
  EXPECT_NEAR(g.B1Y, 8 - 1.42, 1e-4);
  // Edited by hand (the upper end pulled down by 0.3): 4711, the member stays as edited.
  CreateMemberArgs c = MemberArgsFromFrame(g);
  c.Y2 += 0.3f;
  c.Y3 += 0.3f;
  ChangeMember(h, c);
  const MemberFrameArgs edited = frame();
  float x = 0.5f, y = 0, third = static_cast<float>(h), fourth = 0;
  DivideRafters(x, y, third, fourth, 22);
  EXPECT_EQ(fourth, 4711);
  EXPECT_EQ(third, h);
  EXPECT_NEAR(frame().A0X, edited.A0X, 1e-5);
  EXPECT_NEAR(frame().A1Y, edited.A1Y, 1e-5);
  // Without the fitted test (a cut applied meanwhile) the same rafter is fitted again.
  BuildStartRecord2 = -1111;
  EXPECT_EQ(refit(0, 0), 0);
  BuildStartRecord2 = 0;
  EXPECT_NEAR(frame().A1Y, 8 - 1.5, 1e-4);
  // A height offset in the length row: not refittable, no answer.
  ElementTable.Z2[h - 3] = 0.2f;
  const MemberFrameArgs before = frame();
  EXPECT_EQ(refit(1, 0), 0);
  EXPECT_NEAR(frame().A0X, before.A0X, 1e-5);
}

// Before a hip is cut, the fitted jack rafters within 0.5 of its line are listed; rafters further
// away or edited by hand are not; the listed ones are refitted afterwards.
TEST_F(RafterDivisionTest, RaftersNearACutLineAreListedAndRefitted) {
  const int32_t face = Roof(true);
  auto& t = ElementTable;
  auto place = [&](float px) {
    CurrentRefRecord = face;
    CollectFaceNeighbours(face);
    const int32_t count = t.Count;
    float x = px, y = 7, third = static_cast<float>(CollectedCountA), fourth = 0;
    DivideRafters(x, y, third, fourth, 21);
    for (int32_t r = t.Count; r > count; --r)
      if (t.Kind[r] == 10 && t.Kind[r + 1] == -1) return r;
    return 0;
  };
  const int32_t nearHip = place(1), farAway = place(5), edited = place(1.3f);
  ASSERT_TRUE(nearHip && farAway && edited);
  MemberFrameArgs e;
  e.Row = edited;
  GetMemberFrame(e);
  CreateMemberArgs c = MemberArgsFromFrame(e);
  c.Y2 += 0.2f;
  c.Y3 += 0.2f;
  ChangeMember(edited, c);
  // The hip's line: a row from the wall corner (0, 8) towards the ridge (4, 4), as drawn.
  EditStepOps(0, 8, 4, 4, 1, 1, 0, 0);
  const int32_t line = t.Count;
  FoundRecordCount = 0;
  float x = static_cast<float>(face), y = static_cast<float>(line), third = 0, fourth = 0;
  DivideRafters(x, y, third, fourth, 14);
  ASSERT_EQ(FoundRecordCount, 1);
  EXPECT_EQ(FoundRecords[1], nearHip);
  DivideRafters(x, y, third, fourth, 13);
  MemberFrameArgs n;
  n.Row = nearHip;
  GetMemberFrame(n);
  EXPECT_NEAR(n.A1Y, 8 - 1, 1e-4);
}

}  // namespace
}  // namespace vovida
