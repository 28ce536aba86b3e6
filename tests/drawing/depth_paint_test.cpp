// The member picture of the 3D view painted farthest first: selection, extreme rows, the pairwise
// order, the grey fill and the visible outline, with and without the cut to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "drawing/depth_paint.h"
#include "drawing/plan_fill.h"
#include "drawing/redraw.h"
#include "model/element_table.h"
#include "plan_rows.h"
#include "platform/color.h"
#include "state/drawing_window_state.h"
#include "state/main_window_state.h"
#include "state/processing_panel_state.h"
#include "state/view_state.h"
#include "support/fixture.h"

namespace vovida {
namespace {

using Op = platform::headless::DrawRecord::Op;
using platform::headless::DrawRecord;

const platform::Color FillGrey = platform::Rgb(180, 180, 180);

// A member picture block at h: the picture rectangle x0..x1, y0..y1 (view units) with its four
// long edges running along x, the model member at plan y = depth (0.5 wide, level at height z)
// in the rows m to m + 4.
struct Block {
  int32_t h, m;
  float x0, y0, x1, y1;
  float depth = 100, z = 0;
  int32_t colour = 4, kind = 200, edgeRef = 1;
  int32_t modelAngleRow = 0;
};

void PutBlock(const Block& b) {
  using test::PutRow;
  using test::RowSpec;
  const float t = (b.y1 - b.y0) / 4;
  auto edge = [&](int32_t r, float xa, float ya, float xb, float yb) {
    PutRow(r, RowSpec{144, xa, ya, xb, yb, 1, b.colour, b.edgeRef});
  };
  edge(b.h, b.x0, b.y0, b.x1, b.y0);
  edge(b.h + 2, b.x0, b.y0 + t, b.x1, b.y0 + t);
  edge(b.h + 4, b.x0, b.y1 - t, b.x1, b.y1 - t);
  edge(b.h + 6, b.x0, b.y1, b.x1, b.y1);
  edge(b.h + 1, b.x0, b.y0, b.x0, b.y0 + t);
  edge(b.h + 3, b.x1, b.y0, b.x1, b.y0 + t);
  edge(b.h + 5, b.x0, b.y1 - t, b.x0, b.y1);
  edge(b.h + 7, b.x1, b.y1 - t, b.x1, b.y1);
  edge(b.h + 8, b.x0, b.y0, b.x0, b.y1);
  edge(b.h + 9, b.x0, b.y0 + t, b.x0, b.y1 - t);
  edge(b.h + 10, b.x1, b.y0 + t, b.x1, b.y1 - t);
  edge(b.h + 11, b.x1, b.y0, b.x1, b.y1);
  ElementTable.Kind[b.h] = 145;
  ElementTable.Kind[b.h + 12] = 0;
  ElementTable.Param[b.h] = b.m;
  auto& e = ElementTable;
  for (int32_t k = 0; k <= 4; ++k) {
    const float y = b.depth + (k >= 2 ? 0.5f : 0.0f);
    test::PutRow(b.m + k, RowSpec{b.kind, 0, y, 10, y});
    e.Z1[b.m + k] = e.Z2[b.m + k] = b.z;
  }
}

// The view of the redraw tests: 100 twips per unit, (0, 0) in the middle of the window.
class DepthPaintTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    CurrentOverlay = 2;
    test::SetOverlayView(2, 0, 0, 82, 54);
    Redraw(-41, -27, 41, 27, 2);
    ASSERT_FLOAT_EQ(ViewScale, 100);
    View3DX = 5;
    View3DY = 0;
    View3DZ = 10;
    ViewDirectionAngle = 90;
    test::WindowRecorder().ClearRecords();
  }
  std::vector<DrawRecord> Lines() {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : test::WindowRecorder().Records())
      if (r.op == Op::Line) out.push_back(r);
    test::WindowRecorder().ClearRecords();
    return out;
  }
  static int CountColour(const std::vector<DrawRecord>& lines, platform::Color c) {
    int n = 0;
    for (const DrawRecord& r : lines) n += r.state.pen.color == c;
    return n;
  }
  // The index of the last line in colour c, -1 when none.
  static int LastOf(const std::vector<DrawRecord>& lines, platform::Color c) {
    int at = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
      if (lines[i].state.pen.color == c) at = i;
    return at;
  }
};

TEST_F(DepthPaintTest, NothingToPaintLeavesWindowAndRowsAlone) {
  test::PutRow(10, test::RowSpec{200, -5, -5, 5, 5, 1, 4, 1});  // a plain member row, no picture block
  test::ChainMemberRows(2, {10});
  PaintMembersByDepth();
  PaintMembersByDepthUnclipped();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(ElementTable.State[10], 1);
  EXPECT_EQ(ElementTable.Owner[11], 0);
}

TEST_F(DepthPaintTest, ExtremeRowsOfTheBlockAreWrittenWithTheirTieRules) {
  PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = -10, .x1 = 10, .y1 = 6});
  test::ChainMemberRows(2, {100});
  PaintMembersByDepth();
  const auto& o = ElementTable.Owner;
  EXPECT_EQ(o[101], 100);  // least across: the head itself
  EXPECT_EQ(o[102], 106);  // greatest across
  EXPECT_EQ(o[103], 100);  // least along: all long edges start at x0, the head stays
  EXPECT_EQ(o[104], 100);  // greatest along: all end at x1
  EXPECT_EQ(o[105], 102);  // least X1: the tie between h and h + 2 goes to h + 2
  EXPECT_EQ(o[106], 102);  // greatest X2: likewise
}

TEST_F(DepthPaintTest, FartherMemberIsPaintedFirstWhateverTheWalkOrder) {
  struct Case {
    const char* name;
    float depthA, depthB;  // plan distance of the two members from the eye
    bool levelRule;        // same plan line: the heights decide
    float zA, zB;
  };
  const Case cases[] = {
      {"A nearer", 100, 200, false, 0, 0},
      {"B nearer", 200, 100, false, 0, 0},
      {"A lower, eye above", 100, 100, true, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgramState();
    SetUp();
    // Overlapping pictures, red block A and blue block B.
    PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = -10, .x1 = 10, .y1 = 6, .depth = c.depthA, .z = c.zA, .colour = 4});
    PutBlock({.h = 200, .m = 600, .x0 = -5, .y0 = -5, .x1 = 25, .y1 = 15, .depth = c.depthB, .z = c.zB, .colour = 1});
    const int32_t farther = c.levelRule ? 100 : (c.depthA > c.depthB ? 100 : 200);
    const int32_t nearer = farther == 100 ? 200 : 100;
    for (const auto& walk : {std::vector<int32_t>{100, 200}, std::vector<int32_t>{200, 100}}) {
      test::ChainMemberRows(2, walk);
      PaintMembersByDepth();
      ASSERT_GE(SortedRecords.size(), 3u);
      EXPECT_EQ(SortedRecords[1], farther);
      EXPECT_EQ(SortedRecords[2], nearer);
      // The nearer member's fill and outline come last and cover the farther one.
      const auto lines = Lines();
      const platform::Color nearColour = platform::QBColor(nearer == 100 ? 4 : 1);
      const platform::Color farColour = platform::QBColor(farther == 100 ? 4 : 1);
      EXPECT_LT(LastOf(lines, farColour), LastOf(lines, nearColour));
      EXPECT_GT(CountColour(lines, FillGrey), 0);
    }
  }
}

TEST_F(DepthPaintTest, PicturesApartKeepTheirWalkOrder) {
  // Side by side in the picture: the x ranges do not meet, no rule orders them.
  PutBlock({.h = 100, .m = 500, .x0 = -30, .y0 = -10, .x1 = -20, .y1 = 6, .depth = 100});
  PutBlock({.h = 200, .m = 600, .x0 = 0, .y0 = -10, .x1 = 20, .y1 = 6, .depth = 200});
  test::ChainMemberRows(2, {200, 100});  // walk: 100 first
  PaintMembersByDepth();
  ASSERT_GE(SortedRecords.size(), 3u);
  EXPECT_EQ(SortedRecords[1], 100);
  EXPECT_EQ(SortedRecords[2], 200);
  EXPECT_EQ(PairOrderMatrix(2, 1), 0);
  EXPECT_EQ(PairOrderMatrix(1, 2), 0);
}

TEST_F(DepthPaintTest, FillLinesEvery20TwipsAndOnlyVisibleEdgesOutlined) {
  // 16 units high = 1600 twips across: 80 fill lines.
  PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = -10, .x1 = 10, .y1 = 6, .colour = 2});
  test::ChainMemberRows(2, {100});
  for (bool clipped : {true, false}) {
    SCOPED_TRACE(clipped ? "cut to the window" : "unclipped");
    clipped ? PaintMembersByDepth() : PaintMembersByDepthUnclipped();
    const auto lines = Lines();
    EXPECT_EQ(CountColour(lines, FillGrey), 80);
    for (const DrawRecord& r : lines)
      if (r.state.pen.color == FillGrey) {
        ASSERT_EQ(r.state.pen.width, 2);
        // From the left edge to the right one (screen pixels, 15 twips each).
        EXPECT_NEAR(std::min(r.points[0].X, r.points[1].X) * 15, 4500 - 2000, 20);
        EXPECT_NEAR(std::max(r.points[0].X, r.points[1].X) * 15, 4500 + 1000, 20);
      }
    // The eye (plan y 0) sees the side of row m (y 100) of the member: its rows h, h + 4, h + 10
    // and h + 8 are visible, the ones of the far side (h + 2, h + 6, h + 9, h + 11) only as the
    // fill's boundaries or the frame's extreme edges.
    const auto& st = ElementTable.State;
    for (int32_t r : {100, 104, 108, 110}) EXPECT_EQ(st[r], 3) << r;
    EXPECT_EQ(st[106], 3);  // the greatest-across long edge frames the member
    EXPECT_EQ(st[102], 1);
    // h + 1 and h + 5 need both h + 9 and h + 10 visible.
    EXPECT_EQ(st[101] == 3, st[109] == 3 && st[110] == 3);
    int outline = 0;
    for (int32_t r = 100; r <= 111; ++r) outline += st[r] == 3;
    EXPECT_EQ(CountColour(lines, platform::QBColor(2)), outline);
  }
}

TEST_F(DepthPaintTest, MemberOutsideTheWindowIsSkippedOnlyWhenCut) {
  // Within the x range, but below the window's bottom edge (27 units).
  PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = 40, .x1 = 10, .y1 = 50, .colour = 2});
  test::ChainMemberRows(2, {100});
  for (int32_t r = 100; r <= 111; ++r) ElementTable.State[r] = 7;
  PaintMembersByDepth();
  EXPECT_TRUE(Lines().empty());
  for (int32_t r = 100; r <= 111; ++r) EXPECT_EQ(ElementTable.State[r], 7) << r;

  PaintMembersByDepthUnclipped();
  const auto lines = Lines();
  EXPECT_EQ(CountColour(lines, FillGrey), 50);
  EXPECT_GT(CountColour(lines, platform::QBColor(2)), 0);
}

TEST_F(DepthPaintTest, OutlineEdgesAreCutToTheWindowAndStyledByTheirCode) {
  struct Case {
    int32_t ref, width;
    platform::DashStyle style;
  };
  const Case cases[] = {
      {23, 3, platform::DashStyle::Dot},
      {10, 1, platform::DashStyle::Dash},
      {0, 1, platform::DashStyle::Solid},
      {16, 1, platform::DashStyle::Dot},  // a digit of 5 or more: the next style, width at least 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ref);
    ResetProgramState();
    SetUp();
    // Reaches past the window's right edge (41 units less the margin).
    PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = -10, .x1 = 60, .y1 = 6, .colour = 2, .edgeRef = c.ref});
    test::ChainMemberRows(2, {100});
    PaintMembersByDepth();
    const auto lines = Lines();
    const double rightEdge = (2 * 4500 - 100) / 15.0;  // the window width less 100 twips
    int outline = 0;
    for (const DrawRecord& r : lines) {
      if (r.state.pen.color != platform::QBColor(2)) continue;
      ++outline;
      EXPECT_EQ(r.state.pen.width, c.width);
      EXPECT_EQ(r.state.pen.style, c.style);
      EXPECT_LE(std::max(r.points[0].X, r.points[1].X), rightEdge + 1);
    }
    EXPECT_GT(outline, 0);
  }
}

TEST_F(DepthPaintTest, ManyMembersDrawWallRailsFirstAsThinLines) {
  // Small blocks in a row, each a member of its own; the first is a wall rail (category 170).
  auto build = [&](int count) {
    ResetProgramState();
    SetUp();
    std::vector<int32_t> heads;
    for (int i = 0; i < count; ++i) {
      const int32_t h = 100 + 20 * i;
      const float x = -35 + 0.4f * i;
      // 15 twips high: outlines only, no fill lines.
      PutBlock({.h = h, .m = 10000 + 10 * i, .x0 = x, .y0 = -0.1f, .x1 = x + 0.3f, .y1 = 0.05f,
                .depth = 100.0f + i, .colour = i == 0 ? 5 : 2, .kind = i == 0 ? 170 : 200});
      heads.push_back(h);
    }
    ElementTable.State[100 + 11] = 1;
    test::ChainMemberRows(2, heads);
  };
  build(150);
  PaintMembersByDepthUnclipped();
  auto lines = Lines();
  // One selection: the rail is a member like the others, painted in its turn.
  EXPECT_EQ(SortedRecords.size(), 151u);
  EXPECT_NE(std::find(SortedRecords.begin(), SortedRecords.end(), 100), SortedRecords.end());
  EXPECT_NE(lines.front().state.pen.color, platform::QBColor(5));

  build(151);
  PaintMembersByDepthUnclipped();
  lines = Lines();
  // The rail's rows h to h + 10 as lines in its colour, before any fill; row h + 11 never.
  EXPECT_EQ(SortedRecords.size(), 151u);  // 150 members taken, the rail left out
  int railLines = 0;
  for (const DrawRecord& r : lines) railLines += r.state.pen.color == platform::QBColor(5);
  EXPECT_EQ(railLines, 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(lines[i].state.pen.color, platform::QBColor(5)) << i;
  for (int32_t s : SortedRecords) EXPECT_NE(s, 100);
}

TEST_F(DepthPaintTest, SlopedMemberOverTheWindowCornerIsFilledWithinTheWindow) {
  // A member at 30 degrees, 60 units long and 30 wide, over the window's top right corner: the
  // corner adds a band limit, so on both of its sides the fill ends at the window edge there.
  const double ca = 0.8660254, sa = 0.5;
  auto at = [&](double along, double across) {
    return std::pair<float, float>{static_cast<float>(along * ca + across * sa),
                                   static_cast<float>(-15 - along * sa + across * ca)};
  };
  const double offsets[4] = {0, 5, 25, 30};
  std::pair<float, float> start[4], end[4];
  for (int k = 0; k < 4; ++k) start[k] = at(0, offsets[k]), end[k] = at(60, offsets[k]);
  auto edge = [&](int32_t r, std::pair<float, float> a, std::pair<float, float> b) {
    test::PutRow(r, test::RowSpec{144, a.first, a.second, b.first, b.second, 1, 2, 1});
  };
  for (int k = 0; k < 4; ++k) edge(100 + 2 * k, start[k], end[k]);
  edge(101, start[0], start[1]);
  edge(103, end[0], end[1]);
  edge(105, start[2], start[3]);
  edge(107, end[2], end[3]);
  edge(108, start[0], start[3]);
  edge(109, start[1], start[2]);
  edge(110, end[1], end[2]);
  edge(111, end[0], end[3]);
  ElementTable.Kind[100] = 145;
  ElementTable.Param[100] = 500;
  for (int32_t k = 0; k <= 4; ++k) test::PutRow(500 + k, test::RowSpec{200, 0, 100, 10, 100});
  test::ChainMemberRows(2, {100});

  PaintMembersByDepth();
  forms::Zeichnung1& w = DrawingWindow(1);
  const double left = ScreenRefX - w.Width() / 2 + 60, right = ScreenRefX + w.Width() / 2 - 100;
  const double top = ScreenRefY - (w.Height() - ToolbarHeight) / 2 + 60;
  const double bottom = ScreenRefY + (w.Height() - ToolbarHeight) / 2 - 90;
  int fill = 0, nearCorner = 0;
  for (const DrawRecord& r : Lines()) {
    for (const auto& p : r.points) {
      EXPECT_GE(p.X * 15, left - 30);
      EXPECT_LE(p.X * 15, right + 30);
      EXPECT_GE(p.Y * 15, top - 30);
      EXPECT_LE(p.Y * 15, bottom + 30);
    }
    if (r.state.pen.color != FillGrey) continue;
    ++fill;
    // Lines that reach both the top and the right edge pass close by the corner.
    const double x = std::max(r.points[0].X, r.points[1].X) * 15, y = std::min(r.points[0].Y, r.points[1].Y) * 15;
    if (std::fabs(x - right) < 30 || std::fabs(y - top) < 30) ++nearCorner;
  }
  EXPECT_GT(fill, 50);
  EXPECT_GT(nearCorner, 10);
}

TEST_F(DepthPaintTest, MemberWithoutAColourEndsThePainting) {
  // The nearer member is painted last; its colour is none of the sixteen. What was painted
  // before it stays, and it adds no outline in a made-up colour.
  PutBlock({.h = 100, .m = 500, .x0 = -20, .y0 = -10, .x1 = 10, .y1 = 6, .depth = 200, .colour = 4});
  PutBlock({.h = 200, .m = 600, .x0 = -5, .y0 = -5, .x1 = 25, .y1 = 15, .depth = 100, .colour = 20});
  test::ChainMemberRows(2, {100, 200});
  PaintMembersByDepth();
  const auto lines = Lines();
  EXPECT_GT(CountColour(lines, platform::QBColor(4)), 0);
  for (const DrawRecord& r : lines) {
    EXPECT_TRUE(r.state.pen.color == platform::QBColor(4) || r.state.pen.color == FillGrey);
  }
}

TEST_F(DepthPaintTest, AtMost295MembersAreTaken) {
  std::vector<int32_t> heads;
  for (int i = 0; i < 300; ++i) {
    const int32_t h = 100 + 20 * i;
    const float x = -35 + 0.2f * i;
    PutBlock({.h = h, .m = 20000 + 10 * i, .x0 = x, .y0 = -0.1f, .x1 = x + 0.1f, .y1 = 0.05f, .depth = 100.0f + i});
    heads.push_back(h);
  }
  test::ChainMemberRows(2, heads);
  PaintMembersByDepth();
  ASSERT_EQ(SortedRecords.size(), 296u);
  // The walk runs from the newest row: the oldest five are left out.
  for (size_t k = 1; k < SortedRecords.size(); ++k) EXPECT_GE(SortedRecords[k], 100 + 20 * 5);
}

}  // namespace
}  // namespace vovida
