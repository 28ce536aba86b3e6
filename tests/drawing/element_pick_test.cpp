#include "drawing/element_pick.h"

#include <gtest/gtest.h>

#include "drawing/plan_builder.h"
#include "model/element_table.h"
#include "state/project_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using test::AddCircle;
using test::AddLine;

class ElementPickTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::SetPlanView();
  }
};

// Points always win over lines: the newest of two lines meeting in an end point keeps the point,
// a line end within reach beats a nearer line, and the candidate list holds both lines' rows.
TEST_F(ElementPickTest, EndPointsWinOverLinesAndTheNewestRowKeepsASharedPoint) {
  const int32_t a = AddLine(0, 0, 10, 0);
  const int32_t b = AddLine(10, 0, 10, 10);
  PickResult r = PickElementAt(0, 1010, 50);  // 50 twips below, 10 beside the shared end
  EXPECT_EQ(r.Priority, PickPoint);
  EXPECT_EQ(r.Record, b);
  EXPECT_FLOAT_EQ(r.PointX, 10);
  EXPECT_FLOAT_EQ(r.PointY, 0);
  EXPECT_TRUE(r.ScreenPosition);
  EXPECT_FLOAT_EQ(r.X, 1000);
  EXPECT_EQ(Picking.PickCandidateCount, 2);
  EXPECT_EQ(Picking.PickHit, 1);

  // 120 twips from the end of line a along it, 10 twips off it: the end point still wins.
  r = PickElementAt(0, 880, 10);
  EXPECT_EQ(r.Priority, PickPoint);
  EXPECT_FLOAT_EQ(r.PointX, 10);
  (void)a;
}

// A point candidate wins; with a pick filter the row returned is the nearest line's when that line
// is less than 40 twips farther on the screen than the point, and the point stays.
TEST_F(ElementPickTest, AFilterTakesTheLineRowWhenItIsWithin40TwipsOfThePoint) {
  auto& t = ElementTable;
  t.Z1[1] = 1;  // the grid: points at (0.5 + i, j)
  t.X1[1] = 0.5f;
  t.Z1[2] = t.Z2[2] = 1;
  const int32_t line = AddLine(0, 0.3f, 10, 0.3f);
  struct Case {
    int16_t filter;
    float y;  // the pointer: 100 - y twips from the grid point, y - 30 from the line
    int32_t record;
  } cases[] = {{1, 80, line}, {1, 90, 2}, {0, 80, 2}};
  for (const Case& c : cases) {
    PickFilter[1] = c.filter;
    const PickResult r = PickElementAt(0, 250, c.y);
    ASSERT_EQ(r.Priority, PickPoint);
    EXPECT_FLOAT_EQ(r.PointY, 1);
    EXPECT_EQ(r.Record, c.record) << c.filter << " " << c.y;
  }
}

TEST_F(ElementPickTest, TheCrossingOfTheTwoNearestLinesIsAPointWhenClearlyNearerThanAnEnd) {
  AddLine(0, 0, 10, 0);
  AddLine(5, -5, 5, 5);
  for (float y : {5.0f, 100.0f}) {
    const PickResult r = PickElementAt(0, 505, y);
    ASSERT_EQ(r.Priority, PickPoint) << y;
    EXPECT_FLOAT_EQ(r.PointX, 5);
    EXPECT_FLOAT_EQ(r.PointY, 0);
  }
  // A line ending 60 twips above the other: at 20 twips from the crossing the end is only 20 twips
  // farther, and the crossing must be more than 30 twips nearer to win.
  ResetProgramState();
  test::SetPlanView();
  AddLine(0, 0, 10, 0);
  AddLine(5, 0.6f, 5, 5);
  const PickResult r = PickElementAt(0, 500, 20);
  ASSERT_EQ(r.Priority, PickPoint);
  EXPECT_FLOAT_EQ(r.PointY, 0.6f);
}

// The radius scales with the zoom so that it stays the same on the screen: end points within 150
// twips, a line within 0.7 of that across its box (105 twips beside a horizontal line).
TEST_F(ElementPickTest, ThePickRadiusStaysTheSameOnTheScreenAtEveryZoom) {
  AddLine(0, 0, 10, 0);
  for (float scale : {100.0f, 200.0f}) {
    test::SetPlanView(scale);
    EXPECT_EQ(PickElementAt(0, 5 * scale, 104).Priority, PickLine) << scale;
    const PickResult miss = PickElementAt(0, 5 * scale, 106);
    EXPECT_EQ(miss.Priority, PickNothing) << scale;
    EXPECT_FALSE(miss.ScreenPosition);
    EXPECT_FLOAT_EQ(miss.Y, 106 / scale);
    EXPECT_EQ(PickElementAt(0, -149, 0).Priority, PickPoint) << scale;
    EXPECT_EQ(PickElementAt(0, -151, 0).Priority, PickNothing) << scale;
  }
}

TEST_F(ElementPickTest, DivisionAndEndDistancePointsFollowThePickOptions) {
  AddLine(0, 0, 6, 0);
  Picking.PickDivisionCount = 3;
  EXPECT_EQ(PickElementAt(0, 205, 20).Priority, PickLine);
  Picking.PickDivisionPoints = 1;
  for (float x : {2.0f, 4.0f}) {
    const PickResult r = PickElementAt(0, x * 100 + 5, 20);
    ASSERT_EQ(r.Priority, PickPoint);
    EXPECT_FLOAT_EQ(r.PointX, x);
  }
  Picking.PickDivisionPoints = 0;
  Picking.PickDivisionPointOnce = 1;
  EXPECT_EQ(PickElementAt(0, 205, 20).Priority, PickPoint);

  ResetProgramState();
  test::SetPlanView(1000);
  AddLine(0, 0, 0.9f, 0);
  Picking.PickEndDistanceOn = 1;
  Picking.PickEndDistance = "0.5";  // the line is not longer than 2 x 0.5: no points
  EXPECT_EQ(PickElementAt(0, 500, 50).Priority, PickLine);
  Picking.PickEndDistance = "0.3";
  const PickResult r = PickElementAt(0, 320, 50);
  ASSERT_EQ(r.Priority, PickPoint);
  EXPECT_NEAR(r.PointX, 0.3, 1e-5);
}

TEST_F(ElementPickTest, CirclesOfferTheirCentreAndRimPointsAndRankAfterLines) {
  // A radius of 100 twips: at its right rim point the centre is offered, not the rim point (the
  // quadrant points need a radius above the 150-twip tolerance).
  const int32_t small = AddCircle(2, 2, 1.0f);
  PickResult r = PickElementAt(0, 300, 200);
  ASSERT_EQ(r.Priority, PickPoint);
  EXPECT_FLOAT_EQ(r.PointX, 2);
  EXPECT_EQ(r.Record, small);

  // A rim hit without a point keeps the click's plan point and is only a hit for modes 2, 3, 21.
  ResetProgramState();
  test::SetPlanView();
  const int32_t big = AddCircle(0, 0, 10.0f);
  WindowMode = 0;
  r = PickElementAt(0, 707.1f, 707.1f);
  EXPECT_EQ(r.Priority, PickNothing);
  EXPECT_EQ(r.Record, 0);
  WindowMode = 2;
  r = PickElementAt(0, 707.1f, 707.1f);
  EXPECT_EQ(r.Priority, PickLine);
  EXPECT_EQ(r.Record, big);
  EXPECT_FALSE(r.ScreenPosition);
  EXPECT_NEAR(r.X, 7.071, 1e-3);
}

TEST_F(ElementPickTest, NothingHitLeavesTheRecordAndGivesThePlanPoint) {
  AddLine(0, 0, 1, 0);
  Picking.PickHit = 0;
  const PickResult r = PickElementAt(0, 2000, 2000, 77);
  EXPECT_EQ(r.Priority, PickNothing);
  EXPECT_EQ(r.Record, 77);
  EXPECT_FLOAT_EQ(r.X, 20);
  EXPECT_EQ(Picking.PickHit, 0);
}

TEST_F(ElementPickTest, TheGridSnapsInTheFloorPlan) {
  auto& t = ElementTable;
  t.Z1[1] = 1;  // grid on
  t.X1[1] = 0.5f;
  t.Y1[1] = 0;
  t.Z2[1] = 0;
  t.Z1[2] = 1;
  t.Z2[2] = 1;
  const PickResult r = PickElementAt(0, 260, 310);
  ASSERT_EQ(r.Priority, PickPoint);
  EXPECT_FLOAT_EQ(r.PointX, 2.5f);
  EXPECT_FLOAT_EQ(r.PointY, 3);
  EXPECT_EQ(r.Record, 2);
}

// Lines of the current reference are preferred within 40 twips in the floor plan's line and
// delete tools, in both directions: a reference line at most 40 twips farther than another keeps
// (or takes) the best slot, one 50 twips farther does not, whichever of the two is scanned first.
TEST_F(ElementPickTest, AReferenceLineWinsWithin40TwipsOfANearerLine) {
  struct Case {
    float otherY;  // the other line, below the reference line at y 0
    bool referenceFirst;
    bool referenceWins;
  } cases[] = {{0.3f, false, true}, {0.5f, false, false}, {0.3f, true, true}, {0.5f, true, false}};
  for (const Case& c : cases) {
    ResetProgramState();
    test::SetPlanView();
    WindowMode = 2;
    CurrentRefRecord = 1;
    int32_t ref = 0, other = 0;
    // The newest row is scanned first.
    if (c.referenceFirst) other = AddLine(2, c.otherY, 8, c.otherY);
    ref = AddLine(0, 0, 10, 0);
    ElementTable.Owner[ref] = 1;
    if (!c.referenceFirst) other = AddLine(2, c.otherY, 8, c.otherY);
    // The pointer 5 twips below the other line: the reference line is 30 or 50 twips farther.
    const PickResult r = PickElementAt(0, 500, c.otherY * 100 + 5);
    ASSERT_EQ(r.Priority, PickLine);
    EXPECT_EQ(r.Record, c.referenceWins ? ref : other) << c.otherY << " " << c.referenceFirst;
  }
}

// Filter mode 4 prefers member rows; a member line tied with the second-best line replaces that
// line in the second slot, and the nearer best line stays best.
TEST_F(ElementPickTest, AMemberLineTiedWithTheSecondLineTakesTheSecondSlot) {
  PickFilter[1] = 4;
  PickFilter[2] = 145;
  ElementTable.Count = 10;
  const int32_t head = test::AddLine(0, 0.5f, 10, 0.5f, 145);
  ElementTable.Kind[head + 1] = 146;  // the member's second row (not in the chain)
  ++ElementTable.Count;
  test::AddLine(0, 0.5f, 10, 0.5f);  // a plain line tied with the member line
  const int32_t nearest = test::AddLine(0, 0.2f, 10, 0.2f);
  const PickResult r = PickElementAt(0, 500, 15);
  ASSERT_EQ(r.Priority, PickLine);
  EXPECT_EQ(r.Record, nearest);
}

}  // namespace
}  // namespace vovida
