#include "geometry/face_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "state/picture_registers.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_parts.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct P {
  double x, y, z;
};

class FaceCutTest : public test::ProgramTest {
 protected:
  // A cut row with the given values; the rows need no member around them for this operation.
  static int32_t Row(int32_t subCode, double x1, double z1, double x2, double y2, int32_t state = 1) {
    auto& t = ElementTable;
    const int32_t r = ++t.Count;
    t.X1[r] = static_cast<float>(x1);
    t.Z1[r] = static_cast<float>(z1);
    t.X2[r] = static_cast<float>(x2);
    t.Y2[r] = static_cast<float>(y2);
    t.SubCode[r] = subCode;
    t.State[r] = state;
    return r;
  }

  static void Face(const std::vector<P>& pts) {
    auto& b = PointBuffer;
    for (size_t i = 0; i < pts.size(); ++i) {
      b.Code[1 + i] = static_cast<float>(pts[i].x);
      b.Attr1[1 + i] = static_cast<float>(pts[i].y);
      b.Attr2[1 + i] = static_cast<float>(pts[i].z);
    }
    b.Count = static_cast<int32_t>(pts.size());
  }

  static std::vector<P> Result() {
    std::vector<P> out;
    for (int32_t k = 1; k <= PointBuffer.Count; ++k)
      out.push_back({PointBuffer.Code[k], PointBuffer.Attr1[k], PointBuffer.Attr2[k]});
    return out;
  }

  static void ExpectPolygon(const std::vector<P>& got, const std::vector<P>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, want[i].x, 1e-5) << i;
      EXPECT_NEAR(got[i].y, want[i].y, 1e-5) << i;
      EXPECT_NEAR(got[i].z, want[i].z, 1e-5) << i;
    }
  }

  // Area of a polygon that lies in a plane of constant y or constant z.
  static double Area(const std::vector<P>& pts, bool sideFace) {
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
      const P& p = pts[i];
      const P& q = pts[(i + 1) % pts.size()];
      a += sideFace ? p.x * q.z - q.x * p.z : p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
  }

  const std::vector<P> top{{0, 0, 0}, {5, 0, 0}, {5, -0.1, 0}, {0, -0.1, 0}};
  const std::vector<P> side{{0, 0, 0}, {5, 0, 0}, {5, 0, -0.2}, {0, 0, -0.2}};
};

TEST_F(FaceCutTest, SinglePlaneCuts) {
  struct Case {
    const char* what;
    double x1, x2, y2;
    int side;
    std::vector<P> want;
  };
  const Case cases[] = {
      {"end cut at 2, side 0", 2, 90, 90, 0, {{0, 0, 0}, {2, 0, 0}, {2, -0.1, 0}, {0, -0.1, 0}}},
      {"end cut at 2, side 1", 2, 90, 90, 1, {{2, 0, 0}, {5, 0, 0}, {5, -0.1, 0}, {2, -0.1, 0}}},
      {"start cut at 2, side 0", 2, -90, -90, 0, {{2, 0, 0}, {5, 0, 0}, {5, -0.1, 0}, {2, -0.1, 0}}},
      {"beyond the face", 6, 90, 90, 0, {{0, 0, 0}, {5, 0, 0}, {5, -0.1, 0}, {0, -0.1, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Face(top);
    int32_t r = Row(25, c.x1, 0, c.x2, c.y2);
    ComputeMemberBody3D(r, 0.1, 0.2, c.side);
    std::vector<P> got = Result();
    // The kept part, as a ring starting at its smallest x on the reference edge.
    if (c.side == 1 || c.x2 < 0) {
      ASSERT_EQ(got.size(), 4u);
      while (!(std::fabs(got[0].x - c.want[0].x) < 1e-5 && std::fabs(got[0].y) < 1e-5)) {
        got.push_back(got.front());
        got.erase(got.begin());
      }
    }
    ExpectPolygon(got, c.want);
  }
}

TEST_F(FaceCutTest, MitreOnTheSideFace) {
  // The plane leans: at x = 2 on top and 2.2 at the bottom (cut away beyond).
  Face(side);
  int32_t r = Row(25, 2, 0, 90, 45);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  const std::vector<P> got = Result();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_NEAR(Area(got, true), 0.2 * 2.1, 1e-6);
  EXPECT_NEAR(got[1].x, 2, 1e-5);
  EXPECT_NEAR(got[2].x, 2.2, 1e-5);
  EXPECT_EQ(MemberCutState, 0);
}

TEST_F(FaceCutTest, ParallelFacesAreDecidedWhole) {
  struct Case {
    const char* what;
    double faceX;
    int side;
    int32_t count;
  };
  const Case cases[] = {
      {"end face on Q's side, side 0", 5, 0, 0},
      {"start face away from Q, side 0", 0, 0, 4},
      {"end face on Q's side, side 1", 5, 1, 4},
      {"start face away from Q, side 1", 0, 1, 0},
      {"face in the cut plane", 2, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double x = c.faceX;
    Face({{x, 0, 0}, {x, -0.1, 0}, {x, -0.1, -0.2}, {x, 0, -0.2}});
    int32_t r = Row(25, 2, 0, 90, 90);
    ComputeMemberBody3D(r, 0.1, 0.2, c.side);
    EXPECT_EQ(PointBuffer.Count, c.count);
    EXPECT_EQ(MemberCutState, 2);
  }
}

TEST_F(FaceCutTest, RowsThatDoNothing) {
  struct Case {
    const char* what;
    int32_t subCode, state;
    double z1, x2, y2;
  };
  const Case cases[] = {
      {"second plane of a pair", 27, 1, 0, 90, 90},
      {"deleted row", 25, -3, 0, 90, 90},
      {"lengthwise at right angles to e1", 25, 1, 0.05, 0, 0.00005},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Face(top);
    int32_t r = Row(c.subCode, 2, c.z1, c.x2, c.y2, c.state);
    ComputeMemberBody3D(r, 0.1, 0.2, 0);
    ExpectPolygon(Result(), top);
  }
}

TEST_F(FaceCutTest, FaceWhollyKeptAndDegenerateFaces) {
  Face(top);
  int32_t r = Row(25, 7, 0, 90, 90);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  ExpectPolygon(Result(), top);
  EXPECT_EQ(MemberCutState, 0);
  // A face whose points all lie on one line.
  Face({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  EXPECT_EQ(MemberCutState, 1);
  EXPECT_EQ(PointBuffer.Count, 4);
  // The first three points on one line: the face plane is found from a later point.
  Face({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, -0.1, 0}, {0, -0.1, 0}});
  int32_t r2 = Row(25, 2, 0, 90, 90);
  ComputeMemberBody3D(r2, 0.1, 0.2, 0);
  EXPECT_NEAR(Area(Result(), false), 0.2, 1e-6);
}

TEST_F(FaceCutTest, MachiningMovesThePlaneAwayFromQ) {
  InsertMode = 12;
  Face(top);
  int32_t r = Row(25, 2, 0, 90, 90);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  const std::vector<P> got = Result();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_NEAR(got[1].x, 1.9998, 1e-5);
}

TEST_F(FaceCutTest, LengthwiseCut) {
  // A lengthwise cut 0.05 below the top, cutting away below: the side face keeps its top strip.
  Face(side);
  int32_t r = Row(25, 0, 0.05, 0, -90);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  EXPECT_NEAR(Area(Result(), true), 5 * 0.05, 1e-6);
}

TEST_F(FaceCutTest, TwoPlaneCutsOfTheSideFace) {
  struct Case {
    const char* what;
    // First plane (26) and second plane (27): z1, x1, x2, y2 each.
    double a[4], b[4];
    double area;
    std::vector<P> want;
  };
  const Case cases[] = {
      // A birdsmouth: the seat 0.1 below the top (cut away below) and a plumb cut at x = 2 (cut away
      // beyond): the wedge below the seat and beyond x = 2 goes, with its corner (2, -0.1).
      {"birdsmouth",
       {0.1, 0, 0, -90},
       {0, 2, 90, 90},
       5 * 0.2 - 3 * 0.1,
       {{0, 0, 0}, {5, 0, 0}, {5, 0, -0.1}, {2, 0, -0.1}, {2, 0, -0.2}, {0, 0, -0.2}}},
      // Both planes miss the face: it keeps every point.
      {"untouched", {0.3, 0, 0, -90}, {0, 7, 90, 90}, 5 * 0.2, {}},
      // Both planes take everything: the seat above the face bottom is gone, the plumb before it.
      {"wholly removed", {0.3, 0, 0, 90}, {0, -1, 90, 90}, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ElementTable.Count = 0;
    Face(side);
    int32_t r = Row(26, c.a[1], c.a[0], c.a[2], c.a[3]);
    Row(27, c.b[1], c.b[0], c.b[2], c.b[3]);
    ComputeMemberBody3D(r, 0.1, 0.2, 0);
    const std::vector<P> got = Result();
    EXPECT_NEAR(Area(got, true), c.area, 1e-6);
    if (!c.want.empty()) {
      ExpectPolygon(got, c.want);
    }
    if (c.area == 0) {
      EXPECT_EQ(PointBuffer.Count, 0);
    }
  }
}

TEST_F(FaceCutTest, TwoParallelPlanesInsertNoCorner) {
  // A slot open at the end of the top face: plane 1 keeps x below 2, plane 2 keeps x above 4; the
  // face ends at 3.5.
  Face({{0, 0, 0}, {3.5, 0, 0}, {3.5, -0.1, 0}, {0, -0.1, 0}});
  int32_t r = Row(26, 2, 0, 90, 90);
  Row(27, 4, 0, -90, -90);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  ExpectPolygon(Result(), {{0, 0, 0}, {2, 0, 0}, {2, -0.1, 0}, {0, -0.1, 0}});
}

TEST_F(FaceCutTest, EdgeThroughTheWedgeKeepsBothCrossings) {
  // A birdsmouth (seat 0.1 below the top, plumb cut at x = 2) and a triangle whose long edge runs
  // from the part only the seat keeps, through the removed wedge, into the part only the plumb
  // cut keeps: both crossings of that edge stay, with the wedge's corner between them.
  ElementTable.Count = 0;
  Face({{0, 0, 0}, {2.6, 0, -0.05}, {1.6, 0, -0.25}});
  int32_t r = Row(26, 0, 0.1, 0, -90);
  Row(27, 2, 0, 90, 90);
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  ExpectPolygon(Result(), {{0, 0, 0}, {2.6, 0, -0.05}, {2.35, 0, -0.1}, {2, 0, -0.1}, {2, 0, -0.17}, {1.6, 0, -0.25}});
}

TEST_F(FaceCutTest, ParallelFaceHandsOverToTheSecondPlane) {
  // The end face x = 5 lies beyond the first plane (x = 2, cut away beyond); the second plane of
  // the pair (a start cut leaning from x = 4.9 on top to 5.1 at the bottom) decides alone and
  // leaves the upper half of the face.
  ElementTable.Count = 0;
  const int32_t first = Row(26, 2, 0, 90, 90);
  const int32_t second = Row(27, 4.9, 0, -90, 45);
  ElementTable.Mark[1] = first;
  ElementTable.Mark[2] = second;
  PartListCount = 2;
  OpArg3 = 1;
  Face({{5, 0, 0}, {5, -0.1, 0}, {5, -0.1, -0.2}, {5, 0, -0.2}});
  int32_t r = first;
  ComputeMemberBody3D(r, 0.1, 0.2, 0);
  EXPECT_EQ(r, second);
  const std::vector<P> got = Result();
  double area = 0;
  for (size_t i = 0; i < got.size(); ++i) {
    const P& p = got[i];
    const P& q = got[(i + 1) % got.size()];
    area += p.y * q.z - q.y * p.z;
  }
  EXPECT_NEAR(std::fabs(area) / 2, 0.1 * 0.1, 1e-6);
  for (const P& p : got) EXPECT_GE(p.z, -0.1 - 1e-5);
}

}  // namespace
}  // namespace vovida
