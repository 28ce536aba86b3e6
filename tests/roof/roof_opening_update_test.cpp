// Roof openings in the floor plan following the profile: a hole of four roof-face lines behind the
// plan member of an opening, an opening head and a rafter linked to it. The hole line of the
// opening's face moves onto the new face with its neighbours, and the rafter is linked to the
// profile's opening row.
#include "roof/profile_support/roof_opening_update.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "base/vb_math.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "profile_rafter_scene.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "geometry/element_surfaces.h"
#include "model/text_records.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "state/command_state.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class RoofOpeningTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    scene_ = test::BuildProfileMarkScene();
    R = scene_.mark;
    overlay_ = CurrentOverlay;
    CurrentRefRecord = R;
    const auto& t = ElementTable;
    x0_ = t.X1[R], y0_ = -t.Y1[R], s_ = SinDeg(t.Angle[R]), c_ = CosDeg(t.Angle[R]);
    CurrentOverlay = 2;
    // The opening head, the rafter that stops at the opening (links g-9..g-7, head g), the plan
    // member r of the opening, H closing its block, the hole lines at offsets 2 and 3 between
    // t = 1 and t = 2, and the hole's label.
    Drawing(203);
    head = Drawing(272);
    ElementTable.Param[head] = 298;
    const int32_t l9 = Drawing(203), l8 = Drawing(203), l7 = Drawing(203);
    ElementTable.Param[l9] = 4;  // the trimmer rafter, side flag 0
    ElementTable.Param[l8] = 1, ElementTable.X1[l8] = static_cast<float>(head);
    ElementTable.Param[l7] = 0;
    for (int i = 0; i < 6; ++i) Drawing(203);
    rafter = Member(10, 0.5, 1, 4, 1);
    ElementTable.Owner[rafter] = R;
    Member(-1, 0.5, 1, 4, 1);
    member = Member(131, 2.5, 1, 2.5, 2);
    H = Member(131, 2.5, 2, 2.5, 1);
    ElementTable.Code[H] = 203;  // the member's block ends here
    Member(5, 2, 1, 3, 1);
    Member(6, 3, 1, 3, 2);
    Member(5, 3, 2, 2, 2);
    Member(6, 2, 2, 2, 1);
    for (int32_t r = H + 1; r <= H + 4; ++r) ElementTable.Owner[r] = R, ElementTable.SubCode[r] = 6, ElementTable.Ref[r] = 31;
    Drawing(259);
    CurrentOverlay = overlay_;
    // The profile's opening: rows b.. of kind 131, its face row b + 1 ending at (3.5, -2.5), level
    // with the end of row b + 2.
    EditStepOps(3.2, -2, 3.2, -2.6, 1, 131, 0, 0);
    b = ElementTable.Count;
    EditStepOps(3.2, -2, 3.5, -2.5, 1, 131, 0, 0);
    EditStepOps(3.5, -2.5, 3.9, -2.5, 1, 131, 0, 0);
    for (int i = 0; i < 3; ++i) EditStepOps(3.5, -2.6, 3.2, -2.6, 1, 131, 0, 0);
  }

  void At(double h, double along, float& x, float& y) const {
    x = static_cast<float>(x0_ - along * s_ + h * c_);
    y = static_cast<float>(y0_ - h * s_ - along * c_);
  }
  double Offset(float x, float y) const { return (x - x0_) * c_ + (y0_ - y) * s_; }
  int32_t Member(int32_t kind, double h1, double t1, double h2, double t2, int digit = 1) {
    float x1, y1, x2, y2;
    At(h1, t1, x1, y1);
    At(h2, t2, x2, y2);
    EditStepOps(x1, y1, x2, y2, digit, kind, 0, 0);
    return ElementTable.Count;
  }
  int32_t Drawing(int32_t kind) {
    AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, static_cast<float>(kind), 1);
    return ElementTable.Count;
  }
  // The offsets of both ends of row r.
  void Ends(int32_t r, double& a, double& b) const {
    a = Offset(ElementTable.X1[r], ElementTable.Y1[r]);
    b = Offset(ElementTable.X2[r], ElementTable.Y2[r]);
  }

  // A trimmer element of the profile (head Param 130, second row's Param `type`): twenty rows of
  // kind 145 from c; the rows its faces and window are read from are set by the caller.
  int32_t Trimmer(int32_t type, float z2) {
    CurrentOverlay = overlay_;
    EditStepOps(3, -2, 3, -2.6, 1, 145, 0, 0);
    const int32_t c = ElementTable.Count;
    for (int i = 1; i < 20; ++i) EditStepOps(3, -2, 3, -2.6, 1, 145, 0, 0);
    ElementTable.Param[c] = 130, ElementTable.Param[c + 1] = type, ElementTable.Z2[c] = z2;
    return c;
  }
  static void Row(int32_t r, float x1, float y1, float x2, float y2) {
    auto& t = ElementTable;
    t.X1[r] = x1, t.Y1[r] = y1, t.X2[r] = x2, t.Y2[r] = y2;
  }
  double LineOffset(int32_t r) const { return Offset(ElementTable.X1[r], ElementTable.Y1[r]); }

  test::ProfileRafterScene scene_;
  int32_t R = 0, overlay_ = 0, head = 0, rafter = 0, member = 0, H = 0, b = 0;
  double x0_ = 0, y0_ = 0, s_ = 0, c_ = 1;
};

TEST_F(RoofOpeningTest, HoleBlockAndOpeningAreFoundAroundThePlanMember) {
  EXPECT_EQ(OpeningHoleBlockAfter(member), H);
  const OpeningScan s = ScanBackForOpening(H, 298);
  EXPECT_EQ(s.Head, head);
  EXPECT_EQ(s.Trimmer, rafter);
  EXPECT_EQ(s.SideFlag, 0);
  EXPECT_EQ(ScanBackForOpening(H, 297).Head, 0);  // an opening of the other kind is not this one
}

// A deleted opening: the line of face A (side flag 0) moves from offset 3 to 3.5, its neighbours
// follow it, the line of the other face stays, and the rafter's link names the opening row.
TEST_F(RoofOpeningTest, DeletedOpeningMovesTheHoleLineOfItsFaceAndRelinksTheRafter) {
  FollowDeletedOpening(b, member, 3.5, 0);
  double a = 0, e = 0;
  Ends(H + 2, a, e);
  EXPECT_NEAR(a, 3.5, 1e-4);
  EXPECT_NEAR(e, 3.5, 1e-4);
  Ends(H + 1, a, e);
  EXPECT_NEAR(std::max(a, e), 3.5, 1e-4);
  Ends(H + 4, a, e);
  EXPECT_NEAR(a, 2, 1e-4);
  EXPECT_NEAR(e, 2, 1e-4);
  ASSERT_FALSE(RafterRefitCalls.empty());  // and the rafter is divided anew
  EXPECT_EQ(RafterRefitCalls.back(), rafter);
  EXPECT_EQ(ElementTable.Owner[rafter - 8], b);
}

// An opening member whose old outline carries 4711: the hole line at the old face offset (3) moves
// to the face read from the opening's rows (3.5); a line elsewhere is not touched.
TEST_F(RoofOpeningTest, MarkedOpeningMemberMovesTheLineAtItsOldFace) {
  auto& t = ElementTable;
  CurrentOverlay = overlay_;
  double face = 0;
  int32_t side = -1;
  ASSERT_TRUE(OpeningFace(b, R, face, side));
  EXPECT_NEAR(face, 3.5, 1e-5);
  EXPECT_EQ(side, 1);  // face B: its second point gave it
  // The old outline: F, then F + 1 ending at the old face x 3, level with F + 2's end.
  EditStepOps(2.8, -2, 2.8, -2.6, 1, 145, 0, 0);
  const int32_t F = t.Count;
  t.Z2[F] = 4711;
  EditStepOps(2.8, -2, 3, -2.5, 1, 145, 0, 0);
  EditStepOps(3, -2.5, 3.4, -2.5, 1, 145, 0, 0);
  t.Ref[H + 4] = 0;  // the other line is no hole line of this profile
  PlanMode = 10;
  OpCode = static_cast<float>(F);
  ApplyProfileToolEdit(b, 0, 0, 3);
  double a = 0, e = 0;
  Ends(H + 2, a, e);
  EXPECT_NEAR(a, 3.5, 1e-4);
  EXPECT_NEAR(e, 3.5, 1e-4);
  Ends(H + 4, a, e);
  EXPECT_NEAR(a, 2, 1e-4);
  EXPECT_EQ(t.Owner[rafter - 7], 0);  // side flag 1 links through g - 7, which names no opening here
}

// A changed trimmer: the hole lines follow the faces its type gives (type 110 both faces, from rows
// c + 5 and c + 14; types 130 and 120 the one face of rows c + 4 and c + 5 with its side). A trimmer
// of type 110 with Z2 set, or of another type, leaves the hole alone.
TEST_F(RoofOpeningTest, ChangedTrimmerMovesTheHoleLinesOfItsFaces) {
  struct RowValues {
    int offset;
    float x1, y1, x2, y2;
  };
  struct Case {
    const char* name;
    int32_t type;
    float z2;
    std::vector<RowValues> rows;
    double faceA, faceB;  // the offsets of lines H + 2 and H + 4 afterwards
  } cases[] = {
      {"110: both faces", 110, 0, {{5, 2.0f, -2, 1.8f, -2}, {14, 3.0f, -2, 3.4f, -2}}, 3.4, 1.8},
      {"130: face A from the first point", 130, 0, {{4, 3.3f, -2.5f, 3.0f, -2}, {5, 3, -2, 3.9f, -2.6f}}, 3.3, 2},
      {"120: face B from the second point", 120, 0, {{4, 2.2f, -2.6f, 2.4f, -2.5f}, {5, 2.4f, -2.5f, 2.9f, -2.5f}}, 3, 2.4},
      {"110 with Z2 set", 110, 1, {{5, 2.0f, -2, 1.8f, -2}, {14, 3.0f, -2, 3.4f, -2}}, 3, 2},
      {"another type", 140, 0, {{4, 3.3f, -2.5f, 3.0f, -2}, {5, 3, -2, 3.9f, -2.6f}}, 3, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    const int32_t last = ElementTable.Count;
    const test::RowSnapshot before = test::TakeRows(1, last);
    const int32_t c = Trimmer(k.type, k.z2);
    for (const RowValues& v : k.rows) Row(c + v.offset, v.x1, v.y1, v.x2, v.y2);
    FollowChangedOpening(c, member);
    EXPECT_NEAR(LineOffset(H + 2), k.faceA, 1e-4);
    EXPECT_NEAR(Offset(ElementTable.X2[H + 2], ElementTable.Y2[H + 2]), k.faceA, 1e-4);
    EXPECT_NEAR(LineOffset(H + 4), k.faceB, 1e-4);
    // One step back brings the hole as it was, bit for bit.
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
    test::ReportRowDifferences(before, test::TakeRows(1, last));
  }
}

// The roof window behind the hole (polyline head G = H + 8, its label G - 2, G - 1 with the window's
// width 1.2): its surface is the outer rectangle on the trimmer's window edge (row c + 19, from
// offset 3.0 at height 2.0 to 3.6 at height 2.4) over the width, and the inner one 0.06 inside it;
// the label takes the window's designation.
TEST_F(RoofOpeningTest, ChangedRoofWindowTrimmerRebuildsTheWindowSurface) {
  auto& t = ElementTable;
  // A second opening member with its hole and window rows.
  CurrentOverlay = 2;
  const int32_t r2 = Member(131, 6.5, 1, 6.5, 2);
  const int32_t H2 = Member(131, 6.5, 2, 6.5, 1);
  t.Code[H2] = 203;
  Member(5, 6, 1, 7, 1);
  Member(6, 7, 1, 7, 2);
  Member(5, 7, 2, 6, 2);
  Member(6, 6, 2, 6, 1);
  Drawing(272);
  const int32_t label = Drawing(259);
  ASSERT_EQ(label, H2 + 6);
  t.Param[label] = 300;
  const int32_t width = Drawing(261);
  t.X2[width] = 1.2f;
  const int32_t G = Drawing(279);
  ASSERT_EQ(G, H2 + 8);
  float gx = 0, gy = 0;
  At(3.0, 1.0, gx, gy);
  AppendRecord(0, 0, gx, gy, gx, gy, 0, 0, static_cast<float>(-1), 1);
  ASSERT_EQ(t.X1[G + 1], gx);
  const int32_t c = Trimmer(130, 0);
  Row(c + 4, 3.3f, -2.5f, 3.0f, -2), Row(c + 5, 3, -2, 3.9f, -2.6f);
  Row(c + 19, 3.0f, -2.0f, 3.6f, -2.4f);
  Row(c + 17, 3.0f, -2.5f, 3.0f, -2.0f);
  GridText = "DFF 78/118";
  FollowChangedOpening(c, r2);
  ASSERT_EQ(ElementPolygonCount, 8);
  ASSERT_EQ(ElementPolygonFlag, 2);
  EXPECT_EQ(ElementPolygon.Flag2[1], 4);
  EXPECT_EQ(ElementPolygon.Flag2[2], 8);
  const int32_t rafter = t.Owner[R];
  const double p = t.IsRef(rafter) ? std::fabs(t.Angle[rafter]) : 0;
  const double dc = 0.06 * CosDeg(p), ds = 0.06 * SinDeg(p);
  const double ta = 1.0, tb = 1.0 - 1.2;
  struct Vertex {
    double offset, along, height;
    int flag;
  } expected[] = {{3.0, ta, 2.0, 0},
                  {3.0, tb, 2.0, 0},
                  {3.6, tb, 2.4, 0},
                  {3.6, ta, 2.4, 0},
                  {3.0 + dc, ta - 0.06, 2.0 + ds, 1},
                  {3.0 + dc, tb + 0.06, 2.0 + ds, 1},
                  {3.6 - dc, tb + 0.06, 2.4 - ds, 1},
                  {3.6 - dc, ta - 0.06, 2.4 - ds, 1}};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const Vertex& v = expected[i - 1];
    float x = 0, y = 0;
    At(v.offset, v.along, x, y);
    EXPECT_NEAR(ElementPolygon.X[static_cast<std::size_t>(i)], x, 1e-4);
    EXPECT_NEAR(ElementPolygon.Y[static_cast<std::size_t>(i)], y, 1e-4);
    EXPECT_NEAR(ElementPolygon.Z[static_cast<std::size_t>(i)], v.height, 1e-4);
    EXPECT_EQ(ElementPolygon.Flag[static_cast<std::size_t>(i)], v.flag);
  }
  // The window's slope length (from the edge's start to the trimmer's third point) and plane.
  EXPECT_NEAR(OpArg3, 0.5, 1e-5);
  EXPECT_NEAR(OpArg4, 0.5, 1e-5);
  EXPECT_LE(OpPoint1Z, 0);
  // The label: the window's designation, size 8.
  EXPECT_EQ(t.SubCode[label], 9);
  EXPECT_EQ(t.Z2[label], 8);
}

// A roof window stored as a face of the plan: the face is rewritten from the new rectangles and the
// row before its head keeps the window's width.
TEST_F(RoofOpeningTest, ChangedRoofWindowRewritesItsStoredFace) {
  auto& t = ElementTable;
  // A second opening member with its hole, the window's face stored right behind the hole lines.
  CurrentOverlay = 2;
  const int32_t r2 = Member(131, 6.5, 1, 6.5, 2);
  const int32_t H2 = Member(131, 6.5, 2, 6.5, 1);
  t.Code[H2] = 203;
  Member(5, 6, 1, 7, 1);
  Member(6, 7, 1, 7, 2);
  Member(5, 7, 2, 6, 2);
  Member(6, 6, 2, 6, 1);
  auto& P = ElementPolygon;
  P.Ensure(4);
  float x = 0, y = 0;
  const double corners[4][2] = {{7.0, 1.0}, {7.0, -0.2}, {7.6, -0.2}, {7.6, 1.0}};
  for (int i = 1; i <= 4; ++i) {
    At(corners[i - 1][0], corners[i - 1][1], x, y);
    P.X[static_cast<std::size_t>(i)] = x, P.Y[static_cast<std::size_t>(i)] = y, P.Z[static_cast<std::size_t>(i)] = 2;
  }
  ElementPolygonCount = 4, ElementPolygonFlag = 1, P.Flag2[1] = 4;
  OpCode = 1, OpArg1 = 1, OpArg2 = 127, OpArg3 = 0, OpArg5 = 300, OpArg7 = 0, OpArg8 = 9;
  OpPoint1X = 0, OpPoint1Y = 0, OpPoint1Z = -1, OpPoint2X = 1, OpPoint2Y = 0, OpPoint2Z = 0;
  UpdateElementSurfaces();
  const int32_t G = VbRoundInt32(OpArg1);
  ASSERT_EQ(G, H2 + 7);
  ASSERT_EQ(t.Kind[H2 + 5], 272);
  ASSERT_EQ(t.Param[G - 1], 300);
  t.X2[G - 1] = 1.2f;
  CurrentOverlay = overlay_;
  const int32_t c = Trimmer(130, 0);
  Row(c + 4, 3.3f, -2.5f, 3.0f, -2), Row(c + 5, 3, -2, 3.9f, -2.6f);
  Row(c + 19, 3.0f, -2.0f, 3.6f, -2.4f);
  Row(c + 17, 3.0f, -2.5f, 3.0f, -2.0f);
  FollowChangedOpening(c, r2);
  EXPECT_EQ(t.SubCode[G], 127);
  EXPECT_NEAR(t.Angle[G], 0.5, 1e-5);  // the slope length
  EXPECT_EQ(t.X2[G - 1], 1.2f);        // the width stays for the next change
  EXPECT_EQ(t.Y2[G - 1], 1.2f);
  EXPECT_EQ(t.Z2[G - 1], 0);
  EXPECT_LE(t.Z1[G], 0);  // the window's normal points down
}

// A trimmer element whose old outline carries the marker: the hole line at its old face follows,
// and the opening's rafter is linked to the element row the marker, the element's Z2 and the
// profile side name (b or b + 2).
TEST_F(RoofOpeningTest, MarkedTrimmerElementLinksTheRafterToItsNamedRow) {
  auto& t = ElementTable;
  t.Param[rafter - 9] = 1;  // a rafter at the opening, not its trimmer rafter
  struct Case {
    int32_t marker;
    float z2;
    int32_t linked;  // 0: the element row c, 2: c + 2
  } cases[] = {{4711, 0, 0}, {4711, 1, 2}, {4712, 0, 2}, {4712, 1, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.marker << " Z2 " << k.z2);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    const int32_t last = t.Count;
    const test::RowSnapshot before = test::TakeRows(1, last);
    t.Param[head] = k.marker == 4711 ? 298 : 297;
    const int32_t c = Trimmer(130, k.z2);
    Row(c + 4, 3.5f, -2.5f, 3.2f, -2), Row(c + 5, 3.2f, -2, 3.9f, -2.6f);  // face 3.5, side flag 0
    EditStepOps(2.8, -2, 2.8, -2.6, 1, 145, 0, 0);
    const int32_t F = t.Count;
    t.Z2[F] = static_cast<float>(k.marker);
    EditStepOps(2.8, -2, 3, -2.5, 1, 145, 0, 0);
    EditStepOps(3, -2.5, 3.4, -2.5, 1, 145, 0, 0);
    PlanMode = 10;
    OpCode = static_cast<float>(F);
    ApplyProfileToolEdit(c, 0, 0, 3);
    EXPECT_NEAR(LineOffset(H + 2), 3.5, 1e-4);
    EXPECT_NEAR(LineOffset(H + 4), 2, 1e-4);
    EXPECT_EQ(t.Owner[rafter - 8], c + k.linked);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    t.Param[head] = 298;
    test::ReportRowDifferences(before, test::TakeRows(1, last));
  }
}

// A change made in the profile view (plan mode 10) is one undo step of that view: undo there brings
// every row back bit for bit. (Undo from another view first shows the step's view; only a second
// undo or the revert of the running step reaches its rows.)
TEST_F(RoofOpeningTest, UndoInTheProfileViewRestoresTheMarkedChange) {
  auto& t = ElementTable;
  CurrentOverlay = overlay_;
  PlanMode = 10;
  EditStepOps(2.8, -2, 2.8, -2.6, 1, 145, 0, 0);
  const int32_t F = t.Count;
  t.Z2[F] = 4711;
  EditStepOps(2.8, -2, 3, -2.5, 1, 145, 0, 0);
  EditStepOps(3, -2.5, 3.4, -2.5, 1, 145, 0, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t last = t.Count;
  const test::RowSnapshot before = test::TakeRows(1, last);
  OpCode = static_cast<float>(F);
  ApplyProfileToolEdit(b, 0, 0, 3);
  ASSERT_NEAR(LineOffset(H + 2), 3.5, 1e-4);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 999);
  EXPECT_EQ(PlanMode, 10);
  test::ReportRowDifferences(before, test::TakeRows(1, last));
}

// A hole line whose first point lies more than 0.001 from the old face position stays.
TEST_F(RoofOpeningTest, LineAwayFromTheOldFaceStays) {
  auto& t = ElementTable;
  CurrentOverlay = overlay_;
  EditStepOps(2.8, -2, 2.8, -2.6, 1, 145, 0, 0);
  const int32_t F = t.Count;
  t.Z2[F] = 4711;
  EditStepOps(2.8, -2, 3.0015, -2.5, 1, 145, 0, 0);
  EditStepOps(3.0015, -2.5, 3.4, -2.5, 1, 145, 0, 0);
  PlanMode = 10;
  OpCode = static_cast<float>(F);
  ApplyProfileToolEdit(b, 0, 0, 3);
  EXPECT_NEAR(LineOffset(H + 2), 3, 1e-5);
  EXPECT_NEAR(LineOffset(H + 4), 2, 1e-5);
}

}  // namespace
}  // namespace vovida
