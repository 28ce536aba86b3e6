// Member solids in the face list and the solid Boolean: members of the reference scene loaded as
// closed, oriented solids with their hand-derived volumes, the rafter minus the purlin, and the
// Boolean against random cut planes.
#include "geometry/member_solid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "base/param_block.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/point_buffer.h"
#include "geometry/prism_faces.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "support/fixture.h"
#include "support/reference_scene.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

class MemberSolidTest : public test::ProgramTest {
 protected:
  int32_t purlin = 0, rafter = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    purlin = test::CreateReference(test::ReferencePurlinArgs());
    rafter = test::CreateReference(test::ReferenceRafterArgs());
  }
  // The frame of the extent records: the rafter's own axes.
  static void FrameOf(int32_t member) { test::SetSolidFrameOf(member); }
  static void Load(int op, int32_t member) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(member);
    BuildMemberSolid();
  }
  static void Boolean(int operation, int32_t member, int op = 3) {
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(operation);
    OpArg2 = static_cast<float>(member);
    BuildMemberSolid();
  }
};

void ExpectSound(const test::SolidReport& r) {
  EXPECT_TRUE(r.planar) << r.problem;
  EXPECT_TRUE(r.oriented) << r.problem;
  EXPECT_TRUE(r.unitNormals) << r.problem;
  EXPECT_LT(r.closure, 1e-5);
}

TEST_F(MemberSolidTest, ReferenceMembersAreClosedSolidsWithTheirVolumes) {
  const struct {
    const char* what;
    int32_t* member;
    double volume;
  } cases[] = {{"plan rafter", &rafter, 0.016 * 3 * std::sqrt(2.0)}, {"purlin", &purlin, 0.12 * 0.16 * 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FrameOf(*c.member);
    Load(1, *c.member);
    const auto r = test::CheckSolidA();
    EXPECT_EQ(r.faces, 6);
    ExpectSound(r);
    EXPECT_NEAR(r.volume, c.volume, 2e-6);
  }
  EXPECT_NEAR(0.016 * 3 * std::sqrt(2.0), 0.0678823, 1e-7);
}

TEST_F(MemberSolidTest, SolidBFollowsSolidAInTheList) {
  FrameOf(rafter);
  Load(1, rafter);
  const int16_t rowsA = FaceList.Count;
  Load(2, purlin);
  EXPECT_EQ(FaceGroupACount, 6);
  EXPECT_EQ(FaceGroupBCount, 6);
  EXPECT_EQ(FaceList.Code[FaceGroupA[1]], FaceRowCode::FirstOfGroupA);
  EXPECT_EQ(FaceList.Code[FaceGroupB[1]], FaceRowCode::FirstOfGroupB);
  EXPECT_EQ(FaceGroupB[1], rowsA + 1);
  EXPECT_EQ(FaceList.Count, 2 * rowsA);
  // Each face: header, four vertices, the first carrying -4.
  for (int32_t k = 1; k <= 6; ++k) EXPECT_EQ(FaceList.Code[FaceGroupB[k] + 1], -4);
}

TEST_F(MemberSolidTest, RafterMinusPurlinCutsTheNotch) {
  FrameOf(rafter);
  Load(1, rafter);
  Load(2, purlin);
  Boolean(2, rafter);
  const auto r = test::CheckSolidA();
  ExpectSound(r);
  const double leg = 3.0 - (2.3 - 0.2 * std::sqrt(2.0) + 1.0 - 0.12);  // 0.102843
  EXPECT_NEAR(leg, 0.102843, 1e-6);
  EXPECT_NEAR(r.volume, 0.016 * 3 * std::sqrt(2.0) - 0.08 * leg * leg / 2, 3e-6);
  EXPECT_NEAR(r.volume, 0.0674592, 3e-6);
  // The seat on z = 3 (facing down into the notch) and the plumb face on y = -0.12.
  bool seat = false, plumb = false;
  for (int32_t k = 1; k <= FaceGroupACount; ++k) {
    const int32_t h = FaceGroupA[k];
    const float nx = FaceList.X[h], ny = FaceList.Y[h], nz = FaceList.Z[h];
    const float z = FaceList.Z[h + 1], y = FaceList.Y[h + 1];
    double n[3];
    const double area = test::FaceAreaA(k, n);
    if (std::fabs(nz + 1) < 1e-4 && std::fabs(z - 3.0f) < 1e-4) {
      seat = true;
      EXPECT_NEAR(area, 0.08 * leg, 1e-6);
    }
    if (std::fabs(ny - 1) < 1e-4 && std::fabs(y + 0.12f) < 1e-4 && std::fabs(nx) < 1e-4) {
      plumb = true;
      EXPECT_NEAR(area, 0.08 * leg, 1e-6);
    }
  }
  EXPECT_TRUE(seat);
  EXPECT_TRUE(plumb);
}

TEST_F(MemberSolidTest, WithoutCavityWallsOnlyTheFacesOfAAreCut) {
  FrameOf(rafter);
  Load(1, rafter);
  Load(2, purlin);
  Boolean(2, rafter, 33);
  // A's faces lose the notch; no face of B is added, so the surface is left open there.
  for (int32_t k = 1; k <= FaceGroupACount; ++k) {
    const int32_t h = FaceGroupA[k];
    EXPECT_FALSE(std::fabs(FaceList.Z[h] + 1) < 1e-4 && std::fabs(FaceList.Z[h + 1] - 3.0f) < 1e-4);
  }
  EXPECT_GT(test::CheckSolidA().closure, 1e-4);
}

TEST_F(MemberSolidTest, ComponentSettingQueuesInsteadOfCutting) {
  SettingsMatrix(11, 30) = 1;
  FrameOf(rafter);
  Load(1, rafter);
  Load(2, purlin);
  const int16_t before = FaceGroupACount;
  const int16_t rows = FaceList.Count;
  Boolean(2, rafter);
  EXPECT_EQ(FaceGroupACount, before);
  EXPECT_EQ(FaceList.Count, rows);
}

// The rafter cut by a random plane (a thick prism standing for the half-space beyond it) keeps a
// closed solid whose volume is the box's part on the near side, measured independently by slicing.
TEST_F(MemberSolidTest, PropertyRandomCutPlanesKeepClosedSolids) {
  std::mt19937 rng(1234);
  std::uniform_real_distribution<double> u(-1, 1);
  int cut = 0;
  for (int trial = 0; trial < 25; ++trial) {
    SCOPED_TRACE(trial);
    // The purlin's box: x 0..6, y -0.12..0, z 2.84..3. A plane through a point inside it.
    const double px = 3 + 2 * u(rng), py = -0.06 + 0.05 * u(rng), pz = 2.92 + 0.07 * u(rng);
    double nx = u(rng), ny = u(rng), nz = u(rng);
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len < 0.2) continue;
    nx /= len, ny /= len, nz /= len;
    // Volume of the box on the side n . (p - p0) < 0, by slicing along x.
    double expected = 0;
    const int slices = 400;
    for (int i = 0; i < slices; ++i) {
      const double x = 6.0 * (i + 0.5) / slices;
      const int grid = 80;
      int inside = 0;
      for (int a = 0; a < grid; ++a)
        for (int b = 0; b < grid; ++b) {
          const double y = -0.12 * (a + 0.5) / grid, z = 2.84 + 0.16 * (b + 0.5) / grid;
          if (nx * (x - px) + ny * (y - py) + nz * (z - pz) < 0) ++inside;
        }
      expected += 6.0 / slices * 0.12 * 0.16 * inside / (grid * grid);
    }
    FrameOf(purlin);
    Load(1, purlin);
    // A square of side 40 in the plane, swept 20 along the normal: the half-space beyond it.
    const double ax = std::fabs(nz) < 0.9 ? 0 : 1, ay = 0, az = std::fabs(nz) < 0.9 ? 1 : 0;
    double e1x = ay * nz - az * ny, e1y = az * nx - ax * nz, e1z = ax * ny - ay * nx;
    const double l1 = std::sqrt(e1x * e1x + e1y * e1y + e1z * e1z);
    e1x /= l1, e1y /= l1, e1z /= l1;
    const double e2x = ny * e1z - nz * e1y, e2y = nz * e1x - nx * e1z, e2z = nx * e1y - ny * e1x;
    const double sq[4][2] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    for (int i = 0; i < 4; ++i) {
      PointBuffer.X[1 + i] = static_cast<float>(px + sq[i][0] * e1x + sq[i][1] * e2x);
      PointBuffer.Y[1 + i] = static_cast<float>(py + sq[i][0] * e1y + sq[i][1] * e2y);
      PointBuffer.Z[1 + i] = static_cast<float>(pz + sq[i][0] * e1z + sq[i][1] * e2z);
    }
    PointBuffer.Count = 4;
    FaceGroupBCount = 0;
    OpCode = 1;
    OpArg1 = 20;
    OpArg3 = 2;
    OpArg4 = 0;
    OpPoint1X = static_cast<float>(nx), OpPoint1Y = static_cast<float>(ny), OpPoint1Z = static_cast<float>(nz);
    OpPoint2X = static_cast<float>(e1x), OpPoint2Y = static_cast<float>(e1y), OpPoint2Z = static_cast<float>(e1z);
    OpPoint3X = static_cast<float>(e2x), OpPoint3Y = static_cast<float>(e2y), OpPoint3Z = static_cast<float>(e2z);
    OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
    FrameOf(purlin);
    BuildSurfaceFaceList();
    ASSERT_GT(FaceGroupBCount, 0);
    FrameOf(purlin);
    Boolean(2, purlin);
    const auto r = test::CheckSolidA();
    ExpectSound(r);
    EXPECT_NEAR(r.volume, expected, 0.0025 * 0.1152 + 2e-5);
    ++cut;
  }
  EXPECT_GT(cut, 15);
}

}  // namespace
}  // namespace vovida
