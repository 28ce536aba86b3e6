// The curved rafter's records: the marker and ring head both needed, the ring walked in its order
// with reversed edges turned, stopping at a row of another ring; the operation table's answers.
#include "roof/roof_face_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "base/param_block.h"
#include "curved_rafter_ring.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class RoofFaceOpsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }
  static int32_t Row(float x1, float y1, float x2, float y2, int32_t kind) {
    AppendRecord(0, 0, x1, y1, x2, y2, 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }
};

TEST_F(RoofFaceOpsTest, CurvedRafterNeedsItsMarkerAndARingHeadAboveIt) {
  auto& t = ElementTable;
  const int32_t m = Row(0, 0, 1, 0, 10);
  Row(0, 0, 1, 0, -1);
  Row(0, 0, 1, 0, 0);
  const int32_t h = Row(0, 0, 1, 1, OutlineRingHeadKind);
  int32_t ring = 0;
  EXPECT_FALSE(IsCurvedRafter(m, &ring));  // no marker
  t.Param[m + 1] = CurvedRafterMarker;
  EXPECT_FALSE(IsCurvedRafter(m));  // no ring head
  t.Z1[m + 2] = static_cast<float>(m - 1);
  EXPECT_FALSE(IsCurvedRafter(m));  // a ring head below the member is none
  t.Z1[m + 2] = static_cast<float>(h);
  EXPECT_TRUE(IsCurvedRafter(m, &ring));
  EXPECT_EQ(ring, h);
}

TEST_F(RoofFaceOpsTest, RingIsWalkedInItsOrderWithReversedEdgesTurned) {
  auto& t = ElementTable;
  const int32_t h = Row(0, 0, 1, 1, OutlineRingHeadKind);  // top line (0,0) -> (1,1)
  const int32_t e1 = Row(1, 0, 1, 1, 0);                   // stored swapped: walks (1,1) -> (1,0)
  const int32_t e2 = Row(0, 0, 1, 0, 0);                   // walks (1,0) -> (0,0)
  const int32_t foreign = Row(5, 5, 6, 6, 0);
  t.Kind[e1] = h - e1, t.Kind[e2] = h - e2;
  t.Owner[e1] = 1, t.Owner[e2] = 1;
  t.Param[h] = e1, t.Param[e1] = e2, t.Param[e2] = 0;
  t.SubCode[h] = 3, t.SubCode[e1] = 4, t.SubCode[e2] = 3;
  auto ring = ReadOutlineRing(h);
  ASSERT_EQ(ring.size(), 3u);
  EXPECT_EQ(ring[1].row, e1);
  EXPECT_DOUBLE_EQ(ring[1].x1, 1);
  EXPECT_DOUBLE_EQ(ring[1].y1, 1);
  EXPECT_DOUBLE_EQ(ring[2].x2, 0);
  EXPECT_EQ(ring[1].code, 4);
  // A link into a row of another block ends the walk there.
  t.Param[e2] = foreign;
  EXPECT_EQ(ReadOutlineRing(h).size(), 3u);
  // A ring that links back to its own head stops after 999 edges at the latest.
  t.Param[e2] = h;
  EXPECT_LE(ReadOutlineRing(h).size(), 999u);
  EXPECT_TRUE(ReadOutlineRing(e1).empty());
}

TEST_F(RoofFaceOpsTest, OperationTable) {
  struct Case {
    int32_t op;
    float opCodeAfter, arg1After, arg2After;
    bool recorded;
  };
  const Case cases[] = {
      {0, 0, 7, 7, false},  {14, 14, 7, 7, false}, {24, 24, 7, 7, false}, {25, 25, 7, 7, false},
      {4, 4, 7, 7, true},   {6, 4, 1, 7, true},    {12, 4, 7, 7, true},   {1, 9, 7, 7, true},
      {21, 21, 0, 7, true}, {15, 4, 7, 0, true},   {13, 13, 7, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    RoofFaceOpRequests.clear();
    OpCode = static_cast<float>(c.op);
    OpArg1 = OpArg2 = 7;
    RoofFaceOps();
    EXPECT_EQ(OpCode, c.opCodeAfter);
    EXPECT_EQ(OpArg1, c.arg1After);
    EXPECT_EQ(OpArg2, c.arg2After);
    EXPECT_EQ(RoofFaceOpRequests.size(), c.recorded ? 1u : 0u);
  }
}

// A rafter row m made curved along `top`; CurrentOwnerRecord = m.
using Pt = test::RingPoint;
int32_t CurvedRafterWithTopLine(const std::vector<Pt>& top) {
  AppendRecord(0, 0, static_cast<float>(top.front().x), static_cast<float>(top.front().y),
               static_cast<float>(top.back().x), static_cast<float>(top.back().y), 0, 0, 10, 1);
  const int32_t m = ElementTable.Count;
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 10, 1);
  AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 10, 1);
  test::MakeCurvedRafter(m, top);
  CurrentOwnerRecord = m;
  return m;
}

// The outline queries against values worked out by hand: a straight top line at atan(1/2) (the
// straight rafter's formulas), a line kinked from 45 degrees to atan(1/2), stored from either end.
TEST_F(RoofFaceOpsTest, TopLineQueriesOfACurvedRafter) {
  constexpr double Pi = std::numbers::pi;
  const double P = std::atan(0.5), sq2 = std::sqrt(2.0);
  struct Case {
    const char* name;
    std::vector<Pt> top;
    int op;
    float a1, a2;
    // Expected: op 5 x, op 6 y (in e0); op 7 foot x, y, along, rest, distance, direction.
    std::vector<double> want;
  };
  const Case cases[] = {
      // Straight: height h is reached at x = h / tan P, moved d into the rafter by d / sin P.
      {"straight5", {{0, 0}, {2, -1}, {4, -2}}, 5, 0.1f, -1.5f, {1.5 / 0.5 + 0.1 / std::sin(P)}},
      {"straight6", {{0, 0}, {2, -1}, {4, -2}}, 6, 0.1f, 3.0f, {-(3 * 0.5 - 0.1 / std::cos(P))}},
      // A point 0.3 below the line at x 2: foot and lengths along the line.
      {"straight7",
       {{0, 0}, {2, -1}, {4, -2}},
       7,
       2.0f,
       -0.7f,
       {2 - 0.3 * std::sin(P) * std::cos(P), -0.7 - 0.3 * std::cos(P) * std::cos(P),
        (2 - 0.3 * std::sin(P) * std::cos(P)) / std::cos(P), (2 + 0.3 * std::sin(P) * std::cos(P)) / std::cos(P),
        0.3 * std::cos(P), P * 180 / Pi + 90}},
      // Heights beyond the line's ends are reached on its first and last edges reaching on.
      {"beyond5", {{0, 0}, {2, -1}, {4, -2}}, 5, 0.0f, -2.5f, {5.0}},
      {"kink5a", {{0, 0}, {2, -2}, {4, -3}}, 5, 0.1f, -1.0f, {1 + 0.1 * sq2}},
      {"kink5b", {{0, 0}, {2, -2}, {4, -3}}, 5, 0.0f, -2.5f, {3.0}},
      {"kink6", {{0, 0}, {2, -2}, {4, -3}}, 6, 0.0f, 3.0f, {-2.5}},
      {"kink7", {{0, 0}, {2, -2}, {4, -3}}, 7, 3.0f, -2.5f, {3, -2.5, 2 * sq2 + std::hypot(1, 0.5), std::hypot(1, 0.5), 0,
                                                           P * 180 / Pi + 90}},
      // Stored from the ridge end: walked in increasing x all the same.
      {"reversed7", {{4, -3}, {2, -2}, {0, 0}}, 7, 1.0f, -1.0f, {1, -1, sq2, std::hypot(2, 1) + sq2, 0, 135}},
      // Falling towards larger x (a rafter of the other side).
      {"falling5", {{0, -2}, {4, 0}}, 5, 0.0f, -1.0f, {2.0}},
      {"falling7", {{0, -2}, {4, 0}}, 7, 2.0f, -1.0f, {2, -1, std::hypot(2, 1), std::hypot(2, 1), 0, 90 - P * 180 / Pi}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurvedRafterWithTopLine(c.top);
    RoofFaceOpRequests.clear();
    OpCode = static_cast<float>(c.op);
    OpArg1 = c.a1, OpArg2 = c.a2;
    RoofFaceOps();
    EXPECT_EQ(OpArg1, 0);
    EXPECT_EQ(OpCode, 4);
    EXPECT_EQ(RoofFaceOpRequests, std::vector<int32_t>{c.op});
    if (c.op == 5 || c.op == 6) {
      EXPECT_NEAR(OpArg3, c.want[0], 1e-5);
    }
    if (c.op == 7) {
      const float got[] = {OpArg2, OpArg3, OpArg4, OpArg5, OpArg6, OpArg7};
      for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(got[i], c.want[i], 1e-4) << i;
      }
    }
  }
}

// Without a readable top line the queries answer "none" and leave the results as they were.
TEST_F(RoofFaceOpsTest, TopLineQueriesWithoutALineAnswerNone) {
  const int32_t m = CurvedRafterWithTopLine({{0, 0}, {4, -2}});
  for (const int mode : {0, 1}) {
    if (mode == 0) ElementTable.Z1[m + 2] = static_cast<float>(m + 1);  // no ring head there
    else CurrentOwnerRecord = 0;
    for (const int op : {5, 6, 7}) {
      OpCode = static_cast<float>(op);
      OpArg1 = 0.1f, OpArg2 = -1, OpArg3 = 42;
      RoofFaceOps();
      EXPECT_EQ(OpArg1, 1) << op;
      EXPECT_EQ(OpArg3, 42) << op;
    }
  }
  // A horizontal line never reaches another height.
  CurvedRafterWithTopLine({{0, -1}, {4, -1}});
  OpCode = 5;
  OpArg1 = 0, OpArg2 = -2;
  RoofFaceOps();
  EXPECT_EQ(OpArg1, 1);
}

}  // namespace
}  // namespace vovida
