// The brace tool: its corners for the two-point and the pitch path on both sketch sides, the
// points given in the other order, a pitch out of range, and ends that would cross.
#include "roof/profile_tools/brace_tool.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "drawing/redraw.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/message_box.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "model/ui_text.h"
#include "roof/upcalls.h"
#include "roof/profile_mark_records.h"
#include "profile_rafter_scene.h"
#include "roof_plan_builder.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/profile_tool_state.h"
#include "state/roof_tool_presets.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

struct Corner {
  double x, h;
};

class BraceToolTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    plan_ = test::BuildProfileMarkScene().plan;
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ProfileSide = 1;
    ProfileBaseX = 0;
  }

  // One run with every value given; returns the outline's head row or 0.
  int32_t Run(int sigma, std::array<int32_t, 3> slots, std::array<float, 10> p) {
    SavedSketchSide = sigma;
    SetToolFlag(ToolFlagsA, 0, 9, slots[0]);
    SetToolFlag(ToolFlagsB, 0, 9, -900);
    ProfileToolOptions[1] = slots[1];
    ProfileToolOptions[2] = slots[2];
    ProfileToolParams.fill(1000);
    for (int i = 0; i < 10; ++i) ProfileToolParams[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)];
    ProfileTool = 9;
    SelectedIndex = -1;
    WorkLong17 = 4712;
    const int32_t before = ElementTable.Count;
    int32_t ev = 0, inp = 0;
    float a = 0, b = 0;
    xtoolnr9(ev, inp, a, b);
    if (SelectedIndex != 12 || ElementTable.Count == before) return 0;
    return ElementTable.Count - 3;
  }

  static bool HasCorner(int32_t H, Corner c) {
    for (int i = 0; i < 4; ++i) {
      const int32_t r = H + i;
      if (std::fabs(ElementTable.X1[r] - c.x) < 2e-4 && std::fabs(-ElementTable.Y1[r] - c.h) < 2e-4) return true;
      if (std::fabs(ElementTable.X2[r] - c.x) < 2e-4 && std::fabs(-ElementTable.Y2[r] - c.h) < 2e-4) return true;
    }
    return false;
  }

  std::unique_ptr<test::RoofPlan> plan_;
};

constexpr float U = 1000;
const double D = 0.16 * std::sqrt(2.0);

TEST_F(BraceToolTest, CornersOfTheTwoPaths) {
  const double t30 = std::tan(30 * 3.14159265358979 / 180), c30 = std::cos(30 * 3.14159265358979 / 180);
  struct Case {
    const char* what;
    int sigma;
    std::array<int32_t, 3> slots;
    std::array<float, 10> p;
    std::array<Corner, 4> corners;
    double length, pitch;
    int32_t pitchKind;
  };
  const Case cases[] = {
      {"two points", 1, {1, 4, 0}, {0.16f, 3, 1, U, 4, 2, U, U, U, U},
       {Corner{1, 3}, {2, 4}, {2, 4 - D}, {1 + D, 3}}, std::sqrt(2.0), 45, 209},
      {"the same points in the other order", 1, {4, 1, 0}, {0.16f, 4, 2, U, 3, 1, U, U, U, U},
       {Corner{1, 3}, {2, 4}, {2, 4 - D}, {1 + D, 3}}, std::sqrt(2.0), 45, 209},
      {"sketch turned", -1, {1, 4, 0}, {0.16f, 3, 2, U, 4, 1, U, U, U, U},
       {Corner{2, 3}, {1, 4}, {1, 4 - D}, {2 - D, 3}}, std::sqrt(2.0), 45, 210},
      {"pitch and cut-off width", 1, {1, 7, 4}, {0.16f, 3, 1, U, 30, U, U, U, U, 3},
       {Corner{1, 3}, {3, 3 + 2 * t30}, {3, 3 + 2 * t30 - 0.16 / c30}, {1.32, 3}}, 2 / c30, 30, 209},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t H = Run(c.sigma, c.slots, c.p);
    ASSERT_GT(H, 0);
    EXPECT_EQ(ElementTable.Param[H], 90);
    for (const Corner& k : c.corners) EXPECT_TRUE(HasCorner(H, k)) << k.x << " " << k.h;
    // Rows before the outline: pitch text, length, height (no clearance rows with clearances 0).
    EXPECT_EQ(ElementTable.Kind[H - 3], c.pitchKind);
    EXPECT_NEAR(std::fabs(ElementTable.Z1[H - 3]), c.pitch, 1e-3);
    EXPECT_EQ(ElementTable.Kind[H - 2], 226);
    EXPECT_NEAR(ElementTable.Z1[H - 2], c.length, 1e-4);
    EXPECT_NEAR(ElementTable.Z1[H - 1], 0.16, 1e-6);
    EXPECT_NE(ElementTable.Kind[H - 4], 226);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1001);
  }
}

TEST_F(BraceToolTest, RefusedInputs) {
  const int32_t count = ElementTable.Count;
  // Point 2 below point 1 on the upper side: the pitch is below 0.01 degrees.
  platform::headless::ExpectMsgBox(platform::MbResultOk, "0.01");
  EXPECT_EQ(Run(1, {1, 4, 0}, {0.16f, 3, 1, U, 2.5f, 2, U, U, U, U}), 0);
  EXPECT_EQ(ProfileTool, 0);
  EXPECT_EQ(ElementTable.Count, count);
  // A lower-end point beyond and above the upper-end point: both ends fall on one x.
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Strebe");
  EXPECT_EQ(Run(1, {1, 4, 0}, {0.16f, 4, 2, U, 3, 1, U, U, U, U}), 0);
  EXPECT_EQ(ElementTable.Count, count);
}

// "Andere Neigung" (event 5 turns the sketch) is offered at the start, until the first value.
TEST_F(BraceToolTest, OtherPitchOfferedUntilTheFirstValue) {
  ProfileToolParams.fill(1000);
  ProfileTool = 9;
  SelectedIndex = -1;
  WorkLong17 = 0;
  int32_t ev = 0, inp = 0;
  float a = 0, b = 0;
  xtoolnr9(ev, inp, a, b);
  auto* turn = dynamic_cast<platform::CommandButton*>(up::ProfilePanel().Window->FindControl("beftool", 2));
  ASSERT_NE(turn, nullptr);
  EXPECT_EQ(turn->Caption(), UiText[579]);
  EXPECT_TRUE(turn->Visible());
  EXPECT_TRUE(up::ProfilePanel().Text1_1->Visible());
  EXPECT_EQ(SelectedIndex, 0);
  // Pressing it reaches the profile menu as event 5, which turns the sketch's side.
  SavedSketchSide = 1;
  turn->UserClick();
  EXPECT_EQ(SavedSketchSide, -1);
  EXPECT_TRUE(turn->Visible());
  InputValue = 0.16f;  // the brace height
  int32_t typed = 4, enter = 2;
  xtoolnr9(typed, enter, a, b);
  ASSERT_EQ(SelectedIndex, 1);
  xtoolnr9(ev, inp, a, b);
  EXPECT_FALSE(turn->Visible());
}

}  // namespace
}  // namespace vovida
