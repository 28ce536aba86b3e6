// The region fills of a redraw: the plain fill (grid, regions, members in height order) and the
// zoomed fill (polygons clipped to the view, thick dashes built from strokes).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "drawing/plan_fill.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "plan_rows.h"
#include "state/command_state.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;

class PlanFillTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    test::SetOverlayView(2, -41, -27, 41, 27);
    ColourTable.Red[11] = 200;
    ColourTable.Green[11] = 220;
    ColourTable.Blue[11] = 160;
    WindowFillSwitch[1] = {0, 0, 1, 1};
  }
  platform::Color Fill() const { return platform::Rgb(200, 220, 160); }
  // A closed region (kind 112 after two rows of 272) through the corners, with a colour code.
  void Region(int32_t first, std::vector<std::pair<float, float>> corners, int32_t code = -1) {
    auto& e = ElementTable;
    test::PutRow(first, {.kind = 272});
    test::PutRow(first + 1, {.kind = 272});
    e.Param[first + 1] = 112;
    e.Ref[first + 1] = code;
    for (size_t i = 0; i < corners.size(); ++i) {
      const int32_t r = first + 2 + static_cast<int32_t>(i);
      test::PutRow(r, {.kind = 112, .x1 = corners[i].first, .y1 = corners[i].second, .state = i == 0 ? 1 : -2});
      e.Param[r] = i + 1 < corners.size() ? r + 1 : 4;
    }
  }
  size_t Count(Op op) { return test::WindowRecorder().Count(op); }
};

TEST_F(PlanFillTest, TheGridAndItsGuards) {
  auto& e = ElementTable;
  e.Z1[1] = 1;
  e.Z2[1] = 400;
  e.Z1[2] = 10;
  e.Z2[2] = 10;
  Redraw(-41, -27, 41, 27, 2);
  EXPECT_EQ(e.Z2[1], 0) << "a grid angle beyond 360 degrees is set back to 0";
  // 9 by 7 nodes between -40 and 40 and -30 and 30 at least, each a cross of two strokes.
  EXPECT_GE(Count(Op::Polyline), 2u * 9 * 7);
  test::WindowRecorder().ClearRecords();
  e.Z2[2] = 0.001f;
  Redraw(-41, -27, 41, 27, 2);
  EXPECT_EQ(Count(Op::Polyline), 0u) << "a spacing of 0.001 switches the grid off";
  // Cells of less than 3 pixels on screen: no crosses at all.
  e.Z2[2] = 0.2f;
  e.Z1[2] = 0.2f;
  test::WindowRecorder().ClearRecords();
  Redraw(-41, -27, 41, 27, 2);
  EXPECT_EQ(Count(Op::Polyline), 0u);
}

TEST_F(PlanFillTest, RegionColoursAndTheRowList) {
  Region(10, {{-10, -10}, {0, -10}, {0, 0}, {-10, 0}}, 11);
  Region(20, {{5, 5}, {15, 5}, {15, 15}}, 16);
  test::PutRow(30, {.kind = 195, .x1 = -30, .y1 = 20, .x2 = 30, .y2 = 20, .subCode = 12});
  test::ChainMemberRows(2, {10, 11, 12, 20, 21, 22, 30});
  Redraw(-41, -27, 41, 27, 2);
  const auto& shown = test::WindowRecorder().Shown();
  auto at = [&](double x, double y) { return shown.At(static_cast<int>((4500 + 100 * x) / 15), static_cast<int>((3100 + 100 * y) / 15)); };
  EXPECT_EQ(at(-5, -5), platform::QBColor(11));
  EXPECT_EQ(at(12, 8), Fill()) << "code 16: the fill colour";
  EXPECT_EQ(at(0, 20), platform::QBColor(12)) << "the line row of the row list";
  EXPECT_EQ(FillRowCount, 5) << "every shown row but the region rows (272 rows and the line)";
}

TEST_F(PlanFillTest, MembersOfTheFloorPlanInHeightOrder) {
  // A purlin (low) listed after a rafter (high) crossing it: the purlin is painted first.
  auto member = [&](int32_t h, int32_t kind, float x1, float y1, float x2, float y2, float z, int32_t colour) {
    const float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / len * 0.5f, ny = dx / len * 0.5f;
    test::PutRow(h, {.kind = kind, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .subCode = colour});
    for (int k = 1; k <= 11; ++k) test::PutRow(h + k, {.kind = -k, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .state = -2});
    test::PutRow(h + 2, {.kind = -2, .x1 = x1 + nx, .y1 = y1 + ny, .x2 = x2 + nx, .y2 = y2 + ny, .state = -2});
    test::PutRow(h + 4, {.kind = -4, .x1 = x1 + nx, .y1 = y1 + ny, .x2 = x2 + nx, .y2 = y2 + ny, .state = -2});
    test::PutRow(h + 6, {.kind = -6, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .state = -2});
    ElementTable.Z1[h] = ElementTable.Z2[h] = z;
    ElementTable.Param[h + 2] = 1;
  };
  member(100, 10, -5, -10, -5, 10, 5, 4);  // rafter, high
  member(200, 50, -20, 0, 20, 0, 2, 2);    // purlin, low
  test::ChainMemberRows(2, {100, 200});
  WindowFillSwitch[1][2] = 1;
  Redraw(-41, -27, 41, 27, 2);
  ASSERT_GE(SortedRecords.size(), 3u);
  EXPECT_EQ(SortedRecords[1], 200);
  EXPECT_EQ(SortedRecords[2], 100);
  const auto& shown = test::WindowRecorder().Shown();
  // Where they cross the rafter (painted last) shows its red outline or its fill, not the purlin's.
  EXPECT_NE(shown.At(static_cast<int>((4500 - 5 * 100 + 10) / 15), static_cast<int>(3100 / 15 + 1)), platform::QBColor(2));
}

TEST_F(PlanFillTest, TheZoomedFillClipsPolygonsToTheView) {
  // A region far larger than the view fills exactly the visible box; one beside it makes no region.
  Region(10, {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}});
  Region(20, {{100, 100}, {120, 100}, {120, 120}});
  test::ChainMemberRows(2, {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24});
  Redraw(-4.1f, -2.7f, 4.1f, 2.7f, 2);
  ASSERT_GE(ZoomRatio, 5);
  EXPECT_EQ(ZoomedFillMode, 1);
  const auto& rec = test::WindowRecorder();
  ASSERT_EQ(rec.Count(Op::FillRegion), 1u);
  for (const auto& r : rec.Records()) {
    if (r.op != Op::FillRegion) continue;
    for (const auto& p : r.rings[0]) {
      EXPECT_GE(p.X * 15, -16);
      EXPECT_LE(p.X * 15, 9000 - 100 + 16);
      EXPECT_GE(p.Y * 15, -16);
      EXPECT_LE(p.Y * 15, 7000 - 800 + 16);
    }
  }
}

TEST_F(PlanFillTest, ThickDashesAreBuiltFromStrokes) {
  auto& e = ElementTable;
  test::PutRow(10, {.kind = 195, .x1 = -3, .y1 = 0, .x2 = 3, .y2 = 0, .subCode = 4, .ref = 23});
  test::PutRow(11, {.kind = 195, .x1 = -3, .y1 = 1, .x2 = 3, .y2 = 1, .subCode = 4, .ref = 27});
  test::PutRow(12, {.kind = 195, .x1 = -3, .y1 = 2, .x2 = 3, .y2 = 2, .subCode = 17, .ref = 1});
  test::ChainMemberRows(2, {10, 11, 12});
  Redraw(-4.1f, -2.7f, 4.1f, 2.7f, 2);  // 1000 twips per metre
  std::vector<platform::headless::DrawRecord> thick, dashDot;
  for (const auto& r : test::WindowRecorder().Records()) {
    if (r.op != Op::Line) continue;
    if (r.state.pen.width == 3) thick.push_back(r);
    if (r.state.pen.style == platform::DashStyle::DashDot) dashDot.push_back(r);
  }
  // 6000 twips at a dash unit of 82.5 twips: n = 36 dashes and gaps, 37 strokes.
  EXPECT_EQ(thick.size(), 37u);
  EXPECT_EQ(dashDot.size(), 1u) << "Ref 27: dash-dot at width 1";
  EXPECT_EQ(e.SubCode[12], 8) << "a colour beyond the sixteen is repaired to grey";
}

TEST_F(PlanFillTest, ThePrintPreviewDrawsNothingOutsideTheSheet) {
  Region(10, {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}});
  test::ChainMemberRows(2, {10, 11, 12, 13, 14, 15});
  Redraw(-41, -27, 41, 27, 2);
  // The sheet of the preview from -1 to 1 both ways; the fill of the preview runs alone.
  ClearActiveWindow();
  ClickMode = 1;
  PrintFrameLeft = -1;
  PrintFrameRight = 1;
  PrintFrameTop = -1;
  PrintFrameBottom = 1;
  FillPlanRegionsZoomed();
  const auto& shown = test::WindowRecorder().Shown();
  EXPECT_EQ(shown.At(4500 / 15, 3100 / 15), Fill());
  EXPECT_NE(shown.At((4500 + 300) / 15, 3100 / 15), Fill());
  EXPECT_FLOAT_EQ(ClipLeft, 4400);
}

TEST_F(PlanFillTest, NoViewNoFill) {
  Region(10, {{-10, -10}, {0, -10}, {0, 0}});
  test::ChainMemberRows(2, {10, 11, 12, 13, 14});
  Redraw(-41, -27, 41, 27, 2);
  test::WindowRecorder().ClearRecords();
  ClipMinX = 123;
  ViewScale = 0.00001f;
  FillPlanRegions();
  EXPECT_TRUE(test::WindowRecorder().Records().empty());
  EXPECT_EQ(ClipMinX, 123);
}

}  // namespace
}  // namespace vovida
