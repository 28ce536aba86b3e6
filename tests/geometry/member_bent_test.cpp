// Members bent along a path: a path along the member's own reference edge gives the straight body
// back; a bent path gives side faces segment by segment (two triangles per interior side with the
// subdivision 2) whose rows carry the long-edge classes, and a closed solid between the end cuts; a
// path of one point gives no side faces. Also the cut-segment list of the roof-face operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/param_block.h"
#include "geometry/change_member.h"
#include "geometry/create_member.h"
#include "geometry/cut_planes.h"
#include "geometry/member_block.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/member_solid.h"
#include "geometry/point_buffer.h"
#include "geometry/upcalls.h"
#include "geometry/vector3.h"
#include "model/element_table.h"
#include "support/fixture.h"
#include "support/reference_scene.h"
#include "support/solid_check.h"

namespace vovida {
namespace {

struct Faces {
  int count = 0;
  std::vector<int32_t> states;  // the states of every face row of the side faces
  Vector3 lo{1e9, 1e9, 1e9}, hi{-1e9, -1e9, -1e9};
};

class MemberBentTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    const int32_t n = test::CreateReference(test::ReferenceRafterArgs());
    CreateMemberArgs a;
    a.Result = Create3DMode;
    ChangeMember(n, a);
    m_ = a.Result;
    ASSERT_TRUE(IsMemberHead(m_));
    MemberFrameArgs f;
    f.Row = m_;
    GetMemberFrame(f);
    a0_ = {f.A0X, f.A0Y, f.A0Z}, a1_ = {f.A1X, f.A1Y, f.A1Z};
    u_ = {MemberFrame.UX, MemberFrame.UY, MemberFrame.UZ};
  }

  // Appends a path point P with its joint point P - U (the height direction).
  void AddPathPoint(const Vector3& p) {
    int32_t tail = m_ + 7;
    CollectMemberParts(m_, 11, 0, tail);
    const Vector3 q = p - u_;
    OpArg1 = static_cast<float>(q.z);
    float v1 = static_cast<float>(p.x), v2 = static_cast<float>(p.y), v3 = static_cast<float>(p.z);
    float v4 = static_cast<float>(q.x), v5 = static_cast<float>(q.y);
    int16_t flag = 0;
    MemberSubRowOps(m_, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, v1, v2, v3, v4, v5, flag, 29, tail);
  }

  void RebuildBody(int subdivision) {
    int32_t parts = m_ + 7;
    CollectMemberParts(m_, 10, 0, parts);
    OpArg1 = static_cast<float>(subdivision);
    CollectMemberParts(m_, 0, 0, parts);
  }

  // The live faces of the member's body: their number, the states of their rows and the extent.
  Faces ReadFaces() const {
    const auto& t = ElementTable;
    Faces out;
    int32_t r = t.Owner[m_ + 7];
    bool inFace = false;
    for (int i = 0; i < 5000 && r >= 4 && BelongsToMember(r, m_); ++i, r = t.Owner[r]) {
      const int32_t code = t.SubCode[r];
      const bool face = code == MemberSubRowCode::FaceFirstRow || code == MemberSubRowCode::FaceNextRow ||
                        code == MemberSubRowCode::FaceLastPoint || code == MemberSubRowCode::FaceLastPair;
      if (!face || !IsLiveState(t.State[r])) continue;
      if (code == MemberSubRowCode::FaceFirstRow) ++out.count, inFace = true;
      if (!inFace) continue;
      out.states.push_back(t.State[r]);
      const Vector3 pts[2] = {{t.X1[r], t.Y1[r], t.Z1[r]}, {t.X2[r], t.Y2[r], t.Z2[r]}};
      for (int k = 0; k < (code == MemberSubRowCode::FaceLastPoint ? 1 : 2); ++k) {
        const Vector3& p = pts[k];
        out.lo = {std::min(out.lo.x, p.x), std::min(out.lo.y, p.y), std::min(out.lo.z, p.z)};
        out.hi = {std::max(out.hi.x, p.x), std::max(out.hi.y, p.y), std::max(out.hi.z, p.z)};
      }
    }
    return out;
  }

  double Volume(test::SolidReport* report = nullptr) const {
    test::SetSolidFrameOf(m_);
    OpCode = 1;
    OpArg1 = static_cast<float>(m_);
    BuildMemberSolid();
    const test::SolidReport r = test::CheckSolidA();
    if (report) *report = r;
    return r.volume;
  }

  int32_t m_ = 0;
  Vector3 a0_, a1_, u_;
};

TEST_F(MemberBentTest, APathAlongTheReferenceEdgeGivesTheStraightBodyBack) {
  RebuildBody(1);
  const Faces straight = ReadFaces();
  const double volume = Volume();
  EXPECT_NEAR(volume, 0.0678823, 2e-6);
  AddPathPoint(a0_);
  AddPathPoint(0.5 * (a0_ + a1_));
  AddPathPoint(a1_);
  RebuildBody(1);
  const Faces bent = ReadFaces();
  test::SolidReport r;
  EXPECT_NEAR(Volume(&r), volume, 2e-6);
  EXPECT_LT(r.closure, 1e-5);
  EXPECT_TRUE(r.oriented) << r.problem;
  for (auto [a, b] : {std::pair{bent.lo, straight.lo}, std::pair{bent.hi, straight.hi}}) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
  }
  // Two segments of four sides each, and the faces of the end cuts.
  EXPECT_GE(bent.count, 8);
  // Sides 1 and 3 have no long edges (State 9); the bottom and top carry them (10 to 13).
  EXPECT_GT(std::count(bent.states.begin(), bent.states.end(), 9), 0);
  EXPECT_GT(std::count_if(bent.states.begin(), bent.states.end(), [](int32_t s) { return s >= 11 && s <= 13; }), 0);
}

// A hint across the width (-V) with the value of the height, mode 1, gives the same section as the
// rule without a hint; the hint row is used once and freed.
TEST_F(MemberBentTest, AHintAlongTheSectionGivesTheSameBodyAndIsUsedOnce) {
  RebuildBody(1);
  const Faces straight = ReadFaces();
  MemberFrameArgs f;
  f.Row = m_;
  GetMemberFrame(f);
  const Vector3 v{MemberFrame.VX, MemberFrame.VY, MemberFrame.VZ};
  AddPathPoint(a0_);
  AddPathPoint(0.5 * (a0_ + a1_));
  AddPathPoint(a1_);
  AddPathPoint(-1.0 * v);  // becomes the hint row
  auto& t = ElementTable;
  const int32_t hintRow = t.Count;
  t.SubCode[hintRow] = MemberSubRowCode::PathHint;
  t.X2[hintRow] = 1, t.Y2[hintRow] = t.Z2[m_ - 2];  // mode 1, the height
  RebuildBody(1);
  EXPECT_TRUE(PathHintRead.Found);
  EXPECT_EQ(PathHintRead.Mode, 1);
  test::SolidReport r;
  EXPECT_NEAR(Volume(&r), 0.0678823, 2e-6);
  EXPECT_LT(r.closure, 1e-5);
  const Faces hinted = ReadFaces();
  for (auto [a, b] : {std::pair{hinted.lo, straight.lo}, std::pair{hinted.hi, straight.hi}}) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
  }
  // The hint row is gone with the old faces, or taken over as a face row.
  EXPECT_TRUE(t.State[hintRow] == StateDeleted || t.SubCode[hintRow] != MemberSubRowCode::PathHint);
  RebuildBody(1);
  EXPECT_FALSE(PathHintRead.Found);
}

TEST_F(MemberBentTest, ABentPathGivesAClosedBodyWithItsSidesSplitWhenAsked) {
  const Vector3 mid = 0.5 * (a0_ + a1_);
  AddPathPoint(a0_);
  AddPathPoint(0.75 * a0_ + 0.25 * a1_ + 0.02 * u_);
  AddPathPoint(mid + 0.04 * u_);
  AddPathPoint(a1_);
  RebuildBody(1);
  test::SolidReport r;
  const double plain = Volume(&r);
  EXPECT_LT(r.closure, 1e-5);
  EXPECT_TRUE(r.planar) << r.problem;
  EXPECT_GT(plain, 0.06);
  const int plainFaces = ReadFaces().count;
  // Building it again (the axis and the cuts as the last rebuild left them) gives the same body.
  RebuildBody(1);
  EXPECT_NEAR(Volume(&r), plain, 1e-6);
  RebuildBody(2);
  const double split = Volume(&r);
  EXPECT_LT(r.closure, 1e-5);
  EXPECT_NEAR(split, plain, 1e-6);
  // The interior segment's four sides became eight triangles.
  EXPECT_EQ(ReadFaces().count, plainFaces + 4);
}

TEST_F(MemberBentTest, APathOfOnePointGivesNoSideFaces) {
  AddPathPoint(a0_);
  RebuildBody(1);
  const Faces f = ReadFaces();
  EXPECT_EQ(std::count(f.states.begin(), f.states.end(), 9), 0);
  EXPECT_LT(f.count, 4);
}

// The roof-face operations that chain the cut segments: the line where a cut crosses a face, and
// the segments of one cut chained into its face.
TEST_F(MemberBentTest, CutSegmentsOfASquareCutChainIntoItsFace) {
  auto& t = ElementTable;
  // A cut at right angles to the axis at 1 along it, section 0.1 by 0.2.
  const int32_t cut = t.Count + 1;
  t.Count = cut;
  t.SubCode[cut] = MemberSubRowCode::MemberCut;
  t.State[cut] = StateShown;
  t.X1[cut] = 1, t.X2[cut] = 90, t.Y2[cut] = 90;
  CutSegmentEnd = CutSegmentListBase;
  const double w = 0.1, h = 0.2;
  // The four side faces of the box from 0 to 2 along the axis (local: s, a, b).
  const Vector3 faces[4][4] = {{{0, 0, 0}, {2, 0, 0}, {2, -w, 0}, {0, -w, 0}},
                               {{0, 0, 0}, {2, 0, 0}, {2, 0, -h}, {0, 0, -h}},
                               {{0, 0, -h}, {2, 0, -h}, {2, -w, -h}, {0, -w, -h}},
                               {{0, -w, 0}, {2, -w, 0}, {2, -w, -h}, {0, -w, -h}}};
  for (const auto& f : faces) {
    for (int i = 0; i < 4; ++i) {
      PointBuffer.Code[i + 1] = static_cast<float>(f[i].x);
      PointBuffer.Attr1[i + 1] = static_cast<float>(f[i].y);
      PointBuffer.Attr2[i + 1] = static_cast<float>(f[i].z);
    }
    PointBuffer.Count = 4;
    OpCode = 16;
    OpArg1 = static_cast<float>(cut), OpArg2 = static_cast<float>(h), OpArg3 = static_cast<float>(w);
    up::RoofFaceOps();
    EXPECT_EQ(PointBuffer.Count, 4);  // the face stays
  }
  ASSERT_EQ(CutSegmentEnd, CutSegmentListBase + 4);
  for (int32_t e = CutSegmentListBase + 1; e <= CutSegmentEnd; ++e) {
    EXPECT_EQ(EdgeList.Flags[e], cut);
    EXPECT_NEAR(PointBuffer.X[e], 1, 1e-6);
    EXPECT_NEAR(PointBuffer.Code[e], 1, 1e-6);
  }
  OpCode = 17;
  OpArg1 = static_cast<float>(cut);
  up::RoofFaceOps();
  ASSERT_EQ(PointBuffer.Count, 4);  // the section's four corners, chained
  double area2 = 0;
  for (int i = 1; i <= 4; ++i) {
    const int j = i % 4 + 1;
    EXPECT_NEAR(PointBuffer.Code[i], 1, 1e-6);
    area2 += PointBuffer.Attr1[i] * PointBuffer.Attr2[j] - PointBuffer.Attr1[j] * PointBuffer.Attr2[i];
  }
  EXPECT_NEAR(std::fabs(area2) / 2, w * h, 1e-7);
  // The second plane of a pair and a deleted cut add no segment.
  t.SubCode[cut] = MemberSubRowCode::TwoPlaneCutB;
  OpCode = 16;
  up::RoofFaceOps();
  t.SubCode[cut] = MemberSubRowCode::MemberCut, t.State[cut] = StateDeleted;
  up::RoofFaceOps();
  EXPECT_EQ(CutSegmentEnd, CutSegmentListBase + 4);
}

}  // namespace
}  // namespace vovida
