#include <string>

#include "lists/list_grid.h"
#include "lists/lists_state.h"
#include "list_test_support.h"
#include "platform/grid.h"

namespace vovida::test {
namespace {

using MemberListsTest = ListTest;

TEST_F(MemberListsTest, ShieldBoardsAreListedBySizeAndRoofFace) {
  const int32_t a = Member(173, 0, 0, 0, 2.0, 0, 0, 0.2, 0.024);
  const int32_t b = Member(173, 0, -1, 0, 2.005, -1, 0, 0.2, 0.024);
  const int32_t c = Member(173, 0, -2, 0, 3.0, -2, 0, 0.2, 0.024);
  (void)a, (void)b, (void)c;
  // The list-variant box of the rail list ("Gleichlange Riegel") leads to the shield boards.
  ShowListWindow(UiText[735], 0);
  Form13->Combo1.SetListIndex(10);
  EXPECT_EQ(Form13->Caption(), "Schirmbretter");
  const platform::Grid& g = Form13->Grid1;
  EXPECT_EQ(g.Text(1, 1), "Schirmbrett Liste");
  EXPECT_EQ(g.Text(0, 4), "  Nr.");
  // Newest first: the 3 m board, then the two of about 2 m in one row with the last one's length.
  EXPECT_EQ(g.Text(2, 5), "Schirmbrett");
  EXPECT_EQ(g.Text(6, 5), "3.000");
  EXPECT_EQ(g.Text(5, 6), "2");
  EXPECT_EQ(g.Text(6, 6), "2.000");
  EXPECT_EQ(g.Text(0, 7), "Sum");
  EXPECT_EQ(g.Formula(7, 5), "E5*F5");
  EXPECT_EQ(g.Text(5, 7), "3");
  EXPECT_EQ(Form13->Bezeichnung1.Caption(), "7.005 ");
}

TEST_F(MemberListsTest, RailListsWithoutWallsKeepTheirHeaderOnly) {
  ShowListWindow(UiText[735], 0);
  Form13->Combo1.SetListIndex(2);
  const platform::Grid& g = Form13->Grid1;
  EXPECT_EQ(g.Text(1, 1), " Riegel  (lfm)  ");
  EXPECT_EQ(g.Text(1, 4), "Pos.");
  // No wall is registered: no rows, no sum row, no numbering.
  EXPECT_EQ(ScanMarkers(g).sum, 0);
  EXPECT_EQ(g.Text(2, 5), "");
}

}  // namespace
}  // namespace vovida::test
