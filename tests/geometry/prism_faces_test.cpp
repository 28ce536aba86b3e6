// Prism faces, face closing and the solid overlap test on the face list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "geometry/kernel_registers.h"
#include "geometry/member_solid.h"
#include "geometry/face_list.h"
#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "geometry/prism_faces.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct V {
  double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Len(V a) { return std::sqrt(Dot(a, a)); }

struct Frame {
  V n, a, b;
};
const Frame kXYZ{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
const Frame kYXZ{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};  // left-handed: a x b = -n

void SetPolygon(const std::vector<V>& pts, int32_t first = 1) {
  for (size_t i = 0; i < pts.size(); ++i) {
    PointBuffer.X[first + i] = static_cast<float>(pts[i].x);
    PointBuffer.Y[first + i] = static_cast<float>(pts[i].y);
    PointBuffer.Z[first + i] = static_cast<float>(pts[i].z);
  }
}
V Entry(int32_t i) { return {PointBuffer.X[i], PointBuffer.Y[i], PointBuffer.Z[i]}; }

void SetPoint(float& x, float& y, float& z, V v) {
  x = static_cast<float>(v.x);
  y = static_cast<float>(v.y);
  z = static_cast<float>(v.z);
}

// Runs operation 1 (or 2 with a top polygon) on the given bottom polygon.
void Prism(const std::vector<V>& bottom, double t, const Frame& f, int group = 1, V shear = {},
           const std::vector<V>* top = nullptr) {
  SetPolygon(bottom);
  PointBuffer.Count = static_cast<int32_t>(bottom.size());
  PointCursor4 = 40000;  // extent records of the faces go above the polygon
  if (top) SetPolygon(*top, PointBuffer.Count + 2);
  OpCode = top ? 2 : 1;
  OpArg1 = static_cast<float>(t);
  OpArg3 = static_cast<float>(group);
  SetPoint(OpPoint1X, OpPoint1Y, OpPoint1Z, f.n);
  SetPoint(OpPoint2X, OpPoint2Y, OpPoint2Z, f.a);
  SetPoint(OpPoint3X, OpPoint3Y, OpPoint3Z, f.b);
  SetPoint(OpPoint4X, OpPoint4Y, OpPoint4Z, shear);
  SolidFaceOps();
}

struct FaceData {
  int32_t start = 0;
  V normal;
  std::vector<V> vertices;
};

std::vector<FaceData> Faces(bool groupA) {
  std::vector<FaceData> out;
  const int32_t count = groupA ? FaceGroupACount : FaceGroupBCount;
  for (int32_t k = 1; k <= count; ++k) {
    FaceData f;
    f.start = groupA ? FaceGroupA[k] : FaceGroupB[k];
    f.normal = {FaceList.X[f.start], FaceList.Y[f.start], FaceList.Z[f.start]};
    const int32_t m = -FaceList.Code[f.start + 1];
    for (int32_t r = f.start + 1; r <= f.start + std::max(m, 0); ++r)
      f.vertices.push_back({FaceList.X[r], FaceList.Y[r], FaceList.Z[r]});
    out.push_back(f);
  }
  return out;
}

// Newell vector of a vertex loop: twice the vector area, along the right-hand normal of the order.
V Newell(const std::vector<V>& p) {
  V s;
  for (size_t i = 0; i < p.size(); ++i) s = s + Cross(p[i], p[(i + 1) % p.size()]);
  return s;
}

using Key = std::tuple<long, long, long>;
Key KeyOf(V p) {
  return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

// Checks that the faces form a closed, consistently oriented surface with outward normals and
// returns its volume.
double CheckClosedSolid(const std::vector<FaceData>& faces) {
  std::map<std::pair<Key, Key>, int> edges;
  double volume = 0;
  for (const FaceData& f : faces) {
    EXPECT_GE(f.vertices.size(), 3u) << "face at row " << f.start << " is not closed";
    EXPECT_NEAR(Len(f.normal), 1.0, 1e-5);
    const V nw = Newell(f.vertices);
    const double area = Len(nw) / 2;
    // Clockwise as seen from the side the normal points to.
    EXPECT_NEAR(Dot(nw * (1 / Len(nw)), f.normal), -1.0, 1e-4) << "face at row " << f.start;
    for (size_t i = 0; i < f.vertices.size(); ++i)
      ++edges[{KeyOf(f.vertices[i]), KeyOf(f.vertices[(i + 1) % f.vertices.size()])}];
    volume += area * Dot(f.normal, f.vertices[0]) / 3;
  }
  for (const auto& [edge, uses] : edges) {
    EXPECT_EQ(uses, 1) << "directed edge used twice";
    const auto back = edges.find({edge.second, edge.first});
    EXPECT_TRUE(back != edges.end() && back->second == 1) << "edge without its opposite";
  }
  return volume;
}

std::vector<V> Square() { return {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}; }
std::vector<V> Reversed(std::vector<V> p) {
  std::reverse(p.begin(), p.end());
  return p;
}
double PlanArea(const std::vector<V>& p) {
  double a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const V& q = p[i];
    const V& r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return std::fabs(a) / 2;
}

class PrismFacesTest : public test::ProgramTest {};

TEST_F(PrismFacesTest, UnitSquareGivesSixOutwardFaces) {
  Prism(Square(), 2, kXYZ);
  const auto faces = Faces(true);
  ASSERT_EQ(faces.size(), 6u);
  EXPECT_EQ(FaceList.Code[faces[0].start], FaceRowCode::FirstOfGroupA);
  for (size_t i = 1; i < faces.size(); ++i) EXPECT_EQ(FaceList.Code[faces[i].start], FaceRowCode::Later);
  EXPECT_NEAR(faces[0].normal.z, -1, 1e-6);
  EXPECT_NEAR(faces[1].normal.z, 1, 1e-6);
  for (size_t i = 0; i < faces.size(); ++i) {
    EXPECT_EQ(FaceList.Code[faces[i].start + 1], -4);
    const V c = std::accumulate(faces[i].vertices.begin(), faces[i].vertices.end(), V{}) * 0.25;
    EXPECT_GT(Dot(faces[i].normal, c - V{0.5, 0.5, 1}), 0.4) << "face " << i << " points inwards";
  }
  EXPECT_FLOAT_EQ(OpPoint4X, 0);
  EXPECT_FLOAT_EQ(OpPoint4Y, 0);
  EXPECT_FLOAT_EQ(OpPoint4Z, 2);
  EXPECT_EQ(OpCode, 4);
  EXPECT_EQ(OpArg1, faces.back().start + 1);
  EXPECT_EQ(PointBuffer.Count, 4);
  EXPECT_NEAR(CheckClosedSolid(faces), 2.0, 1e-5);
}

TEST_F(PrismFacesTest, BottomIsReversedToRunCounterClockwiseForPositiveLength) {
  struct Case {
    bool clockwise;
    double t;
    bool reversed;
  };
  for (const Case& c : {Case{false, 2, false}, Case{true, 2, true}, Case{false, -2, true}, Case{true, -2, false}}) {
    test::ProgramTest::SetUp();
    const auto input = c.clockwise ? Reversed(Square()) : Square();
    Prism(input, c.t, kXYZ);
    const auto expected = c.reversed ? Reversed(input) : input;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(Entry(i + 1).x, expected[i].x, 1e-6) << c.clockwise << " " << c.t;
      EXPECT_NEAR(Entry(i + 1).y, expected[i].y, 1e-6) << c.clockwise << " " << c.t;
    }
    EXPECT_NEAR(Entry(5).x, expected[0].x, 1e-6);  // closing copy
    EXPECT_NEAR(std::fabs(CheckClosedSolid(Faces(true))), 2.0, 1e-5);
  }
}

TEST_F(PrismFacesTest, RepeatedPointsAreDropped) {
  // A closing repeat of the first point, and a point within 0.0001 of the one before it.
  Prism({{0, 0, 0}, {1, 0, 0}, {1.00005, 0.00005, 0}, {1, 1, 0}, {0, 1, 0}, {0.00005, 0, 0}}, 1, kXYZ);
  EXPECT_EQ(PointBuffer.Count, 4);
  EXPECT_NEAR(Entry(2).x, 1.0, 1e-6);  // the first of the two close points stays
  EXPECT_NEAR(Entry(2).y, 0.0, 1e-6);
  EXPECT_EQ(FaceGroupACount, 6);
  EXPECT_NEAR(CheckClosedSolid(Faces(true)), 1.0, 1e-4);
}

TEST_F(PrismFacesTest, OpenEdgesAdvanceTheRunningIndexAndWriteExtentRecords) {
  SetPoint(OpPoint7X, OpPoint7Y, OpPoint7Z, {0, 0, 0});
  SetPoint(OpPoint8X, OpPoint8Y, OpPoint8Z, {1, 0, 0});
  SetPoint(OpPoint9X, OpPoint9Y, OpPoint9Z, {0, 1, 0});
  SetPoint(OpPoint10X, OpPoint10Y, OpPoint10Z, {0, 0, 1});
  for (int i = 1; i <= 4; ++i) EdgeList.Flags[i] = 0;
  OpArg4 = 1;
  OpArg5 = 100;
  Prism(Square(), 2, kXYZ);
  EXPECT_EQ(OpArg5, 104);
  EXPECT_EQ(OpCode, 44);
  EXPECT_EQ(PointCursor4, 40006);
  // The first side face runs along y = 0 from x 0 to 1 and z 0 to 2.
  EXPECT_FLOAT_EQ(PointBuffer.X[101], 0);
  EXPECT_FLOAT_EQ(PointBuffer.Y[101], 1);
  EXPECT_FLOAT_EQ(PointBuffer.Code[101], 0);
  EXPECT_FLOAT_EQ(PointBuffer.Attr1[101], 0);
  EXPECT_FLOAT_EQ(PointBuffer.Attr3[101], 0);
  EXPECT_FLOAT_EQ(PointBuffer.Attr4[101], 2);
}

TEST_F(PrismFacesTest, FlagsFollowTheirEdgesThroughReversal) {
  // Clockwise square; only the edge from (0,0) to (0,1) is open.
  const auto input = Reversed(Square());  // (0,1) (1,1) (1,0) (0,0)
  EdgeList.Flags[1] = 1;
  EdgeList.Flags[2] = 1;
  EdgeList.Flags[3] = 1;
  EdgeList.Flags[4] = 0;  // (0,0) -> (0,1), the closing edge
  OpArg4 = 1;
  OpArg5 = 0;
  Prism(input, 1, kXYZ);
  EXPECT_EQ(OpArg5, 1);
  int open = 0;
  for (int j = 1; j <= 4; ++j) {
    if (EdgeList.Flags[j] != 0) continue;
    ++open;
    const V p = Entry(j), q = Entry(j == 4 ? 1 : j + 1);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(std::fabs(p.y - q.y), 1, 1e-6);
  }
  EXPECT_EQ(open, 1);
}

std::vector<V> RegularPolygon(int n, double r) {
  std::vector<V> p;
  for (int i = 0; i < n; ++i) p.push_back({r * std::cos(2 * M_PI * i / n), r * std::sin(2 * M_PI * i / n), 0});
  return p;
}
std::vector<V> LShape() { return {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {1, 1, 0}, {1, 2.5, 0}, {0, 2.5, 0}}; }
std::vector<V> Star(int n) {
  std::vector<V> p;
  for (int i = 0; i < 2 * n; ++i) {
    const double r = i % 2 ? 0.4 : 1.0;
    p.push_back({r * std::cos(M_PI * i / n), r * std::sin(M_PI * i / n), 0});
  }
  return p;
}
// Places plan points (x, y) into the plane of a frame: x along a, y along b.
std::vector<V> InFrame(const std::vector<V>& p, const Frame& f, V origin = {}) {
  std::vector<V> out;
  for (const V& q : p) out.push_back(origin + f.a * q.x + f.b * q.y);
  return out;
}

TEST_F(PrismFacesTest, GeneratedPrismsAreClosedWithOutwardNormals) {
  const double s = std::sqrt(0.5);
  const Frame tilted{{0, -s, s}, {1, 0, 0}, {0, s, s}};
  const std::vector<std::vector<V>> shapes = {RegularPolygon(3, 1), RegularPolygon(7, 1.3), LShape(), Star(5)};
  for (const Frame& f : {kXYZ, kYXZ, tilted}) {
    for (size_t k = 0; k < shapes.size(); ++k) {
      for (bool clockwise : {false, true}) {
        for (double t : {1.5, -0.75}) {
          for (V shear : {V{}, V{0.2, -0.1, 0}}) {
            SCOPED_TRACE(::testing::Message() << "shape " << k << " cw " << clockwise << " t " << t << " shear "
                                              << shear.x << " frame " << f.a.x);
            test::ProgramTest::SetUp();
            const auto plan = clockwise ? Reversed(shapes[k]) : shapes[k];
            const auto bottom = InFrame(plan, f, {0.5, 2, -1});
            const V offset = f.a * shear.x + f.b * shear.y;
            Prism(bottom, t, f, 1, offset);
            const auto faces = Faces(true);
            EXPECT_EQ(faces.size(), plan.size() + 2);
            EXPECT_NEAR(CheckClosedSolid(faces), PlanArea(plan) * std::fabs(t), 1e-4);
          }
        }
      }
    }
  }
}

TEST_F(PrismFacesTest, JoinedOutlinesPairTheTopWithTheReversedBottom) {
  // Operation 2 with a smaller top outline over a clockwise pentagon, a hexagon and the L shape.
  for (const auto& shape : {RegularPolygon(5, 1), RegularPolygon(6, 2), LShape()}) {
    for (bool clockwise : {false, true}) {
      test::ProgramTest::SetUp();
      const auto plan = clockwise ? Reversed(shape) : shape;
      std::vector<V> top;
      for (const V& p : plan) top.push_back(p * 0.5 + V{0.1, 0.1, 0});
      Prism(plan, 1, kXYZ, 2, {}, &top);
      EXPECT_EQ(PointBuffer.Count, static_cast<int32_t>(plan.size()));
      const auto faces = Faces(false);
      EXPECT_EQ(FaceList.Code[faces[0].start], FaceRowCode::FirstOfGroupB);
      // Every side face is a plane trapezoid: its corners lie in the plane of its normal.
      for (size_t i = 2; i < faces.size(); ++i)
        for (const V& p : faces[i].vertices)
          EXPECT_NEAR(Dot(faces[i].normal, p - faces[i].vertices[0]), 0, 1e-5);
      EXPECT_GT(CheckClosedSolid(faces), 0);
      // The top's closing copy stands behind it.
      const int32_t c = PointBuffer.Count;
      EXPECT_FLOAT_EQ(PointBuffer.X[2 * c + 2], PointBuffer.X[c + 2]);
    }
  }
}

TEST_F(PrismFacesTest, InputThatDoesNotFitWritesNothing) {
  // A polygon whose top would lie beyond the PointBuffer.
  PointBuffer.Count = PointBufferLast() / 2;
  OpCode = 2;
  SolidFaceOps();
  EXPECT_EQ(OpCode, SolidFaceOpsFailed);
  EXPECT_EQ(FaceList.Count, 0);
  // A face list too full for the prism.
  FaceList.Count = FaceListLast - 20;
  Prism(Square(), 1, kXYZ);
  EXPECT_EQ(OpCode, SolidFaceOpsFailed);
  EXPECT_EQ(FaceList.Count, FaceListLast - 20);
  EXPECT_EQ(FaceGroupACount, 0);
  // No polygon at all.
  FaceList.Count = 0;
  PointBuffer.Count = 0;
  OpCode = 1;
  SolidFaceOps();
  EXPECT_EQ(OpCode, SolidFaceOpsFailed);
}

// ---- Face closing ----------------------------------------------------------------------------------

class FaceClosingTest : public test::ProgramTest {
 protected:
  // Writes a face with the given normal and vertices after the list's rows and closes it.
  int32_t Close(V normal, const std::vector<V>& pts, int op = 4) {
    const int32_t start = FaceList.Count + 1;
    FaceList.X[start] = static_cast<float>(normal.x);
    FaceList.Y[start] = static_cast<float>(normal.y);
    FaceList.Z[start] = static_cast<float>(normal.z);
    FaceList.Code[start] = FaceRowCode::Later;
    int32_t r = start;
    for (const V& p : pts) {
      ++r;
      FaceList.X[r] = static_cast<float>(p.x);
      FaceList.Y[r] = static_cast<float>(p.y);
      FaceList.Z[r] = static_cast<float>(p.z);
      FaceList.Code[r] = FaceRowCode::Vertex;
    }
    FaceList.Count = static_cast<int16_t>(r);
    OpCode = static_cast<float>(op);
    OpArg1 = static_cast<float>(start + 1);
    BuildMemberSolid();
    return start + 1;
  }
  std::vector<V> Rows(int32_t first) {
    std::vector<V> out;
    for (int32_t r = first; r <= FaceList.Count; ++r) out.push_back({FaceList.X[r], FaceList.Y[r], FaceList.Z[r]});
    return out;
  }
};

TEST_F(FaceClosingTest, RepeatsAndStraightRunsAreRemoved) {
  struct Case {
    std::vector<V> pts;
    int32_t code;
  };
  const std::vector<Case> cases = {
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, -4},               // closing repeat
      {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {0, 1, 0}}, -4},               // repeated corner
      {{{0, 0, 0}, {1, 0, 0}, {1, 0.5, 0}, {1, 1, 0}, {0, 1, 0}}, -4},             // point inside an edge
      {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, -3},                                     // triangle
  };
  for (const Case& c : cases) {
    test::ProgramTest::SetUp();
    const int32_t first = Close({0, 0, 1}, c.pts);
    EXPECT_EQ(FaceList.Code[first], c.code);
    EXPECT_EQ(FaceList.Count, first - c.code - 1);
  }
}

TEST_F(FaceClosingTest, FacesEndClockwiseSeenFromTheNormalSide) {
  const auto ccw = Square();
  const int32_t first = Close({0, 0, 1}, ccw);
  EXPECT_EQ(FaceList.Code[first], -4);
  EXPECT_LT(Newell(Rows(first)).z, 0);
  test::ProgramTest::SetUp();
  const int32_t again = Close({0, 0, 1}, Reversed(ccw));
  const auto rows = Rows(again);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(rows[i].x, Reversed(ccw)[i].x, 1e-6);  // kept as given
  // A face without a normal keeps its order.
  test::ProgramTest::SetUp();
  const int32_t flat = Close({0, 0, 0}, ccw);
  EXPECT_GT(Newell(Rows(flat)).z, 0);
}

TEST_F(FaceClosingTest, ShortFacesStayOpenAndExtentRecordsGoWhereAsked) {
  PointCursor4 = 40000;
  const int32_t first = Close({0, 0, 1}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(FaceList.Code[first], FaceRowCode::Vertex);
  EXPECT_EQ(FaceList.Count, first + 1);
  EXPECT_EQ(PointCursor4, 40000);

  test::ProgramTest::SetUp();
  SetPoint(OpPoint8X, OpPoint8Y, OpPoint8Z, {1, 0, 0});
  OpArg2 = 100;
  PointCursor4 = 40000;
  Close({0, 0, 1}, {{2, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 44);
  EXPECT_EQ(OpArg2, 101);
  EXPECT_EQ(PointCursor4, 40001);
  EXPECT_FLOAT_EQ(PointBuffer.X[101], 2);
  EXPECT_FLOAT_EQ(PointBuffer.Y[101], 3);
  EXPECT_FLOAT_EQ(PointBuffer.X[40001], 2);
}

// ---- Overlap test ------------------------------------------------------------------------------------

struct Box {
  double x0, y0, z0, x1, y1, z1;
};

class SolidOverlapTest : public test::ProgramTest {
 protected:
  void AddBox(const Box& b, int group) {
    Prism({{b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0}, {b.x1, b.y1, b.z0}, {b.x0, b.y1, b.z0}}, b.z1 - b.z0, kXYZ, group);
  }
  float Overlap(const Box& a, const Box& b) {
    test::ProgramTest::SetUp();
    AddBox(a, 1);
    AddBox(b, 2);
    OpCode = 3;
    OpArg1 = 2;
    OpArg4 = 0;
    SolidFaceOps();
    return OpArg4;
  }
};

TEST_F(SolidOverlapTest, TouchingAndSeparateBoxesDoNotOverlap) {
  const Box cube{0, 0, 0, 1, 1, 1};
  const std::vector<Box> others = {
      {1, 0, 0, 2, 1, 1},           // common face
      {1, 0, -1, 2, 1, 2},          // common face, taller
      {0, 0, 1, 1, 1, 2},           // on top
      {0, -1, 0, 1, 0, 1},          // in front
      {0.5, 1, 0, 1.5, 2, 1},       // part of a face
      {0.25, 0.25, 1, 0.75, 0.75, 3},  // standing on the top face
      {1, 1, 0, 2, 2, 1},           // common edge
      {1, 1, 1, 2, 2, 2},           // common corner
      {1.01, 0, 0, 2, 1, 1},        // a gap
      {3, 0, -1, 4, 1, 2},          // apart, crossing the planes of the cube's faces
      {3, -1, -1, 4, 2, 2},
  };
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(Overlap(cube, others[i]), 0) << "box " << i;
    EXPECT_EQ(Overlap(others[i], cube), 0) << "box " << i << " as solid A";
  }
}

TEST_F(SolidOverlapTest, OverlappingBoxesOverlap) {
  const Box cube{0, 0, 0, 1, 1, 1};
  const std::vector<Box> others = {
      {0.999, 0, 0, 2, 1, 1},         // overlapping by 0.001
      {0.5, 0.5, 0.5, 1.5, 1.5, 1.5},  // across a corner
      {0, 0, 0.5, 1, 1, 1.5},         // flush sides
      {-1, 0.25, 0.25, 2, 0.75, 0.75},  // a beam through the cube
      {0.25, 0.25, 0.25, 0.75, 0.75, 0.75},  // inside
      {-1, -1, -1, 2, 2, 2},          // around
      {0.2, 0.2, -0.5, 0.4, 0.4, 0.5},  // a peg into the bottom face
  };
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(Overlap(cube, others[i]), 1) << "box " << i;
    EXPECT_EQ(Overlap(others[i], cube), 1) << "box " << i << " as solid A";
  }
}

TEST_F(SolidOverlapTest, TurnedBoxCrossingAnEdgeOverlaps) {
  // A square beam turned by 45 degrees about z, its corner pushed 0.1 into the cube's side.
  test::ProgramTest::SetUp();
  AddBox({0, 0, 0, 1, 1, 1}, 1);
  const double h = std::sqrt(0.5);
  Prism({{0.9, 0.5, -1}, {0.9 + h, 0.5 - h, -1}, {0.9 + 2 * h, 0.5, -1}, {0.9 + h, 0.5 + h, -1}}, 3, kXYZ, 2);
  OpCode = 3;
  OpArg1 = 2;
  SolidFaceOps();
  EXPECT_EQ(OpArg4, 1);
}

TEST_F(SolidOverlapTest, PartnerFacesOfEveryDirectionGetAPlaneFrame) {
  // One face of each group, in parallel planes; the last plane computation is the frame of the
  // group-A face (normal -y) as the partner of the group-B face.
  auto addFace = [](bool groupA, V normal, const std::vector<V>& pts) {
    const int32_t start = FaceList.Count + 1;
    SetPoint(FaceList.X[start], FaceList.Y[start], FaceList.Z[start], normal);
    FaceList.Code[start] = groupA ? FaceRowCode::FirstOfGroupA : FaceRowCode::FirstOfGroupB;
    for (size_t i = 0; i < pts.size(); ++i) {
      SetPoint(FaceList.X[start + 1 + i], FaceList.Y[start + 1 + i], FaceList.Z[start + 1 + i], pts[i]);
      FaceList.Code[start + 1 + i] = FaceRowCode::Vertex;
    }
    FaceList.Count = static_cast<int16_t>(start + pts.size());
    OpCode = 4;
    OpArg1 = static_cast<float>(start + 1);
    BuildMemberSolid();
    if (groupA)
      FaceGroupA[++FaceGroupACount] = static_cast<int16_t>(start);
    else
      FaceGroupB[++FaceGroupBCount] = static_cast<int16_t>(start);
  };
  addFace(true, {0, -1, 0}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
  addFace(false, {0, 1, 0}, {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}});
  OpCode = 3;
  OpArg1 = 2;
  SolidFaceOps();
  EXPECT_EQ(OpArg4, 0);
  EXPECT_EQ(MemberCutState, 0);
}

TEST_F(SolidOverlapTest, TooManyMeetingPointsGiveTheFailureStatus) {
  // Solid B: a thin comb in the plane y = 0.5 whose 60 teeth cross the cube's top plane.
  AddBox({0, 0, 0, 1, 1, 1}, 1);
  std::vector<V> comb{{0, 0.5, 0}};
  const int teeth = 60;
  for (int i = 0; i <= teeth; ++i) {
    comb.push_back({static_cast<double>(i) / teeth, 0.5, 0.9});
    if (i < teeth) comb.push_back({(i + 0.5) / teeth, 0.5, 1.1});
  }
  comb.push_back({1, 0.5, 0});
  Prism(comb, 0.1, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, 2);
  ASSERT_GT(FaceGroupBCount, 100);
  OpCode = 3;
  OpArg1 = 2;
  SolidFaceOps();
  EXPECT_EQ(OpArg4, SolidFaceOpsFailed);
}

}  // namespace
}  // namespace vovida
