// The figures drawn over the plan: highlight and temporary buffers, markers and cursor symbols,
// the preview query, direction aids, profile marks and the magnifier.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/buffer_drawing.h"
#include "drawing/cursor_symbols.h"
#include "drawing/direction_aids.h"
#include "drawing/magnifier.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/point_markers.h"
#include "drawing/profile_marks.h"
#include "drawing/redraw.h"
#include "geometry/point_buffer.h"
#include "model/element_table.h"
#include "plan_rows.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/element_input_registers.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/segment_buffers.h"
#include "state/tool_preview_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;
using platform::headless::DrawRecord;

// The view: 100 twips per metre, (0, 0) of the view at the window point (4500, 3100).
class OverlayFiguresTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    test::SetOverlayView(2, 0, 0, 82, 54);
    Redraw(-41, -27, 41, 27, 2);
    ASSERT_FLOAT_EQ(ViewScale, 100);
    WindowMode = 4;
    test::WindowRecorder().ClearRecords();
  }
  // Every record of one kind drawn since the last call, in window twips.
  std::vector<DrawRecord> Taken(Op op) {
    std::vector<DrawRecord> out;
    auto& rec = test::WindowRecorder();
    for (DrawRecord r : rec.Records()) {
      if (r.op != op) continue;
      for (auto& p : r.points) p = {p.X * 15, p.Y * 15};
      out.push_back(r);
    }
    rec.ClearRecords();
    return out;
  }
  static bool Near(platform::PointD p, double x, double y, double tol = 16) {
    return std::fabs(p.X - x) <= tol && std::fabs(p.Y - y) <= tol;
  }
};

TEST_F(OverlayFiguresTest, HighlightLinesAreClippedToTheViewAndDrawnOnce) {
  HighlightCount = 0;
  struct Case {
    float x1, y1, x2, y2;
    bool drawn;
  };
  const Case cases[] = {
      {-100, 0, 100, 0, true},     // across the whole view: edge to edge
      {-100, -50, -60, -50, false},  // left of it
      {0, -40, 5, -40, false},     // above it
      {40, 40, 50, 30, false},     // past a corner
  };
  for (const Case& c : cases) {
    ++HighlightCount;
    AddHighlightSegment(HighlightCount, c.x1, c.y1, c.x2, c.y2, HighlightCount, 2113);
  }
  HighlightOn = 1;
  DrawHighlightSegments();
  const auto lines = Taken(Op::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Near(lines[0].points[0], 0, 3100)) << lines[0].points[0].X;
  EXPECT_TRUE(Near(lines[0].points[1], 9000, 3100)) << lines[0].points[1].X;
  EXPECT_EQ(lines[0].state.pen.width, 2) << "code 2113: width 2 (dots show only at width 1)";
  EXPECT_EQ(lines[0].state.pen.color, platform::QBColor(13));
  EXPECT_EQ(HighlightOn, 2);
  DrawHighlightSegments();
  EXPECT_TRUE(Taken(Op::Line).empty()) << "drawn once until an owner asks again";
  // The line tool without free clicking does not show the buffer.
  HighlightOn = 0;
  WindowMode = 2;
  DrawHighlightSegments();
  EXPECT_TRUE(Taken(Op::Line).empty());
}

TEST_F(OverlayFiguresTest, HighlightArcsAreCutAtTheViewEdges) {
  auto arc = [&](float cx, float cy, float r, float s, float e, int code) {
    HighlightCount = 1;
    AddHighlightSegment(1, cx, cy, s, e, 1, code);
    HighlightBuffer.Angle[1] = r;
    HighlightOn = 0;
    DrawHighlightSegments();
  };
  // A full circle inside the window crossing only its left edge: two arcs meet the edge.
  arc(-44, 0, 3, 0, 360, 16009);
  auto arcs = Taken(Op::Arc);
  ASSERT_EQ(arcs.size(), 2u);
  EXPECT_EQ(arcs[0].state.pen.color, platform::QBColor(9));
  // A circle around the whole window draws nothing; a radius of 0 a cross of two lines.
  arc(0, 0, 200, 0, 360, 16009);
  EXPECT_TRUE(Taken(Op::Arc).empty());
  arc(0, 0, 0, 0, 360, 18004);
  EXPECT_EQ(Taken(Op::Line).size(), 2u);
  // A 5-degree piece of a circle 60,000 twips round on screen: ten chords.
  arc(0, 600, 600, 88, 93, 16009);
  EXPECT_EQ(Taken(Op::Line).size(), 10u);
  EXPECT_TRUE(Taken(Op::Arc).empty());
}

TEST_F(OverlayFiguresTest, TemporaryEdgeMarksLieOnTheUpperLeftSide) {
  struct Case {
    float x1, y1, x2, y2;
    int style;
    double dx, dy;  // where the light line lies, twips
  };
  const Case cases[] = {
      {-5, 0, 5, 0, 1, 0, -10},   {-5, 0, 5, 0, -1, 0, -10},  {0, -5, 0, 5, 1, -10, 0},
      {-5, -5, 5, 5, 1, 7.07, -7.07}, {-5, -5, 5, 5, -1, -7.07, 7.07},
  };
  for (const Case& c : cases) {
    TempSegmentCountLow = 0;
    AddTempSegment(1, c.x1, c.y1, c.x2, c.y2, 1, c.style, 0);
    DrawTempSegments(0);
    const auto lines = Taken(Op::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].state.pen.color, platform::Rgb(230, 150, 230));
    EXPECT_EQ(lines[1].state.pen.color, platform::QBColor(5));
    EXPECT_NEAR(lines[0].points[0].X - lines[1].points[0].X, c.dx, 0.5) << c.style;
    EXPECT_NEAR(lines[0].points[0].Y - lines[1].points[0].Y, c.dy, 0.5) << c.style;
  }
  // The upper region: dotted guides from slot 151, nothing while it is off.
  TempSegmentCountHigh = 150;
  ++TempSegmentCountHigh;
  AddTempSegment(TempSegmentCountHigh, -1, -1, 1, 1, TempSegmentCountHigh, 1, 1);
  DrawTempSegments(1);
  const auto guides = Taken(Op::Line);
  ASSERT_EQ(guides.size(), 1u);
  EXPECT_EQ(guides[0].state.pen.style, platform::DashStyle::Dot);
  TempSegmentCountHigh = 0;
  DrawTempSegments(1);
  DrawTempSegments(2);
  EXPECT_TRUE(Taken(Op::Line).empty());
}

TEST_F(OverlayFiguresTest, PointMarkersByStyleAndMargin) {
  // Style 301 marks every path point and nothing else.
  PathX = {0, 1, 2, 3};
  PathY = {0, 1, 1, 1};
  PathPointCount = 3;
  float colour = 4;
  DrawPointMarker(301, colour);
  EXPECT_EQ(Taken(Op::Ellipse).size(), 3u);
  EXPECT_TRUE(Taken(Op::Line).empty());
  // A snap point 250 twips left of the window still gets its circle; 300 twips none.
  for (const auto& [x, drawn] : {std::pair{-47.5f, 1u}, std::pair{-48.0f, 0u}}) {
    SnapX = x;
    SnapY = 0;
    DrawPointMarker(1, colour);
    EXPECT_EQ(Taken(Op::Ellipse).size(), drawn) << x;
  }
  // Style 5: a light red circle and the minus and plus signs; style 10 draws nothing.
  SnapX = 0;
  DrawPointMarker(5, colour);
  EXPECT_EQ(Taken(Op::Ellipse).at(0).state.pen.color, platform::QBColor(12));
  EXPECT_EQ(Taken(Op::Line).size(), 0u) << "taken together with the circle above";
  DrawPointMarker(10, colour);
  EXPECT_TRUE(test::WindowRecorder().Records().empty());
}

TEST_F(OverlayFiguresTest, TheCrosshairRedrawsTheRowsOnIt) {
  test::PutRow(10, {.kind = 195, .x1 = -20, .y1 = 2, .x2 = 20, .y2 = 2, .subCode = 4, .ref = 25});
  test::PutRow(11, {.kind = 112, .x1 = -20, .y1 = 2, .x2 = 20, .y2 = 2, .subCode = 4});
  test::PutRow(12, {.kind = 195, .x1 = 3, .y1 = 20, .x2 = 3, .y2 = -20, .subCode = 2});
  test::PutRow(13, {.kind = 195, .x1 = -20, .y1 = 9, .x2 = 20, .y2 = 9, .subCode = 2});
  test::ChainMemberRows(2, {10, 11, 12, 13});
  SnapX = 3;
  SnapY = 2;
  float angle = 0;
  DrawPointMarker(2, angle);
  const auto lines = Taken(Op::Line);
  // Two grey dash-dot crosshair lines, then the rows on it, the one met last in the walk first.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].state.pen.color, platform::QBColor(8));
  EXPECT_EQ(lines[0].state.pen.style, platform::DashStyle::DashDot);
  EXPECT_EQ(lines[2].state.pen.color, platform::QBColor(4));
  EXPECT_EQ(lines[2].state.pen.style, platform::DashStyle::Dot) << "Ref 25: dash style 2";
  EXPECT_EQ(lines[3].state.pen.color, platform::QBColor(2));
  EXPECT_EQ(Taken(Op::Ellipse).size(), 0u) << "taken with the lines";
}

TEST_F(OverlayFiguresTest, SnapSymbolAndFreePointSymbols) {
  SnapX = 0;
  SnapY = 0;
  DimensionValues[0] = 0;
  ToolStep = 3;
  DrawPointMarker(3, DimensionValues[0]);
  const size_t mainOnly = Taken(Op::Line).size();
  ToolStep = 0;
  DrawPointMarker(3, DimensionValues[0]);
  const auto all = Taken(Op::Line);
  EXPECT_EQ(all.size(), mainOnly + 3 * 8) << "three grey arrows of a stem and seven edges each";
  EXPECT_EQ(all[0].state.pen.width, 4);
  EXPECT_EQ(all[0].state.pen.color, platform::QBColor(11)) << "snapping: light cyan";

  // Symbol A at (3000, 3000), direction 0, ToolSide +1: the dark arrow's tip at (3380, 2965).
  FreeClickOn = 1;
  DimensionValues[1] = 0;
  ToolSide = 1;
  float dir = 0;
  DrawFreePointSymbolA(3000, 3000, dir, 350, 20, 12);
  bool tip = false;
  for (const auto& l : Taken(Op::Line))
    if (l.state.pen.width == 3 && (Near(l.points[0], 3380, 2965, 1) || Near(l.points[1], 3380, 2965, 1))) tip = true;
  EXPECT_TRUE(tip);
  // Symbol C: one light red line through the point along the direction.
  float up = 90;
  DrawFreePointSymbolC(3000, 2000, up, 350, 20, 12);
  const auto c = Taken(Op::Line);
  ASSERT_EQ(c.size(), 1u);
  EXPECT_TRUE(Near(c[0].points[0], 3000, 1650, 1));
  EXPECT_TRUE(Near(c[0].points[1], 3000, 2350, 1));
}

TEST_F(OverlayFiguresTest, ThePreviewQueryAsksTheRunningTool) {
  static std::vector<std::pair<int32_t, int32_t>> asked;
  asked.clear();
  up::PreviewQuery = [](int32_t routine, int32_t event, float, float) { asked.push_back({routine, event}); };
  struct Case {
    int32_t tool;
    std::vector<std::pair<int32_t, int32_t>> expected;
  };
  const Case cases[] = {
      {29, {{up::PreviewEditOpenings, 301}}},
      {31, {{up::PreviewPostInput, 301}, {up::PreviewWritePbaFile, 301}}},
      {126, {{up::PreviewToolPanelMemberType, 302}}},
      {228, {{up::PreviewLibraryOps, 17}}},
      {236, {{up::PreviewPlaceProcessing, 301}}},
      {22, {}},
  };
  FreeClickOn = 1;
  for (const Case& c : cases) {
    asked.clear();
    CurrentTool = c.tool;
    float dir = 0;
    DrawFreePointSymbolB(3000, 3000, dir, 350, 20, 12);
    EXPECT_EQ(asked, c.expected) << c.tool;
  }
  // The member preview of the rafter tool takes the rafter's width and its direction.
  asked.clear();
  CurrentTool = 20;
  ToolSide = 1;
  PickedHeight = 0.5f;
  ToolAngle = 30;
  float dir = 0;
  Taken(Op::Line);
  DrawToolCursorPreview(3000, 3000, dir, 250, 20, 12);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, up::PreviewDivideRafters);
  EXPECT_FLOAT_EQ(dir, 30) << "the tool's direction is written back";
  const auto lines = Taken(Op::Line);
  ASSERT_EQ(lines.size(), 8u);
  // Line 3: from P + o to P, o = 50 twips (0.5 m) to the left of direction 0.
  EXPECT_TRUE(Near(lines[2].points[0], 3000, 2950, 1)) << lines[2].points[0].Y;
}

TEST_F(OverlayFiguresTest, DirectionAidsAndTheirSuppression) {
  SnapX = 0;
  SnapY = 0;
  DrawDirectionMarker(1, 0);
  EXPECT_EQ(Taken(Op::Ellipse).size(), 2u);
  DirectionAidsSuppressed = 1;
  DrawDirectionMarker(1, 0);
  EXPECT_TRUE(test::WindowRecorder().Records().empty());
  DirectionAidsSuppressed = 0;
  ToolAngle = 45;
  DrawDirectionMarker(3, 10);
  EXPECT_FLOAT_EQ(ToolAngle, 45);
  EXPECT_EQ(PickClickState, 2);
  Taken(Op::Line);
  // Codes 14 and 15 need a picked point; the closed arrow is not drawn over a roof profile.
  PickedX = PickedY = 0;
  DrawDirectionMarker(14, 0);
  EXPECT_TRUE(test::WindowRecorder().Records().empty());
  PickedX = 1;
  DrawDirectionMarker(15, 0);
  EXPECT_EQ(Taken(Op::Ellipse).size(), 2u);
  CurrentOverlay = 3;
  DrawDirectionMarker(14, 0);
  EXPECT_TRUE(test::WindowRecorder().Records().empty());
}

TEST_F(OverlayFiguresTest, ProfileMarksAndTheRoofFaceLinesOfTheCurrentProfile) {
  // Two marks in overlay 1 (plan y up), the first the current profile's, and two roof-face lines
  // of the floor plan owned by it, one of them left out by its Ref 21.
  auto& e = ElementTable;
  test::PutRow(20, {.kind = 231, .x1 = 0, .y1 = 0, .subCode = 2});
  test::PutRow(21, {.kind = 231, .x1 = 10, .y1 = 0, .subCode = 2});
  e.Angle[20] = e.Angle[21] = 0;
  e.Owner[20] = 5;
  e.Link[21] = 20;
  e.Link[20] = 20;
  OverlayTable.LineChainLast[1] = 21;
  OverlayTable.LineChainFirst[1] = 20;
  test::PutRow(30, {.kind = 7, .x1 = -5, .y1 = 1, .x2 = 5, .y2 = 1});
  test::PutRow(31, {.kind = 7, .x1 = -5, .y1 = 2, .x2 = 5, .y2 = 2, .ref = 21});
  e.Owner[30] = e.Owner[31] = 20;
  e.Param[30] = -1;
  test::ChainMemberRows(2, {30, 31});
  CurrentRefRecord = 20;
  ChimneyType = 23;
  CurrentStorey = 0;
  DrawProfileMarks();
  EXPECT_EQ(TempSegmentCountLow, 1);
  EXPECT_EQ(TempSegmentBuffer.Style[1], -1) << "the side sign of a line with negative Param";
  EXPECT_FLOAT_EQ(PickedX, 0);
  // The other mark points right: its stem from 80 to 260 twips right of it, its lower edge grey.
  bool stem = false, lowerGrey = false;
  for (const auto& l : Taken(Op::Line)) {
    if (Near(l.points[0], 4500 + 1000 + 80, 3100, 1) && Near(l.points[1], 4500 + 1000 + 260, 3100, 1)) stem = true;
    if (Near(l.points[0], 4500 + 1000 + 130, 3170, 1) && Near(l.points[1], 4500 + 1000 + 260, 3100, 1))
      lowerGrey = l.state.pen.color == platform::QBColor(8);
  }
  EXPECT_TRUE(stem);
  EXPECT_TRUE(lowerGrey);
}

TEST_F(OverlayFiguresTest, TheMagnifierShowsADetailInThePanelPicture) {
  platform::Form panel("Panel");
  platform::PictureBox picture(&panel, "Picture1");
  picture.Move(0, 0, 2400, 2100);
  panel.Load();
  static platform::PictureBox* shown = nullptr;
  shown = &picture;
  up::ToolPanelPicture = [] { return shown; };
  test::PutRow(10, {.kind = 195, .x1 = -1, .y1 = 0.05f, .x2 = 1, .y2 = 0.05f, .subCode = 4});
  test::PutRow(11, {.kind = 116, .x1 = 0, .y1 = 0, .x2 = 0, .y2 = 360, .subCode = 4});
  test::ChainMemberRows(2, {10, 11});
  DrawMagnifier(0, 0, 6000);
  auto& rec = static_cast<platform::headless::RecorderSurface&>(picture.GetSurface());
  ASSERT_EQ(rec.Count(Op::Line), 1u) << "the arc row is never shown";
  const DrawRecord* line = nullptr;
  for (const auto& r : rec.Records())
    if (r.op == Op::Line) line = &r;
  ASSERT_TRUE(line);
  EXPECT_NEAR(line->points[0].X * 15, 33, 16) << "cut at the detail's left edge";
  EXPECT_NEAR(line->points[0].Y * 15, 1057 + 300, 16);
  EXPECT_EQ(rec.Persistent(), rec.Shown()) << "the detail stays when the picture is covered";
  CurrentOverlay = 1;
  rec.ClearRecords();
  DrawMagnifier(0, 0, 6000);
  EXPECT_EQ(rec.Count(Op::Line), 0u);
  EXPECT_EQ(rec.Count(Op::Ellipse), 1u);
  up::ToolPanelPicture = [] { return static_cast<platform::PictureBox*>(nullptr); };
}

}  // namespace
}  // namespace vovida
