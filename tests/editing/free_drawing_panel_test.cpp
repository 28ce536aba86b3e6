// The tool panel of the line tool's drawing tools: what each tool's set-up shows, the rectangle's
// side prompts, the section line, and which procedure each further event reaches.
#include "editing/free_drawing_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/param_block.h"
#include "drawing/circle_tool.h"
#include "drawing/section_view.h"
#include "drawing/window_slots.h"
#include "editing/line_tool.h"
#include "editing/upcalls.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "platform/headless/headless.h"
#include "roof/member_input.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/line_input_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/project_state.h"
#include "state/view_definitions.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

std::vector<std::string> Chimney;

class FreeDrawingPanelTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    Chimney.clear();
    up::ChimneyInput = [](float&, float&, float&, float&, int32_t& op) {
      Chimney.push_back("ChimneyInput " + std::to_string(op));
    };
  }
  static void Event(int32_t tool, int32_t event) {
    CurrentTool = tool;
    float a1 = 0, a2 = 0, a3 = 0, a4 = 0;
    FreeDrawingPanel(a1, a2, a3, a4, event);
  }
  // Every call the events reached, chimney and others in order of kind.
  static std::vector<std::string> Reached() {
    std::vector<std::string> all = Chimney;
    all.insert(all.end(), MemberInputRequests.begin(), MemberInputRequests.end());
    return all;
  }
};

TEST_F(FreeDrawingPanelTest, EachToolSetsUpItsPanel) {
  struct Case {
    int32_t tool;
    const char* caption;
    bool drawButton;
    std::vector<std::string> reached;
  };
  RectangleLongSide = 2, RectangleShortSide = 1;  // no prompt
  MemberProfileTool = 10;
  ProcessingEditMode = 11;
  const Case cases[] = {
      {14, "   Kamin", false, {"ChimneyInput 1"}},
      {25, "   Rechteck", false, {"PostInput 1"}},
      {29, "   Rechteck", false, {"PostInput 1"}},
      {31, "Schräge Bohrung", true, {}},
      {51, "Kreis", true, {}},
      {52, "Bezier Linie", true, {}},
      {114, "   Schnitt festlegen", true, {}},
      {126, "Allgem. Element", false, {}},
      {127, "   Rechteck", true, {}},
      {230, " Neues Haus", true, {}},
      {235, "   Schlitzblech", false, {}},
      {15, "   Rechteck", true, {}},
  };
  for (const auto& c : cases) {
    Chimney.clear();
    MemberInputRequests.clear();
    PostChimneyInputActive = 0;
    Event(c.tool, 1);
    const auto& v = FreeDrawingPanelView;
    EXPECT_EQ(v.Caption, c.caption) << c.tool;
    EXPECT_EQ(v.DrawButtonShown, c.drawButton) << c.tool;
    EXPECT_FALSE(v.LengthInputShown) << c.tool;
    EXPECT_EQ(Reached(), c.reached) << c.tool;
    EXPECT_EQ(PostChimneyInputActive, c.tool == 14 || c.tool == 25 || c.tool == 29 ? 1 : 0) << c.tool;
  }
  MemberProfileTool = 30;
  Event(126, 1);
  EXPECT_TRUE(FreeDrawingPanelView.DrawButtonShown) << "a member profile above 20 is drawn";
  EXPECT_TRUE(FreeDrawingPanelView.ElementPictureShown);
}

TEST_F(FreeDrawingPanelTest, CircleAndCurvePanelsBringTheirStepsIntoRange) {
  CircleToolKind = 0, CircleToolLineType = 5, CircleToolColour = 7;
  EntryRadius = 1.5f;
  Event(51, 1);
  EXPECT_EQ(CircleToolKind, 2);
  EXPECT_EQ(CircleToolLineType, 1);
  const auto& v = FreeDrawingPanelView;
  EXPECT_EQ(v.SampleBackColour, 8) << "grey box darker under a grey line";
  ASSERT_EQ(v.MenuLabels.size(), 5u);
  EXPECT_EQ(v.MenuSelected, 2);
  EXPECT_EQ(v.ValueLabels[0], "Radius 1.5");
  EXPECT_EQ(v.ValueLabelShown, (std::array<bool, 4>{true, false, false, false}));
  CircleToolKind = 5;
  Event(51, 1);
  EXPECT_EQ(v.ValueLabelShown, (std::array<bool, 4>{true, true, true, true}));
  CircleToolKind = 1;
  Event(51, 1);
  EXPECT_EQ(v.ValueLabelShown, (std::array<bool, 4>{}));

  BezierToolMode = 0, BezierLineWidth = 0;
  Event(52, 1);
  EXPECT_EQ(BezierToolMode, 1);
  EXPECT_EQ(BezierLineWidth, 1);
  EXPECT_EQ(v.MenuLabels.size(), 3u);
  EXPECT_EQ(v.ValueLabelShown, (std::array<bool, 4>{}));
  EXPECT_EQ(v.Hint.rfind("1.Punkt anklicken", 0), 0u);
}

TEST_F(FreeDrawingPanelTest, RectangleSidesAreAskedWhileZeroAndTheRailBringsItsOwn) {
  platform::headless::ExpectInputBox("2,5");
  platform::headless::ExpectInputBoxCancel();
  Event(15, 1);
  EXPECT_FLOAT_EQ(RectangleLongSide, 2.5f);
  EXPECT_EQ(RectangleShortSide, 0) << "a cancelled prompt leaves the side 0";
  EXPECT_EQ(LineValueLabelA, "Lange Seite 2.5");
  platform::headless::ExpectInputBox("0,8");
  Event(15, 1);  // only the short side is asked again
  EXPECT_FLOAT_EQ(RectangleShortSide, 0.8f);

  // The tilted rail: sides and insertion point come with the call.
  RectangleLongSide = RectangleShortSide = 0;
  CurrentTool = 201;
  float shortSide = 0.12f, longSide = 0.6f, x = 3, y = -1;
  FreeDrawingPanel(shortSide, longSide, x, y, 1);
  EXPECT_FLOAT_EQ(RectangleLongSide, 0.6f);
  EXPECT_FLOAT_EQ(RectangleShortSide, 0.12f);
  EXPECT_FLOAT_EQ(SnapX, 3);
  EXPECT_EQ(AngleLocked, 1);
  EXPECT_EQ(DimensionValues[0], 90);
  EXPECT_EQ(FreeDrawingPanelView.CaptionLabel, "Riegel");
}

TEST_F(FreeDrawingPanelTest, FurtherEventsReachTheChimneyAndThePostInput) {
  struct Case {
    int32_t event, freeClick;
    std::vector<std::string> chimney, post;
    bool panelHidden;
  };
  const Case cases[] = {
      {4, 1, {"ChimneyInput 4"}, {"PostInput 4"}, false},
      {9, 1, {"ChimneyInput 3"}, {"PostInput 3"}, false},
      {9, 0, {"ChimneyInput 2"}, {"PostInput 2"}, true},
      {10, 1, {"ChimneyInput 7"}, {"PostInput 70"}, false},
      {11, 0, {"ChimneyInput 3"}, {"PostInput 3"}, false},
      {12, 1, {"ChimneyInput 2"}, {"PostInput 2"}, false},
      {13, 1, {"ChimneyInput 3"}, {"PostInput 3"}, false},
      {15, 1, {"ChimneyInput 17"}, {}, false},
      {2, 1, {}, {}, false},
      {301, 1, {}, {}, false},
  };
  for (const auto& c : cases) {
    for (const int32_t tool : {14, 25, 29, 31}) {
      Chimney.clear();
      MemberInputRequests.clear();
      FreeDrawingPanelView = {};
      FreeClickState = c.freeClick;
      Event(tool, c.event);
      const auto want = tool == 14 ? c.chimney : tool == 25 ? c.post : std::vector<std::string>{};
      EXPECT_EQ(Reached(), want) << "tool " << tool << " event " << c.event;
      EXPECT_EQ(FreeDrawingPanelView.HideChimneyPanel, c.panelHidden) << "tool " << tool << " event " << c.event;
      if (c.event == 11) {
        EXPECT_EQ(FreeClickState, 1);
      }
    }
  }
}

TEST_F(FreeDrawingPanelTest, TheSectionRunsAlongThePickedLineThroughTheMousePoint) {
  SectionDepth = 0;
  Event(114, 1);
  EXPECT_EQ(SectionDepth, 1) << "a depth of 0 is used as 1";
  EXPECT_EQ(LineValueLabelA, "Schnitttiefe 1");

  AppendRecord(0, 0, 0, 0, 10, 0, 0, 0, 200, 1);  // a line along x at y 0
  const int32_t line = ElementTable.Count;
  ViewScale = 100, ScreenRefX = ScreenRefY = 0, ViewOriginX = ViewOriginY = 0;
  Mouse3DX = 400, Mouse3DY = 150;  // plan point (4, 1.5)
  float picked = static_cast<float>(line), answer = 0, a3 = 0, a4 = 0;
  CurrentTool = 114;
  FreeDrawingPanel(picked, answer, a3, a4, 7);
  EXPECT_EQ(answer, 1);
  EXPECT_NEAR(SnapX, 4, 1e-5);
  EXPECT_NEAR(SnapY, 0, 1e-5);
  EXPECT_EQ(FreeClickState, 1);

  Event(114, 4);
  EXPECT_EQ(PlanMode, 3);
  EXPECT_NEAR(ViewTargetPlanX, 4, 1e-5);
  EXPECT_EQ(SectionViewRequests, std::vector<std::string>{"SectionViewOps 4"});
}

}  // namespace
}  // namespace vovida
