// The purlin tools on a curved rafter: the notch line is the rafter's outline moved by the depth
// left above the notch, the notch record takes the foot on the outline, its lengths along it and the
// local pitch; an outline that answers nothing keeps the straight values and hides the notch
// label. A re-run asks for the notch record's label and regenerates the dimension chains; undo
// gives the block back. The sketch after the notch offsets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "base/trig.h"
#include "curved_rafter_ring.h"
#include "editing/element_dimensions.h"
#include "model/dimension_ops.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "platform/headless/recorder_surface.h"
#include "profile_rafter_scene.h"
#include "roof/profile_tools/profile_member_build.h"
#include "roof/profile_tools/profile_sketch.h"
#include "roof/profile_tools/purlin_tool.h"
#include "roof/profile_tools/rafter_tool.h"
#include "roof/roof_face_ops.h"
#include "roof_plan_builder.h"
#include "shell/tool_panel.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"
#include "support/row_snapshot.h"

namespace vovida {
namespace {

class PurlinCurvedRafterTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    test::ProfileRafterScene scene = test::BuildOpenProfileRafterScene();
    plan_ = std::move(scene.plan);
    mark_ = scene.mark;
    rafter_ = scene.rafter;
    line_ = CurrentRafterLine();
    const auto& t = ElementTable;
    xR_ = t.X1[rafter_], hR_ = -t.Y1[rafter_], xS_ = t.X2[rafter_], hS_ = -t.Y2[rafter_];
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileValueC = 0;
  }

  // The rafter's top line kinked at two thirds of the way up, raised by `lift` there.
  void Curve(double lift, float depth = 0.26f) {
    xK_ = xR_ + (xS_ - xR_) * 2 / 3, hK_ = hR_ + (hS_ - hR_) * 2 / 3 + lift;
    test::MakeCurvedRafter(rafter_, {{xR_, -hR_}, {xK_, -hK_}, {xS_, -hS_}}, depth);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  }

  ProfileMemberInput Purlin(int32_t tool, std::array<int32_t, 6> options, float p6) const {
    ProfileMemberInput in;
    in.Tool = tool;
    in.Mark = mark_;
    in.Options = options;
    in.Params[0] = 0.14f;
    in.Params[1] = 0.20f;
    in.Params[2] = 0.05f;  // square depth of rafter left above the notch
    in.Params[6] = p6;
    return in;
  }

  std::unique_ptr<test::RoofPlan> plan_;
  int32_t mark_ = 0, rafter_ = 0;
  RafterLine line_;
  double xR_ = 0, hR_ = 0, xS_ = 0, hS_ = 0, xK_ = 0, hK_ = 0;
};

// One straight piece of the top line from (x0, h0) at `pitch`, `before` along the line before it,
// `total` the whole line's length.
struct Piece {
  double x0, h0, pitch, before, total;
  double Height(double x, double o) const { return h0 + (x - x0) * TanDeg(pitch) - o / CosDeg(pitch); }
  double X(double h, double o) const { return x0 + (h - h0) / TanDeg(pitch) + o / SinDeg(pitch); }
  double Along(double x) const { return before + (x - x0) / CosDeg(pitch); }
};

TEST_F(PurlinCurvedRafterTest, NotchFromTheOutline) {
  auto& t = ElementTable;
  constexpr double Pi = 3.14159265358979;
  struct Case {
    std::string name;
    double lift;
    int32_t tool;
    std::array<int32_t, 6> options;
    float p6;
    int piece;  // 0 the lower piece, 1 the upper one
  };
  const double mid = 0;  // p6 of the height rule set below from the piece
  const Case cases[] = {
      {"middle purlin, outer edge given, along the straight rafter", 0, 5, {5, 1, 0, 0, 0, 0}, 2.0f, 0},
      {"middle purlin, outer edge given, kinked", 0.3, 5, {5, 1, 0, 0, 0, 0}, 2.0f, 0},
      {"middle purlin, top edge given, kinked", 0.3, 5, {5, 3, 0, 0, 0, 0}, static_cast<float>(mid), 0},
      {"ridge purlin, distance from the ridge, kinked", 0.3, 2, {5, 10, 0, 0, 0, 0}, 1000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Curve(c.lift);
    const double lenLow = std::hypot(xK_ - xR_, hK_ - hR_), lenHigh = std::hypot(xS_ - xK_, hS_ - hK_);
    const Piece low{xR_, hR_, std::atan((hK_ - hR_) / (xK_ - xR_)) * 180 / Pi, 0, lenLow + lenHigh};
    const Piece high{xK_, hK_, std::atan((hS_ - hK_) / (xS_ - xK_)) * 180 / Pi, lenLow, lenLow + lenHigh};
    const Piece& on = c.piece == 0 ? low : high;
    ProfileMemberInput in = Purlin(c.tool, c.options, c.p6);
    double A = 0, B = 0;
    if (c.options[1] == 3) {
      B = on.Height(xR_ + (xK_ - xR_) / 2, 0);  // a top edge half way up the lower piece
      in.Params[6] = static_cast<float>(B);
      A = on.X(B, 0.05);
    } else {
      A = c.tool == 2 ? xS_ - 0.07 : 2.0;
      B = on.Height(A, 0.05);
    }
    RoofFaceOpRequests.clear();
    const int32_t H = BuildProfileMember(in);
    ASSERT_GT(H, 0);
    EXPECT_EQ(RoofFaceOpRequests.back(), 7);
    EXPECT_NEAR(ProfileValueA, A, 2e-4);
    EXPECT_NEAR(ProfileValueB, B, 2e-4);
    EXPECT_NEAR(ProfileValueK, 0.26, 1e-6);  // the depth kept with the outline
    EXPECT_NEAR(ProfilePitch, on.pitch, 1e-3);
    if (c.lift == 0) {
      EXPECT_NEAR(ProfileValueB, line_.Top(2.0) - 0.05 / CosDeg(30), 2e-4);
    }
    // The notch record at the foot of the corner on the outline, 0.05 square above it.
    const double footX = A - 0.05 * SinDeg(on.pitch), footH = B + 0.05 * CosDeg(on.pitch);
    EXPECT_EQ(t.Kind[H - 5], 250);
    EXPECT_EQ(t.Owner[H - 5], 300);
    EXPECT_NEAR(t.X1[H - 5], footX, 2e-4);
    EXPECT_NEAR(t.Y1[H - 5], footH, 2e-4);
    EXPECT_NEAR(t.Z1[H - 5], on.total - on.Along(footX), 2e-4);
    EXPECT_NEAR(t.Z2[H - 5], on.Along(footX), 2e-4);
    EXPECT_NEAR(t.X2[H - 5], 0, 1e-6);
    EXPECT_NEAR(t.Angle[H - 5], on.pitch, 1e-3);
    // The notch label: shown on a curved rafter, beside the notch.
    EXPECT_EQ(t.State[H - 3], StateShown);
    EXPECT_NEAR(t.Z1[H - 3], 0.05, 2e-4);
    EXPECT_NEAR(t.X2[H - 3], 100, 1e-6);
    EXPECT_NEAR(t.Angle[H - 4], on.pitch, 1e-3);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
    t.Param[rafter_ + 1] = 0;
  }
}

// An outline without a usable edge: the straight rafter's values, the straight notch record and no
// notch label.
TEST_F(PurlinCurvedRafterTest, OutlineThatAnswersNothingKeepsTheStraightForm) {
  const auto& t = ElementTable;
  test::MakeCurvedRafter(rafter_, {{1, -2}, {1, -2}, {1, -2}}, 0.2f);
  const int32_t H = BuildProfileMember(Purlin(5, {5, 1, 0, 0, 0, 0}, 2.0f));
  ASSERT_GT(H, 0);
  EXPECT_NEAR(ProfileValueB, line_.Top(2.0) - 0.05 / CosDeg(30), 1e-5);
  EXPECT_EQ(t.Kind[H - 5], 204);
  EXPECT_NEAR(t.Z1[H - 5], (xS_ - 2.0) / CosDeg(30), 1e-4);
  EXPECT_EQ(t.State[H - 3], StateDeleted);
  EXPECT_NEAR(t.X2[H - 3], 450, 1e-6);
}

// A re-run on the curved rafter rewrites the block in place, asks for the notch record's label and
// regenerates the profile's dimension chains; undo gives every row back.
TEST_F(PurlinCurvedRafterTest, RerunLabelsAndUndo) {
  Curve(0.3);
  const int32_t H = BuildProfileMember(Purlin(5, {5, 1, 0, 0, 0, 0}, 2.0f));
  ASSERT_GT(H, 0);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  const int32_t count = ElementTable.Count;
  const test::RowSnapshot before = test::TakeRows(H - 7, H + 3);
  SettingsMatrix(7, 31) = 1;
  DimensionRequests.clear();
  ElementDimensionRequests.clear();
  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  ProfileTool = 5;
  SelectedIndex = -1;
  WallFlag = 1;
  WallLoopIndex = H;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = 0.14f, ProfileToolParams[1] = 0.20f, ProfileToolParams[2] = 0.08f;
  ProfileToolParams[4] = ProfileToolParams[5] = 0, ProfileToolParams[6] = 1.8f;
  WorkLong17 = 4712;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr5(ev, inp, a, b);
  EXPECT_EQ(ElementTable.Count, count);
  EXPECT_EQ(ElementTable.Kind[H - 5], 250);
  EXPECT_NEAR(ElementTable.Z1[H - 3], 0.08, 2e-4);
  // The notch record asks once more than a rewritten row without a label of its own.
  auto asked = [](int32_t row) {
    int n = 0;
    for (const DimensionRequest& d : DimensionRequests) n += d.Row == row ? 1 : 0;
    return n;
  };
  EXPECT_EQ(asked(H - 5), asked(H - 4) + 1);
  ASSERT_EQ(ElementDimensionRequests.size(), 1u);
  EXPECT_EQ(ElementDimensionRequests[0].Operation, 1);
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  test::ReportRowDifferences(before, test::TakeRows(H - 7, H + 3));
}

// The notch offsets move the sketch's notch point: 0.07 of a 0.14 wide purlin is the sketch's
// middle, 0.10 of a 0.20 high one half way down; the foot follows on the 26.56 degree sketch rafter.
TEST_F(PurlinCurvedRafterTest, NotchOffsetsMoveTheSketchPoint) {
  ProfileMemberInput in = Purlin(5, {5, 1, 0, 0, 0, 0}, 2.0f);
  in.Params[4] = 0.07f;
  in.Params[5] = 0.10f;
  ASSERT_GT(BuildProfileMember(in), 0);
  // BuildProfileMember resets the offsets at the start: only an explicit re-run keeps them.
  const PurlinSketchNotch& n = PurlinNotchSketch;
  EXPECT_EQ(n.Q1X, -300);
  EXPECT_EQ(n.Q1Y, 1050);
  EXPECT_EQ(n.Q2X, -525);
  EXPECT_EQ(n.Q2Y, 650);
  const int32_t H = PurlinBlockRecord;
  EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
  CurrentRefRecord = mark_;
  CurrentOwnerRecord = rafter_;
  ProfileTool = 5;
  SelectedIndex = -1;
  WallFlag = 1;
  WallLoopIndex = H;
  ProfileToolParams.fill(1000);
  ProfileToolParams[0] = 0.14f, ProfileToolParams[1] = 0.20f, ProfileToolParams[2] = 0.2f;
  ProfileToolParams[4] = 0.07f, ProfileToolParams[5] = 0.10f, ProfileToolParams[6] = 2.0f;
  WorkLong17 = 4712;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr5(ev, inp, a, b);
  EXPECT_EQ(n.Q1X, 0);
  EXPECT_EQ(n.Q1Y, 1525);
  const double c = CosDeg(26.56), s = SinDeg(26.56);
  const double q2x = std::nearbyint(-525 + c * c * 300 - c * s * 475);
  EXPECT_EQ(n.Q2X, q2x);
  EXPECT_EQ(n.Q2Y, std::nearbyint(650 - TanDeg(26.56) * (q2x + 525)));
}

// The mark of a set value: two grey circles and the grey line between them, mirrored with the side.
TEST_F(PurlinCurvedRafterTest, SketchPointMarks) {
  using platform::headless::DrawRecord;
  using platform::headless::RecorderSurface;
  auto& rec = static_cast<RecorderSurface&>(Form1->Bild8.GetSurface());
  for (const int side : {1, -1}) {
    SCOPED_TRACE(side);
    ProfileSide = side;
    rec.ClearRecords();
    SketchPointMarks(-300, 1050, 0, 1525);
    EXPECT_EQ(rec.Count(DrawRecord::Op::Ellipse), 2u);
    EXPECT_EQ(rec.Count(DrawRecord::Op::Line), 1u);
    for (const DrawRecord& r : rec.Records()) {
      if (r.op != DrawRecord::Op::Line) continue;
      ASSERT_EQ(r.points.size(), 2u);
      // The first point lies left of the picture's middle on side +1 and right of it on side -1.
      EXPECT_EQ(r.points[0].X < r.points[1].X, side == 1);
    }
  }
}

}  // namespace
}  // namespace vovida
