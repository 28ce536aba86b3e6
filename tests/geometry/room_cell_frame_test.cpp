#include "geometry/room_cell_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "geometry/member_block.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/record_chains.h"
#include "state/work_registers.h"
#include "state/hatch_settings.h"
#include "state/tool_values.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct P {
  double x, y;
};

class RoomCellFrameTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    CurrentOverlay = 2;
  }

  // Head rows of the members of a kind, oldest first.
  static std::vector<int32_t> Heads(int32_t kind) {
    std::vector<int32_t> heads;
    for (int32_t r = 1; r < ElementTable.Count; ++r) {
      if (ElementTable.Kind[r] == kind && IsMemberHead(r)) heads.push_back(r);
    }
    return heads;
  }

  // The start and end of a member row, undoing the ordering of the stored points.
  static std::pair<P, P> RowEnds(int32_t r) {
    const auto& t = ElementTable;
    const P a{t.X1[r], t.Y1[r]}, b{t.X2[r], t.Y2[r]};
    return t.Param[r] != 0 ? std::make_pair(b, a) : std::make_pair(a, b);
  }

  // True when row r joins the two points, in either order.
  static bool RowJoins(int32_t r, P a, P b, double tol = 1e-4) {
    const auto& t = ElementTable;
    auto near = [&](double x, double y, P q) { return std::fabs(x - q.x) < tol && std::fabs(y - q.y) < tol; };
    return (near(t.X1[r], t.Y1[r], a) && near(t.X2[r], t.Y2[r], b)) ||
           (near(t.X1[r], t.Y1[r], b) && near(t.X2[r], t.Y2[r], a));
  }

  // The plan centre of a post: the mean of the first points of its head row and its row n + 6.
  static P PostCentre(int32_t n) {
    const auto& t = ElementTable;
    return {(t.X1[n] + t.X1[n + 6]) / 2.0, (t.Y1[n] + t.Y1[n + 6]) / 2.0};
  }

  static void SetOutline(const std::vector<P>& pts) {
    const int32_t n = static_cast<int32_t>(pts.size());
    for (int32_t i = 0; i < n; ++i) {
      OutlineBuffer.X[i + 1] = static_cast<float>(pts[i].x);
      OutlineBuffer.Y[i + 1] = static_cast<float>(pts[i].y);
    }
    PointBuffer.Count = n;
  }

  // Wall k (from 0) of the wall list.
  static void SetWall(int k, P s, P e, float number, float thickness, float onOutline) {
    const int32_t i = RoomCellWallListStart + k;
    auto& pb = PointBuffer;
    pb.X[i] = static_cast<float>(s.x);
    pb.Y[i] = static_cast<float>(s.y);
    pb.Code[i] = static_cast<float>(e.x);
    pb.Attr1[i] = static_cast<float>(e.y);
    pb.Z[i] = number;
    pb.Attr2[i] = thickness;
    pb.Attr4[i] = onOutline;
    OpArg9 = static_cast<float>(i);
  }

  static void Beam(int code, P p1, P p2, float height, float width, float base) {
    OpPoint1X = static_cast<float>(p1.x);
    OpPoint1Y = static_cast<float>(p1.y);
    OpPoint2X = static_cast<float>(p2.x);
    OpPoint2Y = static_cast<float>(p2.y);
    OpPoint1Z = base;
    OpArg1 = height;
    OpArg2 = width;
    OpArg3 = 7;
    OpArg4 = 0;
    OpCode = static_cast<float>(code);
    RoomCellFrameOps();
  }

};

// Operation 1 takes P1 to P4 in point registers 1 to 4.
void SetFourPoints(P p1, P p2, P p3, P p4) {
  OpPoint1X = static_cast<float>(p1.x);
  OpPoint1Y = static_cast<float>(p1.y);
  OpPoint2X = static_cast<float>(p2.x);
  OpPoint2Y = static_cast<float>(p2.y);
  OpPoint3X = static_cast<float>(p3.x);
  OpPoint3Y = static_cast<float>(p3.y);
  OpPoint4X = static_cast<float>(p4.x);
  OpPoint4Y = static_cast<float>(p4.y);
}

void RunMitred(P p1, P p2, P p3, P p4, float width, float height = 0.2f) {
  SetFourPoints(p1, p2, p3, p4);
  OpPoint1Z = 0;
  OpArg1 = height;
  OpArg2 = width;
  OpArg3 = 7;
  OpArg4 = 0;
  OpCode = 1;
  RoomCellFrameOps();
}

TEST_F(RoomCellFrameTest, BeamAlongSegmentHasItsCornersHalfTheWidthEitherSide) {
  Beam(3, {0, 0}, {4, 0}, 0.1f, 0.05f, 2.5f);
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 1u);
  const int32_t n = beams[0];
  const auto [start, end] = RowEnds(n);
  EXPECT_NEAR(start.x, 0, 1e-6);
  EXPECT_NEAR(start.y, 0.025, 1e-6);
  EXPECT_NEAR(end.x, 4, 1e-6);
  EXPECT_NEAR(end.y, 0.025, 1e-6);
  // the far corners C3 = (4, -0.025) and C4 = (0, -0.025) on the edge rows after the head
  EXPECT_TRUE(RowJoins(n + 1, {4, 0.025}, {4, -0.025}));
  EXPECT_TRUE(RowJoins(n + 2, {4, -0.025}, {0, -0.025}));
  EXPECT_NEAR(ElementTable.Z1[n], 2.55, 1e-5);  // base height + half the height
  EXPECT_NEAR(ElementTable.Z2[n], 2.55, 1e-5);
  EXPECT_NEAR(ElementTable.Z1[n - 2], 0.05, 1e-6);  // section: width, height
  EXPECT_NEAR(ElementTable.Z2[n - 2], 0.1, 1e-6);
  EXPECT_EQ(ElementTable.Owner[n], 7);
}

TEST_F(RoomCellFrameTest, EdgeBeamsOfARectangleMeetInDiagonalJoints) {
  // The area input gives each outline edge with its neighbours as P1 to P4.
  const std::vector<P> ring = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    RunMitred(ring[(i + 3) % 4], ring[i], ring[(i + 1) % 4], ring[(i + 2) % 4], 0.1f);
  }
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 4u);
  // Every corner of the rectangle has one inner and one outer mitre point, shared by the two beams.
  const std::vector<std::pair<P, P>> joints = {{{0.05, 0.05}, {-0.05, -0.05}},
                                               {{3.95, 0.05}, {4.05, -0.05}},
                                               {{3.95, 2.95}, {4.05, 3.05}},
                                               {{0.05, 2.95}, {-0.05, 3.05}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("edge " + std::to_string(i));
    const int32_t n = beams[i];
    const auto [start, end] = RowEnds(n);
    const P innerStart = joints[i].first, innerEnd = joints[(i + 1) % 4].first;
    const P outerStart = joints[i].second, outerEnd = joints[(i + 1) % 4].second;
    EXPECT_NEAR(start.x, innerStart.x, 1e-5);
    EXPECT_NEAR(start.y, innerStart.y, 1e-5);
    EXPECT_NEAR(end.x, innerEnd.x, 1e-5);
    EXPECT_NEAR(end.y, innerEnd.y, 1e-5);
    EXPECT_TRUE(RowJoins(n + 1, innerEnd, outerEnd));
    EXPECT_TRUE(RowJoins(n + 2, outerEnd, outerStart));
  }
}

TEST_F(RoomCellFrameTest, EachMitreTestsItsOwnNeighbour) {
  // P1, P2, P3 in line: the end at P2 stays square; P3 turns to P4: the end at P3 is mitred.
  RunMitred({-4, 0}, {0, 0}, {4, 0}, {4, 3}, 0.1f);
  // P2 turns from P1; P2, P3, P4 in line: the end at P3 stays square.
  RunMitred({0, -3}, {0, 5}, {4, 5}, {8, 5}, 0.1f);
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 2u);
  {
    const int32_t n = beams[0];
    const auto [start, end] = RowEnds(n);
    EXPECT_NEAR(start.x, 0, 1e-5);
    EXPECT_NEAR(start.y, 0.05, 1e-5);
    EXPECT_NEAR(end.x, 3.95, 1e-5);
    EXPECT_NEAR(end.y, 0.05, 1e-5);
    EXPECT_TRUE(RowJoins(n + 2, {4.05, -0.05}, {0, -0.05}));
  }
  {
    const int32_t n = beams[1];
    const auto [start, end] = RowEnds(n);
    EXPECT_NEAR(start.x, -0.05, 1e-5);  // mitred against the segment coming up from (0, -3)
    EXPECT_NEAR(start.y, 5.05, 1e-5);
    EXPECT_NEAR(end.x, 4, 1e-5);  // square at P3
    EXPECT_NEAR(end.y, 5.05, 1e-5);
    EXPECT_TRUE(RowJoins(n + 2, {4, 4.95}, {0.05, 4.95}));
  }
}

TEST_F(RoomCellFrameTest, InfillBeamsCrossTheOutlineAtTheSpacing) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  OpArg6 = 0.625f;
  OpArg1 = 0.1f;
  OpArg2 = 0.04f;
  OpArg3 = 5;
  OpArg4 = 0;
  OpPoint1Z = 3;
  OpCode = 2;
  RoomCellFrameOps();
  const auto beams = Heads(ElementKind::Beam);
  // One beam per line, at ymin + 0.625, 1.25, 1.875, 2.5; the line at 3.125 lies outside.
  ASSERT_EQ(beams.size(), 4u);
  for (size_t i = 0; i < beams.size(); ++i) {
    SCOPED_TRACE("beam " + std::to_string(i));
    const double y = 0.625 * static_cast<double>(i + 1);
    const auto [start, end] = RowEnds(beams[i]);
    EXPECT_NEAR(start.x, 0, 1e-5);
    EXPECT_NEAR(end.x, 4, 1e-5);
    EXPECT_NEAR(start.y, y + 0.02, 1e-5);
    EXPECT_NEAR(end.y, y + 0.02, 1e-5);
    EXPECT_NEAR(ElementTable.Z1[beams[i]], 3.05, 1e-5);
    EXPECT_EQ(ElementTable.Owner[beams[i]], 5);
  }
  EXPECT_FLOAT_EQ(RoofWidth, 1.25f);
  EXPECT_EQ(FaceCount, 4);
  // The midpoint of the first span on the later line of the middle pair (y = 1.875).
  EXPECT_NEAR(RoofValueE, 2, 1e-5);
  EXPECT_NEAR(RoofValueF, 1.875, 1e-5);
}

// A beam line through two vertices of the outline crosses it there: the line at the widest part
// of a diamond gets its beam from corner to corner.
TEST_F(RoomCellFrameTest, AnInfillLineThroughVerticesGetsItsBeam) {
  SetOutline({{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 1}});
  OpArg6 = 0.5f;
  OpArg1 = 0.1f;
  OpArg2 = 0.04f;
  OpCode = 2;
  RoomCellFrameOps();
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 3u);  // at y = 0.5, 1 and 1.5
  struct Span {
    double y, x1, x2;
  };
  const Span spans[] = {{0.5, 0.5, 1.5}, {1, 0, 2}, {1.5, 0.5, 1.5}};
  for (size_t i = 0; i < beams.size(); ++i) {
    SCOPED_TRACE("beam " + std::to_string(i));
    const auto [start, end] = RowEnds(beams[i]);
    EXPECT_NEAR(start.x, spans[i].x1, 1e-5);
    EXPECT_NEAR(end.x, spans[i].x2, 1e-5);
    EXPECT_NEAR(start.y, spans[i].y + 0.02, 1e-5);
  }
}

TEST_F(RoomCellFrameTest, InfillBeamsFollowTheHatchAngle) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  HatchSettings[4] = 9000;  // 90 degrees: the beams run across the long side
  OpArg6 = 0.625f;
  OpArg1 = 0.1f;
  OpArg2 = 0.04f;
  OpCode = 2;
  RoomCellFrameOps();
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 6u);  // at x = 0.625 to 3.75
  for (size_t i = 0; i < beams.size(); ++i) {
    const auto [start, end] = RowEnds(beams[i]);
    EXPECT_NEAR(std::fabs(end.y - start.y), 3, 1e-4);
    EXPECT_NEAR(start.x, 0.625 * static_cast<double>(i + 1) + 0.02, 1e-4);
  }
}

TEST_F(RoomCellFrameTest, InfillWithoutSpacingOrWithoutOutlineMakesNothing) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  const int32_t count = ElementTable.Count;
  for (float spacing : {0.0f, -0.5f}) {
    OpArg6 = spacing;
    OpCode = 2;
    RoomCellFrameOps();
    EXPECT_EQ(ElementTable.Count, count);
  }
  // A point count beyond the outline buffer reads nothing.
  PointBuffer.Count = OutlineBufferLast + 5;
  OpArg6 = 0.625f;
  OpCode = 2;
  RoomCellFrameOps();
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(RoomCellFrameTest, OutlineMovesOntoTheAxisOfTheWallAlongAnEdge) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  SetWall(0, {0, 0.05}, {4, 0.05}, 1, 0.2f, 0);   // 0.05 inside the bottom edge
  SetWall(1, {1, 1}, {1, 2}, 2, 0.1f, 0);          // an inner wall, on no edge
  SetWall(2, {0, 3.02}, {0.08, 3.02}, 3, 0.1f, 0); // along the top edge but too short
  OpCode = 4;
  RoomCellFrameOps();
  EXPECT_EQ(PointBuffer.Attr4[7001], 1);
  EXPECT_EQ(PointBuffer.Attr4[7002], 0);
  EXPECT_EQ(PointBuffer.Attr4[7003], 0);
  const std::vector<P> expected = {{0, 0.05}, {4, 0.05}, {4, 3}, {0, 3}, {0, 0.05}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(OutlineBuffer.X[i + 1], expected[i].x, 1e-5) << i;
    EXPECT_NEAR(OutlineBuffer.Y[i + 1], expected[i].y, 1e-5) << i;
  }
  EXPECT_NEAR(PointBuffer.Y[7001], 0.05, 1e-6);  // a single wall stays where it is
}

TEST_F(RoomCellFrameTest, OnTheOuterEdgeTheWallsMoveOntoTheOutline) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  SetWall(0, {0, 0.05}, {2, 0.05}, 1, 0.2f, 0);
  SetWall(1, {2, 0.03}, {4, 0.03}, 2, 0.2f, 0);
  RoomCellParams[28] = 1;
  OpCode = 4;
  RoomCellFrameOps();
  for (int32_t k : {7001, 7002}) {
    EXPECT_EQ(PointBuffer.Attr4[k], 1);
    EXPECT_NEAR(PointBuffer.Y[k], 0, 1e-6);
    EXPECT_NEAR(PointBuffer.Attr1[k], 0, 1e-6);
  }
  EXPECT_NEAR(OutlineBuffer.Y[1], 0, 1e-6);  // the outline stays
}

TEST_F(RoomCellFrameTest, TwoWallsAlongOneEdgeLineUpWithTheLastOne) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  SetWall(0, {0, 0.05}, {2, 0.05}, 1, 0.2f, 0);
  SetWall(1, {2, 0.03}, {4, 0.03}, 2, 0.2f, 0);
  OpCode = 4;
  RoomCellFrameOps();
  EXPECT_NEAR(PointBuffer.Y[7001], 0.03, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr1[7001], 0.03, 1e-6);
  EXPECT_NEAR(PointBuffer.Y[7002], 0.03, 1e-6);
  EXPECT_NEAR(OutlineBuffer.Y[1], 0.03, 1e-5);
  EXPECT_NEAR(OutlineBuffer.Y[2], 0.03, 1e-5);
}

TEST_F(RoomCellFrameTest, PostHasFourPlanRowsChainedToItsHead) {
  OpPoint1X = 1;
  OpPoint1Y = 2;
  OpArg1 = 0.06f;  // along the wall
  OpArg2 = 0.12f;  // across
  OpArg8 = 0;
  OpArg6 = -0.2f;
  OpArg7 = 3;
  OpArg3 = 4;
  OpArg4 = 0;
  WorkLong19 = 1;
  OpCode = 6;
  RoomCellFrameOps();
  const auto posts = Heads(ElementKind::Post);
  ASSERT_EQ(posts.size(), 1u);
  const int32_t n = posts[0];
  const auto& t = ElementTable;
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(t.Owner[n], 4);
  EXPECT_NEAR(PostCentre(n).x, 1, 1e-6);
  EXPECT_NEAR(PostCentre(n).y, 2, 1e-6);
  EXPECT_NEAR(std::min(t.Z1[n], t.Z2[n]), -0.2, 1e-6);
  EXPECT_NEAR(std::max(t.Z1[n], t.Z2[n]), 3, 1e-6);
  ASSERT_EQ(t.Count, n + 11);
  const int32_t first = n + 8;
  const std::pair<P, P> sides[4] = {{{0.97, 2.06}, {1.03, 2.06}},
                                    {{0.97, 1.94}, {1.03, 1.94}},
                                    {{0.97, 2.06}, {1.03, 1.94}},
                                    {{0.97, 1.94}, {1.03, 2.06}}};
  for (int i = 0; i < 4; ++i) {
    const int32_t r = first + i;
    EXPECT_EQ(t.Kind[r], n - r);
    EXPECT_EQ(t.SubCode[r], 3);
    EXPECT_TRUE(RowJoins(r, sides[i].first, sides[i].second)) << i;
    if (i < 3) {
      EXPECT_EQ(t.Owner[r], r + 1);
    }
  }
  EXPECT_EQ(t.Owner[n + 5], first);
  EXPECT_EQ(t.Code[first + 3] % 10, 1);  // the last one closes the symbol
}

TEST_F(RoomCellFrameTest, WallEndsSnapOntoTheLineTheyNearlyMeet) {
  struct Case {
    double gap;
    bool snaps;
  } cases[] = {{0.04, true}, {0.1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    ResetProgramState();
    RoomCellParams[27] = 0;
    SetWall(0, {0, 0}, {3 - c.gap, 0}, 1, 0.1f, 0);
    SetWall(1, {3, -1}, {3, 1}, 2, 0.1f, 0);
    OpArg10 = 30000;  // no outline edges
    OpCode = 8;
    RoomCellFrameOps();
    EXPECT_NEAR(PointBuffer.Code[7001], c.snaps ? 3 : 3 - c.gap, 1e-6);
    EXPECT_NEAR(PointBuffer.X[7001], 0, 1e-6);
    EXPECT_NEAR(PointBuffer.X[7002], 3, 1e-6);
    EXPECT_NEAR(PointBuffer.Y[7002], -1, 1e-6);
  }
}

TEST_F(RoomCellFrameTest, WallEndsSnapOntoOutlineEdges) {
  // Without inner walls only walls on the outline move, onto the outline edges given beside them.
  RoomCellParams[27] = 1;
  SetWall(0, {0.05, 0.05}, {3.97, 0.05}, 1, 0.1f, 1);
  PointBuffer.X[30001] = 4;
  PointBuffer.Y[30001] = -1;
  PointBuffer.Code[30001] = 4;
  PointBuffer.Attr1[30001] = 4;
  OpArg10 = 30001;
  OpCode = 8;
  RoomCellFrameOps();
  EXPECT_NEAR(PointBuffer.Code[7001], 4, 1e-6);
  EXPECT_NEAR(PointBuffer.X[7001], 0.05, 1e-6);
  EXPECT_NEAR(PointBuffer.X[30001], 4, 1e-6);  // the edge list itself is not touched
}

TEST_F(RoomCellFrameTest, ListEndsBeyondThePointBufferAreHeldToIt) {
  SetOutline({{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}});
  SetWall(0, {0, 0.05}, {4, 0.05}, 1, 0.2f, 0);
  for (int code : {4, 8, 5}) {
    SCOPED_TRACE(code);
    OpArg9 = 1e9f;
    OpArg10 = 1e9f;
    RoomCellParams[11] = 0.625f;
    RoomCellParams[7] = RoomCellParams[21] = RoomCellParams[6] = RoomCellParams[23] = 0.1f;
    RoomCellParams[4] = 3;
    OpCode = static_cast<float>(code);
    RoomCellFrameOps();
  }
  EXPECT_EQ(PointBuffer.Attr4[7001], 1);
  EXPECT_FALSE(Heads(ElementKind::Post).empty());
}

// A rectangular cell of 4 by 3 with a window of 1 m in its first wall.
class RoomCellWallsTest : public RoomCellFrameTest {
 protected:
  void SetUp() override {
    RoomCellFrameTest::SetUp();
    auto& p = RoomCellParams;
    p[4] = 3.0f;    // ceiling axis
    p[16] = -0.2f;  // floor axis
    p[6] = 0.05f;   // infill posts along
    p[23] = 0.1f;   //   and across
    p[7] = 0.06f;   // corner posts
    p[21] = 0.12f;
    p[8] = 0.08f;   // posts beside openings
    p[19] = 0.1f;
    p[9] = 0.1f;    // lintel
    p[22] = 0.1f;
    p[10] = 0.08f;  // sill
    p[20] = 0.1f;
    p[11] = 0.625f; // spacing
    p[27] = 1;      // walls on the outline only
    SetWall(0, {0, 0}, {4, 0}, 1, 0.1f, 1);
    SetWall(1, {4, 0}, {4, 3}, 2, 0.1f, 1);
    SetWall(2, {4, 3}, {0, 3}, 3, 0.1f, 1);
    SetWall(3, {0, 3}, {0, 0}, 4, 0.1f, 1);
    AddOpening(1.5, 2.5, 0.9f, 2.1f, 187, 1);
  }

  // An opening element in the floor plan: rows of kinds 145 and 146 on layer 14 whose base line
  // runs along the wall from x1 to x2, the fourth row carrying the wall's number.
  static int32_t AddOpening(double x1, double x2, float bottom, float top, int32_t param, int32_t wall) {
    auto& t = ElementTable;
    const int32_t kinds[4] = {145, 146, 147, 148};
    const P pts[4][2] = {{{x1, 0}, {x2, 0}}, {{x2, 0}, {x2, 0.1}}, {{x2, 0.1}, {x1, 0.1}}, {{x1, 0.1}, {x1, 0}}};
    int32_t first = 0;
    for (int i = 0; i < 4; ++i) {
      EditStepOps(pts[i][0].x, pts[i][0].y, pts[i][1].x, pts[i][1].y, 1, kinds[i], 0, 0);
      if (i == 0) first = t.Count;
    }
    t.Code[first] = 14000;
    t.SubCode[first] = 1;
    t.Param[first] = param;
    t.Z1[first] = bottom;
    t.Z2[first] = top;
    t.Param[first + 3] = wall;
    return first;
  }

  static std::vector<int32_t> PostsAt(P at) {
    std::vector<int32_t> found;
    for (int32_t n : Heads(ElementKind::Post)) {
      const P c = PostCentre(n);
      if (std::fabs(c.x - at.x) < 1e-4 && std::fabs(c.y - at.y) < 1e-4) found.push_back(n);
    }
    return found;
  }
};

TEST_F(RoomCellWallsTest, WallsGetCornerPostsOpeningMembersAndInfillPosts) {
  OpArg3 = 9;
  OpCode = 5;
  RoomCellFrameOps();
  EXPECT_EQ(OpCode, 0);

  // 4 corner posts (each corner once), 2 beside the window, infill 8 + 4 + 6 + 4 (two of the
  // first wall's infill posts are cut by the window into two each).
  EXPECT_EQ(Heads(ElementKind::Post).size(), 28u);
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 2u);  // sill and lintel

  for (P corner : {P{0, 0}, P{4, 0}, P{4, 3}, P{0, 3}}) {
    SCOPED_TRACE(std::to_string(corner.x) + "," + std::to_string(corner.y));
    const auto posts = PostsAt(corner);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NEAR(ElementTable.Z1[posts[0] - 2], 0.12, 1e-6);  // across the wall
    EXPECT_NEAR(ElementTable.Z2[posts[0] - 2], 0.06, 1e-6);  // along it
  }
  // Posts beside the window, half a post outside its sides.
  EXPECT_EQ(PostsAt({1.46, 0}).size(), 1u);
  EXPECT_EQ(PostsAt({2.54, 0}).size(), 1u);

  // The sill under the window, the lintel over it, both between the window posts.
  const auto [sillStart, sillEnd] = RowEnds(beams[0]);
  EXPECT_NEAR(sillStart.x, 1.46, 1e-5);
  EXPECT_NEAR(sillEnd.x, 2.54, 1e-5);
  EXPECT_NEAR(ElementTable.Z1[beams[0]], 0.9 - 0.04 + 0.04, 1e-5);  // base 0.86 + half the height
  EXPECT_NEAR(ElementTable.Z1[beams[1]], 2.1 + 0.05 + 0.05, 1e-5);  // base 2.15 + half the height

  // Infill posts: full height outside the window, cut into a low and a high part inside it.
  for (double x : {0.625, 1.25, 3.125, 3.75}) {
    const auto posts = PostsAt({x, 0});
    ASSERT_EQ(posts.size(), 1u) << x;
    EXPECT_NEAR(std::min(ElementTable.Z1[posts[0]], ElementTable.Z2[posts[0]]), -0.2, 1e-5);
    EXPECT_NEAR(std::max(ElementTable.Z1[posts[0]], ElementTable.Z2[posts[0]]), 3.0, 1e-5);
  }
  for (double x : {1.875, 2.5}) {
    const auto posts = PostsAt({x, 0});
    ASSERT_EQ(posts.size(), 2u) << x;
    std::vector<std::pair<float, float>> spans;
    for (int32_t n : posts) {
      spans.push_back({std::min(ElementTable.Z1[n], ElementTable.Z2[n]), std::max(ElementTable.Z1[n], ElementTable.Z2[n])});
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_NEAR(spans[0].first, -0.2, 1e-5);
    EXPECT_NEAR(spans[0].second, 0.86, 1e-5);
    EXPECT_NEAR(spans[1].first, 2.15, 1e-5);
    EXPECT_NEAR(spans[1].second, 3.0, 1e-5);
  }
  EXPECT_EQ(PostsAt({0, 2.375}).size(), 1u);  // the fourth wall runs down from (0, 3)

  // One opening record, where the infill posts read it.
  EXPECT_NEAR(PointBuffer.X[8001], 1.46, 1e-6);
  EXPECT_NEAR(PointBuffer.Code[8001], 2.54, 1e-6);
  EXPECT_EQ(PointBuffer.Attr3[8001], 187);
  EXPECT_NEAR(PointBuffer.Y[8001], 2.15, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr1[8001], 0.86, 1e-6);
  for (int32_t n : Heads(ElementKind::Post)) EXPECT_EQ(ElementTable.Owner[n], 9);
}

TEST_F(RoomCellWallsTest, EveryOpeningCutsTheInfillPostsStandingInIt) {
  AddOpening(3.0, 3.4, 0.0f, 2.0f, 186, 1);  // a door beside the window: no sill
  OpCode = 5;
  RoomCellFrameOps();
  // One record per opening, in consecutive entries.
  std::vector<std::pair<float, float>> records = {{PointBuffer.X[8001], PointBuffer.Code[8001]},
                                                  {PointBuffer.X[8002], PointBuffer.Code[8002]}};
  std::sort(records.begin(), records.end());
  EXPECT_NEAR(records[0].first, 1.46, 1e-6);
  EXPECT_NEAR(records[0].second, 2.54, 1e-6);
  EXPECT_NEAR(records[1].first, 2.96, 1e-6);
  EXPECT_NEAR(records[1].second, 3.44, 1e-6);

  EXPECT_EQ(Heads(ElementKind::Beam).size(), 3u);  // the window's sill and lintel, the door's lintel
  const auto door = PostsAt({3.125, 0});
  ASSERT_EQ(door.size(), 1u);  // above the door only
  EXPECT_NEAR(std::min(ElementTable.Z1[door[0]], ElementTable.Z2[door[0]]), 2.05, 1e-5);
  EXPECT_NEAR(std::max(ElementTable.Z1[door[0]], ElementTable.Z2[door[0]]), 3.0, 1e-5);
  EXPECT_EQ(PostsAt({1.875, 0}).size(), 2u);
  EXPECT_EQ(PostsAt({3.75, 0}).size(), 1u);
}

TEST_F(RoomCellWallsTest, InnerWallsGetRailsAndLastInfillPostKeepsClearOfTheCorner) {
  auto& p = RoomCellParams;
  p[27] = 0;
  p[7] = 0.6f;  // corner posts so wide that the last infill post (2.5 >= 3 - 0.6) is left out
  SetWall(0, {10, 0}, {10, 3}, 5, 0.1f, 0);  // an inner wall: rails at both heights
  OpCode = 5;
  RoomCellFrameOps();
  const auto beams = Heads(ElementKind::Beam);
  ASSERT_EQ(beams.size(), 2u);
  EXPECT_NEAR(ElementTable.Z1[beams[0]], 3.0 + 0.025, 1e-5);
  EXPECT_NEAR(ElementTable.Z1[beams[1]], -0.2 + 0.025, 1e-5);
  for (double y : {0.625, 1.25, 1.875}) EXPECT_EQ(PostsAt({10, y}).size(), 1u) << y;
  EXPECT_TRUE(PostsAt({10, 2.5}).empty());
  EXPECT_EQ(Heads(ElementKind::Post).size(), 2u + 3u);
}

}  // namespace
}  // namespace vovida
