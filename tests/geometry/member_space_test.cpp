// Members in space: a plan member rebuilt as a member in space keeps its body, its processings and
// its partner; a two-plane cut at the foot (a birdsmouth) shapes the body and the end faces.
#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "geometry/change_member.h"
#include "geometry/cut_planes.h"
#include "geometry/face_list.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_solid.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/reference_scene.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

class MemberSpaceTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
  }
  static double SolidVolume(int32_t member) {
    test::SetSolidFrameOf(member);
    OpCode = 1;
    OpArg1 = static_cast<float>(member);
    BuildMemberSolid();
    const auto r = test::CheckSolidA();
    EXPECT_TRUE(r.planar) << r.problem;
    EXPECT_TRUE(r.oriented) << r.problem;
    EXPECT_LT(r.closure, 1e-5);
    return r.volume;
  }
  static int32_t Rebuild(int32_t n) {
    CreateMemberArgs a;
    a.Result = Create3DMode;
    ChangeMember(n, a);
    return a.Result;
  }
};

TEST_F(MemberSpaceTest, RebuildKeepsVolumeProcessingsAndPartner) {
  const int32_t purlin = test::CreateReference(test::ReferencePurlinArgs());
  const int32_t rafter = test::CreateReference(test::ReferenceRafterArgs());
  auto& t = ElementTable;
  // A processing chain of two rows and a partner link on the purlin.
  for (int i = 0; i < 2; ++i) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 275, 1);
  const int32_t p1 = t.Count - 1, p2 = t.Count;
  t.Owner[purlin + 6] = p1;
  t.Ref[p1] = p2;
  t.Ref[p2] = purlin;
  t.Owner[p1] = t.Owner[p2] = purlin;
  t.Owner[purlin + 2] = rafter;
  t.Owner[rafter + 1] = purlin;
  const double before = SolidVolume(purlin);
  const int32_t m = Rebuild(purlin);
  ASSERT_GT(m, purlin);
  ASSERT_TRUE(IsMemberHead(m));
  EXPECT_EQ(t.Kind[m - 6], MemberAxisKind);
  EXPECT_EQ(t.Owner[m + 6], p1);
  EXPECT_EQ(t.Owner[p1], m);
  EXPECT_EQ(t.Owner[p2], m);
  EXPECT_EQ(t.Ref[p2], m);
  EXPECT_EQ(t.Owner[m + 2], rafter);
  EXPECT_EQ(t.Owner[rafter + 1], m);
  for (int32_t r = purlin - 4; r <= purlin + 7; ++r) EXPECT_EQ(t.State[r], StateDeleted) << r - purlin;
  EXPECT_EQ(WorkLong19, 0);
  EXPECT_EQ(WorkLong21, 0);
  EXPECT_NEAR(SolidVolume(m), before, 2e-6);
  EXPECT_NEAR(t.Z1[m - 3], 6, 1e-5);
  // A member in space is not rebuilt again.
  EXPECT_EQ(Rebuild(m), t.Capacity - 10);
}

TEST_F(MemberSpaceTest, FootBirdsmouthShapesTheRafter) {
  const int32_t n = test::CreateReference(test::ReferenceRafterArgs());
  EXPECT_NEAR(SolidVolume(n), 0.0678823, 2e-6);
  const int32_t m = Rebuild(n);
  ASSERT_GT(m, n);
  EXPECT_NEAR(SolidVolume(m), 0.0678823, 2e-6);
  int32_t tail = m + 7;
  CollectMemberParts(m, 11, 0, tail);
  // Plane 1 z = 3 removing below, plane 2 y = -0.12 removing y < -0.12.
  OpArg15 = -11111;
  int16_t flag = 0;
  IntersectPlanesChecked(m, 0.0, 0.0, 3.0, 1.0, 0.0, 3.0, 0.0, 1.0, 3.0, 2.0, 0.0, 0.0, 0.0, -0.12, 0.0, 1.0, -0.12,
                         0.0, 0.0, -0.12, 1.0, 2.0, -5.0, 3.0, flag, 1, tail);
  int32_t parts = m + 7;
  CollectMemberParts(m, 10, 0, parts);
  OpArg1 = 1;
  CollectMemberParts(m, 0, 0, parts);
  EXPECT_NEAR(SolidVolume(m), 0.0492661, 3e-6);
  MemberFrameArgs f;
  f.Row = m;
  f.Status = EndFaceMode;
  GetMemberFrame(f);
  EXPECT_NEAR(f.A0X, 2, 1e-5);
  EXPECT_NEAR(f.A0Y, -0.3, 1e-5);
  EXPECT_NEAR(f.A0Z, 3, 1e-5);
  EXPECT_NEAR(f.B0X, 2.08, 1e-5);
  EXPECT_NEAR(f.B0Y, -0.3, 1e-5);
  EXPECT_NEAR(f.C0Y, -0.12, 1e-5);
  EXPECT_NEAR(CutPoint.Z1, 2.89716, 1e-5);
  EXPECT_EQ(WorkLong19, 1);
  const double ridge[2][3] = {{SegA.X, SegA.Y, SegA.Z}, {SegB.X, SegB.Y, SegB.Z}};
  for (const auto& p : ridge) {
    EXPECT_NEAR(p[1], -0.12, 1e-5);
    EXPECT_NEAR(p[2], 3, 1e-5);
  }
  EXPECT_NEAR(std::fabs(ridge[0][0] - ridge[1][0]), 0.08, 1e-5);
}

}  // namespace
}  // namespace vovida
