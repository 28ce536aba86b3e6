// Member outlines for the views: the faces of one member after its cuts with their normals, the
// outlines of its cuts and end faces, the members around one member, and the processing bodies as
// polylines.
#include "geometry/member_outlines.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/param_block.h"
#include "drawing/model_view_faces.h"
#include "geometry/kernel_registers.h"
#include "geometry/member_block.h"
#include "geometry/member_faces.h"
#include "geometry/member_frame.h"
#include "geometry/member_parts.h"
#include "geometry/point_buffer.h"
#include "geometry/processing_records.h"
#include "model/element_table.h"
#include "state/view_state.h"
#include "support/fixture.h"
#include "support/reference_scene.h"

namespace vovida {
namespace {

class MemberOutlinesTest : public test::ProgramTest {
 protected:
  int32_t purlin = 0, rafter = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    purlin = test::CreateReference(test::ReferencePurlinArgs());
    rafter = test::CreateReference(test::ReferenceRafterArgs());
    // Seen from the side: eye at y = 10 looking along -y.
    OpPoint1X = 0, OpPoint1Y = 10, OpPoint1Z = 0;
    OpPoint2X = 0, OpPoint2Y = -1, OpPoint2Z = 0;
    OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  }
};

TEST_F(MemberOutlinesTest, BoxFacesOfALyingMember) {
  BuildMemberFacesAfterCuts(purlin, 0);
  ASSERT_EQ(PointBuffer.Count, 30);
  for (int32_t i = 1; i <= 30; ++i) EXPECT_EQ(PointBuffer.Attr5[i], (i - 1) % 5 == 0 ? 1 : 0) << i;
  // Normals: start face along +x (into the member), end face along +x, top up, C-A side to the
  // left of the axis (+y for a purlin along +x).
  const struct {
    int32_t entry;
    float nx, ny, nz;
  } normals[] = {{1, 1, 0, 0}, {6, 1, 0, 0}, {11, 0, 0, 1}, {16, 0, 0, -1}, {21, 0, 1, 0}, {26, 0, -1, 0}};
  for (const auto& n : normals) {
    SCOPED_TRACE(n.entry);
    EXPECT_NEAR(PointBuffer.Code[n.entry], n.nx, 1e-6);
    EXPECT_NEAR(PointBuffer.Attr2[n.entry], n.ny, 1e-6);
    EXPECT_NEAR(PointBuffer.Attr1[n.entry], n.nz, 1e-6);
  }
  // A point 1 above the eye is drawn 1 up (negative), one 10 beyond it along the view at depth -10.
  EXPECT_NEAR(PointBuffer.Attr3[1], 0, 1e-6);  // A0 at x = 0
  EXPECT_NEAR(PointBuffer.Attr4[1], -3, 1e-5);
  EXPECT_NEAR(PointBuffer.Z[1], -10, 1e-5);
}

TEST_F(MemberOutlinesTest, StoredFacesWithTheirNormals) {
  // A member in space: its faces come from its sub-rows.
  CreateMemberArgs a;
  a.Result = Create3DMode;
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = 0, OpPoint2X = 4, OpPoint2Y = 0, OpPoint2Z = 0;
  OpPoint3X = OpPoint3Y = OpPoint3Z = 0;
  const auto corners = test::ReferencePurlinArgs();
  a = corners;
  a.X1 = 0, a.X2 = 4, a.Z1 = a.Z2 = 0;
  a.X3 = 4, a.X6 = 4, a.X7 = 4;
  a.Result = Create3DMode;
  OpArg2 = OpArg3 = 0, OpArg4 = OpArg5 = OpArg6 = OpArg7 = -0.16f;
  CreateMember(a);
  ASSERT_TRUE(IsMemberHead(a.Result));
  const int32_t m = a.Result;
  auto& t = ElementTable;
  // One stored face of rows 20, 0, 21 with the normal (0.6, 0, 0.8).
  const int32_t rows[3] = {t.Count + 1, t.Count + 2, t.Count + 3};
  t.Count += 3;
  t.Owner[m + 7] = rows[0];
  const int codes[3] = {20, 0, 21};
  for (int i = 0; i < 3; ++i) {
    const int32_t r = rows[i];
    t.Kind[r] = m - r;
    t.SubCode[r] = codes[i];
    t.State[r] = 1;
    t.Owner[r] = i < 2 ? rows[i + 1] : 0;
    t.X1[r] = static_cast<float>(i), t.X2[r] = static_cast<float>(i) + 0.5f;
  }
  t.Angle[rows[0]] = 0.6f, t.Param[rows[0]] = 0, t.Ref[rows[0]] = 8000;
  OpPoint1X = 0, OpPoint1Y = 10, OpPoint1Z = 0;
  OpPoint2X = 0, OpPoint2Y = -1, OpPoint2Z = 0;
  BuildMemberFacesAfterCuts(m, 0);
  ASSERT_EQ(PointBuffer.Count, 6);
  EXPECT_NEAR(PointBuffer.Code[1], 0.6, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr2[1], 0, 1e-6);
  EXPECT_NEAR(PointBuffer.Attr1[1], 0.8, 1e-6);
  EXPECT_EQ(PointBuffer.X[6], PointBuffer.X[1]);  // the repeated first corner
}

TEST_F(MemberOutlinesTest, TwoPointsAndTheHiddenLineHandOver) {
  PointBuffer.X[19999] = 0, PointBuffer.Y[19999] = 11, PointBuffer.Z[19999] = 1;
  PointBuffer.X[20000] = 2, PointBuffer.Y[20000] = 0, PointBuffer.Z[20000] = 0;
  PointBuffer.Count = 77;
  BuildMemberFacesAfterCuts(0, 1);
  EXPECT_EQ(PointBuffer.Count, 77);
  // R = (0,0,1) x D = (-1, 0, 0); T = D x R = (0, 0, -1)... seen from +y looking along -y.
  EXPECT_NEAR(PointBuffer.Attr4[1], -1, 1e-6);
  EXPECT_NEAR(PointBuffer.Z[1], 1, 1e-6);  // one behind the eye
  EXPECT_NEAR(std::fabs(PointBuffer.Attr3[2]), 2, 1e-6);

  const struct {
    int32_t mode;
    float option;
    int16_t flag1;
  } cases[] = {{21, 48, -1}, {21, 40, 0}, {121, 48, 0}};
  for (const auto& c : cases) {
    ViewOptionA[9] = c.option;
    OpFlag1 = 5;
    BuildMemberFacesAfterCuts(0, c.mode);
    EXPECT_EQ(OpFlag1, c.flag1) << c.mode << " " << c.option;
    EXPECT_EQ(OpFlag5, -1);
  }
  EXPECT_EQ(HiddenLineModelRequests.size(), 3u);
}

TEST_F(MemberOutlinesTest, CutOutlinesAndEndFaces) {
  // Mode 9 without stored cuts: the two square ends as temporary cut rows.
  const int32_t count = ElementTable.Count;
  BuildMemberFaces(purlin, 9);
  EXPECT_EQ(PartListCount, 2);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(PointBuffer.Count, 0);
  // Mode 6: a rectangle across the member at each end.
  BuildMemberFaces(purlin, 6);
  ASSERT_EQ(PointBuffer.Count, 10);
  EXPECT_NEAR(PointBuffer.X[6], 6, 1e-5);   // the end cut at x = 6
  EXPECT_NEAR(PointBuffer.Y[8], -0.12, 1e-5);
  EXPECT_EQ(PointBuffer.Attr5[6], 1);
  EXPECT_EQ(PointBuffer.Attr5[7], 0);
  // Mode 8: the start face A0, B0, D0, C0, A0, its normal -d.
  BuildMemberFaces(purlin, 8);
  ASSERT_EQ(PointBuffer.Count, 5);
  EXPECT_NEAR(PointBuffer.Code[1], -1, 1e-6);
  EXPECT_NEAR(PointBuffer.Y[2], -0.12, 1e-6);
  EXPECT_EQ(PointBuffer.X[5], PointBuffer.X[1]);
  // Mode 10: one cut along the member at depth 0.05.
  auto& t = ElementTable;
  t.X1[t.Capacity] = 0, t.Y1[t.Capacity] = 0, t.Z1[t.Capacity] = 0.05f;
  t.X2[t.Capacity] = 0, t.Y2[t.Capacity] = 90;
  BuildMemberFaces(purlin, 10);
  ASSERT_EQ(PointBuffer.Count, 19945);
  EXPECT_EQ(PointBuffer.Code[19942], -999);
  EXPECT_EQ(PointBuffer.Attr5[19943], -2);
  EXPECT_NEAR(PointBuffer.X[19941], 0, 1e-5);  // no margin in mode 10
  t.Y2[t.Capacity] = 0;
  BuildMemberFaces(purlin, 10);
  EXPECT_EQ(PointBuffer.Count, 0);
}

TEST_F(MemberOutlinesTest, MembersAroundOneMember) {
  CutPlaneFirst = 1, CutPlaneLast = 0;
  FaceCollectionCount = 1;
  BuildMemberFaces(rafter, 13);
  // The purlin crosses under the rafter: its six faces are collected.
  int heads = 0;
  for (int32_t i = 1; i < FaceCollectionCount; ++i)
    if (static_cast<int32_t>(PointBuffer.Attr5[i]) == purlin) ++heads;
  EXPECT_EQ(heads, 6);
  EXPECT_NEAR(MemberFrame.WY, std::sqrt(0.5), 1e-6);
  // A purlin far away is not a candidate.
  auto far = test::ReferencePurlinArgs();
  far.Y1 = far.Y2 = 20, far.Y3 = far.Y4 = far.Y7 = far.Y8 = 19.88f, far.Y5 = far.Y6 = 20;
  test::CreateReference(far);
  FaceCollectionCount = 1;
  BuildMemberFaces(rafter, 13);
  int members = 0;
  for (int32_t i = 1; i < FaceCollectionCount; ++i)
    if (PointBuffer.Attr5[i] != 0) ++members;
  EXPECT_EQ(members, 6);
}

TEST_F(MemberOutlinesTest, ProcessingBodiesAsPolylines) {
  auto& t = ElementTable;
  // A box processing: base point (2, 3, 0), axes x and y (the third axis -z), sizes 0.1, 0.05, 0.02.
  OpCode = 1;
  OpArg1 = 16, OpArg2 = 2, OpArg3 = 0, OpArg11 = static_cast<float>(purlin);
  OpPoint1X = 2, OpPoint1Y = 3, OpPoint1Z = 0;
  OpPoint2X = 1, OpPoint2Y = 0, OpPoint2Z = 0;
  OpPoint3X = 0, OpPoint3Y = 1, OpPoint3Z = 0;
  OpPoint4X = OpPoint4Y = OpPoint4Z = 0;
  OpPoint5X = 0.1f, OpPoint5Y = 0.05f, OpPoint5Z = 0.02f;
  OpPoint6X = OpPoint6Y = OpPoint6Z = 0;
  ProcessingRecordOps();
  const int32_t d = t.Count;
  LinkProcessingToMember(purlin, d);
  t.Mark[1] = purlin;
  PointCursor2 = 1;
  BuildMemberFacesAfterCuts(0, 23);
  ASSERT_EQ(PointBuffer.Count, 77000 + 20);
  EXPECT_NEAR(PointBuffer.X[77001], 2, 1e-6);
  EXPECT_NEAR(PointBuffer.Y[77001], 3, 1e-6);
  EXPECT_EQ(PointBuffer.Code[77001], 1);  // E.x on the start entry
  EXPECT_NEAR(PointBuffer.X[77002], 2.1, 1e-6);
  EXPECT_NEAR(PointBuffer.Z[77016], -0.02, 1e-6);  // the fourth face lies at z = -0.02
  for (int32_t i = 77001; i <= PointBuffer.Count; ++i) EXPECT_EQ(EdgeList.Index[i], d);
  // A single outline of four points: bottom 4, side lines 3 + 4, closing side 5, top 4 entries.
  t.Owner[d - 1] = 3;
  OpCode = 1;
  OpArg2 = 3, OpArg3 = 4;
  OpOutline1X = 0, OpOutline1Y = 0, OpOutline2X = 0.1f, OpOutline2Y = 0;
  OpOutline3X = 0.1f, OpOutline3Y = 0.05f, OpOutline4X = 0, OpOutline4Y = 0.05f;
  ProcessingRecordOps();
  const int32_t p = t.Count;
  LinkProcessingToMember(purlin, p);
  t.State[d] = StateDeleted;
  BuildMemberFacesAfterCuts(0, 23);
  EXPECT_EQ(PointBuffer.Count - 77000, 20);
  // Types 98 and 105 are not drawn.
  t.Param[p - 1] = 98;
  BuildMemberFacesAfterCuts(0, 23);
  EXPECT_EQ(PointBuffer.Count, 77000);
}

}  // namespace
}  // namespace vovida
