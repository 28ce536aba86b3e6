// The face builder of the views: faces clipped by cut planes into the face collection, the faces of
// every member of the floor plan, and their projection into a view frame.
#include "geometry/member_faces.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "support/fixture.h"
#include "support/reference_scene.h"

namespace vovida {
namespace {

struct Plane {
  double px, py, pz, nx, ny, nz;
};

class MemberFacesTest : public test::ProgramTest {
 protected:
  static void SetPlanes(const std::vector<Plane>& planes) {
    if (planes.empty()) {
      CutPlaneFirst = 1, CutPlaneLast = 0;
      return;
    }
    CutPlaneFirst = 19950;
    CutPlaneLast = 19950 + static_cast<int32_t>(planes.size()) - 1;
    for (size_t i = 0; i < planes.size(); ++i) {
      const int32_t e = 19950 + static_cast<int32_t>(i);
      const Plane& p = planes[i];
      PointBuffer.X[e] = static_cast<float>(p.px), PointBuffer.Y[e] = static_cast<float>(p.py);
      PointBuffer.Z[e] = static_cast<float>(p.pz);
      PointBuffer.Code[e] = static_cast<float>(p.nx), PointBuffer.Attr1[e] = static_cast<float>(p.ny);
      PointBuffer.Attr2[e] = static_cast<float>(p.nz);
    }
  }
  static void Square(double z = 0) {
    const double pts[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
      PointBuffer.X[1 + i] = static_cast<float>(pts[i][0]);
      PointBuffer.Y[1 + i] = static_cast<float>(pts[i][1]);
      PointBuffer.Z[1 + i] = static_cast<float>(z);
    }
    PointBuffer.Count = 4;
  }
  // The points of the collection's only face (without head and closing entry).
  static std::vector<std::array<float, 3>> Collected() {
    std::vector<std::array<float, 3>> out;
    for (int32_t e = 3; e < FaceCollectionCount; ++e)
      out.push_back({PointBuffer.Attr3[e], PointBuffer.Attr4[e], PointBuffer.Attr5[e]});
    return out;
  }
};

TEST_F(MemberFacesTest, ClippingBySinglePlanes) {
  const struct {
    const char* what;
    std::vector<Plane> planes;
    int points;      // points left (0: face dropped)
    double maxX, maxY;
  } cases[] = {
      {"half by x = 0.5", {{0.5, 0, 0, 1, 0, 0}}, 4, 0.5, 1},
      {"plane beyond the face", {{2, 0, 0, 1, 0, 0}}, 4, 1, 1},
      {"face beyond the plane", {{2, 0, 0, -1, 0, 0}}, 0, 0, 0},
      {"slab between two planes", {{0.25, 0, 0, -1, 0, 0}, {0.75, 0, 0, 1, 0, 0}}, 4, 0.75, 1},
      {"corner cut by a diagonal", {{1, 1, 0, 0.7071068, 0.7071068, 0}}, 4, 1, 1},
      {"triangle left by a diagonal", {{0.5, 0.5, 0, 0.7071068, 0.7071068, 0}}, 3, 1, 1},
      {"no planes", {}, 4, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetPlanes(c.planes);
    FaceCollectionCount = 1;
    Square();
    BuildMemberFaces(0, 3);
    EXPECT_EQ(PointBuffer.Count, c.points);
    if (c.points == 0) {
      EXPECT_EQ(FaceCollectionCount, 1);
      continue;
    }
    // Head, the points, the closing entry.
    ASSERT_EQ(FaceCollectionCount, 1 + 1 + c.points + 1);
    EXPECT_EQ(EdgeList.Index[2], 0);
    const auto pts = Collected();
    double mx = -1, my = -1;
    for (const auto& p : pts) mx = std::max<double>(mx, p[0]), my = std::max<double>(my, p[1]);
    EXPECT_NEAR(mx, c.maxX, 1e-6);
    EXPECT_NEAR(my, c.maxY, 1e-6);
    EXPECT_EQ(PointBuffer.Attr3[FaceCollectionCount], PointBuffer.Attr3[2]);  // closing repeats point 1
  }
}

TEST_F(MemberFacesTest, ParallelPlaneToleranceDependsOnRafterAndMode) {
  WriteProjectStartRows();
  const int32_t rafter = test::CreateReference(test::ReferenceRafterArgs());
  const struct {
    const char* what;
    double beyond;
    int32_t member;
    int32_t mode;
    bool kept;
  } cases[] = {
      {"in the plane", 0, 0, 3, true},
      {"0.0001 beyond, other member", 0.0001, 0, 3, false},
      {"0.0001 beyond, rafter", 0.0001, rafter, 3, true},
      {"0.0001 beyond, rafter, marked face", 0.0001, rafter, 31, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The face on z = 0; the plane z = beyond cuts away what lies below it (normal -z).
    SetPlanes({{0, 0, c.beyond, 0, 0, -1}});
    FaceCollectionCount = 1;
    Square();
    BuildMemberFaces(c.member, c.mode);
    EXPECT_EQ(FaceCollectionCount > 1, c.kept);
    if (c.kept) {
      EXPECT_EQ(EdgeList.Flags[2], c.mode == 31 ? 1 : 0);
    }
  }
}

TEST_F(MemberFacesTest, RepeatedPointsCollapseAndNormalsFollowOpFlag1) {
  SetPlanes({{5, 0, 0, 1, 0, 0}});
  FaceCollectionCount = 1;
  const double pts[5][2] = {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 5; ++i) {
    PointBuffer.X[1 + i] = static_cast<float>(pts[i][0]);
    PointBuffer.Y[1 + i] = static_cast<float>(pts[i][1]);
    PointBuffer.Z[1 + i] = 0;
  }
  PointBuffer.Count = 5;
  OpFlag1 = 0;
  BuildMemberFaces(7, 3);
  EXPECT_EQ(FaceCollectionCount, 1 + 1 + 4 + 1);
  EXPECT_EQ(EdgeList.Index[2], 7);
  // Points counter-clockwise from above: the normal points up.
  EXPECT_NEAR(FaceNormal.Z[2], 1, 1e-6);
  const int32_t before = FaceCollectionCount;
  Square();
  OpFlag1 = -1;
  BuildMemberFaces(7, 3);
  EXPECT_NEAR(FaceNormal.Z[before + 1], -1, 1e-6);
}

TEST_F(MemberFacesTest, FloorPlanMembersAreCollectedAndProjected) {
  WriteProjectStartRows();
  const int32_t purlin = test::CreateReference(test::ReferencePurlinArgs());
  const int32_t rafter = test::CreateReference(test::ReferenceRafterArgs());
  ASSERT_GT(purlin, 0);
  ASSERT_GT(rafter, 0);
  // A section slab 1 < x < 3 seen from the side (along -y).
  SetPlanes({{1, 0, 0, -1, 0, 0}, {3, 0, 0, 1, 0, 0}});
  FaceCollectionCount = 1;
  OpPoint1X = 2, OpPoint1Y = 10, OpPoint1Z = 3;
  OpPoint2X = 0, OpPoint2Y = -1, OpPoint2Z = 0;
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  BuildMemberFaces(0, 1);
  // Both members reach into the slab: six faces each, minus the purlin's two end faces.
  int heads = 0, purlinFaces = 0, rafterFaces = 0;
  for (int32_t i = 1; i < FaceCollectionCount; ++i) {
    const int32_t m = static_cast<int32_t>(PointBuffer.Attr5[i]);
    if (m == 0) continue;
    ++heads;
    purlinFaces += m == purlin;
    rafterFaces += m == rafter;
  }
  EXPECT_EQ(purlinFaces, 4);
  EXPECT_EQ(rafterFaces, 6);
  EXPECT_EQ(heads, 10);
  // The view frame: R = (0,0,1) x D = (1, 0, 0); T = D x R = (0, 0, 1). A purlin point at x = 1,
  // z = 3 lies 1 to the left of the eye and level with it.
  for (int32_t i = 1; i < FaceCollectionCount; ++i) {
    if (std::fabs(PointBuffer.X[i] - 1) < 1e-6 && std::fabs(PointBuffer.Attr2[i] - 3) < 1e-6) {
      EXPECT_NEAR(PointBuffer.Attr3[i], -1, 1e-6);
      EXPECT_NEAR(PointBuffer.Attr4[i], 0, 1e-6);
      EXPECT_NEAR(PointBuffer.Z[i], PointBuffer.Y[i] - 10, 1e-5);  // negative in front of the eye
    }
  }
}

TEST_F(MemberFacesTest, ViewStraightDownTakesItsSideFromMinusY) {
  FaceCollectionCount = 3;
  PointBuffer.Attr3[2] = 1, PointBuffer.Attr4[2] = 0, PointBuffer.Attr5[2] = 0;
  PointBuffer.Attr3[3] = 0, PointBuffer.Attr4[3] = 1, PointBuffer.Attr5[3] = 0;
  OpPoint1X = OpPoint1Y = 0, OpPoint1Z = 10;
  OpPoint2X = OpPoint2Y = 0, OpPoint2Z = -1;
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  ProjectFaceCollection(false);
  // R = (0,-10,0) x D normalised = (1, 0, 0); T = D x R = (0, -1, 0).
  EXPECT_NEAR(PointBuffer.Attr3[1], 1, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr4[2], 1, 1e-6);
  EXPECT_NEAR(PointBuffer.Z[1], -10, 1e-6);
}

}  // namespace
}  // namespace vovida
