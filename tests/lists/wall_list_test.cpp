#include <string>
#include <vector>

#include "lists/lists_state.h"
#include "list_test_support.h"
#include "model/edit_steps.h"
#include "platform/grid.h"

namespace vovida::test {
namespace {

using WallListTest = ListTest;

// A row appended to the current overlay's member chain, its columns set after the append.
int32_t Row(int32_t kind, float x1, float y1, float x2, float y2, float z1 = 0) {
  EditStepOps(x1, y1, x2, y2, 0, kind, 0, 0);
  const int32_t r = ElementTable.Count;
  ElementTable.Z1[static_cast<size_t>(r)] = z1;
  return r;
}

// A wall element 4 m long and 2.5 m high in overlay 5, 20 cm thick, outside, number 7 on the
// ground floor, with a window of 1 x 1.25 m.
void BuildWall() {
  auto& t = ElementTable;
  CurrentOverlay = 5;
  const int32_t tail = Row(1, 0, 0, 0.001f, 0);
  for (int k = 1; k <= 11; ++k) Row(1, 0, 0, 0.001f, 0);
  t.Z1[static_cast<size_t>(tail) + 10] = 1;  // outside
  t.X2[static_cast<size_t>(tail) + 10] = 0;  // timber frame
  t.Z1[static_cast<size_t>(tail) + 11] = 7;
  t.Z2[static_cast<size_t>(tail) + 11] = 1;
  Row(148, 0, 0, 4, 0, 148);  // bottom rail
  const int32_t w = Row(145, 1, -0.9f, 2, -0.9f, 1145);
  t.SubCode[static_cast<size_t>(w)] = 3;
  // Its top at 2.15 m (row + 2) and its sill at 0.9 m (row + 4); heights are negative y.
  for (int k = 0; k < 4; ++k) Row(1, 1, -0.9f, 2, -0.9f);
  t.Y1[static_cast<size_t>(w) + 2] = -2.15f;
  t.Y1[static_cast<size_t>(w) + 4] = -0.9f;
  // The outline, newest first: the top edge, a second edge along it, the right and the left edge.
  Row(144, 0, 0, 0, -2.5f, 144);
  const int32_t right = Row(144, 4, 0, 4, -2.5f, 144);
  t.X2[static_cast<size_t>(right)] = 4;
  t.Y1[static_cast<size_t>(right)] = 0;
  Row(144, 0, -2.5f, 4, -2.5f, 144);
  Row(144, 0, -2.5f, 4, -2.5f, 144);
  // Its registry in overlay 1: the 246/232 pair with the thickness line and the wall's height.
  CurrentOverlay = 1;
  for (int k = 0; k < 3; ++k) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, 272, 1);
  const int32_t before = ElementTable.Count;
  AppendRecord(5, 0, 0, 0, 4, 0, 0, 0, 246, 1);
  const int32_t n = ElementTable.Count;
  for (int k = 1; k <= 14; ++k) AppendRecord(0, 0, 0, 0, 0, 0, 0, 0, k == 1 ? 232 : 200, 1);
  t.Z2[static_cast<size_t>(n) - 2] = 2.5f;
  t.Z1[static_cast<size_t>(n) - 3] = 4;
  t.X1[static_cast<size_t>(n) + 5] = 0, t.Y1[static_cast<size_t>(n) + 5] = 0;
  t.X2[static_cast<size_t>(n) + 5] = 0, t.Y2[static_cast<size_t>(n) + 5] = 0.2f;
  t.Angle[static_cast<size_t>(n) + 2] = 0;
  t.Code[static_cast<size_t>(n)] = 200;  // storey 1
  (void)before;
  CurrentOverlay = 2;
}

TEST_F(WallListTest, EmptyModelGivesTheHeaderAndTheThreeSumRows) {
  WallListDeductionLimit = 2.5f;  // as the main window's load sets it
  ShowListWindow(UiText[796], 0);
  const platform::Grid& g = Form13->Grid1;
  EXPECT_EQ(g.Text(1, 1), " Wandaufmass ");
  EXPECT_EQ(g.Text(0, 4), "  Nr.");
  EXPECT_EQ(g.Text(9, 4), "m2(- 2.5m2)");
  for (int32_t r : {5, 6, 7}) EXPECT_EQ(g.Text(0, r), "Sum") << r;
  EXPECT_EQ(g.Text(1, 5), "Innenwände");
  EXPECT_EQ(g.Text(1, 6), "Außenwände");
  EXPECT_EQ(g.Text(5, 5), "");
}

TEST_F(WallListTest, AWallRowCarriesItsNumberThicknessAndAreasAndTheOutsideSums) {
  BuildWall();
  WallListDeductionLimit = 2.5f;
  ShowListWindow(UiText[796], 0);
  const platform::Grid& g = Form13->Grid1;
  EXPECT_EQ(g.Text(1, 5), "7");
  EXPECT_EQ(g.Text(2, 5), " Eg  Außen");
  EXPECT_EQ(g.Text(3, 5), "20.0");
  EXPECT_EQ(g.Text(5, 5), "10.000");  // 4 x 2.5
  EXPECT_EQ(g.Text(7, 5), "1.250");   // the window
  EXPECT_EQ(g.Text(9, 5), "10.000");  // nothing above 2.5 m2 deducted
  // The outside sum row holds the wall; the inside one stays empty.
  EXPECT_EQ(g.Text(0, 6), "Sum");
  EXPECT_EQ(g.Text(5, 6), "");
  EXPECT_EQ(g.Text(5, 7), "10.000");
  EXPECT_EQ(g.Text(7, 7), "1.250");
  // A smaller deduction limit takes the window off.
  Form13->Text2.SetText("1");
  Form13->ClearGrid();
  Form13->Holzauf5();
  EXPECT_EQ(g.Text(9, 5), "8.750");
}

}  // namespace
}  // namespace vovida::test
