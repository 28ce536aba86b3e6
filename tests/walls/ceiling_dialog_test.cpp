// The ceiling dialog: outlines clicked into the floor plan (point by point, a rectangle along the
// beam direction), their orientation, edge allowance and height; the floor plan's outline taken
// over with its refusals; the direction picture's quarter turns; the roof elements' thickness
// checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "geometry/point_buffer.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/element_input_registers.h"
#include "state/element_polygon.h"
#include "state/main_window_state.h"
#include "state/roof_plan_state.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "roof/profile_marks.h"
#include "support/roof_plan_builder.h"
#include "walls/ceiling_dialog.h"
#include "walls_test_support.h"

namespace vovida::test {
namespace {

namespace hl = platform::headless;

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, z = 0;  // sides x0 <= x1, centre (y0, y1)
  int32_t count = 0;
};

class CeilingDialogTest : public WallsTest {
 protected:
  void SetUp() override {
    WallsTest::SetUp();
    WriteProjectStartRows();
    StoreyHeights[1] = 0, StoreyHeights[2] = 2.8f;
    UpperStoreyCount = 2, CurrentStorey = 1;
    RoofPlanTool = 26;
    CeilingThickness = 0.22f;
    CeilingBeamDirection = 0;
    WorkLong17 = 4712;
    CurrentOverlay = 2;
  }
  void TearDown() override {
    frmDecke.Reset();
    WallsTest::TearDown();
  }

  forms::frmDecke& Dialog(int inputKind, bool bottom, double allowance, double height) {
    MemberProfileTable(3, 40) = static_cast<float>(CurrentStorey * 100 + (bottom ? 10 : 0) + inputKind);
    MemberProfileTable(1, 40) = static_cast<float>(allowance);
    MemberProfileTable(2, 40) = static_cast<float>(height);
    forms::frmDecke& d = *frmDecke;
    return d;
  }

  static void Click(double x, double y, int pick = 1, int32_t record = 0) {
    OpCode = 3;
    OpArg1 = static_cast<float>(record), OpArg2 = 10, OpArg3 = static_cast<float>(pick);
    OpArg4 = static_cast<float>(x), OpArg5 = static_cast<float>(y);
    CeilingOps();
  }

  // The element made last: its two side lengths (the shorter first, from its own frame), its
  // centre in the plan and the height of its outline.
  static Box Outline() {
    Box b;
    const auto& e = ElementPolygon;
    b.count = e.Flag2.size() > 1 ? e.Flag2[1] : 0;
    double u0 = 1e30, u1 = -1e30, v0 = 1e30, v1 = -1e30;
    for (int32_t k = 1; k <= b.count; ++k) {
      u0 = std::min<double>(u0, e.X[static_cast<size_t>(k)]), u1 = std::max<double>(u1, e.X[static_cast<size_t>(k)]);
      v0 = std::min<double>(v0, e.Y[static_cast<size_t>(k)]), v1 = std::max<double>(v1, e.Y[static_cast<size_t>(k)]);
    }
    b.x0 = std::min(u1 - u0, v1 - v0), b.x1 = std::max(u1 - u0, v1 - v0);
    // The element's marker at its centre (y stored negated), with the plan label row before it
    // whose Z1 is the outline's height.
    for (int32_t r = ElementTable.Count; r > 3; --r)
      if (ElementTable.Kind[r] == ElementKind::CeilingElement) {
        b.y0 = ElementTable.X1[r], b.y1 = -ElementTable.Y1[r], b.z = ElementTable.Z1[r - 2];
        break;
      }
    return b;
  }

  static int32_t CeilingMarkers() {
    int32_t n = 0;
    for (int32_t r = 1; r <= ElementTable.Count; ++r) n += ElementTable.Kind[r] == ElementKind::CeilingElement;
    return n;
  }
};

TEST_F(CeilingDialogTest, PointByPointOutlinesEitherWayRoundShrinkByANegativeAllowance) {
  struct Case {
    std::vector<std::pair<double, double>> pts;
    bool bottom;
    double z;
  };
  const std::vector<Case> cases = {
      {{{0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}}, false, 2.5},
      {{{20, 0}, {20, 8}, {30, 8}, {30, 0}, {20.00005, -0.00005}}, true, 2.72},  // clockwise; closed within 0.0001
  };
  for (const Case& c : cases) {
    Dialog(0, c.bottom, -0.05, 2.5);
    const int32_t before = CeilingMarkers();
    for (size_t i = 0; i < c.pts.size(); ++i) {
      Click(c.pts[i].first, c.pts[i].second);
      if (i + 1 < c.pts.size()) {
        EXPECT_EQ(PointBuffer.Count, static_cast<int32_t>(i + 1));
      }
    }
    EXPECT_EQ(PointBuffer.Count, 0) << "a finished outline starts the next one afresh";
    EXPECT_EQ(CeilingMarkers(), before + 1);
    const Box b = Outline();
    EXPECT_EQ(b.count, 4);
    EXPECT_NEAR(b.x0, 7.9, 1e-4);
    EXPECT_NEAR(b.x1, 9.9, 1e-4);
    EXPECT_NEAR(b.y0, c.pts[0].first + 5, 1e-4);
    EXPECT_NEAR(b.y1, 4, 1e-4);
    EXPECT_NEAR(b.z, c.z, 1e-5);
    frmDecke.Reset();
  }
}

TEST_F(CeilingDialogTest, ARectangleRunsAlongTheBeamDirectionAndAClickWithoutAPointIsRefused) {
  Dialog(1, false, 0, 2.8);
  // A click that picked no point: the outline stays as it was.
  hl::ExpectMsgBox(platform::MbResultOk, UiText[118]);
  Click(1, 1, 2);
  EXPECT_EQ(PointBuffer.Count, 0);
  Click(0, 0);
  EXPECT_EQ(PointBuffer.Count, 1) << "the first corner is an ordinary first point";
  Click(4, 3);
  EXPECT_EQ(PointBuffer.Count, 0);
  Box b = Outline();
  EXPECT_EQ(b.count, 4);
  EXPECT_NEAR(b.x0, 3, 1e-4);
  EXPECT_NEAR(b.x1, 4, 1e-4);
  // Turned by 45 degrees the rectangle's sides run diagonally: the corners (0, 0) and (2, 0)
  // give a square of side sqrt(2) standing on its corner.
  CeilingBeamDirection = 45;
  Click(0, 0);
  Click(2, 0);
  b = Outline();
  EXPECT_NEAR(b.x0, std::sqrt(2.0), 1e-4);
  EXPECT_NEAR(b.x1, std::sqrt(2.0), 1e-4);
}

TEST_F(CeilingDialogTest, TheDirectionPictureTurnsByQuarterTurnsHalvesToEven) {
  forms::frmDecke& d = Dialog(0, false, 0, 2.8);
  // A click at direction b from the centre (800, 500); lines of angle b run along (cos b, -sin b).
  auto clickAt = [&](double b, double r = 300) {
    d.Picture2_MouseUp(static_cast<float>(800 + r * std::cos(b * M_PI / 180)), static_cast<float>(500 - r * std::sin(b * M_PI / 180)));
    return CeilingBeamDirection;
  };
  struct Case {
    double from, at, expected;
  };
  for (const Case& c : {Case{0, 45, 0}, Case{0, 135, 180}, Case{0, 100, 90}, Case{90, 170, 180}, Case{170, -100, -100}}) {
    CeilingBeamDirection = static_cast<float>(c.from);
    EXPECT_NEAR(clickAt(c.at), c.expected, 1e-3) << c.from << " clicked at " << c.at;
  }
  EXPECT_EQ(d.Text1[3].Text(), "-100");
  CeilingBeamDirection = 0;
  EXPECT_EQ(clickAt(90, 700), 0) << "a click far from the centre is ignored";
}

TEST_F(CeilingDialogTest, TheFloorPlansOutlineIsTakenOverOrRefused) {
  forms::frmDecke& d = Dialog(0, false, 0.1, 2.5);
  d.Text1[1].SetText("2.5");
  const std::string title = UiText[3477];
  // Refusals: not the floor plan, no height, no thickness, no outline.
  CurrentOverlay = 3;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3476]);
  d.Command1_Click();
  CurrentOverlay = 2;
  d.Text1[1].SetText("");
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3478]);
  d.Command1_Click();
  d.Text1[1].SetText("2.5");
  CeilingThickness = 0;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3480]);
  d.Command1_Click();
  CeilingThickness = 0.22f;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3481]);
  d.Command1_Click();
  EXPECT_EQ(CeilingMarkers(), 0);
  // Four outer wall lines: one ceiling, widened by the allowance.
  const double pts[5][2] = {{0, 0}, {10, 0}, {10, 8}, {0, 8}, {0, 0}};
  for (int i = 0; i < 4; ++i) EditStepOps(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 8, 2, 0, 0);
  d.Command1_Click();
  ASSERT_EQ(CeilingMarkers(), 1);
  const Box b = Outline();
  EXPECT_NEAR(b.x0, 8.2, 1e-4);
  EXPECT_NEAR(b.x1, 10.2, 1e-4);
  EXPECT_NEAR(b.y0, 5, 1e-4);
  EXPECT_NEAR(b.y1, 4, 1e-4);
  EXPECT_NEAR(b.z, 2.5, 1e-5);
}

TEST_F(CeilingDialogTest, RoofElementThicknessLimitsAndNoActiveFace) {
  RoofPlanTool = 27;
  forms::frmDecke& d = *frmDecke;
  RoofElementAllFaces = 0;
  CurrentRefRecord = 0;
  for (float bad : {1.0f, 0.005f}) {
    RoofElementThickness = bad;
    hl::ExpectMsgBox(platform::MbResultOk, UiText[bad > 0.5f ? 4417 : 4418]);
    d.Command2_Click();
  }
  // The limits themselves are accepted; no face is the active one: nothing, and no message.
  const int32_t count = ElementTable.Count;
  for (float ok : {0.99f, 0.01f}) {
    RoofElementThickness = ok;
    d.Command2_Click();
  }
  EXPECT_EQ(ElementTable.Count, count);
}

TEST_F(CeilingDialogTest, TheRoofPlanToolsOpenTheDialogInTheirStoreysOnly) {
  // A ceiling in storey 0 of a house with two upper storeys, a roof element below the top storey.
  CurrentStorey = 0;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[4231]);
  EXPECT_FALSE(ShowCeilingDialog(500));
  RoofPlanTool = 27, CurrentStorey = 1;
  hl::ExpectMsgBox(platform::MbResultOk, UiText[3424]);
  EXPECT_FALSE(ShowCeilingDialog(500));
  EXPECT_FALSE(frmDecke.Loaded());
  // In the top storey the roof element dialog opens with its own frames and caption.
  CurrentStorey = 2;
  ASSERT_TRUE(ShowCeilingDialog(500));
  forms::frmDecke& d = *frmDecke;
  EXPECT_EQ(d.Caption(), UiText[4414]);
  EXPECT_TRUE(d.Frame4.Visible());
  EXPECT_FALSE(d.Frame5.Visible());
  EXPECT_EQ(d.Top(), 500);
  EXPECT_EQ(d.Height(), 5100);
  // Switching to the ceiling tool loads it afresh as the ceiling dialog.
  RoofPlanTool = 26, CurrentStorey = 1;
  ASSERT_TRUE(ShowCeilingDialog(500));
  EXPECT_EQ(frmDecke->Caption(), UiText[3422]);
  EXPECT_FALSE(frmDecke->Frame4.Visible());
  EXPECT_TRUE(frmDecke->Frame5.Visible());
  EXPECT_EQ(frmDecke->Height(), 7100);
}

TEST_F(CeilingDialogTest, RoofElementsLieOnEveryFaceOfAGableRoofWithTheirEavesShifted) {
  // A gable roof over 10 m by 8 m: two faces, each on its profile mark.
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  RoofPlan plan({{0, 0}, {0, 8}, {10, 8}, {10, 0}});
  const int32_t profile = plan.Profile(-0.5, 2.5, 4, 45);
  const int32_t m1 = plan.Mark(2, 90, profile);
  plan.Mark(4, -90, profile);
  plan.Overhang(1, 0.3);
  plan.Overhang(3, 0.3);
  UpdateProfileMarks(3, 0, 0);
  RoofPlanTool = 27;
  RoofElementThickness = 0.2f;
  CurrentOverlay = 2;
  forms::frmDecke& d = *frmDecke;
  // The active face only.
  RoofElementAllFaces = 0;
  CurrentRefRecord = m1;
  d.Command2_Click();
  ASSERT_EQ(CeilingMarkers(), 1);
  // Its outline: verge, eaves, verge, ridge. The level edge that runs against the face's direction is shifted by the rafter depth's
  // reach along the fall line (0.2 at 45 degrees); the verges run along the fall line (no shift)
  // and the other level edge keeps its place. Every edge carries the depth.
  const auto& e = ElementPolygon;
  ASSERT_EQ(e.Flag2[1], 4);
  int shifted = 0;
  for (size_t k = 1; k <= 4; ++k) {
    EXPECT_NEAR(e.Value4[k], 0.2, 1e-5);
    if (std::fabs(e.Value5[k]) > 1e-6) {
      ++shifted;
      EXPECT_NEAR(std::fabs(e.Value5[k]), 0.2, 1e-4);
      EXPECT_NEAR(e.Y[k], e.Y[k % 4 + 1], 1e-4) << "a level edge";
    }
  }
  EXPECT_EQ(shifted, 1);
  // All faces: one element more for each face.
  RoofElementAllFaces = -1;
  d.Command2_Click();
  EXPECT_EQ(CeilingMarkers(), 3);
}

}  // namespace
}  // namespace vovida::test
