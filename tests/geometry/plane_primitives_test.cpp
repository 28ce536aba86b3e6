#include "geometry/plane_primitives.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "base/param_block.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using PlanePrimitivesTest = test::ProgramTest;

struct V {
  double x, y, z;
};

TEST_F(PlanePrimitivesTest, PlaneFromPointsCases) {
  struct Case {
    const char* what;
    V p1, p2, p3;
    int flag;
    V normal;  // expected outputs; (7, 7, 7) = left as the caller had them
  };
  const Case cases[] = {
      {"counter-clockwise from above", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0, {0, 0, 1}},
      {"clockwise from above", {0, 0, 0}, {1, 1, 0}, {1, 0, 0}, 0, {0, 0, -1}},
      {"collinear within 0.0005", {0, 0, 0}, {1, 0, 0}, {2, 0, 0.0001}, 2, {-1, 0, 0}},
      {"P2 on P1", {0, 0, 0}, {0.0004, 0, 0}, {1, 1, 0}, 1, {7, 7, 7}},
      {"P3 on P2", {0, 0, 0}, {1, 0, 0}, {1, 0.0003, 0.0003}, 1, {7, 7, 7}},
      {"P3 on P1", {0, 0, 0}, {1, 0, 0}, {0, 0, 0.0004}, 1, {7, 7, 7}},
      {"vertical plane", {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, 0, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    double nx = 7, ny = 7, nz = 7;
    int16_t flag = 99;
    PlaneFromPoints(c.p1.x, c.p1.y, c.p1.z, c.p2.x, c.p2.y, c.p2.z, c.p3.x, c.p3.y, c.p3.z, nx, ny, nz, flag);
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_NEAR(nx, c.normal.x, 1e-12) << c.what;
    EXPECT_NEAR(ny, c.normal.y, 1e-12) << c.what;
    EXPECT_NEAR(nz, c.normal.z, 1e-12) << c.what;
  }
}

TEST_F(PlanePrimitivesTest, NormalOfTwoDirectionsThroughTheOrigin) {
  // With the origin as middle point the normal is unit(P3 x P1).
  float nx = 0, ny = 0, nz = 0;
  int16_t flag = 0;
  PlaneFromPoints(1, 0, 0, 0, 0, 0, 0, 1, 0, nx, ny, nz, flag);
  EXPECT_EQ(flag, 0);
  EXPECT_FLOAT_EQ(nz, -1);
  // The flag may be the kernel's status register.
  PlaneFromPoints(0, 0, 0, 0, 0, 0, 1, 0, 0, nx, ny, nz, OpFlag1);
  EXPECT_EQ(OpFlag1, 1);
}

TEST_F(PlanePrimitivesTest, IntersectLinePlaneCases) {
  struct Case {
    const char* what;
    V p1, p2, p3, a, b;
    int flag;
    V x;
  };
  const V o{0, 0, 0}, ex{1, 0, 0}, exy{1, 1, 0};
  const Case cases[] = {
      {"outside the segment", o, ex, exy, {0, 0, 1}, {0, 0, 2}, 0, {0, 0, 0}},
      {"slanted line", o, ex, exy, {0, 0, 1}, {2, 2, -1}, 0, {1, 1, 0}},
      {"nearly parallel", o, ex, exy, {0, 0, 1}, {5, 0, 1.0002}, 1, {7, 7, 7}},
      {"coinciding plane points", o, o, exy, {0, 0, 1}, {0, 0, 2}, 1, {7, 7, 7}},
      // Collinear plane points: the plane through P1 at right angles to P1 P2 (here x = 0).
      {"collinear plane points", o, ex, {2, 0, 0}, {-1, 3, 4}, {1, 3, 4}, 2, {0, 3, 4}},
  };
  for (const Case& c : cases) {
    float xx = 7, xy = 7, xz = 7;
    int16_t flag = 99;
    IntersectLinePlane(c.p1.x, c.p1.y, c.p1.z, c.p2.x, c.p2.y, c.p2.z, c.p3.x, c.p3.y, c.p3.z, c.a.x, c.a.y, c.a.z,
                       c.b.x, c.b.y, c.b.z, xx, xy, xz, flag);
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_NEAR(xx, c.x.x, 1e-6) << c.what;
    EXPECT_NEAR(xy, c.x.y, 1e-6) << c.what;
    EXPECT_NEAR(xz, c.x.z, 1e-6) << c.what;
  }
}

TEST_F(PlanePrimitivesTest, OrientPlaneNormalCases) {
  struct Case {
    const char* what;
    V p1, p2, p3, r;
    int flag;
    V normal;
  };
  const V o{0, 0, 0}, ex{1, 0, 0}, exy{1, 1, 0};
  const Case cases[] = {
      {"turned towards R below", o, ex, exy, {0, 0, -5}, 0, {0, 0, -1}},
      {"already towards R", o, ex, exy, {2, 3, 5}, 0, {0, 0, 1}},
      {"R in the plane", o, ex, exy, {3, 3, 0.0005}, 2, {0, 0, 1}},
      {"coinciding points", o, o, exy, {0, 0, 5}, 1, {7, 7, 7}},
      // Collinear: the unit vector P2 -> P1 (-1, 0, 0), turned towards R at +x.
      {"collinear points", o, ex, {2, 0, 0}, {5, 1, 1}, 2, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    double nx = 7, ny = 7, nz = 7;
    int16_t flag = 99;
    OrientPlaneNormal(c.p1.x, c.p1.y, c.p1.z, c.p2.x, c.p2.y, c.p2.z, c.p3.x, c.p3.y, c.p3.z, c.r.x, c.r.y, c.r.z, nx,
                      ny, nz, flag);
    EXPECT_EQ(flag, c.flag) << c.what;
    EXPECT_NEAR(nx, c.normal.x, 1e-12) << c.what;
    EXPECT_NEAR(ny, c.normal.y, 1e-12) << c.what;
    EXPECT_NEAR(nz, c.normal.z, 1e-12) << c.what;
  }
}

TEST_F(PlanePrimitivesTest, IntersectPlanesGivesTheLineAndItsParallel) {
  float l[12];
  for (float& v : l) v = 7;
  int16_t flag = 99;
  IntersectPlanes(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0, 2, 1, 0, 2, 1, 1, l[0], l[1], l[2], l[3], l[4], l[5],
                  l[6], l[7], l[8], l[9], l[10], l[11], flag);
  EXPECT_EQ(flag, 0);
  const float expected[12] = {2, 0, 0, 2, -1, 0, 2, 0, 1, 2, -1, 1};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(l[i], expected[i], 1e-6) << i;
}

TEST_F(PlanePrimitivesTest, IntersectPlanesFailuresWriteNothing) {
  struct Case {
    const char* what;
    V p4, p5, p6;
    int flag;
  };
  const Case cases[] = {
      {"parallel planes", {0, 0, 3}, {1, 0, 3}, {1, 1, 3}, 2},
      {"opposite normals", {0, 0, 3}, {1, 1, 3}, {1, 0, 3}, 2},
      {"plane B degenerate", {0, 0, 3}, {0, 0, 3}, {1, 1, 3}, 1},
  };
  for (const Case& c : cases) {
    double l[12];
    for (double& v : l) v = 7;
    int16_t flag = 99;
    IntersectPlanes(0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, c.p4.x, c.p4.y, c.p4.z, c.p5.x, c.p5.y, c.p5.z, c.p6.x,
                    c.p6.y, c.p6.z, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11], flag);
    EXPECT_EQ(flag, c.flag) << c.what;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(l[i], 7) << c.what << " " << i;
  }
  double l[12];
  for (double& v : l) v = 7;
  int16_t flag = 0;
  IntersectPlanes(0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 2, 0, 0, 2, 1, 0, 2, 1, 1, l[0], l[1], l[2], l[3], l[4], l[5],
                  l[6], l[7], l[8], l[9], l[10], l[11], flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(l[0], 7);
}

}  // namespace
}  // namespace vovida
