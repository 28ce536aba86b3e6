// The start-up makes only the first drawing window; the others are made when first used and must
// look and act as if the start had made them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawing_window.h"
#include "model/settings_matrix.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "program_state.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "state/drawing_window_state.h"
#include "state/master_data.h"
#include "state/view_definitions.h"
#include "support/fixture.h"

namespace vovida {
namespace {

class StartWindowsTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  void Start() {
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
  }
  // A second start that reads a colour scheme and a drawing back colour from the settings.
  void StartWithColours() {
    Start();
    SettingsMatrix(6, 9) = 4;      // a colour scheme: the view buttons take its colour
    SettingsMatrix(13, 1) = 0.1f;  // colour entry 10, the drawing windows' back colour
    SettingsMatrix(14, 1) = 0.15f;
    SettingsMatrix(15, 1) = 0.2f;
    WriteSettingsMatrix(0);
    ResetProgramState();
    sandbox_->Apply();
    Start();
  }

  // What the start-up sets on a drawing window: its colour, its view buttons, the element picture.
  static std::vector<std::string> Looks(forms::Zeichnung1& w) {
    std::vector<std::string> out{"back " + std::to_string(w.BackColor()),
                                 "picFac " + std::to_string(w.picFac.Visible())};
    w.cmdM.ForEach([&](platform::CommandButton& b, int16_t i) {
      out.push_back("cmdM " + std::to_string(i) + " '" + b.Caption() + "' " + std::to_string(b.Visible()) + " " +
                    std::to_string(b.Left()) + " " + std::to_string(b.Width()) + " " + std::to_string(b.BackColor()));
    });
    return out;
  }

  std::unique_ptr<test::StartSandbox> sandbox_;
};

TEST_F(StartWindowsTest, FurtherWindowsAreMadeOnFirstUseAsTheStartWouldHaveMadeThem) {
  StartWithColours();
  ASSERT_TRUE(DrawingWindows[1].IfBuilt());
  for (int32_t slot = 2; slot <= 6; ++slot) EXPECT_FALSE(DrawingWindows[slot].IfBuilt()) << slot;

  // Window 1 was made at the start; 2 to 5 carry the same start settings when they are made.
  const std::vector<std::string> first = Looks(DrawingWindow(1));
  EXPECT_EQ(DrawingWindow(1).BackColor(), platform::Rgb(100, 150, 200));
  EXPECT_EQ(DrawingWindow(1).cmdM[3].BackColor(), platform::Rgb(SchemeRed, SchemeGreen, SchemeBlue));
  for (int32_t slot = 2; slot <= 5; ++slot) {
    forms::Zeichnung1& w = DrawingWindow(slot);
    EXPECT_EQ(w.Slot, slot);
    EXPECT_EQ(Looks(w), first) << slot;
    EXPECT_FALSE(w.Visible()) << slot;
  }
  // The import window takes neither the colour nor the view buttons, as at the start.
  forms::Zeichnung1& import = DrawingWindow(6);
  EXPECT_EQ(import.BackColor(), platform::Rgb(255, 255, 255));
  EXPECT_FALSE(import.cmdM[0].Visible());
  EXPECT_FALSE(import.picFac.Visible());
}

TEST_F(StartWindowsTest, ReadersOfAWaitingWindowSeeItAsMadeAtTheStart) {
  StartWithColours();
  // Asking whether a window is there makes it, with the start's colour.
  ASSERT_FALSE(DrawingWindows[3].IfBuilt());
  ASSERT_TRUE(DrawingWindows[3].Loaded());
  EXPECT_EQ(DrawingWindows[3].IfBuilt()->BackColor(), platform::Rgb(100, 150, 200));

  // The view buttons' reset reaches a window not yet made with the captions of its time.
  const std::string before = UiText[684];
  DrawingWindowCommandOps(11);
  UiText[684] = "Anders";
  ASSERT_FALSE(DrawingWindows[5].IfBuilt());
  EXPECT_EQ(DrawingWindow(5).cmdM[1].Caption(), before);
  EXPECT_EQ(DrawingWindow(5).cmdM[1].Width(), 400);
  UiText[684] = before;

  // A stored view lays out the buttons of every window, also of one not yet made.
  ViewTable[1].InUse = 1;
  ViewTable[1].Name = "Süd";
  DrawingWindowCommandOps(12);
  forms::Zeichnung1& w = DrawingWindow(4);
  EXPECT_EQ(w.cmdM[1].Caption(), "Süd");
  EXPECT_TRUE(w.cmdM[1].Visible());
  EXPECT_EQ(w.cmdM[2].Caption(), UiText[684]);
  EXPECT_EQ(w.BackColor(), platform::Rgb(100, 150, 200));
}

}  // namespace
}  // namespace vovida
