// Roof openings in the floor plan following the profile: a hole of four roof-face lines behind the
// plan member of an opening, an opening head and a rafter linked to it. The hole line of the
// opening's face moves onto the new face with its neighbours, and the rafter is linked to the
// profile's opening row.
#include "roof/profile_support/roof_opening_update.h"

#include <cmath>

#include "base/param_block.h"
#include "base/trig.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "profile_rafter_scene.h"
#include "roof/profile_support/face_rafter_refit.h"
#include "roof/profile_support/profile_tool_edit.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "support/fixture.h"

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

}  // namespace
}  // namespace vovida
