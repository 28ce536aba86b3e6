// The chimney tool: a chimney member with its outline and flue rows by size and heights, the roof
// face that holds it (face lines stored in either order), the tie over it, the tie trimmer fitted to
// the neighbouring ties and built with the crossing tie cut back, and the preview of the flues.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/param_block.h"
#include "geometry/create_member.h"
#include "model/edit_steps.h"
#include "model/element_table.h"
#include "roof/chimney/chimney_build.h"
#include "roof/chimney/chimney_input.h"
#include "shell/tool_panel.h"
#include "state/chimney_panel_state.h"
#include "state/command_state.h"
#include "state/interaction_registers.h"
#include "state/main_window_state.h"
#include "state/marker_state.h"
#include "state/roof_plan_state.h"
#include "state/segment_buffers.h"
#include "state/wall_creation_state.h"
#include "state/work_registers.h"
#include "support/fixture.h"

namespace vovida {
namespace {

void Input(int32_t op, float a = 0) {
  float b = 0, c = 0, d = 0;
  ChimneyInput(a, b, c, d, op);
}

class ChimneyTest : public test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    WriteProjectStartRows();
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    CurrentOverlay = 2;
    CurrentTool = 14;
    ToolSide = 1;
    FreeClickOn = 1;
    DimensionValues[1] = 0;
  }

  // A chimney W x T with its insertion corner at (x, y), drawn along the x axis.
  int32_t Chimney(float W, float T, float x, float y) {
    ChimneyPanelItem = 1;
    PostChimneyFieldValues[0] = W;
    PostChimneyFieldValues[1] = T;
    SnapX = x, SnapY = y;
    Input(4);
    return LastChimneyHead;
  }

  // A tie (kind 40) along x from x0 to x1, its faces at y and y + 0.1, its top at 2.5.
  static int32_t Tie(double x0, double x1, double y) {
    CreateMemberArgs a;
    a.X1 = static_cast<float>(x0), a.Y1 = static_cast<float>(y);
    a.X2 = static_cast<float>(x1), a.Y2 = static_cast<float>(y);
    a.Z1 = a.Z2 = 2.5f;
    a.Category = 40;
    a.CodeValue = 2;
    a.Width = 0.1f, a.Height = 0.2f;
    a.X3 = a.X2, a.Y3 = static_cast<float>(y + 0.1);
    a.X4 = a.X1, a.Y4 = a.Y3;
    a.X5 = a.X1, a.Y5 = a.Y1, a.X6 = a.X2, a.Y6 = a.Y2, a.X7 = a.X3, a.Y7 = a.Y3, a.X8 = a.X4, a.Y8 = a.Y4;
    CreateMember(a);
    return a.Result;
  }

  // The live member heads of a kind in the floor plan.
  static std::vector<int32_t> Heads(int32_t kind) {
    std::vector<int32_t> found;
    const auto& t = ElementTable;
    for (int32_t n = 1; n + 1 <= t.Count; ++n)
      if (t.Kind[n] == kind && t.Kind[n + 1] == -1 && t.State[n] > 0) found.push_back(n);
    return found;
  }
};

TEST_F(ChimneyTest, ChimneyRowsBySize) {
  struct Case {
    float W, T;
    int flues;
  } cases[] = {{1.0f, 0.4f, 2}, {0.5f, 0.4f, 1}, {0.2f, 0.4f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    const int32_t count = ElementTable.Count;
    const int32_t H = Chimney(c.W, c.T, 2, 3);
    ASSERT_GT(H, count);
    const auto& t = ElementTable;
    EXPECT_EQ(t.Kind[H], 120);
    EXPECT_TRUE(IsChimneyHead(H));
    // Outline rows -8 and -9, then four rows per flue, each chained from the row before.
    const int32_t last = H + 9 + 4 * c.flues;
    EXPECT_EQ(t.Count, last);
    for (int32_t r = H + 8; r <= last; ++r) EXPECT_EQ(t.Kind[r], H - r) << r;
    EXPECT_EQ(t.Owner[H + 5], H + 8);
    for (int32_t r = H + 8; r < last; ++r) EXPECT_EQ(t.Owner[r], r + 1) << r;
    for (int32_t r = H + 10; r <= last; ++r) EXPECT_EQ(t.SubCode[r], 8) << r;
    EXPECT_EQ(t.Code[last] % 10, 3);
    // The extent from the corners: W along x, T below the insertion point.
    const ChimneyExtent e = ChimneyExtentIn(H, AxisFrame(0));
    EXPECT_NEAR(e.w, 2, 1e-5);
    EXPECT_NEAR(e.v, 2 + c.W, 1e-5);
    EXPECT_NEAR(e.h, 3 - c.T, 1e-5);
    EXPECT_NEAR(e.o, 3, 1e-5);
    if (c.flues == 2) {
      // The flues 0.07 apart around the middle.
      EXPECT_NEAR(std::fabs(t.X1[H + 12] - t.X1[H + 14]), 0.07, 1e-5);
    }
    // The newest chimney is found again.
    WorkLong4 = 0;
    Input(5);
    EXPECT_EQ(WorkLong4, H);
  }
  // Once a chimney exists the combo offers the trimmers.
  EXPECT_EQ(Form1->cmbPic2.ListCount(), 4);
}

// Operation 5 leaves WorkLong4 alone without a chimney; a pick of something else is ignored.
TEST_F(ChimneyTest, NoChimneyLeavesTheRegisters) {
  WorkLong4 = 77;
  Input(5);
  EXPECT_EQ(WorkLong4, 77);
  const int32_t tie = Tie(0, 4, 1);
  ChimneyPanelItem = 3;
  WorkLong18 = tie;
  Input(7);
  EXPECT_EQ(WorkLong4, 77);
}

TEST_F(ChimneyTest, RoofFaceHoldingTheChimney) {
  const int32_t H = Chimney(0.6f, 0.4f, 5.2f, 2.2f);
  // Two roof faces side by side: (0..4) x (0..4) and (4..8) x (0..4), each with its mark.
  int32_t marks[2];
  for (int i = 0; i < 2; ++i) {
    CurrentOverlay = 1;
    AppendRecord(0, 0, 4.0f * i + 1, -1, 0, 0, 90, 11, 231, 1);
    marks[i] = ElementTable.Count;
    CurrentOverlay = 2;
    CurrentRefRecord = marks[i];
    const double x0 = 4.0 * i, x1 = x0 + 4;
    EditStepOps(x0, 0, x1, 0, 0, 5, 0, 0);
    EditStepOps(x1, 0, x1, 4, 0, 5, 0, 0);
    EditStepOps(x1, 4, x0, 4, 0, 5, 0, 0);
    EditStepOps(x0, 4, x0, 0, 0, 5, 0, 0);
  }
  // One line of the second face stored with its ends the other way round.
  auto& t = ElementTable;
  const int32_t top = t.Count - 1;
  std::swap(t.X1[top], t.X2[top]);
  std::swap(t.Y1[top], t.Y2[top]);
  CurrentRefRecord = 0;
  ChimneyPanelItem = 2;
  WorkLong4 = H;
  Input(6);
  EXPECT_EQ(CurrentRefRecord, marks[1]);
  EXPECT_EQ(WorkLong1, marks[1]);
  EXPECT_EQ(ChimneyType, 32);
  // With the chimney item chosen the operation does nothing.
  CurrentRefRecord = 0;
  ChimneyPanelItem = 1;
  Input(6);
  EXPECT_EQ(CurrentRefRecord, 0);
}

class TieTrimmerTest : public ChimneyTest {
 protected:
  void SetUp() override {
    ChimneyTest::SetUp();
    // Chimney 0.6 x 0.4 from x 2.7 to 3.3, y 1.2 to 1.6.
    chimney_ = Chimney(0.6f, 0.4f, 2.7f, 1.6f);
    left_ = Tie(0, 6, 0.6);
    right_ = Tie(0, 6, 2.2);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    ChimneyPanelItem = 3;
    auto& f = PostChimneyFieldValues;
    f[7] = 0.1f, f[8] = 0.05f, f[9] = 0.05f, f[10] = 0.07f, f[11] = 0.07f;
    for (platform::CheckBox* b : {&Form1->chkS, &Form1->chkSt, &Form1->chkLb, &Form1->chkRb}) b->SetValue(1);
  }
  int32_t chimney_ = 0, left_ = 0, right_ = 0;
};

TEST_F(TieTrimmerTest, TieOverTheChimneyAndItsNeighbours) {
  const int32_t lower = Tie(0, 6, 1.2);   // its faces 1.2..1.3 at the level of the chimney
  const int32_t middle = Tie(0, 6, 1.4);  // nearer the chimney's middle (1.4)
  WorkLong4 = chimney_;
  Input(23, 40);
  EXPECT_EQ(WorkLong7, middle);
  // A higher tie wins over a nearer one.
  ElementTable.Z1[lower] = 2.6f;
  Input(23, 40);
  EXPECT_EQ(WorkLong7, lower);
  ElementTable.Z1[lower] = 2.5f;
  // No tie over it: 0.
  WorkLong4 = Chimney(0.6f, 0.4f, 10, 10);
  Input(23, 40);
  EXPECT_EQ(WorkLong7, 0);

  // The fit takes the neighbours' section; the side pieces keep their width with room enough.
  WorkLong4 = chimney_;
  WorkLong7 = middle;
  PostChimneyFieldValues[2] = PostChimneyFieldValues[4] = 1000;
  Input(24);
  EXPECT_NEAR(PostChimneyFieldValues[2], 0.1f, 1e-6);
  EXPECT_NEAR(PostChimneyFieldValues[3], 0.2f, 1e-6);
  EXPECT_EQ(Form1->chkRb.Value(), 1);
}

// The crossing tie is cut back at the trimmers (split when it passes through, only its start moved
// when it starts within 5 mm of the front cut), and trimmers and side pieces span to the neighbours.
class TrimmerCutTest : public TieTrimmerTest {
 protected:
  void Run(double start, bool split) {
    const int32_t middle = Tie(start, 6, 1.4);
    EditStepOps(0, 0, 0, 0, 0, 0, 0, 1000);
    WorkLong4 = chimney_;
    WorkLong7 = middle;
    Input(24);
    const size_t before = Heads(40).size();
    Input(4);
    const auto& t = ElementTable;
    const std::vector<int32_t> heads = Heads(40);
    // The cuts: front 2.7 - 0.07 - 0.1, back 3.3 + 0.07 + 0.1; the axis lies on the face at 1.5.
    if (split) {
      EXPECT_EQ(heads.size(), before + 1 + 4);
      EXPECT_NEAR(std::max(t.X1[middle], t.X2[middle]), 2.53, 1e-4);
      int rest = 0;
      for (int32_t h : heads)
        if (std::fabs(std::min(t.X1[h], t.X2[h]) - 3.47) < 1e-4 && std::fabs(t.Y1[h] - 1.5) < 1e-4) {
          ++rest;
          EXPECT_NEAR(std::max(t.X1[h], t.X2[h]), 6, 1e-4);
          EXPECT_EQ(t.Owner[h + 3], 101);
        }
      EXPECT_EQ(rest, 1);
    } else {
      EXPECT_EQ(heads.size(), before + 4);
      EXPECT_NEAR(std::min(t.X1[middle], t.X2[middle]), 3.47, 1e-4);
      EXPECT_NEAR(std::max(t.X1[middle], t.X2[middle]), 6, 1e-4);
    }
    // The front trimmer at 2.63 from the right neighbour's face (2.2) to the left one's (0.7); the
    // side pieces 0.05 beside the chimney from the front trimmer's axis to the back one's.
    int front = 0, sides = 0;
    for (int32_t h : heads) {
      if (std::fabs(t.X1[h] - 2.63) < 1e-4 && std::fabs(t.X2[h] - 2.63) < 1e-4) {
        ++front;
        EXPECT_NEAR(std::min(t.Y1[h], t.Y2[h]), 0.7, 1e-4);
        EXPECT_NEAR(std::max(t.Y1[h], t.Y2[h]), 2.2, 1e-4);
      }
      if (std::fabs(t.Y1[h] - t.Y2[h]) < 1e-4 && (std::fabs(t.Y1[h] - 1.15) < 1e-4 || std::fabs(t.Y1[h] - 1.65) < 1e-4)) {
        ++sides;
        EXPECT_NEAR(std::min(t.X1[h], t.X2[h]), 2.63, 1e-4);
        EXPECT_NEAR(std::max(t.X1[h], t.X2[h]), 3.37, 1e-4);
      }
    }
    EXPECT_EQ(front, 1);
    EXPECT_EQ(sides, 2);
  }
};

TEST_F(TrimmerCutTest, PassingTieIsSplit) { Run(0, true); }
TEST_F(TrimmerCutTest, TieStarting4mmBeforeTheCutKeepsItsFarPart) { Run(2.526, false); }
TEST_F(TrimmerCutTest, TieStarting6mmBeforeTheCutIsSplit) { Run(2.524, true); }

// Without the front trimmer box the tie is cut at the front distance and no front trimmer is made.
TEST_F(TrimmerCutTest, NoFrontTrimmerWithoutItsBox) {
  Form1->chkS.SetValue(0);
  const int32_t middle = Tie(0, 6, 1.4);
  WorkLong4 = chimney_;
  WorkLong7 = middle;
  const size_t before = Heads(40).size();
  Input(4);
  const auto& t = ElementTable;
  EXPECT_NEAR(std::max(t.X1[middle], t.X2[middle]), 2.63, 1e-4);
  EXPECT_EQ(Heads(40).size(), before + 1 + 3);
}

// The preview of a chimney: the outline and one or two flues in the highlight buffer.
TEST_F(ChimneyTest, ChimneyPreviewFlues) {
  struct Case {
    float W, T;
    int segments;
  } cases[] = {{1.0f, 0.4f, 12}, {0.5f, 0.4f, 8}, {0.2f, 0.4f, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.W);
    ChimneyPanelItem = 1;
    PostChimneyFieldValues[0] = c.W, PostChimneyFieldValues[1] = c.T;
    SnapX = 1, SnapY = 1;
    for (int i = 1; i <= 14; ++i) HighlightBuffer.X1[static_cast<std::size_t>(i)] = -99;
    Input(301);
    EXPECT_EQ(HighlightCount, 0);
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(HighlightBuffer.X1[static_cast<std::size_t>(i)] == -99, i > c.segments) << i;
  }
}

}  // namespace
}  // namespace vovida
