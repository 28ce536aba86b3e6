#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/element_table.h"
#include "model/ui_text.h"
#include "platform/color.h"
#include "platform/headless/headless.h"
#include "platform/headless/recorder_surface.h"
#include "program_state.h"
#include "shell/calculator.h"
#include "shell/main_window.h"
#include "shell/shell_test_support.h"
#include "shell/storey_strip.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/project_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

namespace headless = platform::headless;

class ToolbarTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sandbox_ = std::make_unique<test::StartSandbox>();
    test::Arguments a({});
    ASSERT_TRUE(RunProgramStart(a.Count(), a.Values()));
    main_ = MDIForm1.IfLoaded();
    ASSERT_NE(main_, nullptr);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    ResetProgramState();
    sandbox_.reset();
  }
  // The texts printed on the storey strip since the last clear, with their colours.
  std::vector<std::pair<std::string, platform::Color>> StripTexts() {
    auto& rec = static_cast<headless::RecorderSurface&>(main_->bild3[14].GetSurface());
    std::vector<std::pair<std::string, platform::Color>> out;
    for (const auto& r : rec.Records()) {
      if (r.op == headless::DrawRecord::Op::Clear) out.clear();
      if (r.op == headless::DrawRecord::Op::Text) out.emplace_back(r.text, r.textSpec.color);
    }
    return out;
  }
  static platform::Color ColourOf(const std::vector<std::pair<std::string, platform::Color>>& texts, const std::string& t) {
    for (const auto& [text, colour] : texts)
      if (text == t) return colour;
    ADD_FAILURE() << "no label " << t;
    return 0xFFFFFFFF;
  }

  std::unique_ptr<test::StartSandbox> sandbox_;
  forms::MDIForm1* main_ = nullptr;
};

TEST(StoreyStripTest, StoreyUnderThePressPoint) {
  struct Case {
    int32_t count, basement;
    float x;
    int32_t storey;
  };
  // Half-to-even rounding of (x + w/2) / w: exactly at x = 0 the press gives 0, at w and 2w button 2.
  for (const Case& c : {Case{1, 0, 0, 0}, Case{1, 0, 300, 1}, Case{1, 0, 1125, 0}, Case{2, 1, 100, 1}, Case{2, 1, 375, 2},
                        Case{2, 1, 750, 2}, Case{2, 1, 800, 0}, Case{2, 1, 1200, 9}, Case{4, 0, 700, 3}}) {
    StoreyCount = c.count;
    HasBasement = c.basement;
    EXPECT_EQ(StoreyAtStripX(c.x), c.storey) << c.count << " " << c.basement << " " << c.x;
  }
}

TEST_F(ToolbarTest, TheStoreyStripMarksTheShownStoreyAndTitlesIt) {
  CurrentOverlay = 2;
  StoreyCount = 4;
  HasBasement = 0;
  CurrentStorey = 3;
  DrawStoreyButtons(0);
  EXPECT_EQ(RecordText, UiText[1625]);
  auto texts = StripTexts();
  const platform::Color red = platform::QBColor(4), black = platform::QBColor(0);
  EXPECT_EQ(ColourOf(texts, "[ ]"), red);
  EXPECT_EQ(ColourOf(texts, "2."), black);
  EXPECT_EQ(ColourOf(texts, UiText[1269]), black);
  StoreyCount = 3;
  DrawStoreyButtons(0);
  EXPECT_EQ(ColourOf(StripTexts(), UiText[694]), red);

  // Two storeys and a basement: four buttons, "EG", "Dg", "[ ]", "KG".
  StoreyCount = 2;
  HasBasement = 1;
  CurrentStorey = 9;
  DrawStoreyButtons(9);
  EXPECT_EQ(RecordText, UiText[4632]);
  texts = StripTexts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[3].first, UiText[3778]);
  EXPECT_EQ(texts[3].second, red);
}

TEST_F(ToolbarTest, PressOnTheStripPicksAStoreyCtrlMarksOneForTheMoment) {
  StoreyCount = 3;
  HasBasement = 0;
  CurrentStorey = 1;
  main_->bild3_MouseDown(14, 1, 0, 600, 100);  // w = 375: the second button
  EXPECT_EQ(CurrentStorey, 2);
  ExtraStoreyMark = -1;
  main_->bild3_MouseDown(14, 1, 2, 1000, 100);
  EXPECT_EQ(ExtraStoreyMark, 3);
  EXPECT_EQ(CurrentStorey, 2);
}

TEST_F(ToolbarTest, ClicksStartTheToolsAndOpenTheWindows) {
  // In an empty model the tools that need rows do nothing; the line tool starts.
  ASSERT_EQ(ElementTable.Count, 3);
  HelpContext = 0;
  main_->bild3_Click(9);
  EXPECT_EQ(HelpContext, 0);
  main_->bild3_Click(19);  // save: nothing to save, no dialog
  main_->bild3_Click(23);  // no remote-support program in the user folder: nothing
  EXPECT_TRUE(headless::Shown().empty());
  main_->bild3_Click(5);
  EXPECT_EQ(WindowMode, 2);
  EXPECT_EQ(ToolStep, 1);
  EXPECT_EQ(CurrentTool, 0);
  EXPECT_EQ(HelpContext, 102);
  EXPECT_EQ(ActiveToolButton, 5);

  main_->bild3_Click(12);
  EXPECT_EQ(HelpContext, 96);
  ASSERT_TRUE(Rechner.Loaded());
  EXPECT_TRUE(Rechner->Visible());

  // The simple 3D view: the plan mode, button 16 to come back, the window asked for.
  main_->bild3_Click(24);
  EXPECT_EQ(PlanMode, 4);
  EXPECT_EQ(WorkViewMode, 1);
  EXPECT_TRUE(main_->bild3[16].Visible());
  EXPECT_NE(std::find(MenuWindowRequests.begin(), MenuWindowRequests.end(), "frmSimple"), MenuWindowRequests.end());
  main_->bild3_Click(16);
  EXPECT_EQ(WorkViewMode, 0);
  EXPECT_EQ(CurrentOverlay, 2);
}

}  // namespace
}  // namespace vovida
