// Moving head records: timber members rewritten at their new place (purlins with the roof-slope
// question, windows and doors only along their wall, rafters through the rafter division unless
// the 3D roof moves them, processings parallel to the move carried, others removed) and free-form
// heads with their outline; each move undone bit for bit.
#include "editing/move_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "editing/upcalls.h"
#include "geometry/change_member.h"
#include "geometry/member_frame.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/member_builder.h"
#include "support/row_snapshot.h"
#include "geometry/wall_element_record.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/interaction_registers.h"
#include "walls/wall_creation.h"
#include "walls/walls_test_support.h"

namespace vovida {

// The undo history records a column only when it changed by more than a float's rounding (the
// member rewrite recomputes a label's distance of about 1e-14 as another 1e-14), so the rows are
// compared within 1e-6 here.
void ExpectRowsBack(const test::RowSnapshot& a, const test::RowSnapshot& b) {
  ASSERT_EQ(a.f.size(), b.f.size());
  for (size_t k = 0; k < a.f.size(); ++k)
    EXPECT_NEAR(a.f[k], b.f[k], 1e-6) << "row +" << k / 7 << " float column " << k % 7;
  EXPECT_EQ(a.i, b.i);
}

namespace {

class MoveHeadsTest : public test::ProgramTest {
 protected:
  ElementTableColumns& t = ElementTable;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
    Checkpoint();
  }
  static void Checkpoint() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000); }
  static void Undo() { EditStepOps(0, 0, 0, 0, 0, 0, 0, 999); }
  int32_t Line(float x1, float y1, float x2, float y2, int32_t kind = 1) {
    EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
    return t.Count;
  }
  // A row written as it stands (processing rows, text blocks, side rows).
  int32_t Add(int32_t kind, float x1, float y1, float x2, float y2) {
    const int32_t n = ++t.Count;
    t.Kind[n] = kind;
    t.X1[n] = x1, t.Y1[n] = y1, t.X2[n] = x2, t.Y2[n] = y2;
    t.State[n] = 1;
    return n;
  }
  static MemberFrameArgs Frame(int32_t h) {
    MemberFrameArgs f;
    f.Row = h;
    GetMemberFrame(f);
    return f;
  }
  static void Move(int32_t h, float dx, float dy) {
    int32_t first = h - 4, last = h + 7;
    OpArg2 = 77;
    MovePurlinOrOpening(dx, dy, h, first, last, 0);
  }
};

TEST_F(MoveHeadsTest, APurlinMovedAcrossItsLineAsksWhetherItFollowsTheRoofSlope) {
  const int32_t roof = Line(0, 5, 10, 5);
  t.Angle[roof] = 45;  // the roof slope
  const int32_t wall = Line(0, 0, 10, 0);
  t.Owner[wall] = roof;
  test::MemberSpec s;
  s.x1 = 0, s.y1 = 0, s.z1 = 3, s.x2 = 10, s.y2 = 0, s.z2 = 3, s.category = 20;
  const int32_t h = test::BuildMember(s);
  t.Owner[h] = wall;
  Checkpoint();
  const auto before = test::TakeRows(1, t.Count);
  const int32_t count = t.Count;

  platform::headless::ExpectMsgBox(platform::MbResultYes, "Dachneigung");
  Move(h, 0.5f, 0);
  MemberFrameArgs f = Frame(h);
  EXPECT_NEAR(f.A0X, 0.5, 1e-4);
  EXPECT_NEAR(f.A0Z, 3.5, 1e-4);  // |tan 45| x 0.5
  EXPECT_EQ(OpArg2, 0);
  EXPECT_EQ(RoofChangedFlag, 0);
  Checkpoint();
  Undo();
  EXPECT_EQ(t.Count, count);
  ExpectRowsBack(before, test::TakeRows(1, count));

  // "No": only the plan move; a move along the wall's normal asks nothing; the 3D roof never asks.
  platform::headless::ExpectMsgBox(platform::MbResultNo, "Dachneigung");
  Move(h, 0.5f, 0);
  EXPECT_NEAR(Frame(h).A0Z, 3, 1e-4);
  Move(h, 0, 0.4f);
  EXPECT_NEAR(Frame(h).A0Y, -0.4, 1e-4);
  WorkLong15 = 3745;
  Move(h, 0.5f, 0);
  f = Frame(h);
  EXPECT_NEAR(f.A0X, 1, 1e-4);
  EXPECT_NEAR(f.A0Z, 3, 1e-4);
}

TEST_F(MoveHeadsTest, AWindowMovesOnlyAlongItsWallWithItsText) {
  test::MemberSpec s;
  s.x1 = 1, s.y1 = 0, s.z1 = 1, s.x2 = 2, s.y2 = 0, s.z2 = 1, s.category = 185;
  const int32_t h = test::BuildMember(s);
  while (t.Count < h + 11) Add(1, 0, 0, 0, 0);
  const int32_t text = Add(259, 1.5f, 0.5f, 1.5f, 0.5f);
  t.Param[h + 11] = text;
  Checkpoint();
  const auto before = test::TakeRows(1, t.Count);

  platform::headless::ExpectMsgBox(platform::MbResultOk, "Wandrichtung");
  Move(h, 0.3f, 0.3f);
  EXPECT_EQ(OpArg2, 77);  // a refusal leaves the result as it was
  EXPECT_EQ(RoofChangedFlag, 2);
  ExpectRowsBack(before, test::TakeRows(1, t.Count));

  Move(h, 0.3f, 0);
  EXPECT_NEAR(Frame(h).A0X, 1.3, 1e-4);
  EXPECT_NEAR(t.X1[text], 1.8, 1e-5);
  EXPECT_EQ(OpArg2, 0);
}

TEST_F(MoveHeadsTest, RaftersGoToTheRafterDivisionUnlessTheRoofMovesThem) {
  test::MemberSpec s;
  s.category = 10;
  const int32_t h = test::BuildMember(s);
  struct Call {
    float x, y, third;
    int32_t mode;
  };
  static std::vector<Call> calls;
  calls.clear();
  static float answer = 0;
  answer = 0;
  up::DivideRaftersAt = [](float& x, float& y, float& third, float& fourth, int32_t mode) {
    calls.push_back({x, y, third, mode});
    fourth = answer;
  };
  Move(h, 0, 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].mode, 22);
  EXPECT_EQ(calls[0].third, static_cast<float>(h));
  EXPECT_NEAR(Frame(h).A0Y, 0, 1e-5);  // the division moved it (here: not at all)
  answer = 4711;  // the division leaves it alone: the move does it
  Move(h, 0, 1);
  EXPECT_NEAR(Frame(h).A0Y, -1, 1e-4);
  WorkLong15 = 3745;
  Move(h, 0, 1);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_NEAR(Frame(h).A0Y, -2, 1e-4);
}

TEST_F(MoveHeadsTest, ProcessingsAcrossTheMoveAreRemovedParallelOnesMove) {
  test::MemberSpec s;
  const int32_t h = test::BuildMember(s);
  // A drilling pair 258/262 across the member and a 258/262 pair along it, chained from h + 6.
  auto pair = [&](float angle) {
    const int32_t a = Add(258, 2, 0, 2, 0);
    const int32_t b = Add(262, 2, 0, 2, 0);
    t.Angle[a] = t.Angle[b] = angle;
    return a;
  };
  const int32_t across = pair(90), along = pair(0);
  t.Owner[h + 6] = across;
  t.Ref[across] = along;
  t.Ref[along] = h;
  Checkpoint();
  const auto before = test::TakeRows(1, t.Count);
  Move(h, 1, 0);
  EXPECT_EQ(t.State[across], StateDeleted);
  EXPECT_EQ(t.State[across + 1], StateDeleted);
  EXPECT_NE(t.State[along], StateDeleted);
  EXPECT_NEAR(t.X1[along], 3, 1e-5);
  EXPECT_NEAR(t.X1[along + 1], 3, 1e-5);
  Checkpoint();
  Undo();
  ExpectRowsBack(before, test::TakeRows(1, t.Count));
}

TEST_F(MoveHeadsTest, AFreeFormHeadMovesWithItsOutline) {
  Add(272, 0, 0, 0, 0);
  const int32_t h = Add(115, 0, 0, 4, 0);
  Add(-1, 0, 0, 0, 0);
  int32_t last = h;
  for (const auto& [x1, y1, x2, y2] : {std::array<float, 4>{0, 0, 4, 0}, {4, 0, 4, -2}, {4, -2, 0, 0}}) {
    const int32_t r = Add(0, x1, y1, x2, y2);
    t.Kind[r] = h - r;
    t.Param[last] = r;
    last = r;
  }
  Checkpoint();
  const auto before = test::TakeRows(1, t.Count);
  Move(h, 1, 2);
  EXPECT_NEAR(t.X1[h], 1, 1e-6);
  EXPECT_NEAR(t.Y1[h], -2, 1e-6);
  for (int32_t r = t.Param[h]; r != 0; r = t.Param[r]) {
    EXPECT_NEAR(t.X2[r] - t.X1[r], before.f[static_cast<size_t>(r - 1) * 7 + 3] - before.f[static_cast<size_t>(r - 1) * 7], 1e-5);
    EXPECT_GE(t.X1[r], 1 - 1e-5) << r;
  }
  EXPECT_EQ(RoofChangedFlag, 0);
  Checkpoint();
  Undo();
  ExpectRowsBack(before, test::TakeRows(1, t.Count));
}

}  // namespace
}  // namespace vovida

namespace vovida::test {
namespace {

// A wall element 4 long and 0.2 thick along the x axis, built by the wall creation.
class MoveWallTest : public WallsTest {
 protected:
  int32_t h = 0;
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 1, CurrentStorey = 1;
    ProfileWidth = 0.2f;
    WallDefinition[10] = 16;
    OpFlag1 = 0, OpFlag2 = 0, OpArg19 = 2;
    CreateWallElement(0, 0, 0, 4, 0, 4, 0.2, 0, 0.2, 0, 0);
    h = static_cast<int32_t>(OpCode);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  WallElementRecord Wall() const {
    WallElementRecord r;
    r.Row = h;
    EXPECT_TRUE(ReadWallElementRecord(r));
    return r;
  }
  void Move(float dx, float dy) {
    int32_t first = h, last = h;
    MovePurlinOrOpening(dx, dy, h, first, last, 0);
  }
};

TEST_F(MoveWallTest, AWallIsRebuiltAtItsNewPlaceAndItsLabelFollowsAMoveAcrossIt) {
  const auto& t = ElementTable;
  ASSERT_EQ(t.Kind[h], 145);
  const WallElementRecord before = Wall();
  const float label = t.Z1[h - 3];
  const RowSnapshot rows = TakeRows(1, t.Count);
  const int32_t count = t.Count;
  // Along the wall: the wall moves, the label keeps its distance.
  Move(1, 0);
  WallElementRecord now = Wall();
  EXPECT_NEAR(now.Ax, before.Ax + 1, 1e-4);
  EXPECT_NEAR(now.Ay, before.Ay, 1e-4);
  EXPECT_NEAR(t.Z1[h - 3], label, 1e-6);
  // Straight across: the label shows the distance of the nearer face from the origin.
  Move(0, 1);
  now = Wall();
  EXPECT_NEAR(now.Ay, before.Ay - 1, 1e-4);
  const double nearer = std::min(std::fabs(now.Ay + now.By) / 2, std::fabs(now.Cy + now.Dy) / 2);
  EXPECT_NEAR(t.Z1[h - 3], nearer, 1e-4);
  EXPECT_TRUE(t.Kind[h - 3] == 244 || t.Kind[h - 3] == 245);
  EXPECT_EQ(RoofChangedFlag, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(t.Count, count);
  ExpectRowsBack(rows, TakeRows(1, count));
}

}  // namespace
}  // namespace vovida::test
