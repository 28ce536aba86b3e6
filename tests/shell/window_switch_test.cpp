#include "shell/window_switch.h"

#include <gtest/gtest.h>

#include "drawing/drawing_mouse.h"
#include "drawing/drawing_window.h"
#include "drawing/redraw.h"
#include "drawing/window_slots.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "platform/message_box.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/project_state.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace input = platform::input;

// Drawing windows opened with the menu command "Neues Fenster", switched and zoomed with the wheel,
// without a main window (its size taken as 12,000 by 9,000 twips).
class WindowSwitchTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WindowOpen[1] = 1;
    ActiveWindowIndex = 1;
    forms::Zeichnung1& w = DrawingWindow(1);
    w.SetCaption("Zeichnung 1");
    w.Move(2210, 0, 12000 - 2480, 9000 - 1270);
    w.Show();
    ViewScale = 100;
    ViewOriginX = 5;
    ViewOriginY = 7;
  }
};

TEST_F(WindowSwitchTest, NewWindowsTakeFreeSlotsCascadeAndStopAtFive) {
  for (int32_t n = 2; n <= 5; ++n) {
    OpenNewDrawingWindow();
    EXPECT_EQ(ActiveWindowIndex, n);
    forms::Zeichnung1& w = DrawingWindow(n);
    EXPECT_EQ(w.Caption(), "Zeichnung " + std::to_string(n));
    EXPECT_FLOAT_EQ(w.Top(), 450.0f * (n - 1));
    EXPECT_FLOAT_EQ(w.Height(), (9000 - 1270) * 0.75f);
    // Window 1 steps 200 twips to the right and loses 200 of its width with each new window.
    EXPECT_FLOAT_EQ(DrawingWindow(1).Left(), 2210 + 200.0f * (n - 1));
    EXPECT_FLOAT_EQ(DrawingWindow(1).Width(), 12000 - 2480 - 200.0f * (n - 1));
    // The new window starts as a copy of the active window's view.
    EXPECT_FLOAT_EQ(DrawingWindowSlots[n].WindowScale, 100);
  }
  platform::headless::ExpectMsgBox(platform::MbResultOk, "Nur 5 Zeichnung");
  OpenNewDrawingWindow();
  EXPECT_EQ(ActiveWindowIndex, 5);
}

TEST_F(WindowSwitchTest, EachWindowKeepsItsOwnViewAndStorey) {
  CurrentStorey = 1;
  OpenNewDrawingWindow();
  ASSERT_EQ(ActiveWindowIndex, 2);
  ViewScale = 250;
  ViewOriginX = -3;
  CurrentStorey = 2;
  input::Activated(DrawingWindow(1));
  EXPECT_EQ(ActiveWindowIndex, 1);
  EXPECT_FLOAT_EQ(ViewScale, 100);
  EXPECT_FLOAT_EQ(ViewOriginX, 5);
  EXPECT_EQ(CurrentStorey, 1);
  input::Activated(DrawingWindow(2));
  EXPECT_FLOAT_EQ(ViewScale, 250);
  EXPECT_FLOAT_EQ(ViewOriginX, -3);
  EXPECT_EQ(CurrentStorey, 2);
}

TEST_F(WindowSwitchTest, TheWheelZoomsAboutThePointerAndBackAgain) {
  forms::Zeichnung1& w = DrawingWindow(1);
  RedrawCurrentView();  // the screen reference follows the window's size
  const float scale = ViewScale, originX = ViewOriginX, originY = ViewOriginY;
  input::MouseMove(w, 0, 0, 1000, 2000);
  const float modelX = ViewOriginX + (1000 - ScreenRefX) / ViewScale, modelY = ViewOriginY + (2000 - ScreenRefY) / ViewScale;
  input::MouseWheel(120, 0, 0, 0);
  EXPECT_NEAR(ViewScale, scale * 1.5f, scale * 1e-4);
  EXPECT_NEAR(ViewOriginX + (1000 - ScreenRefX) / ViewScale, modelX, 1e-3);
  EXPECT_NEAR(ViewOriginY + (2000 - ScreenRefY) / ViewScale, modelY, 1e-3);
  input::MouseWheel(-120, 0, 0, 0);
  EXPECT_NEAR(ViewScale, scale, scale * 1e-4);
  EXPECT_NEAR(ViewOriginX, originX, 1e-3);
  EXPECT_NEAR(ViewOriginY, originY, 1e-3);
  WorkViewMode = 2;  // a 3D work view takes the wheel itself
  input::MouseWheel(120, 0, 0, 0);
  EXPECT_NEAR(ViewScale, scale, scale * 1e-4);
}

TEST_F(WindowSwitchTest, TheLastWindowCannotBeClosed) {
  platform::headless::ExpectMsgBox(platform::MbResultOk, "letzte Fenster");
  EXPECT_FALSE(input::CloseBox(DrawingWindow(1)));
  EXPECT_EQ(WindowOpen[1], 1);
  OpenNewDrawingWindow();
  EXPECT_TRUE(input::CloseBox(DrawingWindow(1)));
  EXPECT_EQ(WindowOpen[1], 0);
  EXPECT_EQ(WindowOpen[2], 1);
}

}  // namespace
}  // namespace vovida
