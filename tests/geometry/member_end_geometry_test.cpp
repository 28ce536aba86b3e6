// Members written from their edge B: the plain box from d = 0 and psi = 90, the offsets of a turned
// section, creation with square end cuts, and the replacing mode.
#include "geometry/member_end_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/create_member.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_solid.h"
#include "model/element_table.h"
#include "state/command_state.h"
#include "support/fixture.h"
#include "support/reference_scene.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

class MemberEndGeometryTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  // Edge B along +x at y = -0.12, height 3, the first tilt value at right angles (psi = 90).
  static MemberEndArgs Purlin() {
    MemberEndArgs a;
    a.Width = 0.12f, a.Height = 0.16f, a.Tilt1 = 90, a.Tilt2 = 0;
    a.B0X = 0, a.B0Y = -0.12f, a.B0Z = 3, a.B1X = 6, a.B1Y = -0.12f, a.B1Z = 3;
    a.Category = 50, a.Colour = 2, a.Layer = 0, a.Storey = 0, a.EdgeLink = 0;
    a.PosA1 = 6, a.PosA0 = 0, a.PosD0 = 0, a.PosD1 = 6, a.PosC1 = 6, a.PosC0 = 0;
    return a;
  }
  static double Volume(int32_t m) {
    MemberFrameArgs f;
    f.Row = m;
    GetMemberFrame(f);
    PointCursor4 = 40000;
    OpCode = 1;
    OpArg1 = static_cast<float>(m);
    BuildMemberSolid();
    return test::CheckSolidA().volume;
  }
};

TEST_F(MemberEndGeometryTest, StraightSectionGivesThePlainBox) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  MemberFrameArgs before;
  before.Row = n;
  GetMemberFrame(before);
  MemberEndArgs a = Purlin();
  a.Row = n;
  MemberEndGeometry(a);
  EXPECT_EQ(a.Mode, n);
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  const float got[] = {f.A0X, f.A0Y, f.A0Z, f.A1X, f.A1Y, f.A1Z, f.B0X, f.B0Y, f.C0X, f.C0Y, f.D1X, f.D1Y};
  const float want[] = {before.A0X, before.A0Y, before.A0Z, before.A1X, before.A1Y, before.A1Z,
                        before.B0X, before.B0Y, before.C0X, before.C0Y, before.D1X, before.D1Y};
  for (size_t i = 0; i < sizeof(got) / sizeof(got[0]); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << i;
  EXPECT_NEAR(CutPoint.Z1, 2.84, 1e-5);  // C0 the height below A0
  EXPECT_NEAR(ElementTable.Z1[n - 3], 6, 1e-5);
  EXPECT_EQ(ElementTable.Z2[n - 4], 90);
  EXPECT_EQ(ElementTable.State[n - 3], StateShown);  // purlins show their length label
  EXPECT_NEAR(Volume(n), 0.12 * 0.16 * 6, 2e-6);
}

TEST_F(MemberEndGeometryTest, TurnedSectionOffsetsItsEdges) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  MemberEndArgs a = Purlin();
  a.Row = n;
  a.Tilt2 = 30;  // the section turned by 30 degrees about the axis
  MemberEndGeometry(a);
  MemberFrameArgs f;
  f.Row = n;
  GetMemberFrame(f);
  // psi = 90: k = cos d, H' = height sin d; A lies W' = 0.12 cos 30 beside B, D lies H' on the
  // other side.
  EXPECT_NEAR(f.A0Y, -0.12 + 0.12 * std::cos(M_PI / 6), 1e-5);
  EXPECT_NEAR(f.D0Y, -0.12 - 0.16 * 0.5, 1e-5);
  EXPECT_NEAR(f.A0Z, 3 - std::tan(M_PI / 6) * 0.12 * std::cos(M_PI / 6), 1e-5);
}

TEST_F(MemberEndGeometryTest, ShortEdgeBWritesNothing) {
  const int32_t n = test::CreateReference(test::ReferencePurlinArgs());
  MemberEndArgs a = Purlin();
  a.Row = n;
  a.B1X = 0.001f;
  a.Mode = 5;
  MemberEndGeometry(a);
  EXPECT_EQ(a.Mode, 5);
  MemberEndArgs c = Purlin();
  c.B1X = 0.001f;
  c.Mode = 5;
  CreateMemberFromEndGeometry(c);
  EXPECT_EQ(c.Mode, ElementTable.Capacity - 3);
}

TEST_F(MemberEndGeometryTest, CreationMakesAClosedBodyAndKeepsLayerAndStorey) {
  CurrentDrawingLayer = 4;
  CurrentStorey = 2;
  MemberEndArgs a = Purlin();
  a.Layer = 7, a.Storey = 3;
  CreateMemberFromEndGeometry(a);
  const int32_t m = a.Mode;
  ASSERT_TRUE(IsMemberHead(m));
  EXPECT_EQ(ElementTable.Kind[m - 6], 271);
  EXPECT_EQ(CurrentDrawingLayer, 4);
  EXPECT_EQ(CurrentStorey, 2);
  int32_t tail = 0;
  CollectMemberParts(m, 10, 0, tail);
  EXPECT_EQ(PartListCount, 2);  // the two square end cuts
  EXPECT_NEAR(Volume(m), 0.12 * 0.16 * 6, 2e-6);
  const auto r = test::CheckSolidA();
  EXPECT_TRUE(r.oriented) << r.problem;
  EXPECT_LT(r.closure, 1e-5);
}

TEST_F(MemberEndGeometryTest, ReplacingModeMakesAMemberInSpace) {
  const int32_t n = test::CreateReference(test::ReferenceRafterArgs());
  MemberEndArgs a;
  a.Row = n;
  a.Mode = Create3DMode;
  MemberEndGeometry(a);
  const int32_t m = a.Mode;
  ASSERT_GT(m, n);
  ASSERT_TRUE(IsMemberHead(m));
  EXPECT_EQ(ElementTable.Kind[m - 6], 271);
  for (int32_t r = n - 6; r <= n + 7; ++r) EXPECT_EQ(ElementTable.State[r], StateDeleted);
  EXPECT_NEAR(Volume(m), 0.016 * 3 * std::sqrt(2.0), 3e-6);
}

}  // namespace
}  // namespace vovida
