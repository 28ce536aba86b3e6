#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry/point_buffer.h"
#include "lists/list_test_support.h"
#include "lists/lists_state.h"
#include "model/edit_steps.h"
#include "model/upcalls.h"
#include "model/text_blocks.h"
#include "platform/grid.h"
#include "state/command_state.h"
#include "state/main_window_state.h"
#include "state/main_window_state.h"
#include "state/plan_render_state.h"
#include "state/roof_plan_state.h"
#include "state/view_state.h"

namespace vovida::test {
namespace {

using ListPanelsTest = ListTest;

// A window (187) or door (185) element of the plan whose number row (four rows before it) holds n.
int32_t Opening(int32_t kind, float n) {
  AppendRecord(n, 0, 0, 0, 0, 0, 0, 8, 255, 1);
  for (int k = 0; k < 3; ++k) AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 200, 1);
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, static_cast<float>(kind), 1);
  return ElementTable.Count;
}

float NumberOf(int32_t e) { return ElementTable.Z1[static_cast<size_t>(e - 4)]; }

TEST_F(ListPanelsTest, WindowListNumbersAreHandedToTheElementsWithTheirMergedRows) {
  const int32_t w1 = Opening(187, 1), w2 = Opening(185, 2), w3 = Opening(187, 9), other = Opening(200, 4);
  ShowListWindow(UiText[680], 0);
  platform::Grid& g = Form13->Grid1;
  g.ClearAll();
  g.SetText(0, 3, UiText[2400]);
  struct Row {
    int32_t n;
    const char* text;
    int32_t element;
  };
  int32_t r = 3;
  for (const Row& x : {Row{3, "Fenster 1", w1}, Row{2, "Tür", w2}, Row{5, "", w3}, Row{4, "Fenster", other}}) {
    ++r;
    g.SetText(1, r, std::to_string(x.n));
    g.SetText(3, r, x.text);
    g.SetText(15, r, std::to_string(x.element));
  }
  // The third window was merged into the row of the first.
  PointBuffer.Count = 3;
  ProfileDirty[1] = w1, OutlineBuffer.X[1] = static_cast<float>(w1);
  ProfileDirty[2] = w2, OutlineBuffer.X[2] = static_cast<float>(w2);
  ProfileDirty[3] = w3, OutlineBuffer.X[3] = static_cast<float>(w1);
  CurrentOverlay = 7;
  Form13->cmdPos_Click();
  EXPECT_EQ(NumberOf(w1), 3);
  EXPECT_EQ(NumberOf(w2), 2);
  EXPECT_EQ(NumberOf(w3), 3);     // takes the number of the row that remained
  EXPECT_EQ(NumberOf(other), 4);  // no window or door
  EXPECT_EQ(CurrentOverlay, 2);   // something changed: the floor plan is redrawn

  // Nothing to change: nothing is redrawn.
  CurrentOverlay = 7;
  Form13->cmdPos_Click();
  EXPECT_EQ(CurrentOverlay, 7);

  // Data rows that reach the last row of the grid hand over nothing (the merge pairs still apply).
  g.SetMaxRows(r);
  g.SetText(1, 4, "8");
  ElementTable.Z1[static_cast<size_t>(w3 - 4)] = 9;
  Form13->cmdPos_Click();
  EXPECT_EQ(NumberOf(w1), 3);
  EXPECT_EQ(NumberOf(w3), 3);
}

// A wall of the plan with its own element view in overlay `view`: number, storey, outer flag,
// thickness, and layer labels at given heights above the reference line.
struct Label {
  double offset;  // the label's y plus the reference y
  std::string text;
  int32_t colour = 4;
};
void Wall(int32_t view, int32_t number, int32_t storey, bool outer, int32_t thickness, const std::vector<Label>& labels,
          int32_t kind = 246) {
  auto& t = ElementTable;
  CurrentOverlay = view;
  int32_t a = 0;
  for (int k = 0; k < 12; ++k) {
    EditStepOps(0, 0, 1, 0, 0, 1, 0, 0);
    if (k == 0) a = t.Count;
  }
  const size_t ai = static_cast<size_t>(a);
  t.Y1[ai] = 2.0f;  // no reference row: the reference y is 2 + 1.3
  t.Z1[ai + 11] = static_cast<float>(number), t.Z2[ai + 11] = static_cast<float>(storey);
  t.Z1[ai + 10] = outer ? 1.0f : 2.0f;
  t.Param[ai + 11] = thickness;
  for (const Label& l : labels) {
    TextLines.assign(8, "");
    TextLines[0] = l.text;
    float a1 = -1.3f, a2 = static_cast<float>(-(l.offset - 3.3)), a3 = 0, a4 = 8, a5 = 0, a6 = 0, a7 = 0,
          a8 = static_cast<float>(l.colour);
    TextRecordOps(a1, a2, a3, a4, a5, a6, a7, a8, 0);
  }
  CurrentOverlay = 1;
  AppendRecord(static_cast<float>(view), 0, 0, 0, 1, 0, 0, 8, static_cast<float>(kind), 1);
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 8, 232, 1);
  CurrentOverlay = 2;
}

TEST_F(ListPanelsTest, CoveringSelectionListsTheElementsByNumberWithTheirLayers) {
  UpperStoreyCount = 2;
  Wall(10, 2005, 2, true, 16,
       {{-0.38, "GKB"}, {0.83, "Holzfaserplatte 18"}, {0.85, "daneben"}, {-0.05 - 0.16 / 3, "KVH", 12}});
  Wall(11, 3, 1, false, 10, {});
  Wall(12, 7, 1, true, 10, {{0.15, "Putz"}}, 283);
  ShowListWindow(UiText[762], 0);
  forms::Form13& f = *Form13;
  f.Command2.SetCaption(UiText[705]);
  f.Command2_Click();
  EXPECT_TRUE(f.Picture1.Visible());
  const platform::Grid& g = f.fpSpread2;
  EXPECT_EQ(g.MaxCols(), 26);
  EXPECT_EQ(g.Text(1, 0), UiText[808]);
  EXPECT_EQ(g.Text(10, 0), " W");
  struct Row {
    int32_t row;
    const char *group, *wall;
    std::string storey, side;
  };
  for (const Row& x : {Row{1, "", "3", UiText[2478], UiText[821]}, Row{2, "", "7", UiText[2478], UiText[820]},
                       Row{3, "2", "5", UiText[2480], UiText[820]}}) {
    SCOPED_TRACE(x.row);
    EXPECT_EQ(g.Text(1, x.row), x.group);
    EXPECT_EQ(g.Text(2, x.row), x.wall);
    EXPECT_EQ(g.Text(3, x.row), x.storey);
    EXPECT_EQ(g.Text(4, x.row), x.side);
  }
  EXPECT_EQ(g.Text(9, 3), "GKB");                 // the first inner layer of a 16 cm wall
  EXPECT_EQ(g.Text(15, 3), "Hol");                // the outermost outer layer
  EXPECT_EQ(g.Text(26, 3), "Holzfaserplatte 18");  // in full, in the hidden column
  EXPECT_EQ(g.ColWidth(26), 0);
  EXPECT_EQ(g.Text(10, 3), "KVH");
  EXPECT_EQ(g.Style(10, 3).fore, platform::QBColor(12));
  EXPECT_EQ(g.Text(11, 2), "Put");
  for (int32_t c = 5; c <= 15; ++c) {
    if (c != 9 && c != 10 && c != 15) {
      EXPECT_TRUE(g.IsEmpty(c, 3)) << c;  // "daneben" fits no slot
    }
  }

  EXPECT_EQ(f.Combo2[0].ListCount(), 2);
  EXPECT_EQ(f.Combo2[1].ListCount(), 1);
  EXPECT_EQ(f.Combo2[1].List(0), "2");
  EXPECT_EQ(f.Combo2[2].ListCount(), 4);
  EXPECT_EQ(f.Combo2[3].ListCount(), 2);
  EXPECT_EQ(g.EditEnterAction(), platform::GridEnterNextCell);
}

TEST_F(ListPanelsTest, ThreeDSketchGivesTheListedMembersTheirPositionsAndOpensTheModelView) {
  BuildCaseA();
  static int opened = 0;
  opened = 0;
  up::OpenModelViewSketch = [] { ++opened; };
  ModelViewSingleRecord = 5;
  ModelViewSavedEyeX = 1, ModelViewSavedEyeY = 2, ModelViewSavedEyeZ = 3;
  forms::Form13& f = OpenTimberList();
  ASSERT_EQ(f.Command2.Caption(), UiText[4076]);
  f.Command2_Click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ModelViewScope, 1);
  EXPECT_EQ(ListSketchTitle, UiText[2848]);
  EXPECT_FALSE(Form13.Loaded());
  const auto& t = ElementTable;
  int numbered = 0, members = 0;
  for (int32_t r = 6; r < t.Count; ++r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i + 1] != -1 || (t.Kind[i] != 10 && t.Kind[i] != 20 && t.Kind[i] != 30)) continue;
    ++members;
    if (t.Mark4[i] >= 1) ++numbered;
  }
  EXPECT_EQ(members, 33);
  EXPECT_EQ(numbered, members);
  // The target height lies midway between a metre below the ground storey and the highest member
  // top (the ridge, above the top storey's 5 m); the saved single-element eye point is taken.
  EXPECT_NEAR(ModelViewTargetZ, (-1 + 2.84 + 4.5 * std::tan(35.0 * M_PI / 180.0)) / 2, 0.01);
  EXPECT_EQ(View3DX, 1);
  EXPECT_EQ(View3DZ, 3);
  EXPECT_EQ(ModelViewSingleRecord, 0);
}

}  // namespace
}  // namespace vovida::test
