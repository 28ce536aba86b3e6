#include "geometry/cut_planes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/face_cut.h"
#include "geometry/member_block.h"
#include "geometry/member_parts.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "base/param_block.h"
#include "support/fixture.h"
#include "support/member_builder.h"

namespace vovida {
namespace {

struct Values {
  double v[5] = {7, 7, 7, 7, 7};
};

class CutPlanesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    // The member of the examples: (0, 0, 0) to (5, 0, 0), 0.1 wide, 0.2 high.
    n = test::BuildMember({0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, false});
    tail = n + 7;
  }

  Values Compute(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& q, int32_t mode = 0) {
    Values out;
    int16_t flag = 9;
    MemberSubRowOps(n, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z, p3.x, p3.y, p3.z, q.x, q.y, q.z, out.v[0], out.v[1],
                    out.v[2], out.v[3], out.v[4], flag, mode, tail);
    lastFlag = flag;
    return out;
  }

  int32_t n = 0, tail = 0;
  int16_t lastFlag = 0;
};

TEST_F(CutPlanesTest, CutValuesOfTheExamples) {
  struct Case {
    const char* what;
    Vector3 p1, p2, p3, q;
    double v[5] = {};
  };
  const Case cases[] = {
      {"across, Q beyond", {2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {3, 0, 0}, {2, 0, 0, 90, 90}},
      {"across, Q before", {2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {1, 0, 0}, {2, 0, 0, -90, -90}},
      {"along, Q below", {0, 0, -0.05}, {1, 0, -0.05}, {1, 1, -0.05}, {0, 0, -1}, {0, 0, 0.05, 0, -90}},
      {"along, Q above", {0, 0, -0.05}, {1, 0, -0.05}, {1, 1, -0.05}, {0, 0, 1}, {0, 0, 0.05, 0, 90}},
      // A plane at right angles to e1: its offset, and -1 when Q lies beyond it along e1.
      {"side, Q beyond", {0, 0.05, 0}, {1, 0.05, 0}, {0, 0.05, 1}, {0, 1, 0}, {0, -0.05, -1, 0, 0}},
      {"side, Q before", {0, 0.05, 0}, {1, 0.05, 0}, {0, 0.05, 1}, {0, -1, 0}, {0, -0.05, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t count = ElementTable.Count;
    const Values v = Compute(c.p1, c.p2, c.p3, c.q);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(v.v[i], c.v[i], 1e-9) << i;
    EXPECT_EQ(lastFlag, 0);
    EXPECT_EQ(ElementTable.Count, count);  // mode 0 writes nothing
  }
}

TEST_F(CutPlanesTest, AppendedRowsAndGivenValues) {
  Compute({2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {3, 0, 0}, 1);
  const int32_t r = ElementTable.Count;
  EXPECT_EQ(tail, r);
  const auto& t = ElementTable;
  EXPECT_EQ(t.SubCode[r], 25);
  EXPECT_EQ(t.Kind[r], n - r);
  EXPECT_EQ(t.Link[r], n + 7);
  EXPECT_EQ(t.Owner[r], 0);
  EXPECT_EQ(t.Owner[n + 7], r);
  EXPECT_EQ(t.State[r], 1);
  EXPECT_FLOAT_EQ(t.X1[r], 2);
  EXPECT_FLOAT_EQ(t.X2[r], 90);
  // The chain-tail row was saved for undo before it was linked.
  ASSERT_GE(UndoChangeCount, 1);
  EXPECT_EQ(UndoChangeList[UndoChangeCount], n + 7);

  // Mode 29: given values, OpArg1 and OpArg2 in Z2 and Angle, no plane computed.
  OpArg1 = 4.5f;
  OpArg2 = 12;
  Values given;
  for (int i = 0; i < 5; ++i) given.v[i] = i + 1;
  int16_t flag = 0;
  MemberSubRowOps(n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, given.v[0], given.v[1], given.v[2], given.v[3],
                  given.v[4], flag, 29, tail);
  const int32_t p = ElementTable.Count;
  EXPECT_EQ(t.SubCode[p], 29);
  EXPECT_FLOAT_EQ(t.Y2[p], 5);
  EXPECT_FLOAT_EQ(t.Z2[p], 4.5f);
  EXPECT_FLOAT_EQ(t.Angle[p], 12);
  EXPECT_EQ(t.Owner[r], p);

  // Mode 4 with an empty spare list appends like mode 1, with SubCode 25.
  SpareRowCount = 0;
  SpareRowsUsed = 0;
  Compute({3, 0, 0}, {3, 1, 0}, {3, 1, 1}, {4, 0, 0}, 4);
  EXPECT_EQ(t.SubCode[ElementTable.Count], 25);
  EXPECT_EQ(tail, ElementTable.Count);
}

TEST_F(CutPlanesTest, RewriteSetsTheStateOfTheRewrittenRow) {
  // A member with an axis row and an old deleted face row in its chain: the rewrite takes it.
  const int32_t m = test::BuildMember({0, 2, 0, 5, 2, 0, 0.1, 0.2, 70, 2, 0, true});
  auto& t = ElementTable;
  const int32_t old = ++t.Count;
  t.Kind[old] = m - old;
  t.SubCode[old] = 20;
  t.State[old] = StateDeleted;
  t.Owner[m + 7] = old;
  t.Link[old] = m + 7;
  int32_t chainTail = 0;
  CollectMemberParts(m, 10, 0, chainTail);
  ASSERT_EQ(SpareRowCount, 1);
  const int32_t count = t.Count;
  // Two more rows to keep the last row of the table apart from the rewritten one.
  ++t.Count;
  ++t.Count;
  t.State[t.Count] = 0;
  double v[5] = {};
  int16_t flag = 0;
  MemberSubRowOps(m, 2, 2, 0, 2, 3, 0, 2, 3, 1, 3, 2, 0, v[0], v[1], v[2], v[3], v[4], flag, 5, chainTail);
  EXPECT_EQ(t.SubCode[old], 26);
  EXPECT_EQ(t.State[old], 1);
  EXPECT_EQ(t.State[t.Count], 0);  // the last row of the table is left as it was
  EXPECT_FLOAT_EQ(t.X1[old], 2);
  EXPECT_EQ(chainTail, old);       // its place in the chain is kept
  EXPECT_EQ(t.Count, count + 2);
  EXPECT_EQ(UndoChangeList[UndoChangeCount], old);
}

TEST_F(CutPlanesTest, AppendGrowsTheTableFirst) {
  const int32_t capacity = ElementTable.Capacity;
  ElementTable.Count = capacity - 100100;
  OpCode = 0;
  Compute({2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {3, 0, 0}, 1);
  EXPECT_GT(ElementTable.Capacity, capacity);
  EXPECT_EQ(OpCode, 30);
  EXPECT_EQ(ElementTable.SubCode[ElementTable.Count], 25);
}

TEST_F(CutPlanesTest, ShortAxisGetsNothing) {
  ElementTable.X2[n] = ElementTable.X1[n] + 0.00005f;
  const int32_t count = ElementTable.Count;
  const Values v = Compute({2, 0, 0}, {2, 1, 0}, {2, 1, 1}, {3, 0, 0}, 1);
  EXPECT_EQ(v.v[0], 7);
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(CutPlanesTest, IntersectPlanesCheckedClassifies) {
  struct Plane {
    double p[9], q[3];
  };
  // A birdsmouth at x = 2: the seat z = -0.1 (cut away below) and the plumb cut x = 2 (cut away
  // beyond): both are needed. Two parallel planes: only the first is written.
  // The seat z = -0.1 (cut away below) with a plumb cut at x = 2. The direction in the seat plane
  // across the two planes' line points towards the orientation point T (100 m to the left of the
  // member's start, so towards -x here); the plumb plane is needed when that direction runs into
  // the side the plumb cut takes away.
  const Plane seat{{0, 0, -0.1, 1, 0, -0.1, 1, 1, -0.1}, {0, 0, -1}};
  const Plane plumbBeyond{{2, 0, 0, 2, 1, 0, 2, 1, 1}, {3, 0, 0}};
  const Plane plumb2{{2.5, 0, 0, 2.5, 1, 0, 2.5, 1, 1}, {3, 0, 0}};
  const Plane plumbBefore{{2, 0, 0, 2, 1, 0, 2, 1, 1}, {1, 0, 0}};
  struct Case {
    const char* what;
    Plane a, b;
    int expected;
  };
  const Case cases[] = {
      {"parallel", plumbBeyond, plumb2, 2},
      {"both needed", seat, plumbBefore, 0},
      {"first alone", seat, plumbBeyond, 1},
  };
  OpArg15 = -11111;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t count = ElementTable.Count;
    int flag = -1111;
    int32_t t = tail;
    const auto& a = c.a.p;
    const auto& b = c.b.p;
    IntersectPlanesChecked(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], c.a.q[0], c.a.q[1], c.a.q[2],
                           b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], c.b.q[0], c.b.q[1], c.b.q[2], flag,
                           0, t);
    EXPECT_EQ(flag, c.expected);
    EXPECT_EQ(ElementTable.Count, count);

    // The writing call: two rows 26 and 27, or one row 25.
    flag = 0;
    IntersectPlanesChecked(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], c.a.q[0], c.a.q[1], c.a.q[2],
                           b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], c.b.q[0], c.b.q[1], c.b.q[2], flag,
                           0, t);
    if (c.expected == 0) {
      EXPECT_EQ(ElementTable.Count, count + 2);
      EXPECT_EQ(ElementTable.SubCode[count + 1], 26);
      EXPECT_EQ(ElementTable.SubCode[count + 2], 27);
      EXPECT_EQ(flag, 0);
    } else {
      EXPECT_EQ(ElementTable.Count, count + 1);
      EXPECT_EQ(ElementTable.SubCode[count + 1], 25);
      EXPECT_EQ(flag, c.expected == 1 ? 1 : 0);
    }
    tail = t;
  }
}

// Random planes through a member, turned into cut values and back into a plane in the member's
// frame, give the same plane and the same side.
TEST_F(CutPlanesTest, CutValuesRoundTripRandomPlanes) {
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> unit(-1, 1);
  struct Member {
    test::MemberSpec spec;
    float roll;
  };
  const Member members[] = {
      {{0, 0, 0, 5, 0, 0, 0.1, 0.2, 70, 2, 0, false}, 0},
      {{1, -2, 0.5, 4, 3, 2.5, 0.08, 0.24, 10, 2, 0, false}, 0},
      {{-3, 1, 2, 2, -1, 4, 0.12, 0.16, 50, 2, 0, true}, 35},
      {{2, 2, 0, 2, 2.00001, 3, 0.14, 0.14, 60, 2, 0, true}, -20},
  };
  int tested = 0;
  for (const auto& m : members) {
    SetUp();
    const int32_t head = test::BuildMember(m.spec);
    if (m.spec.axisRow) ElementTable.Angle[head - 6] = m.roll;
    // The upright member's axis exactly vertical (the builder needs a slant to place its corners).
    if (m.spec.category == 60) ElementTable.Y2[head - 6] = 0;
    MemberCutFrame f;
    ASSERT_TRUE(ComputeMemberCutFrame(head, f));
    const double len = Length(f.D);
    for (int i = 0; i < 500; ++i) {
      // A plane through a point on the axis, not too flat against it; or one parallel to the axis.
      const bool along = i % 5 == 4;
      Vector3 nrm;
      do {
        nrm = Unit({unit(rng), unit(rng), unit(rng)});
        if (along) nrm = Unit(nrm - Dot(nrm, f.u) * f.u);
      } while (along ? std::fabs(Dot(nrm, f.e2)) < 0.3 : std::fabs(Dot(nrm, f.u)) < 0.3);
      const Vector3 p = f.S + (len * (0.1 + 0.8 * (unit(rng) + 1) / 2)) * f.u - (0.5 * f.w) * f.e1 -
                        (0.5 * f.h) * f.e2;
      Vector3 a = Unit(Cross(nrm, {0.3, 0.5, 0.7}));
      const Vector3 b = Cross(nrm, a);
      const Vector3 p1 = p, p2 = p + a, p3 = p + a + b;
      const double side = unit(rng) < 0 ? -1 : 1;
      const Vector3 q = p + (side * 0.5) * nrm;
      cut_planes_detail::CutValues v;
      int flag = 0;
      int32_t t = head + 7;
      cut_planes_detail::MemberSubRowOps(head, p1, p2, p3, q, v, flag, 0, t);
      LocalCutPlane local;
      ASSERT_TRUE(CutPlaneFromValues(v.v1, v.v3, v.v4, v.v5, f.w, f.h, 10.0, local)) << i;
      auto world = [&](const Vector3& l) { return f.S + l.x * f.u + l.y * f.e1 + l.z * f.e2; };
      for (const Vector3& l : {local.p1, local.p2, local.p3}) EXPECT_NEAR(Dot(nrm, world(l) - p), 0, 1e-6) << i;
      // The three points span the plane, and the reference point lies on Q's side.
      const Vector3 w1 = world(local.p1), w2 = world(local.p2), w3 = world(local.p3);
      EXPECT_GT(Length(Cross(w2 - w1, w3 - w1)), 1e-3) << i;
      EXPECT_GT(side * Dot(nrm, world(local.q) - p), 0) << i;
      ++tested;
    }
  }
  EXPECT_EQ(tested, 2000);
}

}  // namespace
}  // namespace vovida
