// An ambiguous click with the main window's "?" switched on: the candidate dialog lists the rows
// under the pointer, and the one chosen reaches the running command as the click's row.
#include "shell/pick_dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/plan_builder.h"
#include "platform/input.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

class PickDialogTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
    test::SetPlanView();
    ActiveWindowIndex = 1;
    DrawingWindow(1).Move(0, 0, 9000, 7000);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(PickDialogTest, TheChosenCandidateReachesTheLineTool) {
  const int32_t wall = test::AddLine(0, 0, 10, 0);
  const int32_t inner = test::AddLine(2, 0, 8, 0);
  WindowMode = 2;
  ToolStep = 0;

  // Without the "?" the click goes to the tool at once.
  WindowModeHandOvers.clear();
  input::Click(DrawingWindow(1), 400, 10);
  EXPECT_FALSE(frmAnklick.Loaded());
  ASSERT_FALSE(WindowModeHandOvers.empty());

  SetPickQuery(true);
  ASSERT_TRUE(PickQueryOn());
  WindowModeHandOvers.clear();
  input::Click(DrawingWindow(1), 400, 10);
  ASSERT_TRUE(frmAnklick.Loaded()) << "two lines under the pointer open the candidate list";
  forms::frmAnklick& f = *frmAnklick.IfLoaded();
  ASSERT_GE(Picking.PickCandidateCount, 2);
  EXPECT_TRUE(f.Command1[0].Visible());
  EXPECT_TRUE(f.Command1[1].Visible());
  for (const auto& h : WindowModeHandOvers)
    EXPECT_NE(h.Phase, ToolPhase::Click) << "the command waits for the choice";

  // The row beyond the candidates does nothing; the second candidate is handed over as event 10.
  f.Command1_Click(static_cast<int16_t>(Picking.PickCandidateCount));
  EXPECT_TRUE(frmAnklick.Loaded());
  const int32_t second = Picking.PickCandidates[2].Row;
  ASSERT_TRUE(second == wall || second == inner);
  WindowModeHandOvers.clear();
  f.Command1_Click(1);
  ASSERT_FALSE(WindowModeHandOvers.empty());
  EXPECT_EQ(WindowModeHandOvers.back().Receiver, "HandleLineTool");
  EXPECT_EQ(WindowModeHandOvers.back().Event, 10);
  EXPECT_EQ(WindowModeHandOvers.back().Record, second);
  EXPECT_FALSE(PickQueryOn()) << "choosing switches the ? off";
  EXPECT_FALSE(frmAnklick.Loaded());
}

}  // namespace
}  // namespace vovida
