// The shortcut keys over a started program: zoom and pan keys of the plain drawing window, the
// command keys that start a tool, and the keys the OpenGL window takes. Checked against the
// view registers and the recorded hand-overs to the tools.
#include "shell/shortcuts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drawing/drawing_window.h"
#include "drawing/gl_drawing_window.h"
#include "drawing/redraw.h"
#include "editing/line_tool.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/window_mode_dispatch.h"
#include "state/line_input_state.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/redraw_state.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

class ShortcutsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
    // Two plan lines more than the start rows, so that the commands that need a model run.
    AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 200, 1);
    AppendRecord(0, 0, 1, 0, 1, 1, 0, 8, 200, 1);
    WindowMode = 0;
    ViewScale = 600;
    ViewOriginX = 4;
    ViewOriginY = -3;
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  // A key pressed and released over drawing window 1 (the release runs the shortcut).
  static void Key(int16_t code, int16_t shift = 0) {
    forms::Zeichnung1& w = DrawingWindow(1);
    input::KeyDown(w, code, shift);
    input::KeyUp(w, code, shift);
  }
  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(ShortcutsTest, PageKeysZoomAndShiftedArrowsPanTheView) {
  const float w = DrawingWindow(1).Width(), h = DrawingWindow(1).Height();
  const struct {
    int16_t key, shift;
    float scale, x, y;
  } cases[] = {
      {34, 0, 600 * 1.3f, 4, -3},           // PageDown zooms in about the view centre
      {33, 0, 600 / 1.3f, 4, -3},           // PageUp zooms out
      {39, 1, 600, 4 + (w - 800) / 3 / 600, -3},  // Shift+Right: a third of the window
      {37, 1, 600, 4 - (w - 800) / 3 / 600, -3},
      {40, 1, 600, 4, -3 + (h - 800) / 3 / 600},
      {38, 1, 600, 4, -3 - (h - 800) / 3 / 600},
  };
  for (const auto& c : cases) {
    ViewScale = 600, ViewOriginX = 4, ViewOriginY = -3;
    RedrawRequests.clear();
    Key(c.key, c.shift);
    EXPECT_NEAR(ViewScale, c.scale, 0.01) << c.key;
    EXPECT_NEAR(ViewOriginX, c.x, 1e-4) << c.key;
    EXPECT_NEAR(ViewOriginY, c.y, 1e-4) << c.key;
    EXPECT_FALSE(RedrawRequests.empty()) << c.key << " redraws the view";
  }
  // Keys with another shift state than an arrow's do nothing: Shift+PageDown, Ctrl+F5.
  ViewScale = 600;
  Key(34, 1);
  EXPECT_FLOAT_EQ(ViewScale, 600);
  WindowModeHandOvers.clear();
  Key(116, 2);
  EXPECT_EQ(WindowMode, 0);
}

TEST_F(ShortcutsTest, CommandKeysStartTheLineToolAndPageUpReachesIt) {
  const struct {
    int16_t key;
    int32_t step, tool, button;
  } cases[] = {{116, 0, 0, 4}, {117, 1, 0, 5}, {118, 2, 0, 11}, {119, 3, 0, 8}, {72, 0, 15, 13}};
  // The rectangle of step 2 asks for its sides while they are 0.
  RectangleLongSide = RectangleShortSide = 1;
  for (const auto& c : cases) {
    WindowMode = 0;
    LineToolEvents.clear();
    Key(c.key);
    EXPECT_EQ(WindowMode, 2) << c.key;
    EXPECT_EQ(ToolStep, c.step) << c.key;
    EXPECT_EQ(CurrentTool, c.tool) << c.key;
    EXPECT_FALSE(LineToolEvents.empty()) << c.key << " starts the line tool";
  }
  // In the line tool PageUp zooms out and reaches the tool as event 22; PageDown only zooms.
  LineToolEvents.clear();
  ViewScale = 600;
  Key(33);
  EXPECT_NEAR(ViewScale, 600 / 1.3f, 0.01);
  EXPECT_EQ(LineToolEvents, std::vector<int32_t>{22});
  LineToolEvents.clear();
  Key(34);
  EXPECT_TRUE(LineToolEvents.empty());
}

TEST_F(ShortcutsTest, HomeOpensTheOpenGlWindowOnlyWithOneDrawingWindowAndPageKeysLeaveThePlainView) {
  if (!platform::headless::HasGlContextFactory()) GTEST_SKIP() << "no offscreen GL";
  WindowOpen[2] = 1;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "nur bei einem offenen Zeichenfenster");
  Key(36);
  EXPECT_EQ(UseGlDrawing, 0);
  WindowOpen[2] = 0;
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Open Gl");
  Key(36);
  EXPECT_EQ(UseGlDrawing, 1);
  ASSERT_NE(GlDrawingWindow(), nullptr);
  // While the OpenGL window is in use the plain window's PageDown does not zoom.
  ViewScale = 600;
  k_pre(34, 0);
  EXPECT_FLOAT_EQ(ViewScale, 600);
  k_pre(35, 0);
  EXPECT_EQ(UseGlDrawing, 0);
  EXPECT_EQ(GlDrawingWindow(), nullptr);
}

}  // namespace
}  // namespace vovida
