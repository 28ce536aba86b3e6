#include <algorithm>
#include <string>
#include <vector>

#include "lists/list_grid.h"
#include "model/edit_steps.h"
#include "lists/lists_state.h"
#include "list_test_support.h"
#include "platform/grid.h"
#include "state/command_state.h"
#include "state/picture_registers.h"
#include "state/selection.h"
#include "state/work_registers.h"

namespace vovida::test {
namespace {

using ListExtrasTest = ListTest;

TEST_F(ListExtrasTest, TileListCountsTheTilesOfEachFace) {
  auto& t = ElementTable;
  // A roof face row (its Param is the face number 3) and its tile division record.
  AppendRecord(0, 0, 0, 0, 1, 0, 0, 0, 200, 1);
  const int32_t face = t.Count;
  t.Param[static_cast<size_t>(face)] = 3;
  AppendRecord(120, 10, 0, 0, 0, 0, 0, 0, 500, 1);
  t.Param[static_cast<size_t>(t.Count)] = face;
  const auto special = [&](int32_t kind, int n) {
    for (int k = 0; k < n; ++k) {
      EditStepOps(0, 0, 1, 0, 0, kind, 0, 0);
      t.Owner[static_cast<size_t>(t.Count)] = face;
    }
  };
  special(198, 8);
  special(197, 6);
  special(194, 4);
  ShowListWindow(UiText[388], 0);
  const platform::Grid& g = Form13->Grid1;
  EXPECT_EQ(g.Text(1, 1), " Dachziegelliste");
  EXPECT_EQ(g.Text(1, 5), "3");
  EXPECT_EQ(g.Text(2, 5), "106");
  EXPECT_EQ(g.Text(3, 5), "10");
  EXPECT_EQ(g.Text(4, 5), "8");
  EXPECT_EQ(g.Text(5, 5), "6");
  EXPECT_EQ(g.Text(6, 5), "0");
  EXPECT_EQ(g.Text(0, 7), "Sum");
  EXPECT_EQ(g.Formula(2, 7), "SUM(B5:B6)");
  EXPECT_EQ(g.Text(2, 7), "106");
}

TEST_F(ListExtrasTest, PlanSketchCopiesTheListedMembersWithTheirPositions) {
  const int32_t a = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t b = Member(70, 0, -0.05, 0, 4, -0.05, 0, 0.1, 0.2);
  forms::Form13& f = OpenTimberList();
  auto& t = ElementTable;
  f.cmdSkizze_Click();
  EXPECT_EQ(InsertMode, 9);
  EXPECT_EQ(CurrentOverlay, 170);
  EXPECT_EQ(t.Z1[static_cast<size_t>(a) - 4], 1);  // both beams are position 1
  EXPECT_EQ(t.Z1[static_cast<size_t>(b) - 4], 1);
  int labels = 0, moved = 0, outlines = 0;
  for (int32_t r = b + 8; r <= t.Count; ++r) {
    const size_t i = static_cast<size_t>(r);
    if (t.Kind[i] == 255) ++labels, moved += t.SubCode[i] == 12 ? 1 : 0;
    if (t.Kind[i] == 70) ++outlines;
  }
  EXPECT_EQ(labels, 2);
  EXPECT_EQ(moved, 1);  // the second label lay too close to the first
  EXPECT_EQ(outlines, 2);
  EXPECT_TRUE(ListSketchTitle.rfind("Holzliste", 0) == 0);
}

TEST_F(ListExtrasTest, SelectedPositionsAreMarkedInTheFloorPlan) {
  const int32_t a = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t b = Member(70, 0, -1, 0, 5, -1, 0, 0.1, 0.2);
  const int32_t c = Member(70, 0, -2, 0, 4, -2, 0, 0.1, 0.2);
  forms::Form13& f = OpenTimberList();
  f.Grid1.UserSelect({-1, 7, -1, 7});  // position 1: the two 4 m beams
  f.Command23_Click();
  std::vector<int32_t> marked;
  for (int32_t k = 1; k <= RecordList.Count; ++k) marked.push_back(RecordList.C[static_cast<size_t>(k)]);
  std::sort(marked.begin(), marked.end());
  EXPECT_EQ(marked, (std::vector<int32_t>{a, c}));
  EXPECT_EQ(WindowMode, 21);
  EXPECT_FALSE(Form13.Loaded());
  (void)b;
}

}  // namespace
}  // namespace vovida::test
