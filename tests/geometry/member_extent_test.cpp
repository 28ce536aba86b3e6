// The extent of a member's body and processings along its axis.
#include <gtest/gtest.h>

#include <cmath>

#include "model/element_table.h"
#include "geometry/member_extent.h"
#include "geometry/point_buffer.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct P {
  float x = 0, y = 0, z = 0;
};

class MemberExtentTest : public test::ProgramTest {
 protected:
  static constexpr int32_t n = 100;
  int32_t nextRow = 300;
  int32_t bodyTail = n + 7;
  int32_t processingTail = n + 6;

  void SetUp() override {
    test::ProgramTest::SetUp();
    ElementTable.Count = 1000;
  }
  static void Points(int32_t r, P a, P b = {}) {
    ElementTable.X1[r] = a.x;
    ElementTable.Y1[r] = a.y;
    ElementTable.Z1[r] = a.z;
    ElementTable.X2[r] = b.x;
    ElementTable.Y2[r] = b.y;
    ElementTable.Z2[r] = b.z;
  }
  // The axis row: origin and axis vector.
  void Axis(P origin, P vector) {
    ElementTable.Kind[n - 6] = 271;
    Points(n - 6, origin, vector);
  }
  // A body sub-row appended to the member's chain.
  int32_t Sub(int32_t subCode, P a, P b = {}, int32_t state = 1) {
    const int32_t r = nextRow++;
    ElementTable.Kind[r] = n - r;
    ElementTable.SubCode[r] = subCode;
    ElementTable.State[r] = state;
    Points(r, a, b);
    ElementTable.Owner[bodyTail] = r;
    bodyTail = r;
    return r;
  }
  // A kind-275 processing: five rows, the last one chained to the member's processings.
  struct Block {
    P origin, u{1, 0, 0}, w{0, 1, 0}, offset;
    float length = 0, width = 0, depth = 0;
    P lower;
    int32_t outline = 0, type = 2;
    float q[8][2] = {};
  };
  int32_t Processing(const Block& b, int32_t state = 1) {
    const int32_t r = nextRow + 4;
    nextRow += 5;
    Points(r, {b.origin.x, -b.origin.y, b.origin.z}, b.u);
    Points(r - 1, b.w, b.offset);
    ElementTable.Param[r - 1] = b.type;
    Points(r - 2, {b.length, b.width, b.depth}, b.lower);
    ElementTable.Param[r - 3] = b.outline;
    for (int i = 0; i < 2; ++i) {
      const int32_t row = r - 3 - i;
      const float(*q)[2] = b.q + 4 * i;
      Points(row, {q[0][0], q[0][1], q[1][0]}, {q[1][1], q[2][0], q[2][1]});
      ElementTable.Angle[row] = q[3][0];
      ElementTable.Owner[row] = static_cast<int32_t>(std::lround(q[3][1] * 10000));
    }
    ElementTable.Kind[r] = 275;
    ElementTable.State[r] = state;
    Link(r);
    return r;
  }
  void Link(int32_t r) {
    ElementTable.Owner[r] = n;
    if (processingTail == n + 6)
      ElementTable.Owner[n + 6] = r;
    else
      ElementTable.Ref[processingTail] = r;
    ElementTable.Ref[r] = n;
    processingTail = r;
  }

  struct Result {
    float ox = 7, oy = 8, oz = 9, h = -99, l = 99, m = 0, o = 0;
  };
  Result Run(float m, float o, float d = 5, float f = 0, int32_t row = n) { return RunFrom(Result{}, m, o, d, f, row); }
  Result RunFrom(Result in, float m, float o, float d = 5, float f = 0, int32_t row = n) {
    in.m = m;
    in.o = o;
    MemberAxisExtent(row, in.ox, in.oy, in.oz, 1, 0, 0, d, d, f, f, in.h, in.l, in.m, in.o);
    return in;
  }
};

TEST_F(MemberExtentTest, BodyModeProjectsTheOutlineOntoTheAxis) {
  Axis({1, 2, 3}, {5, 0, 0});
  Sub(0, {1, 2, 3}, {6, 2, 3});
  Sub(20, {1, 2.2f, 3}, {6.5f, 2.2f, 3});
  Sub(21, {0.5f, 2, 3.3f});
  Sub(25, {100, 0, 0});  // a cut row carries no outline point
  const Result r = Run(0, 1);
  EXPECT_NEAR(r.h, -5.5, 1e-5);
  EXPECT_NEAR(r.l, 0.5, 1e-5);
  EXPECT_EQ(r.ox, 1);
  EXPECT_EQ(r.oy, 2);
  EXPECT_EQ(r.oz, 3);
  EXPECT_EQ(PointBuffer.Count, 5);
  // The outline stops at a deleted row below the cut rows.
  Sub(0, {-50, 2, 3}, {60, 2, 3}, -3);
  Sub(0, {-80, 2, 3}, {90, 2, 3});
  EXPECT_NEAR(Run(0, 1).h, -5.5, 1e-5);
}

TEST_F(MemberExtentTest, BodyModeEdgeCases) {
  // Below row 7 nothing happens.
  Result r = Run(5, 1, 5, 0, 6);
  EXPECT_EQ(r.h, -99);
  EXPECT_EQ(r.l, 99);
  EXPECT_EQ(r.ox, 7);
  // Two stored points: h = l = 0, the origin unchanged.
  Axis({1, 2, 3}, {5, 0, 0});
  Sub(0, {1, 2, 3}, {6, 2, 3});
  r = Run(0, 1);
  EXPECT_EQ(r.h, 0);
  EXPECT_EQ(r.l, 0);
  EXPECT_EQ(r.ox, 7);
  // Without an axis row the processing mode runs.
  ElementTable.Kind[n - 6] = 0;
  Points(n, {0, 0, 0}, {5, 0, 0});
  r = Run(0, 1, 4, 1);
  EXPECT_EQ(r.l, 4);
  EXPECT_EQ(r.h, 1);
  EXPECT_EQ(r.o, 0);
  // Rows near the top of the table read as empty rows.
  r = Run(0, 1, 4, 1, ElementTable.Capacity);
  EXPECT_EQ(r.l, 4);
}

TEST_F(MemberExtentTest, DevelopedLengthAlongAPolylineAxis) {
  ElementTable.Z1[n - 3] = 42;
  ElementTable.Z2[n - 9] = 17;
  // A straight member keeps its Z2.
  Axis({2, 0, 0}, {3, 0, 0});
  Sub(0, {2, 0, 0}, {5, 0, 0});
  Sub(21, {5, 0.1f, 0});
  Run(0, 1);
  EXPECT_EQ(ElementTable.Z2[n - 9], 17);
  // Start and end on one segment: the extent along it.
  ElementTable.Angle[n - 9] = 15;
  ElementTable.Param[n - 9] = 100;
  Sub(29, {0, 0, 0});
  Sub(29, {10, 0, 0});
  Run(0, 1);
  EXPECT_NEAR(ElementTable.Z2[n - 9], 3, 1e-5);
}

TEST_F(MemberExtentTest, DevelopedLengthOverSeveralSegments) {
  // Start on the second segment, end on the fourth: the two partial extents and the third.
  ElementTable.Angle[n - 9] = 15;
  ElementTable.Param[n - 9] = 103;
  Axis({2, 0.5f, 0}, {3, 2.5f, 0});
  Sub(29, {0, 0, 0});
  Sub(0, {2, 0.5f, 0}, {2, 2, 0});
  Sub(29, {2, 0, 0});
  Sub(0, {2, 2, 0}, {4, 2, 0});
  Sub(29, {2, 2, 0});
  Sub(29, {4, 2, 0}, {}, -3);  // deleted: not a vertex
  Sub(29, {4, 2, 0});
  Sub(0, {4, 2, 0}, {5, 3, 0});
  Sub(29, {6, 4, 0});
  Run(0, 1);
  EXPECT_NEAR(ElementTable.Z2[n - 9], 1.5 + 2 + std::sqrt(2.0), 1e-5);
}

TEST_F(MemberExtentTest, ProcessingsReachingBeyondTheBody) {
  Axis({0, 0, 0}, {5, 0, 0});
  Block inside;
  inside.origin = {1, 0, 0};
  inside.length = 0.5f;
  inside.width = 0.1f;
  inside.depth = 0.1f;
  Processing(inside);
  Result r = Run(0, 0);
  EXPECT_EQ(r.h, 0);
  EXPECT_EQ(r.l, 5);
  EXPECT_EQ(r.m, 0);
  EXPECT_EQ(r.o, 0);

  Block beyond = inside;
  beyond.origin = {4.9f, 0, 0};
  beyond.length = 0.15f;
  Processing(beyond);
  Block less = beyond;
  less.length = 0.12f;
  Processing(less);
  Block other = beyond;
  other.type = 3;
  other.length = 1;
  Processing(other);
  Block deleted = beyond;
  deleted.length = 2;
  Processing(deleted, -3);
  r = Run(0, 0);
  EXPECT_NEAR(r.l, 5.05, 1e-5);
  EXPECT_EQ(r.o, 1);
  EXPECT_EQ(r.m, 0);
  EXPECT_EQ(r.h, 0);
}

TEST_F(MemberExtentTest, OutlineProcessingsAndTheMeasuringPoint) {
  Axis({0, 0, 0}, {5, 0, 0});
  // Three outline points, the lower face shifted back along u by the lower-face offset.
  Block prism;
  prism.outline = 3;
  prism.origin = {0.2f, 0, 0};
  prism.depth = 0.1f;
  prism.lower = {-0.3f, 0, 0};
  prism.q[0][0] = 0;
  prism.q[1][0] = 0.5f;
  prism.q[2][0] = 0.5f;
  prism.q[2][1] = 0.1f;
  Processing(prism);
  Result r = Run(0, 0);
  EXPECT_NEAR(r.h, -0.1, 1e-5);
  EXPECT_EQ(r.m, 1);
  EXPECT_EQ(r.o, 0);
  // Mode 2 measures from the given point.
  Result from;
  from.ox = 1;
  from.oy = 0;
  from.oz = 0;
  r = RunFrom(from, 2, 0);
  EXPECT_NEAR(r.h, -1.1, 1e-5);

  // Two outlines of two points each (code 104): upper from q1, q2; lower from q3, q4.
  ElementTable.Owner[n + 6] = 0;
  processingTail = n + 6;
  Block twoFace;
  twoFace.outline = 104;
  twoFace.origin = {4, 0, 0};
  twoFace.depth = 0.1f;
  twoFace.q[0][0] = 0;
  twoFace.q[1][0] = 0.4f;
  twoFace.q[2][0] = 0.2f;
  twoFace.q[3][0] = 1.3f;
  twoFace.q[3][1] = 0.05f;
  Processing(twoFace);
  r = Run(0, 0);
  EXPECT_NEAR(r.l, 5.3, 1e-5);
  EXPECT_EQ(r.o, 1);
}

TEST_F(MemberExtentTest, ProcessingModeWithoutAnAxisOrWithABrokenChain) {
  // An axis shorter than 0.001: no processing extent.
  Axis({0, 0, 0}, {0.0005f, 0, 0});
  Block b;
  b.origin = {4.9f, 0, 0};
  b.length = 1;
  Processing(b);
  Result r = Run(0, 0);
  EXPECT_EQ(r.l, 5);
  EXPECT_EQ(r.o, 0);
  // A chain that never comes back to the member ends after 150 processings.
  Axis({0, 0, 0}, {5, 0, 0});
  ElementTable.Ref[processingTail] = processingTail;
  r = Run(0, 0);
  EXPECT_NEAR(r.l, 5.9, 1e-5);
  // Any other processing mode does nothing.
  r = Run(1, 0);
  EXPECT_EQ(r.l, 99);
}

TEST_F(MemberExtentTest, TenonRowAtTheFarEnd) {
  Axis({0, 0, 0}, {5, 0, 0});
  // Plan point (5, 0) with its outline from 0.1 to 0.3 along the direction 0 degrees.
  const int32_t r = nextRow++;
  ElementTable.Kind[r] = 258;
  ElementTable.State[r] = 1;
  Points(r, {5, 0, 0}, {0.3f, 0.1f, 0});
  Link(r);
  Result at;  // tenon points are measured in plan from (Ox, Oy) along (a, b) = (1, 0)
  at.ox = 0;
  at.oy = 0;
  Result res = RunFrom(at, 0, 0);
  EXPECT_EQ(res.o, 1);
  EXPECT_NEAR(res.l, 5.3, 1e-5);
  EXPECT_EQ(res.m, 0);
  EXPECT_EQ(res.h, 0);
}

}  // namespace
}  // namespace vovida
