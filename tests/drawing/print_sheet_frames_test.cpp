// The print layout's frames over the drawing windows: the printable area with its margins and
// centre cross, the info and list blocks, and the other windows of a composed sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/param_block.h"
#include "drawing/drawing_window.h"
#include "drawing/overlay_upcalls.h"
#include "drawing/print_sheet_frames.h"
#include "drawing/redraw.h"
#include "drawing/upcalls.h"
#include "drawing/window_slots.h"
#include "model/element_table.h"
#include "model/settings_matrix.h"
#include "plan_rows.h"
#include "platform/color.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/plot_context.h"
#include "state/redraw_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;
using platform::headless::DrawRecord;

struct Seg {
  double x1, y1, x2, y2;
  platform::Color colour;
  int width;
  platform::DashStyle style;
};

// Sheet 40 x 30 units at the view's centre (100 twips per unit): the frame runs from 2000 twips
// left of the centre to 2000 right, and 1500 above and below it.
class PrintSheetFramesTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    test::SetOverlayView(2, 0, 0, 82, 54);
    Redraw(-41, -27, 41, 27, 2);
    ASSERT_FLOAT_EQ(ViewScale, 100);
    WindowMode = 25;
    ActiveWindowIndex = 1;
    WindowOpen[1] = 1;
    PrintSheetWindows[1] = 1;
    PrintPageLayout = 1;
    PrintSheetWidth = 40;
    PrintSheetHeight = 30;
    PrintPageWidthPx = 4000;
    PrintPageHeightPx = 3000;
    PrintScaleDivisor = 56700;
    forms::Zeichnung1& w = DrawingWindow(1);
    cx = w.Width() / 2 - 100 * ViewOriginX;
    cy = (w.Height() - ToolbarHeight) / 2 - 100 * ViewOriginY;
    up::DrawingTitleOps = [] {
      TitleOpCodes.push_back(static_cast<int>(OpCode));
      OpArg1 = 1000.4f;
      OpArg2 = -500;
    };
    up::SwitchWindowContext = [](int32_t slot) { Switches.push_back(slot); };
    TitleOpCodes.clear();
    Switches.clear();
    test::WindowRecorder().ClearRecords();
  }
  // Every record drawn since the last call into window slot, points in twips.
  static std::vector<DrawRecord> Taken(int32_t slot = 1) {
    auto& rec = static_cast<platform::headless::RecorderSurface&>(DrawingWindow(slot).GetSurface());
    std::vector<DrawRecord> out = rec.Records();
    for (DrawRecord& r : out)
      for (auto& p : r.points) p = {p.X * 15, p.Y * 15};
    rec.ClearRecords();
    return out;
  }
  static std::vector<Seg> LinesOf(const std::vector<DrawRecord>& records) {
    std::vector<Seg> out;
    for (const DrawRecord& r : records)
      if (r.op == Op::Line)
        out.push_back({r.points[0].X, r.points[0].Y, r.points[1].X, r.points[1].Y, r.state.pen.color,
                       r.state.pen.width, r.state.pen.style});
    return out;
  }
  static std::vector<Seg> Lines(int32_t slot = 1) { return LinesOf(Taken(slot)); }
  static bool Has(const std::vector<Seg>& lines, double x1, double y1, double x2, double y2, platform::Color c) {
    for (const Seg& s : lines)
      if (s.colour == c && std::fabs(s.x1 - x1) < 16 && std::fabs(s.y1 - y1) < 16 && std::fabs(s.x2 - x2) < 16 &&
          std::fabs(s.y2 - y2) < 16)
        return true;
    return false;
  }
  // The four sides of a box, in any drawing direction.
  static bool HasBox(const std::vector<Seg>& lines, double l, double t, double r, double b, platform::Color c) {
    auto side = [&](double x1, double y1, double x2, double y2) {
      return Has(lines, x1, y1, x2, y2, c) || Has(lines, x2, y2, x1, y1, c);
    };
    return side(l, t, r, t) && side(r, t, r, b) && side(r, b, l, b) && side(l, b, l, t);
  }
  double cx = 0, cy = 0;
  static inline std::vector<int> TitleOpCodes;
  static inline std::vector<int32_t> Switches;
};

const platform::Color Blue = platform::QBColor(9), Red = platform::QBColor(12);

TEST_F(PrintSheetFramesTest, FrameWithCentreMarkAndSplitLinesByPageLayout) {
  struct Case {
    int layout;
    bool vertical, horizontal;  // split lines in red
  };
  const Case cases[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, true, true}, {5, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    PrintPageLayout = c.layout;
    DrawPrintSheetFrames();
    const auto records = Taken();
    const auto lines = LinesOf(records);
    EXPECT_TRUE(HasBox(lines, cx - 2000, cy - 1500, cx + 2000, cy + 1500, Blue));
    int marks = 0;
    for (const DrawRecord& r : records)
      if (r.op == Op::Ellipse && r.state.pen.color == Blue) {
        ++marks;
        EXPECT_NEAR(r.points[0].X, cx, 16);
        EXPECT_NEAR(r.rx * 15, 70, 16);
      }
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(Has(lines, cx, cy - 1500, cx, cy - 70, c.vertical ? Red : Blue));
    EXPECT_TRUE(Has(lines, cx, cy + 1500, cx, cy + 70, c.vertical ? Red : Blue));
    EXPECT_TRUE(Has(lines, cx - 2000, cy, cx - 70, cy, c.horizontal ? Red : Blue));
    EXPECT_TRUE(Has(lines, cx + 2000, cy, cx + 70, cy, c.horizontal ? Red : Blue));
    for (const Seg& s : lines) {
      if (s.y1 == s.y2 && std::fabs(s.y1 - (cy - 1500)) < 16) {
        EXPECT_EQ(s.width, 2);
      }
    }
  }
  EXPECT_EQ(ActiveWindowIndex, 1);
  EXPECT_TRUE(Switches.empty());
}

TEST_F(PrintSheetFramesTest, MarginsFollowThePrinterDriverMode) {
  // 9 mm of margin is 10 mm of paper at 1 : 50, which the view shows as 50 twips.
  up::PrinterMargins = [](bool, double& l, double& r, double& t, double& b) { l = r = t = b = 9; };
  LegendScale = 50;
  struct Case {
    int32_t driver;
    double inset;
  };
  for (const Case& c : {Case{1, 50}, Case{3, 0}, Case{0, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.driver);
    SettingsMatrix(10, 2) = c.driver;
    DrawPrintSheetFrames();
    EXPECT_TRUE(HasBox(Lines(), cx - 2000 + c.inset, cy - 1500 + c.inset, cx + 2000 - c.inset, cy + 1500 - c.inset,
                       Blue));
  }
  // No print scale to measure the margins on: none, and no division by it.
  SettingsMatrix(10, 2) = 1;
  LegendScale = 0;
  DrawPrintSheetFrames();
  EXPECT_TRUE(HasBox(Lines(), cx - 2000, cy - 1500, cx + 2000, cy + 1500, Blue));
}

TEST_F(PrintSheetFramesTest, InfoBlockAndListBlocksOnlyWithInfoTicked) {
  // Paper scale: 100 twips a unit * 40 units / 4000 printer units = 1 twip a printer unit.
  PlanMode = 40;
  TextLines = {"", "Rähm", "Schwelle", "Pfosten", "", "later"};
  for (bool info : {false, true}) {
    SCOPED_TRACE(info);
    PreviewInfoBlock = info;
    DrawPrintSheetFrames();
    const auto lines = Lines();
    const double R = cx + 2000, B = cy + 1500, T = cy - 1500;
    EXPECT_EQ(HasBox(lines, R - 1000, B - 500, R, B, Blue), info);
    // Three lines (up to the first empty one at 4) fit on the page: one column, 200 * (4 + 3).
    EXPECT_EQ(HasBox(lines, R - 3300, T, R, T + 1400, Blue), info);
    int dotted = 0;
    for (const Seg& s : lines) dotted += s.style == platform::DashStyle::Dot;
    EXPECT_EQ(dotted, info ? 4 : 0);
  }
  EXPECT_FLOAT_EQ(PrintRefY, 1000);
  ASSERT_FALSE(TitleOpCodes.empty());
  EXPECT_EQ(TitleOpCodes.back(), 6);

  // A page that holds one line: the second column box takes the two others.
  PrintPageHeightPx = 1500;  // (1500 - 500) / 200 = 5 lines less 4
  DrawPrintSheetFrames();
  auto lines = Lines();
  const double R = cx + 2000, T = cy - 1500;
  EXPECT_TRUE(HasBox(lines, R - 3300, T, R, T + 200 * 4, Blue));
  EXPECT_TRUE(HasBox(lines, R - 6600, T, R - 3300, T + 200 * 2, Blue));

  // Not on a plan that drew its own text block, nor outside the element plans.
  TextBlockDrawn = 1;
  DrawPrintSheetFrames();
  lines = Lines();
  for (const Seg& s : lines) EXPECT_NE(s.style, platform::DashStyle::Dot);
  TextBlockDrawn = 0;
  PlanMode = 1;
  DrawPrintSheetFrames();
  for (const Seg& s : Lines()) EXPECT_NE(s.style, platform::DashStyle::Dot);
}

TEST_F(PrintSheetFramesTest, SheetFarOutsideTheWindowDrawsNothing) {
  PrintOffsetX = 500;  // 50,000 twips to the right
  DrawingWindow(1).Line(0, 0, 100, 100, platform::QBColor(2));
  test::WindowRecorder().ClearRecords();
  DrawPrintSheetFrames();
  const auto records = Taken();
  EXPECT_TRUE(LinesOf(records).empty());
  // The window's run-time drawing was cleared all the same.
  int clears = 0;
  for (const DrawRecord& r : records) clears += r.op == Op::Clear;
  EXPECT_EQ(clears, 1);
}

TEST_F(PrintSheetFramesTest, ComposedSheetShowsTheOtherWindowsAndTheirRows) {
  // Window 2 lies 2000 twips right of the main window; it shows overlay 3 at the same view scale.
  forms::Zeichnung1& main = DrawingWindow(1);
  forms::Zeichnung1& second = DrawingWindow(2);
  second.Move(main.Left() + 2030, main.Top(), 3080, 2000 + ToolbarHeight);
  WindowOpen[2] = 1;
  DrawingWindowSlots[2].WindowScale = 100;
  DrawingWindowSlots[2].WindowViewOriginX = 0;
  DrawingWindowSlots[2].WindowViewOriginY = 0;
  PrintPageLayout = 0;
  PrintSheetWindows[2] = 2;
  PrintSheetWindows[3] = 4;  // a closed slot: skipped
  PrintSheetWindowFrame[2] = 1;
  up::SwitchWindowContext = [](int32_t slot) {
    Switches.push_back(slot);
    CurrentOverlay = slot == 2 ? 3 : 2;
  };
  // Two rows of overlay 3 at view y 8 and 9, which window 2 shows 1800 and 1900 twips down the
  // main window; the second is hidden (state 0).
  test::PutRow(50, test::RowSpec{200, -30, 8, 30, 8, 1, 4, 23});
  test::PutRow(51, test::RowSpec{200, -5, 9, 5, 9, 0, 4, 1});
  test::ChainMemberRows(3, {50, 51});
  ElementTable.Mark[1] = 77;

  DrawPrintSheetFrames();
  const auto records = Taken(1);
  // Window 2 lies on the main window from x 2000 to 5000 and y 0 to 2000; the sheet from
  // cx - 2000 to cx + 2000 and cy - 1500 to cy + 1500.
  const double ol = std::max(2000.0, cx - 2000), orr = std::min(5000.0, cx + 2000);
  const double ot = std::max(0.0, cy - 1500), ob = std::min(2000.0, cy + 1500);
  int boxes = 0;
  for (const DrawRecord& r : records)
    if (r.op == Op::Rectangle && r.state.pen.color == platform::QBColor(1)) {
      ++boxes;
      EXPECT_EQ(r.state.brush.style, platform::FillStyle::Solid);
      EXPECT_EQ(r.state.brush.color, platform::QBColor(7));
      EXPECT_NEAR(std::min(r.points[0].X, r.points[1].X), ol, 16);
      EXPECT_NEAR(std::max(r.points[0].X, r.points[1].X), orr, 16);
      EXPECT_NEAR(std::min(r.points[0].Y, r.points[1].Y), ot, 16);
      EXPECT_NEAR(std::max(r.points[0].Y, r.points[1].Y), ob, 16);
    }
  EXPECT_EQ(boxes, 1);
  // Row 50 cut to the overlap, in its style 2 and width 3; row 51 not at all.
  int rows = 0;
  for (const Seg& s : LinesOf(records)) {
    if (s.colour != platform::QBColor(1)) continue;
    ++rows;
    EXPECT_NEAR(s.y1, 1800, 16);
    EXPECT_NEAR(s.y2, 1800, 16);
    EXPECT_NEAR(std::min(s.x1, s.x2), ol, 16);
    EXPECT_NEAR(std::max(s.x1, s.x2), orr, 16);
    EXPECT_EQ(s.style, platform::DashStyle::Dot);
    EXPECT_EQ(s.width, 3);
  }
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(ElementTable.Mark[1], 77);
  EXPECT_EQ(ActiveWindowIndex, 1);
  ASSERT_FALSE(Switches.empty());
  EXPECT_EQ(Switches.front(), 2);
  EXPECT_EQ(Switches.back(), 1);
}

}  // namespace
}  // namespace vovida
