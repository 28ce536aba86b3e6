// The plan rows of a new wall element: the fixed block of layers, labels, markers, head block and
// face record, with golden values for a 4 m wall with a five-layer build-up.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/element_face_ops.h"
#include "geometry/wall_element_part.h"
#include "model/element_table.h"
#include "state/build_up_state.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "support/fixture.h"

namespace vovida::test {
namespace {

class WallElementPartTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    ElementTable.Y1[1] = 1;  // the reference point off the wall's line: the distance label is decided
    // Outer wall: side 2 plaster 1, wood fibre 6, board 1.6 cm; core 16; side 1 OSB 1.5,
    // service layer 4, plasterboard 1.25 cm.
    WallDefinition[5] = 1, WallDefinition[4] = 6, WallDefinition[3] = 1.6f;
    WallDefinition[10] = 16;
    WallValue = 1.5f, WallDefinition[1] = 4, WallDefinition[2] = 1.25f;
    ActiveWallBuildUp(2, 6) = 1;
    for (int layer = 1; layer <= 11; ++layer) ActiveWallBuildUp(1, layer) = static_cast<float>(layer % 7);
    ActiveWallBuildUp(1, 1) = -1000;
    OverlayTable.MemberChainTail[3] = 0;
    CurrentOverlay = 3;  // the wall's element view
  }

  static WallElementPartArgs Wall() {
    WallElementPartArgs a;
    a.x1 = 0, a.y1 = 0, a.x2 = 4, a.y2 = 0, a.x3 = 4, a.y3 = 0.2, a.x4 = 0, a.y4 = 0.2;
    a.thickness = 0.2, a.height = 2.5;
    a.top1 = a.top2 = a.top3 = a.top4 = 2.5;
    return a;
  }

  // The plan corner a row starts at, whatever order the append stored its ends in.
  static void Start(int32_t r, double& x, double& y) {
    const auto& t = ElementTable;
    const bool swapped = t.Param[r] == 1;
    x = swapped ? t.X2[r] : t.X1[r];
    y = swapped ? t.Y2[r] : t.Y1[r];
  }
};

TEST_F(WallElementPartTest, TheBlockOfAWallWithAFiveLayerBuildUp) {
  const int32_t count = ElementTable.Count;
  WallElementPartArgs a = Wall();
  OpArg3 = 77;
  BuildWallElementPart(a);
  const int32_t p = a.result;
  const auto& t = ElementTable;
  ASSERT_EQ(p, count + 46);
  EXPECT_EQ(OpArg3, 77);  // the caller's registers come back
  EXPECT_EQ(CurrentOverlay, 2);
  // Kinds of the fixed layout.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(t.Kind[p - 45 + i], 145 + i % 4) << i;
  const int32_t kinds[] = {248, 247, 245, 246, 232, 145, -1, -2, -3, -4, -5, -6, -7, -8, 272, 272, 279};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(t.Kind[p - 5 + i], kinds[i]) << i;

  // Layers: {block index, state, inner y, outer y, thickness x 20, style}.
  struct L {
    int index, state;
    double inner, outer;
    int32_t owner148, style;
  };
  const L layers[] = {
      {9, 1, 0, -0.016, 32, 5},        // board next to the core, reference side
      {8, 1, -0.016, -0.076, 120, 4},  // wood fibre
      {7, 1, -0.076, -0.086, 20, 3},   // plaster
      {6, 1, 0.2, 0.215, 30, 0},       // OSB on the far side
      {5, 1, 0.215, 0.255, 80, 1},
      {4, 1, 0.255, 0.2675, 25, 2},
      {0, -3, -0.086, -0.086, 0, 5},   // empty slots keep their rows, hidden; style 5 without a code
  };
  for (const L& l : layers) {
    SCOPED_TRACE(l.index);
    const int32_t r = p - 45 + 4 * l.index;
    double x = 0, y = 0;
    Start(r, x, y);
    EXPECT_NEAR(y, l.inner, 1e-6);
    Start(r + 2, x, y);
    EXPECT_NEAR(y, l.outer, 1e-6);
    EXPECT_EQ(t.Owner[r + 3], l.owner148);
    EXPECT_FLOAT_EQ(t.Z1[r + 3], -145798);
    EXPECT_EQ(t.Owner[r], p - 2);
    EXPECT_EQ(t.SubCode[r], l.style);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t.State[r + k], l.state);
  }
  // Labels: length, thickness and height.
  EXPECT_FLOAT_EQ(t.Z1[p - 5], 4);
  EXPECT_FLOAT_EQ(t.Z1[p - 4], 0.2f);
  EXPECT_FLOAT_EQ(t.Z2[p - 4], 2.5f);
  EXPECT_EQ(t.State[p - 5], StateDeleted);  // label settings off
  // Markers: the 246 row in overlay 1 names the element view.
  EXPECT_EQ(t.Z1[p - 2], 3);
  EXPECT_EQ(OverlayTable.LineChainLast[1], p - 2);
  // Head block with its heights.
  double x = 0, y = 0;
  Start(p, x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_FLOAT_EQ(t.Z1[p + 4], 2.5f);
  // The face record: its owner is the marker row, its outline the far face in elevation.
  const int32_t f = p + 11;
  EXPECT_EQ(static_cast<int32_t>(OpArg10), f);
  EXPECT_EQ(t.Owner[f], p - 2);
  EXPECT_EQ(t.SubCode[f], 117);
  EXPECT_FLOAT_EQ(t.Angle[f], 0.2f);
  OpCode = 1;
  OpArg1 = static_cast<float>(f);
  OpArg7 = 0;
  ElementFaceOps();
  ASSERT_EQ(ElementPolygonCount, 4);
  const float want[4][3] = {{0, 0.2f, 0}, {4, 0.2f, 0}, {4, 0.2f, 2.5f}, {0, 0.2f, 2.5f}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(ElementPolygon.X[static_cast<size_t>(i + 1)], want[i][0], 1e-5) << i;
    EXPECT_NEAR(ElementPolygon.Y[static_cast<size_t>(i + 1)], want[i][1], 1e-5) << i;
    EXPECT_NEAR(ElementPolygon.Z[static_cast<size_t>(i + 1)], want[i][2], 1e-5) << i;
  }
}

TEST_F(WallElementPartTest, OrientationHeightAndLength) {
  // Corners given clockwise: the outline is reversed before anything is written.
  WallElementPartArgs a = Wall();
  a.y3 = a.y4 = -0.2;
  BuildWallElementPart(a);
  double x = 0, y = 0;
  Start(a.result, x, y);
  EXPECT_NEAR(y, -0.2, 1e-6);
  EXPECT_NEAR(x, 0, 1e-6);

  // A flat wall (tops z1 - height, no height above the base) loses its face outline.
  WallElementPartArgs flat = Wall();
  flat.top1 = 1000;
  BuildWallElementPart(flat);
  const int32_t f = static_cast<int32_t>(OpArg10);
  ASSERT_GT(f, 0);
  EXPECT_EQ(ElementTable.SubCode[f], StateDeleted);
  for (int32_t r = ElementTable.Param[f]; r != 0; r = ElementTable.Param[r]) EXPECT_EQ(ElementTable.State[r], StateDeleted);

  // A reference side of 2 mm or less writes nothing.
  const int32_t count = ElementTable.Count;
  WallElementPartArgs shortWall = Wall();
  shortWall.x2 = 0.002;
  BuildWallElementPart(shortWall);
  EXPECT_EQ(shortWall.result, ElementTable.Capacity - 3);
  EXPECT_EQ(ElementTable.Count, count);
}


TEST_F(WallElementPartTest, TheFaceFollowsNewHeightsInPlace) {
  WallElementPartArgs a = Wall();
  BuildWallElementPart(a);
  const int32_t p = a.result, f = p + 11;
  auto& t = ElementTable;
  // The head block rewritten with a higher top at the far end (3 m at corners 3 and 4).
  for (int32_t r = p + 4; r <= p + 8; ++r) {
    t.Z1[r] = t.Y1[r] > 0.1f ? 3.0f : 2.5f;
    t.Z2[r] = t.Y2[r] > 0.1f ? 3.0f : 2.5f;
  }
  const int32_t count = t.Count;
  OpArg2 = 42;
  RegenerateWallElementFace(p);
  // Rows rewritten in place; one line added: the reference side's top, 0.5 lower, shows as an offset line.
  EXPECT_EQ(t.Count, count + 1);
  EXPECT_EQ(t.Kind[t.Count], 117);
  EXPECT_EQ(OpArg2, 42);
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_FLOAT_EQ(t.Z2[p - 4], 3);
  OpCode = 1;
  OpArg1 = static_cast<float>(f);
  OpArg7 = 0;
  ElementFaceOps();
  ASSERT_EQ(ElementPolygonCount, 4);
  EXPECT_NEAR(ElementPolygon.Z[3], 3, 1e-5);
  EXPECT_NEAR(ElementPolygon.Z[4], 3, 1e-5);
  // Brought down to its base, the wall loses its face outline.
  for (int32_t r = p + 4; r <= p + 8; ++r) t.Z1[r] = t.Z2[r] = 0;
  RegenerateWallElementFace(p);
  EXPECT_EQ(t.SubCode[f], StateDeleted);
  for (int32_t r = t.Param[f]; r != 0; r = t.Param[r]) EXPECT_EQ(t.State[r], StateDeleted);
}

}  // namespace
}  // namespace vovida::test
