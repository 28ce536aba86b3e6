#include "drawing/redraw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>


#include "drawing/buffer_drawing.h"
#include "drawing/direction_aids.h"
#include "drawing/point_markers.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "plan_rows.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/segment_buffers.h"
#include "state/selection.h"
#include "support/fixture.h"
#include "support/png_image.h"

namespace vovida {
namespace {

// The drawing window is 9000 by 7000 twips: 8200 by 5400 twips show the rectangle.
class RedrawTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    DrawingWindow(1);
    CurrentOverlay = 2;
    test::SetOverlayView(2, 0, 0, 82, 54);
  }
};

TEST_F(RedrawTest, FitsTheRectangleIntoTheWindow) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
    float scale, ox, oy;
  };
  const Case cases[] = {
      {"corners in order", 0, 0, 82, 54, 100, 41, 27},
      {"corners swapped", 82, 54, 0, 0, 100, 41, 27},
      {"height decides", 0, 0, 41, 54, 100, 20.5f, 27},
      {"a point shows at the cap", 3, 4, 3.001f, 4.001f, 200000, 3.0005f, 4.0005f},
      {"a flat rectangle counts 0.01 high", 0, 5, 82, 5, 100, 41, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Redraw(c.x1, c.y1, c.x2, c.y2, 2);
    EXPECT_NEAR(ViewScale, c.scale, c.scale * 1e-5);
    EXPECT_NEAR(ViewOriginX, c.ox, 1e-4);
    EXPECT_NEAR(ViewOriginY, c.oy, 1e-4);
    EXPECT_EQ(ScreenRefX, 4500);
    EXPECT_EQ(ScreenRefY, 3100);
    EXPECT_FLOAT_EQ(DrawnRectX1, std::min(c.x1, c.x2));
    EXPECT_EQ(HighlightOn, 0);
    EXPECT_EQ(RedrawInProgress, 0);
  }
}

TEST_F(RedrawTest, TheWholeViewAndTheSavedView) {
  Redraw(0, 0, 82, 54, 2);
  EXPECT_FLOAT_EQ(ZoomRatio, 1);
  EXPECT_EQ(PrintMode, 1) << "overlay 1 is drawn over the floor plan last, clipped";
  EXPECT_EQ(CurrentOverlay, 2);
  EXPECT_EQ(SavedViewScale, 0);
  Redraw(0, 0, 41, 27, 2);
  EXPECT_FLOAT_EQ(ZoomRatio, 2);
  EXPECT_FLOAT_EQ(SavedViewScale, 200) << "the first zoom away saves the view it shows";
  Redraw(0, 0, 8.2f, 5.4f, 2);
  EXPECT_FLOAT_EQ(SavedViewScale, 200) << "a second zoom keeps the first saved view";
  EXPECT_EQ(ZoomedFillMode, 1);
  Redraw(82, 54, 0, 0, 2);
  EXPECT_FLOAT_EQ(SavedViewScale, 200) << "the corners as passed are compared: swapped is another view";
  Redraw(0, 0, 82, 54, 2);
  EXPECT_EQ(SavedViewScale, 0);
}

TEST_F(RedrawTest, HiddenRowsComeBackInTheWholeView) {
  test::PutRow(10, {.kind = 200, .x1 = 1, .y1 = 1, .x2 = 2, .y2 = 1, .state = 0});
  HiddenRecordList.assign(3, 0);
  HiddenRecordList[1] = 10;
  HiddenRecordCount = 1;
  Redraw(0, 0, 20, 10, 2);
  EXPECT_EQ(ElementTable.State[10], 0) << "zoomed in: the rows stay hidden";
  Redraw(0, 0, 82, 54, 2);
  EXPECT_EQ(ElementTable.State[10], 1);
  EXPECT_EQ(HiddenRecordCount, 0);
}

TEST_F(RedrawTest, TheUpperZoneWidensTheWholeViewWhenNear) {
  ElementTable.UpperZoneEnd = ElementTable.Capacity - 10;
  struct Case {
    float minX;
    float left;
  };
  for (const Case& c : {Case{-150, -150}, Case{-250, 0}}) {
    UpperZoneMinX = c.minX;
    UpperZoneMaxX = 10;
    UpperZoneMinY = 10;
    UpperZoneMaxY = 10;
    Redraw(0, 0, 82, 54, 2);
    EXPECT_FLOAT_EQ(DrawnRectX1, c.left) << c.minX;
  }
}

TEST_F(RedrawTest, SuppressedPrintLayoutAndGlMode) {
  RedrawSuppressed = 1;
  SnapMarkerShown = 1;
  Redraw(0, 0, 10, 10, 2);
  EXPECT_EQ(ViewScale, 1) << "nothing at all changes";
  EXPECT_EQ(SnapMarkerShown, 1);
  RedrawSuppressed = 0;

  Redraw(0, 0, 82, 54, 2);
  WindowMode = 25;
  Redraw(10, 10, 20, 20, 2);
  EXPECT_FLOAT_EQ(PrintAreaX2, 82) << "the print layout keeps its print area while zooming";

  WindowMode = 0;
  UseGlDrawing = 2;
  ElementTable.Count = 5;
  Redraw(0, 0, 82, 54, 2);
  EXPECT_EQ(UseGlDrawing, 1);
  EXPECT_EQ(PrintMode, 10);
  EXPECT_EQ(GlListOverlay, 2);
  EXPECT_EQ(DrawnCount, 5);
}

TEST_F(RedrawTest, AnUnderlayArgumentLeavesOverlayOneOut) {
  test::SetOverlayView(3, -5, -5, 5, 5);
  test::PutRow(20, {.kind = 10, .x1 = 0, .y1 = 0, .x2 = 3, .y2 = 0});
  test::PutRow(21, {.kind = 10, .x1 = 0, .y1 = 1, .x2 = 3, .y2 = 1});
  test::PutRow(22, {.kind = 10, .x1 = 0, .y1 = 2, .x2 = 3, .y2 = 2});
  test::ChainMemberRows(3, {22, 21, 20});
  test::PutRow(30, {.kind = 200, .x1 = 10, .y1 = 10, .x2 = 20, .y2 = 10});
  ElementTable.Z2[20] = 30;  // the anchor row (row tail - 2)
  CurrentHeightCode = 3;
  Redraw(0, 0, 82, 54, 502);
  EXPECT_EQ(ToolPanelState, 1);
  EXPECT_EQ(PrintMode, 2) << "overlay 1 is not drawn over the floor plan: the whole view stays unclipped";
  EXPECT_FLOAT_EQ(UnderlayCentreX, 4500 - (41 - 15) * 100);
}

// Everything drawn after a redraw lies on the transient layer: a clear gives back the plan pixel
// for pixel.
TEST_F(RedrawTest, ClearingTheTransientLayerGivesBackThePlan) {
  ColourTable.Red[11] = 200;
  ColourTable.Green[11] = 220;
  ColourTable.Blue[11] = 160;
  // A closed region (kind 112 after two rows of 272) in light cyan, and a line row.
  for (int32_t r : {40, 41}) test::PutRow(r, {.kind = 272});
  ElementTable.Param[41] = 112;
  ElementTable.Ref[41] = 11;
  test::PutRow(42, {.kind = 112, .x1 = 10, .y1 = 10});
  test::PutRow(43, {.kind = 112, .x1 = 30, .y1 = 10, .state = -2});
  test::PutRow(44, {.kind = 112, .x1 = 30, .y1 = 30, .state = -2});
  test::PutRow(45, {.kind = 112, .x1 = 10, .y1 = 30, .state = -2});
  ElementTable.Param[42] = 43;
  ElementTable.Param[43] = 44;
  ElementTable.Param[44] = 45;
  ElementTable.Param[45] = 4;
  test::PutRow(46, {.kind = 195, .x1 = 40, .y1 = 40, .x2 = 70, .y2 = 20, .subCode = 4});
  test::ChainMemberRows(2, {40, 41, 42, 46});
  WindowFillSwitch[1][2] = 0;
  Redraw(0, 0, 82, 54, 2);

  auto& rec = test::WindowRecorder();
  const platform::Image plan = rec.Shown();
  ASSERT_EQ(plan, rec.Persistent());
  const std::string golden = std::string(VOVIDA_FIXTURES) + "/redraw/plan.png";
  const std::string kept = (std::filesystem::temp_directory_path() / "vovida_redraw_plan.png").string();
  std::string message;
  EXPECT_TRUE(test::MatchesGoldenPng(plan, golden, kept, &message)) << message;
  const int px = static_cast<int>((4500 - (41 - 20) * 100) / 15), py = static_cast<int>((3100 - (27 - 20) * 100) / 15);
  EXPECT_EQ(plan.At(px, py), platform::QBColor(11)) << "the region is filled in its code's colour";

  // Transient figures of every kind.
  WindowMode = 4;
  HighlightCount = 0;
  for (const float y : {5.0f, 15.0f}) {
    ++HighlightCount;
    AddHighlightSegment(HighlightCount, -10, y, 100, y + 3, HighlightCount, 2113);
  }
  ++HighlightCount;
  AddHighlightSegment(HighlightCount, 41, 27, 0, 360, HighlightCount, 18009);
  HighlightBuffer.Angle[HighlightCount] = 30;
  HighlightOn = 1;
  DrawHighlightSegments();
  TempSegmentCountLow = 0;
  AddTempSegment(1, 5, 5, 50, 40, 1, -1, 0);
  DrawTempSegments(0);
  SnapX = 41;
  SnapY = 27;
  float colour = 4, angle = 30;
  DrawPointMarker(1, colour);
  DrawPointMarker(2, angle);
  DrawPointMarker(3, DimensionValues[0]);
  DrawPointMarker(6, colour);
  DrawDirectionMarker(3, 45);
  EXPECT_NE(rec.Shown(), plan);
  EXPECT_EQ(rec.Persistent(), plan) << "nothing transient reaches the persistent plan";

  DrawingWindow(1).Cls();
  EXPECT_EQ(rec.Shown(), plan);
  EXPECT_TRUE(test::MatchesGoldenPng(rec.Shown(), golden, kept, &message)) << message;
}

}  // namespace
}  // namespace vovida
