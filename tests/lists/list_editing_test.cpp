#include <string>
#include <vector>

#include "lists/list_grid.h"
#include "lists/lists_state.h"
#include "list_test_support.h"
#include "model/settings_loader.h"
#include "platform/grid.h"
#include "platform/message_box.h"
#include "base/param_block.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "state/master_data.h"
#include "state/work_registers.h"

namespace vovida::test {
namespace {

using platform::headless::ExpectMsgBox;

class ListEditingTest : public ListTest {
 protected:
  // Beams 12/24 of the lengths given: one position each, rows 7 onwards.
  forms::Form13& List(const std::vector<double>& lengths) {
    double y = 0;
    for (double l : lengths) Member(70, 0, y, 0, l, y, 0, 0.12, 0.24), y -= 1;
    return OpenTimberList();
  }
  static std::vector<std::string> Column(const platform::Grid& g, int32_t col, int32_t from, int32_t to) {
    std::vector<std::string> out;
    for (int32_t r = from; r <= to; ++r) out.push_back(g.Text(col, r));
    return out;
  }
};

TEST_F(ListEditingTest, SubtotalsSplitTheListIntoSectionsWithTheirSums) {
  forms::Form13& f = List({1, 2, 3, 4, 5});
  platform::Grid& g = f.Grid1;
  ASSERT_EQ(g.Text(0, 12), "Sum");
  // Refused: above the second position, below the last, on a subtotal.
  for (int32_t row : {7, 12}) {
    g.SetActiveCell(1, row);
    ExpectMsgBox(platform::MbResultOk);
    f.mnuZwischenSumme_Click();
  }
  g.SetActiveCell(1, 9);
  f.mnuZwischenSumme_Click();
  // Rows: 7, 8 | Zsm 9, spacer 10 | 11, 12, 13 | Zsm 14, spacer 15 | Sum 16.
  EXPECT_EQ(Column(g, 0, 7, 16),
            (std::vector<std::string>{"1", "2", "Zsm", "-", "3", "4", "5", "Zsm", "-", "Sum"}));
  EXPECT_EQ(g.Formula(5, 9), "SUM(E7:E8)");
  EXPECT_EQ(g.Formula(7, 14), "SUM(G11:G13)");
  EXPECT_EQ(g.Formula(5, 16), "SUM(E9,E14)");
  EXPECT_EQ(g.Formula(8, 16), "SUM(H9,H14)");
  EXPECT_EQ(g.Text(7, 9), "3.000");
  EXPECT_EQ(g.Text(7, 16), "15.000");
  for (int32_t row : {9, 10, 11}) {
    g.SetActiveCell(1, row);
    ExpectMsgBox(platform::MbResultOk, "Zwischensumme");
    f.mnuZwischenSumme_Click();
  }
  // A second subtotal adds only its own two rows.
  g.SetActiveCell(1, 13);
  f.mnuZwischenSumme_Click();
  EXPECT_EQ(Column(g, 0, 11, 18), (std::vector<std::string>{"3", "4", "Zsm", "-", "5", "Zsm", "-", "Sum"}));
  EXPECT_EQ(g.Formula(5, 18), "SUM(E9,E13,E16)");
  // "Zurück" brings the list before the last edit back.
  f.munZurück_Click();
  EXPECT_EQ(g.Text(0, 16), "Sum");
}

TEST_F(ListEditingTest, RowsAreInsertedDeletedCopiedAndPastedWithTheirNumbering) {
  forms::Form13& f = List({1, 2, 3});
  platform::Grid& g = f.Grid1;
  // Insert before row 8: an empty position row with the list's cell types.
  g.SetActiveCell(1, 8);
  int16_t key = 45;
  f.Grid1_KeyDown(key, 0);
  EXPECT_EQ(Column(g, 0, 7, 11), (std::vector<std::string>{"1", "2", "3", "4", "Sum"}));
  EXPECT_EQ(g.Text(6, 8), "");
  g.SetText(3, 8, "10");
  EXPECT_EQ(g.Text(3, 8), "10.0");
  // Inserting into the header gives a "-" row.
  g.SetActiveCell(1, 3);
  f.cmdZeinfügen_Click();
  EXPECT_EQ(g.Text(0, 3), "-");
  EXPECT_EQ(g.Text(0, 7), "  Nr.");
  // Delete two whole rows; a cell selection deletes nothing; heading and sum are never deleted.
  g.SetActiveCell(1, 9);
  g.SetSelection({-1, 9, -1, 10});
  f.cmdZlöschen_Click();
  EXPECT_EQ(Column(g, 6, 8, 10), (std::vector<std::string>{"1.000", "3.000", ""}));
  EXPECT_EQ(g.Text(0, 10), "Sum");
  g.SetSelection({1, 8, 2, 8});
  f.cmdZlöschen_Click();
  EXPECT_EQ(g.Text(6, 8), "1.000");
  g.SetActiveCell(1, 10);
  g.SetSelection({-1, 10, -1, 10});
  f.cmdZlöschen_Click();
  EXPECT_EQ(g.Text(0, 10), "Sum");

  // Copy two rows, paste them over one selected row.
  g.SetSelection({-1, 8, -1, 9});
  f.mnuKopieren_Click();
  EXPECT_EQ(WorkLong10, 2);
  EXPECT_EQ(TextWorkList[0].substr(0, 10), "1\tBalken\t1");
  g.SetActiveCell(1, 9);
  g.SetSelection({-1, 9, -1, 9});
  f.mnuEinfügen_Click();
  EXPECT_EQ(Column(g, 6, 8, 11), (std::vector<std::string>{"1.000", "1.000", "3.000", ""}));
  EXPECT_EQ(g.Text(0, 11), "Sum");
  EXPECT_EQ(g.Text(7, 10), "3.000");
  // Cut needs whole rows below the heading.
  g.ClearSelection();
  ExpectMsgBox(platform::MbResultOk, "markiert");
  f.mnuAusschneiden_Click();
  g.SetSelection({-1, 5, -1, 8});
  ExpectMsgBox(platform::MbResultOk, "Hauptzeile");
  f.mnuAusschneiden_Click();
  g.SetActiveCell(1, 8);
  g.SetSelection({-1, 8, -1, 8});
  f.mnuAusschneiden_Click();
  EXPECT_EQ(Column(g, 6, 8, 10), (std::vector<std::string>{"1.000", "3.000", ""}));
  EXPECT_EQ(WorkLong10, 1);
}

TEST_F(ListEditingTest, SortingByColumnAndByThickness) {
  Member(70, 0, 0, 0, 3, 0, 0, 0.20, 0.24);
  Member(70, 0, -1, 0, 5, -1, 0, 0.24, 0.20);
  Member(70, 0, -2, 0, 4, -2, 0, 0.08, 0.16);
  Member(70, 0, -3, 0, 2, -3, 0, 0.08, 0.16);
  forms::Form13& f = OpenTimberList();
  platform::Grid& g = f.Grid1;
  EXPECT_EQ(Column(g, 6, 7, 10), (std::vector<std::string>{"3.000", "5.000", "4.000", "2.000"}));
  // A click on a column heading sorts ascending, the next descending; the sum row stays.
  f.Grid1_Click(6, 0);
  EXPECT_EQ(g.Text(6, 0), "Z-A");
  g.SetText(6, 0, "anything");
  f.Grid1_Click(6, 0);
  EXPECT_EQ(g.Text(6, 0), "A-Z");
  EXPECT_EQ(Column(g, 6, 7, 11), (std::vector<std::string>{"2.000", "3.000", "4.000", "5.000", ""}));
  EXPECT_EQ(g.Text(0, 11), "Sum");
  EXPECT_EQ(g.Text(7, 7), "2.000");
  // By thickness, with width and height exchangeable: 24/20 and 20/24 are one cross-section.
  SettingStrings[155] = "1";
  f.cmdSort_Click();
  EXPECT_EQ(Column(g, 3, 7, 10), (std::vector<std::string>{"24.0", "24.0", "16.0", "16.0"}));
  EXPECT_EQ(Column(g, 4, 7, 10), (std::vector<std::string>{"20.0", "20.0", "8.0", "8.0"}));
  EXPECT_EQ(Column(g, 6, 7, 10), (std::vector<std::string>{"5.000", "3.000", "4.000", "2.000"}));
  EXPECT_EQ(g.Formula(7, 8), "E8*F8");
}

TEST_F(ListEditingTest, TypingARowAndEnterOpensTheNextOne) {
  forms::Form13& f = List({1, 2});
  platform::Grid& g = f.Grid1;
  g.UserClickCell(6, 8);
  // Leaving column 6 by the down key copies the row's designation and sizes.
  g.UserMoveTo(6, 9);
  EXPECT_EQ(g.Text(0, 10), "Sum");
  EXPECT_EQ(g.Text(1, 9), "3");
  EXPECT_EQ(g.Text(2, 9), "Balken");
  EXPECT_EQ(g.Text(6, 9), "");
  // Enter in column 6 (next row, first cell) inserts an empty row; a mouse click does not.
  g.UserEdit(6, 9, "7.5");
  EXPECT_EQ(g.EditEnterAction(), platform::GridEnterNextRow);
  g.UserEnter();
  EXPECT_EQ(g.Text(0, 11), "Sum");
  EXPECT_EQ(g.Text(2, 10), "");
  g.UserClickCell(6, 10);
  g.UserClickCell(1, 11);
  EXPECT_EQ(g.Text(0, 11), "Sum");
}

TEST_F(ListEditingTest, AllowancesAndRoundingOfTheListView) {
  forms::Form13& f = List({4.01, 4.001, 3.96});
  platform::Grid& g = f.Grid1;
  // Width and height allowance with its checks.
  f.mnuZugb_h_Click();
  f.Text3[0].SetText("5");
  f.Text3[1].SetText("0.5");
  ExpectMsgBox(platform::MbResultOk, "< 4cm");
  f.Command14_Click();
  EXPECT_TRUE(f.Picture4.Visible());
  f.Text3[0].SetText("1");
  f.Command14_Click();
  EXPECT_FALSE(f.Picture4.Visible());
  EXPECT_EQ(g.Text(3, 7), "13.0");
  EXPECT_EQ(g.Text(4, 7), "24.5");
  f.Text3[0].SetText("150");
  EXPECT_EQ(ListAllowanceWidth, 1);

  // The "Holzliste" view rounds the lengths up; the first view brings them back.
  struct Case {
    float allowance, step;
    std::vector<std::string> lengths;
  };
  const Case cases[] = {{0, 0.05f, {"4.050", "4.000", "4.000"}},
                        {0, 0.10f, {"4.100", "4.000", "4.000"}},
                        {0, 0.0f, {"4.010", "4.000", "3.960"}},
                        {0.05f, 0.0f, {"4.060", "4.050", "4.010"}}};
  WorkLong1 = 1;
  OpArg1 = 1;
  WorkLong1 = 2;
  OpArg2 = static_cast<float>(WorkLong2);
  f.Schittklassen_Klick();
  int32_t allowanceRow = 0;
  for (int32_t r = 2; r <= 6; ++r)
    if (g.Style(3, r).type == platform::CellType::Combo) allowanceRow = r;
  ASSERT_GT(allowanceRow, 0);
  EXPECT_EQ(g.Text(2, allowanceRow), "            Zugabe :");
  for (const Case& c : cases) {
    g.UserPick(3, allowanceRow, c.allowance == 0 ? "0.00" : "0.05");
    g.UserPick(6, allowanceRow, c.step == 0 ? "0.00" : c.step < 0.07f ? "0.05" : "0.10");
    EXPECT_EQ(Column(g, 6, 7, 9), c.lengths) << c.allowance << " " << c.step;
  }
  OpArg1 = 2;
  WorkLong1 = 1;
  f.Schittklassen_Klick();
  EXPECT_EQ(Column(g, 6, 7, 9), (std::vector<std::string>{"4.010", "4.001", "3.960"}));
  EXPECT_NE(g.Style(3, allowanceRow).type, platform::CellType::Combo);
}

TEST_F(ListEditingTest, ClassTabsAndMovingPositionsIntoAnotherClass) {
  const int32_t a = Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  const int32_t b = Member(70, 0, -1, 0, 5, -1, 0, 0.1, 0.2);
  auto& t = ElementTable;
  t.Owner[static_cast<size_t>(a) + 2] = 3;
  t.Owner[static_cast<size_t>(b) + 2] = 3;
  forms::Form13& f = OpenTimberList();
  platform::Grid& g = f.Grid1;
  EXPECT_EQ(CurrentCuttingClass, 3);
  f.RaisePaint();  // the window paints its tab strip when it shows
  EXPECT_TRUE(f.optSchnittklasse[2].Enabled());
  EXPECT_FALSE(f.optSchnittklasse[4].Enabled());
  // Whole rows selected offer the move; both positions go to class 5.
  g.UserSelect({-1, 7, -1, 8});
  EXPECT_TRUE(f.Picture2.Visible());
  f.Combo3.SetListIndex(4);
  EXPECT_EQ(MoveTargetClass, 5);
  f.Command11_Click();
  EXPECT_EQ(t.Owner[static_cast<size_t>(a) + 2], 5);
  EXPECT_EQ(t.Owner[static_cast<size_t>(b) + 2], 5);
  EXPECT_EQ(PackageInUse[3], 0);
  EXPECT_EQ(PackageInUse[5], 1);
  EXPECT_FALSE(f.optSchnittklasse[2].Enabled());
  EXPECT_TRUE(f.optSchnittklasse[4].Enabled());
  EXPECT_EQ(g.Text(0, 7), "Sum");
  // The tab of class 5 lists them again; "Alle" lists every class.
  f.optSchnittklasse_Click(4);
  EXPECT_EQ(CurrentCuttingClass, 5);
  EXPECT_EQ(g.Text(6, 8), "5.000");
  f.optSchnittklasse_Click(16);
  EXPECT_EQ(CurrentCuttingClass, -1);
  EXPECT_EQ(g.Text(0, 9), "Sum");
  // The strip: with tab 12 current the front row holds tabs 9 to 16.
  WorkLong2 = 12;
  f.Form_MouseUp(1, 0, 500, 1000);
  EXPECT_EQ(WorkLong2, 1);
  WorkLong2 = 12;
  f.Form_MouseUp(1, 0, 1100, 1300);
  EXPECT_EQ(WorkLong2, 10);
}

TEST_F(ListEditingTest, EditedHeaderCellsAreKeptPerClass) {
  SettingStrings[156] = "1";
  Member(70, 0, 0, 0, 4, 0, 0, 0.1, 0.2);
  forms::Form13& f = OpenTimberList();
  platform::Grid& g = f.Grid1;
  g.UserEdit(1, 1, " Holzaufmass" + std::string("Haus Meier Nord 1"));
  g.UserEdit(1, 3, std::string(30, 'x'));
  f.ClearGrid();
  f.Holzauf();
  EXPECT_EQ(g.Text(1, 1), " HolzaufmassHaus Meier Nord 1");
  EXPECT_EQ(g.Text(1, 3), std::string(30, 'x'));
  // Shortened: its second part is kept as a blank and read back as empty.
  g.UserEdit(1, 3, "short");
  f.ClearGrid();
  f.Holzauf();
  EXPECT_EQ(g.Text(1, 3), "short");
  // Another class has its own header.
  CurrentCuttingClass = 4;
  f.ClearGrid();
  f.Holzauf();
  EXPECT_EQ(g.Text(1, 1), " Holzaufmass");
}

}  // namespace
}  // namespace vovida::test
