#include "drawing/drawing_mouse.h"

#include <gtest/gtest.h>

#include "drawing/drawing_window.h"
#include "drawing/element_pick.h"
#include "drawing/plan_builder.h"
#include "drawing/redraw.h"
#include "platform/input.h"
#include "shell/window_mode_dispatch.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

// Scripted gestures on drawing window 1 over a plan of one line from (0, 0) to (10, 0), 100 twips a
// plan unit, checked against what the window-mode table handed to the commands.
class DrawingMouseTest : public test::ProgramTest {
 protected:
  forms::Zeichnung1* w = nullptr;
  int32_t line = 0;
  void SetUp() override {
    ProgramTest::SetUp();
    test::SetPlanView();
    line = test::AddLine(0, 0, 10, 0);
    ActiveWindowIndex = 1;
    w = &DrawingWindow(1);
    w->Move(0, 0, 9000, 7000);
  }
  void Drag(int16_t button, float x1, float y1, float x2, float y2) {
    input::MouseDown(*w, button, 0, x1, y1);
    input::MouseMove(*w, button, 0, x1, y1);  // the first move records the press point
    input::MouseMove(*w, button, 0, x2, y2);
    input::MouseUp(*w, button, 0, x2, y2);
  }
  std::vector<WindowModeHandOverRecord> Clicks() const {
    std::vector<WindowModeHandOverRecord> out;
    for (const auto& h : WindowModeHandOvers)
      if (h.Phase == ToolPhase::Click || h.Phase == ToolPhase::EmptyClick) out.push_back(h);
    return out;
  }
};

TEST_F(DrawingMouseTest, APressAndReleaseWithoutAMoveIsAClickHandedToTheCommand) {
  WindowMode = 21;
  input::MouseDown(*w, 1, 0, 400, 20);
  input::MouseUp(*w, 1, 0, 400, 20);
  const auto clicks = Clicks();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].Receiver, "HandleElementTool");
  EXPECT_EQ(clicks[0].Event, 10);
  EXPECT_EQ(clicks[0].Record, line);
  EXPECT_EQ(clicks[0].Priority, PickLine);
  EXPECT_FLOAT_EQ(clicks[0].PX, 4);  // F2: the foot of the perpendicular after a line hit
  EXPECT_FLOAT_EQ(clicks[0].PY, 0);
  EXPECT_EQ(Gesture.MouseButtonDown, 0);
  EXPECT_EQ(Picking.PickHit, 1);
}

// Drags of the left button: up to 200 twips the release is a click at the release point, beyond it
// the view zooms to the dragged rectangle and nobody receives a click.
TEST_F(DrawingMouseTest, ALongDragZoomsAndAShortOneClicks) {
  WindowMode = 21;
  struct Case {
    float dx;
    bool zooms;
  } cases[] = {{150, false}, {250, true}};
  for (const Case& c : cases) {
    WindowModeHandOvers.clear();
    RedrawRequests.clear();
    ZoomWindowActive = 0;
    Drag(1, 300, 10, 300 + c.dx, 10 + c.dx);
    EXPECT_EQ(Clicks().size(), c.zooms ? 0u : 1u) << c.dx;
    EXPECT_EQ(ZoomWindowActive, c.zooms ? 1 : 0);
    if (c.zooms) {
      ASSERT_FALSE(RedrawRequests.empty());
      const RedrawRequest& r = RedrawRequests.back();
      EXPECT_FLOAT_EQ(r.X1, 3);
      EXPECT_FLOAT_EQ(r.Y1, 0.1f);
      EXPECT_FLOAT_EQ(r.X2, 5.5f);
      EXPECT_FLOAT_EQ(r.Y2, 2.6f);
    }
    EXPECT_EQ(Gesture.MouseDownX, 0);
    EXPECT_EQ(Gesture.RubberBandShown, 0);
  }
}

TEST_F(DrawingMouseTest, ADragWhoseFirstMoveIsAtTheLeftEdgeNeverZooms) {
  WindowMode = 21;
  input::MouseDown(*w, 1, 0, 0, 500);
  input::MouseMove(*w, 1, 0, 0, 500);
  input::MouseMove(*w, 1, 0, 900, 900);
  input::MouseUp(*w, 1, 0, 900, 900);
  EXPECT_EQ(ZoomWindowActive, 0);
  EXPECT_EQ(Clicks().size(), 1u);
}

TEST_F(DrawingMouseTest, ThePrintLayoutModeClearsTheGestureButTakesNoClick) {
  WindowMode = 25;
  input::MouseDown(*w, 1, 0, 400, 20);
  input::MouseUp(*w, 1, 0, 400, 20);
  EXPECT_TRUE(Clicks().empty());
  EXPECT_EQ(Gesture.MouseButtonDown, 0);
}

// The right button: a drag pans by the drag vector, a click goes back to the overlay's view.
TEST_F(DrawingMouseTest, TheRightButtonPansOnADragAndZoomsBackOnAClick) {
  OverlayTable.ViewX1[2] = -1;
  OverlayTable.ViewY1[2] = -2;
  OverlayTable.ViewX2[2] = 20;
  OverlayTable.ViewY2[2] = 10;
  Drag(2, 1000, 1000, 1500, 1200);
  EXPECT_FLOAT_EQ(ViewOriginX, -5);
  EXPECT_FLOAT_EQ(ViewOriginY, -2);
  EXPECT_TRUE(Clicks().empty());
  RedrawRequests.clear();
  input::MouseDown(*w, 2, 0, 1000, 1000);
  input::MouseUp(*w, 2, 0, 1000, 1000);
  ASSERT_FALSE(RedrawRequests.empty());
  EXPECT_FLOAT_EQ(RedrawRequests.back().X1, -1);
  EXPECT_FLOAT_EQ(RedrawRequests.back().Y2, 10);
}

// Moves with a button held reach only the rubber figure; without a button the command's move.
TEST_F(DrawingMouseTest, CommandsSeeNoMovesWhileAButtonIsHeld) {
  WindowMode = 21;
  input::MouseDown(*w, 1, 0, 400, 20);
  input::MouseMove(*w, 1, 0, 450, 20);
  EXPECT_TRUE(WindowModeHandOvers.empty());
  EXPECT_EQ(Gesture.RubberBandShown, 1);
  input::MouseUp(*w, 1, 0, 450, 20);
  WindowModeHandOvers.clear();
  input::MouseMove(*w, 0, 0, 460, 20);
  ASSERT_EQ(WindowModeHandOvers.size(), 1u);
  EXPECT_EQ(WindowModeHandOvers[0].Receiver, "HandleElementTool");
  EXPECT_EQ(WindowModeHandOvers[0].Event, 12);
}

}  // namespace
}  // namespace vovida
